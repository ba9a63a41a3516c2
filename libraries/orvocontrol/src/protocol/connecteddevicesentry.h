#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QStringList>

namespace OrvoControl::Protocol {

// The devices that the control unit reports as connected, as a bit set.
class ORVOCONTROL_EXPORT ConnectedDevicesEntry
{
    Q_GADGET
    Q_PROPERTY(int deviceIds READ deviceIdsAsInt CONSTANT)
    Q_PROPERTY(QStringList deviceNames READ deviceNames CONSTANT)

public:
    // A fixed underlying type: every bit of the set is a valid value, named or not.
    enum DeviceId : int {
        ExtensionBoard = 0x1,
        CANModule1 = 0x2,
        CANModule2 = 0x4,
        CANModule3 = 0x8,
        RemoteControlBluetooth = 0x100,
        RemoteControlCan = 0x200,
        ApplicationBluetooth = 0x400,
        CanController = 0x800,
        CanJoystick = 0x1000,
        CanPanel = 0x2000,
        MicroSPS = 0x4000,
        SkiphandlerOnHLW = 0x8000,
    };
    Q_ENUM(DeviceId)
    Q_DECLARE_FLAGS(DeviceIds, DeviceId)

    ConnectedDevicesEntry() = default;

    static ConnectedDevicesEntry fromNumber(int deviceIds);
    // The translated name of one device; bits without a name of their own are further
    // extension boards. Null for a value with more than one bit set.
    static QString nameForDeviceId(DeviceId deviceId);

    DeviceIds deviceIds() const { return m_deviceIds; }
    // The names of all set bits, from bit 0 upwards.
    QStringList deviceNames() const;
    Q_INVOKABLE QString valueText() const;

    bool operator==(const ConnectedDevicesEntry &other) const { return m_deviceIds == other.m_deviceIds; }

private:
    int deviceIdsAsInt() const { return static_cast<int>(m_deviceIds); }

    DeviceIds m_deviceIds;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::Protocol::ConnectedDevicesEntry::DeviceIds)
Q_DECLARE_METATYPE(OrvoControl::Protocol::ConnectedDevicesEntry)
