#pragma once

#include <QOAuthOobReplyHandler>
#include <QUrl>
#include <QVariantMap>

namespace ValkornCloud {

class AuthenticationService;
class SignInFlow;

// What the reply handlers of both sign-in modes share: reading the token reply, handing a
// redirect to the flow only when it carries the flow's state, and recognising the
// identity platform's own pages among the addresses a browser reports.
// A child of its flow; lives in the GUI thread.
class OAuthReplyHandler : public QOAuthOobReplyHandler
{
    Q_OBJECT

public:
    OAuthReplyHandler(SignInFlow *flow, const AuthenticationService *service);

    // Every token reply ends in tokensReceived or in tokenRequestFailed.
    void networkReplyFinished(QNetworkReply *reply) override;

    virtual void parseAuthorizationUrl(const QUrl &url);

signals:
    void logoutUrlVisited();
    void tokenRequestFailed(const QString &reason);

protected:
    // The query items of a redirect, a repeated key keeping its last value.
    static QVariantMap queryItems(const QUrl &url);
    // False, and nothing handed on, when the items do not carry the state of this flow's
    // authorization request: a page the user did not ask for may call the callback too.
    bool deliverRedirect(const QVariantMap &items);

    SignInFlow *const m_flow;
    const AuthenticationService *const m_service;
};

} // namespace ValkornCloud
