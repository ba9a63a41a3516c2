/*
 * Brings the framework up once per process. initialize() works in a fixed order: log, TLS check,
 * logging filter, resources and translations, then with an engine the scene graph and the QML
 * types, and after that the network access manager, the offline mode and the fonts. Of these steps
 * the TLS check alone can make it return false. placeShaderCache() stands apart from that sequence
 * and hands its decision to the graphics library through environment variables. The TLS check asks
 * a replaceable probe, so the state shared here is that probe and the two flags against repeated
 * work.
 */
#include "initialization.h"

#include "applicationlog.h"
#include "assetprovider.h"
#include "developerservice.h"
#include "deviceprofile.h"
#include "globalaccessors.h"
#include "localfilenotices.h"
#include "localnumbers.h"
#include "networkaccessibility.h"
#include "networkservice.h"
#include "numbervalidator.h"
#include "openglinformation.h"
#include "platformservice.h"
#include "qmlregistry.h"
#include "settingsservice.h"
#include "status.h"
#include "symbolfonts.h"
#include "toolkit/abstractscreennavigator.h"
#include "toolkit/framelesswindowsupport.h"
#include "toolkit/minichartitem.h"
#include "toolkit/screenitem.h"
#include "translationsmodel.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QOpenGLContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSettings>
#include <QSslSocket>

#include <cstring>

#include <dlfcn.h>
#include <link.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Declared at global scope because Qt's resource compiler defines them there; a declaration inside
// the namespace would name other functions and fail to link.
int qInitResources_valkornmobile();
int qInitResources_valkornmobile_qml();
int qInitResources_valkornmobile_pictures();
// The translation catalogues' resource tree, linked into this library.
int qInitResources_translations();

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcOpenSsl, "valkorn.mobile.openssl")
Q_LOGGING_CATEGORY(lcMobile, "valkorn.mobile")

constexpr auto Uri = "Valkorn.Mobile";

// Set at the very end of initialize(), so a call that stopped at the TLS check does not count and
// a later one runs the steps again.
bool s_initialized = false;

// A static variable inside a function is built at the first call, so the probe can be replaced
// even from another file's static initializer. It never holds an empty function, which
// checkTlsSupport() could not call.
std::function<Detail::TlsSupport()> &tlsSupportProbe()
{
    static std::function<Detail::TlsSupport()> probe = &Detail::systemTlsSupport;
    return probe;
}

// The file a loaded module came from, found through one of its symbols.
QString modulePath(const void *symbol)
{
    Dl_info info{};
    // dladdr() gives 0 for failure, unlike many C calls, where 0 means success.
    if (!dladdr(symbol, &info) || !info.dli_fname)
        return {};
    return QDir::fromNativeSeparators(QString::fromLocal8Bit(info.dli_fname));
}

// The loaded shared object whose file name contains the text.
QString loadedLibraryPath(const char *name)
{
    // The callback goes to a C interface as a plain function pointer and so can capture nothing;
    // the name to look for and the path found travel through this struct.
    struct Search
    {
        const char *name;
        QString path;
    } search{name, {}};

    // A non-zero return ends the walk over the loaded objects, so the first match wins. Without a
    // match the path stays null.
    dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *data) {
                const auto search = static_cast<Search *>(data);
                if (info->dlpi_name && std::strstr(info->dlpi_name, search->name)) {
                    search->path = QString::fromLocal8Bit(info->dlpi_name);
                    return 1;
                }
                return 0;
            },
            &search);
    return search.path;
}

// Passes when TLS is supported and the library found at run time is not older than the one Qt was
// built against. The version numbers are compared by size: 0x1010106f at run time against
// 0x1010107f at build time is outdated, an equal or higher number passes. An `error` left empty
// stands for success.
bool checkTlsSupport()
{
    const auto tls = tlsSupportProbe()();

    QByteArray error;
    if (!tls.supported) {
        error = "SSL support missing";
    } else {
        if (lcOpenSsl().isDebugEnabled()) {
            qCDebug(lcOpenSsl, "Using Qt5Core from '%ls'", qUtf16Printable(modulePath(reinterpret_cast<const void *>(&qVersion))));
            qCDebug(lcOpenSsl, "Using Qt5Network from '%ls'",
                    qUtf16Printable(modulePath(reinterpret_cast<const void *>(&QSslSocket::supportsSsl))));
            qCDebug(lcOpenSsl, "Using libssl from '%ls'", qUtf16Printable(loadedLibraryPath("libssl")));
        }
        if (tls.version < tls.buildVersion)
            error = "SSL support outdated";
    }

    if (error.isEmpty()) {
        qCDebug(lcOpenSsl, "SSL library built against: \"%ls\", locally available: \"%ls\"",
                qUtf16Printable(tls.buildVersionString), qUtf16Printable(tls.versionString));
        return true;
    }

    // The versions go to this library's log category; the second message, translatable and without
    // details, goes to the default one.
    qCCritical(lcOpenSsl, "%s (built against: \"%ls\", locally available: \"%ls\")", error.constData(),
               qUtf16Printable(tls.buildVersionString), qUtf16Printable(tls.versionString));
    qCritical("%ls", qUtf16Printable(Initialization::tr("Could not initialize TLS support.")));
    return false;
}

void initializeResources()
{
    qInitResources_valkornmobile();
    qInitResources_valkornmobile_qml();
    qInitResources_valkornmobile_pictures();
    qInitResources_translations();
}

void configureSceneGraphBackend()
{
    // The organization name is part of what selects the settings, so the application has to set it
    // before initialize() is called.
    QSettings settings{QCoreApplication::organizationName(), QStringLiteral("Mobile")};

    const auto backend = settings.value(QStringLiteral("SceneGraphBackend"), QStringLiteral("opengl")).toByteArray().toLower();
    // The value is compared in lower case: "Software" is passed on as "software", while "OpenGL"
    // or an empty value clears both variables, so that one inherited from the environment does not
    // decide either.
    if (!backend.isEmpty() && backend != "opengl") {
        qputenv("QMLSCENE_DEVICE", backend);
        qputenv("QT_QUICK_BACKEND", backend);
    } else {
        qunsetenv("QMLSCENE_DEVICE");
        qunsetenv("QT_QUICK_BACKEND");
    }

    qputenv("QT_OPENGL", settings.value(QStringLiteral("OpenGL"), QStringLiteral("angle")).toByteArray());
    qputenv("QT_ANGLE_PLATFORM", settings.value(QStringLiteral("AnglePlatform"), QStringLiteral("d3d11")).toByteArray());

    // Where the platform makes no OpenGL context (a platform without one, such as
    // "offscreen", or a display without OpenGL), the scene graph could not draw a window at
    // all: Qt Quick's software renderer draws it instead.
    const bool drawsWindows = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    // A backend named in the settings is taken without a trial. Without a QGuiApplication there is
    // no platform to make a context on, so nothing is tried then.
    if (drawsWindows && (backend.isEmpty() || backend == "opengl")) {
        QOpenGLContext probe;
        if (!probe.create()) {
            qCInfo(lcMobile, "No OpenGL context can be made on the platform \"%ls\": the software renderer draws the window",
                   qUtf16Printable(QGuiApplication::platformName()));
            // Has to come before the render control is made below, because Qt Quick's backend
            // cannot be changed once it is in use.
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }

    // Makes the scene graph pick up the variables before the first window exists.
    delete new QQuickRenderControl;
}

// The engine is stored first, so that code run by the later steps can already find it through
// qmlEngine(). It must not be null; initialize() sees to that.
void initializeQml(QQmlEngine *engine)
{
    Detail::setGlobalEngine(engine);
    configureSceneGraphBackend();
    registerQmlTypes();

    const auto context = engine->rootContext();
    context->setContextProperty(QStringLiteral("_debugMode"), false);
    context->setContextProperty(QStringLiteral("_demoMode"), false);
    context->setContextProperty(QStringLiteral("_tradeshow"), false);

    // An engine makes its network access manager at the first request and then keeps it. The
    // factory is therefore set before initialize() asks networkAccessManager(), or the engine
    // would stay with Qt's plain manager.
    engine->setNetworkAccessManagerFactory(NetworkService::get()->networkAccessManagerFactory());
    engine->addImportPath(QStringLiteral(":/imports"));
}

} // namespace

void registerQmlTypes()
{
    static bool registered = false;
    // A process may register the types itself and later call initialize() with an engine; a second
    // pass would try to add types to a module that qmlProtectModule() has closed.
    if (registered)
        return;
    registered = true;

    // The QML directory registered further down is a path inside these resources, so they have to
    // be present first.
    initializeResources();
    qRegisterMetaType<Status::Value>();
    qRegisterMetaType<MiniChartSample>();
    qRegisterMetaType<QVector<MiniChartSample>>();
    // The name the chart's invokable functions give their samples in QML.
    qRegisterMetaType<MiniChartSamples>("MiniChartSamples");

    using namespace QmlRegistry;
    // A structure model's pictures, found for the screen's density.
    registerService<AssetProvider>(Uri, "AssetProvider", Confinement::ThroughModels);
    registerService<DeveloperService>(Uri, "DeveloperService", Confinement::Refused);
    registerService<LocalFileNotices>(Uri, "LocalFileNotices", Confinement::Refused);
    registerService<NetworkService>(Uri, "NetworkService", Confinement::Refused);
    registerService<PlatformService>(Uri, "PlatformService", Confinement::Refused);
    registerService<SettingsService>(Uri, "SettingsService", Confinement::Refused);
    // Its empty text lets a provider's names follow the language.
    registerSingleton<TranslationsModel>(Uri, "TranslationsModel", &TranslationsModel::qmlSingleton,
                                         Confinement::Allowed);

    // Every number typed in a field is read, and every number beside it formatted, through these.
    registerSingleton<LocalNumbers>(
            Uri, "LocalNumbers", [](QQmlEngine *, QJSEngine *) -> QObject * { return new LocalNumbers; },
            Confinement::Refused);
    registerType<NumberValidator>(Uri, "NumberValidator", Confinement::Refused);

    registerAnonymousType<QAbstractItemModel>("");

    registerType<FramelessWindowSupport>(Uri, "FramelessWindowSupport", Confinement::Refused);
    registerType<MiniChartItem>(Uri, "MiniChart", Confinement::Refused);
    registerType<ScreenItem>(Uri, "ScreenItem", Confinement::Refused);
    registerUncreatableType<AbstractScreenNavigator>(Uri, "Navigator", QStringLiteral("Use as attached property"),
                                                     Confinement::Refused);
    registerUncreatableType<DeviceProfile>(Uri, "DeviceProfile", QStringLiteral("See DeveloperService.deviceProfiles"),
                                           Confinement::Refused);
    registerUncreatableType<OpenGLInformation>(Uri, "OpenGLInformation",
                                               QStringLiteral("See DeveloperService.describeOpenGLContext"),
                                               Confinement::Refused);
    registerUncreatableMetaObject(Status::staticMetaObject, Uri, "Status", QStringLiteral("For enums and properties only"),
                                  Confinement::Allowed);

    registerQmlDir(QStringLiteral(":/imports/Valkorn/Mobile/qml/"), Uri, 1, 0);

    // Comes last: from here on Qt refuses further types under this URI and major version.
    qmlProtectModule(Uri, 1);
}

bool initialize(QQmlEngine *engine)
{
    if (s_initialized)
        return true;

    installApplicationLog();
    // When this fails, the log is the one thing that has been set up, and no service has been
    // started from here.
    if (!checkTlsSupport())
        return false;

    // Set ahead of the first QML loaded from here, since the engine would otherwise use compiled
    // files from its disk cache.
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    DeveloperService::get()->installLoggingFilter();
    // Needed here as well, since registerQmlTypes() does not run without an engine. It precedes
    // the translations because their catalogues are one of the resource trees.
    initializeResources();
    TranslationsModel::get()->initialize();

    qRegisterMetaType<Status::Value>();

    if (engine)
        initializeQml(engine);

    // With an engine this finds the engine's own manager and nothing is stored. Without one, a
    // manager is made here, with the application object handed over as its parent, and kept for
    // networkAccessManager().
    if (!networkAccessManager())
        Detail::setGlobalNetworkAccessManager(
                NetworkService::get()->networkAccessManagerFactory()->create(QCoreApplication::instance()));

    const auto manager = networkAccessManager();
    // The offline mode starts from the present state of the network; without a manager it starts
    // switched off.
    DeveloperService::get()->setOfflineModeEnabled(manager && isNetworkNotAccessible(manager));

    // Qt's font database needs a QGuiApplication. A process with a plain QCoreApplication skips
    // the fonts and still starts successfully.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        registerFontDir(QStringLiteral(":/fonts/OpenSans/static/OpenSans"));
        registerFontDir(QStringLiteral(":/fonts/Roboto"));
        registerFontDir(QStringLiteral(":/fonts/Roboto_Mono/static"));
    }

    SymbolFonts::registerTypes();

    s_initialized = true;
    return true;
}

void placeShaderCache()
{
    // Room for the cache to grow well past its index, which Mesa makes sparse and maps.
    constexpr quint64 NeededRoom = 64 * 1024 * 1024;
    // Where the user put it, or where Mesa would.
    auto folder = qEnvironmentVariable("MESA_SHADER_CACHE_DIR", qEnvironmentVariable("MESA_GLSL_CACHE_DIR"));
    // The fallback follows the XDG convention: with no XDG_CACHE_HOME, a home folder of /home/u
    // gives /home/u/.cache/mesa_shader_cache.
    if (folder.isEmpty()) {
        const auto cache = qEnvironmentVariable("XDG_CACHE_HOME");
        folder = (cache.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : cache)
               + QStringLiteral("/mesa_shader_cache");
    }
    const auto encoded = QFile::encodeName(folder);
    struct statvfs storage{};
    // The order counts: mkpath() makes the folder that access() and statvfs() ask about, and &&
    // stops before `storage` is read unfilled. The room is what an ordinary user may still take:
    // 20000 free blocks of 4096 bytes are 81920000 bytes, above the 67108864 needed, while 16000
    // such blocks are 65536000, too few.
    const bool usable = QDir{}.mkpath(folder) && ::access(encoded.constData(), W_OK | X_OK) == 0
                     && ::statvfs(encoded.constData(), &storage) == 0 && !(storage.f_flag & ST_RDONLY)
                     && quint64(storage.f_bavail) * storage.f_frsize >= NeededRoom;
    if (usable) {
        // Mesa releases differ in which name they read, MESA_GLSL_CACHE_DIR being the older one,
        // so both get the same folder.
        qputenv("MESA_SHADER_CACHE_DIR", encoded);
        qputenv("MESA_GLSL_CACHE_DIR", encoded);
        return;
    }
    qCInfo(lcMobile, "The graphics library's shader cache is off: %ls cannot be written or has no room",
           qUtf16Printable(folder));
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true");
}

// Problems are logged and not reported to the caller, so a missing font does not stop the
// start-up. Subfolders are not searched, and the name filter ignores case, so "A.TTF" counts too.
void registerFontDir(const QString &path)
{
    const QDir folder{path};
    if (!folder.exists()) {
        qCWarning(lcMobile, "The font directory \"%ls\" does not exist", qUtf16Printable(path));
        return;
    }

    // Sorting makes the order of registration independent of the order in which the file system
    // lists the files.
    const auto files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) {
        qCWarning(lcMobile, "There are no font files in \"%ls\"", qUtf16Printable(path));
        return;
    }

    for (const auto &file : files) {
        const auto filePath = folder.filePath(file);
        // A negative id means that Qt could not use the file; the remaining files are still
        // registered.
        if (QFontDatabase::addApplicationFont(filePath) < 0)
            qCWarning(lcMobile, "Could not register font from \"%ls\"", qUtf16Printable(filePath));
    }
}

// The values fill TlsSupport by position. The two numbers, like the two texts, share a type, so
// swapping them would compile: the run-time version comes first, the build version second.
Detail::TlsSupport Detail::systemTlsSupport()
{
    return {QSslSocket::supportsSsl(), QSslSocket::sslLibraryVersionNumber(), QSslSocket::sslLibraryBuildVersionNumber(),
            QSslSocket::sslLibraryVersionString(), QSslSocket::sslLibraryBuildVersionString()};
}

// An empty function puts the system's probe back. A new probe matters just for later checks, and
// an initialize() that has succeeded makes no more of them.
void Detail::setTlsSupportProbe(std::function<TlsSupport()> probe)
{
    tlsSupportProbe() = probe ? std::move(probe) : &systemTlsSupport;
}

} // namespace ValkornMobile
