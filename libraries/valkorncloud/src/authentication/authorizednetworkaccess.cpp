/*
 * Sends HTTP requests with the credentials of a sign-in flow. The overloads taking a URL build a
 * request with newRequest() and pass it to their request counterpart, which calls send() with a
 * small function naming the HTTP operation. send() authorises a copy and runs that function on the
 * flow's network manager. The flow is held through a QPointer, which turns null when the flow is
 * deleted, so it is tested before use.
 */
#include "authorizednetworkaccess.h"

#include "httpsupport.h"
#include "softassert.h"

#include <QAbstractOAuth2>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ValkornCloud {

namespace {
// Shares its name with the category in the authentication service, so one filter rule covers both;
// the unnamed namespace keeps the two definitions apart.
Q_LOGGING_CATEGORY(lcAuthentication, "valkorn.cloud.authentication")
} // namespace

AuthorizedNetworkAccess::AuthorizedNetworkAccess(QAbstractOAuth2 *authorizationFlow)
    : m_authorizationFlow{authorizationFlow}
{}

bool AuthorizedNetworkAccess::isGranted() const
{
    return m_authorizationFlow && m_authorizationFlow->status() == QAbstractOAuth::Status::Granted;
}

QNetworkAccessManager *AuthorizedNetworkAccess::networkAccessManager() const
{
    return m_authorizationFlow ? m_authorizationFlow->networkAccessManager() : nullptr;
}

// Reads the token at the moment of sending, so a long-lived handle uses the flow's current token.
void AuthorizedNetworkAccess::authorizeRequest(QNetworkRequest *request) const
{
    if (!m_authorizationFlow)
        return;
    request->setHeader(QNetworkRequest::UserAgentHeader, m_authorizationFlow->userAgent());
    request->setRawHeader("Authorization", "Bearer " + m_authorizationFlow->token().toUtf8());
}

QNetworkRequest AuthorizedNetworkAccess::newRequest(const QUrl &url, const QString &contentType) const
{
    QNetworkRequest request{url};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    // Tests for null, not for empty: the default argument leaves the header out, while an empty
    // string is passed on and later fails the check in hasContentType().
    if (!contentType.isNull())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return request;
}

// SOFT_ASSERT yields true on failure, hence the negation: the result is true when the header is
// present.
bool AuthorizedNetworkAccess::hasContentType(const QNetworkRequest &request) const
{
    const auto contentType = [](const QNetworkRequest &request) { return request.rawHeader("Content-Type"); };
    return !SOFT_ASSERT(lcAuthentication, !contentType(request).isEmpty());
}

// Runs the operation before returning, which is why the callers' lambdas may capture the body or
// the verb by reference.
QNetworkReply *AuthorizedNetworkAccess::send(const QNetworkRequest &request, bool withBody, const Operation &operation) const
{
    const auto manager = networkAccessManager();
    if (!manager || (withBody && !hasContentType(request)))
        return nullptr;
    // The token goes into a copy, so the caller's request never carries it.
    auto authorized = request;
    authorizeRequest(&authorized);
    return operation(manager, authorized);
}

QNetworkReply *AuthorizedNetworkAccess::get(const QNetworkRequest &request) const
{
    return send(request, false, [](QNetworkAccessManager *manager, const QNetworkRequest &authorized) { return manager->get(authorized); });
}

QNetworkReply *AuthorizedNetworkAccess::get(const QUrl &url) const
{
    return get(newRequest(url));
}

QNetworkReply *AuthorizedNetworkAccess::put(const QNetworkRequest &request, const QByteArray &body) const
{
    return send(request, true, [&body](QNetworkAccessManager *manager, const QNetworkRequest &authorized) {
        return manager->put(authorized, body);
    });
}

// The device is read while the upload runs, so it must stay alive and open until the reply has
// finished.
QNetworkReply *AuthorizedNetworkAccess::put(const QNetworkRequest &request, QIODevice *body) const
{
    return send(request, true, [body](QNetworkAccessManager *manager, const QNetworkRequest &authorized) {
        return manager->put(authorized, body);
    });
}

QNetworkReply *AuthorizedNetworkAccess::put(const QUrl &url, const QByteArray &body, const QString &contentType) const
{
    return put(newRequest(url, contentType), body);
}

QNetworkReply *AuthorizedNetworkAccess::put(const QUrl &url, QIODevice *body, const QString &contentType) const
{
    return put(newRequest(url, contentType), body);
}

QNetworkReply *AuthorizedNetworkAccess::post(const QNetworkRequest &request, const QByteArray &body) const
{
    return send(request, true, [&body](QNetworkAccessManager *manager, const QNetworkRequest &authorized) {
        return manager->post(authorized, body);
    });
}

QNetworkReply *AuthorizedNetworkAccess::post(const QUrl &url, const QByteArray &body, const QString &contentType) const
{
    return post(newRequest(url, contentType), body);
}

// Counts as a request without a body, so no Content-Type is required.
QNetworkReply *AuthorizedNetworkAccess::sendCustomRequest(const QNetworkRequest &request, const QByteArray &verb) const
{
    return send(request, false, [&verb](QNetworkAccessManager *manager, const QNetworkRequest &authorized) {
        return manager->sendCustomRequest(authorized, verb);
    });
}

QNetworkReply *AuthorizedNetworkAccess::sendCustomRequest(const QUrl &url, const QByteArray &verb) const
{
    return sendCustomRequest(newRequest(url), verb);
}

} // namespace ValkornCloud
