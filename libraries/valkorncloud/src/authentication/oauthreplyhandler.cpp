/*
 * Turns what comes back from the identity platform into signals. A redirect becomes
 * callbackReceived once its state matches the flow's, a token reply becomes tokensReceived or
 * tokenRequestFailed, and an address seen in a browser may become logoutUrlVisited. The handler
 * keeps no progress of its own: it asks the flow for the expected state and the service for the
 * known addresses each time.
 */
#include "oauthreplyhandler_p.h"

#include "authenticationservice.h"
#include "httpsupport.h"
#include "logredaction.h"
#include "signinflow_p.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>

namespace ValkornCloud {

namespace {
Q_LOGGING_CATEGORY(lcOAuth, "valkorn.cloud.authentication.oauth")
Q_LOGGING_CATEGORY(lcAuthentication, "valkorn.cloud.authentication")
} // namespace

OAuthReplyHandler::OAuthReplyHandler(SignInFlow *flow, const AuthenticationService *service)
    : QOAuthOobReplyHandler{flow}
    , m_flow{flow}
    , m_service{service}
{}

QVariantMap OAuthReplyHandler::queryItems(const QUrl &url)
{
    QVariantMap items;
    // Percent codes are decoded, so a%2Fb arrives as a/b, while a plus sign stays a plus.
    for (const auto &[key, value] : QUrlQuery{url}.queryItems(QUrl::FullyDecoded))
        items.insert(key, value);
    return items;
}

bool OAuthReplyHandler::deliverRedirect(const QVariantMap &items)
{
    const auto state = items.value(QStringLiteral("state")).toString();
    // An empty state is refused by itself; otherwise a flow without a state would accept a
    // redirect without one.
    if (state.isEmpty() || state != m_flow->state()) {
        qCWarning(lcOAuth, "Ignoring a sign-in reply that does not belong to the pending sign-in of scope %ls",
                  qUtf16Printable(m_flow->requestedScope()));
        return false;
    }
    emit callbackReceived(items);
    return true;
}

void OAuthReplyHandler::networkReplyFinished(QNetworkReply *reply)
{
    // The body holds the tokens: it stays out of the trace.
    TRACE_NETWORK_REPLY(lcOAuth, reply, {}, "OAuth request");
    // Checked before readAll, so an oversized body is neither copied nor parsed. A failed request
    // with such a body is reported by its size, not by its network error.
    if (reply->bytesAvailable() > MaximumReplySize) {
        emit tokenRequestFailed(QStringLiteral("the token reply is larger than %1 bytes").arg(MaximumReplySize));
        return;
    }
    const auto body = reply->readAll();

    QJsonParseError parseError{};
    // Parsed before the network error is looked at, since an HTTP error may explain itself in a
    // JSON body. A body that is no JSON gives an empty object, and the description falls back to
    // the redacted error string.
    const auto object = QJsonDocument::fromJson(body, &parseError).object();
    if (reply->error() != QNetworkReply::NoError) {
        const auto description = object.value(QStringLiteral("error_description")).toString();
        emit tokenRequestFailed(description.isEmpty() ? ValkornMobile::redactSecrets(reply->errorString()) : description);
        return;
    }
    if (parseError.error != QJsonParseError::NoError) {
        emit tokenRequestFailed(QStringLiteral("the token reply is no JSON object: ") + parseError.errorString());
        return;
    }
    // This also catches valid JSON of another shape: for [] the object is empty, and a numeric
    // token reads as an empty string.
    if (object.value(QStringLiteral("access_token")).toString().isEmpty()) {
        emit tokenRequestFailed(QStringLiteral("the token reply holds no access token"));
        return;
    }
    emit tokensReceived(object.toVariantMap());
}

void OAuthReplyHandler::parseAuthorizationUrl(const QUrl &url)
{
    if (url == m_service->knownUrl(AuthenticationService::KnownUrl::SessionClosed)) {
        emit logoutUrlVisited();
        return;
    }
    const auto withoutQuery = url.adjusted(QUrl::RemoveQuery);
    // The request's parameters are in the query, so both sides are compared without it.
    if (withoutQuery == m_service->authorizationUrl().adjusted(QUrl::RemoveQuery))
        return;
    if (withoutQuery == m_service->knownUrl(AuthenticationService::KnownUrl::Logout))
        return;
    if (url.host().isEmpty())
        qCInfo(lcAuthentication, "Ignoring unexpected authorization URL: <%ls>", qUtf16Printable(url.toDisplayString()));
}

} // namespace ValkornCloud
