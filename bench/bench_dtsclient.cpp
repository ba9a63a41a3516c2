// How fast the control-unit client runs its query cycle against the simulated control unit
// on the virtual CAN bus, and how much CPU time (all threads of this process: the client,
// the tester library and its CAN receive thread) one cycle costs.
//
// The unit is the Orvo2 one of the simulated unit's tables. After the link-up cycles (the
// generation question, the one-time reads and the 2.5 s wait for the extension board), the
// steady cycles run back to back: tester present, the state summary, the motor bridges, the
// CAN state and the trouble codes. The same cycles are then run with the 2.5 s pause of
// the vehicle-selection view taken out, which is what the figures show.
#include "dtsclient.h"
#include "orvocontrol.h"

#include "productaddress.h"

#include "canlibvirtual.h"
#include "simecuprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>
#include <ctime>

using OrvoControl::DtsClient;
using ValkornDevices::DeviceInfo;

namespace {

constexpr int Cycles = 50;
constexpr int TimeoutMs = 20000;

double cpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

bool runCycle(DtsClient *client)
{
    QSignalSpy done{client, &DtsClient::queryAllDone};
    client->queryAllData();
    return done.wait(TimeoutMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.*.info=false\nvalkorn.*.warning=false"));
    if (!OrvoControl::initialize(QStringLiteral("bench"), nullptr)) {
        std::fprintf(stderr, "the core library did not start\n");
        return 1;
    }

    const auto channel = vbusReserveChannel(60000);
    if (channel < 0) {
        std::fprintf(stderr, "no free virtual CAN channel\n");
        return 1;
    }
    SimEcuProcess unit;
    const auto ready = unit.start({QStringLiteral("--can"), QString::number(channel), QStringLiteral("--canlib"),
                                   QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcanlib.so")),
                                   QStringLiteral("--unit"), QStringLiteral(VALKORN_UNITS "/orvo2.json")});
    if (ready.isEmpty()) {
        std::fprintf(stderr, "the simulated control unit did not start\n");
        return 1;
    }

    const auto client = DtsClient::get();
    const ValkornDevices::ProductAddress address{0, 0, channel};
    QSignalSpy clientReady{client, &DtsClient::clientReady};
    QSignalSpy completed{client, &DtsClient::rawDataModelCompleted};
    client->startClient(DeviceInfo::forCanChannel(address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                                  DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {}),
                        OrvoControl::Protocol::SessionType::Diagnostics);
    if (!clientReady.wait(TimeoutMs)) {
        std::fprintf(stderr, "the client did not connect\n");
        return 1;
    }
    while (completed.isEmpty()) {
        if (!runCycle(client)) {
            std::fprintf(stderr, "a link-up cycle did not end\n");
            return 1;
        }
    }

    QElapsedTimer wall;
    const auto cpuStart = cpuSeconds();
    wall.start();
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        if (!runCycle(client)) {
            std::fprintf(stderr, "cycle %d did not end\n", cycle);
            return 1;
        }
    }
    const auto seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const auto cpu = cpuSeconds() - cpuStart;

    std::printf("Query cycle of an Orvo2 unit on the virtual CAN bus, %d cycles of 5 requests\n", Cycles);
    std::printf("  %6.2f cycles/s (%.1f ms a cycle, %.1f ms a request)\n", Cycles / seconds, 1000 * seconds / Cycles,
                1000 * seconds / Cycles / 5);
    std::printf("  CPU time of this process: %.2f ms a cycle (%.1f %% of one core while cycling)\n", 1000 * cpu / Cycles,
                100 * cpu / seconds);

    client->stopClient();
    QTimer::singleShot(TimeoutMs, &application, [] { QCoreApplication::exit(1); });
    QObject::connect(client, &DtsClient::stateChanged, &application, [](DtsClient::State state) {
        if (state == DtsClient::StateInitial)
            QCoreApplication::quit();
    });
    return client->state() == DtsClient::StateInitial ? 0 : application.exec();
}
