// The platform, settings and developer services.
#include "assetprovider.h"
#include "developerservice.h"
#include "globalaccessors.h"
#include "networkaccessibility.h"
#include "platformservice.h"
#include "settingsservice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ValkornMobile;

namespace {

// Stands in for the desktop's URL handlers, so that nothing is really opened.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QString &scheme)
        : m_scheme{scheme}
    {
        // Qt looks the handler up by this slot name, given as text, so renaming open() without
        // changing the string breaks the catch at run time and not at compile time.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    QString m_scheme;
};

// Reads its answer through a pointer because the platform service takes ownership of the object; a
// test can still change the answer through its own variable. That variable has to outlive the
// fake, so the tests take the source out again with setOnlineStatus(nullptr) before they return.
class FakeOnlineStatus : public OnlineStatus
{
public:
    explicit FakeOnlineStatus(State *state)
        : m_state{state}
    {}
    State state() override { return *m_state; }

private:
    State *m_state;
};

} // namespace

// Qt Test runs these slots in the order they are declared, and several share the singletons and
// the stored settings. storedDeveloperModeStartsUnlocked() needs what initTestCase() stored, and
// gestureUnlocksDeveloperMode() needs the locked state that the former leaves behind, so
// reordering them breaks the expectations.
class FrameworkServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QSettings object made without arguments takes its store from these two names, so they
        // must be set before the first one.
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
        qunsetenv("QT_QTESTLIB_RUNNING"); // the second filter installation fails a soft assertion on purpose

        // What an earlier run of the program left behind.
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("DeveloperMode/Enabled"), true);
        settings.setValue(QStringLiteral("DeveloperMode/Logging/valkorn.test.stored"), true);
        settings.sync();

        // Comes after the settings are stored, because the service takes its starting state from
        // them. With the filter in place this early, Qt hands it each test category the moment
        // that category registers.
        DeveloperService::get()->installLoggingFilter();
    }

    void standardFoldersFollowTheApplication()
    {
        // The expected paths follow the XDG layout: with neither variable set and a home of
        // /home/u, the data folder is /home/u/.local/share/Q.V.Valkorn/Vavudurovav Avadoze.
        const auto home = QDir::homePath();
        const QString appFolder = QStringLiteral("/Q.V.Valkorn/Vavudurovav Avadoze");
        QCOMPARE(PlatformService::appDataLocation().path(), qEnvironmentVariable("XDG_DATA_HOME", home + "/.local/share") + appFolder);
        QCOMPARE(PlatformService::cacheLocation().path(), qEnvironmentVariable("XDG_CACHE_HOME", home + "/.cache") + appFolder);
        QCOMPARE(PlatformService::loggingLocation(), PlatformService::appDataLocation());
        QCOMPARE(PlatformService::temporaryLocation().dirName(), QStringLiteral("Valkorn"));
        QCOMPARE(PlatformService::externalDataLocation().path(),
                 PlatformService::documentsLocation().filePath(QStringLiteral("Valkorn/Vavudurovav Avadoze")));
    }

    void navigationOpensAnHttpsRouteWithSixDigits()
    {
        UrlCatcher catcher{QStringLiteral("https")};
        // The first coordinate pair becomes saddr and the second daddr, each joined by a comma.
        // Trailing zeros drop out, so 52.5200 gives 52.52 and 13.4050 gives 13.405. The name
        // passed along does not show up in the query.
        QVERIFY(PlatformService::get()->startNavigation(QStringLiteral("Partner"), {48.1372, 11.5756}, {52.5200, 13.4050}));
        QCOMPARE(catcher.urls.size(), 1);
        const auto url = catcher.urls.first();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.path(), QStringLiteral("/maps"));
        QCOMPARE(url.query(), QStringLiteral("saddr=48.1372,11.5756&daddr=52.52,13.405"));
    }

    void spreadsheetGoesToTheDesktopAsOneFile()
    {
        UrlCatcher catcher{QStringLiteral("file")};
        // Blanks, quotes, a semicolon and a shell substitution in one name show whether anything
        // on the way splits or interprets it. The name must come back unchanged, and the test does
        // not create the file.
        const auto name = QDir::temp().filePath(QStringLiteral("report $(touch x); 'a b'.xlsx"));
        QVERIFY(PlatformService::openExcelSheet(name));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toLocalFile(), name);
    }

    void onlineMonitorDrivesTheSharedManager()
    {
        QNetworkAccessManager manager;
        Detail::setGlobalNetworkAccessManager(&manager);
        auto state = OnlineStatus::State::Offline;
        PlatformService::get()->setOnlineStatus(std::make_unique<FakeOnlineStatus>(&state));

        // The macro runs the event loop while it waits, which lets the service's timer fire; a
        // plain check could look before the poll.
        QTRY_VERIFY_WITH_TIMEOUT(isNetworkNotAccessible(&manager), 3000);
        QCOMPARE(PlatformService::lastOnlineState(), OnlineStatus::State::Offline);

        state = OnlineStatus::State::Online;
        QTRY_VERIFY_WITH_TIMEOUT(!isNetworkNotAccessible(&manager), 3000);

        // A source that cannot tell leaves the manager as it is.
        setNetworkAccessible(&manager, false);
        // No events run between the line above and this one, so no poll can still see Online and
        // switch the manager back.
        state = OnlineStatus::State::Unknown;
        // Waiting for Unknown to arrive proves that a poll has taken place; without it the next
        // check would pass simply because nothing had run yet.
        QTRY_COMPARE_WITH_TIMEOUT(PlatformService::lastOnlineState(), OnlineStatus::State::Unknown, 3000);
        QVERIFY(isNetworkNotAccessible(&manager));

        // The service and the global refer to locals of this method, state through the fake and
        // manager directly, so both are cleared before those go away.
        PlatformService::get()->setOnlineStatus(nullptr);
        Detail::setGlobalNetworkAccessManager(nullptr);
    }

    void interfaceStyleIsWrittenOnceAfterABurst()
    {
        QSettings{}.remove(QStringLiteral("InterfaceStyle"));
        SettingsService service;
        QSignalSpy changes{&service, &SettingsService::interfaceStyleIdChanged};
        QCOMPARE(service.interfaceStyleId(), QString{});
        QCoreApplication::processEvents();
        QVERIFY2(!QSettings{}.contains(QStringLiteral("InterfaceStyle")), "an absent style must not be written at start");

        service.setInterfaceStyleId(QStringLiteral("dark"));
        service.setInterfaceStyleId(QStringLiteral("dark"));
        QCOMPARE(changes.size(), 1);
        service.setInterfaceStyleId(QStringLiteral("bright"));
        service.setInterfaceStyleId(QStringLiteral("contrast"));
        QCOMPARE(changes.size(), 3);
        // The event loop has not run since the first setter, so the deferred write is still
        // pending. The wait below runs the loop, and the last of the three ids is the one stored.
        QVERIFY(!QSettings{}.contains(QStringLiteral("InterfaceStyle")));
        QTRY_COMPARE(QSettings{}.value(QStringLiteral("InterfaceStyle")).toString(), QStringLiteral("contrast"));

        SettingsService reread;
        QCOMPARE(reread.interfaceStyleId(), QStringLiteral("contrast"));
    }
    void storedDeveloperModeStartsUnlocked()
    {
        const auto service = DeveloperService::get();
        QCOMPARE(service->developerModeProgress(), 6);
        QVERIFY(service->developerModeEnabled());

        QSignalSpy enabled{service, &DeveloperService::developerModeEnabledChanged};
        QTest::ignoreMessage(QtInfoMsg, "developer mode disabled");
        service->stopDeveloperMode();
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(QSettings{}.value(QStringLiteral("DeveloperMode/Enabled")).toBool(), false);
    }

    void gestureUnlocksDeveloperMode()
    {
        DeveloperService service;
        QSignalSpy progress{&service, &DeveloperService::developerModeProgressChanged};
        QSignalSpy enabled{&service, &DeveloperService::developerModeEnabledChanged};

        // A right tap while the first step wants left taps starts that step again.
        service.triggerDeveloperMode(1);
        service.triggerDeveloperMode(1);
        service.triggerDeveloperMode(2);
        service.triggerDeveloperMode(1);
        service.triggerDeveloperMode(1);
        // Of the five taps, the right one discards two left ones and the last two count again: two
        // of the three needed, so no step is complete and nothing is signalled.
        QCOMPARE(service.developerModeProgress(), 0);
        QCOMPARE(progress.size(), 0);

        // Taps for each step, left for even indexes and right for odd ones. The two left taps
        // above plus the next one complete index 0, so the loop begins at 1: one right, four left,
        // one right, six left, two right.
        const int steps[] = {3, 1, 4, 1, 6, 2};
        service.triggerDeveloperMode(1);
        for (int step = 1; step < 6; ++step) {
            for (int tap = 0; tap < steps[step]; ++tap)
                service.triggerDeveloperMode(step % 2 == 0 ? 1 : 2);
            QCOMPARE(service.developerModeProgress(), step + 1);
        }
        QCOMPARE(progress.size(), 6);
        QCOMPARE(enabled.size(), 1);
        QVERIFY(service.developerModeEnabled());
        QCOMPARE(QSettings{}.value(QStringLiteral("DeveloperMode/Enabled")).toBool(), true);

        service.triggerDeveloperMode(2);
        QVERIFY2(service.developerModeEnabled(), "taps after the gesture must change nothing");
    }

    void optionsArePersisted_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::newRow("grid overlay") << QByteArray{"gridOverlayVisible"} << QStringLiteral("DeveloperMode/GridOverlayVisible");
        QTest::newRow("cloud responses") << QByteArray{"storeCloudResponses"} << QStringLiteral("DeveloperMode/StoreCloudResponses");
        QTest::newRow("CAN monitor") << QByteArray{"canMonitorVisible"} << QStringLiteral("DeveloperMode/CanMonitorVisible");
        QTest::newRow("error guide") << QByteArray{"forceErrorGuideVisible"} << QStringLiteral("DeveloperMode/ForceErrorGuideVisible");
    }

    void optionsArePersisted()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        {
            DeveloperService service;
            // setProperty() returns true only for a declared property, so a misspelt name fails
            // here instead of quietly creating a dynamic one.
            QVERIFY(service.setProperty(property, true));
            QCOMPARE(QSettings{}.value(key).toBool(), true);
        }
        DeveloperService reread;
        QCOMPARE(reread.property(property).toBool(), true);
        reread.setProperty(property, false);
        QCOMPARE(QSettings{}.value(key).toBool(), false);
    }

    void offlineModeOwnsTheSharedManager()
    {
        QNetworkAccessManager manager;
        Detail::setGlobalNetworkAccessManager(&manager);
        auto state = OnlineStatus::State::Online;
        PlatformService::get()->setOnlineStatus(std::make_unique<FakeOnlineStatus>(&state));

        const auto service = DeveloperService::get();
        service->setOfflineModeEnabled(true);
        QVERIFY(isNetworkNotAccessible(&manager));
        // The poll timer is reached as a child of the service, so giving the service another
        // QTimer could make this watch the wrong one.
        QSignalSpy polls{PlatformService::get()->findChild<QTimer *>(), &QTimer::timeout};
        // One timeout passes while the source says Online; a poll that ignored offline mode would
        // make the manager reachable again here.
        QVERIFY(polls.wait(3000));
        QVERIFY2(isNetworkNotAccessible(&manager), "the poll must leave an offline manager alone");

        service->setOfflineModeEnabled(false);
        QVERIFY(!isNetworkNotAccessible(&manager));

        PlatformService::get()->setOnlineStatus(nullptr);
        Detail::setGlobalNetworkAccessManager(nullptr);
    }

    void debugSwitchesFollowTheStoreAndTheUser()
    {
        const auto service = DeveloperService::get();

        // A stored switch wins over the category's default, but only in the list until
        // the user flips it.
        static QLoggingCategory lcStored{"valkorn.test.stored", QtInfoMsg};
        QVERIFY(!lcStored.isDebugEnabled());
        QTRY_COMPARE(service->debugCategories().value(QStringLiteral("valkorn.test.stored")), QVariant{true});
        service->enableDebugCategory(QStringLiteral("valkorn.test.stored"), false);
        service->enableDebugCategory(QStringLiteral("valkorn.test.stored"), true);
        QVERIFY(lcStored.isDebugEnabled());

        // From QML the name alone switches debug output on.
        static QLoggingCategory lcQml{"valkorn.test.qml", QtInfoMsg};
        QVERIFY(!lcQml.isDebugEnabled());
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("developer"), service);
        QSignalSpy changes{service, &DeveloperService::debugCategoriesChanged};
        QQmlExpression{engine.rootContext(), nullptr, QStringLiteral("developer.enableDebugCategory('valkorn.test.qml')")}.evaluate();
        QVERIFY(lcQml.isDebugEnabled());
        QVERIFY(changes.size() >= 1);
        QCOMPARE(QSettings{}.value(QStringLiteral("DeveloperMode/Logging/valkorn.test.qml")).toBool(), true);

        // A category not seen yet takes the stored value over the default passed, also a
        // value stored after the service started.
        QSettings{}.setValue(QStringLiteral("DeveloperMode/Logging/valkorn.test.later"), false);
        service->enableDebugCategory(QStringLiteral("valkorn.test.later"), true);
        QCOMPARE(service->debugCategories().value(QStringLiteral("valkorn.test.later")), QVariant{false});
        // QtDebugMsg would turn debug output on, so finding it off proves that the filter applied
        // the stored false at registration.
        static QLoggingCategory lcLater{"valkorn.test.later", QtDebugMsg};
        QVERIFY2(!lcLater.isDebugEnabled(), "a switch stored before the category exists applies when it appears");

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{"s_previousLoggingFilter"});
        service->installLoggingFilter();
    }

    void debugSwitchKeepsLaterFilters()
    {
        // A filter installed after the service's, as a tool or library may, and chained to it.
        static QLoggingCategory::CategoryFilter beneath = nullptr;
        static QLoggingCategory lcMuted{"valkorn.test.muted", QtInfoMsg};
        // The lambda captures nothing, since a category filter is a plain function pointer; that
        // is why beneath is static. It calls the filter below first, so its own muting has the
        // last word.
        const auto muting = [](QLoggingCategory *category) {
            if (beneath) // not yet while the filter is being installed
                beneath(category);
            if (qstrcmp(category->categoryName(), "valkorn.test.muted") == 0)
                category->setEnabled(QtWarningMsg, false);
        };
        beneath = QLoggingCategory::installFilter(muting);
        QVERIFY(!lcMuted.isWarningEnabled());

        static QLoggingCategory lcFlipped{"valkorn.test.flipped", QtInfoMsg};
        // If the service applied a switch by installing its own filter again, the muting filter
        // would be gone and the warnings of lcMuted back on.
        DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.test.flipped"), true);
        DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.test.flipped"), false);
        DeveloperService::get()->enableDebugCategory(QStringLiteral("valkorn.test.flipped"), true);
        QVERIFY(lcFlipped.isDebugEnabled());
        QVERIFY2(!lcMuted.isWarningEnabled(), "the later filter must stay in place");

        // installFilter() returns the filter it replaces. Putting the old one back therefore both
        // ends the muting and shows that the muting filter was still on top.
        const auto top = QLoggingCategory::installFilter(beneath);
        QVERIFY(top == static_cast<QLoggingCategory::CategoryFilter>(muting));
    }

    void deviceProfileSimulatesTheScreen()
    {
        const auto service = DeveloperService::get();
        QSignalSpy profile{service, &DeveloperService::currentDeviceProfileChanged};
        QTest::ignoreMessage(QtInfoMsg, "Applying device profile \"iphone11promax\" (1242x2688, 456 DPI)");
        service->selectDeviceProfile(QStringLiteral("iphone11promax"));
        QCOMPARE(profile.size(), 1);
        QCOMPARE(service->currentDeviceProfile(), QStringLiteral("iphone11promax"));
        QCOMPARE(qRound(AssetProvider::get()->pixelDensity() * 100), 1793);
        QCOMPARE(AssetProvider::get()->windowSize(), QSize(1242, 2688));

        // With the profile active the value stays near 17.93, which rounds to 18; an accepted 4
        // would round to 4.
        AssetProvider::get()->setPixelDensity(4);
        QVERIFY2(qRound(AssetProvider::get()->pixelDensity()) == 18, "the screen must not override a profile");

        // The whole text must match, so a new profile changes this list as well as the two counts
        // of 13 below. An unknown id keeps the current profile and signals nothing.
        QTest::ignoreMessage(QtWarningMsg,
                             "Unknown device profile: \"nokia3310\"; known ids: iphone11promax, iphone11pro, iphone6splus, "
                             "iphone6, iphonese, iphone4s, ipadpro3, ipadpro2, ipadpro, ipadair, ipad, galaxytabs7fe, xiaomimia2");
        service->selectDeviceProfile(QStringLiteral("nokia3310"));
        QCOMPARE(profile.size(), 1);
        QCOMPARE(service->devicesProfiles().size(), 13);
        QCOMPARE(service->property("devicesProfiles").toList().size(), 13);
    }
};

QTEST_MAIN(FrameworkServicesTest)
#include "tst_frameworkservices.moc"
