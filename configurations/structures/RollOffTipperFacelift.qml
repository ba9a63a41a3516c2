import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The roll-off tipper (hook lift) HLW / HLZ. One unit drives the body with or without CAN
// input/output modules: many inputs, output stages and texts follow CAN module 1 (and 2) as
// well as the connected generation.
GenericVehicleModel {
    id: root

    // The main arm was lifted and lowered again since startWork().
    readonly property alias workFinished: sensor_Ausleger.workFinished

    powerSupplySensor: motorBruecke_StromversorgungSensorik
    oilPressureSensor1: sensor_Drucksensor1_E1
    oilPressureSensor2: sensor_Drucksensor2_E2
    sideViewDrawing: asset("structures/hlq/sideview.png")
    rearViewDrawing: asset("structures/hlq/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)
    orvoControlButtons: [orvoButtonMotor, orvoButtonLeftDown, orvoButtonUpRight, orvoButtonArm, orvoButtonTS, orvoButtonHook, orvoButtonUnderrun, orvoButtonAxleStabelizer, orvoButtonAdditionalLock, orvoButtonTrailer, orvoButtonTruck, orvoButtonCrane, orvoButtonAuxA, orvoButtonAuxB, orvoButtonAuxC, orvoButtonAuxD]
    vehicleFeature: orvoButtonTruck
    trailerFeature: orvoButtonTrailer
    craneFeature: orvoButtonCrane
    prepareWorkingSequence: [
        SequenceControlStep { feature: orvoButtonAxleStabelizer },
        SequenceControlStep { feature: orvoButtonAdditionalLock },
        SequenceControlStep { feature: orvoButtonTS },
        SequenceControlStep { feature: orvoButtonArm; isMandatory: true }
    ]
    prepareDrivingSequence: [
        SequenceControlStep { feature: orvoButtonArm; isMandatory: true },
        SequenceControlStep { feature: orvoButtonTS },
        SequenceControlStep { feature: orvoButtonAdditionalLock },
        SequenceControlStep { feature: orvoButtonAxleStabelizer }
    ]

    function startWork() {
        sensor_Ausleger.wasLifted = false
        sensor_Ausleger.workFinished = false
    }

    generalReadings: [
        VersionInformation { id: ltpVersionInfo; entryId: EntryId.VersionInfoLTP },
        VersionInformation { id: zpVersionInfo; entryId: EntryId.VersionInfoZP },
        ControlUnitSensors {},
        EngineControlGroup {},
        ComfortFunctionGroup {},
        ArmStatusGroup {},
        CalibrationStatusGroup {},
        FeedbackStatusGroup {},
        CommunicationStatus {},
        OperatingHours {
            main1.label: orvo3Connected ? _(qsTr("Tipping")) : _(qsTr("Slewing"))
            main2.label: _(qsTr("Collecting"))
            main2.available: shown && orvo3Connected
            aux1.label: orvo3Connected ? _(qsTr("Moving hook arm")) : _(qsTr("Shifting"))
            aux2.label: _(qsTr("Moving telescope"))
            aux3.label: _(qsTr("Toggling catch"))
            aux3.available: shown && orvo2Connected
            aux4.label: _(qsTr("Extending underride guard"))
            aux5.label: _(qsTr("Operating axle stabilizers "))
            aux6.label: _(qsTr("Operating additional lock"))
        },
        ProfilingSensorGroup {},
        FlashStateSensorGroup {}
    ]

    sensorReadings: [
        PowerSupplySensors {},
        SensorGroup {
            name: _(qsTr("Sensors"))
            sortOrder: SensorGroup.SortByKey

            // A pressure transducer: 400 counts at no pressure, 4 counts a bar.
            component PressureSensor: Sensor {
                readonly property var pressure: pressureFromCounts(value, 400, 4)
            }

            Sensor {
                id: sensor_AhkSke
                entryId: orvo3Connected ? EntryId.Sensor12 : EntryId.Sensor1
                label: _(qsTr("Trailer / Side tipper"))
                available: orvo3Connected || hasCanModule1
            }
            Sensor {
                id: sensor_Ufs_LTP
                entryId: EntryId.Sensor1
                label: _(qsTr("Underride guard"))
                available: !hasCanModule1
            }
            Sensor {
                id: sensor_Ausleger
                // A work cycle ends once the arm comes down again after it went up.
                property bool wasLifted: false
                property bool workFinished: false
                entryId: EntryId.Sensor2
                label: _(qsTr("Main arm"))
                blocking: value === true
                onValueChanged: {
                    if (value === true)
                        wasLifted = true
                    else if (value === false && wasLifted)
                        workFinished = true
                }
            }
            Sensor {
                id: sensor_Verriegelungsdorn_LTP
                entryId: EntryId.Sensor3
                label: _(qsTr("Bolt"))
                available: !hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1285, 540)
                rearViewPosition: Qt.point(840, 710)
            }
            Sensor {
                id: sensor_ZVSensor1_LTP
                entryId: orvo3Connected ? EntryId.Sensor5 : EntryId.Sensor4
                label: _(qsTr("Add. lock sensor (inside/back, right)"))
                available: !hasCanModule1
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(885, 750)
            }
            Sensor {
                id: sensor_VerriegelungItalien1
                entryId: EntryId.Sensor5
                label: _(qsTr("ADR lock 1"))
                available: hasCanModule1
                blocking: value === true
            }
            Sensor {
                id: sensor_ZVSensor2_LTP
                entryId: orvo3Connected ? EntryId.Sensor7 : EntryId.Sensor5
                label: _(qsTr("Add. lock sensor (outside/front, right)"))
                available: !hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(930, 750)
            }
            Sensor {
                id: sensor_VerriegelungItalien2
                entryId: EntryId.Sensor6
                label: _(qsTr("ADR lock 2"))
                available: hasCanModule1
                blocking: value === true
            }
            Sensor {
                id: sensor_ZVSensor3_LTP
                entryId: orvo3Connected ? EntryId.Sensor4 : EntryId.Sensor6
                label: _(qsTr("Add. lock sensor (inside/back, left)"))
                available: !hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(1000, 750)
            }
            Sensor {
                id: sensor_KranAufBehaelter
                entryId: orvo3Connected ? EntryId.Sensor24 : EntryId.Sensor7
                label: _(qsTr("Crane lock"))
                available: hasCanModule1 || orvo3Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_ZVSensor4_LTP
                entryId: orvo3Connected ? EntryId.Sensor6 : EntryId.Sensor7
                label: _(qsTr("Add. lock sensor (outside/front, left)"))
                available: !hasCanModule1
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(1055, 750)
            }
            Sensor {
                id: sensor_Ufs_CANMod
                entryId: EntryId.Sensor8
                label: _(qsTr("Underride guard"))
                available: hasCanModule1
                // Only a guard that is out while the pivoting angle is limited stands in the way.
                blocking: value === true && sensor_Schwenkwinkelbegrenzung.blocking
            }
            PressureSensor {
                id: sensor_Drucksensor2_E2
                entryId: orvo3Connected ? EntryId.Sensor11 : EntryId.Sensor9
                label: _(qsTr("Pressure sensor 2 - E2"))
                available: orvo3Connected || hasCanModule1
            }
            Sensor {
                id: sensor_ZVSensor1_CANMod
                entryId: EntryId.Sensor10
                label: _(qsTr("Add. lock sensor 1 right"))
                available: hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(885, 750)
            }
            Sensor {
                id: sensor_ZVSensor2_CANMod
                entryId: EntryId.Sensor11
                label: _(qsTr("Add. lock sensor 2 right"))
                available: hasCanModule1
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(930, 750)
            }
            Sensor {
                id: sensor_ZVSensor3_CANMod
                entryId: EntryId.Sensor12
                label: _(qsTr("Add. lock sensor 3 left"))
                available: hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(1000, 750)
            }
            Sensor {
                id: sensor_ZVSensor4_CANMod
                entryId: EntryId.Sensor13
                label: _(qsTr("Add. lock sensor 4 left"))
                available: hasCanModule1
                sideViewPosition: Qt.point(1645, 535)
                rearViewPosition: Qt.point(1055, 750)
            }
            PressureSensor {
                id: sensor_Drucksensor1_E1
                entryId: orvo3Connected ? EntryId.Sensor10 : EntryId.Sensor14
                label: _(qsTr("Pressure sensor 1 - E1"))
                available: orvo3Connected || hasCanModule1
            }
            Sensor {
                id: sensor_Achssabstuetzung
                entryId: orvo3Connected ? EntryId.Sensor9 : EntryId.Sensor15
                label: _(qsTr("Axle stabilizers"))
                available: orvo3Connected || hasCanModule1
            }
            Sensor {
                id: sensor_Schwenkwinkelbegrenzung
                entryId: EntryId.Sensor16
                label: _(qsTr("Pivoting angle limit"))
                available: hasCanModule1
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr_1_Hakenausleger
                entryId: EntryId.Sensor17
                label: _(qsTr("Firefighter Sens 1 hookarm"))
                available: hasCanModule1
            }
            Sensor {
                id: sensor_Hookarm_Lock
                entryId: EntryId.Sensor8
                label: _(qsTr("Hookarm lock"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_Verriegelungsdorn_CANMod
                entryId: EntryId.Sensor18
                label: _(qsTr("Bolt"))
                available: hasCanModule1
                blocking: value === true
                sideViewPosition: Qt.point(1285, 540)
                rearViewPosition: Qt.point(840, 710)
            }
            Sensor {
                id: sensor_Rueckschubsperre
                entryId: EntryId.Sensor19
                label: _(qsTr("Moving back lock"))
                available: hasCanModule1 && hasCanModule2
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr_2_Schwingwelle
                entryId: EntryId.Sensor20
                label: _(qsTr("Firefighter Sens 2 oscillating shaft"))
                available: hasCanModule1 && hasCanModule2
            }
            Sensor {
                id: sensor_Feuerwehr_3_Verriegelungsdorn
                entryId: orvo3Connected ? EntryId.Sensor15 : EntryId.Sensor21
                label: _(qsTr("Firefighter Sens 3 bolt"))
                available: orvo3Connected || (hasCanModule1 && hasCanModule2)
            }
            Sensor {
                id: sensor_Feuerwehr_4_Behaelterkontrolle
                entryId: orvo3Connected ? EntryId.Sensor16 : EntryId.Sensor22
                label: _(qsTr("Firefighter Sens 4 container-control"))
                available: orvo3Connected || (hasCanModule1 && hasCanModule2)
            }
            Sensor {
                id: sensor_Wiegeeinrichtung
                entryId: orvo3Connected ? EntryId.Sensor17 : EntryId.Sensor23
                label: _(qsTr("Weigher"))
                available: orvo3Connected || (hasCanModule1 && hasCanModule2)
                blocking: value === true
            }
            TiltSensor {
                id: sensor_Neigungssensor
                entryId: EntryId.Sensor26
                label: _(qsTr("Tilt sensor"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_ADR12Gesperrt
                entryId: EntryId.Sensor19
                label: _(qsTr("ADR 1/2 locked"))
                available: orvo3Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_ADR34Entsperrt
                entryId: EntryId.Sensor20
                label: _(qsTr("ADR 3/4 unlocked"))
                available: orvo3Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_FernbedienungGesteckt
                entryId: EntryId.Sensor21
                label: _(qsTr("Remote control plugged"))
                available: false
            }
            DigitalSensor {
                entryId: EntryId.DigitalInputOutput1
                label: _(qsTr("Signal PTO"))
                available: orvo3Connected
            }
            DigitalSensor {
                entryId: EntryId.DigitalInputOutput2
                label: _(qsTr("Eco Clutch"))
                available: orvo3Connected
            }
            DigitalSensor {
                entryId: EntryId.DigitalInputOutput5
                label: _(qsTr("Vehicle speed (C3)"))
                available: orvo3Connected
            }
        },
        SensorGroup {
            name: _(qsTr("Motor Bridges"))
            sortOrder: SensorGroup.SortByKey

            PowerPortSensor {
                id: motorBruecke_Schnellsenken
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge1 : EntryId.None
                powerPortId: EntryId.PowerPort21
                label: _(qsTr("Fast lowering"))
            }
            PowerPortSensor {
                id: motorBruecke_Reserve1Zuschalten_LTP
                motorBridgeId: hasCanModule1 ? EntryId.None : EntryId.MotorBridge1
                powerPortId: EntryId.PowerPort24
                label: _(qsTr("Reserve 1"))
            }
            PowerPortSensor {
                id: motorBruecke_LS_Ventil
                motorBridgeId: EntryId.MotorBridge2
                label: _(qsTr("LS-valve"))
            }
            PowerPortSensor {
                id: motorBruecke_NotausVentil
                powerPortId: EntryId.PowerPort14
                label: _(qsTr("Emergency stop valve"))
            }
            PowerPortSensor {
                id: motorBruecke_Sperrklinke
                motorBridgeId: EntryId.MotorBridge3
                powerPortId: EntryId.PowerPort2
                label: _(qsTr("Catch"))
                sideViewPosition: Qt.point(90, 40)
                rearViewPosition: Qt.point(975, 170)
            }
            PowerPortSensor {
                id: motorBruecke_StromversorgungSensorik
                motorBridgeId: EntryId.MotorBridge4
                powerPortId: EntryId.PowerPortSensors
                label: _(qsTr("Sensor power supply"))
                minimumCurrent: 30
            }
            PowerPortSensor {
                id: motorBruecke_UfsZuschalten
                motorBridgeId: EntryId.MotorBridge5
                powerPortId: EntryId.PowerPort7
                label: _(qsTr("Underride guard"))
                sideViewPosition: Qt.point(1900, 840)
                rearViewPosition: Qt.point(965, 1030)
            }
            PowerPortSensor {
                id: motorBruecke_ZVZuschalten
                motorBridgeId: EntryId.MotorBridge6
                powerPortId: EntryId.PowerPort6
                label: _(qsTr("Additional lock"))
                sideViewPosition: Qt.point(1635, 535)
                rearViewPosition: Qt.point(965, 770)
            }
            PowerPortSensor {
                id: motorBruecke_HakenauslegerVor
                motorBridgeId: EntryId.MotorBridge7
                powerPortId: EntryId.PowerPort10
                label: _(qsTr("Hook arm /TS forward"))
                sideViewPosition: Qt.point(110, 300)
                rearViewPosition: Qt.point(975, 490)
            }
            PowerPortSensor {
                id: motorBruecke_HakenauslegerZurueck
                motorBridgeId: EntryId.MotorBridge8
                powerPortId: EntryId.PowerPort11
                label: _(qsTr("Hook arm /TS backward"))
                sideViewPosition: Qt.point(110, 300)
                rearViewPosition: Qt.point(975, 490)
            }
            PowerPortSensor {
                id: motorBruecke_SchieberNebenfunktionenAus
                motorBridgeId: EntryId.MotorBridge9
                powerPortId: EntryId.PowerPort8
                label: _(qsTr("Auxiliary function forward"))
                sideViewPosition: Qt.point(756, 573)
                rearViewPosition: Qt.point(683, 761)
            }
            PowerPortSensor {
                id: motorBruecke_SchieberNebenfunktionenEin
                motorBridgeId: EntryId.MotorBridge10
                powerPortId: EntryId.PowerPort9
                label: _(qsTr("Auxiliary function backward"))
                sideViewPosition: Qt.point(756, 573)
                rearViewPosition: Qt.point(683, 761)
            }
            PowerPortSensor {
                id: motorBruecke_AHKSKE_Ausschwenken
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge11 : EntryId.None
                powerPortId: EntryId.PowerPort27
                label: _(qsTr("Trailer lifting"))
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherA3LTP
                motorBridgeId: hasCanModule1 ? EntryId.None : EntryId.MotorBridge11
                powerPortId: EntryId.PowerPort16
                label: _(qsTr("Auxiliary consumer A3"))
            }
            PowerPortSensor {
                id: motorBruecke_AHKSKE_Einschwenken
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge12 : EntryId.None
                powerPortId: EntryId.PowerPort28
                label: _(qsTr("Trailer lowering"))
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherB1LTP
                motorBridgeId: hasCanModule1 ? EntryId.None : EntryId.MotorBridge12
                powerPortId: EntryId.PowerPort17
                label: _(qsTr("Auxiliary consumer B1"))
            }
            PowerPortSensor {
                id: motorBruecke_AuslegerEinschwenken
                motorBridgeId: EntryId.MotorBridge13
                powerPortId: EntryId.PowerPort12
                label: _(qsTr("Main arm lowering"))
                minimumCurrent: 270
                maximumCurrent: 1200
                isAnalog: true
            }
            PowerPortSensor {
                id: motorBruecke_AuslegerAusschwenken
                motorBridgeId: EntryId.MotorBridge14
                powerPortId: EntryId.PowerPort13
                label: _(qsTr("Main arm lifting"))
                minimumCurrent: 270
                maximumCurrent: 1200
                isAnalog: true
            }
            PowerPortSensor {
                id: motorBruecke_AchsRollenabstuetzungZuschalten
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge15 : EntryId.None
                powerPortId: EntryId.PowerPort22
                label: _(qsTr("Axle stabilizer"))
            }
            PowerPortSensor {
                id: motorBruecke_AHKSKE_Umschalten
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge16 : EntryId.None
                powerPortId: EntryId.PowerPort20
                label: _(qsTr("Trailer / sidetipper switch"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherA1CANMod
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge17 : EntryId.None
                powerPortId: EntryId.PowerPort1
                label: _(qsTr("Auxiliary consumer A1"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherA2CANMod
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge18 : EntryId.None
                powerPortId: EntryId.PowerPort3
                label: _(qsTr("Auxiliary consumer A2"))
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherA3CANMod
                motorBridgeId: hasCanModule1 && hasCanModule2 ? EntryId.MotorBridge19 : EntryId.None
                label: _(qsTr("Auxiliary consumer A3"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherB1CANMod
                motorBridgeId: hasCanModule1 && hasCanModule2 ? EntryId.MotorBridge20 : EntryId.None
                label: _(qsTr("Auxiliary consumer B1"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherB2CANMod
                motorBridgeId: hasCanModule1 && hasCanModule2 ? EntryId.MotorBridge21 : EntryId.None
                powerPortId: EntryId.PowerPort18
                label: _(qsTr("Auxiliary consumer B2"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                id: motorBruecke_ZusatzverbraucherC1CANMod
                motorBridgeId: hasCanModule1 && hasCanModule2 ? EntryId.MotorBridge22 : EntryId.None
                powerPortId: EntryId.PowerPort19
                label: _(qsTr("Auxiliary consumer C1"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                id: motorBruecke_Reserve1Zuschalten_CANMod
                motorBridgeId: hasCanModule1 ? EntryId.MotorBridge23 : EntryId.None
                label: _(qsTr("Reserve 1"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                id: motorBruecke_Reserve2Zuschalten_CANMod
                motorBridgeId: hasCanModule1 && hasCanModule2 ? EntryId.MotorBridge24 : EntryId.None
                powerPortId: EntryId.PowerPort26
                label: _(qsTr("Reserve 2"))
                blocking: (entry || {}).current < 500
            }
            PowerPortSensor {
                powerPortId: EntryId.PowerPort15
                label: _(qsTr("Lifting support"))
            }
            PowerPortSensor {
                powerPortId: EntryId.PowerPort4
                label: _(qsTr("Work light 1"))
            }
            PowerPortSensor {
                powerPortId: EntryId.PowerPort5
                label: _(qsTr("Work light 2"))
            }
            PowerPortSensor {
                powerPortId: EntryId.PowerPort29
                label: _(qsTr("E-valve gas vehicle"))
            }
        },
        SensorGroup {
            name: _(qsTr("Outputs"))
            sortOrder: SensorGroup.SortByKey

            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput1 : EntryId.HSOut1; label: _(qsTr("Raise engine speed")) }
            DigitalSensor { entryId: EntryId.DigitalOutput2; label: _(qsTr("Signal tone")); available: orvo3Connected }
            DigitalSensor { entryId: EntryId.DigitalOutput3; label: _(qsTr("Engine start")); available: orvo3Connected }
            DigitalSensor { entryId: EntryId.DigitalOutput4; label: _(qsTr("Engine stop")); available: orvo3Connected }
            DigitalSensor { entryId: EntryId.HSOut3; label: _(qsTr("Signal tone remote")); available: orvo2Connected }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput12 : EntryId.HSOut4; label: _(qsTr("Signal axle stabilizer")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput5 : EntryId.HSOut5; label: _(qsTr("Signal main arm")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput6 : EntryId.HSOut6; label: _(qsTr("Signal add. lock")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput7 : EntryId.HSOut7; label: _(qsTr("Signal underride guard.")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput8 : EntryId.HSOut8; label: _(qsTr("Signal crane")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput9 : EntryId.HSOut9; label: _(qsTr("Signal safety device")); available: orvo3Connected || (hasCanModule1 && hasCanModule2) }
            DigitalSensor { entryId: EntryId.HSOut10; label: _(qsTr("Firefighter tone signal")); available: hasCanModule1 && hasCanModule2 }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput11 : EntryId.HSOut11; label: _(qsTr("Signal weigher")); available: orvo3Connected || (hasCanModule1 && hasCanModule2) }
            DigitalSensor { entryId: EntryId.DigitalInputOutput3; label: _(qsTr("Signal ADR")); available: orvo3Connected }
        }
    ]

    // The remote control's features, each with what blocks its functions. The ones without a
    // key only exist to be listed by category.
    Feature {
        id: orvoButtonMotor
        label: _(qsTr("motor button"))
        iconSource: asset("icons/remotes/GEN_02B.png")
    }
    Feature {
        id: orvoButtonLeftDown
        label: _(qsTr("leftdown button"))
        iconSource: asset("icons/remotes/GEN_03A.png")
    }
    Feature {
        id: orvoButtonUpRight
        label: _(qsTr("upright button"))
        iconSource: asset("icons/remotes/GEN_03C.png")
    }
    Feature {
        id: orvoButtonArm
        label: _(qsTr("arm button"))
        iconSource: asset("icons/remotes/HKQ_04A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction1
        categories: Feature.Generic | Feature.Vehicle
        sideViewArea: Qt.rect(5, 130, 200, 600)
        rearViewArea: Qt.rect(870, 290, 200, 600)

        Function {
            title: _(qsTr("move in hook arm"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/HKQ_04A_in.png")
            BlockingCondition { sensors: [sensor_ZVSensor2_LTP, sensor_ZVSensor1_CANMod]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_ZVSensor3_LTP, sensor_ZVSensor3_CANMod]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the hook arm to move backward")) }
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move out hook arm "))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/HKQ_04A_out.png")
            BlockingCondition { sensors: [sensor_Verriegelungsdorn_LTP, sensor_Verriegelungsdorn_CANMod]; manualTests: [testSensorVerriegelungsdornHakenausleger]; description: _(qsTr("The sensor of the bolt blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZVSensor2_LTP, sensor_ZVSensor1_CANMod]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZVSensor3_LTP, sensor_ZVSensor3_CANMod]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the hook arm to move forward")) }
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTS
        label: _(qsTr("TS button"))
        iconSource: asset("icons/remotes/HKQ_04B.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction2
        categories: Feature.Generic | Feature.Vehicle

        Function {
            title: _(qsTr("lift TS"))
            iconSource: asset("icons/remotes/HKQ_04B_out.png")
            BlockingCondition { sensors: [sensor_Verriegelungsdorn_LTP, sensor_Verriegelungsdorn_CANMod]; manualTests: [testSensorVerriegelungsdornHakenausleger]; description: _(qsTr("The sensor of the bolt blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZVSensor2_LTP, sensor_ZVSensor1_CANMod]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZVSensor3_LTP, sensor_ZVSensor3_CANMod]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the TS arm to move forward")) }
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower TS"))
            iconSource: asset("icons/remotes/HKQ_04B_in.png")
            BlockingCondition { sensors: [sensor_ZVSensor2_LTP, sensor_ZVSensor1_CANMod]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the TS arm to move backward")) }
            BlockingCondition { sensors: [sensor_ZVSensor3_LTP, sensor_ZVSensor3_CANMod]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the TS arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook TS to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the TS arm to move backward")) }
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonHook
        label: _(qsTr("Catch button"))
        iconSource: asset("icons/remotes/HKQ_04C.png")
        categories: Feature.OperateFreight | Feature.Vehicle
        sideViewArea: Qt.rect(5, 5, 200, 120)
        rearViewArea: Qt.rect(870, 140, 200, 120)

        Function {
            title: _(qsTr("open catch"))
            iconSource: asset("icons/remotes/HKQ_04C_in.png")
            BlockingCondition { knownIssues: [hs3UnderCurrent]; manualTests: [testHS3Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close catch"))
            iconSource: asset("icons/remotes/HKQ_04C_out.png")
            BlockingCondition { knownIssues: [hs3UnderCurrent]; manualTests: [testHS3Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonUnderrun
        label: _(qsTr("underrun button"))
        iconSource: asset("icons/remotes/HKQ_05A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction4
        categories: Feature.Safety | Feature.Vehicle
        sideViewArea: Qt.rect(1785, 780, 120, 135)
        rearViewArea: Qt.rect(610, 980, 720, 140)

        Function {
            title: _(qsTr("move out underride guard"))
            iconSource: asset("icons/remotes/HKQ_05A_out.png")
            BlockingCondition { sensors: [sensor_KranAufBehaelter]; manualTests: [dummyTest]; description: _(qsTr("Sensor crane on container blocks moving out the underride guard")) }
            BlockingCondition { sensors: [sensor_Rueckschubsperre]; manualTests: [dummyTest]; description: _(qsTr("Sensor to lock moving in the hook arm blocks moving out the underride guard")) }
            BlockingCondition { knownIssues: [hs5UnderCurrent]; manualTests: [testHS5Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in underride guard"))
            iconSource: asset("icons/remotes/HKQ_05A_in.png")
            BlockingCondition { knownIssues: [hs5UnderCurrent]; manualTests: [testHS5Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonAxleStabelizer
        label: _(qsTr("axle button"))
        iconSource: asset("icons/remotes/HKQ_05B.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction5
        categories: Feature.Safety | Feature.Vehicle
        sideViewArea: Qt.rect(1510, 600, 120, 120)
        rearViewArea: Qt.rect(800, 790, 60, 120)

        Function {
            title: _(qsTr("move out axle stabilizer"))
            iconSource: asset("icons/remotes/HKQ_05B_out.png")
            BlockingCondition { knownIssues: [hs15UnderCurrent]; manualTests: [testHS15Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in axle stabilizer"))
            iconSource: asset("icons/remotes/HKQ_05B_in.png")
            BlockingCondition { knownIssues: [hs15UnderCurrent]; manualTests: [testHS15Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS10Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonAdditionalLock
        label: _(qsTr("lock button"))
        iconSource: asset("icons/remotes/HKQ_05C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction6
        categories: Feature.Safety | Feature.Vehicle
        sideViewArea: Qt.rect(1605, 510, 70, 70)
        rearViewArea: Qt.rect(610, 990, 720, 80)

        Function {
            title: _(qsTr("open lock"))
            iconSource: asset("icons/remotes/HKQ_05C_out.png")
            BlockingCondition { sensors: [sensor_Ausleger]; manualTests: [testSensorMainArm]; description: _(qsTr("The main arm sensor blocks unlocking the additional lock")) }
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close lock"))
            iconSource: asset("icons/remotes/HKQ_05C_in.png")
            BlockingCondition { sensors: [sensor_Ausleger]; manualTests: [testSensorMainArm]; description: _(qsTr("The main arm sensor blocks locking the additional lock")) }
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS10Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTruck
        label: _(qsTr("truck button"))
        iconSource: asset("icons/remotes/GEN_06B.png")
        categories: Feature.OperateFreight

        Function {
            title: _(qsTr("lift main arm"))
            iconSource: asset("icons/remotes/HKQ_01B_out.png")
            BlockingCondition { sensors: [sensor_KranAufBehaelter]; manualTests: [testSensorCraneOnContainer]; description: _(qsTr("The sensor crane on container blocks lifting the main arm")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks lifting the main arm")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks lifting the main arm")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower main arm"))
            iconSource: asset("icons/remotes/HKQ_01B_in.png")
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks lowering the main arm")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks lowering the main arm")) }
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTrailer
        label: _(qsTr("trailer button"))
        iconSource: asset("icons/remotes/GEN_06A.png")
        categories: Feature.OperateFreight

        Function {
            title: _(qsTr("lift trailer"))
            iconSource: asset("icons/remotes/GEN_06A_out.png")
            BlockingCondition { knownIssues: [hs11UnderCurrent]; manualTests: [testHS11Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower trailer"))
            iconSource: asset("icons/remotes/GEN_06A_in.png")
            BlockingCondition { knownIssues: [hs12UnderCurrent]; manualTests: [testHS12Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonCrane
        label: _(qsTr("crane button"))
        iconSource: asset("icons/remotes/GEN_06C.png")
    }
    Feature {
        id: orvoButtonAuxA
        label: _(qsTr("A button"))
        iconSource: asset("icons/remotes/GEN_07A.png")
    }
    Feature {
        id: orvoButtonAuxB
        label: _(qsTr("B button"))
        iconSource: asset("icons/remotes/GEN_07C.png")
    }
    Feature {
        id: orvoButtonAuxC
        label: _(qsTr("C button"))
        iconSource: asset("icons/remotes/GEN_08A.png")
    }
    Feature {
        id: orvoButtonAuxD
        label: _(qsTr("D button"))
        iconSource: asset("icons/remotes/GEN_08C.png")
    }
    Feature {
        id: orvoButtonAuxRearWall
        label: _(qsTr("rear wall button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonAuxSideWall
        label: _(qsTr("side wall button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonAuxSideTipper
        label: _(qsTr("side tipper button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonADRLock
        label: _(qsTr("ADR lock button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonHeightAdjustableHook
        label: _(qsTr("height adjustable hook button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonHydroEngine
        label: _(qsTr("hydro engine button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonHydraulicPress
        label: _(qsTr("hydraulic press button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonWeigher
        label: _(qsTr("weigher button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonStaticSkipHandler
        label: _(qsTr("static skip handler button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonStaticSideLoader
        label: _(qsTr("static side loader button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Vehicle
    }
    Feature {
        id: orvoButtonTrailerSideWall
        label: _(qsTr("trailer side wall button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Trailer
    }
    Feature {
        id: orvoButtonLowBedTrailer
        label: _(qsTr("low bed trailer button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Trailer
    }
    Feature {
        id: orvoButtonStaticRearWall
        label: _(qsTr("static rear wall button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Crane
    }
    Feature {
        id: orvoButtonStaticHydraulicPress
        label: _(qsTr("static hydraulic press button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Crane
    }
    Feature {
        id: orvoButtonStaticBarrel
        label: _(qsTr("static barrel button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Crane
    }
    Feature {
        id: orvoButtonStaticWinch
        label: _(qsTr("static winch button"))
        iconSource: asset("icons/remotes/GEN_missing.png")
        categories: Feature.Crane
    }

    // Questions that lead from a symptom to a repair.
    ManualTest { id: testHS1Undercurrent; title: _(qsTr("Current on connector X36")); instructions.text: hasCanModule1 ? _(qsTr("Is current between pins 1 and 2 of connector X36 if activating fast lowering?")) : _(qsTr("Is current between pins 1 and 2 of connector X36 if activating reserve one?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS2Undercurrent; title: _(qsTr("Current on connector X37")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X37 if activating LS-valve?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS3Undercurrent; title: _(qsTr("Current on connector X35")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X35 if activating the catch?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS4Undercurrent; title: _(qsTr("Current on connector X19")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X19?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS5Undercurrent; title: _(qsTr("Current on connector X33")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X33 if activating underride guard?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS6Undercurrent; title: _(qsTr("Current on connector X34")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X34 if activating additional lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS7Undercurrent; title: _(qsTr("Current on connector X26?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS8Undercurrent; title: _(qsTr("Current on connector X26?")); instructions.text: _(qsTr("Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS9Undercurrent; title: _(qsTr("Current on connector X30")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS10Undercurrent; title: _(qsTr("Current on connector X30")); instructions.text: _(qsTr("Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS11Undercurrent; title: _(qsTr("Current on connector X31")); instructions.text: hasCanModule1 ? _(qsTr("Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?")) : _(qsTr("Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS12Undercurrent; title: _(qsTr("Current on connector X31")); instructions.text: hasCanModule1 ? _(qsTr("Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?")) : _(qsTr("Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS13Undercurrent; title: _(qsTr("Current on connector X25")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X25 if lowering main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS14Undercurrent; title: _(qsTr("Current on connector X25")); instructions.text: _(qsTr("Is current between pins 3 and 4 of connector X25 if lifting main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS15Undercurrent; title: _(qsTr("Current on connector X38")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS16Undercurrent; title: _(qsTr("Current on connector X40")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS17Undercurrent; title: _(qsTr("Current on connector X43")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X43 if activating crane (A1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS18Undercurrent; title: _(qsTr("Current on connector X44?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X44 if activating crane (A2)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS19Undercurrent; title: _(qsTr("Current on connector X49")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X49 if activating crane (A3)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS20Undercurrent; title: _(qsTr("Current on connector X50")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X50 if activating crane (B1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS21Undercurrent; title: _(qsTr("Current on connector X51")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X51 if activating crane (B2)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS22Undercurrent; title: _(qsTr("Current on connector X52")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X52 if activating crane (C1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS23Undercurrent; title: _(qsTr("Current on connector X39")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X39 if activating reserve 1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS24Undercurrent; title: _(qsTr("Current on connector X53")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X53 if activating reserve 2?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testSensorVerriegelungsdornHakenausleger; title: _(qsTr("Container in bolt?")); instructions.text: _(qsTr("Please check if the container has been moved completely into the bolt?")); positiveSuggestions: [checkBoltOK]; negativeSuggestions: [checkBolt] }
    ManualTest { id: testSensorOneOfAdditionalLock; title: _(qsTr("Additional lock unlocked?")); instructions.text: _(qsTr("Is the additional lock unlocked?")); positiveSuggestions: [checkAddLockSensorOne]; negativeSuggestions: [checkAddLockOpen] }
    ManualTest { id: testSensorTwoOfAdditionalLock; title: _(qsTr("Additional lock unlocked?")); instructions.text: _(qsTr("Is the additional lock unlocked?")); positiveSuggestions: [checkAddLockSensorTwo]; negativeSuggestions: [checkAddLockOpen] }
    ManualTest { id: testSensorOneOfADRLock; title: _(qsTr("ADR lock open?")); instructions.text: _(qsTr("Is the ADR lock open?")); positiveSuggestions: [checkADRLockSensorOne]; negativeSuggestions: [checkADRLockOpen] }
    ManualTest { id: testSensorTwoOfADRLock; title: _(qsTr("ADR lock open?")); instructions.text: _(qsTr("Is the ADR lock open?")); positiveSuggestions: [checkADRLockSensorsTwo]; negativeSuggestions: [checkADRLockOpen] }
    ManualTest { id: testSensorCraneOnContainer; title: _(qsTr("crane on container out of lock?")); instructions.text: _(qsTr("Has the crane on container moved out of its locking position?")); positiveSuggestions: [suggestCheckCraneSensor]; negativeSuggestions: [suggestMoveCraneOutOfLock] }
    ManualTest { id: testSensorUnderrideGuardAngleLimit; title: _(qsTr("underride guard in upright position?")); instructions.text: _(qsTr("Has the underride guard moved into its upright position?")); positiveSuggestions: [suggestCheckUnderrideGuardAndAngleLimitSensors]; negativeSuggestions: [suggestMoveUnderrideGuardIntoUprightPosition] }
    ManualTest { id: testSensorRueckschubsperre; title: _(qsTr("Push back lock sensor in its deflected position?")); instructions.text: _(qsTr("The blocking function of the push back lock sensor is active.")); positiveSuggestions: [checkPushBackLockSensorFunctionOK]; negativeSuggestions: [checkPushBackLockSensor] }
    ManualTest { id: testSensorMainArm; title: _(qsTr("Main arm lowered?")); instructions.text: _(qsTr("Is the main arm completely lowered?")); positiveSuggestions: [suggestCheckMainArmSensor]; negativeSuggestions: [suggestLowerMainArm] }
    // Functions without a test of their own name this one; it leads nowhere yet.
    ManualTest { id: dummyTest; suggestions: [dummySuggestion] }

    Suggestion { id: checkValve; title: _(qsTr("check valve!")) }
    Suggestion { id: checkHarness; title: _(qsTr("check harness!")) }
    Suggestion { id: checkBolt; title: _(qsTr("check / substitute sensor of the bolt!")) }
    Suggestion { id: checkBoltOK; title: _(qsTr("Sensor of the bolt blocks correct the further movement of the container!")) }
    Suggestion { id: checkAddLockOpen; title: _(qsTr("Unlock / open additional lock.")) }
    Suggestion { id: checkAddLockSensorOne; title: _(qsTr("check / substitute sensor one of additional lock.")) }
    Suggestion { id: checkAddLockSensorTwo; title: _(qsTr("check / substitute sensor two of additional lock.")) }
    Suggestion { id: checkADRLockOpen; title: _(qsTr("Open ADR lock.")) }
    Suggestion { id: checkADRLockSensorOne; title: _(qsTr("check / substitute sensor one of ADR lock.")) }
    Suggestion { id: checkADRLockSensorsTwo; title: _(qsTr("check / substitute sensor two of ADR lock.")) }
    Suggestion { id: suggestMoveCraneOutOfLock; title: _(qsTr("Move the crane on container out of its lock.")) }
    Suggestion { id: suggestCheckCraneSensor; title: _(qsTr("Check / substitute crane sensor.")) }
    Suggestion { id: suggestMoveUnderrideGuardIntoUprightPosition; title: _(qsTr("Move the underride guard into its upright position.")) }
    Suggestion { id: suggestCheckUnderrideGuardAndAngleLimitSensors; title: _(qsTr("Check / substitute sensors for the underride guard and the angle limit.")) }
    Suggestion { id: checkPushBackLockSensor; title: _(qsTr("Check / substitute push back lock sensor.")) }
    Suggestion { id: checkPushBackLockSensorFunctionOK; title: _(qsTr("Push back lock sensor deflected.")) }
    Suggestion { id: suggestLowerMainArm; title: _(qsTr("Lower the main arme completely.")) }
    Suggestion { id: suggestCheckMainArmSensor; title: _(qsTr("Check / substitute main arm sensor.")) }
    Suggestion { id: dummySuggestion }
    Suggestion { id: dummySuggestionNo; title: "No selected" }
    Suggestion { id: dummySuggestionYes; title: "Yes selected" }

    // Output stages that were switched on but drew no current.
    KnownIssue { id: hs1UnderCurrent; dtcError: 464; dtcModule: 0; severity: 100; label: hasCanModule1 ? _(qsTr("Fast Low.")) : _(qsTr("Res. 1")); description: hasCanModule1 ? _(qsTr("Fast lowering activated but no current (HS1)")) : _(qsTr("Reserve 1 activated but no current (HS1)")); sensors: [hasCanModule1 ? motorBruecke_Schnellsenken : motorBruecke_Reserve1Zuschalten_LTP] }
    KnownIssue { id: hs2UnderCurrent; dtcError: 465; dtcModule: 0; severity: 100; label: _(qsTr("LS-Valve")); description: _(qsTr("LS-Valve activated but no current (HS2)")); sensors: [motorBruecke_LS_Ventil] }
    KnownIssue { id: hs3UnderCurrent; dtcError: 466; dtcModule: 0; severity: 100; label: _(qsTr("Catch")); description: _(qsTr("Catch activated but no current (HS3)")); sensors: [motorBruecke_Sperrklinke] }
    KnownIssue { id: hs5UnderCurrent; dtcError: 468; dtcModule: 0; severity: 100; label: _(qsTr("U-Guard")); description: _(qsTr("Underride guard activated but no current (HS5)")); sensors: [motorBruecke_UfsZuschalten] }
    KnownIssue { id: hs6UnderCurrent; dtcError: 469; dtcModule: 0; severity: 100; label: _(qsTr("Add.Lock")); description: _(qsTr("Additional lock activated but no current (HS6)")); sensors: [motorBruecke_ZVZuschalten] }
    KnownIssue { id: hs7UnderCurrent; dtcError: 470; dtcModule: 0; severity: 100; label: _(qsTr("Hook")); description: _(qsTr("Hook arm moving forward activated but no current (HS7)")); sensors: [motorBruecke_HakenauslegerVor] }
    KnownIssue { id: hs8UnderCurrent; dtcError: 471; dtcModule: 0; severity: 100; label: _(qsTr("Hook")); description: _(qsTr("Hook arm moving backward activated but no current (HS8)")); sensors: [motorBruecke_HakenauslegerZurueck] }
    KnownIssue { id: hs9UnderCurrent; dtcError: 472; dtcModule: 0; severity: 100; label: _(qsTr("Aux. Fu.")); description: _(qsTr("Auxiliary consumer moving forward activated but no current (HS9)")); sensors: [motorBruecke_SchieberNebenfunktionenAus] }
    KnownIssue { id: hs10UnderCurrent; dtcError: 473; dtcModule: 0; severity: 100; label: _(qsTr("Aux. Fu.")); description: _(qsTr("Auxiliary consumer moving backward activated but no current (HS10)")); sensors: [motorBruecke_SchieberNebenfunktionenEin] }
    KnownIssue { id: hs11UnderCurrent; dtcError: 474; dtcModule: 0; severity: 100; label: hasCanModule1 ? _(qsTr("Trailer")) : _(qsTr("Aux A3")); description: hasCanModule1 ? _(qsTr("Trailer / side tipper lifting activated but no current (HS11)")) : _(qsTr("Auxiliary consumer A3 activated but no current (HS11)")); sensors: [hasCanModule1 ? motorBruecke_AHKSKE_Ausschwenken : motorBruecke_ZusatzverbraucherA3LTP] }
    KnownIssue { id: hs12UnderCurrent; dtcError: 475; dtcModule: 0; severity: 100; label: hasCanModule1 ? _(qsTr("Trailer")) : _(qsTr("Aux B1")); description: hasCanModule1 ? _(qsTr("Trailer / side tipper lowering activated but no current (HS12)")) : _(qsTr("Auxiliary consumer B1 activated but no current (HS12)")); sensors: [hasCanModule1 ? motorBruecke_AHKSKE_Einschwenken : motorBruecke_ZusatzverbraucherB1LTP] }
    KnownIssue { id: hs13UnderCurrent; dtcError: 476; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm lowering activated but no current (HS13)")); sensors: [motorBruecke_AuslegerEinschwenken] }
    KnownIssue { id: hs14UnderCurrent; dtcError: 477; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm lifting activated but no current (HS14)")); sensors: [motorBruecke_AuslegerAusschwenken] }
    KnownIssue { id: hs15UnderCurrent; dtcError: 478; dtcModule: 0; severity: 100; label: _(qsTr("Axle Support")); description: _(qsTr("Axle stabilizer activated but no current (HS15)")); sensors: [motorBruecke_AchsRollenabstuetzungZuschalten] }
    KnownIssue { id: hs16UnderCurrent; dtcError: 479; dtcModule: 0; severity: 100; label: _(qsTr("Trailer/SideTipper switch")); description: _(qsTr("Trailer/SideTipper switch activated but no current (HS16)")); sensors: [motorBruecke_AHKSKE_Umschalten] }
    KnownIssue { id: hs17UnderCurrent; dtcError: 480; dtcModule: 0; severity: 100; label: _(qsTr("Crane A1")); description: _(qsTr("Crane A1 valve activated but no current (HS17)")); sensors: [motorBruecke_NebenverbraucherA1CANMod] }
    KnownIssue { id: hs18UnderCurrent; dtcError: 481; dtcModule: 0; severity: 100; label: _(qsTr("Crane A2")); description: _(qsTr("Crane A2 valve activated but no current (HS18)")); sensors: [motorBruecke_NebenverbraucherA2CANMod] }
    KnownIssue { id: hs19UnderCurrent; dtcError: 482; dtcModule: 0; severity: 100; label: _(qsTr("Crane A3")); description: _(qsTr("Crane A3 valve activated but no current (HS19)")); sensors: [motorBruecke_ZusatzverbraucherA3CANMod] }
    KnownIssue { id: hs20UnderCurrent; dtcError: 483; dtcModule: 0; severity: 100; label: _(qsTr("Crane B1")); description: _(qsTr("Crane B1 valve activated but no current (HS20)")); sensors: [motorBruecke_ZusatzverbraucherB1CANMod] }
    KnownIssue { id: hs21UnderCurrent; dtcError: 484; dtcModule: 0; severity: 100; label: _(qsTr("Crane B2")); description: _(qsTr("Crane B2 valve activated but no current (HS21)")); sensors: [motorBruecke_ZusatzverbraucherB2CANMod] }
    KnownIssue { id: hs22UnderCurrent; dtcError: 485; dtcModule: 0; severity: 100; label: _(qsTr("Crane C1")); description: _(qsTr("Crane C1 valve activated but no current (HS22)")); sensors: [motorBruecke_ZusatzverbraucherC1CANMod] }
    KnownIssue { id: hs23UnderCurrent; dtcError: 486; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 1")); description: _(qsTr("Reserve 1 switch activated but no current (HS23)")); sensors: [motorBruecke_Reserve1Zuschalten_CANMod] }
    KnownIssue { id: hs24UnderCurrent; dtcError: 487; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 2")); description: _(qsTr("Reserve 2 switch activated but no current (HS24)")); sensors: [motorBruecke_Reserve2Zuschalten_CANMod] }

    // Sensors whose values cannot be right; CAN module 1 brings inputs of its own.
    KnownIssue { dtcError: 395; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor trailer / side tipper with implausible value")) : _(qsTr("Sensor underride guard liefert unplausiblen Wert")) }
    KnownIssue { dtcError: 396; dtcModule: 0; severity: 100; description: _(qsTr("Sensor main arm with implausible value")) }
    KnownIssue { dtcError: 397; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("unassigned")) : _(qsTr("Sensor bolt with implausible value")) }
    KnownIssue { dtcError: 398; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("unassigned")) : _(qsTr("Sensor 1 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 399; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 1 of ADR lock with implausible value")) : _(qsTr("Sensor 2 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 400; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 2 of ADR lock with implausible value")) : _(qsTr("Sensor 3 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 401; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor crane on container with implausible value")) : _(qsTr("Sensor 4 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 402; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor underride guard / roller stabilizer with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 403; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 404; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 1 of addit. lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 405; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 2 of addit. lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 406; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 3 of addit. lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 407; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 4 of addit. lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 408; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 409; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor(s) of right and / or left axle stabilizer with implausible value(s)")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 410; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor of pivoting angle lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 411; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 1 of fire fighter edition (hook arm) with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 412; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor bolt with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 413; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor move back lock with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 414; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 2 of fire fighter edition with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 415; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 3 of fire fighter edition (bolt) with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 416; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor 4 of fire fighter edition (container control) with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 417; dtcModule: 0; severity: 100; description: hasCanModule1 ? _(qsTr("Sensor weigher with implausible value")) : _(qsTr("unassigned")) }
    KnownIssue { dtcError: 418; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 419; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }

    KnownIssue {
        id: statusPTO
        severity: 1000
        sensors: [sensor("powerTakeOff")].filter(item => !!item)
        description: _(qsTr("PTO not activated\n\nPTO has to be activated to work with the superstructure."))
        status: sensor("powerTakeOff") && sensor("powerTakeOff").blocking ? Status.Failing : Status.Good
    }
    KnownIssue {
        id: statusParkingBrake
        severity: 100
        sensors: [sensor("parkingBrake")].filter(item => !!item)
        description: _(qsTr("Parking brake not locked\n\nThe parking brake must be locked before operations can be performed with the body."))
        status: sensor("parkingBrake") && sensor("parkingBrake").blocking ? Status.Failing : Status.Good
    }

    GeneralOptions {}
    EngineOptions {}

    ParameterGroup {
        title: _(qsTr("HLW Features"))

        OptionParameter {
            title: _(qsTr("Add-On Lock"))
            readingId: EntryId.ConfigGetHlwAddonLockMounted
            writingId: EntryId.ConfigSetHlwAddonLockMounted
            available: orvo2Connected
        }

        OptionParameter {
            title: _(qsTr("Underrun Protect."))
            readingId: EntryId.ConfigGetHlwUnderrunProtectionMounted
            writingId: EntryId.ConfigSetHlwUnderrunProtectionMounted
            available: orvo2Connected
        }

        NumberParameter {
            title: _(qsTr("Underrun Protect. mode"))
            readingId: EntryId.ConfigGetHlwPropValueUnderrunProtection
            writingId: EntryId.ConfigSetHlwPropValueUnderrunProtection
            minimumValue: 1
            maximumValue: 4
            unit: "Mode"
        }

        NumberParameter {
            title: _(qsTr("Underrun Protect. timer"))
            readingId: EntryId.ConfigGetMovementTimeUnderRunProtection
            writingId: EntryId.ConfigSetMovementTimeUnderRunProtection
            minimumValue: 0
            maximumValue: 20
            unit: "sec"
        }

        OptionParameter {
            title: _(qsTr("Axle Support"))
            readingId: EntryId.ConfigGetHlwAxleSupportMounted
            writingId: EntryId.ConfigSetHlwAxleSupportMounted
        }

        OptionParameter {
            title: _(qsTr("Reserve 1"))
            readingId: EntryId.ConfigGetHlwReserve1Mounted
            writingId: EntryId.ConfigSetHlwReserve1Mounted
        }

        OptionParameter {
            title: _(qsTr("Reserve 2"))
            readingId: EntryId.ConfigGetHlwReserve2Mounted
            writingId: EntryId.ConfigSetHlwReserve2Mounted
        }

        OptionParameter {
            title: _(qsTr("ADR Lock"))
            readingId: EntryId.ConfigGetAdrLock
            writingId: EntryId.ConfigSetAdrLock
        }

        OptionParameter {
            title: _(qsTr("Sequence control"))
            readingId: EntryId.ConfigGetSequenceControlEnable
            writingId: EntryId.ConfigSetSequenceControlEnable
        }

        OptionParameter {
            title: _(qsTr("TS"))
            readingId: EntryId.ConfigGetHlwTsMounted
            writingId: EntryId.ConfigSetHlwTsMounted
        }

        NumberParameter {
            title: _(qsTr("TS catch timer"))
            readingId: EntryId.ConfigGetHlwTimeCatchActive
            writingId: EntryId.ConfigSetHlwTimeCatchActive
            minimumValue: 0
            maximumValue: 20
            unit: "sec"
        }

        NumberParameter {
            title: _(qsTr("low bed trailer mode"))
            readingId: EntryId.ConfigGetHlwOilVolumeLowPlatformTrailer
            writingId: EntryId.ConfigSetHlwOilVolumeLowPlatformTrailer
            minimumValue: 0
            maximumValue: 3
            unit: "Mode"
        }

        NumberParameter {
            title: _(qsTr("country mode"))
            readingId: EntryId.ConfigGetInternationalIntegration
            writingId: EntryId.ConfigSetInternationalIntegration
            minimumValue: CountryMode.First
            maximumValue: CountryMode.Last
            unit: "Mode"
            knownValues: [
                makeKnownValue(CountryMode.Italy, _(qsTr("Italy"))),
                makeKnownValue(CountryMode.Netherlands, _(qsTr("Netherlands"))),
                makeKnownValue(CountryMode.Scandinavia, _(qsTr("Scandinavia"))),
                makeKnownValue(CountryMode.Austria, _(qsTr("Austria"))),
                makeKnownValue(CountryMode.France, _(qsTr("France"))),
                makeKnownValue(CountryMode.Switzerland, _(qsTr("Switzerland")))
            ]
        }

        OptionParameter {
            title: _(qsTr("end cushioning"))
            readingId: EntryId.ConfigGetActivationEndCushioning
            writingId: EntryId.ConfigSetActivationEndCushioning
        }
    }

    ParameterGroup {
        title: _(qsTr("Angle & pressure"))

        NumberParameter {
            title: _(qsTr("fast lowering angle 1"))
            readingId: EntryId.ConfigGetHlwAngleActivationSlowerSpeedFastSink
            writingId: EntryId.ConfigSetHlwAngleActivationSlowerSpeedFastSink
            minimumValue: 4
            maximumValue: 10
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("fast lowering angle 2"))
            readingId: EntryId.ConfigGetHlwAngleFinalPositionFastSink
            writingId: EntryId.ConfigSetHlwAngleFinalPositionFastSink
            minimumValue: 2
            maximumValue: 8
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("fast pickup angle 1"))
            readingId: EntryId.ConfigGetHlwAngleActivationSlowerSpeedFastCollect
            writingId: EntryId.ConfigSetHlwAngleActivationSlowerSpeedFastCollect
            minimumValue: 6
            maximumValue: 12
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("fast pickup angle 2"))
            readingId: EntryId.ConfigGetHlwAngleFinalPositionFastCollect
            writingId: EntryId.ConfigSetHlwAngleFinalPositionFastCollect
            minimumValue: 3
            maximumValue: 9
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("fast lowering current 1"))
            readingId: EntryId.ConfigGetHlwCurrentLoweredSpeed
            writingId: EntryId.ConfigSetHlwCurrentLoweredSpeed
            minimumValue: 400
            maximumValue: 600
            unit: "mA"
        }

        NumberParameter {
            title: _(qsTr("fast lowering current 2"))
            readingId: EntryId.ConfigGetHlwCurrentFinalPosition
            writingId: EntryId.ConfigSetHlwCurrentFinalPosition
            minimumValue: 300
            maximumValue: 600
            unit: "mA"
        }

        NumberParameter {
            title: _(qsTr("fast pickup activation angle"))
            readingId: EntryId.ConfigGetHlwAngleHigherSpeedFastCollect
            writingId: EntryId.ConfigSetHlwAngleHigherSpeedFastCollect
            minimumValue: 112
            maximumValue: 135
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("settle cushioning angle"))
            readingId: EntryId.ConfigGetHlwAngleDeactivateFastSettingDown
            writingId: EntryId.ConfigSetHlwAngleDeactivateFastSettingDown
            minimumValue: 100
            maximumValue: 142
            unit: "grade"
        }

        NumberParameter {
            title: _(qsTr("settle cushioning current"))
            readingId: EntryId.ConfigGetCurrentFinalPositionSettingDown
            writingId: EntryId.ConfigSetCurrentFinalPositionSettingDown
            minimumValue: 300
            maximumValue: 600
            unit: "mA"
        }

        NumberParameter {
            title: _(qsTr("fast lower pressure"))
            readingId: EntryId.ConfigGetPressureFastSink
            writingId: EntryId.ConfigSetPressureFastSink
            minimumValue: 0
            maximumValue: 40
            unit: "bar"
        }

        NumberParameter {
            title: _(qsTr("fast pickup pressure"))
            readingId: EntryId.ConfigGetPressureFastCollect
            writingId: EntryId.ConfigSetPressureFastCollect
            minimumValue: 0
            maximumValue: 30
            unit: "bar"
        }

        NumberParameter {
            title: _(qsTr("fast lowering valve"))
            readingId: EntryId.ConfigGetDeactivateFastSinkOrFastCollect
            writingId: EntryId.ConfigSetDeactivateFastSinkOrFastCollect
            minimumValue: 0
            maximumValue: 2
            unit: "Mode"
        }

        NumberParameter {
            title: _(qsTr("current for slow lifting"))
            readingId: EntryId.ConfigGetCurrentSlowLifting
            writingId: EntryId.ConfigSetCurrentSlowLifting
            minimumValue: 250
            maximumValue: 700
            unit: "mA"
        }
    }

    ParameterGroup {
        title: _(qsTr("Thump wheel"))

        NumberParameter {
            title: _(qsTr("Mode"))
            readingId: EntryId.ConfigGetModeThumbwheel
            writingId: EntryId.ConfigSetModeThumbwheel
            minimumValue: 1
            maximumValue: 4
            unit: "Mode"
        }
    }
}
