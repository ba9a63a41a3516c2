import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The time left of a teaching window. The raw value is the window's end in seconds since
// 1970; a window stays on show for 5 s after its end, so that the user sees it run out.
Sensor {
    // Changing it makes the value be computed again; the calibration clock sets it.
    property int now: 0
    property int topic: TeachableTopic.TelescopeParameters

    readonly property bool windowOpen: available && typeof rawValue === "number" && rawValue > 0
                                       && rawValue + 5 > now

    function isActive() {
        return value !== null && value !== undefined
    }

    entryId: EntryId.TeachingTimeout + topic
    value: windowOpen ? Math.max(0, rawValue - Math.floor(Date.now() / 1000)) : null
    valueText: {
        if (!isActive())
            return qsTr("idle")
        const seconds = value % 60
        return Math.floor(value / 60) + ":" + (seconds < 10 ? "0" : "") + seconds
    }
    unit: "min"
}
