#pragma once

#include <QFile>

// The process's highest resident memory since the last reset; the reset makes it the present
// one.
inline qint64 peakResidentBytes(bool reset = false)
{
    if (reset) {
        QFile clear{QStringLiteral("/proc/self/clear_refs")};
        if (clear.open(QFile::WriteOnly))
            clear.write("5");
    }
    QFile status{QStringLiteral("/proc/self/status")};
    if (!status.open(QFile::ReadOnly))
        return 0;
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong() << 10;
    }
    return 0;
}
