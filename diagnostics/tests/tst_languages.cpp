// The program's window under Xvfb, loaded from its real root, in the languages of the
// catalogues: choosing a language in the language list (the window's dialog or the settings
// screen) turns the open screen to it at once, and no text of another language stays on it.
// The user is signed in at the stand-in web service. Every state is saved as a screenshot in
// the folder "languages" beside the test.
#include "cataloguetexts.h"
#include "webservicetesting.h"
#include "windowtesting.h"
#include "programsignin.h"

#include "abstractwebservicerequest.h"
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"

#include "assetprovider.h"
#include "dtsclient.h"
#include "platformservice.h"
#include "profileservice.h"
#include "settingsservice.h"
#include "translationsmodel.h"

#include "demodata.h"
#include "demoservice.h"
#include "simulatedtruck.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QScopeGuard>
#include <QTest>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using ValkornMobile::TranslationsModel;
using Desktop = Diagnostics::Desktop::Application;
using namespace WebServiceTesting;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 15000;
// Bindings are evaluated again within the language change; this only lets the scene redraw
// and the status area slide its line in, which takes longer in the sanitizer build. Without
// the retranslation the texts never change, however long the wait.
constexpr int AtOnceMs = 5000;
constexpr auto Orvo3Truck = "f2:0b:ad:07:35:02";
constexpr auto Orvo2Truck = "f2:0b:ad:03:35:01";
constexpr int AllRoles = 31;
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/shell/");
const auto Catalogues = QStringLiteral(VALKORN_TRANSLATIONS);

DtsClient *client()
{
    return DtsClient::get();
}

Diagnostics::ScreenNavigator *navigator()
{
    return Diagnostics::ScreenNavigator::get();
}

TranslationsModel *translations()
{
    return ValkornMobile::Service<TranslationsModel>::get();
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

public:
    explicit LanguagesTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void openScreensTurnToTheChosenLanguage_data();
    void openScreensTurnToTheChosenLanguage();
    void everyLanguageShowsOnlyItsOwnTexts_data();
    void everyLanguageShowsOnlyItsOwnTexts();
    void settingsScreenTurnsAtOnce();
    void readingsFollowTheLanguage_data();
    void readingsFollowTheLanguage();
    void everyScreenOutlivesALanguageChange_data();
    void everyScreenOutlivesALanguageChange();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }

    bool connectTruck(const char *address);
    bool selectScreen(int screenId);
    bool chooseLanguage(const QString &code);
    QString waitForOwnTexts(const QString &language, int timeout) const;
    void screenshot(const QString &name) const;

    Desktop *m_application;
    WebServiceProcess m_service;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    CatalogueTexts m_catalogues;
    QDir m_shots;
};

void LanguagesTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    ProgramWindow::useProgramNames();

    QVERIFY(readCatalogues(Catalogues, m_catalogues));
    QSettings settings;
    ProgramWindow::trustStandIn(settings);
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command(account(QStringLiteral("4711"), QStringLiteral("Staff#1"), QStringLiteral("valkorn")));
    QVERIFY(m_service.sync());

    QVERIFY(ProgramWindow::installDemoData(Fixtures + QStringLiteral("DemoData.qml")));

    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [this] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); }));
    QVERIFY(ProgramWindow::hideLanguageDialog(window()));

    // A signed-in staff member, who has accepted the privacy statement: every screen of the
    // side bar is open, and no window-wide dialog covers the screens the pictures are taken of.
    const auto profile = OrvoControl::ProfileService::get();
    profile->acceptPrivacyStatement();
    QVERIFY(ProgramWindow::signIn(window(), QStringLiteral("4711"), QStringLiteral("Staff#1")));
    QCOMPARE(int(profile->roles()), AllRoles);
    QCOMPARE(profile->offlineProfileExpiryStatus(), OrvoControl::ProfileService::ExpiryNone);

    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("languages"));
}

void LanguagesTest::cleanupTestCase()
{
    client()->stopClient();
    // The next run starts as a new user's would, in the system's language.
    translations()->setAutoModeEnabled(true);
}

bool LanguagesTest::selectScreen(int screenId)
{
    return ProgramWindow::selectScreen(screenId);
}

bool LanguagesTest::connectTruck(const char *address)
{
    if (client()->deviceId().compare(QLatin1String(address), Qt::CaseInsensitive) == 0
        && client()->state() >= DtsClient::StateReady)
        return true;
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    const auto truck = data ? data->truckForDeviceId(QString::fromLatin1(address)) : nullptr;
    if (!truck)
        return false;
    QSignalSpy ready{client(), &DtsClient::clientReady};
    client()->startClient(truck->deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    if (!ready.wait(WaitMs))
        return false;
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    client()->queryAllData();
    return done.wait(WaitMs);
}

// By the window's language list, as a user picks from it.
bool LanguagesTest::chooseLanguage(const QString &code)
{
    return ::chooseLanguage(window(), code) && translations()->selectedLanguageCode() == code;
}

QString LanguagesTest::waitForOwnTexts(const QString &language, int timeout) const
{
    return ::waitForOwnTexts(window(), m_catalogues, language, timeout);
}

void LanguagesTest::screenshot(const QString &name) const
{
    ProgramWindow::screenshot(window(), m_shots, name);
}

void LanguagesTest::openScreensTurnToTheChosenLanguage_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("connected");
    QTest::newRow("vehicle selection") << int(ScreenId::VehicleSelection) << false;
    QTest::newRow("structure overview") << int(ScreenId::StructureOverview) << true;
}

void LanguagesTest::openScreensTurnToTheChosenLanguage()
{
    QFETCH(int, screen);
    QFETCH(bool, connected);
    if (connected)
        QVERIFY(connectTruck(Orvo3Truck));
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
    QVERIFY(selectScreen(screen));
    auto left = waitForOwnTexts(QStringLiteral("en_US"), WaitMs);
    QVERIFY2(left.isEmpty(), qPrintable(left));

    QVERIFY(chooseLanguage(QStringLiteral("pl_PL")));
    QCOMPARE(navigator()->currentScreen(), screen);
    left = waitForOwnTexts(QStringLiteral("pl_PL"), AtOnceMs);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    screenshot(QStringLiteral("pl_PL-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
    left = waitForOwnTexts(QStringLiteral("en_US"), AtOnceMs);
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void LanguagesTest::everyLanguageShowsOnlyItsOwnTexts_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "pl_PL"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void LanguagesTest::everyLanguageShowsOnlyItsOwnTexts()
{
    QFETCH(QString, language);
    QVERIFY(connectTruck(Orvo3Truck));
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    QVERIFY(chooseLanguage(language));
    const auto left = waitForOwnTexts(language, AtOnceMs);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    screenshot(QStringLiteral("overview-") + language);
}

// The settings screen's own list: a click on a row turns the screen it stands on.
void LanguagesTest::settingsScreenTurnsAtOnce()
{
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
    QVERIFY(selectScreen(ScreenId::Settings));
    const auto screen = itemProperty(window(), "settings");
    for (const auto &code : {QStringLiteral("pl_PL"), QStringLiteral("en_US")}) {
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = findItem(screen, [&](QQuickItem *item) {
                         return item->property("languageCode").toString() == code && item->isVisible();
                     })));
        scrollIntoView(row);
        QTest::mouseClick(window(), Qt::LeftButton, {}, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
        QCOMPARE(translations()->selectedLanguageCode(), code);
        QCOMPARE(navigator()->currentScreen(), int(ScreenId::Settings));
        const auto left = waitForOwnTexts(code, AtOnceMs);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        screenshot(QStringLiteral("settings-") + code);
    }
}

void LanguagesTest::readingsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("style");
    for (const char *style : {"dark", "bright"}) {
        for (const char *code : {"de_DE", "en_US"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(code), QLatin1String(style))))
                    << QString::fromLatin1(code) << QString::fromLatin1(style);
    }
}

// The readings of a connected Orvo3 unit in the chosen language's forms: decimal numbers
// and the date of the last parameterization; each caption takes the room its value leaves.
void LanguagesTest::readingsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, style);
    const auto settings = ValkornMobile::SettingsService::get();
    const auto darkAgain = qScopeGuard([settings] { settings->setInterfaceStyleId(QStringLiteral("dark")); });
    settings->setInterfaceStyleId(style);
    QVERIFY(connectTruck(Orvo3Truck));
    QVERIFY(selectScreen(ScreenId::Readings));
    QVERIFY(chooseLanguage(language));
    const bool german = language == QLatin1String("de_DE");
    // 24.25 V, as the demo truck reports it, with its own decimals; 19 October 2021, its last
    // parameterization.
    const QRegularExpression voltage{german ? QStringLiteral(R"(^24,25$)") : QStringLiteral(R"(^24\.25$)")};
    const QRegularExpression germanDate{QStringLiteral(R"(^19\.10\.21 \d\d:\d\d$)")};
    const auto screen = itemProperty(window(), "readings");
    QStringList values;
    const auto rows = [&] {
        values.clear();
        QList<QQuickItem *> shown;
        for (const auto row : findItems(screen, QStringLiteral("readingRow"))) {
            if (!row->isVisible())
                continue;
            shown << row;
            values << row->property("valueText").toString();
        }
        return shown;
    };
    QTRY_VERIFY2_WITH_TIMEOUT((rows(), values.filter(voltage).size() >= 1), qPrintable(values.join(QLatin1Char('|'))), WaitMs);
    const auto dates = values.filter(germanDate);
    QVERIFY2(german ? dates.size() == 1 : dates.isEmpty(), qPrintable(values.join(QLatin1Char('|'))));
    QVERIFY2(german || values.filter(QRegularExpression{QStringLiteral(R"(\b2021\b|/21\b)")}).size() == 1,
             qPrintable(values.join(QLatin1Char('|'))));

    // A caption reaches up to its value's column: no room stands empty beside a short value
    // while the caption wraps.
    for (const auto row : rows()) {
        const auto valueCell = findItem(row, QStringLiteral("valueCell"));
        QVERIFY(valueCell);
        if (!row->property("_twoColumns").toBool())
            continue;
        QVERIFY2(qAbs(valueCell->width() - row->property("valueWidth").toReal()) < 1,
                 qPrintable(QStringLiteral("%1: value cell %2 for a value column of %3")
                                    .arg(row->property("caption").toString())
                                    .arg(valueCell->width())
                                    .arg(row->property("valueWidth").toReal())));
    }
    screenshot(QStringLiteral("readings-%1-%2").arg(language, style));
}

void LanguagesTest::everyScreenOutlivesALanguageChange_data()
{
    QTest::addColumn<int>("screen");
    const auto screens = QMetaEnum::fromType<ScreenId::Value>();
    for (int i = 0; i < screens.keyCount(); ++i) {
        if (screens.value(i) != ScreenId::InvalidScreen)
            QTest::newRow(screens.key(i)) << screens.value(i);
    }
}

// Every screen of the program's table, once visited, outlives a change of language while it
// is open (to Polish here, back to English as the next row begins): every binding is
// evaluated again then, also those of items that keep a state of their own (a map and its
// plug-in, a list's delegates). The Orvo2 truck opens the error guide's screens too; a screen
// that it does not lead to fails, unless it stands in the list below with the reason, and a
// listed screen that opens fails too, so that the list stays true.
void LanguagesTest::everyScreenOutlivesALanguageChange()
{
    static const QHash<int, const char *> unreachable{
    };
    QFETCH(int, screen);
    QVERIFY(chooseLanguage(QStringLiteral("en_US")));
    QVERIFY(connectTruck(Orvo2Truck));
    const auto opened = selectScreen(screen);
    if (const auto reason = unreachable.value(screen)) {
        QVERIFY2(!opened, "the screen opens now: take it off the list of screens the truck does not lead to");
        QSKIP(reason);
    }
    QVERIFY2(opened, qPrintable(QStringLiteral("the connected truck does not lead to this screen; shown is %1")
                                        .arg(QString::fromLatin1(QMetaEnum::fromType<ScreenId::Value>().valueToKey(
                                                navigator()->currentScreen())))));
    // The next row's first step turns it back to English while this screen is still open.
    QVERIFY(chooseLanguage(QStringLiteral("pl_PL")));
    QCOMPARE(navigator()->currentScreen(), screen);
    QVERIFY(!window()->grabWindow().isNull());
    screenshot(QStringLiteral("outlived-") + QString::fromLatin1(QTest::currentDataTag()));
}

int main(int argc, char *argv[])
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<LanguagesTest>(argc, argv);
}

#include "tst_languages.moc"
