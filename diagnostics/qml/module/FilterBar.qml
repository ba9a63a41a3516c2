import QtQuick 2.15
import Valkorn.Mobile 1.0

// The search field of the title bar: a search button with a field left of it that opens
// while the bar is active. The current screen reads the window's filter text. Whoever opens
// it with activate() gets the focus back from reset().
FocusScope {
    id: bar

    property bool active: false
    readonly property string text: input.text.trim()
    property Item _returnFocusTo: null

    function activate(focusItem) {
        _returnFocusTo = focusItem || null
        input.text = ""
        active = true
        input.forceActiveFocus()
    }

    function reset() {
        input.text = ""
        input.focus = false
        const target = _returnFocusTo
        _returnFocusTo = null
        active = false
        if (target && target.forceActiveFocus !== undefined)
            target.forceActiveFocus()
    }

    implicitWidth: row.width
    width: implicitWidth

    onActiveChanged: {
        if (active)
            input.forceActiveFocus()
    }

    Row {
        id: row
        height: parent.height

        Item {
            width: bar.active ? inch(3) : 0
            height: parent.height
            clip: true
            Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            Rectangle {
                anchors.fill: parent
                anchors.margins: dpr(4)
                color: interfaceStyle.textInputBackgroundColor
            }

            TextInput {
                id: input
                objectName: "filterInput"
                anchors.verticalCenter: parent.verticalCenter
                x: dpr(10)
                width: parent.width - 2 * x
                clip: true
                color: interfaceStyle.textColor
                selectionColor: interfaceStyle.selectionColor
                font.family: "Roboto"
                font.pixelSize: spr(12)

                Keys.onPressed: {
                    if (event.key === Qt.Key_Escape
                            || (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier))) {
                        bar.reset()
                        event.accepted = true
                    }
                }
                onActiveFocusChanged: {
                    if (!activeFocus && text === "")
                        bar.active = false
                }
            }
        }

        Rectangle {
            width: interfaceStyle.windowControlSize.width
            height: parent.height
            color: bar.active || button.containsMouse ? interfaceStyle.windowControlColor : "transparent"

            TextIcon {
                anchors.centerIn: parent
                iconSource: "fas:search"
                iconSize: interfaceStyle.windowControlIconSize * 1.2
                color: interfaceStyle.textColor
            }

            MouseArea {
                id: button
                objectName: "filterButton"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: bar.active = !bar.active
            }
        }
    }
}
