#pragma once

#include "valkornmobile_global.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace ValkornMobile {

// A JSON text from outside the program as a document, or a null document with the reason
// in `error`. Unlike QJsonDocument::fromJson, it refuses an object that names a member
// twice: Qt 5's reader keeps the last value of such a name and never frees an object or
// array given before it, so a sender that repeats names could fill the memory. The error
// is then QJsonParseError::IllegalValue at the repeated name. A raw control character in a
// string, which JSON forbids, is refused the same way.
VALKORNMOBILE_EXPORT QJsonDocument parseJson(const QByteArray &text, QJsonParseError *error = nullptr);

} // namespace ValkornMobile
