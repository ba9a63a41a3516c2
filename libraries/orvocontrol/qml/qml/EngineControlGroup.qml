import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// What the body asks of the truck's engine, and what the truck reports back.
SensorGroup {
    name: _(qsTr("Engine Control"))
    available: orvo3Connected

    Sensor { entryId: EntryId.TruckCurrentVehicleSpeed }
    Sensor {
        entryId: EntryId.TruckCurrentEngineSpeed
        invalidValue: 0xffffffff
    }
    Sensor { entryId: EntryId.TruckRequestedEngineSpeed }
    // The unit does not fill it.
    Sensor {
        entryId: EntryId.TruckEngineActive
        available: false
    }
    Sensor { entryId: EntryId.TruckMotorStartActive }
    Sensor { entryId: EntryId.TruckMotorStopActive }
    Sensor { entryId: EntryId.EngineSpeedRequest }
}
