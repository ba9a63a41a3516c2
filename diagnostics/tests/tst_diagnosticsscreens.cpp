// The diagnostics screens in a real window through Qt Quick Test: each test file gets an
// engine set up as the program sets up its own, and a folder for its screenshots.
#include "diagnosticsinitialization.h"
#include "qmlwarnings.h"

#include "profileservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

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
        const QString closedPort = QStringLiteral("http://127.0.0.1:9/");
        settings.setValue(QStringLiteral("WebServiceId"), 0x8134158Fu);
        settings.setValue(QStringLiteral("Cloud/BlobStorage/Endpoint"), closedPort);
        settings.setValue(QStringLiteral("Cloud/BlobStorage/SignatureService"),
                          QString{closedPort + QStringLiteral("api/createsignature")});
        settings.setValue(QStringLiteral("Cloud/WebSite"), closedPort);
        for (const char *endpoint : {"IdentityPlatform", "MicrosoftAccount", "Graph", "ResourceManager", "FirmwareContainer"})
            settings.setValue(QStringLiteral("Cloud/Endpoints/") + QLatin1String{endpoint}, closedPort);
        settings.setValue(QStringLiteral("Translations/DownloadHost"), QStringLiteral("127.0.0.1"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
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
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_diagnosticsscreens, Setup)
#include "tst_diagnosticsscreens.moc"
