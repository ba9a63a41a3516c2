import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// Tells, when a unit connects, that a change of its parameters was begun and not finished
// (the program ended, the link was lost or the unit refused it), what became of it, and
// offers to finish it (sent for approval and written again, as the parameter screen does,
// whose write overlay then shows the steps) or to drop it. Later asks again at the next
// connection.
GenericWarningDialog {
    id: dialog

    // The write overlay's action of the parameter screen.
    property var updateAction: null
    // The screen a finish shows; none where the write overlay is always in sight.
    property int parametersScreenId: -1
    // The change as VehicleParameterService.unfinishedWriteFound gives it.
    property var write: null

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.unfinishedparameterwritedialog"
    }

    readonly property bool _overlayIdle: !updateAction || updateAction.currentState === VehicleParametersUpdateOverlay.Idle
    readonly property int _shownNames: 6

    // Texts come padded, switches as numbers or booleans.
    function _same(a, b) {
        if (typeof a === "string" || typeof b === "string") {
            const bare = function (text) { return String(text).replace(/[\s\u0000]+$/, "").replace(/^\s+/, "") }
            return bare(a) === bare(b)
        }
        return a == b
    }

    // The values the user changed (an Orvo3 unit is sent every value), by their titles where
    // the vehicle model knows them.
    function _names() {
        const model = ProfileService.vehicleModel
        const changed = (write.parameters || []).filter(function (change) {
            return change.oldValue === undefined || !_same(change.oldValue, change.newValue)
        })
        const names = changed.map(function (change) {
            const parameter = model ? model.parameterById(change.writeEntry) : null
            const title = parameter ? String(parameter.title || "").trim() : ""
            return title !== "" ? title : "0x" + Number(change.readEntry).toString(16)
        })
        let text = names.slice(0, _shownNames).join(", ")
        if (names.length > _shownNames)
            text += " " + _(qsTr("and %n more", "", names.length - _shownNames))
        return text
    }

    function _progressText() {
        if (write.written > 0)
            return _(qsTr("The control unit confirmed %1 of its %2 writes.")).arg(write.written).arg(write.planned)
        return _(qsTr("The control unit has confirmed none of it."))
    }

    function _approvalText() {
        switch (write.approval) {
        case 1:
            return _(qsTr("VALKORN has approved it."))
        case 2:
            return _(qsTr("Its request for approval waits and is not sent until the control unit has the values."))
        }
        return _(qsTr("It was sent to VALKORN for approval; whether VALKORN received it is not known."))
    }

    function _refresh() {
        if (!write)
            return
        const names = _names()
        message = _(qsTr("A change of this control unit's parameters, begun on %1, was not finished."))
                  .arg(Qt.formatDateTime(write.begun, Qt.DefaultLocaleShortDate))
                + (names !== "" ? "\n" + _(qsTr("Changed values: %1")).arg(names) : "")
                + "\n" + _progressText() + "\n" + _approvalText() + "\n\n"
                + _(qsTr("Finish it now (it is sent for approval and written again), or drop it?"))
    }

    function _finish() {
        const id = write.id
        hide("finish")
        if (parametersScreenId >= 0)
            Navigator.selectScreen(parametersScreenId)
        Qt.callLater(function () {
            if (!VehicleParameterService.finishUnfinishedWrite(id))
                showSnack(_(qsTr("The unfinished change belongs to another control unit.")))
        })
    }

    function _drop() {
        const id = write.id
        hide("drop")
        const failure = VehicleParameterService.dropUnfinishedWrite(id)
        if (failure !== "")
            showSnack(failure)
    }

    title: _(qsTr("Parameter change not finished"))
    actions: [laterAction, dropAction, finishAction]
    cancelAction: laterAction

    onEnabledChanged: {
        if (enabled)
            _refresh()
    }

    Action {
        id: laterAction
        objectName: "laterAction"
        text: _(qsTr("Later"))
        onTriggered: dialog.hide("later")
    }

    Action {
        id: dropAction
        objectName: "dropAction"
        text: _(qsTr("Drop"))
        enabled: dialog._overlayIdle
        onTriggered: dialog._drop()
    }

    Action {
        id: finishAction
        objectName: "finishAction"
        text: _(qsTr("Finish"))
        enabled: dialog._overlayIdle && ProfileService.hasRoles(ProfileService.ExpertRole)
                 && !!dialog.write && DtsClient.equipmentNumber === dialog.write.equipmentId
        onTriggered: dialog._finish()
    }

    Connections {
        target: VehicleParameterService
        function onUnfinishedWriteFound(write) {
            console.info(dialog.logging, "unfinished parameter change", write.id, "for", write.equipmentId)
            dialog.write = write
            if (dialog.enabled)
                dialog._refresh()
            else
                dialog.show("unfinished")
        }
    }

    // Asked only while its unit is connected.
    Connections {
        target: DtsClient
        function onEquipmentNumberChanged() {
            if (dialog.enabled && (!dialog.write || DtsClient.equipmentNumber !== dialog.write.equipmentId))
                dialog.hide("disconnected")
        }
    }
}
