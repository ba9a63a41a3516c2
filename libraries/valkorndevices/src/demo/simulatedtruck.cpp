#include "simulatedtruck.h"

#include "demostate.h"

#include <QBluetoothDeviceInfo>
#include <QLoggingCategory>

namespace ValkornDevices::Demo {

namespace {

Q_LOGGING_CATEGORY(lcDemoMode, "valkorn.demomode", QtInfoMsg)

constexpr int LicensePlateLength = 12;
constexpr int EquipmentIdLength = 14;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

SimulatedTruck::SimulatedTruck(QObject *parent)
    : QObject{parent}
{}

void SimulatedTruck::setAddress(const QString &address)
{
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged(m_address);
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setLicensePlate(const QString &licensePlate)
{
    if (licensePlate == m_licensePlate)
        return;
    m_licensePlate = licensePlate;
    emit licensePlateChanged(m_licensePlate);
    constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setEquipmentId(const QString &equipmentId)
{
    if (equipmentId == m_equipmentId)
        return;
    m_equipmentId = equipmentId;
    emit equipmentIdChanged(m_equipmentId);
    constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setVendorId(DeviceInfo::VendorId vendorId)
{
    if (vendorId == m_vendorId)
        return;
    m_vendorId = vendorId;
    emit vendorIdChanged(m_vendorId);
    constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setControllerType(DeviceInfo::ControllerType controllerType)
{
    if (controllerType == m_controllerType)
        return;
    m_controllerType = controllerType;
    emit controllerTypeChanged(m_controllerType);
    constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setStructureId(DeviceInfo::StructureId structureId)
{
    if (structureId == m_structureId)
        return;
    m_structureId = structureId;
    emit structureIdChanged(m_structureId);
    constructDeviceName();
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setFirmwareVersion(const QString &firmwareVersion)
{
    if (firmwareVersion == m_firmwareVersion)
        return;
    m_firmwareVersion = firmwareVersion;
    emit firmwareVersionChanged(m_firmwareVersion);
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setSignalStrength(int signalStrength)
{
    if (signalStrength == m_signalStrength)
        return;
    m_signalStrength = signalStrength;
    emit signalStrengthChanged(m_signalStrength);
    emit deviceInfoChanged(deviceInfo());
}

void SimulatedTruck::setCurrentState(DemoState *currentState)
{
    if (currentState == m_currentState)
        return;
    m_currentState = currentState;
    emit currentStateChanged(m_currentState);
}

QQmlListProperty<DemoState> SimulatedTruck::demoStates()
{
    return {this, &m_demoStates};
}

// The truck is offered exactly as a real control unit advertises itself, so it goes
// through the same decoding.
DeviceInfo SimulatedTruck::deviceInfo() const
{
    QBluetoothDeviceInfo info{QBluetoothAddress{m_address}, m_deviceName, 1};
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration);
    info.setRssi(static_cast<qint16>(m_signalStrength));
    return DeviceInfo::forBluetoothDevice(info, m_firmwareVersion);
}

void SimulatedTruck::setDeviceName(const QString &deviceName)
{
    if (deviceName == m_deviceName)
        return;
    m_deviceName = deviceName;
    emit deviceNameChanged(m_deviceName);
    emit deviceInfoChanged(deviceInfo());
}

// Builds the name the way a control unit advertises it: licence plate and equipment id,
// padded, then the vendor and structure codes, offset for an Orvo3 unit.
void SimulatedTruck::constructDeviceName()
{
    if (m_licensePlate.size() > LicensePlateLength) {
        qCWarning(lcDemoMode, "License plate shall not be longer than %d! Extra characters are ignored.",
                  LicensePlateLength);
    }
    if (m_equipmentId.size() > EquipmentIdLength) {
        qCWarning(lcDemoMode, "EquipmentId shall not be longer than %d! Extra characters are ignored.",
                  EquipmentIdLength);
    }

    auto vendorCode = static_cast<int>(m_vendorId);
    if (m_vendorId > DeviceInfo::VolvoRenaultV1V2Vendor) {
        qCWarning(lcDemoMode, "Truck type shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::VendorId.The valid values are VolvoRenaultV1V2Vendor and "
                              "the ones below. Setting it to VolvoRenaultV1V2Vendor.");
        vendorCode = DeviceInfo::VolvoRenaultV1V2Vendor;
    }

    auto controller = m_controllerType;
    if (controller > DeviceInfo::Orvo3ControlUnit) {
        qCWarning(lcDemoMode, "Controller type shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::ControllerType.The valid values are Orvo3ControlUnit and "
                              "the ones below. Setting it to UnknownController.");
        controller = DeviceInfo::UnknownController;
    }

    auto structureCode = static_cast<int>(m_structureId);
    if (m_structureId >= DeviceInfo::UntypedStructureLegacy) {
        qCWarning(lcDemoMode, "StructureId shall be one of the valid values defined in "
                              "ValkornDevices::DeviceInfo::StructureId.The valid values are the ones below "
                              "UnknownStructure. Setting it to UntypedStructure.");
        structureCode = DeviceInfo::UntypedStructure;
    }

    if (controller == DeviceInfo::Orvo3ControlUnit) {
        structureCode += 20;
        vendorCode += 30;
    }

    setDeviceName(m_licensePlate.leftJustified(LicensePlateLength, QLatin1Char(' '), true)
                  + m_equipmentId.leftJustified(EquipmentIdLength, QLatin1Char(' '), true) + twoDigits(vendorCode)
                  + twoDigits(structureCode));
}

} // namespace ValkornDevices::Demo
