#pragma once

#include "valkornmobile_global.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QString>

namespace ValkornMobile {

// Whole-file reads and writes; failures log one warning with Qt's error text in the
// caller's category and give a null or empty result.
VALKORNMOBILE_EXPORT QByteArray readBytes(const QLoggingCategory &category, const QString &fileName);
// Like readBytes, in text mode (CR LF read as LF).
VALKORNMOBILE_EXPORT QByteArray readText(const QLoggingCategory &category, const QString &fileName);
// The file's bytes up to the first NUL, decoded as UTF-8.
VALKORNMOBILE_EXPORT QString readString(const QLoggingCategory &category, const QString &fileName);
VALKORNMOBILE_EXPORT QJsonDocument readJson(const QLoggingCategory &category, const QString &fileName);
VALKORNMOBILE_EXPORT bool writeBytes(const QLoggingCategory &category, const QString &fileName, const QByteArray &bytes);

// The raw MD5 digest of the file; null when it cannot be read.
VALKORNMOBILE_EXPORT QByteArray md5sum(const QString &fileName);

// A lower-case text usable in file names: "Truck (Rear) 2.5: OK!" gives "truck-rear-2-5-ok".
VALKORNMOBILE_EXPORT QString fileSafeString(const QString &text);

} // namespace ValkornMobile
