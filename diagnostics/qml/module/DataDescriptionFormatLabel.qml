import QtQuick 2.15
import Valkorn.Mobile 1.0

// One framed text of a decoded record; a structure's label can fold its fields away.
Rectangle {
    id: label

    property string text
    property int textHorizontalAlignment: Text.AlignLeft
    property bool expandable: false
    property bool expanded: false
    property real margins: 5

    implicitWidth: text === "" ? 0 : content.implicitWidth + 2 * margins
                                     + (expandable ? expander.implicitWidth + margins : 0)
    implicitHeight: text === "" ? 0 : Math.max(content.implicitHeight, expandable ? expander.implicitHeight : 0)
                                      + 2 * margins
    width: implicitWidth
    height: implicitHeight
    color: "transparent"
    border.color: "black"
    border.width: 1
    visible: text !== ""

    TextBase {
        id: content
        objectName: "labelText"
        x: label.margins
        y: label.margins
        width: label.width - 2 * label.margins - (label.expandable ? expander.implicitWidth + label.margins : 0)
        horizontalAlignment: label.textHorizontalAlignment
        text: label.text
    }

    TextBase {
        id: expander
        objectName: "expander"
        anchors.right: parent.right
        anchors.rightMargin: label.margins
        anchors.verticalCenter: parent.verticalCenter
        visible: label.expandable
        color: interfaceStyle.detailExpanderSymbolColor
        font.bold: true
        text: label.expanded ? "-" : "+"
        // Turns a quarter as it changes; a plus looks the same either way.
        rotation: label.expanded ? 0 : 90
        Behavior on rotation { NumberAnimation { duration: 200 } }
    }

    MouseArea {
        anchors.fill: parent
        enabled: label.expandable
        onClicked: label.expanded = !label.expanded
    }
}
