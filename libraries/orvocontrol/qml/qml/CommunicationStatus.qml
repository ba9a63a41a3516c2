import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The unit's CAN buses and the radio link to it.
SensorGroup {
    name: _(qsTr("Communication"))

    Sensor {
        entryId: EntryId.CANStateErrorLTP1
        label: _(qsTr("Error Status CAN1"))
        valueText: ""
        status: value === 0 ? Status.Good : Status.Warning
    }
    Sensor {
        entryId: EntryId.CANStateErrorLTP2
        label: _(qsTr("Error Status CAN2"))
        valueText: ""
        status: value === 0 ? Status.Good : Status.Warning
    }
    Sensor {
        entryId: EntryId.SignalStrength
        available: typeof value === "number" && value >= 0
        unit: "%"
        status: DiscoveryService.signalStatus(value)
    }
}
