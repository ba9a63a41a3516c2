// The frames of remote-control mode: the Orvo2 control frame and the parser of the control
// unit's answers, the Orvo3 link frames with their checksum, escaping and reader, and the
// menu and safety payloads.
#include "messagerecorder.h"
#include "crc32value.h"
#include "diagnostictroublecode.h"
#include "hdlcencoder.h"
#include "hdlcframe.h"
#include "hdlcreader.h"
#include "menuframeecutoremotecontroller.h"
#include "menuframeremotecontrollertoecu.h"
#include "remotecontrolmessage.h"
#include "remotecontrolorvo3.h"
#include "remotecontrolrequest.h"
#include "safetyframeremotecontrollertoecu.h"
#include "sensorentry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTest>

using namespace OrvoControl;
using namespace OrvoControl::Protocol;

namespace {

RemoteControlMessage::Buffer bufferOf(const QByteArray &bytes)
{
    return {bytes.cbegin(), bytes.cend()};
}

// An 'S','3' frame: functions, buttons, sensor and trouble-code bits, currents in 10 mA.
QByteArray extendedFrame(quint8 main, quint8 auxiliary, quint16 buttons, quint32 sensors, quint32 flags,
                         const QByteArray &currents)
{
    // The layout is fixed at 35 bytes: marker and sender at 0 and 1, functions at 2 and 3, buttons
    // at 4 and 5 with the high byte first, sensors from 6 and flags from 10 with the low byte
    // first, currents from 14. Mixing up the two byte orders would move a flag such as bit 27 into
    // another byte.
    QByteArray frame("S3");
    frame.append(static_cast<char>(main));
    frame.append(static_cast<char>(auxiliary));
    frame.append(static_cast<char>(buttons >> 8));
    frame.append(static_cast<char>(buttons));
    for (int i = 0; i < 4; ++i)
        frame.append(static_cast<char>(sensors >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        frame.append(static_cast<char>(flags >> (8 * i)));
    // Pads with zero bytes or cuts, so the frame keeps its length whatever the caller passes. An
    // empty array therefore means 21 currents of 0 mA.
    frame.append(currents.leftJustified(21, '\0', true));
    return frame;
}

quint32 crcOf(const QByteArray &bytes)
{
    return calculateCrc32Value(reinterpret_cast<const uchar *>(bytes.constData()), static_cast<quint32>(bytes.size()));
}

// Both the category and the warning type have to match, so a test can compare the whole list
// exactly without being disturbed by messages from other categories or of other severities. The
// texts keep the order in which the recorder holds them.
QStringList warningsOf(const MessageRecorder &recorder, const char *category)
{
    QStringList texts;
    for (const auto &message : recorder.messages()) {
        if (message.category == category && message.type == QtWarningMsg)
            texts.append(message.text);
    }
    return texts;
}

// Counts critical messages of every category. Misuse such as a sender number out of range shows up
// here, because the soft assertions log at this level instead of stopping the test.
int criticalCount(const MessageRecorder &recorder)
{
    return std::count_if(recorder.messages().cbegin(), recorder.messages().cend(),
                         [](const auto &message) { return message.type == QtCriticalMsg; });
}

// The simulated control unit of tests/peers on a pseudo-terminal, reached like a serial
// cable. What it reports about the frames it received arrives in reports().
class UnitPeer : public QObject
{
    Q_OBJECT

public:
    UnitPeer()
    {
        // The peer writes one JSON object per line. A single signal may stand for several lines,
        // hence the loop, and an incomplete line stays in the process buffer until its end
        // arrives. The object with a "pty" key names the terminal to open and is not kept as a
        // report, so the report counts in the tests cover frames alone.
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
            while (m_process.canReadLine()) {
                const auto report = QJsonDocument::fromJson(m_process.readLine()).object();
                if (report.contains("pty"))
                    openPort(report.value("pty").toString());
                else
                    m_reports.append(report);
            }
        });
        // Bytes are passed on in whatever pieces the port delivers, so a receiver has to collect
        // them itself and must not take one signal for one frame.
        connect(&m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port.readAll()); });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VALKORN_PEERS "/remotecontrolunit.py")});
    }

    ~UnitPeer() override
    {
        // The peer is asked to quit first and gets five seconds to do so; it is killed only if it
        // does not finish in that time, so a hanging peer cannot block the test run.
        command({{"cmd", "quit"}});
        m_port.close();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    bool isOpen() const { return m_port.isOpen(); }
    const QList<QJsonObject> &reports() const { return m_reports; }

    void command(const QJsonObject &command)
    {
        // The compact form contains no line breaks, so the added newline is the only one and marks
        // the end of the command.
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    }
    // The write is only queued here. The bytes leave once the event loop runs, which the QTRY
    // macros in the session tests see to while they wait.
    void send(const QByteArray &bytes) { m_port.write(bytes); }

signals:
    void received(const QByteArray &bytes);

private:
    // A failure to open only logs a warning. isOpen() then stays false, and the session test fails
    // when its wait of ten seconds runs out.
    void openPort(const QString &path)
    {
        m_port.setPortName(path);
        m_port.setBaudRate(QSerialPort::Baud57600);
        m_port.setParity(QSerialPort::EvenParity);
        if (!m_port.open(QIODevice::ReadWrite))
            qWarning("Cannot open %ls: %ls", qUtf16Printable(path), qUtf16Printable(m_port.errorString()));
    }

    QProcess m_process;
    QSerialPort m_port;
    QList<QJsonObject> m_reports;
};

// Gives the bytes as they go over the line, with escapes and a flag at each end. The encoder works
// in both directions: given a frame it encodes, given received bytes it decodes.
QByteArray encoded(const HdlcFrame &frame)
{
    HdlcEncoder encoder;
    encoder.setData(frame);
    return encoder.encodedData();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() first. A
// slot whose name ends in _data supplies the rows for the slot of the same name, which then runs
// once per row.
class tst_RemoteControlFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void checksumCheckValues();
    void frameTransmitsAsPublished();
    void escapedBytesRoundTrip();
    void damagedFramesAreInvalid_data();
    void damagedFramesAreInvalid();
    void pairingInfoKeepsLow24Bits();
    void oversizedPayloadIsRefused();
    void decodingDropsFlagsAndStrayEscapes_data();
    void decodingDropsFlagsAndStrayEscapes();

    void readerCutsFrames_data();
    void readerCutsFrames();
    void readerHasFrameCountsFlags();
    void readerBufferIsBounded();

    void menuFrameFromControlUnit();
    void menuFrameSettersTouchOnlyTheirBits();
    void payloadsOfWrongSize();
    void safetyCounterSkipsZero();

    void messageSkipsNoiseBeforeSimpleFrame();
    void messageWaitsForCompleteFrame();
    void messageDropsUnknownSender();
    void messageExtendedFrame();
    void messageTroubleCodesOnlyForExistingMotors();
    void messageSkipsDiagnosticsFrames();
    void messageResynchronisesAfterBrokenDiagnosticsFrame();

    void orvo2SessionOnPseudoTerminal();
    void orvo3SessionOnPseudoTerminal();

    void requestDefaultFrame();
    void requestWheelPositions_data();
    void requestWheelPositions();
    void requestEmergencyStopRecomputesChecksum();
    void requestRejectsBadSender();
    void requestFromControlBytes();
};

void tst_RemoteControlFrames::initTestCase()
{
    // Several cases feed misuse on purpose; its soft assertions must only log.
    qunsetenv("QT_QTESTLIB_RUNNING");
}

void tst_RemoteControlFrames::checksumCheckValues()
{
    // This is the bitwise complement of 0xCBF43926, the usual CRC-32 check value for these nine
    // digits. The function thus leaves out the final inversion, which is also why no input at all
    // yields the start value 0xFFFFFFFF.
    QCOMPARE(crcOf("123456789"), 0x340BC6D9u);
    QCOMPARE(calculateCrc32Value(nullptr, 0), 0xFFFFFFFFu);

    // The explicit length of 14 is needed because the literal contains a zero byte, at which the
    // array would otherwise end.
    auto frame = QByteArray("any frame \x7e\x7d\x00\xff", 14);
    const auto crc = crcOf(frame);
    for (int i = 0; i < 4; ++i)
        frame.append(static_cast<char>(crc >> (8 * i)));
    // Without a final inversion, running the checksum over data followed by its own checksum, low
    // byte first, ends at 0. Appending the bytes in the other order would break this property.
    QCOMPARE(crcOf(frame), 0u);
}

void tst_RemoteControlFrames::frameTransmitsAsPublished()
{
    const HdlcFrame frame{0, HdlcFrame::MessageTypeMenu, QByteArray::fromHex("0300000000")};
    // The bytes are three of pairing info, one of message type, two of payload length with the low
    // byte first (05 00), the payload and four of checksum. A frame is therefore ten bytes longer
    // than its payload, here 15 bytes for 5.
    QCOMPARE(frame.dataToTransmit().toHex(' '), QByteArray("00 00 00 0b 05 00 03 00 00 00 00 32 07 8a dc"));

    HdlcEncoder encoder;
    encoder.setData(frame);
    QCOMPARE(encoder.encodedData().toHex(' '), QByteArray("7e 00 00 00 0b 05 00 03 00 00 00 00 32 07 8a dc 7e"));
}

void tst_RemoteControlFrames::escapedBytesRoundTrip()
{
    // The payload mixes the two bytes that need escaping, 7e and 7d, with 5e and 5d, the values
    // they turn into after an escape. The plain 5e and 5d must come back unchanged because no 7d
    // stands before them.
    const HdlcFrame sent{0x123456, HdlcFrame::MessageTypeMenu, QByteArray::fromHex("7e7d037e5e5d")};
    HdlcEncoder out;
    out.setData(sent);
    const auto encoded = out.encodedData();
    // An escaped byte is sent as 7d followed by the byte XOR 0x20, so 7e becomes 7d 5e and 7d
    // becomes 7d 5d. The 03 after them passes through as it is.
    QVERIFY(encoded.contains(QByteArray::fromHex("7d5e7d5d03")));
    // The two flags at the ends are the only 7e bytes left. The reader depends on this, since it
    // cuts the stream at each flag without looking at escapes.
    QCOMPARE(encoded.count('\x7e'), 2);
    // Two flags are added, plus one extra byte for each 7e or 7d in the frame. The count is taken
    // over the whole frame, because checksum and header bytes are escaped as well.
    QCOMPARE(encoded.size(), sent.dataToTransmit().size() + 2 + sent.dataToTransmit().count('\x7e')
                                     + sent.dataToTransmit().count('\x7d'));

    HdlcEncoder in;
    in.setData(encoded);
    QCOMPARE(in.decodedData(), sent.dataToTransmit());
    bool valid = false;
    const HdlcFrame received{in.decodedData(), &valid};
    QVERIFY(valid);
    QCOMPARE(received, sent);
}

void tst_RemoteControlFrames::damagedFramesAreInvalid_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const auto good = HdlcFrame{0, HdlcFrame::MessageTypeSafety, QByteArray::fromHex("0900000000000000")}.dataToTransmit();
    auto flipped = good;
    // Index 7 is the second payload byte, after the six header bytes. The length field still fits,
    // so the checksum is what has to reject this frame.
    flipped[7] = static_cast<char>(flipped[7] ^ 0x10);
    auto longer = QByteArray::fromHex("000000000100");
    longer[4] = 2; // one more than the payload that follows
    longer.append('\x2a');
    // The checksum is computed after the length field was changed and so matches the bytes. That
    // leaves the comparison of the length field, 2, with the single payload byte present as the
    // reason to reject the frame.
    const auto crc = crcOf(longer);
    for (int i = 0; i < 4; ++i)
        longer.append(static_cast<char>(crc >> (8 * i)));

    // Nine bytes are one short of header and checksum, so not even a frame with an empty payload
    // fits.
    QTest::newRow("nine bytes") << good.left(9);
    QTest::newRow("one changed bit") << flipped;
    QTest::newRow("length field one too large") << longer;
}

void tst_RemoteControlFrames::damagedFramesAreInvalid()
{
    QFETCH(QByteArray, bytes);
    // Starts as true so that the check fails unless the constructor really writes the result. A
    // rejected frame also has to equal a default one, so no half-read field is left for a caller
    // to use.
    bool valid = true;
    const HdlcFrame frame{bytes, &valid};
    QVERIFY(!valid);
    QCOMPARE(frame, HdlcFrame{});
}

void tst_RemoteControlFrames::pairingInfoKeepsLow24Bits()
{
    const auto bytes = HdlcFrame{0xAB123456, 0x0C, {}}.dataToTransmit();
    // The top byte AB is dropped and the rest goes out low byte first. The fourth byte is the
    // message type; a pairing info that was not cut to 24 bits could spill into it.
    QCOMPARE(bytes.left(4).toHex(), QByteArray("5634120c"));
    bool valid = false;
    QCOMPARE(HdlcFrame(bytes, &valid).pairingInfo, 0x123456u);
    QVERIFY(valid);
}

void tst_RemoteControlFrames::oversizedPayloadIsRefused()
{
    const MessageRecorder recorder;
    // The length field has 16 bits, so 65536 cannot be expressed. The result is empty rather than
    // a shortened frame, and callers can recognise the refusal by that. One byte less is accepted
    // and yields 65535 + 10 bytes.
    QVERIFY(HdlcFrame(0, 0, QByteArray(65536, 'x')).dataToTransmit().isEmpty());
    QCOMPARE(warningsOf(recorder, "valkorn.dts.protocol"),
             QStringList{"Cannot create data as payload is longer than 65535"});
    QCOMPARE(HdlcFrame(0, 0, QByteArray(65535, 'x')).dataToTransmit().size(), 65545);
}

void tst_RemoteControlFrames::decodingDropsFlagsAndStrayEscapes_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArray>("decoded");

    QTest::newRow("two flags only") << QByteArray::fromHex("7e7e") << QByteArray();
    // The 7d has no byte to act on, since the closing flag follows it, and is dropped. In the next
    // row the first 7d does have one, and 7d XOR 0x20 gives 5d.
    QTest::newRow("escape before the closing flag") << QByteArray::fromHex("7e017d7e") << QByteArray::fromHex("01");
    QTest::newRow("escaped escape") << QByteArray::fromHex("7e7d7d7e") << QByteArray::fromHex("5d");
    // Decoding removes the first and last byte without checking that they are flags. It must
    // therefore be given exactly one frame as cut by the reader, or real data is lost at both
    // ends.
    QTest::newRow("outer bytes taken as flags") << QByteArray::fromHex("aa0102bb") << QByteArray::fromHex("0102");
}

void tst_RemoteControlFrames::decodingDropsFlagsAndStrayEscapes()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, decoded);
    HdlcEncoder encoder;
    encoder.setData(received);
    QCOMPARE(encoder.decodedData().toHex(' '), decoded.toHex(' '));
}

void tst_RemoteControlFrames::readerCutsFrames_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QByteArray>("remaining");
    QTest::addColumn<QStringList>("warnings");

    // The closing flag stays in the buffer after the frame is taken, because it may also open the
    // next one. That is why most rows that deliver a frame are left with a single 7e.
    QTest::newRow("noise before the frame") << QByteArray::fromHex("aabb7e017e")
                                           << QByteArrayList{QByteArray::fromHex("7e017e")} << QByteArray::fromHex("7e")
                                           << QStringList{"Skipping 2 unexpected byte(s) of data"};
    QTest::newRow("noise before a frame still arriving")
            << QByteArray::fromHex("aa7e01") << QByteArrayList{} << QByteArray::fromHex("7e01")
            << QStringList{"Skipping 1 unexpected byte(s) of data"};
    QTest::newRow("frame still arriving") << QByteArray::fromHex("7e01") << QByteArrayList{}
                                          << QByteArray::fromHex("7e01") << QStringList{};
    QTest::newRow("frames sharing a flag")
            << QByteArray::fromHex("7e017e027e") << QByteArrayList{QByteArray::fromHex("7e017e"), QByteArray::fromHex("7e027e")}
            << QByteArray::fromHex("7e") << QStringList{};
    // Between the two frames lie three flags in a row. The empty stretches between neighbouring
    // flags are passed over without a frame or a warning.
    QTest::newRow("frames with flags of their own")
            << QByteArray::fromHex("7e017e7e7e027e")
            << QByteArrayList{QByteArray::fromHex("7e017e"), QByteArray::fromHex("7e027e")} << QByteArray::fromHex("7e")
            << QStringList{};
    QTest::newRow("adjacent flags alone") << QByteArray::fromHex("7e7e") << QByteArrayList{} << QByteArray::fromHex("7e")
                                          << QStringList{};
    // Bytes are discarded as noise only once a flag shows where the noise ends. Until then they
    // stay buffered and no warning is logged.
    QTest::newRow("no flag at all") << QByteArray::fromHex("0102") << QByteArrayList{} << QByteArray::fromHex("0102")
                                    << QStringList{};
    // The reader cuts and does not decode. The frame still has its flags and escapes and has to go
    // through HdlcEncoder before HdlcFrame can read it.
    QTest::newRow("escapes stay in place")
            << QByteArray::fromHex("7e7d5e7d5d7e") << QByteArrayList{QByteArray::fromHex("7e7d5e7d5d7e")}
            << QByteArray::fromHex("7e") << QStringList{};
}

void tst_RemoteControlFrames::readerCutsFrames()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArrayList, frames);
    QFETCH(QByteArray, remaining);
    QFETCH(QStringList, warnings);

    const MessageRecorder recorder;
    HdlcReader reader;
    reader.addData(input);
    QByteArrayList cut;
    // The fixed bound keeps the test from hanging if the reader were to return the same frame
    // again and again; no row expects more than two.
    for (int guard = 0; guard < 10; ++guard) {
        const auto frame = reader.nextFrame();
        if (frame.isEmpty())
            break;
        cut.append(frame);
    }
    QCOMPARE(cut, frames);
    QCOMPARE(reader.bufferedSize(), remaining.size());
    QCOMPARE(warningsOf(recorder, "valkorn.dts.stream"), warnings);

    // What is left is the start of the next frame.
    reader.addData(QByteArray::fromHex("037e"));
    // The size alone does not prove which bytes were kept, so rows that end in a flag are
    // completed to a frame: a leftover 7e with 03 7e added must come out as 7e 03 7e. The other
    // rows skip this check.
    if (remaining.endsWith('\x7e'))
        QCOMPARE(reader.nextFrame(), remaining + QByteArray::fromHex("037e"));
}

void tst_RemoteControlFrames::readerHasFrameCountsFlags()
{
    HdlcReader reader;
    reader.addData(QByteArray::fromHex("017e02"));
    QVERIFY(!reader.hasFrame());
    reader.addData(QByteArray::fromHex("7e"));
    QVERIFY(reader.hasFrame());

    HdlcReader adjacent;
    adjacent.addData(QByteArray::fromHex("7e7e"));
    // hasFrame() merely looks for two flags, so it is true for 7e 7e although there is nothing
    // between them. nextFrame() then returns an empty array and uses up one flag, and a loop on
    // hasFrame() has to go on after an empty result instead of stopping.
    QVERIFY(adjacent.hasFrame());
    QVERIFY(adjacent.nextFrame().isEmpty());
    QVERIFY(!adjacent.hasFrame());
}

void tst_RemoteControlFrames::readerBufferIsBounded()
{
    const MessageRecorder recorder;
    HdlcReader reader;
    // A flag that opens a frame which never closes, then noise without end.
    reader.addData(QByteArray::fromHex("7e"));
    for (int i = 0; i < 40; ++i) {
        // Forty rounds add 163840 bytes. The size is checked before nextFrame() is called, so
        // addData() itself has to keep the limit.
        reader.addData(QByteArray(4096, '\x55'));
        QVERIFY(reader.bufferedSize() <= HdlcReader::MaximumBufferSize);
        QVERIFY(reader.nextFrame().isEmpty());
    }
    QVERIFY(!warningsOf(recorder, "valkorn.dts.stream").isEmpty());

    // The reader still finds the next frame that arrives.
    reader.addData(QByteArray::fromHex("7e017e"));
    // This also shows that the very first flag is gone. Had it stayed, the next flag would have
    // closed a long frame of 0x55 bytes and that one would have come out first.
    QCOMPARE(reader.nextFrame(), QByteArray::fromHex("7e017e"));
}

void tst_RemoteControlFrames::menuFrameFromControlUnit()
{
    bool ok = false;
    // Byte 0 is version 3 with the extended bit 0x04, byte 1 the X function, bytes 2 and 3 the Y
    // function with the low byte first (2a 00 = 42). In 0x91 the bits are switch status 0x01,
    // notaus 0x10 and colour bit 0 at 0x80. 0x85 holds colour bit 1 above state 5, and 0x21 is
    // working light 0x01 plus oil temperature 0x20.
    const MenuFrameEcuToRemoteController frame{QByteArray::fromHex("07022a0091850021"), &ok};
    QVERIFY(ok);
    QVERIFY(frame.protocolVersionExtended());
    QCOMPARE(frame.protocolVersion(), quint8{3});
    QCOMPARE(frame.xFunction(), quint8{2});
    QCOMPARE(frame.yFunction(), quint16{42});
    QVERIFY(frame.switchStatus());
    QVERIFY(frame.notausActive());
    QVERIFY(frame.sequenceControlStateColor0());
    QVERIFY(!frame.multiFlag0() && !frame.multiFlag1() && !frame.multiFlag2() && !frame.ptoActive() && !frame.multiFlag3());
    QCOMPARE(frame.sequenceControlState(), quint8{5});
    QVERIFY(frame.sequenceControlStateColor1());
    // The two colour bits sit at the top of two different bytes and have to be put together by the
    // caller, with bit 1 counting double: 1 * 2 + 1 = 3.
    QCOMPARE(frame.sequenceControlStateColor1() * 2 + frame.sequenceControlStateColor0(), 3);
    QCOMPARE(frame.errorCode(), quint8{0});
    QVERIFY(frame.workingLight());
    QVERIFY(frame.oilTempNiO());
    QVERIFY(!frame.multiFlag4() && !frame.multiFlag5() && !frame.multiFlag6() && !frame.multiFlag7()
            && !frame.multiFlag8() && !frame.oilLevelNiO());

    QCOMPARE(MenuFrameEcuToRemoteController{}.toByteArray().toHex(), QByteArray("0300000000000000"));
}

void tst_RemoteControlFrames::menuFrameSettersTouchOnlyTheirBits()
{
    // The flag bytes start out with bits already set, so a setter that writes a whole byte would
    // be noticed. State 5 put into 0x80 must give 0x85 and not 0x05.
    MenuFrameEcuToRemoteController fromUnit{QByteArray::fromHex("0000000055800000")};
    fromUnit.setWorkingLight(true);
    fromUnit.setSequenceControlState(5);
    fromUnit.setYFunction(0x0102);
    QCOMPARE(fromUnit.toByteArray().toHex(' '), QByteArray("00 00 02 01 55 85 00 01"));
    QCOMPARE(fromUnit.yFunction(), quint16{0x0102});
    fromUnit.setSequenceControlStateColor0(true);
    fromUnit.setNotausActive(false);
    // Setting colour bit 0 turns 0x55 into 0xD5, and clearing the notaus bit 0x10 then gives 0xC5.
    // The other bits of 0x55 survive both calls.
    QCOMPARE(static_cast<quint8>(fromUnit.data()[MenuFrameEcuToRemoteController::FlagsOffset]), quint8{0xC5});

    MenuFrameRemoteControllerToEcu toUnit;
    QCOMPARE(toUnit.toByteArray().toHex(), QByteArray("0300000000"));
    toUnit.setProtocolVersionExtended(true);
    toUnit.setProtocolVersion(3);
    QCOMPARE(toUnit.data()[0], quint8{7});
    toUnit.setProtocolVersion(0x83); // the top bit has no room
    QCOMPARE(toUnit.protocolVersion(), quint8{3});
    toUnit.setXFunction(RemoteControlOrvo3::XFunctionSequence1);
    toUnit.setYFunction(0x0102);
    toUnit.setLockY(true);
    toUnit.setWorkingLight(true);
    // The flags byte 0x18 is lock Y at 0x08 plus working light at 0x10. Clearing lock Y afterwards
    // has to leave the working light on.
    QCOMPARE(toUnit.toByteArray().toHex(' '), QByteArray("07 04 02 01 18"));
    toUnit.setLockY(false);
    QVERIFY(!toUnit.lockY() && toUnit.workingLight() && !toUnit.startStop() && !toUnit.hookLock() && !toUnit.lockX());
}

void tst_RemoteControlFrames::payloadsOfWrongSize()
{
    // One byte too few and one too many for the eight-byte payload. The filler 0x7f differs from
    // the default bytes, so any partly copied payload would show in the comparison.
    for (const int size : {7, 9}) {
        bool ok = true;
        const MenuFrameEcuToRemoteController frame{QByteArray(size, '\x7f'), &ok};
        QVERIFY(!ok);
        QCOMPARE(frame.toByteArray(), MenuFrameEcuToRemoteController{}.toByteArray());
    }
    for (const int size : {4, 6}) {
        bool ok = true;
        const MenuFrameRemoteControllerToEcu frame{QByteArray(size, '\x7f'), &ok};
        QVERIFY(!ok);
        QCOMPARE(frame.toByteArray(), MenuFrameRemoteControllerToEcu{}.toByteArray());
    }
    bool ok = true;
    // A payload of the wrong length is ignored as a whole: the counter is the default 8 and not
    // the 1 found in the first byte.
    QCOMPARE(SafetyFrameRemoteControllerToEcu(QByteArray(7, '\x01'), &ok).counter(), quint8{8});
    QVERIFY(!ok);
}

void tst_RemoteControlFrames::safetyCounterSkipsZero()
{
    SafetyFrameRemoteControllerToEcu frame;
    QCOMPARE(frame.toByteArray().toHex(), QByteArray("0800000000000000"));
    frame.incrementCounter();
    QCOMPARE(frame.counter(), quint8{9});

    bool ok = false;
    SafetyFrameRemoteControllerToEcu last{QByteArray::fromHex("ff00000000000000"), &ok};
    QVERIFY(ok);
    // After 255 the counter goes on with 1, since 0 is left out. It does not return to its start
    // value of 8 either.
    last.incrementCounter();
    QCOMPARE(last.counter(), quint8{1});
}

void tst_RemoteControlFrames::requestDefaultFrame()
{
    RemoteControlRequest request{0};
    QCOMPARE(RemoteControlRequest::size(), 13);
    // Marks the checksum as out of date, so data() has to deliver a fresh one. In the frame the
    // wheel value 2055 appears as 07 08, low byte first, and the 45 before the checksum is the end
    // marker 'E'.
    request.invalidateCheckSum();
    // CRC of the words 0x0008304D and 0x08070000, computed with crcmod's CRC-32/MPEG-2.
    QCOMPARE(request.data().toHex(' '), QByteArray("4d 30 08 00 00 00 07 08 45 98 bc 05 16"));
    QCOMPARE(request.senderId(), 0);
    QCOMPARE(request.mainFunction(), int(RemoteControl::MainFunctionVehicle));
    QCOMPARE(request.wheelValue(), RemoteControl::WheelValueNeutral);
}

void tst_RemoteControlFrames::requestWheelPositions_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<int>("criticals");

    // The wheel value is 2055 - 495 * position, so forward lowers it. Fractions are cut off and
    // not rounded: 0.5 gives 1807.5 and is sent as 1807, and -0.999 gives 2549.505 and is sent as
    // 2549.
    QTest::newRow("full back") << -1.0 << 2550 << 0;
    QTest::newRow("neutral") << 0.0 << 2055 << 0;
    QTest::newRow("full forward") << 1.0 << 1560 << 0;
    QTest::newRow("half") << 0.5 << 1807 << 0;
    QTest::newRow("almost full back") << -0.999 << 2549 << 0;
    // A position outside -1 to 1 is limited to the nearest end and logged once as critical, so the
    // frame still carries a valid wheel value.
    QTest::newRow("beyond forward") << 2.0 << 1560 << 1;
    QTest::newRow("beyond back") << -1.5 << 2550 << 1;
}

void tst_RemoteControlFrames::requestWheelPositions()
{
    QFETCH(double, position);
    QFETCH(int, wheel);
    QFETCH(int, criticals);

    const MessageRecorder recorder;
    RemoteControlRequest request{1};
    request.setWheelPosition(position);
    const auto bytes = request.data();
    QCOMPARE(static_cast<uchar>(bytes[6]) | (static_cast<uchar>(bytes[7]) << 8), wheel);
    QCOMPARE(criticalCount(recorder), criticals);
}

void tst_RemoteControlFrames::requestEmergencyStopRecomputesChecksum()
{
    RemoteControlRequest request{0};
    request.setButtonMask(RemoteControl::ButtonArrowLeft | RemoteControl::ButtonAuxiliary1);
    // Button bits go out low byte first, here 0x0401 as 01 04, whereas the control unit's frames
    // carry them high byte first. Reading data() at this point also closes the frame, so the
    // checks below prove that later changes renew the checksum by themselves.
    QCOMPARE(request.data().mid(4, 2).toHex(), QByteArray("0104"));

    request.setEmergencyStop(true);
    // Emergency stop clears the functions, the buttons and the wheel. The wheel goes to 0 and not
    // to neutral 2055, so the frame differs from an idle one, which reset() brings back.
    QCOMPARE(request.data().toHex(' '), QByteArray("4d 30 00 00 00 00 00 00 45 e1 18 dd 99"));

    request.reset();
    QCOMPARE(request.data().toHex(' '), QByteArray("4d 30 08 00 00 00 07 08 45 98 bc 05 16"));
}

void tst_RemoteControlFrames::requestRejectsBadSender()
{
    RemoteControlRequest request{2};
    const auto closed = request.data();

    const MessageRecorder recorder;
    // Each refused number logs one critical message and leaves the sender at 2. The valid range is
    // 0 to 3.
    request.setSenderId(4);
    request.setSenderId(-1);
    QCOMPARE(criticalCount(recorder), 2);
    QVERIFY(recorder.messages().first().text.contains("senderId <= 3"));
    QVERIFY(recorder.messages().last().text.contains("senderId >= 0"));
    // Still closed: nothing changed, so updating the checksum must not be needed.
    request.updateCheckSum();
    QCOMPARE(request.data(), closed);

    // The constructor falls back to sender 0 when the number is out of range.
    QCOMPARE(RemoteControlRequest{7}.data().at(1), '0');
}

void tst_RemoteControlFrames::requestFromControlBytes()
{
    const MessageRecorder recorder;
    // The length is passed along because the third control byte is zero and would end a plain
    // string. The bytes are copied behind marker and sender: 00 80 is button mask 0x8000, and the
    // 0x40 contained in 0x49 is reported as the sequence function.
    const RemoteControlRequest request{3, "\x49\x05\x00\x80\x10\x08", 6};
    QCOMPARE(RemoteControlRequest{request}.data().left(9).toHex(' '), QByteArray("4d 33 49 05 00 80 10 08 45"));
    QCOMPARE(request.sequenceFunction(), 0x40);
    QCOMPARE(request.auxiliaryFunction(), 5);
    QCOMPARE(request.buttonMask(), RemoteControl::Buttons(RemoteControl::ButtonEngineStartStop));

    const RemoteControlRequest shortPayload{1, "\x01\x02", 2};
    // With fewer than six bytes none of them is used. The frame keeps sender 1 and has the idle
    // values in all other fields.
    QCOMPARE(RemoteControlRequest{shortPayload}.data().left(9).toHex(' '), QByteArray("4d 31 08 00 00 00 07 08 45"));
    QCOMPARE(criticalCount(recorder), 1);
    QVERIFY(recorder.messages().first().text.contains("length == 6"));
}

void tst_RemoteControlFrames::messageSkipsNoiseBeforeSimpleFrame()
{
    // A simple frame is seven bytes long. The 05 after the main function and the closing 66 are
    // consumed with the frame but produce no entry, so three entries remain.
    auto buffer = bufferOf(QByteArray::fromHex("010203") + QByteArray("S1") + QByteArray::fromHex("4905123466"));
    const auto data = RemoteControlMessage::parse(&buffer);
    QVERIFY(data);
    QVERIFY(buffer.empty());
    QCOMPARE(data->dataEntries,
             (QVector<RawDataEntry>{{EntryId::RemoteControlProtocolVersion, 1},
                                    {EntryId::RemoteControlMainFunction, 0x49},
                                    {EntryId::RemoteControlButtonMask, 0x1234}}));
    QCOMPARE(data->dataEntries[1].valueType(), int(QMetaType::Int));
    QVERIFY(data->dtcEntries.isEmpty());
}

void tst_RemoteControlFrames::messageWaitsForCompleteFrame()
{
    auto buffer = bufferOf(QByteArray("S3") + QByteArray(20, '\x11'));
    QVERIFY(!RemoteControlMessage::parse(&buffer));
    // The frame needs 35 bytes and 22 are there. Nothing may be removed while waiting, or the rest
    // could no longer be joined to its start.
    QCOMPARE(buffer.size(), std::size_t{22});

    auto lone = bufferOf("xS");
    QVERIFY(!RemoteControlMessage::parse(&lone));
    // The x is dropped as noise, but a last S is kept because the sender digit may come with the
    // next piece of data.
    QCOMPARE(lone.size(), std::size_t{1});
}

void tst_RemoteControlFrames::messageDropsUnknownSender()
{
    const MessageRecorder recorder;
    auto buffer = bufferOf("S7S1");
    QVERIFY(!RemoteControlMessage::parse(&buffer));
    // Only the two bytes of S7 are dropped. The S1 behind them is a valid start that still lacks
    // its payload, so it stays and no result is returned.
    QCOMPARE(buffer.size(), std::size_t{2});
    QCOMPARE(warningsOf(recorder, "valkorn.dts.protocol"), QStringList{"Dropping frame from unknown sender 0x37"});
}

void tst_RemoteControlFrames::messageExtendedFrame()
{
    QByteArray currents;
    for (int i = 0; i < 21; ++i)
        currents.append(static_cast<char>(i + 1));
    // Sensors 1, 10 and 26, power take-off (bit 2 of the fourth sensor byte).
    auto buffer = bufferOf(extendedFrame(0x48, 0x0D, 0x8001, 0x02000201 | 0x04000000, 0, currents) + "S");
    const auto data = RemoteControlMessage::parse(&buffer);
    QVERIFY(data);
    QCOMPARE(buffer.size(), std::size_t{1});

    const auto &entries = data->dataEntries;
    // Four header entries, 26 sensors, the power take-off and 21 currents make 52. Sensor n is
    // found at index 3 + n and current i, counted from 0, at index 31 + i.
    QCOMPARE(entries.size(), 52);
    QCOMPARE(entries[0], (RawDataEntry{EntryId::RemoteControlProtocolVersion, 3}));
    QCOMPARE(entries[1], (RawDataEntry{EntryId::RemoteControlMainFunction, 0x48}));
    QCOMPARE(entries[2], (RawDataEntry{EntryId::RemoteControlAuxiliaryFunction, 0x0D}));
    QCOMPARE(entries[3], (RawDataEntry{EntryId::RemoteControlButtonMask, 0x8001}));
    QList<int> setSensors;
    for (int k = 0; k < 26; ++k) {
        QCOMPARE(entries[4 + k].entryId(), static_cast<EntryId::Value>(EntryId::Sensor1 + k));
        const auto sensor = entries[4 + k].value<SensorEntry>();
        QCOMPARE(sensor.config(), SensorEntry::DigitalPlus);
        QCOMPARE(sensor.value().userType(), int(QMetaType::Bool));
        if (sensor.value().toBool())
            setSensors.append(k + 1);
    }
    // The value 0x02000201 has bits 0, 9 and 25 set, and bit n stands for sensor n + 1.
    QCOMPARE(setSensors, (QList<int>{1, 10, 26}));
    QCOMPARE(entries[30], (RawDataEntry{EntryId::TruckPowerTakeOff, true}));
    QCOMPARE(entries[31], (RawDataEntry{EntryId::MotorBridgeCurrent1And2, 10, QStringLiteral("mA")}));
    // The first seven currents belong to motor pairs and the others to single motors, so index 7
    // is already motor 15. Its raw value 8 becomes 80 mA.
    QCOMPARE(entries[38], (RawDataEntry{EntryId::MotorBridgeCurrent15, 80, QStringLiteral("mA")}));
    QCOMPARE(entries[51], (RawDataEntry{EntryId::MotorBridgeCurrent28, 210, QStringLiteral("mA")}));
    QVERIFY(data->dtcEntries.isEmpty());
}

void tst_RemoteControlFrames::messageTroubleCodesOnlyForExistingMotors()
{
    const MessageRecorder recorder;
    // Byte 10 = 0x01 (motor 1), byte 13 = 0x88: flag 27 (motor 28) and flag 31, past the last motor.
    auto buffer = bufferOf(extendedFrame(8, 0, 0, 0, 0x88000001, {}));
    const auto data = RemoteControlMessage::parse(&buffer);
    QVERIFY(data);
    // Flag n stands for motor n + 1, and the codes follow one another in the same order. Flags
    // without a motor must not run on into codes that mean something else, so they only produce a
    // warning.
    QCOMPARE(data->dtcEntries, (QVector<DtcEntry>{{true, 0, DiagnosticTroubleCode::SoftwareApiMotor1ActiveButNoCurrent, 1},
                                                  {true, 0, DiagnosticTroubleCode::SoftwareApiMotor28ActiveButNoCurrent, 1}}));
    QCOMPARE(warningsOf(recorder, "valkorn.dts.protocol"),
             QStringList{"Ignoring trouble-code flag 31: there is no motor 32"});
}

void tst_RemoteControlFrames::messageSkipsDiagnosticsFrames()
{
    // A diagnostics frame is 16 bytes long: marker, length byte, eight data bytes, the end marker
    // 'E' at index 11 and four more bytes. The length 16 is given explicitly because of the zero
    // bytes inside.
    auto buffer = bufferOf(QByteArray("S2\x03\x62\x01\x02\0\0\0\0\0E\x11\x22\x33\x44", 16) + "S1");
    const auto skipped = RemoteControlMessage::parse(&buffer);
    // The result is present but empty. That differs from no result, which means that more bytes
    // are needed, and lets a loop over parse() go on to the next frame.
    QVERIFY(skipped);
    QVERIFY(skipped->dataEntries.isEmpty() && skipped->dtcEntries.isEmpty());
    QCOMPARE(buffer.size(), std::size_t{2});
}

void tst_RemoteControlFrames::messageResynchronisesAfterBrokenDiagnosticsFrame()
{
    const MessageRecorder recorder;
    // A diagnostics frame cut short by a simple frame: no 'E' where its end should be.
    const QByteArray simple = QByteArray("S1") + QByteArray::fromHex("0800000400");
    // The twelve blanks fill the buffer past the 16 bytes of a diagnostics frame, so its end can
    // be checked at all. Index 11 holds the last byte of the simple frame instead of 'E'. Dropping
    // all 16 bytes at that point would lose the simple frame as well.
    auto buffer = bufferOf(QByteArray("S2\x08\x01\x02") + simple + QByteArray(12, '\x20'));
    const auto data = RemoteControlMessage::parse(&buffer);
    QVERIFY(data);
    QCOMPARE(data->dataEntries.value(2), (RawDataEntry{EntryId::RemoteControlButtonMask, 4}));
    QCOMPARE(buffer.size(), std::size_t{12});
    QCOMPARE(criticalCount(recorder), 1);
}

void tst_RemoteControlFrames::orvo2SessionOnPseudoTerminal()
{
    UnitPeer unit;
    QTRY_VERIFY_WITH_TIMEOUT(unit.isOpen(), 10000);

    // The requests, as the client sends them after each change.
    RemoteControlRequest request{1};
    unit.send(request.data());
    request.setButtonMask(RemoteControl::ButtonArrowLeft | RemoteControl::ButtonAuxiliary1);
    request.setWheelPosition(0.5);
    unit.send(request.data());
    request.setEmergencyStop(true);
    unit.send(request.data());

    QTRY_COMPARE_WITH_TIMEOUT(unit.reports().size(), 3, 10000);
    // Each row is main function, buttons, auxiliary function and wheel. Position 0.5 gives 1807,
    // and the emergency stop has zero everywhere, wheel included.
    const QList<QList<int>> expected{{8, 0, 0, 2055}, {8, 0x401, 0, 1807}, {0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const auto report = unit.reports()[i];
        QCOMPARE(report.value("kind").toString(), QStringLiteral("request"));
        QVERIFY2(report.value("crcOk").toBool(), "the unit computes another checksum");
        QCOMPARE(report.value("sender").toString(), QStringLiteral("M1"));
        QCOMPARE(report.value("marker").toString(), QStringLiteral("E"));
        QCOMPARE((QList<int>{report.value("main").toInt(), report.value("buttons").toInt(), report.value("aux").toInt(),
                             report.value("wheel").toInt()}),
                 expected[i]);
    }

    // The unit's frames, cut apart as they arrive in whatever pieces.
    RemoteControlMessage::Buffer buffer;
    QList<RemoteControlMessage::Data> results;
    connect(&unit, &UnitPeer::received, this, [&](const QByteArray &bytes) {
        buffer.insert(buffer.end(), bytes.cbegin(), bytes.cend());
        // One piece of data may complete several frames, so parse() is called until it returns
        // nothing. Bytes of an unfinished frame remain in the buffer for the next signal.
        while (const auto data = RemoteControlMessage::parse(&buffer))
            results.append(*data);
    });

    const MessageRecorder recorder;
    QJsonArray currents;
    for (int i = 0; i < 21; ++i)
        currents.append(i * 100);
    unit.command({{"cmd", "noise"}, {"data", "aabb"}});
    unit.command({{"cmd", "s1"}, {"main", 9}, {"buttons", 0x0201}});
    unit.command({{"cmd", "s2"}, {"data", "620102"}});
    // Sensors are numbered from 1 here, but the trouble-code flags from 0. Flag 30 would be motor
    // 31, which does not exist, so only three codes are expected from four flags.
    unit.command({{"cmd", "s3"}, {"main", 0x48}, {"aux", 13}, {"buttons", 0x8000}, {"sensors", QJsonArray{1, 9, 26}},
                  {"pto", true}, {"flags", QJsonArray{0, 5, 27, 30}}, {"currents", currents}});
    unit.command({{"cmd", "s2"}, {"data", "620102"}, {"broken", true}});
    unit.command({{"cmd", "s1"}, {"main", 7}, {"buttons", 0x0040}});

    // Six commands lead to four results: the noise and the broken diagnostics frame give none,
    // while the intact diagnostics frame gives an empty one.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 4, 10000);
    QCOMPARE(results[0].dataEntries.value(1), (RawDataEntry{EntryId::RemoteControlMainFunction, 9}));
    QCOMPARE(results[0].dataEntries.value(2), (RawDataEntry{EntryId::RemoteControlButtonMask, 0x0201}));
    QVERIFY(results[1].dataEntries.isEmpty() && results[1].dtcEntries.isEmpty());

    const auto &extended = results[2];
    QCOMPARE(extended.dataEntries.size(), 52);
    QCOMPARE(extended.dataEntries[3], (RawDataEntry{EntryId::RemoteControlButtonMask, 0x8000}));
    for (const int sensor : {1, 2, 9, 25, 26}) {
        const bool set = sensor == 1 || sensor == 9 || sensor == 26;
        QCOMPARE(extended.dataEntries[3 + sensor].value<SensorEntry>().value(), QVariant(set));
    }
    QCOMPARE(extended.dataEntries[30], (RawDataEntry{EntryId::TruckPowerTakeOff, true}));
    QCOMPARE(extended.dataEntries[51], (RawDataEntry{EntryId::MotorBridgeCurrent28, 2000, QStringLiteral("mA")}));
    QCOMPARE(extended.dtcEntries,
             (QVector<DtcEntry>{{true, 0, 0x1D0, 1}, {true, 0, 0x1D5, 1}, {true, 0, 0x1EB, 1}}));

    QCOMPARE(results[3].dataEntries.value(1), (RawDataEntry{EntryId::RemoteControlMainFunction, 7}));
    QVERIFY(buffer.empty());
    QCOMPARE(criticalCount(recorder), 1); // the diagnostics frame without its end marker
}

void tst_RemoteControlFrames::orvo3SessionOnPseudoTerminal()
{
    UnitPeer unit;
    QTRY_VERIFY_WITH_TIMEOUT(unit.isOpen(), 10000);

    // One cycle after another: a safety frame, then a menu frame whose Y function must be escaped.
    SafetyFrameRemoteControllerToEcu safety;
    MenuFrameRemoteControllerToEcu menu;
    menu.setProtocolVersionExtended(true);
    menu.setXFunction(RemoteControlOrvo3::XFunctionMainBody);
    menu.setYFunction(0x7E7D);
    menu.setStartStop(true);
    menu.setWorkingLight(true);
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The counter goes up before the frame is sent, so the first value on the line is 9 and
        // not the initial 8. The reports at indexes 0 and 2 therefore carry 9 and 10.
        safety.incrementCounter();
        unit.send(encoded(HdlcFrame{HdlcFrame::PairingInfoBroadcastAddress, HdlcFrame::MessageTypeSafety,
                                    safety.toByteArray()}));
        unit.send(encoded(HdlcFrame{HdlcFrame::PairingInfoBroadcastAddress, HdlcFrame::MessageTypeMenu,
                                    menu.toByteArray()}));
    }

    QTRY_COMPARE_WITH_TIMEOUT(unit.reports().size(), 4, 10000);
    for (int i = 0; i < 4; ++i) {
        const auto report = unit.reports()[i];
        QCOMPARE(report.value("kind").toString(), QStringLiteral("hdlc"));
        QVERIFY2(report.value("crcOk").toBool() && report.value("lengthOk").toBool(), "the unit rejects the frame");
        QCOMPARE(report.value("pairing").toInt(), 0);
        if (i % 2 == 0) {
            QCOMPARE(report.value("type").toInt(), 0);
            QCOMPARE(report.value("counter").toInt(), 9 + i / 2);
        } else {
            QCOMPARE(report.value("type").toInt(), 0x0B);
            QCOMPARE((QList<int>{report.value("version").toInt(), report.value("x").toInt(), report.value("y").toInt(),
                                 report.value("flags").toInt()}),
                     (QList<int>{3, 1, 0x7E7D, 0x11}));
        }
    }

    // The unit's frames through the client's reader: noise before a flag, escaped bytes, a bad
    // checksum, a status frame, and a frame that opens with the previous one's closing flag.
    struct Received
    {
        bool valid;
        int type;
        QByteArray payload;
    };
    QList<Received> frames;
    HdlcReader reader;
    connect(&unit, &UnitPeer::received, this, [&](const QByteArray &bytes) {
        reader.addData(bytes);
        while (reader.hasFrame()) {
            const auto frame = reader.nextFrame();
            // Two neighbouring flags, as between frames that each bring their own, count as a
            // frame for hasFrame() but yield nothing. Leaving the loop here would hold back frames
            // already buffered.
            if (frame.isEmpty())
                continue;
            HdlcEncoder decoder;
            decoder.setData(frame);
            bool valid = false;
            const HdlcFrame decoded{decoder.decodedData(), &valid};
            frames.append({valid, decoded.messageType, decoded.payload});
        }
    });

    const MessageRecorder recorder;
    const auto menuFrame = [&unit](const char *payload, QJsonObject extra = {}) {
        extra.insert("cmd", "hdlc");
        extra.insert("type", 0x0B);
        extra.insert("payload", payload);
        unit.command(extra);
    };
    menuFrame("07022a0091850021", {{"noise", "55aa"}});
    menuFrame("07017e7d00000500");
    menuFrame("0703010020000080", {{"badCrc", true}});
    unit.command({{"cmd", "hdlc"}, {"type", 0x0C}, {"payload", "01"}});
    menuFrame("0703010020000080");
    menuFrame("0700000000000002", {{"openFlag", false}});

    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 6, 10000);
    QCOMPARE(warningsOf(recorder, "valkorn.dts.stream"), QStringList{"Skipping 2 unexpected byte(s) of data"});
    // Only the frame with the bad checksum is invalid. It still takes its place in the list,
    // because the reader cuts it like any other and the checksum is tested afterwards, when the
    // frame is decoded.
    const QList<bool> validity{true, true, false, true, true, true};
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i].valid, validity[i]);
    // A frame type other than the menu type is still a valid link frame, so a receiver has to look
    // at the message type before it reads the payload as a menu.
    QCOMPARE(frames[3].type, 0x0C);

    bool ok = false;
    const MenuFrameEcuToRemoteController first{frames[0].payload, &ok};
    QVERIFY(ok);
    QCOMPARE(first.yFunction(), quint16{42});
    QVERIFY(first.notausActive() && first.workingLight() && first.oilTempNiO());
    // The payload bytes 7e 7d, low byte first, make 0x7D7E. Both were escaped on the line.
    QCOMPARE(MenuFrameEcuToRemoteController(frames[1].payload).yFunction(), quint16{0x7D7E});
    QCOMPARE(MenuFrameEcuToRemoteController(frames[4].payload).xFunction(), quint8{3});
    const MenuFrameEcuToRemoteController shared{frames[5].payload};
    QCOMPARE(shared.multiFlag5() * 2 + shared.multiFlag4(), int(RemoteControlOrvo3::BodyDirectionBack));
}

QTEST_GUILESS_MAIN(tst_RemoteControlFrames)
#include "tst_remotecontrolframes.moc"
