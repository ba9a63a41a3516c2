// The program's window under Xvfb, loaded from its real root, in the languages of the
// catalogues: choosing a language in the language list turns the open screen to it at once,
// and no text of another language stays on it. A text counts as another language's when a
// catalogue holds it as a source or as another language's translation and the chosen
// language's catalogues do not hold it. Every state is saved as a screenshot in the folder
// "languages" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"

#include "assetprovider.h"
#include "dtsclient.h"
#include "platformservice.h"
#include "profileservice.h"
#include "translationsmodel.h"

#include "demodata.h"
#include "demoservice.h"
#include "simulatedtruck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using ValkornMobile::TranslationsModel;
using Desktop = Diagnostics::Desktop::Application;

namespace {

constexpr int WaitMs = 15000;
// Bindings are evaluated again within the language change; this only lets the scene redraw.
constexpr int AtOnceMs = 1000;
constexpr auto Orvo3Truck = "f2:0b:ad:07:35:02";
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

// What the catalogues say: every source text, and each language's translations. The names
// of the languages are left out: the language list shows each in its own language.
struct CatalogueTexts
{
    QSet<QString> sources;
    QHash<QString, QSet<QString>> translated;
};

bool readCatalogue(const QString &path, const QString &language, CatalogueTexts &texts)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml{&file};
    QString context;
    bool numerus = false;
    auto &own = texts.translated[language];
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (context == QLatin1String("TranslationsModel")) {
            continue;
        } else if (name == QLatin1String("source")) {
            texts.sources.insert(xml.readElementText());
        } else if ((name == QLatin1String("translation") && !numerus) || name == QLatin1String("numerusform")) {
            own.insert(xml.readElementText());
        }
    }
    return !xml.hasError();
}

// A text with arguments is matched as a pattern, when enough of it stands apart from them.
QRegularExpression patternOf(const QString &text)
{
    static const QRegularExpression placeholder{QStringLiteral("%L?(\\d+|n)")};
    const auto parts = text.split(placeholder);
    if (parts.size() < 2)
        return {};
    QString fixed = parts.join(QString{});
    fixed.remove(QRegularExpression{QStringLiteral("\\W")});
    if (fixed.size() < 4)
        return {};
    QStringList escaped;
    for (const auto &part : parts)
        escaped.append(QRegularExpression::escape(part));
    return QRegularExpression{QStringLiteral("^") + escaped.join(QStringLiteral(".+")) + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption};
}

bool visibleInScene(const QQuickItem *item, const QQuickWindow *window)
{
    for (auto ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->isVisible() || ancestor->opacity() < 0.01)
            return false;
    }
    const auto box = item->mapRectToScene(QRectF{0, 0, item->width(), item->height()});
    return box.intersects(QRectF{QPointF{}, window->size()}) && item->width() > 0 && item->height() > 0;
}

void collectTexts(const QQuickItem *item, const QQuickWindow *window, QStringList &texts)
{
    if (!item->isVisible() || item->opacity() < 0.01)
        return;
    for (const char *type : {"QQuickText", "QQuickTextInput", "QQuickTextEdit"}) {
        if (item->inherits(type) && visibleInScene(item, window)) {
            texts.append(item->property("text").toString());
            if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                texts.append(item->property("placeholderText").toString());
        }
    }
    for (const auto child : item->childItems())
        collectTexts(child, window, texts);
}

QQuickItem *findItem(QQuickItem *root, const char *property, const QVariant &value)
{
    if (!root)
        return nullptr;
    if (root->property(property) == value && root->isVisible())
        return root;
    for (const auto child : root->childItems()) {
        if (const auto found = findItem(child, property, value))
            return found;
    }
    return nullptr;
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

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }

    bool connectTruck(const char *address);
    bool selectScreen(int screenId);
    bool chooseLanguage(const QString &code);
    QStringList foreignTexts(const QString &language) const;
    QString waitForOwnTexts(const QString &language, int timeout) const;
    void screenshot(const QString &name) const;

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    CatalogueTexts m_catalogues;
    QDir m_shots;
};

void LanguagesTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    QCoreApplication::setOrganizationName(QLatin1String{Diagnostics::Application::OrganizationName});
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});

    const QDir catalogues{Catalogues};
    const auto files = catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const auto &name : files) {
        const auto language = name.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        QVERIFY2(readCatalogue(catalogues.filePath(name), language, m_catalogues), qPrintable(name));
    }

    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    QFile::remove(demoFolder.filePath(QStringLiteral("DemoData.qml")));
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("DemoData.qml"), demoFolder.filePath(QStringLiteral("DemoData.qml"))));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_application->initialize(m_engine.get(), QLatin1String{Desktop::PlatformId},
                                      QLatin1String{Desktop::ApplicationName}));
    ValkornMobile::AssetProvider::get()->setTextScale(Desktop::TextScale);
    QVERIFY(m_application->loadUserInterface(m_engine.get(), QUrl{QLatin1String{Desktop::RootQml}}));
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    const auto dialog = window()->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    QVERIFY(dialog);
    if (dialog->isEnabled())
        QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));

    // Every screen of the side bar is open to this user.
    OrvoControl::ProfileService::get()->setRoles(OrvoControl::ProfileService::Roles(AllRoles));

    m_shots = QDir{QCoreApplication::applicationDirPath()};
    QVERIFY(m_shots.mkpath(QStringLiteral("languages")));
    QVERIFY(m_shots.cd(QStringLiteral("languages")));
}

void LanguagesTest::cleanupTestCase()
{
    client()->stopClient();
}

bool LanguagesTest::selectScreen(int screenId)
{
    navigator()->selectScreen(screenId, {}, 0);
    return QTest::qWaitFor([screenId] { return navigator()->currentScreen() == screenId && !navigator()->transitionActive(); },
                           WaitMs);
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

// As a user does it: the language list, a click on the language's row, "DONE".
bool LanguagesTest::chooseLanguage(const QString &code)
{
    const auto dialog = window()->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (!dialog)
        return false;
    QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, QStringLiteral("test")));
    const auto list = qobject_cast<QQuickItem *>(dialog->property("contentItem").value<QObject *>());
    if (!list || !QTest::qWaitFor([dialog] { return dialog->opacity() > 0.99; }, WaitMs))
        return false;
    // The list shows six rows; the wanted one is scrolled into view first.
    for (int i = 0; i < translations()->rowCount(); ++i) {
        if (translations()->index(i).data(TranslationsModel::LanguageCodeRole).toString() == code)
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 2));
    }
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor([&] { return (row = findItem(list, "languageCode", code)) != nullptr; }, WaitMs))
        return false;
    QTest::mouseClick(window(), Qt::LeftButton, {}, row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    if (translations()->selectedLanguageCode() != code)
        return false;
    QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    return QTest::qWaitFor([dialog] { return !dialog->isVisible() || dialog->opacity() < 0.01; }, WaitMs);
}

QStringList LanguagesTest::foreignTexts(const QString &language) const
{
    const auto &own = m_catalogues.translated.value(language);
    QSet<QString> foreign = m_catalogues.sources;
    for (auto it = m_catalogues.translated.cbegin(); it != m_catalogues.translated.cend(); ++it) {
        if (it.key() != language)
            foreign.unite(it.value());
    }
    foreign.subtract(own);
    QList<QRegularExpression> patterns;
    for (const auto &text : std::as_const(foreign)) {
        if (const auto pattern = patternOf(text); pattern.isValid() && !pattern.pattern().isEmpty())
            patterns.append(pattern);
    }

    QStringList shown;
    collectTexts(window()->contentItem(), window(), shown);
    QStringList found;
    for (const auto &text : std::as_const(shown)) {
        if (text.isEmpty() || own.contains(text))
            continue;
        if (foreign.contains(text)) {
            found.append(text);
            continue;
        }
        for (const auto &pattern : std::as_const(patterns)) {
            if (pattern.match(text).hasMatch()) {
                found.append(text + QStringLiteral(" (as ") + pattern.pattern() + QLatin1Char(')'));
                break;
            }
        }
    }
    return found;
}

// The texts of other languages still shown once the time is up, one a line.
QString LanguagesTest::waitForOwnTexts(const QString &language, int timeout) const
{
    QStringList found;
    QTest::qWaitFor([&] { return (found = foreignTexts(language)).isEmpty(); }, timeout);
    return found.isEmpty() ? QString{} : language + QStringLiteral(" shows: ") + found.join(QStringLiteral(" | "));
}

void LanguagesTest::screenshot(const QString &name) const
{
    // The animations of the last change have run out.
    QTest::qWait(600);
    window()->grabWindow().save(m_shots.filePath(name + QStringLiteral(".png")));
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

int main(int argc, char *argv[])
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    LanguagesTest test{&application};
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
