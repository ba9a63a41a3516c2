#pragma once

#include "oauthreplyhandler_p.h"

namespace ValkornCloud {

// The handler of the Internal mode: the identity platform redirects the browser to its
// native-client address, and the address reaches the handler as a page the browser loaded.
class EmbeddedOAuthReplyHandler : public OAuthReplyHandler
{
    Q_OBJECT

public:
    EmbeddedOAuthReplyHandler(const QUrl &callbackUrl, SignInFlow *flow, const AuthenticationService *service);

    QString callback() const override { return m_callbackUrl.toString(); }
    void parseAuthorizationUrl(const QUrl &url) override;

private:
    const QUrl m_callbackUrl;
};

} // namespace ValkornCloud
