import QtQml 2.15
import Valkorn.OrvoControl 1.0

// A digital input or output: on/off, or the state the unit measured on the pin.
Sensor {
    readonly property bool isSwitch: typeof value === "boolean"
    readonly property var pinState: entry && entry.status !== undefined ? entry.status : value
    readonly property bool hasVoltage: !isSwitch && !!entry && typeof entry.voltage === "number"

    function stateText(state) {
        if (state === undefined || state === null)
            return missingValueText()
        const texts = [qsTr("open"), qsTr("low"), qsTr("high"), qsTr("error")]
        const number = Number(state)
        return number >= 0 && number < texts.length && Number.isInteger(number)
                ? texts[number] : qsTr("unknown: %1").arg(state)
    }

    valueText: {
        if (isSwitch)
            return value ? qsTr("on") : qsTr("off")
        const text = stateText(pinState)
        return hasVoltage && entry ? text + ", " + entry.voltage.toFixed(2).replace(".", Qt.locale().decimalPoint) : text
    }
    unit: hasVoltage ? "V" : ""
}
