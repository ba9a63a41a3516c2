#include "vehicleconfigurationproviderservice.h"

#include "localfile.h"

#include "abstractwebservicerequest.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationservicerequest.h"
#include "vehiclemodel.h"

#include "assetprovider.h"
#include "globalaccessors.h"
#include "platformservice.h"
#include "qmlregistry.h"
#include "requestfailure.h"
#include "runawaywatch.h"
#include "translationsmodel.h"

#include "httpsupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QRegularExpression>
#include <QPointer>
#include <QSaveFile>
#include <QSet>

#include <deque>
#include <functional>
#include <tuple>

template class ValkornMobile::Service<OrvoControl::VehicleConfigurationProvider>;

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcConfigProvider, "valkorn.config.provider")

const QUrl FallbackProviderUrl{QStringLiteral("qrc:///config/structures/FallbackConfigurationProvider.qml")};
// The built-in structure models: every file of this folder but the built-in provider.
const QString StructureModelsFolder = QStringLiteral("/config/structures/");
const QUrl BlockedUrl{QStringLiteral("qrc:/valkorn/config-provider/blocked")};
// The downloaded provider and the address it came from; replies are cut off at 16 MiB.
const ValkornMobile::KeptFile &ProviderFile = ValkornMobile::LocalFile::keep(
        {"configurationProvider.qml", ValkornMobile::KeptFile::Data, "OrvoControl::VehicleConfigurationProviderService",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                           "the downloaded description of the vehicles' structures"),
         nullptr, 16 * 1024 * 1024});
const ValkornMobile::KeptFile &ProviderOriginFile = ValkornMobile::LocalFile::keep(
        {"configurationProvider.origin", ValkornMobile::KeptFile::Data, "OrvoControl::VehicleConfigurationProviderService",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                           "the address the description of the vehicles' structures came from"),
         nullptr, 4096});
// Said when the provider cannot be read or kept.
const char *const ProviderConsequence =
        QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                          "The program shows the vehicles with the structures it had before or with those built into "
                          "it.");
const QString LocalProviderFileName = QLatin1String{ProviderFile.name};
// Where the stored provider was downloaded from, so that its relative addresses keep
// naming the files on the web-service host.
const QString LocalProviderOriginFileName = QLatin1String{ProviderOriginFile.name};
const QString StoredFilesFolderName = QStringLiteral("configurationFiles");

class BlockedNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        qCWarning(lcConfigProvider, "Blocked network access of a confined document: %ls",
                  qUtf16Printable(request.url().toDisplayString()));
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest{BlockedUrl}, data);
    }
};

class BlockedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override { return new BlockedNetworkAccessManager{parent}; }
};

// Qt's modules a provider document may import; every other module folder stays closed, so
// that no module of Qt reaches the network or the desktop on its own.
const QLatin1String AllowedQtModules[] = {
    QLatin1String{"QtQml"},
    QLatin1String{"QtQml.Models"},
    QLatin1String{"QtQml.WorkerScript"},
    QLatin1String{"QtQuick"},
};

// A confined document loads nothing but the document it is created from, while it is
// compiled, and the allowed modules of Qt; a structure model also the program's own types
// that it may declare.
class UrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QSet<QUrl> allowedDocuments;
    // Files besides the program's resources that a document may name as values.
    std::function<bool(const QUrl &)> isAllowedFile;
    bool allowsProgramTypes = false;

    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Addresses a document holds as values (its answers, its pictures) may name the
        // program's resources and the web service's files only.
        if (type == UrlString) {
            if (url.scheme() == QLatin1String("qrc") || (isAllowedFile && isAllowedFile(url)))
                return url;
            qCWarning(lcConfigProvider, "Blocked address in a confined document: %ls", qUtf16Printable(url.toDisplayString()));
            return BlockedUrl;
        }
        if (type == QmlFile && allowedDocuments.contains(url.adjusted(QUrl::RemoveFragment)))
            return url;
        // The types of the program's modules and the built-in structure models, and the
        // engine's look for a qmldir beside them; which of them a document may declare is
        // checked once it is compiled.
        if (allowsProgramTypes && isProgramTypeFile(url))
            return url;
        // The engine looks for a qmldir beside every document; a provider needs none.
        if (type == QmldirFile && isBesideAllowedDocument(url))
            return BlockedUrl;
        // Modules, their qmldir files (which may name native plugins) included, come only from
        // Qt's own module folder (the engine's import path).
        if (isAllowedQtModuleFile(url))
            return url;
        // Probes for module folders that are not there (a module of the program is registered
        // in code) find nothing either way.
        if (type == QmldirFile && isMissingQtModuleFile(url))
            return BlockedUrl;
        qCWarning(lcConfigProvider, "Blocked access of a confined document to %ls", qUtf16Printable(url.toDisplayString()));
        return BlockedUrl;
    }

private:
    static bool isProgramTypeFile(const QUrl &url)
    {
        if (url.scheme() != QLatin1String("qrc"))
            return false;
        const auto path = QDir::cleanPath(url.path());
        return path.startsWith(QLatin1String("/imports/Valkorn/")) || path.startsWith(StructureModelsFolder);
    }

    bool isBesideAllowedDocument(const QUrl &url) const
    {
        const auto folder = url.adjusted(QUrl::RemoveFilename);
        return std::any_of(allowedDocuments.cbegin(), allowedDocuments.cend(), [&folder](const QUrl &document) {
            return document.adjusted(QUrl::RemoveFilename) == folder;
        });
    }

    // The path below Qt's module folder; null outside it.
    static QString pathInQtModules(const QUrl &url)
    {
        if (url.scheme() == QLatin1String("qrc")) {
            const auto path = QDir::cleanPath(url.path());
            const QLatin1String base{"/qt-project.org/imports/"};
            return path.startsWith(base) ? path.mid(base.size()) : QString{};
        }
        if (!url.isLocalFile())
            return {};
        const QString modules = QDir::cleanPath(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)) + QLatin1Char('/');
        const auto path = QDir::cleanPath(url.toLocalFile());
        return path.startsWith(modules) ? path.mid(modules.size()) : QString{};
    }

    static bool isMissingQtModuleFile(const QUrl &url)
    {
        if (pathInQtModules(url).isNull())
            return false;
        return !QFileInfo::exists(url.isLocalFile() ? url.toLocalFile() : QString{QLatin1Char(':') + url.path()});
    }

    // A file of a module folder: QtQuick.2/qmldir or QtQml/Models.2/qmldir name the modules
    // QtQuick and QtQml.Models.
    static bool isAllowedQtModuleFile(const QUrl &url)
    {
        const auto path = pathInQtModules(url);
        if (path.isEmpty())
            return false;
        static const QRegularExpression version{QStringLiteral("(\\.\\d+)+$")};
        auto folders = path.split(QLatin1Char('/'));
        folders.removeLast();
        for (auto &folder : folders)
            folder.remove(version);
        const auto module = folders.join(QLatin1Char('.'));
        return std::any_of(std::begin(AllowedQtModules), std::end(AllowedQtModules),
                           [&module](const QLatin1String &allowed) { return module == allowed; });
    }
};

bool isStoredPathSafe(const QString &path)
{
    const auto segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !segments.isEmpty()
        && std::none_of(segments.cbegin(), segments.cend(), [](const QString &segment) {
               return segment == QLatin1String("..") || segment == QLatin1String(".") || segment.contains(QLatin1Char('\\'));
           });
}

} // namespace

// Provider documents and downloaded structure models are code from outside the program: they
// run here, with no network, no file but their own, and only the modules and types the
// registry marks for their kind of document. A watched engine is interrupted when its
// scripts run away; it then runs none again.
class VehicleConfigurationProviderService::ConfinedEngine
{
public:
    ConfinedEngine(ValkornMobile::ConfinedDocuments documents, std::function<bool(const QUrl &)> isAllowedFile, bool watched)
    {
        m_urlInterceptor.isAllowedFile = std::move(isAllowedFile);
        m_urlInterceptor.allowsProgramTypes = documents == ValkornMobile::ConfinedDocuments::StructureModels;
        ValkornMobile::QmlRegistry::confine(&m_engine, documents);
        m_engine.setNetworkAccessManagerFactory(&m_networkFactory);
        m_engine.setUrlInterceptor(&m_urlInterceptor);
        m_engine.setImportPathList({QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)});
        m_engine.setOfflineStoragePath(QString{});
        if (watched)
            m_watch = std::make_unique<ValkornMobile::RunawayWatch>(&m_engine);
    }

    QQmlEngine *engine() { return &m_engine; }
    ValkornMobile::RunawayWatch *watch() const { return m_watch.get(); }
    // What the engine's scripts overran, looking at its heap too; empty while they did not.
    QString overrun() const
    {
        if (!m_watch)
            return {};
        m_watch->checkHeap();
        return m_watch->overrun();
    }
    // The document may be loaded while it is compiled, and never again: nothing a document
    // does later reaches another one.
    void allow(const QUrl &url) { m_urlInterceptor.allowedDocuments.insert(url.adjusted(QUrl::RemoveFragment)); }
    void closeDocuments() { m_urlInterceptor.allowedDocuments.clear(); }

    // Compiles the document and creates its object, or names what it was refused for.
    std::unique_ptr<QObject> create(const QByteArray &document, const QUrl &url, QString *refusal)
    {
        allow(url);
        QQmlComponent component{&m_engine};
        component.setData(document, url);
        closeDocuments();
        if (!component.isReady()) {
            *refusal = component.errorString().trimmed();
            return {};
        }
        if (const auto refused = ValkornMobile::QmlRegistry::refusedParts(component); !refused.isEmpty()) {
            *refusal = QStringLiteral("it uses %1").arg(refused.join(QLatin1String(", ")));
            return {};
        }
        ValkornMobile::QmlRegistry::takeRefusals(&m_engine);
        std::unique_ptr<QObject> object{component.create()};
        // What the document reached for while it was created (a service, a desktop opener).
        if (const auto refused = ValkornMobile::QmlRegistry::takeRefusals(&m_engine); !refused.isEmpty()) {
            *refusal = QStringLiteral("it uses %1").arg(refused.join(QLatin1String(", ")));
            return {};
        }
        if (const auto overrun = this->overrun(); !overrun.isEmpty()) {
            *refusal = QStringLiteral("it %1 while it was created").arg(overrun);
            return {};
        }
        if (!object)
            *refusal = component.errorString().trimmed();
        return object;
    }

private:
    BlockedNetworkFactory m_networkFactory;
    UrlInterceptor m_urlInterceptor;
    QQmlEngine m_engine;
    std::unique_ptr<ValkornMobile::RunawayWatch> m_watch;
};

// A downloaded vehicle model and the confined engine it lives in, which goes when the model
// goes.
class VehicleConfigurationProviderService::ConfinedModel : public QObject
{
public:
    ConfinedModel(std::unique_ptr<ConfinedEngine> engine, VehicleModel *model, QObject *parent)
        : QObject{parent}
        , m_engine{std::move(engine)}
        , m_model{model}
    {
        connect(model, &QObject::destroyed, this, &QObject::deleteLater);
    }

    ~ConfinedModel() override { delete m_model.data(); }

    ConfinedEngine *engine() const { return m_engine.get(); }

private:
    std::unique_ptr<ConfinedEngine> m_engine;
    QPointer<VehicleModel> m_model;
};

VehicleConfigurationProviderService::VehicleConfigurationProviderService(QCoreApplication *parent)
    : QObject{parent}
{
    m_engine = ValkornMobile::qmlEngine();
    if (!m_engine) {
        qCCritical(lcConfigProvider, "No QML engine configured");
        return;
    }
    // The program's own provider, apart from any downloaded one, so that nothing a downloaded
    // provider leaves in its engine reaches it.
    m_builtInEngine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::Providers, nullptr, false);

    QFile file{QStringLiteral(":/config/structures/FallbackConfigurationProvider.qml")};
    QString error;
    m_fallback = file.open(QFile::ReadOnly) ? createProvider(m_builtInEngine.get(), file.readAll(), FallbackProviderUrl, &error)
                                            : nullptr;
    if (!m_fallback)
        qCCritical(lcConfigProvider, "Could not create fallback configuration provider: %ls", qUtf16Printable(error));

    loadLocalProvider();
    tryUpdate();
}

VehicleConfigurationProviderService::~VehicleConfigurationProviderService()
{
    // The providers and models belong to the confined engines' documents: they go before the
    // engines.
    delete m_provider;
    delete m_fallback;
    QList<ConfinedModel *> models;
    for (const auto child : children()) {
        if (const auto model = dynamic_cast<ConfinedModel *>(child))
            models.append(model);
    }
    qDeleteAll(models);
}

VehicleConfigurationProvider *VehicleConfigurationProviderService::createProvider(ConfinedEngine *engine,
                                                                                  const QByteArray &document,
                                                                                  const QUrl &url, QString *error)
{
    auto object = engine->create(document, url, error);
    if (!object) {
        qCWarning(lcConfigProvider, "Refusing configuration provider %ls: %ls", qUtf16Printable(url.toDisplayString()),
                  qUtf16Printable(*error));
        return nullptr;
    }
    const auto provider = qobject_cast<VehicleConfigurationProvider *>(object.get());
    if (!provider) {
        *error = QStringLiteral("Unexpected type %1").arg(QString::fromLatin1(object->metaObject()->className()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(provider, QQmlEngine::CppOwnership);
    object.release();
    return provider;
}

QString VehicleConfigurationProviderService::localProviderFilePath()
{
    auto folder = ValkornMobile::PlatformService::appDataLocation();
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    return folder.filePath(LocalProviderFileName);
}

QString VehicleConfigurationProviderService::storedFilesPath()
{
    return ValkornMobile::PlatformService::appDataLocation().filePath(StoredFilesFolderName);
}

void VehicleConfigurationProviderService::loadLocalProvider()
{
    clearLocalProvider();

    const auto path = localProviderFilePath();
    auto fault = ValkornMobile::FileFault::None;
    const auto bytes = ValkornMobile::LocalFile::read(lcConfigProvider(), ProviderFile, path, &fault);
    // An origin that cannot be read leaves the provider's addresses local, and is told.
    const auto originPath = ValkornMobile::PlatformService::appDataLocation().filePath(LocalProviderOriginFileName);
    auto originFault = ValkornMobile::FileFault::None;
    const auto originBytes = ValkornMobile::LocalFile::read(lcConfigProvider(), ProviderOriginFile, originPath, &originFault);
    if (originFault != ValkornMobile::FileFault::None && originFault != ValkornMobile::FileFault::Missing) {
        ValkornMobile::LocalFile::tell(lcConfigProvider(), ProviderOriginFile, originPath,
                                       ValkornMobile::LocalFile::Reading, originFault, ProviderConsequence);
    }
    if (fault == ValkornMobile::FileFault::Missing) {
        qCWarning(lcConfigProvider, "%ls not found, using fallback only", qUtf16Printable(path));
    } else if (fault != ValkornMobile::FileFault::None) {
        ValkornMobile::LocalFile::tell(lcConfigProvider(), ProviderFile, path, ValkornMobile::LocalFile::Reading, fault,
                                       ProviderConsequence);
    } else if (m_engine) {
        QUrl origin{QString::fromUtf8(originBytes.trimmed())};
        if (!isAllowedDownload(origin))
            origin = QUrl::fromLocalFile(path);
        QString error;
        m_providerEngine = std::make_unique<ConfinedEngine>(
                ValkornMobile::ConfinedDocuments::Providers, [this](const QUrl &url) { return isAllowedDownload(url); }, true);
        connect(m_providerEngine->watch(), &ValkornMobile::RunawayWatch::ranAway, this,
                [this](const QString &overrun) { refuseDownloadedProvider(QStringLiteral("it %1").arg(overrun)); });
        m_provider = createProvider(m_providerEngine.get(), bytes, origin, &error);
        m_providerOrigin = origin;
        if (m_provider) {
            for (const auto &url : m_provider->allUrls()) {
                if (const auto copy = storedCopy(origin.resolved(url)); !copy.isEmpty())
                    m_providerFiles.insert(QDir::cleanPath(copy.toLocalFile()));
            }
        } else {
            qCWarning(lcConfigProvider, "Error loading configuration provider: %ls", qUtf16Printable(error));
            m_providerEngine.reset();
        }
    }

    const auto source = m_provider ? m_provider : m_fallback;
    if (!source)
        return;
    std::deque<QUrl> translations;
    for (const auto &url : source->resolvedTranslationUrls())
        translations.push_back(source == m_provider ? m_providerOrigin.resolved(url) : url);
    if (const auto model = ValkornMobile::TranslationsModel::get(ValkornMobile::ServiceBase::CheckForDestruction))
        model->loadExternalTranslators(std::move(translations), source == m_provider ? m_providerOrigin : QUrl{});
}

void VehicleConfigurationProviderService::clearLocalProvider()
{
    delete m_provider;
    m_provider = nullptr;
    m_providerRefused = false;
    m_providerFiles.clear();
    m_providerEngine.reset();
}

// A provider refused while it answers stays until the answer is through; it answers nothing
// more meanwhile.
void VehicleConfigurationProviderService::refuseDownloadedProvider(const QString &reason) const
{
    if (!m_provider || m_providerRefused)
        return;
    m_providerRefused = true;
    qCWarning(lcConfigProvider, "Refusing configuration provider %ls: %ls; the built-in provider answers",
              qUtf16Printable(m_providerOrigin.toDisplayString()), qUtf16Printable(reason));
    QMetaObject::invokeMethod(const_cast<VehicleConfigurationProviderService *>(this),
                              &VehicleConfigurationProviderService::dropRefusedProvider, Qt::QueuedConnection);
}

void VehicleConfigurationProviderService::dropRefusedProvider()
{
    if (m_providerRefused)
        clearLocalProvider();
}

template<class Answer, class Ask>
Answer VehicleConfigurationProviderService::askDownloaded(const char *function, Ask ask) const
{
    if (!m_provider || m_providerRefused)
        return {};
    const auto answer = ask(*m_provider);
    if (const auto overrun = m_providerEngine->overrun(); !overrun.isEmpty()) {
        refuseDownloadedProvider(QStringLiteral("its %1 %2").arg(QLatin1String{function}, overrun));
        return {};
    }
    return answer;
}

bool VehicleConfigurationProviderService::isAllowedDownload(const QUrl &url) const
{
    const auto host = AbstractWebServiceRequest::baseUrl();
    return url.isValid() && url.scheme() == QLatin1String("https") && !host.host().isEmpty()
        && url.host().compare(host.host(), Qt::CaseInsensitive) == 0 && url.port(443) == host.port(443)
        && isStoredPathSafe(url.path(QUrl::FullyDecoded));
}

bool VehicleConfigurationProviderService::isStoredFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString root = QDir::cleanPath(storedFilesPath()) + QLatin1Char('/');
    return QDir::cleanPath(url.toLocalFile()).startsWith(root);
}

QUrl VehicleConfigurationProviderService::storedCopy(const QUrl &url) const
{
    if (!isAllowedDownload(url))
        return {};
    const QString path = storedFilesPath() + QDir::cleanPath(QLatin1Char('/') + url.path(QUrl::FullyDecoded));
    return QFile::exists(path) ? QUrl::fromLocalFile(path) : QUrl{};
}

// What a downloaded provider answers runs or shows in the program: only files of the
// program and copies stored by an update pass.
QUrl VehicleConfigurationProviderService::checkedAnswer(const QUrl &answer) const
{
    if (answer.isEmpty())
        return {};
    const auto url = m_providerOrigin.resolved(answer);
    if (url == BlockedUrl)
        return {};
    if (url.scheme() == QLatin1String("qrc"))
        return url;
    if (url.isLocalFile())
        return isStoredFile(url) ? url : QUrl{};
    const auto copy = storedCopy(url);
    if (copy.isEmpty())
        qCWarning(lcConfigProvider, "Ignoring %ls: not a stored file of the web service",
                  qUtf16Printable(url.toDisplayString()));
    return copy;
}

// A downloaded provider's model is one of its own files or a built-in structure model: a
// model is created, so no other file of the program's resources (the built-in provider
// itself among them) and no other download may become one.
QUrl VehicleConfigurationProviderService::checkedModelAnswer(const QUrl &answer) const
{
    if (answer.isEmpty())
        return {};
    const auto url = m_providerOrigin.resolved(answer);
    if (url.scheme() == QLatin1String("qrc")) {
        const auto path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
        const bool builtIn = url.host().isEmpty() && !url.hasQuery() && !url.hasFragment()
            && path.startsWith(StructureModelsFolder) && path.indexOf(QLatin1Char('/'), StructureModelsFolder.size()) < 0
            && path.endsWith(QLatin1String(".qml")) && path != FallbackProviderUrl.path()
            && QFile::exists(QLatin1Char(':') + path);
        if (builtIn)
            return QUrl{QStringLiteral("qrc://") + path};
    } else {
        const auto copy = url.isLocalFile() ? url : storedCopy(url);
        if (!copy.isEmpty() && m_providerFiles.contains(QDir::cleanPath(copy.toLocalFile())))
            return copy;
    }
    qCWarning(lcConfigProvider, "Ignoring the vehicle model %ls: neither a file of the provider nor a built-in structure model",
              qUtf16Printable(url.toDisplayString()));
    return {};
}

QUrl VehicleConfigurationProviderService::modelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                                                   const QVariantMap &firmwareVersion) const
{
    const auto url = checkedModelAnswer(askDownloaded<QUrl>("modelUrlFunction", [&](const VehicleConfigurationProvider &provider) {
        return provider.modelUrl(truckVendor, structureId, equipmentNumber, firmwareVersion);
    }));
    if (!url.isEmpty())
        return url;
    return m_fallback ? m_fallback->modelUrl(truckVendor, structureId, equipmentNumber, firmwareVersion) : QUrl{};
}

QUrl VehicleConfigurationProviderService::imageUrl(int truckVendor, int structureId) const
{
    const auto url = checkedAnswer(askDownloaded<QUrl>("imageUrlFunction", [&](const VehicleConfigurationProvider &provider) {
        return provider.imageUrl(truckVendor, structureId);
    }));
    if (!url.isEmpty())
        return url;
    return m_fallback ? m_fallback->imageUrl(truckVendor, structureId) : QUrl{};
}

QString VehicleConfigurationProviderService::vendorName(int truckVendor) const
{
    const auto name = askDownloaded<QString>(
            "vendorNameFunction", [&](const VehicleConfigurationProvider &provider) { return provider.vendorName(truckVendor); });
    if (!name.isEmpty())
        return name;
    return m_fallback ? m_fallback->vendorName(truckVendor) : QString{};
}

QString VehicleConfigurationProviderService::structureName(int structureId) const
{
    const auto name = askDownloaded<QString>("structureNameFunction", [&](const VehicleConfigurationProvider &provider) {
        return provider.structureName(structureId);
    });
    if (!name.isEmpty())
        return name;
    return m_fallback ? m_fallback->structureName(structureId) : QString{};
}

QQmlContext *VehicleConfigurationProviderService::vehicleContext()
{
    if (!m_vehicleContext && m_engine) {
        m_vehicleContext = new QQmlContext{m_engine->rootContext(), this};
        m_vehicleContext->setContextProperty(QStringLiteral("_assetPath"), ValkornMobile::AssetProvider::basePath());
    }
    return m_vehicleContext;
}

VehicleModel *VehicleConfigurationProviderService::createModel(const QUrl &url)
{
    if (!m_engine)
        return nullptr;
    QQmlComponent component{m_engine, url};
    const auto object = component.create(vehicleContext());
    if (const auto model = qobject_cast<VehicleModel *>(object)) {
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        return model;
    }
    qCCritical(lcConfigProvider, "Could not create empty vehicle model: %ls", qUtf16Printable(component.errorString()));
    delete object;
    return nullptr;
}

void VehicleConfigurationProviderService::loadVehicleModel(const QUrl &url, const LoadModelCallback &callback)
{
    qCInfo(lcConfigProvider, "Loading vehicle model from %ls", qUtf16Printable(url.toDisplayString()));
    if (!m_engine) {
        callback(nullptr);
        return;
    }
    // A file of the web service runs only from the copy that an update fetched from it, and
    // confined as its provider is; the program's own structure files run in its engine.
    const auto source = url.isLocalFile() || url.scheme() == QLatin1String("qrc") ? url : storedCopy(url);
    if (source.isEmpty()) {
        qCCritical(lcConfigProvider, "Failed reading vehicle configuration from %ls: no stored copy",
                   qUtf16Printable(url.toDisplayString()));
        callback(nullptr);
        return;
    }
    if (isStoredFile(source)) {
        loadConfinedModel(source, url, callback);
        return;
    }
    const auto component = new QQmlComponent{m_engine, this};
    const auto handler = [this, component, url, callback](QQmlComponent::Status status) {
        if (status == QQmlComponent::Ready) {
            const auto object = component->create(vehicleContext());
            component->deleteLater();
            if (const auto model = qobject_cast<VehicleModel *>(object)) {
                QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
                model->setParent(this);
                callback(model);
                return;
            }
            qCCritical(lcConfigProvider, "Invalid vehicle configuration");
            callback(nullptr);
            delete object;
        } else if (status == QQmlComponent::Error) {
            qCCritical(lcConfigProvider, "Failed reading vehicle configuration from %ls",
                       qUtf16Printable(url.toDisplayString()));
            component->deleteLater();
            for (const auto &error : component->errors())
                qCCritical(lcConfigProvider, "%ls", qUtf16Printable(error.toString()));
            callback(nullptr);
        }
    };
    connect(component, &QQmlComponent::statusChanged, this, handler);
    component->loadUrl(source, QQmlComponent::Asynchronous);
}

void VehicleConfigurationProviderService::loadConfinedModel(const QUrl &source, const QUrl &url,
                                                            const LoadModelCallback &callback)
{
    const auto refuse = [&url, &callback](const QString &reason) {
        qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
                   qUtf16Printable(reason));
        callback(nullptr);
    };
    // A stored model is the program's own download: a pipe or a device in its place is not read.
    if (const auto kind = ValkornMobile::LocalFile::check(source.toLocalFile());
        kind != ValkornMobile::FileFault::None && kind != ValkornMobile::FileFault::Missing) {
        refuse(ValkornMobile::LocalFile::logReason(kind));
        return;
    }
    QFile file{source.toLocalFile()};
    if (!file.open(QFile::ReadOnly)) {
        refuse(file.errorString());
        return;
    }
    auto engine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::StructureModels, &isStoredFile, true);
    engine->engine()->rootContext()->setContextProperty(QStringLiteral("_assetPath"),
                                                        ValkornMobile::AssetProvider::basePath());
    QString refusal;
    auto object = engine->create(file.readAll(), source, &refusal);
    const auto model = qobject_cast<VehicleModel *>(object.get());
    if (!model) {
        refuse(object ? QStringLiteral("not a vehicle model") : refusal);
        return;
    }
    object.release();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    model->setParent(this);
    const auto holder = new ConfinedModel{std::move(engine), model, this};
    // Scripts a model runs later (a binding, a timer) that run away leave it without scripts.
    connect(holder->engine()->watch(), &ValkornMobile::RunawayWatch::ranAway, model, [this, model, url](const QString &overrun) {
        qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it %ls", qUtf16Printable(url.toDisplayString()),
                   qUtf16Printable(overrun));
        emit vehicleModelRefused(model);
    });
    callback(model);
}

void VehicleConfigurationProviderService::tryUpdate()
{
    if (m_updating)
        return;
    m_updating = true;
    const auto request = new VehicleConfigurationServiceRequest{this};
    m_newProvider.clear();
    m_newProviderUrl.clear();
    m_prefetchUrls.clear();
    m_prefetched.clear();
    connect(request, &AbstractWebServiceRequest::finished, this, [this, request] {
        const auto url = request->configProvider();
        if (request->errorCode() != AbstractWebServiceRequest::NoError) {
            qCDebug(lcConfigProvider, "Config provider update failed: %ls", qUtf16Printable(request->errorString()));
            loadLocalProvider();
            endUpdate();
        } else if (url.isEmpty()) {
            qCDebug(lcConfigProvider, "No new config provider available");
            clearLocalProvider();
            endUpdate();
        } else if (!isAllowedDownload(url)) {
            qCWarning(lcConfigProvider, "Refusing config provider from %ls: not the web service over https",
                      qUtf16Printable(url.toDisplayString()));
            endUpdate();
        } else {
            qCDebug(lcConfigProvider, "New config provider received: %ls", qUtf16Printable(url.toDisplayString()));
            m_newProviderUrl = url;
            fetch(url);
        }
    });
    request->addDefaultApplicationInfo();
    request->start();
}

void VehicleConfigurationProviderService::endUpdate()
{
    m_updating = false;
    emit updateFinished();
}

void VehicleConfigurationProviderService::fetch(const QUrl &url)
{
    QNetworkRequest request{url};
    request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
    // A stalled host would otherwise hold the update for the rest of the run.
    request.setTransferTimeout(static_cast<int>(AbstractWebServiceRequest::transferTimeout().count()));
    const auto reply = ValkornMobile::networkAccessManager()->get(request);
    ValkornCloud::limitReplySize(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onNetworkReply(reply); });
}

void VehicleConfigurationProviderService::onNetworkReply(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto body = reply->readAll();
    TRACE_NETWORK_REPLY(lcConfigProvider, reply, body, "Download of vehicle configuration provider");
    if (const auto failure = ValkornMobile::RequestFailure::of(reply); failure.failed()) {
        qCWarning(lcConfigProvider, "The vehicle configuration provider could not be downloaded: %ls",
                  qUtf16Printable(failure.logText()));
        endUpdate();
        return;
    }

    if (m_newProvider.isEmpty()) {
        QString error;
        // Relative addresses are taken against the download address, so that the files
        // they name can be fetched. The document is tried in an engine of its own, as it
        // will run.
        ConfinedEngine engine{ValkornMobile::ConfinedDocuments::Providers,
                              [this](const QUrl &url) { return isAllowedDownload(url); }, true};
        const std::unique_ptr<VehicleConfigurationProvider> provider{createProvider(&engine, body, m_newProviderUrl, &error)};
        if (!provider) {
            qCDebug(lcConfigProvider, "Error creating new provider from %ls: %ls",
                    qUtf16Printable(reply->url().toDisplayString()), qUtf16Printable(error));
            endUpdate();
            return;
        }
        m_newProvider = body;
        m_prefetchUrls.clear();
        for (const auto &url : provider->allUrls())
            m_prefetchUrls.append(m_newProviderUrl.resolved(url));
        for (const auto &url : qAsConst(m_prefetchUrls)) {
            if (!isAllowedDownload(url)) {
                qCWarning(lcConfigProvider, "Refusing config provider: it names %ls, not a file of the web service",
                          qUtf16Printable(url.toDisplayString()));
                endUpdate();
                return;
            }
        }
    } else {
        m_prefetched.insert(QDir::cleanPath(QLatin1Char('/') + reply->url().path(QUrl::FullyDecoded)), body);
    }

    if (!m_prefetchUrls.isEmpty()) {
        fetch(m_prefetchUrls.takeLast());
        return;
    }
    storeNewProvider();
}

void VehicleConfigurationProviderService::storeNewProvider()
{
    const auto path = localProviderFilePath();
    const auto write = [](const QString &filePath, const QByteArray &bytes, QString *error) {
        QDir{}.mkpath(QFileInfo{filePath}.absolutePath());
        QSaveFile file{filePath};
        if (file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        *error = file.errorString();
        return false;
    };

    QString error;
    const auto root = storedFilesPath();
    for (auto file = m_prefetched.cbegin(); file != m_prefetched.cend(); ++file) {
        if (!write(root + file.key(), file.value(), &error)) {
            qCDebug(lcConfigProvider, "Failed to update %ls: %ls", qUtf16Printable(root + file.key()), qUtf16Printable(error));
            endUpdate();
            return;
        }
    }
    m_prefetched.clear();

    // The origin counts as much as the text: the provider's relative addresses resolve against
    // it, and the same provider may come from another address (another port or service).
    const auto originPath = ValkornMobile::PlatformService::appDataLocation().filePath(LocalProviderOriginFileName);
    using ValkornMobile::LocalFile;
    const bool unchanged = LocalFile::read(lcConfigProvider(), ProviderFile, path) == m_newProvider
                        && LocalFile::read(lcConfigProvider(), ProviderOriginFile, originPath) == m_newProviderUrl.toEncoded();
    if (!unchanged) {
        // The user hears why the new structures do not come: a full disk, a read-only home.
        for (const auto &[file, filePath, bytes] : {std::tuple{&ProviderOriginFile, originPath, m_newProviderUrl.toEncoded()},
                                                    std::tuple{&ProviderFile, path, m_newProvider}}) {
            if (auto fault = ValkornMobile::FileFault::None; !LocalFile::save(lcConfigProvider(), *file, filePath, bytes, &fault)) {
                LocalFile::tell(lcConfigProvider(), *file, filePath, LocalFile::Writing, fault, ProviderConsequence);
                endUpdate();
                return;
            }
        }
    }
    loadLocalProvider();
    endUpdate();
}

} // namespace OrvoControl
