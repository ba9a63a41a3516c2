#pragma once

#include "platformservice.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QStorageInfo>
#include <QString>

namespace OrvoControl {

// Whether a database write failed for want of room on the disk: SQLite's own result code
// (13, also in its extended forms), or its text where only the text came back, as after a
// failed commit.
inline bool isDiskFull(const QSqlError &error)
{
    bool numeric = false;
    const auto code = error.nativeErrorCode().toInt(&numeric);
    return (numeric && (code & 0xFF) == 13) || error.databaseText().contains(QLatin1String("database or disk is full"));
}

// Whether the file system that holds the folder has no room left; for a database that
// could not even be opened, which gives no error of its own.
inline bool isStorageFull(const QString &folder)
{
    const QStorageInfo storage{folder};
    return storage.isValid() && storage.bytesAvailable() < 64 * 1024;
}

// Why a write to one of the local databases failed, for the user: the disk is full, or
// `otherwise` with the database's own text for its %1.
inline QString writeFailureText(const QSqlError &error, const QString &otherwise)
{
    if (isDiskFull(error))
        return QCoreApplication::translate("OrvoControl::LocalStorage", "The disk is full.");
    return otherwise.arg(error.text());
}

// Why a local database in the cache folder did not open, for the user.
inline QString openFailureText(const QString &otherwise)
{
    if (isStorageFull(ValkornMobile::PlatformService::cacheLocation().absolutePath()))
        return QCoreApplication::translate("OrvoControl::LocalStorage", "The disk is full.");
    return otherwise;
}

} // namespace OrvoControl
