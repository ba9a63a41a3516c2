/*
 * Turns a finished reply into a cause, and the cause into words for the user or the log.
 * RequestFailure::of() hands the reply to judge(), where the first matching test wins, and then to
 * asItsKind(), which ties the result to the declared kind of request. Kinds sit in one
 * process-wide list behind a mutex and are recognised by address: declare() stores a copy, mark()
 * writes that copy's address onto a request, and WebRequest::of() finds it again from the reply's
 * request. A request therefore has to be marked before it is sent.
 */
#include "requestfailure.h"

#include "logredaction.h"
#include "metaenum.h"
#include "networkaccessibility.h"
#include "onlinestatus.h"
#include "platformservice.h"
#include "replysizelimit.h"
#include "toldwarnings.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkReply>

#include <deque>
#include <mutex>

namespace ValkornMobile {

namespace {

std::chrono::milliseconds s_transferTimeout{30000};

// Beside the cloud library's start time (UserMax - 256).
constexpr auto KindAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::UserMax - 255);

// Entries are only ever appended, never changed or removed, so a pointer to one stays good after
// the mutex is released.
struct Kinds
{
    std::mutex mutex;
    // A deque keeps every declared kind where it is while more are added.
    std::deque<WebRequest> kinds;
};

Kinds &kinds()
{
    // Allocated once and not deleted, so kinds held by address elsewhere outlast the destruction
    // of static objects at exit.
    static const auto declared = new Kinds;
    return *declared;
}

// Expects a status of 400 or more, as judge() ensures. Codes without a case of their own split at
// 500: 429 becomes Refused, 501 becomes ServiceFailed.
RequestFailure::Cause causeOfStatus(int status)
{
    using Failure = RequestFailure;
    switch (status) {
    case 401:
        return Failure::SignInRefused;
    case 403:
        return Failure::PermissionDenied;
    case 404:
    case 410:
        return Failure::NotFound;
    // A 4xx code, but sent by the proxy and not by the service, so it must not be told as a
    // refusal of the service.
    case 407:
        return Failure::ProxyFailed;
    case 502:
    case 503:
    case 504:
        return Failure::ServiceUnavailable;
    default:
        return status >= 500 ? Failure::ServiceFailed : Failure::Refused;
    }
}

// A reply that carries no HTTP status never reached the service; Qt's error says why.
RequestFailure::Cause causeOfTransport(const QNetworkReply *reply)
{
    using Failure = RequestFailure;
    const auto error = reply->error();
    // Qt numbers its proxy errors in one block that ends with UnknownProxyError, so the range also
    // takes in the proxy's time-out and its demand for authentication.
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return Failure::ProxyFailed;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return Failure::ConnectionRefused;
    case QNetworkReply::HostNotFoundError:
        return Failure::HostNotFound;
    case QNetworkReply::TimeoutError:
        return Failure::TimedOut;
    case QNetworkReply::OperationCanceledError:
        // Qt ends a request that passed its transfer time-out as if it had been aborted.
        return reply->request().transferTimeout() > 0 ? Failure::TimedOut : Failure::Cancelled;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    // The connection broke off after the body went out, and the body refused to be sent
    // again: only the program sends a request again.
    case QNetworkReply::ContentReSendError:
        return Failure::ConnectionLost;
    case QNetworkReply::SslHandshakeFailedError:
        return Failure::SecureConnectionFailed;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return Failure::Offline;
    default:
        return Failure::OtherFailure;
    }
}

} // namespace

RequestFailure::RequestFailure(Cause cause, const QUrl &url, int httpStatus, const QString &detail, Credentials credentials)
    : m_cause{cause}
    , m_url{url}
    , m_httpStatus{httpStatus}
    , m_detail{detail}
    , m_credentials{credentials}
{}

// Keeps the address of the kind, not a copy: pass the reference that declare() returned, since
// this object and its copies read the kind later in text() and logText().
RequestFailure::RequestFailure(const WebRequest &request, Cause cause, const QUrl &url, int httpStatus,
                               const QString &detail)
    : RequestFailure{cause, url, httpStatus, detail, request.credentials}
{
    m_request = &request;
}

RequestFailure RequestFailure::of(const QNetworkReply *reply, Credentials credentials)
{
    return asItsKind(judge(reply, credentials), reply);
}

// The reply must not be null here, unlike in of(). The result always counts as failed, so
// asItsKind() never treats it as an answer that clears earlier warnings.
RequestFailure RequestFailure::malformed(const QNetworkReply *reply, const QString &detail)
{
    const auto url = reply->url().isEmpty() ? reply->request().url() : reply->url();
    // Without an HTTP status the attribute is invalid and toInt() gives 0, which this class takes
    // as "no status".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return asItsKind({MalformedAnswer, url, status, detail}, reply);
}

RequestFailure RequestFailure::asItsKind(RequestFailure failure, const QNetworkReply *reply)
{
    const auto kind = reply ? WebRequest::of(reply->request()) : nullptr;
    if (kind && failure.failed()) {
        failure.m_request = kind;
        // The kind's credentials replace those the caller gave to of(), which therefore count only
        // for requests without a mark.
        failure.m_credentials = kind->credentials;
    } else if (kind) {
        // The server answers this kind again: its next failure is news.
        RequestFailure answered{*kind, OtherFailure, reply->url().isEmpty() ? reply->request().url() : reply->url()};
        // The subject is built from the kind's name and the server alone, so the cause given to
        // this temporary failure does not matter. The server must be worked out as judge() does
        // it, or the key would not match the one log() used.
        ToldWarnings::forget(answered.toldSubject());
    }
    return failure;
}

// The key under which log() reports a warning and asItsKind() forgets it. It leaves out cause and
// status, so both sides arrive at the same text.
QString RequestFailure::toldSubject() const
{
    return QStringLiteral("request %1 at %2").arg(QLatin1String(m_request ? m_request->name : ""), server());
}

RequestFailure RequestFailure::judge(const QNetworkReply *reply, Credentials credentials)
{
    // No reply counts as no failure: the default object has the cause NoFailure and an empty
    // address.
    if (!reply)
        return {};
    const auto url = reply->url().isEmpty() ? reply->request().url() : reply->url();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Has to come before the error is looked at: the abort in limitReplySize() leaves
    // OperationCanceledError, which causeOfTransport() would tell as TimedOut or Cancelled. The
    // detail carries the limit in bytes as a plain number, which causeText() reads back.
    if (replyExceededSizeLimit(reply))
        return {AnswerTooLarge, url, status, QString::number(replySizeLimit(reply)), credentials};
    if (reply->error() == QNetworkReply::NoError)
        return {};
    // Qt tells a failed handshake only as such; the certificate's faults came before it.
    const auto certificateErrors = reply->property(CertificateErrorsProperty).toStringList();
    // Recorded certificate faults take precedence over Qt's general error text, joined into one
    // line for the message and the log.
    const auto detail = certificateErrors.isEmpty() ? reply->errorString() : certificateErrors.join(QStringLiteral("; "));
    // A status from the server outranks the offline tests below: a 404 that really arrived is
    // NotFound, even when the network has gone since.
    if (status >= 400)
        return {causeOfStatus(status), url, status, detail, credentials};
    // Offline, the framework's managers answer from their cache alone: a page that is not
    // there is "not found" to Qt, and a switched-off manager refuses with a text of its own.
    const bool cacheOnly = reply->request().attribute(QNetworkRequest::CacheLoadControlAttribute).toInt()
                           == QNetworkRequest::AlwaysCache;
    if (cacheOnly || isNetworkNotAccessible(reply->manager())
        || PlatformService::lastOnlineState() == OnlineStatus::State::Offline)
        return {Offline, url, status, detail, credentials};
    // Also reached with a status below 400: a download that began with 200 and then lost its
    // connection becomes ConnectionLost and keeps the 200.
    return {causeOfTransport(reply), url, status, detail, credentials};
}

RequestFailure RequestFailure::withDetail(const QString &detail) const
{
    auto failure = *this;
    failure.m_detail = detail;
    return failure;
}

// A gateway's 502 to 504 counts as no answer, because ServiceUnavailable falls to the default. So
// would a cause newly added to the enum: list it here if the service did answer.
bool RequestFailure::noAnswer() const
{
    switch (m_cause) {
    case NoFailure:
    case NotSignedIn:
    case AnswerTooLarge:
    case MalformedAnswer:
    case Cancelled:
        return false;
    case OtherFailure:
        // Without a cause of its own, the status decides: 0 means that no HTTP answer was seen.
        return m_httpStatus == 0;
    case SignInRefused:
    case PermissionDenied:
    case NotFound:
    case Refused:
    case ServiceFailed:
        return false;
    default:
        return true;
    }
}

QString RequestFailure::server() const
{
    const auto host = m_url.host();
    // QUrl::port() is -1 where the address names none. With port 8443 the result is the host
    // followed by ":8443".
    return m_url.port() < 0 ? host : host + QLatin1Char(':') + QString::number(m_url.port());
}

QString RequestFailure::text() const
{
    // Without a kind there is no sentence on what could not be done, so only the cause is told.
    if (!failed() || !m_request)
        return causeText();
    return m_request->failedText() + QLatin1Char(' ') + causeText();
}

QString RequestFailure::causeText() const
{
    const auto host = server();
    const auto status = QString::number(m_httpStatus);
    const bool profile = m_credentials == ProfileCredentials;
    // Names every cause and has no default, so a compiler that checks switches over enums can
    // point out one that was added without a text.
    switch (m_cause) {
    case NoFailure:
        return {};
    case Offline:
        return tr("This computer is not connected to a network. Connect it and try again.");
    case HostNotFound:
        return tr("The server %1 was not found. Check the network connection and its name service (DNS), or ask "
                  "your IT department.")
                .arg(host);
    case ConnectionRefused:
        return tr("The server %1 refused the connection. The service may be down for maintenance: try again later, or "
                  "ask your IT department whether a firewall blocks it.")
                .arg(host);
    case TimedOut:
        return tr("The server %1 did not answer in time. The connection may be slow or interrupted: check it and try "
                  "again later.")
                .arg(host);
    case ConnectionLost:
        return tr("The connection to %1 broke off. Check the network connection and try again.").arg(host);
    case SecureConnectionFailed:
        // Both values go into a single arg() call, which fills the places in one pass. In chained
        // calls, a "%1" or "%2" inside an inserted text would itself be replaced.
        return tr("No secure connection to %1 could be made (%2). Check the computer's date and time; a proxy or "
                  "security program that inspects connections may be the cause: ask your IT department.")
                .arg(host, m_detail);
    case ProxyFailed:
        return tr("The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.")
                .arg(host, m_detail);
    case NotSignedIn:
        return tr("This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the "
                  "profile screen.");
    case SignInRefused:
        return profile ? tr("VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the "
                            "profile screen.")
                       : tr("The server %1 asks for a sign-in the program does not have. Please tell your VALKORN "
                            "service partner.")
                                 .arg(host);
    case PermissionDenied:
        return profile ? tr("Your profile is not permitted to do this. Ask your VALKORN service partner for the "
                            "rights you need.")
                       : tr("The server %1 refused access. Please tell your VALKORN service partner.").arg(host);
    case NotFound:
        // The kind's own sentence replaces the general one whole, without server or status. It is
        // looked up in the kind's translation context, not in this class's.
        if (m_request && m_request->notFound)
            return QCoreApplication::translate(m_request->context, m_request->notFound);
        return tr("The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.")
                .arg(host, status);
    case Refused:
        return tr("The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.")
                .arg(host, status);
    case ServiceFailed:
        return tr("The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN "
                  "service partner.")
                .arg(host, status);
    case ServiceUnavailable:
        return tr("The service at %1 cannot be reached at the moment (HTTP %2). Try again later.").arg(host, status);
    case AnswerTooLarge:
        // The detail is the byte count from judge(): "10485760" is shown as 10 MiB, without
        // decimals.
        return tr("The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.")
                .arg(host, QLocale{}.formattedDataSize(m_detail.toLongLong(), 0));
    case MalformedAnswer:
        return tr("The answer of %1 could not be read (%2). Please tell your VALKORN service partner.").arg(host, m_detail);
    case Cancelled:
        return tr("The request to %1 was cancelled.").arg(host);
    case OtherFailure:
        break;
    }
    // Reached by OtherFailure alone. Qt's error text in brackets is then the only hint at what
    // happened.
    return tr("The request to %1 failed (%2). Check the network connection and try again.").arg(host, m_detail);
}

QString RequestFailure::logText() const
{
    auto text = m_request ? QString::fromLatin1(m_request->name) + QStringLiteral(" failed: ") : QString{};
    text += QString::fromLatin1(valueToText(m_cause));
    if (m_httpStatus != 0)
        text += QStringLiteral(" (HTTP %1)").arg(m_httpStatus);
    text += QStringLiteral(" at ") + server();
    // For AnswerTooLarge the detail is a bare number of bytes, which would mean nothing at the end
    // of the line.
    if (!m_detail.isEmpty() && m_cause != AnswerTooLarge)
        text += QStringLiteral(": ") + m_detail;
    return text;
}

void RequestFailure::log(const QLoggingCategory &category) const
{
    if (!failed())
        return;
    // The finished line is redacted as a whole, since Qt's error text can quote the full address
    // of the request.
    ToldWarnings::tell(category, toldSubject(), redactSecrets(logText()));
}

// The name identifies a kind. Declaring a name again returns the first entry and ignores the other
// fields of the new one, so two different kinds need different names.
const WebRequest &WebRequest::declare(const WebRequest &request)
{
    auto &declared = kinds();
    const std::lock_guard<std::mutex> lock{declared.mutex};
    for (const auto &kind : declared.kinds) {
        if (qstrcmp(kind.name, request.name) == 0)
            return kind;
    }
    declared.kinds.push_back(request);
    return declared.kinds.back();
}

// The list is a snapshot: kinds declared later are missing from it, but its pointers stay valid.
QList<const WebRequest *> WebRequest::declared()
{
    auto &declared = kinds();
    const std::lock_guard<std::mutex> lock{declared.mutex};
    QList<const WebRequest *> list;
    for (const auto &kind : declared.kinds)
        list.append(&kind);
    return list;
}

const WebRequest *WebRequest::named(const QString &name)
{
    // Walks the snapshot, so the mutex is already free while the names are compared.
    for (const auto kind : declared()) {
        if (name == QLatin1String{kind->name})
            return kind;
    }
    return nullptr;
}

const WebRequest *WebRequest::of(const QNetworkRequest &request)
{
    const auto mark = request.attribute(KindAttribute);
    if (!mark.isValid())
        return nullptr;
    // The number is only compared with the addresses of declared kinds and never turned back into
    // a pointer, so a mark from a WebRequest that was not declared gives null instead of a stray
    // access.
    const auto address = mark.value<quintptr>();
    auto &declared = kinds();
    const std::lock_guard<std::mutex> lock{declared.mutex};
    for (const auto &kind : declared.kinds) {
        if (reinterpret_cast<quintptr>(&kind) == address)
            return &kind;
    }
    return nullptr;
}

// Call this on the reference from declare(). A copy has another address, which of() would not
// find, and the failure would be told without its kind.
void WebRequest::mark(QNetworkRequest &request) const
{
    request.setAttribute(KindAttribute, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

QString WebRequest::failedText() const
{
    return QCoreApplication::translate(context, failed);
}

std::chrono::milliseconds transferTimeout()
{
    return s_transferTimeout;
}

// Changes what later calls of transferTimeout() return; a value read before stays as it was.
void setTransferTimeout(std::chrono::milliseconds timeout)
{
    s_transferTimeout = timeout;
}

} // namespace ValkornMobile
