/*
 * Holds the interface's only out-of-line code.
 */
#include "abstractvehicleinfoprovider.h"

namespace ValkornDevices {

// Derived destructors call this, so it needs a body.
AbstractVehicleInfoProvider::~AbstractVehicleInfoProvider() = default;

} // namespace ValkornDevices
