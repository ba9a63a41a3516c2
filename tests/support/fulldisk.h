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

// The file system of `filler` to its last byte.
inline bool fill(const QString &filler)
{
    QFile file{filler};
    if (!file.open(QFile::WriteOnly | QFile::Append | QFile::Unbuffered))
        return false;
    for (int chunk = 64 * 1024; chunk > 0; chunk /= 2) {
        const QByteArray bytes(chunk, 'x');
        while (file.write(bytes) == chunk) {
        }
    }
    return QStorageInfo{QFileInfo{filler}.absolutePath()}.bytesAvailable() == 0;
}

} // namespace FullDisk
