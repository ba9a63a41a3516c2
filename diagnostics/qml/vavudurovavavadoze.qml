import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

ValkornWindow {
    id: window

    // What the vehicle selection asks of its window besides the toolkit's snacks and toasts.
    function showBluetoothAdvice(action) {
        return showSnack(_(qsTr("The Bluetooth connection to the control unit failed.\nKeep the vehicle close and try again.")),
                         action)
    }

    title: Qt.application.name
    visible: true

    Item {
        id: screens
        anchors.fill: parent

        VehicleSelection {
            id: vehicleSelection
            objectName: "vehicleSelection"
            anchors.fill: parent
            screenId: ScreenId.VehicleSelection
            profileScreenId: ScreenId.Profile
            // The firmware update runs in this same screen, switched to its protocol.
            firmwareUpdateScreenId: ScreenId.VehicleSelection
            firmwareUpdateScreenDetails: ({"application": DeviceInfo.FirmwareUpdateProtocol})
            onVehicleConnected: Navigator.selectScreen(ScreenId.StructureOverview, {"vehicle": vehicle})
        }

        ConnectedVehicle {
            objectName: "connectedVehicle"
            anchors.fill: parent
            screenId: ScreenId.StructureOverview
        }
    }

    GenericWarningDialog {
        id: genericWarningDialog
        objectName: "genericWarningDialog"
    }
}
