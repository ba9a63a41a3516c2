#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// The tool tests run from a folder of their own, with the tool (or its stand-in) and the
// files it reads and writes beside the test program.

inline QString besideUs(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

inline QByteArray readFile(const QString &name)
{
    QFile file{besideUs(name)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

inline void writeFile(const QString &name, const QByteArray &data)
{
    QFile file{besideUs(name)};
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}
