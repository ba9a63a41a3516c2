// The tester library's main road through the CAN proxy server: the proxy client (chosen
// by QVV_CANPROXY, as the core library's is) talks to valkorn-canmonitor --server, whose
// channel is a virtual channel with the simulated control unit on it. The binding is
// chosen once per process, so this is a program of its own.
#include "canlibvirtual.h"
#include "canmonitorprocess.h"
#include "canproxy.h"
#include "dtstesthost.h"
#include "kvaser.h"
#include "mainroad.h"
#include "simecuprocess.h"

#include <QTest>

class CanProxyServerRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainRoadThroughServer();

private:
    int m_channel = -1;
    SimEcuProcess m_peer;
    CanMonitorProcess m_server;
};

void CanProxyServerRoadTest::initTestCase()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    const QString canlib = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcanlib.so"));
    QVERIFY2(!m_peer.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"), canlib})
                  .isEmpty(),
             qPrintable(m_peer.errorOutput()));
    QVERIFY(m_server.start({QStringLiteral("--server"), QStringLiteral("--port=0"), QStringLiteral("--no-watchdog"),
                            QStringLiteral("--channel=%1").arg(m_channel)}));
    const QString port = m_server.waitForLog(QRegularExpression{QStringLiteral(R"(Listening at \S+, port (\d+))")}, 10000);
    QVERIFY2(!port.isEmpty(), qPrintable(m_server.log()));

    // Before the first CANlib call of the process: the binding reads it once.
    qputenv("QVV_CANPROXY", "127.0.0.1:" + port.toLatin1());
    QVERIFY(ValkornDts::Kvaser::isAvailable());
    QVERIFY(ValkornDts::Proxy::instance());
}

void CanProxyServerRoadTest::cleanupTestCase()
{
    deinitDiagnosticTestServer();
    m_peer.stop();
    m_server.stop();
    vbusReleaseChannel(m_channel);
}

void CanProxyServerRoadTest::mainRoadThroughServer()
{
    DtsTestHost &host = DtsTestHost::instance();
    // The proxy's one channel is the server's.
    qvvCanSetInterfaceChannel(0);
    QCOMPARE(initDiagnosticTestServer(host.callbacks(), DTS_CHANNEL_CAN), 0);
    QVERIFY(host.waitFor(QStringLiteral("Ready")).isValid());
    checkMainRoad(m_peer, {true, true});
}

QTEST_GUILESS_MAIN(CanProxyServerRoadTest)
#include "tst_canproxyserverroad.moc"
