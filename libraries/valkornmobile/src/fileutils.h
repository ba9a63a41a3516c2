#pragma once

#include "valkornmobile_global.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QString>

class QFileDevice;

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

// Writes the file whole or not at all: the bytes go to a temporary file beside it, which
// takes its place once every byte of it is written; otherwise the file that was there stays.
// False with the reason in `error` ("the disk is full" where that is why).
VALKORNMOBILE_EXPORT bool saveWhole(const QString &fileName, const QByteArray &bytes,
                                    QIODevice::OpenMode extraMode = {}, QString *error = nullptr);

// True when the last failed operation of the file was refused for want of room: the disk,
// or the user's share of it, is full.
VALKORNMOBILE_EXPORT bool isDiskFull(const QFileDevice &file);

// Whether `bytes` more bytes can be written beside `filePath` now, tried with a temporary
// file of that size in the same folder. Tells why a write failed where the interface that
// wrote keeps the reason to itself (QSettings).
enum class WriteRoom {
    Available,
    DiskFull,
    Refused, // another reason, in `error`
};
VALKORNMOBILE_EXPORT WriteRoom probeWriteRoom(const QString &filePath, qint64 bytes, QString *error = nullptr);

// The raw MD5 digest of the file; null when it cannot be read.
VALKORNMOBILE_EXPORT QByteArray md5sum(const QString &fileName);

// A lower-case text usable in file names: "Truck (Rear) 2.5: OK!" gives "truck-rear-2-5-ok".
VALKORNMOBILE_EXPORT QString fileSafeString(const QString &text);

} // namespace ValkornMobile
