// What the control-unit client sends to change a control unit, end to end: writes with
// read-back, trouble-code clears, teach, uncoupling and the application reset on the
// simulated control unit behind a serial pseudo-terminal, and remote control on the
// remote-control unit of tests/peers, which time-stamps every frame it receives. The client
// is a process-wide service, so the tests share one and each leaves it in its initial state.
#include "dtsclient.h"
#include "dtsclienttesting.h"
#include "messagerecorder.h"
#include "ptylinkplugin.h"

#include "connecteddevicesentry.h"
#include "customentry.h"
#include "orvocontrol.h"
#include "profileservice.h"
#include "protocol.h"
#include "rawdatamodel.h"

#include "discoveryservice.h"
#include "simulatedtruck.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

using OrvoControl::DtsClient;
using OrvoControl::ProfileService;
using OrvoControl::WriteRequest;
using OrvoControl::Protocol::CustomEntry;
using OrvoControl::Protocol::EntryId;
using OrvoControl::Protocol::MessageId;
using OrvoControl::Protocol::RemoteControl;
using OrvoControl::Protocol::RemoteControlOrvo3;
using OrvoControl::Protocol::SessionType;
using ValkornDevices::DeviceInfo;
using namespace DtsClientTesting;

namespace {

using Frames = QList<QJsonObject>;

// The remote-control unit of tests/peers on a pseudo-terminal that the client opens: what it
// is told to send goes to its standard input, the frames it received come back decoded,
// each with the monotonic time ("t", seconds) at which it read them.
class RemoteControlUnit
{
public:
    RemoteControlUnit()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-u"), QStringLiteral(VALKORN_PEERS "/remotecontrolunit.py")});
    }

    ~RemoteControlUnit()
    {
        command({{"cmd", "quit"}});
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    QString terminal()
    {
        waitFor([this](const Frames &) { return !m_terminal.isEmpty(); }, LinkTimeoutMs);
        return m_terminal;
    }

    void command(const QJsonObject &command)
    {
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        m_process.waitForBytesWritten(5000);
    }

    // Answers every request (Orvo2) or menu frame (Orvo3) from now on with the frame.
    void answer(const char *to, const QJsonObject &frame) { command({{"cmd", "answer"}, {"to", to}, {"frame", frame}}); }

    Frames frames()
    {
        readReports();
        return m_frames;
    }

    bool waitFor(const std::function<bool(const Frames &)> &condition, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] {
            readReports();
            return condition(m_frames);
        }, timeoutMs);
    }

private:
    void readReports()
    {
        while (m_process.canReadLine()) {
            const auto report = QJsonDocument::fromJson(m_process.readLine()).object();
            if (report.contains(QLatin1String("pty")))
                m_terminal = report.value(QLatin1String("pty")).toString();
            else if (!report.isEmpty())
                m_frames.append(report);
        }
    }

    QProcess m_process;
    QString m_terminal;
    Frames m_frames;
};

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

double seconds(const QJsonObject &frame)
{
    return frame.value(QLatin1String("t")).toDouble();
}

// The monotonic clock that both the client and the peers read, in seconds.
double monotonicNow()
{
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference() / 1000.0;
}

Frames ofKind(const Frames &frames, const char *kind, int type = -1)
{
    Frames matching;
    for (const auto &frame : frames) {
        if (frame.value(QLatin1String("kind")) == QLatin1String(kind)
            && (type < 0 || frame.value(QLatin1String("type")).toInt() == type)) {
            matching.append(frame);
        }
    }
    return matching;
}

bool isStopRequest(const QJsonObject &frame)
{
    return frame.value(QLatin1String("kind")) == QLatin1String("request") && frame.value(QLatin1String("crcOk")).toBool()
            && frame.value(QLatin1String("main")).toInt() == 0 && frame.value(QLatin1String("aux")).toInt() == 0
            && frame.value(QLatin1String("buttons")).toInt() == 0 && frame.value(QLatin1String("wheel")).toInt() == 0;
}

double medianInterval(const Frames &frames)
{
    QVector<double> intervals;
    for (int i = 1; i < frames.size(); ++i)
        intervals.append(seconds(frames.at(i)) - seconds(frames.at(i - 1)));
    std::sort(intervals.begin(), intervals.end());
    return intervals.isEmpty() ? 0 : intervals.at(intervals.size() / 2);
}

// The orvo2 unit's answer to clearing DTC 385 leaves this one.
constexpr int RemainingTroubleCode = 467;
constexpr int ClearedTroubleCode = 385;

DeviceInfo serialDevice(const QString &terminal)
{
    return DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
}

DeviceInfo simulatedTruck(const char *address)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QLatin1String(address));
    truck.setLicensePlate(QStringLiteral("M-QV 1850"));
    truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::Tipper);
    return truck.deviceInfo();
}

void setRoles(int roles)
{
    ProfileService::get()->setRoles(ProfileService::Roles(roles));
}

WriteRequest numberPlate(const QByteArray &text)
{
    return {MessageId::ConfigGetNumberPlate, MessageId::ConfigSetNumberPlate, CustomEntry::createRaw(text)};
}

WriteRequest parameterBlock(MessageId::Value readMessage, int block, char fill)
{
    return {readMessage, MessageId::ParameterSet, CustomEntry::createRaw(QByteArray(1, char(block)) + QByteArray(100, fill))};
}

QJsonObject nrcRule(int did, int nrc)
{
    return {{"cmd", "rule"}, {"service", 0x2E}, {"did", did}, {"action", "nrc"}, {"nrc", nrc}};
}

// A menu frame of an Orvo3 unit: extended protocol 3, X function 4, Y function 0, switch and
// power take-off on, sequence state 5, the error code, working light and the flags of byte 7.
QJsonObject menuFrame(int errorCode, int flags2)
{
    const auto payload = QByteArray::fromHex("0704000021050000");
    auto bytes = payload;
    bytes[6] = char(errorCode);
    bytes[7] = char(flags2);
    return {{"cmd", "hdlc"}, {"type", 0x0B}, {"pairing", 0}, {"payload", hex(bytes)}};
}

} // namespace

class DtsWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void identityWrites_data();
    void identityWrites();
    void parameterBlockRejections();
    void mockedWriteReadsBack();
    void writeAnsweredWhileStopping();
    void malformedWritesAreRefused_data();
    void malformedWritesAreRefused();
    void refusedWrites_data();
    void refusedWrites();
    void refusalEndsItsSetOnly();
    void linkRefusesLongWrite();
    void linkLostMidWrite();
    void writeDuringExtensionBoardWait();
    void clearTroubleCode_data();
    void clearTroubleCode();
    void queryCustom();
    void teach_data();
    void teach();
    void uncoupleRemoteControl();
    void resetApplication_data();
    void resetApplication();
    void ecuComponents();

    void remoteControlNeedsServiceRole();
    void orvo2RemoteControl();
    void orvo2EmergencyStopBeforeVersion();
    void orvo3RemoteControl();
    void mockedSequenceControl();
    void mockedOrvo3FramesReachTheLink();

private:
    bool connectOrvo2(SimEcuProcess &peer);
    bool connectOrvo3(SimEcuProcess &peer, const char *address);

    PtyLinkPlugin *m_ptyLinks = nullptr;
};

void DtsWritesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
    QFile::remove(toolStateFile("ecuflasher"));
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
    QVERIFY(client());
    QVERIFY(QFile::exists(QDir(toolFolder()).filePath(QStringLiteral("valkorn-ecuflasher"))));
}

void DtsWritesTest::init()
{
    setRoles(ProfileService::DriverRole | ProfileService::ServiceRole);
}

void DtsWritesTest::cleanup()
{
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
    QFile::remove(toolStateFile("ecuflasher"));
}

// Connected, with the generation known: the first cycle finds an Orvo2 unit.
bool DtsWritesTest::connectOrvo2(SimEcuProcess &peer)
{
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    if (terminal.isEmpty() || !connectTo(serialDevice(terminal)) || !runCycle())
        return false;
    peer.clearEvents();
    return client()->diagnosticsProtocol() == OrvoControl::Protocol::DiagnosticsProtocol::Orvo2;
}

// An Orvo3 unit speaks HDLC and is Orvo3 from the start; no cycle has run yet.
bool DtsWritesTest::connectOrvo3(SimEcuProcess &peer, const char *address)
{
    const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
    if (terminal.isEmpty())
        return false;
    const auto device = truckDevice(QLatin1String(address), DeviceInfo::Orvo3ControlUnit);
    m_ptyLinks->route(device.id(), terminal);
    const auto connected = connectTo(device);
    m_ptyLinks->route(device.id(), {});
    return connected;
}

void DtsWritesTest::identityWrites_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<int>("writeMessage");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expectedWrite");
    QTest::addColumn<QString>("expectedRead");
    QTest::addColumn<QString>("expectedText");

    const auto plate = QByteArray("  QV-123 \t");
    QTest::newRow("Orvo2 number plate, filled with blanks")
            << false << int(MessageId::ConfigSetNumberPlate) << plate << QString("2e050a" + hex("QV-123      "))
            << "220509" << "QV-123";
    QTest::newRow("Orvo3 number plate, filled with NUL")
            << true << int(MessageId::ConfigSetNumberPlate) << plate
            << QString("2e1047" + hex(QByteArray("QV-123") + QByteArray(6, '\0'))) << "221007" << "QV-123";
    // Thirteen bytes: the sixth two-byte character does not fit whole.
    const auto umlauts = QStringLiteral("A%1").arg(QString(6, QChar(0xC4))).toUtf8();
    const auto cut = QStringLiteral("A%1").arg(QString(5, QChar(0xC4)));
    QTest::newRow("Orvo2 number plate cut at a character boundary")
            << false << int(MessageId::ConfigSetNumberPlate) << umlauts << QString("2e050a" + hex(cut.toUtf8() + ' '))
            << "220509" << cut;
    QTest::newRow("Orvo3 equipment id cut to 16 bytes")
            << true << int(MessageId::ConfigSetEquipmentId) << QByteArray("EQ-0123456789ABCDEF")
            << QString("2e1048" + hex("EQ-0123456789ABC")) << "221008" << "EQ-0123456789ABC";
}

// The identity texts are trimmed and fitted to their fields, written by the generation's own
// identifiers, and read back: the client's identity follows the unit.
void DtsWritesTest::identityWrites()
{
    QFETCH(bool, orvo3);
    QFETCH(int, writeMessage);
    QFETCH(QByteArray, value);
    QFETCH(QString, expectedWrite);
    QFETCH(QString, expectedRead);
    QFETCH(QString, expectedText);

    SimEcuProcess peer;
    QVERIFY(orvo3 ? connectOrvo3(peer, "00:1a:7d:da:71:21") : connectOrvo2(peer));
    peer.clearEvents();
    const auto plate = writeMessage == MessageId::ConfigSetNumberPlate;
    const auto readMessage = plate ? MessageId::ConfigGetNumberPlate : MessageId::ConfigGetEquipmentId;
    const WriteRequest request{readMessage, static_cast<MessageId::Value>(writeMessage), CustomEntry::createRaw(value)};

    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QSignalSpy failed{client(), &DtsClient::writeFailed};
    QVERIFY(client()->write({request}));
    QVERIFY(written.wait(CycleTimeoutMs));
    const auto text = [plate] { return plate ? client()->customizedName() : client()->equipmentNumber(); };
    QTRY_COMPARE_WITH_TIMEOUT(text(), expectedText, CycleTimeoutMs);

    const auto sent = requests(peer).split(QLatin1Char(' '));
    QVERIFY2(sent.contains(expectedWrite), qPrintable(sent.join(QLatin1Char(' '))));
    QVERIFY(sent.indexOf(expectedRead) > sent.indexOf(expectedWrite));
    QCOMPARE(written.size(), 1);
    QVERIFY(written.at(0).at(0).value<QVector<int>>().isEmpty());
    QCOMPARE(written.at(0).at(1).value<EntryId::Value>(),
             OrvoControl::Protocol::toEntryId(orvo3 ? (plate ? MessageId::GetNumberPlate : MessageId::GetEquipmentId) : readMessage, 0));
    QVERIFY(failed.isEmpty());
}

// Each parameter-block answer carries a mask of the parameters the unit refused; bits past
// parameter 50 name none. The refusals of a whole queue are reported once, when it drained,
// with the last write's block, and every block is read back after the writes.
void DtsWritesTest::parameterBlockRejections()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer, "00:1a:7d:da:71:22"));
    peer.command({{"cmd", "reject-parameters"}, {"block", 1}, {"parameters", QJsonArray{1, 50, 51}}});
    QVERIFY(peer.sync());

    QSignalSpy blocks{client(), &DtsClient::parameterBlockWritten};
    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    QVERIFY(client()->write({parameterBlock(MessageId::ParameterGetCommon, 1, '\x11'),
                             parameterBlock(MessageId::ParameterGetEquipmentTWX, 4, '\x22'),
                             parameterBlock(MessageId::ParameterGetApplicationTWX, 10, '\x33')}));
    QVERIFY(written.wait(CycleTimeoutMs));
    QVERIFY(done.wait(CycleTimeoutMs));

    QCOMPARE(blocks.size(), 3);
    QCOMPARE(blocks.at(0).at(0).value<EntryId::Value>(), OrvoControl::Protocol::toEntryId(MessageId::ParameterGetCommon, 0));
    QCOMPARE(blocks.at(0).at(1).value<qulonglong>(), (1ULL << 0) | (1ULL << 49) | (1ULL << 50));
    QCOMPARE(blocks.at(1).at(1).value<qulonglong>(), 0ULL);
    QCOMPARE(blocks.at(2).at(0).value<EntryId::Value>(), OrvoControl::Protocol::toEntryId(MessageId::ParameterGetApplicationTWX, 0));

    QCOMPARE(written.size(), 1);
    const QVector<int> rejected{int(OrvoControl::Protocol::toEntryId(MessageId::ParameterGetCommon, 1)),
                                int(OrvoControl::Protocol::toEntryId(MessageId::ParameterGetCommon, 50))};
    QCOMPARE(written.at(0).at(0).value<QVector<int>>(), rejected);
    QCOMPARE(written.at(0).at(1).value<EntryId::Value>(), OrvoControl::Protocol::toEntryId(MessageId::ParameterGetApplicationTWX, 0));

    const auto sent = requests(peer);
    const QString writes = QStringLiteral("2e10500a") + QString(100 * 2, QLatin1Char('3'));
    QVERIFY2(sent.contains(writes + QStringLiteral(" 221011 221014 22101a")), qPrintable(sent));
    QVERIFY(sent.startsWith(QStringLiteral("1003 2e105001")));
}

// A simulated unit answers the read-back with what was written to it.
void DtsWritesTest::mockedWriteReadsBack()
{
    QVERIFY(connectTo(simulatedTruck("f2:0b:ad:0b:00:31")));
    QVERIFY(runCycle());
    QCOMPARE(client()->customizedName(), QStringLiteral("M-QV 1850"));
    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QVERIFY(client()->write({numberPlate("WR-1")}));
    QVERIFY(written.wait(LinkTimeoutMs));
    QTRY_COMPARE(client()->customizedName(), QStringLiteral("WR-1"));
}

// The unit's answer to a write in flight comes after the connection began to end: it is
// still reported, but no longer timed, as the readings are the next connection's.
void DtsWritesTest::writeAnsweredWhileStopping()
{
    QVERIFY(connectTo(simulatedTruck("f2:0b:ad:0b:00:33")));
    QVERIFY(runCycle());
    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QSignalSpy failed{client(), &DtsClient::writeFailed};
    // Stopped right after the write went to the link, before its answer can come back.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message.startsWith(QLatin1String("mocking write of 0x50a")))
            QMetaObject::invokeMethod(client(), [] { client()->stopClient(); }, Qt::QueuedConnection);
        previous(type, context, message);
    });
    QVERIFY(client()->write({numberPlate("WR-2")}));
    QVERIFY(waitForState(DtsClient::StateDisconnecting, LinkTimeoutMs));
    qInstallMessageHandler(previous);
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QCOMPARE(written.size(), 1);
    QVERIFY(failed.isEmpty());
}

void DtsWritesTest::malformedWritesAreRefused_data()
{
    QTest::addColumn<QVector<WriteRequest>>("writes");

    const auto value = [](int size) { return CustomEntry::createRaw(QByteArray(size, '\x01')); };
    QTest::newRow("empty value") << QVector<WriteRequest>{{MessageId::Invalid, MessageId::ParameterSet, value(0)}};
    QTest::newRow("256 bytes") << QVector<WriteRequest>{{MessageId::Invalid, MessageId::ParameterSet, value(256)}};
    QTest::newRow("parameter block without data")
            << QVector<WriteRequest>{{MessageId::ParameterGetCommon, MessageId::ParameterSet, value(1)}};
    QTest::newRow("no write message") << QVector<WriteRequest>{{MessageId::Invalid, MessageId::Invalid, value(2)}};
    QTest::newRow("one bad request among good ones")
            << QVector<WriteRequest>{numberPlate("GOOD"), {MessageId::Invalid, MessageId::ParameterSet, value(1)}};
}

// Malformed writes are refused at once, all of the call, and nothing reaches the unit.
void DtsWritesTest::malformedWritesAreRefused()
{
    QFETCH(QVector<WriteRequest>, writes);

    QVERIFY(connectTo(simulatedTruck("f2:0b:ad:0b:00:32")));
    QSignalSpy failed{client(), &DtsClient::writeFailed};
    QSignalSpy states{client(), &DtsClient::stateChanged};
    QVERIFY(!client()->write(writes));
    QCOMPARE(client()->state(), DtsClient::StateReady);
    QVERIFY(states.isEmpty());
    QVERIFY(failed.isEmpty());

    // Without a connection no write is taken at all.
    client()->stopClient();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(!client()->write({numberPlate("GOOD")}));
    QCOMPARE(client()->state(), DtsClient::StateInitial);
}

void DtsWritesTest::refusedWrites_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<WriteRequest>("request");
    QTest::addColumn<int>("nrc");
    QTest::addColumn<bool>("connectionEnds");

    QTest::newRow("configuration write not supported")
            << false << numberPlate("QV-9") << 0x12 << false;
    QTest::newRow("value out of range")
            << true << WriteRequest{MessageId::GetNumberPlate, MessageId::SetNumberPlate, CustomEntry::createString(QStringLiteral("QV-9"))}
            << 0x31 << false;
    QTest::newRow("unexpected refusal")
            << true << WriteRequest{MessageId::Invalid, MessageId::UncoupleRemoteControl, CustomEntry::createRaw("\xaa")}
            << 0x12 << true;
}

// A write that the unit refuses reaches the caller once and is not sent again; the
// connection goes on unless the refusal leaves the unit in a state the client cannot trust.
void DtsWritesTest::refusedWrites()
{
    QFETCH(bool, orvo3);
    QFETCH(WriteRequest, request);
    QFETCH(int, nrc);
    QFETCH(bool, connectionEnds);

    SimEcuProcess peer;
    QVERIFY(orvo3 ? connectOrvo3(peer, "00:1a:7d:da:71:23") : connectOrvo2(peer));
    const auto did = request.writeMessage;
    peer.command(nrcRule(did, nrc));
    QVERIFY(peer.sync());
    peer.clearEvents();

    QSignalSpy failed{client(), &DtsClient::writeFailed};
    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QSignalSpy errors{client(), &DtsClient::communicationError};
    QVERIFY(client()->write({request}));
    QVERIFY(failed.wait(CycleTimeoutMs));
    const auto settled = connectionEnds ? DtsClient::StateInitial : DtsClient::StateReady;
    QVERIFY(waitForState(settled, CycleTimeoutMs));

    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).value<WriteRequest>().writeMessage, did);
    QVERIFY(written.isEmpty());
    QCOMPARE(errors.size(), connectionEnds ? 1 : 0);
    const auto writeRequest = QStringLiteral("2e%1").arg(int(did), 4, 16, QLatin1Char('0'));
    QCOMPARE(requests(peer).split(QLatin1Char(' ')).filter(writeRequest).size(), 1);
}

// The writes of one call are one set: after a refusal the rest of that set is never sent,
// and each of its writes reaches the caller as failed; a set queued behind it still goes.
void DtsWritesTest::refusalEndsItsSetOnly()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    peer.command(nrcRule(MessageId::ConfigSetNumberPlate, 0x22));
    QVERIFY(peer.sync());
    peer.clearEvents();

    QSignalSpy failed{client(), &DtsClient::writeFailed};
    const WriteRequest equipmentId{MessageId::ConfigGetEquipmentId, MessageId::ConfigSetEquipmentId,
                                   CustomEntry::createString(QStringLiteral("SET-1"))};
    const WriteRequest commit{MessageId::Invalid, MessageId::ConfigSetSyncRamToStaticFlash, CustomEntry::createInt16BE(1)};
    QVERIFY(client()->write({numberPlate("SET-1"), equipmentId, commit}));
    QVERIFY(client()->write({commit}));
    QVERIFY(waitForState(DtsClient::StateReady, CycleTimeoutMs));

    QStringList failures;
    for (const auto &arguments : failed)
        failures.append(QString::fromLatin1(OrvoControl::Protocol::idStr(arguments.at(0).value<WriteRequest>().writeMessage)));
    QCOMPARE(failures, (QStringList{"0x50a (ConfigSetNumberPlate)", "0x50c (ConfigSetEquipmentId)",
                                     "0x900 (ConfigSetSyncRamToStaticFlash)"}));
    QStringList writes;
    for (const auto &request : requests(peer).split(QLatin1Char(' '))) {
        if (request.startsWith(QLatin1String("2e")))
            writes.append(request.left(6));
    }
    QCOMPARE(writes, (QStringList{"2e050a", "2e0900"}));
}

// The tester library takes at most 252 bytes of data: a longer write never leaves, and the
// caller hears of it instead of waiting for the watchdog.
void DtsWritesTest::linkRefusesLongWrite()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer, "00:1a:7d:da:71:24"));
    const WriteRequest request{MessageId::Invalid, MessageId::ParameterSet, CustomEntry::createRaw(QByteArray(253, '\x01'))};
    QSignalSpy failed{client(), &DtsClient::writeFailed};
    QVERIFY(client()->write({request}));
    QVERIFY(failed.wait(LinkTimeoutMs));
    QCOMPARE(failed.at(0).at(0).value<WriteRequest>(), request);
    QVERIFY(waitForState(DtsClient::StateReady, LinkTimeoutMs));
    QVERIFY(!requests(peer).contains(QLatin1String("2e")));
}

// The link breaks while a write waits for its answer: that write and the one queued behind
// it both reach the caller as failures.
void DtsWritesTest::linkLostMidWrite()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    peer.command({{"cmd", "rule"}, {"service", 0x2E}, {"action", "silence"}});
    QVERIFY(peer.sync());

    QSignalSpy failed{client(), &DtsClient::writeFailed};
    QSignalSpy written{client(), &DtsClient::parametersWritten};
    const QVector<WriteRequest> writes{numberPlate("LOST-1"), {MessageId::ConfigGetEquipmentId, MessageId::ConfigSetEquipmentId,
                                                               CustomEntry::createString(QStringLiteral("LOST-2"))}};
    QVERIFY(client()->write(writes));
    // Waiting here must not block the event loop: the tester library's link runs through it.
    QVERIFY(QTest::qWaitFor([&peer] {
        const auto events = peer.events();
        return std::any_of(events.cbegin(), events.cend(), [](const QJsonObject &event) {
            return event.value(QLatin1String("event")) == QLatin1String("uds-request")
                    && event.value(QLatin1String("data")).toString().startsWith(QLatin1String("2e050a"));
        });
    }, LinkTimeoutMs));
    peer.stop();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));

    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).at(0).value<WriteRequest>().writeMessage, MessageId::ConfigSetEquipmentId);
    QCOMPARE(failed.at(1).at(0).value<WriteRequest>().writeMessage, MessageId::ConfigSetNumberPlate);
    QVERIFY(written.isEmpty());
}

// A write queued while the cycle waits for the extension board goes out when the wait ends,
// before the cycle's remaining reads; its read-back follows them.
void DtsWritesTest::writeDuringExtensionBoardWait()
{
    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(serialDevice(terminal)));

    QSignalSpy written{client(), &DtsClient::parametersWritten};
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    {
        const MessageRecorder recorder;
        client()->queryAllData();
        QVERIFY(QTest::qWaitFor([&recorder] {
            return recorder.texts().contains(QStringLiteral("Waiting for extension board to become ready"));
        }, LinkTimeoutMs));
        QVERIFY(client()->write({numberPlate("ZP-WAIT")}));
        QCOMPARE(client()->state(), DtsClient::StateWriting);
    }
    QVERIFY(written.wait(CycleTimeoutMs));
    QVERIFY(done.wait(CycleTimeoutMs));

    const auto sent = requests(peer).split(QLatin1Char(' '));
    const auto write = sent.indexOf(QLatin1String("2e050a") + hex("ZP-WAIT     "));
    QVERIFY2(write > 0, qPrintable(sent.join(QLatin1Char(' '))));
    QCOMPARE(sent.at(write - 1), QStringLiteral("220100"));
    QCOMPARE(sent.at(write + 1), QStringLiteral("220101"));
    QVERIFY(sent.lastIndexOf(QLatin1String("220509")) > write);
    QCOMPARE(client()->customizedName(), QStringLiteral("ZP-WAIT"));
}

void DtsWritesTest::clearTroubleCode_data()
{
    QTest::addColumn<int>("roles");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("service role") << int(ProfileService::DriverRole | ProfileService::ServiceRole) << ClearedTroubleCode << true;
    QTest::newRow("driver only") << int(ProfileService::DriverRole) << ClearedTroubleCode << false;
    QTest::newRow("code 0") << int(ProfileService::DriverRole | ProfileService::ServiceRole) << 0 << false;
}

// With the service role a clear leaves the list at once and reaches the unit as a
// ClearDiagnosticInformation of the code's three bytes; otherwise nothing is sent.
void DtsWritesTest::clearTroubleCode()
{
    QFETCH(int, roles);
    QFETCH(int, code);
    QFETCH(bool, cleared);

    SimEcuProcess peer;
    QVERIFY(connectOrvo2(peer));
    const auto list = client()->dtcList();
    QVERIFY(list->hasEntry(0, ClearedTroubleCode));
    setRoles(roles);

    client()->clearTroubleCode(code);
    QCOMPARE(list->hasEntry(0, ClearedTroubleCode), !cleared);
    if (!cleared) {
        QCOMPARE(client()->state(), DtsClient::StateReady);
        QCOMPARE(requests(peer), QString{});
        return;
    }
    QVERIFY(waitForState(DtsClient::StateReady, CycleTimeoutMs));
    QCOMPARE(requests(peer), QStringLiteral("3e 14000181"));
    QVERIFY(runCycle());
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(list->hasEntry(0, RemainingTroubleCode));
}

// Reads on demand: the same message twice in a row is read once, the Orvo2 identity reads
// become the Orvo3 ones, and Orvo2 configuration has no meaning on an Orvo3 unit.
void DtsWritesTest::queryCustom()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer, "00:1a:7d:da:71:25"));
    peer.clearEvents();
    client()->queryCustom(MessageId::GetSoftwareIndex);
    client()->queryCustom(MessageId::GetSoftwareIndex);
    client()->queryCustom(MessageId::GetHardwareSerial);
    client()->queryCustom(MessageId::GetSoftwareIndex);
    client()->queryCustom(MessageId::ConfigGetEngineSpeedIdle);
    client()->queryCustom(MessageId::ConfigGetNumberPlate);
    QVERIFY(waitForState(DtsClient::StateReady, CycleTimeoutMs));
    QCOMPARE(requests(peer), QStringLiteral("1003 221009 22100a 221009 221007"));
    QCOMPARE(client()->customizedName(), QStringLiteral("M-QV 2019"));
}

void DtsWritesTest::teach_data()
{
    QTest::addColumn<int>("roles");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("nrc");
    QTest::addColumn<QString>("expectedRequest");
    QTest::addColumn<bool>("windowOpen");

    const int service = ProfileService::DriverRole | ProfileService::ServiceRole;
    QTest::newRow("underrun protection") << service << 2 << 0 << "2e1250020000" << true;
    QTest::newRow("driver role") << int(ProfileService::DriverRole) << 1 << 0 << "2e1250010000" << true;
    QTest::newRow("without a role") << 0 << 2 << 0 << QString{} << false;
    QTest::newRow("no such topic") << service << 7 << 0 << QString{} << false;
    QTest::newRow("refused by the unit") << service << 3 << 0x22 << "2e1250030000" << false;
}

// A teach-in writes its topic and opens the teaching window of 300 s in the readings; a
// teach-in that the unit refuses closes the window again.
void DtsWritesTest::teach()
{
    QFETCH(int, roles);
    QFETCH(int, topic);
    QFETCH(int, nrc);
    QFETCH(QString, expectedRequest);
    QFETCH(bool, windowOpen);

    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer, "00:1a:7d:da:71:26"));
    if (nrc)
        peer.command(nrcRule(MessageId::TeachParameterSet, nrc));
    QVERIFY(peer.sync());
    peer.clearEvents();
    setRoles(roles);

    QSignalSpy failed{client(), &DtsClient::writeFailed};
    const auto start = QDateTime::currentSecsSinceEpoch();
    client()->teach(topic);
    QVERIFY(waitForState(DtsClient::StateReady, CycleTimeoutMs));

    const auto sent = requests(peer).split(QLatin1Char(' '), Qt::SkipEmptyParts).filter(QStringLiteral("2e"));
    QCOMPARE(sent.join(QLatin1Char(' ')), expectedRequest);
    QCOMPARE(failed.size(), nrc ? 1 : 0);
    const auto window = client()->dataModel()->entry(static_cast<EntryId::Value>(EntryId::TeachingTimeout + topic)).variant();
    if (windowOpen) {
        QCOMPARE(window.userType(), int(QMetaType::LongLong));
        QVERIFY(window.toLongLong() >= start + 300 && window.toLongLong() <= QDateTime::currentSecsSinceEpoch() + 300);
    } else {
        QVERIFY(window.toLongLong() == 0);
    }
}

void DtsWritesTest::uncoupleRemoteControl()
{
    SimEcuProcess peer;
    QVERIFY(connectOrvo3(peer, "00:1a:7d:da:71:27"));
    peer.clearEvents();
    setRoles(0);
    client()->uncoupleRemoteControl();
    QCOMPARE(client()->state(), DtsClient::StateReady);

    // The readings screen offers it to drivers.
    setRoles(ProfileService::DriverRole);
    client()->uncoupleRemoteControl();
    QVERIFY(waitForState(DtsClient::StateReady, CycleTimeoutMs));
    QCOMPARE(requests(peer), QStringLiteral("1003 2e1260aa"));
}

void DtsWritesTest::resetApplication_data()
{
    QTest::addColumn<int>("roles");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("toolRuns");

    QTest::newRow("tool succeeds") << int(ProfileService::DriverRole) << 0 << true << true;
    QTest::newRow("tool fails") << int(ProfileService::DriverRole) << 1 << false << true;
    // Offered on the vehicle selection, which everyone enters.
    QTest::newRow("no signed-in user") << 0 << 0 << true << true;
}

// The application reset runs the flashing tool and reports its outcome exactly once, after
// the unit had time to restart.
void DtsWritesTest::resetApplication()
{
    QFETCH(int, roles);
    QFETCH(int, exitCode);
    QFETCH(bool, expected);
    QFETCH(bool, toolRuns);

    setRoles(roles);
    setFlasherState({{"reset", exitCode}});
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("results"), engine.newArray());
    const auto callback = engine.evaluate(QStringLiteral("(function(ok) { results.push(ok); })"));
    QVERIFY(callback.isCallable());
    const auto results = [&engine] { return engine.globalObject().property(QStringLiteral("results")); };

    QElapsedTimer timer;
    timer.start();
    client()->resetApplication(callback);
    QTRY_COMPARE_WITH_TIMEOUT(results().property(QStringLiteral("length")).toInt(), 1, LinkTimeoutMs);
    QCOMPARE(results().property(0).toBool(), expected);
    if (toolRuns)
        QVERIFY2(timer.elapsed() >= 3000, qPrintable(QString::number(timer.elapsed())));

    const auto calls = flasherState().value(QLatin1String("calls")).toArray();
    QCOMPARE(calls.size(), toolRuns ? 1 : 0);
    if (toolRuns)
        QVERIFY(calls.at(0).toVariant().toStringList().contains(QStringLiteral("-applReset")));
}

void DtsWritesTest::ecuComponents()
{
    client()->dataModel()->updateEntry(
            {EntryId::StateConnectedDevices, QVariant::fromValue(OrvoControl::Protocol::ConnectedDevicesEntry::fromNumber(0x0105))});
    const QVariantMap expected{{"zp", true}, {"canio1", false}, {"canio2", true}, {"canio3", false}};
    QCOMPARE(client()->ecuComponents(), expected);
    client()->dataModel()->reset();
    QCOMPARE(client()->ecuComponents().value(QStringLiteral("zp")), QVariant{false});
}

// Driving the body needs the service role: without it no remote-control session starts.
void DtsWritesTest::remoteControlNeedsServiceRole()
{
    setRoles(ProfileService::DriverRole);
    QSignalSpy errors{client(), &DtsClient::communicationError};
    client()->startClient(simulatedTruck("f2:0b:ad:0b:00:33"), SessionType::RemoteControl);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Remote control needs the service role."));
    QCOMPARE(client()->state(), DtsClient::StateInitial);
}

// An Orvo2 unit that has not announced its remote-control version gets neutral frames every
// 60 ms, as an extended remote control until 2250 ms after the link came up and as a simple
// one after. Its first frame opens the session and fixes the version, which a simple frame
// does not lower; the operator's choice then goes with every frame, and an emergency stop
// sends a stop frame before the connection ends.
void DtsWritesTest::orvo2RemoteControl()
{
    RemoteControlUnit unit;
    const auto terminal = unit.terminal();
    QVERIFY(!terminal.isEmpty());

    const auto linkRequested = monotonicNow();
    QVERIFY(connectTo(serialDevice(terminal), SessionType::RemoteControl));
    const auto linkReady = monotonicNow();
    QSignalSpy opened{client(), &DtsClient::queryAllDone};
    client()->queryAllData();
    const auto simpleCount = [](const Frames &frames) {
        return std::count_if(frames.cbegin(), frames.cend(),
                             [](const QJsonObject &frame) { return frame.value(QLatin1String("sender")) == QLatin1String("M1"); });
    };
    QVERIFY(unit.waitFor([&](const Frames &frames) { return simpleCount(frames) >= 5; }, LinkTimeoutMs));

    const auto probes = ofKind(unit.frames(), "request");
    const auto firstSimple = std::find_if(probes.cbegin(), probes.cend(), [](const QJsonObject &frame) {
        return frame.value(QLatin1String("sender")) == QLatin1String("M1");
    }) - probes.cbegin();
    QVERIFY(firstSimple > 0);
    for (int i = 0; i < probes.size(); ++i) {
        const auto &probe = probes.at(i);
        QCOMPARE(probe.value(QLatin1String("sender")).toString(), QLatin1String(i < firstSimple ? "M3" : "M1"));
        QVERIFY(probe.value(QLatin1String("crcOk")).toBool());
        QCOMPARE(probe.value(QLatin1String("marker")).toString(), QStringLiteral("E"));
        QCOMPARE(probe.value(QLatin1String("main")).toInt(), 8);
        QCOMPARE(probe.value(QLatin1String("wheel")).toInt(), 2055);
    }
    // The link came up between the two readings of the clock.
    QVERIFY(seconds(probes.at(firstSimple)) >= linkRequested + 2.25);
    QVERIFY(seconds(probes.at(firstSimple)) < linkReady + 2.25 + 1.0);
    const auto period = medianInterval(probes);
    QVERIFY2(period > 0.045 && period < 0.085, qPrintable(QString::number(period)));
    QVERIFY(opened.isEmpty());

    // An extended frame opens the session and makes the client an extended remote control.
    client()->setMainFunction(RemoteControl::MainFunctionCrane);
    client()->pressButton(RemoteControl::ButtonArrowRight);
    client()->pressButton(RemoteControl::ButtonVehicle);
    client()->releaseButton(RemoteControl::ButtonArrowRight);
    client()->setWheelPosition(0.5);
    const QJsonArray currents{0, 0, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unit.answer("request", {{"cmd", "s3"}, {"main", 9}, {"aux", 0}, {"buttons", 0x80}, {"sensors", QJsonArray{1, 5}},
                            {"pto", true}, {"flags", QJsonArray{3}}, {"currents", currents}});
    const auto chosen = [](const QJsonObject &frame) {
        return frame.value(QLatin1String("sender")) == QLatin1String("M3") && frame.value(QLatin1String("main")).toInt() == 9
                && frame.value(QLatin1String("buttons")).toInt() == 0x80 && frame.value(QLatin1String("wheel")).toInt() == 1807
                && frame.value(QLatin1String("crcOk")).toBool();
    };
    QVERIFY(unit.waitFor([&](const Frames &frames) { return chosen(frames.last()); }, LinkTimeoutMs));
    QTRY_COMPARE(opened.size(), 1);
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::RemoteControlProtocolVersion).variant().toInt(), 3);
    QCOMPARE(model->entry(EntryId::TruckPowerTakeOff).variant().toBool(), true);
    QCOMPARE(client()->dtcList()->rowCount(), 1);

    unit.answer("request", {{"cmd", "s1"}, {"main", 9}, {"buttons", 0x80}});
    QTRY_COMPARE(model->entry(EntryId::RemoteControlProtocolVersion).variant().toInt(), 1);
    const auto count = unit.frames().size();
    QVERIFY(unit.waitFor([count](const Frames &frames) { return frames.size() >= count + 5; }));
    QVERIFY(chosen(unit.frames().last()));

    QSignalSpy states{client(), &DtsClient::stateChanged};
    client()->requestEmergencyStop();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QCOMPARE(states.at(0).at(0).value<DtsClient::State>(), DtsClient::StateEmergencyStop);
    QVERIFY(unit.waitFor([](const Frames &frames) { return isStopRequest(frames.last()); }));
    QCOMPARE(unit.frames().last().value(QLatin1String("sender")).toString(), QStringLiteral("M3"));
}

// A stop right after the link came up, before the unit announced any version, still reaches
// the unit, addressed as the neutral frames were.
void DtsWritesTest::orvo2EmergencyStopBeforeVersion()
{
    RemoteControlUnit unit;
    const auto terminal = unit.terminal();
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(serialDevice(terminal), SessionType::RemoteControl));
    client()->queryAllData();
    QVERIFY(unit.waitFor([](const Frames &frames) { return frames.size() >= 2; }));

    client()->requestEmergencyStop();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(unit.waitFor([](const Frames &frames) { return isStopRequest(frames.last()); }));
    const auto frames = unit.frames();
    QCOMPARE(frames.last().value(QLatin1String("sender")), frames.at(frames.size() - 2).value(QLatin1String("sender")));
}

// On Orvo3 every period sends a safety frame with the next live counter, then the menu
// frame; the unit's menu frames become readings and its error code a trouble code. A new
// tipping direction ends the chosen Y function, and an emergency stop sends a last pair with
// neutral functions before the connection ends.
void DtsWritesTest::orvo3RemoteControl()
{
    RemoteControlUnit unit;
    const auto terminal = unit.terminal();
    QVERIFY(!terminal.isEmpty());
    const auto device = truckDevice(QStringLiteral("00:1a:7d:da:71:30"), DeviceInfo::Orvo3ControlUnit);
    m_ptyLinks->route(device.id(), terminal);
    unit.answer("menu", menuFrame(17, 0x01));

    QVERIFY(connectTo(device, SessionType::RemoteControl));
    m_ptyLinks->route(device.id(), {});
    QSignalSpy opened{client(), &DtsClient::queryAllDone};
    client()->queryAllData();
    QVERIFY(opened.wait(LinkTimeoutMs));
    QVERIFY(unit.waitFor([](const Frames &frames) { return frames.size() >= 20; }));

    auto frames = ofKind(unit.frames(), "hdlc");
    QCOMPARE(frames.size(), unit.frames().size());
    for (int i = 0; i < frames.size(); ++i) {
        const auto &frame = frames.at(i);
        QCOMPARE(frame.value(QLatin1String("type")).toInt(), i % 2 ? 0x0B : 0x00);
        QVERIFY(frame.value(QLatin1String("crcOk")).toBool() && frame.value(QLatin1String("lengthOk")).toBool());
        QCOMPARE(frame.value(QLatin1String("pairing")).toInt(), 0x000100);
        if (i >= 2 && i % 2 == 0) {
            const auto previous = frames.at(i - 2).value(QLatin1String("counter")).toInt();
            QCOMPARE(frame.value(QLatin1String("counter")).toInt(), previous == 255 ? 1 : previous + 1);
        }
        if (i % 2) {
            QCOMPARE(frame.value(QLatin1String("x")).toInt(), int(RemoteControlOrvo3::XFunctionSequence1));
            QCOMPARE(frame.value(QLatin1String("y")).toInt(), 0);
            QCOMPARE(frame.value(QLatin1String("flags")).toInt(), 0);
        }
    }
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::RemoteControlXFunction).variant().toInt(), 4);
    QCOMPARE(model->entry(EntryId::RemoteControlPtoActive).variant().toBool(), true);
    QCOMPARE(model->entry(EntryId::RemoteControlSequenceControlState).variant().toInt(), 5);
    QCOMPARE(model->entry(EntryId::RemoteControlWorkingLight).variant().toBool(), true);
    QCOMPARE(client()->dtcList()->rowCount(), 1);
    QVERIFY(client()->dtcList()->hasEntry(0, 17));

    client()->setXFunction(RemoteControlOrvo3::XFunctionAhk);
    client()->setYFunction(RemoteControlOrvo3::YFunctionHlwTs);
    client()->setWorkingLight(true);
    const auto menuWith = [](int x, int y, int flags) {
        return [=](const Frames &frames) {
            const auto &last = frames.last();
            return last.value(QLatin1String("type")).toInt() == 0x0B && last.value(QLatin1String("x")).toInt() == x
                    && last.value(QLatin1String("y")).toInt() == y && last.value(QLatin1String("flags")).toInt() == flags;
        };
    };
    QVERIFY(unit.waitFor(menuWith(2, 5, 0x10)));

    // Multi-purpose flag 4: the body tips back now; no error any more.
    unit.answer("menu", menuFrame(0, 0x03));
    QVERIFY(unit.waitFor(menuWith(2, 0, 0x10)));
    QCOMPARE(model->entry(EntryId::RemoteControlTippingDirection).variant().toInt(), 1);
    QCOMPARE(client()->dtcList()->rowCount(), 0);

    client()->requestEmergencyStop();
    QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    QVERIFY(unit.waitFor(menuWith(0, 0, 0)));
    frames = unit.frames();
    const auto &safety = frames.at(frames.size() - 2);
    QCOMPARE(safety.value(QLatin1String("type")).toInt(), 0x00);
    const auto previous = frames.at(frames.size() - 4).value(QLatin1String("counter")).toInt();
    QCOMPARE(safety.value(QLatin1String("counter")).toInt(), previous == 255 ? 1 : previous + 1);
}

// A simulated unit plays a sequence control while the right arrow is held, and drops it when
// the arrow is released.
void DtsWritesTest::mockedSequenceControl()
{
    QSignalSpy opened{client(), &DtsClient::queryAllDone};
    QVERIFY(connectTo(simulatedTruck("f2:0b:ad:0b:00:34"), SessionType::RemoteControl));
    client()->queryAllData();
    QVERIFY(opened.wait(LinkTimeoutMs));
    const auto model = client()->dataModel();
    QCOMPARE(model->entry(EntryId::RemoteControlProtocolVersion).variant().toInt(), 3);

    const auto sequenceState = [model] { return model->entry(EntryId::RemoteControlMainFunction).variant().toInt(); };
    client()->setMainFunction(RemoteControl::MainFunctionPrepareWorking);
    client()->pressButton(RemoteControl::ButtonArrowRight);
    QTRY_COMPARE(sequenceState(), 0x40);
    QTRY_COMPARE(sequenceState(), 0x41);
    client()->releaseButton(RemoteControl::ButtonArrowRight);
    QTRY_COMPARE(sequenceState(), 0);
}

namespace {

// The multiplexer's lines, which the tester library also logs from its own thread.
QMutex s_linkLinesMutex;
QStringList s_linkLines;
QtMessageHandler s_otherMessages = nullptr;
QLoggingCategory::CategoryFilter s_otherFilter = nullptr;

// Whatever else filters the categories (the developer options do), the multiplexer's debug
// lines are wanted here.
void enableLinkLines(QLoggingCategory *category)
{
    if (s_otherFilter)
        s_otherFilter(category);
    if (qstrcmp(category->categoryName(), "valkorn.dts.mux") == 0)
        category->setEnabled(QtDebugMsg, true);
}

void recordLinkLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (qstrcmp(context.category, "valkorn.dts.mux") != 0) {
        s_otherMessages(type, context, text);
        return;
    }
    const QMutexLocker locker{&s_linkLinesMutex};
    s_linkLines.append(text);
}

} // namespace

// A simulated Orvo3 unit's remote-control frames go to the tester library like those of a
// real unit.
void DtsWritesTest::mockedOrvo3FramesReachTheLink()
{
    {
        const QMutexLocker locker{&s_linkLinesMutex};
        s_linkLines.clear();
    }
    s_otherMessages = qInstallMessageHandler(recordLinkLines);
    s_otherFilter = QLoggingCategory::installFilter(enableLinkLines);
    const auto restore = qScopeGuard([] {
        QLoggingCategory::installFilter(s_otherFilter);
        qInstallMessageHandler(s_otherMessages);
    });
    const auto device = truckDevice(QStringLiteral("f2:0b:ad:0f:00:35"), DeviceInfo::Orvo3ControlUnit);
    QVERIFY(device.mockupFlags().testFlag(DeviceInfo::IsMocked));
    QVERIFY(connectTo(device, SessionType::RemoteControl));
    client()->queryAllData();

    // A safety frame and a menu frame each period, HDLC-framed.
    const auto sentFrames = [] {
        const QMutexLocker locker{&s_linkLinesMutex};
        return s_linkLines.filter(QRegularExpression{QStringLiteral("^S> 0x7e0\\[R\\] 7e ")}).size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(sentFrames() >= 4, LinkTimeoutMs);
}

QTEST_GUILESS_MAIN(DtsWritesTest)

#include "tst_dtswrites.moc"
