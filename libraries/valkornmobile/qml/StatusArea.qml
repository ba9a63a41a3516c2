import QtQuick 2.7
import Valkorn.Mobile 1.0

// Guidance and status text of the current screen, with its progress bar.
Item {
    id: area

    property bool isGuide: false
    property bool isStaticText: false
    property bool logoVisible: false

    readonly property Item _screen: Navigator.currentScreenItem
    readonly property string _wantedText: enabled && _screen && _screen.statusText !== undefined ? _screen.statusText : ""

    // The band is a child that shows or hides: a rectangle of a fully transparent colour
    // here was drawn black by Qt Quick's renderer, under the text.
    height: isGuide ? spc(80) : Math.ceil(sp(28.8) + statusText.height)

    function _targetY() {
        return isGuide ? (height - statusText.height) / 2 : height - statusText.height - spc(28.8)
    }

    on_WantedTextChanged: {
        if (!Navigator.transitionActive && isStaticText) {
            statusText.text = _wantedText
            statusText.y = _targetY()
        } else {
            textTimer.restart()
        }
    }

    Component.onCompleted: {
        statusText.y = height
        textTimer.restart()
    }

    Timer {
        id: textTimer
        interval: 20
        onTriggered: {
            if (statusText.text === area._wantedText)
                return
            textSwap.stop()
            slideIn.stop()
            slideOutStep.duration = statusText.text !== "" ? 100 : 0
            textSwap.start()
        }
    }

    // A running group keeps the end values its animations had when it started, so the slide
    // in, whose end depends on the new text, starts on its own once that text is in place.
    SequentialAnimation {
        id: textSwap
        NumberAnimation { id: slideOutStep; target: statusText; property: "y"; to: area.height; duration: 100 }
        ScriptAction {
            script: {
                statusText.text = area._wantedText
                slideIn.to = area._targetY()
                slideIn.restart()
            }
        }
    }

    NumberAnimation { id: slideIn; target: statusText; property: "y"; duration: 100 }

    Rectangle {
        objectName: "statusAreaBand"
        anchors.fill: parent
        color: interfaceStyle.statusAreaColor
        visible: area.isGuide
    }

    Rectangle {
        id: separator
        width: parent.width
        height: dpc(1)
        color: interfaceStyle.statusAreaSeparatorColor
        opacity: area.isGuide ? 1 : 0
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation { duration: area.isGuide ? 750 : 0 }
                NumberAnimation { duration: 150 }
            }
        }
    }

    ImageBase {
        id: bigLogo
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: separator.verticalCenter
        sourceSize.width: dpc(168)
        source: asset("Valkornlogo_big.png")
        opacity: area.logoVisible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    TextLight {
        id: statusText
        x: spc(20.8)
        width: area.width - 2 * x - (bigLogo.visible ? 0 : 0)
        wrapMode: Text.WordWrap
        horizontalAlignment: area.isGuide ? Text.AlignLeft : Text.AlignHCenter
        lineHeight: area.isGuide ? spc(19.2) : spc(20.8)
        clip: false

        ImageBase {
            x: Math.min(parent.width, parent.contentWidth) + spc(4.8)
            y: parent.baselineOffset - height
            imageSize: spc(14.4)
            width: imageSize
            height: imageSize
            source: area.enabled && area._screen ? area._screen.statusIconSource : ""
            visible: String(source) !== ""
        }
    }

    Item {
        id: progressBar
        anchors.top: statusText.bottom
        anchors.topMargin: spr(4)
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(inchr(3.5), area.width - spr(12))
        height: spr(4)
        visible: !!area._screen && !!area._screen.showProgressBar

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, area._screen ? area._screen.currentProgress : 0))
            height: parent.height
            color: statusText.color
        }
    }

    // The developer options open from here on the settings screen.
    DeveloperOptionsTrigger {
        y: parent.height - Math.max(inchr(1), parent.height / 2)
        enabled: !!area._screen && !!area._screen.isSettingsScreen
    }
}
