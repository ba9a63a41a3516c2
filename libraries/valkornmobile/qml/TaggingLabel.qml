import QtQuick 2.7

// A small pill with a bold word.
Rectangle {
    id: tag

    property alias text: label.text
    property color textColor: interfaceStyle.taggingLabelTextColor

    height: label.implicitHeight + spc(2)
    width: label.implicitWidth + 0.6 * height
    radius: height / 2
    color: interfaceStyle.taggingLabelColor

    TextBase {
        id: label
        anchors.centerIn: parent
        font.bold: true
        font.pixelSize: spc(9.6)
        color: tag.textColor
    }
}
