// The sign-in flows of the authentication service: their endpoints, the parameters the
// system adds to the authorization request, and the reply handlers of both modes.
#include "authenticationservice.h"

#include "browserinterfaceservice.h"
#include "cloudendpoints.h"
#include "embeddedoauthreplyhandler_p.h"
#include "externaloauthreplyhandler_p.h"
#include "globalaccessors.h"
#include "httpsupport.h"
#include "platformservice.h"
#include "signinflow_p.h"
#include "softassert.h"

#include <QMetaEnum>

namespace ValkornCloud {

namespace {

// The first category carries the outcome of a sign-in, the second the details of the protocol. The
// shared prefix lets one logging rule cover both.
Q_LOGGING_CATEGORY(lcAuthentication, "valkorn.cloud.authentication")
Q_LOGGING_CATEGORY(lcOAuth, "valkorn.cloud.authentication.oauth")

QByteArray errorName(QAbstractOAuth::Error error)
{
    // The name is read from Qt's meta-object, so new enum values need no change here. A value
    // without a key is logged as its number.
    const auto &metaObject = QAbstractOAuth::staticMetaObject;
    const auto key = metaObject.enumerator(metaObject.indexOfEnumerator("Error")).valueToKey(static_cast<int>(error));
    return key ? QByteArray{"QAbstractOAuth::Error::"} + key : QByteArray::number(static_cast<int>(error));
}

QByteArray statusName(QAbstractOAuth::Status status)
{
    const auto &metaObject = QAbstractOAuth::staticMetaObject;
    const auto key = metaObject.enumerator(metaObject.indexOfEnumerator("Status")).valueToKey(static_cast<int>(status));
    return key ? QByteArray{"QAbstractOAuth::Status::"} + key : QByteArray::number(static_cast<int>(status));
}

} // namespace

// resolved() replaces what follows the last slash of its base. The endpoint paths below therefore
// keep the tenant only if this URL ends in a slash: "/abc/" gives "/abc/oauth2/v2.0/token", while
// "/abc" would lose "abc".
QUrl AuthenticationService::tenantUrl() const
{
    return Endpoints::identityPlatform().resolved(encodedUrl(m_flowParameters.tenant));
}

QUrl AuthenticationService::authorizationEndpoint() const
{
    // Personal Microsoft accounts have endpoints of their own. tokenEndpoint() must make the same
    // choice, since a code is redeemed with the service that issued it.
    if (m_flowParameters.tenant == Endpoints::microsoftAccountTenant())
        return Endpoints::microsoftAccount().resolved(QUrl{QStringLiteral("oauth20_authorize.srf")});
    return tenantUrl().resolved(QUrl{QStringLiteral("oauth2/v2.0/authorize")});
}

QUrl AuthenticationService::tokenEndpoint() const
{
    if (m_flowParameters.tenant == Endpoints::microsoftAccountTenant())
        return Endpoints::microsoftAccount().resolved(QUrl{QStringLiteral("oauth20_token.srf")});
    return tenantUrl().resolved(QUrl{QStringLiteral("oauth2/v2.0/token")});
}

// The redirect address of the embedded mode. It lies under "common", whatever the tenant.
QUrl AuthenticationService::nativeClientUrl() const
{
    return Endpoints::identityPlatform().resolved(QUrl{QStringLiteral("common/oauth2/nativeclient")});
}

// Replaces the last segment of the callback path: both "/" and "/signin" become "/logout".
// knownUrl() sends this address to the service and answerLoopbackRequest() waits for its path, so
// both must take it from here.
QUrl AuthenticationService::logoutReturnUrl() const
{
    return m_flowParameters.callbackUrl.resolved(QUrl{QStringLiteral("logout")});
}

// Builds a flow for one scope, ready to start: endpoints, extra parameters, the reply handler of
// the current mode, and the connections that report its end to this service. The reply handler
// must be in place before the connections at the end, which attach to it.
AuthenticationService::FlowPointer AuthenticationService::createAuthenticationFlow(const QString &scopeName)
{
    // Deleted later: the last pointer often goes inside one of the flow's own signals.
    const FlowPointer flow{new SignInFlow{scopeName, ValkornMobile::networkAccessManager(), this},
                           [](SignInFlow *flow) { flow->deleteLater(); }};
    flow->setAuthorizationUrl(authorizationEndpoint());
    flow->setAccessTokenUrl(tokenEndpoint());
    flow->setClientIdentifier(m_flowParameters.clientId);

    // The function is stored in the flow itself, so it captures the raw pointer. A captured
    // FlowPointer would make the flow keep itself alive for good.
    flow->setModifyParametersFunction([this, flow = flow.get()](QAbstractOAuth::Stage stage, QVariantMap *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            // The second half of PKCE: the service hashes this verifier and compares it with the
            // challenge sent in the authorization request. Both must come from the same flow.
            parameters->insert(QStringLiteral("code_verifier"), flow->codeVerifier());
            return;
        }
        if (stage != QAbstractOAuth::Stage::RequestingAuthorization)
            return;

        parameters->insert(QStringLiteral("duration"), QStringLiteral("permanent"));
        parameters->insert(QStringLiteral("domain_hint"), Endpoints::organisationDomain());
        // Without a remembered user name the hint is just the domain: a tenant "example.org" gives
        // "@example.org".
        parameters->insert(QStringLiteral("login_hint"),
                           m_settings.value(QStringLiteral("RecentUserName"), QString{QLatin1Char('@') + m_flowParameters.tenant}));
        // At most one prompt is sent. With both flags set, the flow asks for a login while there
        // are no authorizations yet, and for consent once there is one, so the user does not have
        // to log in again for each further scope.
        if (m_flowParameters.flags.testFlag(ForceLogin) && m_authorizations.isEmpty())
            parameters->insert(QStringLiteral("prompt"), QStringLiteral("login"));
        else if (m_flowParameters.flags.testFlag(ForceConsent))
            parameters->insert(QStringLiteral("prompt"), QStringLiteral("consent"));
        parameters->insert(QStringLiteral("code_challenge"), flow->codeChallenge());
        parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    });

    if (m_flowParameters.mode == External)
        setupExternalFlow(flow.get());
    else
        setupInternalFlow(flow.get());

    flow->setScope(scopeName);

    // The connections hold the raw pointer for the same reason as above: a shared one would keep
    // the flow alive through its own signals.
    const auto rawFlow = flow.get();
    connect(rawFlow, &QAbstractOAuth::granted, this, [this, rawFlow] { onGranted(rawFlow); });
    connect(rawFlow, &QAbstractOAuth::requestFailed, this, [this, rawFlow](QAbstractOAuth::Error error) {
        qCWarning(lcAuthentication, "Authentication failed: %s", errorName(error).constData());
        failPendingAuthorization(rawFlow);
    });
    connect(rawFlow, &QAbstractOAuth::statusChanged, this, [scopeName](QAbstractOAuth::Status status) {
        qCDebug(lcOAuth, "status changed for scope %ls: %s", qUtf16Printable(scopeName), statusName(status).constData());
    });
    // Failures reach the service through several signals: requestFailed, this one, and the
    // handler's tokenRequestFailed. Each ends in failPendingAuthorization, so that the waiting
    // sign-in is released whichever one fires.
    connect(rawFlow, &QAbstractOAuth2::error, this,
            [this, rawFlow, scopeName](const QString &error, const QString &errorDescription, const QUrl &) {
                qCWarning(lcOAuth, "error occurred for scope %ls: %ls (%ls)", qUtf16Printable(scopeName),
                          qUtf16Printable(error), qUtf16Printable(errorDescription));
                failPendingAuthorization(rawFlow);
            });

    // The cast is unchecked. It relies on the setup functions above having installed an
    // OAuthReplyHandler, and a further mode must do so too.
    const auto handler = static_cast<OAuthReplyHandler *>(rawFlow->replyHandler());
    connect(handler, &OAuthReplyHandler::logoutUrlVisited, this, [this] { completeLogout(CallbackResult::Success); });
    connect(handler, &OAuthReplyHandler::tokenRequestFailed, this, [this, rawFlow](const QString &reason) {
        qCWarning(lcAuthentication, "Authentication failed: %ls", qUtf16Printable(reason));
        failPendingAuthorization(rawFlow);
    });
    return flow;
}

void AuthenticationService::setupExternalFlow(SignInFlow *flow)
{
    qCInfo(lcAuthentication, "Using external authentication handler");
    // No client secret: a program on the user's computer cannot keep one.
    flow->setReplyHandler(new ExternalOAuthReplyHandler{m_flowParameters.callbackUrl, flow, this});
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this, flow](const QUrl &url) {
        // If no browser opens, no redirect will ever come back, so the flow is failed at once
        // instead of being left waiting.
        if (ValkornMobile::PlatformService::get()->openUrlExternally(url))
            return;
        qCWarning(lcAuthentication, "Could not open the system browser for the sign-in");
        failPendingAuthorization(flow);
    });
}

// The authorization page is shown in the program's own browser through setAuthorizationUrl, and no
// local address is called back. The pages that browser loads return through parseAuthorizationUrl,
// where the handler looks at them.
void AuthenticationService::setupInternalFlow(SignInFlow *flow)
{
    qCInfo(lcAuthentication, "Using embbed authentication handler");
    flow->setReplyHandler(new EmbeddedOAuthReplyHandler{nativeClientUrl(), flow, this});
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, &AuthenticationService::setAuthorizationUrl);
}

void AuthenticationService::setAuthorizationUrl(const QUrl &authorizationUrl)
{
    // A repeated URL neither reloads the page nor signals a change.
    if (authorizationUrl == m_authorizationUrl)
        return;

    m_authorizationUrl = authorizationUrl;
    // An empty URL resets the value: there is nothing to show, but listeners are still told.
    if (!authorizationUrl.isEmpty())
        BrowserInterfaceService::get()->showInBrowser(authorizationUrl);
    emit authorizationUrlChanged(authorizationUrl);
}

void AuthenticationService::attachBrowserInterface()
{
    // Must be called before there are authorizations; SOFT_ASSERT yields true when its condition
    // does not hold. Call it once, as a second connection would have each page parsed twice.
    if (SOFT_ASSERT(lcAuthentication, m_authorizations.empty()))
        return;
    connect(BrowserInterfaceService::get(), &BrowserInterfaceService::pageLoadedInBrowser, this,
            &AuthenticationService::parseAuthorizationUrl);
}

// Receives each page that the embedded browser has loaded and passes it to the sign-out or to the
// handler of the pending flow.
void AuthenticationService::parseAuthorizationUrl(const QUrl &url)
{
    // A sign-out waits for the page that says the session is closed, and for nothing else.
    if (pendingCallbackType() == CallbackType::Logout) {
        if (url == m_sessionClosedUrl)
            completeLogout(CallbackResult::Success);
        return;
    }

    if (!m_pendingAuthorization) {
        qCCritical(lcAuthentication, "Function is %s not available without a pending authorization flow", "parseAuthorizationUrl");
        return;
    }
    const auto parser = qobject_cast<OAuthReplyHandler *>(m_pendingAuthorization->replyHandler());
    if (!parser) {
        qCCritical(lcAuthentication, "Function is %s not available for current authorization flow", "parseAuthorizationUrl");
        return;
    }
    parser->parseAuthorizationUrl(url);
}

// Returns the page for a request that the browser makes to the local callback address. The status
// is written only for a request nobody is waiting for; otherwise the caller's initial value
// stands.
QByteArray AuthenticationService::answerLoopbackRequest(const QUrl &target, int *status)
{
    // Both paths are compared decoded, so a different percent-encoding does not matter. The query
    // with the service's answer is not part of the path.
    const auto path = target.path(QUrl::FullyDecoded);
    auto callbackPath = m_flowParameters.callbackUrl.path(QUrl::FullyDecoded);
    // A callback URL without a path is requested as "/" by the browser, so the two would otherwise
    // never match.
    if (callbackPath.isEmpty())
        callbackPath = QStringLiteral("/");

    // Checked first, and only during a sign-out: at other times this path gets no special
    // treatment.
    if (pendingCallbackType() == CallbackType::Logout && path == logoutReturnUrl().path(QUrl::FullyDecoded)) {
        completeLogout(CallbackResult::Success);
        return ExternalOAuthReplyHandler::signedOutPage();
    }
    // A redirect that comes after the flow has ended, or while an embedded flow is pending, falls
    // through to the 404.
    if (path == callbackPath && m_pendingAuthorization) {
        if (const auto handler = qobject_cast<ExternalOAuthReplyHandler *>(m_pendingAuthorization->replyHandler()))
            return handler->receiveRedirect(target);
    }
    *status = 404;
    return {};
}

QUrl AuthenticationService::knownUrl(KnownUrl knownUrl) const
{
    // Any flow will do, since only its endpoint and the kind of its handler are used. The pending
    // one is preferred, and the first authorization serves when nothing is pending.
    auto flow = m_pendingAuthorization;
    if (!flow) {
        if (SOFT_ASSERT(lcAuthentication, !m_authorizations.empty()))
            return {};
        flow = *m_authorizations.cbegin();
    }
    const auto authorizationFlow = flow.get();
    if (SOFT_ASSERT(lcAuthentication, authorizationFlow != nullptr))
        return {};

    const auto endpoint = authorizationFlow->authorizationUrl();
    switch (knownUrl) {
    case KnownUrl::Logout:
        if (qobject_cast<const ExternalOAuthReplyHandler *>(authorizationFlow->replyHandler())) {
            // The return address is percent-encoded because it is a value inside another URL: ":"
            // becomes "%3A" and "/" becomes "%2F". fromEncoded keeps those escapes as they are.
            return endpoint.resolved(QUrl::fromEncoded("logout?post_logout_redirect_uri="
                                                       + QUrl::toPercentEncoding(logoutReturnUrl().toString())));
        }
        // The embedded browser needs no return address, as parseAuthorizationUrl recognises the
        // closing page by its URL. An endpoint path "/abc/oauth2/v2.0/authorize" becomes
        // "/abc/oauth2/v2.0/logout".
        return endpoint.resolved(QUrl{QStringLiteral("logout")});
    case KnownUrl::SessionClosed:
        return endpoint.resolved(QUrl{QStringLiteral("logoutsession")});
    }
    return {};
}

} // namespace ValkornCloud
