import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices.Demo 1.0

// A list of demo states that pops out beside a button; choosing one closes the list first
// and then makes the state the truck's current one.
ElevatedItem {
    id: selector

    required property string deviceId
    required property bool active
    required property Item button
    required property var model

    readonly property var truck: DemoService.data ? DemoService.data.truckForDeviceId(deviceId) : null

    function choose(state) {
        active = false
        const truck = selector.truck
        if (truck)
            truck.currentState = state
    }

    // Re-placed whenever the button or the screen moves or resizes.
    readonly property point _anchor: button && parent && bindingHint(button.x, button.y, button.width, button.height,
                                                                     parent.width, parent.height)
                                     ? parent.mapFromItem(button, 0, button.height / 2) : Qt.point(0, 0)

    x: _anchor.x - width - dp(8)
    y: Math.max(0, _anchor.y - height / 2)
    width: {
        let widest = spr(160)
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row)
                widest = Math.max(widest, row.implicitWidth)
        }
        return widest
    }
    height: column.implicitHeight
    radius: dp(4)
    elevation: dp(8)
    opacity: active ? 1 : 0
    visible: opacity > 0
    enabled: active

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Rectangle {
        anchors.fill: parent
        radius: selector.radius
        color: interfaceStyle.demoStateSelectorColor
    }

    Column {
        id: column
        width: parent.width

        Repeater {
            id: rows
            model: selector.model

            MouseArea {
                id: row
                required property var modelData
                readonly property bool current: !!selector.truck && selector.truck.currentState === modelData

                width: column.width
                implicitWidth: label.implicitWidth + 2 * spr(16)
                height: dp(36) + sp(8)
                onClicked: selector.choose(modelData)

                Rectangle {
                    anchors.fill: parent
                    radius: selector.radius
                    color: interfaceStyle.demoStateSelectorSelectedColor
                    opacity: row.current ? 0.3 : row.pressed ? 0.15 : 0
                }

                TextBase {
                    id: label
                    anchors.fill: parent
                    anchors.leftMargin: spr(16)
                    anchors.rightMargin: spr(16)
                    verticalAlignment: Text.AlignVCenter
                    color: interfaceStyle.demoStateSelectorTextColor
                    font.bold: row.current
                    text: row.modelData && row.modelData.name ? row.modelData.name : _(qsTr("Default"))
                }
            }
        }
    }
}
