/*
 * Recognises the redirect among the loaded pages by comparing the address without its query, then
 * delivers the query items; other addresses go on to the base class.
 */
#include "embeddedoauthreplyhandler_p.h"

namespace ValkornCloud {

EmbeddedOAuthReplyHandler::EmbeddedOAuthReplyHandler(const QUrl &callbackUrl, SignInFlow *flow,
                                                     const AuthenticationService *service)
    : OAuthReplyHandler{flow, service}
    , m_callbackUrl{callbackUrl}
{}

void EmbeddedOAuthReplyHandler::parseAuthorizationUrl(const QUrl &url)
{
    if (url.adjusted(QUrl::RemoveQuery) == m_callbackUrl) {
        deliverRedirect(queryItems(url));
        return;
    }
    OAuthReplyHandler::parseAuthorizationUrl(url);
}

} // namespace ValkornCloud
