#pragma once

// Waiting for the QML animations to run out (a screen sliding in, a dialog fading in), so
// that a screenshot or the next step meets the state a change ends in, without waiting the
// longest animation's time after every step. Window tests link Qt5::QmlPrivate for it.

#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>

#include <QTest>

namespace QmlAnimations {

// True once no QML animation of this thread has run for a few checks in a row, so that one
// that the next pass of the event loop starts is still waited for; false after `limitMs`
// (a busy indicator turns for ever), with the wait as long as a fixed one would have been.
inline bool waitUntilStill(int limitMs = 600)
{
    int stillChecks = 0;
    return QTest::qWaitFor([&stillChecks] {
        const auto timer = QQmlAnimationTimer::instance(false);
        stillChecks = !timer || timer->runningAnimationCount() == 0 ? stillChecks + 1 : 0;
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
