import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The developer's look at the frames on the bus, over every screen: name on our own bus,
// identifier, channel, age and data of each frame the CAN monitor has seen.
Item {
    id: overlay

    property bool expanded: true
    readonly property real _columnSpacing: 8
    // Columns in characters of the monospaced font: the longest name of our own bus, a
    // 29-bit identifier, the channel, the age in seconds and eight data bytes.
    readonly property var _columns: [40, 8, 2, 5, 23]
    readonly property real _rowWidth: {
        let width = (_columns.length - 1) * _columnSpacing
        for (let i = 0; i < _columns.length; ++i)
            width += columnWidth(i)
        return width
    }

    function columnWidth(index) {
        return Math.ceil(_columns[index] * monospace.averageCharacterWidth)
    }

    width: parent ? Math.min(_rowWidth, parent.width - 100) : _rowWidth
    height: expanded ? 460 : buttons.height
    clip: true
    Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

    function hex(value) {
        return Number(value).toString(16).toUpperCase()
    }

    // The buttons' work by their names: functions in a model's entries do not reach the delegates.
    function act(button) {
        switch (button) {
        case "Clear": CanMonitorService.model.clear(); break
        case "Minimize": expanded = !expanded; break
        case "Close": DeveloperService.canMonitorVisible = false; break
        }
    }

    FontMetrics {
        id: monospace
        font.family: "Roboto Mono"
        font.pixelSize: 16
    }

    Rectangle {
        anchors.fill: parent
        color: modifyAlpha(interfaceStyle.windowBackgroundColor, 0.9)
        opacity: overlay.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        spacing: 4
        height: 28

        Repeater {
            // Developer tooling: the labels stay untranslated.
            model: ["Clear", "Minimize", "Close"]

            Rectangle {
                width: buttonText.implicitWidth + 16
                height: buttons.height
                color: interfaceStyle.windowControlColor

                Text {
                    id: buttonText
                    anchors.centerIn: parent
                    text: modelData === "Minimize" && !overlay.expanded ? "Restore" : modelData
                    color: interfaceStyle.textColor
                    font.family: "Roboto"
                    font.pixelSize: 14
                }

                MouseArea {
                    anchors.fill: parent
                    objectName: "canMonitor" + modelData
                    onClicked: overlay.act(modelData)
                }
            }
        }
    }

    ListView {
        anchors.top: buttons.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        // A window too narrow for the whole row scrolls it sideways.
        contentWidth: overlay._rowWidth
        flickableDirection: Flickable.AutoFlickIfNeeded
        clip: true
        model: overlay.visible ? CanMonitorService.model : null
        opacity: overlay.expanded ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        delegate: Row {
            id: frameRow

            readonly property var frame: model

            spacing: overlay._columnSpacing

            Repeater {
                model: [
                    frameRow.frame.valkornMessageName || "",
                    overlay.hex(frameRow.frame.messageId),
                    String(frameRow.frame.channelNumber),
                    String(frameRow.frame.messageAge)
                ]

                Text {
                    width: overlay.columnWidth(index)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: modelData
                    color: interfaceStyle.textColor
                    font.family: "Roboto Mono"
                    font.pixelSize: 16
                }
            }

            Text {
                objectName: "canMonitorData"
                width: overlay.columnWidth(4)
                textFormat: Text.PlainText
                text: frameRow.frame.dataString
                color: interfaceStyle.textColor
                font.family: "Roboto Mono"
                font.pixelSize: 16
            }
        }
    }
}
