/*
 * Decodes the binary state summaries of the control unit into flat lists of RawDataEntry. Each
 * record parser checks the length first and returns an empty list when it is wrong, then reads
 * fields at fixed offsets. parseStateSummary takes the whole Orvo2 record and hands sections of it
 * to parseGeneralState, parseHSOut and parseOperatingHours. parseStateSummaryBase instead moves a
 * buffer through its second half, where parseDigitalPortStatus consumes bytes and offset checks
 * confirm the position. The application and vehicle parsers read their own records, and no state
 * is kept between calls.
 */
#include "statesummaryparsers.h"

#include "bodytype.h"
#include "connecteddevicesentry.h"
#include "metaenum.h"
#include "powerportentry.h"
#include "protocolenums.h"
#include "recordparsers.h"
#include "sensorentry.h"
#include "stateenums.h"

#include <iterator>

namespace OrvoControl::Protocol {

namespace {

// 120 of these are appended in parseStateSummary itself, 16 of them through parseHSOut; the other
// 16 come from parseGeneralState and parseOperatingHours. Change it together with the entries.
constexpr int Orvo2SummaryEntryCount = 136;
constexpr int Orvo2SensorCount = 26;
constexpr int Orvo2MotorBridgeCount = 28;
// Bridges 1 to 14 share seven current readings in pairs; bridges 15 to 28 have one each, which
// makes up the 28 bridges.
constexpr int Orvo2PairedCurrentCount = 7;
constexpr int Orvo2SingleCurrentCount = 14;

constexpr int BaseSensorCount = 25;
constexpr int BasePowerPortCount = 31;
// The offsets follow from the counts: 25 sensor bytes from 8 and 31 two-byte ports from 33 end at
// 95, twelve 2-bit outputs take 3 bytes up to 98, and six input-outputs take 2 status and 6
// voltage bytes up to 106.
constexpr int digitalOutputOffset = 95;
constexpr int digitalInputOutputOffset = 98;
constexpr int zntValidationOffset = 106;
constexpr int DigitalOutputCount = 12;
constexpr int DigitalInputOutputCount = 6;


// The flags of one byte, from bit 0 upwards.
template<std::size_t N>
void appendFlags(QVector<RawDataEntry> &result, int byte, const EntryId::Value (&ids)[N])
{
    // N is the length of the table, so bits beyond it are ignored, and the position of an id in
    // its table is its bit number.
    for (std::size_t bit = 0; bit < N; ++bit)
        result.append({ids[bit], (byte & (1 << bit)) != 0});
}

QString degrees()
{
    return QStringLiteral("°");
}

// An analog sensor reads only in the Low state; the last input measures with a coarser
// scale.
QVariant orvo2SensorValue(int index, SensorEntry::Config config, SensorEntry::Status status, int raw)
{
    switch (config) {
    case SensorEntry::Analog:
        // Returns before the status is looked at, so this input has a value in any state; raw 123
        // gives 1230.0.
        if (index == Orvo2SensorCount - 1)
            return raw * 10.0;
        if (status == SensorEntry::Low)
            return raw / 100.0;
        // Unspecified gives an empty value silently; High and Floating give one too but are also
        // logged.
        if (status != SensorEntry::Unspecified) {
            qCWarning(lcProtocol, "Unexpected status %s for analog sensor %d", ValkornMobile::valueToText(status).constData(),
                      index + 1);
        }
        return {};
    case SensorEntry::DigitalPlus:
    case SensorEntry::DigitalMinus:
        // Floating and Unspecified yield an empty value, so that they are not mistaken for false,
        // which means Low.
        if (status == SensorEntry::Low || status == SensorEntry::High)
            return status == SensorEntry::High;
        return {};
    case SensorEntry::NotInitialized:
        break;
    }
    return {};
}

// Bits 0 to 7 of byte 11 in the vehicle record; reordering the ids reassigns the flags.
constexpr EntryId::Value VehicleFlags11[] = {
    EntryId::TruckParkingBrake,     EntryId::TruckPowerTakeOff, EntryId::TruckEngineActive,
    EntryId::TruckMotorStartActive, EntryId::TruckMotorStopActive, EntryId::TwxLedTipping,
    EntryId::TwxLedUnderrunProtection, EntryId::TwxLedRearWall,
};

constexpr EntryId::Value VehicleFlags12[] = {
    EntryId::TwxLedWallglidy,      EntryId::HlwLedUnderrunProtection, EntryId::HlwLedAddonLock,
    EntryId::HlwLedAxleSupport,    EntryId::HlwLedBoom,               EntryId::HlwLedWeighingDevice,
    EntryId::HlwLedFireDepartment, EntryId::HlwLedCrane,
};

constexpr EntryId::Value VehicleFlags13[] = {
    EntryId::SkxLedAxleSupport,
    EntryId::SkxLedBke,
    EntryId::SkxLedBoom,
    EntryId::SkxLedTrailerTippingUnit,
};

// Power take-off comes first here, whereas VehicleFlags11 starts with the parking brake, so the
// tables are not interchangeable.
constexpr EntryId::Value Orvo2TruckFlags[] = {
    EntryId::TruckPowerTakeOff,
    EntryId::TruckParkingBrake,
};

} // namespace

// Needs exactly two bytes. Bit 0 belongs to the first output: the word 0x0005 sets the first and
// third entry and clears the other 14.
QVector<RawDataEntry> parseHSOut(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, ==, 2))
        return {};

    const auto word = ByteBuffer{data, len}.peek<quint16>();
    QVector<RawDataEntry> result;
    result.reserve(16);
    for (int i = 0; i < 16; ++i)
        result.append({entryAt(EntryId::HSOut1, i), (word & (1u << i)) != 0});
    return result;
}

QVector<RawDataEntry> parseStateSummary(const uchar *data, int len)
{
    // 111 is where the last section ends: the operating hours take 18 bytes from 93.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 111))
        return {};

    const ByteBuffer c{data, len};
    const auto milliamperes = QStringLiteral("mA");
    QVector<RawDataEntry> result;
    result.reserve(Orvo2SummaryEntryCount);

    result.append(parseGeneralState(data, 12));
    appendFlags(result, c[12], Orvo2TruckFlags);
    // Signed, so the byte 0xFF becomes gear -1.
    result.append({EntryId::TruckGear, int{c.peek<qint8>(13)}});
    result.append(parseHSOut(data + 14, 2));
    for (int i = 0; i < Orvo2MotorBridgeCount; ++i)
        result.append({entryAt(EntryId::MotorBridgeStatus1, i), (c[16 + i / 8] & (1 << (i % 8))) != 0});
    // One byte counts steps of 10 mA: 25 becomes 250 mA.
    for (int i = 0; i < Orvo2PairedCurrentCount; ++i)
        result.append({entryAt(EntryId::MotorBridgeCurrent1And2, i), c[20 + i] * 10, milliamperes});
    for (int i = 0; i < Orvo2SingleCurrentCount; ++i)
        result.append({entryAt(EntryId::MotorBridgeCurrent15, i), c[27 + i] * 10, milliamperes});

    for (int i = 0; i < Orvo2SensorCount; ++i) {
        // Two bits of configuration, two of status and twelve of reading. 0x44D2 gives Analog, Low
        // and 1234, which orvo2SensorValue turns into 12.34.
        const auto word = c.peek<quint16, BigEndian>(41 + 2 * i);
        const auto config = static_cast<SensorEntry::Config>(word >> 14);
        const auto status = static_cast<SensorEntry::Status>((word >> 12) & 3);
        result.append({entryAt(EntryId::SensorConfig1, i), config});
        result.append({entryAt(EntryId::SensorValue1, i), orvo2SensorValue(i, config, status, word & 0xFFF)});
    }

    result.append(parseOperatingHours(data + 93, 18));

    const auto expectedResultSize = Orvo2SummaryEntryCount;
    // Only reports a wrong count, for instance when a section parser returned nothing; the entries
    // gathered so far are still returned.
    SOFT_ASSERT_COMPARE(lcProtocol(), result.size(), ==, expectedResultSize);
    return result;
}

QVector<RawDataEntry> parseStateSummaryBase(ByteBuffer buffer)
{
    if (SOFT_ASSERT_AVAILABLE(lcProtocol(), buffer, 106))
        return {};

    // Offsets below count from the start of the record.
    buffer = ByteBuffer{buffer.head(), buffer.available()};
    QVector<RawDataEntry> result;
    // 78 fixed entries and the four of the optional tail.
    result.reserve(82);

    const auto basic = (buffer[0] & 1) != 0;
    result.append({EntryId::ControlUnitType, basic ? ControlUnitType::Orvo3Basic : ControlUnitType::Orvo3Full});
    result.append({EntryId::StateMeanVoltageKl30LTP, buffer.peek<quint16, BigEndian>(2) / 1000.0, QStringLiteral("V")});
    result.append({EntryId::StateMeanVoltageKl15LTP, buffer.peek<quint16, BigEndian>(4) / 1000.0, QStringLiteral("V")});
    result.append({EntryId::StateMeanCurrentKl30LTP, buffer.peek<quint16, BigEndian>(6) / 1000.0, QStringLiteral("A")});
    for (int i = 0; i < BaseSensorCount; ++i) {
        // Tenths of a volt, scaled by 1.242: a byte of 100 gives 12.42 V.
        const auto voltage = buffer[8 + i] / 10.0 * 1.242;
        result.append({entryAt(EntryId::Sensor1, i), SensorEntry{SensorEntry::Analog, voltage}, QStringLiteral("V")});
    }
    for (int i = 0; i < BasePowerPortCount; ++i) {
        const auto port = buffer + 33 + 2 * i;
        result.append({entryAt(EntryId::PowerPortSensors, i), PowerPortEntry{static_cast<quint8>(port[0]), static_cast<quint8>(port[1])}});
    }

    // From here the buffer itself moves, and indexes count from its current position.
    buffer += digitalOutputOffset;
    for (const auto &[port, status] : parseDigitalPortStatus(buffer, DigitalOutputCount))
        result.append({entryAt(EntryId::DigitalOutput1, port), status});
    if (SOFT_ASSERT_COMPARE(lcProtocol(), buffer.offset(), ==, digitalInputOutputOffset))
        return {};

    // The status bytes of all six ports are consumed before the loop body first runs, so the fetch
    // below reads the voltage bytes that follow them. Decoding the status port by port would mix
    // up the two groups.
    for (const auto &[port, status] : parseDigitalPortStatus(buffer, DigitalInputOutputCount)) {
        const auto voltage = buffer.fetch<quint8>() / 10.0;
        result.append({entryAt(EntryId::DigitalInputOutput1, port), DigitalInputOutputEntry{status, voltage}});
    }
    if (SOFT_ASSERT_COMPARE(lcProtocol(), buffer.offset(), ==, zntValidationOffset))
        return {};

    // The tail takes five bytes from 106, the last value being at 110. A record that ends at 106
    // is valid and simply lacks these entries.
    if (buffer.size() > zntValidationOffset + 4) {
        result.append({EntryId::ZntValidationOilTemperature, buffer[0], QStringLiteral("°C")});
        result.append({EntryId::ZntValidationOilLevel, buffer[1], QStringLiteral("%")});
        result.append({EntryId::ZntValidationOilPressure, int{buffer.peek<quint16, BigEndian>(2)}, QStringLiteral("bar")});
        result.append({EntryId::ZntValidationAngle, buffer[4], degrees()});
    }
    return result;
}

// Unpacks four 2-bit states per byte, lowest bits first: 0xE4 gives ports 0 to 3 the states 0, 1,
// 2 and 3. The buffer is advanced past the bytes read, and spare bits of the last one are dropped.
// At least one byte is fetched, even for a count of 0, and the caller must have checked that
// enough bytes are there.
QVector<QPair<int, DigitalOutputStatus::Value>> parseDigitalPortStatus(ByteBuffer &buffer, int count)
{
    QVector<QPair<int, DigitalOutputStatus::Value>> result;
    result.reserve(count);
    do {
        auto bits = buffer.fetch<quint8>();
        for (int i = 0; i < 4 && result.size() < count; ++i, bits >>= 2)
            result.append({result.size(), static_cast<DigitalOutputStatus::Value>(bits & 3)});
    } while (result.size() < count);
    return result;
}

QVector<RawDataEntry> parseStateSummaryApplication(const uchar *data, int len)
{
    // 36 bytes cover everything up to the second oil pressure; only the two rear-wall words may be
    // missing.
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 36))
        return {};

    const ByteBuffer c{data, len};
    // A missing word gives an empty value but its entry is still appended, so the list keeps its
    // 26 entries. With 36 bytes, offset 36 would need 38 and yields nothing.
    const auto hundredths = [&c](int offset) -> QVariant {
        // The rear-wall fields at the end are missing from older units' shorter record.
        if (offset + 2 > c.size())
            return {};
        return c.peek<quint16>(offset) / 100.0;
    };
    const auto unsignedWord = [&c](int offset) { return int{c.peek<quint16>(offset)}; };
    // For angles that can be negative: 0xFFFF is -1 here but 65535 through unsignedWord.
    const auto signedWord = [&c](int offset) { return int{c.peek<qint16>(offset)}; };
    const auto volts = QStringLiteral("V");

    QVector<RawDataEntry> result;
    result.reserve(26);
    result.append({EntryId::BodyType, static_cast<BodyType::Value>(c[0])});
    result.append({EntryId::EmergencyState, static_cast<EmergencyState::Value>(c[1])});
    // Shifts the byte into the upper half of a 16-bit number, the form passed to fromNumber: 3
    // becomes 768.
    result.append({EntryId::StateConnectedDevices, ConnectedDevicesEntry::fromNumber(c[2] * 256)});
    result.append({EntryId::ActivatedAction, static_cast<SequenceControlAction::Value>(c[3])});
    result.append({EntryId::InclinationArmMounted, (c[4] & 1) != 0});
    result.append({EntryId::InclinationTelescopeMounted, (c[4] & 2) != 0});
    result.append({EntryId::InclinationValueArm, unsignedWord(6), degrees()});
    result.append({EntryId::InclinationValueTelescope, unsignedWord(8), degrees()});
    result.append({EntryId::InclinationValueCombined, unsignedWord(10), degrees()});
    result.append({EntryId::InclinationBaseArm, signedWord(12), degrees()});
    result.append({EntryId::InclinationBaseTelescope, signedWord(14), degrees()});
    result.append({EntryId::FastLoweringActive, (c[16] & 1) != 0});
    result.append({EntryId::FastCollectActive, (c[16] & 2) != 0});
    // Bits 2 to 4 of a byte shared with three flags. 0x29 means fast lowering active, request 2
    // (NormalRequested) and sequence control active.
    result.append({EntryId::EngineSpeedRequest, static_cast<EngineSpeedRequest::Value>((c[16] >> 2) & 7)});
    result.append({EntryId::SequenceControlActive, (c[16] & 0x20) != 0});
    result.append({EntryId::RegulatedCurrentMainArm, unsignedWord(18), QStringLiteral("mA")});
    result.append({EntryId::HlwTsInclinationLow, signedWord(20), degrees()});
    result.append({EntryId::HlwTsInclinationHigh, signedWord(22), degrees()});
    result.append({EntryId::HlwTsInclinationRange, unsignedWord(24), degrees()});
    result.append({EntryId::HlwUfsInclinationLow, hundredths(26), volts});
    result.append({EntryId::HlwUfsInclinationHigh, hundredths(28), volts});
    result.append({EntryId::HlwUfsInclinationRange, hundredths(30), volts});
    result.append({EntryId::OilPressureSensor1, unsignedWord(32), QStringLiteral("bar")});
    result.append({EntryId::OilPressureSensor2, unsignedWord(34), QStringLiteral("bar")});
    result.append({EntryId::TwxRearWallInclinationLow, hundredths(36), volts});
    result.append({EntryId::TwxRearWallInclinationHigh, hundredths(38), volts});
    return result;
}

QVector<RawDataEntry> parseStateSummaryVehicle(const uchar *data, int len)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol(), len, >=, 16))
        return {};

    const ByteBuffer c{data, len};
    const auto engineSpeed = QStringLiteral("1/min");
    QVector<RawDataEntry> result;
    result.reserve(25);
    result.append({EntryId::StateTruckType, c[0]});
    result.append({EntryId::TruckCurrentVehicleSpeed, int{c.peek<quint16>(2)}, QStringLiteral("km/h")});
    result.append({EntryId::TruckCurrentEngineSpeed, int{c.peek<qint32>(4)}, engineSpeed});
    result.append({EntryId::TruckRequestedEngineSpeed, int{c.peek<quint16>(8)}, engineSpeed});
    result.append({EntryId::TruckGear, c[10]});
    appendFlags(result, c[11], VehicleFlags11);
    appendFlags(result, c[12], VehicleFlags12);
    // The table has four ids, so the upper four bits of this byte are ignored.
    appendFlags(result, c[13], VehicleFlags13);
    return result;
}

} // namespace OrvoControl::Protocol
