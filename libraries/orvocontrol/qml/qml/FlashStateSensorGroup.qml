import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The unit's flash storage of its variables; Orvo3 units report it from revision 466 on.
SensorGroup {
    name: _(qsTr("Flash State"))
    available: orvo2Connected || svnRevision >= 466

    Sensor {
        entryId: EntryId.FlashStateSelectedPage
        available: orvo3Connected
    }
    Sensor {
        entryId: EntryId.FlashStateInitialized
        available: orvo3Connected
    }
    Sensor {
        entryId: EntryId.FlashStateOperatingStatus
        available: orvo2Connected
    }
    Sensor { entryId: EntryId.FlashStateLeftSectorStatus }
    Sensor { entryId: EntryId.FlashStateRightSectorStatus }
    Sensor { entryId: EntryId.FlashStateCurrentSectorUsage }
    Sensor { entryId: EntryId.FlashStateWriteErrorCount }
    Sensor { entryId: EntryId.FlashStateTransferCount }
    Sensor {
        entryId: EntryId.FlashStateInconsistencyCount
        available: orvo2Connected
    }
    Sensor {
        entryId: EntryId.FlashStateVariableSyncCount
        available: orvo3Connected
    }
}
