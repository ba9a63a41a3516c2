// The desktop program at rest: started in demo mode with two simulated trucks, left until its
// screen is still (no frame for a few seconds), then watched for 30 s. Two cases: the
// vehicle list as the program starts, and the Orvo2 demo truck picked in the list, its
// structure overview shown while the truck's query cycle runs (the fresh home's
// offline-profile dialog stays over it, as it does until a first sign-in). Prints for each the processor time per
// second of wall time of the whole process and of its main thread, its render threads (Qt
// Quick's render thread and Mesa's) and the others, the frames drawn and the resident memory.
// Needs a display; the software renderer is Mesa's llvmpipe:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build-release/bin/bench_idle [seconds] [list|truck]
// To see what is measured, VALKORN_SCREENSHOT=<file.png> has the program save its window
// every 5 s and VALKORN_BENCH_LOG=<file> keeps its log; both cost time, so their figures
// do not count.
#include "demohome.h"
#include "desktopapplication.h"
#include "profileservice.h"
#include "screenid.h"
#include "screennavigator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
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
// The Orvo2 demo truck of the demo data, by the device id the list gives it.
constexpr char Truck[] = "F2:0B:AD:03:22:01";
constexpr char FrameMark = 'f';
constexpr char ConnectedMark = 'c';

void mark(char what)
{
    if (::write(STDOUT_FILENO, &what, 1) != 1)
        return;
}

QQuickWindow *programWindow()
{
    for (const auto window : QGuiApplication::topLevelWindows()) {
        if (const auto quick = qobject_cast<QQuickWindow *>(window))
            return quick;
    }
    return nullptr;
}

// The truck's row in the vehicle list, once it shows.
QQuickItem *truckRow(QQuickItem *item)
{
    if (item->property("deviceId").toString().compare(QLatin1String(Truck), Qt::CaseInsensitive) == 0 && item->property("entry").isValid()
        && item->isVisible() && item->opacity() > 0)
        return item;
    for (const auto child : item->childItems()) {
        if (const auto row = truckRow(child))
            return row;
    }
    return nullptr;
}

QQuickItem *windowItem(QQuickWindow *window, const char *name)
{
    return window->property(name).value<QQuickItem *>();
}

// Clears what a fresh home puts over the window at the first start: the language dialog
// (the language stays as the system's) and the privacy statement (accepted). A fresh
// profile's offline-profile dialog stays until a sign-in; it does not keep the truck from
// connecting, and the overview beneath it runs as it does uncovered.
void clearFirstStart(QQuickWindow *window)
{
    const auto language = window->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (language && language->isEnabled())
        QMetaObject::invokeMethod(language, "hide", Q_ARG(QVariant, QStringLiteral("bench")));
    OrvoControl::ProfileService::get()->acceptPrivacyStatement();
}

// Picks the truck in the list as the program does for a click on its row (the dialogs a
// fresh home shows would take the click), passes on the proposal of a firmware update if
// it comes, and marks the moment the truck's structure overview shows.
void connectTruck(QQuickWindow *window)
{
    auto *poll = new QTimer{window};
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        clearFirstStart(window);
        const auto navigator = Diagnostics::ScreenNavigator::get();
        const auto overview = navigator->currentScreenItem();
        if (navigator->currentScreen() == Diagnostics::ScreenId::StructureOverview && !navigator->transitionActive()
            && overview && overview->opacity() == 1) {
            poll->stop();
            mark(ConnectedMark);
            return;
        }
        const auto selection = windowItem(window, "vehicleSelection");
        if (navigator->currentScreen() != Diagnostics::ScreenId::VehicleSelection || navigator->transitionActive()
            || !selection)
            return;
        const auto warning = window->findChild<QQuickItem *>(QStringLiteral("genericWarningDialog"));
        if (warning && warning->isEnabled()) {
            QMetaObject::invokeMethod(selection->property("connectAnywayAction").value<QObject *>(), "trigger",
                                      Q_ARG(QVariant, QVariant{}));
            return;
        }
        const auto row = truckRow(selection);
        if (!row || selection->property("applicationStateConnecting").toBool())
            return;
        QMetaObject::invokeMethod(selection, "requestPairing", Q_ARG(QVariant, row->property("entry")));
        // The connection takes a while; a later tick asks again only if it came to nothing.
        poll->setInterval(3000);
    });
    poll->start(500);
}

// One byte on standard output for every frame, written from the render thread so that a
// frame costs the main thread nothing extra; with a truck, one more once its overview shows.
int runDesktop(int argc, char *argv[], bool withTruck)
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    QTimer::singleShot(0, [withTruck] {
        const auto window = programWindow();
        if (!window)
            return;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { mark(FrameMark); }, Qt::DirectConnection);
        // Where the window is to be looked at: saved every few seconds.
        if (qEnvironmentVariableIsSet("VALKORN_SCREENSHOT")) {
            auto *shot = new QTimer{window};
            QObject::connect(shot, &QTimer::timeout, window,
                             [window] { window->grabWindow().save(qEnvironmentVariable("VALKORN_SCREENSHOT")); });
            shot->start(5000);
        }
        if (withTruck)
            connectTruck(window);
        else
            mark(ConnectedMark);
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

// Starts the program in a home of its own, waits for the case's screen and until it is
// still, watches it for the given seconds and prints the figures; false when it could not.
bool measure(int seconds, bool withTruck)
{
    DemoHome home;
    if (!home.prepare(QStringLiteral(VALKORN_DEMO_DATA)))
        return false;
    QProcess child;
    child.setProcessEnvironment(home.environment());
    // The program's log, where it is to be read.
    child.setStandardErrorFile(qEnvironmentVariableIsSet("VALKORN_BENCH_LOG") ? qEnvironmentVariable("VALKORN_BENCH_LOG")
                                                                               : QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--desktop")};
    if (withTruck)
        arguments << QStringLiteral("--truck");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForStarted()) {
        std::fputs("bench_idle: the program did not start\n", stderr);
        return false;
    }

    // Until the case's screen shows, then until no frame has come for a while.
    QElapsedTimer settle;
    settle.start();
    qint64 frames = 0;
    bool shown = false;
    QElapsedTimer sinceFrame;
    while (settle.elapsed() < SettleLimitMs && child.state() == QProcess::Running) {
        const int wait = !shown || frames == 0 ? 1000 : int(StillMs - sinceFrame.elapsed());
        if (shown && frames > 0 && wait <= 0)
            break;
        if (child.waitForReadyRead(std::max(wait, 1))) {
            const auto marks = child.readAllStandardOutput();
            frames += marks.count(FrameMark);
            shown = shown || marks.contains(ConnectedMark);
            sinceFrame.start();
        }
    }
    if (frames == 0) {
        std::fputs("bench_idle: the program showed no frame (is there a display?)\n", stderr);
        return false;
    }
    if (!shown) {
        std::fputs("bench_idle: the truck's structure overview did not show\n", stderr);
        return false;
    }
    const bool still = sinceFrame.elapsed() >= StillMs;

    const auto pid = child.processId();
    const auto before = threadTimes(pid);
    QElapsedTimer wall;
    wall.start();
    qint64 framesAtRest = 0;
    while (wall.elapsed() < seconds * 1000LL) {
        if (child.waitForReadyRead(int(seconds * 1000LL - wall.elapsed()) + 1))
            framesAtRest += child.readAllStandardOutput().count(FrameMark);
        if (child.state() != QProcess::Running) {
            std::fputs("bench_idle: the program ended while being watched\n", stderr);
            return false;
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

    std::printf("desktop program at rest in demo mode, %s, watched for %d s after %s\n",
                withTruck ? "a demo truck connected, its structure overview shown" : "the vehicle list", seconds,
                still ? "its screen was still" : "60 s (the screen never became still)");
    QFile loadavg{QStringLiteral("/proc/loadavg")};
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("  load average:          %s\n", loadavg.readAll().simplified().constData());
    std::printf("  processor time in %% of one core (processor seconds per wall second):\n");
    std::printf("    whole process        %6.2f %%  (target <= 5)\n", groups[0] + groups[1] + groups[2]);
    if (withTruck)
        std::printf("    main thread          %6.2f %%\n", groups[MainThread]);
    else
        std::printf("    main thread          %6.2f %%  (target <= 1)\n", groups[MainThread]);
    std::printf("    render threads (%2d)  %6.2f %%\n", threads[RenderThreads], groups[RenderThreads]);
    std::printf("    other threads (%2d)   %6.2f %%\n", threads[OtherThreads], groups[OtherThreads]);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value() >= 0.1)
            std::printf("      %-18s %6.2f %%\n", it.key().constData(), it.value());
    }
    std::printf("  frames drawn:          %.1f a second\n", double(framesAtRest) / wallSeconds);
    std::printf("  resident memory:       %s\n", memory.constData());
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--desktop") == 0)
        return runDesktop(argc, argv, argc >= 3 && qstrcmp(argv[2], "--truck") == 0);

    QCoreApplication application{argc, argv};
    const int seconds = argc >= 2 ? std::max(1, QByteArray{argv[1]}.toInt()) : 30;
    const QByteArray only = argc >= 3 ? QByteArray{argv[2]} : QByteArray{};
    bool measured = true;
    if (only.isEmpty() || only == "list")
        measured = measure(seconds, false) && measured;
    if (only.isEmpty() || only == "truck")
        measured = measure(seconds, true) && measured;
    return measured ? 0 : 1;
}
