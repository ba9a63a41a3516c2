import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The unit's supply: both clamps' voltages and the current it draws.
SensorGroup {
    name: _(qsTr("Power Supply"))

    Sensor {
        id: clamp15Voltage
        entryId: EntryId.StateMeanVoltageKl15LTP
        label: _(qsTr("Clamp 15, Voltage"))
        status: statusFromValue(clamp15Voltage, 21, 32)
    }

    Sensor {
        id: clamp30Voltage
        entryId: EntryId.StateMeanVoltageKl30LTP
        label: _(qsTr("Clamp 30, Voltage"))
        status: statusFromValue(clamp30Voltage, 21, 32)
    }

    Sensor {
        id: clamp30Current
        entryId: EntryId.StateMeanCurrentKl30LTP
        status: orvo3Connected ? statusFromValue(clamp30Current, 0, 5.0) : statusFromValue(clamp30Current, 0, 0.6)
    }

    KnownIssue {
        label: _(qsTr("Power Supply"))
        description: _(qsTr("There are issues with the power supply for this body."))
        sensors: [clamp15Voltage, clamp30Voltage, clamp30Current]
    }
}
