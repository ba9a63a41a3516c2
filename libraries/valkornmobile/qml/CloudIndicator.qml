import QtQuick 2.7
import Valkorn.Mobile 1.0
import Valkorn.SymbolFonts 1.0

// Pulses while data of the user travels, and at least three times even for a short task.
Text {
    id: indicator

    readonly property bool active: NetworkService.privacyTasksRunning
    property int _pulses: 0

    font.family: MobileQv.fontFamily
    font.styleName: MobileQv.styleName
    font.pixelSize: inch(0.24)
    height: inch(0.15)
    color: "white"
    text: MobileQv.menuCloud
    opacity: 0
    visible: opacity > 0

    onActiveChanged: {
        if (active && !pulse.running) {
            _pulses = 0
            fadeOut.stop()
            pulse.start()
        }
    }

    SequentialAnimation {
        id: pulse
        NumberAnimation { target: indicator; property: "opacity"; to: 0.6; duration: 600 }
        SequentialAnimation {
            id: beat
            loops: Animation.Infinite
            NumberAnimation { target: indicator; property: "opacity"; to: 1.0; duration: 1200 }
            NumberAnimation { target: indicator; property: "opacity"; to: 0.6; duration: 1200 }
            ScriptAction {
                script: {
                    ++indicator._pulses
                    if (indicator._pulses >= 3 && !indicator.active) {
                        pulse.stop()
                        fadeOut.start()
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: fadeOut
        target: indicator
        property: "opacity"
        to: 0
    }
}
