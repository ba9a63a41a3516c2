import QtQuick 2.7

// A small round button that folds details in and out.
Rectangle {
    id: button

    property bool expanded: false

    function open() { expanded = true }
    function close() { expanded = false }

    width: inch(0.12)
    height: width
    radius: width / 2
    color: "#292f3c"
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            expanded = !expanded
        }
    }

    FocusIndicator {}

    ImageBase {
        anchors.fill: parent
        imageSize: width
        source: asset("icons/expanddetails.png")
        rotation: button.expanded ? 0.01 : 180
        Behavior on rotation { RotationAnimation { direction: RotationAnimation.Shortest; duration: 250 } }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -inch(0.12)
        onClicked: button.expanded = !button.expanded
    }
}
