#include "application.h"

#include "dataupdateservice.h"
#include "diagnosticsinitialization.h"

#include "applicationlog.h"
#include "assetprovider.h"
#include "discoveryservice.h"
#include "dtsclient.h"
#include "translationsmodel.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclelistbasemodel.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>

int qInitResources_diagnostics();
int qInitResources_diagnosticsassets();
int qInitResources_diagnostics_pictures();

namespace Diagnostics {

namespace {

// The program's QML module and pictures are there from its load on: the window icon is
// looked up before the libraries start.
[[maybe_unused]] const int s_resourcesRegistered = qInitResources_diagnostics() + qInitResources_diagnosticsassets()
                                                       + qInitResources_diagnostics_pictures();

} // namespace

void Application::prepare()
{
    qSetMessagePattern(ValkornMobile::colorfulMessagePattern());
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
}

Application::Application(int &argc, char **argv)
    : QGuiApplication{argc, argv}
{}

void Application::installDisoveryPlugins(ValkornDevices::DiscoveryService *discovery)
{
    Q_UNUSED(discovery)
}

bool Application::initialize(QQmlApplicationEngine *engine, const QString &platformId, const QString &applicationName)
{
    using Mode = ValkornMobile::ServiceBase::GetMode;

    // Every library's settings live under these names, so they come before any service.
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setOrganizationName(QLatin1String{OrganizationName});
    QCoreApplication::setApplicationVersion(QLatin1String{ApplicationVersion});
    QGuiApplication::setWindowIcon(ValkornMobile::AssetProvider::appIcon({}));
    initializeLogging();

    if (!Diagnostics::initialize(platformId, engine))
        return false;
    chooseWebService();

    // The window's translation function makes only the bindings that call it follow a new
    // language; the engine evaluates every other binding again, so that the open screens turn
    // to the new language at once, the texts of functions and lists included. It does so once
    // every other listener has taken the new language: a configuration provider's engine,
    // connected later, names the bodies, and the screens read those names.
    if (const auto translations = ValkornMobile::Service<ValkornMobile::TranslationsModel>::get(Mode::CheckForDestruction)) {
        connect(translations, &ValkornMobile::TranslationsModel::selectedLanguageCodeChanged, engine,
                &QQmlEngine::retranslate, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }

    const auto dataUpdates = ValkornMobile::Service<DataUpdateService>::get(Mode::CheckForDestruction);

    const auto discovery = ValkornDevices::DiscoveryService::get(Mode::CheckForDestruction);
    if (discovery)
        installDisoveryPlugins(discovery);

    const auto provider = OrvoControl::VehicleConfigurationProviderService::get(Mode::CheckForDestruction);
    if (discovery && discovery->vehicleModel())
        discovery->vehicleModel()->setVehicleInfoProvider(provider);
    if (provider)
        provider->tryUpdate();

    // Unique: a second start-up in the same process must not send every report twice.
    if (const auto client = OrvoControl::DtsClient::get(Mode::CheckForDestruction); client && dataUpdates) {
        connect(client, &OrvoControl::DtsClient::rawDataModelCompleted, dataUpdates,
                &DataUpdateService::sendDiagnosticsReport, Qt::UniqueConnection);
    }
    return true;
}

bool Application::loadUserInterface(QQmlApplicationEngine *engine, const QUrl &url)
{
    QQmlComponent component{engine, url};
    m_userInterface = component.create();
    if (!m_userInterface) {
        qCritical("Could not load user interface: %ls", qUtf16Printable(component.errorString()));
        return false;
    }

    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_userInterface)
            m_userInterface->deleteLater();
    });
    return true;
}

} // namespace Diagnostics
