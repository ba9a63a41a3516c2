// The parsers of the control unit's answers: readings, state summaries, texts, flash
// state and trouble codes, and how they refuse what is malformed.
#include "answercorpus.h"
#include "messagerecorder.h"
#include "bodytype.h"
#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "diagnosticmessage.h"
#include "digitalinputoutputentry.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "protocolenums.h"
#include "recordparsers.h"
#include "sensorentry.h"
#include "stateenums.h"

#include <QBluetoothAddress>
#include <QRandomGenerator>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

using namespace OrvoControl;
using namespace OrvoControl::Protocol;

namespace {

// `QByteArray::fromHex` skips characters that are not hex digits, so a typing mistake in a test
// row shortens the bytes instead of failing here.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds a positive answer: service byte 0x62, the identifier high byte first, then the payload.
// answer(0x0410, p) starts 62 04 10. The identifier bytes are appended as single chars, so a zero
// byte such as the low one of 0x1000 stays in the message and does not end it.
QByteArray answer(quint16 id, const QByteArray &payload)
{
    return QByteArray{"\x62"} + char(id >> 8) + char(id & 0xFF) + payload;
}

QByteArray repeated(int count, char byte)
{
    return QByteArray(count, byte);
}

// Passes 0 as the expected identifier, which makes parseMessage accept whichever identifier the
// message carries. Tests of the identifier check itself must call parseMessage directly, as
// messageHead does.
QVector<RawDataEntry> parse(const QByteArray &message, int firmwareRevision = 0)
{
    return DiagnosticMessage::parseMessage(message, 0, firmwareRevision);
}

// Returns a copy of the first entry with the id, or an empty optional. Because it is a copy, the
// result stays valid when the vector was a temporary, as in find(parse(...), id). Dereferencing
// the result needs the entry to be there.
std::optional<RawDataEntry> find(const QVector<RawDataEntry> &entries, EntryId::Value id)
{
    for (const auto &entry : entries) {
        if (entry.entryId() == id)
            return entry;
    }
    return {};
}

// Keeps critical messages apart from the rest, so a test can demand that nothing was refused while
// warnings or plain notes are still allowed. Tests that care about those compare recorder.texts()
// instead.
QStringList criticalTexts(const MessageRecorder &recorder)
{
    QStringList texts;
    for (const auto &message : recorder.messages()) {
        if (message.type == QtCriticalMsg)
            texts.append(message.text);
    }
    return texts;
}

// Wraps an enum or entry type under its own meta type rather than as an int, which matters because
// readingValues compares the user type as well as the value.
template<class T>
QVariant value(T value)
{
    return QVariant::fromValue(value);
}

// Bytes that end where a page without access begins: a read past the end crashes.
class GuardedBytes
{
public:
    // Maps two adjacent pages and takes all access away from the second. The first holds the bytes
    // under test, and the second is the trap for reads past them.
    GuardedBytes()
        : m_pageSize{static_cast<int>(sysconf(_SC_PAGESIZE))}
    {
        m_pages = static_cast<char *>(mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // The mapping is tested first, so mprotect is not called on MAP_FAILED. Without a working
        // guard page the test would prove nothing, hence the abort.
        if (m_pages == MAP_FAILED || mprotect(m_pages + m_pageSize, m_pageSize, PROT_NONE) != 0)
            qFatal("Cannot set up a guard page");
    }
    // Unmaps both pages, so arrays returned by place() must not be used after this object is gone.
    ~GuardedBytes() { munmap(m_pages, 2 * m_pageSize); }

    // A copy would hold the same mapping, and the second destructor would unmap pages it no longer
    // owns.
    GuardedBytes(const GuardedBytes &) = delete;
    GuardedBytes &operator=(const GuardedBytes &) = delete;

    // Puts the bytes flush against the guard page. With a page of 4096 bytes and a length of 5
    // they start at offset 4091, and index 5 is already the first forbidden byte. `bytes` must
    // hold at least `length` bytes. With length 0 nothing is copied and the start is the guard
    // page itself.
    QByteArray place(const QByteArray &bytes, int length) const
    {
        // More than one page would move the start in front of the mapping.
        Q_ASSERT(length <= m_pageSize);
        const auto start = m_pages + m_pageSize - length;
        std::memcpy(start, bytes.constData(), static_cast<std::size_t>(length));
        // fromRawData wraps the memory without copying it, since a copy on the heap would lose the
        // guard page. The result is therefore a view that the next place() overwrites, and no
        // terminating zero follows it.
        return QByteArray::fromRawData(start, length);
    }

private:
    int m_pageSize;
    char *m_pages = nullptr;
};

// An Orvo2 summary whose sensor `number` reads the word.
QByteArray orvo2Summary(int number, quint16 word)
{
    // 111 bytes is the shortest payload the summary parser takes; entryCounts_data shows 110 being
    // refused.
    auto payload = repeated(111, '\0');
    // Sensors count from 1 and take two bytes each, high byte first. Sensor 3 lands at offsets 45
    // and 46, sensor 26 at 91 and 92.
    payload[41 + 2 * (number - 1)] = char(word >> 8);
    payload[42 + 2 * (number - 1)] = char(word & 0xFF);
    return answer(0x0410, payload);
}

// A zeroed flash summary of exactly `size` bytes with address bytes laid over it. Addresses that
// do not fit are cut at the end, which is how the rows with incomplete addresses are made: size
// 170 and offset 164 leave 6 of the 8 bytes.
QByteArray flashSummary(int size, int addressOffset, const QByteArray &addresses)
{
    auto payload = repeated(size, '\0');
    payload.replace(addressOffset, addresses.size(), addresses.left(size - addressOffset));
    payload.truncate(size);
    return answer(0x1006, payload);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot named like a test with _data
// appended fills the table whose rows that test is run with. Column names and types must match the
// QFETCH lines of the test. As the class is declared in a source file, its moc output has to be
// included at the end.
class ParsersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Malformed answers are what many of these tests feed in.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Numbers and texts formatted through the default locale then come out the same whatever
        // language the machine is set to.
        QLocale::setDefault(QLocale::c());
    }

    // `expected` is the identifier the caller asked for, with 0 meaning that any will do.
    // `assertion` is the end of the logged message; when it is empty, nothing critical may be
    // logged.
    void messageHead_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("assertion");

        // Service byte and identifier need three bytes, so this is refused before the identifier
        // is looked at.
        QTest::newRow("two bytes") << hex("6201") << 0 << 0 << QStringLiteral(": len >= 3 (actual value: 2, expected value: 3)");
        // The first byte is 0x7F, which the message prints in decimal as 127.
        QTest::newRow("negative response") << hex("7F2231") << 0 << 0 << QStringLiteral(": bytes[0] == 0x62 (actual value: 127)");
        QTest::newRow("unexpected identifier")
                << hex("620103000000200500000000000000") << 0x0102 << 0
                << QStringLiteral(": id == static_cast<MessageId::Value>(expected) (actual value: 0x103 (CANState), expected value: 0x102 (GeneralState))");
        QTest::newRow("requested identifier") << hex("620103000000200500000000000000") << 0x0103 << 4 << QString{};
        QTest::newRow("any identifier") << hex("620103000000200500000000000000") << 0 << 4 << QString{};
        // An identifier whose payload is kept raw yields its entry even when no payload follows.
        QTest::newRow("empty payload of a raw reading") << hex("621005") << 0 << 1 << QString{};
    }

    void messageHead()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, expected);
        QFETCH(int, entries);
        QFETCH(QString, assertion);

        // Has to exist before the parser runs, since the checks below look at what was logged
        // during the call.
        const MessageRecorder recorder;
        QCOMPARE(DiagnosticMessage::parseMessage(message, expected, 0).size(), entries);
        const auto critical = criticalTexts(recorder);
        if (assertion.isEmpty()) {
            QVERIFY2(critical.isEmpty(), qPrintable(critical.join(QLatin1Char('\n'))));
        } else {
            // A refusal is logged once, so one bad message does not set off a chain of follow-up
            // errors.
            QCOMPARE(critical.size(), 1);
            // The start and the end of the text are compared separately, so whatever location
            // stands between them may change.
            QVERIFY2(critical.first().startsWith(QLatin1String("Assertion failed in ")), qPrintable(critical.first()));
            QVERIFY2(critical.first().endsWith(assertion), qPrintable(critical.first()));
            QCOMPARE(recorder.messages().first().category, QByteArray{"valkorn.dts.protocol"});
        }
    }

    // Each row picks one entry out of an answer and states its value and unit, and several rows
    // share one answer. An invalid QVariant means that the entry exists but holds no value.
    void readingValues_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("firmwareRevision");
        QTest::addColumn<quint32>("entryId");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("unit");

        const auto volts = QStringLiteral("V");
        // Payload 00 03 FF: the type is 0, the two set bits of 03 are the power take-off and the
        // parking brake, and FF is the gear, read as the signed number -1.
        const auto truckState = hex("6201050003FF");
        QTest::newRow("truck type") << truckState << 0 << quint32{EntryId::StateTruckType} << QVariant{0} << QString{};
        QTest::newRow("truck power take-off") << truckState << 0 << quint32{EntryId::TruckPowerTakeOff} << QVariant{true} << QString{};
        QTest::newRow("truck parking brake") << truckState << 0 << quint32{EntryId::TruckParkingBrake} << QVariant{true} << QString{};
        QTest::newRow("truck gear is signed") << truckState << 0 << quint32{EntryId::TruckGear} << QVariant{-1} << QString{};

        // 26 sensors of two bytes each. The second pair, 2C 01, is read low byte first: 0x012C is
        // 300, which gives 3.0 V. The other two pairs stand for a switch that is on and a sensor
        // without a reading.
        auto sensorWords = repeated(52, '\0');
        sensorWords.replace(0, 6, hex("00F02C0102F0"));
        const auto sensors = answer(0x0201, sensorWords);
        QTest::newRow("sensor switch on") << sensors << 0 << quint32{EntryId::SensorValue1} << QVariant{true} << QString{};
        QTest::newRow("sensor voltage") << sensors << 0 << quint32{EntryId::SensorValue2} << QVariant{3.0} << volts;
        QTest::newRow("sensor unavailable") << sensors << 0 << quint32{EntryId::SensorValue3} << QVariant{} << QString{};
        // One byte per sensor, 26 in all: FF reads as not initialised and 03 as digital minus.
        const auto configs = answer(0x0200, hex("FF03") + repeated(24, '\x01'));
        QTest::newRow("sensor config FF") << configs << 0 << quint32{EntryId::SensorConfig1} << value(SensorEntry::NotInitialized) << QString{};
        QTest::newRow("sensor config") << configs << 0 << quint32{EntryId::SensorConfig2} << value(SensorEntry::DigitalMinus) << QString{};
        QTest::newRow("motor bridge config") << answer(0x0300, hex("A2") + repeated(27, '\0')) << 0 << quint32{EntryId::MotorBridgeConfig1}
                                             << value(MotorBridgeConfig{0xA2}) << QString{};

        // The byte 85 carries two readings: its top bit is the failing flash memory, the rest is
        // board number 5. The voltages follow as words, high byte first, in hundredths of a volt:
        // 04B0 is 1200, so 12.0 V, and 04C3 is 1219, so 12.19 V.
        const auto general = hex("620102008504B004C404AF04C30002");
        QTest::newRow("connected boards") << general << 0 << quint32{EntryId::StateConnectedDevices} << value(ConnectedDevicesEntry::fromNumber(5))
                                          << QString{};
        QTest::newRow("flash memory failing") << general << 0 << quint32{EntryId::StateFlashMemoryFailing} << QVariant{true} << QString{};
        QTest::newRow("terminal 15 voltage") << general << 0 << quint32{EntryId::StateMeanVoltageKl15LTP} << QVariant{12.0} << volts;
        QTest::newRow("second processor voltage") << general << 0 << quint32{EntryId::StateMeanVoltageKl30ZP} << QVariant{12.19} << volts;
        QTest::newRow("generation of the general state") << general << 0 << quint32{EntryId::ControlUnitType} << value(ControlUnitType::Orvo2)
                                                         << QString{};
        // The 12 payload bytes yield four entries, three bytes to each. The second group, 20 05
        // 00, is the one examined here; the 5 and 0 of the expected entry are its last two bytes.
        QTest::newRow("CAN controller error") << hex("620103000000200500000000000000") << 0 << quint32{EntryId::CANStateErrorLTP2}
                                              << value(CANStateEntry{1, CANStateEntry::FormError, 5, 0}) << QString{};
        // A four-byte number, high byte first: 00000E10 is 3600 minutes.
        QTest::newRow("operating minutes") << hex("62010600000E1000010002000300040005000600070008") << 0 << quint32{EntryId::OperatingMinutes}
                                           << QVariant{3600u} << QStringLiteral("min");
        // The seventh word after the minutes holds 7, so one other word stands before the
        // auxiliary counts. The eighth word lies beyond the 18 bytes the parser asks for and does
        // no harm.
        QTest::newRow("operating count") << hex("62010600000E1000010002000300040005000600070008") << 0 << quint32{EntryId::OperatingAuxCount6}
                                         << QVariant{7u} << QString{};
        // Sector state 0 means valid here, while the Orvo3 summary uses 0 for empty. The two
        // generations number the states differently and must not share one conversion.
        QTest::newRow("Orvo2 sector 0") << hex("62010800000000000000") << 0 << quint32{EntryId::FlashStateLeftSectorStatus}
                                        << value(FlashSectorStatus::Valid) << QString{};
        // A state number without a name is passed on as it is, so an unknown state remains visible
        // and still passes EntryId::validate.
        QTest::newRow("Orvo2 sector 9") << hex("62010809000000000000") << 0 << quint32{EntryId::FlashStateLeftSectorStatus}
                                        << value(static_cast<FlashSectorStatus::Value>(9)) << QString{};
        QTest::newRow("Orvo2 flash word") << hex("620108000000000000001234") << 0 << quint32{EntryId::FlashStateAlmostFullIndicator}
                                          << QVariant{0x1234} << QString{};
        // Output 1 is the lowest bit of the first byte and output 16 the highest bit of the
        // second: 01 80 switches on these two.
        QTest::newRow("high-side outputs 1") << hex("6204010180") << 0 << quint32{EntryId::HSOut1} << QVariant{true} << QString{};
        QTest::newRow("high-side outputs 2") << hex("6204010180") << 0 << quint32{EntryId::HSOut2} << QVariant{false} << QString{};
        QTest::newRow("high-side outputs 16") << hex("6204010180") << 0 << quint32{EntryId::HSOut16} << QVariant{true} << QString{};
        // Without a dedicated entry the payload is kept as a CustomEntry. Its id is the identifier
        // shifted left by eight bits: 0x0501 becomes 0x50100.
        QTest::newRow("configuration read kept raw") << hex("6205011234") << 0 << quint32{0x50100} << value(CustomEntry{hex("1234")}) << QString{};

        QTest::newRow("Orvo3 support") << hex("62100003FF") << 0 << quint32{EntryId::Orvo3IdentifiersSupported} << QVariant{3} << QString{};
        // A time of zero means that no parameterisation took place. It must give an empty value,
        // not the first day of the unit's calendar.
        QTest::newRow("never parameterised") << hex("6210210000000000") << 0 << quint32{EntryId::ParameterizationTimestamp} << QVariant{} << QString{};
        // 80 51 01 00, low byte first, is 0x15180, or 86400 seconds. That is one day, and the
        // result is 2 June 2021 at midnight UTC, so the count starts on 1 June 2021. The entry
        // carries local time.
        QTest::newRow("parameterised") << hex("6210218051010000") << 0 << quint32{EntryId::ParameterizationTimestamp}
                                       << QVariant{QDateTime{QDate{2021, 6, 2}, QTime{0, 0}, Qt::UTC}.toLocalTime()} << QString{};
        QTest::newRow("Orvo3 sector 0") << flashSummary(12, 0, {}) << 0 << quint32{EntryId::FlashStateLeftSectorStatus}
                                        << value(FlashSectorStatus::Empty) << QString{};
        QTest::newRow("Orvo3 sector 9") << answer(0x1006, hex("000900") + repeated(9, '\0')) << 0 << quint32{EntryId::FlashStateLeftSectorStatus}
                                        << value(static_cast<FlashSectorStatus::Value>(9)) << QString{};
        // The count sits at offset 8, low byte first. 0x80000001 exceeds the range of a signed
        // int, so this row fails if the value is read as signed.
        QTest::newRow("variable sync count") << answer(0x1006, repeated(8, '\0') + hex("01000080")) << 0
                                             << quint32{EntryId::FlashStateVariableSyncCount} << QVariant{0x80000001u} << QString{};
        // An address is stored as two four-byte numbers, low byte first. F3120000 is 0x0012F3 and
        // gives the first three parts, 56341200 is 0x123456 and gives the last three. For firmware
        // revision 1446 the parser looks at offset 164.
        QTest::newRow("own address at the fixed offset")
                << flashSummary(180, 164, hex("F312000056341200")) << 1446 << quint32{EntryId::FlashStateBluetoothAddressSelf}
                << value(QBluetoothAddress{QStringLiteral("00:12:F3:12:34:56")}) << QString{};
        // For firmware revision 1000 the parser searches for the addresses. The peer address
        // directly follows the own one, with EFCDAB00 giving AB:CD:EF.
        QTest::newRow("peer address found by search")
                << flashSummary(40, 20, hex("F312000056341200F3120000EFCDAB00")) << 1000 << quint32{EntryId::FlashStateBluetoothAddressPeer}
                << value(QBluetoothAddress{QStringLiteral("00:12:F3:AB:CD:EF")}) << QString{};
        // The peer bytes 00 00 00 01 are 0x01000000, low byte first. Half an address has 24 bits,
        // so this cannot be one, and the entry stays without a value.
        QTest::newRow("peer address out of range") << flashSummary(180, 164, hex("F3120000563412000000000100000000")) << 1446
                                                    << quint32{EntryId::FlashStateBluetoothAddressPeer} << QVariant{} << QString{};

        QTest::newRow("safety status B") << answer(0x1004, hex("0100000002000000") + repeated(24, '\x01')) << 0 << quint32{EntryId::SafetyStatusB}
                                         << QVariant{2u} << QString{};
        // Eight words for two processors: their current states 1 and 2, then three older ones for
        // A and three for B. Each history starts with the current state, so A is 1, 3, 4, 5 and B
        // is 2, 6, 7, FFFFFFFF.
        QTest::newRow("safety history A") << answer(0x1004, hex("01000000020000000300000004000000050000000600000007000000FFFFFFFF")) << 0
                                          << quint32{EntryId::SafetyStatusHistoryA} << value(QVector<uint>{1, 3, 4, 5}) << QString{};
        QTest::newRow("safety history B") << answer(0x1004, hex("01000000020000000300000004000000050000000600000007000000FFFFFFFF")) << 0
                                          << quint32{EntryId::SafetyStatusHistoryB} << value(QVector<uint>{2, 6, 7, 0xFFFFFFFF}) << QString{};
        // Ten words, low byte first. The last one is written 10 in hex, so the engine time is 16
        // minutes, not 10.
        const auto operational = answer(0x1020, hex("01000000020000000300000004000000050000000600000007000000080000000900000010000000"));
        QTest::newRow("second main counter") << operational << 0 << quint32{EntryId::OperatingMainCount2} << QVariant{8u} << QString{};
        QTest::newRow("engine running") << operational << 0 << quint32{EntryId::OperatingTimeEngineRunning} << QVariant{16u} << QStringLiteral("min");
    }

    void readingValues()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, firmwareRevision);
        QFETCH(quint32, entryId);
        QFETCH(QVariant, expected);
        QFETCH(QString, unit);

        const auto entry = find(parse(message, firmwareRevision), static_cast<EntryId::Value>(entryId));
        QVERIFY(entry);
        // Compared before the value, because comparing two QVariants may convert between types: a
        // 1 stored as an int could pass for true.
        QCOMPARE(entry->variant().userType(), expected.userType());
        QCOMPARE(entry->variant(), expected);
        QCOMPARE(entry->unit(), unit);
        // The id and the type of value must also satisfy the library's own rule, so a parser
        // cannot produce an entry that validate would reject.
        QVERIFY(EntryId::validate(entry->entryId(), entry->variant()));
    }

    // `assertion` is a piece of text that at least one critical message must contain. A row may
    // expect both entries and an assertion: some parsers log a problem and still return what they
    // could read.
    void entryCounts_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("firmwareRevision");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("assertion");

        QTest::newRow("short sensor values") << answer(0x0201, repeated(51, '\0')) << 0 << 0 << QStringLiteral("len >= orvo2::SensorCount * recordSize");
        QTest::newRow("short sensor config") << answer(0x0200, repeated(25, '\0')) << 0 << 0 << QStringLiteral("len >= orvo2::SensorCount");
        QTest::newRow("short bridge config") << answer(0x0300, repeated(27, '\0')) << 0 << 0 << QStringLiteral("len >= orvo2::MotorBridgeCount");
        QTest::newRow("long truck state") << answer(0x0105, repeated(4, '\0')) << 0 << 0 << QStringLiteral("len == 3");
        QTest::newRow("general state flag") << answer(0x0102, hex("01") + repeated(11, '\0')) << 0 << 0 << QStringLiteral("c[0] == 0");
        QTest::newRow("short CAN state") << answer(0x0103, repeated(11, '\0')) << 0 << 0 << QStringLiteral("len == 12");
        QTest::newRow("short operating hours") << answer(0x0106, repeated(17, '\0')) << 0 << 0 << QStringLiteral("len >= 18");
        // Seven header bytes and half a word: the single leftover byte yields no entry and is not
        // reported.
        QTest::newRow("flash state header only") << answer(0x0108, repeated(8, '\0')) << 0 << 7 << QString{};
        // Seven header entries and 69 words make 76, the last of which has the id 0x1084C, the
        // highest allowed.
        QTest::newRow("flash state of 69 words") << answer(0x0108, repeated(7 + 2 * 69, '\0')) << 0 << 76 << QString{};
        // One word more reaches entry 77, which is 0x4D, so its id 0x1084D runs into the ids of
        // the next group. The parser reports this but still returns the entry.
        QTest::newRow("flash state of 70 words")
                << answer(0x0108, repeated(7 + 2 * 70, '\0')) << 0 << 77
                << QStringLiteral("entryId <= EntryId::FlashStateUnknownExtension (actual value: 0x1084d (FlashStateSelectedPage), expected value: 0x1084c (FlashStateUnknownExtension))");
        QTest::newRow("short flash state") << answer(0x0108, repeated(6, '\0')) << 0 << 0 << QStringLiteral("len >= 7");
        QTest::newRow("short Orvo2 summary") << answer(0x0410, repeated(110, '\0')) << 0 << 0 << QStringLiteral("len >= 111");
        QTest::newRow("Orvo2 summary") << orvo2Summary(1, 0) << 0 << 136 << QString{};
        // The leading 01 breaks the general state contained in the summary, as in the row for the
        // general state flag above. Its 8 entries are missing, 128 instead of 136, and the other
        // readings are kept.
        QTest::newRow("Orvo2 summary with a broken general state")
                << answer(0x0410, hex("01") + repeated(110, '\0')) << 0 << 128
                << QStringLiteral("result.size() == expectedResultSize (actual value: 128, expected value: 136)");
        QTest::newRow("short high-side outputs") << hex("62040101") << 0 << 0 << QStringLiteral("len == 2");
        QTest::newRow("truck types of three bytes") << answer(0x0104, repeated(3, '\0')) << 0 << 0 << QStringLiteral("len == 2");

        QTest::newRow("base record") << answer(0x1001, repeated(106, '\0')) << 0 << 78 << QString{};
        // The five bytes after the first 106 are optional and add four entries.
        QTest::newRow("base record with validation") << answer(0x1001, repeated(111, '\0')) << 0 << 82 << QString{};
        QTest::newRow("short base record") << answer(0x1001, repeated(105, '\0')) << 0 << 0
                                           << QStringLiteral("buffer.available() >= 106 (actual value: 105, expected value: 106)");
        QTest::newRow("application record") << answer(0x1002, repeated(40, '\0')) << 0 << 26 << QString{};
        // 36 and 40 bytes yield the same number of entries, because the fields a shorter record
        // lacks are present without a value; orvo3ApplicationRecord checks this.
        QTest::newRow("old application record") << answer(0x1002, repeated(36, '\0')) << 0 << 26 << QString{};
        QTest::newRow("short application record") << answer(0x1002, repeated(35, '\0')) << 0 << 0 << QStringLiteral("len >= 36");
        QTest::newRow("vehicle record") << answer(0x1003, repeated(16, '\0')) << 0 << 25 << QString{};
        QTest::newRow("short vehicle record") << answer(0x1003, repeated(15, '\0')) << 0 << 0 << QStringLiteral("len >= 16");
        QTest::newRow("short safety status") << answer(0x1004, repeated(31, '\0')) << 0 << 0 << QStringLiteral("len >= 32");
        QTest::newRow("empty Orvo3 support") << answer(0x1000, {}) << 0 << 0 << QStringLiteral("len >= 1");
        QTest::newRow("short operational data") << answer(0x1020, repeated(39, '\0')) << 0 << 0 << QStringLiteral("len >= 40");
        QTest::newRow("short timestamp") << answer(0x1021, repeated(3, '\0')) << 0 << 0 << QStringLiteral("len >= 4");

        // A block must hold exactly its 50 words, or its words would run into the next block.
        const auto blockAssertion = QStringLiteral("len == 2 * ParameterBlockSize");
        // 50 words and one more entry for the raw block.
        QTest::newRow("parameter block") << answer(0x101A, repeated(100, '\0')) << 0 << 51 << QString{};
        QTest::newRow("parameter block of two words") << answer(0x1011, repeated(4, '\0')) << 0 << 0 << blockAssertion;
        QTest::newRow("parameter block of odd length") << answer(0x1011, repeated(5, '\0')) << 0 << 0 << blockAssertion;
        QTest::newRow("parameter block of 51 words") << answer(0x1011, repeated(102, '\0')) << 0 << 0 << blockAssertion;
        QTest::newRow("parameter block of 200 words") << answer(0x1015, repeated(400, '\0')) << 0 << 0 << blockAssertion;

        QTest::newRow("short flash summary") << answer(0x1006, repeated(11, '\0')) << 0 << 0
                                             << QStringLiteral("buffer.available() >= 12 (actual value: 11, expected value: 12)");
        QTest::newRow("flash summary with both addresses") << flashSummary(180, 164, hex("F312000056341200F312000001000000")) << 1446 << 10 << QString{};
        // The own address ends at offset 172, which leaves 3 of the 8 bytes for the peer. Both
        // address entries are still expected, along with the report.
        QTest::newRow("flash summary without peer address") << flashSummary(175, 164, hex("F312000056341200")) << 1446 << 10
                                                            << QStringLiteral("buffer.available() >= 8 (actual value: 3, expected value: 8)");
        // From offset 164 there are 6 bytes left, too few for the own address, so both address
        // entries are missing.
        QTest::newRow("flash summary without own address") << flashSummary(170, 164, hex("F312000056341200")) << 1446 << 8
                                                           << QStringLiteral("buffer.available() >= 8 (actual value: 6, expected value: 8)");
        // The bytes start like an address, but the second half is 0x01000000 and too large. A
        // search that finds nothing is normal, so nothing critical is logged, unlike at the fixed
        // offset.
        QTest::newRow("flash summary of old firmware without address") << flashSummary(40, 20, hex("F312000000000001")) << 1000 << 8 << QString{};
    }

    void entryCounts()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, firmwareRevision);
        QFETCH(int, entries);
        QFETCH(QString, assertion);

        const MessageRecorder recorder;
        QCOMPARE(parse(message, firmwareRevision).size(), entries);
        const auto critical = criticalTexts(recorder);
        if (assertion.isEmpty())
            QVERIFY2(critical.isEmpty(), qPrintable(critical.join(QLatin1Char('\n'))));
        else
            QVERIFY2(!critical.filter(assertion).isEmpty(), qPrintable(critical.join(QLatin1Char('\n'))));
    }

    // Marks the first and the last word of a block to show that the words get the ids from the
    // first parameter to ParameterLast. 20 03 is 0x0320, low byte first, so 800; FF FF at offsets
    // 98 and 99 is word 50 and reads 65535.
    void parameterBlockStaysWithinTheBlock()
    {
        auto payload = repeated(100, '\0');
        payload[0] = '\x20';
        payload[1] = '\x03';
        payload[98] = '\xFF';
        payload[99] = '\xFF';
        const auto entries = parse(answer(0x101A, payload));

        // The whole payload comes first as a raw entry, so the words start at index 1.
        QCOMPARE(entries.first(), (RawDataEntry{EntryId::ParameterGetApplicationTWX, CustomEntry{payload}}));
        QCOMPARE(entries.at(1), (RawDataEntry{EntryId::ParameterTwxModeThumbwheel, 800}));
        QCOMPARE(entries.last(), (RawDataEntry{EntryId::ParameterLast, 65535}));
        for (const auto &entry : entries)
            QVERIFY(EntryId::validate(entry.entryId(), entry.variant()));
    }

    // The word packs three things: the top two bits are the configuration, the next two the
    // status, and the low twelve the value. 0x412C is analog, low, 0x12C, which is 300.
    void orvo2Sensors_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<quint16>("word");
        QTest::addColumn<int>("config");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("warning");

        QTest::newRow("analog, low") << 3 << quint16{0x412C} << int{SensorEntry::Analog} << QVariant{3.0} << QString{};
        // The last sensor has a scale of its own: 300 reads 3000.0 here and 3.0 in the row above.
        QTest::newRow("analog, last sensor") << 26 << quint16{0x412C} << int{SensorEntry::Analog} << QVariant{3000.0} << QString{};
        // 0x7001 has the status that leaves other analog sensors without a value. Sensor 26
        // ignores the status, and its raw 1 reads 10.0.
        QTest::newRow("analog, last sensor, any status") << 26 << quint16{0x7001} << int{SensorEntry::Analog} << QVariant{10.0} << QString{};
        QTest::newRow("analog, unspecified") << 3 << quint16{0x7000} << int{SensorEntry::Analog} << QVariant{} << QString{};
        // High and floating make no sense for an analog sensor, so the reading is empty and a
        // warning names the sensor. The unspecified status is empty too, but silent.
        QTest::newRow("analog, high") << 5 << quint16{0x5000} << int{SensorEntry::Analog} << QVariant{}
                                      << QStringLiteral("Unexpected status High for analog sensor 5");
        QTest::newRow("analog, floating") << 1 << quint16{0x6000} << int{SensorEntry::Analog} << QVariant{}
                                          << QStringLiteral("Unexpected status Floating for analog sensor 1");
        QTest::newRow("digital plus, high") << 2 << quint16{0x9000} << int{SensorEntry::DigitalPlus} << QVariant{true} << QString{};
        QTest::newRow("digital plus, floating") << 2 << quint16{0xA000} << int{SensorEntry::DigitalPlus} << QVariant{} << QString{};
        QTest::newRow("digital minus, low") << 2 << quint16{0xC000} << int{SensorEntry::DigitalMinus} << QVariant{false} << QString{};
        // The value bits are all set, yet nothing is read from a sensor that is not initialised.
        QTest::newRow("not initialised") << 2 << quint16{0x1FFF} << int{SensorEntry::NotInitialized} << QVariant{} << QString{};
    }

    void orvo2Sensors()
    {
        QFETCH(int, number);
        QFETCH(quint16, word);
        QFETCH(int, config);
        QFETCH(QVariant, expected);
        QFETCH(QString, warning);

        const MessageRecorder recorder;
        const auto entries = parse(orvo2Summary(number, word));
        // Configuration and value ids run on without gaps from sensor 1, so the sensor number
        // minus one is the offset.
        QCOMPARE(find(entries, static_cast<EntryId::Value>(EntryId::SensorConfig1 + number - 1))->value<int>(), config);
        QCOMPARE(find(entries, static_cast<EntryId::Value>(EntryId::SensorValue1 + number - 1))->variant(), expected);
        // Compares all recorded texts, so an additional message fails the test as well.
        QCOMPARE(recorder.texts(), warning.isEmpty() ? QStringList{} : QStringList{warning});
    }

    // Checks fields spread over a full base record. 5E F6 is read high byte first as 24310, which
    // gives 24.31 V, and a sensor byte 0A is 10 times 1.242.
    void orvo3BaseRecord()
    {
        QByteArray payload = hex("01005EF65DF205DC64") + repeated(24, '\x0A') + hex("E0074000") + repeated(58, '\0') + hex("E4C900") + hex("3900")
                + hex("780000000000") + hex("415000B40C");
        // Guards the hand-built record: a byte lost in one of the pieces would shift the later
        // fields.
        QCOMPARE(payload.size(), 111);
        const auto entries = parse(answer(0x1001, payload));
        QCOMPARE(entries.size(), 82);

        QCOMPARE(find(entries, EntryId::ControlUnitType)->variant(), value(ControlUnitType::Orvo3Basic));
        QCOMPARE(find(entries, EntryId::StateMeanVoltageKl30LTP)->variant(), QVariant{24.31});
        QCOMPARE(find(entries, EntryId::StateMeanCurrentKl30LTP)->unit(), QStringLiteral("A"));
        QCOMPARE(find(entries, EntryId::Sensor1)->variant(), value(SensorEntry{SensorEntry::Analog, 10.0 * 1.242}));
        // Sensor 26 has no entry at all in this record, which differs from an entry without a
        // value.
        QVERIFY(!find(entries, EntryId::Sensor26));
        QCOMPARE(find(entries, EntryId::PowerPortSensors)->variant(), value(PowerPortEntry{0xE0, 0x07}));
        QCOMPARE(find(entries, EntryId::PowerPort1)->variant(), value(PowerPortEntry{0x40, 0x00}));
        // Two bits per output, lowest first. E4 is 11 10 01 00, which gives floating, low, high,
        // error. C9 ends in 10 01, which gives low and high for outputs 5 and 6.
        const QVector<DigitalOutputStatus::Value> outputs{DigitalOutputStatus::Floating, DigitalOutputStatus::Low, DigitalOutputStatus::High,
                                                          DigitalOutputStatus::Error, DigitalOutputStatus::Low, DigitalOutputStatus::High};
        for (int i = 0; i < outputs.size(); ++i)
            QCOMPARE(find(entries, static_cast<EntryId::Value>(EntryId::DigitalOutput1 + i))->variant(), value(outputs[i]));
        // 39 is 00 11 10 01, so the first state is low and the third is error. The byte 78 that
        // follows is 120 and reads 12.0.
        QCOMPARE(find(entries, EntryId::DigitalInputOutput1)->variant(), value(DigitalInputOutputEntry{DigitalOutputStatus::Low, 12.0}));
        QCOMPARE(find(entries, EntryId::DigitalInputOutput3)->variant(), value(DigitalInputOutputEntry{DigitalOutputStatus::Error, 0.0}));
        QCOMPARE(find(entries, EntryId::ZntValidationOilPressure)->variant(), QVariant{180});
        QCOMPARE(find(entries, EntryId::ZntValidationOilTemperature)->unit(), QStringLiteral("°C"));

        // The first byte alone tells the two Orvo3 variants apart: 1 is basic, 0 is full.
        payload[0] = '\0';
        QCOMPARE(find(parse(answer(0x1001, payload)), EntryId::ControlUnitType)->variant(), value(ControlUnitType::Orvo3Full));
    }

    // Words are stored low byte first here: FE FF is -2, D0 07 is 2000 and reads 20.0, and 40 01
    // is 320 and reads 3.2.
    void orvo3ApplicationRecord()
    {
        const QByteArray full = hex("04030111030022000C000D00FEFF0200") + hex("2D00") + hex("52030A0014001E00") + hex("E8030000D007")
                + hex("11002200") + hex("C8004001");
        QCOMPARE(full.size(), 40);
        auto entries = parse(answer(0x1002, full));
        QCOMPARE(find(entries, EntryId::BodyType)->variant(), value(BodyType::HLW));
        QCOMPARE(find(entries, EntryId::StateConnectedDevices)->variant(), value(ConnectedDevicesEntry::fromNumber(0x0100)));
        QCOMPARE(find(entries, EntryId::InclinationTelescopeMounted)->variant(), QVariant{true});
        QCOMPARE(find(entries, EntryId::InclinationBaseArm)->variant(), QVariant{-2});
        QCOMPARE(find(entries, EntryId::EngineSpeedRequest)->variant(), value(EngineSpeedRequest::FullLoadRequested));
        QCOMPARE(find(entries, EntryId::SequenceControlActive)->variant(), QVariant{true});
        QCOMPARE(find(entries, EntryId::HlwUfsInclinationHigh)->variant(), QVariant{0.0});
        QCOMPARE(find(entries, EntryId::HlwUfsInclinationRange)->variant(), QVariant{20.0});
        QCOMPARE(find(entries, EntryId::TwxRearWallInclinationHigh)->variant(), QVariant{3.2});

        // The older 36-byte record lacks the rear-wall fields: they stay unknown.
        entries = parse(answer(0x1002, full.left(36)));
        QCOMPARE(entries.size(), 26);
        QCOMPARE(find(entries, EntryId::TwxRearWallInclinationLow)->variant(), QVariant{});
        QCOMPARE(find(entries, EntryId::TwxRearWallInclinationHigh)->variant(), QVariant{});
        // The last word of the short record must still be read from its usual place.
        QCOMPARE(find(entries, EntryId::OilPressureSensor2)->variant(), QVariant{0x22});
        // With 38 bytes one of the two rear-wall words is there. Each is judged for itself, so the
        // low one reads 2.0 from C8 00 and the high one stays empty.
        entries = parse(answer(0x1002, full.left(38)));
        QCOMPARE(find(entries, EntryId::TwxRearWallInclinationLow)->variant(), QVariant{2.0});
        QCOMPARE(find(entries, EntryId::TwxRearWallInclinationHigh)->variant(), QVariant{});
    }

    void orvo3VehicleRecord()
    {
        const auto entries = parse(answer(0x1003, hex("0700") + hex("5000") + hex("FFFFFFFF") + hex("B004") + hex("FF") + hex("01") + hex("80") + hex("0F0000")));
        QCOMPARE(entries.size(), 25);
        QCOMPARE(find(entries, EntryId::TruckCurrentVehicleSpeed)->variant(), QVariant{80});
        QCOMPARE(find(entries, EntryId::TruckCurrentEngineSpeed)->variant(), QVariant{-1});
        // The gear byte FF is 255 here, although the Orvo2 truck state reads the same byte as -1.
        // The engine speed FFFFFFFF, in contrast, is signed.
        QCOMPARE(find(entries, EntryId::TruckGear)->variant(), QVariant{255});
        QCOMPARE(find(entries, EntryId::TruckParkingBrake)->variant(), QVariant{true});
        QCOMPARE(find(entries, EntryId::TruckPowerTakeOff)->variant(), QVariant{false});
        QCOMPARE(find(entries, EntryId::HlwLedCrane)->variant(), QVariant{true});
        QCOMPARE(find(entries, EntryId::SkxLedTrailerTippingUnit)->variant(), QVariant{true});
    }

    // The logged offset tells whether the address was searched for or taken from the fixed place:
    // 0x14 is 20 and 0xa4 is 164. `recorder` is compared before `fixed` is created, so each
    // comparison covers one parse.
    void addressSearchLogsWhereItLooks()
    {
        const MessageRecorder recorder;
        parse(flashSummary(40, 20, hex("F3120000563412000000000000000000")), 1000);
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Reading (possible) Bluetooth address from 0x0014")});

        const MessageRecorder fixed;
        parse(flashSummary(180, 164, hex("0000000100000000")), 1446);
        QCOMPARE(fixed.texts(), QStringList{QStringLiteral("Reading Bluetooth address from fixed offset (0x00a4)")});
    }

    // Rows for turning a fixed-size byte field into text. Trailing blanks, zeros and control bytes
    // go, while a blank between letters stays.
    void texts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("warning");

        QTest::newRow("trailing blanks and padding") << hex("4142204320000000") << QStringLiteral("AB C") << QString{};
        QTest::newRow("control byte inside") << hex("410142") << QStringLiteral("AB") << QString{};
        QTest::newRow("nothing printable") << hex("000102") << QStringLiteral("") << QString{};
        // Texts are limited to 256 bytes, and cutting one is logged with its full length.
        QTest::newRow("too long") << repeated(300, 'A') << QString(256, QLatin1Char('A')) << QStringLiteral("Truncating long string of 300 bytes");
        QTest::newRow("UTF-8 letters") << QStringLiteral("ČB 123 ÄÖ").toUtf8() + hex("0000") << QStringLiteral("ČB 123 ÄÖ") << QString{};
        QTest::newRow("UTF-8 letter last") << QStringLiteral("Łódź").toUtf8() << QStringLiteral("Łódź") << QString{};
        // DC followed by 4E is not valid UTF-8, so the bytes are read as Latin-1, where DC is Ü.
        QTest::newRow("Latin-1 letters") << hex("4DDC4E4348454E") << QStringLiteral("MÜNCHEN") << QString{};
        // C4 would open a two-byte UTF-8 letter, but the text ends there. It must become Ä rather
        // than be dropped as a cut letter.
        QTest::newRow("Latin-1 letter last") << hex("4241C4") << QStringLiteral("BAÄ") << QString{};
        // The cut after 256 bytes splits the two-byte letter. The half that is left is dropped,
        // giving 255 letters, and must not make the whole text count as Latin-1.
        QTest::newRow("too long, cut inside a letter") << repeated(255, 'A') + QStringLiteral("Ä").toUtf8() << QString(255, QLatin1Char('A'))
                                                      << QStringLiteral("Truncating long string of 257 bytes");
    }

    void texts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QString, warning);

        const MessageRecorder recorder;
        const auto text = fromCString(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
        QCOMPARE(text, expected);
        // QCOMPARE treats a null and an empty QString as equal, so this separate check demands an
        // empty text, not a missing one, for the row without printable bytes.
        QVERIFY(!text.isNull());
        QCOMPARE(recorder.texts(), warning.isEmpty() ? QStringList{} : QStringList{warning});
    }

    void textReadings()
    {
        const auto plate = find(parse(answer(0x1007, QStringLiteral("ČB 123 Ä").toUtf8() + hex("00001F"))), EntryId::ConfigGetNumberPlate);
        QVERIFY(plate);
        QCOMPARE(plate->value<CustomEntry>().toString(), QStringLiteral("ČB 123 Ä"));
        const auto equipment = find(parse(answer(0x1008, hex("4ADC522020"))), EntryId::ConfigGetEquipmentId);
        QCOMPARE(equipment->value<CustomEntry>().toString(), QStringLiteral("JÜR"));

        QCOMPARE(find(parse(answer(0x1009, "3.2.1")), EntryId::VersionInfoLTP)->variant(), QVariant{QStringLiteral("3.2.1")});
        QCOMPARE(parse(answer(0x100B, "/src\x01"))[0], (RawDataEntry{static_cast<EntryId::Value>(0x100B00), CustomEntry{"/src"}}));
        // One quote is taken off each end.
        QCOMPARE(find(parse(answer(0x100A, hex("2231323322"))), EntryId::HardwareSerial)->variant(), QVariant{QStringLiteral("123")});
        // Two quotes at the start lose just one, so the inner quote belongs to the serial number.
        QCOMPARE(find(parse(answer(0x100A, hex("22223422"))), EntryId::HardwareSerial)->variant(), QVariant{QStringLiteral("\"4")});

        const MessageRecorder recorder;
        // A single quote cannot be both opening and closing: taking off two characters would leave
        // a length of -1. The result is a null entry and a message.
        const auto lonelyQuote = find(parse(answer(0x100A, hex("22"))), EntryId::HardwareSerial);
        QVERIFY(lonelyQuote->isNull());
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Ignoring string of negative length")});
    }

    // `isCount` tells whether the answer looks like a count, `count` what parsing gives, with -1
    // for a refusal. The two are independent: a malformed count is still recognised as one.
    void troubleCodeCount_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("isCount");
        QTest::addColumn<int>("count");

        // The count is the last two bytes, high byte first: 01 02 is 258.
        QTest::newRow("count") << hex("590700020102") << true << 258;
        QTest::newRow("wrong format") << hex("590700010005") << true << -1;
        QTest::newRow("wrong service") << hex("5A0700020005") << true << -1;
        QTest::newRow("too long") << hex("59070002000500") << true << -1;
        QTest::newRow("two bytes") << hex("5907") << false << -1;
        // isDtcCount goes by the second byte. Parsing then refuses the answer.
        QTest::newRow("first byte not examined") << hex("000700") << true << -1;
        QTest::newRow("list answer") << hex("590800") << false << -1;
    }

    void troubleCodeCount()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, isCount);
        QFETCH(int, count);

        const auto bytes = reinterpret_cast<const uchar *>(answer.constData());
        const MessageRecorder recorder;
        QCOMPARE(DiagnosticMessage::isDtcCount(answer.size(), bytes), isCount);
        QCOMPARE(DiagnosticMessage::parseDtcCount(answer.size(), bytes), count);
        // A critical message must appear exactly when the count is refused.
        QCOMPARE(criticalTexts(recorder).isEmpty(), count >= 0);
    }

    // After the three head bytes come records of six bytes: a flag, a number, three code bytes and
    // a last number. 01 02 00 12 34 05 becomes true, 2, 0x1234, 5. An answer without codes is
    // valid and gives an empty list, which callers must tell apart from a refusal.
    void troubleCodeList_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVector<DtcEntry>>("entries");

        QTest::newRow("no codes") << hex("590800") << true << QVector<DtcEntry>{};
        // One stray byte after the head is tolerated, whereas two leftover bytes count as a cut
        // record.
        QTest::newRow("no codes, one byte more") << hex("590800FF") << true << QVector<DtcEntry>{};
        QTest::newRow("one code") << hex("590800010200123405") << true << QVector<DtcEntry>{{true, 2, 0x1234, 5}};
        QTest::newRow("two codes") << hex("590800010200123405000300018107") << true << QVector<DtcEntry>{{true, 2, 0x1234, 5}, {false, 3, 0x181, 7}};
        // The three code bytes 10 02 03 become a 16-bit code by merging the first into the second:
        // 10 and 02 give 12, so the code is 0x1203.
        QTest::newRow("high code byte folded in") << hex("590800000110020300") << true << QVector<DtcEntry>{{false, 1, 0x1203, 0}};
        // A cut answer may have lost codes; it must not replace the list that is shown.
        QTest::newRow("cut record") << hex("5908000102001234050102") << false << QVector<DtcEntry>{};
        QTest::newRow("cut first record") << hex("5908000102") << false << QVector<DtcEntry>{};
        QTest::newRow("wrong subfunction") << hex("590700010200123405") << false << QVector<DtcEntry>{};
        QTest::newRow("wrong status mask") << hex("590801010200123405") << false << QVector<DtcEntry>{};
        QTest::newRow("negative response") << hex("7F1931") << false << QVector<DtcEntry>{};
        QTest::newRow("two bytes") << hex("5908") << false << QVector<DtcEntry>{};
    }

    void troubleCodeList()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, valid);
        QFETCH(QVector<DtcEntry>, entries);

        const MessageRecorder recorder;
        const auto parsed = DiagnosticMessage::parseDtcList(answer.size(), reinterpret_cast<const uchar *>(answer.constData()));
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, entries);
        QCOMPARE(criticalTexts(recorder).isEmpty(), valid);
    }

    // Each bit of the word stands for a truck type. 0x41 has bits 0 and 6 set and gives two names.
    // Bit 7, set in 0x80, has no name, and the entry is still there with an empty list.
    void detectedTruckTypes()
    {
        auto entries = parse(hex("6201040041"));
        QCOMPARE(entries, (QVector<RawDataEntry>{{EntryId::DetectedTruckTypes, QStringList{QStringLiteral("Scania"), QStringLiteral("Volvo Renault V3")}}}));
        entries = parse(hex("6201040080"));
        QCOMPARE(entries, (QVector<RawDataEntry>{{EntryId::DetectedTruckTypes, QStringList{}}}));
    }

    // Every answer of the corpus, cut at every length and read under every identifier that
    // has a parser: nothing is read beyond the answer (a guard page follows it), and every
    // refusal is logged.
    void malformedAnswersStayInsideTheAnswer()
    {
        const auto answers = readAnswers(QStringLiteral(VALKORN_TEST_DATA "/answers.txt"));
        const GuardedBytes guarded;
        QVector<quint16> identifiers;
        for (const auto &answer : answers) {
            // The identifiers come from the corpus itself, so a parser is exercised here once the
            // corpus holds an answer for it.
            if (answer.bytes.size() >= 3 && answer.bytes[0] == '\x62')
                identifiers.append(static_cast<quint16>((quint8(answer.bytes[1]) << 8) | quint8(answer.bytes[2])));
        }

        // The fixed seed makes the noise the same in each run, so a failure can be repeated.
        auto random = QRandomGenerator{20240601};
        QByteArray noise(300, Qt::Uninitialized);
        // fillRange counts in four-byte numbers. 300 bytes are 75 of them, so no byte stays
        // uninitialised; a length not divisible by four would leave some.
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);

        int refused = 0;
        // Runs the parsers on one message. The QVERIFY2 lines return from this lambda alone, so
        // after a failure the loops go on with the next message.
        const auto check = [&](const QByteArray &bytes) {
            const auto message = guarded.place(bytes, bytes.size());
            const auto data = reinterpret_cast<const uchar *>(message.constData());
            {
                // The inner block ends this recorder before the next one starts, so a message of
                // parseMessage cannot stand in for one from the trouble code parsers.
                const MessageRecorder recorder;
                // Revision 1446 selects the fixed address offset, so cut flash summaries are read
                // far into the answer.
                const auto entries = DiagnosticMessage::parseMessage(message, 0, 1446);
                for (const auto &entry : entries)
                    QVERIFY2(entry.entryId() != EntryId::None, qPrintable(bytes.toHex()));
                if (entries.isEmpty()) {
                    ++refused;
                    QVERIFY2(!criticalTexts(recorder).isEmpty(), qPrintable(bytes.toHex()));
                }
            }
            const MessageRecorder recorder;
            // The results do not matter here: the call is made so that a read past the end would
            // crash on the guard page.
            DiagnosticMessage::isDtcCount(message.size(), data);
            DiagnosticMessage::parseDtcCount(message.size(), data);
            if (!DiagnosticMessage::parseDtcList(message.size(), data))
                QVERIFY2(!criticalTexts(recorder).isEmpty(), qPrintable(bytes.toHex()));
        };

        for (const auto &answer : answers) {
            // Runs from the empty message up to and including the uncut answer.
            for (int length = 0; length <= answer.bytes.size(); ++length)
                check(answer.bytes.left(length));
            for (const auto id : identifiers) {
                // Puts another identifier in front of the same payload, so each parser also sees
                // data meant for the others. For an answer shorter than three bytes, mid(3) is
                // empty and the head stands alone.
                check(QByteArray{"\x62"} + char(id >> 8) + char(id & 0xFF) + answer.bytes.mid(3));
                // Noise as long as the whole answer, and at most 300 bytes, gives payloads
                // slightly longer than the real one.
                check(QByteArray{"\x62"} + char(id >> 8) + char(id & 0xFF) + noise.left(answer.bytes.size()));
            }
        }
        // Shows that the loops did their work: with an empty or unread corpus nothing would be
        // checked and the test would pass.
        QVERIFY(refused > 1000);
    }
};

// Needs no display, as it creates a QCoreApplication instead of a GUI application.
QTEST_GUILESS_MAIN(ParsersTest)
#include "tst_parsers.moc"
