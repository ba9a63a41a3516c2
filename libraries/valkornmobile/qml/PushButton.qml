import QtQuick 2.7

// A round, raised button with a text.
MouseArea {
    id: button

    property alias font: label.font
    property alias text: label.text

    implicitWidth: label.implicitWidth + dpc(32)
    implicitHeight: label.implicitHeight + dpc(16)
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true

    Behavior on opacity { NumberAnimation { duration: 150 } }

    onClicked: forceActiveFocus()
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.clicked(null)
        }
    }

    Rectangle {
        anchors.fill: body
        anchors.margins: -dpr(3)
        radius: height / 2
        color: "transparent"
        border.width: dpr(2)
        border.color: interfaceStyle.pushButtonFocusColor
        visible: button.activeFocus
    }

    ElevatedItem {
        id: body
        width: parent.width
        height: parent.height
        y: button.pressed ? dpr(1) : 0
        radius: height / 2
        elevation: button.pressed ? dpr(2) : dpr(4)

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: interfaceStyle.pushButtonColor
            border.width: dpc(1)
            border.color: interfaceStyle.pushButtonBorderColor
        }

        TextBase {
            id: label
            anchors.centerIn: parent
            color: interfaceStyle.pushButtonTextColor
        }
    }
}
