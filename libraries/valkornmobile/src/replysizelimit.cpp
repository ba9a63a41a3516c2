/*
 * Watches a reply's download progress and aborts it past the limit, keeping the limit and the
 * verdict as dynamic properties on the reply itself.
 */
#include "replysizelimit.h"

#include <QNetworkReply>

namespace ValkornMobile {

namespace {

constexpr auto s_exceededProperty = "valkornReplySizeExceeded";
constexpr auto s_limitProperty = "valkornReplySizeLimit";

} // namespace

void limitReplySize(QNetworkReply *reply, qint64 maximumBytes)
{
    if (!reply)
        return;
    reply->setProperty(s_limitProperty, maximumBytes);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maximumBytes](qint64 received, qint64 total) {
        // Qt gives -1 for an unknown total, which passes here, so the received count alone then
        // decides.
        if (received <= maximumBytes && total <= maximumBytes)
            return;
        if (reply->property(s_exceededProperty).toBool())
            return;
        // Set before abort(), which emits finished() at once: handlers there already ask
        // replyExceededSizeLimit().
        reply->setProperty(s_exceededProperty, true);
        reply->abort();
    });
}

bool replyExceededSizeLimit(const QNetworkReply *reply)
{
    return reply && reply->property(s_exceededProperty).toBool();
}

qint64 replySizeLimit(const QNetworkReply *reply)
{
    return reply ? reply->property(s_limitProperty).toLongLong() : 0;
}

} // namespace ValkornMobile
