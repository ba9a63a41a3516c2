/*
 * Replays an NMEA log as location reports. create() opens the log and attaches it to a simulating
 * Qt source, registerForReport() starts the replay, and each position is converted to a
 * LocationReport and emitted as locationChanged().
 */
#include "nmealocationbackend.h"

#include <QFile>
#include <QGeoPositionInfo>
#include <QNmeaPositionInfoSource>

NmeaLocationBackend::NmeaLocationBackend()
    : m_source{new QNmeaPositionInfoSource{QNmeaPositionInfoSource::SimulationMode, this}}
{
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &info) {
        LocationReport report;
        report.timestamp = info.timestamp();
        const auto coordinate = info.coordinate();
        // Qt marks a missing coordinate value with NaN, whereas LocationReport leaves it empty.
        if (!qIsNaN(coordinate.latitude()))
            report.latitude = coordinate.latitude();
        if (!qIsNaN(coordinate.longitude()))
            report.longitude = coordinate.longitude();
        if (!qIsNaN(coordinate.altitude()))
            report.altitude = coordinate.altitude();
        emit locationChanged(report);
    });
}

std::unique_ptr<LocationBackend> NmeaLocationBackend::create(const QString &logPath, ResultCode *result)
{
    std::unique_ptr<NmeaLocationBackend> backend{new NmeaLocationBackend};
    // The backend is the file's parent, so the early return below destroys both.
    backend->m_log = new QFile{logPath, backend.get()};
    if (!backend->m_log->open(QIODevice::ReadOnly)) {
        *result = NotAvailable;
        return {};
    }
    backend->m_source->setDevice(backend->m_log);
    *result = Ok;
    return backend;
}

LocationBackend::ResultCode NmeaLocationBackend::registerForReport(int intervalMs)
{
    // The interval is set first so that the replay starts with it.
    m_source->setUpdateInterval(intervalMs);
    m_source->startUpdates();
    return Ok;
}

LocationBackend::ResultCode NmeaLocationBackend::unregisterForReport()
{
    m_source->stopUpdates();
    return Ok;
}

LocationBackend::ResultCode NmeaLocationBackend::reportInterval(int *intervalMs) const
{
    *intervalMs = m_source->updateInterval();
    return Ok;
}
