/*
 * Gives Qt a position source only when its constructor kept a location object; satellite and area
 * monitor requests get null.
 */
#include "geopositioninfosourcefactorywin32.h"

#include "geopositioninfosourcewin32.h"

QGeoPositionInfoSource *GeoPositionInfoSourceFactoryWin32::positionInfoSource(QObject *parent)
{
    auto source = new GeoPositionInfoSourceWin32{parent};
    // A constructor cannot return failure, so isValid() reports it.
    if (!source->isValid()) {
        delete source;
        return nullptr;
    }
    return source;
}

QGeoSatelliteInfoSource *GeoPositionInfoSourceFactoryWin32::satelliteInfoSource(QObject *)
{
    return nullptr;
}

QGeoAreaMonitorSource *GeoPositionInfoSourceFactoryWin32::areaMonitor(QObject *)
{
    return nullptr;
}
