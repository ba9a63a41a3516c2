/*
 * Describes one device that can be reached over Bluetooth, a serial port or a CAN channel as a
 * single copyable value. A static factory per kind of link builds it, and afterwards code reads it
 * through getters; only the signal strength has a setter of its own. One QVariant holds the
 * address whatever the transport, so protocol() tells which of the typed address getters suits a
 * device. The enums and most getters are published to Qt's meta-object system, which lets QML and
 * name lookups use them.
 */
#pragma once

#include "valkorndevices_global.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QFlags>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

class QDataStream;

namespace ValkornDevices {

// Forward declarations suffice because both types appear here only as references or return types.
// Code that calls such a function has to include the full definition itself.
class ProductAddress;
class SocketAddress;

// The value that describes one reachable device and that every connection starts from:
// how it is reached (transport and address), what answers there, and who it is. A plain
// value without shared state; its id() is the key under which the system remembers it.
class VALKORNDEVICES_EXPORT DeviceInfo
{
    // The properties can be read from a copied value without a QObject. They are CONSTANT and a
    // gadget has no signals, so a binding learns of a change only when it is handed a new
    // DeviceInfo.
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString equipmentNumber READ equipmentNumber CONSTANT)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion CONSTANT)
    Q_PROPERTY(int structureId READ structureId CONSTANT)
    Q_PROPERTY(QString structureName READ structureName CONSTANT)
    Q_PROPERTY(int vendorId READ vendorId CONSTANT)
    Q_PROPERTY(QString vendorName READ vendorName CONSTANT)
    Q_PROPERTY(TransportProtocol protocol READ protocol CONSTANT)
    Q_PROPERTY(ControllerType controllerType READ controllerType CONSTANT)
    Q_PROPERTY(int applicationProtocols READ applicationProtocolBits CONSTANT)

public:
    enum TransportProtocol : unsigned int {
        InvalidProtocol = 0,
        BluetoothLowEnergyProtocol = 1,
        BluetoothClassicProtocol = 2,
        SerialPortProtocol = 3,
        CanBusProtocol = 4,
    };
    Q_ENUM(TransportProtocol)

    // The real controller types are single bits, so that a set of them fits a mask.
    enum ControllerType : int {
        // Zero shares no bit with a real type, while -1 has every bit set. A test such as (mask &
        // type) therefore fails for UnknownController and succeeds for AnyController with each
        // real type.
        UnknownController = 0,
        AnyController = -1,
        Orvo2ControlUnit = 1,
        Orvo3ControlUnit = 2,
        Orvo3RemoteControl = 4,
        Orvo2p5ControlUnit = 32,
        Orvo3SafetyMonitorA = 8,
        Orvo3SafetyMonitorB = 16,
        Orvo2p5MunicipalControlUnit = 64,
        // Bounds for walking the types by doubling: 1, 2, 4 and so on up to 64. The keys above are
        // not in numeric order, so a new type takes the next free bit, 128, and Last moves with
        // it.
        First = 1,
        Last = 64,
    };
    Q_ENUM(ControllerType)

    enum ApplicationProtocol : unsigned int {
        // Each protocol is one bit, so a device that speaks several adds them up: diagnostics and
        // firmware update give 1 | 2 = 3.
        DiagnosticsProtocol = 1,
        FirmwareUpdateProtocol = 2,
        TempravexProtocol = 4,
        CanViewerProtocol = 8,
        RemoteControlProtocol = 16,
    };
    Q_ENUM(ApplicationProtocol)
    Q_DECLARE_FLAGS(ApplicationProtocols, ApplicationProtocol)

    enum MockupFlag : int {
        AllowPairing = 1,
        AllowConnect = 2,
        Orvo3Protocol = 4,
        Accelerated = 8,
        // Kept as a bit of its own, so a simulated device without any other option still has a
        // non-zero mask, 256. With pairing and connecting allowed it becomes 256 | 1 | 2 = 259.
        IsMocked = 256,
    };
    Q_ENUM(MockupFlag)
    Q_DECLARE_FLAGS(MockupFlags, MockupFlag)

    // Truck makers as the control units advertise them, then the USB vendor ids of the
    // interface makers.
    enum VendorId : unsigned int {
        // Unknown is 1 here, not 0, and it is also the default of m_vendorId. A check against zero
        // does not find devices without a known vendor.
        UnknownVendor = 1,
        ScaniaVendor = 2,
        VolvoRenaultV3Vendor = 3,
        DaimlerVendor = 4,
        MANVendor = 5,
        IVECOVendor = 6,
        DAFVendor = 7,
        Scania2017Vendor = 8,
        VolvoRenaultV1V2Vendor = 9,
        FtdiVendor = 0x0403,
        KvaserVendor = 0x0BFD,
        MicrosoftVendor = 0x045E,
        KestrovaVendor = 0x14E64,
        ProlificVendor = 0x067B,
    };
    Q_ENUM(VendorId)

    // The body type. Later keys that repeat a value are aliases.
    enum StructureId : unsigned int {
        SkipHandler = 1,
        RollTipper = 2,
        RollTipperFaceLift = 3,
        Tipper = 4,
        AsphaltTipper = 5,
        StoneTipper = 6,
        SkipHandlerSKX1216 = 7,
        VehicleInterfaceTester = 8,
        SkipHandlerSKX710 = 9,
        TipperVYQ = 10,
        TipperZNT = 11,
        RearTipper = 12,
        MunicipalEquipment = 13,
        SkipHandlerSKX1418 = 14,
        UntypedStructure = 79,
        UnknownStructure = 99,
        UntypedStructureLegacy = 100,
        BootLoadingControlUnit = 101,
        BootLoadingRemoteControl = 102,
        TimeLockedStructure = 103,
        MunicipalEquipmentLegacy = 105,
        RemoteControl = 106,
        CanInterface = 107,
        SafetyMonitorA = 10000,
        SafetyMonitorB = 10001,
        // Bounds of the safety monitor range, equal to the two monitors above. A further monitor
        // has to continue the range and move the last bound.
        SafetyMonitorFirst = 10000,
        SafetyMonitorLast = 10001,
        TempravexStructure = 0x14E64,
        // Looking up a key by value returns the first match, so 5 gives AsphaltTipper and 7 gives
        // SkipHandlerSKX1216, not the aliases. Moving an alias above its original would change the
        // key that such a lookup reports.
        AsphaltSkip = 5,
        SkipHandler_7_10 = 9,
        SkipHandlerFaceLift = 7,
    };
    Q_ENUM(StructureId)

    DeviceInfo() = default;

    static DeviceInfo forCanChannel(const ProductAddress &address, ControllerType controllerType,
                                    ApplicationProtocols applicationProtocols, int structureId, int vendorId,
                                    const QString &equipmentNumber, const QString &name,
                                    const QString &firmwareVersion);
    // Decodes what a unit advertises over Bluetooth: its manufacturer data and its name.
    static DeviceInfo forBluetoothDevice(const QBluetoothDeviceInfo &info, const QString &firmwareVersion);
    static DeviceInfo forSerialPort(const QString &portName, const QString &description, int vendorId);

    TransportProtocol protocol() const { return m_transportProtocol; }
    ControllerType controllerType() const { return m_controllerType; }
    ApplicationProtocols applicationProtocols() const { return m_applicationProtocols; }
    QString deviceName() const { return m_deviceName; }
    QString name() const { return m_name; }
    QString equipmentNumber() const { return m_equipmentNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    int structureId() const { return m_structureId; }
    int vendorId() const { return m_vendorId; }
    int signalStrength() const { return m_signalStrength; }
    void setSignalStrength(int signalStrength) { m_signalStrength = signalStrength; }
    QVariant address() const { return m_address; }

    QBluetoothDeviceInfo bluetoothDeviceInfo() const;
    QBluetoothAddress bluetoothAddress() const;
    QBluetoothUuid bluetoothUuid() const;
    QString serialPortName() const;
    SocketAddress socketAddress() const;
    ProductAddress productAddress() const;
    int canChannel() const;

    // DiscoveryService files its connection records under this text. If the id of an existing
    // device changed its form, the records already stored for it would no longer be found.
    QString id() const;
    bool isValid() const;
    bool hasHdlcProtocol() const;
    QString structureKey() const;

    QString structureName() const;
    QString vendorName() const;
    // These overloads serve callers that hold only a number and no device.
    static QString structureName(int structureId);
    static QString vendorName(int vendorId);

    static MockupFlags mockupFlags(const QString &deviceId);
    MockupFlags mockupFlags() const;
    // The delay a simulated device takes for a step of the given length.
    int mocked(int milliseconds) const;

    // Orvo3 units advertise their structure and vendor ids offset by 20 and 30.
    void adjustOrvo3Offsets();

    // Inequality is defined as the negation of this operator, so a field added to the comparison
    // counts for both.
    friend VALKORNDEVICES_EXPORT bool operator==(const DeviceInfo &lhs, const DeviceInfo &rhs);
    friend bool operator!=(const DeviceInfo &lhs, const DeviceInfo &rhs) { return !(lhs == rhs); }

    // Reading has to take the fields in the order and with the types in which writing put them, so
    // the two operators can only change together.
    friend VALKORNDEVICES_EXPORT QDataStream &operator<<(QDataStream &stream, const DeviceInfo &device);
    friend VALKORNDEVICES_EXPORT QDataStream &operator>>(QDataStream &stream, DeviceInfo &device);

private:
    // Hands the flags to the property system as a plain int. It can stay private because the code
    // moc generates for the READ accessor belongs to this class.
    int applicationProtocolBits() const { return static_cast<int>(m_applicationProtocols); }
    QString canBusId() const;

    TransportProtocol m_transportProtocol = InvalidProtocol;
    ControllerType m_controllerType = UnknownController;
    // Needs no initializer, since QFlags starts out as the empty set.
    ApplicationProtocols m_applicationProtocols;
    QString m_deviceName;
    QVariant m_address;
    QString m_name;
    QString m_equipmentNumber;
    QString m_firmwareVersion;
    // Structure and vendor are kept as int rather than as their enums, so a number without a
    // matching key can still be stored and passed on.
    int m_structureId = UnknownStructure;
    int m_vendorId = UnknownVendor;
    // Negative until a strength is set. DiscoveryService::signalRating() maps everything up to 0
    // to NoConnection, so an unmeasured device falls into that class.
    int m_signalStrength = -1;
};

// Without these operators, combining two enumerators with | would yield a plain int, which does
// not convert to the flags type.
Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceInfo::ApplicationProtocols)
Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceInfo::MockupFlags)

} // namespace ValkornDevices

// Has to stand outside the namespace and use the qualified name, because it specializes a Qt
// template. It allows a DeviceInfo to be stored in a QVariant.
Q_DECLARE_METATYPE(ValkornDevices::DeviceInfo)
