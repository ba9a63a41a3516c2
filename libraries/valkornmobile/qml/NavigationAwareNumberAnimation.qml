import QtQuick 2.7
import Valkorn.Mobile 1.0

// For Behaviors: waits one screen transition, then animates over one.
SequentialAnimation {
    id: animation

    property alias target: number.target
    property alias property: number.property
    property alias easing: number.easing

    ScriptAction {
        script: {
            const duration = Navigator.runningTransitionDuration
            pause.duration = duration
            number.duration = duration
        }
    }
    PauseAnimation { id: pause }
    NumberAnimation { id: number }
}
