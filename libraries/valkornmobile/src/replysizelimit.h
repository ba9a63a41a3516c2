#pragma once

#include "valkornmobile_global.h"

#include <QtGlobal>

class QNetworkReply;

namespace ValkornMobile {

// Aborts the reply as soon as its body, announced or received, grows past `maximumBytes`,
// so that a reply read whole into memory stays bounded whatever the server sends. The
// reply then finishes with an error; replyExceededSizeLimit tells that cause apart.
VALKORNMOBILE_EXPORT void limitReplySize(QNetworkReply *reply, qint64 maximumBytes);
VALKORNMOBILE_EXPORT bool replyExceededSizeLimit(const QNetworkReply *reply);
// The limit set for the reply; 0 when it has none.
VALKORNMOBILE_EXPORT qint64 replySizeLimit(const QNetworkReply *reply);

} // namespace ValkornMobile
