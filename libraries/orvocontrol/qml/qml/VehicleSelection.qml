import QtQuick 2.15
import QtQml 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import "vehicleselection.js" as Logic

// Where every connection starts: connects the picked vehicle with the service of the
// screen's application protocol, drives the client's query cycle, has the unit identified
// (asking the user for its identity when it has none) and reports every failure.
GenericVehicleSelection {
    id: view

    property int sessionType: SessionType.Diagnostics
    property bool performingVehicleIdentification: false
    property bool writingVehicleIdentification: false
    property bool skipVehicleIdentificationOnce: false
    property int profileScreenId: ScreenItem.InvalidScreenId
    property int firmwareUpdateScreenId: ScreenItem.InvalidScreenId
    property var firmwareUpdateScreenDetails: ({})
    property alias reconnectAction: reconnectAction

    // True from the client's StateConnecting (and again after a written identification)
    // until the next full query cycle ends; the vehicle does not count as connected meanwhile.
    property bool firstQuery: false
    readonly property alias dtsRefresh: dtsRefresh
    readonly property alias connectTimeout: connectTimeout
    readonly property alias connectAnywayAction: connectAnywayAction
    readonly property alias updateFirmwareAction: updateFirmwareAction
    readonly property alias writeIdentificationAction: writeIdentificationAction
    readonly property alias showRejectedParametersAction: showRejectedParametersAction

    signal vehicleConnected(var vehicle)

    // The client serves the current vehicle and has read it once; its body's model aside.
    function _clientReadsVehicle() {
        const deviceId = currentVehicle && currentVehicle.deviceId ? currentVehicle.deviceId : ""
        return DtsClient.deviceId === deviceId
                && DtsClient.state >= DtsClient.StateReady && DtsClient.state < DtsClient.StateDisconnecting
                && !firstQuery
    }

    function isConnectedToVehicle(application) {
        const protocol = application === undefined ? applicationProtocol : application
        const deviceId = currentVehicle && currentVehicle.deviceId ? currentVehicle.deviceId : ""
        switch (protocol) {
        case DeviceInfo.DiagnosticsProtocol:
        case DeviceInfo.RemoteControlProtocol:
            return _clientReadsVehicle() && ProfileService.hasVehicleModel
        case DeviceInfo.FirmwareUpdateProtocol:
            return FirmwareUpdateService.deviceId === deviceId
                    && FirmwareUpdateService.state >= FirmwareUpdateService.Connected
        case DeviceInfo.CanViewerProtocol:
            return CanMonitorService.deviceId === deviceId && CanMonitorService.state === CanMonitorService.Connected
        }
        return false
    }

    function hasRecentFirmware(vehicle) {
        return Logic.hasRecentFirmware(vehicle, FirmwareUpdateService.latestRevisions[DeviceInfo.Orvo3ControlUnit], {
                                           bluetoothProtocols: [DeviceInfo.BluetoothClassicProtocol,
                                                                DeviceInfo.BluetoothLowEnergyProtocol],
                                           unknownStructure: DeviceInfo.UnknownStructure
                                       })
    }

    function maybeProposeFirmwareUpdate(vehicle) {
        if (applicationProtocol !== DeviceInfo.DiagnosticsProtocol || hasRecentFirmware(vehicle))
            return false
        // Users without firmware-update rights may still diagnose.
        if (firmwareUpdateScreenId !== ScreenItem.InvalidScreenId && !Navigator.accessPermitted(firmwareUpdateScreenId))
            return false
        genericWarningDialog.popup(_(qsTr("This control unit uses an outdated firmware.\nPlease update now for maximum safety and best functionality.")).replace("\n", "\n\n"),
                                   {actions: [connectAnywayAction, updateFirmwareAction]})
        return true
    }

    function connectToVehicle(vehicle, source) {
        performingVehicleIdentification = false
        if (source !== connectAnywayAction && maybeProposeFirmwareUpdate(vehicle))
            return
        const deviceId = vehicle && vehicle.deviceId ? vehicle.deviceId : ""
        const sessions = [
            {protocol: DeviceInfo.DiagnosticsProtocol, deviceId: DtsClient.deviceId,
             text: "Checking if a diagnostics session is active for"},
            {protocol: DeviceInfo.FirmwareUpdateProtocol, deviceId: FirmwareUpdateService.deviceId,
             text: "Checking if a firmware update session is active for"},
            {protocol: DeviceInfo.CanViewerProtocol, deviceId: CanMonitorService.deviceId,
             text: "Checking if a CAN viewer session is active for"},
            {protocol: DeviceInfo.RemoteControlProtocol, deviceId: DtsClient.deviceId,
             text: "Checking if a remote control session is active for"},
        ]
        for (let i = 0; i < sessions.length; ++i) {
            const session = sessions[i]
            if (applicationProtocol === session.protocol && session.deviceId === deviceId
                    && isConnectedToVehicle(session.protocol)) {
                console.info(vehicleSelectionLog, session.text, deviceId)
                // Selected again, the unit is met as at its connection: a change of its
                // parameters left for later is offered again.
                if (session.protocol === DeviceInfo.DiagnosticsProtocol)
                    VehicleParameterService.checkUnfinishedWrites()
                checkVehicleConnected(session.protocol)
                return
            }
        }
        DtsClient.stopClient()
        FirmwareUpdateService.disconnectFromDevice()
        CanMonitorService.disconnectFromDevice()
        DiscoveryService.requestPairing(vehicle.deviceInfo)
    }

    function connectToSelectedVehicle(device) {
        connectTimeout.stop()
        switch (applicationProtocol) {
        case DeviceInfo.DiagnosticsProtocol:
        case DeviceInfo.RemoteControlProtocol:
            connectTimeout.start()
            DtsClient.startClient(device, sessionType)
            return
        case DeviceInfo.FirmwareUpdateProtocol:
            connectTimeout.start()
            FirmwareUpdateService.connectToDevice(device)
            return
        case DeviceInfo.CanViewerProtocol:
            connectTimeout.start()
            CanMonitorService.connectToDevice(device)
            return
        }
        console.error(vehicleSelectionLog, "Pairing finished for unsupported protocol")
    }

    // The check runs at every sign-in and every change of the model, also while the unit
    // is still read or long after its hand-over: why it holds back is told once per
    // connection and reason, and the sign-in that comes before the body's model, which
    // every connection passes, is no warning.
    property string _toldRefusal: ""

    function _refuse(reason, details, routine) {
        if (reason === _toldRefusal)
            return
        _toldRefusal = reason
        const text = "Cannot proceed to structure overview: " + reason
        if (routine)
            console.info(vehicleSelectionLog, details ? text + " (" + details + ")" : text)
        else if (details)
            console.warn(vehicleSelectionLog, text, details)
        else
            console.warn(vehicleSelectionLog, text)
    }

    // Asked by a change on the way (a body model loaded, a sign-in done) rather than by the
    // user, a refusal is routine: the connection in progress asks again once it has read the
    // vehicle.
    function checkVehicleConnected(application, byChange) {
        if (!enabled) {
            _refuse("Vehicle selection screen not active", "", byChange)
            return
        }
        if (!isConnectedToVehicle(application)) {
            const diagnostics = application === DeviceInfo.DiagnosticsProtocol || application === DeviceInfo.RemoteControlProtocol
            if (diagnostics && _clientReadsVehicle() && !ProfileService.hasVehicleModel)
                _refuse("The body's model is not loaded yet", "", true)
            else
                _refuse("Not connected to a vehicle", "state " + DtsClient.state + ", first query " + firstQuery, byChange)
            return
        }
        _toldRefusal = ""
        vehicleConnected(currentVehicle)
    }

    // The pairing request takes the last failure's message back before it tries again.
    function _storeErrorToast(toast) {
        errorToast = toast
        return toast
    }

    function _reportFailure(message, action) {
        return _storeErrorToast(showSnack(message, action))
    }

    function _parameterById(id) {
        const model = ProfileService.vehicleModel
        return model ? model.parameterById(id) : null
    }

    function _warnUnknownParameter(id) {
        console.warn(vehicleSelectionLog, "Unknown parameter", id)
    }

    function _showRejectedParameters(parameterIds) {
        genericWarningDialog.popup(Logic.rejectedParametersText(parameterIds, _parameterById, {
            header: _(qsTr("These parameters have been rejected:")),
            unknown: _(qsTr("Unknown parameter 0x%1"))
        }, _warnUnknownParameter))
    }

    function _showModifiedParameters(changes) {
        console.info(vehicleSelectionLog, "The following parameters have been adjusted to firmware limits before writing:",
                     JSON.stringify(changes))
        genericWarningDialog.popup(Logic.modifiedParametersText(changes, _parameterById, {
            intro: qsTr("Some parameters have been modified to match known firmware limits."),
            verify: qsTr("<b>Please verify</b> the written parameters carefully for secure operation."),
            changed: qsTr("%1 was changed from %3 to %4 (%2)"),
            unknown: qsTr("Unknown parameter 0x%1"),
            undefinedValue: qsTr("undefined")
        }, _warnUnknownParameter))
    }

    function writeIdentification(equipmentId, numberPlate) {
        writingVehicleIdentification = VehicleParameterService.writeIdentification(equipmentId, numberPlate,
                                                                                    function (errorText, errorCode, parameterIds) {
            view.writingVehicleIdentification = false
            if (!errorText)
                return
            console.info(view.vehicleSelectionLog, "Writing parameters failed:", errorCode, errorText, JSON.stringify(parameterIds))
            DtsClient.stopClient()
            const rejected = errorCode === VehicleParameterService.ValidationError && parameterIds && parameterIds.length > 0
            showRejectedParametersAction.parameterIds = rejected ? parameterIds : []
            view._reportFailure(errorText, rejected ? showRejectedParametersAction : null)
        })
    }

    // The client passes StateResetting at the start of every teardown, whatever its cause;
    // the state before it tells a lost link from a failed connection and an emergency stop.
    property int _stateBeforeReset: DtsClient.StateInitial
    // Set by this screen's own application reset, whose end of the link is expected.
    property bool _applicationResetRequested: false

    function _handleClientState(newState, oldState) {
        if (newState === DtsClient.StateResetting)
            _stateBeforeReset = oldState
        if (newState === DtsClient.StateDisconnecting) {
            performingVehicleIdentification = false
            writingVehicleIdentification = false
            if (FirmwareUpdateService.state !== FirmwareUpdateService.Disconnected) {
                console.info(vehicleSelectionLog, "Ignoring disconnects during firmware update")
                return
            }
            const previous = oldState === DtsClient.StateResetting ? _stateBeforeReset : oldState
            const applicationReset = _applicationResetRequested
            _applicationResetRequested = false
            // Read before this screen returns: a client told to stop or to connect elsewhere
            // already holds its next device, and the returning screen's discovery stops it.
            const device = DtsClient.device
            const deviceId = DtsClient.deviceId
            const intended = oldState === DtsClient.StateResetting && (!device || device.id !== deviceId)
            Navigator.selectScreen(screenId, {"resetHistory": true})
            firstQuery = false
            dtsRefresh.stop()
            if (intended)
                return
            const hasVehicle = !!(currentVehicle && currentVehicle.deviceId)
            if (previous === DtsClient.StateConnecting) {
                const sessionError = DtsClient.sessionError()
                const message = qsTr("Connecting failed") + (sessionError ? ": " + sessionError : "")
                _reportFailure(message, hasVehicle ? requestPairingAction : null)
            } else if (previous !== DtsClient.StateResetting && previous !== DtsClient.StateEmergencyStop
                       && !applicationReset && hasVehicle && deviceId === currentVehicle.deviceId) {
                _reportFailure(_(qsTr("Connection to vehicle lost")), reconnectAction)
            }
            return
        }
        if (newState === DtsClient.StateConnecting) {
            firstQuery = true
            _applicationResetRequested = false
            _toldRefusal = ""
        } else
            connectTimeout.stop()
        if (oldState === DtsClient.StateWriting && newState === DtsClient.StateQuerying && writingVehicleIdentification) {
            console.info(vehicleSelectionLog, "vehicle identification written")
            performingVehicleIdentification = false
            writingVehicleIdentification = false
            firstQuery = true
        }
    }

    readonly property LoggingCategory vehicleSelectionLog: LoggingCategory {
        name: "valkorn.qml.vehicleselection"
    }

    applicationStateAuthenticating: ProfileService.isAuthenticating
    applicationStateConnecting: DiscoveryService.currentState === DiscoveryService.Pairing
                                || FirmwareUpdateService.state === FirmwareUpdateService.Connecting
                                || DtsClient.state === DtsClient.StateConnecting
                                || writingVehicleIdentification || firstQuery
    applicationStateRecovering: DtsClient.state === DtsClient.StateRecovering
    selectionBlocked: performingVehicleIdentification
    selectionDelegate: performingVehicleIdentification ? identificationComponent : null
    floatingActions: [writeIdentificationAction]

    onVehicleSelected: connectToVehicle(vehicle, view)
    onVehiclePaired: connectToSelectedVehicle(device)
    onApplicationProtocolChanged: {
        if (performingVehicleIdentification)
            DtsClient.stopClient()
    }
    onWritingVehicleIdentificationChanged: DeveloperService.enableDebugCategory("valkorn.dts.client",
                                                                                writingVehicleIdentification)

    Timer {
        id: dtsRefresh
        interval: Navigator.currentScreenItem && Navigator.currentScreenItem.fastQueryMode === true ? 10 : 2500
        onTriggered: {
            if (!view.writingVehicleIdentification)
                DtsClient.queryAllData()
        }
    }

    Timer {
        id: connectTimeout
        interval: 10000
        onTriggered: {
            let message = _(qsTr("Could not connect to the control unit yet."))
            const vehicle = view.currentVehicle
            if (view.applicationProtocol === DeviceInfo.FirmwareUpdateProtocol && vehicle
                    && vehicle.transportProtocol === DeviceInfo.SerialPortProtocol)
                message += "\n" + _(qsTr("Is the boot mode switch closed, and the remote control turned off?"))
            else if (view.applicationProtocol === DeviceInfo.DiagnosticsProtocol && vehicle
                     && String(vehicle.firmwareVersion || "").startsWith("ECU_"))
                message += "\n" + _(qsTr("Is the boot mode switch open?"))
            showToast(message)
        }
    }

    Connections {
        target: DtsClient
        function onClientReady() { DtsClient.queryAllData() }
        function onQueryAllDone() {
            if (view.firstQuery) {
                view.firstQuery = false
                if (view.sessionType === SessionType.Diagnostics)
                    ProfileService.identify()
                else
                    ProfileService.authenticateIgnoreError()
            }
            dtsRefresh.start()
        }
        function onStateChanged(newState, oldState) { view._handleClientState(newState, oldState) }
        function onTimeWindowExceeded() {
            view._reportFailure(_(qsTr("Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.")),
                                resetAndRetryAction)
        }
        function onCommunicationError(errorString) {
            const protocol = DtsClient.device ? DtsClient.device.protocol : DeviceInfo.InvalidProtocol
            if (view.enabled && (protocol === DeviceInfo.BluetoothClassicProtocol
                                 || protocol === DeviceInfo.BluetoothLowEnergyProtocol)) {
                view._storeErrorToast(showBluetoothAdvice(view.requestPairingAction))
                return
            }
            view._reportFailure(_(qsTr("A communication error occurred: %1")).replace("%1", errorString),
                                view.requestPairingAction)
        }
        function onTimeoutError() {
            if (!view.performingVehicleIdentification || DtsClient.state !== DtsClient.StateWriting
                    || DtsClient.diagnosticsProtocol !== DiagnosticsProtocol.Orvo2)
                return
            // No further queries that could reset the unit again.
            DtsClient.stopClient()
            view._reportFailure(_(qsTr("Could not write vehicle identification. Please consider rewriting the ECU's firmware after diagnosing the vehicle.")),
                                reconnectWithoutIdentificationAction)
        }
    }

    Connections {
        target: ProfileService
        function onIdentificationSuccess() {
            view.performingVehicleIdentification = false
            ProfileService.authenticateIgnoreError()
        }
        function onIdentificationFailure(error) {
            if (error === ProfileService.InitialParametrizationFailed) {
                view._reportFailure(_(qsTr("Could not write initial parametrization.\nUpdate the control unit's firmware to proceeded.")),
                                    updateFirmwareAction)
                view.performingVehicleIdentification = false
                return
            }
            if (view.skipVehicleIdentificationOnce) {
                view.skipVehicleIdentificationOnce = false
                onIdentificationSuccess()
                return
            }
            view.performingVehicleIdentification = true
        }
        function onAuthenticationSuccess() {
            view.performingVehicleIdentification = false
            view.checkVehicleConnected(view.applicationProtocol, true)
        }
        function onVehicleModelChanged() {
            view.performingVehicleIdentification = false
            view.checkVehicleConnected(view.applicationProtocol, true)
        }
        function onVehicleModelLoadFailed(url, builtInModel) {
            // Shown while the user goes on: it follows a change of the language.
            const toast = showSnack("")
            toast.text = Qt.binding(function () {
                return builtInModel
                        ? _(qsTr("The downloaded model of this body could not be used.\nThe model built into the program shows it."))
                        : _(qsTr("The model of this body could not be loaded.\nReadings, trouble codes and parameters work with the generic model."))
            })
        }
        function onAuthenticationError(errorString) {
            view.performingVehicleIdentification = false
            view._reportFailure(_(qsTr("Authentication failed.\n%1")).replace("%1", errorString), showProfileAction)
        }
    }

    Connections {
        target: VehicleParameterService
        function onParametersModified(parameters) {
            if (view.writingVehicleIdentification && parameters && parameters.length > 0)
                view._showModifiedParameters(parameters)
        }
    }

    Connections {
        target: FirmwareUpdateService
        function onStateChanged(state) {
            if (state === FirmwareUpdateService.Connected)
                ProfileService.authenticate()
            if (state !== FirmwareUpdateService.Connecting)
                connectTimeout.stop()
        }
        function onErrorOccured(errorString) {
            if (FirmwareUpdateService.previousState !== FirmwareUpdateService.Connecting)
                return
            const lines = [_(qsTr("Could not connect to the control unit: %1.")).replace("%1", errorString),
                           _(qsTr("Is the boot mode switch closed, and the remote control turned off?"))]
            const device = FirmwareUpdateService.deviceInfo
            if (device && device.protocol === DeviceInfo.SerialPortProtocol)
                lines.push(_(qsTr("Is another application also using this serial interface?")))
            showToast(lines.join("\n"))
        }
    }

    Connections {
        target: CanMonitorService
        function onStateChanged(state) {
            if (state !== CanMonitorService.Connected)
                return
            connectTimeout.stop()
            view.vehicleConnected(view.currentVehicle)
        }
    }

    Action {
        id: showProfileAction
        text: _(qsTr("Show Profile"))
        color: interfaceStyle.retryActionColor
        enabled: view.profileScreenId !== ScreenItem.InvalidScreenId && Navigator.currentScreen !== view.profileScreenId
        onTriggered: Navigator.selectScreen(view.profileScreenId)
    }

    DelayedAction {
        id: connectAnywayAction
        text: _(qsTr("Connect anyway"))
        onTriggered: {
            genericWarningDialog.hide()
            view.connectToVehicle(view.currentVehicle, connectAnywayAction)
        }
    }

    Action {
        id: updateFirmwareAction
        text: _(qsTr("Update firmware"))
        color: interfaceStyle.proceedActionColor
        enabled: view.firmwareUpdateScreenId !== ScreenItem.InvalidScreenId
                 && (Navigator.currentScreen !== view.firmwareUpdateScreenId
                     || !Logic.sameDetails(Navigator.currentScreenDetails, view.firmwareUpdateScreenDetails))
        onTriggered: {
            genericWarningDialog.hide()
            const device = DtsClient.stopClient()
            Navigator.selectScreen(view.firmwareUpdateScreenId, view.firmwareUpdateScreenDetails)
            // The client may still hold the unit connected before the outdated one was
            // picked: only the offered unit is taken for its update, any other is left to
            // the user's choice in the list.
            const offeredId = view.currentVehicle && view.currentVehicle.deviceId ? view.currentVehicle.deviceId : ""
            if (device && device.id === offeredId && (device.applicationProtocols & DeviceInfo.FirmwareUpdateProtocol))
                view.connectToSelectedVehicle(device)
        }
    }

    Action {
        id: reconnectAction
        text: _(qsTr("Reconnect"))
        color: interfaceStyle.retryActionColor
        onTriggered: {
            console.info(view.vehicleSelectionLog, "Trying to reconnect to the vehicle")
            view.requestPairingAction.trigger()
        }
    }

    ValkornAction {
        id: writeIdentificationAction
        iconSource: asset("icons/ok.png")
        color: interfaceStyle.retryActionColor
        enabled: view.performingVehicleIdentification && !view.writingVehicleIdentification
        onTriggered: {
            const fields = view.currentSelectionItem()
            if (!fields || fields.equipmentId === undefined) {
                console.warn(view.vehicleSelectionLog, "Identification fields not shown")
                return
            }
            // The unit cannot be identified without it; the field asks for it again.
            if (fields.equipmentId.trim() === "") {
                fields.focusEquipmentId()
                return
            }
            const numberPlate = fields.numberPlate.trim()
            view.writeIdentification(fields.equipmentId.trim(), numberPlate.length > 0 ? numberPlate : null)
        }
    }

    Action {
        id: showRejectedParametersAction
        property var parameterIds: []
        text: _(qsTr("Show"))
        color: interfaceStyle.notifyStatusColor
        enabled: parameterIds.length > 0
        onTriggered: view._showRejectedParameters(parameterIds)
    }

    Action {
        id: resetAndRetryAction
        text: _(qsTr("Reset and Retry"))
        color: interfaceStyle.retryActionColor
        onTriggered: {
            view._applicationResetRequested = true
            DtsClient.resetApplication(function () { view.requestPairingAction.trigger() })
        }
    }

    Action {
        id: reconnectWithoutIdentificationAction
        text: _(qsTr("Reconnect without\nIdentification"))
        color: interfaceStyle.dangerousActionColor
        onTriggered: {
            view.skipVehicleIdentificationOnce = true
            view.requestPairingAction.trigger()
        }
    }

    // Shown under the current row while the unit lacks its identity.
    Component {
        id: identificationComponent

        Column {
            id: fields

            readonly property string detailText: _(qsTr("Identification required"))
            readonly property alias equipmentId: equipmentField.text
            readonly property alias numberPlate: plateField.text
            readonly property var suggestions: {
                if (!equipmentField.activeFocus || DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo2)
                    return []
                const found = VehicleParameterService.recentlyUsedEquipmentIds(equipmentField.text, 5)
                return found.length === 1 && found[0] === equipmentField.text ? [] : found
            }

            function focusEquipmentId() {
                equipmentField.forceActiveFocus()
            }

            width: parent ? parent.width : implicitWidth
            spacing: dp(8)

            Component.onCompleted: {
                const model = DtsClient.dataModel
                const equipmentId = model.textValue(EntryId.ConfigGetEquipmentId)
                const numberPlate = model.textValue(EntryId.ConfigGetNumberPlate)
                equipmentField.text = equipmentId === DtsClient.defaultEquipmentId() ? "" : equipmentId.trim()
                plateField.text = numberPlate === DtsClient.defaultNumberPlate() ? "" : numberPlate.trim()
                equipmentField.forceActiveFocus()
            }

            TextField {
                id: equipmentField
                objectName: "equipmentIdField"
                width: Math.min(parent.width, spr(280))
                maximumLength: 14
                placeholderText: _(qsTr("Equipment Id"))
                enabled: !view.writingVehicleIdentification
                onAccepted: writeIdentificationAction.trigger()
            }

            Column {
                objectName: "equipmentIdSuggestions"
                visible: fields.suggestions.length > 0
                Repeater {
                    model: fields.suggestions
                    TextBase {
                        text: modelData
                        color: interfaceStyle.textColor
                        font.pixelSize: spr(12)
                        padding: dp(4)
                        MouseArea {
                            anchors.fill: parent
                            onClicked: equipmentField.text = modelData
                        }
                    }
                }
            }

            TextField {
                id: plateField
                objectName: "numberPlateField"
                width: Math.min(parent.width, spr(280))
                maximumLength: 12
                placeholderText: _(qsTr("License Plate"))
                enabled: !view.writingVehicleIdentification
                onAccepted: writeIdentificationAction.trigger()
            }

            Row {
                spacing: dp(8)
                Rectangle {
                    objectName: "identificationHintButton"
                    width: spr(22)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: interfaceStyle.textColor
                    border.width: dpc(1)
                    TextBase {
                        anchors.centerIn: parent
                        text: "+"
                        color: interfaceStyle.textColor
                        font.pixelSize: spr(14)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: hint.shown = !hint.shown
                    }
                }
                TextLight {
                    anchors.verticalCenter: parent.verticalCenter
                    text: _(qsTr("More information on how to identify the structure..."))
                    color: interfaceStyle.textColor
                    font.pixelSize: spr(11)
                }
            }

            Item {
                id: hint

                property bool shown: false

                width: parent.width
                height: spr(160) * opacity
                opacity: shown ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }

                Image {
                    id: truckPicture
                    height: spr(160)
                    fillMode: Image.PreserveAspectFit
                    source: asset("truckid.png")
                }
                TextBase {
                    id: hintLabel
                    readonly property string template: _(qsTr("enter this code|as equipment id"))
                    x: truckPicture.x + truckPicture.paintedWidth + dp(8)
                    y: truckPicture.paintedHeight * 615 / 1024 - height / 2
                    width: Math.max(0, hint.width - x)
                    wrapMode: Text.NoWrap
                    color: interfaceStyle.textColor
                    font.pixelSize: spr(11)
                    text: Logic.hintLabel(template, width >= oneLine.implicitWidth)
                    TextMetrics {
                        id: oneLine
                        font: hintLabel.font
                        text: Logic.hintLabel(hintLabel.template, true)
                    }
                }
            }
        }
    }
}
