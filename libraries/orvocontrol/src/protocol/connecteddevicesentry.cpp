/*
 * Turns the bit set of connected devices into translated names. fromNumber stores the number,
 * deviceNames walks its bits and asks nameForDeviceId for each set one, and valueText joins the
 * result. Bits that are missing from the name table still get a numbered name, so no set bit is
 * dropped.
 */
#include "connecteddevicesentry.h"

#include <QCoreApplication>

namespace OrvoControl::Protocol {

namespace {
constexpr auto Context = "OrvoControl::Protocol::ConnectedDevicesEntry";

struct DeviceName
{
    ConnectedDevicesEntry::DeviceId deviceId;
    const char *name;
};

// The texts are only marked here and translated at lookup, so a language installed later still
// takes effect.
constexpr DeviceName DeviceNames[] = {
    {ConnectedDevicesEntry::ExtensionBoard, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Extension Board (ZP)")},
    {ConnectedDevicesEntry::CANModule1, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN I/O Module 1")},
    {ConnectedDevicesEntry::CANModule2, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN I/O Module 2")},
    {ConnectedDevicesEntry::CANModule3, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN I/O Module 3")},
    {ConnectedDevicesEntry::RemoteControlBluetooth, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Remote Control (via Bluetooth)")},
    {ConnectedDevicesEntry::RemoteControlCan, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Remote Control (via CAN)")},
    {ConnectedDevicesEntry::ApplicationBluetooth, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Application (via Bluetooth)")},
    {ConnectedDevicesEntry::CanController, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN Controller")},
    {ConnectedDevicesEntry::CanJoystick, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN Joystick")},
    {ConnectedDevicesEntry::CanPanel, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "CAN Panel")},
    {ConnectedDevicesEntry::MicroSPS, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Micro SPS")},
    {ConnectedDevicesEntry::SkiphandlerOnHLW, QT_TRANSLATE_NOOP("OrvoControl::Protocol::ConnectedDevicesEntry", "Skiphandler on HLW")},
};

// The boards beyond the first one are numbered by their bit: bit n is board n + 1.
QString extensionBoardName(int number)
{
    return QCoreApplication::translate(Context, "Extension Board %1").arg(number);
}
} // namespace

ConnectedDevicesEntry ConnectedDevicesEntry::fromNumber(int deviceIds)
{
    ConnectedDevicesEntry entry;
    // Takes over every bit unfiltered, including those without an enumerator.
    entry.m_deviceIds = DeviceIds{deviceIds};
    return entry;
}

QString ConnectedDevicesEntry::nameForDeviceId(DeviceId deviceId)
{
    // Unsigned, so that bit 31, which is negative as an int, works in the arithmetic below.
    const auto bits = static_cast<quint32>(deviceId);
    if (bits == 0)
        return extensionBoardName(1);
    // Subtracting 1 clears the lowest set bit and sets those below it: 0x10 & 0x0F is 0, a single
    // bit, while 0x6 & 0x5 leaves 0x4 and is refused.
    if ((bits & (bits - 1)) != 0)
        return {};

    for (const auto &entry : DeviceNames) {
        if (entry.deviceId == deviceId)
            return QCoreApplication::translate(Context, entry.name);
    }
    // 0x10 has four trailing zeros and becomes board 5.
    return extensionBoardName(qCountTrailingZeroBits(bits) + 1);
}

QStringList ConnectedDevicesEntry::deviceNames() const
{
    QStringList names;
    const auto bits = static_cast<quint32>(static_cast<int>(m_deviceIds));
    // For 0x12 the bits 1 and 4 are set, which gives "CAN I/O Module 1" and "Extension Board 5".
    for (int bit = 0; bit < 32; ++bit) {
        if (bits & (1u << bit))
            names.append(nameForDeviceId(static_cast<DeviceId>(static_cast<int>(1u << bit))));
    }
    return names;
}

QString ConnectedDevicesEntry::valueText() const
{
    // An empty set gives an empty text.
    return deviceNames().join(QLatin1String(", "));
}

} // namespace OrvoControl::Protocol
