// valkorn-canmonitor streaming a virtual CAN channel: frames played on the channel by this
// test as the tool's JSON lines (checked against Python's json), status lines of a quiet
// bus, the heartbeat on standard input and the exit codes.
#include "canlib.h"
#include "canlibvirtual.h"
#include "canmonitorprocess.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Status lines have no "message", so takeLine() with this test reads past them.
bool isFrameLine(const QByteArray &line)
{
    return line.contains("\"message\"");
}

// Python's reading of the line, written back compact with sorted keys: equal to the line
// when the tool writes exactly that form.
QByteArray pythonRoundTrip(const QByteArray &line)
{
    // Python reads to the end of its input, so the write channel has to be closed before the wait.
    // On a timeout the result is empty, which matches no line.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys; o=json.loads(sys.stdin.read()); "
                                 "sys.stdout.write(json.dumps(o, separators=(',', ':'), sort_keys=True))")});
    python.write(line);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000))
        return {};
    return python.readAllStandardOutput();
}

} // namespace

// Shares one reserved virtual channel and one open handle, m_player, among the tests; each starts
// its own monitor process, which its destructor kills if it still runs. The handle plays the
// frames and also gives the time that the tool's timestamps are compared with.
class CanMonitorToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void framesBecomeLines();
    void quietBusGivesStatusLines();
    void heartbeatKeepsItRunning();
    void endsWithoutHeartbeat();
    void setUpFailuresExitWithOne_data();
    void setUpFailuresExitWithOne();

private:
    unsigned int now() const;

    int m_channel = -1;
    canHandle m_player = -1;
};

void CanMonitorToolTest::initTestCase()
{
    m_channel = vbusReserveChannel(60000);
    QVERIFY2(m_channel >= 0, "no free virtual CAN channel");
    m_player = canOpenChannel(m_channel, canOPEN_ACCEPT_VIRTUAL);
    QVERIFY(m_player >= 0);
    QCOMPARE(canSetBusParams(m_player, canBITRATE_250K, 0, 0, 0, 0, 0), canOK);
    QCOMPARE(canBusOn(m_player), canOK);
    // Sets the timer unit of this handle to 100 microseconds, hence the factor 100 wherever now()
    // meets deviceTimeUs: a reading of 1234 is 123400 us.
    quint32 scale = 100;
    QCOMPARE(canIoCtl(m_player, canIOCTL_SET_TIMER_SCALE, &scale, sizeof scale), canOK);
}

void CanMonitorToolTest::cleanupTestCase()
{
    // The handle is closed before the channel under it is given back.
    canClose(m_player);
    vbusReleaseChannel(m_channel);
}

unsigned int CanMonitorToolTest::now() const
{
    unsigned int time = 0;
    kvReadTimer(m_player, &time);
    return time;
}

void CanMonitorToolTest::framesBecomeLines()
{
    CanMonitorProcess monitor;
    // No heartbeat is written in this test, so the watchdog has to be off.
    QVERIFY(monitor.start({QStringLiteral("--channel=%1").arg(m_channel), QStringLiteral("--no-watchdog")}));
    // The channel is open once the first status line comes.
    QVERIFY2(!monitor.takeLine([](const QByteArray &) { return true; }).isEmpty(), qPrintable(monitor.log()));

    // The two readings enclose both writes. With 500 before and 503 after, the frame's time must
    // lie from 50000 to 50300 us.
    const unsigned int before = now();
    unsigned char payload[] = {0x01, 0x02, 0x0A};
    QCOMPARE(canWrite(m_player, 0x1F070C28, payload, sizeof payload, canMSG_EXT), canOK);
    QCOMPARE(canWrite(m_player, 0x7E8, nullptr, 0, canMSG_STD), canOK);
    const unsigned int after = now();

    const QByteArray first = monitor.takeLine(isFrameLine);
    QVERIFY2(!first.isEmpty(), qPrintable(monitor.log()));
    QVERIFY(first.endsWith('\n'));
    // The parse loses the line end, so it is taken off the original too.
    QCOMPARE(pythonRoundTrip(first), first.chopped(1));
    const QJsonObject frame = QJsonDocument::fromJson(first).object();
    const qint64 time = qint64(frame.value(QLatin1String("deviceTimeUs")).toDouble());
    QVERIFY2(time >= qint64(before) * 100 && time <= qint64(after) * 100,
             qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(time).arg(before * 100ll).arg(after * 100ll)));
    // Fixes the exact form: keys sorted, data as lower-case hex pairs with spaces, the identifier
    // in decimal. 0x1F070C28 is 520555560, and flag 4 is canMSG_EXT.
    QCOMPARE(first, QStringLiteral(R"({"deviceTimeUs":%1,"message":{"data":"01 02 0a","flag":4,"id":520555560},)"
                                   R"("status":0})" "\n").arg(time).toUtf8());

    // The second frame played is the next frame line. Without data it still has a "data" member,
    // an empty string, and flag 2 is canMSG_STD.
    const QJsonObject empty = QJsonDocument::fromJson(monitor.takeLine(isFrameLine)).object();
    QCOMPARE(empty.value(QLatin1String("message")).toObject(),
             (QJsonObject{{"data", ""}, {"flag", 2}, {"id", 0x7E8}}));
}

void CanMonitorToolTest::quietBusGivesStatusLines()
{
    CanMonitorProcess monitor;
    QVERIFY(monitor.start({QStringLiteral("--channel=%1").arg(m_channel), QStringLiteral("--no-watchdog")}));
    const unsigned int before = now();
    // Takes the very first line, whatever it is: this test plays no frame, so it has to be a
    // status line.
    const QByteArray line = monitor.takeLine([](const QByteArray &) { return true; });
    QVERIFY2(!line.isEmpty(), qPrintable(monitor.log()));
    const QJsonObject status = QJsonDocument::fromJson(line).object();
    // A missing status would read as 0, which is canOK, and fail here too.
    QCOMPARE(status.value(QLatin1String("status")).toInt(), canERR_NOMSG);
    QVERIFY(!status.contains(QLatin1String("message")));
    QVERIFY(qint64(status.value(QLatin1String("deviceTimeUs")).toDouble()) >= qint64(before) * 100);
}

void CanMonitorToolTest::heartbeatKeepsItRunning()
{
    CanMonitorProcess monitor;
    QVERIFY(monitor.start({QStringLiteral("--channel=%1").arg(m_channel)}));
    // Beats only while this thread's event loop runs, which finished.wait() below sees to.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&monitor] { monitor.process().write("PING\n"); });
    heartbeat.start(1000);
    QSignalSpy finished{&monitor.process(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished)};
    // Well past the 5 s a tool without heartbeat lives.
    QVERIFY(!finished.wait(7000));
    QCOMPARE(monitor.process().state(), QProcess::Running);
    heartbeat.stop();
    // End of input: the heartbeat stops for good and the watchdog ends the tool.
    monitor.process().closeWriteChannel();
    QVERIFY(monitor.process().waitForFinished(30000));
    QCOMPARE(monitor.process().exitStatus(), QProcess::NormalExit);
    // Ending by the watchdog is a normal end, with code 0, unlike the 1 of a failed set-up.
    QCOMPARE(monitor.process().exitCode(), 0);
}

void CanMonitorToolTest::endsWithoutHeartbeat()
{
    CanMonitorProcess monitor;
    QElapsedTimer clock;
    // Started before the process, so the time measured is never shorter than the tool's life; a
    // slow start only adds to it.
    clock.start();
    QVERIFY(monitor.start({QStringLiteral("--channel=%1").arg(m_channel)}));
    // Ends by itself, and not before the 5 s without heartbeat are over; how much later
    // depends on how busy the machine is, so only the wait bounds it.
    QVERIFY(monitor.process().waitForFinished(30000));
    const qint64 lived = clock.elapsed();
    QCOMPARE(monitor.process().exitCode(), 0);
    QVERIFY2(lived >= 5000, qPrintable(QStringLiteral("ended after %1 ms").arg(lived)));
}

// Each row gives the arguments and a piece of the log that must appear. The row for channel 99
// stops at the colon, so the reason that follows is left open. 70000 is a number, but above 65535,
// the highest port.
void CanMonitorToolTest::setUpFailuresExitWithOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("logged");
    QTest::newRow("missing channel") << QStringList{QStringLiteral("--channel=99")}
                                     << QStringLiteral("Could not open CAN channel 99: ");
    QTest::newRow("channel not a number") << QStringList{QStringLiteral("--channel=x")}
                                          << QStringLiteral("Invalid CAN channel: x");
    QTest::newRow("port not a number") << QStringList{QStringLiteral("--server"), QStringLiteral("--port=http")}
                                       << QStringLiteral("Invalid TCP/IP port: http");
    QTest::newRow("port out of range") << QStringList{QStringLiteral("--server"), QStringLiteral("--port=70000")}
                                       << QStringLiteral("Invalid TCP/IP port: 70000");
    QTest::newRow("listen address not an address")
        << QStringList{QStringLiteral("--server"), QStringLiteral("--listen=nowhere")}
        << QStringLiteral("Invalid listen address: nowhere");
}

void CanMonitorToolTest::setUpFailuresExitWithOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, logged);
    CanMonitorProcess monitor;
    // With the watchdog off, a set-up that wrongly succeeded would keep the tool running and fail
    // the wait below, rather than end it after 5 s.
    QVERIFY(monitor.start(arguments << QStringLiteral("--no-watchdog")));
    QVERIFY(monitor.process().waitForFinished(30000));
    QCOMPARE(monitor.process().exitCode(), 1);
    QVERIFY2(monitor.log().contains(logged), qPrintable(monitor.log()));
}

// Gives the tests a QCoreApplication without a display: the timer and the signal spy need its
// event loop, and CanMonitorProcess its directory to find the program.
QTEST_GUILESS_MAIN(CanMonitorToolTest)
#include "tst_canmonitortool.moc"
