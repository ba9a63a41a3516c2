#pragma once

// Waiting for the QML animations to run out (a screen sliding in, a dialog fading in), so
// that a screenshot or the next step meets the state a change ends in, without waiting the
// longest animation's time after every step. Window tests link Qt5::QmlPrivate for it.

#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace QmlAnimations {

namespace Detail {

inline bool timersCounted = true;

// The running QML timers of the windows: each keeps a job of the animation timer running,
// which nothing on the screen shows.
inline QList<QPointer<QObject>> windowTimers()
{
    QList<QPointer<QObject>> timers;
    for (const auto window : QGuiApplication::topLevelWindows()) {
        for (const auto object : window->findChildren<QObject *>()) {
            if (object->inherits("QQmlTimer"))
                timers.append(object);
        }
    }
    return timers;
}

} // namespace Detail

// A test whose window keeps timers running for good (a connected truck's query cycle repeats
// every 2.5 s) says so once: from then on the windows' running timers do not count as
// animations, and a wait ends when only they are left. A timer made after the wait began
// still counts, so such a wait lasts its limit as before.
inline void leaveOutTimers()
{
    Detail::timersCounted = false;
}

// True once no QML animation of this thread has run for a few checks in a row, so that one
// that the next pass of the event loop starts is still waited for; false after `limitMs`
// (a busy indicator turns for ever), with the wait as long as a fixed one would have been.
inline bool waitUntilStill(int limitMs = 600)
{
    const auto timers = Detail::timersCounted ? QList<QPointer<QObject>>{} : Detail::windowTimers();
    const auto runningTimers = [&timers] {
        int running = 0;
        for (const auto &timer : timers)
            running += timer && timer->property("running").toBool() ? 1 : 0;
        return running;
    };
    int stillChecks = 0;
    return QTest::qWaitFor([&] {
        const auto timer = QQmlAnimationTimer::instance(false);
        const auto still = !timer || timer->runningAnimationCount() <= runningTimers();
        stillChecks = still ? stillChecks + 1 : 0;
        return stillChecks >= 3;
    }, limitMs);
}

// Every animation runs `factor` times slower (1: as usual), so that a step a test must take
// while an animation runs does not depend on how fast the machine is.
inline void slowDown(qreal factor)
{
    QUnifiedTimer::instance()->setSlowdownFactor(factor);
    QUnifiedTimer::instance()->setSlowModeEnabled(factor != 1);
}

} // namespace QmlAnimations
