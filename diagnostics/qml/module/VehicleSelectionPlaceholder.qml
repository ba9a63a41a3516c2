import QtQuick 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0
import Valkorn.OrvoControl 1.0

// Stands in for the core library's vehicle selection until that view joins the shell: it
// lists the vehicles found so far and answers what the shell asks of the vehicle selection
// (the application chosen, whether a vehicle is connected for it, the equipment id used last).
// It connects nothing itself.
ApplicationScreen {
    id: screen

    property int applicationProtocol: DeviceInfo.DiagnosticsProtocol
    property var currentVehicle: null
    property string connectedDeviceId
    readonly property alias count: list.count

    signal vehicleConnected(var vehicle)

    function isConnectedToVehicle(application) {
        const protocol = application === undefined ? applicationProtocol : application
        switch (protocol) {
        case DeviceInfo.DiagnosticsProtocol:
        case DeviceInfo.RemoteControlProtocol:
            return DtsClient.deviceId !== "" && DtsClient.state >= DtsClient.StateReady
                    && DtsClient.state < DtsClient.StateDisconnecting && ProfileService.hasVehicleModel
        case DeviceInfo.FirmwareUpdateProtocol:
            return FirmwareUpdateService.deviceId !== "" && FirmwareUpdateService.state >= FirmwareUpdateService.Connected
        case DeviceInfo.CanViewerProtocol:
            return CanMonitorService.deviceId !== "" && CanMonitorService.state === CanMonitorService.Connected
        }
        return false
    }

    function mostRecentlyUsedEquipmentId() {
        return ""
    }

    title: _(qsTr("Vehicle Selection"))
    isExitPage: true
    // The list is filtered by the window's filter text once the real view joins.
    filteringSupported: true

    Navigator.onCurrentScreenChanged: {
        if (currentScreen !== screenId)
            return
        const application = details.application
        if (application !== undefined)
            applicationProtocol = application
    }

    VehicleList {
        id: list
        objectName: "vehicleList"
        anchors.fill: parent
        anchors.topMargin: spr(48)
    }
}
