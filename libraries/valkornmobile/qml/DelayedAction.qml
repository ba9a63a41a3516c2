import QtQuick 2.7
import Valkorn.Mobile 1.0

// Usable only once its delay has passed since the dialog showing it opened, or once confirmed.
Action {
    id: action

    property int delay: 5000
    property bool confirmed: false

    enabled: confirmed
    reserveSpace: true

    // When the dialog opened, on the steady clock.
    property double _initializedAt: 0

    function initialize() {
        if (confirmed)
            return
        _initializedAt = PlatformService.steadyMilliseconds()
        _timer.interval = delay
        _timer.restart()
    }

    function finalize() {
        _timer.stop()
        confirmed = false
    }

    // A QML timer runs on the animation clock, which a render loop may advance by whole
    // frames faster than real time (3.9 s instead of 5 were seen); the delay is a wait in
    // real time, on the steady clock that a step of the computer's clock does not move, so the
    // timer is only a reminder to look at that clock again.
    readonly property Timer _timer: Timer {
        onTriggered: {
            const left = action._initializedAt + action.delay - PlatformService.steadyMilliseconds()
            if (left > 0) {
                interval = left
                restart()
                return
            }
            action.confirmed = true
        }
    }
}
