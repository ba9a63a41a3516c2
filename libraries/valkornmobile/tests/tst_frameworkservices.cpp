// The platform, settings and developer services.
#include "globalaccessors.h"
#include "networkaccessibility.h"
#include "platformservice.h"
#include "settingsservice.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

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
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }

private:
    QString m_scheme;
};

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

class FrameworkServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
        QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
    }

    void standardFoldersFollowTheApplication()
    {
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

        QTRY_VERIFY_WITH_TIMEOUT(isNetworkNotAccessible(&manager), 3000);
        QCOMPARE(PlatformService::lastOnlineState(), OnlineStatus::State::Offline);

        state = OnlineStatus::State::Online;
        QTRY_VERIFY_WITH_TIMEOUT(!isNetworkNotAccessible(&manager), 3000);

        // A source that cannot tell leaves the manager as it is.
        setNetworkAccessible(&manager, false);
        state = OnlineStatus::State::Unknown;
        QTRY_COMPARE_WITH_TIMEOUT(PlatformService::lastOnlineState(), OnlineStatus::State::Unknown, 3000);
        QVERIFY(isNetworkNotAccessible(&manager));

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
        QVERIFY(!QSettings{}.contains(QStringLiteral("InterfaceStyle")));
        QTRY_COMPARE(QSettings{}.value(QStringLiteral("InterfaceStyle")).toString(), QStringLiteral("contrast"));

        SettingsService reread;
        QCOMPARE(reread.interfaceStyleId(), QStringLiteral("contrast"));
    }
};

QTEST_MAIN(FrameworkServicesTest)
#include "tst_frameworkservices.moc"
