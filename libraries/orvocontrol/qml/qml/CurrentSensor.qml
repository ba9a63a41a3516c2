import QtQml 2.15
import Valkorn.OrvoControl 1.0

// A current measured over the unit's 510 Ω shunt, shown in milliamperes.
Sensor {
    value: typeof rawValue === "number" ? rawValue * 10 / 510 * 1000 : null
    // The language's decimal sign, without group separators.
    valueText: typeof value === "number" ? value.toFixed(1).replace(".", Qt.locale().decimalPoint) : ""
    unit: "mA"
}
