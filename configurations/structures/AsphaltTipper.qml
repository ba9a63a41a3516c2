import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The asphalt tipper: the error guide has no content for it yet, so it shows every raw input
// and output of the unit under neutral names.
GenericVehicleModel {
    id: root

    // The CAN modules take over these three pins.
    readonly property bool pinsOfCanModulesFree: !hasCanModule1 && !hasCanModule2

    powerSupplySensor: powerSupply_Sensors
    sideViewDrawing: asset("structures/drqm/sideview.png")
    rearViewDrawing: asset("structures/drqm/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)
    orvoControlButtons: []

    generalReadings: [
        VersionInformation { id: ltpVersionInfo; entryId: EntryId.VersionInfoLTP },
        VersionInformation { id: zpVersionInfo; entryId: EntryId.VersionInfoZP },
        ControlUnitSensors {},
        EngineControlGroup {},
        CommunicationStatus {},
        OperatingHours {},
        Orvo3Sensors {},
        ProfilingSensorGroup {},
        FlashStateSensorGroup {}
    ]

    sensorReadings: [
        PowerSupplySensors {},
        SensorGroup {
            name: _(qsTr("Sensors"))

            Sensor { entryId: EntryId.Sensor1; label: "DRQM Sensor 1" }
            Sensor { entryId: EntryId.Sensor2; label: "DRQM Sensor 2" }
            Sensor { entryId: EntryId.Sensor3; label: "DRQM Sensor 3" }
            Sensor { entryId: EntryId.Sensor4; label: "DRQM Sensor 4" }
            Sensor { entryId: EntryId.Sensor5; label: "DRQM Sensor 5" }
            Sensor { entryId: EntryId.Sensor6; label: "DRQM Sensor 6" }
            Sensor { entryId: EntryId.Sensor7; label: "DRQM Sensor 7"; available: pinsOfCanModulesFree }
            Sensor { entryId: EntryId.Sensor8; label: "DRQM Sensor 8" }
            Sensor { entryId: EntryId.Sensor9; label: "DRQM Sensor 9" }
            Sensor { entryId: EntryId.Sensor10; label: "DRQM Sensor 10" }
            Sensor { entryId: EntryId.Sensor11; label: "DRQM Sensor 11" }
            Sensor { entryId: EntryId.Sensor12; label: "DRQM Sensor 12" }
            Sensor { entryId: EntryId.Sensor13; label: "DRQM Sensor 13" }
            Sensor { entryId: EntryId.Sensor14; label: "DRQM Sensor 14" }
            Sensor { entryId: EntryId.Sensor15; label: "DRQM Sensor 15" }
            Sensor { entryId: EntryId.Sensor16; label: "DRQM Sensor 16" }
            Sensor { entryId: EntryId.Sensor17; label: "DRQM Sensor 17" }
            Sensor { entryId: EntryId.Sensor18; label: "DRQM Sensor 18" }
            Sensor { entryId: EntryId.Sensor19; label: "DRQM Sensor 19" }
            Sensor { entryId: EntryId.Sensor20; label: "DRQM Sensor 20" }
            Sensor { entryId: EntryId.Sensor21; label: "DRQM Sensor 21" }
            Sensor { entryId: EntryId.Sensor22; label: "DRQM Sensor 22" }
            Sensor { entryId: EntryId.Sensor23; label: "DRQM Sensor 23" }
            Sensor { entryId: EntryId.Sensor24; label: "DRQM Sensor 24" }
            Sensor { entryId: EntryId.Sensor25; label: "DRQM Sensor 25" }
            Sensor { entryId: EntryId.Sensor26; label: "DRQM Sensor 26" }
        },
        SensorGroup {
            name: _(qsTr("Motor Bridges"))

            Sensor { entryId: EntryId.MotorBridge1; label: "DRQM MB 1" }
            Sensor { entryId: EntryId.MotorBridge2; label: "DRQM MB 2" }
            Sensor { entryId: EntryId.MotorBridge3; label: "DRQM MB 3" }
            PowerPortSensor {
                id: powerSupply_Sensors
                motorBridgeId: EntryId.MotorBridge4
                label: "DRQM MB 4"
            }
            Sensor { entryId: EntryId.MotorBridge5; label: "DRQM MB 5" }
            Sensor { entryId: EntryId.MotorBridge6; label: "DRQM MB 6" }
            Sensor { entryId: EntryId.MotorBridge7; label: "DRQM MB 7" }
            Sensor { entryId: EntryId.MotorBridge8; label: "DRQM MB 8" }
            Sensor { entryId: EntryId.MotorBridge9; label: "DRQM MB 9" }
            Sensor { entryId: EntryId.MotorBridge10; label: "DRQM MB 10" }
            Sensor { entryId: EntryId.MotorBridge11; label: "DRQM MB 11" }
            Sensor { entryId: EntryId.MotorBridge12; label: "DRQM MB 12" }
            Sensor { entryId: EntryId.MotorBridge13; label: "DRQM MB 13" }
            Sensor { entryId: EntryId.MotorBridge14; label: "DRQM MB 14" }
            Sensor { entryId: EntryId.MotorBridge15; label: "DRQM MB 15" }
            Sensor { entryId: EntryId.MotorBridge16; label: "DRQM MB 16" }
            Sensor { entryId: EntryId.MotorBridge17; label: "DRQM MB 17"; available: pinsOfCanModulesFree }
            Sensor { entryId: EntryId.MotorBridge18; label: "DRQM MB 18" }
            Sensor { entryId: EntryId.MotorBridge19; label: "DRQM MB 19" }
            Sensor { entryId: EntryId.MotorBridge20; label: "DRQM MB 20" }
            Sensor { entryId: EntryId.MotorBridge21; label: "DRQM MB 21" }
            Sensor { entryId: EntryId.MotorBridge22; label: "DRQM MB 22" }
            Sensor { entryId: EntryId.MotorBridge23; label: "DRQM MB 23" }
            Sensor { entryId: EntryId.MotorBridge24; label: "DRQM MB 24" }
            Sensor { entryId: EntryId.MotorBridge25; label: "DRQM MB 25" }
            Sensor { entryId: EntryId.MotorBridge26; label: "DRQM MB 26" }
            Sensor { entryId: EntryId.MotorBridge27; label: "DRQM MB 27" }
            Sensor { entryId: EntryId.MotorBridge28; label: "DRQM MB 28" }
        },
        SensorGroup {
            name: _(qsTr("Outputs"))

            Sensor { entryId: EntryId.HSOut1; label: "DRQM Hsout 1" }
            Sensor { entryId: EntryId.HSOut2; label: "DRQM Hsout 2" }
            Sensor { entryId: EntryId.HSOut3; label: "DRQM Hsout 3" }
            Sensor { entryId: EntryId.HSOut4; label: "DRQM Hsout 4" }
            Sensor { entryId: EntryId.HSOut5; label: "DRQM Hsout 5" }
            Sensor { entryId: EntryId.HSOut6; label: "DRQM Hsout 6" }
            Sensor { entryId: EntryId.HSOut7; label: "DRQM Hsout 7" }
            Sensor { entryId: EntryId.HSOut8; label: "DRQM Hsout 8" }
            Sensor { entryId: EntryId.HSOut9; label: "DRQM Hsout 9"; available: pinsOfCanModulesFree }
            Sensor { entryId: EntryId.HSOut10; label: "DRQM Hsout 10" }
            Sensor { entryId: EntryId.HSOut11; label: "DRQM Hsout 11" }
            Sensor { entryId: EntryId.HSOut12; label: "DRQM Hsout 12" }
            Sensor { entryId: EntryId.HSOut13; label: "DRQM Hsout 13" }
            Sensor { entryId: EntryId.HSOut14; label: "DRQM Hsout 14" }
            Sensor { entryId: EntryId.HSOut15; label: "DRQM Hsout 15" }
            Sensor { entryId: EntryId.HSOut16; label: "DRQM Hsout 16" }
        }
    ]
}
