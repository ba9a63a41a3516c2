/*
 * Drives the tester library through one fixed conversation with the simulated unit and compares
 * both ends of it. Requests go out through the library's C functions; their outcome comes back as
 * host events, which DtsTestHost hands out by name, while the unit reports what it saw as JSON
 * events. The UDS part runs first and the event-logger part follows only if nothing has failed.
 * Rules and replies are set on the unit and synced before the request that depends on them,
 * otherwise the request could overtake them.
 */
#include "mainroad.h"

#include "dtstesthost.h"
#include "simecuprocess.h"

#include <QJsonObject>
#include <QTest>

namespace {

// Byte i holds the low eight bits of i, so the pattern starts again after 256 bytes: in a 300-byte
// pattern the last byte, index 299, is 0x2B. A lost or swapped piece therefore shows up in a
// comparison.
QByteArray pattern(int length)
{
    QByteArray bytes(length, 0);
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i & 0xFF);
    return bytes;
}

// Matches on the event's name and on one further key, so events of the same name with another
// value are passed over. Callers recognise a timeout by an empty object.
QJsonObject peerEvent(SimEcuProcess &peer, const QString &name, const QString &key,
                      const QJsonValue &value, int timeoutMs = 5000)
{
    return peer.waitFor([&](const QJsonObject &event) {
        return event.value(QLatin1String("event")).toString() == name && event.value(key) == value;
    }, timeoutMs);
}

void checkUds(SimEcuProcess &peer, const MainRoadOptions &options)
{
    DtsTestHost &host = DtsTestHost::instance();

    QVERIFY(udsStartDiagnosticSession(3));
    QCOMPARE(host.waitFor(QStringLiteral("StartDiagnosticSessionSuccessfull")).first, 3);

    QVERIFY(udsReadDataByIdentifier(0x0410));
    const QByteArray answer = host.waitFor(QStringLiteral("ReadDataByIdentifier")).data;
    // Three bytes of header, 62 04 10, and 108 bytes of pattern make 111.
    QCOMPARE(answer.size(), 111);
    QCOMPARE(answer, QByteArray::fromHex("620410") + pattern(108));

    // Twenty bytes, which with service and identifier make a request of 23: too long for a single
    // CAN frame, so the write also exercises segmented sending.
    const QByteArray value = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f1011121314");
    QVERIFY(udsWriteDataByIdentifier(0x0411, uint16(value.size()),
                                     reinterpret_cast<const uint8 *>(value.constData())));
    QCOMPARE(host.waitFor(QStringLiteral("WriteDataByIdentifier")).data, QByteArray::fromHex("6e0411"));
    QCOMPARE(peerEvent(peer, QStringLiteral("stored"), QStringLiteral("did"), 0x0411)
                 .value(QLatin1String("data")).toString(),
             QString::fromLatin1(value.toHex()));
    QVERIFY(udsReadDataByIdentifier(0x0411));
    QCOMPARE(host.waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("620411") + value);

    QVERIFY(udsReadDataByIdentifier(0x0999));
    const HostEvent negative = host.waitFor(QStringLiteral("ErrorOnLastService"));
    // A negative answer carries the refused service first and the unit's code second, here 0x31,
    // request out of range.
    QCOMPARE(negative.first, 0x22);
    QCOMPARE(negative.second, 0x31);

    if (!options.silence)
        return;
    // The rule silences one request, so the second read of 0x0100 further down is answered again.
    peer.command({{"cmd", "rule"}, {"service", 0x22}, {"did", 0x0100}, {"action", "silence"}, {"times", 1}});
    QVERIFY(peer.sync());
    QVERIFY(udsReadDataByIdentifier(0x0100));
    // A second request while the first is outstanding is refused, not queued behind it.
    QVERIFY(!udsReadDataByIdentifier(0x0100));
    const HostEvent timeout = host.waitFor(QStringLiteral("ErrorOnLastService"), 6000);
    // Without an answer there is no service to name: first is 0, unlike the 0x22 of the negative
    // answer above.
    QCOMPARE(timeout.first, 0);
    QCOMPARE(timeout.second, 0xDE);
    QVERIFY(udsReadDataByIdentifier(0x0100));
    QCOMPARE(host.waitFor(QStringLiteral("ReadDataByIdentifier")).data, QByteArray::fromHex("6201000203"));
}

void checkEventLogger(SimEcuProcess &peer)
{
    DtsTestHost &host = DtsTestHost::instance();
    // The unit picks the reply by the request's first byte. 300 bytes just fit the tester's reply
    // buffer, 301 do not.
    peer.command({{"cmd", "el-reply"}, {"channel", "current"}, {"match", "01"}, {"length", 300}});
    peer.command({{"cmd", "el-reply"}, {"channel", "current"}, {"match", "02"}, {"length", 301}});
    peer.command({{"cmd", "el-reply"}, {"channel", "legacy"}, {"match", "03"}, {"data", "aabbcc"}});
    QVERIFY(peer.sync());

    QVERIFY(eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_20));
    const QByteArray request = QByteArray::fromHex("01") + pattern(19);
    QVERIFY(eventLoggerSendMessage(reinterpret_cast<const uint8 *>(request.constData()), uint16(request.size())));
    QCOMPARE(host.waitFor(QStringLiteral("RequestTransmitted")).first, 0);
    QCOMPARE(host.waitFor(QStringLiteral("ReplyReceived"), 10000).data, pattern(300));
    QCOMPARE(peerEvent(peer, QStringLiteral("el-request"), QStringLiteral("channel"), QStringLiteral("current"))
                 .value(QLatin1String("data")).toString(),
             QString::fromLatin1(request.toHex()));
    // The tester's flow control for the long reply.
    const QJsonObject flow = peerEvent(peer, QStringLiteral("fc-received"), QStringLiteral("channel"),
                                       QStringLiteral("current"));
    QCOMPARE(flow.value(QLatin1String("bs")).toInt(), 25);
    QCOMPARE(flow.value(QLatin1String("stmin")).toInt(), 10);

    // One byte more than the reply buffer: refused with an overflow frame, and the host hears of it.
    const uint8 tooLong[] = {0x02, 0x00};
    QVERIFY(eventLoggerSendMessage(tooLong, sizeof tooLong));
    QCOMPARE(host.waitFor(QStringLiteral("EventLoggerError")).first, int(RX_ERROR_BY_TP_NOT_OK));
    QVERIFY(!peerEvent(peer, QStringLiteral("transfer-aborted"), QStringLiteral("reason"), QStringLiteral("overflow")).isEmpty());
    // The earlier reply was already taken by waitFor, so a hit here could only be a piece of the
    // refused one.
    QVERIFY(!host.waitFor(QStringLiteral("ReplyReceived"), 200).isValid());

    QVERIFY(!eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_14));
    QVERIFY(eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_19));
    const uint8 legacy[] = {0x03};
    QVERIFY(eventLoggerSendMessage(legacy, sizeof legacy));
    QCOMPARE(host.waitFor(QStringLiteral("ReplyReceived")).data, QByteArray::fromHex("aabbcc"));
    QVERIFY(!peerEvent(peer, QStringLiteral("el-request"), QStringLiteral("channel"), QStringLiteral("legacy")).isEmpty());
    eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_20);
}

} // namespace

void checkMainRoad(SimEcuProcess &peer, const MainRoadOptions &options)
{
    checkUds(peer, options);
    // A failing QVERIFY or QCOMPARE leaves just the function it stands in, so the failure has to
    // be asked for here before going on.
    if (QTest::currentTestFailed() || !options.eventLogger)
        return;
    checkEventLogger(peer);
}
