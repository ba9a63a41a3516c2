import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The developer's look at the frames on the bus, over every screen: name on our own bus,
// identifier, channel, age and data of each frame the CAN monitor has seen.
Item {
    id: overlay

    property bool expanded: true
    readonly property real _columnSpacing: 8

    width: 640
    height: expanded ? 460 : buttons.height
    clip: true
    Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

    function hex(value) {
        return Number(value).toString(16).toUpperCase()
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
            model: [
                {label: "Clear", run: function () { CanMonitorService.model.clear() }},
                {label: overlay.expanded ? "Minimize" : "Restore", run: function () { overlay.expanded = !overlay.expanded }},
                {label: "Close", run: function () { DeveloperService.canMonitorVisible = false }}
            ]

            Rectangle {
                width: buttonText.implicitWidth + 16
                height: buttons.height
                color: interfaceStyle.windowControlColor

                Text {
                    id: buttonText
                    anchors.centerIn: parent
                    text: modelData.label
                    color: interfaceStyle.textColor
                    font.family: "Roboto"
                    font.pixelSize: 14
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: modelData.run()
                }
            }
        }
    }

    ListView {
        anchors.top: buttons.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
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
                    {text: frameRow.frame.valkornMessageName || "", width: 280},
                    {text: overlay.hex(frameRow.frame.messageId), width: 75},
                    {text: String(frameRow.frame.channelNumber), width: 15},
                    {text: String(frameRow.frame.messageAge), width: 25}
                ]

                Text {
                    width: modelData.width
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: modelData.text
                    color: interfaceStyle.textColor
                    font.family: "Roboto Mono"
                    font.pixelSize: 16
                }
            }

            Text {
                textFormat: Text.PlainText
                text: frameRow.frame.dataString
                color: interfaceStyle.textColor
                font.family: "Roboto Mono"
                font.pixelSize: 16
            }
        }
    }
}
