import QtQuick 2.7

// Usable only once its delay has passed since the dialog showing it opened, or once confirmed.
Action {
    id: action

    property int delay: 5000
    property bool confirmed: false

    enabled: confirmed
    reserveSpace: true

    function initialize() {
        if (!confirmed)
            _timer.restart()
    }

    function finalize() {
        _timer.stop()
        confirmed = false
    }

    readonly property Timer _timer: Timer {
        interval: action.delay
        onTriggered: action.confirmed = true
    }
}
