import QtQuick 2.7

Column {
    id: menu

    property list<QtObject> actions
    property color highlightColor: interfaceStyle.menuHighlightColor

    signal actionClicked(QtObject action)

    move: Transition { NumberAnimation { properties: "y"; duration: 125 } }

    Repeater {
        model: menu.actions

        Item {
            id: entry

            readonly property QtObject action: modelData
            readonly property bool _separator: !action.text
            readonly property string _tooltip: action.tooltip !== undefined ? action.tooltip : ""

            width: menu.width
            height: (_separator ? (_tooltip ? dp(36) + sp(16) : dpr(8) + dpc(1)) : dp(48)) * opacity
            opacity: action.enabled ? 1 : 0
            visible: opacity > 0
            clip: true
            Behavior on opacity { NumberAnimation { duration: 250 } }

            Rectangle {
                anchors.fill: parent
                color: menu.highlightColor
                opacity: area.pressed ? 0.1 : 0
            }

            TextIcon {
                id: glyph
                visible: !entry._separator && acceptsSource(entry.action.iconSource)
                x: dp(16)
                anchors.verticalCenter: parent.verticalCenter
                iconSource: visible ? entry.action.iconSource : ""
                iconSize: dp(24)
                color: entry.action.iconColor.a > 0 ? entry.action.iconColor : interfaceStyle.menuIconColor
            }

            ColorizedImage {
                visible: !entry._separator && !glyph.visible && String(entry.action.iconSource) !== ""
                x: dp(16)
                y: dp(12)
                width: dp(24)
                height: dp(24)
                sourceSize: Qt.size(width, height)
                source: visible ? entry.action.iconSource : ""
                color: entry.action.iconColor.a > 0 ? entry.action.iconColor : interfaceStyle.menuIconColor
            }

            Text {
                visible: !entry._separator
                x: dp(72)
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: entry.action.text.replace("\\", "")
                font.family: "Roboto"
                font.pixelSize: sp(16)
                elide: Text.ElideRight
            }

            Rectangle {
                visible: entry._separator
                y: dpr(8)
                width: parent.width
                height: dpc(1)
                color: interfaceStyle.menuSeparatorColor
            }

            Text {
                visible: entry._separator && entry._tooltip !== ""
                x: dp(16)
                y: dpr(8) + dpc(1) + dp(8)
                text: entry._tooltip
                font.family: "Roboto"
                font.pixelSize: sp(14)
                color: interfaceStyle.menuSeparatorColor
            }

            MouseArea {
                id: area
                anchors.fill: parent
                enabled: !entry._separator
                onClicked: menu.actionClicked(entry.action)
            }
        }
    }
}
