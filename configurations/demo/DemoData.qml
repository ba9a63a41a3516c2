// Demo data: the simulated trucks of the demo mode.
//
// To use it, copy this file to "DemoData.qml" in the same folder and edit the copy; the
// program reads "DemoData.qml" when it starts. The program rewrites this example when it
// brings a newer one, and refreshes "DemoData.qml" with it as long as you have not
// changed your copy.
//
// The file is data only: it may import the modules below, declare objects (also through
// inline components) and give their properties values and expressions. Function calls,
// assignments, functions and other scripts are refused, and so is the whole file then.
//
// A truck is a SimulatedTruck with these properties; enumeration values are written
// DeviceInfo.<value>, for example DeviceInfo.MANVendor.
//
// address
//   A Bluetooth address, unique within this file. It must begin with f2:0b:ad: for the
//   truck to count as simulated. The next pair holds the mock-up flags, the sum of some of
//   {{MockupFlag:IsMocked#hex}}
//   (AllowPairing: the truck can be paired; AllowConnect: it can be connected;
//   Orvo3Protocol: it speaks the Orvo3 protocol; Accelerated: it answers ten times faster.)
//   The last two pairs are free.
//
// licensePlate
//   The vehicle's name, as a rule its number plate. The unit holds it as UTF-8 in 12 bytes:
//   at most 12 letters, digits and blanks, where a letter such as Ż or é takes two.
//
// equipmentId
//   The body's equipment number; the unit holds it as UTF-8 in 14 bytes, as the plate.
//
// vendorId
//   The truck maker, one of
//   {{VendorId:FtdiVendor:UnknownVendor}}
//
// controllerType
//   The control unit's generation, one of
//   {{ControllerType:Orvo3RemoteControl:UnknownController:AnyController}}
//   (A demo truck speaks over Bluetooth, as these two do; without a controllerType it is an
//   Orvo2 unit.)
//
// structureId
//   The body type, one of
//   {{StructureId:UntypedStructure:VehicleInterfaceTester}}
//
// firmwareVersion
//   The firmware version text; "{StructureId}" in it is replaced by the body type's name.
//   An Orvo3 unit's text names its firmware revision after "REV.", for example
//   ECU.{StructureId}.REV.2200.APP.2025.5.26.1; the revision decides which parameters the
//   unit has and which values they allow.
//
// signalStrength
//   The simulated signal strength (RSSI) in dBm, for example -60.
//
// currentState
//   The state the truck is in when it is connected; usually its default state.
//
// A truck holds DemoState objects. A state has a name (an empty name marks the default
// state), optionally manualTests (the ids of the manual tests it demonstrates), and holds
// the simulated values and further, nested states. A nested state refines the enclosing
// one: its values are applied after those of the states around it.
//
// The simulated values are of two kinds:
//
// DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 27.6; unit: "V" }
//   A reading of the control unit, shown instead of the simulated unit's own. The readings
//   are named EntryId.<name>. The value must be of the reading's kind: true or false for
//   switches and states, a whole number for counters, a number for voltages. A value the
//   unit cannot hold (an operating time below 0 or above 4294967295 minutes, a count with
//   decimals) is refused with its line, as is the whole file then.
//
// DtcEntry { active: true; error: 1280; errorCount: 1 }
//   A trouble code of the control unit's list, by its number; module 0 unless given.

import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0
import Valkorn.OrvoControl.Demo 1.0
import Valkorn.OrvoControl.Protocol 1.0

DemoData {
    // Every truck of this example has a default state and the same groups of named states.
    component DemoTruck: SimulatedTruck {
        id: truck

        signalStrength: -60
        firmwareVersion: "3.1.4 ({StructureId})"
        currentState: defaultState

        DemoState {
            id: defaultState

            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 27.6; unit: "V" }
            DtsEntry { entryId: EntryId.StateMeanVoltageKl15LTP; value: 27.4; unit: "V" }
            // The truck's interface the control unit reports: the truck maker.
            DtsEntry { entryId: EntryId.StateTruckType; value: truck.vendorId }
        }
        BatteryStates {
        }
        HydraulicStates {
        }
    }

    component BatteryStates: DemoState {
        name: "Battery"

        DemoState {
            name: "Low voltage"

            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 21.5; unit: "V" }
            DtsEntry { entryId: EntryId.StateMeanVoltageKl15LTP; value: 21.3; unit: "V" }
        }
        DemoState {
            name: "Battery break-down"

            DtsEntry { entryId: EntryId.StateMeanVoltageKl30LTP; value: 9.8; unit: "V" }
            DtsEntry { entryId: EntryId.StateMeanVoltageKl15LTP; value: 0.2; unit: "V" }
            // SoftwareUndervoltageDetection
            DtcEntry { active: true; error: 1280; errorCount: 1 }
        }
    }

    component HydraulicStates: DemoState {
        name: "Hydraulics"

        DemoState {
            name: "Oil temperature too high"

            DtsEntry { entryId: EntryId.RemoteControlOilTempNiO; value: true }
        }
        DemoState {
            name: "Oil level too low"

            DtsEntry { entryId: EntryId.RemoteControlOilLevelNiO; value: true }
        }
    }

    DemoTruck {
        address: "f2:0b:ad:03:22:01"
        licensePlate: "M-QV 1850"
        equipmentId: "orvo2 demo"
        vendorId: DeviceInfo.MANVendor
        controllerType: DeviceInfo.Orvo2ControlUnit
        structureId: DeviceInfo.SkipHandler
    }

    DemoTruck {
        address: "f2:0b:ad:07:22:02"
        licensePlate: "M-QV 2019"
        equipmentId: "orvo3 demo"
        vendorId: DeviceInfo.ScaniaVendor
        controllerType: DeviceInfo.Orvo3ControlUnit
        structureId: DeviceInfo.TipperZNT
        firmwareVersion: "ECU.{StructureId}.REV.2200.APP.2025.5.26.1"
        signalStrength: -45
    }
}
