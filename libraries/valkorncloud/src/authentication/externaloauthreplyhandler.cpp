/*
 * Passes the redirect received by the loopback server on to the sign-in flow and builds the HTML
 * pages that answer the browser. The outcome of the delivery decides between the success and the
 * failure page.
 */
#include "externaloauthreplyhandler_p.h"

#include "browserinterfaceservice.h"

namespace ValkornCloud {

namespace {

// Both texts are escaped, so a translation containing & or < cannot break the markup. They are
// inserted in a single arg() call, so a %2 inside the first text is not replaced by the second.
QByteArray page(const QString &first, const QString &second)
{
    return QStringLiteral("<section style=\"background: #2d3546; color: #ffffff; font-family: Roboto, 'DIN Alternate', "
                          "sans-serif; margin: -100px; padding: 100px; width: 100%; height: 100%\" "
                          "onClick=\"window.close()\"><p>%1</p><p>%2</p></section>")
            .arg(first.toHtmlEscaped(), second.toHtmlEscaped())
            .toUtf8();
}

} // namespace

ExternalOAuthReplyHandler::ExternalOAuthReplyHandler(const QUrl &callbackUrl, SignInFlow *flow,
                                                     const AuthenticationService *service)
    : OAuthReplyHandler{flow, service}
    , m_encodedCallbackUrl{callbackUrl.toString(QUrl::EncodeDelimiters)}
{}

QByteArray ExternalOAuthReplyHandler::successPage()
{
    return page(tr("Authentication at VALKORN succeeded."),
                tr("You can safely close this browser tab and return to the application now."));
}

QByteArray ExternalOAuthReplyHandler::failurePage()
{
    return page(tr("Authentication at VALKORN failed."),
                tr("You can close this browser tab and return to the application now."));
}

QByteArray ExternalOAuthReplyHandler::signedOutPage()
{
    return page(tr("You are signed out of VALKORN."),
                tr("You can safely close this browser tab and return to the application now."));
}

QByteArray ExternalOAuthReplyHandler::receiveRedirect(const QUrl &url)
{
    const auto items = queryItems(url);
    // The delivery comes first in the condition, so the flow also receives an error reply; the
    // browser then gets the failure page even if the delivery itself was accepted.
    if (!deliverRedirect(items) || items.contains(QStringLiteral("error")))
        return failurePage();
    return successPage();
}

void ExternalOAuthReplyHandler::parseAuthorizationUrl(const QUrl &url)
{
    // The loopback server answers that address itself.
    if (url.host() == QLatin1String{"localhost"}) {
        BrowserInterfaceService::get()->hideBrowser();
        return;
    }
    OAuthReplyHandler::parseAuthorizationUrl(url);
}

} // namespace ValkornCloud
