// What one query cycle's raw-data changes cost when a loaded structure file follows them:
// about 100 sensors, each shown through a binding on its value text and status as a
// readings screen shows them, fed the answers of one Orvo3 query cycle (the [orvo3]
// section of the parser tests' answers). Every other cycle differs in the lowest bit of
// every data byte, so that most readings change, more than a moving body changes.
//
// The figure that matters is the time per cycle against the 2.5 s between two cycles of
// the client; the target is at most 1 %.
#include "answercorpus.h"
#include "diagnosticmessage.h"
#include "dtsclient.h"
#include "orvocontrol.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "vehiclemodel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <memory>

using OrvoControl::Protocol::DiagnosticMessage;

namespace {

constexpr int Cycles = 400;
constexpr int SensorCount = 100;
constexpr double CyclePeriodMs = 2500.0;

QVector<QByteArray> orvo3Cycle()
{
    QVector<QByteArray> cycle;
    for (const auto &answer : answersOf(readAnswers(QStringLiteral(VALKORN_ANSWERS)), QStringLiteral("orvo3"))) {
        if (!answer.isBad())
            cycle.append(answer.bytes);
    }
    return cycle;
}

// The answer header (service and data identifier) stays.
constexpr int HeaderSize = 3;

QVector<QByteArray> variantOf(QVector<QByteArray> cycle)
{
    for (auto &answer : cycle) {
        for (auto i = HeaderSize; i < answer.size(); ++i)
            answer[i] = static_cast<char>(answer.at(i) ^ 0x01);
    }
    return cycle;
}

// A structure file whose sensors show the readings that the cycle carries, in groups of
// ten, each with the bindings of a readings row.
// The readings that change between the two forms of the cycle come first.
QByteArray structureFile(const QVector<QByteArray> &cycle, const QVector<QByteArray> &changed)
{
    QVector<quint32> ids;
    QSet<quint32> seen;
    QHash<quint32, QVariant> first;
    for (const auto &answer : cycle) {
        for (const auto &entry : DiagnosticMessage::parseMessage(answer, 0, 0))
            first.insert(entry.entryId(), entry.variant());
    }
    const auto take = [&](quint32 id) {
        if (ids.size() < SensorCount && !seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    };
    for (const auto &answer : changed) {
        for (const auto &entry : DiagnosticMessage::parseMessage(answer, 0, 0)) {
            if (first.value(entry.entryId()) != entry.variant())
                take(entry.entryId());
        }
    }
    auto rest = first.keys();
    std::sort(rest.begin(), rest.end());
    for (const auto id : std::as_const(rest))
        take(id);
    QByteArray qml = "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nVehicleModelBase {\n";
    for (int i = 0; i < ids.size(); ++i) {
        if (i % 10 == 0)
            qml += "    SensorGroup {\n        name: \"Group " + QByteArray::number(i / 10) + "\"\n";
        qml += "        Sensor { entryId: Number(" + QByteArray::number(ids.at(i)) + ")"
                + "; property string row: key + \" \" + label + \" \" + valueText + \" \" + unit; "
                  "property bool alarm: status >= Sensor.Warning || blocking }\n";
        if (i % 10 == 9 || i + 1 == ids.size())
            qml += "    }\n";
    }
    qml += "}\n";
    return qml;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application{argc, argv};
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.dts.protocol.info=false"));

    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine)) {
        std::fprintf(stderr, "Could not start the core library\n");
        return 1;
    }

    const auto cycle = orvo3Cycle();
    const auto changed = variantOf(cycle);
    QQmlComponent component{&engine};
    component.setData(structureFile(cycle, changed), QUrl{QStringLiteral("file:///bench/Structure.qml")});
    std::unique_ptr<QObject> root{component.create()};
    const auto model = qobject_cast<OrvoControl::VehicleModel *>(root.get());
    if (!model) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    const auto rawData = OrvoControl::DtsClient::get()->dataModel();
    const auto feed = [&](const QVector<QByteArray> &answers) {
        for (const auto &answer : answers)
            rawData->updateEntries(DiagnosticMessage::parseMessage(answer, 0, rawData->firmwareRevision()));
    };

    const auto sensorCount = model->sensors()->count();
    qint64 notifications = 0;
    for (const auto &key : model->sensors()->keys()) {
        const auto sensor = qobject_cast<OrvoControl::Sensor *>(model->sensors()->value(key).value<QObject *>());
        QObject::connect(sensor, &OrvoControl::Sensor::valueTextChanged, [&notifications] { ++notifications; });
    }

    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < Cycles; ++round)
        feed(round % 2 ? changed : cycle);
    const auto withModelMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / Cycles;

    root.reset();
    timer.restart();
    for (int round = 0; round < Cycles; ++round)
        feed(round % 2 ? changed : cycle);
    const auto withoutModelMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / Cycles;

    const auto modelMs = withModelMs - withoutModelMs;
    std::printf("Orvo3 query cycle: %lld answers, %lld sensors, %d cycles, %lld value-text notifications per cycle\n",
                static_cast<long long>(cycle.size()), static_cast<long long>(sensorCount), Cycles,
                static_cast<long long>(notifications / Cycles));
    std::printf("  parse and store, no model:    %8.3f ms per cycle\n", withoutModelMs);
    std::printf("  parse and store, with model:  %8.3f ms per cycle\n", withModelMs);
    std::printf("  the model's share:            %8.3f ms per cycle  (%.3f %% of the %.0f ms cycle; target <= 1 %%)\n",
                modelMs, 100.0 * modelMs / CyclePeriodMs, CyclePeriodMs);
    std::printf("  whole cycle with model:       %.3f %% of the cycle period\n", 100.0 * withModelMs / CyclePeriodMs);
    return 0;
}
