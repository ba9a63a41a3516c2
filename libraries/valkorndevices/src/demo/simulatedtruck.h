/*
 * Declares the QML type for one truck of the demo data. Its writable properties are the input,
 * while deviceName and deviceInfo are derived from them and read-only for QML. Changes other than
 * those of the current state and the list of states end in deviceInfoChanged, so a listener that
 * wants the whole device needs that signal alone.
 */
#pragma once

#include "deviceinfo.h"

#include <QObject>
#include <QQmlListProperty>

namespace ValkornDevices::Demo {

class DemoState;

// A truck of the demo data: it advertises itself as a Bluetooth control unit would, with
// a name made from its properties, and holds the states the user can switch it between.
// Created by the demo data's engine; GUI thread.
class VALKORNDEVICES_EXPORT SimulatedTruck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString licensePlate READ licensePlate WRITE setLicensePlate NOTIFY licensePlateChanged)
    Q_PROPERTY(QString equipmentId READ equipmentId WRITE setEquipmentId NOTIFY equipmentIdChanged)
    Q_PROPERTY(ValkornDevices::DeviceInfo::VendorId vendorId READ vendorId WRITE setVendorId NOTIFY vendorIdChanged)
    Q_PROPERTY(ValkornDevices::DeviceInfo::ControllerType controllerType READ controllerType WRITE setControllerType NOTIFY controllerTypeChanged)
    Q_PROPERTY(ValkornDevices::DeviceInfo::StructureId structureId READ structureId WRITE setStructureId NOTIFY structureIdChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(int signalStrength READ signalStrength WRITE setSignalStrength NOTIFY signalStrengthChanged)
    Q_PROPERTY(ValkornDevices::Demo::DemoState *currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QQmlListProperty<ValkornDevices::Demo::DemoState> demoStates READ demoStates CONSTANT)
    Q_PROPERTY(ValkornDevices::DeviceInfo deviceInfo READ deviceInfo NOTIFY deviceInfoChanged)
    Q_CLASSINFO("DefaultProperty", "demoStates")

public:
    explicit SimulatedTruck(QObject *parent = nullptr);

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    QString licensePlate() const { return m_licensePlate; }
    void setLicensePlate(const QString &licensePlate);
    QString equipmentId() const { return m_equipmentId; }
    void setEquipmentId(const QString &equipmentId);
    DeviceInfo::VendorId vendorId() const { return m_vendorId; }
    void setVendorId(DeviceInfo::VendorId vendorId);
    // The type as the user wrote it, even one that cannot be simulated; isSimulatedController()
    // tells the two cases apart.
    DeviceInfo::ControllerType controllerType() const { return m_controllerType; }
    void setControllerType(DeviceInfo::ControllerType controllerType);
    DeviceInfo::StructureId structureId() const { return m_structureId; }
    void setStructureId(DeviceInfo::StructureId structureId);
    // Follows from plate, equipment id, vendor, controller and structure; the setter is private.
    QString deviceName() const { return m_deviceName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &firmwareVersion);
    // The simulated RSSI in dBm.
    int signalStrength() const { return m_signalStrength; }
    void setSignalStrength(int signalStrength);
    DemoState *currentState() const { return m_currentState; }
    void setCurrentState(DemoState *currentState);
    QQmlListProperty<DemoState> demoStates();
    // Returns a copy of the list for C++ code; the states in it are shared with the truck.
    QList<DemoState *> states() const { return m_demoStates; }

    // Built anew at each call from the current properties, so a value fetched earlier does not
    // follow later changes.
    DeviceInfo deviceInfo() const;

    // Whether a truck with this controller type is advertised as such.
    static bool isSimulatedController(DeviceInfo::ControllerType controllerType);

signals:
    void addressChanged(const QString &address);
    void licensePlateChanged(const QString &licensePlate);
    void equipmentIdChanged(const QString &equipmentId);
    void vendorIdChanged(ValkornDevices::DeviceInfo::VendorId vendorId);
    void controllerTypeChanged(ValkornDevices::DeviceInfo::ControllerType controllerType);
    void structureIdChanged(ValkornDevices::DeviceInfo::StructureId structureId);
    // Sent after the signal of the property that caused the new name, and only if the name really
    // differs.
    void deviceNameChanged(const QString &deviceName);
    void firmwareVersionChanged(const QString &firmwareVersion);
    void signalStrengthChanged(int signalStrength);
    void currentStateChanged(ValkornDevices::Demo::DemoState *currentState);
    // Sent last, when the property and the name already have their new values.
    void deviceInfoChanged(const ValkornDevices::DeviceInfo &deviceInfo);

private:
    // Tells update() whether the advertised name has to be rebuilt after the change.
    enum NameUse {
        NotNamePart,
        NamePart,
    };

    // Defined in the source file, so it can be used there only. The signal's argument type is
    // deduced apart from the member's, which lets signals take their value by reference or by
    // copy.
    template<class T, class Argument>
    void update(T &member, const T &value, void (SimulatedTruck::*notify)(Argument), NameUse nameUse);
    void setDeviceName(const QString &deviceName);
    void constructDeviceName();

    // Starts outside the "f2:0b:ad:" range, whose addresses DeviceInfo reads as carrying mockup
    // flags.
    QString m_address = QStringLiteral("f2:00:00:00:00:00");
    QString m_licensePlate;
    QString m_equipmentId;
    DeviceInfo::VendorId m_vendorId = DeviceInfo::UnknownVendor;
    // With this default the truck is advertised as an Orvo2 unit.
    DeviceInfo::ControllerType m_controllerType = DeviceInfo::UnknownController;
    DeviceInfo::StructureId m_structureId = DeviceInfo::UntypedStructure;
    // Empty until a property that is part of the name first changes from its default.
    QString m_deviceName;
    QString m_firmwareVersion;
    // Null until a state is chosen. The setter does not check that the state is one of
    // m_demoStates.
    DemoState *m_currentState = nullptr;
    QList<DemoState *> m_demoStates;
    // Zero is no usable reading: DeviceInfo turns an RSSI of 0 or more into the percentage -1.
    int m_signalStrength = 0;
};

} // namespace ValkornDevices::Demo
