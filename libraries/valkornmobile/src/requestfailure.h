#pragma once

#include "valkornmobile_global.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkReply;

namespace ValkornMobile {

// Why a request to a server failed, and what the user can do about it. Every request the
// program makes (the web service's XML and JSON requests, blob storage, firmware archives,
// the partner list, translations) judges its failed reply here, so that a refusal is never
// told as a network fault nor a missing network as a refusal. A value type, used in the
// thread of the reply.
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

    // The failure of a finished reply; NoFailure for a reply without error.
    static RequestFailure of(const QNetworkReply *reply, Credentials credentials = NoCredentials);

    Cause cause() const { return m_cause; }
    bool failed() const { return m_cause != NoFailure; }
    int httpStatus() const { return m_httpStatus; }
    QUrl url() const { return m_url; }
    // Nothing came back from the service: it was not reached, or the answer was lost on the
    // way. Worth another try later, and local copies may stand in for the answer.
    bool noAnswer() const;
    // The server's name as the user may look it up: host, and port where one is named.
    QString server() const;

    // What happened and what the user can do, in the user's language.
    QString text() const;
    // For the log: the cause's name, the HTTP status and Qt's own text.
    QString logText() const;

private:
    Cause m_cause = NoFailure;
    QUrl m_url;
    int m_httpStatus = 0;
    QString m_detail;
    Credentials m_credentials = NoCredentials;
};

// The faults of the server's certificate, as texts, which the framework's managers keep on
// each reply that Qt reports them for.
constexpr auto CertificateErrorsProperty = "valkornCertificateErrors";

// Every request of the program ends with a failure when no byte moved for this long; Qt
// itself would wait for ever on a server that accepted the connection and went silent.
VALKORNMOBILE_EXPORT std::chrono::milliseconds transferTimeout();
VALKORNMOBILE_EXPORT void setTransferTimeout(std::chrono::milliseconds timeout);

} // namespace ValkornMobile
