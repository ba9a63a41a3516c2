// The desktop program at rest: started in demo mode with two simulated trucks, left until its
// first screen is still (no frame for a few seconds), then watched for 30 s. Prints the
// processor time per second of wall time of the whole process and of its main thread, its
// render threads (Qt Quick's render thread and Mesa's) and the others, the frames drawn and
// the resident memory. Needs a display; the software renderer is Mesa's llvmpipe:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build-release/bin/bench_idle [seconds]
#include "demohome.h"
#include "desktopapplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>
#include <QtPlugin>

#include <cstdio>
#include <unistd.h>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {

constexpr int StillMs = 3000;  // no frame for this long: the screen is still
constexpr int SettleLimitMs = 60000;

// One byte on standard output for every frame, written from the render thread so that a
// frame costs the main thread nothing extra.
int runDesktop(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    QTimer::singleShot(0, [] {
        for (const auto window : QGuiApplication::topLevelWindows()) {
            if (const auto quick = qobject_cast<QQuickWindow *>(window)) {
                QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [] {
                    if (::write(STDOUT_FILENO, "f", 1) != 1)
                        return;
                }, Qt::DirectConnection);
            }
        }
    });
    return application.run();
}

struct ThreadTime
{
    QByteArray name;
    qint64 ticks = 0;
};

// Processor time (user and system, in clock ticks) of every thread of a process, by thread id.
QMap<int, ThreadTime> threadTimes(qint64 pid)
{
    QMap<int, ThreadTime> times;
    const QDir tasks{QStringLiteral("/proc/%1/task").arg(pid)};
    for (const auto &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat{tasks.filePath(tid + QStringLiteral("/stat"))};
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const auto line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // after the name: state is field 3, utime field 14 and stime field 15
        const auto fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        times.insert(tid.toInt(), {line.mid(open + 1, close - open - 1), fields[11].toLongLong() + fields[12].toLongLong()});
    }
    return times;
}

QByteArray residentMemory(qint64 pid)
{
    QFile status{QStringLiteral("/proc/%1/status").arg(pid)};
    if (!status.open(QIODevice::ReadOnly))
        return "?";
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified();
    }
    return "?";
}

enum Group { MainThread, RenderThreads, OtherThreads, GroupCount };

Group groupOf(int tid, qint64 pid, const QByteArray &name)
{
    if (tid == pid)
        return MainThread;
    if (name.startsWith("QSGRenderThread") || name.startsWith("llvmpipe") || name.startsWith("gallium")
        || name.startsWith("gdrv"))
        return RenderThreads;
    return OtherThreads;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--desktop") == 0)
        return runDesktop(argc, argv);

    QCoreApplication application{argc, argv};
    const int seconds = argc >= 2 ? std::max(1, QByteArray{argv[1]}.toInt()) : 30;

    DemoHome home;
    if (!home.prepare(QStringLiteral(VALKORN_DEMO_DATA)))
        return 1;
    QProcess child;
    child.setProcessEnvironment(home.environment());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--desktop")});
    if (!child.waitForStarted()) {
        std::fputs("bench_idle: the program did not start\n", stderr);
        return 1;
    }

    // Until the first frame, then until no frame has come for a while.
    QElapsedTimer settle;
    settle.start();
    qint64 frames = 0;
    QElapsedTimer sinceFrame;
    while (settle.elapsed() < SettleLimitMs && child.state() == QProcess::Running) {
        const int wait = frames == 0 ? 1000 : int(StillMs - sinceFrame.elapsed());
        if (frames > 0 && wait <= 0)
            break;
        if (child.waitForReadyRead(std::max(wait, 1))) {
            frames += child.readAllStandardOutput().size();
            sinceFrame.start();
        }
    }
    if (frames == 0) {
        std::fputs("bench_idle: the program showed no frame (is there a display?)\n", stderr);
        return 1;
    }
    const bool still = frames > 0 && sinceFrame.elapsed() >= StillMs;

    const auto pid = child.processId();
    const auto before = threadTimes(pid);
    QElapsedTimer wall;
    wall.start();
    qint64 framesAtRest = 0;
    while (wall.elapsed() < seconds * 1000LL) {
        if (child.waitForReadyRead(int(seconds * 1000LL - wall.elapsed()) + 1))
            framesAtRest += child.readAllStandardOutput().size();
        if (child.state() != QProcess::Running) {
            std::fputs("bench_idle: the program ended while being watched\n", stderr);
            return 1;
        }
    }
    const auto after = threadTimes(pid);
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const auto memory = residentMemory(pid);
    child.kill();
    child.waitForFinished();

    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    double groups[GroupCount] = {};
    int threads[GroupCount] = {};
    QMap<QByteArray, double> byName;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto ticks = it->ticks - before.value(it.key()).ticks;
        const auto share = 100.0 * double(ticks) / ticksPerSecond / wallSeconds;
        const auto group = groupOf(it.key(), pid, it->name);
        groups[group] += share;
        ++threads[group];
        byName[it->name] += share;
    }

    std::printf("desktop program at rest in demo mode, watched for %d s after %s\n", seconds,
                still ? "its screen was still" : "60 s (the screen never became still)");
    QFile loadavg{QStringLiteral("/proc/loadavg")};
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("  load average:          %s\n", loadavg.readAll().simplified().constData());
    std::printf("  processor time in %% of one core (processor seconds per wall second):\n");
    std::printf("    whole process        %6.2f %%  (target <= 5)\n", groups[0] + groups[1] + groups[2]);
    std::printf("    main thread          %6.2f %%  (target <= 1)\n", groups[MainThread]);
    std::printf("    render threads (%2d)  %6.2f %%\n", threads[RenderThreads], groups[RenderThreads]);
    std::printf("    other threads (%2d)   %6.2f %%\n", threads[OtherThreads], groups[OtherThreads]);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value() >= 0.1)
            std::printf("      %-18s %6.2f %%\n", it.key().constData(), it.value());
    }
    std::printf("  frames drawn:          %.1f a second\n", double(framesAtRest) / wallSeconds);
    std::printf("  resident memory:       %s\n", memory.constData());
    return 0;
}
