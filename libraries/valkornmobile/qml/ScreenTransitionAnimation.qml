import QtQuick 2.7
import Valkorn.Mobile 1.0

// The old screen fades out in the first half of a transition, the new one in the second.
SequentialAnimation {
    id: animation

    property int duration: Navigator.runningTransitionDuration / 2
    property real value: 1

    function startTransition(enabled, additionalDelay) {
        stop()
        pause.duration = (enabled ? duration : 0) + (additionalDelay || 0)
        fade.to = enabled ? 1 : 0
        start()
    }

    PauseAnimation { id: pause }
    NumberAnimation {
        id: fade
        target: animation
        property: "value"
        duration: animation.duration
    }
}
