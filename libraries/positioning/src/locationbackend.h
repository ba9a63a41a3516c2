#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// One lat/long report of the location service; a value the report lacks stays empty.
struct LocationReport
{
    QDateTime timestamp;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> altitude;
};
Q_DECLARE_METATYPE(LocationReport)

// Our own narrow stand-in for the platform's location object (on Windows the Location API's
// ILocation for lat/long reports): what the position source asks of it, with the platform's
// result codes. Reports and status changes arrive as signals in the object's thread.
// Threads: created by the position source's factory and used in the source's thread only.
class LocationBackend : public QObject
{
    Q_OBJECT

public:
    using ResultCode = quint32;
    static constexpr ResultCode Ok = 0;
    static constexpr ResultCode Failed = 0x80004005;       // E_FAIL
    static constexpr ResultCode AccessDenied = 0x80070005; // E_ACCESSDENIED
    static constexpr ResultCode Cancelled = 0x800704C7;    // the user cancelled the permission dialog
    static constexpr ResultCode NotAvailable = 0x80040154; // no location service registered

    using QObject::QObject;

    virtual ResultCode requestPermissions() = 0;
    virtual ResultCode registerForReport(int intervalMs) = 0;
    virtual ResultCode unregisterForReport() = 0;
    virtual ResultCode reportInterval(int *intervalMs) const = 0;

signals:
    void locationChanged(const LocationReport &report);
    void statusChanged(int status);
};

// Makes the location object, or gives none with the reason in `result`.
using LocationBackendFactory = std::function<std::unique_ptr<LocationBackend>(LocationBackend::ResultCode *result)>;

// Where the location object comes from. Without a factory there is no location service:
// the provider then hands Qt no source and Qt tries the next provider.
void setLocationBackendFactory(LocationBackendFactory factory);
// Whether the platform offers a location service at all.
bool hasLocationBackendFactory();
std::unique_ptr<LocationBackend> createLocationBackend(LocationBackend::ResultCode *result);
