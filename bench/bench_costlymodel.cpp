// The worst structure model of the configuration tests, a cascade of 30 layers of bindings
// that each read both of the layer before, fed by one reading: what it costs the program's
// thread and memory, refused by the model check before anything of it is compiled, and, past
// the check, created in a watched engine with the structure models' stretch limit and fed
// one change of its reading, which the watch cuts off mid-stretch. Prints the check's time,
// the longest stretch of the thread and the peak memory of each.
//     build-release/bin/bench_costlymodel [layers]
#include "declarativemodelcheck.h"
#include "runawaywatch.h"

#include "eventloopdelay.h"
#include "peakmemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QString cascade(int layers, const QString &root, const QString &reading)
{
    QString bindings = QStringLiteral("    readonly property double a0: %1\n    readonly property double b0: a0 + 1\n").arg(reading);
    for (int layer = 1; layer <= layers; ++layer)
        bindings += QStringLiteral("    readonly property double a%1: a%2 * 1 + b%2 * 2\n"
                                   "    readonly property double b%1: a%2 * 3 + b%2 * 1\n")
                            .arg(layer)
                            .arg(layer - 1);
    return root + QStringLiteral(" {\n%1}\n").arg(bindings);
}

double megabytes(qint64 bytes)
{
    return double(bytes) / double(1 << 20);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application{argc, argv};
    const int layers = argc > 1 ? std::atoi(argv[1]) : 30;
    std::printf("cascade of %d layers (build %s)\n", layers, VALKORN_BUILD_TYPE);

    // As a downloaded model reaches the program: its text is checked before it is compiled.
    const QString model = QStringLiteral("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\n")
                          + cascade(layers, QStringLiteral("VehicleModel"), QStringLiteral("readingOf(sensor(\"voltage\"), 0)"));
    peakResidentBytes(true);
    const auto before = peakResidentBytes();
    QString refusal;
    QElapsedTimer clock;
    clock.start();
    const auto stretch = EventLoopDelay::longest([&] { refusal = OrvoControl::DeclarativeModelCheck::refusal(model.toUtf8()); });
    std::printf("check: %.2f ms, longest stretch %lld ms, peak memory +%.1f MB: %s\n", clock.nsecsElapsed() / 1e6, stretch,
                megabytes(peakResidentBytes() - before), refusal.isEmpty() ? "passed" : qPrintable(refusal));

    // Past the check: the second line, the watch's stretch limit.
    QQmlEngine engine;
    ValkornMobile::RunawayWatch watch{&engine};
    watch.limitStretch(ValkornMobile::RunawayWatch::StretchLimit);
    QQmlComponent component{&engine};
    const QString created = QStringLiteral("import QtQml 2.15\n")
                                 + cascade(layers, QStringLiteral("QtObject"), QStringLiteral("reading"))
                                           .replace(QStringLiteral(" {\n"), QStringLiteral(" {\n    property double reading\n"));
    component.setData(created.toUtf8(),
                      QUrl{QStringLiteral("file:///bench/Cascade.qml")});
    const std::unique_ptr<QObject> object{component.create()};
    if (!object) {
        std::printf("not created: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    peakResidentBytes(true);
    const auto atRest = peakResidentBytes();
    qint64 changed = 0;
    const auto held = EventLoopDelay::longest([&] {
        QTimer::singleShot(0, [&] {
            QElapsedTimer change;
            change.start();
            object->setProperty("reading", 1.0);
            changed = change.elapsed();
        });
        QTimer::singleShot(1000, &application, &QCoreApplication::quit);
        application.exec();
    });
    std::printf("one change past the check: %lld ms, longest stretch %lld ms (limit %lld ms), peak memory +%.1f MB, "
                "watch: %s\n",
                changed, held, qint64(ValkornMobile::RunawayWatch::StretchLimit.count()),
                megabytes(peakResidentBytes() - atRest), watch.overrun().isEmpty() ? "not interrupted" : qPrintable(watch.overrun()));
    return 0;
}
