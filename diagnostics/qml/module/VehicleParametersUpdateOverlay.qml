import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0

// The guarded write of the parameter screen: the changes go to VALKORN for approval first,
// then to the control unit, and every step is shown here while the screen is blocked. Each
// visible state stays at least transitionDelayMs before the next one is shown.
ProgressOverlay {
    id: overlay

    enum State { Idle, Downloading, DownloadFailed, UploadFailed, Verifying, Writing, Modified, Rejected, Failed, Succeeded }

    // The parameter screen: its editors, its confirmation test and its navigation.
    property Item screen: null
    readonly property alias action: writeAction
    // Shadows the item's own state names.
    property int state: VehicleParametersUpdateOverlay.Idle
    readonly property bool updateRunning: state !== VehicleParametersUpdateOverlay.Idle
    readonly property bool inactive: !updateRunning && _pendingState < 0
    readonly property int transitionDelayMs: 2500

    signal updateStarted()
    signal parametersModified(var parameters)
    signal parametersAccepted(var parameters)

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicleparametersupdateoverlay"
    }

    readonly property var _styles: ({
        "waiting": {"color": interfaceStyle.progressOverlayColor, "textColor": interfaceStyle.progressOverlayTextColor,
                    "icon": "icons/wait_param.png"},
        "warning": {"color": interfaceStyle.progressOverlayWarningColor,
                    "textColor": interfaceStyle.progressOverlayWarningTextColor, "icon": "icons/denied_param.png"},
        "success": {"color": interfaceStyle.progressOverlaySuccessColor,
                    "textColor": interfaceStyle.progressOverlaySuccessTextColor, "icon": "icons/accepted_param.png"},
    })
    // In the order of State; a final state closes by a click or after its duration.
    readonly property var _states: [
        {"text": "", "style": "waiting"},
        {"text": QT_TR_NOOP("Please wait while retrieving the vehicle's parameters from VALKORN."), "style": "waiting"},
        {"text": QT_TR_NOOP("Could not retrieve the vehicle's parameters from VALKORN:\n%1"), "style": "warning", "duration": 12500},
        {"text": QT_TR_NOOP("Could not upload the vehicle's parameters to VALKORN:\n%1"), "style": "warning", "duration": 12500},
        {"text": QT_TR_NOOP("Please wait while sending your modifications to VALKORN for approval."), "style": "waiting"},
        {"text": QT_TR_NOOP("Please wait while updating the vehicle's parameters."), "style": "waiting"},
        {"text": QT_TR_NOOP("Your parameters have been adjusted by VALKORN.\nTherefore they have not been written to the control unit yet.\nPlease verify the modified values and try again."),
         "style": "warning", "duration": 12500},
        {"text": QT_TR_NOOP("Your parameters have been rejected by the control unit."), "style": "warning", "duration": 12500},
        {"text": QT_TR_NOOP("Could not update vehicle parameters: %1"), "style": "warning", "duration": 12500},
        {"text": QT_TR_NOOP("Your parameters have been written to the control unit."), "style": "success", "duration": 2500},
    ]
    readonly property var _entry: _states[state] || _states[0]
    readonly property var _style: _styles[_entry.style]
    readonly property bool _final: _entry.duration !== undefined
    // VALKORN could not take the request for approval (out of reach, the password refused or
    // missing): it waits in the queue, which the success has to say with the cause, and long
    // enough to be read.
    property bool _approvalQueued: false
    property string _approvalQueuedReason
    readonly property bool _sayApprovalQueued: _approvalQueued && state === VehicleParametersUpdateOverlay.Succeeded
    readonly property int _duration: _sayApprovalQueued ? 12500 : (_entry.duration || 12500)

    property string errorString
    property int _pendingState: -1
    property string _pendingError
    // An accepted list waits here while the previous state is still too young.
    property var _acceptedWrite: null
    // Success needs both: the write plan ended without error, and the client left its
    // writing state with the link up.
    property bool _planSucceeded: false
    property bool _clientLeftWriting: false
    // The plan's own account of a failed write (what was written, what was not, what is kept
    // of the change), which the lost link's reason does not replace.
    property bool _planFailed: false

    function setState(tag, state, errorString) {
        console.info(logging, "requesting state %1 (%2, %3)".arg(state).arg(tag).arg(errorString || "no error"))
        if (state === overlay.state)
            return
        if (state === VehicleParametersUpdateOverlay.Writing && !isCurrentOrPendingState(state)) {
            _planSucceeded = false
            _clientLeftWriting = false
            _planFailed = false
        }
        _pendingState = state
        _pendingError = errorString || ""
        if (transitionTimer.running)
            transitionTimer.restart()
        else
            _transition()
    }

    function isCurrentOrPendingState(state) {
        return overlay.state === state || _pendingState === state
    }

    function _transition() {
        if (_pendingState < 0)
            return
        closeSnackBar()
        const next = _pendingState
        errorString = _pendingError
        _pendingState = -1
        if (next === VehicleParametersUpdateOverlay.Idle)
            _approvalQueued = false
        overlay.state = next
        transitionTimer.restart()
        if (_final)
            closeTimer.restart()
        else
            closeTimer.stop()
    }

    function _sameValue(a, b) {
        // The switch gives booleans where the unit gave numbers.
        return a == b
    }

    function _changes() {
        const changes = []
        if (!screen)
            return changes
        const sendAll = DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3
        screen.forEachEditor(function (editor) {
            const parameter = editor.parameter
            if (!parameter || !parameter.available)
                return undefined
            const change = {
                "readEntry": parameter.readingId,
                "writeEntry": parameter.writingId,
                "oldValue": DtsClient.dataModel.entry(parameter.readingId).value,
                "newValue": parameter.unscale ? parameter.unscale(editor.newValue()) : editor.newValue(),
                "valueOrigin": parameter.lastChange,
            }
            const undefinedValue = parameter.value === undefined || parameter.value === null
            if (undefinedValue || !_sameValue(editor.oldValue(), editor.newValue()) || sendAll)
                changes.push(change)
            return undefined
        })
        return changes
    }

    function _editorsDo(callback) {
        if (screen)
            screen.forEachEditor(function (editor) { callback(editor); return undefined })
    }

    function _write(parameters, dateTime) {
        _acceptedWrite = null
        if (overlay.state === VehicleParametersUpdateOverlay.Idle)
            setState("accepted", VehicleParametersUpdateOverlay.Writing)
        _planSucceeded = false
        _clientLeftWriting = false
        _planFailed = false
        const started = VehicleParameterService.writeParameters(parameters, dateTime, function (errorString, errorCode) {
            overlay._planEnded(errorString, errorCode)
        })
        if (!started) {
            // The refusal has been reported to the callback, which shows it.
            return
        }
        if (!isCurrentOrPendingState(VehicleParametersUpdateOverlay.Rejected))
            setState("write started", VehicleParametersUpdateOverlay.Writing)
    }

    function _planEnded(errorString, errorCode) {
        if (errorCode === VehicleParameterService.NoError) {
            _planSucceeded = true
            _succeedWhenDone()
        } else if (errorCode === VehicleParameterService.ValidationError) {
            setState("plan", VehicleParametersUpdateOverlay.Rejected, errorString)
        } else if (overlay.state === VehicleParametersUpdateOverlay.Failed && _pendingState < 0) {
            _planFailed = true
            overlay.errorString = errorString
        } else {
            _planFailed = true
            setState("plan", VehicleParametersUpdateOverlay.Failed, errorString)
        }
    }

    function _writeRefused() {
        return isCurrentOrPendingState(VehicleParametersUpdateOverlay.Rejected)
                || isCurrentOrPendingState(VehicleParametersUpdateOverlay.UploadFailed)
                || isCurrentOrPendingState(VehicleParametersUpdateOverlay.Failed)
    }

    function _succeedWhenDone() {
        if (!_planSucceeded || !_clientLeftWriting || _writeRefused())
            return
        if (!isCurrentOrPendingState(VehicleParametersUpdateOverlay.Writing))
            return
        DataUpdateService.sendDiagnosticsReport()
        setState("written", VehicleParametersUpdateOverlay.Succeeded)
    }

    text: {
        if (_entry.text === "")
            return ""
        const shown = _(qsTr(_entry.text))
        if (_sayApprovalQueued)
            return shown + "\n" + _approvalQueuedReason + "\n"
                    + _(qsTr("The request for approval waits in the queue and is sent as soon as VALKORN takes it."))
        if (shown.indexOf("%1") < 0)
            return shown
        return shown.arg(errorString !== "" ? errorString : _(qsTr("The reason is unknown; please report this issue.")))
    }
    color: _style.color
    textColor: _style.textColor
    iconSource: _style.icon
    progress: VehicleParameterService.state === VehicleParameterService.Writing ? VehicleParameterService.progress : -1

    onVisibleChanged: {
        if (!visible && state !== VehicleParametersUpdateOverlay.Idle)
            setState("hidden", VehicleParametersUpdateOverlay.Idle)
    }
    onClicked: {
        if (_final)
            setState("clicked", VehicleParametersUpdateOverlay.Idle)
    }

    FloatingAction {
        id: writeAction

        readonly property int currentState: overlay.state

        function setState(tag, state, errorString) { overlay.setState(tag, state, errorString) }
        function state() { return overlay.state }
        function isCurrentOrPendingState(state) { return overlay.isCurrentOrPendingState(state) }

        text: _(qsTr("Write to ECU"))
        color: interfaceStyle.dangerousActionColor
        textColor: interfaceStyle.dangerousActionTextColor
        iconSource: asset("icons/resultok.png")
        enabled: ProfileService.hasRoles(ProfileService.ExpertRole)
                 && !(overlay.screen && overlay.screen.verticalHelpVisible && overlay.screen.verticalHelpVisible())
                 && !overlay.updateRunning
                 && (!overlay.screen || overlay.screen.navigationEnabled !== false)
        onTriggered: {
            if (overlay.screen && overlay.screen.checkIfConfirmationNeeded
                    && overlay.screen.checkIfConfirmationNeeded(undefined, "write"))
                return
            if (overlay.screen && overlay.screen.refuseInvalidEditors && overlay.screen.refuseInvalidEditors())
                return
            overlay.updateStarted()
            const changes = overlay._changes()
            if (changes.length === 0) {
                showSnack(_(qsTr("No parameters were changed, nothing to do.")))
                return
            }
            transitionTimer.stop()
            overlay._transition()
            VehicleParameterService.uploadParameters(changes)
        }
    }

    Timer {
        id: transitionTimer
        interval: overlay.transitionDelayMs
        onTriggered: {
            overlay._transition()
            if (overlay._acceptedWrite)
                overlay._write(overlay._acceptedWrite.parameters, overlay._acceptedWrite.dateTime)
        }
    }

    Timer {
        id: closeTimer
        interval: overlay._duration
        onTriggered: overlay.setState("timeout", VehicleParametersUpdateOverlay.Idle)
    }

    Connections {
        target: VehicleParameterService
        function onDownloadStarted() {
            overlay.setState("downloadStarted", VehicleParametersUpdateOverlay.Downloading)
        }
        function onDownloadFailed(errorString) {
            overlay.setState("downloadFailed", VehicleParametersUpdateOverlay.DownloadFailed, errorString)
        }
        function onUploadStarted() {
            overlay._approvalQueued = false
            overlay.setState("uploadStarted", VehicleParametersUpdateOverlay.Verifying)
        }
        function onApprovalPostponed(reason) {
            overlay._approvalQueuedReason = reason
            overlay._approvalQueued = true
        }
        function onParametersRejected(errorString) {
            // A refused write reports through its own callback.
            if (overlay.isCurrentOrPendingState(VehicleParametersUpdateOverlay.Writing))
                return
            overlay.setState("parametersRejected", VehicleParametersUpdateOverlay.UploadFailed, errorString)
        }
        function onParametersModified(parameters) {
            overlay._editorsDo(function (editor) {
                const parameter = editor.parameter
                if (!parameter)
                    return
                const change = parameters.find(function (candidate) {
                    return candidate.writeEntry === parameter.writingId
                           || candidate.writeEntry === (parameter.writingId >> 8)
                })
                if (change && editor.applyRawValue(change.newValue))
                    parameter.lastChange = Parameter.ModifiedFromModel
            })
            // Values brought into the limits while an identification writes are no answer
            // of the approval.
            if (overlay.isCurrentOrPendingState(VehicleParametersUpdateOverlay.Writing))
                return
            overlay.setState("parametersModified", VehicleParametersUpdateOverlay.Modified)
        }
        function onParametersAccepted(parameters, dateTime) {
            overlay._editorsDo(function (editor) {
                if (editor.parameter)
                    editor.parameter.lastChange = Parameter.ReportedByEcu
            })
            if (transitionTimer.running)
                overlay._acceptedWrite = {"parameters": parameters, "dateTime": dateTime}
            else
                overlay._write(parameters, dateTime)
        }
    }

    Connections {
        target: DtsClient
        enabled: overlay.updateRunning
        function onParametersWritten(rejectedParameterIds) {
            let left = Array.from(rejectedParameterIds)
            overlay._editorsDo(function (editor) {
                const parameter = editor.parameter
                if (!parameter)
                    return
                const describes = function (id) {
                    return id === parameter.readingId || (!!parameter.describesRange && parameter.describesRange(id))
                }
                if (!left.some(describes))
                    return
                parameter.lastChange = Parameter.RejectedByEcu
                overlay.setState("parametersWritten", VehicleParametersUpdateOverlay.Rejected)
                left = left.filter(function (id) { return !describes(id) })
            })
            if (left.length > 0) {
                console.warn(overlay.logging, "no editors found for these rejected parameters:", left)
                overlay.setState("parametersWritten", VehicleParametersUpdateOverlay.Rejected)
            }
        }
        function onStateChanged(newState, oldState) {
            if (oldState !== DtsClient.StateWriting || newState === DtsClient.StateWriting)
                return
            if (!overlay.isCurrentOrPendingState(VehicleParametersUpdateOverlay.Writing) || overlay._writeRefused())
                return
            // Anything but the read-back after the writes means the link went away.
            if (newState !== DtsClient.StateReady && newState !== DtsClient.StateQuerying) {
                if (overlay._planFailed)
                    return
                const reason = DtsClient.sessionError()
                overlay.setState("client", VehicleParametersUpdateOverlay.Failed,
                                 reason !== "" ? reason : _(qsTr("The connection to the control unit was lost.")))
                return
            }
            overlay._clientLeftWriting = true
            overlay._succeedWhenDone()
        }
    }
}
