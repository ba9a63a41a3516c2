import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0

// The teach-in buttons of an Orvo3 body and the uncoupling of its remote control, each
// with a hint; the window's filter hides those that match neither text.
Column {
    id: column

    property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    // The parameter screen's uncoupling overlay, which the uncoupling drives.
    property var uncouplingOverlay: null
    readonly property var filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null
    readonly property bool peerPaired: !!peerAddress.value

    readonly property var topics: [
        {"topic": 1, "sensor": "teachingTimeoutTelescope", "part": qsTr("the hook arm"),
         "start": qsTr("Start calibration of hook arm"), "run": qsTr("Calibrating the hook arm: %1"),
         "hint": qsTr("Calibration is needed before using the hook arm."),
         "steps": [qsTr("Step 1: Extend the hook arm until the final position is reached."),
                   qsTr("Step 2: Retract the hook arm until the final position is reached.")]},
        {"topic": 2, "sensor": "teachingTimeoutUnderrunProtection", "part": qsTr("the underrun protection"),
         "start": qsTr("Start calibration of underrun protection"),
         "run": qsTr("Calibrating the underrun protection: %1"),
         "hint": qsTr("Calibration is needed before using the underrun protection."),
         "steps": [qsTr("Step 1: Extend the underrun protection until the final position is reached."),
                   qsTr("Step 2: Retract the underrun protection until the final position is reached.")]},
        {"topic": 3, "sensor": "teachingTimeoutRearWall", "part": qsTr("the rear wall"),
         "start": qsTr("Start calibration of rear wall"), "run": qsTr("Calibrating the rear wall: %1"),
         "hint": qsTr("Calibration is needed before opening and closing the rear wall."),
         "steps": [qsTr("Step 1: Open the rear wall until the final position is reached."),
                   qsTr("Step 2: Close the rear wall until the final position is reached.")]},
    ]

    function sensorFor(entry) {
        return vehicleModel && vehicleModel.sensors ? vehicleModel.sensors[entry.sensor] || null : null
    }

    // A teaching window is open while the unit reports a valid remaining time.
    function windowOpen(sensor) {
        return !!sensor && sensor.value !== undefined && sensor.value !== null
               && !sensor.isInvalidValue(sensor.value)
    }

    function buttonText(entry, sensor) {
        if (!windowOpen(sensor))
            return _(entry.start)
        return _(entry.run).arg(Number(sensor.value) === 0 ? _(qsTr("done")) : sensor.valueText + " min")
    }

    function instructions(entry) {
        return [_(qsTr("Please perform the following steps to calibrate %1:").arg(entry.part)), ""]
            .concat(entry.steps.map(function (step) { return _(step) }))
            .concat([_(qsTr("Step 3: Repeat step 1 and 2.")), _(qsTr("Step 4: Switch off the ignition.")),
                     _(qsTr("Step 5: Switch on the ignition again."))])
            .join("\n")
    }

    function matchesFilter(texts) {
        if (!filterRegExp)
            return true
        return texts.some(function (text) { return filterRegExp.test(text) })
    }

    function startCalibration(entry) {
        const sensor = sensorFor(entry)
        const remaining = function () {
            const current = column.sensorFor(entry)
            return column.windowOpen(current) ? _(qsTr("Remaining time: %1 min")).arg(current.valueText) : ""
        }
        genericAdviceDialog.popup(instructions(entry), {"extraText": remaining()})
        genericAdviceDialog.extraText = Qt.binding(remaining)
        if (!windowOpen(sensor))
            DtsClient.teach(entry.topic)
    }

    spacing: 9.6

    Sensor {
        id: peerAddress
        entryId: EntryId.FlashStateBluetoothAddressPeer
    }

    Repeater {
        model: column.topics
        delegate: Column {
            id: cell
            required property var modelData
            readonly property var sensor: column.sensorFor(modelData)

            objectName: "calibration" + modelData.topic
            width: column.width
            visible: column.matchesFilter([button.text, hint.text])

            PushButton {
                id: button
                objectName: "calibrationButton"
                width: parent.width
                enabled: !!cell.sensor && cell.sensor.available
                text: column.buttonText(cell.modelData, cell.sensor)
                onClicked: column.startCalibration(cell.modelData)
            }
            TextBase {
                id: hint
                x: 9.6
                width: parent.width - 2 * 9.6
                bottomPadding: 14.4
                wrapMode: Text.WordWrap
                font.pixelSize: spr(12.8)
                text: _(cell.modelData.hint)
            }
        }
    }

    Column {
        objectName: "uncoupling"
        width: column.width
        visible: column.matchesFilter([uncoupleButton.text, uncoupleHint.text])

        PushButton {
            id: uncoupleButton
            objectName: "uncoupleButton"
            width: parent.width
            enabled: column.peerPaired
            // Translated once, not by the retranslation wrapper.
            text: qsTr("Uncouple remote control")
            onClicked: {
                if (column.uncouplingOverlay)
                    column.uncouplingOverlay.state = UncouplingOverlay.Uncoupling
                DtsClient.uncoupleRemoteControl()
            }
            onEnabledChanged: {
                if (!enabled && column.uncouplingOverlay && column.uncouplingOverlay.state === UncouplingOverlay.Uncoupling)
                    column.uncouplingOverlay.state = UncouplingOverlay.Finished
            }
        }
        TextBase {
            id: uncoupleHint
            x: 9.6
            width: parent.width - 2 * 9.6
            bottomPadding: 14.4
            wrapMode: Text.WordWrap
            font.pixelSize: spr(12.8)
            text: _(qsTr("Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before."))
        }
    }
}
