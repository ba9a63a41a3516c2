import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0

DemoData {
    SimulatedTruck {
        address: "f2:0b:ad:03:22:01"
        licensePlate: "M-QV 1850"
        equipmentId: "orvo2 demo"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
        currentState: orvo2State

        DemoState {
            id: orvo2State
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 27.5; unit: "V" }
            DtcEntry { active: true; error: 470; errorCount: 1 }
        }
    }
    SimulatedTruck {
        address: "f2:0b:ad:07:22:02"
        licensePlate: "M-QV 1851"
        equipmentId: "orvo3 demo"
        vendorId: DeviceInfo.ScaniaVendor
        controllerType: DeviceInfo.Orvo3ControlUnit
        structureId: DeviceInfo.Tipper
        currentState: orvo3State

        DemoState {
            id: orvo3State
            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 24.25; unit: "V" }
        }
    }
}
