#pragma once

#include "valkorncloud_global.h"

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace ValkornCloud {

// A client that wants the request's duration in its reply trace stores
// QDateTime::currentDateTime() under this attribute when it builds the request.
constexpr auto RequestStartTimeAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::UserMax - 256);

namespace Detail {
// Use TRACE_NETWORK_REPLY, which supplies the call site.
VALKORNCLOUD_EXPORT void traceNetworkReply(const char *file, int line, const char *function,
                                           QMessageLogger::CategoryFunction category, QNetworkReply *reply,
                                           const QByteArray &data, const char *subject, ...)
        Q_ATTRIBUTE_FORMAT_PRINTF(7, 8);
} // namespace Detail

// Writes the exchange to a file of the data folder's "cloud" folder, readable by the user
// only; signatures, tokens and credentials are replaced by a placeholder first.
VALKORNCLOUD_EXPORT bool storeCloudResponse(const QString &subject, QNetworkReply *reply, const QByteArray &data);

VALKORNCLOUD_EXPORT QByteArray httpOpName(QNetworkAccessManager::Operation operation);

// The fixed-length HTTP date of RFC 7231, such as "Fri, 15 Mar 2024 14:25:01 GMT".
VALKORNCLOUD_EXPORT QByteArray toHttpDate(const QDateTime &dateTime);
// UTC; invalid unless the text has exactly the form toHttpDate() writes.
VALKORNCLOUD_EXPORT QDateTime fromHttpDate(const QString &text);
VALKORNCLOUD_EXPORT QDateTime fromHttpDate(const QByteArray &text);
VALKORNCLOUD_EXPORT QDateTime fromHttpDate(QNetworkReply *reply, const QByteArray &headerName);

// No honest answer that a client reads whole into memory (listings, service documents,
// JSON replies, signatures, tokens) comes near this size; a larger one is an error.
constexpr qint64 MaximumReplySize = 16 * 1024 * 1024;
// Cuts the reply off once its body grows past MaximumReplySize; the reply then finishes
// with an error for which ValkornMobile::replyExceededSizeLimit is true.
VALKORNCLOUD_EXPORT void limitReplySize(QNetworkReply *reply);

// The rest of the body of a failed reply; a successful reply is left unread.
VALKORNCLOUD_EXPORT QByteArray readAllOnFailure(QNetworkReply *reply);

// One percent-encoded path segment (all but RFC 3986's unreserved characters), followed
// by the separator.
VALKORNCLOUD_EXPORT QByteArray encoded(const QString &component, char separator);
VALKORNCLOUD_EXPORT QUrl encodedUrl(const QString &component);

} // namespace ValkornCloud

// Logs one finished reply in the caller's category (debug on success, warning on failure),
// whether or not that category is switched on; call it once from the reply's finished
// handler, before evaluating the reply.
#define TRACE_NETWORK_REPLY(category, reply, data, ...)                                                    \
    ::ValkornCloud::Detail::traceNetworkReply(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, Q_FUNC_INFO, category, \
                                              reply, data, __VA_ARGS__)
