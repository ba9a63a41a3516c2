#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

// The program's own files as the tests of their faults make and read them.

// The same bytes for the same seed, so that a kept copy can be compared with them.
inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator{seed};
    QByteArray bytes(size, '\0');
    for (auto &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

inline QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QFile file{path};
    return file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size();
}

// The file system of `folder` to its last byte, as a full disk is.
inline bool fillFileSystem(const QString &folder)
{
    QFile filler{QDir{folder}.filePath(QStringLiteral("filler"))};
    if (!filler.open(QFile::WriteOnly | QFile::Append | QFile::Unbuffered))
        return false;
    for (int chunk = 64 * 1024; chunk > 0; chunk /= 2) {
        const QByteArray bytes(chunk, 'x');
        while (filler.write(bytes) == chunk) {
        }
    }
    return true;
}
