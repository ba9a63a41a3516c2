#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

// A wait in real time as a screen schedules it (a dialog's delayed action, an overlay that
// closes itself): an end on the steady clock (PlatformService.steadyMilliseconds(), which a
// step of the computer's clock does not move), and a running timer that looks at it again no
// later than then. When that timer's turn comes is the machine's: a window's animation clock,
// which drives QML timers, is advanced by its render thread, and a loaded machine holds that
// thread back by seconds. So a test bounds such a wait by what the screen scheduled, and only
// its lower bound by the clock.
namespace WindowTesting {

// Now on the steady clock, in milliseconds: what a screen's end is compared with.
inline qint64 steadyNow()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// Empty when `timer` runs, looks again within `durationMs`, and `endsAt` (steadyNow()'s
// milliseconds) lies `durationMs` after a start between `startedNotBefore` and
// `startedNotAfter`; otherwise what is wrong, for the test's message.
inline QString scheduledWaitFault(const QObject *timer, qint64 endsAt, qint64 durationMs, qint64 startedNotBefore,
                                  qint64 startedNotAfter)
{
    if (!timer || !timer->property("running").toBool())
        return QStringLiteral("no timer runs for the wait");
    const auto interval = timer->property("interval").toInt();
    if (interval > durationMs)
        return QStringLiteral("the timer looks again only after %1 ms, the wait is %2 ms").arg(interval).arg(durationMs);
    if (endsAt < startedNotBefore + durationMs || endsAt > startedNotAfter + durationMs)
        return QStringLiteral("the wait ends %1 ms after it could first have started, expected %2 to %3 ms")
                .arg(endsAt - startedNotBefore)
                .arg(durationMs)
                .arg(startedNotAfter + durationMs - startedNotBefore);
    return {};
}

// The same for a delayed action (DelayedAction.qml): its timer, and its end the delay after
// the dialog opened.
inline QString delayedActionFault(const QObject *action, qint64 durationMs, qint64 startedNotBefore,
                                  qint64 startedNotAfter)
{
    const auto endsAt = qint64(action->property("_initializedAt").toDouble()) + action->property("delay").toInt();
    return scheduledWaitFault(action->property("_timer").value<QObject *>(), endsAt, durationMs, startedNotBefore,
                              startedNotAfter);
}

} // namespace WindowTesting
