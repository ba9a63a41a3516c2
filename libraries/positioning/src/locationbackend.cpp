/*
 * Keeps one process-wide factory behind a mutex and makes location objects through it, with a
 * result code explaining a null return.
 */
#include "locationbackend.h"

#include <mutex>

namespace {

std::mutex s_factoryMutex;
LocationBackendFactory s_factory;

} // namespace

void setLocationBackendFactory(LocationBackendFactory factory)
{
    const std::lock_guard lock{s_factoryMutex};
    s_factory = std::move(factory);
}

bool hasLocationBackendFactory()
{
    const std::lock_guard lock{s_factoryMutex};
    return bool(s_factory);
}

std::unique_ptr<LocationBackend> createLocationBackend(LocationBackend::ResultCode *result)
{
    LocationBackendFactory factory;
    {
        const std::lock_guard lock{s_factoryMutex};
        // Copied so that the factory runs unlocked; it may then call these functions without
        // deadlocking.
        factory = s_factory;
    }
    if (!factory) {
        *result = LocationBackend::NotAvailable;
        return {};
    }
    *result = LocationBackend::Ok;
    auto backend = factory(result);
    // A null object must not be reported with Ok.
    if (!backend && *result == LocationBackend::Ok)
        *result = LocationBackend::Failed;
    return backend;
}
