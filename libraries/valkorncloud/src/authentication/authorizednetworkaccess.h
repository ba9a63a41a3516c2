#pragma once

#include "valkorncloud_global.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QAbstractOAuth2;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace ValkornCloud {

// Sends requests for the signed-in user: through the granted sign-in flow of one scope,
// with its access token as bearer credential and its user agent. A copyable handle that
// never owns the flow; once the flow is gone (after a sign-out) it sends nothing. Every
// sending operation returns the reply, which the caller owns, or null when nothing was
// sent. GUI thread only.
class VALKORNCLOUD_EXPORT AuthorizedNetworkAccess
{
public:
    explicit AuthorizedNetworkAccess(QAbstractOAuth2 *authorizationFlow = nullptr);

    QNetworkReply *get(const QNetworkRequest &request) const;
    QNetworkReply *get(const QUrl &url) const;

    // The request must carry a Content-Type.
    QNetworkReply *put(const QNetworkRequest &request, const QByteArray &body) const;
    QNetworkReply *put(const QNetworkRequest &request, QIODevice *body) const;
    QNetworkReply *put(const QUrl &url, const QByteArray &body, const QString &contentType) const;
    QNetworkReply *put(const QUrl &url, QIODevice *body, const QString &contentType) const;

    QNetworkReply *post(const QNetworkRequest &request, const QByteArray &body) const;
    QNetworkReply *post(const QUrl &url, const QByteArray &body, const QString &contentType) const;

    QNetworkReply *sendCustomRequest(const QNetworkRequest &request, const QByteArray &verb) const;
    QNetworkReply *sendCustomRequest(const QUrl &url, const QByteArray &verb) const;

    // Sets the user agent and the bearer token; leaves the request as it is without a flow.
    void authorizeRequest(QNetworkRequest *request) const;
    QNetworkAccessManager *networkAccessManager() const;

    // The flow exists and is granted.
    bool isGranted() const;
    explicit operator bool() const { return isGranted(); }

private:
    using Operation = std::function<QNetworkReply *(QNetworkAccessManager *, const QNetworkRequest &)>;

    // Sends the authorised copy of the request; one with a body needs a content type.
    QNetworkReply *send(const QNetworkRequest &request, bool withBody, const Operation &operation) const;
    // A request with the start time, and with the content type unless that is null.
    QNetworkRequest newRequest(const QUrl &url, const QString &contentType = {}) const;
    bool hasContentType(const QNetworkRequest &request) const;

    const QPointer<QAbstractOAuth2> m_authorizationFlow;
};

} // namespace ValkornCloud
