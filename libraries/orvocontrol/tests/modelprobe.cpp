// A start of the program for the configuration tests: starts the core library as the
// program does, with the provider and files an update of the test stored, loads the
// structure model at the address given (as a connection would) and prints one JSON line:
// whether it loaded, and what the window would be told. A loaded model runs on until the
// probe has run for the seconds given (its own scripts may end the probe first); then a
// second line says what the model cost the program's thread meanwhile: the longest stand-
// still of its event loop, the share of the time it was busy, and how much the program grew.
//
// A model address of "-" loads none: the program at rest. SIGTERM, SIGHUP and SIGINT end the
// probe as they end the program.
//
//   modelprobe WEB-SERVICE-ADDRESS MODEL-ADDRESS SECONDS
#include "orvocontrol.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "webservicetesting.h"
#include "eventloopdelay.h"
#include "peakmemory.h"

#include "localfilenotices.h"
#include "terminationsignals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTimer>

#include <cstdio>

namespace {

void printLine(const QJsonObject &object)
{
    std::fputs(QJsonDocument{object}.toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);
}

// Nanoseconds the calling thread has run on a processor.
qint64 processorNanoseconds()
{
    QFile schedule{QStringLiteral("/proc/thread-self/schedstat")};
    return schedule.open(QFile::ReadOnly) ? schedule.readAll().split(' ').value(0).toLongLong() : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    WebServiceTesting::prepareProcess();
    WebServiceTesting::installNetworkAccessManager();
    const auto arguments = application.arguments();
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{arguments.value(1)});
    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine))
        return 2;
    const auto service = OrvoControl::VehicleConfigurationProviderService::get();
    // Ended by the system as the program is.
    const ValkornMobile::TerminationSignals termination;

    QElapsedTimer clock;
    qint64 busyAtLoad = 0;
    qint64 residentAtLoad = 0;
    const auto load = [&] {
        if (arguments.value(2) == QLatin1String("-")) {
            printLine({{QStringLiteral("loaded"), false}, {QStringLiteral("notices"), QJsonArray{}}});
            return;
        }
        service->loadVehicleModel(QUrl{arguments.value(2)}, [&](OrvoControl::VehicleModel *model) {
            QJsonArray notices;
            for (const auto &text : ValkornMobile::LocalFileNotices::get()->texts())
                notices.append(text);
            printLine({{QStringLiteral("loaded"), model != nullptr}, {QStringLiteral("notices"), notices}});
            clock.start();
            busyAtLoad = processorNanoseconds();
            residentAtLoad = peakResidentBytes();
            if (!model)
                QTimer::singleShot(0, &application, &QCoreApplication::quit);
        });
    };
    // The model is created while the event loop is watched: its creation counts too.
    const auto stall = EventLoopDelay::longest([&] {
        QTimer::singleShot(0, &application, load);
        QTimer::singleShot(arguments.value(3).toInt() * 1000, &application, &QCoreApplication::quit);
        application.exec();
    });
    if (clock.isValid() && clock.elapsed() > 0) {
        printLine({{QStringLiteral("stallMs"), stall},
                   {QStringLiteral("busyPercent"), (processorNanoseconds() - busyAtLoad) / 10000 / clock.elapsed()},
                   {QStringLiteral("grownMb"), (peakResidentBytes() - residentAtLoad) >> 20}});
    }
    return 0;
}
