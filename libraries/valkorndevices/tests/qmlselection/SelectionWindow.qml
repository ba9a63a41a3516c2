import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0

ValkornWindow {
    id: window

    readonly property alias screen: screen

    visible: true

    ApplicationScope {
        anchors.fill: parent
        focus: true
        activeFocusItem: window.activeFocusItem

        ApplicationHeader {
            id: header
            width: parent.width
            title: "Vehicles"
        }

        GenericVehicleSelection {
            id: screen
            anchors.top: header.bottom
            anchors.bottom: status.top
            width: parent.width
            screenId: 1
            title: "Vehicles"
        }

        StatusArea {
            id: status
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
}
