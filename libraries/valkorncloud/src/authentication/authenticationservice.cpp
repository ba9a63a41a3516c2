/*
 * Runs sign-in and sign-out as a chain of asynchronous steps. login() queues the scope names that
 * still need a flow; one flow at a time then gets its token from the store or the browser, and
 * onGranted() files it and starts the next. When the queue is empty, the identity request finishes
 * the sign-in. The pending flow, the pending callback, the browser timer and the reply server are
 * shared between these steps, so a late answer is first compared with the pending flow.
 * initialize() has to succeed before login() can start a flow.
 */
#include "authenticationservice.h"

#include "browserinterfaceservice.h"
#include "cloudendpoints.h"
#include "httpsupport.h"
#include "loopbackreplyserver_p.h"
#include "oauthreplyhandler_p.h"
#include "platformservice.h"
#include "signinflow_p.h"
#include "softassert.h"
#include "tokenstore_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QNetworkReply>

// Defines the one instantiation that the header declares extern, so code using the library links
// to it instead of creating its own.
template class ValkornMobile::Service<ValkornCloud::AuthenticationService>;

namespace ValkornCloud {

namespace {

Q_LOGGING_CATEGORY(lcAuthentication, "valkorn.cloud.authentication")
Q_LOGGING_CATEGORY(lcOAuth, "valkorn.cloud.authentication.oauth")

// A kept token is reused only while it stays valid for longer than this.
constexpr qint64 ReuseMarginMs = 5 * 60 * 1000;
constexpr auto DefaultBrowserTimeout = std::chrono::minutes{10};

constexpr auto IdentityEndpoint =
        "v1.0/me/?$select=displayName,companyName,streetAddress,city,postalCode,mail,businessPhones,mobilePhone";

// Evaluated when the constructor creates the token store, so the organisation and application
// names must be set before the service comes into being.
QString tokenServiceName()
{
    return QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName();
}

} // namespace

// The basic Graph scope is queued from the start because requestIdentity() needs a flow for it. A
// first login() with an empty list therefore still runs one flow.
AuthenticationService::AuthenticationService(QObject *parent)
    : QObject{parent}
    , m_pendingScopes{AuthenticationScope{AuthenticationScope::GraphUserReadBasicAll}.name()}
    , m_tokenStore{new TokenStore{tokenServiceName(), this}}
{
    // Holds only until initialize() replaces the parameters as a whole.
    m_flowParameters.tenant = Endpoints::organisationDomain();

    m_replyServer = new LoopbackReplyServer{[this](const QUrl &target) {
                                                LoopbackReplyServer::Answer answer;
                                                answer.page = answerLoopbackRequest(target, &answer.status);
                                                return answer;
                                            },
                                            this};

    m_browserTimer.setSingleShot(true);
    m_browserTimer.setInterval(DefaultBrowserTimeout);
    connect(&m_browserTimer, &QTimer::timeout, this, &AuthenticationService::browserTimedOut);
}

AuthenticationService::~AuthenticationService()
{
    // The flows are deleted later through their pointers; their parent takes them at once.
    m_pendingAuthorization.reset();
    m_authorizations.clear();
}

// SOFT_ASSERT yields true when its condition does not hold, so a failed check leaves the old
// parameters in place. A second call stops at the group check, because the first one leaves
// m_settings inside its group.
void AuthenticationService::initialize(const Parameters &parameters)
{
    if (SOFT_ASSERT_COMPARE(lcAuthentication, m_settings.status(), ==, QSettings::NoError))
        return;
    if (SOFT_ASSERT(lcAuthentication, m_settings.group().isEmpty()))
        return;
    if (SOFT_ASSERT(lcAuthentication, m_authorizations.empty()))
        return;
    if (SOFT_ASSERT(lcAuthentication, !parameters.tenant.isEmpty()))
        return;
    if (SOFT_ASSERT(lcAuthentication, !parameters.clientId.isEmpty()))
        return;
    // The External mode listens on the callback address's port for the browser's return.
    if (parameters.mode == External && SOFT_ASSERT(lcAuthentication, parameters.callbackUrl.port() > 0))
        return;

    // From here on isInitialized() returns true, so this assignment has to stay behind the checks.
    m_flowParameters = parameters;

    QDir{ValkornMobile::PlatformService::appDataLocation().filePath(QStringLiteral("QtWebEngine"))}.removeRecursively();

    // The group stays open after this method, so later keys such as RecentUserName are kept
    // separately for each client id.
    m_settings.beginGroup(QStringLiteral("Azure/Authentication/") + parameters.clientId);
    // Earlier versions kept the token here, merely scrambled.
    m_settings.remove(QStringLiteral("AccessToken"));
    m_settings.remove(QStringLiteral("ExpirationAt"));
}

// Queues what is missing and starts the chain. While another sign-in or sign-out is waiting, the
// call returns without using the given callback. Scopes left in the queue by a failed attempt are
// requested again along with the new ones.
void AuthenticationService::login(const QList<AuthenticationScope> &requestedScopes, Callback callback)
{
    if (SOFT_ASSERT_COMPARE(lcAuthentication, pendingCallbackType(), ==, CallbackType::None))
        return;
    if (SOFT_ASSERT(lcAuthentication, m_pendingAuthorization == nullptr))
        return;

    if (!isInitialized()) {
        qCWarning(lcAuthentication, "Cannot sign in: the sign-in has no client settings yet");
        if (callback)
            callback(CallbackResult::Failure);
        emit authenticationFailed();
        return;
    }

    QStringList requestedNames;
    for (const auto &scope : requestedScopes) {
        // An invalid scope is left out; the remaining ones are still requested.
        if (SOFT_ASSERT(lcAuthentication, scope.service() != AuthenticationScope::Service::Invalid))
            continue;
        requestedNames.append(scope.name());
        // The queue check keeps names unique, both for a scope listed twice and for one left over
        // from a failed sign-in.
        if (isAuthenticated(scope) || m_pendingScopes.contains(scope.name()))
            continue;
        m_pendingScopes.append(scope.name());
    }

    // Nothing to do: the callback runs before login() returns, the identity is not read again and
    // authenticationSucceeded() is not emitted.
    if (m_pendingScopes.isEmpty()) {
        qCInfo(lcAuthentication, "Aready authentication for the requested scopes (%ls)",
               qUtf16Printable(requestedNames.join(QLatin1Char(' '))));
        if (callback)
            callback(CallbackResult::Success);
        return;
    }

    // Set before the chain starts, since completePendingCallback() refuses a result whose type
    // does not match the stored one.
    m_callback = {CallbackType::Login, std::move(callback)};
    authenticateNextScope();
}

// Works on the head of the queue without removing it; onGranted() does that, so a scope that fails
// stays queued. The queue must not be empty, because constFirst() requires an element.
void AuthenticationService::authenticateNextScope()
{
    const auto scopeName = m_pendingScopes.constFirst();
    qCInfo(lcAuthentication, "Requesting authentication for scope \"%ls\"", qUtf16Printable(scopeName));
    setAuthorizationUrl({});

    const auto flow = createAuthenticationFlow(scopeName);
    // Must be set before the read, whose answer is compared with it.
    m_pendingAuthorization = flow;
    // The lambda captures the bare pointer, so a waiting read does not keep an abandoned flow
    // alive.
    m_tokenStore->read(tokenKey(scopeName), flow.get(), [this, flow = flow.get()](const TokenStore::Token &token) {
        // Drops the answer for a flow that has failed or been replaced, before the pointer is
        // dereferenced.
        if (m_pendingAuthorization.get() != flow)
            return;
        // With exactly 300000 ms left the token is not reused, with 300001 ms it is. An invalid
        // expiry time gives a difference of 0 and so leads to a new grant.
        if (!token.isEmpty() && QDateTime::currentDateTimeUtc().msecsTo(token.expiresAt) > ReuseMarginMs) {
            qCDebug(lcAuthentication, "Trying to reuse authentication token");
            flow->restoreGrant(token.accessToken, token.expiresAt);
            return;
        }
        startGrant(m_pendingAuthorization);
    });
}

void AuthenticationService::startGrant(const FlowPointer &flow)
{
    // The server has to listen before the browser is sent off, or the redirect would find nobody.
    // The port is positive here, because initialize() refuses an External callback address without
    // one, for which QUrl::port() returns -1.
    if (m_flowParameters.mode == External
        && !m_replyServer->listen(static_cast<quint16>(m_flowParameters.callbackUrl.port()))) {
        failPendingAuthorization(flow.get());
        return;
    }
    // Started anew for each scope, so with the default of ten minutes, three scopes may take up to
    // thirty in all. A token restored from the store never starts it.
    m_browserTimer.start();
    flow->grant();
}

// Files the flow under each scope name its grant covers, then goes on with the queue or, once that
// is empty, closes the browser and reads the identity.
void AuthenticationService::onGranted(SignInFlow *flow)
{
    if (m_pendingAuthorization.get() != flow)
        return;

    // The local reference keeps the flow valid below, while the cleared member lets
    // authenticateNextScope() set the next one.
    const auto held = std::exchange(m_pendingAuthorization, nullptr);
    m_browserTimer.stop();
    m_replyServer->close();
    // A restored token came from the store, so writing it back would gain nothing.
    if (!flow->isRestored())
        storeToken(flow);

    // The scope asked for counts even when the reply names its grant differently.
    QStringList names{flow->requestedScope()};
    // One flow can settle several queued scopes: if "one" was requested and the reply grants "one
    // two", both names are filed and "two" needs no flow of its own.
    for (const auto &name : flow->scope().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!names.contains(name))
            names.append(name);
    }
    for (const auto &name : qAsConst(names)) {
        // The flow filed first under a name keeps it.
        if (m_authorizations.contains(name)) {
            qCWarning(lcOAuth, "Ignoring redudant authorization flow for %ls", qUtf16Printable(name));
            continue;
        }
        m_authorizations.insert(name, held);
        m_pendingScopes.removeOne(name);
    }

    if (!m_pendingScopes.isEmpty()) {
        qCInfo(lcAuthentication, "Authentication succeeded, %d more scope(s) pending", static_cast<int>(m_pendingScopes.size()));
        authenticateNextScope();
        return;
    }

    qCInfo(lcAuthentication, "Authentication succeeded, no more scopes pending");
    // Done only after the last scope, so the browser stays available for the scopes in between.
    BrowserInterfaceService::get()->destroyBrowser();
    setAuthorizationUrl({});
    requestIdentity();
}

// Ends the whole sign-in, not just this scope. Flows granted earlier stay filed and the failed
// scope stays queued, so the next login() continues from there.
void AuthenticationService::failPendingAuthorization(SignInFlow *flow)
{
    if (m_pendingAuthorization.get() != flow)
        return;

    // Cleared before the callback runs, because login() refuses to start while a flow is pending.
    // The passed pointer is not used after this.
    m_pendingAuthorization.reset();
    m_browserTimer.stop();
    m_replyServer->close();
    setAuthorizationUrl({});
    completePendingCallback(CallbackType::Login, CallbackResult::Failure);
    emit authenticationFailed();
}

// Hands the result to the stored callback at most once. On a type mismatch the stored callback
// stays where it is.
void AuthenticationService::completePendingCallback(CallbackType expectedType, CallbackResult result)
{
    if (SOFT_ASSERT_COMPARE(lcAuthentication, pendingCallbackType(), ==, expectedType))
        return;

    // Reset first: the callback may start the next sign-in or sign-out.
    const auto callback = std::exchange(m_callback, {CallbackType::None, {}}).second;
    if (callback)
        callback(result);
}

// Last step of a sign-in: the user info is updated before the login callback reports success.
void AuthenticationService::requestIdentity()
{
    const auto authorizationFlow = findFlow(AuthenticationScope::GraphUserReadBasicAll);
    if (SOFT_ASSERT(lcAuthentication, authorizationFlow != nullptr))
        return;

    const auto identityFailed = [this] {
        completePendingCallback(CallbackType::Login, CallbackResult::Failure);
        emit authenticationFailed();
    };

    const auto reply = AuthorizedNetworkAccess{authorizationFlow.get()}.get(Endpoints::graph().resolved(QUrl{QLatin1String{IdentityEndpoint}}));
    // Without a reply there will be no finished signal, so the failure is reported right here.
    if (!reply) {
        identityFailed();
        return;
    }
    limitReplySize(reply);

    connect(reply, &QNetworkReply::finished, this, [this, reply, identityFailed] {
        // The reply is still emitting its signal, so it may only be deleted once control is back
        // in the event loop.
        reply->deleteLater();
        const auto body = reply->readAll();
        TRACE_NETWORK_REPLY(lcAuthentication, reply, body, "Retrieve identity from Azure");

        if (reply->error() != QNetworkReply::NoError) {
            // A kept token that the service no longer takes must not be offered again.
            if (reply->error() == QNetworkReply::AuthenticationRequiredError)
                forgetRestoredFlows();
            identityFailed();
            return;
        }

        QJsonParseError parseError{};
        const auto object = QJsonDocument::fromJson(body, &parseError).object();
        if (parseError.error != QJsonParseError::NoError) {
            qCWarning(lcAuthentication, "Could not parse identity received from Azure: %ls", qUtf16Printable(parseError.errorString()));
            identityFailed();
            return;
        }
        // Valid JSON that is not an object, such as [1], parses without an error but arrives here
        // as an empty object.
        if (object.isEmpty()) {
            qCWarning(lcAuthentication, "Unexpected response when requesting identity from Azure");
            identityFailed();
            return;
        }

        // Has to be compared before the assignment below overwrites the old identity.
        const auto changed = object != m_userInfo.toJson();
        m_userInfo = UserInfo{object};
        m_settings.setValue(QStringLiteral("RecentUserName"), object.value(QStringLiteral("mail")).toString());
        if (changed)
            emit userInfoChanged(object);
        completePendingCallback(CallbackType::Login, CallbackResult::Success);
        emit authenticationSucceeded();
    });
}

// Drops the flows whose token came from the store, along with the stored tokens; flows granted
// through the browser stay.
void AuthenticationService::forgetRestoredFlows()
{
    for (auto it = m_authorizations.begin(); it != m_authorizations.end();) {
        if ((*it)->isRestored()) {
            // The key is read before erase() invalidates the iterator.
            m_tokenStore->remove(tokenKey(it.key()));
            it = m_authorizations.erase(it);
        } else {
            ++it;
        }
    }
    // Without a flow for the identity request, the scope must go back into the queue, or a later
    // login() would reach requestIdentity() with nothing to authorise it.
    const auto basicScope = AuthenticationScope{AuthenticationScope::GraphUserReadBasicAll}.name();
    if (!findFlow(AuthenticationScope::GraphUserReadBasicAll) && !m_pendingScopes.contains(basicScope))
        m_pendingScopes.prepend(basicScope);
}

// Forgets flows and stored tokens first and only then opens the logout page, so the local sign-out
// stands even if the browser never confirms it.
void AuthenticationService::logout(Callback callback)
{
    if (SOFT_ASSERT(lcAuthentication, !m_authorizations.empty()))
        return;
    if (SOFT_ASSERT_COMPARE(lcAuthentication, std::get<CallbackType>(m_callback), ==, CallbackType::None))
        return;

    const auto logoutUrl = knownUrl(KnownUrl::Logout);
    const auto sessionClosedUrl = knownUrl(KnownUrl::SessionClosed);

    m_authorizations.clear();
    // Walks the numeric range of identifiers, so a new scope must lie between these two for its
    // token to be removed.
    for (unsigned identifier = AuthenticationScope::GraphFilesReadAll; identifier <= AuthenticationScope::StorageUserImpersonation; ++identifier)
        m_tokenStore->remove(tokenKey(AuthenticationScope{static_cast<AuthenticationScope::Identifier>(identifier)}.name()));
    m_settings.sync();
    // The next sign-in reads the identity again, which needs this scope.
    const auto basicScope = AuthenticationScope{AuthenticationScope::GraphUserReadBasicAll}.name();
    if (!m_pendingScopes.contains(basicScope))
        m_pendingScopes.prepend(basicScope);

    if (!logoutUrl.isValid()) {
        qCCritical(lcAuthentication, "Could not logout: No valid logout URL known");
        if (callback)
            callback(CallbackResult::Failure);
        return;
    }

    m_callback = {CallbackType::Logout, std::move(callback)};
    m_sessionClosedUrl = sessionClosedUrl;
    if (m_flowParameters.mode == External)
        m_replyServer->listen(static_cast<quint16>(m_flowParameters.callbackUrl.port()));
    m_browserTimer.start();
    BrowserInterfaceService::get()->showInBrowser(logoutUrl);
}

// Both the confirmation and the timeout may end up here; whichever comes second finds no pending
// logout and does nothing.
void AuthenticationService::completeLogout(CallbackResult result)
{
    if (pendingCallbackType() != CallbackType::Logout)
        return;
    m_browserTimer.stop();
    m_sessionClosedUrl.clear();
    m_replyServer->close();
    completePendingCallback(CallbackType::Logout, result);
}

// One timer serves both kinds of waiting, and the pending callback type tells which one ran out.
void AuthenticationService::browserTimedOut()
{
    const auto waited = static_cast<long long>(m_browserTimer.intervalAsDuration().count());
    if (pendingCallbackType() == CallbackType::Logout) {
        qCWarning(lcAuthentication, "The sign-out was not confirmed within %lld ms", waited);
        completeLogout(CallbackResult::Failure);
    } else if (m_pendingAuthorization) {
        qCWarning(lcAuthentication, "The sign-in did not come back from the browser within %lld ms", waited);
        failPendingAuthorization(m_pendingAuthorization.get());
    }
}

// Holding a flow is not enough; its status must be Granted at the time of the call.
bool AuthenticationService::isAuthenticated(const AuthenticationScope &scope) const
{
    const auto flow = findFlow(scope);
    return flow && flow->status() == QAbstractOAuth::Status::Granted;
}

// A flow for GraphUserReadAll also serves requests for GraphUserReadBasicAll, but not the other
// way round.
AuthenticationService::FlowPointer AuthenticationService::findFlow(const AuthenticationScope &scope) const
{
    if (const auto flow = m_authorizations.value(scope.name()))
        return flow;
    if (scope == AuthenticationScope::GraphUserReadBasicAll)
        return m_authorizations.value(AuthenticationScope{AuthenticationScope::GraphUserReadAll}.name());
    return nullptr;
}

// Returns an empty handle rather than failing; its sending methods then return null.
AuthorizedNetworkAccess AuthenticationService::networkAccess(const AuthenticationScope &scope) const
{
    const auto flow = findFlow(scope);
    if (!flow) {
        qCWarning(lcOAuth, "Not authorized for accessing the scope \"%ls\"", qUtf16Printable(scope.url().toString()));
        return AuthorizedNetworkAccess{};
    }
    return AuthorizedNetworkAccess{flow.get()};
}

// An expired token gives a negative value too, for example -2000 two seconds after expiry, so test
// for less than zero and not for -1.
std::chrono::milliseconds AuthenticationService::durationUntilTokenExpires(const AuthenticationScope &scope) const
{
    const auto flow = findFlow(scope);
    if (!flow || !flow->expiresAt().isValid())
        return std::chrono::milliseconds{-1};
    return std::chrono::milliseconds{QDateTime::currentDateTimeUtc().msecsTo(flow->expiresAt())};
}

// Client id "abc" and scope "mail" give "Azure/Authentication/abc/mail". Reading, writing and
// removing all build their keys here, so a changed format no longer finds tokens stored before.
QString AuthenticationService::tokenKey(const QString &scopeName) const
{
    return QStringLiteral("Azure/Authentication/") + m_flowParameters.clientId + QLatin1Char('/') + scopeName;
}

// Stored only under the requested scope, the name authenticateNextScope() looks up, even if the
// grant covers more.
void AuthenticationService::storeToken(const SignInFlow *flow)
{
    m_tokenStore->write(tokenKey(flow->requestedScope()), {flow->token(), flow->expiresAt().toUTC()});
}

AuthorizedNetworkAccess authorized(const AuthenticationScope &scope)
{
    return AuthenticationService::get()->networkAccess(scope);
}

} // namespace ValkornCloud
