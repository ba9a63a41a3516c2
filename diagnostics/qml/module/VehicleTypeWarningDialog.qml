import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0
import "qrc:/imports/Valkorn/OrvoControl/qml/vehicleselection.js" as Texts

// Asks before a change of the body type or the equipment id, which the unit takes at once and
// which makes the program reconnect. The chosen write runs once the dialog has gone, and
// shows its steps on the parameter screen's write overlay.
GenericWarningDialog {
    id: dialog

    // The editor whose change needs the confirmation.
    property var editor: null
    // The write overlay's action, through which the dialog drives the overlay.
    property var updateAction: null
    property bool stopClientOnIdle: false

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicletypewarningdialog"
    }

    readonly property bool _overlayIdle: !!updateAction && updateAction.currentState === VehicleParametersUpdateOverlay.Idle
    readonly property var _parameter: editor ? editor.parameter : null
    readonly property bool _equipmentId: !!_parameter && _parameter.readingId === EntryId.ConfigGetEquipmentId
    readonly property bool _reset: _equipmentId && !!editor && editor.isEmpty()
    property var _pending: null
    property string _pendingDeviceId

    function actionPending() {
        return _pending !== null
    }

    // Parameter titles come with the downloaded definitions; the message is rich text.
    function _name() {
        const title = _parameter ? String(_parameter.title || "").trim() : ""
        if (title !== "")
            return title
        return "0x" + (_parameter ? _parameter.readingId : 0).toString(16)
    }

    function _refresh() {
        const name = _name()
        title = _reset ? _(qsTr("Reset to factory settings")) : _(qsTr("Change %1")).arg(name)
        const question = _reset ? _(qsTr("Ready to reset the attached control unit to its factory settings?"))
                                : _(qsTr("Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type."))
                                  .arg("\"" + Texts.escapeHtml(name) + "\"")
        message = question + "<br><br>"
                + _(qsTr("Proceed with the update only <strong>if you are absolutely sure</strong> that you are aware about the operation's result.<br><br>After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state."))
        messageFormat = Text.RichText
        proceedAction.text = _reset ? _(qsTr("Reset")) : _(qsTr("Change %1")).arg(name)
        actions = [cancelChoice, proceedAction]
    }

    function _changeOf(origin, readId, writeId, newValue, oldValue) {
        const change = {"valueOrigin": origin, "readEntry": readId, "writeEntry": writeId, "newValue": newValue}
        if (oldValue !== undefined)
            change.oldValue = oldValue
        return change
    }

    // The write that the proceed button chose, with what the editor held when it was pressed.
    function _chooseWrite() {
        const parameter = _parameter
        if (_reset) {
            const changes = [
                _changeOf(Parameter.ResetIdentication, EntryId.ConfigGetEquipmentId, EntryId.ConfigSetEquipmentId,
                          DtsClient.defaultEquipmentId()),
                _changeOf(Parameter.ResetIdentication, EntryId.ConfigGetNumberPlate, EntryId.ConfigSetNumberPlate,
                          DtsClient.defaultNumberPlate()),
            ]
            if (DtsClient.diagnosticsProtocol !== DiagnosticsProtocol.Orvo2)
                changes.push(_changeOf(Parameter.ResetIdentication, EntryId.ParameterBodyType, EntryId.ParameterBodyType,
                                       BodyType.NoBody))
            return {"identification": false, "reset": true, "changes": changes}
        }
        if (_equipmentId)
            return {"identification": true, "equipmentId": String(editor.newValue())}
        const newValue = editor.newValue()
        return {"identification": false, "reset": false, "changes": [
            _changeOf(parameter.lastChange, parameter.readingId, parameter.writingId,
                      parameter.unscale ? parameter.unscale(newValue) : newValue, editor.oldValue())]}
    }

    function _runPending() {
        const write = _pending
        _pending = null
        if (!write || !updateAction)
            return
        updateAction.setState("vehicle type", VehicleParametersUpdateOverlay.Writing)
        const callback = function (errorString, errorCode) {
            if (errorCode === VehicleParameterService.VehicleNotFoundError) {
                dialog.stopClientOnIdle = false
                dialog.updateAction.setState("vehicle type", VehicleParametersUpdateOverlay.DownloadFailed, errorString)
            } else if (errorCode !== VehicleParameterService.NoError) {
                dialog.updateAction.setState("vehicle type", VehicleParametersUpdateOverlay.Failed, errorString)
            } else {
                dialog.updateAction.setState("vehicle type", VehicleParametersUpdateOverlay.Succeeded)
            }
        }
        let started = false
        if (write.identification) {
            // No number plate: the one the unit holds stays.
            started = VehicleParameterService.writeIdentification(write.equipmentId, null, callback)
            console.info(logging, started ? "resetting identification" : "not resetting identification")
        } else {
            started = VehicleParameterService.writeParameters(write.changes, new Date(), callback)
            console.info(logging, started ? "writing parameters" : "not writing parameters")
        }
        stopClientOnIdle = started
    }

    function _restoreEditor() {
        if (editor)
            editor.setValue(editor.oldValue())
    }

    Component.onCompleted: {
        if (cancelAction)
            cancelAction.enabled = false
    }
    onEnabledChanged: {
        if (enabled)
            _refresh()
    }
    onCancelled: _restoreEditor()
    onVisibleChanged: {
        if (!visible)
            Qt.callLater(_runPending)
    }

    Action {
        id: cancelChoice
        text: _(qsTr("Cancel"))
        enabled: dialog._overlayIdle
        onTriggered: dialog.cancel("Cancel")
    }

    Action {
        id: proceedAction
        enabled: dialog._overlayIdle
        onTriggered: {
            dialog._pending = dialog._chooseWrite()
            dialog._pendingDeviceId = DtsClient.deviceId
            dialog.hide("proceed")
        }
    }

    Connections {
        target: dialog.updateAction
        function onCurrentStateChanged() {
            if (dialog.updateAction.currentState !== VehicleParametersUpdateOverlay.Idle)
                return
            dialog._pending = null
            if (!dialog.stopClientOnIdle)
                return
            console.info(dialog.logging, "disconnecting from ECU after parameters have been reset")
            dialog.stopClientOnIdle = false
            DtsClient.stopClient()
        }
    }

    Connections {
        target: DtsClient
        function onDeviceIdChanged() {
            if (dialog._pending === null)
                return
            console.warn(dialog.logging, "discarding pending update")
            dialog._pending = null
        }
    }
}
