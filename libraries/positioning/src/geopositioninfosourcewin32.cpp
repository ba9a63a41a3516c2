/*
 * Adapts a LocationBackend to Qt's position source interface. The constructor obtains the backend,
 * asks for permission and only then connects its signals; if either of the first two steps fails,
 * m_location stays null and isValid() is false. After that, startUpdates() registers for reports,
 * and each report arrives in onLocationChanged(), which stores it as the last known position
 * before emitting it.
 */
#include "geopositioninfosourcewin32.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLocation, "valkorn.location")

} // namespace

GeoPositionInfoSourceWin32::GeoPositionInfoSourceWin32(QObject *parent)
    : QGeoPositionInfoSource{parent}
{
    LocationBackend::ResultCode result = LocationBackend::Ok;
    m_location = createLocationBackend(&result);
    if (!m_location) {
        // A platform without the location service has no result code to tell.
        if (!hasLocationBackendFactory())
            qCInfo(lcLocation, "No location service on this platform: the position is not known");
        else
            qCWarning(lcLocation, "Could not acquire ILocation interface (hr=%lx)", static_cast<unsigned long>(result));
        m_error = UnknownSourceError;
        return;
    }

    result = m_location->requestPermissions();
    if (result != LocationBackend::Ok) {
        qCWarning(lcLocation, "Could not acquire permissions for ILocation interface (hr=%lx)",
                  static_cast<unsigned long>(result));
        if (result == LocationBackend::AccessDenied || result == LocationBackend::Cancelled)
            m_error = AccessError;
        // Dropping the object makes isValid() false, so the factory deletes this source and
        // returns null.
        m_location.reset();
        return;
    }

    connect(m_location.get(), &LocationBackend::locationChanged, this, &GeoPositionInfoSourceWin32::onLocationChanged);
    connect(m_location.get(), &LocationBackend::statusChanged, this, &GeoPositionInfoSourceWin32::onStatusChanged);
}

GeoPositionInfoSourceWin32::~GeoPositionInfoSourceWin32() = default;

QGeoPositionInfo GeoPositionInfoSourceWin32::lastKnownPosition(bool) const
{
    return m_position;
}

QGeoPositionInfoSource::PositioningMethods GeoPositionInfoSourceWin32::supportedPositioningMethods() const
{
    return AllPositioningMethods;
}

int GeoPositionInfoSourceWin32::minimumUpdateInterval() const
{
    int interval = -1;
    // The null check comes first because a source without a backend can still be asked; -1 then
    // stands for an unknown interval.
    if (!m_location || m_location->reportInterval(&interval) != LocationBackend::Ok)
        return -1;
    return interval;
}

void GeoPositionInfoSourceWin32::startUpdates()
{
    if (!m_location)
        return;
    // The interval is read from the base class at this moment and handed over with the
    // registration.
    const auto result = m_location->registerForReport(updateInterval());
    if (result != LocationBackend::Ok) {
        qCWarning(lcLocation, "Could not register for location reports (hr=%lx)", static_cast<unsigned long>(result));
        m_error = UnknownSourceError;
    }
}

void GeoPositionInfoSourceWin32::stopUpdates()
{
    if (!m_location)
        return;
    const auto result = m_location->unregisterForReport();
    if (result != LocationBackend::Ok) {
        qCWarning(lcLocation, "Could not unregister for location reports (hr=%lx)", static_cast<unsigned long>(result));
        m_error = UnknownSourceError;
    }
}

void GeoPositionInfoSourceWin32::requestUpdate(int)
{
    Q_UNIMPLEMENTED();
}

void GeoPositionInfoSourceWin32::onLocationChanged(const LocationReport &report)
{
    // A default QGeoCoordinate holds NaN in all three fields, so a value missing from the report
    // stays NaN. Latitude 48.1 and longitude 11.5 without altitude give a valid 2D coordinate;
    // without the longitude the coordinate is invalid, yet it is still stored and emitted.
    QGeoCoordinate coordinate;
    if (report.latitude)
        coordinate.setLatitude(*report.latitude);
    if (report.longitude)
        coordinate.setLongitude(*report.longitude);
    if (report.altitude)
        coordinate.setAltitude(*report.altitude);
    m_position = QGeoPositionInfo{coordinate, report.timestamp};
    emit positionUpdated(m_position);
}

void GeoPositionInfoSourceWin32::onStatusChanged(int status)
{
    qCInfo(lcLocation, "status changed: %d", status);
}
