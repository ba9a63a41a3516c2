import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// Sequence control, fast lowering and collecting, and the oil pressure.
SensorGroup {
    name: _(qsTr("Comfort Functions"))

    function hasPressureSensor(sensor) {
        return orvo2Connected && !!sensor && sensor.available
    }

    Sensor {
        entryId: EntryId.SequenceControlActive
        available: orvo3Connected
    }
    Sensor {
        entryId: EntryId.FastLoweringActive
        available: orvo3Connected && isRollOffTipperFacelift
    }
    Sensor {
        entryId: EntryId.FastCollectActive
        available: orvo3Connected && isRollOffTipperFacelift
    }
    Sensor {
        entryId: EntryId.OilPressureSensor1
        available: orvo3Connected
        invalidValue: 0xffff
    }
    Sensor {
        entryId: EntryId.OilPressureSensor2
        available: orvo3Connected
        invalidValue: 0xffff
    }

    // On Orvo2 units the pressure comes from a sensor input that the body's model names.
    Sensor {
        readonly property var physical: typeof oilPressureSensor1 !== "undefined" ? oilPressureSensor1 : null
        available: hasPressureSensor(physical)
        label: physical ? physical.label : qsTr("n/a")
        value: physical ? physical.pressure : null
        status: physical ? physical.status : Status.Unknown
        unit: "bar"
    }
    Sensor {
        readonly property var physical: typeof oilPressureSensor2 !== "undefined" ? oilPressureSensor2 : null
        available: hasPressureSensor(physical)
        label: physical ? physical.label : qsTr("n/a")
        value: physical ? physical.pressure : null
        status: physical ? physical.status : Status.Unknown
        unit: "bar"
    }
}
