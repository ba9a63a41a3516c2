/*
 * Lets QML fill the truck list and finds trucks in it by address.
 */
#include "demodata.h"

#include "simulatedtruck.h"

namespace ValkornDevices::Demo {

DemoData::DemoData(QObject *parent)
    : QObject{parent}
{}

QQmlListProperty<SimulatedTruck> DemoData::trucksProperty()
{
    // QML appends straight into m_trucks through this pointer.
    return {this, &m_trucks};
}

SimulatedTruck *DemoData::truckForDeviceId(const QString &deviceId) const
{
    // If two addresses match, the earlier truck wins.
    for (const auto truck : m_trucks) {
        if (truck->address().compare(deviceId, Qt::CaseInsensitive) == 0)
            return truck;
    }
    return nullptr;
}

} // namespace ValkornDevices::Demo
