#pragma once

#include "locationbackend.h"

#include <QString>

class QFile;
class QNmeaPositionInfoSource;

// A location object that replays a recorded NMEA log at the pace of its time stamps, for
// machines without a location service of their own.
// Threads: as LocationBackend.
class NmeaLocationBackend : public LocationBackend
{
    Q_OBJECT

public:
    // Fails with NotAvailable when the log cannot be opened.
    static std::unique_ptr<LocationBackend> create(const QString &logPath, ResultCode *result);

    ResultCode requestPermissions() override { return Ok; }
    ResultCode registerForReport(int intervalMs) override;
    ResultCode unregisterForReport() override;
    ResultCode reportInterval(int *intervalMs) const override;

private:
    NmeaLocationBackend();

    QFile *m_log = nullptr;
    QNmeaPositionInfoSource *m_source = nullptr;
};
