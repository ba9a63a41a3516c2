#include "postponedrequestprocessor_p.h"

#include "abstractwebservicerequest.h"
#include "globalaccessors.h"
#include "httpsupport.h"
#include "networkservice.h"
#include "platformservice.h"
#include "profileservice.h"
#include "softassert.h"
#include "localfile.h"
#include "storagefull_p.h"
#include "webservicesettings_p.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

template class ValkornMobile::Service<OrvoControl::PostponedRequestProcessor>;

namespace OrvoControl {

using WebService::lcServiceRequest;

namespace {

constexpr int PassInterval = 300000;
// A request is given up after this many failed resends or this many days in the queue, and
// the queue keeps at most this many requests, dropping the oldest: a row that can never be
// delivered must not be retried for ever, nor the file grow without end.
constexpr int MaximumAttempts = 1000;
constexpr int MaximumAgeDays = 30;
constexpr int MaximumRows = 200;
const auto ConnectionName = QStringLiteral("Valkorn::OrvoControl::WebService::pending");
const auto FileName = QStringLiteral("pending-requests.db");
const auto SchemaFileName = QStringLiteral(":/com.valkorn.orvocontrol/sql/pendingrequests.sql");
// An unreadable queue gives no count of what it held. Whether a new queue could be made is
// told apart, where it could not (a full disk).
const auto &QueueFile = ValkornMobile::LocalFile::keep(
        {"pending-requests.db", ValkornMobile::KeptFile::Cache, "OrvoControl::AbstractWebServiceRequest",
         QT_TRANSLATE_NOOP("OrvoControl::AbstractWebServiceRequest",
                           "the requests waiting to be sent to the web service"),
         QT_TRANSLATE_NOOP("OrvoControl::AbstractWebServiceRequest",
                           "The queue of requests waiting to be sent to the web service (%1) could not be read: the "
                           "requests it held will not be sent, and how many there were cannot be known. The damaged "
                           "file has been kept as %2.")});
// Said of a request that could not be queued.
const char *const NotQueuedConsequence =
        QT_TRANSLATE_NOOP("OrvoControl::AbstractWebServiceRequest",
                          "The requests that could not be queued are kept while the program runs and queued again "
                          "every few minutes; they are lost if the program ends before that succeeds.");

// Why the last opening of the queue found no key, for the words of a failure; None where it
// found one. GUI thread.
ValkornMobile::FileFault s_keyFault = ValkornMobile::FileFault::None;

// Requests that could neither be sent nor queued, in the order they came; they are queued
// again at every pass. GUI thread.
struct UnqueuedRequest
{
    QString serviceName;
    QDateTime timestamp;
    QByteArray data;
};

QList<UnqueuedRequest> &unqueuedRequests()
{
    static QList<UnqueuedRequest> requests;
    return requests;
}

// Resent by the program on its own; what fails waits for the next pass.
const ValkornMobile::WebRequest &ApprovalResend = ValkornMobile::WebRequest::declare(
        {"parameter approval", "OrvoControl::AbstractWebServiceRequest",
         QT_TRANSLATE_NOOP("OrvoControl::AbstractWebServiceRequest",
                           "A parameter change waiting for approval could not be sent to VALKORN; it stays queued."),
         ValkornMobile::RequestFailure::ProfileCredentials, ValkornMobile::WebRequest::Log});
const ValkornMobile::WebRequest &ReportResend = ValkornMobile::WebRequest::declare(
        {"postponed report", "OrvoControl::AbstractWebServiceRequest",
         QT_TRANSLATE_NOOP("OrvoControl::AbstractWebServiceRequest",
                           "A report waiting to be sent could not be sent to VALKORN; it stays queued."),
         ValkornMobile::RequestFailure::ProfileCredentials, ValkornMobile::WebRequest::Log});

bool isJsonService(const QString &serviceName)
{
    return serviceName.startsWith(QLatin1String("/api/"));
}

QSqlDatabase openQueue(ValkornMobile::DatabaseOpenMode openMode, ValkornMobile::FileFault *fault = nullptr)
{
    const auto folder = ValkornMobile::PlatformService::cacheLocation();
    if (openMode == ValkornMobile::DatabaseOpenMode::CreateIfNeeded)
        folder.mkpath(QStringLiteral("."));
    return AbstractWebServiceRequest::postponedRequestDatabase(ConnectionName, folder.filePath(FileName), openMode,
                                                               fault);
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
const char *accessibilityText(QNetworkAccessManager::NetworkAccessibility accessibility)
{
    switch (accessibility) {
    case QNetworkAccessManager::UnknownAccessibility:
        return "UnknownAccessibility";
    case QNetworkAccessManager::NotAccessible:
        return "NotAccessible";
    case QNetworkAccessManager::Accessible:
        return "Accessible";
    }
    return "?";
}
QT_WARNING_POP

void logInterfaces(QtMsgType type)
{
    for (const auto &interface : QNetworkInterface::allInterfaces()) {
        QStringList addresses;
        for (const auto &entry : interface.addressEntries())
            addresses.append(entry.ip().toString());
        const auto text = QStringLiteral("%1: [%2] flags=0x%3")
                                  .arg(interface.name(), addresses.join(QLatin1String(", ")))
                                  .arg(static_cast<int>(interface.flags()), 0, 16);
        if (type == QtInfoMsg)
            qCInfo(lcServiceRequest, "%ls", qUtf16Printable(text));
        else
            qCDebug(lcServiceRequest, "%ls", qUtf16Printable(text));
    }
}

enum class Resend {
    Delivered,
    Unanswered,         // nothing came back, a server error (5xx), or an answer that is none
    CredentialsRefused, // 401, 403: it goes again with the right credentials
    Refused,            // the service answered and refused the request itself
};

// The resend's verdict, and the service's words where it refused. A resend is delivered
// only when its reply would have passed as the answer to a first send: a JSON call answered
// 204, or 2xx with a JSON document; an XML request answered with its response root and the
// result state "ok". An answer that is no answer of the service (a proxy's page, a cut
// document) is no verdict: the request stays for another try, as it does whenever the
// program cannot tell what the service did.
Resend judgeResend(const QString &serviceName, const QByteArray &request, QNetworkReply *reply, const QByteArray &answer,
                   QString *unreadable)
{
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 401 || status == 403)
        return Resend::CredentialsRefused;
    if (status >= 400 && status <= 499)
        return Resend::Refused;
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return Resend::Unanswered;
    if (isJsonService(serviceName)) {
        if (status == 204 || answer.trimmed().isEmpty())
            return Resend::Delivered;
        QJsonParseError error;
        QJsonDocument::fromJson(answer, &error);
        if (error.error == QJsonParseError::NoError)
            return Resend::Delivered;
        *unreadable = error.errorString();
        return Resend::Unanswered;
    }

    QDomDocument requestDocument;
    QDomDocument answerDocument;
    if (!answerDocument.setContent(answer, unreadable))
        return Resend::Unanswered;
    auto expectedRoot = requestDocument.setContent(request) ? requestDocument.documentElement().tagName() : QString{};
    expectedRoot.chop(int(qstrlen("Request")));
    const auto root = answerDocument.documentElement();
    if (expectedRoot.isEmpty() || root.tagName() != expectedRoot + QLatin1String("Response")) {
        *unreadable = root.tagName();
        return Resend::Unanswered;
    }
    return createResultFromResponse(root).value(QStringLiteral("resultState")).toString() == QLatin1String("ok")
                   ? Resend::Delivered
                   : Resend::Refused;
}

// The hold that keeps a refused request out of the passes until the user decides.
QString refusedHold(qint64 rowId)
{
    return QStringLiteral("refused:%1").arg(rowId);
}

// The service's words, as far as a person can read them in a message.
QString answerWords(const QByteArray &answer)
{
    constexpr int MaximumLength = 400;
    auto words = QString::fromUtf8(answer).simplified();
    if (words.size() > MaximumLength)
        words = words.left(MaximumLength) + QChar(0x2026);
    return words;
}

// Within the caller's transaction.
bool deletePendingRow(QSqlDatabase database, qint64 rowId, QSqlError *error = nullptr)
{
    for (const auto statement : {"DELETE FROM PendingRequest WHERE rowId = :rowId",
                                 "DELETE FROM PendingRequestOrigin WHERE request = :rowId",
                                 "DELETE FROM PendingRequestAttempt WHERE request = :rowId",
                                 "DELETE FROM PendingRequestHold WHERE request = :rowId",
                                 "DELETE FROM PendingRequestRefusal WHERE request = :rowId"}) {
        QSqlQuery query{database};
        const bool prepared = query.prepare(QLatin1String{statement});
        query.bindValue(QStringLiteral(":rowId"), rowId);
        if (!prepared || !query.exec()) {
            qCWarning(lcServiceRequest, "Could not delete postponed request: %ls", qUtf16Printable(query.lastError().text()));
            if (error)
                *error = query.lastError();
            return false;
        }
    }
    return true;
}

} // namespace

PostponedRequestEvents *PostponedRequestEvents::instance()
{
    static PostponedRequestEvents events;
    return &events;
}

QSqlDatabase AbstractWebServiceRequest::postponedRequestDatabase(const QString &connectionName, const QString &fileName,
                                                                 ValkornMobile::DatabaseOpenMode openMode,
                                                                 ValkornMobile::FileFault *fault)
{
    using ValkornMobile::FileFault;
    using ValkornMobile::LocalFile;
    auto cause = FileFault::None;
    const auto result = [&](const QSqlDatabase &database) {
        if (fault)
            *fault = cause;
        return database;
    };
    s_keyFault = FileFault::None;
    // A folder or a pipe in the queue's place is told as what it is, whatever the key.
    if (const auto kind = LocalFile::check(fileName); kind == FileFault::NotRegularFile) {
        cause = kind;
        LocalFile::tell(lcServiceRequest(), QueueFile, fileName, LocalFile::Writing, cause, NotQueuedConsequence);
        return result({});
    }
    const auto key = WebService::pendingRequestsKey(&s_keyFault);
    if (!key) {
        // Without a key kept in the settings the queue could not be read at the next start.
        // The queue's own file is not at fault: the settings are.
        cause = s_keyFault;
        LocalFile::tellKeyLost(lcServiceRequest(), QueueFile, fileName, s_keyFault, NotQueuedConsequence);
        return result({});
    }

    const auto open = [&] {
        return ValkornMobile::database(lcServiceRequest(), connectionName, fileName, SchemaFileName, *key, openMode,
                                       ValkornMobile::DatabaseEncryptionMode::ForceEncryption, &cause);
    };
    auto database = open();
    // A queue that no longer opens (its key lost with the settings, the file damaged) would
    // refuse every later postponement: it is kept aside for a look by hand, and a new one
    // takes its place. One that could not be made, or lies on a full or read-only disk, is
    // not damaged and stays as it is.
    if (!database.isOpen() && cause == FileFault::Damaged && LocalFile::moveAside(lcServiceRequest(), QueueFile, fileName))
        database = open();
    if (!database.isOpen() && cause != FileFault::Missing)
        LocalFile::tell(lcServiceRequest(), QueueFile, fileName, LocalFile::Writing, cause, NotQueuedConsequence);
    return result(database);
}

bool AbstractWebServiceRequest::retryLater(SerializationFlags flags, QString *failure)
{
    const auto document = createRequestXmlDocument(flags);
    if (const auto code = std::get_if<ErrorCode>(&document)) {
        // Reported without finishing: a request that is only queued keeps its state.
        announceError(*code, tr("Request creation failed"));
        return false;
    }
    return queueFailedRequest(m_serviceName, m_timestamp, std::get<QByteArray>(document), failure);
}

namespace {

QString writeFailure(const QSqlError &error)
{
    return writeFailureText(error, AbstractWebServiceRequest::tr("The queue of requests waiting to be sent could not be written: %1"));
}

QString openFailure(ValkornMobile::FileFault fault)
{
    using ValkornMobile::FileFault;
    if (s_keyFault == FileFault::Damaged)
        return AbstractWebServiceRequest::tr("The queue of requests waiting to be sent could not be opened: its key "
                                             "in the settings cannot be read.");
    if (s_keyFault != FileFault::None) {
        return AbstractWebServiceRequest::tr("The queue of requests waiting to be sent could not be opened: its key "
                                             "cannot be saved in the settings: %1.")
                .arg(ValkornMobile::LocalFile::reason(s_keyFault));
    }
    if (fault == FileFault::None || fault == FileFault::Other || fault == FileFault::Missing)
        return openFailureText(AbstractWebServiceRequest::tr("The queue of requests waiting to be sent could not be opened."));
    return AbstractWebServiceRequest::tr("The queue of requests waiting to be sent could not be opened: %1.")
            .arg(ValkornMobile::LocalFile::reason(fault));
}

bool postpone(const QString &hold, const QString &serviceName, const QDateTime &timestamp, const QByteArray &data,
              QString *failure)
{
    qCInfo(lcServiceRequest, "Postponing %ls request%ls", qUtf16Printable(serviceName),
           qUtf16Printable(hold.isEmpty() ? QString{} : QStringLiteral(" held as %1").arg(hold)));

    // The password stays out of the file: it is put back when the request is resent, and
    // only for the customer it was made for.
    QString customerId;
    auto body = data;
    if (isJsonService(serviceName)) {
        if (const auto profile = ProfileService::get())
            customerId = profile->customerId();
    } else if (const auto stripped = WebService::withUserPassword(data, {}, &customerId); !stripped.isNull()) {
        body = stripped;
    }

    auto fault = ValkornMobile::FileFault::None;
    auto database = openQueue(ValkornMobile::DatabaseOpenMode::CreateIfNeeded, &fault);
    if (!database.isValid()) {
        qCWarning(lcServiceRequest, "Could not postpone request: the queue cannot be opened (%ls)",
                  qUtf16Printable(ValkornMobile::LocalFile::logReason(fault)));
        if (failure)
            *failure = openFailure(fault);
        return false;
    }

    const auto fail = [&database, failure](const QSqlError &error) {
        qCWarning(lcServiceRequest, "Could not postpone request: %ls", qUtf16Printable(error.text()));
        database.rollback();
        const auto path = database.databaseName();
        ValkornMobile::LocalFile::tell(lcServiceRequest(), QueueFile, path, ValkornMobile::LocalFile::Writing,
                                       ValkornMobile::LocalFile::faultOf(error, path), NotQueuedConsequence);
        if (failure)
            *failure = writeFailure(error);
        return false;
    };

    database.transaction();
    QSqlQuery insert{database};
    if (!insert.prepare(QStringLiteral("INSERT INTO PendingRequest(service, timestamp, data) VALUES(:service, :timestamp, :data)")))
        return fail(insert.lastError());
    insert.bindValue(QStringLiteral(":service"), serviceName);
    // In UTC: a local time is stored without its offset and would come back an hour off
    // around the end of summer time.
    insert.bindValue(QStringLiteral(":timestamp"), timestamp.toUTC());
    insert.bindValue(QStringLiteral(":data"), body);
    if (!insert.exec())
        return fail(insert.lastError());

    QSqlQuery origin{database};
    if (!origin.prepare(QStringLiteral("INSERT OR REPLACE INTO PendingRequestOrigin(request, endpoint, customerId) "
                                       "VALUES(:request, :endpoint, :customerId)")))
        return fail(origin.lastError());
    origin.bindValue(QStringLiteral(":request"), insert.lastInsertId());
    origin.bindValue(QStringLiteral(":endpoint"), AbstractWebServiceRequest::baseUrl().toString());
    origin.bindValue(QStringLiteral(":customerId"), customerId.isNull() ? QLatin1String("") : customerId);
    if (!origin.exec())
        return fail(origin.lastError());

    QSqlQuery attempts{database};
    if (!attempts.prepare(QStringLiteral("INSERT OR REPLACE INTO PendingRequestAttempt(request, attempts, queued) "
                                         "VALUES(:request, 0, :queued)")))
        return fail(attempts.lastError());
    attempts.bindValue(QStringLiteral(":request"), insert.lastInsertId());
    attempts.bindValue(QStringLiteral(":queued"), QDateTime::currentDateTimeUtc());
    if (!attempts.exec())
        return fail(attempts.lastError());

    if (!hold.isEmpty()) {
        QSqlQuery held{database};
        if (!held.prepare(QStringLiteral("INSERT OR REPLACE INTO PendingRequestHold(request, hold) VALUES(:request, :hold)")))
            return fail(held.lastError());
        held.bindValue(QStringLiteral(":request"), insert.lastInsertId());
        held.bindValue(QStringLiteral(":hold"), hold);
        if (!held.exec())
            return fail(held.lastError());
    }

    QSqlQuery oldest{database};
    if (!oldest.exec(QStringLiteral("SELECT rowId, service, timestamp FROM PendingRequest ORDER BY rowId DESC LIMIT -1 OFFSET %1")
                             .arg(MaximumRows)))
        return fail(oldest.lastError());
    while (oldest.next()) {
        qCWarning(lcServiceRequest, "Dropping the postponed %ls request from %ls: the queue holds no more than %d requests",
                  qUtf16Printable(oldest.value(1).toString()),
                  qUtf16Printable(oldest.value(2).toDateTime().toString(Qt::ISODate)), MaximumRows);
        QSqlError error;
        if (!deletePendingRow(database, oldest.value(0).toLongLong(), &error))
            return fail(error);
    }

    if (!database.commit())
        return fail(database.lastError());
    return true;
}

// Releases (lets the next pass send them) or drops the requests of a hold.
bool changeHeldRequests(const QString &hold, bool drop, QString *failure)
{
    auto database = openQueue(ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid()) {
        // No queue, no held request; a queue that is there and does not open is a failure.
        if (!QFile::exists(ValkornMobile::PlatformService::cacheLocation().filePath(FileName)))
            return true;
        if (failure)
            *failure = openFailure(ValkornMobile::FileFault::Other);
        return false;
    }
    const auto fail = [&database, failure, drop](const QSqlError &error) {
        qCWarning(lcServiceRequest, "Could not %s held postponed requests: %ls", drop ? "drop" : "release",
                  qUtf16Printable(error.text()));
        database.rollback();
        if (failure)
            *failure = writeFailure(error);
        return false;
    };

    database.transaction();
    QSqlQuery rows{database};
    rows.prepare(QStringLiteral("SELECT request FROM PendingRequestHold WHERE hold = :hold"));
    rows.bindValue(QStringLiteral(":hold"), hold);
    if (!rows.exec())
        return fail(rows.lastError());
    QList<qint64> held;
    while (rows.next())
        held.append(rows.value(0).toLongLong());
    rows.finish();
    for (const auto rowId : std::as_const(held)) {
        QSqlError error;
        if (drop && !deletePendingRow(database, rowId, &error))
            return fail(error);
    }
    QSqlQuery unmark{database};
    unmark.prepare(QStringLiteral("DELETE FROM PendingRequestRefusal WHERE request IN "
                                  "(SELECT request FROM PendingRequestHold WHERE hold = :hold)"));
    unmark.bindValue(QStringLiteral(":hold"), hold);
    if (!unmark.exec())
        return fail(unmark.lastError());
    QSqlQuery release{database};
    release.prepare(QStringLiteral("DELETE FROM PendingRequestHold WHERE hold = :hold"));
    release.bindValue(QStringLiteral(":hold"), hold);
    if (!release.exec())
        return fail(release.lastError());
    if (!database.commit())
        return fail(database.lastError());
    qCInfo(lcServiceRequest, "%s %d postponed request(s) held as %ls", drop ? "Dropped" : "Released", int(held.size()),
           qUtf16Printable(hold));
    return true;
}

} // namespace

bool AbstractWebServiceRequest::queueFailedRequest(const QString &serviceName, const QDateTime &timestamp,
                                                   const QByteArray &data, QString *failure)
{
    if (postpone({}, serviceName, timestamp, data, failure))
        return true;
    unqueuedRequests().append({serviceName, timestamp, data});
    return false;
}

bool AbstractWebServiceRequest::queueHeldRequest(const QString &hold, const QString &serviceName,
                                                 const QDateTime &timestamp, const QByteArray &data, QString *failure)
{
    if (SOFT_ASSERT(lcServiceRequest, !hold.isEmpty()))
        return false;
    return postpone(hold, serviceName, timestamp, data, failure);
}

bool AbstractWebServiceRequest::releaseHeldRequests(const QString &hold, QString *failure)
{
    if (!changeHeldRequests(hold, false, failure))
        return false;
    // The service may have come back while the request was held.
    sendPostponedRequestsSoon();
    return true;
}

void AbstractWebServiceRequest::sendPostponedRequestsSoon()
{
    if (const auto processor = PostponedRequestProcessor::get(ValkornMobile::ServiceBase::CheckForDestruction))
        processor->sendSoon();
}

QList<AbstractWebServiceRequest::HeldRequest> AbstractWebServiceRequest::heldRequests()
{
    QList<HeldRequest> held;
    auto database = openQueue(ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return held;
    QSqlQuery query{database};
    if (!query.exec(QStringLiteral("SELECT hold, service, data FROM PendingRequestHold "
                                   "JOIN PendingRequest ON PendingRequest.rowId = PendingRequestHold.request "
                                   "ORDER BY PendingRequestHold.request"))) {
        qCWarning(lcServiceRequest, "Could not read the held postponed requests: %ls", qUtf16Printable(query.lastError().text()));
        return held;
    }
    while (query.next())
        held.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toByteArray()});
    return held;
}

bool AbstractWebServiceRequest::dropHeldRequests(const QString &hold, QString *failure)
{
    return changeHeldRequests(hold, true, failure);
}

QList<AbstractWebServiceRequest::RefusedRequest> AbstractWebServiceRequest::refusedRequests()
{
    QList<RefusedRequest> refused;
    auto database = openQueue(ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return refused;
    QSqlQuery query{database};
    if (!query.exec(QStringLiteral("SELECT PendingRequest.rowId, service, timestamp, status, answer, data "
                                   "FROM PendingRequestRefusal "
                                   "JOIN PendingRequest ON PendingRequest.rowId = PendingRequestRefusal.request "
                                   "ORDER BY PendingRequest.rowId"))) {
        qCWarning(lcServiceRequest, "Could not read the refused postponed requests: %ls",
                  qUtf16Printable(query.lastError().text()));
        return refused;
    }
    while (query.next()) {
        const auto service = query.value(1).toString();
        const auto data = query.value(5).toByteArray();
        refused.append({query.value(0).toLongLong(), service, query.value(2).toDateTime(), query.value(3).toInt(),
                        query.value(4).toString(), describeQueued(service, data)});
    }
    return refused;
}

bool AbstractWebServiceRequest::resendRefusedRequest(qint64 id, QString *failure)
{
    return releaseHeldRequests(refusedHold(id), failure);
}

bool AbstractWebServiceRequest::dropRefusedRequest(qint64 id, QString *failure)
{
    return dropHeldRequests(refusedHold(id), failure);
}

QString AbstractWebServiceRequest::describeQueued(const QString &serviceName, const QByteArray &data)
{
    if (isJsonService(serviceName)) {
        const auto document = QJsonDocument::fromJson(data).object();
        const auto equipmentId = document.value(QLatin1String{"equipmentId"}).toString();
        QStringList values;
        for (const auto &element : document.value(QLatin1String{"values"}).toArray()) {
            const auto value = element.toObject();
            values.append(QStringLiteral("%1 = %2").arg(value.value(QLatin1String{"parameterIdentifier"}).toInt())
                                  .arg(QString::fromLatin1(
                                          QByteArray::fromBase64(value.value(QLatin1String{"data"}).toString().toLatin1())
                                                  .toHex(' '))));
        }
        return tr("The parameter change of the body %1 (%2)").arg(equipmentId, values.join(QLatin1String("; ")));
    }
    QDomDocument document;
    document.setContent(data);
    const auto equipmentNumber = document.documentElement()
                                         .firstChildElement(QStringLiteral("vehicle"))
                                         .firstChildElement(QStringLiteral("equipmentNumber"))
                                         .text();
    return equipmentNumber.isEmpty() ? tr("The report \"%1\"").arg(serviceName)
                                     : tr("The report \"%1\" of the body %2").arg(serviceName, equipmentNumber);
}

PostponedRequestProcessor::PostponedRequestProcessor(QObject *parent)
    : QObject{parent}
{
    m_timer.setInterval(PassInterval);
    connect(&m_timer, &QTimer::timeout, this, &PostponedRequestProcessor::findPostponedRequests);
    if (const auto profile = ProfileService::get())
        connect(profile, &ProfileService::credentialsChanged, this, &PostponedRequestProcessor::credentialsChanged);

    const auto manager = ValkornMobile::networkAccessManager();
    if (!manager)
        return;

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(manager, &QNetworkAccessManager::networkAccessibleChanged, this,
            &PostponedRequestProcessor::networkAccessibleChanged);
    qCInfo(lcServiceRequest, "initial network status: %s", accessibilityText(manager->networkAccessible()));
    QT_WARNING_POP
    logInterfaces(QtDebugMsg);
}

void PostponedRequestProcessor::start()
{
    if (!m_timer.isActive() && !m_passRunning)
        findPostponedRequests();
}

void PostponedRequestProcessor::sendSoon()
{
    // A pass under way read its rows at its start: one released since waits for the next.
    if (m_passRunning) {
        m_passAgain = true;
        return;
    }
    if (!m_waitingForCredentials)
        QTimer::singleShot(0, this, [this] {
            if (!m_passRunning)
                findPostponedRequests();
        });
}

void PostponedRequestProcessor::findPostponedRequests()
{
    qCDebug(lcServiceRequest, "searching for postponed requests to send");
    if (SOFT_ASSERT(lcServiceRequest, !m_passRunning))
        return;

    m_timer.stop();
    // At start the first request is made before the secret store has answered.
    const auto profile = ProfileService::get();
    m_waitingForCredentials = profile && profile->isPasswordPending();
    if (m_waitingForCredentials) {
        qCInfo(lcServiceRequest, "postponed requests wait for the password from the secret store");
        return;
    }
    m_passRunning = true;
    m_pass.clear();
    m_keptForPassword = 0;
    m_refusedPassword = 0;

    queueUnqueuedRequests();
    if (!m_database.isValid())
        m_database = openQueue(ValkornMobile::DatabaseOpenMode::DoNotCreate);

    if (m_database.isValid()) {
        // Read whole before the first resend, so that deleting rows never runs under an
        // open selection.
        // Bodies are read one at a time, as each row is sent.
        QSqlQuery query{m_database};
        if (!query.exec(QStringLiteral("SELECT PendingRequest.rowId, service, timestamp, "
                                       "PendingRequestOrigin.request, endpoint, customerId, attempts, queued FROM PendingRequest "
                                       "LEFT JOIN PendingRequestOrigin ON PendingRequestOrigin.request = PendingRequest.rowId "
                                       "LEFT JOIN PendingRequestAttempt ON PendingRequestAttempt.request = PendingRequest.rowId "
                                       "WHERE PendingRequest.rowId NOT IN (SELECT request FROM PendingRequestHold) "
                                       "ORDER BY PendingRequest.rowId"))) {
            qCWarning(lcServiceRequest, "Could not execute postponed requests query: %ls",
                      qUtf16Printable(query.lastError().text()));
        }
        while (query.next()) {
            Row row;
            row.rowId = query.value(0).toLongLong();
            row.service = query.value(1).toString();
            row.timestamp = query.value(2).toDateTime();
            row.hasOrigin = !query.value(3).isNull();
            row.endpoint = QUrl{query.value(4).toString()};
            row.customerId = query.value(5).toString();
            row.attempts = query.value(6).toInt();
            // Rows of older builds count their age from the request's creation.
            row.queued = query.value(7).isNull() ? row.timestamp : query.value(7).toDateTime();
            m_pass.append(row);
        }
    }
    sendNextPostponedRequest();
}

void PostponedRequestProcessor::sendNextPostponedRequest()
{
    while (!m_pass.isEmpty()) {
        auto row = m_pass.takeFirst();
        const auto timestampText = row.timestamp.toString(Qt::ISODate);
        if (row.attempts >= MaximumAttempts || row.queued.daysTo(QDateTime::currentDateTimeUtc()) > MaximumAgeDays) {
            // Not dropped unsaid: the user decides, as for a request the service refused.
            qCWarning(lcServiceRequest, "Giving up the postponed %ls request from %ls after %d attempts",
                      qUtf16Printable(row.service), qUtf16Printable(timestampText), row.attempts);
            row.data = readBody(row.rowId);
            holdRefused(row, 0, AbstractWebServiceRequest::tr("It could not be delivered in %n attempt(s).", "", row.attempts));
            continue;
        }
        qCInfo(lcServiceRequest, "Resending postponed %ls request that failed on %ls", qUtf16Printable(row.service),
               qUtf16Printable(timestampText));
        row.data = readBody(row.rowId);
        if (row.data.isNull())
            continue;

        const auto profile = ProfileService::get();
        const auto currentCustomer = profile ? profile->customerId() : QString{};
        const auto anonymous = ProfileService::anonymousUserId();
        const auto endpoint = row.hasOrigin ? row.endpoint : AbstractWebServiceRequest::baseUrl();

        // Never send a request under the credentials of another user than the one who
        // made it; the row waits until that user is signed in again.
        auto body = row.data;
        QByteArray credentials;
        if (isJsonService(row.service)) {
            if (!row.hasOrigin || row.customerId != currentCustomer) {
                qCInfo(lcServiceRequest, "Keeping postponed %ls request of another customer", qUtf16Printable(row.service));
                continue;
            }
            if (!AbstractWebServiceRequest::canSendJsonRequests()) {
                qCInfo(lcServiceRequest, "Keeping postponed %ls request until a customer signs in", qUtf16Printable(row.service));
                continue;
            }
            if (!profile->hasCredentials()) {
                keepForPassword(row);
                continue;
            }
            credentials = AbstractWebServiceRequest::basicCredentials(currentCustomer, profile->password());
        } else if (row.hasOrigin && !row.customerId.isEmpty()) {
            // A body without a user section has no credentials to put back.
            QString password;
            if (row.customerId == anonymous) {
                password = WebService::anonymousPassword(anonymous);
            } else if (row.customerId == currentCustomer && profile) {
                if (!profile->hasCredentials()) {
                    keepForPassword(row);
                    continue;
                }
                password = profile->password();
            } else {
                qCInfo(lcServiceRequest, "Keeping postponed %ls request of another customer", qUtf16Printable(row.service));
                continue;
            }
            if (const auto withPassword = WebService::withUserPassword(row.data, password); !withPassword.isNull())
                body = withPassword;
        }

        const auto &kind = isJsonService(row.service) ? ApprovalResend : ReportResend;
        const auto reply = AbstractWebServiceRequest::startRequest(&kind, row.service, row.timestamp, body, endpoint,
                                                                   credentials);
        if (!reply)
            break;
        if (const auto network = ValkornMobile::NetworkService::get())
            network->startPrivacyTracking(reply);
        connect(reply, &QNetworkReply::finished, this, [this, row, reply] { resendFinished(row, reply); });
        return;
    }

    if (m_keptForPassword == 0) {
        m_toldKeptForPassword = false;
    } else if (!m_toldKeptForPassword) {
        m_toldKeptForPassword = true;
        const auto profile = ProfileService::get();
        auto reason = profile ? profile->missingPasswordText() : QString{};
        if (m_refusedPassword > 0)
            reason = tr("VALKORN did not accept the password of the customer id %1.")
                             .arg(profile ? profile->customerId() : QString{});
        emit PostponedRequestEvents::instance()->requestsWaitForPassword(m_keptForPassword, reason);
    }
    qCDebug(lcServiceRequest, "no postponed requests remaining; sleeping now");
    m_pass.clear();
    restartTimer();
}

// What a full disk kept out of the queue goes in once there is room again; the order stays.
void PostponedRequestProcessor::queueUnqueuedRequests()
{
    auto &requests = unqueuedRequests();
    while (!requests.isEmpty()) {
        const auto &request = requests.first();
        if (!postpone({}, request.serviceName, request.timestamp, request.data, nullptr))
            return;
        qCInfo(lcServiceRequest, "Queued the %ls request from %ls that was kept in memory",
               qUtf16Printable(request.serviceName), qUtf16Printable(request.timestamp.toString(Qt::ISODate)));
        requests.removeFirst();
    }
}

int AbstractWebServiceRequest::unqueuedRequestCount()
{
    return int(unqueuedRequests().size());
}

void PostponedRequestProcessor::keepForPassword(const Row &row)
{
    ++m_keptForPassword;
    qCInfo(lcServiceRequest, "Keeping postponed %ls request from %ls until the password is known",
           qUtf16Printable(row.service), qUtf16Printable(row.timestamp.toString(Qt::ISODate)));
}

// The password the user enters, or the secret store's late answer, lets the waiting rows go.
void PostponedRequestProcessor::credentialsChanged()
{
    const auto profile = ProfileService::get();
    if (m_passRunning || !profile || profile->isPasswordPending())
        return;
    if (m_waitingForCredentials || (m_keptForPassword > 0 && profile->hasCredentials())) {
        // New credentials that the service refuses again are told again.
        m_toldKeptForPassword = false;
        findPostponedRequests();
    }
}

void PostponedRequestProcessor::resendFinished(const Row &row, QNetworkReply *reply)
{
    reply->deleteLater();
    const auto timestampText = row.timestamp.toString(Qt::ISODate);
    const auto answer = reply->isOpen() ? reply->readAll() : QByteArray{};
    TRACE_NETWORK_REPLY(lcServiceRequest, reply, answer, "Resending postponed %ls request from %ls",
                        qUtf16Printable(row.service), qUtf16Printable(timestampText));

    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString unreadable;
    const auto verdict = judgeResend(row.service, row.data, reply, answer, &unreadable);
    const auto failure = ValkornMobile::RequestFailure::of(reply);
    failure.log(lcServiceRequest());
    switch (verdict) {
    case Resend::Delivered:
        qCInfo(lcServiceRequest, "Sending %ls request from %ls has succeeded this time", qUtf16Printable(row.service),
               qUtf16Printable(timestampText));
        deleteRow(row.rowId);
        break;
    case Resend::Unanswered:
        if (!unreadable.isNull())
            ValkornMobile::RequestFailure::malformed(reply, unreadable).log(lcServiceRequest());
        countAttempt(row);
        break;
    case Resend::CredentialsRefused:
        // A refusal of the credentials, not of the request: it goes with the right ones,
        // which the user has to give.
        qCWarning(lcServiceRequest, "The service did not accept the credentials of the postponed %ls request from %ls "
                                    "(HTTP %d); it stays queued",
                  qUtf16Printable(row.service), qUtf16Printable(timestampText), status);
        countAttempt(row);
        ++m_keptForPassword;
        ++m_refusedPassword;
        break;
    case Resend::Refused: {
        // The service would refuse the same document at every later pass; only the user can
        // tell whether it should go again, or be dropped.
        const auto words = answerWords(answer);
        qCWarning(lcServiceRequest, "The service refused the postponed %ls request from %ls (HTTP %d); it stays "
                                    "queued until the user sends it again or drops it",
                  qUtf16Printable(row.service), qUtf16Printable(timestampText), status);
        holdRefused(row, status, failure.failed() ? failure.causeText() + QLatin1Char(' ') + words : words);
        break;
    }
    }
    sendNextPostponedRequest();
}

// Within a transaction of its own: the row leaves the passes, marked with the service's
// words, and the user is told.
void PostponedRequestProcessor::holdRefused(const Row &row, int status, const QString &words)
{
    const auto run = [this](const QString &statement, const QVariantList &values) {
        QSqlQuery query{m_database};
        if (!query.prepare(statement))
            return false;
        for (const auto &value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
        qCWarning(lcServiceRequest, "Could not mark the postponed request as refused: %ls",
                  qUtf16Printable(query.lastError().text()));
        return false;
    };
    m_database.transaction();
    if (run(QStringLiteral("INSERT OR REPLACE INTO PendingRequestRefusal(request, status, answer) VALUES(?, ?, ?)"),
            {row.rowId, status, words})
        && run(QStringLiteral("INSERT OR REPLACE INTO PendingRequestHold(request, hold) VALUES(?, ?)"),
               {row.rowId, refusedHold(row.rowId)})) {
        m_database.commit();
    } else {
        // Unmarked, it goes again at the next pass and is told again then.
        m_database.rollback();
    }
    emit PostponedRequestEvents::instance()->requestRefused(
            {row.rowId, row.service, row.timestamp, status, words, AbstractWebServiceRequest::describeQueued(row.service, row.data)});
}

void PostponedRequestProcessor::deleteRow(qint64 rowId)
{
    m_database.transaction();
    if (deletePendingRow(m_database, rowId))
        m_database.commit();
    else
        m_database.rollback();
}

QByteArray PostponedRequestProcessor::readBody(qint64 rowId)
{
    QSqlQuery query{m_database};
    query.prepare(QStringLiteral("SELECT data FROM PendingRequest WHERE rowId = :rowId"));
    query.bindValue(QStringLiteral(":rowId"), rowId);
    if (!query.exec() || !query.next()) {
        qCWarning(lcServiceRequest, "Could not read postponed request: %ls", qUtf16Printable(query.lastError().text()));
        return {};
    }
    auto body = query.value(0).toByteArray();
    if (body.isNull())
        body = QByteArray{""};
    return body;
}

void PostponedRequestProcessor::countAttempt(const Row &row)
{
    QSqlQuery query{m_database};
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO PendingRequestAttempt(request, attempts, queued) "
                                 "VALUES(:rowId, :attempts, :queued)"));
    query.bindValue(QStringLiteral(":rowId"), row.rowId);
    query.bindValue(QStringLiteral(":attempts"), row.attempts + 1);
    query.bindValue(QStringLiteral(":queued"), row.queued);
    if (!query.exec())
        qCWarning(lcServiceRequest, "Could not count the attempt of a postponed request: %ls",
                  qUtf16Printable(query.lastError().text()));
}

void PostponedRequestProcessor::restartTimer()
{
    m_passRunning = false;
    m_timer.start();
    if (std::exchange(m_passAgain, false))
        sendSoon();
}

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
void PostponedRequestProcessor::networkAccessibleChanged(QNetworkAccessManager::NetworkAccessibility accessible)
{
    qCInfo(lcServiceRequest, "network status changed: %s", accessibilityText(accessible));
    logInterfaces(QtInfoMsg);

    if (accessible != QNetworkAccessManager::NotAccessible && !m_passRunning) {
        qCInfo(lcServiceRequest, "network became available; immediately processing postponed requests");
        findPostponedRequests();
    }
}

QT_WARNING_POP

} // namespace OrvoControl
