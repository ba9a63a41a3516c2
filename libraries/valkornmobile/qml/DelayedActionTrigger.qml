import QtQuick 2.7

// Triggers its target after the target's progress ring has filled for `delay` ms.
QtObject {
    id: trigger

    property bool active: false
    property bool enabled: false
    property FloatingAction target
    property int delay: 60000

    onActiveChanged: {
        if (active)
            _animation.restart()
        else
            _animation.stop()
    }

    readonly property NumberAnimation _animation: NumberAnimation {
        target: trigger.target
        property: "progress"
        from: 0
        to: 1
        duration: trigger.delay
        onStopped: {
            const done = trigger.target && trigger.target.progress >= 1
            if (trigger.active && trigger.enabled && done)
                trigger.target.trigger(trigger)
            if (trigger.target)
                trigger.target.progress = -1
        }
    }
}
