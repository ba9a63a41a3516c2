#pragma once

#include "locationbackend.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

#include <memory>

// The user's position from the platform's location service, lat/long reports only.
// Threads: created by Qt Positioning in the thread that asks for a source (the GUI thread)
// and used there; the location object reports into the same thread.
class GeoPositionInfoSourceWin32 : public QGeoPositionInfoSource
{
    Q_OBJECT

public:
    explicit GeoPositionInfoSourceWin32(QObject *parent = nullptr);
    ~GeoPositionInfoSourceWin32() override;

    QGeoPositionInfo lastKnownPosition(bool fromSatellitePositioningMethodsOnly = false) const override;
    PositioningMethods supportedPositioningMethods() const override;
    int minimumUpdateInterval() const override;
    Error error() const override { return m_error; }
    bool isValid() const { return m_location != nullptr; }

public slots:
    void startUpdates() override;
    void stopUpdates() override;
    void requestUpdate(int timeout = 0) override;

private:
    void onLocationChanged(const LocationReport &report);
    void onStatusChanged(int status);

    Error m_error = NoError;
    QGeoPositionInfo m_position;
    std::unique_ptr<LocationBackend> m_location;
};
