/*
 * Decodes the control unit's diagnostic answers into lists of entries. parseMessage checks the
 * three-byte head and passes the rest to parseData, which picks a parser by identifier from a
 * constant table and keeps the payload as raw bytes if none matches. The trouble-code answers have
 * a different head and go through isDtcCount, parseDtcCount and parseDtcList instead. The
 * SOFT_ASSERT checks yield true when their condition fails, so each one guards an early exit with
 * an empty or negative result. No state is kept between calls.
 */
#include "diagnosticmessage.h"

#include "bytebuffer.h"
#include "customentry.h"
#include "entryid.h"
#include "motorbridgeentry.h"
#include "protocol.h"
#include "recordparsers.h"
#include "sensorentry.h"
#include "statesummaryparsers.h"
#include "timestamp.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace OrvoControl::Protocol {

namespace {

using Entries = DiagnosticMessage::Entries;

// The length of the head in both kinds of answer: the first byte and a two-byte identifier, or the
// three bytes that parseDtcList checks.
constexpr int HeadSize = 3;

// Carries all that a parser may need, because the table holds plain function pointers and its
// lambdas therefore can't capture anything. The data is not owned and has to stay alive for the
// duration of the parse call.
struct Payload
{
    int firmwareRevision;
    MessageId::Value id;
    const uchar *data;
    int len;
};

Entries parseSensorConfig(const uchar *data, int len)
{
    // Surplus bytes are accepted and ignored; only a short payload is refused, before the loop
    // indexes the raw pointer.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, orvo2::SensorCount))
        return {};

    Entries result;
    result.reserve(orvo2::SensorCount);
    for (int i = 0; i < orvo2::SensorCount; ++i) {
        // 0xFF is stored as configuration 0; other bytes keep their number.
        const auto config = data[i] == 0xFF ? 0 : data[i];
        result.append({entryAt(EntryId::SensorConfig1, i), static_cast<SensorEntry::Config>(config)});
    }
    return result;
}

Entries parseSensorData(const uchar *data, int len)
{
    constexpr int recordSize = 2;
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, orvo2::SensorCount * recordSize))
        return {};

    const ByteBuffer words{data, len};
    Entries result;
    result.reserve(orvo2::SensorCount);
    for (int i = 0; i < orvo2::SensorCount; ++i) {
        const auto id = entryAt(EntryId::SensorValue1, i);
        const auto word = words.peek<quint16>(recordSize * i);
        // The four marker words have to be caught before the scaling, or 0xF000 (61440) would
        // appear as 614.4 V. An ordinary word is in hundredths: 1234 gives 12.34 V.
        switch (word) {
        case 0xF000:
            result.append({id, true});
            break;
        case 0xF001:
            result.append({id, false});
            break;
        case 0xF002:
        case 0xF003:
            // The entry is still added, with an invalid QVariant, so that each sensor has its
            // place in the result.
            result.append({id, QVariant{}});
            break;
        default:
            result.append({id, word / 100.0, QStringLiteral("V")});
            break;
        }
    }
    return result;
}

Entries parseMotorBridgeConfig(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, orvo2::MotorBridgeCount))
        return {};

    Entries result;
    result.reserve(orvo2::MotorBridgeCount);
    for (int i = 0; i < orvo2::MotorBridgeCount; ++i)
        result.append({entryAt(EntryId::MotorBridgeConfig1, i), MotorBridgeConfig{data[i]}});
    return result;
}

Entries parseTruckState(const uchar *data, int len)
{
    // Requires the exact length, unlike the sensor parsers, which tolerate a longer payload.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 3))
        return {};

    const ByteBuffer c{data, len};
    // The second byte is a bit field, with bit 0 for the power take-off and bit 1 for the parking
    // brake. The gear is read as signed, so 0xFF becomes -1 and not 255.
    return {
        {EntryId::StateTruckType, c[0]},
        {EntryId::TruckPowerTakeOff, (c[1] & 1) != 0},
        {EntryId::TruckParkingBrake, (c[1] & 2) != 0},
        {EntryId::TruckGear, int{c.peek<qint8>(2)}},
    };
}

Entries parseSupportsOrvo3Identifier(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 1))
        return {};
    return {{EntryId::Orvo3IdentifiersSupported, int{data[0]}}};
}

Entries parseSafetyStatus(const uchar *data, int len)
{
    // Eight words of four bytes, read below as w(0) to w(7).
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 32))
        return {};

    const ByteBuffer c{data, len};
    // Takes a word index, not a byte offset: w(5) reads the bytes 20 to 23.
    const auto w = [&c](int k) { return uint{c.peek<quint32>(4 * k)}; };
    // The words are not grouped by channel: the current values of A and B come first, then three
    // older words for A and three for B. Each history list starts with the current value.
    return {
        {EntryId::SafetyStatusA, w(0)},
        {EntryId::SafetyStatusB, w(1)},
        {EntryId::SafetyStatusHistoryA, QVector<uint>{w(0), w(2), w(3), w(4)}},
        {EntryId::SafetyStatusHistoryB, QVector<uint>{w(1), w(5), w(6), w(7)}},
    };
}

// A block holds exactly one parameter word per slot; a block of another length would put
// words under the identifiers of the next block, so it is refused whole.
Entries parseParameterBlock(MessageId::Value id, const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 2 * ParameterBlockSize))
        return {};

    const ByteBuffer words{data, len};
    Entries result;
    result.reserve(1 + ParameterBlockSize);
    // Slot 0 holds a copy of the whole block, which is why the single words start at slot 1.
    result.append({toEntryId(id, 0), CustomEntry::createRaw(data, len)});
    for (int k = 0; k < ParameterBlockSize; ++k)
        result.append({toEntryId(id, 1 + k), int{words.peek<quint16>(2 * k)}});
    return result;
}

// The order is that of the words in the payload, since parseOperationalData fetches one word for
// each element. Moving an element would put counts under the wrong identifier; note that
// OperatingMainCount2 comes last.
constexpr EntryId::Value OperationalCounters[] = {
    EntryId::OperatingMainCount1, EntryId::OperatingAuxCount1, EntryId::OperatingAuxCount2,
    EntryId::OperatingAuxCount3,  EntryId::OperatingAuxCount4, EntryId::OperatingAuxCount5,
    EntryId::OperatingAuxCount6,  EntryId::OperatingMainCount2,
};

Entries parseOperationalData(const uchar *data, int len)
{
    // Ten words of four bytes: the eight counters, then the two times.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 40))
        return {};

    ByteBuffer buffer{data, len};
    Entries result;
    result.reserve(10);
    // Each fetch moves the cursor on by four bytes, so after the loop it stands at byte 32, where
    // the times begin.
    for (const auto id : OperationalCounters)
        result.append({id, buffer.fetch<quint32>()});
    result.append({EntryId::OperatingTimePTOActive, buffer.fetch<quint32>(), QStringLiteral("min")});
    result.append({EntryId::OperatingTimeEngineRunning, buffer.fetch<quint32>(), QStringLiteral("min")});
    return result;
}

// 0 means never parameterised.
Entries parseTimestamp(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 4))
        return {};

    // Little-endian, like the other multi-byte payload values read in this file; the identifiers
    // and the trouble-code count are big-endian.
    const auto seconds = ByteBuffer{data, len}.peek<quint32>();
    if (seconds == 0)
        return {{EntryId::ParameterizationTimestamp, QVariant{}}};
    return {{EntryId::ParameterizationTimestamp, Timestamp::toDateTime(seconds)}};
}

// Makes no demand on the length, so an empty payload still gives one entry.
Entries parseGenericEntry(MessageId::Value id, const uchar *data, int len)
{
    return {{toEntryId(id, 0), CustomEntry::createRaw(data, len)}};
}

using Parser = Entries (*)(const Payload &payload);

// A range of identifiers with both ends included, which lets one row serve all parameter blocks.
struct Dispatch
{
    MessageId::Value first;
    MessageId::Value last;
    Parser parse;
};

constexpr Dispatch single(MessageId::Value id, Parser parse)
{
    return {id, id, parse};
}

// Every identifier with a parser of its own; all others are kept as raw bytes.
constexpr Dispatch Parsers[] = {
    single(MessageId::VersionInfoLTP, [](const Payload &p) { return Entries{parseString(EntryId::VersionInfoLTP, p.data, p.len)}; }),
    single(MessageId::VersionInfoZP, [](const Payload &p) { return Entries{parseString(EntryId::VersionInfoZP, p.data, p.len)}; }),
    single(MessageId::GeneralState, [](const Payload &p) { return parseGeneralState(p.data, p.len); }),
    single(MessageId::CANState, [](const Payload &p) { return parseCANState(p.data, p.len); }),
    single(MessageId::DumpAllDetectedTruckTypes, [](const Payload &p) { return DiagnosticMessage::parseDetectedTruckTypes(p.data, p.len); }),
    single(MessageId::GetTruckState, [](const Payload &p) { return parseTruckState(p.data, p.len); }),
    single(MessageId::GetOperatingHours, [](const Payload &p) { return parseOperatingHours(p.data, p.len); }),
    single(MessageId::GetFlashState, [](const Payload &p) { return parseFlashState(p.data, p.len); }),
    single(MessageId::GetSensorConfiguration, [](const Payload &p) { return parseSensorConfig(p.data, p.len); }),
    single(MessageId::GetSensorValues, [](const Payload &p) { return parseSensorData(p.data, p.len); }),
    single(MessageId::GetMotorbridgeConfiguration, [](const Payload &p) { return parseMotorBridgeConfig(p.data, p.len); }),
    single(MessageId::GetHSOutValues, [](const Payload &p) { return parseHSOut(p.data, p.len); }),
    single(MessageId::GetStateSummary, [](const Payload &p) { return parseStateSummary(p.data, p.len); }),
    single(MessageId::Orvo3IdentifiersSupported, [](const Payload &p) { return parseSupportsOrvo3Identifier(p.data, p.len); }),
    single(MessageId::RequestStateSummaryBase, [](const Payload &p) { return parseStateSummaryBase(ByteBuffer{p.data, p.len}); }),
    single(MessageId::ReqStateSummaryApplication, [](const Payload &p) { return parseStateSummaryApplication(p.data, p.len); }),
    single(MessageId::ReqStateSummaryVehicle, [](const Payload &p) { return parseStateSummaryVehicle(p.data, p.len); }),
    single(MessageId::GetSafetyStatus, [](const Payload &p) { return parseSafetyStatus(p.data, p.len); }),
    single(MessageId::ReqFlashSummary, [](const Payload &p) { return parseFlashSummary(p.firmwareRevision, ByteBuffer{p.data, p.len}); }),
    // The Orvo3 texts land in the entries of their Orvo2 counterparts.
    single(MessageId::GetNumberPlate, [](const Payload &p) { return Entries{parseParameterString(MessageId::ConfigGetNumberPlate, p.data, p.len)}; }),
    single(MessageId::GetEquipmentId, [](const Payload &p) { return Entries{parseParameterString(MessageId::ConfigGetEquipmentId, p.data, p.len)}; }),
    single(MessageId::GetSoftwareIndex, [](const Payload &p) { return Entries{parseString(EntryId::VersionInfoLTP, p.data, p.len)}; }),
    single(MessageId::GetHardwareSerial, [](const Payload &p) { return Entries{parseHardwareSerial(p.data, p.len)}; }),
    single(MessageId::GetSourcePath, [](const Payload &p) { return Entries{parseParameterString(p.id, p.data, p.len)}; }),
    single(MessageId::GetBuildUser, [](const Payload &p) { return Entries{parseParameterString(p.id, p.data, p.len)}; }),
    {MessageId::ParameterFirst, MessageId::ParameterLast, [](const Payload &p) { return parseParameterBlock(p.id, p.data, p.len); }},
    single(MessageId::GetOperationalData, [](const Payload &p) { return parseOperationalData(p.data, p.len); }),
    single(MessageId::GetParameterizationTimestamp, [](const Payload &p) { return parseTimestamp(p.data, p.len); }),
};

// The position is the bit number in the answer's second byte, so the order must not change and a
// new name belongs at the end.
constexpr const char *TruckMakers[] = {
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "Scania"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "Daimler"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "MAN"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "IVECO"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "DAF"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "Volvo Renault V2"),
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::DiagnosticMessage", "Volvo Renault V3"),
};

// parseDtcList steps by this size and dtcRecord reads the bytes 0 to 5 of each record, so the two
// have to change together.
constexpr int DtcRecordSize = 6;

// Expects a cursor at the start of a record with six bytes left. The record 01 03 00 12 34 02
// gives true, 3, the error 0x1234 and 2.
DtcEntry dtcRecord(const ByteBuffer &record)
{
    // Every code of the system fits the two low bytes; a set high byte is folded in.
    const auto error = ((record[2] | record[3]) << 8) | record[4];
    return {record[0] != 0, record[1], error, record[5]};
}

} // namespace

Entries DiagnosticMessage::parseMessage(const QByteArray &message, int expected, int firmwareRevision)
{
    const auto len = message.size();
    // An answer of exactly three bytes passes with an empty payload, and it is then up to the
    // chosen parser to refuse it.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 3))
        return {};
    const ByteBuffer bytes{message};
    if (SOFT_ASSERT_VALUE(lcProtocol(), bytes[0] == 0x62, bytes[0]))
        return {};

    // The bytes 62 12 34 give the identifier 0x1234.
    const auto id = static_cast<MessageId::Value>(bytes.peek<quint16, BigEndian>(1));
    // An expected value of 0 accepts any identifier; otherwise an answer to another request is
    // dropped before it is parsed.
    if (expected != 0 && SOFT_ASSERT_COMPARE(lcProtocol(), id, ==, static_cast<MessageId::Value>(expected)))
        return {};

    return parseData(firmwareRevision, id, bytes.data() + HeadSize, len - HeadSize);
}

Entries DiagnosticMessage::parseData(int firmwareRevision, MessageId::Value id, const QByteArray &payload)
{
    return parseData(firmwareRevision, id, reinterpret_cast<const uchar *>(payload.constData()), payload.size());
}

Entries DiagnosticMessage::parseData(int firmwareRevision, MessageId::Value id, const uchar *data, int len)
{
    // The first matching row wins, so a single identifier inside the parameter range would have to
    // stand before the range row to take effect.
    const auto it = std::find_if(std::begin(Parsers), std::end(Parsers),
                                 [id](const Dispatch &dispatch) { return dispatch.first <= id && id <= dispatch.last; });
    if (it == std::end(Parsers))
        return parseGenericEntry(id, data, len);
    return it->parse(Payload{firmwareRevision, id, data, len});
}

// Looks only at the second byte, and the length test has to come first to keep that read within
// the answer. The rest of the head is left to parseDtcCount.
bool DiagnosticMessage::isDtcCount(int len, const uchar *bytes)
{
    return len >= 3 && bytes[1] == 0x07;
}

// Returns -1 for a malformed answer, which keeps it apart from a valid count of 0. The answer 59
// 07 00 02 00 05 gives 5. The second byte is not compared here; isDtcCount tests it.
int DiagnosticMessage::parseDtcCount(int len, const uchar *data)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 6))
        return -1;

    const ByteBuffer bytes{data, len};
    auto valid = !SOFT_ASSERT_COMPARE(lcProtocol(), bytes[0], ==, 0x59);
    // The assertion stands before "&& valid" so that it is evaluated even after an earlier
    // mismatch, and every wrong byte is reported.
    valid = !SOFT_ASSERT_COMPARE(lcProtocol(), bytes[2], ==, 0x00) && valid;
    valid = !SOFT_ASSERT_COMPARE(lcProtocol(), bytes[3], ==, 0x02) && valid;
    return valid ? int{bytes.peek<quint16, BigEndian>(4)} : -1;
}

// An empty optional means the answer could not be read, an empty list that it holds no codes;
// callers have to keep the two apart.
std::optional<QVector<DtcEntry>> DiagnosticMessage::parseDtcList(int len, const uchar *data)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 3))
        return {};

    const ByteBuffer bytes{data, len};
    if (SOFT_ASSERT_COMPARE(lcProtocol(), bytes[0], ==, 0x59)
        || SOFT_ASSERT_COMPARE(lcProtocol(), bytes[1], ==, 0x08) || SOFT_ASSERT_COMPARE(lcProtocol(), bytes[2], ==, 0x00)) {
        return {};
    }
    // A unit without codes may add one byte after the head.
    if (len == HeadSize + 1)
        return QVector<DtcEntry>{};

    // A cut record means the answer is incomplete: its codes are not all there.
    const auto rest = (len - HeadSize) % DtcRecordSize;
    // A length of 15 leaves 12 bytes and gives two records, while 16 leaves a remainder of 1 and
    // is refused. The four-byte answer has the same remainder, so it has to be handled before this
    // check.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), rest, ==, 0))
        return {};

    QVector<DtcEntry> entries;
    entries.reserve((len - HeadSize) / DtcRecordSize);
    // The sum creates a second cursor behind the head. With the remainder known to be 0, the loop
    // ends exactly at the end of the answer.
    for (auto record = bytes + HeadSize; record.available() >= DtcRecordSize; record += DtcRecordSize)
        entries.append(dtcRecord(record));
    return entries;
}

Entries DiagnosticMessage::parseDetectedTruckTypes(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 2))
        return {};

    QStringList names;
    for (int bit = 0; bit < static_cast<int>(std::size(TruckMakers)); ++bit) {
        // Only the second byte is evaluated: 0x05 gives the first and the third name. Bit 7 has no
        // name and is passed over.
        if (data[1] & (1 << bit))
            names.append(QCoreApplication::translate("OrvoControl::Protocol::DiagnosticMessage", TruckMakers[bit]));
    }
    // The list is a single entry and may be empty when no known bit is set.
    return {{EntryId::DetectedTruckTypes, names}};
}

} // namespace OrvoControl::Protocol
