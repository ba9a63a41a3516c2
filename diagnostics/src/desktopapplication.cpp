/*
 * Runs the desktop program from the check for a running copy to the end of the event loop, and
 * fills in the desktop's part of the shared start-up through overridden hooks. run() first claims
 * the single instance, then initializes, adjusts the text scale, signs in if the local web service
 * was chosen, and only then loads the window. The choice of that service is kept in a member
 * between the hook that makes it and the sign-in in run(). writeDemoExample() is a separate path
 * that needs no window and no instance claim.
 */
#include "desktopapplication.h"

#include "abstractwebservicerequest.h"
#include "assetprovider.h"
#include "demoservice.h"
#include "developerservice.h"
#include "discoveryservice.h"
#include "networkservice.h"
#include "profileservice.h"
#include "serialportdiscoveryplugin.h"
#include "singleinstance.h"
#include "terminationsignals.h"
#include "vehicleparameterservice.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QSslCertificate>
#include <QTextStream>
#include <QWindow>

#include <memory>

namespace Diagnostics::Desktop {

namespace {

Q_LOGGING_CATEGORY(lcDesktop, "valkorn.desktop")

// Set by the run command to the certificate of the stand-in it serves.
constexpr char LocalWebServiceCertificate[] = "VALKORN_WEBSERVICE_MOCKUP_CERTIFICATE";

// One row of the table below, which initializeLogging() hands to the developer service row by row.
struct LoggingDefault
{
    // Must point to text that lives as long as the program, such as a literal: QLatin1String in
    // initializeLogging() refers to it without copying.
    const char *category;
    bool debugEnabled;
};

// Debug output per category on a fresh installation; a switch the user stored wins.
constexpr LoggingDefault LoggingDefaults[] = {
        // framework and toolkit
        {"valkorn.mobile", true},
        {"valkorn.mobile.openssl", true},
        {"valkorn.abstracttreemodel", true},
        {"valkorn.assets", true},
        {"valkorn.assets.generic", true},
        {"valkorn.developerservice", true},
        {"valkorn.modelhelper", true},
        {"valkorn.propertywatcher", true},
        {"valkorn.network", true},
        {"valkorn.softassert", true},
        {"valkorn.sql.field", true},
        {"valkorn.platformservice.win32", true},
        {"valkorn.navigation", false},
        {"valkorn.service", false},
        {"valkorn.translations.model", false},
        // icon fonts
        {"valkorn.symbolfonts", true},
        // cloud services
        {"valkorn.cloud.authentication", true},
        {"valkorn.cloud.authentication.oauth", true},
        {"valkorn.cloud.blobstorage", true},
        {"valkorn.cloud.browserinterface", true},
        {"valkorn.cloud.deployment", true},
        {"valkorn.cloud.feedbackservice", true},
        {"valkorn.cloud.httpsupport", true},
        {"valkorn.cloud.management", true},
        {"valkorn.cloud.onedrive", true},
        // device discovery
        {"valkorn.demomode", true},
        {"valkorn.discovery.mockup", true},
        {"valkorn.deviceinfo", false},
        {"valkorn.discovery", false},
        {"valkorn.vehiclelist", false},
        {"valkorn.discovery.bluetooth", false},
        {"valkorn.discovery.bluetooth.lowenergy", false},
        {"valkorn.discovery.serialport", false},
        // diagnostic link and control-unit client
        {"valkorn.dts.latebinding", false},
        {"valkorn.dts.proxyclient", false},
        {"valkorn.dts.session", false},
        {"valkorn.dts.backend", false},
        {"valkorn.dts.client", false},
        {"valkorn.dts.stream", false},
        {"valkorn.dts.mux", false},
        {"valkorn.dts.remote", false},
        {"valkorn.dts.mocking", false},
        {"valkorn.dts.protocol", false},
        // web requests and profile
        {"valkorn.profile", true},
        {"valkorn.servicerequest.activation", true},
        {"valkorn.servicerequest.diagnostics", true},
        {"valkorn.servicerequest", false},
        // CAN monitor, decoders and Kvaser discovery
        {"valkorn.can.monitor", true},
        {"valkorn.models.decodedCanSignal", true},
        {"valkorn.models.decodedCanSignalModel", true},
        {"valkorn.can.decoder.daf", true},
        {"valkorn.can.decoder.daimler", true},
        {"valkorn.can.decoder.iveco", true},
        {"valkorn.can.decoder.man", true},
        {"valkorn.can.decoder.man2020", true},
        {"valkorn.can.decoder.scania", true},
        {"valkorn.can.decoder.scania2017", true},
        {"valkorn.can.decoder.volvorenault", true},
        {"valkorn.can.decoder.volvorenault_v3", true},
        {"valkorn.discovery.kvaser", false},
        // readings, parameters, vehicle model
        {"valkorn.datadescriptionformat", true},
        {"valkorn.datadescriptionformat.mockdata", true},
        {"valkorn.models.rawData", true},
        {"valkorn.staticparametermodel", true},
        {"valkorn.config.provider", true},
        {"valkorn.vehiclemodel", true},
        {"valkorn.parameterservice", true},
        // console-tool wrappers
        {"valkorn.tools", true},
        {"valkorn.tools.ecuflasher", true},
        {"valkorn.tools.ecuinfo", true},
        {"valkorn.tools.scuflasher", true},
        {"valkorn.tools.canmonitor", true},
        // event logger
        {"valkorn.eventlogger.eventdatabase", true},
        {"valkorn.eventlogger.readmemoryrequest", true},
        {"valkorn.eventlogger.memoryreadoutresponse", true},
        {"valkorn.eventlogger.eventmodel", true},
        {"valkorn.eventlogger.historyeventmodel", true},
        {"valkorn.eventlogger.service", true},
        {"valkorn.eventlogger.rxtx", true},
        {"valkorn.eventlogger.task", true},
        {"valkorn.eventlogger.ecustatustask", true},
        {"valkorn.eventlogger.readallentriesofsingleeventtask", true},
        {"valkorn.eventlogger.readlastnentriesofsingleeventtask", true},
        {"valkorn.eventlogger.readmemorytask", true},
        // firmware update
        {"valkorn.firmware.model", false},
        {"valkorn.firmware.updateservice", false},
        {"valkorn.firmware.updateservice.orvo3", false},
        {"valkorn.firmware.updateservice.safety", false},
        {"valkorn.firmware.updateservice.stm32", false},
        {"valkorn.firmware.mockeddevice", false},
        // main program
        {"valkorn.models.dataupdates", true},
        {"valkorn.models.partners", false},
};
// Guards against a row lost or doubled by accident: whoever adds or removes one has to change the
// number too, or the build fails.
static_assert(std::size(LoggingDefaults) == 92, "the desktop's table of logging defaults");

} // namespace

void Application::initializeLogging()
{
    // Without a developer service there is nowhere to put the defaults, and the start goes on
    // without them.
    const auto developer = ValkornMobile::DeveloperService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (!developer)
        return;
    for (const auto &row : LoggingDefaults)
        developer->enableDebugCategory(QLatin1String{row.category}, row.debugEnabled);
}

void Application::installDisoveryPlugins(ValkornDevices::DiscoveryService *discovery)
{
    // The discovery service is given as parent when the plugin is made, and the plugin is handed
    // to it at the end, whether or not a profile service exists.
    const auto plugin = new ValkornDevices::SerialPortDiscoveryPlugin{discovery};
    // Internal hardware is for the maker's staff; the first change of roles decides.
    if (const auto profile = OrvoControl::ProfileService::get()) {
        // The plugin can be deleted while the profile still signals, hence the QPointer in the
        // lambda. With this object as context, the connection also ends when the application
        // object is destroyed.
        connect(profile, &OrvoControl::ProfileService::rolesChanged, this, [plugin = QPointer{plugin}] {
            // The roles are read afresh on each change, so the flag follows them both ways: a user
            // who gains the role switches internal hardware on, and one who loses it switches it
            // off again.
            const auto current = OrvoControl::ProfileService::get();
            if (plugin && current)
                plugin->setDiscoverInternalHardware(current->roles().testFlag(OrvoControl::ProfileService::ValkornRole));
        });
    }
    discovery->installDiscoveryPlugin(plugin);
}

bool Application::useLocalWebService()
{
    using OrvoControl::ProfileService;
    // An unset variable and an empty one both give an empty path, which leaves the profile's web
    // service untouched.
    const auto path = qEnvironmentVariable(LocalWebServiceCertificate);
    const auto profile = ProfileService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto network = ValkornMobile::NetworkService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    if (path.isEmpty() || !profile || !network)
        return false;
    // Only a profile that names no service, or already names the local one, may be redirected. A
    // service the user picked stays in force even with the variable set, so a developer's
    // environment cannot override it.
    const auto stored = profile->storedWebServiceId();
    if (stored != ProfileService::WebServiceDefault && stored != ProfileService::WebServiceMockup) {
        qCInfo(lcDesktop, "Keeping the web service chosen in the profile; the local one is not used");
        return false;
    }
    // The path is taken literally: with a wildcard syntax, a folder name containing brackets or an
    // asterisk would be read as a pattern. A missing file and one without a PEM certificate both
    // give an empty list, which ends the attempt below.
    const auto certificates = QSslCertificate::fromPath(path, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (certificates.isEmpty()) {
        qCWarning(lcDesktop, "No certificate of the local web service in %ls; it is not used", qUtf16Printable(path));
        return false;
    }
    // Host and port come from the same function that gives the requests their address, so the
    // trust covers just the endpoint this run will use. It is set before the profile switches
    // over, so that no request can go there while its certificate is still unknown.
    const auto endpoint = OrvoControl::AbstractWebServiceRequest::endpointUrl(ProfileService::WebServiceMockup);
    network->trustEndpoint(endpoint.host(), endpoint.port(), certificates);
    profile->useWebServiceForThisRun(ProfileService::WebServiceMockup);
    return true;
}

void Application::chooseWebService()
{
    // The result is kept because run() needs it later, after initialize(), to decide whether to
    // sign in at once.
    m_localWebService = useLocalWebService();
}

int Application::writeDemoExample()
{
    using ValkornDevices::Demo::DemoService;
    // The same names as in run(): Qt builds its standard data paths from them, so they have to be
    // set before the example is installed or its path is asked for.
    QCoreApplication::setApplicationName(QLatin1String{ApplicationName});
    QCoreApplication::setOrganizationName(QLatin1String{OrganizationName});
    QString error;
    const auto written = DemoService::installExample(&error);
    const auto path = DemoService::exampleDataPath();
    // The file is looked for even after a reported success, because the caller goes on to use the
    // printed path. If it is absent without an error text, the message says that it is missing.
    if (!written || !QFileInfo::exists(path)) {
        qCCritical(lcDesktop, "The demo data example could not be written to %ls: %ls",
                   qUtf16Printable(QDir::toNativeSeparators(path)),
                   qUtf16Printable(error.isEmpty() ? QStringLiteral("it is missing") : error));
        return 1;
    }
    // The path goes to standard output on a line of its own, in the platform's notation, so that a
    // calling script can take it over; failures go to the log and the exit code.
    QTextStream{stdout} << QDir::toNativeSeparators(path) << Qt::endl;
    return 0;
}

void Application::raiseWindow()
{
    qCInfo(lcDesktop, "Another start on this home asked for the window");
    // The cast gives null while there is no interface yet, or if its root is no window; the signal
    // below is emitted all the same.
    if (const auto window = qobject_cast<QWindow *>(userInterface())) {
        // Clears the minimized flag alone, so a window that was maximized before it was minimized
        // comes back maximized. raise() then changes the stacking order, and requestActivate()
        // asks for the keyboard focus, which the window system may refuse.
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
    }
    emit windowRaised();
}

int Application::run()
{
    return run(QUrl{QLatin1String{RootQml}, QUrl::TolerantMode});
}

int Application::run(const QUrl &userInterface)
{
    // A second copy on the same home would write the same log and settings: the running one
    // comes to the front instead. Before the start-up, which writes both.
    QCoreApplication::setApplicationName(QLatin1String{ApplicationName});
    QCoreApplication::setOrganizationName(QLatin1String{OrganizationName});
    // Declared before the engine, and so destroyed after it: the claim on this home holds until
    // the event loop has ended and the interface is gone.
    SingleInstance instance;
    // Only First goes on. Second counts as success, since the user gets the window that is already
    // open; the other two end with 1, because no window could be shown and a second copy must not
    // start either.
    switch (instance.claim()) {
    case SingleInstance::Second:
        qCInfo(lcDesktop, "%s already runs on this home; its window has been brought to the front", ApplicationName);
        return 0;
    case SingleInstance::Unanswered:
        qCCritical(lcDesktop, "%s already runs on this home, but does not answer; no second copy is started",
                   ApplicationName);
        return 1;
    case SingleInstance::Unreachable:
        qCCritical(lcDesktop, "%s already runs on this home, but its window cannot be brought to the front: it could not "
                              "listen for later starts (%ls); no second copy is started",
                   ApplicationName, qUtf16Printable(instance.unreachableReason()));
        return 1;
    case SingleInstance::First:
        break;
    }
    connect(&instance, &SingleInstance::raiseRequested, this, &Application::raiseWindow);

    const auto engine = std::make_unique<QQmlApplicationEngine>();
    // The steps below rely on the services being set up, so a failure ends the run before any of
    // them.
    if (!initialize(engine.get(), QLatin1String{PlatformId}, QLatin1String{ApplicationName}))
        return 1;
    // A newer cloud copy of the parameter definitions replaces the built-in one while the
    // window comes up.
    if (const auto parameters = OrvoControl::VehicleParameterService::get())
        parameters->updateStaticParameterModel();

    // Set before the interface is loaded, so that the window is laid out at the desktop's scale
    // from the start.
    if (const auto assets = ValkornMobile::AssetProvider::get(ValkornMobile::ServiceBase::CheckForDestruction))
        assets->setTextScale(TextScale);

    // Nothing tells of a network on the way to a service on this machine: the sign-in is
    // asked for at once, before the window could find the profile expired.
    if (m_localWebService)
        OrvoControl::ProfileService::get()->authenticate();

    if (!loadUserInterface(engine.get(), userInterface))
        return 1;
    // A logout, a shutdown or a terminal that goes ends the program as its close button does.
    const ValkornMobile::TerminationSignals termination;
    // The signal handling above is a local object and so stays in force for exactly as long as the
    // event loop runs.
    return exec();
}

} // namespace Diagnostics::Desktop
