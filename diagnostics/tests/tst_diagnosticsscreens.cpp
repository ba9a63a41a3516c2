// The diagnostics screens in a real window through Qt Quick Test: each test file gets an
// engine set up as the program sets up its own, and a folder for its screenshots.
#include "closedcloud.h"
#include "diagnosticsinitialization.h"
#include "qmlwarnings.h"

#include "profileservice.h"

#include "locationbackend.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtPlugin>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_PLUGIN(GeoPositionInfoSourceFactoryWin32)

// The program's position provider over a location service that knows no position until a
// test reports one.
class QuietLocation : public LocationBackend
{
    Q_OBJECT

public:
    ResultCode requestPermissions() override { return Ok; }
    ResultCode registerForReport(int) override { return Ok; }
    ResultCode unregisterForReport() override { return Ok; }
    ResultCode reportInterval(int *intervalMs) const override
    {
        *intervalMs = 1000;
        return Ok;
    }
};

// What the screens hand to the desktop (links of every scheme end here, none leaves the
// test), and the positions the tests report.
class DesktopStandIn : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList Schemes{"http", "https", "tel", "mailto", "file", "javascript", "sms", "ftp"};

    Q_INVOKABLE QStringList takeOpenedLinks() { return std::exchange(m_opened, {}); }

    Q_INVOKABLE void reportPosition(double latitude, double longitude)
    {
        if (m_location)
            emit m_location->locationChanged({QDateTime::currentDateTimeUtc(), latitude, longitude, {}});
    }

    std::unique_ptr<LocationBackend> createLocation()
    {
        auto location = std::make_unique<QuietLocation>();
        m_location = location.get();
        return location;
    }

public slots:
    void openLink(const QUrl &url) { m_opened.append(url.toString(QUrl::FullyEncoded)); }

private:
    QStringList m_opened;
    QPointer<LocationBackend> m_location;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Some screens feed bad input on purpose; their soft assertions must not end the run.
        qunsetenv("QT_QTESTLIB_RUNNING");
        qputenv("QVV_BLUETOOTH_DISABLED", "");
        QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("screens"));
        // Nothing may reach the maker's hosts: every service points at a closed port.
        QSettings settings;
        settings.setValue(QStringLiteral("WebServiceId"), 0x8134158Fu);
        pointCloudAtClosedPort(settings);

        for (const auto &scheme : DesktopStandIn::Schemes)
            QDesktopServices::setUrlHandler(scheme, &m_desktop, "openLink");
        setLocationBackendFactory([this](LocationBackend::ResultCode *) { return m_desktop.createLocation(); });
    }

    void cleanupTestCase()
    {
        for (const auto &scheme : DesktopStandIn::Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        setLocationBackendFactory({});
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Qt Positioning hides providers that call themselves untestable, as the program's does,
        // from test processes; it looks once, when it first lists them.
        const auto testRun = qgetenv("QT_QTESTLIB_RUNNING");
        qunsetenv("QT_QTESTLIB_RUNNING");
        QGeoPositionInfoSource::availableSources();
        if (!testRun.isNull())
            qputenv("QT_QTESTLIB_RUNNING", testRun);
        QmlWarnings::install();
        if (!Diagnostics::initialize(QStringLiteral("test"), engine))
            qFatal("The diagnostics module did not initialise");
        // The checklist is a screen of the service staff.
        using OrvoControl::ProfileService;
        ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::DriverRole | ProfileService::ServiceRole});
        const auto shots = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
        QDir{}.mkpath(shots);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"), shots);
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureFolder"),
                                                  QUrl::fromLocalFile(QStringLiteral(VALKORN_FIXTURES "/")));
        engine->rootContext()->setContextProperty(QStringLiteral("desktop"), &m_desktop);
    }

private:
    DesktopStandIn m_desktop;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_diagnosticsscreens, Setup)
#include "tst_diagnosticsscreens.moc"
