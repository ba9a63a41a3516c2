/*
 * Cuts remote-control frames out of a byte queue and turns them into data and trouble-code
 * entries. parse() drops bytes up to the next 'S', picks a frame parser by the byte after it, and
 * erases as much as that parser moved the iterator. Result and iterator together steer the loop:
 * no result and no movement means waiting for more bytes, while movement without a result means
 * searching on in the same call.
 */
#include "remotecontrolmessage.h"

#include "diagnostictroublecode.h"
#include "protocol.h"
#include "sensorentry.h"
#include "softassert.h"

namespace OrvoControl::Protocol {

namespace {

constexpr quint8 FrameStart = 'S';
constexpr int SensorCount = 26;
constexpr int TroubleCodeFlagCount = 32;
constexpr int MotorCount = 28;
constexpr int PowerTakeOffByte = 9;
// Bit 2 of byte 9 is the first bit after the sensors: their 26 bits fill bytes 6 to 8 and bits 0
// and 1 of byte 9.
constexpr quint8 PowerTakeOffMask = 0x04;
// 4 leading entries, 26 sensors, the power take-off and 21 current bytes (offsets 14 to 34) make
// 52.
constexpr int expectedDataEntryCount = 52;

int buttonMask(RemoteControlMessage::Iterator frame)
{
    // The byte at the lower offset is the high one: 0x01 followed by 0x02 gives 258.
    return frame[RemoteControlMessage::ButtonMaskOffset] * 256 + frame[RemoteControlMessage::ButtonMaskOffset + 1];
}

bool bitAt(RemoteControlMessage::Iterator firstByte, int index)
{
    // Bits count from the lowest of each byte, so index 10 is bit 2 of the second byte.
    return firstByte[index / 8] & (1 << (index % 8));
}

} // namespace

std::optional<RemoteControlMessage::Data> RemoteControlMessage::parse(Buffer *buffer)
{
    while (true) {
        while (!buffer->empty() && buffer->front() != FrameStart)
            buffer->pop_front();
        // The kind byte is read below, so a lone 'S' stays in the buffer until its successor
        // arrives.
        if (buffer->size() < 2)
            return {};

        auto it = buffer->cbegin();
        const auto kind = it[1];
        std::optional<Data> result;
        switch (kind) {
        case '1':
            result = parseSimpleFrame(it, buffer->size());
            break;
        case '2':
            result = skipUdsFrame(it, buffer->size());
            break;
        case '3':
            result = parseExtendedFrame(it, buffer->size());
            break;
        default:
            qCWarning(lcProtocol, "Dropping frame from unknown sender 0x%02x", kind);
            it += 2;
            break;
        }

        // Must be settled before the erase, which invalidates the iterators.
        const bool consumed = it != buffer->cbegin();
        buffer->erase(buffer->cbegin(), it);
        // Bytes skipped without a frame must not hold back a complete frame behind them.
        if (result || !consumed)
            return result;
    }
}

std::optional<RemoteControlMessage::Data> RemoteControlMessage::parseSimpleFrame(Iterator &it, std::size_t available)
{
    // The length check comes before any field is read, and returning with the iterator unmoved
    // makes parse() keep the bytes.
    if (available < S1FrameLength)
        return {};

    Data data;
    data.dataEntries = {
            {EntryId::RemoteControlProtocolVersion, 1},
            {EntryId::RemoteControlMainFunction, int{it[MainFunctionOffset]}},
            {EntryId::RemoteControlButtonMask, buttonMask(it)},
    };
    // Passes all 7 bytes, although the last one, at offset 6, is not read.
    it += S1FrameLength;
    return data;
}

std::optional<RemoteControlMessage::Data> RemoteControlMessage::parseExtendedFrame(Iterator &it, std::size_t available)
{
    if (available < S3FrameLength)
        return {};

    Data data;
    auto &dataEntries = data.dataEntries;
    dataEntries.reserve(expectedDataEntryCount);
    dataEntries.append({EntryId::RemoteControlProtocolVersion, 3});
    dataEntries.append({EntryId::RemoteControlMainFunction, int{it[MainFunctionOffset]}});
    dataEntries.append({EntryId::RemoteControlAuxiliaryFunction, int{it[AuxiliaryFunctionOffset]}});
    dataEntries.append({EntryId::RemoteControlButtonMask, buttonMask(it)});

    const auto sensors = it + SensorStateOffset;
    for (int k = 0; k < SensorCount; ++k) {
        // Relies on the sensor identifiers being consecutive from Sensor1 on, in the order of the
        // bits.
        dataEntries.append({static_cast<EntryId::Value>(EntryId::Sensor1 + k),
                        SensorEntry{SensorEntry::DigitalPlus, bitAt(sensors, k)}});
    }
    dataEntries.append({EntryId::TruckPowerTakeOff, bool(it[PowerTakeOffByte] & PowerTakeOffMask)});

    // One byte per entry in steps of 10 mA: a byte of 25 is stored as 250 mA. The target
    // identifiers must be consecutive here too.
    for (int j = MotorBridgeCurrentOffset; j < S3FrameLength; ++j) {
        dataEntries.append({static_cast<EntryId::Value>(EntryId::MotorBridgeCurrent1And2 + (j - MotorBridgeCurrentOffset)),
                        int{it[j]} * 10, QStringLiteral("mA")});
    }

    // Each flag stands for a motor that is switched on but draws no current; the four
    // flags past the last motor name no trouble code.
    const auto flags = it + DiagnosticTroubleCodeOffset;
    for (int k = 0; k < TroubleCodeFlagCount; ++k) {
        if (!bitAt(flags, k))
            continue;
        if (k >= MotorCount) {
            qCWarning(lcProtocol, "Ignoring trouble-code flag %d: there is no motor %d", k, k + 1);
            continue;
        }
        // Flag 0 belongs to motor 1, and flag 27 to motor 28, so the trouble codes have to follow
        // each other in motor order.
        data.dtcEntries.append({true, 0, DiagnosticTroubleCode::SoftwareApiMotor1ActiveButNoCurrent + k, 1});
    }

    // Adding or removing an entry above means changing the constant as well.
    SOFT_ASSERT_COMPARE(lcProtocol, dataEntries.size(), ==, expectedDataEntryCount);
    it += S3FrameLength;
    return data;
}

std::optional<RemoteControlMessage::Data> RemoteControlMessage::skipUdsFrame(Iterator &it, std::size_t available)
{
    if (available < UdsFrameLength)
        return {};

    const auto endMarker = static_cast<char>(it[UdsEndMarkerOffset]);
    // The macro yields true when the comparison fails, so this branch handles a missing end
    // marker.
    if (SOFT_ASSERT_COMPARE(lcProtocol, endMarker, ==, 'E')) {
        ++it;
        return {};
    }
    it += UdsFrameLength;
    // An empty Data is still a result: parse() returns it, and a caller that goes on while results
    // come also reaches the frames behind this one.
    return Data{};
}

} // namespace OrvoControl::Protocol
