#pragma once

#include "orvocontrol_global.h"

#include <chrono>
#include <cstdint>

namespace OrvoControl::Can {

// The time base of the Kvaser interfaces, in microseconds. There is no hardware behind it:
// the CAN-monitor tool wrapper sets the device time of every tool line it reads, so `now`
// is the time of the latest line from any watched channel. Only compare its time points
// with each other; the epoch is the interface's, not the wall clock's.
// GUI thread only: the current time is neither locked nor atomic.
struct ORVOCONTROL_EXPORT KvaserClock
{
    using rep = std::int64_t;
    using period = std::micro;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<KvaserClock, duration>;
    static constexpr bool is_steady = false;

    static time_point now();
    // Also a time smaller than the current one: the clock follows whichever tool wrote last.
    static void setCurrentTime(time_point time);

private:
    static time_point s_currentTime;
};

// Milliseconds of a time point for display, truncated toward zero.
inline std::int64_t toMilliseconds(KvaserClock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

} // namespace OrvoControl::Can
