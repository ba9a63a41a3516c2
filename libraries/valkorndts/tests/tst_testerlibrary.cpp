// The tester library against the simulated control unit on our virtual CAN bus and on
// pseudo-terminals, its transport failures against a test that plays the unit frame by
// frame, and its framing, checksums and buffers on their own.
#include "dtstesthost.h"
#include "mainroad.h"
#include "simecuprocess.h"

#include "bluetoothconverter.h"
#include "canfifo.h"
#include "canlib.h"
#include "canlibvirtual.h"
#include "framechecksum.h"
#include "kvaser.h"
#include "multiplexer.h"
#include "streamchunk.h"
#include "usart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Lets a whole library call be a column of a test table: addColumn and QFETCH need the type known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(std::function<Bool()>)

namespace {

DtsTestHost &host()
{
    return DtsTestHost::instance();
}

// Handed to the unit with --canlib, so that it loads the library lying beside the test program.
// The tester binds from the same folder, which bindsLibraryFromApplicationFolder checks.
QString canlibPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcanlib.so"));
}

// Null data means that no frame was read. A frame with no data bytes is a different thing: its
// data is empty but not null, so callers test isNull().
struct Frame
{
    long id = 0;
    QByteArray data;
    unsigned flags = 0;
};

// The test's own handle on the bus: it watches every frame, or plays the unit itself.
class BusHandle
{
public:
    // Goes on the bus at once. A test that wants to see the first frames of an exchange must
    // therefore create its handle before it triggers them.
    explicit BusHandle(int channel)
        : m_handle(canOpenChannel(channel, canOPEN_ACCEPT_VIRTUAL))
    {
        canBusOn(m_handle);
    }
    ~BusHandle() { canClose(m_handle); }

    bool isOpen() const { return m_handle >= 0; }

    // Identifiers above 0x7FF, the largest of 11 bits, go out as extended frames: 0x7E8 is sent as
    // standard, 0x1F281007 as extended.
    void write(long id, const QByteArray &data)
    {
        canWrite(m_handle, id, const_cast<char *>(data.constData()), unsigned(data.size()),
                 id > 0x7FF ? canMSG_EXT : canMSG_STD);
    }

    // The next frame with that identifier, waiting up to timeoutMs; others are skipped.
    Frame next(long id, unsigned long timeoutMs = 3000)
    {
        // One deadline covers the whole search, so a stream of foreign frames cannot stretch the
        // wait.
        QDeadlineTimer deadline{qint64(timeoutMs)};
        Frame frame;
        while (!deadline.hasExpired()) {
            // The time left can reach zero between the loop's test and this call; the lower bound
            // of 1 ms still gives a real wait.
            frame = read(qMax<qint64>(1, deadline.remainingTime()));
            if (frame.id == id && !frame.data.isNull())
                return frame;
        }
        return {};
    }

    // Leaves the data null for any status but canOK, so a timeout and a bus error look the same to
    // the caller.
    Frame read(unsigned long timeoutMs)
    {
        Frame frame;
        unsigned char data[8] = {};
        unsigned dlc = 0;
        unsigned long time = 0;
        if (canReadWait(m_handle, &frame.id, data, &dlc, &frame.flags, &time, timeoutMs) == canOK)
            frame.data = QByteArray(reinterpret_cast<const char *>(data), int(dlc));
        return frame;
    }

    // Takes what has already arrived, without waiting, and ends at the first read that finds
    // nothing.
    QList<Frame> drain()
    {
        QList<Frame> frames;
        for (Frame frame = read(0); !frame.data.isNull(); frame = read(0))
            frames.append(frame);
        return frames;
    }

private:
    canHandle m_handle;
};

// Fills up with 0xAA to the eight bytes of a full frame: "03220410" becomes 03 22 04 10 aa aa aa
// aa. The text must not hold more than eight bytes.
QByteArray padded(const char *hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    return bytes + QByteArray(8 - bytes.size(), '\xAA');
}

// Consecutive frame `sequence` of a transfer, with seven data bytes.
QByteArray consecutiveFrame(int sequence)
{
    // The sequence number has four bits and wraps: 15 gives 0x2F, 16 gives 0x20, 17 gives 0x21.
    // The data bytes repeat the unwrapped number.
    return QByteArray(1, char(0x20 | (sequence & 0x0F))) + QByteArray(7, char(sequence));
}

// A unit slower than a request lives, yet fast enough for the transport's 1000 ms limits.
constexpr int SlowUnitStepMs = 400;

} // namespace

// One virtual channel is reserved for the whole run, while the unit process and the tester library
// are started by the test functions that need them and stopped in cleanup(). Host, tester library
// and bus faults are shared by the process, so a test that changes one of their settings relies on
// cleanup() to put it back.
class TesterLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void refusesIncompleteCallbackTables_data();
    void refusesIncompleteCallbackTables();
    void refusesRequestsWhileStopped();
    void linkClosesOnlyAfterTesterThreadEnded();
    void failedLinkStartReturnsToStopped_data();
    void failedLinkStartReturnsToStopped();

    void mainRoad_data();
    void mainRoad();
    void slowLinkReadsLoseNoFrames_data();
    void slowLinkReadsLoseNoFrames();
    void captureDecodesInWireshark();
    void responsePendingKeepsRequestOpen();
    void strayAnswersAreDropped();
    void transportFailuresReachTheOwner_data();
    void transportFailuresReachTheOwner();
    void expiredRequestEndsItsReception_data();
    void expiredRequestEndsItsReception();
    void expiredRequestEndsItsTransmission_data();
    void expiredRequestEndsItsTransmission();
    void eventLoggerChannelsKeepTheirReplies();
    void sendsRequestBytes_data();
    void sendsRequestBytes();
    void shortClearAnswerGivesZeros();
    void busFaultsReachTheHost();
    void confirmsEachChannelOnItsOwn();
    void resetPauseKeepsCycleRunning();
    void remoteControlFramesOnCan();
    void bindsLibraryFromApplicationFolder();
    void receiveFifoKeepsOrderAndCountsDrops();

    void checksumFailuresAreDropped_data();
    void checksumFailuresAreDropped();
    void checksums_data();
    void checksums();
    void buildsSerialFrames_data();
    void buildsSerialFrames();
    void streamOverflowKeepsNextFrameStart_data();
    void streamOverflowKeepsNextFrameStart();
    void refusesFramesLongerThanBuffer();
    void classifiesCanIdentifiers_data();
    void classifiesCanIdentifiers();

private:
    void startOnCan();
    void startOnBusAlone();
    void startOnSerial(bool orvo3, const QStringList &peerArguments = {});

    // Negative until initTestCase has reserved a channel.
    int m_channel = -1;
    SimEcuProcess m_peer;
};

void TesterLibraryTest::initTestCase()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    QVERIFY(QFile::exists(SimEcuProcess::script()));
}

void TesterLibraryTest::cleanupTestCase()
{
    vbusReleaseChannel(m_channel);
}

// Qt Test calls this after each test function and each data row, failed ones included. The tester
// is stopped first: while it runs, its callbacks could still record events into the host that is
// cleared below.
void TesterLibraryTest::cleanup()
{
    deinitDiagnosticTestServer();
    m_peer.stop();
    m_peer.clearEvents();
    host().clear();
    host().setOrvo3(false);
    // The same chunk size a fresh DtsTestHost starts with.
    host().setReceiveChunk(64);
    host().setReceiveDelay(0);
    vbusClearFaults(m_channel);
    // Undoes the long pause of resetPauseKeepsCycleRunning.
    qvvUsartSetRestartTiming(USART_RESTART_PAUSE_MS, USART_REOPEN_INTERVAL_MS);
}

// The unit is up on the bus before the tester starts, so a first request cannot go unheard. A
// failure in here ends just this helper; mainRoad and others ask currentTestFailed() before they
// go on.
void TesterLibraryTest::startOnCan()
{
    const QJsonObject ready = m_peer.start({QStringLiteral("--can"), QString::number(m_channel),
                                            QStringLiteral("--canlib"), canlibPath()});
    QVERIFY2(!ready.isEmpty(), qPrintable(m_peer.errorOutput()));
    qvvCanSetInterfaceChannel(m_channel);
    // A result of 0 says that the start was accepted. Whether the link came up is learned from the
    // Ready callback, as failedLinkStartReturnsToStopped shows.
    QCOMPARE(initDiagnosticTestServer(host().callbacks(), DTS_CHANNEL_CAN), 0);
    QVERIFY(host().waitFor(QStringLiteral("Ready")).isValid());
}

// On the bus with no unit: the test plays it frame by frame.
void TesterLibraryTest::startOnBusAlone()
{
    qvvCanSetInterfaceChannel(m_channel);
    QCOMPARE(initDiagnosticTestServer(host().callbacks(), DTS_CHANNEL_CAN), 0);
    QVERIFY(host().waitFor(QStringLiteral("Ready")).isValid());
}

// The unit creates the pseudo-terminal and names it in its ready event, so it has to run before
// the host can be told which path to open. The same orvo3 choice goes to both ends; with different
// framings neither would understand the other.
void TesterLibraryTest::startOnSerial(bool orvo3, const QStringList &peerArguments)
{
    const QJsonObject ready = m_peer.start(QStringList{QStringLiteral("--serial"),
                                                       orvo3 ? QStringLiteral("orvo3") : QStringLiteral("orvo2")}
                                           + peerArguments);
    QVERIFY2(!ready.isEmpty(), qPrintable(m_peer.errorOutput()));
    host().setOrvo3(orvo3);
    host().setSerialPort(ready.value(QLatin1String("pty")).toString());
    qvvCanSetInterfaceChannel(-1);
    QCOMPARE(initDiagnosticTestServer(host().callbacks(), DTS_CHANNEL_BYTE_STREAM), 0);
    QVERIFY(host().waitFor(QStringLiteral("Ready")).isValid());
}

// A row lists the table entries to empty and the error code that initDiagnosticTestServer must
// return for them; -1 stands for passing no table at all.
void TesterLibraryTest::refusesIncompleteCallbackTables_data()
{
    QTest::addColumn<QList<int>>("missing"); // entry numbers of the table left empty
    QTest::addColumn<int>("result");
    QTest::newRow("null table") << QList<int>{-1} << 1;
    QTest::newRow("error callback") << QList<int>{0} << 2;
    QTest::newRow("transfer data") << QList<int>{10} << 22;
    // Two entries are missing but one code comes back, so this row also fixes the order in which
    // the entries are checked.
    QTest::newRow("send monitor before request transmitted") << QList<int>{12, 15} << 31;
    QTest::newRow("reply received") << QList<int>{13} << 42;
    QTest::newRow("link receive") << QList<int>{21} << 54;
}

void TesterLibraryTest::refusesIncompleteCallbackTables()
{
    QFETCH(QList<int>, missing);
    QFETCH(int, result);
    // Works on a copy, so the host's own table stays complete for the tests that follow.
    DtsCallbacks table = *host().callbacks();
    // Views the table as an array of function pointers, so that a row can name an entry by number.
    // This holds as long as the struct consists of function pointers and nothing else.
    auto *entries = reinterpret_cast<void (**)()>(&table);
    for (int entry : missing) {
        if (entry >= 0)
            entries[entry] = nullptr;
    }
    QCOMPARE(initDiagnosticTestServer(missing.first() < 0 ? nullptr : &table, DTS_CHANNEL_CAN), result);
    // A refused table must not be left installed, not even the entries that were filled in.
    QVERIFY(!getFunctionCallbacks()->udsCallbackErrorOnLastService);
    QVERIFY(!getFunctionCallbacks()->logger);
}

// Starts and stops once, because a stopped library is to behave like one that never ran: requests
// are refused, and nothing reaches the unit.
void TesterLibraryTest::refusesRequestsWhileStopped()
{
    startOnCan();
    deinitDiagnosticTestServer();
    QVERIFY(host().logged(QStringLiteral("Stopping Task")));
    QVERIFY(host().waitFor(QStringLiteral("BtDeinit")).isValid());

    QVERIFY(!udsReadDataByIdentifier(0x0410));
    // UDS requests log a different text from the other two calls; the one is not contained in the
    // other, so both checks mean something.
    QVERIFY(host().logged(QStringLiteral("ERROR Not yet initialized")));
    const uint8 bytes[] = {1, 2, 3};
    QVERIFY(!eventLoggerSendMessage(bytes, sizeof bytes));
    QVERIFY(!sendRemoteControlData(sizeof bytes, bytes));
    QVERIFY(host().logged(QStringLiteral("ERROR DTS Not yet initialized")));
    // Nothing runs: a second stop returns at once and calls nobody.
    host().clear();
    deinitDiagnosticTestServer();
    QVERIFY(!host().waitFor(QStringLiteral("BtDeinit"), 0).isValid());
    // Once the sync is through, a request that had slipped out would be among the unit's events.
    QVERIFY(m_peer.sync());
    QVERIFY(m_peer.waitFor(QStringLiteral("uds-request"), 0).isEmpty());
}

// A tester thread that does not stop in time may still be inside btReceive: the link stays
// open until the thread has ended.
void TesterLibraryTest::linkClosesOnlyAfterTesterThreadEnded()
{
    startOnSerial(false);
    host().holdReceive(true);
    // From here on the tester thread is known to be inside btReceive. Without this wait the stop
    // could catch it elsewhere, and it would end in time.
    QVERIFY(host().waitFor(QStringLiteral("ReceiveHeld")).isValid());
    deinitDiagnosticTestServer();
    // The first stop gives up waiting and returns with the link still open.
    QVERIFY(host().logged(QStringLiteral("did not stop")));
    QVERIFY(!host().waitFor(QStringLiteral("BtDeinit"), 0).isValid());

    host().holdReceive(false);
    // With the thread released, a second call finishes the stop that the first one had to leave.
    deinitDiagnosticTestServer();
    QVERIFY(host().logged(QStringLiteral("Stopping Task")));
    QVERIFY(host().waitFor(QStringLiteral("BtDeinit"), 0).isValid());
}

void TesterLibraryTest::failedLinkStartReturnsToStopped_data()
{
    QTest::addColumn<int>("linkChannel");
    QTest::newRow("no such CAN channel") << DTS_CHANNEL_CAN;
    QTest::newRow("serial link does not open") << DTS_CHANNEL_BYTE_STREAM;
}

void TesterLibraryTest::failedLinkStartReturnsToStopped()
{
    QFETCH(int, linkChannel);
    // Both links are broken at once: channel 99 for the CAN row, no terminal path for the serial
    // row. The row's link channel decides which of the two the library runs into.
    qvvCanSetInterfaceChannel(99);
    host().setSerialPort(QString());
    // Even a start that cannot work returns 0, as the link is opened afterwards; the failure
    // arrives through the error callback.
    QCOMPARE(initDiagnosticTestServer(host().callbacks(), uint8(linkChannel)), 0);
    const HostEvent failure = host().waitFor(QStringLiteral("ErrorOnLastService"));
    QCOMPARE(failure.first, 0);
    QCOMPARE(failure.second, DTS_ERROR_LINK_START_FAILED);
    QVERIFY(host().logged(QStringLiteral("Unable to initialize lower layers")));
    QVERIFY(!udsTesterPresent());

    // Still alive, and able to start properly.
    deinitDiagnosticTestServer();
    // Drops the failed attempt's events, so what is waited for next belongs to the new start.
    host().clear();
    startOnCan();
    QVERIFY(udsTesterPresent());
    QVERIFY(host().waitFor(QStringLiteral("TesterPresent")).isValid());
}

void TesterLibraryTest::mainRoad_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("virtual CAN") << QStringLiteral("can");
    QTest::newRow("Orvo2 serial") << QStringLiteral("orvo2");
    QTest::newRow("Orvo3 serial") << QStringLiteral("orvo3");
}

void TesterLibraryTest::mainRoad()
{
    QFETCH(QString, link);
    if (link == QLatin1String("can"))
        startOnCan();
    else
        startOnSerial(link == QLatin1String("orvo3"));
    // The start helpers report failures by returning early, so without this test the main road
    // would run on a dead link.
    if (QTest::currentTestFailed())
        return;
    checkMainRoad(m_peer, {link == QLatin1String("can"), true});
}

void TesterLibraryTest::slowLinkReadsLoseNoFrames_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("Orvo2 serial") << false << 250;
    QTest::newRow("Orvo3 serial") << true << 250;
}

// While the client's thread is busy the unit's frames pile up on the link; each read then
// hands over a whole link chunk, more than the stream buffer has room for. Every read of the
// slow link costs the tester's thread a cycle, one frame a cycle: the flow control for the
// unit's first frame comes a read or two late, on a loaded machine later than the 1 s a
// unit waits for it, and the unit gives the answer up then. That is the machine, not a lost
// frame: the unit here waits as long as a fault alone takes, and a failure tells what the
// unit saw.
void TesterLibraryTest::slowLinkReadsLoseNoFrames()
{
    QFETCH(bool, orvo3);
    QFETCH(int, delayMs);
    // Raises to 60 s the time the unit waits for a flow control before it gives up its answer.
    startOnSerial(orvo3, {QStringLiteral("--n-bs"), QStringLiteral("60")});
    if (QTest::currentTestFailed())
        return;
    // Hands over as much as one link chunk can hold, instead of the host's usual 64 bytes.
    host().setReceiveChunk(BLUETOOTH_DATA_SIZE);
    host().setReceiveDelay(delayMs);
    // Puts together the report for a failure: the host's log lines, then the unit's events as
    // compact JSON. Events named uds-response are left out.
    const auto unitSaw = [this] {
        QStringList seen{host().logLines()};
        m_peer.sync();
        for (const QJsonObject &event : m_peer.events()) {
            if (event.value(QLatin1String("event")).toString() != QLatin1String("uds-response"))
                seen.append(QString::fromUtf8(QJsonDocument{event}.toJson(QJsonDocument::Compact)));
        }
        return seen.join(QLatin1Char('\n'));
    };
    // Three long answers in a row, so bytes left over from one would disturb the next.
    for (int read = 0; read < 3; ++read) {
        QVERIFY(udsReadDataByIdentifier(0x0410));
        const HostEvent answer = host().waitFor(QStringLiteral("ReadDataByIdentifier"), 60000);
        QVERIFY2(answer.data.size() == 111,
                 qPrintable(QStringLiteral("an answer of %1 bytes; the host and the unit saw:\n%2")
                                    .arg(answer.data.size())
                                    .arg(unitSaw())));
    }
    // A right answer alone does not prove that nothing was thrown away, hence the look into the
    // log for an overflow of the stream buffer.
    QVERIFY2(!host().logged(QStringLiteral("Stream buffer full")), qPrintable(host().logLines().join('\n')));
    QVERIFY(!host().waitFor(QStringLiteral("ErrorOnLastService"), 0).isValid());
}

// Records a main road on the bus, turns it into a capture file and lets tshark decode it, so the
// frames are judged by a protocol decoder that shares no code with the library.
void TesterLibraryTest::captureDecodesInWireshark()
{
    const QString text2pcap = QStandardPaths::findExecutable(QStringLiteral("text2pcap"));
    const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    QVERIFY2(!text2pcap.isEmpty() && !tshark.isEmpty(), "text2pcap and tshark (Debian package tshark) are needed");

    // On the bus before the tester starts. A monitor opened later would miss the opening frames,
    // and the decoder would meet transfers without their beginning.
    BusHandle monitor(m_channel);
    QVERIFY(monitor.isOpen());
    startOnCan();
    // With the event logger, since its identifiers are to be decoded too, but without the silence
    // step, which adds seconds of waiting and little traffic.
    checkMainRoad(m_peer, {true, false});
    if (QTest::currentTestFailed())
        return;
    const QList<Frame> frames = monitor.drain();
    QVERIFY(frames.size() > 60);

    // One SocketCAN record per frame: identifier (with the extended flag), length, data.
    QTemporaryDir folder;
    QFile dump(folder.filePath(QStringLiteral("frames.txt")));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    for (const Frame &frame : frames) {
        // SocketCAN marks an extended identifier with bit 31: 0x1F071028 is written as 9f071028,
        // while 0x7E0 stays 000007e0.
        quint32 id = quint32(frame.id) | ((frame.flags & canMSG_EXT) ? 0x80000000u : 0u);
        // Filled up to eight digits, so that the identifier always takes four bytes; 7e0 on its
        // own would give two.
        QByteArray record = QByteArray::fromHex(QByteArray::number(id, 16).rightJustified(8, '0'));
        // The length byte and three zero bytes complete the eight-byte header that comes before
        // the data.
        record += char(frame.data.size()) + QByteArray(3, '\0') + frame.data;
        // Offset 0000 at the start of a line tells text2pcap that a new packet begins, so one line
        // is one frame.
        dump.write("0000  " + record.toHex(' ') + '\n');
    }
    dump.close();
    const QString capture = folder.filePath(QStringLiteral("frames.pcap"));
    // 227 is the capture link type for SocketCAN frames.
    QCOMPARE(QProcess::execute(text2pcap, {QStringLiteral("-q"), QStringLiteral("-l"), QStringLiteral("227"),
                                            dump.fileName(), capture}), 0);

    // Runs tshark with full detail on the capture and returns its text. If the tool fails, the
    // text lacks the expected protocol names and the checks below fail.
    auto decode = [&](const QStringList &options) {
        QProcess process;
        process.start(tshark, QStringList{QStringLiteral("-r"), capture, QStringLiteral("-V")} + options);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // The first pass looks at the transport layer of the diagnostics identifiers and of both
    // event-logger channels.
    const QString transport = decode({QStringLiteral("-o"), QStringLiteral("iso15765.can.ids:0x7e0,0x7e8"),
                                      QStringLiteral("-o"),
                                      QStringLiteral("iso15765.can.extended_ids:0x1f071028,0x1f281007,0x1f071019,0x1f191007")});
    // The second pass is limited to the diagnostics identifiers, because event-logger payloads are
    // not UDS and would be decoded as nonsense.
    const QString uds = decode({QStringLiteral("-o"), QStringLiteral("iso15765.can.ids:0x7e0,0x7e8"),
                                QStringLiteral("-d"), QStringLiteral("iso15765.subdissector,uds")});
    for (const QString &output : {transport, uds}) {
        QVERIFY2(!output.contains(QLatin1String("Malformed")), qPrintable(output.right(3000)));
        QVERIFY2(!output.contains(QLatin1String("Expert Info (Error")), qPrintable(output.right(3000)));
    }
    // One transport entry per captured frame: a frame the decoder did not recognise would make the
    // count fall short.
    QCOMPARE(transport.count(QLatin1String("ISO15765 Protocol")), frames.size());
    QVERIFY(uds.contains(QLatin1String("Diagnostic Session Control")));
    QVERIFY(uds.contains(QLatin1String("Read Data By Identifier")));
    QVERIFY(uds.contains(QLatin1String("Write Data By Identifier")));
    // The negative answer to the read of 0x0999, code 0x31 in words.
    QVERIFY(uds.contains(QLatin1String("Request Out Of Range"), Qt::CaseInsensitive));
}

void TesterLibraryTest::responsePendingKeepsRequestOpen()
{
    startOnCan();
    // The answer comes after 3.6 s, later than a busy flag lives without news.
    m_peer.command({{"cmd", "rule"}, {"service", 0x22}, {"did", 0x0100}, {"action", "pending"},
                    {"count", 3}, {"interval_ms", 1200}});
    // The rule has to be in force before the request goes out, or the unit would answer at once
    // and nothing would be tested.
    QVERIFY(m_peer.sync());
    QVERIFY(udsReadDataByIdentifier(0x0100));
    QCOMPARE(host().waitFor(QStringLiteral("ReadDataByIdentifier"), 8000).data, QByteArray::fromHex("6201000203"));
    // Response pending is news about the request, not a failure, so none of the three may reach
    // the host as an error.
    QVERIFY(!host().waitFor(QStringLiteral("ErrorOnLastService"), 0).isValid());
}

// The unit process is kept silent, and the test writes the answers itself through its own bus
// handle. Four wrong ones must vanish with a log line, and the one right answer must still reach
// the host.
void TesterLibraryTest::strayAnswersAreDropped()
{
    m_peer.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"), canlibPath()});
    m_peer.command({{"cmd", "rule"}, {"service", 0x22}, {"action", "silence"}});
    QVERIFY(m_peer.sync());
    BusHandle unit(m_channel);
    qvvCanSetInterfaceChannel(m_channel);
    QCOMPARE(initDiagnosticTestServer(host().callbacks(), DTS_CHANNEL_CAN), 0);
    QVERIFY(host().waitFor(QStringLiteral("Ready")).isValid());

    unit.write(0x7E8, padded("03620410")); // with no request out
    QTRY_VERIFY_WITH_TIMEOUT(host().logged(QStringLiteral("belongs to no request")), 3000);
    QVERIFY(udsReadDataByIdentifier(0x0410));
    // Waits until the request is on the bus. Frames written earlier would count as answers without
    // a request, which is the case tested just above.
    QVERIFY(!unit.next(0x7E0).data.isNull());
    unit.write(0x7E8, padded("03620411")); // another identifier
    unit.write(0x7E8, padded("037f2e31")); // another service
    unit.write(0x7E8, padded("0451010000")); // another positive service
    unit.write(0x7E8, padded("0462041042")); // the answer
    QCOMPARE(host().waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("62041042"));
    QVERIFY(!host().waitFor(QStringLiteral("ErrorOnLastService"), 100).isValid());
    QVERIFY(!host().waitFor(QStringLiteral("EcuReset"), 0).isValid());
    // The events waited for have been taken out of the list, so anything still in it would be a
    // callback nobody expected.
    QCOMPARE(host().events().size(), 0);
    // One answer came before the request and three came while it was open.
    QCOMPARE(host().logLines().filter(QStringLiteral("belongs to no request")).size(), 4);
}

// The first answer frame announces the length in its low twelve bits: 103f is 63 bytes, 1101 is
// 257. For 63 the tester replies 30 19 0a, go on with 25 frames per block and a 10 ms gap; for 257
// it replies 32, overflow. In the first row the next frame carries sequence number 3 where 1 is
// due.
void TesterLibraryTest::transportFailuresReachTheOwner_data()
{
    QTest::addColumn<QByteArrayList>("answer"); // frames the unit sends after the request
    QTest::addColumn<QByteArray>("flowControl"); // what the tester must answer a first frame with
    QTest::addColumn<int>("code");
    QTest::newRow("wrong sequence number")
        << QByteArrayList{padded("103f620410000102"), padded("2303040506070809")} << padded("30190a") << 5;
    QTest::newRow("no consecutive frame")
        << QByteArrayList{padded("103f620410000102")} << padded("30190a") << 4;
    QTest::newRow("answer longer than the buffer")
        << QByteArrayList{padded("1101620410000102")} << padded("320000") << 1;
}

void TesterLibraryTest::transportFailuresReachTheOwner()
{
    QFETCH(QByteArrayList, answer);
    QFETCH(QByteArray, flowControl);
    QFETCH(int, code);
    BusHandle unit(m_channel);
    startOnBusAlone();

    QVERIFY(udsReadDataByIdentifier(0x0410));
    // 03 is the length of a single frame, followed by the read service and the identifier.
    QCOMPARE(unit.next(0x7E0).data, padded("03220410"));
    unit.write(0x7E8, answer.first());
    QCOMPARE(unit.next(0x7E0).data, flowControl);
    // Empty for the rows with a single frame; there the tester is left waiting, or has already
    // refused.
    for (const QByteArray &frame : answer.mid(1))
        unit.write(0x7E8, frame);
    const HostEvent failure = host().waitFor(QStringLiteral("ErrorOnLastService"), 3000);
    QCOMPARE(failure.first, 0);
    // The transport's own code, not the 0xDE of an expired request: the failure ends the request
    // before its busy flag runs out.
    QCOMPARE(failure.second, code);

    // The next request is not held up by the failed one.
    QVERIFY(udsReadDataByIdentifier(0x0410));
    // Seeing the frame on the bus proves more than the accepted call does: the transport really is
    // free to send again.
    QCOMPARE(unit.next(0x7E0).data, padded("03220410"));
}

void TesterLibraryTest::expiredRequestEndsItsReception_data()
{
    QTest::addColumn<bool>("pending");
    QTest::newRow("answer still arriving after 3 s") << false;
    QTest::newRow("answer still arriving after response pending") << true;
}

// A request whose answer is still arriving when its busy flag expires: the reception ends
// with the request, and the rest of the answer lands nowhere.
void TesterLibraryTest::expiredRequestEndsItsReception()
{
    QFETCH(bool, pending);
    BusHandle unit(m_channel);
    startOnBusAlone();
    QVERIFY(udsReadDataByIdentifier(0x0410));
    QCOMPARE(unit.next(0x7E0).data, padded("03220410"));
    // Service 0x22 with code 0x78, response pending, moves the flag to its longer life before the
    // answer starts.
    if (pending)
        unit.write(0x7E8, padded("037f2278"));
    unit.write(0x7E8, padded("10c8620410000102")); // 200 bytes: 28 consecutive frames
    QCOMPARE(unit.next(0x7E0).data, padded("30190a"));

    // The flag's 3 s (5 s after response pending) are counted in tester cycles, which a busy
    // machine stretches: keep the frames coming, one short of the answer's 28, until it expires.
    int sequence = 1;
    HostEvent expiry;
    // Waiting for the expiry also sets the pace. At 400 ms a frame the gaps stay below the
    // transport's 1000 ms limit, so the reception itself does not fail; about eight frames pass in
    // 3 s, about thirteen in 5 s.
    while (!expiry.isValid() && sequence <= 27) {
        unit.write(0x7E8, consecutiveFrame(sequence++));
        expiry = host().waitFor(QStringLiteral("ErrorOnLastService"), SlowUnitStepMs);
    }
    QVERIFY2(expiry.isValid(), "the request did not expire");
    QCOMPARE(expiry.first, 0);
    // 0xDE is the expiry of the request. A 4 here would mean that the transport had given up
    // first.
    QCOMPARE(expiry.second, 0xDE);
    // Latecomers for a reception that no longer exists; they must neither complete an answer nor
    // raise an error.
    for (int more = 0; more < 3; ++more)
        unit.write(0x7E8, consecutiveFrame(sequence++));

    // The next request goes out, and its answer is the only one the host hears of.
    QVERIFY(udsReadDataByIdentifier(0x0410));
    QCOMPARE(unit.next(0x7E0).data, padded("03220410"));
    unit.write(0x7E8, padded("0462041042"));
    QCOMPARE(host().waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("62041042"));
    // Neither a second error nor a piece of the abandoned answer may be left.
    QCOMPARE(host().events().size(), 0);
}

void TesterLibraryTest::expiredRequestEndsItsTransmission_data()
{
    // Static, because the stored calls run in the test function, after this one has returned, and
    // still read these bytes.
    static const QByteArray payload = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f1011121314");
    const auto *data = reinterpret_cast<const uint8 *>(payload.constData());
    QTest::addColumn<std::function<Bool()>>("request");
    QTest::addColumn<long>("requestId");
    QTest::addColumn<long>("answerId");
    QTest::addColumn<QByteArray>("firstFrame"); // its first two bytes
    QTest::addColumn<QString>("expiry"); // the host's report of it, with its two numbers
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The first frame announces 0x17, 23 bytes: the 20 of the payload and three for service and
    // identifier. The event-logger request below sends the payload alone and so announces 0x14, 20
    // bytes.
    QTest::newRow("UDS write")
        << std::function<Bool()>([data] { return udsWriteDataByIdentifier(0x0411, uint16(payload.size()), data); })
        << 0x7E0L << 0x7E8L << QByteArray::fromHex("1017") << QStringLiteral("ErrorOnLastService") << 0 << 0xDE;
    QTest::newRow("event-logger request")
        << std::function<Bool()>([data] { return eventLoggerSendMessage(data, uint16(payload.size())); })
        << 0x1F071028L << 0x1F281007L << QByteArray::fromHex("1014") << QStringLiteral("EventLoggerError")
        << int(MUTEX_TIMEOUT) << 0;
}

// A unit that holds a multi-frame request with wait frames beyond the request's life: the
// transmission ends with the request, and a later flow control sends nothing.
void TesterLibraryTest::expiredRequestEndsItsTransmission()
{
    QFETCH(std::function<Bool()>, request);
    QFETCH(long, requestId);
    QFETCH(long, answerId);
    QFETCH(QByteArray, firstFrame);
    QFETCH(QString, expiry);
    QFETCH(int, first);
    QFETCH(int, second);
    BusHandle unit(m_channel);
    startOnBusAlone();
    QVERIFY(request());
    QCOMPARE(unit.next(requestId).data.left(2), firstFrame);

    HostEvent expired;
    // Up to twenty wait frames, 400 ms apart, cover 8 s. The loop ends as soon as the expiry is
    // reported, since waitFor returns at once then.
    for (int waits = 0; !expired.isValid() && waits < 20; ++waits) {
        // Flow status 1, wait: it restarts the transport's own limit, so the request's life is
        // what runs out.
        unit.write(answerId, padded("310000"));
        expired = host().waitFor(expiry, SlowUnitStepMs);
    }
    QVERIFY2(expired.isValid(), "the request did not expire");
    QCOMPARE(expired.first, first);
    QCOMPARE(expired.second, second);
    // Flow status 0 with no block limit and no gap. A transmission still alive would now send its
    // remaining frames.
    unit.write(answerId, padded("300000"));

    // The next frame on the bus is the first frame of the next request, not a leftover.
    QVERIFY(request());
    // A leftover consecutive frame would begin with 21 rather than with the bytes of a first
    // frame.
    QCOMPARE(unit.next(requestId).data.left(2), firstFrame);
}

// The two event-logger channels share one receive buffer: a reply on one while the other
// receives replaces the first reply, which then lands nowhere.
void TesterLibraryTest::eventLoggerChannelsKeepTheirReplies()
{
    BusHandle unit(m_channel);
    startOnBusAlone();
    unit.write(0x1F281007, padded("103f000102030405")); // 63 bytes on the current channel
    // Shows that the long reply is under way before the other channel cuts in.
    QCOMPARE(unit.next(0x1F071028).data, padded("30190a"));
    unit.write(0x1F191007, padded("03aabbcc"));
    // The host learns of the lost reply first and then gets the short one complete.
    QCOMPARE(host().waitFor(QStringLiteral("EventLoggerError")).first, int(RX_COLLISION));
    QCOMPARE(host().waitFor(QStringLiteral("ReplyReceived")).data, QByteArray::fromHex("aabbcc"));
    // Nine frames are what the replaced reply still lacked: 63 bytes less the 6 of the first frame
    // leave 57, and eight frames carry 56. Even complete, it must produce nothing.
    for (int sequence = 1; sequence <= 9; ++sequence)
        unit.write(0x1F281007, consecutiveFrame(sequence));

    // The channel that lost its reply takes a new one as usual.
    unit.write(0x1F281007, padded("02ddee"));
    QCOMPARE(host().waitFor(QStringLiteral("ReplyReceived")).data, QByteArray::fromHex("ddee"));
    QCOMPARE(host().events().size(), 0);
}

// A row pairs a library call with the exact request bytes it must produce, or with no bytes where
// the library has to refuse the arguments. The data lies in statics, because the stored calls run
// after this function has returned.
void TesterLibraryTest::sendsRequestBytes_data()
{
    QTest::addColumn<std::function<Bool()>>("request");
    QTest::addColumn<QByteArray>("bytes"); // empty: refused
    static const uint8 record[] = {0x0A, 0x0B, 0x0C};
    static const QByteArray large(253, 'w');
    const auto *largeData = reinterpret_cast<const uint8 *>(large.constData());
    QTest::newRow("session 3") << std::function<Bool()>([] { return udsStartDiagnosticSession(3); })
                               << QByteArray::fromHex("1003");
    QTest::newRow("session 0") << std::function<Bool()>([] { return udsStartDiagnosticSession(0); }) << QByteArray();
    QTest::newRow("session 4") << std::function<Bool()>([] { return udsStartDiagnosticSession(4); }) << QByteArray();
    QTest::newRow("tester present") << std::function<Bool()>(udsTesterPresent) << QByteArray::fromHex("3e");
    QTest::newRow("trouble codes") << std::function<Bool()>([] { return udsReadDTCInformation(0x08, 0x0F); })
                                   << QByteArray::fromHex("19080f00");
    // The record is three bytes long but the call says two, so 0c must not appear in the request.
    QTest::newRow("routine with a 2-byte record")
        << std::function<Bool()>([] { return udsRoutineControl(1, 0x0300, 2, record); })
        << QByteArray::fromHex("310103000a0b");
    QTest::newRow("routine without a record")
        << std::function<Bool()>([] { return udsRoutineControl(1, 0x0300, 0, nullptr); })
        << QByteArray::fromHex("31010300");
    QTest::newRow("routine type 4") << std::function<Bool()>([] { return udsRoutineControl(4, 0x0300, 0, nullptr); })
                                    << QByteArray();
    // Address 12345678 and size 00000100 follow as four bytes each, highest byte first.
    QTest::newRow("download") << std::function<Bool()>([] { return udsRequestDownload(0, 0x44, 0x12345678, 0x100); })
                              << QByteArray::fromHex("3400441234567800000100");
    QTest::newRow("transfer") << std::function<Bool()>([] { return udsTransferData(1, 3, record); })
                              << QByteArray::fromHex("36010a0b0c");
    QTest::newRow("transfer exit") << std::function<Bool()>([] { return udsTransferExit(0, nullptr); })
                                   << QByteArray::fromHex("37");
    // 252 bytes with the three of service and identifier make 255. One byte more would make 256,
    // and the next row expects that to be refused.
    QTest::newRow("write of 252 bytes") << std::function<Bool()>([largeData] { return udsWriteDataByIdentifier(0x0412, 252, largeData); })
                                        << QByteArray::fromHex("2e0412") + large.left(252);
    QTest::newRow("write of 253 bytes") << std::function<Bool()>([largeData] { return udsWriteDataByIdentifier(0x0412, 253, largeData); })
                                        << QByteArray();
    // A length of 1 without a pointer is refused instead of being read from.
    QTest::newRow("write without data") << std::function<Bool()>([] { return udsWriteDataByIdentifier(0x0412, 1, nullptr); })
                                        << QByteArray();
}

void TesterLibraryTest::sendsRequestBytes()
{
    QFETCH(std::function<Bool()>, request);
    QFETCH(QByteArray, bytes);
    startOnCan();
    // The call must be accepted exactly when the row has bytes to expect.
    QCOMPARE(bool(request()), !bytes.isEmpty());
    if (bytes.isEmpty()) {
        // A refusal also means silence on the bus; the sync gives a request that went out after
        // all the time to show up.
        QVERIFY(m_peer.sync());
        QVERIFY(m_peer.waitFor(QStringLiteral("uds-request"), 0).isEmpty());
        return;
    }
    QCOMPARE(m_peer.waitFor(QStringLiteral("uds-request")).value(QLatin1String("data")).toString(),
             QString::fromLatin1(bytes.toHex()));
}

void TesterLibraryTest::shortClearAnswerGivesZeros()
{
    startOnCan();
    QVERIFY(udsReadDataByIdentifier(0x0100)); // leaves 62 01 00 02 03 in the short-answer buffer
    QVERIFY(host().waitFor(QStringLiteral("ReadDataByIdentifier")).isValid());
    QVERIFY(udsClearDiagnosticInformation(0xFF, 0xFF, 0xFF));
    // The clear answer brings no data, yet the host is handed three bytes. They have to be zeros
    // and not what the read before left in the buffer.
    QCOMPARE(host().waitFor(QStringLiteral("ClearDiagnosticInformation")).data, QByteArray(3, '\0'));
}

void TesterLibraryTest::busFaultsReachTheHost()
{
    startOnCan();
    // An error frame is noted in the log; the tester goes on working, as the reads below show.
    vbusInjectErrorFrame(m_channel);
    QTRY_VERIFY_WITH_TIMEOUT(host().logged(QStringLiteral("***ERROR FRAME RECEIVED***")), 3000);

    // A frame lost in the middle of an answer breaks its sequence.
    vbusDropFrames(m_channel, 0x7E8, 0, 3, 1);
    QVERIFY(udsReadDataByIdentifier(0x0410));
    const HostEvent lost = host().waitFor(QStringLiteral("ErrorOnLastService"));
    QCOMPARE(lost.first, 0);
    // The same code that a wrong sequence number gives in transportFailuresReachTheOwner: to the
    // tester a missing frame looks like a jump in the numbering.
    QCOMPARE(lost.second, 5);
    QVERIFY(host().logged(QStringLiteral("Protocol Error: NTFRSLT_E_WRONG_SN")));

    // A frame that cannot be written is not confirmed.
    vbusSetBusOff(m_channel, 1);
    const uint8 request[] = {0x05};
    // The call is still accepted while the bus is off, since sending happens later in the tester's
    // cycle. The failure therefore comes as a callback.
    QVERIFY(eventLoggerSendMessage(request, sizeof request));
    QCOMPARE(host().waitFor(QStringLiteral("EventLoggerError")).first, int(TX_ERROR_BY_TP_TIMEOUT_A));
    QVERIFY(!host().waitFor(QStringLiteral("RequestTransmitted"), 0).isValid());
    vbusSetBusOff(m_channel, 0);
    // The identical request succeeds once the bus is back, so the failed one has left nothing
    // blocked.
    QVERIFY(eventLoggerSendMessage(request, sizeof request));
    QCOMPARE(host().waitFor(QStringLiteral("RequestTransmitted")).first, 0);
}

void TesterLibraryTest::confirmsEachChannelOnItsOwn()
{
    startOnCan();
    // Silence without a number of times lasts for the whole test.
    m_peer.command({{"cmd", "rule"}, {"service", 0x22}, {"action", "silence"}});
    QVERIFY(m_peer.sync());
    // Both requests leave in the same cycle; neither answer comes, so only the simulated
    // confirmation can tell the event logger that its request went out.
    const uint8 request[] = {0x05};
    QVERIFY(udsReadDataByIdentifier(0x0410));
    QVERIFY(eventLoggerSendMessage(request, sizeof request));
    QCOMPARE(host().waitFor(QStringLiteral("RequestTransmitted")).first, 0);
    // The open UDS request must not be charged to the event logger.
    QVERIFY(!host().waitFor(QStringLiteral("EventLoggerError"), 0).isValid());
}

void TesterLibraryTest::resetPauseKeepsCycleRunning()
{
    // A pause of 3 s leaves room to try both services while it lasts. It is set before the start,
    // and cleanup() restores the usual timing.
    qvvUsartSetRestartTiming(3000, 20);
    startOnCan();
    m_peer.command({{"cmd", "el-reply"}, {"channel", "current"}, {"match", ""}, {"data", "0102"}});
    QVERIFY(m_peer.sync());
    QVERIFY(udsEcuReset());
    QVERIFY(host().waitFor(QStringLiteral("EcuReset")).isValid());
    // During the pause UDS stays closed, while the cycle goes on serving the event logger.
    QVERIFY(!udsTesterPresent());
    const uint8 request[] = {0x09};
    QVERIFY(eventLoggerSendMessage(request, sizeof request));
    QCOMPARE(host().waitFor(QStringLiteral("ReplyReceived")).data, QByteArray::fromHex("0102"));
    // Proves that the reply above came during the pause: reopening had not begun yet.
    QVERIFY(!host().logged(QStringLiteral("Trying to open new connection")));
    // Asks again until the library accepts a request, which marks the end of the restart.
    QTRY_VERIFY_WITH_TIMEOUT(udsTesterPresent(), 8000);
    QVERIFY(host().waitFor(QStringLiteral("TesterPresent")).isValid());
    QCOMPARE(host().logLines().filter(QStringLiteral("Connection still broken!")).size(), 5);
    // The refused attempts during the pause must not have been reported to the host as failed
    // services.
    QVERIFY(!host().waitFor(QStringLiteral("ErrorOnLastService"), 0).isValid());
}

void TesterLibraryTest::remoteControlFramesOnCan()
{
    // Opened first so that the frames are waiting in its queue when they are looked for.
    BusHandle monitor(m_channel);
    startOnCan();
    QByteArray data = QByteArray::fromHex("0102030405060708090a0b0c0d");
    QVERIFY(sendRemoteControlData(uint8(data.size()), reinterpret_cast<const uint8 *>(data.constData())));
    // Thirteen bytes take two frames: the first eight, then the remaining five filled up with
    // three zeros.
    QCOMPARE(monitor.next(0x18FFCAC9).data, data.left(8));
    QCOMPARE(monitor.next(0x18FFCAC9).data, data.mid(8) + QByteArray(3, '\0'));
    // Now fourteen bytes, one more than the length just accepted, and the call refuses them.
    data += '\x0e';
    QVERIFY(!sendRemoteControlData(uint8(data.size()), reinterpret_cast<const uint8 *>(data.constData())));
    QVERIFY(!sendRemoteControlData(41, reinterpret_cast<const uint8 *>(QByteArray(41, 'x').constData())));
}

void TesterLibraryTest::bindsLibraryFromApplicationFolder()
{
    QVERIFY(ValkornDts::Kvaser::isAvailable());
    QVERIFY(ValkornDts::Kvaser::canlib()->isLoaded());
    // A CANlib installed elsewhere on the machine would load just as well and put the tests on
    // another bus library, so the path is checked too.
    QVERIFY(ValkornDts::Kvaser::canlib()->fileName().startsWith(QCoreApplication::applicationDirPath()));
}

void TesterLibraryTest::receiveFifoKeepsOrderAndCountsDrops()
{
    fifo_t fifo;
    qvvFifoCanInit(&fifo);
    // The drop counter takes no queue as argument and may already have counted, so the test works
    // with the difference.
    const uint32 droppedBefore = qvvFifoCanDropped();
    CanMessage message = {};
    for (int i = 0; i < CAN_FIFO_SIZE; ++i) {
        message.data[0] = uint8(i);
        QCOMPARE(qvvFifoCanPut(&fifo, &message), 0);
    }
    message.data[0] = 0xEE;
    // A full queue turns the new message away and keeps the old ones; the reads below never meet
    // 0xEE.
    QCOMPARE(qvvFifoCanPut(&fifo, &message), -1);
    QCOMPARE(qvvFifoCanDropped() - droppedBefore, 1u);
    CanMessage taken;
    QCOMPARE(qvvFifoCanGetNoWait(&fifo, &taken), 0);
    QCOMPARE(taken.data[0], uint8(0));
    message.data[0] = 0xAB;
    // One message was taken, so there is room for exactly one more, and it has to come out last,
    // behind the older ones.
    QCOMPARE(qvvFifoCanPut(&fifo, &message), 0);
    for (int i = 1; i < CAN_FIFO_SIZE; ++i) {
        QCOMPARE(qvvFifoCanGetNoWait(&fifo, &taken), 0);
        QCOMPARE(taken.data[0], uint8(i));
    }
    QCOMPARE(qvvFifoCanGetNoWait(&fifo, &taken), 0);
    QCOMPARE(taken.data[0], uint8(0xAB));
    // An empty queue answers with the timeout code at once instead of waiting.
    QCOMPARE(qvvFifoCanGetNoWait(&fifo, &taken), int(QVV_ERROR_TIMEOUT));
}

void TesterLibraryTest::checksumFailuresAreDropped_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::newRow("Orvo2") << false;
    QTest::newRow("Orvo3") << true;
}

void TesterLibraryTest::checksumFailuresAreDropped()
{
    QFETCH(bool, orvo3);
    startOnSerial(orvo3);
    // The counter runs on from earlier tests, so the checks use the difference.
    const uint32 before = qvvStreamChecksumErrors();
    // The unit damages one frame and then sends it again intact, so the answer arrives while
    // exactly one checksum error is counted.
    m_peer.command({{"cmd", "corrupt"}, {"frames", 1}, {"resend", true}});
    QVERIFY(m_peer.sync());
    QVERIFY(udsReadDataByIdentifier(0x0100));
    QCOMPARE(host().waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("6201000203"));
    QCOMPARE(qvvStreamChecksumErrors() - before, 1u);
    QVERIFY(host().logged(QStringLiteral("wrong checksum (")));

    // Escape and flag bytes inside the data survive both framings.
    m_peer.command({{"cmd", "set-did"}, {"did", 0x0421}, {"data", "7e7d5e5d7d7e"}});
    QVERIFY(m_peer.sync()); // else the request may come first
    QVERIFY(udsReadDataByIdentifier(0x0421));
    QCOMPARE(host().waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("6204217e7d5e5d7d7e"));
    // Still one: the escaped bytes have not been taken for a damaged frame.
    QCOMPARE(qvvStreamChecksumErrors() - before, 1u);
}

// The STM32 rows cover one whole 32-bit word and a length that is no multiple of four, where
// 0xFFFFFFFF is expected. JAMCRC is the usual CRC-32 without its final inversion: 0x340BC6D9 is
// the complement of 0xCBF43926, and no bytes at all leave the starting value.
void TesterLibraryTest::checksums_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("stm");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("STM32 abcd") << QByteArray("abcd") << true << 0xA62F1C36u;
    QTest::newRow("STM32 five bytes") << QByteArray("abcde") << true << 0xFFFFFFFFu;
    QTest::newRow("JAMCRC check value") << QByteArray("123456789") << false << 0x340BC6D9u;
    QTest::newRow("JAMCRC no bytes") << QByteArray() << false << 0xFFFFFFFFu;
}

void TesterLibraryTest::checksums()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, stm);
    QFETCH(quint32, expected);
    const auto *bytes = reinterpret_cast<const uint8 *>(data.constData());
    if (stm) {
        // The calculation keeps its state between calls, so without the reset a row would continue
        // from the one before.
        stmCrcReset();
        stmCrc32Update(bytes, data.size());
        QCOMPARE(stmCrcGetValue(), expected);
    } else {
        QCOMPARE(o3_crc_calculate_u8(bytes, uint32(data.size())), expected);
    }
}

void TesterLibraryTest::buildsSerialFrames_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<QByteArray>("expected");
    // After 4d 32 come the length 03 and the data, filled up with zeros to eight bytes.
    QTest::newRow("Orvo2") << QByteArray::fromHex("021003") << false
                           << QByteArray::fromHex("4d32030210030000000000458c70947b");
    // The data byte 7e travels as 7d 5e, so a plain 7e appears at the two ends of the frame and
    // nowhere inside it.
    QTest::newRow("Orvo3 with a flag byte") << QByteArray::fromHex("7e") << true
                                            << QByteArray::fromHex("7e000100fe10004d32017d5e00000000000000455a7787d37e");
}

void TesterLibraryTest::buildsSerialFrames()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, orvo3);
    QFETCH(QByteArray, expected);
    // Zeroed first, because the bytes behind the data are part of the expected frame.
    MultiplexerMessage message = {};
    message.messageType = MultiplexerMessageType_Diagnostics;
    message.length = uint8(data.size());
    memcpy(message.data, data.constData(), size_t(data.size()));
    BluetoothData chunk;
    qvvCanToBluetoothConverterBuildFrame(&message, orvo3 ? True : False, &chunk);
    // Compared as hex text, so that a failure prints something readable.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(chunk.data), chunk.len).toHex(), expected.toHex());
}

// What survives an overflow is the held part from the frame start on, plus the 20 new bytes: a
// start at 200 keeps 249 - 200 = 49 held bytes, a start at 120 keeps 129. Without a start the new
// bytes go as well, and nothing is kept.
void TesterLibraryTest::streamOverflowKeepsNextFrameStart_data()
{
    QTest::addColumn<bool>("orvo3");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("startAt"); // where a frame starts in the 249 held bytes; −1 none
    QTest::addColumn<int>("kept");
    QTest::newRow("Orvo2 frame start") << false << QByteArray("S2") << 200 << 49 + 20;
    QTest::newRow("Orvo3 flag") << true << QByteArray("\x7e") << 120 << 129 + 20;
    QTest::newRow("no frame start") << false << QByteArray() << -1 << 0;
}

void TesterLibraryTest::streamOverflowKeepsNextFrameStart()
{
    QFETCH(bool, orvo3);
    QFETCH(QByteArray, start);
    QFETCH(int, startAt);
    QFETCH(int, kept);
    // Decides which start mark the buffer looks for: the two letters or the flag byte.
    host().setOrvo3(orvo3);
    _qvvHelperStream2ChunkInit();
    QByteArray held(STREAM_BUFFER_LIMIT, 'x');
    if (startAt >= 0)
        held.replace(startAt, start.size(), start);
    _qvvHelperStream2ChunkCollectData(uint8(held.size()), reinterpret_cast<const uint8 *>(held.constData()));
    // Filling to the limit is no overflow yet; the next bytes cause it.
    QCOMPARE(int(_qvvHelperStream2ChunkGetBufferSize()), STREAM_BUFFER_LIMIT);
    const uint32 droppedBefore = qvvStreamOverflowBytes();
    const QByteArray more(20, 'y');
    _qvvHelperStream2ChunkCollectData(uint8(more.size()), reinterpret_cast<const uint8 *>(more.constData()));
    QCOMPARE(int(_qvvHelperStream2ChunkGetBufferSize()), kept);
    // Dropped and kept bytes must add up to the 269 that were handed in: with 69 kept, 200 are
    // counted as dropped.
    QCOMPARE(int(qvvStreamOverflowBytes() - droppedBefore), STREAM_BUFFER_LIMIT + 20 - kept);
    if (kept > 0)
        QVERIFY(QByteArray(reinterpret_cast<const char *>(_qvvHelperStream2ChunkGetBuffer()), kept).startsWith(start));
}

void TesterLibraryTest::refusesFramesLongerThanBuffer()
{
    host().setOrvo3(true);
    _qvvHelperStream2ChunkInit();
    // One flag and 248 other bytes fill the buffer's 249 with a frame that never closes.
    const QByteArray endless = "\x7e" + QByteArray(248, 'z');
    _qvvHelperStream2ChunkCollectData(uint8(endless.size()), reinterpret_cast<const uint8 *>(endless.constData()));
    MultiplexerMessage message;
    QCOMPARE(qvvCanToBluetoothConverterReceive(&message, MultiplexerMessageType_Diagnostics), -1);
    // The buffer has to be emptied, otherwise there would be no room for a good frame ever again.
    QCOMPARE(int(_qvvHelperStream2ChunkGetBufferSize()), 0);

    // A good frame of the unit behind it still arrives.
    const QByteArray answer = QByteArray::fromHex(
        "7e000100fe10005332030162aa000000000045019d8fdb9d6a8f137e");
    _qvvHelperStream2ChunkCollectData(uint8(answer.size()), reinterpret_cast<const uint8 *>(answer.constData()));
    QCOMPARE(qvvCanToBluetoothConverterReceive(&message, MultiplexerMessageType_Diagnostics), 0);
    // The message holds the three data bytes of the length field, without the zeros that fill up
    // the frame.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(message.data), message.length), QByteArray::fromHex("0162aa"));
}

// The same number 0x7E8 counts as diagnostics in both formats, and an identifier belonging to no
// other kind falls to the remote controller, as 0x123 shows.
void TesterLibraryTest::classifiesCanIdentifiers_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("kind");
    QTest::newRow("diagnostics request") << 0x7E0u << false << int(MultiplexerMessageType_Diagnostics);
    QTest::newRow("diagnostics answer") << 0x7E8u << false << int(MultiplexerMessageType_Diagnostics);
    QTest::newRow("other standard") << 0x123u << false << int(MultiplexerMessageType_RemoteController);
    QTest::newRow("event logger") << 0x1F281007u << true << int(MultiplexerMessageType_EventLogger);
    QTest::newRow("extended diagnostics") << 0x7E8u << true << int(MultiplexerMessageType_Diagnostics);
    QTest::newRow("remote control") << 0x18FFCAC9u << true << int(MultiplexerMessageType_RemoteController);
}

void TesterLibraryTest::classifiesCanIdentifiers()
{
    QFETCH(quint32, id);
    QFETCH(bool, extended);
    QFETCH(int, kind);
    CanMessage message = {};
    // The flag tells which of the two address fields counts, so the test fills that one and leaves
    // the other at zero.
    message.isExtendedAdr = extended;
    if (extended)
        message.extAdr = id;
    else
        message.adr = uint16(id);
    QCOMPARE(int(_qvvCanMessageType(&message)), kind);
}

QTEST_GUILESS_MAIN(TesterLibraryTest)

#include "tst_testerlibrary.moc"
