#pragma once

// What the tests of the control-unit client share: the client, the simulated control unit's
// tables and requests, the stand-in console tools beside the test program, and waiting for
// the client's states and cycles. Used by tests that run from a folder of their own with
// copies of the stand-in tools (see CMakeLists.txt).
#include "dtsclient.h"

#include "simulatedtruck.h"

#include "simecuprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace DtsClientTesting {

using OrvoControl::DtsClient;
using ValkornDevices::DeviceInfo;

// Limits that only a fault reaches: under the sanitizers on a busy machine the simulated
// unit and the tester thread answer several times slower than alone.
constexpr int LinkTimeoutMs = 20000;
// A first cycle waits up to 2.5 s for the extension board.
constexpr int CycleTimeoutMs = 30000;
// A stop lets the request in flight end and then ends the tester thread: beside other window
// tests under the sanitizers that took 21 s.
constexpr int StopTimeoutMs = 60000;

inline DtsClient *client()
{
    return DtsClient::get();
}

inline QString unitTable(const char *name)
{
    return QStringLiteral(VALKORN_PEERS "/simecu/units/") + QLatin1String(name);
}

inline QString toolFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The state files of the stand-in tools beside the program.
inline QString toolStateFile(const char *tool)
{
    return QDir(toolFolder()).filePath(QLatin1String(tool) + QStringLiteral("-state.json"));
}

inline void setToolState(const char *tool, const QJsonObject &state)
{
    QFile file{toolStateFile(tool)};
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(state).toJson());
}

inline QJsonObject toolState(const char *tool)
{
    QFile file{toolStateFile(tool)};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline void setFlasherState(const QJsonObject &state)
{
    setToolState("ecuflasher", state);
}

inline QJsonObject flasherState()
{
    return toolState("ecuflasher");
}

// The UDS requests the unit received, in order, as hexadecimal text separated by blanks.
inline QString requests(SimEcuProcess &peer)
{
    peer.sync();
    QStringList requests;
    for (const auto &event : peer.events()) {
        if (event.value(QLatin1String("event")) == QLatin1String("uds-request"))
            requests.append(event.value(QLatin1String("data")).toString());
    }
    return requests.join(QLatin1Char(' '));
}

// The unit's identifiers and their values in hexadecimal, as the unit holds them.
inline QMap<QString, QString> storedDids(SimEcuProcess &peer)
{
    peer.command({{"cmd", "store"}});
    const auto dids = peer.waitFor(QStringLiteral("store")).value("dids").toObject();
    QMap<QString, QString> values;
    for (auto it = dids.begin(); it != dids.end(); ++it)
        values.insert(it.key(), it.value().toString());
    return values;
}

inline QStringList states(const QSignalSpy &spy)
{
    QStringList states;
    for (const auto &arguments : spy)
        states.append(QString::fromLatin1(client()->stateName(arguments.at(0).value<DtsClient::State>())));
    return states;
}

inline DeviceInfo truckDevice(const QString &address, DeviceInfo::ControllerType controller)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(address);
    truck.setLicensePlate(QStringLiteral("M-QV 2019"));
    truck.setEquipmentId(QStringLiteral("orvo3 sim"));
    truck.setVendorId(DeviceInfo::ScaniaVendor);
    truck.setControllerType(controller);
    truck.setStructureId(DeviceInfo::Tipper);
    return truck.deviceInfo();
}

inline bool waitForState(DtsClient::State state, int timeoutMs)
{
    return QTest::qWaitFor([state] { return client()->state() == state; }, timeoutMs);
}

// Stops the client and waits until it has stopped.
inline bool stopAndWait()
{
    client()->stopClient();
    return waitForState(DtsClient::StateInitial, StopTimeoutMs);
}

// Runs one query cycle as the vehicle-selection view does.
inline bool runCycle()
{
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    client()->queryAllData();
    return done.wait(CycleTimeoutMs);
}

inline bool connectTo(const DeviceInfo &device, int sessionType = OrvoControl::Protocol::SessionType::Diagnostics)
{
    QSignalSpy ready{client(), &DtsClient::clientReady};
    client()->startClient(device, sessionType);
    return ready.wait(LinkTimeoutMs);
}

// Connects and runs cycles, as the vehicle selection does, until the client has read the
// unit whole (its first cycles read its identification, then its parameters).
inline bool connectAndRead(const DeviceInfo &device, int sessionType = OrvoControl::Protocol::SessionType::Diagnostics)
{
    QSignalSpy complete{client(), &DtsClient::rawDataModelCompleted};
    if (!connectTo(device, sessionType))
        return false;
    for (int cycle = 0; cycle < 5 && complete.isEmpty(); ++cycle) {
        if (!runCycle())
            return false;
    }
    return !complete.isEmpty();
}

// The simulated unit on a pseudo-terminal with the framing and table given; the terminal's
// path, empty when it did not start.
inline QString startSerialUnit(SimEcuProcess &peer, const char *framing, const char *table)
{
    const auto ready = peer.start({QStringLiteral("--serial"), QLatin1String(framing), QStringLiteral("--unit"),
                                   unitTable(table)});
    return ready.value(QLatin1String("pty")).toString();
}

} // namespace DtsClientTesting
