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

void AuthorizedNetworkAccess::authorizeRequest(QNetworkRequest *request) const
{
    if (!m_authorizationFlow)
        return;
    request->setHeader(QNetworkRequest::UserAgentHeader, m_authorizationFlow->userAgent());
    request->setRawHeader("Authorization", "Bearer " + m_authorizationFlow->token().toUtf8());
}

QNetworkRequest AuthorizedNetworkAccess::newRequest(const QUrl &url) const
{
    QNetworkRequest request{url};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    return request;
}

bool AuthorizedNetworkAccess::hasContentType(const QNetworkRequest &request) const
{
    const auto contentType = [](const QNetworkRequest &request) { return request.rawHeader("Content-Type"); };
    return !SOFT_ASSERT(lcAuthentication, !contentType(request).isEmpty());
}

QNetworkReply *AuthorizedNetworkAccess::get(const QNetworkRequest &request) const
{
    const auto manager = networkAccessManager();
    if (!manager)
        return nullptr;
    auto authorized = request;
    authorizeRequest(&authorized);
    return manager->get(authorized);
}

QNetworkReply *AuthorizedNetworkAccess::get(const QUrl &url) const
{
    return get(newRequest(url));
}

QNetworkReply *AuthorizedNetworkAccess::put(const QNetworkRequest &request, const QByteArray &body) const
{
    const auto manager = networkAccessManager();
    if (!manager || !hasContentType(request))
        return nullptr;
    auto authorized = request;
    authorizeRequest(&authorized);
    return manager->put(authorized, body);
}

QNetworkReply *AuthorizedNetworkAccess::put(const QNetworkRequest &request, QIODevice *body) const
{
    const auto manager = networkAccessManager();
    if (!manager || !hasContentType(request))
        return nullptr;
    auto authorized = request;
    authorizeRequest(&authorized);
    return manager->put(authorized, body);
}

QNetworkReply *AuthorizedNetworkAccess::put(const QUrl &url, const QByteArray &body, const QString &contentType) const
{
    auto request = newRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return put(request, body);
}

QNetworkReply *AuthorizedNetworkAccess::put(const QUrl &url, QIODevice *body, const QString &contentType) const
{
    auto request = newRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return put(request, body);
}

QNetworkReply *AuthorizedNetworkAccess::post(const QNetworkRequest &request, const QByteArray &body) const
{
    const auto manager = networkAccessManager();
    if (!manager || !hasContentType(request))
        return nullptr;
    auto authorized = request;
    authorizeRequest(&authorized);
    return manager->post(authorized, body);
}

QNetworkReply *AuthorizedNetworkAccess::post(const QUrl &url, const QByteArray &body, const QString &contentType) const
{
    auto request = newRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return post(request, body);
}

QNetworkReply *AuthorizedNetworkAccess::sendCustomRequest(const QNetworkRequest &request, const QByteArray &verb) const
{
    const auto manager = networkAccessManager();
    if (!manager)
        return nullptr;
    auto authorized = request;
    authorizeRequest(&authorized);
    return manager->sendCustomRequest(authorized, verb);
}

QNetworkReply *AuthorizedNetworkAccess::sendCustomRequest(const QUrl &url, const QByteArray &verb) const
{
    return sendCustomRequest(newRequest(url), verb);
}

} // namespace ValkornCloud
