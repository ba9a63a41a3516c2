import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// Every power port of an Orvo3 unit as the unit reports it.
SensorGroup {
    name: _(qsTr("New ORVO3 Sensors"))
    available: orvo3Connected

    Sensor { entryId: EntryId.PowerPortSensors }
    Sensor { entryId: EntryId.PowerPort1 }
    Sensor { entryId: EntryId.PowerPort2 }
    Sensor { entryId: EntryId.PowerPort3 }
    Sensor { entryId: EntryId.PowerPort4 }
    Sensor { entryId: EntryId.PowerPort5 }
    Sensor { entryId: EntryId.PowerPort6 }
    Sensor { entryId: EntryId.PowerPort7 }
    Sensor { entryId: EntryId.PowerPort8 }
    Sensor { entryId: EntryId.PowerPort9 }
    Sensor { entryId: EntryId.PowerPort10 }
    Sensor { entryId: EntryId.PowerPort11 }
    Sensor { entryId: EntryId.PowerPort12 }
    Sensor { entryId: EntryId.PowerPort13 }
    Sensor { entryId: EntryId.PowerPort14 }
    Sensor { entryId: EntryId.PowerPort15 }
    Sensor { entryId: EntryId.PowerPort16 }
    Sensor { entryId: EntryId.PowerPort17 }
    Sensor { entryId: EntryId.PowerPort18 }
    Sensor { entryId: EntryId.PowerPort19 }
    Sensor { entryId: EntryId.PowerPort20 }
    Sensor { entryId: EntryId.PowerPort21 }
    Sensor { entryId: EntryId.PowerPort22 }
    Sensor { entryId: EntryId.PowerPort23 }
    Sensor { entryId: EntryId.PowerPort24 }
    Sensor { entryId: EntryId.PowerPort25 }
    Sensor { entryId: EntryId.PowerPort26 }
    Sensor { entryId: EntryId.PowerPort27 }
    Sensor { entryId: EntryId.PowerPort28 }
    Sensor { entryId: EntryId.PowerPort29 }
    Sensor { entryId: EntryId.PowerPortEmergency }
}
