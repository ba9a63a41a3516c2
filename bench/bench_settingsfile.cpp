// The settings file as the start reads it: its check and recovery, then QSettings over it,
// for files of 1 to 8 MiB of as many keys as fit (the largest the program accepts is 8 MiB).
// Prints the wall time and the processor time of each, and how the wall time divides.
#include "settingsfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

Q_LOGGING_CATEGORY(lcBench, "valkorn.bench.settings")

namespace {

QByteArray settingsOfSize(qint64 size)
{
    QByteArray bytes{"[General]\nlanguage=de_DE\n[Filler]\n"};
    for (int key = 0; bytes.size() + 128 < size; ++key)
        bytes.append("key").append(QByteArray::number(key)).append('=').append(QByteArray(40, 'v')).append('\n');
    bytes += "last=" + QByteArray(int(size - bytes.size() - 6), 'w') + '\n';
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    QTextStream out{stdout};
    QTemporaryDir folder;
    out << "size MiB\tkeys\twall ms\tcpu ms\tof them: check and recovery ms\tQSettings ms" << Qt::endl;
    for (const int mebibytes : {1, 2, 4, 8}) {
        const auto path = folder.filePath(QStringLiteral("settings-%1.conf").arg(mebibytes));
        QFile file{path};
        const auto bytes = settingsOfSize(qint64{mebibytes} * 1024 * 1024);
        if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        QElapsedTimer wall;
        wall.start();
        const auto cpu = std::clock();
        ValkornMobile::checkSettingsFile(lcBench(), path);
        ValkornMobile::recoverDamagedSettings(lcBench(), path);
        const auto checked = wall.elapsed();
        const auto keys = QSettings{path, QSettings::IniFormat}.allKeys().size();
        out << mebibytes << '\t' << keys << '\t' << wall.elapsed() << '\t'
            << qint64(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC << '\t' << checked << '\t'
            << wall.elapsed() - checked << Qt::endl;
    }
    return 0;
}
