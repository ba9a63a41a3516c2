#include "application.h"

#include "dataupdateservice.h"
#include "diagnosticsinitialization.h"

#include "applicationlog.h"
#include "assetprovider.h"
#include "discoveryservice.h"
#include "dtsclient.h"
#include "initialization.h"
#include "localfile.h"
#include "localfilenotices.h"
#include "settingsfile.h"
#include "translationsmodel.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclelistbasemodel.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

int qInitResources_diagnostics();
int qInitResources_diagnosticsassets();
int qInitResources_diagnostics_pictures();

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcApplication, "valkorn.application")

// The program's QML module and pictures are there from its load on: the window icon is
// looked up before the libraries start.
[[maybe_unused]] const int s_resourcesRegistered = qInitResources_diagnostics() + qInitResources_diagnosticsassets()
                                                       + qInitResources_diagnostics_pictures();

// The settings a user would miss, by the keys that hold them; one missing key counts.
struct UserSetting
{
    QStringList keys;
    const char *description;
};

const UserSetting UserSettings[] = {
        {{QStringLiteral("temporaryProfile")},
         QT_TRANSLATE_NOOP("Diagnostics::Application",
                           "your profile (customer id, roles and the acceptance of the privacy statement)")},
        {{QStringLiteral("language")}, QT_TRANSLATE_NOOP("Diagnostics::Application", "the language")},
        {{QStringLiteral("WebServiceId")}, QT_TRANSLATE_NOOP("Diagnostics::Application", "the web service chosen")},
        {{QStringLiteral("InterfaceStyle")}, QT_TRANSLATE_NOOP("Diagnostics::Application", "the interface style")},
        {{QStringLiteral("WebService/PendingRequestsKey")},
         QT_TRANSLATE_NOOP("Diagnostics::Application", "the key of the queue of requests waiting to be sent")},
        {{QStringLiteral("ParameterCache/ParametersKey"), QStringLiteral("ParameterCache/HistoryKey"),
          QStringLiteral("ParameterCache/DefinitionsKey")},
         QT_TRANSLATE_NOOP("Diagnostics::Application", "the keys of the local copies of parameters")},
        // Without it the record of a change left unfinished on a unit cannot be read.
        {{QStringLiteral("ParameterCache/WritesKey")},
         QT_TRANSLATE_NOOP("Diagnostics::Application",
                           "the key of the record of parameter changes begun on a control unit")},
};

// A damaged settings file is kept and the program starts with what could still be read;
// the user hears what that leaves out, of what the file named.
void recoverDamagedSettings()
{
    using ValkornMobile::FileFault;
    // A file that cannot be read at all is left as it is and told; nothing is made anew. One
    // that cannot be written is read, from its intact lines where it is damaged.
    if (ValkornMobile::checkSettingsFile(lcApplication()) != FileFault::None)
        return;
    const auto damaged = ValkornMobile::recoverDamagedSettings(lcApplication());
    if (!damaged)
        return;
    QList<const char *> missing;
    for (const auto &setting : UserSettings) {
        const auto lost = std::any_of(setting.keys.cbegin(), setting.keys.cend(), [&](const QString &key) {
            return damaged->namedKeys.contains(key) && !damaged->readableKeys.contains(key);
        });
        if (lost)
            missing.append(setting.description);
    }
    const auto listed = [](const QString &key) {
        return std::any_of(std::cbegin(UserSettings), std::cend(UserSettings),
                           [&key](const UserSetting &setting) { return setting.keys.contains(key); });
    };
    const auto lostElse = std::any_of(damaged->namedKeys.cbegin(), damaged->namedKeys.cend(), [&](const QString &key) {
        return !listed(key) && !damaged->readableKeys.contains(key);
    });
    if (lostElse)
        missing.append(QT_TRANSLATE_NOOP("Diagnostics::Application", "further settings of the program"));
    const auto file = QDir::toNativeSeparators(damaged->fileName);
    if (damaged->notReplaced != FileFault::None) {
        ValkornMobile::LocalFileNotices::Notice notice{
                QStringLiteral("settings damaged"), "Diagnostics::Application",
                missing.isEmpty()
                        ? QT_TRANSLATE_NOOP("Diagnostics::Application",
                                            "The settings file %1 is damaged, and it could not be kept aside and "
                                            "replaced: %2. It has been left as it is; the program starts with what "
                                            "could still be read from it and can save none of the choices made until "
                                            "that is mended.")
                        : QT_TRANSLATE_NOOP("Diagnostics::Application",
                                            "The settings file %1 is damaged, and it could not be kept aside and "
                                            "replaced: %2. It has been left as it is; the program starts with what "
                                            "could still be read from it and can save none of the choices made until "
                                            "that is mended. Not readable there, and so not used:%3"),
                {file}, -1, missing};
        notice.texts = {ValkornMobile::LocalFile::reasonText(damaged->notReplaced)};
        ValkornMobile::LocalFileNotices::post(notice);
        return;
    }
    const QStringList files{file, QDir::toNativeSeparators(damaged->keptAs)};
    if (missing.isEmpty()) {
        ValkornMobile::LocalFileNotices::post(
                {QStringLiteral("settings damaged"), "Diagnostics::Application",
                 QT_TRANSLATE_NOOP("Diagnostics::Application",
                                   "The settings file %1 was damaged. It has been kept as %2, and the program starts "
                                   "with what could still be read from it, which holds all of its settings."),
                 files});
        return;
    }
    ValkornMobile::LocalFileNotices::post(
            {QStringLiteral("settings damaged"), "Diagnostics::Application",
             QT_TRANSLATE_NOOP("Diagnostics::Application",
                               "The settings file %1 was damaged. It has been kept as %2, and the program starts with "
                               "what could still be read from it. Not found there, and so set anew:%3"),
             files, -1, missing});
}

QtMessageHandler s_handlerBeforeStart = nullptr;

// While the application object is made, a fatal message is one about the command line or the
// machine (a platform plug-in that is not there): the user reads it and the program ends
// with an error, not with an abort and a crash dump.
void endStartOnFatalMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_handlerBeforeStart)
        s_handlerBeforeStart(type, context, message);
    if (type != QtFatalMsg)
        return;
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void Application::prepare()
{
    qSetMessagePattern(ValkornMobile::colorfulMessagePattern());
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    ValkornMobile::placeShaderCache();
    s_handlerBeforeStart = qInstallMessageHandler(endStartOnFatalMessage);
}

Application::Application(int &argc, char **argv)
    : QGuiApplication{argc, argv}
{
    if (s_handlerBeforeStart)
        qInstallMessageHandler(std::exchange(s_handlerBeforeStart, nullptr));
}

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
    // The log first, so that what the start-up finds wrong with the settings is in it.
    ValkornMobile::installApplicationLog();
    recoverDamagedSettings();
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
    if (discovery && discovery->vehicleModel()) {
        const auto vehicles = discovery->vehicleModel();
        vehicles->setVehicleInfoProvider(provider);
        // A downloaded provider's answers come from its host a moment after the start.
        if (provider) {
            QObject::connect(provider, &OrvoControl::VehicleConfigurationProviderService::answersChanged, vehicles,
                             &ValkornDevices::VehicleListBaseModel::vehicleInfoChanged, Qt::UniqueConnection);
        }
    }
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
    // A window the scene graph cannot draw (no graphics context where the software renderer
    // was not chosen) ends the program with an error instead of an abort.
    if (const auto window = qobject_cast<QQuickWindow *>(m_userInterface.data())) {
        connect(window, &QQuickWindow::sceneGraphError, this, [](QQuickWindow::SceneGraphError, const QString &message) {
            qCritical("The window cannot be drawn: %ls", qUtf16Printable(message));
            QCoreApplication::exit(EXIT_FAILURE);
        });
    }
    return true;
}

} // namespace Diagnostics
