#pragma once

#include "orvocontrol_global.h"

#include <QLoggingCategory>

namespace OrvoControl {

// "valkorn.dts.stream": the byte stream of the client's serial or Bluetooth link, the bytes
// read at debug level and what the frame reader has to skip.
ORVOCONTROL_EXPORT const QLoggingCategory &lcDtsStream();

} // namespace OrvoControl
