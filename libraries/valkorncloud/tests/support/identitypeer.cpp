/*
 * Answers the requests of a sign-in on one loopback server; answer() picks the endpoint by the end
 * of the path, whatever precedes it. authorize() issues a code and keeps the client, redirect
 * address, scope and challenge with it in m_codes. token() takes that grant out, checks the form
 * against it and returns an unsigned JWT, which claims() and audience() can read back. Requests,
 * refusals and tokens stay in public members for a test to inspect, while authorizationAnswer and
 * tokenAnswer select the outcome.
 */
#include "identitypeer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>

namespace {

constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;


LoopbackServer::Answer found(const QUrl &location)
{
    return {302, {}, {{"Location", location.toEncoded()}}};
}

LoopbackServer::Answer json(int status, const QJsonObject &object)
{
    return {status, QJsonDocument{object}.toJson(QJsonDocument::Compact), {{"Content-Type", "application/json; charset=utf-8"}}};
}

QString queryValue(const QUrlQuery &query, const char *key)
{
    // A missing item gives an empty text, so the callers treat a missing and an empty value alike.
    return query.queryItemValue(QLatin1String{key}, QUrl::FullyDecoded);
}

// "https://graph.microsoft.com/Files.Read.All" belongs to "https://graph.microsoft.com".
QString resourceOf(const QString &scope)
{
    // Without a slash lastIndexOf() gives -1, and left(-1) returns the whole scope.
    return scope.left(scope.lastIndexOf(QLatin1Char('/')));
}

} // namespace

IdentityPeer::IdentityPeer()
    : m_server{[this](const LoopbackServer::Request &request) { return answer(request); }}
{}

LoopbackServer::Answer IdentityPeer::answer(const LoopbackServer::Request &request)
{
    const auto path = QString::fromUtf8(request.path());
    if (path.endsWith(QLatin1String{"/oauth2/v2.0/authorize"}) && request.method == "GET")
        return authorize(QUrlQuery{QString::fromUtf8(request.query())});
    if (path.endsWith(QLatin1String{"/oauth2/v2.0/token"}) && request.method == "POST") {
        // Only the beginning is compared, so a charset parameter may follow. A refusal here comes
        // before token(), so it appears in refusals but not in tokenRequests.
        if (!request.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
            return refuse(QStringLiteral("the form has the content type ") + QString::fromUtf8(request.header("Content-Type")));
        // A form encodes blanks as "+"; QUrlQuery does not decode those.
        auto body = request.body;
        return token(QUrlQuery{QString::fromUtf8(body.replace('+', "%20"))});
    }
    if (path.endsWith(QLatin1String{"/oauth2/v2.0/logout"})) {
        ++logouts;
        const auto target = queryValue(QUrlQuery{QString::fromUtf8(request.query())}, "post_logout_redirect_uri");
        if (target.isEmpty())
            return {200, "<p>Signed out</p>", {{"Content-Type", "text/html"}}};
        return found(QUrl{target});
    }
    if (path.endsWith(QLatin1String{"/oauth2/v2.0/logoutsession"}) || path.endsWith(QLatin1String{"/oauth2/nativeclient"}))
        return {200, "<p>Done</p>", {{"Content-Type", "text/html"}}};
    return {404, "not here", {}};
}

LoopbackServer::Answer IdentityPeer::authorize(const QUrlQuery &query)
{
    authorizations.append(query);
    QUrl redirectUri{queryValue(query, "redirect_uri")};
    const auto state = queryValue(query, "state");
    // Answered directly, because an error can only be sent to a usable redirect address. A missing
    // redirect_uri ends here too, as an empty text makes an invalid QUrl.
    if (!redirectUri.isValid() || queryValue(query, "response_type") != QLatin1String{"code"})
        return {400, "<p>Bad request</p>", {}};

    QUrlQuery reply;
    // A request without a client or without an S256 challenge is declined the same way as one the
    // test wants declined.
    if (authorizationAnswer == AuthorizationAnswer::Error || queryValue(query, "client_id").isEmpty()
        || queryValue(query, "code_challenge_method") != QLatin1String{"S256"} || queryValue(query, "code_challenge").isEmpty()) {
        reply.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        reply.addQueryItem(QStringLiteral("error_description"), QStringLiteral("The user declined."));
    } else {
        const auto code = QStringLiteral("code-%1").arg(++m_issued);
        m_codes.insert(code, {queryValue(query, "client_id"), redirectUri.toString(), queryValue(query, "scope"),
                              queryValue(query, "code_challenge")});
        reply.addQueryItem(QStringLiteral("code"), code);
    }
    // The state goes back with a code and with an error, so the client can match either to its
    // request.
    reply.addQueryItem(QStringLiteral("state"), state);
    redirectUri.setQuery(reply);
    return found(redirectUri);
}

LoopbackServer::Answer IdentityPeer::refuse(const QString &reason)
{
    refusals.append(reason);
    return json(400, {{QStringLiteral("error"), QStringLiteral("invalid_grant")}, {QStringLiteral("error_description"), reason}});
}

LoopbackServer::Answer IdentityPeer::token(const QUrlQuery &form)
{
    // Recorded before the checks, so refused forms are in the list as well.
    tokenRequests.append(form);
    if (queryValue(form, "grant_type") != QLatin1String{"authorization_code"})
        return refuse(QStringLiteral("unsupported grant"));
    if (form.hasQueryItem(QStringLiteral("client_secret")))
        return refuse(QStringLiteral("a public client sent a secret"));

    // take() removes the grant, so a code is used up even when a later check refuses the form. An
    // unknown code gives a default Grant; its empty clientId marks it, since authorize() stores no
    // grant without a client.
    const auto grant = m_codes.take(queryValue(form, "code"));
    if (grant.clientId.isEmpty())
        return refuse(QStringLiteral("unknown or used code"));
    if (grant.clientId != queryValue(form, "client_id") || grant.redirectUri != queryValue(form, "redirect_uri"))
        return refuse(QStringLiteral("client or redirect address differ"));
    const auto verifier = queryValue(form, "code_verifier").toLatin1();
    // S256 compares the unpadded base64url form of the verifier's SHA-256: 32 bytes make 43
    // characters, without the trailing "=".
    if (QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(Base64Url) != grant.challenge.toLatin1())
        return refuse(QStringLiteral("the code verifier does not match the challenge"));

    // The chosen failures come after the checks, so a wrong form is still refused for its own
    // reason.
    if (tokenAnswer == TokenAnswer::Error)
        return refuse(QStringLiteral("the service is unavailable"));
    if (tokenAnswer == TokenAnswer::NotJson)
        return {200, "<html>maintenance</html>", {{"Content-Type", "text/html"}}};

    const auto now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject claims{
            {QStringLiteral("aud"), resourceOf(grant.scope)},
            {QStringLiteral("iss"), QStringLiteral("https://sts.windows.net/%1/").arg(QLatin1String{TenantId})},
            {QStringLiteral("scp"), grant.scope.mid(grant.scope.lastIndexOf(QLatin1Char('/')) + 1)},
            {QStringLiteral("oid"), QLatin1String{ObjectId}},
            {QStringLiteral("tid"), QLatin1String{TenantId}},
            {QStringLiteral("iat"), now},
            {QStringLiteral("nbf"), now - 60},
            {QStringLiteral("exp"), now + expiresIn},
            {QStringLiteral("n"), m_issued},
    };
    // The signature is empty, but its dot stays: claims() expects three parts.
    const QByteArray token = QByteArray{"{\"alg\":\"none\",\"typ\":\"JWT\"}"}.toBase64(Base64Url) + '.'
            + QJsonDocument{claims}.toJson(QJsonDocument::Compact).toBase64(Base64Url) + '.';
    tokens.insert(grant.scope, token);
    return json(200, {{QStringLiteral("token_type"), QStringLiteral("Bearer")},
                      // As the identity platform does for Graph: the permission alone.
                      {QStringLiteral("scope"), grant.scope.mid(grant.scope.lastIndexOf(QLatin1Char('/')) + 1)},
                      {QStringLiteral("expires_in"), expiresIn},
                      {QStringLiteral("ext_expires_in"), expiresIn},
                      {QStringLiteral("access_token"), QString::fromLatin1(token)}});
}

QJsonObject IdentityPeer::claims(const QByteArray &token)
{
    const auto parts = token.split('.');
    if (parts.size() != 3)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromBase64(parts.at(1), Base64Url)).object();
}

QString IdentityPeer::audience(const LoopbackServer::Request &request)
{
    const auto authorization = request.header("Authorization");
    // The scheme is compared with its case; 7 is the length of "Bearer " with the blank.
    if (!authorization.startsWith("Bearer "))
        return {};
    return claims(authorization.mid(7)).value(QStringLiteral("aud")).toString();
}
