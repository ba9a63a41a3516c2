import QtQuick 2.7

Item {
    id: fader

    property Component sourceComponent
    property int duration: 650
    property int fadeInDelay: 0
    property int fadeInDuration: duration
    property int fadeInEasing: Easing.InOutQuad
    property int fadeOutDelay: 0
    property int fadeOutDuration: duration
    property int fadeOutEasing: Easing.InOutQuad

    readonly property Item currentItem: fadeIn.item
    readonly property Item previousItem: fadeOut.item
    readonly property Component previousSourceComponent: fadeOut.sourceComponent

    onSourceComponentChanged: {
        animation.stop()
        fadeOut.sourceComponent = fadeIn.sourceComponent
        fadeOut.active = fadeOut.sourceComponent !== null
        fadeOut.opacity = 1
        fadeIn.opacity = 0
        fadeIn.sourceComponent = sourceComponent
        animation.start()
    }

    Loader {
        id: fadeOut
        anchors.fill: parent
        active: false
    }

    Loader {
        id: fadeIn
        anchors.fill: parent
        opacity: 0
    }

    ParallelAnimation {
        id: animation

        SequentialAnimation {
            PauseAnimation { duration: fader.fadeInDelay }
            NumberAnimation { target: fadeIn; property: "opacity"; to: 1; duration: fader.fadeInDuration; easing.type: fader.fadeInEasing }
        }
        SequentialAnimation {
            PauseAnimation { duration: fader.fadeOutDelay }
            NumberAnimation { target: fadeOut; property: "opacity"; to: 0; duration: fader.fadeOutDuration; easing.type: fader.fadeOutEasing }
        }
        onStopped: fadeOut.active = false
    }
}
