import QtQuick 2.15
import Valkorn.Mobile 1.0

// One line of the parameter information popup: a label and a value, highlighted when it is
// the editor's value; a click chooses it when the line is clickable.
Rectangle {
    id: line

    property string label
    property string value
    property bool highlighted: false
    property bool clickable: true
    property color textColor: interfaceStyle.textColor

    signal clicked()

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + spr(8)
    color: highlighted ? interfaceStyle.listViewSelectedColor : "transparent"

    TextLight {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: spr(8)
        anchors.right: valueText.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: line.textColor
        text: line.label
    }

    TextBase {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: spr(8)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, line.width / 2)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        color: line.textColor
        text: line.value
    }

    MouseArea {
        anchors.fill: parent
        enabled: line.clickable
        onClicked: line.clicked()
    }
}
