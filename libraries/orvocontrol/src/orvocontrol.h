#pragma once

#include "orvocontrol_global.h"

#include <QString>

class QQmlEngine;

namespace OrvoControl {

// Starts the core library once per process: the device library (and with it the
// framework), the protocol enumerations for QML, the demo values and the client singleton.
// False when a library below cannot start.
ORVOCONTROL_EXPORT bool initialize(const QString &platformId, QQmlEngine *engine);

// Every QML type of the core library and of the libraries below it, registered as initialize()
// registers them (the registry of confined engines with them), with the built-in resources, but
// no service started: for the process that evaluates downloaded documents. Once per process.
ORVOCONTROL_EXPORT void registerQmlTypes();

} // namespace OrvoControl
