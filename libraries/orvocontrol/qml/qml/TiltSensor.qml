import QtQml 2.15
import Valkorn.OrvoControl 1.0

// An inclination the unit reports in tenths of a degree.
Sensor {
    readonly property bool isNumber: typeof value === "number" && !isNaN(value)

    value: typeof rawValue === "number" ? rawValue / 10 : NaN
    valueText: isNumber ? String(Math.round(value)) : qsTr("n/a")
    unit: isNumber ? "°" : ""
}
