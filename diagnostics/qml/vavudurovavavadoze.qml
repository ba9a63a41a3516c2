import QtQml 2.15
import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The desktop program's window: the side bar on the left, the screens right of it above the
// status area, the status tags beside the window controls and the developer's CAN overlay.
DiagnosticsWindow {
    id: window

    readonly property alias sideBar: sideBar
    readonly property alias screenScope: scope
    readonly property alias menuModel: menuModel
    readonly property alias vehicleSelection: vehicleSelection
    readonly property alias structureOverview: structureOverview
    readonly property alias profile: profile
    readonly property alias settings: settings
    readonly property alias schematicDrawings: schematicDrawings
    readonly property alias errorGuide: errorGuide
    readonly property alias manualTests: manualTests
    readonly property alias suggestions: suggestions
    readonly property alias guideSuccess: guideSuccess
    readonly property alias guideFailure: guideFailure
    readonly property alias readings: readings
    readonly property alias checklist: checklist
    readonly property alias statusArea: statusArea
    readonly property alias statusTags: statusTags
    readonly property alias canMonitorOverlay: canMonitorOverlay
    readonly property alias vehicleParameters: vehicleParameters
    readonly property alias parameterInfoOverlay: parameterInfoOverlay
    readonly property alias firmwareUpdate: firmwareUpdate
    readonly property alias canViewerSignals: canViewerSignals
    readonly property alias canViewerFrames: canViewerFrames
    readonly property alias eventLogger: eventLogger
    readonly property alias partnerMap: partnerMap

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vavudurovavavadoze"
    }

    // The parameter screen asks before a change of the body type or the equipment id.
    readonly property bool vehicleTypeWarningPresent: vehicleTypeWarning.visible
    function showVehicleTypeWarning(editor, reason) {
        const screen = Navigator.currentScreenItem
        vehicleTypeWarning.updateAction = screen && screen.updateAction ? screen.updateAction : null
        vehicleTypeWarning.editor = editor
        vehicleTypeWarning.show(reason)
    }
    function vehicleTypeActionPending() {
        return vehicleTypeWarning.actionPending()
    }

    function connectedScreen(vehicle) {
        vehicleSelection.connectedDeviceId = DtsClient.deviceId
        switch (vehicleSelection.applicationProtocol) {
        case DeviceInfo.DiagnosticsProtocol:
            Navigator.selectScreen(ScreenId.StructureOverview, {"vehicle": vehicle})
            return
        case DeviceInfo.FirmwareUpdateProtocol:
            Navigator.selectScreen(ScreenId.FirmwareUpdate)
            return
        case DeviceInfo.CanViewerProtocol:
            Navigator.selectScreen(ScreenId.CanViewerSignals, {"defaultSelected": true})
            return
        }
        console.error(logging, "Cannot proceed: Unsupported application protocol")
    }

    title: "VALKORN Vavudurovav Avadoze"
    minimumWidth: Math.min(0.9 * Screen.width, inch(1360 / 118))
    minimumHeight: Math.min(0.9 * Screen.height, inch(720 / 118))
    orientation: Qt.LandscapeOrientation
    visible: true
    statusItem: statusArea
    vehicleSelectionItem: vehicleSelection
    titleBarArea: Qt.rect(sideBar.width, 0, Math.max(0, windowControls.x - sideBar.width),
                          windowControls.y + windowControls.height)

    Component.onCompleted: {
        sideBar.forceActiveFocus()
        DataUpdateService.tellRefusedRequests()
    }

    // Requests of the queue the web service refused, each waiting for the user's decision;
    // the first is asked about.
    property var _refusedRequests: []
    function _askAboutRefusedRequest() {
        if (_refusedRequests.length === 0)
            return
        const request = _refusedRequests[0]
        const since = Qt.formatDateTime(request.created, Qt.DefaultLocaleShortDate)
        let message = request.status > 0
                ? _(qsTr("The web service refused data that waited to be sent since %1 (HTTP %2).")).replace("%1", since)
                  .replace("%2", request.status)
                : _(qsTr("Data that waited to be sent since %1 could not be delivered.")).replace("%1", since)
        message += "\n\n" + request.description
        if (request.answer !== "")
            message += "\n\n" + _(qsTr("The web service's answer: %1")).replace("%1", request.answer)
        message += "\n\n" + _(qsTr("It stays queued, unsent, until you send it again or drop it."))
        refusedRequestQuestion.popup(message, {messageFormat: Text.PlainText,
                                               actions: [keepRefusedAction, dropRefusedAction, resendRefusedAction]})
    }
    function _decideRefusedRequest(decision) {
        const request = _refusedRequests.shift()
        refusedRequestQuestion.hide(decision)
        const failure = decision === "resend" ? DataUpdateService.resendRefusedRequest(request.id)
                      : decision === "drop" ? DataUpdateService.dropRefusedRequest(request.id) : ""
        if (failure !== "")
            window.showSnack(failure)
        _askAboutRefusedRequest()
    }
    onParameterSetSelected: vehicleParameters.loadParameters(model)

    Connections {
        target: DataUpdateService
        function onPostponedRequestRefused(id, description, created, status, answer) {
            for (let i = 0; i < window._refusedRequests.length; ++i) {
                if (window._refusedRequests[i].id === id)
                    return
            }
            window._refusedRequests.push({id: id, description: description, created: created, status: status,
                                          answer: answer})
            if (!refusedRequestQuestion.enabled)
                window._askAboutRefusedRequest()
        }
        function onPostponedRequestsWaitForPassword(count, reason) {
            window.showSnack(_(qsTr("%n request(s) waiting to be sent stay queued until the password is entered.", "", count))
                             + (reason !== "" ? "\n" + reason : ""))
        }
    }

    ApplicationMenuModel {
        id: menuModel
        vehicleSelection: vehicleSelection
        hasErrorGuide: window.hasErrorGuide
        hasChecklist: window.hasChecklist
        hasNavigation: window.hasNavigation
        demoModeOptionsAvailable: demoModeOptions.available
    }

    NavigationSideBar {
        id: sideBar
        objectName: "navigationSideBar"
        x: window.contentMargin
        y: window.contentMargin
        height: parent.height - 2 * window.contentMargin
        model: menuModel
        screenScope: scope
    }

    // Ctrl with a digit triggers the side bar's entries, the tenth with 0, whether they show
    // or not, and wherever the keyboard focus is (a floating action keeps it after a click);
    // the key is used up all the same. Not while a dialog or a message blocks the window, as
    // a click on the bar would not pass either.
    Instantiator {
        model: 10

        Shortcut {
            sequence: "Ctrl+" + ((index + 1) % 10)
            context: Qt.WindowShortcut
            onActivated: {
                if (!window.isContentBlocked())
                    sideBar.triggerItem(sideBar.itemAt(index))
            }
        }
    }

    ApplicationScope {
        id: scope

        objectName: "screenScope"
        anchors.left: sideBar.right
        anchors.leftMargin: sideBar.rightMargin
        anchors.right: parent.right
        anchors.rightMargin: window.contentMargin
        anchors.top: parent.top
        anchors.topMargin: window.contentMargin
        anchors.bottom: statusArea.top
        activeFocusItem: window.activeFocusItem

        VehicleSelection {
            id: vehicleSelection

            // The unit that the last hand-over went to.
            property string connectedDeviceId

            objectName: "vehicleSelection"
            anchors.fill: parent
            // A press on the title bar moves the window: the first row starts below it.
            anchors.topMargin: window.titleBarArea.height
            screenId: ScreenId.VehicleSelection
            // Beside the view's own action, which the real vehicle selection brings; the CAN
            // monitor reads no parameters.
            floatingActions: {
                const actions = vehicleSelection.writeIdentificationAction ? [vehicleSelection.writeIdentificationAction] : []
                if (applicationProtocol !== DeviceInfo.CanViewerProtocol)
                    actions.push(readParametersFromCloudAction)
                return actions
            }
            scrollIndicatorPadding: window.titleBarArea.height
            profileScreenId: ScreenId.Profile
            // The firmware update runs in this same screen, switched to its protocol.
            firmwareUpdateScreenId: ScreenId.VehicleSelection
            firmwareUpdateScreenDetails: ({"application": DeviceInfo.FirmwareUpdateProtocol})
            onVehicleConnected: window.connectedScreen(vehicle)
        }

        DemoModeOptions {
            id: demoModeOptions
            objectName: "demoModeOptions"
            anchors.fill: parent
            screenId: ScreenId.DemoModeOptions
            deviceId: DtsClient.deviceId
        }

        StructureOverview {
            id: structureOverview
            objectName: "structureOverview"
            anchors.fill: parent
            screenId: ScreenId.StructureOverview
            drawings: schematicDrawings
        }

        // The error guide's screens reach the drawings panel and the advice dialog by name.
        ErrorGuide {
            id: errorGuide
            objectName: "errorGuide"
            anchors.fill: parent
        }

        ErrorGuideManualTests {
            id: manualTests
            objectName: "manualTests"
            anchors.fill: parent
        }

        ErrorGuideSuggestions {
            id: suggestions
            objectName: "suggestions"
            anchors.fill: parent
        }

        ErrorGuideSuccess {
            id: guideSuccess
            objectName: "guideSuccess"
            anchors.fill: parent
        }

        ErrorGuideFailure {
            id: guideFailure
            objectName: "guideFailure"
            anchors.fill: parent
        }

        // Both pages side by side on a desktop screen, without the tabs' accent.
        Readings {
            id: readings
            objectName: "readings"
            anchors.fill: parent
            accentVisible: false
            pagedLayout: false
        }

        DiagnosticsChecklist {
            id: checklist
            objectName: "checklist"
            anchors.fill: parent
        }

        Profile {
            id: profile
            objectName: "profile"
            anchors.fill: parent
        }

        DiagnosticsSettings {
            id: settings
            objectName: "settings"
            anchors.fill: parent
            bugReportDialog: window.bugReportDialog
        }

        VehicleParameters {
            id: vehicleParameters
            objectName: "vehicleParameters"
            anchors.fill: parent
            parameterInfoOverlay: parameterInfoOverlay
            updateOverlayItem: parameterUpdateOverlay
            uncouplingOverlayItem: uncouplingOverlay

            VehicleParametersUpdateOverlay {
                id: parameterUpdateOverlay
                objectName: "updateOverlay"
                anchors.fill: parent
                screen: vehicleParameters
            }

            UncouplingOverlay {
                id: uncouplingOverlay
                objectName: "uncouplingOverlay"
                anchors.fill: parent
            }
        }

        FirmwareUpdate {
            id: firmwareUpdate
            objectName: "firmwareUpdate"
            anchors.fill: parent
        }

        CanViewerSignalsScreen {
            id: canViewerSignals
            objectName: "canViewerSignals"
            anchors.fill: parent
        }

        CanViewerFramesScreen {
            id: canViewerFrames
            objectName: "canViewerFrames"
            anchors.fill: parent
        }

        EventLoggerScreen {
            id: eventLogger
            objectName: "eventLogger"
            anchors.fill: parent
        }

        // Reached from the error guide's failure screen; the side bar offers no entry to it.
        PartnerMap {
            id: partnerMap
            objectName: "partnerMap"
            anchors.fill: parent
        }

        SchematicDrawings {
            id: schematicDrawings
            objectName: "schematicDrawings"
            structureOverview: structureOverview
        }
    }

    // Over the floating actions: a popup taller than the room beside them (a small window)
    // would have its last rows under the buttons. A click anywhere closes it.
    VehicleParameterInfoOverlay {
        id: parameterInfoOverlay
        objectName: "parameterInfoOverlay"
        anchors.fill: scope
        z: window.floatingButtonLayer + 1
        screen: vehicleParameters
    }

    // Reading several bodies' parameters ahead, for work where no network reaches; only
    // while no unit is connected and no parameter write runs.
    ValkornAction {
        id: readParametersFromCloudAction
        objectName: "readParametersFromCloudAction"
        secondary: true
        text: _(qsTr("Read parameters\nfrom cloud"))
        iconSource: "qvv:menuCloud"
        buttonSize: spr(48)
        iconSize: spr(28)
        enabled: ProfileService.hasRoles(ProfileService.ServiceRole) && DtsClient.deviceId === ""
                 && !vehicleParameters.updateRunning
                 && (!vehicleParameters.updateAction || vehicleParameters.updateAction.enabled)
        onTriggered: window.equipmentIdInputDialog.show("Read parameters from cloud")
    }

    StatusArea {
        id: statusArea

        readonly property bool _success: Navigator.currentScreen === ScreenId.ErrorGuideSuccess

        objectName: "statusArea"
        anchors.left: sideBar.right
        anchors.leftMargin: sideBar.rightMargin
        anchors.right: parent.right
        anchors.rightMargin: window.contentMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: window.contentMargin
        enabled: !window.hasToasts
        logoVisible: _success
        isGuide: logoVisible || window.hasActiveFloatingActions()
        isStaticText: !!Navigator.currentScreenItem && !!Navigator.currentScreenItem.staticStatusText
    }

    StatusTagsRow {
        id: statusTags
        objectName: "statusTags"
        anchors.right: window.windowControls.left
        anchors.rightMargin: 12
        anchors.verticalCenter: window.windowControls.verticalCenter
        z: window.windowControlLayer
    }

    VehicleTypeWarningDialog {
        id: vehicleTypeWarning
        objectName: "vehicleTypeWarning"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    GenericQuestionDialog {
        id: refusedRequestQuestion
        objectName: "refusedRequestQuestion"
        title: _(qsTr("Data refused by the web service"))
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        onCancelled: window._decideRefusedRequest("keep")
    }

    property Action keepRefusedAction: Action {
        objectName: "keepRefusedRequest"
        text: _(qsTr("Decide later"))
        onTriggered: window._decideRefusedRequest("keep")
    }

    property Action dropRefusedAction: Action {
        objectName: "dropRefusedRequest"
        text: _(qsTr("Drop it"))
        onTriggered: window._decideRefusedRequest("drop")
    }

    property Action resendRefusedAction: Action {
        objectName: "resendRefusedRequest"
        text: _(qsTr("Send again"))
        onTriggered: window._decideRefusedRequest("resend")
    }

    UnfinishedParameterWriteDialog {
        id: unfinishedParameterWrite
        objectName: "unfinishedParameterWrite"
        updateAction: vehicleParameters.updateAction
        parametersScreenId: ScreenId.Parameters
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    CanMonitorOverlay {
        id: canMonitorOverlay
        objectName: "canMonitorOverlay"
        anchors.right: parent.right
        anchors.rightMargin: 50
        y: 150
        z: window.windowControlLayer
        visible: DeveloperService.canMonitorVisible
    }
}
