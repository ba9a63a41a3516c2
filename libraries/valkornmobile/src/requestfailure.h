#pragma once

#include "valkornmobile_global.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>

class QLoggingCategory;
class QNetworkReply;
class QNetworkRequest;

namespace ValkornMobile {

struct WebRequest;

// Why a request to a server failed, and what the user can do about it. Every request the
// program makes (the web service's XML and JSON requests, blob storage, firmware archives,
// the partner list, translations) judges its failed reply here, so that a refusal is never
// told as a network fault nor a missing network as a refusal, and each is told in the words
// of its own kind of request (WebRequest). A value type, used in the thread of the reply.
class VALKORNMOBILE_EXPORT RequestFailure
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(ValkornMobile::RequestFailure)

public:
    enum Cause {
        NoFailure = 0,
        Offline,                // the computer has no network
        HostNotFound,           // the server's name did not resolve
        ConnectionRefused,      // nothing listens at the server's port, or a firewall rejects
        TimedOut,               // no byte moved for the request's time limit
        ConnectionLost,         // the connection broke off before the answer was complete
        SecureConnectionFailed, // TLS: the server's certificate or the handshake failed
        ProxyFailed,            // the proxy server failed or refused
        NotSignedIn,            // not sent: it needs a sign-in the profile does not have
        SignInRefused,          // HTTP 401
        PermissionDenied,       // HTTP 403
        NotFound,               // HTTP 404, 410
        Refused,                // any other HTTP 4xx
        ServiceFailed,          // HTTP 5xx but 502 to 504
        ServiceUnavailable,     // HTTP 502 to 504: a gateway in front of the service reached nothing
        AnswerTooLarge,         // the answer passed the size limit and was not read
        MalformedAnswer,        // the answer came, but is not what such an answer is made of
        Cancelled,              // ended by the program itself
        OtherFailure,
    };
    Q_ENUM(Cause)

    // Who vouches for the request: a refusal asks the user to sign in again only when the
    // request carried the user's own credentials.
    enum Credentials {
        NoCredentials = 0,
        ProfileCredentials = 1,
    };
    Q_ENUM(Credentials)

    RequestFailure() = default;
    RequestFailure(Cause cause, const QUrl &url, int httpStatus = 0, const QString &detail = {},
                   Credentials credentials = NoCredentials);
    // A failure of a request of that kind, which vouches for its credentials.
    RequestFailure(const WebRequest &request, Cause cause, const QUrl &url, int httpStatus = 0,
                   const QString &detail = {});

    // The failure of a finished reply; NoFailure for a reply without error. A reply to a
    // request of a declared kind is judged as that kind (its credentials, its words).
    static RequestFailure of(const QNetworkReply *reply, Credentials credentials = NoCredentials);
    // A reply that came without error but whose answer could not be read: `detail` says why
    // (the parser's words).
    static RequestFailure malformed(const QNetworkReply *reply, const QString &detail);

    Cause cause() const { return m_cause; }
    bool failed() const { return m_cause != NoFailure; }
    int httpStatus() const { return m_httpStatus; }
    QUrl url() const { return m_url; }
    // The same failure, told with another detail: a malformed answer judged once its
    // content has been read elsewhere.
    RequestFailure withDetail(const QString &detail) const;
    // The kind of request that failed; null for a request of no declared kind.
    const WebRequest *request() const { return m_request; }
    // Nothing came back from the service: it was not reached, or the answer was lost on the
    // way. Worth another try later, and local copies may stand in for the answer.
    bool noAnswer() const;
    // The server's name as the user may look it up: host, and port where one is named.
    QString server() const;

    // What could not be done (the kind's words), what happened and what the user can do, in
    // the user's language.
    QString text() const;
    // What happened and what the user can do, without the kind's words.
    QString causeText() const;
    // For the log: the kind's name, the cause's name, the HTTP status of the answer (none
    // where no answer came) and Qt's own text.
    QString logText() const;
    // One warning line of logText() in the caller's category, secrets left out; the same
    // failure of the same kind at the same server again, with no answer in between, only as
    // a debug line (ToldWarnings).
    void log(const QLoggingCategory &category) const;

private:
    QString toldSubject() const;
    static RequestFailure judge(const QNetworkReply *reply, Credentials credentials);
    // The failure told as one of the kind the reply's request was marked with, if any.
    static RequestFailure asItsKind(RequestFailure failure, const QNetworkReply *reply);

    Cause m_cause = NoFailure;
    QUrl m_url;
    int m_httpStatus = 0;
    QString m_detail;
    Credentials m_credentials = NoCredentials;
    const WebRequest *m_request = nullptr;
};

// A kind of request that the program sends, as its failure is told: its name in the log and
// what could not be done, in the user's words. Each kind is declared once, where its request
// is made, and every request the program sends carries its kind (mark); the framework's
// managers warn of one that carries none, and the tests send every declared kind to every
// failure. Declared kinds live for the process; any thread.
struct VALKORNMOBILE_EXPORT WebRequest
{
    // "parameter history": the log's name of the request, and the tests'.
    const char *name;
    // The translation context of `failed`.
    const char *context;
    // QT_TRANSLATE_NOOP: what could not be done, one sentence: "The parameter history could
    // not be requested from VALKORN."
    const char *failed;
    RequestFailure::Credentials credentials = RequestFailure::NoCredentials;
    // Who learns of a failure: the user, in the window, or only the log (a request the
    // program makes on its own, whose local copy or built-in data stands in).
    enum Audience { User, Log } told = User;
    // QT_TRANSLATE_NOOP in `context`: what an answer "not found" (404) means for this
    // request, where it means more than that the address is wrong; null for the general text.
    const char *notFound = nullptr;

    static const WebRequest &declare(const WebRequest &request);
    static QList<const WebRequest *> declared();
    static const WebRequest *named(const QString &name);
    // The kind a request was marked with; null for none.
    static const WebRequest *of(const QNetworkRequest &request);

    void mark(QNetworkRequest &request) const;
    // What could not be done, in the user's language.
    QString failedText() const;
};

// The faults of the server's certificate, as texts, which the framework's managers keep on
// each reply that Qt reports them for.
constexpr auto CertificateErrorsProperty = "valkornCertificateErrors";

// Every request of the program ends with a failure when no byte moved for this long; Qt
// itself would wait for ever on a server that accepted the connection and went silent.
VALKORNMOBILE_EXPORT std::chrono::milliseconds transferTimeout();
VALKORNMOBILE_EXPORT void setTransferTimeout(std::chrono::milliseconds timeout);

} // namespace ValkornMobile
