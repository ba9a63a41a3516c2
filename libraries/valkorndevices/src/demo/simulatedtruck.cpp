/*
 * Turns the properties of a simulated truck into the device value that a real unit's advertisement
 * would give. Setters go through update(), which stores the value, rebuilds the advertised name
 * where the property is part of it and announces the device value. constructDeviceName() encodes
 * plate, equipment id, vendor, structure and controller into one string, and deviceInfo() has
 * DeviceInfo::forBluetoothDevice() decode that string again. The two sides must therefore agree on
 * field widths and code offsets.
 */
#include "simulatedtruck.h"

#include "demostate.h"

#include <QBluetoothDeviceInfo>
#include <QLoggingCategory>

namespace ValkornDevices::Demo {

namespace {

Q_LOGGING_CATEGORY(lcDemoMode, "valkorn.demomode", QtInfoMsg)

constexpr int LicensePlateLength = 12;
// Both lengths must match the 12 and 14 characters that the name pattern of DeviceInfo cuts out by
// position.
constexpr int EquipmentIdLength = 14;

// Gives 7 as "07". Two is a minimum width: 105 stays "105".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

SimulatedTruck::SimulatedTruck(QObject *parent)
    : QObject{parent}
{}

// Every property that shows in the device value announces the new value, then the new
// device value; those that make up the advertised name rebuild it in between.
template<class T, class Argument>
void SimulatedTruck::update(T &member, const T &value, void (SimulatedTruck::*notify)(Argument), NameUse nameUse)
{
    // An unchanged value sends no signal and builds no name.
    if (value == member)
        return;
    // Stored before any signal goes out, so slots that read the property get the new value.
    member = value;
    emit(this->*notify)(member);
    // If this changes the name, setDeviceName() comes back here and sends deviceInfoChanged
    // itself; one change to a name property can thus announce the device value twice.
    if (nameUse == NamePart)
        constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setAddress(const QString &address)
{
    update(m_address, address, &SimulatedTruck::addressChanged, NotNamePart);
}

void SimulatedTruck::setLicensePlate(const QString &licensePlate)
{
    update(m_licensePlate, licensePlate, &SimulatedTruck::licensePlateChanged, NamePart);
}

void SimulatedTruck::setEquipmentId(const QString &equipmentId)
{
    update(m_equipmentId, equipmentId, &SimulatedTruck::equipmentIdChanged, NamePart);
}

void SimulatedTruck::setVendorId(DeviceInfo::VendorId vendorId)
{
    update(m_vendorId, vendorId, &SimulatedTruck::vendorIdChanged, NamePart);
}

void SimulatedTruck::setControllerType(DeviceInfo::ControllerType controllerType)
{
    update(m_controllerType, controllerType, &SimulatedTruck::controllerTypeChanged, NamePart);
}

void SimulatedTruck::setStructureId(DeviceInfo::StructureId structureId)
{
    update(m_structureId, structureId, &SimulatedTruck::structureIdChanged, NamePart);
}

void SimulatedTruck::setFirmwareVersion(const QString &firmwareVersion)
{
    // The text may contain "{StructureId}", which the decoding in DeviceInfo replaces with the key
    // of the truck's structure.
    update(m_firmwareVersion, firmwareVersion, &SimulatedTruck::firmwareVersionChanged, NotNamePart);
}

void SimulatedTruck::setSignalStrength(int signalStrength)
{
    update(m_signalStrength, signalStrength, &SimulatedTruck::signalStrengthChanged, NotNamePart);
}

// The state is no part of the device value, so this does not go through update() and
// deviceInfoChanged is not sent. Null is accepted.
void SimulatedTruck::setCurrentState(DemoState *currentState)
{
    if (currentState == m_currentState)
        return;
    m_currentState = currentState;
    emit currentStateChanged(m_currentState);
}

QQmlListProperty<DemoState> SimulatedTruck::demoStates()
{
    // QML works on the member list directly, and no signal tells of added states.
    return {this, &m_demoStates};
}

// The truck is offered exactly as a real control unit advertises itself, so it goes
// through the same decoding.
DeviceInfo SimulatedTruck::deviceInfo() const
{
    // No manufacturer data is set, so vendor, structure and controller can come from the name
    // alone.
    QBluetoothDeviceInfo info{QBluetoothAddress{m_address}, m_deviceName, 1};
    // With both flags set, forBluetoothDevice() tests the base rate first and the truck becomes a
    // Bluetooth Classic device.
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration);
    info.setRssi(static_cast<qint16>(m_signalStrength));
    return DeviceInfo::forBluetoothDevice(info, m_firmwareVersion);
}

// The advertised name carries an Orvo2 or an Orvo3 unit only; a truck that names no
// controller (the default) is advertised as Orvo2 without a word.
bool SimulatedTruck::isSimulatedController(DeviceInfo::ControllerType controllerType)
{
    return controllerType == DeviceInfo::UnknownController || controllerType == DeviceInfo::Orvo2ControlUnit
           || controllerType == DeviceInfo::Orvo3ControlUnit;
}

void SimulatedTruck::setDeviceName(const QString &deviceName)
{
    // Marked as no part of the name: NamePart would have update() build the name again from within
    // its own building.
    update(m_deviceName, deviceName, &SimulatedTruck::deviceNameChanged, NotNamePart);
}

// Builds the name the way a control unit advertises it: licence plate and equipment id,
// padded, then the vendor and structure codes, offset for an Orvo3 unit.
void SimulatedTruck::constructDeviceName()
{
    // This only warns; the cut itself is made by leftJustified() below.
    if (m_licensePlate.size() > LicensePlateLength) {
        qCWarning(lcDemoMode, "License plate shall not be longer than %d! Extra characters are ignored.",
                  LicensePlateLength);
    }
    if (m_equipmentId.size() > EquipmentIdLength) {
        qCWarning(lcDemoMode, "EquipmentId shall not be longer than %d! Extra characters are ignored.",
                  EquipmentIdLength);
    }

    // Only the code for the name is replaced when the vendor is out of range; the property keeps
    // what the user wrote. The same holds for the controller and the structure below.
    auto vendorCode = static_cast<int>(m_vendorId);
    if (m_vendorId > DeviceInfo::VolvoRenaultV1V2Vendor) {
        qCWarning(lcDemoMode, "Truck type shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::VendorId. The valid values are VolvoRenaultV1V2Vendor and "
                              "the ones below. Setting it to VolvoRenaultV1V2Vendor.");
        vendorCode = DeviceInfo::VolvoRenaultV1V2Vendor;
    }

    // An unknown controller gets no offset below, and a name without offsets is read back as an
    // Orvo2 unit.
    auto controller = m_controllerType;
    if (!isSimulatedController(controller)) {
        qCWarning(lcDemoMode, "Controller type shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::ControllerType. The valid values are Orvo2ControlUnit and "
                              "Orvo3ControlUnit. Setting it to UnknownController.");
        controller = DeviceInfo::UnknownController;
    }

    auto structureCode = static_cast<int>(m_structureId);
    if (m_structureId >= DeviceInfo::UntypedStructureLegacy) {
        qCWarning(lcDemoMode, "StructureId shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::StructureId. The valid values are the ones below "
                              "UnknownStructure. Setting it to UntypedStructure.");
        structureCode = DeviceInfo::UntypedStructure;
    }

    // The offsets are how the name tells an Orvo3 unit. Vendor 5 and structure 7 become 35 and 27;
    // DeviceInfo::adjustOrvo3Offsets() sees a structure of 20 or more and takes 30 and 20 off
    // again.
    if (controller == DeviceInfo::Orvo3ControlUnit) {
        structureCode += 20;
        vendorCode += 30;
    }

    // The fields are found by position, so short texts are filled with spaces and long ones cut:
    // 12 + 14 + 2 + 2 makes 30 characters. An empty plate still takes up its 12 spaces, which the
    // decoding trims away.
    setDeviceName(m_licensePlate.leftJustified(LicensePlateLength, QLatin1Char(' '), true)
                  + m_equipmentId.leftJustified(EquipmentIdLength, QLatin1Char(' '), true) + twoDigits(vendorCode)
                  + twoDigits(structureCode));
}

} // namespace ValkornDevices::Demo
