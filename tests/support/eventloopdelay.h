#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

// How long the GUI thread's event loop went without turning while the body ran, in ms: the
// longest gap between ticks of a 50 ms timer, less the time the thread waited for a processor
// in that gap. A loaded machine that schedules the test late is not the program standing
// still; work or a blocking wait in the thread is. Under AddressSanitizer a free() that drains
// the quarantine stands still too: a test that measures gives it a small one.
namespace EventLoopDelay {

// Nanoseconds the calling thread has waited on a run queue (/proc/thread-self/schedstat),
// read without allocating: the measure must not be what it measures.
inline qint64 queuedNanoseconds()
{
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[128] = {};
    const auto count = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (count <= 0)
        return 0;
    // The second of the fields: time on the processor, time waiting for it, time slices.
    const char *waited = std::strchr(text, ' ');
    return waited ? std::strtoll(waited + 1, nullptr, 10) : 0;
}

template<class Body>
qint64 longest(Body body)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastWall = 0;
    qint64 lastQueued = queuedNanoseconds();
    qint64 longest = 0;
    const auto measure = [&] {
        const auto wall = clock.elapsed();
        const auto queued = queuedNanoseconds();
        longest = std::max(longest, (wall - lastWall) - (queued - lastQueued) / 1000000);
        lastWall = wall;
        lastQueued = queued;
    };
    QTimer ticks;
    ticks.setInterval(50);
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, measure);
    ticks.start();
    body();
    measure();
    return longest;
}

} // namespace EventLoopDelay
