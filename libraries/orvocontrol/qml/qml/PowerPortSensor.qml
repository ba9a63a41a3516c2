import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// A power output of the unit: a motor bridge on Orvo2 units, a power port on Orvo3 units.
// Models set both ids and their own availability; which id is read follows the unit.
Sensor {
    property int motorBridgeId: EntryId.None
    property int powerPortId: EntryId.None
    property int powerPortUsage: PowerPortUsage.BothSides
    property bool available: true
    property int minimumCurrent: typeof minimumCurrentValue === "number" ? minimumCurrentValue : 50
    property int maximumCurrent: typeof maximumCurrentValue === "number" ? maximumCurrentValue : 1500
    property bool isAnalog: false

    readonly property bool isPowerPort: !!entry && entry.lowSideEnabled !== undefined
    readonly property bool isMotorBridge: !!entry && entry.config !== undefined && entry.current !== undefined
    readonly property int powerStatus: {
        if (isMotorBridge) {
            const status = entry.powerPortStatus !== undefined ? entry.powerPortStatus : entry.powerStatus
            return status !== undefined ? status : MotorBridgeEntry.Undefined
        }
        if (!isPowerPort)
            return MotorBridgeEntry.Undefined
        const highUsed = (powerPortUsage & PowerPortUsage.HighSide) !== 0
        const lowUsed = (powerPortUsage & PowerPortUsage.LowSide) !== 0
        const on = (!highUsed || entry.highSideEnabled) && (!lowUsed || entry.lowSideEnabled) && (highUsed || lowUsed)
        return on ? MotorBridgeEntry.On : MotorBridgeEntry.Off
    }
    readonly property bool idleAndOff: isPowerPort && powerStatus === MotorBridgeEntry.Off
                                       && entry.current < minimumCurrent

    function sideText() {
        if (powerPortUsage !== PowerPortUsage.BothSides || entry.highSideEnabled === entry.lowSideEnabled)
            return ""
        return entry.highSideEnabled ? qsTr("high") : qsTr("low")
    }

    function portText() {
        if ((powerPortUsage & PowerPortUsage.BothSides) === 0)
            return ""
        if (idleAndOff)
            return qsTr("off")
        const dutyCycle = isAnalog && powerStatus === MotorBridgeEntry.On
                ? Math.round(entry.powerCycle * 100) + "% " : ""
        return (dutyCycle + sideText() + "\t" + entry.current).trim()
    }

    entryId: orvo3Connected ? powerPortId : motorBridgeId
    Sensor.available: entryId !== EntryId.None && available

    valueText: {
        if (isMotorBridge)
            return String(entry.current)
        if (isPowerPort)
            return portText()
        return value !== undefined && value !== null ? String(value) : ""
    }
    status: {
        if (isMotorBridge) {
            if (entry.current < minimumCurrent)
                return Status.Inactive
            return entry.current < maximumCurrent ? Status.Good : Status.Failing
        }
        if (!isPowerPort)
            return Status.Unknown
        if (entry.lowSideEnabled)
            return statusFromCurrent({blocking: blocking, entry: entry}, minimumCurrent, maximumCurrent)
        return entry.current > minimumCurrent ? Status.Failing : Status.Inactive
    }
    unit: idleAndOff ? "" : "mA"
}
