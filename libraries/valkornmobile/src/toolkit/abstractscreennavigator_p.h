#pragma once

#include "abstractscreennavigator.h"
#include "screenitem.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace ValkornMobile {

// The navigator's state; also the script object whose accessPermitted function QML calls.
class AbstractScreenNavigatorPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AbstractScreenNavigatorPrivate(AbstractScreenNavigator *navigator);

    Q_INVOKABLE bool accessPermitted(int screenId) const;

    AbstractScreenNavigator *const q;
    QTimer *const m_transitionTimer;
    QHash<int, QPointer<ScreenItem>> m_screenItems;
    int m_previous = 0;
    QList<AbstractScreenNavigator::NavigationStep> m_history;
};

} // namespace ValkornMobile
