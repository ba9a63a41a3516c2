/*
 * Keeps the clock's single process-wide value, which stays at the epoch until first set.
 */
#include "kvaserclock.h"

namespace OrvoControl::Can {

KvaserClock::time_point KvaserClock::s_currentTime{};

KvaserClock::time_point KvaserClock::now()
{
    return s_currentTime;
}

void KvaserClock::setCurrentTime(time_point time)
{
    s_currentTime = time;
}

} // namespace OrvoControl::Can
