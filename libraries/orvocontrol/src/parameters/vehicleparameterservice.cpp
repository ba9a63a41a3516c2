/*
 * Fetches the parameters, stored sets and history of a body from the parameter web API and submits
 * changed values to it. For each request one overload checks and sends, and another adds the
 * callback; the fetches have a third for QML, which may answer from a local copy when the service
 * was not reached. Replies go through handleAndParseJsonReply(), which answers the callback itself
 * on failure, on a 204 and on a 400, and then returns a null document: a caller may answer only
 * when it gets a real one. The service also follows the connected unit through signals of
 * DtsClient.
 */
#include "vehicleparameterservice.h"
#include "vehicleparameterservice_p.h"

#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "globalaccessors.h"
#include "httpsupport.h"
#include "jsonparsing.h"
#include "modelhelper.h"
#include "entryid.h"
#include "parametersetmodel.h"
#include "rawdatamodel.h"
#include "replysizelimit.h"
#include "requestfailure.h"
#include "softassert.h"
#include "staticparametermodel.h"
#include "submitparametersrequest.h"
#include "textutils.h"

#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <cmath>

Q_LOGGING_CATEGORY(lcParameterService, "valkorn.parameterservice")

template class ValkornMobile::Service<OrvoControl::VehicleParameterService>;

namespace OrvoControl {

namespace {

constexpr int EquipmentIdReader = 0x50B;
constexpr int TransmissionRatioReader = 0x1100201;
// A set the service once delivered broken; it must never be offered.
const auto BadParameterSetId = QStringLiteral("f79248e6-37ae-45ae-8e6c-4a2f05abbcc8");

const char *const UnexpectedResponseText =
        QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService", "Unexpected response while requesting documented body parameters.");

constexpr char Context[] = "OrvoControl::VehicleParameterService";
// Every path of the parameter web API names the body: the service knows none by that id.
const char *const NoSuchBody =
        QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService", "No such VALKORN body found, please verify the equipment id used.");

using ValkornMobile::WebRequest;
const WebRequest &CurrentParameters = WebRequest::declare(
        {"current parameters", Context,
         QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                           "The documented body parameters could not be requested from VALKORN."),
         ValkornMobile::RequestFailure::ProfileCredentials, WebRequest::User, NoSuchBody});
const WebRequest &ParameterSet = WebRequest::declare(
        {"parameter set", Context,
         QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                           "The stored parametrization could not be requested from VALKORN."),
         ValkornMobile::RequestFailure::ProfileCredentials, WebRequest::User, NoSuchBody});
const WebRequest &ParameterHistory = WebRequest::declare(
        {"parameter history", Context,
         QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                           "The parametrizations of the body could not be requested from VALKORN."),
         ValkornMobile::RequestFailure::ProfileCredentials, WebRequest::User, NoSuchBody});
const WebRequest &ParameterSubmission = WebRequest::declare(
        {"parameter submission", Context,
         QT_TRANSLATE_NOOP("OrvoControl::VehicleParameterService",
                           "The parameter changes could not be sent to VALKORN for approval."),
         ValkornMobile::RequestFailure::ProfileCredentials, WebRequest::User, NoSuchBody});

// The text was only marked where it is defined; tr() looks it up here, at the moment of use and so
// in the language then installed.
QString translated(const char *text)
{
    return VehicleParameterService::tr(text);
}

// Answers a request that is not sent for want of a sign-in. The failure text is made at once, but
// the callback runs from the event loop, so the caller does not find it called before the fetch or
// submit call has returned. With the service as the timer's context, nothing is called once the
// service is gone.
template<class Model>
void refuseUnsigned(VehicleParameterService *service, const WebRequest &kind, const QString &equipmentId,
                    const std::function<void(Model)> &callback)
{
    qCInfo(lcParameterService, "The %s request for \"%ls\" is not sent: no customer id is signed in", kind.name,
           qUtf16Printable(equipmentId));
    if (!callback)
        return;
    const ValkornMobile::RequestFailure failure{kind, ValkornMobile::RequestFailure::NotSignedIn,
                                                QUrl::fromEncoded(parameterServiceAddress())};
    // The caller waits for an answer; it gets one, after this call like any other.
    QTimer::singleShot(0, service, [callback, text = failure.text()] {
        callback(Model{VehicleParameterService::AuthorizationError, text});
    });
}

// Encodes a slash too, so that an id stays one path segment: "AB/12" becomes "AB%2F12".
QByteArray encodedSegment(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

// "." and ".." name the folder itself and its parent in a path, encoded or not: as an id
// they would ask for another resource.
bool isDotSegment(const QString &text)
{
    return text == QLatin1String(".") || text == QLatin1String("..");
}

// An answer of the right status whose content is not what the request asks for.
template<class Model>
void malformedAnswer(const QNetworkReply *reply, const QString &why, const std::function<void(Model)> &callback)
{
    const auto failure = ValkornMobile::RequestFailure::malformed(reply, why);
    failure.log(lcParameterService());
    Model model{VehicleParameterService::GenericError, failure.text()};
    model.setHttpStatus(failure.httpStatus());
    if (callback)
        callback(model);
}

// Returns null when nothing was sent, which a caller has to check before connecting to the reply.
// The path is the whole address, already percent-encoded; fromEncoded() keeps an escape such as
// %2F, which would otherwise split a segment.
QNetworkReply *sendGet(const WebRequest &kind, const QByteArray &path)
{
    const auto manager = ValkornMobile::networkAccessManager();
    if (SOFT_ASSERT(lcParameterService(), manager != nullptr))
        return nullptr;
    if (!AbstractWebServiceRequest::canSendJsonRequests())
        return nullptr;
    const auto reply = AbstractWebServiceRequest::sendJsonRequest(kind, QUrl::fromEncoded(path),
                                                                  QNetworkAccessManager::GetOperation);
    ValkornMobile::limitReplySize(reply, ValkornCloud::MaximumReplySize);
    return reply;
}

QByteArray serviceAddress()
{
    return parameterServiceAddress();
}

} // namespace

// --- Reply models ---

VehicleParameterService::ResponseModel::ResponseModel(const QString &equipmentId)
    : m_document{QJsonObject{{QStringLiteral("equipmentId"), equipmentId}}}
{}

// A missing or mistyped definition gives an empty object; name(), description() and dataType() are
// then empty and both ids 0.
QJsonObject VehicleParameterService::Parameter::definition() const
{
    return m_object.value(QLatin1String{"parameterDefinition"}).toObject();
}

QString VehicleParameterService::Parameter::name() const
{
    return definition().value(QLatin1String{"name"}).toString();
}

QString VehicleParameterService::Parameter::description() const
{
    return definition().value(QLatin1String{"description"}).toString();
}

QString VehicleParameterService::Parameter::dataType() const
{
    return definition().value(QLatin1String{"dataType"}).toString().toLower();
}

int VehicleParameterService::Parameter::readerId() const
{
    return definition().value(QLatin1String{"getterId"}).toInt(0);
}

int VehicleParameterService::Parameter::writerId() const
{
    return definition().value(QLatin1String{"setterId"}).toInt(0);
}

QByteArray VehicleParameterService::Parameter::data() const
{
    return QByteArray::fromBase64(m_object.value(QLatin1String{"data"}).toString().toLatin1());
}

// Decodes the raw bytes by the declared data type. An invalid variant means that they could not be
// read, which differs from an empty text or a 0. The branch for the transmission ratio has to come
// before the general text branch, which would match a type such as char8 too and return a string.
QVariant VehicleParameterService::Parameter::value() const
{
    static const QRegularExpression textType{QStringLiteral("^char(\\d+)$")};

    const auto type = dataType();
    const auto bytes = data();
    if (type == QLatin1String{"uint16"} || type == QLatin1String{"bool"}) {
        // Fewer than two bytes carry no value the unit could hold.
        if (bytes.size() < 2) {
            qCWarning(lcParameterService, "Short data for parameter %04x/%04x (%ls): %s", readerId(), writerId(),
                      qUtf16Printable(name()), bytes.toBase64().constData());
            return {};
        }
        // The high byte comes first: 01 2C gives 300, and FF FF gives 65535, not -1. Bytes after
        // the second are ignored, and a bool comes back as an int.
        return static_cast<int>(qFromBigEndian<quint16>(bytes.constData()));
    }
    if (readerId() == TransmissionRatioReader && type.startsWith(QLatin1String{"char"})) {
        bool ok = false;
        const auto number = QString::fromUtf8(bytes).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok)
            return number;
        qCCritical(lcParameterService, "Unsupported data for parameter %04x/%04x (%ls): %s", readerId(), writerId(),
                   qUtf16Printable(name()), bytes.toBase64().constData());
        return {};
    }
    if (const auto match = textType.match(type); match.hasMatch()) {
        const int length = match.captured(1).toInt();
        // The text ends at the first NUL; without one all bytes count. Type char8 with the bytes
        // of "AB12" and four NULs gives "AB12".
        const int end = bytes.indexOf('\0');
        auto text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
        if (readerId() == EquipmentIdReader) {
            // Leading zeros are dropped from an equipment id, and one of zeros alone becomes
            // empty. This precedes the cut to the declared length, so the zeros use up none of it:
            // as char5, "00012345" gives "12345" and not "00012".
            int zeros = 0;
            while (zeros < text.size() && text.at(zeros) == QLatin1Char('0'))
                ++zeros;
            text = text.mid(zeros);
        }
        return text.left(length);
    }
    qCCritical(lcParameterService, "Unsupported data type for parameter %04x/%04x (%ls): %ls", readerId(), writerId(),
               qUtf16Printable(name()), qUtf16Printable(type));
    return {};
}

QList<VehicleParameterService::Parameter> VehicleParameterService::Category::parameters() const
{
    QList<Parameter> parameters;
    for (const auto &parameter : m_object.value(QLatin1String{"parameters"}).toArray())
        parameters.append(Parameter{parameter.toObject()});
    return parameters;
}

QString VehicleParameterService::ParameterModel::equipmentId() const
{
    return document().object().value(QLatin1String{"equipmentId"}).toString();
}

QList<VehicleParameterService::Parameter> VehicleParameterService::ParameterModel::parameters() const
{
    // append() with a list adds its elements: the categories disappear, their order stays, and a
    // parameter listed in two of them appears twice.
    QList<Parameter> parameters;
    for (const auto &category : document().object().value(QLatin1String{"categories"}).toArray())
        parameters.append(Category{category.toObject()}.parameters());
    return parameters;
}

QList<VehicleParameterSet> VehicleParameterService::HistoryModel::history() const
{
    // array() of a document that holds no array is empty, so an error or an object gives an empty
    // history instead of a failure. The order of the answer is kept.
    QList<VehicleParameterSet> sets;
    for (const auto &value : document().array()) {
        const VehicleParameterSet set{value.toObject()};
        if (set.id() == BadParameterSetId) {
            qCWarning(lcParameterService, "Ignoring bad parameter set (VKT-699)");
            continue;
        }
        sets.append(set);
    }
    return sets;
}

// --- The service ---

VehicleParameterService::VehicleParameterService(QObject *parent)
    : QObject{parent}
    , m_parameterSetModel{new ParameterSetModel{this}}
    , m_staticParameterModel{std::make_unique<StaticParameterModel>(StaticParameterModel::fallbackModel())}
{
    // The read-ahead's property watcher compares maps of records.
    static const bool comparable = QMetaType::registerEqualsComparator<ParameterPrefetchProgress>();
    Q_UNUSED(comparable)
    const auto client = DtsClient::get(DtsClient::CheckForDestruction);
    if (!client)
        return;
    connect(client, &DtsClient::deviceChanged, this, [this] {
        m_requestedBodyType = Protocol::BodyType::NoBody;
        m_unitRead = false;
    });
    connect(client, &DtsClient::equipmentNumberChanged, this, [this](const QString &equipmentNumber) {
        // Neither an empty number nor the default one names a real body, so there are no sets to
        // load; those of the previous body must not stay on show.
        if (equipmentNumber.isEmpty() || equipmentNumber == DtsClient::defaultEquipmentId()) {
            m_parameterSetModel->reset();
            return;
        }
        if (equipmentNumber != m_parameterSetModel->equipmentId())
            m_parameterSetModel->load(equipmentNumber);
    });
    // A change is recorded under the equipment id the unit tells. A unit on a CAN link tells
    // it in every first cycle; one on a serial or Bluetooth link only at the first connection
    // of the run, and the discovery's idea of it stands in later: it is asked at each link.
    connect(client, &DtsClient::clientReady, this, [client] {
        if (client->device().protocol() != ValkornDevices::DeviceInfo::CanBusProtocol
            && client->dataModel()->entry(Protocol::EntryId::ConfigGetEquipmentId).isNull())
            client->queryCustom(Protocol::MessageId::ConfigGetEquipmentId);
    });
    // Only the unit's first cycle tells who it is (its serial number) and what it holds.
    connect(client, &DtsClient::rawDataModelCompleted, this, [this] {
        m_unitRead = true;
        // After the cycle has ended: the reads of the check make a cycle of their own.
        QTimer::singleShot(0, this, &VehicleParameterService::checkUnfinishedWrites);
    });
    // What the last run left needs no unit where the unit confirmed every write, and what
    // waits in the queue goes without waiting for the first request of this run.
    QTimer::singleShot(0, this, &VehicleParameterService::completeConfirmedWrites);
}

VehicleParameterService::~VehicleParameterService() = default;

// Takes ownership. The previous model is destroyed in the assignment, so pointers and references
// into it end here.
void VehicleParameterService::setStaticParameterModel(std::unique_ptr<StaticParameterModel> model)
{
    m_staticParameterModel = std::move(model);
}

// Starts each state, even the same one set again, with progress 0. Both watchers have to be made
// before the two fields change, while the getters still give the old values.
void VehicleParameterService::setState(State state)
{
    const auto progressWatcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &VehicleParameterService::progress, &VehicleParameterService::progressChanged);
    const auto stateWatcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &VehicleParameterService::state, &VehicleParameterService::stateChanged);
    m_progress = 0;
    m_state = state;
}

// A NaN on either side counts as a change, so setting it twice signals twice; an equal number
// signals nothing. The field is written before the signal, so that a receiver reading the property
// gets the new value.
void VehicleParameterService::setProgress(double progress)
{
    const bool changed = std::isnan(progress) || std::isnan(m_progress) || progress != m_progress;
    m_progress = progress;
    if (changed)
        emit progressChanged(progress);
}

// Counts overlapping downloads, so the first to end does not show Idle while another still runs.
// Each call needs one endDownload(): with two begun, the first end leaves 1 and the state alone,
// the second reaches 0 and sets Idle.
void VehicleParameterService::beginDownload()
{
    ++m_downloadsInFlight;
}

void VehicleParameterService::endDownload()
{
    m_downloadsInFlight = std::max(0, m_downloadsInFlight - 1);
    // Only Downloading turns into Idle here. A write that began in the meantime keeps its own
    // state.
    if (m_downloadsInFlight == 0 && m_state == Downloading)
        setState(Idle);
}

// --- Parameter web API ---

template<class Model>
QJsonDocument VehicleParameterService::handleAndParseJsonReply(const char *caller, QNetworkReply *reply,
                                                               const QString &equipmentId,
                                                               const ResponseModelCallback<Model> &callback)
{
    using ValkornMobile::RequestFailure;
    // The reply is deleted only when control is back in the event loop, so this function and its
    // caller, which still reads the Date header, can use it until then.
    reply->deleteLater();
    const auto body = reply->readAll();
    TRACE_NETWORK_REPLY(lcParameterService, reply, body, "%s() for equipment id \"%ls\"", caller,
                        qUtf16Printable(equipmentId));

    // Without an HTTP answer the attribute is invalid and the status becomes 0, on which the
    // unreached mark and NetworkError below depend.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto error = reply->error();
    const auto failure = RequestFailure::of(reply, RequestFailure::ProfileCredentials);
    // Told in the words of the request that failed, and logged with the answer's status.
    const auto fail = [&callback, caller, &equipmentId](Error code, const RequestFailure &why) {
        qCWarning(lcParameterService, "%s() for \"%ls\" failed: %ls", caller, qUtf16Printable(equipmentId),
                  qUtf16Printable(why.logText()));
        Model model{code, why.text()};
        model.setHttpStatus(why.httpStatus());
        // Set only when no status came at all. The QML overloads need this mark before they turn
        // to the local copy.
        model.setUnreached(why.noAnswer() && why.httpStatus() == 0);
        if (callback)
            callback(model);
        // The callback has had its answer; the null document keeps the caller from giving a
        // second.
        return QJsonDocument{};
    };

    switch (failure.cause()) {
    case RequestFailure::NoFailure:
        break;
    // The service refused the user or the body, whatever else: never a network fault, never
    // queued.
    case RequestFailure::NotFound:
    case RequestFailure::PermissionDenied:
    case RequestFailure::SignInRefused:
        return fail(AuthorizationError, failure);
    case RequestFailure::Refused:
        // A 400 carries the service's judgement of the submitted values.
        if (status == 400)
            break;
        return fail(GenericError, failure);
    default:
        // Only a service that was not reached is worth a later try; anything it answered is
        // its verdict.
        return fail(failure.noAnswer() && status == 0 ? NetworkError : GenericError, failure);
    }

    // Has to come before the parsing, which would reject the empty body. The callback gets a model
    // holding just the equipment id: a success with nothing in it.
    if (error == QNetworkReply::NoError && status == 204) {
        qCInfo(lcParameterService, "Empty reply for %ls", qUtf16Printable(equipmentId));
        if (callback)
            callback(Model{equipmentId});
        return {};
    }

    QJsonParseError parseError;
    const auto document = ValkornMobile::parseJson(body, &parseError);
    // This holds for a 400 as well: without readable JSON there is no judgement to pass on, and it
    // ends as GenericError instead of ValidationError.
    if (parseError.error != QJsonParseError::NoError)
        return fail(GenericError, RequestFailure::malformed(reply, parseError.errorString()));
    // The callback gets the service's document together with the error code, so that it can read
    // the judgement. The null document returned tells the caller that the answer has been given.
    if (status == 400) {
        Model model{ValidationError, document};
        model.setHttpStatus(status);
        if (callback)
            callback(model);
        return {};
    }
    return document;
}

QNetworkReply *VehicleParameterService::fetchParameters(const QString &equipmentId, const QString &parameterSetId)
{
    if (SOFT_ASSERT(lcParameterService(), !equipmentId.isEmpty()))
        return nullptr;
    if (isDotSegment(equipmentId) || isDotSegment(parameterSetId)) {
        qCWarning(lcParameterService, "No parameters can be asked for \"%ls\"/\"%ls\"", qUtf16Printable(equipmentId),
                  qUtf16Printable(parameterSetId));
        return nullptr;
    }
    auto path = serviceAddress();
    // The segments are put straight after the address, which therefore has to end in a slash. With
    // the id "AB 1" and no set the path ends in "AB%201"; with the set "s1" it ends in
    // "history/AB%201/s1".
    if (parameterSetId.isEmpty())
        path += encodedSegment(equipmentId);
    else
        path += "history/" + encodedSegment(equipmentId) + '/' + encodedSegment(parameterSetId);
    return sendGet(parameterSetId.isEmpty() ? CurrentParameters : ParameterSet, path);
}

void VehicleParameterService::fetchParameters(const QString &equipmentId, const QString &parameterSetId,
                                              FetchParametersCallback callback)
{
    // One trimmed id serves the request, the comparison with the answer and the messages; blanks
    // left on it would make a right answer look like that of another body.
    const auto id = ValkornMobile::trimmed(equipmentId);
    if (!id.isEmpty() && !AbstractWebServiceRequest::canSendJsonRequests()) {
        refuseUnsigned<ParameterModel>(this, parameterSetId.isEmpty() ? CurrentParameters : ParameterSet, id, callback);
        return;
    }
    const auto reply = fetchParameters(id, parameterSetId);
    if (!reply)
        return;
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, callback] {
        const auto document = handleAndParseJsonReply<ParameterModel>("fetchParameters", reply, id, callback);
        if (document.isNull())
            return;
        const ParameterModel model{document, ValkornCloud::fromHttpDate(reply, "Date")};
        // The comparison is exact, including case. Passing on a mismatch would show the values of
        // one body as those of another.
        if (model.equipmentId() != id) {
            qCWarning(lcParameterService, "Unexpected response for %ls: equipment id %ls", qUtf16Printable(id),
                      qUtf16Printable(model.equipmentId()));
            malformedAnswer<ParameterModel>(reply, QStringLiteral("the parameters of another body"), callback);
            return;
        }
        if (callback)
            callback(model);
    });
}

// Sends the request and shows Downloading, unless a write is running. It does not count the
// download: the callback overload does that, and its endDownload() brings back Idle.
QNetworkReply *VehicleParameterService::fetchParameterHistory(const QString &equipmentId)
{
    if (SOFT_ASSERT(lcParameterService(), !equipmentId.isEmpty()))
        return nullptr;
    if (SOFT_ASSERT_COMPARE(lcParameterService(), equipmentId, !=, DtsClient::defaultEquipmentId()))
        return nullptr;
    if (isDotSegment(equipmentId)) {
        qCWarning(lcParameterService, "No history can be asked for the equipment id \"%ls\"", qUtf16Printable(equipmentId));
        return nullptr;
    }
    const auto reply = sendGet(ParameterHistory, serviceAddress() + "history/" + encodedSegment(equipmentId));
    // A write keeps its state until it has ended; the download ends in Idle only from Downloading.
    if (reply && m_state != Writing)
        setState(Downloading);
    return reply;
}

void VehicleParameterService::fetchParameterHistory(const QString &equipmentId, FetchParameterHistoryCallback callback)
{
    const auto id = ValkornMobile::trimmed(equipmentId);
    qCInfo(lcParameterService, "fetching history for %ls", qUtf16Printable(id));
    // An empty or default id is no matter of a missing sign-in, so it goes on to the sending
    // overload and its assertions.
    const bool askable = !id.isEmpty() && id != DtsClient::defaultEquipmentId();
    if (askable && !AbstractWebServiceRequest::canSendJsonRequests()) {
        refuseUnsigned<HistoryModel>(this, ParameterHistory, id, callback);
        return;
    }
    const auto reply = fetchParameterHistory(id);
    if (!reply) {
        // The caller waits for an answer; it gets one, after this call like any other.
        if (callback && isDotSegment(id)) {
            QTimer::singleShot(0, this, [callback] {
                callback(HistoryModel{InvalidArgumentsError, translated(UnexpectedResponseText)});
            });
        }
        return;
    }
    beginDownload();
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, callback] {
        const auto document = handleAndParseJsonReply<HistoryModel>("fetchParameterHistory", reply, id, callback);
        if (!document.isNull()) {
            // An object must not pass: history() would read it as an empty list, which looks like
            // a body without parametrizations.
            if (document.isArray()) {
                if (callback)
                    callback(HistoryModel{document, ValkornCloud::fromHttpDate(reply, "Date")});
            } else {
                qCWarning(lcParameterService, "Unexpected response for history of %ls: not an array", qUtf16Printable(id));
                malformedAnswer<HistoryModel>(reply, QStringLiteral("not a list of parametrizations"), callback);
            }
        }
        // Comes on every path through the lambda, failed or not; without it the state would stay
        // at Downloading. The callback has run by then.
        endDownload();
    });
}

QNetworkReply *VehicleParameterService::submitParameters(const QString &equipmentId, const QVariantList &parameters)
{
    const auto manager = ValkornMobile::networkAccessManager();
    if (SOFT_ASSERT(lcParameterService(), manager != nullptr))
        return nullptr;
    if (!AbstractWebServiceRequest::canSendJsonRequests())
        return nullptr;
    // data() walks a list of lists, so the flat list is wrapped as its one inner list. Unwrapped,
    // each map would be asked for toList(), which gives an empty list, and no value would go out.
    const auto data = SubmitParametersRequest{equipmentId, QVariantList{QVariant{parameters}}}.data();
    qCDebug(lcParameterService, "Submitting: %s", data.constData());
    const auto reply = AbstractWebServiceRequest::sendJsonRequest(ParameterSubmission, QUrl::fromEncoded(serviceAddress()),
                                                                  QNetworkAccessManager::PostOperation, data);
    ValkornMobile::limitReplySize(reply, ValkornCloud::MaximumReplySize);
    return reply;
}

void VehicleParameterService::submitParameters(const QString &equipmentId, const QVariantList &parameters,
                                               SubmitParametersCallback callback)
{
    if (!AbstractWebServiceRequest::canSendJsonRequests()) {
        refuseUnsigned<ResponseModel>(this, ParameterSubmission, equipmentId, callback);
        return;
    }
    const auto reply = submitParameters(equipmentId, parameters);
    if (!reply)
        return;
    connect(
            reply, &QNetworkReply::finished, this,
            [this, reply, equipmentId, callback] {
                const auto document = handleAndParseJsonReply<ResponseModel>("submitParameters", reply, equipmentId, callback);
                // Any JSON answer that gets past handleAndParseJsonReply() counts as accepted; its
                // content is not looked at, and the callback gets a default model.
                if (!document.isNull() && callback)
                    callback(ResponseModel{});
            },
            Qt::QueuedConnection);
}

// --- QML adapters ---

namespace {

// The only one of the three script objects with an errorCode, by which a script can tell a failure
// from a result.
QJSValue errorObject(QJSEngine *engine, int errorCode, const QString &errorString, const QString &equipmentId)
{
    auto object = engine->newObject();
    object.setProperty(QStringLiteral("errorCode"), errorCode);
    object.setProperty(QStringLiteral("errorString"), errorString);
    object.setProperty(QStringLiteral("equipmentId"), equipmentId);
    return object;
}

// Keys each parameter by its writer id in decimal: 0x200 gives the key "512". Two parameters with
// the same writer id share a key, and the later one wins. The name property carries the
// description, and data is undefined where value() could not decode the bytes.
QJSValue parametersObject(QJSEngine *engine, const VehicleParameterService::ParameterModel &model)
{
    auto parameters = engine->newObject();
    for (const auto &parameter : model.parameters()) {
        auto item = engine->newObject();
        item.setProperty(QStringLiteral("name"), parameter.description());
        const auto value = parameter.value();
        item.setProperty(QStringLiteral("data"), value.isValid() ? engine->toScriptValue(value) : QJSValue{});
        parameters.setProperty(QString::number(parameter.writerId()), item);
    }
    auto object = engine->newObject();
    object.setProperty(QStringLiteral("equipmentId"), model.equipmentId());
    object.setProperty(QStringLiteral("parameters"), parameters);
    return object;
}

// The answer is a bare array without an equipment id, so the id comes in from the caller. The sets
// are numbered from 0 without gaps, as history() has already left out the bad one.
QJSValue historyObject(QJSEngine *engine, const VehicleParameterService::HistoryModel &model, const QString &equipmentId)
{
    auto history = engine->newArray();
    quint32 index = 0;
    for (const auto &set : model.history())
        history.setProperty(index++, engine->toScriptValue(set.toJsonObject().toVariantMap()));
    auto object = engine->newObject();
    object.setProperty(QStringLiteral("equipmentId"), equipmentId);
    object.setProperty(QStringLiteral("history"), history);
    return object;
}

// Only a service that never answered may be stood in for by the local copy: a refusal
// (401, 403, 404), or a request not sent for want of a sign-in, must not hand the user what
// an earlier user fetched.
bool mayUseCache(const VehicleParameterService::ResponseModel &model)
{
    return model.errorCode() != VehicleParameterService::NoError && model.unreached();
}

// An exception thrown by the script comes back as an error value; it is logged and goes no
// further.
void call(QJSValue function, const QJSValue &argument)
{
    const auto result = function.call({argument});
    if (result.isError())
        qCWarning(lcParameterService, "Callback failed: %ls", qUtf16Printable(result.toString()));
}

} // namespace

void VehicleParameterService::fetchParameters(const QString &equipmentId, const QString &parameterSetId,
                                              const QJSValue &callback)
{
    // The engine can be gone before the answer comes; the pointer turns null then, and the lambda
    // gives up before touching the script function.
    QPointer<QJSEngine> qml = ValkornMobile::qmlEngine(this);
    if (SOFT_ASSERT(lcParameterService(), qml != nullptr))
        return;
    if (SOFT_ASSERT(lcParameterService(), callback.isCallable()))
        return;
    const auto id = ValkornMobile::trimmed(equipmentId);
    fetchParameters(equipmentId, parameterSetId, [this, qml, callback, id, parameterSetId](ParameterModel model) {
        if (!qml)
            return;
        if (mayUseCache(model)) {
            if (const auto cached = parametersFromCache(id, parameterSetId); !cached.document().isEmpty())
                model = cached;
        }
        // Judged by the document and not by the error code, so a local copy goes out like a fresh
        // answer.
        if (model.document().isEmpty())
            call(callback, errorObject(qml, model.errorCode(), model.errorString(), model.equipmentId()));
        else
            call(callback, parametersObject(qml, model));
    });
}

void VehicleParameterService::fetchParameterHistory(const QString &equipmentId, const QJSValue &callback)
{
    QPointer<QJSEngine> qml = ValkornMobile::qmlEngine(this);
    if (SOFT_ASSERT(lcParameterService(), qml != nullptr))
        return;
    if (SOFT_ASSERT(lcParameterService(), callback.isCallable()))
        return;
    if (SOFT_ASSERT_COMPARE(lcParameterService(), equipmentId, !=, DtsClient::defaultEquipmentId()))
        return;
    const auto id = ValkornMobile::trimmed(equipmentId);
    // The script gets the id back exactly as it passed it, so that it can match the answer to its
    // call; the trimmed one is for the local copy.
    fetchParameterHistory(equipmentId, [this, qml, callback, equipmentId, id](HistoryModel model) {
        if (!qml)
            return;
        // A copy without sets would tell an unreached service as one that holds none.
        if (mayUseCache(model)) {
            if (const auto cached = parameterHistoryFromCache(id); !cached.history().isEmpty())
                model = cached;
        }
        // A body for which the service answered 204 has a document with just its id, so the script
        // gets an empty history here and no error.
        if (model.document().isEmpty())
            call(callback, errorObject(qml, model.errorCode(), model.errorString(), equipmentId));
        else
            call(callback, historyObject(qml, model, equipmentId));
    });
}

} // namespace OrvoControl
