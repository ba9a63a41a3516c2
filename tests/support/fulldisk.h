#pragma once

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

// For the tests run on a small file system of their own (tests/fullfilesystem.sh), which they
// fill as a full disk is filled.
namespace FullDisk {

// Whether `folder` is a file system of its own, as tests/fullfilesystem.sh mounts it; the
// test is run without it too, and skips then.
inline bool ownFileSystem(const QString &folder)
{
    return QStorageInfo{folder}.rootPath() == folder;
}

// The file system of `filler` to its last byte, or with only `room` bytes left (whole pages
// of the file system, which it gives out no finer).
inline bool fill(const QString &filler, qint64 room = 0)
{
    QFile file{filler};
    if (!file.open(QFile::WriteOnly | QFile::Append | QFile::Unbuffered))
        return false;
    for (int chunk = 64 * 1024; chunk > 0; chunk /= 2) {
        const QByteArray bytes(chunk, 'x');
        while (file.write(bytes) == chunk) {
        }
    }
    if (room > 0 && (room > file.size() || !file.resize(file.size() - room)))
        return false;
    return QStorageInfo{QFileInfo{filler}.absolutePath()}.bytesAvailable() >= room;
}

} // namespace FullDisk
