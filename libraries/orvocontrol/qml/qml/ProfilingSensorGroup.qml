import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// How long the query cycle and its requests take.
SensorGroup {
    name: _(qsTr("Profiling"))

    ProfilingSensor { entryId: EntryId.ProfilingFullCycle }

    ProfilingSensor {
        entryId: profilingEntryId(MessageId.GetStateSummary)
        label: _(qsTr("Read summary state"))
        available: orvo2Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.GetMotorbridgeConfiguration)
        label: _(qsTr("Read motorbridges"))
        available: orvo2Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.CANState)
        label: _(qsTr("Read CAN state"))
        available: orvo2Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.ReceiveTroubleCodeList)
        label: _(qsTr("Read trouble codes"))
        available: orvo2Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.GetFlashState)
        label: _(qsTr("Read flash state"))
        available: orvo2Connected
    }

    ProfilingSensor {
        entryId: profilingEntryId(MessageId.RequestStateSummaryBase)
        label: _(qsTr("Read generic state"))
        available: orvo3Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.ReqStateSummaryApplication)
        label: _(qsTr("Read application state"))
        available: orvo3Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.ReqStateSummaryVehicle)
        label: _(qsTr("Read vehicle state"))
        available: orvo3Connected
    }
    ProfilingSensor {
        entryId: profilingEntryId(MessageId.ReqFlashSummary)
        label: _(qsTr("Read flash state"))
        available: orvo3Connected
    }
}
