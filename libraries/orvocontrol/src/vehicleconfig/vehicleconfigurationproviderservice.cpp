#include "vehicleconfigurationproviderservice.h"

#include "localfile.h"

#include "abstractwebservicerequest.h"
#include "confinedengine.h"
#include "declarativemodelcheck.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationservicerequest.h"
#include "vehiclemodel.h"

#include "assetprovider.h"
#include "globalaccessors.h"
#include "jsonparsing.h"
#include "localfilenotices.h"
#include "platformservice.h"
#include "requestfailure.h"
#include "runawaywatch.h"
#include "toldwarnings.h"
#include "translationsmodel.h"

#include "httpsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <functional>
#include <tuple>

template class ValkornMobile::Service<OrvoControl::VehicleConfigurationProvider>;

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcConfigProvider, "valkorn.config.provider")

const QUrl FallbackProviderUrl{QStringLiteral("qrc:///config/structures/FallbackConfigurationProvider.qml")};
// Fetched by the program on its own after a configuration update named it: the provider and
// the files it names. The provider it has stands in.
const ValkornMobile::WebRequest &ProviderDownload = ValkornMobile::WebRequest::declare(
        {"configuration provider", "OrvoControl::VehicleConfigurationProviderService",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                           "The newer vehicle configuration could not be downloaded from VALKORN."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});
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
// What became of downloaded documents: tried, refused, running. Far below its bound even
// with every refusal and trial it keeps.
const ValkornMobile::KeptFile &VerdictsFile = ValkornMobile::LocalFile::keep(
        {"downloadedDocuments.json", ValkornMobile::KeptFile::Data, "OrvoControl::VehicleConfigurationProviderService",
         QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                           "the record of what became of the documents downloaded from the web service"),
         nullptr, 4 * 1024 * 1024});
const QString VerdictsFileName = QLatin1String{VerdictsFile.name};
// A refusal that cannot be read whole lets nothing run that was stored then.
[[maybe_unused]] const auto &s_verdict = ValkornMobile::LocalFile::grant(
        {"the verdict on a downloaded document", "downloadedDocuments.json", "refused"});
// The longest name the program takes from a downloaded provider.
constexpr int MaxAnswerLength = 1024;
// Refusals and tried documents kept; the oldest go first.
constexpr int MaxVerdicts = 256;
const auto NoticeContext = "OrvoControl::VehicleConfigurationProviderService";

bool isStoredPathSafe(const QString &path)
{
    const auto segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !segments.isEmpty()
        && std::none_of(segments.cbegin(), segments.cend(), [](const QString &segment) {
               return segment == QLatin1String("..") || segment == QLatin1String(".") || segment.contains(QLatin1Char('\\'));
           });
}

// Where a file of the web service is stored: its path on the host below the stored files.
QString storedPath(const QUrl &url)
{
    return VehicleConfigurationProviderService::storedFilesPath() + QDir::cleanPath(QLatin1Char('/') + url.path(QUrl::FullyDecoded));
}

QString pathKey(const QUrl &url)
{
    return QDir::cleanPath(QLatin1Char('/') + url.path(QUrl::FullyDecoded));
}

QByteArray digestOf(const QByteArray &document)
{
    return QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex();
}

// The digests of every downloaded document stored: the provider and the files it named.
QVector<QByteArray> storedDocumentDigests()
{
    QVector<QByteArray> digests;
    QStringList paths{ValkornMobile::PlatformService::appDataLocation().filePath(LocalProviderFileName)};
    QDirIterator files{VehicleConfigurationProviderService::storedFilesPath(), QDir::Files, QDirIterator::Subdirectories};
    while (files.hasNext())
        paths.append(files.next());
    for (const auto &path : paths) {
        // A pipe would hold the start; nothing but a regular file is a document that runs.
        if (ValkornMobile::LocalFile::check(path) != ValkornMobile::FileFault::None)
            continue;
        QFile file{path};
        if (file.open(QFile::ReadOnly))
            digests.append(digestOf(file.readAll()));
    }
    return digests;
}

// "5:4" as the document host writes a vendor and a structure.
std::optional<std::pair<int, int>> pairOf(const QString &key)
{
    const auto parts = key.split(QLatin1Char(':'));
    bool vendorOk = false;
    bool structureOk = false;
    const auto vendor = parts.value(0).toInt(&vendorOk);
    const auto structure = parts.value(1).toInt(&structureOk);
    if (parts.size() != 2 || !vendorOk || !structureOk)
        return std::nullopt;
    return std::make_pair(vendor, structure);
}

} // namespace

// What the program decided about downloaded documents, by the digest of their text, kept
// across runs: those that passed a trial in a host, those refused for what they did (a
// crash never repeats at every start), and those running in the program right now, which
// count as refused when a later start finds them left: the program ended while they ran.
class VehicleConfigurationProviderService::Verdicts
{
public:
    // A record that is there and cannot be read whole grants nothing: every document stored
    // at that time (`stored` gives their digests) counts as refused, until the web service
    // sends others.
    Verdicts(const QString &path, const std::function<QVector<QByteArray>()> &stored)
        : m_path{path}
    {
        using ValkornMobile::FileFault;
        auto fault = FileFault::None;
        const auto bytes = ValkornMobile::LocalFile::read(lcConfigProvider(), VerdictsFile, m_path, &fault);
        if (fault == FileFault::Missing)
            return;
        // A member named twice (two lists of refusals) is nothing save() wrote: neither counts.
        if (fault == FileFault::None && read(ValkornMobile::parseJson(bytes)))
            return;
        m_refused.clear();
        m_tried.clear();
        m_leftRunning.clear();
        if (fault == FileFault::None)
            fault = FileFault::Damaged;
        distrust(fault, fault == FileFault::Damaged && bytes.isEmpty(), stored());
    }

    QString refusal(const QByteArray &digest) const
    {
        const auto found = std::find_if(m_refused.cbegin(), m_refused.cend(),
                                        [&digest](const Refusal &refusal) { return refusal.digest == digest; });
        return found == m_refused.cend() ? QString{} : found->reason;
    }

    void refuse(const QByteArray &digest, const QString &reason)
    {
        if (!refusal(digest).isNull())
            return;
        m_refused.push_back({digest, reason});
        while (m_refused.size() > MaxVerdicts)
            m_refused.pop_front();
        save();
    }

    bool isTried(const QByteArray &digest) const { return std::find(m_tried.cbegin(), m_tried.cend(), digest) != m_tried.cend(); }

    void markTried(const QByteArray &digest)
    {
        if (isTried(digest))
            return;
        m_tried.push_back(digest);
        while (m_tried.size() > MaxVerdicts)
            m_tried.pop_front();
        save();
    }

    // Written before the document runs, so that a crash it causes finds it here; a document
    // whose record cannot be written does not run (the cause in `fault`).
    bool markRunning(const QByteArray &digest, ValkornMobile::FileFault *fault)
    {
        *fault = ValkornMobile::FileFault::None;
        if (m_running.value(digest) == 0) {
            m_running.insert(digest, 1);
            *fault = save();
            if (*fault != ValkornMobile::FileFault::None) {
                m_running.remove(digest);
                return false;
            }
            return true;
        }
        ++m_running[digest];
        return true;
    }

    void clearRunning(const QByteArray &digest)
    {
        const auto found = m_running.find(digest);
        if (found == m_running.end() || --found.value() > 0)
            return;
        m_running.erase(found);
        save();
    }

    // What an earlier run left running, once.
    QVector<QByteArray> takeLeftRunning()
    {
        const auto left = m_leftRunning;
        m_leftRunning.clear();
        if (!left.isEmpty())
            save();
        return left;
    }

private:
    struct Refusal
    {
        QByteArray digest;
        QString reason;
    };

    // The record as save() writes it, every member of its type; false for anything else.
    bool read(const QJsonDocument &document)
    {
        const auto root = document.object();
        const auto refused = root.value(QLatin1String("refused"));
        const auto tried = root.value(QLatin1String("tried"));
        const auto running = root.value(QLatin1String("running"));
        if (!document.isObject() || !refused.isArray() || !tried.isArray() || !running.isArray())
            return false;
        for (const auto &entry : refused.toArray()) {
            const auto object = entry.toObject();
            const auto digest = object.value(QLatin1String("digest"));
            const auto reason = object.value(QLatin1String("reason"));
            if (!digest.isString() || !reason.isString())
                return false;
            m_refused.push_back({digest.toString().toLatin1(), reason.toString()});
        }
        for (const auto &digest : tried.toArray()) {
            if (!digest.isString())
                return false;
            m_tried.push_back(digest.toString().toLatin1());
        }
        for (const auto &digest : running.toArray()) {
            if (!digest.isString())
                return false;
            m_leftRunning.push_back(digest.toString().toLatin1());
        }
        return true;
    }

    // A damaged record is copied aside before a new one with the refusals takes its place;
    // where no copy can be made (a full disk) or it could not be read at all, it is left as it
    // is and nothing is written over it, so that the next start refuses the same again.
    // An empty record holds nothing to keep: a new one takes its place at once.
    void distrust(ValkornMobile::FileFault fault, bool empty, const QVector<QByteArray> &stored)
    {
        using ValkornMobile::FileFault;
        using ValkornMobile::LocalFile;
        const auto reason = QStringLiteral("was stored when the record of downloaded documents could not be read");
        for (const auto &digest : stored)
            m_refused.push_back({digest, reason});
        qCCritical(lcConfigProvider, "%ls cannot be read (%ls): the %d downloaded documents stored are not run again "
                                     "until the web service sends others",
                   qUtf16Printable(m_path), qUtf16Printable(LocalFile::logReason(fault)), int(stored.size()));
        ValkornMobile::LocalFileNotices::Notice notice{QStringLiteral("verdicts unreadable"), NoticeContext, nullptr,
                                                       {QDir::toNativeSeparators(m_path)}};
        m_heldBack = true;
        m_heldBackFault = fault;
        if (fault != FileFault::Damaged) {
            notice.sourceText = QT_TRANSLATE_NOOP(
                    "OrvoControl::VehicleConfigurationProviderService",
                    "The record of what became of the documents downloaded from the web service (%1) could not be "
                    "read: %2. It has been left as it is. The documents downloaded so far are not run while the "
                    "program runs; the structures built into the program stand in.");
            notice.texts = {LocalFile::reasonText(fault)};
            ValkornMobile::LocalFileNotices::post(notice);
            return;
        }
        if (empty) {
            notice.sourceText = QT_TRANSLATE_NOOP(
                    "OrvoControl::VehicleConfigurationProviderService",
                    "The record of what became of the documents downloaded from the web service (%1) was empty. The "
                    "documents downloaded so far are not run again until the web service sends others; the "
                    "structures built into the program stand in.");
            m_heldBack = false;
            save();
            ValkornMobile::LocalFileNotices::post(notice);
            return;
        }
        const auto aside = LocalFile::asidePath(m_path);
        if (!QFile::copy(m_path, aside)) {
            QFile::remove(aside);
            notice.sourceText = QT_TRANSLATE_NOOP(
                    "OrvoControl::VehicleConfigurationProviderService",
                    "The record of what became of the documents downloaded from the web service (%1) could not be "
                    "read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The "
                    "documents downloaded so far are not run while the program runs; the structures built into the "
                    "program stand in.");
            m_heldBackFault = LocalFile::whyNotWritable(aside);
            notice.texts = {LocalFile::reasonText(m_heldBackFault)};
            ValkornMobile::LocalFileNotices::post(notice);
            return;
        }
        m_heldBack = false;
        notice.sourceText = QT_TRANSLATE_NOOP(
                "OrvoControl::VehicleConfigurationProviderService",
                "The record of what became of the documents downloaded from the web service (%1) could not be read: "
                "it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the "
                "web service sends others; the structures built into the program stand in.");
        notice.arguments.append(QDir::toNativeSeparators(aside));
        save();
        ValkornMobile::LocalFileNotices::post(notice);
    }

    ValkornMobile::FileFault save()
    {
        QJsonArray refused;
        for (const auto &refusal : m_refused)
            refused.append(QJsonObject{{QStringLiteral("digest"), QString::fromLatin1(refusal.digest)},
                                       {QStringLiteral("reason"), refusal.reason}});
        QJsonArray tried;
        for (const auto &digest : m_tried)
            tried.append(QString::fromLatin1(digest));
        QJsonArray running;
        for (auto entry = m_running.cbegin(); entry != m_running.cend(); ++entry)
            running.append(QString::fromLatin1(entry.key()));
        for (const auto &digest : m_leftRunning)
            running.append(QString::fromLatin1(digest));
        const QJsonObject root{{QStringLiteral("refused"), refused}, {QStringLiteral("tried"), tried},
                               {QStringLiteral("running"), running}};
        // A record held back is not written over: what it would say cannot be written down.
        if (m_heldBack)
            return m_heldBackFault;
        // Whole or not at all, as a crash of the program leaves it; not waited onto the disk,
        // which may take longer than the program may stand still (the record of a running
        // model is written right before the model runs).
        QDir{}.mkpath(QFileInfo{m_path}.absolutePath());
        const auto bytes = QJsonDocument{root}.toJson(QJsonDocument::Compact);
        QFile file{m_path + QStringLiteral(".new")};
        const bool written = file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size() && file.flush();
        auto fault = written ? ValkornMobile::FileFault::None : ValkornMobile::LocalFile::faultOf(file);
        file.close();
        if (written && ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
            fault = ValkornMobile::LocalFile::faultOfErrno(errno);
        else if (written)
            return ValkornMobile::FileFault::None;
        if (fault == ValkornMobile::FileFault::None || fault == ValkornMobile::FileFault::Other
            || fault == ValkornMobile::FileFault::Missing)
            fault = ValkornMobile::LocalFile::whyNotWritable(file.fileName());
        qCWarning(lcConfigProvider, "Could not write %ls: %ls (%ls)", qUtf16Printable(m_path),
                  qUtf16Printable(ValkornMobile::LocalFile::logReason(fault)), qUtf16Printable(file.errorString()));
        file.remove();
        return fault;
    }

    QString m_path;
    // The record could not be read and stays as it is: nothing is written over it.
    bool m_heldBack = false;
    ValkornMobile::FileFault m_heldBackFault = ValkornMobile::FileFault::None;
    std::deque<Refusal> m_refused;
    std::deque<QByteArray> m_tried;
    QHash<QByteArray, int> m_running;
    QVector<QByteArray> m_leftRunning;
};

// A downloaded provider in its host, and what the program holds of it: its addresses and
// its answers, as data.
struct VehicleConfigurationProviderService::HostedProvider
{
    ~HostedProvider()
    {
        if (!host)
            return;
        host->disconnect();
        host->stop();
        host->deleteLater();
    }

    DocumentHost *host = nullptr;
    QByteArray document;
    QByteArray digest;
    QUrl origin;
    QVector<QUrl> urls;
    QVector<QUrl> translations;
    // Names by language, then by id.
    QHash<QString, QHash<int, QString>> vendorNames;
    QHash<QString, QHash<int, QString>> structureNames;
    QHash<QPair<int, int>, QUrl> images;
    QHash<QPair<int, int>, QUrl> models;
    // The stored copies of the files it names: the only files its model answers may name.
    QSet<QString> files;
};

// A downloaded vehicle model and the confined engine it lives in, which goes when the model
// goes; while it is there, the model counts as running.
class VehicleConfigurationProviderService::ConfinedModel : public QObject
{
public:
    ConfinedModel(std::unique_ptr<ConfinedEngine> engine, VehicleModel *model, Verdicts *verdicts, const QByteArray &digest,
                  QObject *parent)
        : QObject{parent}
        , m_engine{std::move(engine)}
        , m_model{model}
        , m_verdicts{verdicts}
        , m_digest{digest}
    {
        connect(model, &QObject::destroyed, this, &QObject::deleteLater);
    }

    ~ConfinedModel() override
    {
        delete m_model.data();
        m_engine.reset();
        m_verdicts->clearRunning(m_digest);
    }

    ConfinedEngine *engine() const { return m_engine.get(); }

private:
    std::unique_ptr<ConfinedEngine> m_engine;
    QPointer<VehicleModel> m_model;
    Verdicts *m_verdicts;
    QByteArray m_digest;
};

VehicleConfigurationProviderService::VehicleConfigurationProviderService(QCoreApplication *parent)
    : QObject{parent}
{
    m_verdicts = std::make_unique<Verdicts>(verdictsFilePath(), storedDocumentDigests);
    m_engine = ValkornMobile::qmlEngine();
    if (!m_engine) {
        qCCritical(lcConfigProvider, "No QML engine configured");
        return;
    }
    for (const auto &digest : m_verdicts->takeLeftRunning()) {
        qCCritical(lcConfigProvider, "A downloaded structure model was running when the program ended abnormally: it is not "
                                     "loaded again until the web service sends another");
        m_verdicts->refuse(digest, QStringLiteral("was running when the program ended abnormally"));
        ValkornMobile::LocalFileNotices::post(
                {QStringLiteral("downloaded model left running"), NoticeContext,
                 QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                                   "A structure model downloaded from the web service was running when the program ended "
                                   "abnormally. It is not loaded again until the web service sends another: the body is "
                                   "shown with the model built into the program."),
                 {}});
    }

    // The program's own provider, apart from any downloaded one.
    m_builtInEngine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::Providers, nullptr, false);
    QFile file{QStringLiteral(":/config/structures/FallbackConfigurationProvider.qml")};
    QString error;
    m_fallback = file.open(QFile::ReadOnly) ? createBuiltInProvider(file.readAll(), &error) : nullptr;
    if (!m_fallback)
        qCCritical(lcConfigProvider, "Could not create fallback configuration provider: %ls", qUtf16Printable(error));

    loadLocalProvider();
    tryUpdate();
}

VehicleConfigurationProviderService::~VehicleConfigurationProviderService()
{
    m_hosted.reset();
    m_loading.reset();
    m_candidate.reset();
    // The built-in provider and the models belong to the confined engines' documents: they
    // go before the engines.
    delete m_fallback;
    QList<ConfinedModel *> models;
    for (const auto child : children()) {
        if (const auto model = dynamic_cast<ConfinedModel *>(child))
            models.append(model);
    }
    qDeleteAll(models);
}

VehicleConfigurationProvider *VehicleConfigurationProviderService::createBuiltInProvider(const QByteArray &document,
                                                                                         QString *error)
{
    auto object = m_builtInEngine->create(document, FallbackProviderUrl, error);
    if (!object)
        return nullptr;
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

QString VehicleConfigurationProviderService::verdictsFilePath()
{
    return ValkornMobile::PlatformService::appDataLocation().filePath(VerdictsFileName);
}

QString VehicleConfigurationProviderService::storedFilesPath()
{
    return ValkornMobile::PlatformService::appDataLocation().filePath(StoredFilesFolderName);
}

std::unique_ptr<VehicleConfigurationProviderService::HostedProvider>
VehicleConfigurationProviderService::startHost(const QByteArray &document, const QUrl &origin, const Created &created)
{
    auto hosted = std::make_unique<HostedProvider>();
    hosted->document = document;
    hosted->digest = digestOf(document);
    hosted->origin = origin;
    hosted->host = new DocumentHost{QStringLiteral("configuration provider %1").arg(origin.toDisplayString()), this};
    const auto raw = hosted.get();
    connect(hosted->host, &DocumentHost::failed, this,
            [this, raw](const DocumentHost::Failure &failure) { onHostFailed(raw, failure); });
    if (!hosted->host->start(AbstractWebServiceRequest::baseUrl(), storedFilesPath()))
        return {};
    hosted->host->call({{QStringLiteral("op"), QStringLiteral("provider")},
                        {QStringLiteral("document"), QString::fromUtf8(document)},
                        {QStringLiteral("url"), origin.toString(QUrl::FullyEncoded)}},
                       DocumentHost::limits().call, [this, raw, created](const QJsonObject &reply) {
                           if (!reply.value(QLatin1String("ok")).toBool()) {
                               const auto refusal = reply.value(QLatin1String("refusal")).toString(QStringLiteral("refused"));
                               refuseProvider(raw, refusal);
                               created(raw, refusal);
                               return;
                           }
                           for (const auto &url : reply.value(QLatin1String("urls")).toArray())
                               raw->urls.append(raw->origin.resolved(QUrl{url.toString()}));
                           for (const auto &url : reply.value(QLatin1String("translations")).toArray())
                               raw->translations.append(raw->origin.resolved(QUrl{url.toString()}));
                           created(raw, {});
                       });
    return hosted;
}

void VehicleConfigurationProviderService::takeAnswers(HostedProvider *hosted, const QJsonObject &answers)
{
    const auto readNames = [](const QJsonObject &names) {
        QHash<int, QString> read;
        for (auto name = names.constBegin(); name != names.constEnd(); ++name) {
            bool ok = false;
            const auto id = name.key().toInt(&ok);
            const auto text = name.value().toString();
            if (ok && !text.isEmpty() && text.size() <= MaxAnswerLength)
                read.insert(id, text);
        }
        return read;
    };
    const auto names = answers.value(QLatin1String("names")).toObject();
    for (auto language = names.constBegin(); language != names.constEnd(); ++language) {
        const auto tables = language.value().toObject();
        hosted->vendorNames.insert(language.key(), readNames(tables.value(QLatin1String("vendors")).toObject()));
        hosted->structureNames.insert(language.key(), readNames(tables.value(QLatin1String("structures")).toObject()));
    }
    const auto readUrls = [](const QJsonObject &urls, QHash<QPair<int, int>, QUrl> *read) {
        for (auto url = urls.constBegin(); url != urls.constEnd(); ++url) {
            const auto text = url.value().toString();
            if (const auto key = pairOf(url.key()); key && !text.isEmpty() && text.size() <= MaxAnswerLength)
                read->insert({key->first, key->second}, QUrl{text});
        }
    };
    readUrls(answers.value(QLatin1String("images")).toObject(), &hosted->images);
    readUrls(answers.value(QLatin1String("models")).toObject(), &hosted->models);
}

// The provider's answers in every language, its own catalogues given; then done with a null
// refusal once they are held.
void VehicleConfigurationProviderService::askAnswers(HostedProvider *hosted, const QVector<QByteArray> &catalogues,
                                                     const std::function<void(const QString &refusal)> &done)
{
    QJsonArray encoded;
    for (const auto &catalogue : catalogues)
        encoded.append(QString::fromLatin1(catalogue.toBase64()));
    hosted->host->call({{QStringLiteral("op"), QStringLiteral("answers")}, {QStringLiteral("catalogues"), encoded}},
                       DocumentHost::limits().call, [this, hosted, done](const QJsonObject &reply) {
                           if (!reply.value(QLatin1String("ok")).toBool()) {
                               done(reply.value(QLatin1String("refusal")).toString(QStringLiteral("no answers")));
                               return;
                           }
                           takeAnswers(hosted, reply);
                           done({});
                       });
}

void VehicleConfigurationProviderService::loadLocalProvider()
{
    const auto path = localProviderFilePath();
    auto fault = ValkornMobile::FileFault::None;
    const auto document = ValkornMobile::LocalFile::read(lcConfigProvider(), ProviderFile, path, &fault);
    // An origin that cannot be read leaves the provider's addresses local, and is told.
    const auto originPath = ValkornMobile::PlatformService::appDataLocation().filePath(LocalProviderOriginFileName);
    auto originFault = ValkornMobile::FileFault::None;
    const auto originBytes = ValkornMobile::LocalFile::read(lcConfigProvider(), ProviderOriginFile, originPath, &originFault);
    if (originFault != ValkornMobile::FileFault::None && originFault != ValkornMobile::FileFault::Missing) {
        ValkornMobile::LocalFile::tell(lcConfigProvider(), ProviderOriginFile, originPath,
                                       ValkornMobile::LocalFile::Reading, originFault, ProviderConsequence);
    }
    // Loaded again at every sign-in and update: a file still missing is no news.
    const auto told = QStringLiteral("local provider");
    if (fault == ValkornMobile::FileFault::Missing) {
        clearLocalProvider();
        ValkornMobile::ToldWarnings::tell(lcConfigProvider(), told, path + QStringLiteral(" not found, using fallback only"));
        return;
    }
    ValkornMobile::ToldWarnings::forget(told);
    if (fault != ValkornMobile::FileFault::None) {
        clearLocalProvider();
        ValkornMobile::LocalFile::tell(lcConfigProvider(), ProviderFile, path, ValkornMobile::LocalFile::Reading, fault,
                                       ProviderConsequence);
        return;
    }
    if (!m_engine) {
        clearLocalProvider();
        return;
    }
    QUrl origin{QString::fromUtf8(originBytes.trimmed())};
    if (!isAllowedDownload(origin))
        origin = QUrl::fromLocalFile(path);

    // The provider that runs already is the one stored: started again, it would answer the same.
    for (const auto running : {m_hosted.get(), m_loading.get()}) {
        if (running && running->document == document && running->origin == origin && running->host->isAlive())
            return;
    }
    clearLocalProvider();
    if (const auto refusal = m_verdicts->refusal(digestOf(document)); !refusal.isNull()) {
        qCWarning(lcConfigProvider, "Not running configuration provider %ls again: it %ls; the built-in provider answers "
                                    "until the web service sends another",
                  qUtf16Printable(origin.toDisplayString()), qUtf16Printable(refusal));
        return;
    }
    // Whether the loading ends here: replaced by another, or refused at this step.
    const auto ended = [this](HostedProvider *loading, const QString &refusal) {
        if (m_loading.get() != loading)
            return true;
        if (refusal.isNull())
            return false;
        qCWarning(lcConfigProvider, "Error loading configuration provider: %ls", qUtf16Printable(refusal));
        m_loading.reset();
        return true;
    };
    m_loading = startHost(document, origin, [this, ended](HostedProvider *loading, const QString &refusal) {
        if (ended(loading, refusal))
            return;
        // Its catalogues as the update stored them, so that its names come in every language.
        QVector<QByteArray> catalogues;
        for (const auto &url : qAsConst(loading->translations)) {
            QFile catalogue{storedPath(url)};
            if (isAllowedDownload(url) && catalogue.open(QFile::ReadOnly))
                catalogues.append(catalogue.readAll());
        }
        askAnswers(loading, catalogues, [this, loading, ended](const QString &refusal) {
            if (!ended(loading, refusal))
                adoptHosted(m_loading);
        });
    });
    if (!m_loading)
        qCWarning(lcConfigProvider, "Error loading configuration provider: the document host is missing");
}

void VehicleConfigurationProviderService::clearLocalProvider()
{
    const bool answered = m_hosted != nullptr;
    m_loading.reset();
    dropHosted(m_hosted);
    if (answered)
        emit answersChanged();
}

void VehicleConfigurationProviderService::dropHosted(std::unique_ptr<HostedProvider> &hosted)
{
    if (!hosted)
        return;
    const bool answering = hosted == m_hosted;
    hosted.reset();
    if (answering) {
        answerPendingQuestions();
        loadTranslations();
    }
}

void VehicleConfigurationProviderService::adoptHosted(std::unique_ptr<HostedProvider> &hosted)
{
    auto adopted = std::move(hosted);
    m_loading.reset();
    dropHosted(m_hosted);
    // The files its model answers may name: those stored of what it names.
    adopted->files.clear();
    for (const auto &url : qAsConst(adopted->urls)) {
        if (const auto copy = storedCopy(url); !copy.isEmpty())
            adopted->files.insert(QDir::cleanPath(copy.toLocalFile()));
    }
    m_hosted = std::move(adopted);
    loadTranslations();
    emit answersChanged();
}

void VehicleConfigurationProviderService::answerPendingQuestions()
{
    auto questions = std::move(m_questions);
    m_questions.clear();
    for (auto &question : questions)
        question.second();
}

void VehicleConfigurationProviderService::loadTranslations()
{
    std::deque<QUrl> translations;
    QUrl origin;
    if (m_hosted) {
        for (const auto &url : qAsConst(m_hosted->translations))
            translations.push_back(url);
        origin = m_hosted->origin;
    } else if (m_fallback) {
        for (const auto &url : m_fallback->resolvedTranslationUrls())
            translations.push_back(url);
    }
    if (const auto model = ValkornMobile::TranslationsModel::get(ValkornMobile::ServiceBase::CheckForDestruction))
        model->loadExternalTranslators(std::move(translations), origin);
}

// A host that crashed, was killed or answered late: the program goes on with the built-in
// provider at once, and a document at fault is not run again until the web service sends
// another.
void VehicleConfigurationProviderService::onHostFailed(HostedProvider *hosted, const DocumentHost::Failure &failure)
{
    const auto origin = hosted->origin.toDisplayString();
    if (!failure.documentAtFault) {
        qCWarning(lcConfigProvider, "The host of configuration provider %ls %ls; the built-in provider answers for this run",
                  qUtf16Printable(origin), qUtf16Printable(failure.reason));
    } else {
        qCWarning(lcConfigProvider, "Refusing configuration provider %ls: it %ls; the built-in provider answers",
                  qUtf16Printable(origin), qUtf16Printable(failure.reason));
        recordRefusedProvider(hosted, failure.reason,
                              QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                                                "The vehicle configuration downloaded from %1 was stopped: it passed a limit "
                                                "set for downloaded documents. The program goes on with its built-in "
                                                "configuration until the web service sends another; the log names the limit."));
    }
    if (hosted == m_candidate.get()) {
        m_candidate.reset();
        endUpdate();
    } else if (hosted == m_loading.get()) {
        m_loading.reset();
    } else if (hosted == m_hosted.get()) {
        dropHosted(m_hosted);
        emit answersChanged();
    }
}

// A document that is no provider the program can create (a text it cannot compile, random
// bytes, another type, a part it may not use) is that document's fault as much as a limit it
// passes: it is recorded, and the window is told once.
void VehicleConfigurationProviderService::refuseProvider(HostedProvider *hosted, const QString &refusal)
{
    qCWarning(lcConfigProvider, "Refusing configuration provider %ls: %ls", qUtf16Printable(hosted->origin.toDisplayString()),
              qUtf16Printable(refusal));
    recordRefusedProvider(hosted, QStringLiteral("was refused (%1)").arg(refusal.left(MaxAnswerLength)),
                          QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                                            "The vehicle configuration downloaded from %1 was refused: it is not a "
                                            "configuration the program can read. The program goes on with its built-in "
                                            "configuration until the web service sends another; the log names the cause."));
}

// Not run again until the web service sends another; the window hears of it once.
void VehicleConfigurationProviderService::recordRefusedProvider(HostedProvider *hosted, const QString &verdict,
                                                                const char *notice)
{
    m_verdicts->refuse(hosted->digest, verdict);
    ValkornMobile::LocalFileNotices::post({QStringLiteral("downloaded provider refused: ") + QString::fromLatin1(hosted->digest),
                                           NoticeContext, notice, {hosted->origin.toDisplayString()}});
}

bool VehicleConfigurationProviderService::isAllowedDownload(const QUrl &url)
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
    const QString path = storedPath(url);
    return QFile::exists(path) ? QUrl::fromLocalFile(path) : QUrl{};
}

// What a downloaded provider answers runs or shows in the program: only files of the
// program and copies stored by an update pass.
QUrl VehicleConfigurationProviderService::checkedAnswer(const QUrl &answer) const
{
    if (answer.isEmpty() || !m_hosted)
        return {};
    const auto url = m_hosted->origin.resolved(answer);
    if (url == ConfinedEngine::blockedUrl())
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
    if (answer.isEmpty() || !m_hosted)
        return {};
    const auto url = m_hosted->origin.resolved(answer);
    const auto folder = ConfinedEngine::structureModelsFolder();
    if (url.scheme() == QLatin1String("qrc")) {
        const auto path = QDir::cleanPath(url.path(QUrl::FullyDecoded));
        const bool builtIn = url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() && path.startsWith(folder)
            && path.indexOf(QLatin1Char('/'), folder.size()) < 0 && path.endsWith(QLatin1String(".qml"))
            && path != FallbackProviderUrl.path() && QFile::exists(QLatin1Char(':') + path);
        if (builtIn)
            return QUrl{QStringLiteral("qrc://") + path};
    } else {
        const auto copy = url.isLocalFile() ? url : storedCopy(url);
        if (!copy.isEmpty() && m_hosted->files.contains(QDir::cleanPath(copy.toLocalFile())))
            return copy;
    }
    qCWarning(lcConfigProvider, "Ignoring the vehicle model %ls: neither a file of the provider nor a built-in structure model",
              qUtf16Printable(url.toDisplayString()));
    return {};
}

// The language whose names the downloaded provider gave: the program's, or the nearest.
QString VehicleConfigurationProviderService::languageOfAnswers() const
{
    const auto translations = ValkornMobile::TranslationsModel::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto code = translations ? translations->selectedLanguageCode() : QString{};
    const auto &names = m_hosted->vendorNames;
    if (names.contains(code))
        return code;
    const auto language = code.section(QLatin1Char('_'), 0, 0);
    for (auto entry = names.cbegin(); entry != names.cend(); ++entry) {
        if (!language.isEmpty() && entry.key().section(QLatin1Char('_'), 0, 0) == language)
            return entry.key();
    }
    return names.contains(QStringLiteral("en_US")) ? QStringLiteral("en_US") : QString{};
}

QUrl VehicleConfigurationProviderService::builtInModelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                                                          const QVariantMap &firmwareVersion) const
{
    return m_fallback ? m_fallback->modelUrl(truckVendor, structureId, equipmentNumber, firmwareVersion) : QUrl{};
}

QUrl VehicleConfigurationProviderService::modelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                                                   const QVariantMap &firmwareVersion) const
{
    if (m_hosted) {
        if (const auto url = checkedModelAnswer(m_hosted->models.value({truckVendor, structureId})); !url.isEmpty())
            return url;
    }
    return m_fallback ? m_fallback->modelUrl(truckVendor, structureId, equipmentNumber, firmwareVersion) : QUrl{};
}

void VehicleConfigurationProviderService::requestModelUrl(int truckVendor, int structureId, const QString &equipmentNumber,
                                                          const QVariantMap &firmwareVersion, QObject *context,
                                                          const ModelUrlCallback &callback)
{
    const QPointer<QObject> guard{context};
    const auto builtIn = [this, guard, callback, truckVendor, structureId, equipmentNumber, firmwareVersion] {
        if (guard)
            callback(m_fallback ? m_fallback->modelUrl(truckVendor, structureId, equipmentNumber, firmwareVersion) : QUrl{});
    };
    if (!m_hosted) {
        builtIn();
        return;
    }
    const auto question = m_nextQuestion++;
    m_questions.emplace(question, builtIn);
    m_hosted->host->call({{QStringLiteral("op"), QStringLiteral("modelUrl")},
                          {QStringLiteral("vendor"), truckVendor},
                          {QStringLiteral("structure"), structureId},
                          {QStringLiteral("equipment"), equipmentNumber},
                          {QStringLiteral("firmware"), QJsonObject::fromVariantMap(firmwareVersion)}},
                         DocumentHost::limits().question, [this, question, guard, callback](const QJsonObject &reply) {
                             const auto pending = m_questions.find(question);
                             if (pending == m_questions.end())
                                 return;
                             auto builtIn = std::move(pending->second);
                             m_questions.erase(pending);
                             const auto url = checkedModelAnswer(QUrl{reply.value(QLatin1String("url")).toString()});
                             if (url.isEmpty())
                                 builtIn();
                             else if (guard)
                                 callback(url);
                         });
}

QUrl VehicleConfigurationProviderService::imageUrl(int truckVendor, int structureId) const
{
    if (m_hosted) {
        if (const auto url = checkedAnswer(m_hosted->images.value({truckVendor, structureId})); !url.isEmpty())
            return url;
    }
    return m_fallback ? m_fallback->imageUrl(truckVendor, structureId) : QUrl{};
}

QString VehicleConfigurationProviderService::vendorName(int truckVendor) const
{
    if (m_hosted) {
        if (const auto name = m_hosted->vendorNames.value(languageOfAnswers()).value(truckVendor); !name.isEmpty())
            return name;
    }
    return m_fallback ? m_fallback->vendorName(truckVendor) : QString{};
}

QString VehicleConfigurationProviderService::structureName(int structureId) const
{
    if (m_hosted) {
        if (const auto name = m_hosted->structureNames.value(languageOfAnswers()).value(structureId); !name.isEmpty())
            return name;
    }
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
        // A stored model is the program's own download: a pipe or a device in its place is not read.
        const auto kind = ValkornMobile::LocalFile::check(source.toLocalFile(), DeclarativeModelCheck::MaxDocumentBytes);
        if (kind == ValkornMobile::FileFault::TooLarge) {
            refuseModelForm(url, url.toEncoded(),
                            QStringLiteral("it is larger than %1 KiB").arg(DeclarativeModelCheck::MaxDocumentBytes / 1024));
            callback(nullptr);
            return;
        }
        if (kind != ValkornMobile::FileFault::None && kind != ValkornMobile::FileFault::Missing) {
            qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
                       qUtf16Printable(ValkornMobile::LocalFile::logReason(kind)));
            callback(nullptr);
            return;
        }
        QFile file{source.toLocalFile()};
        if (!file.open(QFile::ReadOnly)) {
            qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
                       qUtf16Printable(file.errorString()));
            callback(nullptr);
            return;
        }
        const auto document = file.readAll();
        if (const auto refusal = m_verdicts->refusal(digestOf(document)); !refusal.isNull()) {
            qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it %ls; not loaded again until the web service "
                                         "sends another",
                       qUtf16Printable(url.toDisplayString()), qUtf16Printable(refusal));
            callback(nullptr);
            return;
        }
        // What is not only declarations runs nowhere, not even on trial.
        if (const auto refusal = DeclarativeModelCheck::refusal(document); !refusal.isEmpty()) {
            refuseModelForm(url, document, refusal);
            callback(nullptr);
            return;
        }
        if (m_verdicts->isTried(digestOf(document)))
            loadConfinedModel(source, url, document, callback);
        else
            tryModel(source, url, document, callback);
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

// The form is the document's and does not change: it is told once a run, whenever the body
// is connected, and not recorded.
void VehicleConfigurationProviderService::refuseModelForm(const QUrl &url, const QByteArray &document, const QString &refusal)
{
    qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
               qUtf16Printable(refusal));
    ValkornMobile::LocalFileNotices::post(
            {QStringLiteral("downloaded model not declarative: ") + QString::fromLatin1(digestOf(document)), NoticeContext,
             QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                               "The structure model %1 downloaded from the web service is not used: the program runs a "
                               "downloaded model only as declarations of a model's parts whose values stay within set "
                               "bounds, and this one is not. The body is shown with the model built into the program; the "
                               "log names what was refused."),
             {url.fileName()}});
}

void VehicleConfigurationProviderService::refuseDocument(const QByteArray &document, const QString &what, const QString &reason)
{
    const auto digest = digestOf(document);
    m_verdicts->refuse(digest, reason);
    ValkornMobile::LocalFileNotices::post(
            {QStringLiteral("downloaded model refused: ") + QString::fromLatin1(digest), NoticeContext,
             QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                               "The structure model %1 downloaded from the web service was stopped: it passed a limit set "
                               "for downloaded documents. It is not loaded again until the web service sends another: the "
                               "body is shown with the model built into the program; the log names the limit."),
             {what}});
}

// A structure model that has not run in the program before runs in a host first, on
// changing readings and with its timers, for the trial's time.
void VehicleConfigurationProviderService::tryModel(const QUrl &source, const QUrl &url, const QByteArray &document,
                                                   const LoadModelCallback &callback)
{
    const auto host = new DocumentHost{QStringLiteral("vehicle model %1").arg(url.toDisplayString()), this};
    if (!host->start(AbstractWebServiceRequest::baseUrl(), storedFilesPath())) {
        delete host;
        qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it cannot be tried, the document host is missing",
                   qUtf16Printable(url.toDisplayString()));
        callback(nullptr);
        return;
    }
    connect(host, &DocumentHost::failed, this, [this, host, url, document, callback](const DocumentHost::Failure &failure) {
        host->deleteLater();
        qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it %ls", qUtf16Printable(url.toDisplayString()),
                   qUtf16Printable(failure.reason));
        if (failure.documentAtFault)
            refuseDocument(document, url.fileName(), failure.reason);
        callback(nullptr);
    });
    const auto limits = DocumentHost::limits();
    const QJsonObject model{{QStringLiteral("url"), source.toString(QUrl::FullyEncoded)},
                            {QStringLiteral("document"), QString::fromUtf8(document)}};
    host->call({{QStringLiteral("op"), QStringLiteral("trial")},
                {QStringLiteral("milliseconds"), int(limits.trial.count())},
                {QStringLiteral("models"), QJsonArray{model}}},
               limits.call + limits.trial, [this, host, source, url, document, callback](const QJsonObject &reply) {
                   host->stop();
                   host->deleteLater();
                   const auto key = source.toString(QUrl::FullyEncoded);
                   const auto ranAway = reply.value(QLatin1String("ranAway")).toObject().value(key);
                   const auto refusal = reply.value(QLatin1String("refused")).toObject().value(key);
                   if (ranAway.isString() || refusal.isString()) {
                       qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
                                  qUtf16Printable(ranAway.isString() ? QStringLiteral("it ") + ranAway.toString() : refusal.toString()));
                       if (ranAway.isString())
                           refuseDocument(document, url.fileName(), ranAway.toString());
                       callback(nullptr);
                       return;
                   }
                   m_verdicts->markTried(digestOf(document));
                   loadConfinedModel(source, url, document, callback);
               });
}

void VehicleConfigurationProviderService::loadConfinedModel(const QUrl &source, const QUrl &url, const QByteArray &document,
                                                            const LoadModelCallback &callback)
{
    const auto refuse = [&url, &callback](const QString &reason) {
        qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: %ls", qUtf16Printable(url.toDisplayString()),
                   qUtf16Printable(reason));
        callback(nullptr);
    };
    const auto digest = digestOf(document);
    auto engine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::StructureModels,
                                                   &VehicleConfigurationProviderService::isStoredFile, true);
    engine->engine()->rootContext()->setContextProperty(QStringLiteral("_assetPath"),
                                                        ValkornMobile::AssetProvider::basePath());
    // From here on its scripts run in the program: an end of the program while they do keeps
    // the model from running again. Without that record, one that ends the program would end
    // every start: it does not run.
    if (auto fault = ValkornMobile::FileFault::None; !m_verdicts->markRunning(digest, &fault)) {
        engine.reset();
        ValkornMobile::LocalFileNotices::Notice notice{
                QStringLiteral("downloaded model not recorded: ") + QString::fromLatin1(digest), NoticeContext,
                QT_TRANSLATE_NOOP("OrvoControl::VehicleConfigurationProviderService",
                                  "The structure model %1 downloaded from the web service is not run: the program cannot "
                                  "write down that it runs (%2), and without that record a model that ended the program "
                                  "could end every start. The body is shown with the model built into the program."),
                {url.fileName()}};
        notice.texts = {ValkornMobile::LocalFile::reasonText(fault)};
        ValkornMobile::LocalFileNotices::post(notice);
        refuse(QStringLiteral("the record that it runs cannot be written (%1)").arg(ValkornMobile::LocalFile::logReason(fault)));
        return;
    }
    QString refusal;
    auto object = engine->create(document, source, &refusal);
    const auto model = qobject_cast<VehicleModel *>(object.get());
    if (!model) {
        if (object)
            refusal = QStringLiteral("not a vehicle model");
        // One that ran away while it was created is not run again, as one that does later.
        const auto overrun = engine->overrun();
        object.reset();
        engine.reset();
        m_verdicts->clearRunning(digest);
        if (!overrun.isEmpty())
            refuseDocument(document, url.fileName(), overrun);
        refuse(refusal);
        return;
    }
    object.release();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    model->setParent(this);
    const auto holder = new ConfinedModel{std::move(engine), model, m_verdicts.get(), digest, this};
    // Scripts a model runs later (a binding, a timer) that run away leave it without scripts,
    // and it does not run again.
    connect(holder->engine()->watch(), &ValkornMobile::RunawayWatch::ranAway, model,
            [this, model, url, document](const QString &overrun) {
                qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it %ls", qUtf16Printable(url.toDisplayString()),
                           qUtf16Printable(overrun));
                refuseDocument(document, url.fileName(), overrun);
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
    m_candidate.reset();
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
    m_candidate.reset();
    if (m_trialHost) {
        m_trialHost->disconnect(this);
        m_trialHost->stop();
        m_trialHost->deleteLater();
        m_trialHost = nullptr;
    }
    m_updating = false;
    emit updateFinished();
}

void VehicleConfigurationProviderService::fetch(const QUrl &url)
{
    QNetworkRequest request{url};
    ProviderDownload.mark(request);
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
        failure.log(lcConfigProvider());
        endUpdate();
        return;
    }

    if (m_newProvider.isEmpty() && !m_candidate) {
        // The document runs only in a host of its own, as it will run once stored; relative
        // addresses are taken against the download address, so that the files they name can
        // be fetched.
        if (const auto refusal = m_verdicts->refusal(digestOf(body)); !refusal.isNull()) {
            qCWarning(lcConfigProvider, "Refusing config provider %ls: it %ls before; it is not run again until the web "
                                        "service sends another",
                      qUtf16Printable(m_newProviderUrl.toDisplayString()), qUtf16Printable(refusal));
            endUpdate();
            return;
        }
        // The provider that answers, sent again: it runs as it is; its files are fetched again.
        if (m_hosted && m_hosted->document == body && m_hosted->origin == m_newProviderUrl && m_hosted->host->isAlive()) {
            m_newProvider = body;
            m_prefetchUrls = m_hosted->urls;
            if (m_prefetchUrls.isEmpty())
                tryCandidate();
            else
                fetch(m_prefetchUrls.takeLast());
            return;
        }
        const auto malformed = ValkornMobile::RequestFailure::malformed(reply, {});
        m_candidate = startHost(body, m_newProviderUrl, [this, malformed](HostedProvider *candidate, const QString &refusal) {
            if (m_candidate.get() != candidate)
                return;
            // What the web service sent is no provider that runs: no answer to the update.
            if (!refusal.isNull()) {
                malformed.withDetail(refusal).log(lcConfigProvider());
                endUpdate();
                return;
            }
            m_newProvider = candidate->document;
            m_prefetchUrls = candidate->urls;
            for (const auto &address : qAsConst(m_prefetchUrls)) {
                if (!isAllowedDownload(address)) {
                    qCWarning(lcConfigProvider, "Refusing config provider: it names %ls, not a file of the web service",
                              qUtf16Printable(address.toDisplayString()));
                    endUpdate();
                    return;
                }
            }
            if (m_prefetchUrls.isEmpty())
                tryCandidate();
            else
                fetch(m_prefetchUrls.takeLast());
        });
        if (!m_candidate) {
            qCDebug(lcConfigProvider, "Error creating new provider from %ls: the document host is missing",
                    qUtf16Printable(reply->url().toDisplayString()));
            endUpdate();
        }
        return;
    }

    m_prefetched.insert(pathKey(reply->url()), body);
    if (!m_prefetchUrls.isEmpty()) {
        fetch(m_prefetchUrls.takeLast());
        return;
    }
    tryCandidate();
}

// Before anything is stored: the provider's answers in every language, and its structure
// models on changing readings for the trial's time, all in its host.
void VehicleConfigurationProviderService::tryCandidate()
{
    if (!m_candidate) {
        // The provider that answers came again: only what it names anew is tried. One that
        // failed meanwhile is not stored again.
        if (m_hosted)
            tryModels(m_hosted.get(), nullptr);
        else
            endUpdate();
        return;
    }
    const auto candidate = m_candidate.get();
    QVector<QByteArray> catalogues;
    for (const auto &url : qAsConst(candidate->translations)) {
        const auto found = m_prefetched.constFind(pathKey(url));
        if (isAllowedDownload(url) && found != m_prefetched.cend())
            catalogues.append(*found);
    }
    askAnswers(candidate, catalogues, [this, candidate](const QString &refusal) {
        if (m_candidate.get() != candidate)
            return;
        if (!refusal.isNull()) {
            qCDebug(lcConfigProvider, "Error creating new provider from %ls: %ls",
                    qUtf16Printable(candidate->origin.toDisplayString()), qUtf16Printable(refusal));
            endUpdate();
            return;
        }
        tryModels(candidate, candidate->host);
    });
}

// Every file of the provider that may become a model (the models its rows and its answers
// name) that has not run before, tried in the host given, or in one of its own.
void VehicleConfigurationProviderService::tryModels(HostedProvider *provider, DocumentHost *host)
{
    QHash<QString, int> structures;
    for (auto model = provider->models.cbegin(); model != provider->models.cend(); ++model)
        structures.insert(pathKey(provider->origin.resolved(model.value())), model.key().second);
    QJsonArray models;
    QHash<QString, QByteArray> trial;
    for (const auto &url : qAsConst(provider->urls)) {
        const auto key = pathKey(url);
        const auto found = m_prefetched.constFind(key);
        // One that is not only declarations is refused at its load, and runs nowhere.
        if (found == m_prefetched.cend() || !(key.endsWith(QLatin1String(".qml")) || structures.contains(key))
            || m_verdicts->isTried(digestOf(*found)) || !m_verdicts->refusal(digestOf(*found)).isNull()
            || !DeclarativeModelCheck::refusal(*found).isEmpty())
            continue;
        const auto stored = QUrl::fromLocalFile(storedPath(url)).toString(QUrl::FullyEncoded);
        if (trial.contains(stored))
            continue;
        trial.insert(stored, *found);
        models.append(QJsonObject{{QStringLiteral("url"), stored},
                                  {QStringLiteral("document"), QString::fromUtf8(*found)},
                                  {QStringLiteral("structureId"), structures.value(key, 99)}});
    }
    if (models.isEmpty()) {
        storeNewProvider();
        return;
    }
    if (!host) {
        m_trialHost = new DocumentHost{QStringLiteral("vehicle models of %1").arg(provider->origin.toDisplayString()), this};
        host = m_trialHost;
        connect(host, &DocumentHost::failed, this, [this, host, trial](const DocumentHost::Failure &failure) {
            host->deleteLater();
            qCWarning(lcConfigProvider, "Refusing the vehicle models of the update: they %ls", qUtf16Printable(failure.reason));
            if (failure.documentAtFault) {
                for (auto model = trial.cbegin(); model != trial.cend(); ++model)
                    refuseDocument(model.value(), QUrl{model.key()}.fileName(), failure.reason);
            }
            endUpdate();
        });
        if (!host->start(AbstractWebServiceRequest::baseUrl(), storedFilesPath())) {
            delete host;
            endUpdate();
            return;
        }
    }
    const auto limits = DocumentHost::limits();
    host->call({{QStringLiteral("op"), QStringLiteral("trial")},
                {QStringLiteral("milliseconds"), int(limits.trial.count())},
                {QStringLiteral("models"), models}},
               limits.call + limits.trial, [this, host, trial](const QJsonObject &reply) {
                   if (host == m_trialHost) {
                       host->stop();
                       host->deleteLater();
                       m_trialHost = nullptr;
                   } else if (!m_candidate || m_candidate->host != host) {
                       return;
                   }
                   const auto ranAway = reply.value(QLatin1String("ranAway")).toObject();
                   // A model refused for what it uses ran no script there, and runs none in the
                   // program either: it was tried as much as one that passed.
                   for (auto model = trial.cbegin(); model != trial.cend(); ++model) {
                       const QUrl url{model.key()};
                       if (ranAway.contains(model.key())) {
                           const auto reason = ranAway.value(model.key()).toString();
                           qCCritical(lcConfigProvider, "Refusing the vehicle model %ls: it %ls",
                                      qUtf16Printable(url.toDisplayString()), qUtf16Printable(reason));
                           refuseDocument(model.value(), url.fileName(), reason);
                       } else {
                           m_verdicts->markTried(digestOf(model.value()));
                       }
                   }
                   storeNewProvider();
               });
}

// The files are written on a thread of the pool: each waits until it is on the disk, which a
// busy disk makes take longer than the program may stand still.
void VehicleConfigurationProviderService::storeNewProvider()
{
    const auto path = localProviderFilePath();
    const auto originPath = ValkornMobile::PlatformService::appDataLocation().filePath(LocalProviderOriginFileName);
    const auto root = storedFilesPath();
    auto files = std::move(m_prefetched);
    m_prefetched.clear();
    const auto document = m_newProvider;
    const auto origin = m_newProviderUrl.toEncoded();

    // What could not be written (a file the provider names, the provider or its origin) and
    // why, which the user hears (a full disk, a read-only home); no file when all were.
    struct Failure
    {
        const ValkornMobile::KeptFile *file = nullptr;
        QString path;
        ValkornMobile::FileFault fault = ValkornMobile::FileFault::None;
    };
    const auto store = [path, originPath, root, files, document, origin]() -> Failure {
        using ValkornMobile::LocalFile;
        // Each replaced whole or not at all; the files it names are part of the provider.
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            const auto filePath = root + file.key();
            if (auto fault = ValkornMobile::FileFault::None;
                !LocalFile::save(lcConfigProvider(), ProviderFile, filePath, file.value(), &fault))
                return {&ProviderFile, filePath, fault};
        }
        // The origin counts as much as the text: the provider's relative addresses resolve
        // against it, and the same provider may come from another address (another port or
        // service).
        const bool unchanged = LocalFile::read(lcConfigProvider(), ProviderFile, path) == document
                            && LocalFile::read(lcConfigProvider(), ProviderOriginFile, originPath) == origin;
        if (unchanged)
            return {};
        for (const auto &[file, filePath, bytes] :
             {std::tuple{&ProviderOriginFile, originPath, origin}, std::tuple{&ProviderFile, path, document}}) {
            if (auto fault = ValkornMobile::FileFault::None; !LocalFile::save(lcConfigProvider(), *file, filePath, bytes, &fault))
                return {file, filePath, fault};
        }
        return {};
    };
    const auto watcher = new QFutureWatcher<Failure>{this};
    connect(watcher, &QFutureWatcher<Failure>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (const auto failure = watcher->result(); failure.file) {
            ValkornMobile::LocalFile::tell(lcConfigProvider(), *failure.file, failure.path, ValkornMobile::LocalFile::Writing,
                                           failure.fault, ProviderConsequence);
            endUpdate();
            return;
        }
        // What was tried is what now answers: the stored copies of its files exist from here on.
        if (m_candidate)
            adoptHosted(m_candidate);
        else if (m_hosted)
            adoptHosted(m_hosted);
        endUpdate();
    });
    watcher->setFuture(QtConcurrent::run(store));
}

} // namespace OrvoControl
