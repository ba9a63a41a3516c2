#pragma once

#include "orvocontrol_global.h"

#include <QString>

class QQmlEngine;

namespace OrvoControl {

// Starts the core library once per process: the device library (and with it the
// framework), the protocol enumerations for QML, the demo values and the client singleton.
// False when a library below cannot start.
ORVOCONTROL_EXPORT bool initialize(const QString &platformId, QQmlEngine *engine);

} // namespace OrvoControl
