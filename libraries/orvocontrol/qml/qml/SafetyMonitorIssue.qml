import QtQml 2.15
import Valkorn.OrvoControl 1.0

// One bit of the safety monitors' status words: the issue stands while either monitor
// reports it.
KnownIssue {
    property int failureStatus: Status.Failing
    required property int safetyStatusMask

    readonly property Sensor monitorA: root.sensors.safetyStatusA || null
    readonly property Sensor monitorB: root.sensors.safetyStatusB || null

    function monitorState(sensor) {
        const word = sensor && typeof sensor.value === "number" ? sensor.value : 0
        return (word & safetyStatusMask) === safetyStatusMask ? 1 : 0
    }

    sensors: [monitorA, monitorB].filter(sensor => sensor !== null)
    severity: failureStatus === Status.Failing ? 100 : 50
    status: monitorState(monitorA) || monitorState(monitorB) ? failureStatus : Status.Good
}
