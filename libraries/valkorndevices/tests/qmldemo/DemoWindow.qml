import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0

ValkornWindow {
    id: window

    property string deviceId: "F2:0B:AD:03:22:01"
    readonly property alias vehicleScreen: vehicleScreen
    readonly property alias options: options
    readonly property alias selector: selector
    readonly property alias selectorButton: selectorButton

    visible: true

    ApplicationScope {
        anchors.fill: parent
        focus: true
        activeFocusItem: window.activeFocusItem

        ApplicationHeader {
            id: header
            width: parent.width
            title: Navigator.currentScreenItem ? Navigator.currentScreenItem.title : ""
        }

        Item {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            ApplicationScreen {
                id: vehicleScreen
                anchors.fill: parent
                screenId: 1
                title: "Vehicle"

                PushButton {
                    id: selectorButton
                    anchors.right: parent.right
                    anchors.rightMargin: dp(16)
                    y: dp(120)
                    text: "States"
                    onClicked: selector.active = !selector.active
                }

                DemoStateSelector {
                    id: selector
                    deviceId: window.deviceId
                    active: false
                    button: selectorButton
                    model: options.truck ? options.truck.demoStates : []
                }
            }

            DemoModeOptions {
                id: options
                anchors.fill: parent
                screenId: 2
                deviceId: window.deviceId
            }
        }
    }
}
