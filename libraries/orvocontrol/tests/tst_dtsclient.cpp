// The control-unit client end to end: the real tester library on the simulated control unit
// behind a serial pseudo-terminal or on the virtual CAN bus, and the mocked and demo
// devices. The client is a process-wide service, so the tests share one and each leaves it
// in its initial state.
#include "dtsclient.h"
#include "dtsclienttesting.h"
#include "messagerecorder.h"
#include "dtclistmodel.h"
#include "ecuinfo.h"
#include "orvocontrol.h"
#include "ptylinkplugin.h"
#include "rawdatamodel.h"

#include "customentry.h"
#include "mockmessages.h"
#include "sensorentry.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "protocol.h"

#include "demodata.h"
#include "demodataloader_p.h"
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
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using OrvoControl::DtsClient;
using OrvoControl::Protocol::DiagnosticsProtocol;
using OrvoControl::Protocol::EntryId;
using OrvoControl::Protocol::SessionType;
using ValkornDevices::DeviceInfo;
using ValkornDevices::Demo::SimulatedTruck;
using namespace DtsClientTesting;

namespace {

// The two addresses are lookup keys and have to match the address lines in DemoDataFile letter for
// letter. demoTruck() finds a truck by them, and the console tests pass the first one on the
// command line behind "mock:".
constexpr auto MockedAddress = "f2:0b:ad:0b:22:01";
constexpr auto OtherMockedAddress = "f2:0b:ad:0b:22:02";
// initTestCase() writes this text to disk for the demo service to load. Each state has a voltage
// of its own, 27.5 and 10.5 for the first truck and 24.25 for the second, so a test can tell from
// one reading which truck and state it came from. "Low voltage" is nested in the default state,
// where demoStates() picks it up as the first child.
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
    SimulatedTruck {
        address: "f2:0b:ad:0b:22:02"
        licensePlate: "M-QV 1851"
        equipmentId: "orvo2 demo b"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.Tipper
        currentState: otherState

        DemoState {
            id: otherState
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.25; unit: "V" }
        }
    }
}
)";

// Builds the record of a CAN unit that differs from another only in its channel. Structure and
// vendor are given as unknown and the last three arguments stay empty, so the equipment number and
// plate that canLinkReadsIdentity() compares have to come over the link.
DeviceInfo canDevice(int canlibChannel)
{
    const ValkornDevices::ProductAddress address{0, 0, canlibChannel};
    return DeviceInfo::forCanChannel(address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                     DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
}

// Looks the truck up afresh on each call and gives null when no demo data is loaded. The tests use
// the result without a check, relying on initTestCase() having found the first truck. The truck
// belongs to the demo data, so a caller must not delete it.
SimulatedTruck *demoTruck(const char *address = MockedAddress)
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    return data ? data->truckForDeviceId(QString::fromLatin1(address)) : nullptr;
}

// Reads the one voltage entry that the mock, the demo states and the simulated unit all supply. A
// reading without a value converts to 0, so a test that only wants "not 27.5" has to check first
// that the entry is valid.
double voltageReading()
{
    return client()->dataModel()->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble();
}

// The demo-data template's trucks as a QML engine makes them; null (with the reason in the
// log) when the template does not load.
std::unique_ptr<QObject> createDemoTemplate(QQmlEngine &engine)
{
    // The template is a compiled-in resource, which QML loads at once, so the component can be
    // created straight away without waiting for a status change. The caller must declare the
    // engine before the returned object, so that the object is destroyed first.
    QQmlComponent component{&engine, QUrl{QStringLiteral("qrc:/demo/DemoData.qml")}};
    std::unique_ptr<QObject> root{component.create()};
    if (!root)
        qWarning("The demo-data template does not load: %ls", qUtf16Printable(component.errorString()));
    return root;
}

// Counts this process's threads by the name the Linux kernel keeps for them under /proc. That file
// ends in a newline, hence the trimming. A thread that ends between the listing and the opening of
// its file is not counted, and without /proc the result is 0.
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

} // namespace

// Qt Test runs the private slots in the order of their declaration and hands each test the rows of
// the slot with the same name plus "_data". The tests share the client, the demo trucks, the
// virtual CAN channel and the tools' state files, so whatever a test changes there has to be put
// back by the test itself or by cleanup().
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
    void watchdogEndsStuckConnection_data();
    void watchdogEndsStuckConnection();
    void brokenLink();
    void failedLinkStart();
    void mockedAcceleratedDevice();
    void demoStates();
    void demoTemplateValuesFitTheirReadings();
    void demoTemplateTrucksFitTheirDefinitions();
    void mockedReconnectsStopTesterLibrary();
    void newConnectionWhileQuerying();
    void newConnectionLinksItsOwnDevice_data();
    void newConnectionLinksItsOwnDevice();
    void bootloaderRecovery_data();
    void bootloaderRecovery();
    void staleRecoveryIsDropped();
    void consoleProgram_data();
    void consoleProgram();
    void quitWhileConnected();

    void versionText_data();
    void versionText();
    void mockedOrvo3Unit();
    void idleClient();
    void discoveryScanStopsClient();
    void diagnosticSession_data();
    void diagnosticSession();
    void mockAnswers();
    void mockRemoteControlFrame();
    void demoEntries();
    void demoFileHoldsWhatTheUnitHolds_data();
    void demoFileHoldsWhatTheUnitHolds();

private:
    // At most one recovery is tried until a link comes up.
    bool allowRecovery();

    // Maps a device id to the pseudo-terminal of a simulated unit, so that a device with a
    // Bluetooth-style address can be linked to it. A route is set before connecting and cleared
    // again by the test. The discovery service is its parent and deletes it.
    PtyLinkPlugin *m_ptyLinks = nullptr;
    // Reserved once in initTestCase() and shared by all CAN tests, which both start the simulated
    // unit on it and connect to it. It is -1 until then.
    int m_canChannel = -1;
};

// The order matters here: names, then the demo file, then the library, then the plugin. A failed
// check in this function makes Qt Test skip every test, so the later code can rely on what is
// verified here.
void DtsClientTest::initTestCase()
{
    // Qt builds its per-application folders from these two names, so they are set before any data
    // folder is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));

    const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
    QVERIFY(QDir{}.mkpath(demoFolder.path()));
    // The file has to be complete and closed before the library is initialized, because the check
    // of demoTruck() below expects its trucks to be loaded by then. Truncating drops what an
    // earlier run left.
    QFile demoData{demoFolder.filePath(QStringLiteral("DemoData.qml"))};
    QVERIFY(demoData.open(QIODevice::WriteOnly | QIODevice::Truncate));
    demoData.write(DemoDataFile);
    demoData.close();
    // A run that was broken off can leave these files behind. Some tests compare the exact number
    // of recorded tool calls, so old entries would make them fail.
    QFile::remove(toolStateFile("ecuflasher"));
    QFile::remove(toolStateFile("ecuinfo"));

    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
    QVERIFY(client());
    QVERIFY(demoTruck());

    // A negative result means that no channel could be reserved. Going on with it would only make
    // each CAN test fail later and with a less clear message.
    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    // The CAN tests count and compare the calls of this tool, so its absence is reported here
    // once.
    QVERIFY(QFile::exists(QDir(toolFolder()).filePath(QStringLiteral("valkorn-ecuflasher"))));
}

// Runs after each test and each data row, also after a failed one. The test's local objects, among
// them the simulated unit's process, are already destroyed by then, so the client may be stopping
// a link whose other end is gone.
void DtsClientTest::cleanup()
{
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
    // Removed only after the client is back in its initial state. A flasher state that still says
    // "bootloader" would send the next CAN connection into recovery instead of linking it.
    QFile::remove(toolStateFile("ecuflasher"));
    QFile::remove(toolStateFile("ecuinfo"));
}

// Connects the demo truck and disconnects it again: the link that comes up makes the client
// willing to try a recovery once more, whatever the tests before did. Callers do this before they
// set the flasher state and start their spies, so that the detour leaves no trace in what they
// compare.
bool DtsClientTest::allowRecovery()
{
    if (!connectTo(demoTruck()->deviceInfo()))
        return false;
    client()->stopClient();
    return waitForState(DtsClient::StateInitial, LinkTimeoutMs);
}

// The first cycle asks the unit for its generation; refused, the unit is an Orvo2 one, and
// the next cycle reads the one-time identifiers before the steady ones. The model is
// complete after the first cycle without one-time reads, once per link. A serial link reads
// the equipment id and number plate only while they were never read.
void DtsClientTest::orvo2FirstCycle()
{
    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    const auto device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
    // Each word is one request in hex, and 22 reads the data identifier that follows it. The first
    // cycle opens with 1003 and the generation query 221000, then reads five one-time identifiers
    // from 220102 to 220108. What is left, 3e and the last four requests, is the steady cycle.
    const auto firstCycle = QStringLiteral("1003 221000 3e 220102 220100 220101 220104 220108 220410 220300 220103 19080000");
    const auto steadyCycle = QStringLiteral(" 3e 220410 220300 220103 19080000");

    QVERIFY(connectTo(device));
    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    // Whether 220509 and 22050b are sent on this link depends on what was read before, so the pair
    // is cut out, with its leading space to keep the words evenly separated. The second link below
    // is compared without the cut, since by then both have been read.
    QCOMPARE(requests(peer).remove(QStringLiteral(" 220509 22050b")), firstCycle + steadyCycle + steadyCycle);
    // Three cycles ran: the first made one-time reads, the second completed the model, and the
    // third must not announce it again.
    QCOMPARE(completed.size(), 1);
    QCOMPARE(client()->structureId(), int(DeviceInfo::Tipper));
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    // The unit keeps running over both links and goes on recording. Without this, requests() would
    // return the first link's traffic as well.
    peer.clearEvents();

    QVERIFY(connectTo(device));
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Unknown);
    // A new link forgets the protocol found by the one before. The spy starts while it is still
    // Unknown, so finding the Orvo2 generation in the first cycle has to give exactly one signal.
    QSignalSpy protocols{client(), &DtsClient::diagnosticsProtocolChanged};
    QSignalSpy relinkCompleted{client(), &DtsClient::rawDataModelCompleted};
    QVERIFY(runCycle());
    QCOMPARE(requests(peer), firstCycle);
    QCOMPARE(protocols.size(), 1);
    QCOMPARE(protocols.at(0).at(0).value<DiagnosticsProtocol::Value>(), DiagnosticsProtocol::Orvo2);
    // Still nothing after this cycle, because the new link made its one-time reads again. The next
    // cycle makes none and completes the model.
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
    const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
    QVERIFY(!terminal.isEmpty());
    const auto device = truckDevice(QStringLiteral("00:1a:7d:da:71:13"), DeviceInfo::Orvo3ControlUnit);
    QVERIFY(device.hasHdlcProtocol());
    // The route has to exist before connectTo(), which looks for the device behind this id.
    m_ptyLinks->route(device.id(), terminal);

    // Both spies start before the connection, so a signal sent while the link comes up is counted
    // too.
    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    QSignalSpy supported{client(), &DtsClient::supportedMessagesChanged};
    QVERIFY(connectTo(device));
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo3);
    // Reading the parameter blocks spreads over several cycles. The loop stops at the first
    // completed model and gives up after four cycles.
    for (int cycle = 0; cycle < 4 && completed.isEmpty(); ++cycle)
        QVERIFY(runCycle());
    QCOMPARE(completed.size(), 1);
    m_ptyLinks->route(device.id(), {});

    const auto sent = requests(peer).split(QLatin1Char(' '));
    QVERIFY(!sent.contains(QStringLiteral("221000")));
    // The loop proves that all three block reads were sent. The order check after it therefore
    // also covers a summary that was never requested: indexOf() gives -1 for 221001 then, which is
    // not greater than the position of 221014.
    const QStringList parameterReads{"221011", "22101a", "221014"};
    for (const auto &read : parameterReads)
        QVERIFY2(sent.contains(read), qPrintable(sent.join(QLatin1Char(' '))));
    // The summaries come once the parameters are in.
    QVERIFY(sent.indexOf(QStringLiteral("221001")) > sent.indexOf(QStringLiteral("221014")));

    const auto model = client()->dataModel();
    QCOMPARE(client()->structureId(), int(DeviceInfo::Tipper));
    QCOMPARE(model->entry(EntryId::VersionInfoSvnRevision).variant().toInt(), 1100);
    // The list can be announced more than once while the revision becomes known, and the last
    // signal counts. Revision 1100 gives four optional messages, the same as the first row of
    // versionText_data().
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
    const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
    QVERIFY(!terminal.isEmpty());
    const auto device = truckDevice(QStringLiteral("00:1a:7d:da:71:14"), DeviceInfo::Orvo3ControlUnit);
    m_ptyLinks->route(device.id(), terminal);
    QVERIFY(connectTo(device));
    m_ptyLinks->route(device.id(), {});

    // Registered before the frame is sent. Qt Test fails a test whose expected message never
    // appears, so this line is itself the check that the frame was dropped.
    QTest::ignoreMessage(QtWarningMsg, "Dropping a received HDLC frame of 300 bytes, longer than the link's 250");
    // Two hex digits make a byte: 298 fill bytes and the two 7e flags give the 300 bytes named in
    // the warning. The fill byte 55 is neither a flag nor an HDLC escape, so nothing inside the
    // frame ends or shortens it.
    const QString oversized = QStringLiteral("7e") + QString(298 * 2, QLatin1Char('5')) + QStringLiteral("7e");
    peer.command({{"cmd", "send-raw"}, {"data", QJsonValue{oversized}}});
    QVERIFY(peer.sync());
    // A whole cycle after the dropped frame shows that the link still finds the start of the
    // unit's next frame.
    QVERIFY(runCycle());
    QVERIFY(client()->dataModel()->entry(EntryId::BodyType).variant().isValid());
}

// On CAN the tester library opens the channel itself; the link reads the vehicle's identity.
void DtsClientTest::canLinkReadsIdentity()
{
    SimEcuProcess peer;
    // start() returns a description of the running unit, and an empty one means that it did not
    // start. The unit opens the same virtual channel that the client is given below, through the
    // CAN library from the tool folder.
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo2.json")})
                     .isEmpty());

    QVERIFY(connectTo(canDevice(m_canChannel)));
    // Two cycles with a single signal: the number is announced when it first arrives and not again
    // while it stays the same.
    QSignalSpy equipment{client(), &DtsClient::equipmentNumberChanged};
    QVERIFY(runCycle());
    QVERIFY(runCycle());
    // Unlike the serial link in orvo2FirstCycle(), this one is expected to send both identity
    // reads whatever earlier tests have read, so nothing is cut from the list here.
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
    // Long enough for a further cycle to start while the tool runs.
    setToolState("ecuinfo", {{"delay_ms", 6000}});
    // A running tool is a child of the client and disappears when it is done. Each call searches
    // again, so the number of children is the number of tools running at that moment.
    const auto tools = [] { return client()->findChildren<OrvoControl::Tools::EcuInfo *>(); };

    QVERIFY(connectTo(canDevice(m_canChannel)));
    QVERIFY(runCycle());
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo3);
    QCOMPARE(tools().size(), 1);
    QVERIFY(runCycle());
    QCOMPARE(tools().size(), 1);
    // The limit has to exceed the 6000 ms the tool was told to take. Once the list is empty the
    // answer is in, and the versions below can be read.
    QTRY_VERIFY_WITH_TIMEOUT(tools().isEmpty(), 15000);
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::SafetyMonitorVersionA).variant().toString(), QStringLiteral("1.0.0"));
    QCOMPARE(model->entry(EntryId::SafetyMonitorVersionB).variant().toString(), QStringLiteral("1.0.1"));
    // Two cycles have run on this link, but the tool was called once.
    QCOMPARE(toolState("ecuinfo").value(QLatin1String("calls")).toArray().size(), 1);
    const auto arguments = toolState("ecuinfo").value(QLatin1String("calls")).toArray().at(0).toVariant().toStringList();
    QCOMPARE(arguments, QStringList({QStringLiteral("--channel=%1").arg(m_canChannel),
                                     QStringLiteral("--devices=SafetyMonitors")}));

    // A new link: the tool starts again, and the connection ends before it answers.
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(connectTo(canDevice(m_canChannel)));
    QVERIFY(runCycle());
    QCOMPARE(tools().size(), 1);
    // Replaces the connection while its tool still runs. The tool is not expected to be gone at
    // once, so the next line waits for its end before looking at the model.
    QVERIFY(connectTo(demoTruck()->deviceInfo()));
    QTRY_VERIFY_WITH_TIMEOUT(tools().isEmpty(), 15000);
    // Empty proves two things: the new link cleared the 1.0.0 of the first connection, and the
    // late answer did not fill it in again.
    QVERIFY(model->entry(EntryId::SafetyMonitorVersionA).variant().toString().isEmpty());
}

// Requests that stay unanswered are repeated until the watchdog gives up on the unit.
void DtsClientTest::silentUnit()
{
    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    // Set only after the link is up, so that the connection itself succeeds. Reads with service 22
    // go unanswered, while the rule leaves the other services alone.
    peer.command({{"cmd", "rule"}, {"service", 0x22}, {"action", "silence"}});
    QVERIFY(peer.sync());

    QSignalSpy errors{client(), &DtsClient::communicationError};
    // Two kinds of report are told apart: each unanswered request may raise a timeout, so there
    // can be several, while the end of the connection is reported exactly once.
    QSignalSpy timeouts{client(), &DtsClient::timeoutError};
    client()->queryAllData();
    // Longer than the 15000 ms watchdog that watchdogEndsStuckConnection() works with, so the
    // retries have time to run out.
    QVERIFY(errors.wait(25000));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The control unit is not responding. Terminating connection."));
    QVERIFY(!timeouts.isEmpty());
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
}

// Each row is a list of commands for the simulated unit. In the second row, ten data bytes behind
// the three-byte head 62 01 03 make an answer of 13 bytes, which CAN carries as a first frame with
// 6 and a second with 7. Frame 1, counted from 0, is thus the last one, and losing it leaves the
// answer incomplete.
void DtsClientTest::watchdogEndsStuckConnection_data()
{
    QTest::addColumn<QJsonArray>("commands"); // for the unit, after the first cycle
    // The refusal is limited to one use, so the first read is refused and skipped, and the reads
    // after it meet the silence rule.
    QTest::newRow("refused read, then silence")
            << QJsonArray{QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"action", "nrc"}, {"nrc", 0x31}, {"times", 1}},
                          QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"action", "silence"}}};
    // The state summary breaks in the middle (skipped), the 13-byte answer of 0x0103 loses
    // its last frame (timed out, and asked again).
    QTest::newRow("every answer loses a frame")
            << QJsonArray{QJsonObject{{"cmd", "set-did"}, {"did", 0x0103}, {"data", "00112233445566778899"}},
                          QJsonObject{{"cmd", "rule"}, {"service", 0x22}, {"action", "drop-frame"}, {"frame", 1}}};
}

// Skipping a read ends no watchdog: a unit that answers nothing useful afterwards is given
// up within the watchdog's time instead of being asked again for ever.
void DtsClientTest::watchdogEndsStuckConnection()
{
    QFETCH(QJsonArray, commands);
    SimEcuProcess peer;
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo2.json")})
                     .isEmpty());
    QVERIFY(connectTo(canDevice(m_canChannel)));
    // One undisturbed cycle first, so that the generation is known and the one-time reads are done
    // before the faults begin.
    QVERIFY(runCycle());
    for (const auto &command : std::as_const(commands))
        peer.command(command.toObject());
    QVERIFY(peer.sync());

    QSignalSpy errors{client(), &DtsClient::communicationError};
    client()->queryAllData();
    // Has to follow the client's own watchdog time. The further 7000 ms are slack, so the wait
    // ends after 22 seconds at the latest.
    constexpr int WatchdogMs = 15000;
    QVERIFY(errors.wait(WatchdogMs + 7000));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("The control unit is not responding. Terminating connection."));
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
}

void DtsClientTest::brokenLink()
{
    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());

    QSignalSpy errors{client(), &DtsClient::communicationError};
    // Ends the unit's process and with it the far end of the pseudo-terminal, while the client is
    // ready and has no cycle running.
    peer.stop();
    QVERIFY(errors.wait(LinkTimeoutMs));
    // The text stays readable in the client after the signal, for views that are opened later, and
    // must be the same as the one sent.
    QVERIFY(!client()->sessionError().isEmpty());
    QCOMPARE(errors.at(0).at(0).toString(), client()->sessionError());
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    // Counted only after the client has reached its initial state, so a second report made while
    // the link is taken down would be noticed.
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
    // Started directly, since connectTo() is the helper for links that are meant to come up. The
    // spies exist already, because the failure may be reported early.
    client()->startClient(device, SessionType::Diagnostics);
    QVERIFY(errors.wait(LinkTimeoutMs));
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The diagnostic link could not be started. Terminating connection."));
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(!states(stateChanges).contains(QStringLiteral("StateReady")));
    // The library started a thread before it found that the link cannot be opened. None may be
    // left once the client is back in its initial state.
    QCOMPARE(testerThreads(), 0);
}

// A simulated truck needs no hardware: it connects after a tenth of the usual delay and
// answers from its mock messages, its demo state overriding the simulated readings.
void DtsClientTest::mockedAcceleratedDevice()
{
    const auto truck = demoTruck();
    const auto device = truck->deviceInfo();
    QVERIFY(device.mockupFlags().testFlag(DeviceInfo::Accelerated));

    // An Orvo2 unit's refusal of the Orvo3 identifiers is its answer, not a fault to warn of.
    const MessageRecorder recorder;
    QSignalSpy ready{client(), &DtsClient::clientReady};
    client()->startClient(device, SessionType::Diagnostics);
    // Before any query: the mocked trouble codes, the identity readings and the demo state.
    const auto model = client()->dataModel();
    // No event loop has run since startClient(), so everything checked from here to the wait was
    // filled in during the call itself.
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
    // The cycles have read the mock's own voltage in the meantime. The 27.5 of the demo state must
    // still be on top.
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 27.5);
    QVERIFY(model->entry(EntryId::CANStateErrorLTP1).variant().isValid());
    // Only warnings and critical messages of the client's own logging category count as a failure.
    // Other categories may log what they like.
    for (const auto &message : recorder.messages())
        QVERIFY2((message.type != QtWarningMsg && message.type != QtCriticalMsg) || message.category != "valkorn.dts.client",
                 qPrintable(message.text));
}

// Switching a simulated truck's state shows the state's readings and trouble codes at once.
void DtsClientTest::demoStates()
{
    // The truck and its current state are shared with the other tests, so the default state is
    // remembered and set again at the end. Tests that expect 27.5 depend on that.
    const auto truck = demoTruck();
    const auto defaultState = truck->currentState();
    QVERIFY(connectTo(truck->deviceInfo()));

    // value(0) gives null for an empty list, so a demo file without the nested state fails the
    // check instead of crashing.
    const auto lowVoltage = defaultState->childStates().value(0);
    QVERIFY(lowVoltage);
    // No cycle runs between this call and the comparison, so the client has to react to the change
    // of state itself.
    truck->setCurrentState(lowVoltage);
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 10.5);
    QVERIFY(client()->dtcList()->hasEntry(0, 470));

    // A cycle brings the mocked voltage in again. The state chosen meanwhile has to win over it,
    // not just the one set when connecting.
    QVERIFY(runCycle());
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 10.5);
    truck->setCurrentState(defaultState);
    QCOMPARE(model->entry(EntryId::StateMeanVoltageKl30LTP).variant().toDouble(), 27.5);
}

// The example trucks of the demo template simulate readings that the client can store.
void DtsClientTest::demoTemplateValuesFitTheirReadings()
{
    // Declared before the root object, so that the trucks are destroyed while their engine still
    // exists.
    QQmlEngine engine;
    const auto root = createDemoTemplate(engine);
    const auto data = qobject_cast<ValkornDevices::Demo::DemoData *>(root.get());
    QVERIFY(data);
    QCOMPARE(data->trucks().size(), 2);

    auto readings = 0;
    auto troubleCodes = 0;
    // A std::function, because the check calls itself for the child states and a lambda has no
    // name of its own to call. Values that are neither readings nor trouble codes are passed over.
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
    // Without these counts a template that has lost its entries would pass, since the loops would
    // have nothing to check.
    QVERIFY(readings > 0);
    QVERIFY(troubleCodes > 0);
}

// The example trucks of the demo template, connected, read as the trucks the vehicle list
// shows: the truck maker the unit reports is the truck's own, and an Orvo3 truck's firmware
// has every parameter of the built-in definitions, at their current ranges, which the values
// it reads fit.
void DtsClientTest::demoTemplateTrucksFitTheirDefinitions()
{
    // A parameter word the unit leaves at its own default.
    constexpr qint64 UnitDefault = 0xFFFF;

    QFile file{QStringLiteral(":/config/orvo3/parameters.json")};
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto groups = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("groups")).toObject();
    QVERIFY(!groups.isEmpty());

    QQmlEngine engine;
    const auto root = createDemoTemplate(engine);
    const auto data = qobject_cast<ValkornDevices::Demo::DemoData *>(root.get());
    QVERIFY(data);

    // Counts the trucks that reach the parameter checks. Were none found to be Orvo3, the largest
    // part of this test would be skipped unnoticed, and the check at the end prevents that.
    auto orvo3Trucks = 0;
    for (const auto truck : data->trucks()) {
        // Only for the failure messages. It is kept in a variable because they take a plain
        // pointer into it.
        const auto name = truck->equipmentId().toUtf8();
        QVERIFY2(connectTo(truck->deviceInfo()), name.constData());
        QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
        for (int cycle = 0; cycle < 5 && completed.isEmpty(); ++cycle)
            QVERIFY(runCycle());
        QVERIFY2(completed.size() == 1, name.constData());
        // A reading as the program shows it: the truck's current state's, where the state has
        // it, else the unit's (these trucks are not this test's demo data, whose states the
        // client applies itself).
        const auto model = client()->dataModel();
        const auto reading = [&](int id) {
            const auto simulated = truck->currentState()->find<OrvoControl::Demo::DtsEntry>(
                    OrvoControl::Demo::sameId(static_cast<EntryId::Value>(id)));
            return simulated ? simulated->value() : model->entry(id).variant();
        };
        // The reading and the vendor id are compared as plain numbers, so the two enumerations
        // have to use the same values for the same truck maker.
        const auto truckType = reading(EntryId::StateTruckType).toInt();
        QVERIFY2(truckType == int(truck->vendorId()), qPrintable(QStringLiteral("%1: truck type %2, vendor %3")
                                                                        .arg(QString::fromUtf8(name))
                                                                        .arg(truckType)
                                                                        .arg(int(truck->vendorId()))));
        // An Orvo2 truck has no parameter blocks, so its check ends with the truck type. It is
        // disconnected here, as the end of the loop body is not reached.
        if (client()->diagnosticsProtocol() != DiagnosticsProtocol::Orvo3) {
            client()->stopClient();
            QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
            continue;
        }
        ++orvo3Trucks;

        const auto revision = model->firmwareRevision();
        auto valuesRead = 0;
        for (const auto &group : groups) {
            for (const auto &item : group.toObject().value(QStringLiteral("parameters")).toArray()) {
                const auto definition = item.toObject();
                const auto id = definition.value(QStringLiteral("id")).toString();
                const auto where = QStringLiteral("%1, %2, revision %3: ").arg(QString::fromUtf8(name), id).arg(revision);
                // Every revision the definition names lies at or below the unit's, so its
                // current figures apply and no firmware update is asked for.
                auto revisions = definition.value(QStringLiteral("history")).toObject().value(QStringLiteral("values")).toObject().keys();
                // Each member of the history is an object whose keys are revisions. The member
                // "values" is met a second time here, which does no harm because each key is only
                // compared with the unit's revision. A definition without a minimum revision adds
                // 0, which always passes.
                for (const auto &figure : definition.value(QStringLiteral("history")).toObject())
                    revisions += figure.toObject().keys();
                revisions += QString::number(definition.value(QStringLiteral("minimumRevision")).toInt());
                for (const auto &named : std::as_const(revisions))
                    QVERIFY2(named.toInt() <= revision, qPrintable(where + QStringLiteral("names revision ") + named));

                const auto value = reading(definition.value(QStringLiteral("getterId")).toInt());
                if (!value.isValid())
                    continue; // a block of another body
                ++valuesRead;
                // The unit's own default is sorted out before the range check, because 65535 marks
                // a word that was not set and need not lie between the definition's limits.
                const auto number = value.toLongLong();
                if (number == UnitDefault)
                    continue; // left to the unit, shown as the definition's default
                QVERIFY2(number >= definition.value(QStringLiteral("minimum")).toDouble()
                                 && number <= definition.value(QStringLiteral("maximum")).toDouble(),
                         qPrintable(where + QStringLiteral("value %1 out of range").arg(number)));
                // The known values are keyed by their decimal text, so a reading of 3 needs a key
                // "3". Only the enum type has to match a key; for other types the range is enough.
                const auto known = definition.value(QStringLiteral("values")).toObject();
                if (definition.value(QStringLiteral("type")).toString() == QLatin1String("enum"))
                    QVERIFY2(known.contains(QString::number(number)), qPrintable(where + QStringLiteral("unknown value %1").arg(number)));
            }
        }
        // Blocks of other bodies are skipped above, so a truck whose parameters never arrived
        // would otherwise pass with nothing checked.
        QVERIFY2(valuesRead > 0, name.constData());
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    }
    QVERIFY(orvo3Trucks > 0);
}

// Every start of the tester library makes a tester thread of its own: a simulated device's
// reset must stop it like a real one's.
void DtsClientTest::mockedReconnectsStopTesterLibrary()
{
    const auto device = demoTruck()->deviceInfo();
    // Each round wants exactly one thread while connected and none afterwards. A thread left over
    // would show at the end of its own round, and again as a second one in the next.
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
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());

    // The state changes during the call, and no event loop runs before startClient() below, so the
    // cycle is certainly still under way when the new device is asked for.
    client()->queryAllData();
    QCOMPARE(client()->state(), DtsClient::StateQuerying);
    QSignalSpy stateChanges{client(), &DtsClient::stateChanged};
    QSignalSpy ready{client(), &DtsClient::clientReady};
    const auto mocked = demoTruck()->deviceInfo();
    // Returns before the new link is up. The client keeps the request while it ends the old link,
    // and clientReady, which the next line waits for, belongs to the new device.
    client()->startClient(mocked, SessionType::Diagnostics);
    QVERIFY(ready.wait(LinkTimeoutMs));
    // The full order matters: the client passes through StateInitial before it connects, so the
    // new link starts from a clean state and the old tester thread is gone. The thread count below
    // confirms it.
    const QStringList expected{"StateResetting", "StateDisconnecting", "StateInitial", "StateConnecting", "StateReady"};
    QCOMPARE(states(stateChanges), expected);
    QCOMPARE(client()->device(), mocked);
    QCOMPARE(testerThreads(), 1);
}

// The old device is the first demo truck in both rows. The new one is either another simulated
// truck, with values of its own, or a unit on CAN, which has no demo state at all.
void DtsClientTest::newConnectionLinksItsOwnDevice_data()
{
    QTest::addColumn<bool>("toUnit");
    QTest::newRow("demo truck, then another") << false;
    QTest::newRow("demo truck, then the simulated unit") << true;
}

// A new connection started while a demo truck's cycle runs shows the new device's readings,
// not the truck's simulated values, and tells the views of the new device once.
void DtsClientTest::newConnectionLinksItsOwnDevice()
{
    QFETCH(bool, toUnit);
    QVERIFY(connectTo(demoTruck()->deviceInfo()));
    QVERIFY(runCycle());
    QCOMPARE(voltageReading(), 27.5);
    client()->queryAllData();
    QCOMPARE(client()->state(), DtsClient::StateQuerying);

    // Declared outside the branch, so that the unit's process lives until the end of the test and
    // not just until the end of the block that starts it.
    SimEcuProcess peer;
    auto next = demoTruck(OtherMockedAddress)->deviceInfo();
    if (toUnit) {
        QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                             QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                             unitTable("orvo2.json")})
                         .isEmpty());
        next = canDevice(m_canChannel);
    }
    // Starts while the first truck is still connected. Ending that link and starting the next must
    // together give one deviceChanged, carrying the new device and no empty one in between.
    QSignalSpy devices{client(), &DtsClient::deviceChanged};
    QVERIFY(connectTo(next));
    QVERIFY(runCycle());
    QVERIFY(runCycle());

    if (toUnit) {
        // Checked before the comparison, because voltageReading() gives 0 for a reading without a
        // value, and 0 would pass as different from 27.5.
        QVERIFY(client()->dataModel()->entry(EntryId::StateMeanVoltageKl30LTP).variant().isValid());
        QVERIFY2(voltageReading() != 27.5, "the unit's reading carries the demo truck's value");
    } else {
        QCOMPARE(voltageReading(), 24.25);
    }
    // The truck has to be let go when a real link takes over, or its demo state would go on
    // covering the unit's readings.
    QCOMPARE(client()->simulatedTruck(), toUnit ? nullptr : demoTruck(OtherMockedAddress));
    QCOMPARE(client()->device(), next);
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).at(0).value<DeviceInfo>(), next);
}

// Both rows recover once and connect a second time. If the bootloader still answers then, the
// client gives up: there is no second StateRecovering in that row, only the way back to
// StateInitial.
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
    // Makes a recovery possible again before the tool is told that a bootloader answers. The spies
    // start afterwards, so the demo truck's states are not in the list compared below.
    QVERIFY(allowRecovery());
    setFlasherState({{"bootloader", true}, {"stay", staysInBootloader}});

    QSignalSpy stateChanges{client(), &DtsClient::stateChanged};
    QSignalSpy errors{client(), &DtsClient::communicationError};
    client()->startClient(canDevice(m_canChannel), SessionType::Diagnostics);
    const auto last = expectedStates.last();
    // StateReady and StateInitial each appear only at the end of their row, so seeing the last
    // expected state means that the sequence is over. The limit leaves room for the 5000 ms the
    // client waits after the reboot.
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

    // Each recorded call is an array of arguments, joined by spaces into one line that can be
    // compared with the commands below.
    const auto flattened = flasherState().value(QLatin1String("calls")).toArray();
    QStringList commands;
    for (const auto &call : flattened)
        commands.append(call.toVariant().toStringList().join(QLatin1Char(' ')));
    // The tool talks to the unit on the unit's own channel.
    const QString tool = QStringLiteral("-cCAN -ecu --channel=%1 ").arg(m_canChannel);
    // The first -V finds the bootloader, -C clears its flag, -R reboots, and the last -V belongs
    // to the second connection attempt. On channel 3 the first line would be "-cCAN -ecu
    // --channel=3 -V". The list is the same in both rows, which shows that a failed recovery is
    // not repeated.
    const QStringList expectedCommands{tool + "-V", tool + "-C -pBOOTLOADER_ACTIVE,0", tool + "-R", tool + "-V"};
    QCOMPARE(commands, expectedCommands);
}

// A recovery whose connection was given up must not touch the next connection when its
// tool finally reports.
void DtsClientTest::staleRecoveryIsDropped()
{
    QVERIFY(allowRecovery());
    // No simulated unit is started here: the recovery is driven by the answers of the flashing
    // tool alone, and the connection is given up before a unit would be needed.
    setFlasherState({{"bootloader", true}});
    QSignalSpy recovering{client(), &DtsClient::stateChanged};
    client()->startClient(canDevice(m_canChannel), SessionType::Diagnostics);
    QVERIFY(QTest::qWaitFor([&] { return states(recovering).contains(QStringLiteral("StateRecovering")); }, 10000));
    // The reboot's result comes 5000 ms after the tool ended.
    QVERIFY(QTest::qWaitFor([] { return flasherState().value(QLatin1String("calls")).toArray().size() >= 3; }, 10000));

    const auto mocked = demoTruck()->deviceInfo();
    QVERIFY(connectTo(mocked));
    QSignalSpy later{client(), &DtsClient::stateChanged};
    // The wait has to be longer than the 5000 ms after which the reboot's result arrives, so that
    // a late reaction falls into it. It returns false when no state change came, which is the
    // success here.
    QVERIFY(!later.wait(7000));
    QCOMPARE(client()->state(), DtsClient::StateReady);
    QCOMPARE(client()->device(), mocked);
}

// The console gets nothing but the mocked address, and the first row expects 23.42 V and
// "Simulated", not the 27.5 V and the plate of DemoDataFile. So it shows the plain mock answers,
// without the demo state that this process applies.
void DtsClientTest::consoleProgram_data()
{
    QTest::addColumn<bool>("throughProxy");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("demo truck") << false
                                << QStringList{"(StateMeanVoltageKl30LTP) = 23.42 V", "(ConfigGetNumberPlate) = \"Simulated\"",
                                               "(Sensor1) = config=DigitalPlus, value=false", "(SensorConfig1) = DigitalPlus"};
    // The proxy's one channel reports the product address the device is found by.
    QTest::newRow("simulated unit behind the CAN proxy")
            << true << QStringList{"(ConfigGetNumberPlate) = \"M-QV 1850\"", "(VersionInfoZP) = ZP SW Rev 1.4.2"};
}

// The console program prints every reading's value as the readings XML has it.
void DtsClientTest::consoleProgram()
{
    QFETCH(bool, throughProxy);
    QFETCH(QStringList, expected);
    // Stays unstarted in the demo row. It is declared here so that in the proxy row it outlives
    // the console that talks to it.
    SimEcuProcess peer;
    QProcess console;
    QString device = QStringLiteral("mock:") + QLatin1String(MockedAddress);
    if (throughProxy) {
        // Port 0 lets the system choose a free port. The unit reports the port it got, and that
        // number is passed on to the console.
        const auto ready = peer.start({QStringLiteral("--proxy"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--unit"),
                                       unitTable("orvo2.json")});
        QVERIFY(!ready.isEmpty());
        // The console's environment is a copy of this process's with one variable added. Starting
        // from an empty one would take away what the program needs to run.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QVV_CANPROXY"),
                           QStringLiteral("127.0.0.1:%1").arg(ready.value(QLatin1String("port")).toInt()));
        console.setProcessEnvironment(environment);
        device = QStringLiteral("can:0");
    }
    // The state lines and the readings may go to different streams. Merged, they can be searched
    // in one text.
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(QStringLiteral(DTSCONSOLE),
                  {QStringLiteral("--cycles"), QStringLiteral("2"), QStringLiteral("--interval"), QStringLiteral("10"), device});
    QVERIFY(console.waitForFinished(30000));
    const auto output = QString::fromUtf8(console.readAll());
    QCOMPARE(console.exitCode(), 0);
    // Common to both rows. The check looks for each line anywhere in the output, so it tells that
    // the line was printed, not in which order.
    expected << "state: StateConnecting" << "state: StateReady" << "cycle 2:" << "state: StateInitial";
    for (const auto &line : std::as_const(expected))
        QVERIFY2(output.contains(line), qPrintable(line));
    // This is how Qt's debug output writes a variant. Finding it means that a value was printed
    // without being turned into readable text, and the message shows the surroundings of the first
    // such place.
    QVERIFY2(!output.contains(QLatin1String("QVariant(")), qPrintable(output.mid(output.indexOf(QLatin1String("QVariant(")) - 80, 160)));
}

// A program that ends while the client is connected must not hang: the tester library stops
// with the client.
void DtsClientTest::quitWhileConnected()
{
    QProcess console;
    console.setProcessChannelMode(QProcess::MergedChannels);
    // No number of cycles is given, so the console is still connected when it is told to end
    // below.
    console.start(QStringLiteral(DTSCONSOLE), {QStringLiteral("--interval"), QStringLiteral("10"),
                                               QStringLiteral("mock:") + QLatin1String(MockedAddress)});
    QByteArray output;
    // The output is collected over the rounds, since "cycle 1:" may arrive split between two
    // reads. Each round waits for at most 100 ms of the process's output.
    QVERIFY(QTest::qWaitFor([&] {
        console.waitForReadyRead(100);
        output += console.readAll();
        return output.contains("cycle 1:");
    }, 20000));
    // On Unix this sends SIGTERM. A program that does not handle it would be killed and reported
    // as crashed, so the normal exit, the code 0 and the word "interrupted" together show an
    // orderly end.
    console.terminate();
    QVERIFY2(console.waitForFinished(10000), output.constData());
    QCOMPARE(console.exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.exitCode(), 0);
    QVERIFY(console.readAll().contains("interrupted"));
}

void DtsClientTest::versionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("supported");
    QTest::addColumn<int>("structureId");

    // The structure that versionText() gives to the truck. A row that expects it says that the
    // text names no structure, or none that counts.
    const int unchanged = DeviceInfo::Tipper;
    // The revision is the number in the part after REV. The optional messages grow with it: none
    // at 465, three at 1052, four at 1100. Without a number the revision is 0 and there are none.
    QTest::newRow("revision 1100") << "LTP.REV.1100.APP" << 1100 << 4 << unchanged;
    QTest::newRow("revision 465") << "LTP.REV.465" << 465 << 0 << unchanged;
    QTest::newRow("revision 1052") << "LTP.REV.1052" << 1052 << 3 << unchanged;
    QTest::newRow("REV as last part") << "LTP.SW.REV" << 0 << 0 << unchanged;
    QTest::newRow("no number after REV") << "LTP.REV.beta" << 0 << 0 << unchanged;
    // A structure name counts only as a word between spaces, so "RollTipper.y" in the last row
    // changes nothing. With two names in the text the order of declaration decides and not the
    // position, which is why SkipHandler wins although RollTipper comes first.
    QTest::newRow("structure key") << "LTP SW Rev 1.9 RollTipper Com:4" << 0 << 0 << int(DeviceInfo::RollTipper);
    QTest::newRow("first declared key wins") << "x RollTipper SkipHandler y" << 0 << 0 << int(DeviceInfo::SkipHandler);
    QTest::newRow("key before a full stop") << "x RollTipper.y" << 0 << 0 << unchanged;
}

// The main-board version text tells the firmware revision, and with it the optional
// messages, and may name the body's structure.
void DtsClientTest::versionText()
{
    QFETCH(QString, text);
    QFETCH(int, revision);
    QFETCH(int, supported);
    QFETCH(int, structureId);

    SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0b:00:10"));
    truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::Tipper);
    truck.setFirmwareVersion(text);
    QVERIFY(connectTo(truck.deviceInfo()));
    // Only the version text is needed, so the cycle is started without waiting for its end. The
    // next line polls until the text has arrived, and cleanup() ends whatever is still running.
    client()->queryAllData();
    QTRY_VERIFY_WITH_TIMEOUT(!client()->firmwareVersion().value(QStringLiteral("ltp")).toString().isEmpty(), 5000);

    QCOMPARE(client()->dataModel()->entry(EntryId::VersionInfoSvnRevision).variant().toInt(), revision);
    QCOMPARE(client()->supportedMessages().size(), supported);
    QCOMPARE(client()->structureId(), structureId);
}

// A simulated Orvo3 unit: its selected application names the structure, and its parameter
// blocks are read for that body type.
void DtsClientTest::mockedOrvo3Unit()
{
    SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0f:00:11"));
    // The type says Orvo2, yet the protocol is expected to be Orvo3 further down: the client goes
    // by what the unit answers to the generation query, not by the type the device was given.
    truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::RollTipperFaceLift);
    QVERIFY(connectTo(truck.deviceInfo()));

    QSignalSpy completed{client(), &DtsClient::rawDataModelCompleted};
    for (int cycle = 0; cycle < 5 && completed.isEmpty(); ++cycle)
        QVERIFY(runCycle());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(client()->diagnosticsProtocol(), DiagnosticsProtocol::Orvo3);
    QCOMPARE(client()->structureId(), int(DeviceInfo::RollTipperFaceLift));
    QCOMPARE(client()->bodyType(), OrvoControl::Protocol::BodyType::HLW);
    const auto model = client()->dataModel();
    using OrvoControl::Protocol::MessageId;
    // The common block, the application block of the body type found above and an equipment block.
    // One valid entry of each is enough to show that the block was read and parsed.
    for (const auto block : {MessageId::ParameterGetCommon, MessageId::ParameterGetApplicationHLW,
                             MessageId::ParameterGetEquipmentHLQ}) {
        QVERIFY2(model->entry(OrvoControl::Protocol::toEntryId(block, 1)).variant().isValid(),
                 OrvoControl::Protocol::idStr(block).constData());
    }
    QCOMPARE(client()->supportedMessages().size(), 4);
    // The mocked serial number carries the truck's address in capitals and without the colons, so
    // f2:0b:ad:0f:00:11 appears as F20BAD0F0011.
    QVERIFY(model->entry(EntryId::HardwareSerial).variant().toString().contains(QLatin1String("F20BAD0F0011")));
}

// Checks the client outside a connection: its defaults, that it takes queries only while
// connected, and that a device can be remembered without being linked.
void DtsClientTest::idleClient()
{
    QCOMPARE(client()->state(), DtsClient::StateInitial);
    QCOMPARE(client()->stateName(DtsClient::StateRecovering), QByteArray("StateRecovering"));
    QCOMPARE(DtsClient::defaultEquipmentId(), QStringLiteral("EQUIPMENT_ID"));
    QCOMPARE(DtsClient::defaultNumberPlate(), QStringLiteral("NUMBER_PLATE"));
    QVERIFY(!client()->acceptsQueries());
    QCOMPARE(client()->bodyType(), OrvoControl::Protocol::BodyType::NoBody);
    QCOMPARE(client()->remoteControlInterval(), 60);

    const auto device = demoTruck()->deviceInfo();
    QVERIFY(connectTo(device));
    QVERIFY(client()->acceptsQueries());
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    // Without a session type the device is only remembered.
    client()->startClient(device, SessionType::None);
    QCOMPARE(client()->state(), DtsClient::StateInitial);
    QSignalSpy deviceIds{client(), &DtsClient::deviceIdChanged};
    QSignalSpy devices{client(), &DtsClient::deviceChanged};
    // Returns the remembered device and forgets it in the same call, even though no link was open.
    // Both signals have arrived when it returns, one with an empty id and one with an empty
    // device.
    QCOMPARE(client()->stopClient(), device);
    QCOMPARE(deviceIds.size(), 1);
    QVERIFY(deviceIds.at(0).at(0).toString().isEmpty());
    QCOMPARE(devices.at(0).at(0).value<DeviceInfo>(), DeviceInfo{});

    // Asking for queries outside a connection changes nothing.
    QTest::ignoreMessage(QtWarningMsg, "Cannot query all - not in ready state: StateInitial");
    client()->queryAllData();
    QCOMPARE(client()->state(), DtsClient::StateInitial);
}

// A scan for devices ends the running connection.
void DtsClientTest::discoveryScanStopsClient()
{
    QVERIFY(connectTo(demoTruck()->deviceInfo()));
    const auto discovery = ValkornDevices::DiscoveryService::get();
    // The service may become ready only some time after the start, so this is polled rather than
    // checked once.
    QTRY_VERIFY(discovery->enabled());
    discovery->requestScanning();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    // Ends the scan that this test started. One still running could disturb the connections of the
    // tests that follow.
    discovery->abortScanning();
}

// Each row names a device, what the session is for, the error expected (empty for a success) and
// whether the session then offers a byte device. Only the mocked firmware update has one: on CAN
// the link is opened by the library that uses it.
void DtsClientTest::diagnosticSession_data()
{
    QTest::addColumn<DeviceInfo>("device");
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("byteDevice");

    // Restricted to low energy, so that the device record gets the one protocol that the session
    // refuses.
    QBluetoothDeviceInfo lowEnergy{QBluetoothAddress{QStringLiteral("00:11:22:33:44:55")}, QStringLiteral("BLE"), 0};
    lowEnergy.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    SimulatedTruck locked;
    locked.setAddress(QStringLiteral("f2:0b:ad:08:00:12"));
    const auto firmware = int(DeviceInfo::FirmwareUpdateProtocol);
    const auto diagnostics = int(DeviceInfo::DiagnosticsProtocol);

    QTest::newRow("Bluetooth low energy") << DeviceInfo::forBluetoothDevice(lowEnergy, {}) << diagnostics
                                          << "Cannot connect to 00:11:22:33:44:55: Unsupported protocol "
                                             "BluetoothLowEnergyProtocol"
                                          << false;
    QTest::newRow("CAN for a firmware update") << canDevice(m_canChannel) << firmware << QString{} << false;
    QTest::newRow("mocked, firmware update") << demoTruck()->deviceInfo() << firmware << QString{} << true;
    QTest::newRow("mocked, diagnostics") << demoTruck()->deviceInfo() << diagnostics << QString{} << false;
    QTest::newRow("mocked, connecting not allowed")
            << locked.deviceInfo() << diagnostics << "Connecting is not allowed for this mocked device" << false;
}

void DtsClientTest::diagnosticSession()
{
    QFETCH(DeviceInfo, device);
    QFETCH(int, application);
    QFETCH(QString, error);
    QFETCH(bool, byteDevice);

    OrvoControl::DiagnosticSession session;
    QSignalSpy connected{&session, &OrvoControl::DiagnosticSession::connected};
    QSignalSpy errors{&session, &OrvoControl::DiagnosticSession::errorOccurred};
    // Only this refusal is also logged as critical. Expecting the message in the other rows would
    // fail them, because Qt Test insists that an expected message appears.
    if (device.protocol() == DeviceInfo::BluetoothLowEnergyProtocol)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(error));
    session.connectToDevice(device, static_cast<DeviceInfo::ApplicationProtocol>(application));
    // A session ends in exactly one of the two signals, at once or later. The sum also fails when
    // both arrive together.
    QTRY_VERIFY(connected.size() + errors.size() == 1);
    QCOMPARE(errors.isEmpty() ? QString{} : errors.at(0).at(0).toString(), error);
    QCOMPARE(session.device() != nullptr, byteDevice);
    QVERIFY(session.flush());
    QCOMPARE(session.deviceInfo(), device);
}

void DtsClientTest::mockAnswers()
{
    using OrvoControl::Protocol::MessageId;
    namespace Mock = OrvoControl::MockMessages;
    // The truck lives only inside the lambda. The device record is returned by value and stays
    // usable after it.
    const auto truck = [](DeviceInfo::StructureId structure, const char *address) {
        SimulatedTruck simulated;
        simulated.setAddress(QLatin1String(address));
        simulated.setStructureId(structure);
        return simulated.deviceInfo();
    };
    const auto tipper = truck(DeviceInfo::Tipper, "f2:0b:ad:03:12:34");
    const auto unknown = truck(DeviceInfo::UnknownStructure, "f2:0b:ad:07:12:35");

    // An answer starts with 62 and the two bytes of the identifier, so index 3 is the first data
    // byte. It depends on the structure: 5 for the tipper and 0 when it is unknown.
    QCOMPARE(Mock::forIdentifier(MessageId::ReqStateSummaryApplication, tipper, {}).at(3), '\x05');
    QCOMPARE(Mock::forIdentifier(MessageId::ReqStateSummaryApplication, unknown, {}).at(3), '\x00');
    const auto block = Mock::forIdentifier(MessageId::ParameterGetApplicationSKX_FL, tipper, {});
    // Three bytes of head and 100 bytes of parameters. The head 62 10 18 repeats the identifier
    // that was asked for.
    QCOMPARE(block.size(), 103);
    QCOMPARE(block.left(3), QByteArray::fromHex("621018"));
    QVERIFY(Mock::forIdentifier(MessageId::Orvo3IdentifiersSupported, tipper, {}).isEmpty());
    // Of the two devices only this one answers the generation query. The tipper's empty answer
    // above is what makes the client treat a unit as Orvo2.
    QCOMPARE(Mock::forIdentifier(MessageId::Orvo3IdentifiersSupported, unknown, {}), QByteArray::fromHex("62100003"));
    QCOMPARE(Mock::forIdentifier(MessageId::GetHardwareSerial, tipper, {}).mid(3),
             QByteArray("\"QVV-ECU-orvo3-b-F20BAD031234\""));

    // The last argument of forIdentifier() holds messages that replace the mock's own. The 18
    // bytes of operating hours given here have to reappear as the tail of the 114-byte summary, so
    // the summary is put together from the replaced part and not from a fixed text.
    const auto hours = Mock::buildMessage(MessageId::GetOperatingHours, QByteArray(18, '\x42'));
    const auto summary = Mock::forIdentifier(MessageId::GetStateSummary, tipper, {{MessageId::GetOperatingHours, hours}});
    QCOMPARE(summary.size(), 114);
    QVERIFY(summary.endsWith(QByteArray(18, '\x42')));

    // A message that was written is given back byte for byte, which lets a mocked device return
    // what was stored in it.
    const auto plate = Mock::buildMessage(MessageId::GetNumberPlate, "written");
    QCOMPARE(Mock::forIdentifier(MessageId::GetNumberPlate, tipper, {{MessageId::GetNumberPlate, plate}}), plate);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("^FIXME: Implement .*buildResponse")});
    QVERIFY(Mock::buildResponse(MessageId::ParameterSet, "\x01\x02").isEmpty());

    // Every answer the mock knows goes through the parsers as a unit's would.
    OrvoControl::RawDataModel model;
    // Needs no client and no connection: the mock's answers are parsed straight into the model.
    Mock::fillDataModel(&model, tipper);
    QVERIFY(model.entry(EntryId::CANStateErrorLTP1).variant().isValid());
    // The remote-control frame above the data identifiers is among them.
    QCOMPARE(model.entry(EntryId::RemoteControlProtocolVersion).variant().toInt(), 3);
    OrvoControl::DtcListModel troubleCodes;
    Mock::fillDtcModel(&troubleCodes);
    QCOMPARE(troubleCodes.rowCount(), 2);
}

void DtsClientTest::mockRemoteControlFrame()
{
    using OrvoControl::MockMessages::RemoteControlFrame;
    // The length depends on the version: 7 bytes for version 1 and 37 for version 3. Version 2 has
    // no frame, and its data stays empty.
    QCOMPARE(RemoteControlFrame{1}.data, QByteArray::fromHex("53310000000000"));
    QCOMPARE(RemoteControlFrame{3}.data.size(), 37);
    QVERIFY(RemoteControlFrame{2}.data.isEmpty());

    OrvoControl::DtcListModel troubleCodes;
    // The four bytes at offset 10 are a little-endian bit field that starts at code 464. Code 464
    // sets bit 0 (01 in the first byte) and 495 sets bit 31 (80 in the last). 496 would be bit 32
    // and is left out. The two entries for 470 would set bit 6, but one has another second field
    // and the other is not active.
    troubleCodes.setEntries({{true, 0, 464, 1}, {true, 0, 495, 1}, {true, 0, 496, 1}, {true, 1, 470, 1},
                             {false, 0, 470, 1}});
    RemoteControlFrame frame{3};
    frame.updateErrors(&troubleCodes);
    QCOMPARE(frame.data.mid(10, 4), QByteArray::fromHex("01000080"));

    // In a version 3 frame the sequence state goes to byte 2, and bytes 4 and 5 stay zero whatever
    // the button mask. Version 1 does store the mask there, low byte first, so 0x0201 becomes 01
    // 02.
    frame.setButtonMask(0x0201).setSequenceControlState(0x7F);
    QCOMPARE(frame.data.at(2), '\x7f');
    QCOMPARE(frame.data.mid(4, 2), QByteArray::fromHex("0000"));
    RemoteControlFrame simple{1};
    simple.setButtonMask(0x0201);
    QCOMPARE(simple.data.mid(4, 2), QByteArray::fromHex("0102"));
}

void DtsClientTest::demoEntries()
{
    using OrvoControl::Demo::DtcEntry;
    using OrvoControl::Demo::DtsEntry;
    QQmlEngine engine;
    QQmlComponent component{&engine};
    // The types imported here are registered by the library's initialization in initTestCase().
    // The URL only serves to name the source in error messages.
    component.setData(R"(import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0
DemoState {
    DtsEntry { entryId: EntryId.StateTruckType; value: 1 }
    DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.5 }
    DtcEntry { active: true; error: 470; errorCount: 1 }
    DtcEntry { error: 471 }
    DemoState {
        DtsEntry { entryId: EntryId.StateTruckType; value: 2 }
    }
})",
                      QUrl{QStringLiteral("qrc:/test/entries.qml")});
    const QScopedPointer<QObject> root{component.create()};
    QVERIFY2(root, qPrintable(component.errorString()));
    const auto parent = qobject_cast<ValkornDevices::Demo::DemoState *>(root.data());
    const auto child = parent->childStates().value(0);
    QVERIFY(child);

    const auto truckType = OrvoControl::Demo::sameId(EntryId::StateTruckType);
    // find() looks in the state itself first and then in its parent. The child's own truck type 2
    // hides the parent's 1, while the voltage, which the child does not set, comes from the
    // parent. It never looks down into children, and gives null when nothing matches.
    QCOMPARE(child->find<DtsEntry>(truckType)->value().toInt(), 2);
    QCOMPARE(parent->find<DtsEntry>(truckType)->value().toInt(), 1);
    QCOMPARE(child->find<DtsEntry>(OrvoControl::Demo::sameId(EntryId::StateMeanVoltageKl30LTP))->value().toDouble(), 24.5);
    QVERIFY(!parent->find<DtsEntry>(OrvoControl::Demo::sameId(EntryId::VersionInfoZP)));

    // The values keep the order in which they are written, so the trouble codes are at 2 and 3.
    // The nested state is not among them; it is listed as a child state.
    const auto active = qobject_cast<DtcEntry *>(parent->demoValues().at(2));
    QCOMPARE(active->entry(), OrvoControl::DtcEntry(true, 0, 470, 1));
    const auto bare = qobject_cast<DtcEntry *>(parent->demoValues().at(3));
    // An entry that sets only its code is inactive and has the count -1, which differs from a real
    // count of 0.
    QCOMPARE(bare->entry(), OrvoControl::DtcEntry(false, 0, 471, -1));

    DtsEntry entry;
    QSignalSpy values{&entry, &DtsEntry::valueChanged};
    QSignalSpy units{&entry, &DtsEntry::unitChanged};
    entry.setValue(1);
    entry.setValue(1.0);
    entry.setValue(qQNaN());
    entry.setValue(qQNaN());
    QCOMPARE(values.size(), 3);
    entry.setUnit(QStringLiteral("V"));
    entry.setUnit(QStringLiteral("V"));
    QCOMPARE(units.size(), 1);

    using OrvoControl::Protocol::CustomEntry;
    // 450 is 0x01C2, so the big-endian form is 01 c2. The little-endian 1 has its low byte first,
    // and the one letter becomes two bytes in UTF-8.
    QCOMPARE(DtsEntry::createInt16BE(450).value<CustomEntry>().rawData(), QByteArray::fromHex("01c2"));
    QCOMPARE(DtsEntry::createUInt32LE(1).value<CustomEntry>().rawData(), QByteArray::fromHex("01000000"));
    QCOMPARE(DtsEntry::createString(QStringLiteral("ä")).value<CustomEntry>().rawData(), QByteArray("\xc3\xa4"));
    // The type of the value chooses the sensor's configuration: a bool makes a digital one, a
    // floating-point number an analog one.
    const auto sensor = DtsEntry::createSensorEntry(true).value<OrvoControl::Protocol::SensorEntry>();
    QCOMPARE(sensor.config(), OrvoControl::Protocol::SensorEntry::DigitalPlus);
    QCOMPARE(DtsEntry::createSensorEntry(2.5).value<OrvoControl::Protocol::SensorEntry>().config(),
             OrvoControl::Protocol::SensorEntry::Analog);
}

// The demo file's check takes a value the simulated unit holds, in the reading's own type, and
// refuses, with its line, one that the unit could not hold or the client would not store.
void DtsClientTest::demoFileHoldsWhatTheUnitHolds_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("line");    // of the refusal, 0 when the file loads
    QTest::addColumn<QString>("said"); // in the refusal, or the type the reading is stored as

    const auto minutes = QStringLiteral("DtsEntry { entryId: EntryId.OperatingMinutes; value: %1 }");
    const auto plate = QStringLiteral("M-QV 1850");
    // The largest 32-bit value, 2^32 - 1, is accepted, and one more is refused below. It is
    // formatted with no decimals, because the default form would write it with an exponent.
    QTest::newRow("minutes at uint maximum") << plate << minutes.arg(4294967295.0, 0, 'f', 0) << 0 << "uint";
    QTest::newRow("minutes at zero") << plate << minutes.arg(0) << 0 << "uint";
    QTest::newRow("voltage written whole")
            << plate << QStringLiteral("DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 27 }") << 0 << "double";
    QTest::newRow("engine speed at int minimum")
            << plate << QStringLiteral("DtsEntry { entryId: EntryId.TruckCurrentEngineSpeed; value: -2147483648 }") << 0
            << "int";
    // The limit is 12 bytes, not 12 characters. Ten characters, of which two take two bytes each,
    // just fit. The last row has 12 characters with three such letters, which makes 15 bytes.
    QTest::newRow("plate of 12 bytes with Polish letters")
            << QStringLiteral("WWW-ŻŹ 301") << minutes.arg(1) << 0 << "uint";
    QTest::newRow("minutes beyond uint") << plate << minutes.arg(4294967296.0, 0, 'f', 0) << 10
                                         << "4294967296 is no reading of EntryId.OperatingMinutes";
    QTest::newRow("negative minutes") << plate << minutes.arg(-1) << 10 << "from 0 to 4294967295";
    QTest::newRow("minutes with decimals") << plate << minutes.arg(1.5) << 10 << "1.5 is no reading";
    QTest::newRow("switch given a number")
            << plate << QStringLiteral("DtsEntry { entryId: EntryId.TruckParkingBrake; value: 2 }") << 10
            << "the unit holds bool";
    QTest::newRow("plate of 12 characters in 15 bytes")
            << QStringLiteral("WWW-ŻŹĘ 3-01") << minutes.arg(1) << 6 << "takes 15 bytes in UTF-8, the unit holds 12";
}

void DtsClientTest::demoFileHoldsWhatTheUnitHolds()
{
    QFETCH(QString, plate);
    QFETCH(QString, value);
    QFETCH(int, line);
    QFETCH(QString, said);

    // Both markers are filled in a single call, so a percent sign inside the plate or the reading
    // would not be taken for another marker.
    const auto text = QStringLiteral(R"(import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0
DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:03:22:01"
        licensePlate: "%1"
        DemoState {
            %2
        }
    }
}
)").arg(plate, value);
    const QTemporaryDir folder;
    const auto path = folder.filePath(QStringLiteral("DemoData.qml"));
    QFile file{path};
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closed before the loader opens the same path, so that the whole text is on disk.
    file.close();

    ValkornDevices::Demo::DemoDataLoader loader;
    QStringList errors;
    // The loaded data is the caller's; it goes before the loader's engine.
    const std::unique_ptr<ValkornDevices::Demo::DemoData> data{loader.load(path, &errors)};
    if (line != 0) {
        // A refused file yields no data at all and exactly one error, which begins with the line
        // number and a colon.
        QVERIFY2(!data, "the file loads");
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).startsWith(QStringLiteral("%1:").arg(line)) && errors.at(0).contains(said),
                 qPrintable(errors.at(0)));
        return;
    }
    QVERIFY2(data, qPrintable(errors.join(QLatin1Char('\n'))));
    const auto reading = qobject_cast<OrvoControl::Demo::DtsEntry *>(data->trucks().at(0)->states().at(0)->demoValues().at(0));
    QVERIFY(reading);
    // The name of the stored type shows that the number was converted to the reading's own type:
    // 27 written without decimals is stored as double, and the minutes as uint.
    QCOMPARE(QString::fromLatin1(reading->entry().variant().typeName()), said);
    QVERIFY(EntryId::validate(reading->entryId(), reading->entry().variant()));
    // Compared as double, because the written and the stored value may differ in type. A double
    // holds every 32-bit integer exactly, so the limits lose nothing.
    QCOMPARE(reading->entry().variant().toDouble(), reading->value().toDouble());
}

// Creates a core application without a user interface, so the tests run without a display.
QTEST_GUILESS_MAIN(DtsClientTest)

#include "tst_dtsclient.moc"
