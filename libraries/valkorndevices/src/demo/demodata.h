#pragma once

#include "valkorndevices_global.h"

#include <QObject>
#include <QQmlListProperty>

namespace ValkornDevices::Demo {

class SimulatedTruck;

// The root of a demo data file: the simulated trucks.
// Created by the demo data's engine and kept by the demo service; GUI thread.
class VALKORNDEVICES_EXPORT DemoData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ValkornDevices::Demo::SimulatedTruck> trucks READ trucksProperty CONSTANT)
    Q_CLASSINFO("DefaultProperty", "trucks")

public:
    explicit DemoData(QObject *parent = nullptr);

    QList<SimulatedTruck *> trucks() const { return m_trucks; }
    QQmlListProperty<SimulatedTruck> trucksProperty();

    // Device ids of Bluetooth devices are upper-case address texts; the file may write
    // them in any case.
    Q_INVOKABLE ValkornDevices::Demo::SimulatedTruck *truckForDeviceId(const QString &deviceId) const;

private:
    QList<SimulatedTruck *> m_trucks;
};

} // namespace ValkornDevices::Demo
