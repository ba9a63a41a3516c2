#pragma once

#include "authenticationscope.h"
#include "authorizednetworkaccess.h"
#include "service.h"
#include "userinfo.h"
#include "valkorncloud_global.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QAbstractOAuth2;

namespace ValkornCloud {
class AuthenticationService;
}

// The cloud library exports the accessor of its service.
extern template class VALKORNCLOUD_EXPORT ValkornMobile::Service<ValkornCloud::AuthenticationService>;
namespace ValkornCloud {

class LoopbackReplyServer;
class SignInFlow;
class TokenStore;

// Signs the user in to the Microsoft identity platform with the OAuth 2 authorization-code
// grant (with PKCE), one flow per permission scope, and holds the granted flows by scope
// name, so that authorised requests can carry their access tokens. After the last pending
// scope it reads the user's identity from Microsoft Graph and only then reports the
// sign-in as finished. Access tokens are kept per scope in the system's secret store (or in
// memory) and reused while more than five minutes of their validity remain.
// The client settings reach it only through initialize(); before that, sign-ins fail.
// Lives in the GUI thread; callbacks are called at most once, in the GUI thread.
class VALKORNCLOUD_EXPORT AuthenticationService : public QObject, public ValkornMobile::Service<AuthenticationService>
{
    Q_OBJECT
    Q_PROPERTY(QUrl authorizationUrl READ authorizationUrl NOTIFY authorizationUrlChanged)
    Q_PROPERTY(ValkornCloud::UserInfo userInfo READ userInfo NOTIFY userInfoChanged)

public:
    enum Mode {
        External = 0,
        Internal = 1,
    };
    Q_ENUM(Mode)

    enum Flag {
        ForceLogin = 1,
        ForceConsent = 2,
    };
    Q_DECLARE_FLAGS(Flags, Flag)
    Q_FLAG(Flags)

    enum class CallbackType {
        None = 0,
        Login = 1,
        Logout = 2,
    };
    Q_ENUM(CallbackType)

    enum class CallbackResult {
        Success = 0,
        Failure = 1,
    };
    Q_ENUM(CallbackResult)

    enum class KnownUrl {
        Logout = 0,
        SessionClosed = 1,
    };
    Q_ENUM(KnownUrl)

    using Callback = std::function<void(CallbackResult)>;

    struct Parameters
    {
        Mode mode = External;
        QString tenant;
        QString clientId;
        // Not sent: the application is a public client and proves its codes with PKCE.
        QString clientKey;
        // External: the loopback address the browser returns to, such as http://localhost:53682/.
        QUrl callbackUrl;
        Flags flags;
    };

    ~AuthenticationService() override;

    void initialize(const Parameters &parameters);
    bool isInitialized() const { return !m_flowParameters.clientId.isEmpty(); }

    bool isAuthenticated(const AuthenticationScope &scope) const;
    AuthorizedNetworkAccess networkAccess(const AuthenticationScope &scope) const;

    UserInfo userInfo() const { return m_userInfo; }
    QUrl authorizationUrl() const { return m_authorizationUrl; }

    // Until the held token of the scope expires; negative without one.
    std::chrono::milliseconds durationUntilTokenExpires(const AuthenticationScope &scope) const;

    QUrl knownUrl(KnownUrl knownUrl) const;

    // Lets the addresses of the browser's loaded pages reach the sign-in; call it once,
    // before the first sign-in.
    void attachBrowserInterface();

    // How long a sign-in or sign-out waits for the browser to come back (ten minutes by
    // default); then it fails.
    void setBrowserTimeout(std::chrono::milliseconds timeout) { m_browserTimer.setInterval(timeout); }

public slots:
    void login(const QList<ValkornCloud::AuthenticationScope> &requestedScopes, Callback callback);
    void logout(Callback callback);
    void logout() { logout(Callback{}); }

    void parseAuthorizationUrl(const QUrl &url);

signals:
    void authorizationUrlChanged(const QUrl &authorizationUrl);
    void authenticationSucceeded();
    void authenticationFailed();
    void userInfoChanged(const QJsonObject &userInfo);

protected:
    explicit AuthenticationService(QObject *parent = nullptr);
    friend class ValkornMobile::Service<AuthenticationService>;

private:
    using FlowPointer = std::shared_ptr<SignInFlow>;

    CallbackType pendingCallbackType() const { return m_callback.first; }
    void completePendingCallback(CallbackType expectedType, CallbackResult result);

    void authenticateNextScope();
    void startGrant(const FlowPointer &flow);
    void onGranted(SignInFlow *flow);
    void failPendingAuthorization(SignInFlow *flow);
    void requestIdentity();
    void forgetRestoredFlows();

    FlowPointer findFlow(const AuthenticationScope &scope) const;
    QString tokenKey(const QString &scopeName) const;
    void storeToken(const SignInFlow *flow);

    // The sign-in flows (the other source file).
    FlowPointer createAuthenticationFlow(const QString &scopeName);
    void setupExternalFlow(SignInFlow *flow);
    void setupInternalFlow(SignInFlow *flow);
    void setAuthorizationUrl(const QUrl &authorizationUrl);
    QUrl tenantUrl() const;
    QUrl authorizationEndpoint() const;
    QUrl tokenEndpoint() const;
    QUrl nativeClientUrl() const;
    QUrl logoutReturnUrl() const;
    QByteArray answerLoopbackRequest(const QUrl &target, int *status);
    void completeLogout(CallbackResult result);
    void browserTimedOut();

    Parameters m_flowParameters;
    QStringList m_pendingScopes;
    FlowPointer m_pendingAuthorization;
    QHash<QString, FlowPointer> m_authorizations;
    QUrl m_authorizationUrl;
    QSettings m_settings;
    UserInfo m_userInfo;
    std::pair<CallbackType, Callback> m_callback;

    TokenStore *m_tokenStore = nullptr;
    LoopbackReplyServer *m_replyServer = nullptr;
    // While a sign-out waits for its confirmation: the address that confirms it in a browser.
    QUrl m_sessionClosedUrl;
    // Runs while the user is sent to the browser, until the sign-in or sign-out ends.
    QTimer m_browserTimer;
};

// The access of the process-wide service for the scope.
VALKORNCLOUD_EXPORT AuthorizedNetworkAccess authorized(const AuthenticationScope &scope);

} // namespace ValkornCloud

Q_DECLARE_OPERATORS_FOR_FLAGS(ValkornCloud::AuthenticationService::Flags)
