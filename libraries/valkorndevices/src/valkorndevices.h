#pragma once

#include "valkorndevices_global.h"

class QQmlEngine;

namespace ValkornDevices {

// Starts the device library once per process: the framework, the meta types of the
// descriptor and its addresses, and the QML modules "Valkorn.Devices" and
// "Valkorn.Devices.Demo". False when the framework cannot start; a later call tries again.
VALKORNDEVICES_EXPORT bool initialize(QQmlEngine *engine);

// The meta types and QML modules of the library (as initialize() registers them), for a
// process that starts no service: one that only evaluates downloaded documents. Once per
// process.
VALKORNDEVICES_EXPORT void registerQmlTypes();

} // namespace ValkornDevices
