import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The lamps of the body's CAN control panel; hidden unless a structure file shows them.
SensorGroup {
    readonly property bool shown: available

    name: _(qsTr("Operational Feedback (CAN)"))
    available: false

    Sensor {
        entryId: EntryId.HlwLedUnderrunProtection
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedAddonLock
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedAxleSupport
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedBoom
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedWeighingDevice
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedFireDepartment
        available: shown && isRollOffTipper
    }
    Sensor {
        entryId: EntryId.HlwLedCrane
        available: shown && isRollOffTipper
    }

    Sensor {
        entryId: EntryId.SkxLedAxleSupport
        available: shown && isSkipHandler
    }
    Sensor {
        entryId: EntryId.SkxLedBke
        available: shown && isSkipHandler
    }
    Sensor {
        entryId: EntryId.SkxLedBoom
        available: shown && isSkipHandler
    }
    Sensor {
        entryId: EntryId.SkxLedTrailerTippingUnit
        available: shown && isSkipHandler
    }

    Sensor {
        entryId: EntryId.TwxLedTipping
        available: shown && isThreeWayTipper
    }
    Sensor {
        entryId: EntryId.TwxLedUnderrunProtection
        available: shown && isThreeWayTipper
    }
    Sensor {
        entryId: EntryId.TwxLedRearWall
        available: shown && isThreeWayTipper
    }
    Sensor {
        entryId: EntryId.TwxLedWallglidy
        available: shown && isThreeWayTipper
    }
}
