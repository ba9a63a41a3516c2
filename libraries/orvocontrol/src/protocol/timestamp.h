#pragma once

#include "orvocontrol_global.h"

#include <QDateTime>

namespace OrvoControl::Protocol {

// The control unit's epoch, 2021-06-01 00:00:00 UTC, in seconds since 1970.
ORVOCONTROL_EXPORT qint64 timestampOffset();

// The control unit's clock: unsigned 32-bit seconds since 2021-06-01 00:00:00 UTC.
struct ORVOCONTROL_EXPORT Timestamp
{
    // In local time.
    static QDateTime toDateTime(uint seconds);
    // A time before the epoch wraps around.
    static uint fromDateTime(const QDateTime &dateTime);
};

} // namespace OrvoControl::Protocol
