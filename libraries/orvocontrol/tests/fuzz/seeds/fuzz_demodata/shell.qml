import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The shell's demo trucks: an Orvo2 and an Orvo3 unit, an Orvo2 unit that was never
// identified (its equipment id and plate are the placeholders), and one whose plate is markup.
DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:03:35:01"
        licensePlate: "M-QV 3501"
        equipmentId: "shell orvo2"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: orvo2State
        DemoState {
            id: orvo2State
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.5; unit: "V" }
        }
    }
    SimulatedTruck {
        address: "f2:0b:ad:07:35:02"
        licensePlate: "M-QV 3502"
        equipmentId: "shell orvo3"
        vendorId: DeviceInfo.ScaniaVendor
        controllerType: DeviceInfo.Orvo3ControlUnit
        structureId: DeviceInfo.Tipper
        currentState: orvo3State
        DemoState {
            id: orvo3State
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.25; unit: "V" }
        }
    }
    SimulatedTruck {
        address: "f2:0b:ad:03:35:03"
        licensePlate: "NUMBER_PLATE"
        equipmentId: "EQUIPMENT_ID"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: anonymousState
        DemoState {
            id: anonymousState
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.5; unit: "V" }
        }
    }
    SimulatedTruck {
        address: "f2:0b:ad:03:35:04"
        licensePlate: "<u></u><u/>"
        equipmentId: "EQUIPMENT_ID"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: markupState
        DemoState {
            id: markupState
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.5; unit: "V" }
        }
    }
}
