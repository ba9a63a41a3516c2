import QtQuick 2.15

QtObject {
    required property rect geometry
    required property size size

    readonly property real top: geometry.y
    readonly property real left: geometry.x
    readonly property real bottom: size.height - (geometry.y + geometry.height)
    readonly property real right: size.width - (geometry.x + geometry.width)
}
