// valkorn-canmonitor --server against a CAN proxy client written apart from the core
// library's (tests/peers/canproxypeer), on 127.0.0.1, with the server's channel a
// reserved virtual channel that this test also reads and plays frames on.
#include "canlib.h"
#include "canlibvirtual.h"
#include "canmonitorprocess.h"
#include "canproxypeerprocess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QRegularExpression ListeningLine{QStringLiteral(R"(Listening at (\S+), port \d+\.\.\.)")};
const QRegularExpression ListeningPort{QStringLiteral(R"(Listening at \S+, port (\d+)\.\.\.)")};

QJsonObject response(const QJsonObject &line)
{
    return line.value(QLatin1String("response")).toObject();
}

// What the server may grow by while a client misbehaves: its buffers for one client, with
// room for the allocator (and the sanitizer's, whose quarantine the test's registration
// keeps small).
constexpr qint64 GrowthLimitKiB = 64 * 1024;
// What the server logs or does in answer (a client taken, let go, dropped) must come: on a
// loaded machine, and after a flood it first works off, it may take well beyond the few
// seconds it takes here. A limit only a fault reaches.
constexpr int AnswerMs = 30000;

// The process's resident memory in KiB, 0 when it cannot be read.
qint64 residentKiB(qint64 pid)
{
    QFile status{QStringLiteral("/proc/%1/status").arg(pid)};
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong();
    }
    return 0;
}

// A TCP client of the server that reads nothing, with the smallest receive window the system
// gives; -1 when it could not connect.
int stalledClient(quint16 port)
{
    const int stalled = ::socket(AF_INET, SOCK_STREAM, 0);
    if (stalled < 0)
        return -1;
    const int window = 1024;
    ::setsockopt(stalled, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(stalled, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(stalled);
        return -1;
    }
    return stalled;
}

// A write of frame 0x777 with the data deadbeef, padded with blanks to the length given
// (newline not counted).
QByteArray paddedWrite(int length)
{
    const QByteArray call = R"({"call":{"arguments":{"data":"deadbeef","flag":2,"id":1911},"method":"write","serial":5}})";
    return call + QByteArray(length - call.size(), ' ') + '\n';
}

} // namespace

class CanProxyServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listensOnLoopbackOnly();
    void writeGoesOnTheBus();
    void frameOnTheBusReachesClient();
    void channelDataAndVersion();
    void requestsOfOneSegmentInOrder();
    void lineThatIsNoCallIsIgnored();
    void disconnectIsLogged();
    void endlessLineDropsClient();
    void lineLimit_data();
    void lineLimit();
    void numberOutOfItsRangeIsRefused_data();
    void numberOutOfItsRangeIsRefused();
    void clientThatStopsReadingIsDropped();
    void pipelinedRequestsOfAClientThatDoesNotReadDropIt();
    void floodBeyondAnyBusKeepsMemoryBounded();
    void clientsBeyondTheLimitAreRefused();
    void silentClientsLeaveTheirPlaces();
    void defaultPortIsTheClients();

private:
    int replacePeerByStalledClient();
    // The identifier of the next frame on the bus after a marker frame a fresh client has
    // the server write: 0x778 unless the server wrote another frame before.
    long nextFrameAfterMarker();

    int m_channel = -1;
    canHandle m_bus = -1;
    quint16 m_port = 0;
    QString m_address;
    CanMonitorProcess m_server;
    CanProxyPeerProcess *m_peer = nullptr;
};

// The peer of init() would stop reading too, into the pipe that nobody here reads: it goes,
// and a client that never reads takes its place. Its socket, or -1.
int CanProxyServerTest::replacePeerByStalledClient()
{
    delete m_peer;
    m_peer = nullptr;
    if (m_server.waitForLog(QRegularExpression{QStringLiteral("(Client disconnected)")}).isEmpty())
        return -1;
    m_server.clearLog();
    return stalledClient(m_port);
}

void CanProxyServerTest::initTestCase()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    m_bus = canOpenChannel(m_channel, canOPEN_ACCEPT_VIRTUAL);
    QVERIFY(m_bus >= 0);
    QCOMPARE(canBusOn(m_bus), canOK);
    quint32 scale = 100;
    QCOMPARE(canIoCtl(m_bus, canIOCTL_SET_TIMER_SCALE, &scale, sizeof scale), canOK);

    QVERIFY(m_server.start({QStringLiteral("--server"), QStringLiteral("--port=0"), QStringLiteral("--no-watchdog"),
                            QStringLiteral("--channel=%1").arg(m_channel)}));
    m_port = quint16(m_server.waitForLog(ListeningPort, 10000).toUInt());
    QVERIFY2(m_port > 0, qPrintable(m_server.log()));
    m_address = m_server.waitForLog(ListeningLine);
}

void CanProxyServerTest::cleanupTestCase()
{
    m_server.stop();
    canClose(m_bus);
    vbusReleaseChannel(m_channel);
}

void CanProxyServerTest::init()
{
    m_server.clearLog();
    m_peer = new CanProxyPeerProcess;
    QVERIFY2(!m_peer->start(m_port).isEmpty(), qPrintable(m_peer->errorOutput()));
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("Client accepted: (\\S+)")}).isEmpty());
    // Frames of earlier tests are not this test's.
    while (canRead(m_bus, nullptr, nullptr, nullptr, nullptr, nullptr) == canOK) {
    }
}

void CanProxyServerTest::cleanup()
{
    if (!m_peer)
        return;
    delete m_peer;
    m_peer = nullptr;
    // Gone before the next test begins its log.
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("(Client disconnected|sent a line longer)")})
                 .isEmpty());
}

void CanProxyServerTest::listensOnLoopbackOnly()
{
    QCOMPARE(m_address, QStringLiteral("127.0.0.1"));
    // The IPv6 loopback serves on the same port.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHostIPv6, m_port);
    QVERIFY2(client.waitForConnected(5000), qPrintable(client.errorString()));
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("Client accepted: (::1)")}), QStringLiteral("::1"));
    client.write(R"({"call":{"arguments":{"id":0},"method":"version","serial":5}})"
                 "\n");
    QVERIFY(client.waitForReadyRead(5000));
    QVERIFY(client.readLine().startsWith(R"({"response":{"serial":5)"));
}

void CanProxyServerTest::writeGoesOnTheBus()
{
    m_peer->call(7, QStringLiteral("write"), {{"id", 520555560}, {"flag", 4}, {"data", "0102"}});
    QCOMPARE(m_peer->nextLine(), (QJsonObject{{"response", QJsonObject{{"serial", 7}, {"status", 0}}}}));

    long id = 0;
    unsigned char data[8] = {};
    unsigned int length = 0, flags = 0;
    QCOMPARE(canReadWait(m_bus, &id, data, &length, &flags, nullptr, 5000), canOK);
    QCOMPARE(id, 0x1F070C28L);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(data), int(length)), QByteArray::fromHex("0102"));
    QVERIFY(flags & canMSG_EXT);
    // The server's own write is not read back to its clients as a frame of the bus.
    QVERIFY(m_peer->waitFor(QStringLiteral("line"), 300).isEmpty());
}

void CanProxyServerTest::frameOnTheBusReachesClient()
{
    unsigned int before = 0, after = 0;
    unsigned char payload[] = {0x02, 0x50, 0x03, 0x00, 0x32};
    kvReadTimer(m_bus, &before);
    QCOMPARE(canWrite(m_bus, 2024, payload, sizeof payload, canMSG_STD), canOK);
    kvReadTimer(m_bus, &after);

    const QJsonObject received = m_peer->nextLine().value(QLatin1String("received")).toObject();
    const qint64 rawTime = qint64(received.value(QLatin1String("rawtime")).toDouble());
    QVERIFY2(rawTime >= before / 10 && rawTime <= after / 10,
             qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(rawTime).arg(before / 10).arg(after / 10)));
    QCOMPARE(received, (QJsonObject{{"data", "0250030032"}, {"flag", 2}, {"id", 2024}, {"rawtime", rawTime}}));
    // One line per frame: empty reads send nothing.
    QVERIFY(m_peer->waitFor(QStringLiteral("line"), 300).isEmpty());
}

void CanProxyServerTest::channelDataAndVersion()
{
    char description[32] = {};
    QCOMPARE(canGetChannelData(m_channel, canCHANNELDATA_DEVDESCR_ASCII, description, sizeof description), canOK);
    m_peer->call(1, QStringLiteral("channel-data"), {{"id", canCHANNELDATA_DEVDESCR_ASCII}, {"length", 32}});
    QCOMPARE(response(m_peer->nextLine()),
             (QJsonObject{{"serial", 1},
                          {"status", 0},
                          {"data", QString::fromLatin1(QByteArray(description, sizeof description).toHex())}}));

    m_peer->call(2, QStringLiteral("version"), {{"id", 0}});
    QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 2}, {"version", qint64(canGetVersionEx(0))}}));

    m_peer->call(3, QStringLiteral("reboot"), {});
    QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 3}}));

    // A client does not make the server hold a buffer of its choosing.
    m_peer->call(4, QStringLiteral("channel-data"), {{"id", canCHANNELDATA_DEVDESCR_ASCII}, {"length", 1 << 30}});
    QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 4}, {"status", canERR_PARAM}}));
}

void CanProxyServerTest::requestsOfOneSegmentInOrder()
{
    m_peer->send(R"({"call":{"arguments":{"id":0},"method":"version","serial":11}})"
                 "\n"
                 R"({"call":{"arguments":{"id":0},"method":"version","serial":12}})"
                 "\n");
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 11);
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 12);
}

void CanProxyServerTest::lineThatIsNoCallIsIgnored()
{
    m_peer->send("this is no JSON\n{\"hello\":1}\n{\"call\":{}}\n");
    m_peer->call(21, QStringLiteral("version"), {{"id", 0}});
    // The next answer is the call's: nothing came for the three lines before it.
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 21);
}

void CanProxyServerTest::disconnectIsLogged()
{
    QVERIFY(m_server.log().indexOf(QLatin1String("Client disconnected")) < 0);
    m_peer->command({{"cmd", "close"}});
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("Client disconnected: (\\S+)")}).isEmpty());
    // The gone client's stream is dropped; the server serves the next one.
    m_server.clearLog();
    CanProxyPeerProcess next;
    QVERIFY(!next.start(m_port).isEmpty());
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("Client accepted: (\\S+)")}).isEmpty());
    unsigned char payload[] = {0x01};
    QCOMPARE(canWrite(m_bus, 0x100, payload, 1, canMSG_STD), canOK);
    QCOMPARE(next.nextLine().value(QLatin1String("received")).toObject().value(QLatin1String("id")).toInt(), 0x100);
}

// A client whose line never ends is no proxy client: the server lets it go instead of
// keeping its bytes.
void CanProxyServerTest::endlessLineDropsClient()
{
    m_peer->send(QByteArray(70 * 1024, 'x'));
    QVERIFY(!m_peer->waitFor(QStringLiteral("closed")).isEmpty());
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("sent a line longer than (\\d+) bytes")}),
             QStringLiteral("65536"));
}

long CanProxyServerTest::nextFrameAfterMarker()
{
    QTcpSocket marker;
    marker.connectToHost(QHostAddress::LocalHost, m_port);
    if (!marker.waitForConnected(5000))
        return -1;
    marker.write(R"({"call":{"arguments":{"data":"01","flag":2,"id":1912},"method":"write","serial":77}})"
                 "\n");
    QDeadlineTimer deadline(20000);
    while (!marker.canReadLine() && marker.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
    }
    if (!marker.readLine().startsWith(R"({"response":{"serial":77,"status":0)"))
        return -1;
    long id = -1;
    return canReadWait(m_bus, &id, nullptr, nullptr, nullptr, nullptr, 5000) == canOK ? id : -1;
}

void CanProxyServerTest::lineLimit_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("served");

    QTest::newRow("at the limit") << paddedWrite(65536) << true;
    QTest::newRow("one byte past the limit") << paddedWrite(65537) << false;
    // What followed offset 65,537 of an over-long line used to be read as a line of its own.
    QTest::newRow("write hidden past the limit")
            << QByteArray(65537, 'x') + paddedWrite(100003 - 65537 - 1) << false;
}

// A line up to 64 KiB is a request; a longer one is no request, neither whole nor in parts:
// its client is let go and nothing of the line reaches the bus.
void CanProxyServerTest::lineLimit()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, served);

    m_peer->send(line);
    if (served) {
        QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 5}, {"status", 0}}));
        long id = 0;
        QCOMPARE(canReadWait(m_bus, &id, nullptr, nullptr, nullptr, nullptr, 5000), canOK);
        QCOMPARE(id, 0x777L);
        return;
    }
    // A request after it makes the server read on, as a client would.
    m_peer->call(6, QStringLiteral("version"), {{"id", 0}});
    const bool closed = !m_peer->waitFor(QStringLiteral("closed")).isEmpty();
    // Whatever the server did with the line is done by now: the marker's frame follows it.
    QCOMPARE(nextFrameAfterMarker(), 0x778L);
    QVERIFY2(closed, "the client was not dropped");
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("sent a line longer than (\\d+) bytes")}),
             QStringLiteral("65536"));
    for (const auto &event : m_peer->events())
        QVERIFY2(event.value(QLatin1String("event")) != QLatin1String("line"), "the dropped client was answered");
}

void CanProxyServerTest::numberOutOfItsRangeIsRefused_data()
{
    QTest::addColumn<QByteArray>("call");
    // The member refused; none when the call is taken.
    QTest::addColumn<QString>("refused");

    const auto write = [](const char *id, const char *flag) -> QByteArray {
        return QByteArray(R"({"call":{"arguments":{"data":"deadbeef","flag":)") + flag + R"(,"id":)" + id
                + R"(},"method":"write","serial":9}})";
    };
    const auto channelData = [](const char *id, const char *length) -> QByteArray {
        return QByteArray(R"({"call":{"arguments":{"id":)") + id + R"(,"length":)" + length
                + R"(},"method":"channel-data","serial":9}})";
    };
    const auto version = [](const char *id) -> QByteArray {
        return QByteArray(R"({"call":{"arguments":{"id":)") + id + R"(},"method":"version","serial":9}})";
    };
    QTest::newRow("length 1e300") << channelData("26", "1e300") << "length";
    QTest::newRow("length -1e300") << channelData("26", "-1e300") << "length";
    QTest::newRow("length with a fraction") << channelData("26", "31.5") << "length";
    QTest::newRow("length as text") << channelData("26", R"("32")") << "length";
    QTest::newRow("item past int") << channelData("2147483648", "32") << "id";
    QTest::newRow("identifier 1e300") << write("1e300", "2") << "id";
    QTest::newRow("identifier past 29 bits, 0x777 below") << write("4294969207", "4") << "id";
    QTest::newRow("negative identifier") << write("-1", "2") << "id";
    QTest::newRow("identifier with a fraction") << write("1911.5", "2") << "id";
    QTest::newRow("flags past 32 bits") << write("1911", "4294967298") << "flag";
    QTest::newRow("flags with a fraction") << write("1911", "2.5") << "flag";
    QTest::newRow("flags as true") << write("1911", "true") << "flag";
    QTest::newRow("version item -1") << version("-1") << "id";
    QTest::newRow("version item 1e300") << version("1e300") << "id";
    QTest::newRow("serial 1e300") << version("0").replace(R"("serial":9)", R"("serial":1e300)") << "serial";
    QTest::newRow("serial with a fraction") << write("1911", "2").replace(R"("serial":9)", R"("serial":9.5)")
                                            << "serial";
    QTest::newRow("whole numbers in any notation") << write("1.911e3", "2.0") << QString{};
}

// Every number of a request is checked against its range before it meets an integer type:
// out of range, not whole, or no number at all, the request is refused with canERR_PARAM
// and nothing is done (and nothing answered when the serial is the number: the answer would
// reach nobody); the client stays served.
void CanProxyServerTest::numberOutOfItsRangeIsRefused()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, refused);

    m_peer->send(call + '\n');
    m_peer->call(10, QStringLiteral("version"), {{"id", 0}});
    if (refused.isEmpty()) {
        QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 9}, {"status", 0}}));
        long id = 0;
        QCOMPARE(canReadWait(m_bus, &id, nullptr, nullptr, nullptr, nullptr, 5000), canOK);
        QCOMPARE(id, 0x777L);
        return;
    }
    if (refused != QLatin1String("serial"))
        QCOMPARE(response(m_peer->nextLine()), (QJsonObject{{"serial", 9}, {"status", canERR_PARAM}}));
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 10);
    QCOMPARE(nextFrameAfterMarker(), 0x778L);
    // Refused before any conversion: the log names the member, not a number it became.
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("Refused \"(\\w+)\" of ")}, 5000), refused);
}

// A client that stops reading (a suspended program) is let go once its backlog passes the
// limit; a client that reads gets every frame meanwhile.
void CanProxyServerTest::clientThatStopsReadingIsDropped()
{
    const int stalled = replacePeerByStalledClient();
    QVERIFY(stalled >= 0);
    const auto closeStalled = qScopeGuard([stalled] { ::close(stalled); });
    QTcpSocket reader;
    reader.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(reader.waitForConnected(5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client accepted")), 2, AnswerMs);

    // Well beyond the limit and what the system buffers for the stalled client, in batches
    // that the reader takes in before the next, as a client that keeps up does.
    constexpr quint32 Frames = 30000;
    constexpr quint32 Batch = 500;
    quint32 received = 0;
    QByteArray pending;
    for (quint32 sent = 0; sent < Frames;) {
        for (const quint32 end = sent + Batch; sent < end; ++sent) {
            quint32 number = qToBigEndian(sent);
            QCOMPARE(canWrite(m_bus, 0x123, &number, sizeof number, canMSG_STD), canOK);
        }
        while (received < sent) {
            QVERIFY2(reader.bytesAvailable() > 0 || reader.waitForReadyRead(5000),
                     qPrintable(QStringLiteral("frame %1 of %2 did not come").arg(received).arg(sent)));
            pending += reader.readAll();
            for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QJsonObject frame = QJsonDocument::fromJson(pending.left(end)).object().value(
                    QLatin1String("received")).toObject();
                pending.remove(0, end + 1);
                QCOMPARE(frame.value(QLatin1String("data")).toString(),
                         QString::fromLatin1(QByteArray::number(received, 16).rightJustified(8, '0')));
                ++received;
            }
        }
    }
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("does not read: more than (\\d+) bytes")}),
             QStringLiteral("1048576"));
    QCOMPARE(reader.state(), QAbstractSocket::ConnectedState);
    reader.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client disconnected")), 1, AnswerMs);
}

// Answers count toward a client's limit as frames do: a client that sends request after
// request (each answer about 2 KB) and reads none is let go, its later requests unanswered,
// and the server does not grow with them.
void CanProxyServerTest::pipelinedRequestsOfAClientThatDoesNotReadDropIt()
{
    const int stalled = replacePeerByStalledClient();
    QVERIFY(stalled >= 0);
    const auto closeStalled = qScopeGuard([stalled] { ::close(stalled); });
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("Client accepted: (\\S+)")}).isEmpty());
    const timeval sendLimit{1, 0};
    QCOMPARE(::setsockopt(stalled, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit), 0);

    // Answers of some 120 MB unread, were they all given.
    const qint64 pid = m_server.process().processId();
    const qint64 before = residentKiB(pid);
    qint64 largest = before;
    QByteArray batch;
    for (int serial = 0; serial < 100; ++serial) {
        batch += QByteArrayLiteral(R"({"call":{"arguments":{"id":26,"length":1024},"method":"channel-data","serial":)")
                + QByteArray::number(serial) + "}}\n";
    }
    bool dropped = false;
    for (int sent = 0; sent < 60000 && !dropped; sent += 100) {
        for (qsizetype done = 0; done < batch.size() && !dropped;) {
            const auto written = ::send(stalled, batch.constData() + done, size_t(batch.size() - done), MSG_NOSIGNAL);
            dropped = written <= 0 && errno != EINTR;
            done += qMax<qsizetype>(written, 0);
        }
        largest = qMax(largest, residentKiB(pid));
    }
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("does not read: more than (\\d+) bytes")}),
             QStringLiteral("1048576"));
    largest = qMax(largest, residentKiB(pid));
    QVERIFY2(largest - before < GrowthLimitKiB,
             qPrintable(QStringLiteral("the server grew from %1 to %2 KiB").arg(before).arg(largest)));

    // The server still serves the next client.
    m_server.clearLog();
    m_peer = new CanProxyPeerProcess;
    QVERIFY(!m_peer->start(m_port).isEmpty());
    m_peer->call(41, QStringLiteral("version"), {{"id", 0}});
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 41);
}

// Frames far faster than any bus (a virtual channel has no bus speed) to clients that read
// all they get: the server drops what it cannot pass on, counts it and marks the next frame
// with the overrun flag, instead of growing with a backlog.
void CanProxyServerTest::floodBeyondAnyBusKeepsMemoryBounded()
{
    delete m_peer;
    m_peer = nullptr;
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("(Client disconnected)")}).isEmpty());
    m_server.clearLog();
    // Several, so that passing the frames on costs the server more than reading them.
    constexpr int Readers = 8;
    const QByteArray overrunFlag = R"("flag":)" + QByteArray::number(canMSG_STD | canMSGERR_OVERRUN) + ',';
    bool overrunSeen = false;
    qint64 received = 0;
    std::vector<std::unique_ptr<QTcpSocket>> readers;
    for (int count = 0; count < Readers; ++count) {
        readers.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *reader = readers.back().get();
        connect(reader, &QTcpSocket::readyRead, this, [reader, &overrunFlag, &overrunSeen, &received] {
            // Lines may be split between reads; a flag split so is seen in the next one.
            const QByteArray bytes = reader->readAll();
            received += bytes.count('\n');
            overrunSeen = overrunSeen || bytes.contains(overrunFlag);
        });
        reader->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(reader->waitForConnected(5000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client accepted")), Readers, AnswerMs);

    const qint64 pid = m_server.process().processId();
    const qint64 before = residentKiB(pid);
    std::atomic<bool> flooding{true};
    std::atomic<qint64> played{0};
    std::thread player([this, &flooding, &played] {
        for (quint32 number = 0; flooding; ++number) {
            canWrite(m_bus, 0x321, &number, sizeof number, canMSG_STD);
            ++played;
        }
    });
    const auto stopPlayer = qScopeGuard([&] {
        flooding = false;
        player.join();
    });

    qint64 largest = before;
    QElapsedTimer flood;
    flood.start();
    while (flood.elapsed() < 5000 && largest - before < GrowthLimitKiB) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        largest = qMax(largest, residentKiB(pid));
    }
    flooding = false;
    QVERIFY2(largest - before < GrowthLimitKiB,
             qPrintable(QStringLiteral("the server grew from %1 to %2 KiB with %3 frames played in %4 ms")
                                .arg(before).arg(largest).arg(played.load()).arg(flood.elapsed())));
    qInfo("%lld frames played, %lld lines passed on to %d readers; the server grew from %lld to %lld KiB",
          played.load(), received, Readers, before, largest);
    QVERIFY(!m_server.waitForLog(QRegularExpression{QStringLiteral("(\\d+) frames dropped")}).isEmpty());
    // The readers learnt of the gap, unless they fell behind and were let go.
    QVERIFY(overrunSeen || m_server.log().contains(QLatin1String("does not read")));
    // The server has caught up once it saw them go.
    const int gone = int(m_server.log().count(QLatin1String("does not read")));
    readers.clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client disconnected")) + gone, Readers, AnswerMs);
}

// A client beyond the limit is let go at once; the others stay served.
void CanProxyServerTest::clientsBeyondTheLimitAreRefused()
{
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // The peer of init() is the first.
    for (int count = 1; count < 16; ++count) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(clients.back()->waitForConnected(5000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client accepted")), 16, AnswerMs);
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(refused.waitForConnected(5000));
    QCOMPARE(m_server.waitForLog(QRegularExpression{QStringLiteral("Refused client \\S+: (\\d+) clients")}),
             QStringLiteral("16"));
    QTRY_COMPARE_WITH_TIMEOUT(refused.state(), QAbstractSocket::UnconnectedState, AnswerMs);

    // A place that comes free takes the next client.
    clients.pop_back();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client disconnected")), 1, AnswerMs);
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(next.waitForConnected(5000));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client accepted")), 17, AnswerMs);
    m_peer->call(31, QStringLiteral("version"), {{"id", 0}});
    QCOMPARE(response(m_peer->nextLine()).value(QLatin1String("serial")).toInt(), 31);
    clients.clear();
    next.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.log().count(QLatin1String("Client disconnected")), 16, AnswerMs);
}

// Sixteen clients that connect and send nothing (or never end their first line) hold no place
// past the first request limit: a seventeenth, which asks at once, is served, and keeps its
// place through a silence longer than the limit.
void CanProxyServerTest::silentClientsLeaveTheirPlaces()
{
    CanMonitorProcess server;
    QVERIFY(server.start({QStringLiteral("--server"), QStringLiteral("--port=0"), QStringLiteral("--no-watchdog"),
                          QStringLiteral("--first-request-limit=500"), QStringLiteral("--channel=%1").arg(m_channel)}));
    const auto port = quint16(server.waitForLog(ListeningPort, 10000).toUInt());
    QVERIFY2(port > 0, qPrintable(server.log()));

    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int count = 0; count < 16; ++count) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(silent.back()->waitForConnected(5000));
        // Half of them begin a line they never end.
        if (count % 2)
            silent.back()->write(R"({"call":{"method":"vers)");
    }
    QTRY_COMPARE_WITH_TIMEOUT(server.log().count(QLatin1String("Client accepted")), 16, AnswerMs);
    QTRY_COMPARE_WITH_TIMEOUT(server.log().count(QLatin1String("sent no request within 500 ms: dropped")), 16, AnswerMs);
    for (const auto &client : silent)
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), QAbstractSocket::UnconnectedState, AnswerMs);

    CanProxyPeerProcess peer;
    QVERIFY2(!peer.start(port).isEmpty(), qPrintable(peer.errorOutput()));
    peer.call(41, QStringLiteral("version"), {{"id", 0}});
    QCOMPARE(response(peer.nextLine()).value(QLatin1String("serial")).toInt(), 41);
    // A client that comes later and stays silent is dropped after the limit; the one that asked
    // stays through the same time.
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(late.waitForConnected(5000));
    QTRY_COMPARE_WITH_TIMEOUT(server.log().count(QLatin1String("sent no request within 500 ms: dropped")), 17, AnswerMs);
    peer.call(42, QStringLiteral("version"), {{"id", 0}});
    QCOMPARE(response(peer.nextLine()).value(QLatin1String("serial")).toInt(), 42);
}

// Without --port the server takes the proxy client's default port; another program on the
// machine may hold it, so either way the log names it.
void CanProxyServerTest::defaultPortIsTheClients()
{
    CanMonitorProcess server;
    QVERIFY(server.start({QStringLiteral("--server"), QStringLiteral("--no-watchdog"),
                          QStringLiteral("--channel=%1").arg(m_channel)}));
    const QString port = server.waitForLog(
        QRegularExpression{QStringLiteral(R"((?:Listening at \S+, port|Could not listen at port) (\d+))")}, 10000);
    QCOMPARE(port, QStringLiteral("6780"));
}

QTEST_GUILESS_MAIN(CanProxyServerTest)
#include "tst_canproxyserver.moc"
