// The CAN proxy client: every CANlib call of this process goes to a proxy server on
// 127.0.0.1 (the simulated control unit serving the proxy protocol), including the whole
// main road of the tester library. The binding is chosen once per process, so this is a
// program of its own.
#include "canproxy.h"
#include "dtstesthost.h"
#include "kvaser.h"
#include "mainroad.h"
#include "simecuprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>

namespace {

// Gives an empty string for an event without a "line" entry, so the event matches none of the
// expected texts.
QString line(const QJsonObject &event)
{
    return event.value(QLatin1String("line")).toString();
}

} // namespace

// The test functions share one proxy connection and one unit process, and Qt Test runs them in the
// order of declaration. firstCallIsVersion has to stay first, because it expects serial number 1.
class CanProxyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstCallIsVersion();
    void configurationIsAnsweredLocally_data();
    void configurationIsAnsweredLocally();
    void channelDataComesFromServer();
    void pushedFrameIsRead();
    void keepsFramesAndCountsDrops();
    void mainRoadThroughProxy();
    void overlongLineDropsConnection_data();
    void overlongLineDropsConnection();

private:
    SimEcuProcess m_peer;
};

void CanProxyTest::initTestCase()
{
    const QJsonObject ready = m_peer.start({QStringLiteral("--proxy"), QStringLiteral("127.0.0.1:0")});
    QVERIFY2(!ready.isEmpty(), qPrintable(m_peer.errorOutput()));
    // Before the first CANlib call of the process: the binding reads it once.
    qputenv("QVV_CANPROXY", "127.0.0.1:" + QByteArray::number(ready.value(QLatin1String("port")).toInt()));
    // Loading the binding connects to the server, which the unit confirms with its proxy-client
    // event. No call line is sent yet, so the numbering still starts in the first test.
    QVERIFY(ValkornDts::Kvaser::isAvailable());
    QVERIFY(ValkornDts::Proxy::instance());
    QVERIFY(!m_peer.waitFor(QStringLiteral("proxy-client")).isEmpty());
}

void CanProxyTest::cleanupTestCase()
{
    // The tester goes first, while its server is still there to talk to.
    deinitDiagnosticTestServer();
    m_peer.stop();
}

void CanProxyTest::firstCallIsVersion()
{
    QCOMPARE(canGetVersionEx(1), 0x050000u);
    // Compares the whole line, which fixes the key order and the spacing of the protocol along
    // with its content.
    QCOMPARE(line(m_peer.waitFor(QStringLiteral("proxy-line"))),
             QStringLiteral(R"({"call":{"arguments":{"id":1},"method":"version","serial":1}})"));
}

// The CANlib calls run here, while the rows are built; the test function merely compares the
// stored results. Row order matters: channel 0 is opened first and gives handle 0, which the later
// rows use.
void CanProxyTest::configurationIsAnsweredLocally_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("expected");
    int count = 0;
    unsigned int time = 0;
    QTest::newRow("open channel 0") << canOpenChannel(0, canOPEN_ACCEPT_VIRTUAL) << 0;
    QTest::newRow("open channel 1") << canOpenChannel(1, canOPEN_ACCEPT_VIRTUAL) << canERR_NOTFOUND;
    QTest::newRow("bus on handle 0") << canBusOn(0) << canOK;
    QTest::newRow("bus on handle 3") << canBusOn(3) << canERR_INVHANDLE;
    QTest::newRow("filter") << canSetAcceptanceFilter(0, 0x7E8, 0x7FF, 0) << canOK;
    // Folds status and count into one number: a failed call gives -99 and cannot pass for the
    // expected count of 1.
    QTest::newRow("channel count") << (canGetNumberOfChannels(&count) == canOK ? count : -99) << 1;
    QTest::newRow("timer") << kvReadTimer(0, &time) << canOK;
    QTest::newRow("timer into null") << kvReadTimer(0, nullptr) << canERR_PARAM;
    QTest::newRow("read from handle 2") << canRead(2, nullptr, nullptr, nullptr, nullptr, nullptr)
                                        << canERR_INVHANDLE;
}

void CanProxyTest::configurationIsAnsweredLocally()
{
    QFETCH(int, status);
    QFETCH(int, expected);
    QCOMPARE(status, expected);
    // None of these reached the server.
    QVERIFY(m_peer.sync());
    // After the sync a line sent earlier would already be recorded, so looking without waiting is
    // enough.
    QVERIFY(m_peer.waitFor(QStringLiteral("proxy-line"), 0).isEmpty());
}

void CanProxyTest::channelDataComesFromServer()
{
    char buffer[16];
    // Filled with 'x' so that sixteen zeros afterwards prove that the call wrote the whole buffer.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    QCOMPARE(canGetChannelData(0, canCHANNELDATA_DEVDESCR_ASCII, buffer, sizeof buffer), canOK);
    QCOMPARE(QByteArray(buffer, sizeof buffer), QByteArray(16, '\0'));
    QVERIFY(line(m_peer.waitFor(QStringLiteral("proxy-line")))
                .contains(QLatin1String(R"("arguments":{"id":26,"length":16},"method":"channel-data")")));
    // Channel 1 does not exist behind the proxy, the same answer that opening it gives.
    QCOMPARE(canGetChannelData(1, canCHANNELDATA_DEVDESCR_ASCII, buffer, sizeof buffer), canERR_NOTFOUND);
}

// Follows one frame from the server's line to the caller's variables: id 2024 is 0x7E8, five data
// bytes give a dlc of 5, and flag and rawtime arrive unchanged as 2 and 123. The closing canRead
// shows that reading took the frame out of the queue.
void CanProxyTest::pushedFrameIsRead()
{
    m_peer.command({{"cmd", "proxy-send"},
                    {"line", R"({"received":{"id":2024,"data":"0250030032","flag":2,"rawtime":123}})"}});
    long id = 0;
    unsigned char data[8] = {};
    unsigned int dlc = 0, flags = 0;
    unsigned long time = 0;
    QCOMPARE(canReadWait(0, &id, data, &dlc, &flags, &time, 5000), canOK);
    QCOMPARE(id, 0x7E8L);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(data), int(dlc)), QByteArray::fromHex("0250030032"));
    QCOMPARE(flags, 2u);
    QCOMPARE(time, 123ul);
    QCOMPARE(canRead(0, &id, data, &dlc, &flags, &time), canERR_NOMSG);
}

// Pushes two frames more than the queue holds. The ids count from 1, so the reads reveal which
// frames were given up: the oldest two, and reading starts at id 3.
void CanProxyTest::keepsFramesAndCountsDrops()
{
    // A C callback takes a lambda only if it captures nothing, hence the statics. They are atomic
    // because the callback may run on the proxy's own thread.
    static std::atomic<int> notified{0};
    static std::atomic<unsigned> lastEvent{0};
    auto callback = [](canHandle, void *, unsigned int event) {
        // Stored before the count goes up, so a reader that has seen the final count also sees
        // this event.
        lastEvent = event;
        ++notified;
    };
    QCOMPARE(kvSetNotifyCallback(0, callback, nullptr, canNOTIFY_RX), canOK);
    const auto proxy = ValkornDts::Proxy::instance();
    const quint64 droppedBefore = proxy->droppedFrames();
    const int pushed = ValkornDts::Proxy::CanProxy::ReceivedCapacity + 2;
    for (int i = 1; i <= pushed; ++i) {
        m_peer.command({{"cmd", "proxy-send"},
                        {"line", QStringLiteral(R"({"received":{"id":%1,"data":"01","flag":4}})").arg(i)}});
    }
    // The callback comes for the frames that push out an older one too, so the count reaches the
    // full number pushed.
    QTRY_COMPARE_WITH_TIMEOUT(notified.load(), pushed, 10000);
    QCOMPARE(lastEvent.load(), unsigned(canEVENT_RX));
    // Measured as a difference, since the proxy object and its counter outlive a single test.
    QCOMPARE(proxy->droppedFrames() - droppedBefore, quint64(2));
    QCOMPARE(kvSetNotifyCallback(0, nullptr, nullptr, canNOTIFY_NONE), canOK);

    for (int expected = 3; expected <= pushed; ++expected) {
        long id = 0;
        QCOMPARE(canRead(0, &id, nullptr, nullptr, nullptr, nullptr), canOK);
        QCOMPARE(id, long(expected));
    }
    QCOMPARE(canRead(0, nullptr, nullptr, nullptr, nullptr, nullptr), canERR_NOMSG);
}

void CanProxyTest::mainRoadThroughProxy()
{
    DtsTestHost &host = DtsTestHost::instance();
    qvvCanSetInterfaceChannel(0);
    QCOMPARE(initDiagnosticTestServer(host.callbacks(), DTS_CHANNEL_CAN), 0);
    QVERIFY(host.waitFor(QStringLiteral("Ready")).isValid());
    // The test's thread runs no event loop while it waits below: the proxy's own thread
    // carries the traffic.
    checkMainRoad(m_peer, {true, true});
    // checkMainRoad returns normally even after a failed comparison inside it.
    if (QTest::currentTestFailed())
        return;

    // The session request as it crossed the wire: id 2016 is 0x7E0, and 02 10 03 is filled up to
    // eight bytes with aa. The serial stays open, as it depends on how many calls went before.
    const QRegularExpression sessionRequest(QStringLiteral(
        R"(^\{"call":\{"arguments":\{"data":"021003aaaaaaaaaa","flag":2,"id":2016\},"method":"write","serial":\d+\}\}$)"));
    const QJsonObject written = m_peer.waitFor([&](const QJsonObject &event) {
        return sessionRequest.match(line(event)).hasMatch();
    }, 0);
    QVERIFY2(!written.isEmpty(), "no write line of the session request");
    // Id 520556584 is 0x1F071028, sent with the extended flag 4. The data opens with 10 14, the
    // first frame of a 20-byte request (0x14), followed by its first six bytes, which are twelve
    // hex digits.
    const QRegularExpression eventLoggerRequest(QStringLiteral(
        R"(^\{"call":\{"arguments":\{"data":"1014[0-9a-f]{12}","flag":4,"id":520556584\},"method":"write","serial":\d+\}\}$)"));
    QVERIFY(!m_peer.waitFor([&](const QJsonObject &event) {
                       return eventLoggerRequest.match(line(event)).hasMatch();
                   }, 0).isEmpty());
}

// Both rows go just past the limit in a different way: in one the line end never comes, in the
// other it does come, but after one byte too many.
void CanProxyTest::overlongLineDropsConnection_data()
{
    const QByteArray overlong(ValkornDts::Proxy::CanProxy::MaxLineBytes + 1, 'x');
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no line end") << overlong + overlong;
    QTest::newRow("line end one byte too late") << overlong + '\n';
}

// A peer whose line never ends is no proxy server: the client gives it up instead of
// keeping its bytes.
void CanProxyTest::overlongLineDropsConnection()
{
    QFETCH(QByteArray, bytes);
    // A server of its own and a separate CanProxy keep this test away from the connection the
    // process-wide instance uses.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    auto *socket = new QTcpSocket;
    socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(socket->waitForConnected(5000));
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *peer = server.nextPendingConnection();
    ValkornDts::Proxy::CanProxy proxy{socket};
    QVERIFY(proxy.isConnected());

    // Announced before the bytes are sent. Qt Test also fails the test if the announced message
    // never appears, so the log line is checked as well.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("sent a line longer than 65536 bytes; "
                                                                          "closing the connection$")));
    peer->write(bytes);
    // The QTRY macros run the event loop while they wait, which is what moves the bytes between
    // two sockets in this thread.
    QTRY_VERIFY_WITH_TIMEOUT(!proxy.isConnected(), 5000);
    // The other end must see the connection go down too, not just the proxy's own state change.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, 5000);
}

QTEST_GUILESS_MAIN(CanProxyTest)

#include "tst_canproxy.moc"
