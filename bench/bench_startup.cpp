// Start-up of the desktop program: wall time from starting the process to its first frame,
// in demo mode with two simulated trucks, against a bare Qt Quick window started the same
// way. Each side runs as a child of this program (the same binary in another mode), so
// both pay the same process start, dynamic linking and first render. Needs a display:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build-release/bin/bench_startup [runs]
#include "demohome.h"
#include "desktopapplication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtPlugin>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {


// Prints "frame" and quits at the first frame of the first window that shows one.
void quitAtFirstFrame()
{
    QTimer::singleShot(0, [] {
        for (const auto window : QGuiApplication::topLevelWindows()) {
            if (const auto quick = qobject_cast<QQuickWindow *>(window)) {
                QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [] {
                    std::fputs("frame\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                }, Qt::QueuedConnection);
            }
        }
    });
}

int runDesktop(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Diagnostics::Desktop::Application application{argc, argv};
    quitAtFirstFrame();
    return application.run();
}

int runBare(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QGuiApplication application{argc, argv};
    QQmlApplicationEngine engine;
    QQmlComponent component{&engine};
    component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                      "Window { width: 1024; height: 720; visible: true; color: \"#2d3546\" }",
                      QUrl{});
    const std::unique_ptr<QObject> window{component.create()};
    if (!window)
        return 1;
    quitAtFirstFrame();
    return application.exec();
}

// Milliseconds from the child's start to its "frame" line; negative on failure.
double timeToFirstFrame(const QString &mode, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    while (child.waitForReadyRead(60000)) {
        if (child.readAllStandardOutput().contains("frame")) {
            const auto elapsed = timer.nsecsElapsed() / 1e6;
            child.waitForFinished(30000);
            return elapsed;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--desktop") == 0)
        return runDesktop(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);

    QCoreApplication application{argc, argv};
    const auto runs = argc >= 2 ? std::max(1, QByteArray{argv[1]}.toInt()) : 7;

    DemoHome home;
    if (!home.prepare(QStringLiteral(VALKORN_DEMO_DATA)))
        return 1;
    const auto &environment = home.environment();

    // The first desktop run writes the settings and the example once; it is not counted.
    if (timeToFirstFrame(QStringLiteral("--desktop"), environment) < 0) {
        std::fputs("bench_startup: the program showed no frame (is there a display?)\n", stderr);
        return 1;
    }
    std::vector<double> desktop;
    std::vector<double> bare;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(timeToFirstFrame(QStringLiteral("--bare"), environment));
        desktop.push_back(timeToFirstFrame(QStringLiteral("--desktop"), environment));
    }
    if (*std::min_element(bare.begin(), bare.end()) < 0 || *std::min_element(desktop.begin(), desktop.end()) < 0)
        return 1;

    QTextStream out{stdout};
    out << "time from process start to first frame, median of " << runs << " runs\n";
    out << "  bare Qt Quick window:            " << QString::number(median(bare), 'f', 1) << " ms\n";
    out << "  desktop program in demo mode:    " << QString::number(median(desktop), 'f', 1) << " ms\n";
    out << "  ratio program / bare window:     " << QString::number(median(desktop) / median(bare), 'f', 2)
        << " (target <= 3)\n";
    return 0;
}
