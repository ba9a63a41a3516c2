// The first start's privacy statement in the program's real window under Xvfb, driven by
// keys: Escape on the language dialog keeps the system's language and goes on to the
// statement; neither Escape nor a click beside the statement puts it away before it is
// accepted; a demo truck of the shipped example, connected meanwhile, is read out, but
// nothing that names the user or the truck reaches the stand-in web service until the
// statement is accepted, and then every waiting request goes. The statement in every
// language of the program, its passage on the password true for this system. Screenshots
// in the folder "privacy" beside the test.
#include "programsignin.h"
#include "programwindow.h"
#include "qmlanimations.h"
#include "screenaudit.h"

#include "abstractwebservicerequest.h"
#include "dataupdateservice.h"
#include "dtsclient.h"
#include "profileservice.h"
#include "settingsservice.h"
#include "translationsmodel.h"

#include "webservicetesting.h"
#include "windowtesting.h"

#include <QDir>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QtPlugin>

#include <algorithm>
#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using OrvoControl::ProfileService;
using ValkornMobile::TranslationsModel;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 20000;
// Connecting a demo truck and reading it out once, on a busy machine under the sanitizers.
constexpr int ReadOutMs = 120000;
// The Orvo2 truck of the shipped example.
constexpr auto TruckAddress = "f2:0b:ad:03:22:01";
constexpr auto TruckEquipmentId = "orvo2 demo";

ProfileService *profile()
{
    return ProfileService::get();
}

// The addresses of the requests the program held back for the privacy statement, as it logs
// them.
QStringList &heldRequests()
{
    static QStringList held;
    return held;
}

QtMessageHandler s_previousHandler = nullptr;

void recordHeldRequests(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression held{QStringLiteral("^(.+) waits until the privacy statement is accepted$")};
    if (const auto match = held.match(message); match.hasMatch())
        heldRequests().append(match.captured(1));
    s_previousHandler(type, context, message);
}

// A request the stand-in received that names the truck, in its address or its document.
bool namesTruck(const QJsonObject &request)
{
    const auto id = QLatin1String{TruckEquipmentId};
    return request.value(QLatin1String("path")).toString().contains(QString{id}.replace(QLatin1Char(' '), QLatin1String("%20")))
           || request.value(QLatin1String("body")).toString().contains(id);
}

QString describe(const QList<QJsonObject> &requests)
{
    QStringList lines;
    for (const auto &request : requests)
        lines.append(request.value(QLatin1String("method")).toString() + QLatin1Char(' ')
                     + request.value(QLatin1String("path")).toString());
    return lines.join(QStringLiteral(", "));
}

} // namespace

class PrivacyStatementTest : public QObject
{
    Q_OBJECT

public:
    explicit PrivacyStatementTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void escapeKeepsTheLanguageAndTheStatement();
    void nothingPersonalGoesBeforeTheAcceptance();
    void statementInEveryLanguageOfTheProgram_data();
    void statementInEveryLanguageOfTheProgram();
    void smallWindowShowsThatTheStatementScrolls_data();
    void smallWindowShowsThatTheStatementScrolls();

private:
    QQuickWindow *window() const { return ProgramWindow::window(m_application); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *statement() const { return rootItem("privacyStatementDialog"); }
    QString statementText() const
    {
        const auto view = findItem(statement(), QStringLiteral("privacyStatementView"));
        return view ? view->property("documentText").toString() : QString{};
    }
    void key(Qt::Key key) const { QTest::keyClick(window(), key); }
    void screenshot(const QString &name) const { QVERIFY(ProgramWindow::screenshot(window(), m_shots, name)); }
    // Requests that named the truck, as far as the stand-in has received them.
    QList<QJsonObject> requestsNamingTheTruck();

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QDir m_shots;
};

void PrivacyStatementTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    qputenv("QVV_BLUETOOTH_DISABLED", "1");
    ProgramWindow::useProgramNames();
    // A first start: no language chosen, no statement accepted, the shipped demo trucks.
    QSettings settings;
    ProgramWindow::startAfresh(settings);
    ProgramWindow::trustStandIn(settings);
    QVERIFY(ProgramWindow::installDemoData(QStringLiteral(VALKORN_DEMO_EXAMPLE)));
    s_previousHandler = qInstallMessageHandler(recordHeldRequests);

    // The stand-in as the run command serves it: the anonymous sign-in and the example's trucks.
    QVERIFY2(m_service.start({QStringLiteral("--demo")}), qPrintable(m_service.errorOutput()));
    WebServiceTesting::installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [this] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); }));
    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("privacy"));
}

void PrivacyStatementTest::cleanupTestCase()
{
    DtsClient::get()->stopClient();
    qInstallMessageHandler(s_previousHandler);
}

QList<QJsonObject> PrivacyStatementTest::requestsNamingTheTruck()
{
    QList<QJsonObject> found;
    if (!m_service.sync())
        return found;
    for (const auto &request : m_service.requests()) {
        if (namesTruck(request))
            found.append(request);
    }
    return found;
}

void PrivacyStatementTest::escapeKeepsTheLanguageAndTheStatement()
{
    const auto language = rootItem("languageSelectionDialog");
    const auto privacy = statement();
    QTRY_VERIFY(language->isEnabled());
    QTRY_COMPARE(language->opacity(), 1.0);
    QTRY_VERIFY(language->hasActiveFocus());
    QVERIFY2(!privacy->isEnabled(), "the language comes first");

    key(Qt::Key_Escape);
    QTRY_VERIFY(!language->isEnabled());
    // No choice keeps the system's language as "Automatic" does, for this start and the next.
    const auto translations = TranslationsModel::get();
    QVERIFY(translations->isAutoModeEnabled());
    QVERIFY(!translations->isManualLanguageSelectionAdvised());
    QCOMPARE(QSettings{}.value(QStringLiteral("language")).toString(), TranslationsModel::defaultLanguageCode());

    QTRY_VERIFY_WITH_TIMEOUT(privacy->isEnabled(), WaitMs);
    QTRY_COMPARE(privacy->opacity(), 1.0);
    QTRY_VERIFY(privacy->hasActiveFocus());
    screenshot(QStringLiteral("first-start-statement"));

    // Neither Escape nor a click beside it puts the statement away, not even for a moment.
    QSignalSpy enabledChanges{privacy, &QQuickItem::enabledChanged};
    key(Qt::Key_Escape);
    const auto left = privacy->mapToScene(QPointF{0, privacy->height() / 2});
    QVERIFY2(left.x() > 20, "no room beside the statement");
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint{int(left.x() / 2), int(left.y())});
    QmlAnimations::waitUntilStill();
    QCOMPARE(enabledChanges.count(), 0);
    QVERIFY(privacy->isEnabled());
    QCOMPARE(privacy->opacity(), 1.0);
    QVERIFY(!profile()->privacyStatementAccepted());
    QVERIFY(!profile()->privacyStatementAcceptanceDate().isValid());
}

void PrivacyStatementTest::nothingPersonalGoesBeforeTheAcceptance()
{
    const auto privacy = statement();
    QVERIFY(privacy->isEnabled());
    const auto client = DtsClient::get();
    QSignalSpy readOut{client, &DtsClient::rawDataModelCompleted};
    QSignalSpy reported{Diagnostics::DataUpdateService::get(), &Diagnostics::DataUpdateService::diagnosticsReportSuccess};
    QSignalSpy reportFailed{Diagnostics::DataUpdateService::get(), &Diagnostics::DataUpdateService::diagnosticsReportError};

    // The truck as a click on its row connects it; the statement lies over the list.
    const auto selection = rootItem("vehicleSelection");
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(row = findItem(selection, [](QQuickItem *item) {
        return item->property("deviceId").toString().compare(QLatin1String{TruckAddress}, Qt::CaseInsensitive) == 0
               && item->property("entry").isValid();
    }), WaitMs);
    QMetaObject::invokeMethod(selection, "requestPairing", Q_ARG(QVariant, row->property("entry")));
    QTRY_VERIFY_WITH_TIMEOUT(readOut.count() > 0, ReadOutMs);

    // The sign-in naming the truck and its diagnostics report were made: each waits, and
    // neither of them, nor anything else naming the truck, has gone. (The first start signs in
    // anonymously: the truck's parameter history is not asked for without a customer id.)
    const auto made = [this](const QString &pathEnd) {
        return std::any_of(heldRequests().cbegin(), heldRequests().cend(),
                           [&pathEnd](const QString &url) { return url.endsWith(pathEnd); })
               || !requestsNamingTheTruck().isEmpty();
    };
    for (const auto &pathEnd : {QStringLiteral("/activation"), QStringLiteral("/diagnostic")})
        QTRY_VERIFY2_WITH_TIMEOUT(made(pathEnd), qPrintable(pathEnd + QStringLiteral(" was not asked for")), ReadOutMs);
    const auto early = requestsNamingTheTruck();
    QVERIFY2(early.isEmpty(), qPrintable(QStringLiteral("sent before the acceptance: ") + describe(early)));
    QCOMPARE(reported.count(), 0);
    QCOMPARE(reportFailed.count(), 0);
    QVERIFY(privacy->isEnabled());
    screenshot(QStringLiteral("statement-over-a-connected-truck"));

    // Accepted from the keyboard: what waited goes, and the report is told as sent.
    QTRY_VERIFY(privacy->hasActiveFocus());
    key(Qt::Key_Return);
    QTRY_VERIFY(profile()->privacyStatementAccepted());
    QTRY_VERIFY(!privacy->isEnabled());
    const auto arrived = [this](const QString &method, const QString &pathEnd) {
        const auto requests = requestsNamingTheTruck();
        return std::any_of(requests.cbegin(), requests.cend(), [&](const QJsonObject &request) {
            return request.value(QLatin1String("method")).toString() == method
                   && request.value(QLatin1String("path")).toString().endsWith(pathEnd);
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(arrived(QStringLiteral("POST"), QStringLiteral("/activation")), WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(arrived(QStringLiteral("POST"), QStringLiteral("/diagnostic")), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, WaitMs);
    QVERIFY(!arrived(QStringLiteral("GET"), QStringLiteral("/api/Parameter/history/orvo2%20demo")));
    QCOMPARE(reportFailed.count(), 0);
    QTRY_VERIFY(!profile()->isAuthenticating());
    QVERIFY(profile()->authenticationErrorString().isEmpty());

    // The settings tell when.
    QVERIFY(ProgramWindow::clickEntry(window(), QStringLiteral("menuSettings"), ScreenId::Settings));
    const auto acceptedOn = findItem(rootItem("settings"), QStringLiteral("acceptedOn"));
    QVERIFY(acceptedOn);
    QTRY_VERIFY(ProgramWindow::isShown(acceptedOn));
    scrollIntoView(acceptedOn);
    screenshot(QStringLiteral("settings-accepted-on"));
}

void PrivacyStatementTest::statementInEveryLanguageOfTheProgram_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");

    QTest::newRow("English") << "en_US" << "Privacy Statement";
    QTest::newRow("German") << "de_DE" << "Datenschutzerklärung";
    QTest::newRow("Czech") << "cs_CZ" << "Prohlášení o ochraně osobních údajů";
    QTest::newRow("Spanish") << "es_ES" << "Declaración de privacidad";
    QTest::newRow("French") << "fr_FR" << "Déclaration de confidentialité";
    QTest::newRow("Italian") << "it_IT" << "Informativa sulla privacy";
    QTest::newRow("Polish") << "pl_PL" << "Oświadczenie o prywatności";
}

// Asked for again from the settings, the statement speaks the chosen language, under a title
// in the same language, and says what this system does with the password, with a blank
// between that passage and the next sentence; once accepted, Escape puts it away.
void PrivacyStatementTest::statementInEveryLanguageOfTheProgram()
{
    QFETCH(QString, language);
    QFETCH(QString, title);

    const auto translations = TranslationsModel::get();
    translations->setSelectedLanguageCode(language);
    QCOMPARE(translations->selectedLanguageCode(), language);
    QVERIFY(profile()->privacyStatementAccepted());
    call(window(), "showPrivacyStatement");
    const auto privacy = statement();
    QTRY_VERIFY(privacy->isEnabled());
    QTRY_COMPARE(privacy->opacity(), 1.0);

    const auto text = statementText();
    QVERIFY2(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language.left(2))), qPrintable(text.left(300)));
    QCOMPARE(privacy->property("title").toString(), title);
    // One passage on the password: the one that holds here.
    const bool store = profile()->isSecretStoreAvailable();
    QVERIFY2(text.contains(QLatin1String(store ? "<!--secret-store-->" : "<!--no-secret-store-->")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String(store ? "<!--no-secret-store-->" : "<!--secret-store-->")), qPrintable(text));
    // As the rich text of the view reads it: every sentence apart from the next.
    QTextDocument document;
    document.setHtml(text);
    QVERIFY2(!QRegularExpression{QStringLiteral("\\.\\S")}.match(document.toPlainText()).hasMatch(),
             qPrintable(document.toPlainText()));
    screenshot(QStringLiteral("statement-") + language);

    QTRY_VERIFY(privacy->hasActiveFocus());
    key(Qt::Key_Escape);
    QTRY_VERIFY(!privacy->isEnabled());
    QVERIFY(!privacy->property("requested").toBool());
    translations->setAutoModeEnabled(true);
}

void PrivacyStatementTest::smallWindowShowsThatTheStatementScrolls_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("bright") << QStringLiteral("bright");
}

// In the smallest window the statement runs on below the card ("Ihre Rechte" with it): its
// scroll bar shows on the card, in either style, as a mark stands out from what it lies on.
void PrivacyStatementTest::smallWindowShowsThatTheStatementScrolls()
{
    QFETCH(QString, style);
    const auto settings = ValkornMobile::SettingsService::get();
    const auto previousStyle = settings->interfaceStyleId();
    const auto previousSize = window()->size();
    const auto restore = qScopeGuard([&] {
        settings->setInterfaceStyleId(previousStyle);
        window()->resize(previousSize);
        TranslationsModel::get()->setAutoModeEnabled(true);
    });
    settings->setInterfaceStyleId(style);
    TranslationsModel::get()->setSelectedLanguageCode(QStringLiteral("de_DE"));
    window()->resize(720, 470);
    QTRY_COMPARE(window()->size(), QSize(720, 470));
    call(window(), "showPrivacyStatement");
    const auto privacy = statement();
    QTRY_VERIFY(privacy->isEnabled());
    QTRY_COMPARE(privacy->opacity(), 1.0);

    const auto view = findItem(privacy, QStringLiteral("privacyStatementView"));
    const auto indicator = findItem(view, [](QQuickItem *item) { return item->property("dragHandle").isValid(); });
    QVERIFY(indicator);
    QTRY_VERIFY2(ProgramWindow::isShown(indicator) && indicator->opacity() > 0.99, "no scroll bar on the statement");
    QmlAnimations::waitUntilStill();
    const auto frame = window()->grabWindow();
    const auto handle = indicator->property("dragHandle").value<QQuickItem *>();
    const auto scale = frame.width() / qreal(window()->width());
    const auto pixel = [&frame, scale](QPointF at) { return QColor{frame.pixel((at * scale).toPoint())}; };
    const auto mark = pixel(handle->mapToScene(QPointF{handle->width() / 2, handle->height() / 2}));
    const auto card = pixel(indicator->mapToScene(QPointF{-indicator->width(), indicator->height() / 2}));
    QVERIFY2(ScreenAudit::contrast(mark, card) >= ScreenAudit::MarkContrast,
             qPrintable(QStringLiteral("the scroll bar %1 on the card %2").arg(mark.name(), card.name())));
    screenshot(QStringLiteral("small-window-") + style);

    QTRY_VERIFY(privacy->hasActiveFocus());
    key(Qt::Key_Escape);
    QTRY_VERIFY(!privacy->isEnabled());
}

int main(int argc, char *argv[])
{
    return ProgramWindow::run<PrivacyStatementTest>(argc, argv);
}

#include "tst_privacystatement.moc"
