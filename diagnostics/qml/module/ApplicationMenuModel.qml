import QtQuick 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The program's menu: the entries of the side bar (and of the navigation drawer of shells
// that have one), each enabled by the connection, the protocol and the user's roles; the
// navigator's access check comes on top where the entries are shown.
QtObject {
    id: menu

    // The vehicle selection screen, which knows for which application a vehicle is connected.
    property Item vehicleSelection: null
    // The window's: whether the guide, the checklist and map navigation are offered.
    property bool hasErrorGuide: false
    property bool hasChecklist: false
    property bool hasNavigation: false
    // Whether the device library's simulated-truck settings can be shown.
    property bool demoModeOptionsAvailable: false

    readonly property bool connectedForDiagnostics: isConnectedFor(DeviceInfo.DiagnosticsProtocol)
    readonly property bool connectedForFirmwareUpdate: isConnectedFor(DeviceInfo.FirmwareUpdateProtocol)
    readonly property bool connectedForCanViewer: isConnectedFor(DeviceInfo.CanViewerProtocol)
    readonly property bool isOrvo3: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3

    property list<QtObject> actions: [
        NavigatorAction {
            objectName: "menuProfile"
            text: _(qsTr("Profile"))
            iconSource: "qvv:menuUser"
            screenId: ScreenId.Profile
        },
        NavigatorAction {
            objectName: "menuVehicleSelection"
            text: _(qsTr("Vehicle Selection"))
            iconSource: "qvv:menuVehicle"
            screenId: ScreenId.VehicleSelection
            modes: [
                NavigatorAction {
                    objectName: "modeDiagnostics"
                    text: _(qsTr("Diagnostics"))
                    color: interfaceStyle.navigationSideBarDiagnosticsColor
                    screenId: ScreenId.VehicleSelection
                    screenDetails: ({"application": DeviceInfo.DiagnosticsProtocol})
                },
                NavigatorAction {
                    objectName: "modeFirmwareUpdate"
                    text: _(qsTr("Firmware Update"))
                    color: interfaceStyle.navigationSideBarFirmwareUpdateColor
                    screenId: ScreenId.VehicleSelection
                    screenDetails: ({"application": DeviceInfo.FirmwareUpdateProtocol})
                    enabled: Navigator.accessPermitted(ScreenId.FirmwareUpdate)
                },
                NavigatorAction {
                    objectName: "modeCanMonitor"
                    text: _(qsTr("CAN Monitor"))
                    color: interfaceStyle.navigationSideBarCanViewerColor
                    screenId: ScreenId.VehicleSelection
                    screenDetails: ({"application": DeviceInfo.CanViewerProtocol})
                    enabled: Navigator.accessPermitted(ScreenId.CanViewerSignals)
                }
            ]
        },
        NavigatorAction {
            objectName: "menuSignals"
            text: _(qsTr("Signals"))
            iconSource: "qvv:menuCanSignals"
            screenId: ScreenId.CanViewerSignals
            enabled: menu.connectedForCanViewer
        },
        NavigatorAction {
            objectName: "menuFrames"
            text: _(qsTr("Frames"))
            iconSource: "qvv:menuRawCanFrames"
            screenId: ScreenId.CanViewerFrames
            enabled: menu.connectedForCanViewer
        },
        NavigatorAction {
            objectName: "menuStructureOverview"
            text: _(qsTr("Structure Overview"))
            iconSource: "qvv:menuOverview"
            screenId: ScreenId.StructureOverview
            screenDetails: ({"vehicle": menu.vehicleSelection ? menu.vehicleSelection.currentVehicle : undefined})
            enabled: menu.connectedForDiagnostics
        },
        NavigatorAction {
            objectName: "menuErrorGuide"
            text: _(qsTr("Error Diagnostics Guide"))
            iconSource: "qvv:menuTool"
            screenId: ScreenId.ErrorGuide
            enabled: menu.hasErrorGuide && menu.connectedForDiagnostics
        },
        NavigatorAction {
            objectName: "menuChecklist"
            text: _(qsTr("Diagnostics Checklist"))
            iconSource: "qvv:menuCheckList"
            screenId: ScreenId.DiagnosticsChecklist
            enabled: menu.hasChecklist && menu.connectedForDiagnostics && ProfileService.hasRoles(ProfileService.ServiceRole)
        },
        NavigatorAction {
            objectName: "menuReadings"
            text: _(qsTr("Readings"))
            iconSource: "qvv:menuReadings"
            screenId: ScreenId.Readings
            enabled: menu.connectedForDiagnostics
        },
        NavigatorAction {
            objectName: "menuEventLogger"
            text: _(qsTr("Event Logger"))
            iconSource: "fas:fileCircleExclamation"
            screenId: ScreenId.EventLogger
            enabled: menu.connectedForDiagnostics && menu.isOrvo3 && ProfileService.hasRoles(ProfileService.ValkornRole)
                     && DeveloperService.developerModeEnabled

            function trigger(source) {
                if (!enabled)
                    return
                if (DtsClient.deviceId !== "")
                    EventLoggerService.connectToDevice(DtsClient.device)
                triggered(source === undefined ? null : source)
            }
        },
        NavigatorAction {
            objectName: "menuParameters"
            text: _(qsTr("Parameters"))
            iconSource: "qvv:menuParameter"
            screenId: ScreenId.Parameters
            enabled: menu.connectedForDiagnostics
        },
        NavigatorAction {
            objectName: "menuFirmwareUpdate"
            text: _(qsTr("Firmware Update"))
            iconSource: "qvv:menuFirmwareUpdate"
            screenId: ScreenId.FirmwareUpdate
            enabled: Navigator.registeredScreenIds.indexOf(ScreenId.FirmwareUpdate) >= 0
                     && (menu.connectedForFirmwareUpdate || (menu.connectedForDiagnostics && menu.isOrvo3))
                     && ProfileService.hasRoles(ProfileService.ExpertRole)

            function trigger(source) {
                if (!enabled)
                    return
                if (DtsClient.deviceId !== "")
                    FirmwareUpdateService.connectToDevice(DtsClient.device)
                triggered(source === undefined ? null : source)
            }
        }
    ]

    property list<QtObject> staticActions: [
        NavigatorAction {
            objectName: "menuDemoModeOptions"
            text: _(qsTr("Simulated Truck Settings"))
            iconSource: "qvv:menuDemoMode"
            screenId: ScreenId.DemoModeOptions
            enabled: menu.demoModeOptionsAvailable
        },
        NavigatorAction {
            objectName: "menuSettings"
            text: _(qsTr("Settings"))
            iconSource: "qvv:menuSettings"
            screenId: ScreenId.Settings
        },
        NavigatorAction {
            objectName: "menuContact"
            text: _(qsTr("Contact Us"))
            iconSource: "qvv:menuContact"
            screenId: ScreenId.PartnerMap
            enabled: menu.hasNavigation
        }
    ]

    function isConnectedFor(application) {
        return !!vehicleSelection && vehicleSelection.isConnectedToVehicle(application)
    }
}
