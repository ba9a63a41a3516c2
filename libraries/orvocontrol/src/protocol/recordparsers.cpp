/*
 * Turns raw control-unit records into lists of entries, each an id with a value and sometimes a
 * unit. The state and summary parsers check the size first and return an empty list if it does not
 * fit, so their fixed fields are read only from a record long enough to hold them. Multi-byte
 * numbers of the general, hours and flash state are read big-endian, those of the flash summary in
 * the buffer's default order. Text passes through fromCString, which filters the bytes before
 * decodeText chooses the encoding.
 */
#include "recordparsers.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "protocolenums.h"
#include "stateenums.h"

#include <QBluetoothAddress>
#include <QTextCodec>

namespace OrvoControl::Protocol {

namespace {

// Seven single-byte fields precede the 16-bit words, so this is both the offset and the entry
// index of the first word.
constexpr int FlashStateHeaderSize = 7;
constexpr int MaximumStringLength = 256;

// From this revision on the firmware keeps the Bluetooth addresses at a fixed place.
constexpr int FixedBluetoothOffsetRevision = 1446;
constexpr int FixedBluetoothOffset = 0xa4;
// The upper half of every address the units carry: 00:12:F3, the radio module's maker.
constexpr quint32 BluetoothVendorWord = 0x12F3;
constexpr quint32 AddressWordLimit = 0xFFFFFF;

struct Voltage
{
    EntryId::Value id;
    int offset;
};

constexpr Voltage GeneralStateVoltages[] = {
    {EntryId::StateMeanVoltageKl15LTP, 2},
    {EntryId::StateMeanVoltageKl30LTP, 4},
    {EntryId::StateMeanVoltageKl15ZP, 6},
    {EntryId::StateMeanVoltageKl30ZP, 8},
};

// The order is that of the records in the message: the position selects the three bytes and is
// also passed to CANStateEntry as the controller number.
constexpr EntryId::Value CanControllers[] = {
    EntryId::CANStateErrorLTP1,
    EntryId::CANStateErrorLTP2,
    EntryId::CANStateErrorZP1,
    EntryId::CANStateErrorZP2,
};

// Read one after another from the buffer, so the order must match the record.
constexpr EntryId::Value OperatingCounters[] = {
    EntryId::OperatingMainCount1, EntryId::OperatingAuxCount1, EntryId::OperatingAuxCount2, EntryId::OperatingAuxCount3,
    EntryId::OperatingAuxCount4,  EntryId::OperatingAuxCount5, EntryId::OperatingAuxCount6,
};

QString volts()
{
    return QStringLiteral("V");
}

QString percent()
{
    return QStringLiteral("%");
}

// Bytes from 0x80 upwards pass because UTF-8 sequences and Latin-1 letters consist of them;
// control bytes and 0x7F do not.
bool isPrintable(uchar byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte >= 0x80;
}

bool endsText(uchar byte)
{
    return byte != ' ' && isPrintable(byte);
}

// Texts of the control unit are UTF-8 (what the client writes); older units may still
// send Latin-1. A field cut at the length limit may end inside a character, which goes.
QString decodeText(const QByteArray &bytes, bool truncated)
{
    static const auto utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state{QTextCodec::IgnoreHeader};
    const auto text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // A lone 0xFC is invalid UTF-8 and sends the whole text to Latin-1. An unfinished sequence at
    // the end does the same, unless the field was truncated.
    if (state.invalidChars == 0 && (state.remainingChars == 0 || truncated))
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

QVector<RawDataEntry> parseGeneralState(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 12))
        return {};
    const ByteBuffer c{data, len};
    if (SOFT_ASSERT_COMPARE(lcProtocol(), c[0], ==, 0))
        return {};

    QVector<RawDataEntry> result;
    result.reserve(8);
    // One byte carries both entries: 0x85 gives device number 5 and a failing flash memory.
    result.append({EntryId::StateConnectedDevices, ConnectedDevicesEntry::fromNumber(c[1] & 0x7F)});
    result.append({EntryId::StateFlashMemoryFailing, (c[1] & 0x80) != 0});
    // The unit is a hundredth of a volt: the bytes 0x04 0xB0 are 1200, hence 12.0 V.
    for (const auto &voltage : GeneralStateVoltages)
        result.append({voltage.id, c.peek<quint16, BigEndian>(voltage.offset) / 100.0, volts()});
    result.append({EntryId::StateTruckType, c[11]});
    result.append({EntryId::ControlUnitType, ControlUnitType::Orvo2});
    return result;
}

QVector<RawDataEntry> parseCANState(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 12))
        return {};

    QVector<RawDataEntry> result;
    result.reserve(std::size(CanControllers));
    for (int i = 0; i < static_cast<int>(std::size(CanControllers)); ++i) {
        const auto record = ByteBuffer{data, len} + 3 * i;
        result.append({CanControllers[i], CANStateEntry{i, record[0], record[1], record[2]}});
    }
    return result;
}

QVector<RawDataEntry> parseOperatingHours(const uchar *data, int len)
{
    // Four bytes of minutes and seven 16-bit counters make 18; bytes beyond that are ignored.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 18))
        return {};

    ByteBuffer buffer{data, len};
    QVector<RawDataEntry> result;
    result.reserve(1 + std::size(OperatingCounters));
    result.append({EntryId::OperatingMinutes, buffer.fetch<quint32, BigEndian>(), QStringLiteral("min")});
    for (const auto id : OperatingCounters)
        result.append({id, quint32{buffer.fetch<quint16, BigEndian>()}});
    return result;
}

QVector<RawDataEntry> parseFlashState(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 7))
        return {};

    const ByteBuffer c{data, len};
    // A length of 11 gives two words, at offsets 7 and 9 with the indexes 7 and 8. An odd byte at
    // the end is dropped.
    const auto words = (len - FlashStateHeaderSize) / 2;
    QVector<RawDataEntry> result;
    result.reserve(FlashStateHeaderSize + words);
    result.append({EntryId::FlashStateLeftSectorStatus, FlashSectorStatus::forOrvo2(c[0])});
    result.append({EntryId::FlashStateRightSectorStatus, FlashSectorStatus::forOrvo2(c[1])});
    result.append({EntryId::FlashStateCurrentSectorUsage, c[2], percent()});
    result.append({EntryId::FlashStateWriteErrorCount, c[3]});
    result.append({EntryId::FlashStateInconsistencyCount, c[4]});
    result.append({EntryId::FlashStateTransferCount, c[5]});
    result.append({EntryId::FlashStateOperatingStatus, c[6]});

    auto index = FlashStateHeaderSize;
    for (int k = 0; k < words; ++k, ++index) {
        const auto word = c.peek<quint16, BigEndian>(FlashStateHeaderSize + 2 * k);
        result.append({toEntryId(MessageId::GetFlashState, index), int{word}});
    }

    // Newer firmware adds variables that have no name here; they are kept all the same.
    const auto entryId = toEntryId(MessageId::GetFlashState, index);
    // The index is now one past the last word. The outcome of this check is not used, so a longer
    // record is still returned in full.
    SOFT_ASSERT_COMPARE(lcProtocol(), entryId, <=, EntryId::FlashStateUnknownExtension);
    return result;
}

// Reads twelve bytes of fixed fields and then adds the Bluetooth addresses, whose place depends on
// the firmware revision. If no address is found, the fixed fields are returned alone.
QVector<RawDataEntry> parseFlashSummary(int firmwareRevision, ByteBuffer buffer)
{
    if (SOFT_ASSERT_AVAILABLE(lcProtocol(), buffer, 12))
        return {};

    QVector<RawDataEntry> result;
    result.reserve(10);
    result.append({EntryId::FlashStateSelectedPage, static_cast<FlashSelectedPage::Value>(buffer[0])});
    result.append({EntryId::FlashStateLeftSectorStatus, FlashSectorStatus::forOrvo3(buffer[1])});
    result.append({EntryId::FlashStateRightSectorStatus, FlashSectorStatus::forOrvo3(buffer[2])});
    result.append({EntryId::FlashStateInitialized, static_cast<FlashInitializationState::Value>(buffer[3])});
    result.append({EntryId::FlashStateCurrentSectorUsage, buffer[4], percent()});
    result.append({EntryId::FlashStateWriteErrorCount, buffer[5]});
    result.append({EntryId::FlashStateTransferCount, int{buffer.peek<quint16>(6)}});
    result.append({EntryId::FlashStateVariableSyncCount, buffer.peek<quint32>(8)});

    if (firmwareRevision >= FixedBluetoothOffsetRevision) {
        qCInfo(lcProtocol, "Reading Bluetooth address from fixed offset (0x%04x)", FixedBluetoothOffset);
        result.append(extractBluetoothAddresses(buffer + FixedBluetoothOffset));
        return result;
    }

    // Older firmware keeps them somewhere among its flash variables: look for the vendor
    // half of an address on the word grid.
    if (buffer.available() <= 16)
        return result;
    // The search starts behind the fixed fields and moves in steps of one 32-bit word.
    for (int offset = 12; offset <= buffer.available() - 5; offset += 4) {
        if (buffer.peek<quint32>(offset) != BluetoothVendorWord)
            continue;
        qCInfo(lcProtocol, "Reading (possible) Bluetooth address from 0x%04x", offset);
        const auto addresses = extractBluetoothAddresses(buffer + offset);
        // The vendor word can also turn up as an ordinary value. When the word after it does not
        // fit into 24 bits, the search goes on.
        if (!addresses.isEmpty()) {
            result.append(addresses);
            break;
        }
    }
    return result;
}

// An address takes two 32-bit words with 24 bits each: 0x12F3 and 0x000001 join to 0x12F3000001. A
// word with higher bits set, such as 0xFFFFFFFF, gives an invalid variant.
QVariant extractBluetoothAddress(ByteBuffer buffer)
{
    if (SOFT_ASSERT_AVAILABLE(lcProtocol(), buffer, 8))
        return {};

    const quint64 high = buffer.peek<quint32>(0);
    const quint64 low = buffer.peek<quint32>(4);
    if (high > AddressWordLimit || low > AddressWordLimit)
        return {};
    return QVariant::fromValue(QBluetoothAddress{(high << 24) | low});
}

QVector<RawDataEntry> extractBluetoothAddresses(ByteBuffer buffer)
{
    const auto own = extractBluetoothAddress(buffer);
    const auto peer = extractBluetoothAddress(buffer + 8);
    // Without the unit's own address the result is empty; a missing peer alone still yields both
    // entries, the second with a null value.
    if (own.isNull())
        return {};
    return {{EntryId::FlashStateBluetoothAddressSelf, own}, {EntryId::FlashStateBluetoothAddressPeer, peer}};
}

// Works by length and does not stop at a zero byte: unprintable bytes inside the text are skipped,
// so 'A', 0, 'B' becomes "AB". Trailing spaces and unprintable bytes are cut off.
QString fromCString(const uchar *data, int len)
{
    if (len < 0) {
        qCWarning(lcProtocol, "Ignoring string of negative length");
        return {};
    }
    const auto truncated = len > MaximumStringLength;
    if (truncated) {
        qCWarning(lcProtocol, "Truncating long string of %d bytes", len);
        len = MaximumStringLength;
    }

    auto end = len;
    while (end > 0 && !endsText(data[end - 1]))
        --end;

    QByteArray bytes;
    bytes.reserve(end);
    for (int i = 0; i < end; ++i) {
        if (isPrintable(data[i]))
            bytes.append(static_cast<char>(data[i]));
    }
    const auto text = decodeText(bytes, truncated);
    // Empty text is returned as a non-null string, which keeps it apart from the null result for a
    // negative length.
    return text.isNull() ? QString{QLatin1String{""}} : text;
}

RawDataEntry parseString(EntryId::Value id, const uchar *data, int len)
{
    return {id, fromCString(data, len)};
}

RawDataEntry parseParameterString(MessageId::Value messageId, const uchar *data, int len)
{
    // Removing the padding first keeps it from counting towards the length limit: 300 bytes with
    // 200 trailing zeros are not truncated.
    while (len > 0 && data[len - 1] <= 0x1F)
        --len;
    return {toEntryId(messageId, 0), CustomEntry::createString(fromCString(data, len))};
}

RawDataEntry parseHardwareSerial(const uchar *data, int len)
{
    // Strips enclosing quotes pair by pair, so doubled ones go too; a quote on one side only
    // stays.
    while (len > 0 && data[0] == '"' && data[len - 1] == '"') {
        ++data;
        len -= 2;
    }
    return parseString(EntryId::HardwareSerial, data, len);
}

} // namespace OrvoControl::Protocol
