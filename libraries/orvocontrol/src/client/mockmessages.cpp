/*
 * Makes up the answers of a control unit, so that the client can run without one. forIdentifier()
 * tries the caller's overrides, then the fixed answers, then those computed from the device, and
 * last the configuration values; an empty result means that there is no answer. fillDataModel()
 * and fillDtcModel() send these answers through the protocol's parsers into the models.
 * RemoteControlFrame goes the other way and packs readings and errors from such models into the
 * bytes of a remote-control frame. Except for the models and frames handed in, the code changes no
 * state, so equal input gives equal answers.
 */
#include "mockmessages.h"

#include "bodytype.h"
#include "deviceinfo.h"
#include "diagnosticmessage.h"
#include "dtclistmodel.h"
#include "entryid.h"
#include "motorbridgeentry.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "remotecontrolmessage.h"
#include "sensorentry.h"

#include "literals.h"

#include <QLoggingCategory>
#include <QMetaEnum>

#include <algorithm>

namespace OrvoControl::MockMessages {

using namespace ValkornMobile::Literals;
using Protocol::BodyType;
using Protocol::EntryId;
using Protocol::MessageId;
using ValkornDevices::DeviceInfo;

namespace {

// Starts at info level, so the debug line that forIdentifier() writes for each request appears
// only after the category has been enabled.
Q_LOGGING_CATEGORY(lcMocking, "valkorn.dts.mocking", QtInfoMsg)

constexpr int VersionTextSize = 151;
// The same length as the field that the client's write path fills for a number plate.
constexpr int NumberPlateSize = 12;
constexpr int EquipmentIdSize = 14;
constexpr int ParameterBlockSize = 100;
// The answer byte and the two identifier bytes; what follows is the payload.
constexpr int AnswerHeadSize = 3;
// Marks answers to a read by identifier. The trouble-code list and the remote-control frame start
// with other bytes.
constexpr char ReadDataAnswer = '\x62';

// A copy of bytes whose bytes from the position on are replaced by the patch.
struct Patch
{
    // Counted from the start of the complete answer, head included: position 3 is the first
    // payload byte.
    int position;
    QByteArray bytes;
};

// Works on its own copy, so a table or literal on the left stays as it is. The patch must lie
// within the bytes; then the length does not change and later fields keep their places.
QByteArray operator|(QByteArray bytes, const Patch &patch)
{
    return bytes.replace(patch.position, patch.bytes.size(), patch.bytes);
}

QByteArray fitted(const QByteArray &bytes, int size, char fill)
{
    // leftJustified() fills short values but would leave longer ones at full length, so the cut
    // comes first.
    return bytes.left(size).leftJustified(size, fill);
}

// Used for two kinds of tables: FixedAnswers holds complete answers with their head,
// ConfigPayloads holds payloads that still need one from buildMessage().
struct MessageBytes
{
    MessageId::Value id;
    QByteArray bytes;
};

// Complete answers, hexadecimal as the unit sends them.
const MessageBytes FixedAnswers[] = {
    {MessageId::GeneralState, "62 01 0200 0008 ad 09 2600 00 00 000d 05"_hex},
    {MessageId::CANState, "620103300000000000ffffffffffff"_hex},
    {MessageId::DumpAllDetectedTruckTypes, "6201040004"_hex},
    {MessageId::GetTruckState, "6201050100ff"_hex},
    {MessageId::GetOperatingHours, "62 01 0600 00 00 01 00 0231 0b 07 ae 00 0300 04 00 05 00 06"_hex},
    {MessageId::GetFlashState, "62010800000000000000"_hex},
    {MessageId::GetSensorConfiguration,
     "62 020002 02 02 02 0202 02 02 01 0202 02 02 01 0302 02 02 02 0202 02 02 02 0201"_hex},
    {MessageId::GetSensorValues,
     "62 020101f0 01f0 01f0 01f0 01f001f0 01f0 03f0 03f0 03f003f0 03f0 03f0 03f0 03f003f0 03f0 03f0 03f0 "
     "03f003f0 03f0 03f0 000f 0f000000"_hex},
    {MessageId::GetMotorbridgeConfiguration, "620300a2a2a2a22222222222222222222222a2a2a2a2222222222222222222"_hex},
    {MessageId::GetHSOutValues, "62 04 01 00 00"_hex},
    // Engine speeds of 700 (idle), 1,100 (working), 1,400 (highest working) and 2,900 RPM: the
    // working speeds lie inside the 500 to 1,500 RPM the body's parameter rows allow, so that
    // a demo user's first write is not refused for a value the user never touched.
    {MessageId::ConfigGetEngineSpeedIdle, "62050102bc"_hex},
    {MessageId::ConfigGetEngineSpeedWorkingSpeed, "620503044c"_hex},
    {MessageId::ConfigGetEngineSpeedMaxWorkingSpeed, "6205050578"_hex},
    {MessageId::ConfigGetEngineSpeedMax, "6205070b54"_hex},
    {MessageId::RequestStateSummaryBase,
     "62 10 01 03 01 5dc4 5b 51 00 1d 00 0000 00 00 00 00 00 cb00 00 00 00 00 00 0000 00 00 00 00 00 0000 00 c0 00 "
     "00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 c0 00 00 00 0000 00 00 00 00 00 "
     "0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 8000 04 20 00 00 00 cb00 00 00 00 00"_hex},
    {MessageId::ReqStateSummaryVehicle,
     "62 10 03 01 00 0000 ff ff ff ff bc 023c 02 00 00 00 00 0000 00 00 00 00 00 00"_hex},
    {MessageId::GetSafetyStatus,
     "62 10 04 13 00 0000 53 08 00 01 10 0000 00 10 00 00 00 1000 00 00 21 00 00 1308 00 00 00 03 00 0000"_hex},
    {MessageId::ReqFlashSummary,
     "62 10 06 01 03 0101 42 00 41 07 2a 0000 00 00 00 00 00 3230 32 30 31 30 36 3237 33 32 39 00 00 0000 42 41 "
     "52 35 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 "
     "00 0000 00 00 b9 05 03 0000 00 00 00 01 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 "
     "00 00 00 00 00 0000 28 00 00 00 01 0000 00 01 00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 0000 03 00 "
     "00 00 00 0000 00 00 00 00 00 0000 00 00 00 00 00 00f3 12 00 00 32 43 3d00 f3 12 00 00 65 0039 00 00 00 00 "
     "00 0000 00 00 00 00 00 000a 00 00 00 0a 00 0000 64 00 00 00"_hex},
    {MessageId::GetOperationalData,
     "62 10 2000 00 00 00 0b 31 00 00ae 07 00 00 00 00 00 0000 00 00 00 00 00 00 0000 00 00 00 00 00 00 0000 00 00 "
     "00 00 00 00 00"_hex},
    {MessageId::GetParameterizationTimestamp, "62 10 21 5b 64 b9 00"_hex},
    {MessageId::ReceiveTroubleCodeList, "59080001000001810101000001d301"_hex},
};

// Orvo2 configuration values other than 0. Each lies inside what the parameter rows of every
// body that shows it allow (a demo user's write is refused for a value outside), where 0
// would not: the roll-off tipper's angles and currents, the tipper's underride-guard limits.
const MessageBytes ConfigPayloads[] = {
    {MessageId::ConfigGetHlwAngleDeactivateFastSettingDown, "0078"_hex},
    {MessageId::ConfigGetHlwAngleFinalPositionFastCollect, "0006"_hex},
    {MessageId::ConfigGetHlwAngleFinalPositionFastSink, "0005"_hex},
    {MessageId::ConfigGetHlwAngleActivationSlowerSpeedFastCollect, "0009"_hex},
    {MessageId::ConfigGetHlwAngleActivationSlowerSpeedFastSink, "0007"_hex},
    {MessageId::ConfigGetHlwAngleHigherSpeedFastCollect, "007d"_hex},
    {MessageId::ConfigGetHlwAddonLockMounted, "0001"_hex},
    {MessageId::ConfigGetHlwAxleSupportMounted, "0001"_hex},
    {MessageId::ConfigGetHlwPropValueUnderrunProtection, "0001"_hex},
    {MessageId::ConfigGetHlwCurrentLoweredSpeed, "01f4"_hex},
    {MessageId::ConfigGetHlwCurrentFinalPosition, "01c2"_hex},
    {MessageId::ConfigGetModeThumbwheel, "0001"_hex},
    {MessageId::ConfigGetCurrentFinalPositionSettingDown, "01c2"_hex},
    {MessageId::ConfigGetSKXSCJacksPressureGrade, "0001"_hex},
    {MessageId::ConfigGetSKXSCCirculatingPressure, "0101"_hex},
    {MessageId::ConfigGetSKXSCJacksInCutOffPressure, "029e"_hex},
    {MessageId::ConfigGetSKXSCJacksOutCutOffPressure, "0230"_hex},
    {MessageId::ConfigGetSKXSCBkeCvCutOffPressure, "014a"_hex},
    {MessageId::ConfigGetSKXSCBkeCvMaxCutOffPressure, "01f4"_hex},
    {MessageId::ConfigGetUnderrunProtectionLowerBorder, "015e"_hex},
    {MessageId::ConfigGetUnderrunProtectionUpperBorder, "0384"_hex},
    {MessageId::ConfigGetCurrentSlowLifting, "01c2"_hex},
};

// Ties the structure id of a device to the body type that its simulated unit reports.
struct StructureBody
{
    int structureId;
    BodyType::Value bodyType;
};

// Several structure ids may lead to one body type, as both kinds of municipal equipment do, so the
// table cannot be searched backwards for a single device.
const StructureBody StructureBodies[] = {
    {DeviceInfo::SkipHandler, BodyType::SKX12_16_Old},
    {DeviceInfo::RollTipper, BodyType::HLQ},
    {DeviceInfo::RollTipperFaceLift, BodyType::HLW},
    {DeviceInfo::Tipper, BodyType::TWX},
    {DeviceInfo::AsphaltTipper, BodyType::PVQ_Old},
    {DeviceInfo::StoneTipper, BodyType::DWQ_Old},
    {DeviceInfo::SkipHandlerSKX1216, BodyType::SKX12_16},
    {DeviceInfo::VehicleInterfaceTester, BodyType::TestApplication},
    {DeviceInfo::SkipHandlerSKX710, BodyType::SKX7_10},
    {DeviceInfo::TipperVYQ, BodyType::TWX_VYQ},
    {DeviceInfo::TipperZNT, BodyType::TWX_ZNT},
    {DeviceInfo::RearTipper, BodyType::BAVO},
    {DeviceInfo::MunicipalEquipment, BodyType::CIV_RA},
    {DeviceInfo::SkipHandlerSKX1418, BodyType::SKX14_18},
    {DeviceInfo::MunicipalEquipmentLegacy, BodyType::CIV_RA},
};

// Returns a pointer into the table, or null when the identifier has no row. That keeps a missing
// row apart from a row with empty bytes. The pointer stays valid because the tables are constants
// of the program.
template<std::size_t Size>
const QByteArray *bytesFor(const MessageBytes (&table)[Size], MessageId::Value id)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [id](const MessageBytes &row) { return row.id == id; });
    return it != std::end(table) ? &it->bytes : nullptr;
}

// A structure id without a row is reported as NoBody. The result is a single byte, ready to be
// patched into an answer.
QByteArray bodyTypeByte(const DeviceInfo &device)
{
    const auto it = std::find_if(std::begin(StructureBodies), std::end(StructureBodies),
                                 [&device](const StructureBody &row) { return row.structureId == device.structureId(); });
    return QByteArray(1, static_cast<char>(it != std::end(StructureBodies) ? it->bodyType : BodyType::NoBody));
}

QByteArray versionText(const DeviceInfo &device)
{
    // A version known for the device wins; the made-up text below carries the structure key
    // instead.
    if (!device.firmwareVersion().isEmpty())
        return device.firmwareVersion().toLatin1();
    return "LTP SW Rev 1.9.9 / 0P HW Rev 3.2 " + device.structureKey().toLatin1()
            + " Com:4 (Jun  6 2016 09:26:28) RR:11  WDG  HSE:8\r\n";
}

QByteArray hardwareSerial(const DeviceInfo &device)
{
    const auto serial = buildMessage(MessageId::GetHardwareSerial, "\"QVV-ECU-orvo3-b-112233445566\"");
    // Position 20 is the first digit of the placeholder address: 3 head bytes, the opening quote
    // and the 16 characters before the digits. The address without its colons has 12 digits, just
    // as many as are replaced, so the closing quote stays in place.
    return serial | Patch{20, device.bluetoothAddress().toString().remove(QLatin1Char(':')).toLatin1()};
}

// Takes off the head, so that an answer can be embedded in a longer one. An empty answer stays
// empty.
QByteArray stripped(const QByteArray &answer)
{
    return answer.mid(AnswerHeadSize);
}

// Joins the payloads of three other answers with fixed bytes between them. They come through
// forIdentifier(), so an override of the general state, for example, shows up in the summary as
// well. The fields are found by position, so an override of another length than the built-in
// answer shifts what follows it. The recursion ends there, as the three parts are fixed answers.
QByteArray stateSummary(const DeviceInfo &device, const Overrides &overrides)
{
    return "620410"_hex + stripped(forIdentifier(MessageId::GeneralState, device, overrides)) + "0000"_hex
            + stripped(forIdentifier(MessageId::GetHSOutValues, device, overrides))
            + "08 00 00 0001 01 00 02 01 01 0200 00 00 00 00 00 0000 00 00 00 00 00 0080 00 80 00 80 00 80 00 80 00 80 "
              "0080 00 b0 00 70 00 b0 00 b0 00 b0 00b0 00 70 00 f0 00 b0 00 b0 00 b0 00b0 00 b0 00 b0 00 b0 00 b0 00 "
              "4f 0040 0f 70 00"_hex
            + stripped(forIdentifier(MessageId::GetOperatingHours, device, overrides));
}

// The answers made from the device or from other answers.
QByteArray computedAnswer(MessageId::Value id, const DeviceInfo &device, const Overrides &overrides)
{
    // An empty result tells builtInAnswer() to go on searching, so a case may also decline to
    // answer.
    switch (id) {
    case MessageId::VersionInfoLTP:
        // The text always fills the whole field, cut or filled with zero bytes to 151.
        return buildMessage(id, fitted(versionText(device), VersionTextSize, '\0'));
    case MessageId::GetStateSummary:
        return stateSummary(device, overrides);
    case MessageId::ConfigGetNumberPlate:
    case MessageId::GetNumberPlate:
        // The device name stands in for the number plate, under the Orvo2 and the Orvo3 identifier
        // alike.
        return buildMessage(id, fitted(device.name().toUtf8(), NumberPlateSize, ' '));
    case MessageId::ConfigGetEquipmentId:
    case MessageId::GetEquipmentId:
        return buildMessage(id, fitted(device.equipmentNumber().toUtf8(), EquipmentIdSize, ' '));
    case MessageId::Orvo3IdentifiersSupported:
        // Without the Orvo3 flag the request stays unanswered.
        return device.mockupFlags().testFlag(DeviceInfo::Orvo3Protocol) ? "62100003"_hex : QByteArray{};
    case MessageId::ReqStateSummaryApplication:
        return "62 10 02 04 02 0000 00 00 00 00 00 0000 00 00 00 00 00 0800 00 00 28 00 01 0001 00 64 00 f2 03 0000 "
               "ff ff ff ff aa aa"_hex
                | Patch{3, bodyTypeByte(device)};
    // The version of the device is used when there is one, as in versionText().
    case MessageId::GetSoftwareIndex:
        return buildMessage(id, device.firmwareVersion().isEmpty() ? QByteArrayLiteral("ECU.Mockup.REV.9999.APP.2025.5.26.1")
                                                                   : device.firmwareVersion().toLatin1());
    case MessageId::GetHardwareSerial:
        return hardwareSerial(device);
    // The body type is the third payload byte here, position 5, while the application summary has
    // it at position 3.
    case MessageId::ParameterGetCommon:
        return "62 10 11 01 00 0400 bc 02 bc 02 52 0346 05 01 00 00 00 0000 00 00 00 00 00 0003 00 00 00 00 00 0000 00 "
               "00 00 00 32 0032 00 00 00 32 00 6400 00 00 00 00 ff ffff ff ff ff ff ff ffff ff ff ff ff ff ffff ff ff "
               "ff ff ff ffff ff ff ff ff ff ffff ff ff ff ff ff ffff ff ff ff ff ff ffff ff ff ff ff ff"_hex
                | Patch{5, bodyTypeByte(device)};
    case MessageId::RemoteControl:
        // The frame of sender 3 as built by its constructor, which has no read-answer head;
        // fillDataModel() treats it separately for that reason.
        return RemoteControlFrame{3}.data;
    default:
        break;
    }

    // The blocks after the common one are answered with 100 bytes of 0xFF. The third byte is
    // patched with the low byte of the identifier: 0x1012 gives 62 10 12 and then the data.
    if (id > MessageId::ParameterGetCommon && id <= MessageId::ParameterLast)
        return ("621000"_hex + QByteArray(ParameterBlockSize, '\xff')) | Patch{2, QByteArray(1, static_cast<char>(id & 0xFF))};
    return {};
}

// The order of the searches matters: the range check at the end would answer any configuration
// identifier with zeros, so tables and computed answers have to be asked before it.
QByteArray builtInAnswer(MessageId::Value id, const DeviceInfo &device, const Overrides &overrides)
{
    if (const auto fixed = bytesFor(FixedAnswers, id))
        return *fixed;

    if (auto answer = computedAnswer(id, device, overrides); !answer.isEmpty())
        return answer;

    if (id >= MessageId::ConfigFirst && id <= MessageId::ConfigLast) {
        // An identifier of the range without a row reads as the two-byte value 0, so configuration
        // reads do not stay unanswered.
        const auto payload = bytesFor(ConfigPayloads, id);
        return buildMessage(id, payload ? *payload : "0000"_hex);
    }
    return {};
}

} // namespace

QByteArray forIdentifier(MessageId::Value id, const DeviceInfo &device, const Overrides &overrides)
{
    qCDebug(lcMocking, "mocking %s for %ls with %d overrides", Protocol::idStr(id).constData(),
            qUtf16Printable(device.id()), static_cast<int>(overrides.size()));
    // An override is returned as it stands, so it has to be a complete answer with its head. An
    // empty one also counts and suppresses the built-in answer.
    if (const auto it = overrides.constFind(id); it != overrides.cend())
        return it.value();
    return builtInAnswer(id, device, overrides);
}

// Puts the answer byte and the identifier, high byte first, before the payload: 0x0501 with 02 BC
// gives 62 05 01 02 BC. Bits of the identifier above the lowest 16 are dropped. The client uses
// this form too when it remembers a simulated write.
QByteArray buildMessage(MessageId::Value id, const QByteArray &payload)
{
    QByteArray message;
    message.reserve(AnswerHeadSize + payload.size());
    message.append('\x62');
    message.append(static_cast<char>((id >> 8) & 0xFF));
    message.append(static_cast<char>(id & 0xFF));
    return message + payload;
}

QByteArray buildResponse(MessageId::Value id, const QByteArray &written)
{
    Q_UNUSED(id)
    Q_UNUSED(written)
    qCWarning(lcMocking, "FIXME: Implement %s", Q_FUNC_INFO);
    return {};
}

// Feeds the built-in answers of a device into the model. Variation 0 leaves them as they are;
// another number changes the payload bytes in a repeatable way. With variation 1 the product is
// 0x9E3779B1, and the first payload byte, at index 3, is combined by exclusive-or with 0x36, the
// low byte after a shift by 3. The shift stays below 24, so at least nine bits of the product
// remain.
void fillDataModel(RawDataModel *model, const DeviceInfo &device, quint32 variation)
{
    const auto messageIds = QMetaEnum::fromType<MessageId::Value>();
    for (int i = 0; i < messageIds.keyCount(); ++i) {
        // From the application data on, the identifiers name no answer of the unit.
        const auto id = static_cast<MessageId::Value>(messageIds.value(i));
        if (id >= MessageId::ApplicationData)
            continue;
        // No overrides are passed, so the model shows what the device itself would answer.
        auto answer = forIdentifier(id, device, {});
        if (answer.isEmpty())
            continue;
        // Other readings of the same kind: each payload byte changed by its own share of the
        // variation, the answer's head kept.
        for (int index = AnswerHeadSize; variation != 0 && index < answer.size(); ++index)
            answer[index] = static_cast<char>(answer.at(index) ^ static_cast<char>((variation * 2654435761u) >> (index % 24)));
        // Handled before the test of the first byte, which would skip this frame. It goes to its
        // own parser, which is called until it finds no further message in the buffer.
        if (id == MessageId::RemoteControl) {
            Protocol::RemoteControlMessage::Buffer frame(answer.cbegin(), answer.cend());
            while (const auto data = Protocol::RemoteControlMessage::parse(&frame))
                model->updateEntries(data->dataEntries);
            continue;
        }
        // The trouble-code answers belong to the trouble-code list (fillDtcModel).
        if (answer.at(0) != ReadDataAnswer)
            continue;
        // The parser is given the firmware revision that the model holds at this moment.
        model->updateEntries(Protocol::DiagnosticMessage::parseMessage(answer, id, model->firmwareRevision()));
    }
}

// A default device is enough, because the trouble-code answer is a fixed one. If it cannot be
// parsed, the list keeps its entries.
void fillDtcModel(DtcListModel *list)
{
    const auto answer = forIdentifier(MessageId::ReceiveTroubleCodeList, DeviceInfo{}, {});
    const auto entries = Protocol::DiagnosticMessage::parseDtcList(answer.size(), reinterpret_cast<const uchar *>(answer.constData()));
    if (entries)
        list->setEntries(*entries);
}

namespace {

// Positions count from the start of the frame, its two leading bytes included.
constexpr int SequenceStateOffset = 2;
constexpr int ButtonMaskOffset = 4;
// The 26 sensors from 49 to 74 take bytes 6 to 8 and the two lowest bits of byte 9.
constexpr int SensorFieldOffset = 6;
constexpr int TruckStateOffset = 9;
// The first bit of byte 9 that the sensors leave free. Widening the sensor range would run into
// it.
constexpr int TruckStateBit = 2;
// The 32 errors from 464 to 495 fill bytes 10 to 13 exactly, right up to the currents.
constexpr int ErrorFieldOffset = 10;
// One byte for each motor bridge: indexes 28 to 48 go to bytes 14 to 34.
constexpr int CurrentsOffset = 14;
constexpr int FirstSensorIndex = 49;
constexpr int LastSensorIndex = 74;
constexpr int FirstBridgeIndex = 28;
constexpr int LastBridgeIndex = 48;
constexpr int FirstFieldError = 464;
constexpr int LastFieldError = 495;

// Changes one bit and keeps the other seven. Unlike setByte() it does not lengthen the frame, so
// the position must already exist; updateSensors() and updateErrors() therefore need the longer
// frame of sender 3.
void setBit(QByteArray &bytes, int position, int bit, bool on)
{
    const auto mask = static_cast<char>(1 << bit);
    bytes[position] = static_cast<char>(on ? bytes.at(position) | mask : bytes.at(position) & ~mask);
}

} // namespace

// The second byte is the sender as an ASCII digit, 0x31 or 0x33. The frame of sender 3 starts with
// the truck-state bit set in byte 9. Another sender leaves the data empty.
RemoteControlFrame::RemoteControlFrame(int sender)
{
    if (sender == 1)
        data = "53310000000000"_hex;
    else if (sender == 3)
        data = "53330000000000000004000000000000000000000000000000000000000000000000000000"_hex;
}

void RemoteControlFrame::setByte(int position, int value)
{
    // The frame grows when the position lies behind its end, and it is never shortened.
    if (data.size() <= position)
        data.resize(position + 1);
    data[position] = static_cast<char>(value);
}

// The low byte comes first: a mask of 0x0102 puts 02 into byte 4 and 01 into byte 5. Higher bits
// of the mask are dropped.
RemoteControlFrame &RemoteControlFrame::setButtonMask(int mask)
{
    setByte(ButtonMaskOffset, mask & 0xFF);
    setByte(ButtonMaskOffset + 1, (mask >> 8) & 0xFF);
    return *this;
}

// Writes the same byte as setSequenceControlState(), so the later of the two calls decides. The
// buttons stay as they were.
RemoteControlFrame &RemoteControlFrame::setMainFunction(int mainFunction)
{
    setByte(SequenceStateOffset, mainFunction);
    return *this;
}

// Also releases all buttons, so a button mask meant to go with the state has to be set after this
// call.
RemoteControlFrame &RemoteControlFrame::setSequenceControlState(int state)
{
    setByte(SequenceStateOffset, state);
    return setButtonMask(0);
}

// Walks through all rows of the model and copies the readings that have a place in the frame.
// Readings missing from the model leave their bits and bytes unchanged.
void RemoteControlFrame::updateSensors(const RawDataModel *model)
{
    // The ranges below compare entry ids, which works because the entries of one message are
    // numbered in a row from its index 0.
    const auto summary = [](int index) { return Protocol::toEntryId(MessageId::GetStateSummary, index); };
    const auto truckState = Protocol::toEntryId(MessageId::GetTruckState, 0);
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto index = model->index(row);
        const auto id = static_cast<EntryId::Value>(model->data(index, RawDataModel::EntryIdRole).toInt());
        const auto value = model->data(index, RawDataModel::ValueRole);
        if (id >= summary(FirstSensorIndex) && id <= summary(LastSensorIndex)) {
            // Sensor 60 gives bit 11, which is bit 3 of byte 7.
            const auto bit = Protocol::entryOffset(id) - FirstSensorIndex;
            setBit(data, SensorFieldOffset + bit / 8, bit % 8, value.value<Protocol::SensorEntry>().value().toBool());
        } else if (id == truckState) {
            setBit(data, TruckStateOffset, TruckStateBit, value.toBool());
        } else if (id >= summary(FirstBridgeIndex) && id <= summary(LastBridgeIndex)) {
            // Sent in tenths to fit one byte: a current of 250 becomes 25. setByte() keeps the
            // lowest eight bits of the result.
            const auto current = value.value<Protocol::MotorBridgeEntry>().current() / 10;
            setByte(CurrentsOffset + Protocol::entryOffset(id) - FirstBridgeIndex, current);
        }
    }
}

// Bits are set here but not cleared, so an error that is no longer active vanishes only with a
// fresh frame.
void RemoteControlFrame::updateErrors(const DtcListModel *list)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        const auto index = list->index(row);
        // Inactive errors and those of modules other than 0 have no bit in this field.
        if (!list->data(index, DtcListModel::ActiveRole).toBool() || list->data(index, DtcListModel::ModuleRole).toInt() != 0)
            continue;
        const auto error = list->data(index, DtcListModel::ErrorRole).toInt();
        if (error < FirstFieldError || error > LastFieldError)
            continue;
        // Error 475 gives bit 11, which is bit 3 of byte 11. The range check above keeps the
        // result between 0 and 31.
        const auto bit = error - FirstFieldError;
        setBit(data, ErrorFieldOffset + bit / 8, bit % 8, true);
    }
}

} // namespace OrvoControl::MockMessages
