#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QOAuth2AuthorizationCodeFlow>

namespace ValkornCloud {

// The authorization-code flow of one scope. Every flow proves its code with its own
// PKCE verifier (S256) instead of a client secret, and can take over a token kept from
// an earlier sign-in. Owned by the authentication service; lives in the GUI thread.
class SignInFlow : public QOAuth2AuthorizationCodeFlow
{
    Q_OBJECT

public:
    SignInFlow(const QString &scopeName, QNetworkAccessManager *manager, QObject *parent);

    // The scope this flow was made to grant, whatever the token reply says.
    QString requestedScope() const { return m_requestedScope; }

    // Base64url without padding, as the challenge and the token request carry them.
    QByteArray codeVerifier() const { return m_codeVerifier; }
    QByteArray codeChallenge() const;

    // When the flow's token expires: from the token reply, or the kept token's expiry.
    QDateTime expiresAt() const;

    // Grants the flow with a kept token, without asking the identity platform.
    void restoreGrant(const QString &token, const QDateTime &expiresAt);
    bool isRestored() const { return m_restored; }

private:
    const QString m_requestedScope;
    const QByteArray m_codeVerifier;
    QDateTime m_restoredExpiresAt;
    bool m_restored = false;
};

} // namespace ValkornCloud
