import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The arm's and telescope's inclinations and the current that moves the main arm.
SensorGroup {
    name: _(qsTr("Arm Operations"))
    available: orvo3Connected

    Sensor { entryId: EntryId.InclinationValueArm }
    Sensor { entryId: EntryId.InclinationBaseArm }
    Sensor { entryId: EntryId.RegulatedCurrentMainArm }
    Sensor { entryId: EntryId.InclinationValueTelescope }
    Sensor { entryId: EntryId.InclinationBaseTelescope }
}
