#pragma once

#include "valkorndevices_global.h"

class QQmlEngine;

namespace ValkornDevices {

// Starts the device library once per process: the framework, the meta types of the
// descriptor and its addresses, and the QML modules "Valkorn.Devices" and
// "Valkorn.Devices.Demo". False when the framework cannot start; a later call tries again.
VALKORNDEVICES_EXPORT bool initialize(QQmlEngine *engine);

} // namespace ValkornDevices
