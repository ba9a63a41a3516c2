// How many control-unit answers per second go through the parsers and into the raw-data
// model, for the answers of one Orvo3 query cycle (the [orvo3] section of the parser
// tests' answers, without the malformed ones).
//
// Three runs: parsing alone; parsing and storing answers that repeat (the usual case:
// most readings do not change between cycles); and parsing and storing answers whose
// every other cycle differs in one byte, so that each answer changes a reading.
#include "answercorpus.h"
#include "diagnosticmessage.h"
#include "rawdatamodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>

using OrvoControl::RawDataModel;
using OrvoControl::Protocol::DiagnosticMessage;

namespace {

constexpr int Cycles = 2000;

QVector<QByteArray> orvo3Cycle()
{
    QVector<QByteArray> cycle;
    for (const auto &answer : answersOf(readAnswers(QStringLiteral(VALKORN_ANSWERS)), QStringLiteral("orvo3"))) {
        if (!answer.isBad())
            cycle.append(answer.bytes);
    }
    return cycle;
}

// The same answers with their last byte changed.
QVector<QByteArray> variantOf(QVector<QByteArray> cycle)
{
    for (auto &answer : cycle) {
        if (answer.size() > 3)
            answer[answer.size() - 1] = static_cast<char>(answer.back() ^ 0x01);
    }
    return cycle;
}

template<class Body>
double answersPerSecond(int answersPerCycle, Body body)
{
    QElapsedTimer timer;
    timer.start();
    for (int cycle = 0; cycle < Cycles; ++cycle)
        body(cycle);
    const auto seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return Cycles * answersPerCycle / seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    // The flash summary tells at info level where it found the Bluetooth addresses; the
    // figures are for the parsing, not for writing that line to the console.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.dts.protocol.info=false"));

    const auto cycle = orvo3Cycle();
    const auto changed = variantOf(cycle);
    const auto count = static_cast<int>(cycle.size());

    qint64 entries = 0;
    const auto parseOnly = answersPerSecond(count, [&](int) {
        for (const auto &answer : cycle)
            entries += DiagnosticMessage::parseMessage(answer, 0, 0).size();
    });

    RawDataModel repeatedModel;
    const auto repeated = answersPerSecond(count, [&](int) {
        for (const auto &answer : cycle)
            repeatedModel.updateEntries(DiagnosticMessage::parseMessage(answer, 0, repeatedModel.firmwareRevision()));
    });

    RawDataModel changingModel;
    const auto changing = answersPerSecond(count, [&](int round) {
        for (const auto &answer : round % 2 ? changed : cycle)
            changingModel.updateEntries(DiagnosticMessage::parseMessage(answer, 0, changingModel.firmwareRevision()));
    });

    std::printf("Orvo3 query cycle: %d answers, %lld entries per cycle, %d cycles\n", count,
                static_cast<long long>(entries / Cycles), Cycles);
    std::printf("  parse only:                   %10.0f answers/s\n", parseOnly);
    std::printf("  parse and store, repeated:    %10.0f answers/s  (%.2f of parse only)\n", repeated, repeated / parseOnly);
    std::printf("  parse and store, changing:    %10.0f answers/s  (%.2f of parse only)\n", changing, changing / parseOnly);
    std::printf("  one cycle, changing:          %10.3f ms\n", 1000.0 * count / changing);
    return 0;
}
