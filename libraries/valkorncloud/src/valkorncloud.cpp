/*
 * Starts the framework first, then the library's resources, the deployment service and, with an
 * engine, the QML modules. Two flags guard this: s_initialized the start as a whole, and the
 * static in registerQmlTypes() the modules, so that a process may register the types before the
 * start without registering them twice.
 */
#include "valkorncloud.h"

#include "authenticationservice.h"
#include "browserinterfaceservice.h"
#include "deploymentservice.h"
#include "dummywebview.h"
#include "feedbackservice.h"
#include "initialization.h"
#include "qmlregistry.h"
#include "versioninfo.h"

#include <QQmlEngine>

// Outside of any namespace, as the resource's own functions are.
static void initializeCloudResources()
{
    // Needed where the library is linked statically, since its resource may otherwise not be
    // registered.
    Q_INIT_RESOURCE(valkorncloud);
}

// The accessors of the library's services, instantiated here once for every user.
template class ValkornMobile::Service<ValkornCloud::DeploymentService>;
template class ValkornMobile::Service<ValkornCloud::FeedbackService>;

namespace ValkornCloud {

namespace {

constexpr auto Uri = "Valkorn.Cloud";
constexpr auto WebViewUri = "QtWebView";

bool s_initialized = false;

void registerModules()
{
    using namespace ValkornMobile::QmlRegistry;
    using ValkornMobile::Confinement;
    registerService<AuthenticationService>(Uri, "AuthenticationService", Confinement::Refused);
    registerService<BrowserInterfaceService>(Uri, "BrowserInterfaceService", Confinement::Refused);
    registerService<DeploymentService>(Uri, "DeploymentService", Confinement::Refused);
    registerService<FeedbackService>(Uri, "FeedbackService", Confinement::Refused);
    registerUncreatableType<VersionInfo>(Uri, "VersionInfo", QStringLiteral("See DeploymentService.newVersions"),
                                         Confinement::Refused);
    registerQmlDir(QStringLiteral(":/imports/Valkorn/Cloud/qml/"), Uri, 1, 0);
    // Closes the module to further registrations, so it has to follow the ones above.
    qmlProtectModule(Uri, 1);

    registerType<DummyWebView>(WebViewUri, "WebView", Confinement::Refused, 1, 15);
    qmlProtectModule(WebViewUri, 1);
}

} // namespace

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    initializeCloudResources();
    registerModules();
}

bool initialize(const QString &applicationId, QQmlEngine *engine)
{
    // After a success both arguments are ignored, so an engine passed only now registers nothing
    // here.
    if (s_initialized)
        return true;

    if (!ValkornMobile::initialize(engine))
        return false;

    initializeCloudResources();

    const auto deployment = DeploymentService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    // An empty id or a deployment service that does not start skips the upload but does not fail
    // the whole start.
    if (!applicationId.isEmpty() && deployment->initialize(applicationId))
        deployment->uploadCrashDumps();

    if (engine)
        registerQmlTypes();

    // Set only at the end, so that a call after a failed framework start tries again.
    s_initialized = true;
    return true;
}

} // namespace ValkornCloud
