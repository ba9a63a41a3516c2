// The wrapper of valkorn-canmonitor: its reading of the tool's lines (frames, status lines,
// and the lines it drops) and the real tool streaming a virtual CAN channel that this test
// plays frames on, kept alive by the heartbeat.
#include "canframeplayer.h"
#include "canmonitorwrapper.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using OrvoControl::Can::KvaserClock;
using OrvoControl::Tools::CanMonitor;

namespace {

// Turns a plain microsecond count into the clock's time point, so that the rows can hold bare
// numbers and compare them with time_since_epoch().count().
KvaserClock::time_point at(qint64 microseconds)
{
    return KvaserClock::time_point{KvaserClock::duration{microseconds}};
}

} // namespace

// Each slot builds its own CanMonitor, but KvaserClock's current time is static and outlives them.
// A slot that checks the clock therefore sets it to a known value first.
class TestCanMonitorWrapper : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void argumentsNameTheChannel();
    void streamsPlayedFrames();
    void heartbeatKeepsToolRunning();
};

// A clock of -1 means that the line left the clock alone, since readsLines() sets it to -1 before
// every row. An empty warning means that no warning is expected.
void TestCanMonitorWrapper::readsLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("frames");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<QString>("warning");

    // 3000000000 us is above the signed 32-bit limit of 2147483647, so a time squeezed into an int
    // would show here. The id 419361024 is 0x18FEF100, and the blank between the data bytes is
    // skipped.
    QTest::newRow("frame beyond 32-bit time")
        << QByteArray(R"({"deviceTimeUs":3000000000,"message":{"data":"01 02","flag":4,"id":419361024},"status":0})")
        << true << 1 << 0x18FEF100u << QByteArray::fromHex("0102") << qint64(3000000000) << QString();
    // The fields "flag" and "status" may be absent, and the hex digits may be lower case and
    // unseparated.
    QTest::newRow("frame without blanks")
        << QByteArray(R"({"deviceTimeUs":10,"message":{"id":291,"data":"0aff"}})") << true << 1 << 0x123u
        << QByteArray::fromHex("0aff") << qint64(10) << QString();
    // No data bytes still make a frame: it is announced with an empty array, unlike a line without
    // "message".
    QTest::newRow("empty frame") << QByteArray(R"({"deviceTimeUs":11,"message":{"id":2024,"data":""}})") << true << 1
                                 << 0x7E8u << QByteArray() << qint64(11) << QString();
    // Without a "message" the line is still valid: it announces no frame but moves the clock to
    // 12.
    QTest::newRow("status line") << QByteArray(R"({"deviceTimeUs":12,"status":-2})") << true << 0 << 0u
                                 << QByteArray() << qint64(12) << QString();
    // Digits in a JSON string do not count as a time. The warning quotes the whole line, so the
    // expected text repeats it.
    QTest::newRow("time as text") << QByteArray(R"({"deviceTimeUs":"13","status":0})") << false << 0 << 0u
                                  << QByteArray() << qint64(-1)
                                  << QStringLiteral("Received data does not contain a valid device timestamp: "
                                                    R"({"deviceTimeUs":"13","status":0})");
    QTest::newRow("not json") << QByteArray("PONG") << false << 0 << 0u << QByteArray() << qint64(-1)
                              << QStringLiteral("Received data that is not a valid JSON object: PONG");
    QTest::newRow("array") << QByteArray("[1,2]") << false << 0 << 0u << QByteArray() << qint64(-1)
                           << QStringLiteral("Received data that is not a valid JSON object: [1,2]");
    // A line with any bad field is dropped whole: no frame, and the clock stays where it was.
    const QString badTime = QStringLiteral("Received data does not contain a valid device timestamp: ");
    const QString badFrame = QStringLiteral("Received data does not contain a valid messageId or messageData: ");
    // Adds a row for a line that must be refused. The id and data columns are only fillers,
    // because readsLines() returns before reading them when no frame is expected.
    const auto dropped = [&](const char *name, const QByteArray &line, const QString &warning) {
        QTest::newRow(name) << line << false << 0 << 0u << QByteArray() << qint64(-1)
                            << warning + QString::fromLatin1(line);
    };
    dropped("id as text", R"({"deviceTimeUs":14,"message":{"id":"291","data":"00"}})", badFrame);
    dropped("negative id", R"({"deviceTimeUs":14,"message":{"id":-1,"data":"00"}})", badFrame);
    // 536870912 is 2^29, one more than the highest 29-bit id; the row "64 bytes" holds the
    // accepted neighbour 536870911.
    dropped("id beyond 29 bits", R"({"deviceTimeUs":14,"message":{"id":536870912,"data":"00"}})", badFrame);
    dropped("id beyond 64 bits", R"({"deviceTimeUs":14,"message":{"id":1e30,"data":"00"}})", badFrame);
    dropped("id with a fraction", R"({"deviceTimeUs":14,"message":{"id":2.5,"data":"00"}})", badFrame);
    dropped("non-hex data", R"({"deviceTimeUs":14,"message":{"id":291,"data":"0g"}})", badFrame);
    // Three hex digits make one byte and a half; the whole frame is refused instead of being cut
    // to one byte.
    dropped("half a byte", R"({"deviceTimeUs":14,"message":{"id":291,"data":"01 2"}})", badFrame);
    // 130 hex digits are 65 bytes, one over the limit.
    dropped("more than 64 bytes", R"({"deviceTimeUs":14,"message":{"id":291,"data":")" + QByteArray(130, 'a') + R"("}})",
            badFrame);
    // A "message" of the wrong type is an error, whereas an absent one makes a status line.
    dropped("message not an object", R"({"deviceTimeUs":14,"message":[291]})", badFrame);
    dropped("negative time", R"({"deviceTimeUs":-5,"status":-2})", badTime);
    dropped("time beyond 64 bits", R"({"deviceTimeUs":1e300,"status":-2})", badTime);
    dropped("time with a fraction", R"({"deviceTimeUs":0.5,"status":-2})", badTime);
    // Both upper limits at once: id 2^29 - 1 = 0x1FFFFFFF and 128 hex digits for 64 bytes.
    QTest::newRow("64 bytes") << QByteArray(R"({"deviceTimeUs":15,"message":{"id":536870911,"data":")")
                                         + QByteArray(128, 'f') + R"("}})"
                              << true << 1 << 0x1FFFFFFFu << QByteArray(64, char(0xFF)) << qint64(15) << QString();
}

void TestCanMonitorWrapper::readsLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(int, frames);
    QFETCH(quint32, id);
    QFETCH(QByteArray, data);
    QFETCH(qint64, clock);
    QFETCH(QString, warning);

    // The clock keeps the value of the row before, so it is put back to -1; otherwise a dropped
    // line could not be told from one that set the time.
    KvaserClock::setCurrentTime(at(-1));
    CanMonitor monitor{0};
    QSignalSpy received{&monitor, &CanMonitor::messageReceived};
    // The clock is set after the frame went out: a receiver still sees the older time.
    QList<qint64> clockAtFrame;
    connect(&monitor, &CanMonitor::messageReceived, this,
            [&clockAtFrame] { clockAtFrame.append(KvaserClock::now().time_since_epoch().count()); });
    // The expectation has to stand before the line is handled. Qt Test also fails the row if the
    // announced warning never comes.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    // The line goes in with its line end. The checks follow without an event loop in between, so
    // the signal and the clock must have been dealt with when handleLine() returns.
    QCOMPARE(monitor.handleLine(line + '\n'), valid);
    QCOMPARE(received.size(), frames);
    QCOMPARE(KvaserClock::now().time_since_epoch().count(), clock);
    // Status lines and dropped lines have no signal arguments to look at; first() on the empty spy
    // would be invalid.
    if (frames == 0)
        return;
    QCOMPARE(received.first().at(0).value<KvaserClock::time_point>().time_since_epoch().count(), clock);
    QCOMPARE(received.first().at(1).value<quint32>(), id);
    QCOMPARE(received.first().at(2).toByteArray(), data);
    QCOMPARE(clockAtFrame, QList<qint64>{-1});
}

void TestCanMonitorWrapper::argumentsNameTheChannel()
{
    const CanMonitor monitor{7};
    QCOMPARE(monitor.arguments(), QStringList{QStringLiteral("--channel=7")});
    QCOMPARE(monitor.name(), QStringLiteral("valkorn-canmonitor"));
    // Checked here without starting anything, so an absent tool is named plainly instead of
    // showing up as a failed start in the streaming tests.
    QVERIFY2(CanMonitor::isAvailable(), "valkorn-canmonitor is not beside the test");
}

void TestCanMonitorWrapper::streamsPlayedFrames()
{
    // The player picks the virtual channel and the monitor is then pointed at the same one, so the
    // player has to exist first.
    CanFramePlayer player;
    QVERIFY2(player.isReady(), "no free virtual CAN channel");
    CanMonitor monitor{player.channel()};
    QSignalSpy received{&monitor, &CanMonitor::messageReceived};
    QVERIFY(monitor.start());
    // Status lines move the clock: the channel is open once it is set.
    KvaserClock::setCurrentTime(at(0));
    // Any status line with a time other than 0 ends the wait. Playing earlier could send frames
    // before the tool listens on the channel.
    QTRY_VERIFY_WITH_TIMEOUT(KvaserClock::now().time_since_epoch().count() != 0, 10000);

    // One 29-bit id with the full 8 bytes, then the highest 11-bit id without data: the real
    // tool's output has to carry both kinds.
    QVERIFY(player.play(0x18FEF100, QByteArray::fromHex("1122334455667788")));
    QVERIFY(player.play(0x7FF, {}));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 10000);
    QCOMPARE(received.at(0).at(1).value<quint32>(), 0x18FEF100u);
    QCOMPARE(received.at(0).at(2).toByteArray(), QByteArray::fromHex("1122334455667788"));
    QCOMPARE(received.at(1).at(1).value<quint32>(), 0x7FFu);
    QCOMPARE(received.at(1).at(2).toByteArray(), QByteArray());
    const auto first = received.at(0).at(0).value<KvaserClock::time_point>();
    // The times may be equal but must not run backwards; their actual values depend on the device
    // and are not checked.
    QVERIFY(received.at(1).at(0).value<KvaserClock::time_point>() >= first);

    // The spy is in place before kill(), so the end of the process cannot slip by unseen.
    QSignalSpy finished{&monitor, &CanMonitor::finished};
    monitor.kill();
    QVERIFY(finished.wait(5000));
    QVERIFY(!monitor.isRunning());
}

// The tool ends itself 5 s after the last line on its input; the heartbeat goes on while
// this thread is held up (a large screen built on a slow machine).
void TestCanMonitorWrapper::heartbeatKeepsToolRunning()
{
    CanFramePlayer player;
    QVERIFY2(player.isReady(), "no free virtual CAN channel");
    CanMonitor monitor{player.channel()};
    QSignalSpy finished{&monitor, &CanMonitor::finished};
    QSignalSpy received{&monitor, &CanMonitor::messageReceived};
    QVERIFY(monitor.start());
    // 8 s is well past the tool's limit of 5 s. sleep() stops this thread's event loop too, so a
    // heartbeat driven by a timer of this thread would fall silent and the tool would end;
    // QTest::qWait() here would hide that.
    QThread::sleep(8);
    // Let an ended tool show.
    QTest::qWait(500);
    QVERIFY2(finished.isEmpty(), "the tool ended while this thread was held up");
    QVERIFY(monitor.isRunning());
    // A running process alone is not enough: a frame has to come through to show that the tool
    // still streams.
    QVERIFY(player.play(0x18FEF100, QByteArray::fromHex("11")));
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 10000);
    QCOMPARE(received.last().at(1).value<quint32>(), 0x18FEF100u);
    monitor.kill();
    QVERIFY(finished.wait(5000));
}

QTEST_GUILESS_MAIN(TestCanMonitorWrapper)
#include "tst_canmonitorwrapper.moc"
