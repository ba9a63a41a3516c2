import QtQuick 2.7

// A turning refresh icon for work of unknown length.
Item {
    id: indicator

    property color backgroundColor: "transparent"
    property color color: interfaceStyle.textColor
    property bool running: true

    implicitWidth: icon.width + dpc(1)
    implicitHeight: implicitWidth

    Rectangle {
        anchors.fill: parent
        anchors.margins: dpr(3)
        radius: width / 2
        color: indicator.backgroundColor
        opacity: 0.9
    }

    ColorizedImage {
        id: icon
        anchors.centerIn: parent
        width: spr(24)
        height: spr(24)
        sourceSize: Qt.size(width, height)
        source: asset("icons/refresh.png")
        color: indicator.color

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 3600
            loops: Animation.Infinite
            running: indicator.visible && indicator.running
        }
    }
}
