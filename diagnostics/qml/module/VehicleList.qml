import QtQuick 2.15
import Valkorn.Devices 1.0

// The vehicles found so far, the simulated trucks of the demo mode among them; scanning
// starts as soon as the discovery service can.
ListView {
    id: list

    function scan() {
        if (DiscoveryService.enabled)
            DiscoveryService.requestScanning()
    }

    clip: true
    model: DiscoveryService.vehicleModel
    spacing: dp(4)
    topMargin: dp(16)
    leftMargin: dp(16)
    rightMargin: dp(16)

    header: Text {
        width: list.width - list.leftMargin - list.rightMargin
        height: implicitHeight + dp(12)
        text: list.count > 0 ? qsTr("Vehicles") : qsTr("Looking for vehicles…")
        color: interfaceStyle.textColor
        font.family: "Roboto"
        font.pixelSize: sp(14)
    }

    delegate: Rectangle {
        width: list.width - list.leftMargin - list.rightMargin
        height: column.implicitHeight + dp(16)
        radius: dp(2)
        color: Qt.lighter(interfaceStyle.windowBackgroundColor, 1.25)

        Column {
            id: column

            anchors.verticalCenter: parent.verticalCenter
            x: dp(12)
            spacing: dp(2)

            // What the vehicles report is shown as plain text: markup in a name must not
            // fetch or hide anything.
            Text {
                id: firstLine
                textFormat: Text.PlainText
                text: model.label || model.deviceName
                color: interfaceStyle.textColor
                font.family: "Roboto"
                font.pixelSize: sp(12)
            }
            Text {
                // What the first line does not say already: the device's own name (a plate, an
                // interface's serial number, a unit's state), the truck's make, the structure
                // and the equipment number.
                objectName: "vehicleDetails"
                textFormat: Text.PlainText
                text: [model.deviceName, model.vendorLabel, model.structureLabel, model.equipmentNumber]
                      .filter(function (part) { return part && String(part).trim() !== firstLine.text.trim() }).join(" · ")
                visible: text !== ""
                color: interfaceStyle.brightTextColor
                font.family: "Roboto"
                font.pixelSize: sp(9)
            }
        }
    }

    // Connections has an "enabled" of its own, so the service's readiness shows in its state.
    Connections {
        target: DiscoveryService
        function onStateChanged(currentState, previousState) {
            if (currentState === DiscoveryService.Available)
                list.scan()
        }
    }

    Component.onCompleted: scan()
}
