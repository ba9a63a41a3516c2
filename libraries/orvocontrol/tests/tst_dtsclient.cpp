// The control-unit client end to end: the real tester library on the simulated control unit
// behind a serial pseudo-terminal or on the virtual CAN bus, and the mocked and demo
// devices. The client is a process-wide service, so the tests share one and each leaves it
// in its initial state.
#include "dtsclient.h"
#include "dtclistmodel.h"
#include "ecuinfo.h"
#include "orvocontrol.h"
#include "ptylinkplugin.h"
#include "rawdatamodel.h"

#include "customentry.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "protocol.h"

#include "demodata.h"
#include "demoservice.h"
#include "demostate.h"
#include "discoveryservice.h"
#include "productaddress.h"
#include "simulatedtruck.h"

#include "platformservice.h"

#include "canlibvirtual.h"
#include "simecuprocess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using OrvoControl::DtsClient;
using OrvoControl::Protocol::DiagnosticsProtocol;
using OrvoControl::Protocol::EntryId;
using OrvoControl::Protocol::SessionType;
using ValkornDevices::DeviceInfo;
using ValkornDevices::Demo::SimulatedTruck;

namespace {

constexpr auto MockedAddress = "f2:0b:ad:0b:22:01";
constexpr int LinkTimeoutMs = 10000;
// A first cycle waits up to 2.5 s for the extension board.
constexpr int CycleTimeoutMs = 15000;

const char DemoDataFile[] = R"(import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0

DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:0b:22:01"
        licensePlate: "M-QV 1850"
        equipmentId: "orvo2 demo"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: defaultState

        DemoState {
            id: defaultState
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 27.5; unit: "V" }

            DemoState {
                name: "Low voltage"
                DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 10.5; unit: "V" }
                DtcEntry { active: true; error: 470; errorCount: 1 }
            }
        }
    }
}
)";

DtsClient *client()
{
    return DtsClient::get();
}

QString unitTable(const char *name)
{
    return QStringLiteral(VALKORN_PEERS "/simecu/units/") + QLatin1String(name);
}

QString toolFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The state files of the stand-in tools beside the program.
QString toolStateFile(const char *tool)
{
    return QDir(toolFolder()).filePath(QLatin1String(tool) + QStringLiteral("-state.json"));
}

void setToolState(const char *tool, const QJsonObject &state)
{
    QFile file{toolStateFile(tool)};
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(state).toJson());
}

QJsonObject toolState(const char *tool)
{
    QFile file{toolStateFile(tool)};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void setFlasherState(const QJsonObject &state)
{
    setToolState("ecuflasher", state);
}

QJsonObject flasherState()
{
    return toolState("ecuflasher");
}

// The UDS requests the unit received, in order, as hexadecimal text separated by blanks.
QString requests(SimEcuProcess &peer)
{
    peer.sync();
    QStringList requests;
    for (const auto &event : peer.events()) {
        if (event.value(QLatin1String("event")) == QLatin1String("uds-request"))
            requests.append(event.value(QLatin1String("data")).toString());
    }
    return requests.join(QLatin1Char(' '));
}

QStringList states(const QSignalSpy &spy)
{
    QStringList states;
    for (const auto &arguments : spy)
        states.append(QString::fromLatin1(client()->stateName(arguments.at(0).value<DtsClient::State>())));
    return states;
}

DeviceInfo truckDevice(const QString &address, DeviceInfo::ControllerType controller)
{
    SimulatedTruck truck;
    truck.setAddress(address);
    truck.setLicensePlate(QStringLiteral("M-QV 2019"));
    truck.setEquipmentId(QStringLiteral("orvo3 sim"));
    truck.setVendorId(DeviceInfo::ScaniaVendor);
    truck.setControllerType(controller);
    truck.setStructureId(DeviceInfo::Tipper);
    return truck.deviceInfo();
}

DeviceInfo canDevice(int canlibChannel)
{
    const ValkornDevices::ProductAddress address{0, 0, canlibChannel - vbusFirstVirtualChannel()};
    return DeviceInfo::forCanChannel(address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                     DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
}

SimulatedTruck *demoTruck()
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    return data ? data->truckForDeviceId(QString::fromLatin1(MockedAddress)) : nullptr;
}

int testerThreads()
{
    int count = 0;
    const QDir tasks{QStringLiteral("/proc/self/task")};
    for (const auto &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name{tasks.filePath(task + QStringLiteral("/comm"))};
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "dtst")
            ++count;
    }
    return count;
}

bool waitForState(DtsClient::State state, int timeoutMs)
{
    return QTest::qWaitFor([state] { return client()->state() == state; }, timeoutMs);
}

// Runs one query cycle as the vehicle-selection view does.
bool runCycle()
{
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    client()->queryAllData();
    return done.wait(CycleTimeoutMs);
}

} // namespace

class DtsClientTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void orvo2FirstCycle();
    void orvo3ParameterBlocks();
    void oversizedHdlcFrameIsDropped();
    void canLinkReadsIdentity();
    void identificationToolOncePerConnection();
    void silentUnit();
    void brokenLink();
    void failedLinkStart();
    void mockedAcceleratedDevice();
    void demoStates();
    void demoTemplateValuesFitTheirReadings();
    void mockedReconnectsStopTesterLibrary();
    void newConnectionWhileQuerying();
    void bootloaderRecovery_data();
    void bootloaderRecovery();
    void staleRecoveryIsDropped();
    void consoleProgram();
    void quitWhileConnected();

private:
    bool connectTo(const DeviceInfo &device);
    // At most one recovery is tried until a link comes up.
    bool allowRecovery();
    bool startSerialUnit(SimEcuProcess &peer, const char *framing, const char *table, QString *terminal);

    PtyLinkPlugin *m_ptyLinks = nullptr;
    int m_canChannel = -1;
};

void DtsClientTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));

    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    QFile demoData{demoFolder.filePath(QStringLiteral("DemoData.qml"))};
    QVERIFY(demoData.open(QIODevice::WriteOnly | QIODevice::Truncate));
    demoData.write(DemoDataFile);
    demoData.close();
    QFile::remove(toolStateFile("ecuflasher"));
    QFile::remove(toolStateFile("ecuinfo"));

    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
    QVERIFY(client());
    QVERIFY(demoTruck());

    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    QVERIFY(QFile::exists(QDir(toolFolder()).filePath(QStringLiteral("valkorn-ecuflasher"))));
}

void DtsClientTest::cleanup()
{
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
    QFile::remove(toolStateFile("ecuflasher"));
    QFile::remove(toolStateFile("ecuinfo"));
}

bool DtsClientTest::connectTo(const DeviceInfo &device)
{
    QSignalSpy ready{client(), &DtsClient::clientReady};
    client()->startClient(device, SessionType::Diagnostics);
    return ready.wait(LinkTimeoutMs);
}

bool DtsClientTest::allowRecovery()
{
    if (!connectTo(demoTruck()->deviceInfo()))
        return false;
    client()->stopClient();
    return waitForState(DtsClient::StateInitial, LinkTimeoutMs);
}

bool DtsClientTest::startSerialUnit(SimEcuProcess &peer, const char *framing, const char *table, QString *terminal)
{
    const auto ready = peer.start({QStringLiteral("--serial"), QLatin1String(framing), QStringLiteral("--unit"),
                                   unitTable(table)});
    *terminal = ready.value(QLatin1String("pty")).toString();
    return !terminal->isEmpty();
}

// The first cycle asks the unit for its generation; refused, the unit is an Orvo2 one, and
// the next cycle reads the one-time identifiers before the steady ones. The model is
// complete after the first cycle without one-time reads, once per link. A serial link reads
// the equipment id and number plate only while they were never read.
void DtsClientTest::orvo2FirstCycle()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo2", "orvo2.json", &terminal));
    const auto device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
    const auto firstCycle = QStringLiteral("1003 221000 3e 220102 220100 220101 220104 220108 220410 220300 220103 19080000");
    const auto steadyCycle = QStringLiteral(" 3e 220410 220300 220103 19080000");

    QVERIFY(connectTo(device));
    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    QCOMPARE(requests(peer).remove(QStringLiteral(" 220509 22050b")), firstCycle + steadyCycle + steadyCycle);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(client()->structureId(), int(DeviceInfo::Tipper));
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    peer.clearEvents();

    QVERIFY(connectTo(device));
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Unknown);
    QSignalSpy protocols{client(), &DtsClient::diagnosticsProtocolChanged};
    QSignalSpy relinkCompleted{client(), &DtsClient::rawDataModelCompleted};
    QVERIFY(runCycle());
    QCOMPARE(requests(peer), firstCycle);
    QCOMPARE(protocols.size(), 1);
    QCOMPARE(protocols.at(0).at(0).value<DiagnosticsProtocol::Value>(), DiagnosticsProtocol::Orvo2);
    QCOMPARE(relinkCompleted.size(), 0);
    QCOMPARE(client()->state(), DtsClient::StateReady);
    QVERIFY(runCycle());
    QCOMPARE(relinkCompleted.size(), 1);

    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::VersionInfoZP).variant().toString(), QStringLiteral("ZP SW Rev 1.4.2"));
    QCOMPARE(client()->firmwareVersion().value(QStringLiteral("ltp")).toString(),
             model->entry(EntryId::VersionInfoLTP).variant().toString());
    QCOMPARE(client()->dtcList()->rowCount(), 2);
    QVERIFY(model->entry(OrvoControl::Protocol::toEntryId(OrvoControl::Protocol::MessageId::ProfilingFullCycle, 0))
                    .variant()
                    .isValid());
}

// An Orvo3 unit speaks HDLC from the start, is never asked for its generation, and reads
// its common, equipment and application parameter blocks before the summaries.
void DtsClientTest::orvo3ParameterBlocks()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo3", "orvo3.json", &terminal));
    const auto device = truckDevice(QStringLiteral("00:1a:7d:da:71:13"), DeviceInfo::Orvo3ControlUnit);
    QVERIFY(device.hasHdlcProtocol());
    m_ptyLinks->route(device.id(), terminal);

    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    QSignalSpy supported{client(), &DtsClient::supportedMessagesChanged};
    QVERIFY(connectTo(device));
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo3);
    for (int cycle = 0; cycle < 4 && completed.isEmpty(); ++cycle)
        QVERIFY(runCycle());
    QCOMPARE(completed.size(), 1);
    m_ptyLinks->route(device.id(), {});

    const auto sent = requests(peer).split(QLatin1Char(' '));
    QVERIFY(!sent.contains(QStringLiteral("221000")));
    const QStringList parameterReads{"221011", "22101a", "221014"};
    for (const auto &read : parameterReads)
        QVERIFY2(sent.contains(read), qPrintable(sent.join(QLatin1Char(' '))));
    // The summaries come once the parameters are in.
    QVERIFY(sent.indexOf(QStringLiteral("221001")) > sent.indexOf(QStringLiteral("221014")));

    const auto model = client()->dataModel();
    QCOMPARE(client()->structureId(), int(DeviceInfo::Tipper));
    QCOMPARE(model->entry(EntryId::VersionInfoSvnRevision).variant().toInt(), 1100);
    QCOMPARE(supported.last().at(0).value<QVector<OrvoControl::Protocol::MessageId::Value>>().size(), 4);
    const auto firstApplicationParameter = OrvoControl::Protocol::toEntryId(
            OrvoControl::Protocol::MessageId::ParameterGetApplicationTWX, 1);
    QVERIFY(model->entry(firstApplicationParameter).variant().isValid());
}

// The tester library takes at most 250 bytes a read: a longer frame on the link is no
// frame of the unit's, and it is dropped instead of overrunning that buffer.
void DtsClientTest::oversizedHdlcFrameIsDropped()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo3", "orvo3.json", &terminal));
    const auto device = truckDevice(QStringLiteral("00:1a:7d:da:71:14"), DeviceInfo::Orvo3ControlUnit);
    m_ptyLinks->route(device.id(), terminal);
    QVERIFY(connectTo(device));
    m_ptyLinks->route(device.id(), {});

    QTest::ignoreMessage(QtWarningMsg, "Dropping a received HDLC frame of 300 bytes, longer than the link's 250");
    const QString oversized = QStringLiteral("7e") + QString(298 * 2, QLatin1Char('5')) + QStringLiteral("7e");
    peer.command({{"cmd", "send-raw"}, {"data", QJsonValue{oversized}}});
    QVERIFY(peer.sync());
    QVERIFY(runCycle());
    QVERIFY(client()->dataModel()->entry(EntryId::BodyType).variant().isValid());
}

// On CAN the tester library opens the channel itself; the link reads the vehicle's identity.
void DtsClientTest::canLinkReadsIdentity()
{
    SimEcuProcess peer;
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo2.json")})
                     .isEmpty());

    QVERIFY(connectTo(canDevice(m_canChannel)));
    QSignalSpy equipment{client(), &DtsClient::equipmentNumberChanged};
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    const auto sent = requests(peer).split(QLatin1Char(' '));
    QVERIFY(sent.contains(QStringLiteral("220509")));
    QVERIFY(sent.contains(QStringLiteral("22050b")));
    QCOMPARE(client()->equipmentNumber(), QStringLiteral("orvo2 sim"));
    QCOMPARE(client()->customizedName(), QStringLiteral("M-QV 1850"));
    QCOMPARE(equipment.size(), 1);
    // The stand-in flashing tool was asked whether a bootloader answers.
    QCOMPARE(flasherState().value(QLatin1String("calls")).toArray().size(), 1);
}

// An Orvo3 unit on CAN has its safety monitors identified by the identification tool. The
// tool may take longer than a cycle; one at a time runs, and the answer of a tool started
// for an earlier connection is dropped.
void DtsClientTest::identificationToolOncePerConnection()
{
    SimEcuProcess peer;
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo3.json")})
                     .isEmpty());
    setToolState("ecuinfo", {{"delay_ms", 3000}});
    const auto tools = [] { return client()->findChildren<OrvoControl::Tools::EcuInfo *>(); };

    QVERIFY(connectTo(canDevice(m_canChannel)));
    QVERIFY(runCycle());
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo3);
    QCOMPARE(tools().size(), 1);
    QVERIFY(runCycle());
    QCOMPARE(tools().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(tools().isEmpty(), 10000);
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::SafetyMonitorVersionA).variant().toString(), QStringLiteral("1.0.0"));
    QCOMPARE(model->entry(EntryId::SafetyMonitorVersionB).variant().toString(), QStringLiteral("1.0.1"));
    QCOMPARE(toolState("ecuinfo").value(QLatin1String("calls")).toArray().size(), 1);
    const auto arguments = toolState("ecuinfo").value(QLatin1String("calls")).toArray().at(0).toVariant().toStringList();
    QCOMPARE(arguments, QStringList({QStringLiteral("--channel=%1").arg(m_canChannel - vbusFirstVirtualChannel()),
                                     QStringLiteral("--devices=SafetyMonitors")}));

    // A new link: the tool starts again, and the connection ends before it answers.
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(connectTo(canDevice(m_canChannel)));
    QVERIFY(runCycle());
    QCOMPARE(tools().size(), 1);
    QVERIFY(connectTo(demoTruck()->deviceInfo()));
    QTRY_VERIFY_WITH_TIMEOUT(tools().isEmpty(), 10000);
    QVERIFY(model->entry(EntryId::SafetyMonitorVersionA).variant().toString().isEmpty());
}

// Requests that stay unanswered are repeated until the watchdog gives up on the unit.
void DtsClientTest::silentUnit()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo2", "orvo2.json", &terminal));
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    peer.command({{"cmd", "rule"}, {"service", 0x22}, {"action", "silence"}});
    QVERIFY(peer.sync());

    QSignalSpy errors{client(), &DtsClient::communicationError};
    QSignalSpy timeouts{client(), &DtsClient::timeoutError};
    client()->queryAllData();
    QVERIFY(errors.wait(25000));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The control unit is not responding. Terminating connection."));
    QVERIFY(!timeouts.isEmpty());
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
}

void DtsClientTest::brokenLink()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo2", "orvo2.json", &terminal));
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());

    QSignalSpy errors{client(), &DtsClient::communicationError};
    peer.stop();
    QVERIFY(errors.wait(LinkTimeoutMs));
    QVERIFY(!client()->sessionError().isEmpty());
    QCOMPARE(errors.at(0).at(0).toString(), client()->sessionError());
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QCOMPARE(errors.size(), 1);
}

// A CAN device on no channel: the tester library cannot open the link and stops again; the
// client reports it and goes back to its initial state instead of waiting for it.
void DtsClientTest::failedLinkStart()
{
    const ValkornDevices::ProductAddress nowhere{7330000000000ULL, 4711, 0};
    const auto device = DeviceInfo::forCanChannel(nowhere, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                                  DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
    QSignalSpy errors{client(), &DtsClient::communicationError};
    QSignalSpy stateChanges{client(), &DtsClient::stateChanged};
    client()->startClient(device, SessionType::Diagnostics);
    QVERIFY(errors.wait(LinkTimeoutMs));
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The diagnostic link could not be started. Terminating connection."));
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(!states(stateChanges).contains(QStringLiteral("StateReady")));
    QCOMPARE(testerThreads(), 0);
}

// A simulated truck needs no hardware: it connects after a tenth of the usual delay and
// answers from its mock messages, its demo state overriding the simulated readings.
void DtsClientTest::mockedAcceleratedDevice()
{
    const auto truck = demoTruck();
    const auto device = truck->deviceInfo();
    QVERIFY(device.mockupFlags().testFlag(DeviceInfo::Accelerated));

    QSignalSpy ready{client(), &DtsClient::clientReady};
    client()->startClient(device, SessionType::Diagnostics);
    // Before any query: the mocked trouble codes, the identity readings and the demo state.
    const auto model = client()->dataModel();
    QCOMPARE(client()->simulatedTruck(), truck);
    QCOMPARE(client()->dtcList()->rowCount(), 2);
    QCOMPARE(model->textValue(EntryId::ConfigGetEquipmentId), QStringLiteral("orvo2 demo"));
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 27.5);
    // An unaccelerated device takes 3000 ms to connect.
    QVERIFY(ready.wait(2500));

    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    for (int cycle = 0; cycle < 3 && completed.isEmpty(); ++cycle)
        QVERIFY(runCycle());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo2);
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 27.5);
    QVERIFY(model->entry(EntryId::CANStateErrorLTP1).variant().isValid());
}

// Switching a simulated truck's state shows the state's readings and trouble codes at once.
void DtsClientTest::demoStates()
{
    const auto truck = demoTruck();
    const auto defaultState = truck->currentState();
    QVERIFY(connectTo(truck->deviceInfo()));

    const auto lowVoltage = defaultState->childStates().value(0);
    QVERIFY(lowVoltage);
    truck->setCurrentState(lowVoltage);
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 10.5);
    QVERIFY(client()->dtcList()->hasEntry(0, 470));

    QVERIFY(runCycle());
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 10.5);
    truck->setCurrentState(defaultState);
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 27.5);
}

// The example trucks of the demo template simulate readings that the client can store.
void DtsClientTest::demoTemplateValuesFitTheirReadings()
{
    QQmlEngine engine;
    QQmlComponent component{&engine, QUrl{QStringLiteral("qrc:/demo/DemoData.qml")}};
    const QScopedPointer<QObject> root{component.create()};
    QVERIFY2(root, qPrintable(component.errorString()));
    const auto data = qobject_cast<ValkornDevices::Demo::DemoData *>(root.data());
    QVERIFY(data);
    QCOMPARE(data->trucks().size(), 2);

    auto readings = 0;
    auto troubleCodes = 0;
    std::function<void(const ValkornDevices::Demo::DemoState *)> check = [&](const auto *state) {
        for (const auto value : state->demoValues()) {
            if (const auto reading = qobject_cast<const OrvoControl::Demo::DtsEntry *>(value)) {
                ++readings;
                QVERIFY2(EntryId::validate(reading->entryId(), reading->value()),
                         OrvoControl::Protocol::idStr(reading->entryId()).constData());
            } else if (const auto troubleCode = qobject_cast<const OrvoControl::Demo::DtcEntry *>(value)) {
                ++troubleCodes;
                QVERIFY(troubleCode->error() > 0);
            }
        }
        for (const auto child : state->childStates())
            check(child);
    };
    for (const auto truck : data->trucks()) {
        for (const auto state : truck->states())
            check(state);
    }
    QVERIFY(readings > 0);
    QVERIFY(troubleCodes > 0);
}

// Every start of the tester library makes a tester thread of its own: a simulated device's
// reset must stop it like a real one's.
void DtsClientTest::mockedReconnectsStopTesterLibrary()
{
    const auto device = demoTruck()->deviceInfo();
    for (int connection = 0; connection < 3; ++connection) {
        QVERIFY(connectTo(device));
        QCOMPARE(testerThreads(), 1);
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
        QCOMPARE(testerThreads(), 0);
    }
}

// A new connection asked for during a cycle first ends the running one: the read in flight
// finishes, the library stops, and the new device connects.
void DtsClientTest::newConnectionWhileQuerying()
{
    SimEcuProcess peer;
    QString terminal;
    QVERIFY(startSerialUnit(peer, "orvo2", "orvo2.json", &terminal));
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());

    client()->queryAllData();
    QCOMPARE(client()->state(), DtsClient::StateQuerying);
    QSignalSpy stateChanges{client(), &DtsClient::stateChanged};
    QSignalSpy ready{client(), &DtsClient::clientReady};
    const auto mocked = demoTruck()->deviceInfo();
    client()->startClient(mocked, SessionType::Diagnostics);
    QVERIFY(ready.wait(LinkTimeoutMs));
    const QStringList expected{"StateResetting", "StateDisconnecting", "StateInitial", "StateConnecting", "StateReady"};
    QCOMPARE(states(stateChanges), expected);
    QCOMPARE(client()->device(), mocked);
    QCOMPARE(testerThreads(), 1);
}

void DtsClientTest::bootloaderRecovery_data()
{
    QTest::addColumn<bool>("staysInBootloader");
    QTest::addColumn<QStringList>("expectedStates");

    QTest::newRow("unit starts its application")
            << false << QStringList{"StateConnecting", "StateRecovering", "StateConnecting", "StateReady"};
    QTest::newRow("unit stays in its bootloader")
            << true
            << QStringList{"StateConnecting", "StateRecovering", "StateConnecting", "StateResetting",
                           "StateDisconnecting", "StateInitial"};
}

// A CAN unit whose bootloader answers is told to start its application and rebooted, once.
void DtsClientTest::bootloaderRecovery()
{
    QFETCH(bool, staysInBootloader);
    QFETCH(QStringList, expectedStates);

    SimEcuProcess peer;
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo2.json")})
                     .isEmpty());
    QVERIFY(allowRecovery());
    setFlasherState({{"bootloader", true}, {"stay", staysInBootloader}});

    QSignalSpy stateChanges{client(), &DtsClient::stateChanged};
    QSignalSpy errors{client(), &DtsClient::communicationError};
    client()->startClient(canDevice(m_canChannel), SessionType::Diagnostics);
    const auto last = expectedStates.last();
    QVERIFY(QTest::qWaitFor([&] { return states(stateChanges).contains(last); }, 20000));
    QCOMPARE(states(stateChanges), expectedStates);
    if (staysInBootloader) {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("The attempt to recovery from bootloader mode has failed. Try replacing the firmware "
                                "instead."));
    } else {
        QVERIFY(errors.isEmpty());
    }

    const auto flattened = flasherState().value(QLatin1String("calls")).toArray();
    QStringList commands;
    for (const auto &call : flattened)
        commands.append(call.toVariant().toStringList().join(QLatin1Char(' ')));
    const QStringList expectedCommands{"-cCAN -ecu -V", "-cCAN -ecu -C -pBOOTLOADER_ACTIVE,0", "-cCAN -ecu -R",
                                       "-cCAN -ecu -V"};
    QCOMPARE(commands, expectedCommands);
}

// A recovery whose connection was given up must not touch the next connection when its
// tool finally reports.
void DtsClientTest::staleRecoveryIsDropped()
{
    QVERIFY(allowRecovery());
    setFlasherState({{"bootloader", true}});
    QSignalSpy recovering{client(), &DtsClient::stateChanged};
    client()->startClient(canDevice(m_canChannel), SessionType::Diagnostics);
    QVERIFY(QTest::qWaitFor([&] { return states(recovering).contains(QStringLiteral("StateRecovering")); }, 10000));
    // The reboot's result comes 5000 ms after the tool ended.
    QVERIFY(QTest::qWaitFor([] { return flasherState().value(QLatin1String("calls")).toArray().size() >= 3; }, 10000));

    const auto mocked = demoTruck()->deviceInfo();
    QVERIFY(connectTo(mocked));
    QSignalSpy later{client(), &DtsClient::stateChanged};
    QVERIFY(!later.wait(7000));
    QCOMPARE(client()->state(), DtsClient::StateReady);
    QCOMPARE(client()->device(), mocked);
}

void DtsClientTest::consoleProgram()
{
    QProcess console;
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(QStringLiteral(DTSCONSOLE), {QStringLiteral("--cycles"), QStringLiteral("2"), QStringLiteral("--interval"),
                                               QStringLiteral("10"), QStringLiteral("mock:") + QLatin1String(MockedAddress)});
    QVERIFY(console.waitForFinished(30000));
    const auto output = QString::fromUtf8(console.readAll());
    QCOMPARE(console.exitCode(), 0);
    for (const auto &expected : {"state: StateConnecting", "state: StateReady", "cycle 2:", "StateMeanVoltageKl30LTP",
                                 "state: StateInitial"}) {
        QVERIFY2(output.contains(QLatin1String(expected)), qPrintable(output));
    }
}

// A program that ends while the client is connected must not hang: the tester library stops
// with the client.
void DtsClientTest::quitWhileConnected()
{
    QProcess console;
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(QStringLiteral(DTSCONSOLE), {QStringLiteral("--interval"), QStringLiteral("10"),
                                               QStringLiteral("mock:") + QLatin1String(MockedAddress)});
    QByteArray output;
    QVERIFY(QTest::qWaitFor([&] {
        console.waitForReadyRead(100);
        output += console.readAll();
        return output.contains("cycle 1:");
    }, 20000));
    console.terminate();
    QVERIFY2(console.waitForFinished(10000), output.constData());
    QCOMPARE(console.exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.exitCode(), 0);
    QVERIFY(console.readAll().contains("interrupted"));
}

QTEST_GUILESS_MAIN(DtsClientTest)

#include "tst_dtsclient.moc"
