import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The screen a usable connection leads to, until the structure overview takes its place:
// which unit is connected and how, with the way back to the vehicle list.
ApplicationScreen {
    id: screen

    readonly property var vehicle: Navigator.currentScreen === screenId ? Navigator.currentScreenDetails.vehicle : null

    title: vehicle ? (vehicle.label || vehicle.deviceName || vehicle.deviceId) : ""

    Column {
        anchors.centerIn: parent
        spacing: dp(12)

        TextBase {
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.title
            color: interfaceStyle.textColor
            font.pixelSize: spr(22)
        }
        TextLight {
            anchors.horizontalCenter: parent.horizontalCenter
            text: [DtsClient.equipmentNumber, DtsClient.structureName].filter(function (part) { return part }).join(" · ")
            color: interfaceStyle.textColor
            font.pixelSize: spr(14)
        }
        PushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: _(qsTr("Vehicles"))
            onClicked: Navigator.selectScreen(ScreenId.VehicleSelection)
        }
    }
}
