import QtQuick 2.15
import Valkorn.Mobile 1.0

// Follows the uncoupling of the unit's remote control, which the unit does not confirm: the
// calibration column reports the end, and a run that does not end in time fails.
ProgressOverlay {
    id: overlay

    enum State { Idle, Uncoupling, Finished, Failed }

    // Shadows the item's own state names: the calibration column sets these values.
    property int state: UncouplingOverlay.Idle
    readonly property int timeoutMs: 15000

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.uncouplingoverlay"
    }

    readonly property var _styles: ({
        "waiting": {"color": interfaceStyle.progressOverlayColor, "textColor": interfaceStyle.progressOverlayTextColor,
                    "icon": "icons/wait_param.png"},
        "warning": {"color": interfaceStyle.progressOverlayWarningColor,
                    "textColor": interfaceStyle.progressOverlayWarningTextColor, "icon": "icons/denied_param.png"},
        "success": {"color": interfaceStyle.progressOverlaySuccessColor,
                    "textColor": interfaceStyle.progressOverlaySuccessTextColor, "icon": "icons/accepted_param.png"},
    })
    readonly property var _states: [
        {"text": "", "style": "waiting", "final": false},
        {"text": QT_TR_NOOP("Uncoupling remote control."), "style": "waiting", "final": false},
        {"text": QT_TR_NOOP("Uncoupling remote control succeeded.\nPlease restart the control unit now by switching off ignition, or interrupting clamp 15."),
         "style": "success", "final": true},
        {"text": QT_TR_NOOP("Uncoupling the remote control failed."), "style": "warning", "final": true},
    ]
    readonly property var _entry: _states[state] || _states[0]
    readonly property var _style: _styles[_entry.style]

    property real _elapsed: 0
    // Leaving the parameter screen ends what the overlay shows.
    readonly property bool _screenEnabled: !parent || parent.enabled

    on_ScreenEnabledChanged: {
        if (!_screenEnabled)
            state = UncouplingOverlay.Idle
    }

    text: _entry.text === "" ? "" : _(qsTr(_entry.text))
    color: _style.color
    textColor: _style.textColor
    iconSource: _style.icon
    progress: state === UncouplingOverlay.Uncoupling ? _elapsed : -1

    onStateChanged: {
        run.stop()
        _elapsed = 0
        if (state === UncouplingOverlay.Uncoupling)
            run.start()
    }
    onClicked: {
        if (_entry.final)
            state = UncouplingOverlay.Idle
    }

    NumberAnimation {
        id: run
        target: overlay
        property: "_elapsed"
        from: 0
        to: 1
        duration: overlay.timeoutMs
        onFinished: {
            if (overlay.state !== UncouplingOverlay.Uncoupling || overlay._elapsed < 1)
                return
            console.warn(overlay.logging, "Uncoupling timeout reached")
            overlay.state = UncouplingOverlay.Failed
        }
    }
}
