#pragma once

#include "valkornmobile_global.h"

#include <QString>

namespace ValkornMobile {

// The text with the values of secrets replaced: passwords and tokens as URL query items,
// "key=value" pairs, JSON members or XML elements, signature query items ("sig",
// "signature"), database keys ("key", "hexkey", "textkey"), passwords in URLs and bearer or
// basic credentials.
VALKORNMOBILE_EXPORT QString redactSecrets(const QString &text);

} // namespace ValkornMobile
