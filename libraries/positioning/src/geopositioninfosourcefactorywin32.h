#pragma once

#include <QGeoPositionInfoSourceFactory>
#include <QObject>

// Qt Positioning's provider "qvv_win32": positions from the platform's location service,
// preferred over every other provider (priority 9999). Linked statically into the program.
// Threads: Qt calls it from the thread that asks for a source.
class GeoPositionInfoSourceFactoryWin32 : public QObject, public QGeoPositionInfoSourceFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.position.sourcefactory/5.0" FILE "qvv_win32.json")
    Q_INTERFACES(QGeoPositionInfoSourceFactory)

public:
    // Null when there is no location service or the user refused access; Qt then tries
    // the next provider.
    QGeoPositionInfoSource *positionInfoSource(QObject *parent) override;
    QGeoSatelliteInfoSource *satelliteInfoSource(QObject *parent) override;
    QGeoAreaMonitorSource *areaMonitor(QObject *parent) override;
};
