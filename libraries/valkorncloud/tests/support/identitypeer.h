#pragma once

#include "loopbackserver.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

// The parts of the Microsoft identity platform a sign-in meets, written from OAuth 2
// (RFC 6749, 4.1) with PKCE (RFC 7636): the authorization endpoint, which redirects the
// browser back with a code, the token endpoint, which checks the code and its verifier,
// and the sign-out page. Tokens are unsigned JWTs whose audience is the scope's resource,
// so that the resource stand-ins can tell whose token they were given.
class IdentityPeer : public QObject
{
    Q_OBJECT

public:
    static constexpr auto ObjectId = "0f0f0f0f-1111-2222-3333-444444444444";
    static constexpr auto TenantId = "72f988bf-86f1-41af-91ab-2d7cd011db47";

    enum class AuthorizationAnswer { Code, Error };
    enum class TokenAnswer { Token, Error, NotJson };

    IdentityPeer();

    // The identity platform's base address, ending with "/".
    QUrl url() const { return m_server.url(); }

    AuthorizationAnswer authorizationAnswer = AuthorizationAnswer::Code;
    TokenAnswer tokenAnswer = TokenAnswer::Token;
    int expiresIn = 3600;

    // Every authorization request's query and every token request's form, in order.
    QList<QUrlQuery> authorizations;
    QList<QUrlQuery> tokenRequests;
    // What the token requests were refused for, in order.
    QStringList refusals;
    // The access tokens handed out, by scope.
    QHash<QString, QByteArray> tokens;
    int logouts = 0;

    // The claims of a token this peer made; empty for anything else.
    static QJsonObject claims(const QByteArray &token);
    // The audience of a request's bearer token, or an empty text.
    static QString audience(const LoopbackServer::Request &request);

private:
    struct Grant
    {
        QString clientId;
        QString redirectUri;
        QString scope;
        QString challenge;
    };

    LoopbackServer::Answer answer(const LoopbackServer::Request &request);
    LoopbackServer::Answer authorize(const QUrlQuery &query);
    LoopbackServer::Answer token(const QUrlQuery &form);
    LoopbackServer::Answer refuse(const QString &reason);

    LoopbackServer m_server;
    QHash<QString, Grant> m_codes;
    int m_issued = 0;
};
