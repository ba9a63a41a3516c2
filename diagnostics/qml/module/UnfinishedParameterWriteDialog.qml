import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// Tells, when a unit connects, that a change of its parameters was begun and not finished
// (the program ended, the link was lost or the unit refused it): each changed value with its
// old and new value and what the unit holds of it, and what VALKORN knows of the change.
// Offers to finish it (sent for approval and written again, as the parameter screen does,
// whose write overlay then shows the steps) or to drop it (VALKORN is then told the values
// the unit holds). Later asks again at the next connection, or when the user selects the
// connected unit again.
GenericWarningDialog {
    id: dialog

    // The write overlay's action of the parameter screen.
    property var updateAction: null
    // The screen a finish shows; none where the write overlay is always in sight.
    property int parametersScreenId: -1
    // The change as VehicleParameterService.unfinishedWriteFound gives it.
    property var write: null
    // Dropping would leave VALKORN without values the unit may hold: this says why.
    property string _dropWarning: ""

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.unfinishedparameterwritedialog"
    }

    readonly property bool _overlayIdle: !updateAction || updateAction.currentState === VehicleParametersUpdateOverlay.Idle
    readonly property bool _mayFinish: !!write && write.canFinish && ProfileService.hasRoles(ProfileService.ExpertRole)

    function _holdingText(row) {
        switch (row.holding) {
        case "new":
            return _(qsTr("the control unit holds the new value"))
        case "old":
            return _(qsTr("the control unit holds the old value"))
        case "other":
            return _(qsTr("the control unit holds %1")).arg(row.unitValue)
        }
        return _(qsTr("not read from the control unit"))
    }

    function _rowsText() {
        const rows = write.values || []
        return rows.map(function (row) {
            return "• " + _(qsTr("%1: %2 → %3 (%4)")).arg(row.title).arg(row.oldValue).arg(row.newValue)
                                                    .arg(_holdingText(row))
        }).join("\n")
    }

    function _heldText() {
        const changed = (write.values || []).length
        if (write.held === 0 && write.unknown === 0)
            return _(qsTr("The control unit holds none of the changed values."))
        if (write.unknown === 0)
            return _(qsTr("The control unit holds %1 of the %2 changed values.")).arg(write.held).arg(changed)
        return ""
    }

    function _approvalText() {
        switch (write.approval) {
        case 1:
            if (write.approvedNotHeld.length > 0)
                return _(qsTr("VALKORN has approved values that the control unit does not hold: %1."))
                        .arg(write.approvedNotHeld.join(", "))
            return _(qsTr("VALKORN has approved it."))
        case 2:
            if (write.held > 0)
                return _(qsTr("Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds."))
            return _(qsTr("Its request for approval waits and is not sent until the control unit has the values."))
        }
        return _(qsTr("It was sent to VALKORN for approval; whether VALKORN received it is not known."))
    }

    // What a drop leaves VALKORN knowing, as VehicleParameterService.dropUnfinishedWrite does it.
    function _dropText() {
        const told = (write.approval === 1 && write.notHeld > 0) || (write.approval === 2 && write.held > 0)
                || (write.approval === 0 && write.held + write.notHeld > 0)
        if (told)
            return _(qsTr("Dropped, VALKORN is told the values the control unit holds."))
        if (write.approval === 2)
            return _(qsTr("Dropped, its request for approval is withdrawn."))
        return ""
    }

    function _questionText() {
        if (_mayFinish)
            return _(qsTr("Finish it now (it is sent for approval and written again), or drop it?"))
        const question = _(qsTr("Drop it now, or decide at the next connection?"))
        if (write.canFinish && !ProfileService.hasRoles(ProfileService.ExpertRole))
            return _(qsTr("Only a user with the expert role can finish it.")) + "\n" + question
        return question
    }

    function _refresh() {
        if (!write)
            return
        if (_dropWarning !== "") {
            message = _dropWarning + "\n\n" + _(qsTr("Drop it all the same?"))
            actions = [laterAction, dropAnywayAction]
            return
        }
        const parts = [_(qsTr("A change of this control unit's parameters, begun on %1, was not finished."))
                       .arg(Qt.formatDateTime(write.begun, Qt.DefaultLocaleShortDate))]
        const rows = _rowsText()
        if (rows !== "")
            parts.push(rows)
        const held = _heldText()
        parts.push(held !== "" ? held + "\n" + _approvalText() : _approvalText())
        const drop = _dropText()
        parts.push(drop !== "" ? drop + "\n" + _questionText() : _questionText())
        message = parts.join("\n\n")
        actions = [laterAction, dropAction, finishAction]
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

    function _drop(untold) {
        const id = write.id
        const result = VehicleParameterService.dropUnfinishedWrite(id, untold)
        if (result.ask) {
            console.info(dialog.logging, "dropping would leave VALKORN untold:", result.text)
            _dropWarning = result.text
            _refresh()
            return
        }
        hide("drop")
        if (!result.dropped)
            showSnack(result.text)
    }

    title: _(qsTr("Parameter change not finished"))
    actions: [laterAction, dropAction, finishAction]
    cancelAction: laterAction

    onEnabledChanged: {
        if (enabled)
            _refresh()
        else
            _dropWarning = ""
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
        onTriggered: dialog._drop(false)
    }

    Action {
        id: dropAnywayAction
        objectName: "dropAnywayAction"
        text: _(qsTr("Drop all the same"))
        enabled: dialog._overlayIdle
        onTriggered: dialog._drop(true)
    }

    Action {
        id: finishAction
        objectName: "finishAction"
        text: _(qsTr("Finish"))
        enabled: dialog._overlayIdle && dialog._mayFinish
        onTriggered: dialog._finish()
    }

    Connections {
        target: VehicleParameterService
        function onUnfinishedWriteFound(write) {
            console.info(dialog.logging, "unfinished parameter change", write.id, "for", write.equipmentId)
            dialog._dropWarning = ""
            dialog.write = write
            if (dialog.enabled)
                dialog._refresh()
            else
                dialog.show("unfinished")
        }
        function onUnfinishedWriteCompleted(write) {
            console.info(dialog.logging, "unfinished parameter change", write.id, "found whole in the unit")
            showSnack(write.approval === 1
                      ? _(qsTr("The change of this control unit's parameters begun on %1 was found whole in the control unit."))
                        .arg(Qt.formatDateTime(write.begun, Qt.DefaultLocaleShortDate))
                      : _(qsTr("The change of this control unit's parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN."))
                        .arg(Qt.formatDateTime(write.begun, Qt.DefaultLocaleShortDate)))
        }
    }

    // Asked only while its unit is connected.
    Connections {
        target: DtsClient
        function onDeviceIdChanged() {
            if (dialog.enabled)
                dialog.hide("disconnected")
        }
    }
}
