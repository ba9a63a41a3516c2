import QtQuick 2.15

// Bounce marks: a flat arc that swells at the edge where a flick came to rest.
Item {
    id: indicators

    property Flickable flickable: null

    component Band: Item {
        id: band
        property bool atTop: true
        property real grown: 0
        function bounce() { animation.restart() }

        width: indicators.width
        height: dp(64)
        y: atTop ? -dp(8) : indicators.height - height + dp(8)
        clip: true

        Rectangle {
            width: 2 * indicators.width
            height: dp(32) * band.grown
            x: (band.width - width) / 2
            y: band.atTop ? dp(8) - height / 2 : band.height - dp(8) - height / 2
            radius: height / 2
            color: interfaceStyle.flickableIndicatorColor
            visible: band.grown > 0
        }

        SequentialAnimation {
            id: animation
            NumberAnimation { target: band; property: "grown"; to: 1; duration: 300; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
            PauseAnimation { duration: 800 }
            NumberAnimation { target: band; property: "grown"; to: 0; duration: 1500 }
        }
    }

    anchors.fill: flickable

    Connections {
        target: indicators.flickable
        function onMovementEnded() {
            if (indicators.flickable.atYBeginning)
                topBand.bounce()
            else if (indicators.flickable.atYEnd)
                bottomBand.bounce()
        }
    }

    Band { id: topBand; atTop: true }
    Band { id: bottomBand; atTop: false }
}
