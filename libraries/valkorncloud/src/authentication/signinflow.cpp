/*
 * Creates the PKCE verifier once, with the flow, and derives the challenge from it on each call,
 * so the two stay a pair. A restored token skips the code exchange and brings its own expiry.
 */
#include "signinflow_p.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace ValkornCloud {

namespace {

constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray randomVerifier()
{
    // 32 bytes are filled as 8 words and encode to 43 characters, the shortest verifier PKCE
    // allows.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toBase64(Base64Url);
}

} // namespace

SignInFlow::SignInFlow(const QString &scopeName, QNetworkAccessManager *manager, QObject *parent)
    : QOAuth2AuthorizationCodeFlow{manager, parent}
    , m_requestedScope{scopeName}
    , m_codeVerifier{randomVerifier()}
{}

QByteArray SignInFlow::codeChallenge() const
{
    return QCryptographicHash::hash(m_codeVerifier, QCryptographicHash::Sha256).toBase64(Base64Url);
}

QDateTime SignInFlow::expiresAt() const
{
    return m_restored ? m_restoredExpiresAt : expirationAt();
}

void SignInFlow::restoreGrant(const QString &token, const QDateTime &expiresAt)
{
    // Set before the token and status, whose change signals may lead a listener to ask for
    // expiresAt.
    m_restored = true;
    m_restoredExpiresAt = expiresAt;
    setToken(token);
    setStatus(Status::Granted);
    // The token reply announces a grant itself; the status alone does not.
    emit granted();
}

} // namespace ValkornCloud
