import QtQuick 2.7
import QtGraphicalEffects 1.0

Item {
    id: colorized

    property color color: interfaceStyle.textColor
    property alias fillMode: image.fillMode
    property alias horizontalAlignment: image.horizontalAlignment
    property alias source: image.source
    property alias sourceSize: image.sourceSize
    readonly property alias paintedWidth: image.paintedWidth
    readonly property alias paintedHeight: image.paintedHeight

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        mipmap: true
        smooth: true
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: colorized.color
    }
}
