// How fast decoded values reach the signal models of the CAN monitor: every decoded frame
// hands each of its signals' values, with the frame's receive time, to a decoder's model,
// which finds the row by a binary search over the ids and signals it. A model of 1,000
// signals (several times the largest truck interface), every signal updated in turn with
// a changing value, 10 ms apart on the interface clock.
//
// Figures: updates per second and CPU time per update, for the model alone and with the
// two views by sending side that the signals screen binds to; and the CPU time of one
// status re-rating of all 1,000 signals, which the model runs every 500 ms.
#include "decodedcansignalmodel.h"
#include "filtereddecodedcansignalmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QVector>

#include <cstdio>
#include <ctime>

using namespace std::chrono_literals;
using OrvoControl::CanSignalId;
using OrvoControl::CanSignalOrigin;
using OrvoControl::DecodedCanSignal;
using OrvoControl::DecodedCanSignalModel;
using OrvoControl::DecodedCanSignalType;
using OrvoControl::FilteredDecodedCanSignalModel;
using OrvoControl::Can::KvaserClock;

namespace {

constexpr int SignalCount = 1000;
constexpr int Rounds = 200;
constexpr int StatusRounds = 200;

double cpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

// Four signals a frame, frames of both sending sides.
QVector<CanSignalId> signalIds()
{
    QVector<CanSignalId> ids;
    for (int i = 0; i < SignalCount; ++i) {
        const auto origin = (i / 4) % 2 ? CanSignalOrigin::Valkorn : CanSignalOrigin::Oem;
        ids.append({0x18FE0000u + static_cast<quint32>(i / 4), static_cast<quint32>(i % 4), origin});
    }
    return ids;
}

void fill(DecodedCanSignalModel &model, const QVector<CanSignalId> &ids)
{
    QVector<DecodedCanSignal> entries;
    for (const auto &id : ids) {
        entries.append({id, QStringLiteral("Signal %1").arg(id.m_signalId), QStringLiteral("S"),
                        DecodedCanSignalType::Float, QStringLiteral("rpm"), 100ms, false, {}});
    }
    model.insertEntries(std::move(entries));
}

struct Figures
{
    double updatesPerSecond;
    double cpuMicrosecondsPerUpdate;
};

Figures feed(DecodedCanSignalModel &model, const QVector<CanSignalId> &ids, KvaserClock::time_point &time)
{
    QElapsedTimer wall;
    const auto cpuStart = cpuSeconds();
    wall.start();
    for (int round = 0; round < Rounds; ++round) {
        for (const auto &id : ids)
            model.updateValue(id, round * 0.5, time);
        time += 10ms;
    }
    const auto seconds = wall.nsecsElapsed() / 1e9;
    const auto cpu = cpuSeconds() - cpuStart;
    const double updates = double{Rounds} * ids.size();
    return {updates / seconds, 1e6 * cpu / updates};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.models.*=false"));
    const auto ids = signalIds();
    KvaserClock::time_point time{1s};

    DecodedCanSignalModel alone;
    fill(alone, ids);
    const auto bare = feed(alone, ids, time);

    DecodedCanSignalModel viewed;
    fill(viewed, ids);
    FilteredDecodedCanSignalModel truckSent;
    truckSent.setBaseModel(&viewed);
    truckSent.setFilterOrigin(CanSignalOrigin::Oem);
    FilteredDecodedCanSignalModel bodySent;
    bodySent.setBaseModel(&viewed);
    bodySent.setFilterOrigin(CanSignalOrigin::Valkorn);
    const auto withViews = feed(viewed, ids, time);

    // Re-rating with alternating clock readings, so every signal changes status each time.
    const auto handle = [&] { QMetaObject::invokeMethod(&viewed, "handleTimeoutTimer"); };
    const auto lastFrame = time - 10ms;
    const auto cpuStart = cpuSeconds();
    for (int round = 0; round < StatusRounds; ++round) {
        KvaserClock::setCurrentTime(round % 2 ? lastFrame : lastFrame + 2s);
        handle();
    }
    const auto statusCpu = (cpuSeconds() - cpuStart) / StatusRounds;

    std::printf("Value updates into a decoded-signal model of %d signals, %d rounds\n", SignalCount, Rounds);
    std::printf("  model alone:           %9.0f updates/s, %.2f us CPU an update\n", bare.updatesPerSecond,
                bare.cpuMicrosecondsPerUpdate);
    std::printf("  with two origin views: %9.0f updates/s, %.2f us CPU an update\n", withViews.updatesPerSecond,
                withViews.cpuMicrosecondsPerUpdate);
    std::printf("Status re-rating of all %d signals, every one changing: %.2f ms CPU a tick (%.2f %% of the 500 ms)\n",
                SignalCount, 1000 * statusCpu, 100 * statusCpu / 0.5);
    return 0;
}
