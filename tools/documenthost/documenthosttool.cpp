/*
 * Serves JSON requests by running QML documents in ConfinedEngine objects. readInput cuts standard
 * input into lines, handleNext passes them singly to handle, and results leave through answer and
 * writeLine. A provider must have been created before its answers or model addresses can be asked
 * for; it then stays until the process ends. A trial is the one request answered later: startTrial
 * sets m_busy, a timer drives stepTrial, and endTrial answers and takes up the waiting lines. A
 * runaway provider ends the process, while a runaway model is only noted in its trial's answer.
 */
#include "documenthosttool.h"

#include "confinedengine.h"
#include "deviceinfo.h"
#include "productaddress.h"
#include "dtclistmodel.h"
#include "dtsclient.h"
#include "mockmessages.h"
#include "rawdatamodel.h"
#include "sandbox.h"
#include "vehicleconfigurationprovider.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "assetprovider.h"
#include "runawaywatch.h"
#include "translationsmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using OrvoControl::ConfinedEngine;
using OrvoControl::VehicleConfigurationProvider;
using OrvoControl::VehicleConfigurationProviderService;
using ValkornDevices::DeviceInfo;

namespace {

// The filter rules in main let through warnings and criticals of this category but not its lower
// levels.
Q_LOGGING_CATEGORY(lcHost, "valkorn.config.provider.host")

// The program sends no request longer than this.
constexpr int MaxRequestBytes = 64 << 20;
// Time between two sets of readings: a trial of 500 ms gets about five, the first of them at once.
constexpr std::chrono::milliseconds TrialStep{100};
// The exit code of a host whose document ran away.
constexpr int RanAwayExitCode = 3;

// Writes straight to the descriptor, with no buffer of its own, because several callers end the
// process with _Exit right afterwards and a buffered line would be lost. A pipe may take only part
// of the line, so the loop goes on from where the last write stopped.
void writeLine(const QJsonObject &object)
{
    // Compact JSON holds no raw line break, since one inside a string is escaped; the added one
    // therefore marks the end of the message.
    const QByteArray line = QJsonDocument{object}.toJson(QJsonDocument::Compact) + '\n';
    const char *data = line.constData();
    auto left = line.size();
    while (left > 0) {
        const auto written = ::write(STDOUT_FILENO, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // The program is gone: nothing is left to answer.
        if (written <= 0)
            std::_Exit(EXIT_SUCCESS);
        data += written;
        left -= written;
    }
}

// The ids the program may ask about: every id of the enumeration and the small numbers a unit
// reports beside them. Ids outside are answered by the built-in provider.
template<class Enumeration>
QVector<int> askedIds(int below)
{
    // The set merges the two sources without duplicates: with below = 16, an enumerator of value 3
    // is asked about once, and one of value 40 is added to 0 to 15.
    QSet<int> ids;
    for (int id = 0; id < below; ++id)
        ids.insert(id);
    const auto enumeration = QMetaEnum::fromType<Enumeration>();
    for (int index = 0; index < enumeration.keyCount(); ++index)
        ids.insert(enumeration.value(index));
    auto sorted = ids.values().toVector();
    // A QSet has no fixed order; sorting makes the questions come in the same order in each run.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Key of a vendor and structure in the images and models of answers. The colon keeps pairs apart
// that would otherwise read alike: 1 and 12 give "1:12", 11 and 2 give "11:2".
QString pair(int vendor, int structure)
{
    return QStringLiteral("%1:%2").arg(vendor).arg(structure);
}

} // namespace

// One structure model under trial with an engine to itself. When a Model is destroyed its members
// go in reverse order of declaration, so object must stay below engine: the QML object has to go
// before the engine it runs in.
struct DocumentHostTool::Model
{
    QString url;
    std::unique_ptr<ConfinedEngine> engine;
    std::unique_ptr<QObject> object;
};

// Everything that belongs to one running trial; m_trial is null between trials. The timer is a
// member, so resetting m_trial also ends the steps. refused and ranAway map a model's encoded
// address to the reason.
struct DocumentHostTool::Trial
{
    int id = 0;
    // One structure for the whole trial's readings: that of the model accepted last.
    int structureId = DeviceInfo::UnknownStructure;
    std::vector<Model> models;
    QJsonObject refused;
    QJsonObject ranAway;
    std::chrono::milliseconds length{0};
    QElapsedTimer clock;
    quint32 step = 0;
    QTimer timer;
};

// The folder is cleaned here so that isStoredFile can compare it as text with a cleaned path:
// "/data/files/" becomes "/data/files", without the closing slash.
DocumentHostTool::DocumentHostTool(const QString &storedFiles, std::chrono::seconds processor, QObject *parent)
    : QObject{parent}
    , m_storedFiles{QDir::cleanPath(storedFiles)}
    , m_processor{processor}
{}

// The provider is a plain pointer, released from its unique_ptr in createProvider, so it is
// deleted by hand. That happens in the body, before the member m_providerEngine is destroyed,
// because the object must not outlive its engine. The ends through _Exit do not come past here.
DocumentHostTool::~DocumentHostTool()
{
    m_trial.reset();
    delete m_provider;
}

// Standard input is made non-blocking because readInput reads until nothing is left; on a blocking
// descriptor its last read would hold up the event loop, and with it the timers of a trial.
void DocumentHostTool::start()
{
    ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    m_input = new QSocketNotifier{STDIN_FILENO, QSocketNotifier::Read, this};
    connect(m_input, &QSocketNotifier::activated, this, &DocumentHostTool::readInput);
    // A provider's light timers may run for the whole day: its processor time is granted
    // anew every minute that the event loop still turns. One that keeps the host busy for
    // more than the grant in a minute, or stops the loop, meets the limit.
    const auto regrant = new QTimer{this};
    connect(regrant, &QTimer::timeout, this, [this] { Sandbox::grantProcessorTime(m_processor); });
    regrant->start(std::chrono::minutes{1});
    // Said last, when the notifier is connected and the regrant timer runs.
    writeLine({{QStringLiteral("ready"), true}});
}

// Empties the descriptor first and cuts the lines afterwards. A request may arrive in pieces:
// after "A\nB" the line A is queued and B stays in m_buffer until its line break comes. At the end
// of the input the process ends at once, without handling lines still waiting.
void DocumentHostTool::readInput()
{
    char chunk[64 * 1024];
    for (;;) {
        const auto count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The program has ended or let the host go.
        if (count <= 0)
            std::_Exit(EXIT_SUCCESS);
        m_buffer.append(chunk, int(count));
        // The bound of 64 << 20 = 67108864 bytes applies to all that is in the buffer, including
        // complete lines read in this pass and not yet cut out.
        if (m_buffer.size() > MaxRequestBytes) {
            qCCritical(lcHost, "A request of more than %d bytes", MaxRequestBytes);
            std::_Exit(EXIT_FAILURE);
        }
    }
    for (auto end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        m_lines.push_back(m_buffer.left(end));
        m_buffer.remove(0, end + 1);
    }
    // Does nothing while a trial runs; endTrial calls it again for the lines queued meanwhile.
    handleNext();
}

// One request at a time: a trial answers only after its readings ran, and the requests
// behind it wait.
void DocumentHostTool::handleNext()
{
    // m_busy is looked at anew before each line, because the one just handled may have started a
    // trial.
    while (!m_busy && !m_lines.empty()) {
        const auto line = m_lines.front();
        m_lines.pop_front();
        // Each request starts with the full allowance, whatever the ones before it used.
        Sandbox::grantProcessorTime(m_processor);
        // A line that is not a JSON object becomes an empty one and is answered as an unknown
        // request with id 0.
        handle(QJsonDocument::fromJson(line).object());
    }
}

// The first three operations are answered before this returns. A trial is not: its id is kept in
// m_trial until endTrial.
void DocumentHostTool::handle(const QJsonObject &request)
{
    const auto id = request.value(QLatin1String("id")).toInt();
    const auto op = request.value(QLatin1String("op")).toString();
    if (op == QLatin1String("provider"))
        answer(id, createProvider(request));
    else if (op == QLatin1String("answers"))
        answer(id, answers(request));
    else if (op == QLatin1String("modelUrl"))
        answer(id, modelUrl(request));
    else if (op == QLatin1String("trial"))
        startTrial(id, request);
    else
        answer(id, {{QStringLiteral("ok"), false}, {QStringLiteral("refusal"), QStringLiteral("unknown request %1").arg(op)}});
}

// The request's id goes back with the answer, so that the program can tell which request it
// belongs to.
void DocumentHostTool::answer(int id, QJsonObject answer)
{
    answer.insert(QStringLiteral("id"), id);
    writeLine(answer);
}

// For the provider's engine alone: the handler ends the process. The engines of a trial get a
// handler of their own in startTrial, which only drops the model.
void DocumentHostTool::watch(ConfinedEngine *engine)
{
    connect(engine->watch(), &ValkornMobile::RunawayWatch::ranAway, this, [this](const QString &overrun) { ranAway(overrun); });
}

// Called after calls into the provider and before their results are sent, so that values from a
// document that was cut short do not reach the program as an answer.
void DocumentHostTool::checkOverrun(ConfinedEngine *engine)
{
    if (const auto overrun = engine->overrun(); !overrun.isEmpty())
        ranAway(overrun);
}

// The line carries no id, as a runaway can also come between requests. _Exit then leaves without
// running destructors, so nothing of the document is torn down or called again.
void DocumentHostTool::ranAway(const QString &overrun)
{
    writeLine({{QStringLiteral("runaway"), overrun}});
    std::_Exit(RanAwayExitCode);
}

// Decides which addresses a trial's model may load. Cleaning resolves ".." before the comparison,
// and the added slash keeps a neighbour out: with "/data/files" stored, "/data/files/a.png" passes
// but "/data/files2/a.png" and "/data/files/../a.png" do not.
bool DocumentHostTool::isStoredFile(const QUrl &url) const
{
    return url.isLocalFile() && QDir::cleanPath(url.toLocalFile()).startsWith(m_storedFiles + QLatin1Char('/'));
}

QJsonObject DocumentHostTool::createProvider(const QJsonObject &request)
{
    const auto refuse = [](const QString &refusal) {
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("refusal"), refusal}};
    };
    // One provider for each process: its engine is made once and not replaced.
    if (m_providerEngine)
        return refuse(QStringLiteral("a provider is there already"));
    const QUrl url{request.value(QLatin1String("url")).toString()};
    m_providerEngine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::Providers,
                                                        &VehicleConfigurationProviderService::isAllowedDownload, true);
    watch(m_providerEngine.get());
    QString refusal;
    auto object = m_providerEngine->create(request.value(QLatin1String("document")).toString().toUtf8(), url, &refusal);
    // A creation that ran away is a runaway like any other, whichever limit caught it: the
    // program records it against the document.
    if (const auto overrun = m_providerEngine->overrun(); !overrun.isEmpty())
        ranAway(QStringLiteral("%1 while it was created").arg(overrun));
    if (!object)
        return refuse(refusal);
    // On a wrong type the cast gives null and the local pointer still owns the object, which goes
    // on return.
    m_provider = qobject_cast<VehicleConfigurationProvider *>(object.get());
    if (!m_provider)
        return refuse(QStringLiteral("Unexpected type %1").arg(QString::fromLatin1(object->metaObject()->className())));
    // Without this the QML engine's garbage collector might delete an object that C++ code owns.
    // From the release on, m_provider is the owner and the destructor deletes it.
    QQmlEngine::setObjectOwnership(m_provider, QQmlEngine::CppOwnership);
    object.release();

    QJsonArray urls;
    for (const auto &address : m_provider->allUrls())
        urls.append(address.toString(QUrl::FullyEncoded));
    QJsonArray translations;
    for (const auto &address : m_provider->resolvedTranslationUrls())
        translations.append(address.toString(QUrl::FullyEncoded));
    checkOverrun(m_providerEngine.get());
    return {{QStringLiteral("ok"), true}, {QStringLiteral("urls"), urls}, {QStringLiteral("translations"), translations}};
}

// Everything the program may ask the provider without a connection, in every language the
// program may show: the program holds these answers and never calls a function of the
// document for them.
QJsonObject DocumentHostTool::answers(const QJsonObject &request)
{
    if (!m_provider)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("refusal"), QStringLiteral("no provider")}};
    const auto translations = ValkornMobile::TranslationsModel::get();
    // The catalogues are taken from the first request only; those in a later one are ignored. They
    // are binary, hence Base64 inside the JSON.
    if (!m_cataloguesAdded) {
        std::vector<QByteArray> catalogues;
        for (const auto &catalogue : request.value(QLatin1String("catalogues")).toArray())
            catalogues.push_back(QByteArray::fromBase64(catalogue.toString().toLatin1()));
        if (!catalogues.empty())
            translations->addCatalogues(catalogues);
        m_cataloguesAdded = true;
    }

    const auto vendors = askedIds<DeviceInfo::VendorId>(16);
    const auto structures = askedIds<DeviceInfo::StructureId>(16);
    const auto engine = m_providerEngine.get();

    QJsonObject names;
    // Row 0 is left out; the languages are taken from row 1 on.
    for (int row = 1; row < translations->rowCount(); ++row) {
        const auto code = translations->data(translations->index(row), ValkornMobile::TranslationsModel::LanguageCodeRole).toString();
        translations->setSelectedLanguageCode(code);
        // Reading the code back shows whether the selection was taken. If not, the names would be
        // those of the language before, filed under the wrong code.
        if (translations->selectedLanguageCode() != code)
            continue;
        // Makes the document's translated texts be evaluated again in the language just selected;
        // names asked before this could still be in the previous one.
        engine->engine()->retranslate();
        QJsonObject vendorNames;
        for (const auto vendor : vendors) {
            // Empty names are left out, so a missing key tells the program that the provider has
            // no name for the id.
            if (const auto name = m_provider->vendorName(vendor); !name.isEmpty())
                vendorNames.insert(QString::number(vendor), name);
            checkOverrun(engine);
        }
        QJsonObject structureNames;
        for (const auto structure : structures) {
            if (const auto name = m_provider->structureName(structure); !name.isEmpty())
                structureNames.insert(QString::number(structure), name);
            checkOverrun(engine);
        }
        names.insert(code, QJsonObject{{QStringLiteral("vendors"), vendorNames}, {QStringLiteral("structures"), structureNames}});
    }

    QJsonObject images;
    QJsonObject models;
    // Every vendor is combined with every structure: at least 16 × 16 = 256 pairs with two
    // questions each. Checking after each pair ends a runaway early instead of at the end of the
    // table.
    for (const auto vendor : vendors) {
        for (const auto structure : structures) {
            if (const auto url = m_provider->imageUrl(vendor, structure); !url.isEmpty())
                images.insert(pair(vendor, structure), url.toString(QUrl::FullyEncoded));
            // Asked with no equipment and no firmware, as there is no connection yet; the modelUrl
            // request asks again with those of a real unit.
            if (const auto url = m_provider->modelUrl(vendor, structure, {}, {}); !url.isEmpty())
                models.insert(pair(vendor, structure), url.toString(QUrl::FullyEncoded));
            checkOverrun(engine);
        }
    }
    return {{QStringLiteral("ok"), true}, {QStringLiteral("names"), names}, {QStringLiteral("images"), images},
            {QStringLiteral("models"), models}};
}

QJsonObject DocumentHostTool::modelUrl(const QJsonObject &request)
{
    if (!m_provider)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("refusal"), QStringLiteral("no provider")}};
    // Fields missing from the request count as 0, an empty text or an empty map. An empty address
    // is still an answer with ok set.
    const auto url = m_provider->modelUrl(request.value(QLatin1String("vendor")).toInt(),
                                          request.value(QLatin1String("structure")).toInt(),
                                          request.value(QLatin1String("equipment")).toString(),
                                          request.value(QLatin1String("firmware")).toObject().toVariantMap());
    checkOverrun(m_providerEngine.get());
    return {{QStringLiteral("ok"), true}, {QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
}

// Structure models created as the program would create them, then kept running on readings
// that change every step, with their timers, before the program is told they may be loaded.
void DocumentHostTool::startTrial(int id, const QJsonObject &request)
{
    // Holds back the requests behind this one until endTrial clears it.
    m_busy = true;
    m_trial = std::make_unique<Trial>();
    m_trial->id = id;
    // A missing length counts as 0; the first step then ends the trial before any reading.
    m_trial->length = std::chrono::milliseconds{request.value(QLatin1String("milliseconds")).toInt()};
    for (const auto &value : request.value(QLatin1String("models")).toArray()) {
        const auto model = value.toObject();
        const QUrl url{model.value(QLatin1String("url")).toString()};
        Model created;
        // An engine for each model, so that one that runs away can be dropped without touching the
        // rest.
        created.engine = std::make_unique<ConfinedEngine>(ValkornMobile::ConfinedDocuments::StructureModels,
                                                          [this](const QUrl &address) { return isStoredFile(address); }, true);
        // Must be set before the document is created, since its bindings may read the name while
        // they are first evaluated.
        created.engine->engine()->rootContext()->setContextProperty(QStringLiteral("_assetPath"),
                                                                    ValkornMobile::AssetProvider::basePath());
        QString refusal;
        created.object = created.engine->create(model.value(QLatin1String("document")).toString().toUtf8(), url, &refusal);
        if (created.object && !qobject_cast<OrvoControl::VehicleModel *>(created.object.get())) {
            refusal = QStringLiteral("not a vehicle model");
            created.object.reset();
        }
        if (!created.object) {
            // One that ran away while it was created would do so in the program too.
            if (const auto overrun = created.engine->overrun(); !overrun.isEmpty())
                m_trial->ranAway.insert(url.toString(QUrl::FullyEncoded), QStringLiteral("%1 while it was created").arg(overrun));
            else
                m_trial->refused.insert(url.toString(QUrl::FullyEncoded), refusal);
            continue;
        }
        QQmlEngine::setObjectOwnership(created.object.get(), QQmlEngine::CppOwnership);
        // A model whose scripts run away later in the trial is refused for it, and goes; the
        // others go on.
        created.url = url.toString(QUrl::FullyEncoded);
        // The handler gets its own copy of the address, as created is moved away below. Dropping
        // is queued because the signal comes from the very engine that is to be deleted; by then
        // the trial may be over, which dropTrialModel checks.
        connect(created.engine->watch(), &ValkornMobile::RunawayWatch::ranAway, this, [this, url = created.url](const QString &overrun) {
            if (!m_trial)
                return;
            m_trial->ranAway.insert(url, overrun);
            QMetaObject::invokeMethod(this, [this, url] { dropTrialModel(url); }, Qt::QueuedConnection);
        });
        m_trial->structureId = model.value(QLatin1String("structureId")).toInt(DeviceInfo::UnknownStructure);
        m_trial->models.push_back(std::move(created));
    }
    m_trial->timer.setInterval(TrialStep);
    connect(&m_trial->timer, &QTimer::timeout, this, &DocumentHostTool::stepTrial);
    // Started after the models were created, so that slow creation does not shorten the time they
    // run on readings.
    m_trial->clock.start();
    m_trial->timer.start();
    stepTrial();
}

void DocumentHostTool::dropTrialModel(const QString &url)
{
    if (!m_trial)
        return;
    auto &models = m_trial->models;
    // Removes every model with this address. The trial runs to its full length even when none is
    // left.
    models.erase(std::remove_if(models.begin(), models.end(), [&url](const Model &model) { return model.url == url; }),
                 models.end());
}

void DocumentHostTool::stepTrial()
{
    // What ran away while the event loop turned is in the watch's overrun already.
    for (const auto &model : m_trial->models) {
        // A model may be noted again at a later step; inserting under the same address just
        // replaces the entry.
        if (const auto overrun = model.engine->overrun(); !overrun.isEmpty())
            m_trial->ranAway.insert(model.url, overrun);
    }
    if (m_trial->clock.elapsed() >= m_trial->length.count()) {
        // The trial and its timer go once this step has returned.
        m_trial->timer.stop();
        QMetaObject::invokeMethod(this, &DocumentHostTool::endTrial, Qt::QueuedConnection);
        return;
    }
    // The readings of an Orvo2 and an Orvo3 unit in turn, every step other values, and the
    // trouble codes there and gone.
    const auto step = ++m_trial->step;
    // Together with the trouble codes below this repeats every four steps: 1 is an Orvo2 with
    // codes, 2 an Orvo3 without, 3 an Orvo2 without, 4 an Orvo3 with. Each unit is thus shown in
    // both states.
    const auto controller = step % 2 ? DeviceInfo::Orvo2ControlUnit : DeviceInfo::Orvo3ControlUnit;
    const auto device = DeviceInfo::forCanChannel({}, controller, {}, m_trial->structureId, DeviceInfo::UnknownVendor,
                                                  QStringLiteral("EQUIPMENT"), QStringLiteral("trial"), {});
    const auto client = OrvoControl::DtsClient::get();
    OrvoControl::MockMessages::fillDataModel(client->dataModel(), device, step);
    if (step % 4 < 2)
        OrvoControl::MockMessages::fillDtcModel(client->dtcList());
    else
        client->dtcList()->setEntries({});
}

void DocumentHostTool::endTrial()
{
    // Catches overruns since the last step looked, before the engines that know of them are
    // deleted.
    for (const auto &model : m_trial->models) {
        if (const auto overrun = model.engine->overrun(); !overrun.isEmpty())
            m_trial->ranAway.insert(model.url, overrun);
    }
    // Copied out first, because the reset destroys the trial they live in.
    const auto id = m_trial->id;
    const auto refused = m_trial->refused;
    const auto ranAway = m_trial->ranAway;
    m_trial.reset();
    m_busy = false;
    // ok says only that the trial was held; a model that passed is in neither list. The answer is
    // written before handleNext so that it precedes those of the waiting requests.
    answer(id, {{QStringLiteral("ok"), true}, {QStringLiteral("refused"), refused}, {QStringLiteral("ranAway"), ranAway}});
    handleNext();
}
