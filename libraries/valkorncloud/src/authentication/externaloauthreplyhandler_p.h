#pragma once

#include "oauthreplyhandler_p.h"

namespace ValkornCloud {

// The handler of the External mode: the system browser shows the sign-in pages and is
// redirected to the configured callback address, where the service's loopback server
// hands the request to the pending flow's handler.
class ExternalOAuthReplyHandler : public OAuthReplyHandler
{
    Q_OBJECT

public:
    ExternalOAuthReplyHandler(const QUrl &callbackUrl, SignInFlow *flow, const AuthenticationService *service);

    // The redirect address sent to the identity platform: the configured one, host included.
    QString callback() const override { return m_encodedCallbackUrl; }
    void parseAuthorizationUrl(const QUrl &url) override;

    // Takes the browser's request to the callback address; the page to answer it with.
    QByteArray receiveRedirect(const QUrl &url);

    // The pages of the loopback server.
    static QByteArray successPage();
    static QByteArray failurePage();
    static QByteArray signedOutPage();

private:
    const QString m_encodedCallbackUrl;
};

} // namespace ValkornCloud
