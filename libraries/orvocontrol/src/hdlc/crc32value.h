#pragma once

#include "orvocontrol_global.h"

#include <QtGlobal>

namespace OrvoControl::Protocol {

// The checksum of the Orvo3 link frames: CRC-32/JAMCRC (the reflected polynomial 0x04C11DB7,
// initial value 0xFFFFFFFF, no final XOR). Appended least significant byte first, it makes
// the checksum over the whole frame 0, which is how a received frame is checked.
ORVOCONTROL_EXPORT quint32 calculateCrc32Value(const uchar *source, quint32 length);

} // namespace OrvoControl::Protocol
