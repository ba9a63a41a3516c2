import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The older roll-off tipper (hook lift): a fixed input layout per generation. On Orvo3 units two
// output stages share a power port, the direction stage on its low side and the shared stage on
// its high side.
GenericVehicleModel {
    id: root

    powerSupplySensor: motorBruecke_StromversorgungSensorik
    sideViewDrawing: asset("structures/hlq/sideview.png")
    rearViewDrawing: asset("structures/hlq/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)
    orvoControlButtons: [orvoButtonMotor, orvoButtonLeftDown, orvoButtonUpRight, orvoButtonArm, orvoButtonTS, orvoButtonHook, orvoButtonUnderrun, orvoButtonAxleStabelizer, orvoButtonAdditionalLock, orvoButtonTrailer, orvoButtonTruck, orvoButtonCrane, orvoButtonAuxA, orvoButtonAuxB, orvoButtonAuxC, orvoButtonAuxD]
    vehicleFeature: orvoButtonTruck
    trailerFeature: orvoButtonTrailer
    craneFeature: orvoButtonCrane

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
            aux3.label: _(qsTr("Operating catch"))
            aux3.available: shown && orvo2Connected
            aux5.label: _(qsTr("Operating axle stabilizers "))
            aux6.label: _(qsTr("Operating additional lock"))
            aux4.label: _(qsTr("Extending underride guard"))
        },
        ProfilingSensorGroup {},
        FlashStateSensorGroup {}
    ]

    sensorReadings: [
        PowerSupplySensors {},
        SensorGroup {
            name: _(qsTr("Sensors"))
            sortOrder: SensorGroup.SortByKey

            Sensor {
                id: sensor_Ufs
                entryId: EntryId.Sensor1
                label: _(qsTr("Underride guard"))
            }
            Sensor {
                id: sensor_Ausleger
                entryId: EntryId.Sensor2
                label: _(qsTr("Main arm"))
                blocking: value === true
            }
            Sensor {
                id: sensor_Dorn
                entryId: EntryId.Sensor3
                label: _(qsTr("Bolt"))
                blocking: value === true
            }
            Sensor {
                id: sensor_ZV1
                entryId: EntryId.Sensor4
                label: orvo3Connected ? _(qsTr("Inward lock sensor IV1 (back, left)")) : _(qsTr("Add. lock sensor 1"))
                blocking: value === true
            }
            Sensor {
                id: sensor_ZV2
                entryId: EntryId.Sensor5
                label: orvo3Connected ? _(qsTr("Inward lock sensor IV2 (back, right)")) : _(qsTr("Add. lock sensor 2"))
                blocking: value === true
            }
            Sensor {
                id: sensor_ZV3
                entryId: EntryId.Sensor6
                label: orvo3Connected ? _(qsTr("Inward lock sensor IV3 (front, left)")) : _(qsTr("Add. lock sensor 3"))
            }
            Sensor {
                id: sensor_ZV4
                entryId: EntryId.Sensor7
                label: orvo3Connected ? _(qsTr("Inward lock sensor IV4 (front, left)")) : _(qsTr("Add. lock sensor 4"))
            }
            Sensor {
                id: sensor_Achsabstuetzung
                entryId: EntryId.Sensor9
                label: _(qsTr("Axle stabilizer (left/right)"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_Achsabstuetzung1
                entryId: EntryId.Sensor8
                label: _(qsTr("Axle stabilizer 1"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_Achsabstuetzung2
                entryId: EntryId.Sensor9
                label: _(qsTr("Axle stabilizer 2"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_Endlage
                entryId: EntryId.Sensor10
                label: _(qsTr("End cushioning"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_AhkSke
                entryId: orvo3Connected ? EntryId.Sensor12 : EntryId.Sensor11
                label: _(qsTr("Trailer / side tipper"))
            }
            Sensor {
                id: sensor_KranAufBehaelter
                entryId: orvo3Connected ? EntryId.Sensor24 : EntryId.Sensor12
                label: _(qsTr("Crane lock"))
                blocking: value === true
            }
            Sensor {
                id: sensor_Rueckschubsperre
                entryId: EntryId.Sensor13
                label: _(qsTr("Moving back lock"))
                blocking: value === true
            }
            Sensor {
                id: sensor_AbsattelKran1
                entryId: EntryId.Sensor14
                label: _(qsTr("Movable crane 1"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_AbsattelKran2
                entryId: EntryId.Sensor15
                label: _(qsTr("Movable crane 2"))
                available: orvo2Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr1Hakenausleger
                entryId: orvo3Connected ? EntryId.Sensor8 : EntryId.Sensor16
                label: _(qsTr("Hookarm locked FW1"))
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr2Schwingwelle
                entryId: EntryId.Sensor17
                label: _(qsTr("Oscillating shaft FW2"))
                available: orvo2Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr3Dorn
                entryId: orvo3Connected ? EntryId.Sensor15 : EntryId.Sensor18
                label: _(qsTr("Bolt locked FW3"))
                blocking: value === true
            }
            Sensor {
                id: sensor_Feuerwehr4Behaelterkontrolle
                entryId: orvo3Connected ? EntryId.Sensor16 : EntryId.Sensor19
                label: _(qsTr("Container-control FW4"))
            }
            Sensor {
                id: sensor_Wiegeeinrichtung
                entryId: orvo3Connected ? EntryId.Sensor17 : EntryId.Sensor20
                label: _(qsTr("Weigher"))
            }
            Sensor {
                id: sensor_Drucksensor1
                entryId: orvo3Connected ? EntryId.Sensor10 : EntryId.Sensor21
                label: _(qsTr("Pressure sensor shifting press E1"))
            }
            Sensor {
                id: sensor_Drucksensor2
                entryId: orvo3Connected ? EntryId.Sensor11 : EntryId.Sensor23
                label: _(qsTr("Pressure sensor shifting press E2"))
            }
            Sensor {
                id: sensor_Schwenkwinkelbegrenzung
                entryId: EntryId.Sensor22
                label: _(qsTr("Pivoting angle limit"))
                available: orvo2Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_VerriegelungItalien1
                entryId: EntryId.Sensor24
                label: _(qsTr("ADR lock 1"))
                available: orvo2Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_VerriegelungItalien2
                entryId: EntryId.Sensor25
                label: _(qsTr("ADR lock 2"))
                available: orvo2Connected
                blocking: value === true
            }
            Sensor {
                id: sensor_ZusatzDrucksensor1
                entryId: EntryId.Sensor14
                label: _(qsTr("Optional pressure sensor 1"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_ZusatzDrucksensor2
                entryId: EntryId.Sensor18
                label: _(qsTr("Optional pressure sensor 1"))
                available: orvo3Connected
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
                id: motorBruecke_NebenverbraucherA2
                motorBridgeId: EntryId.MotorBridge1
                powerPortId: EntryId.PowerPort3
                label: _(qsTr("Auxiliary consumer A2"))
            }
            PowerPortSensor {
                id: motorBruecke_Sperrklinke
                motorBridgeId: EntryId.MotorBridge2
                powerPortId: EntryId.PowerPort2
                label: _(qsTr("Catch"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherA1
                motorBridgeId: EntryId.MotorBridge3
                powerPortId: EntryId.PowerPort1
                label: _(qsTr("Auxiliary consumer A1 (crane)"))
            }
            PowerPortSensor {
                id: motorBruecke_StromversorgungSensorik
                motorBridgeId: EntryId.MotorBridge4
                powerPortId: EntryId.PowerPortSensors
                label: _(qsTr("Sensor power supply"))
                minimumCurrent: 30
            }
            PowerPortSensor {
                id: motorBruecke_TSeinfahren
                motorBridgeId: EntryId.MotorBridge5
                powerPortId: EntryId.PowerPort5
                label: _(qsTr("Telescope in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_TS
                powerPortId: EntryId.PowerPort5
                label: _(qsTr("Telescope (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_TS_ausfahren
                motorBridgeId: EntryId.MotorBridge6
                powerPortId: EntryId.PowerPort4
                label: _(qsTr("Telescope out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_UFSeinfahren
                motorBridgeId: EntryId.MotorBridge7
                powerPortId: EntryId.PowerPort6
                label: _(qsTr("Underride guard in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_UFS
                powerPortId: EntryId.PowerPort7
                label: _(qsTr("Underride guard (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
                status: statusFromCurrent(motorBruecke_UFS, 600, 1500)
                unit: "mA"
            }
            PowerPortSensor {
                id: motorBruecke_UFSausfahren
                motorBridgeId: EntryId.MotorBridge8
                powerPortId: EntryId.PowerPort7
                label: _(qsTr("Underride guard out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_ZVverriegeln
                motorBridgeId: EntryId.MotorBridge9
                powerPortId: EntryId.PowerPort8
                label: _(qsTr("Lock inward lock"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_ZV
                powerPortId: EntryId.PowerPort9
                label: _(qsTr("Inward lock (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_ZVentriegeln
                motorBridgeId: EntryId.MotorBridge10
                powerPortId: EntryId.PowerPort9
                label: _(qsTr("Unlock inward lock"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_HakenauslegerVor
                motorBridgeId: EntryId.MotorBridge11
                powerPortId: EntryId.PowerPort10
                label: _(qsTr("Hook out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Hakenausleger
                powerPortId: EntryId.PowerPort11
                label: _(qsTr("Hook (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_HakenauslegerZurueck
                motorBridgeId: EntryId.MotorBridge12
                powerPortId: EntryId.PowerPort11
                label: _(qsTr("Hook in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_AuslegerEinschwenken
                motorBridgeId: EntryId.MotorBridge13
                powerPortId: EntryId.PowerPort12
                label: _(qsTr("Lower main arm"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Ausleger
                powerPortId: EntryId.PowerPort13
                label: _(qsTr("Main arm (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_AuslegerAusschwenken
                motorBridgeId: EntryId.MotorBridge14
                powerPortId: EntryId.PowerPort13
                label: _(qsTr("Lift main arm"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Hubunterstuetzung
                motorBridgeId: EntryId.MotorBridge15
                powerPortId: EntryId.PowerPort15
                label: _(qsTr("Lift support"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherA3
                motorBridgeId: EntryId.MotorBridge16
                powerPortId: EntryId.PowerPort16
                label: _(qsTr("Auxiliary consumer A3"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherB1
                motorBridgeId: EntryId.MotorBridge17
                powerPortId: EntryId.PowerPort17
                label: _(qsTr("Auxiliary consumer B1"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherB2
                motorBridgeId: EntryId.MotorBridge18
                powerPortId: EntryId.PowerPort18
                label: _(qsTr("Auxiliary consumer B2"))
            }
            PowerPortSensor {
                id: motorBruecke_NebenverbraucherC1
                motorBridgeId: EntryId.MotorBridge19
                powerPortId: EntryId.PowerPort19
                label: _(qsTr("Auxiliary consumer C1"))
            }
            PowerPortSensor {
                id: motorBruecke_AhkSkeUmschalter
                motorBridgeId: EntryId.MotorBridge20
                powerPortId: EntryId.PowerPort20
                label: _(qsTr("Trailer / Sidetipper switch"))
                unit: "mA"
                status: statusFromCurrent(motorBruecke_AhkSkeUmschalter, 600, 1500)
            }
            PowerPortSensor {
                id: motorBruecke_AchsabstuetzungAusfahren
                motorBridgeId: EntryId.MotorBridge21
                powerPortId: EntryId.PowerPort22
                label: _(qsTr("Axle stabilizers out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Achsabstuetzung
                powerPortId: EntryId.PowerPort22
                label: _(qsTr("Axle stabilizers (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_AchsabstuetzungEinfahren
                motorBridgeId: EntryId.MotorBridge22
                powerPortId: EntryId.PowerPort21
                label: _(qsTr("Axle stabilizers in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve1Einfahren
                motorBridgeId: EntryId.MotorBridge23
                powerPortId: EntryId.PowerPort24
                label: _(qsTr("Reserve 1 in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve1
                powerPortId: EntryId.PowerPort23
                label: _(qsTr("Reserve 1 (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve1Ausfahren
                motorBridgeId: EntryId.MotorBridge24
                powerPortId: EntryId.PowerPort23
                label: _(qsTr("Reserve 1 out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve2Einfahren
                motorBridgeId: EntryId.MotorBridge25
                powerPortId: EntryId.PowerPort26
                label: _(qsTr("Reserve 2 in"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve2
                powerPortId: EntryId.PowerPort25
                label: _(qsTr("Reserve 2 (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_Reserve2Ausfahren
                motorBridgeId: EntryId.MotorBridge26
                powerPortId: EntryId.PowerPort25
                label: _(qsTr("Reserve 2 out"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_AhkSkeEinschwenken
                motorBridgeId: EntryId.MotorBridge27
                powerPortId: EntryId.PowerPort27
                label: _(qsTr("Lower trailer / side tipper"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_AhkSke
                powerPortId: EntryId.PowerPort27
                label: _(qsTr("Trailer / side tipper (shared port)"))
                powerPortUsage: PowerPortUsage.HighSide
            }
            PowerPortSensor {
                id: motorBruecke_AhkSkeAusschwenken
                motorBridgeId: EntryId.MotorBridge28
                powerPortId: EntryId.PowerPort28
                label: _(qsTr("Lift trailer / side tipper"))
                powerPortUsage: PowerPortUsage.LowSide
            }
            PowerPortSensor {
                id: motorBruecke_NotausVentil
                powerPortId: EntryId.PowerPort14
                label: _(qsTr("Emergency stop valve"))
            }
            PowerPortSensor {
                powerPortId: EntryId.PowerPort29
                label: _(qsTr("E-valve gas vehicle"))
            }
        },
        SensorGroup {
            name: _(qsTr("Outputs"))
            sortOrder: SensorGroup.SortByKey

            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput1 : EntryId.HSOut1
                label: _(qsTr("Raise engine speed"))
            }
            DigitalSensor {
                entryId: EntryId.DigitalOutput2
                label: _(qsTr("Signal tone"))
                available: orvo3Connected
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput3 : EntryId.HSOut3
                label: _(qsTr("Engine start"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput4 : EntryId.HSOut4
                label: _(qsTr("Engine stop"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput5 : EntryId.HSOut5
                label: _(qsTr("Signal main arm"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput6 : EntryId.HSOut6
                label: _(qsTr("Signal add. lock"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput7 : EntryId.HSOut7
                label: _(qsTr("Signal underride guard"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput8 : EntryId.HSOut8
                label: _(qsTr("Signal crane"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput12 : EntryId.HSOut9
                label: _(qsTr("Signal axle stabilizer"))
            }
            DigitalSensor {
                entryId: EntryId.HSOut10
                label: _(qsTr("Signal trailer / side tipper"))
                available: orvo2Connected
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput11 : EntryId.HSOut11
                label: _(qsTr("Signal weigher"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput9 : EntryId.HSOut12
                label: _(qsTr("Signal safety device"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput10 : EntryId.HSOut13
                label: _(qsTr("Firefighter tone signal"))
            }
            DigitalSensor {
                entryId: EntryId.DigitalInputOutput3
                label: _(qsTr("Signal ADR"))
                available: orvo3Connected
            }
        }
    ]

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
            BlockingCondition { sensors: [sensor_ZV1]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_ZV2]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the hook arm to move backward")) }
            BlockingCondition { knownIssues: [hs12UnderCurrent]; manualTests: [testHS12Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move out hook arm "))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/HKQ_04A_out.png")
            BlockingCondition { sensors: [sensor_Dorn]; manualTests: [testSensorVerriegelungsdornHakenausleger]; description: _(qsTr("The sensor of the bolt blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZV1]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZV2]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the hook arm to move forward")) }
            BlockingCondition { knownIssues: [hs11UnderCurrent]; manualTests: [testHS11Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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
            BlockingCondition { sensors: [sensor_Dorn]; manualTests: [testSensorVerriegelungsdornHakenausleger]; description: _(qsTr("The sensor of the bolt blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZV1]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_ZV2]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the TS arm to move forward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the TS arm to move forward")) }
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower TS"))
            iconSource: asset("icons/remotes/HKQ_04B_in.png")
            BlockingCondition { sensors: [sensor_ZV1]; manualTests: [testSensorOneOfAdditionalLock]; description: _(qsTr("Sensor one of the additional lock blocks the TS arm to move backward")) }
            BlockingCondition { sensors: [sensor_ZV2]; manualTests: [testSensorTwoOfAdditionalLock]; description: _(qsTr("Sensor three of the additional lock blocks the TS arm to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien1]; manualTests: [testSensorOneOfADRLock]; description: _(qsTr("Sensor one of the ADR lock blocks the hook TS to move backward")) }
            BlockingCondition { sensors: [sensor_VerriegelungItalien2]; manualTests: [testSensorTwoOfADRLock]; description: _(qsTr("Sensor two of the ADR lock blocks the TS arm to move backward")) }
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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
            BlockingCondition { knownIssues: [hs2UnderCurrent]; manualTests: [testHS2Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close catch"))
            iconSource: asset("icons/remotes/HKQ_04C_out.png")
            BlockingCondition { knownIssues: [hs2UnderCurrent]; manualTests: [testHS2Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in underride guard"))
            iconSource: asset("icons/remotes/HKQ_05A_in.png")
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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
            BlockingCondition { knownIssues: [hs21UnderCurrent]; manualTests: [testHS21Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in axle stabilizer"))
            iconSource: asset("icons/remotes/HKQ_05B_in.png")
            BlockingCondition { knownIssues: [hs22UnderCurrent]; manualTests: [testHS22Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonAdditionalLock
        label: _(qsTr("lock button"))
        iconSource: asset("icons/remotes/HKQ_05C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction6
        categories: Feature.Safety | Feature.Vehicle
        sideViewArea: Qt.rect(1605, 510, 70, 70)

        Function {
            title: _(qsTr("open lock"))
            iconSource: asset("icons/remotes/HKQ_05C_out.png")
            BlockingCondition { sensors: [sensor_Ausleger]; manualTests: [testSensorMainArm]; description: _(qsTr("The main arm sensor blocks unlocking the additional lock")) }
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS10Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close lock"))
            iconSource: asset("icons/remotes/HKQ_05C_in.png")
            BlockingCondition { sensors: [sensor_Ausleger]; manualTests: [testSensorMainArm]; description: _(qsTr("The main arm sensor blocks locking the additional lock")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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
            BlockingCondition { knownIssues: [hs28UnderCurrent]; manualTests: [testHS28Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower trailer"))
            iconSource: asset("icons/remotes/GEN_06A_in.png")
            BlockingCondition { knownIssues: [hs27UnderCurrent]; manualTests: [testHS27Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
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

    // Manual tests and the suggestions they lead to.
    ManualTest { id: testHS1Undercurrent; title: _(qsTr("Current on connector X23")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X23 if activating reserve one?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS2Undercurrent; title: _(qsTr("Current on connector X24")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X24 if activating LS-valve?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS3Undercurrent; title: _(qsTr("Current on connector X25")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X25 if activating the catch?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS4Undercurrent; title: _(qsTr("Current on connector X19")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X19?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS5Undercurrent; title: _(qsTr("Current on connector X26")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X26 if activating underride guard?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS6Undercurrent; title: _(qsTr("Current on connector X26")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X26 if activating additional lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS7Undercurrent; title: _(qsTr("Current on connector X27?")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS8Undercurrent; title: _(qsTr("Current on connector X27?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS9Undercurrent; title: _(qsTr("Current on connector X28")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS10Undercurrent; title: _(qsTr("Current on connector X28")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS11Undercurrent; title: _(qsTr("Current on connector X29")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS12Undercurrent; title: _(qsTr("Current on connector X29")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS13Undercurrent; title: _(qsTr("Current on connector X30")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X30 if lowering main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS14Undercurrent; title: _(qsTr("Current on connector X30")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X30 if lifting main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS15Undercurrent; title: _(qsTr("Current on connector X44")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS16Undercurrent; title: _(qsTr("Current on connector X47")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS17Undercurrent; title: _(qsTr("Current on connector X48")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X48 if activating crane (A1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS18Undercurrent; title: _(qsTr("Current on connector X49?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X49 if activating crane (A2)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS19Undercurrent; title: _(qsTr("Current on connector X50")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X50 if activating crane (A3)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS20Undercurrent; title: _(qsTr("Current on connector X51")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X51 if activating crane (B1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS21Undercurrent; title: _(qsTr("Current on connector X45")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X45 if activating crane (B2)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS22Undercurrent; title: _(qsTr("Current on connector X45")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X45 if activating crane (C1)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS23Undercurrent; title: _(qsTr("Current on connector X52")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X52 if activating reserve 1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS24Undercurrent; title: _(qsTr("Current on connector X52")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X52 if activating reserve 2?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS25Undercurrent; title: _(qsTr("Current on connector X53")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X53 if activating reserve 1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS26Undercurrent; title: _(qsTr("Current on connector X53")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X53 if activating reserve 2?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS27Undercurrent; title: _(qsTr("Current on connector X46")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X46 if activating reserve 1?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS28Undercurrent; title: _(qsTr("Current on connector X46")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X46 if activating reserve 2?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testSensorVerriegelungsdornHakenausleger; title: _(qsTr("Container in bolt?")); instructions.text: _(qsTr("Please check if the container has been moved completely into the bolt?")); positiveSuggestions: [checkBoltOK]; negativeSuggestions: [checkBolt] }
    ManualTest { id: testSensorOneOfAdditionalLock; title: _(qsTr("Additional lock unlocked?")); instructions.text: _(qsTr("Is the additional lock unlocked?")); positiveSuggestions: [checkAddLockSensorOne]; negativeSuggestions: [checkAddLockOpen] }
    ManualTest { id: testSensorTwoOfAdditionalLock; title: _(qsTr("Additional lock unlocked?")); instructions.text: _(qsTr("Is the additional lock unlocked?")); positiveSuggestions: [checkAddLockSensorTwo]; negativeSuggestions: [checkAddLockOpen] }
    ManualTest { id: testSensorOneOfADRLock; title: _(qsTr("ADR lock open?")); instructions.text: _(qsTr("Is the ADR lock open?")); positiveSuggestions: [checkADRLockSensorOne]; negativeSuggestions: [checkADRLockOpen] }
    ManualTest { id: testSensorTwoOfADRLock; title: _(qsTr("ADR lock open?")); instructions.text: _(qsTr("Is the ADR lock open?")); positiveSuggestions: [checkADRLockSensorsTwo]; negativeSuggestions: [checkADRLockOpen] }
    ManualTest { id: testSensorCraneOnContainer; title: _(qsTr("crane on container out of lock?")); instructions.text: _(qsTr("Has the crane on container moved out of its locking position?")); positiveSuggestions: [suggestCheckCraneSensor]; negativeSuggestions: [suggestMoveCraneOutOfLock] }
    ManualTest { id: testSensorUnderrideGuardAngleLimit; title: _(qsTr("underride guard in upright position?")); instructions.text: _(qsTr("Has the underride guard moved into its upright position?")); positiveSuggestions: [suggestCheckUnderrideGuardAndAngleLimitSensors]; negativeSuggestions: [suggestMoveUnderrideGuardIntoUprightPosition] }
    ManualTest { id: testSensorRueckschubsperre; title: _(qsTr("Push back lock sensor in its deflected position?")); instructions.text: _(qsTr("The blocking function of the push back lock sensor is active.")); positiveSuggestions: [checkPushBackLockSensorFunctionOK]; negativeSuggestions: [checkPushBackLockSensor] }
    ManualTest { id: testSensorMainArm; title: _(qsTr("Main arm lowered?")); instructions.text: _(qsTr("Is the main arm completely lowered?")); positiveSuggestions: [suggestCheckMainArmSensor]; negativeSuggestions: [suggestLowerMainArm] }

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

    // Output stages that were switched on but drew no current.
    KnownIssue { id: hs1UnderCurrent; dtcError: 464; dtcModule: 0; severity: 100; label: _(qsTr("A2")); description: _(qsTr("A2 activated but no current (HS1)")); sensors: [motorBruecke_NebenverbraucherA2] }
    KnownIssue { id: hs2UnderCurrent; dtcError: 465; dtcModule: 0; severity: 100; label: _(qsTr("Catch")); description: _(qsTr("Catch activated but no current (HS2)")); sensors: [motorBruecke_Sperrklinke] }
    KnownIssue { id: hs3UnderCurrent; dtcError: 466; dtcModule: 0; severity: 100; label: _(qsTr("A1")); description: _(qsTr("A1 activated but no current (HS3)")); sensors: [motorBruecke_NebenverbraucherA1] }
    KnownIssue { id: hs5UnderCurrent; dtcError: 468; dtcModule: 0; severity: 100; label: _(qsTr("TS in")); description: _(qsTr("TS in activated but no current (HS5)")); sensors: [motorBruecke_TSeinfahren] }
    KnownIssue { id: hs6UnderCurrent; dtcError: 469; dtcModule: 0; severity: 100; label: _(qsTr("TS out")); description: _(qsTr("TS out activated but no current (HS6)")); sensors: [motorBruecke_TS_ausfahren] }
    KnownIssue { id: hs7UnderCurrent; dtcError: 470; dtcModule: 0; severity: 100; label: _(qsTr("Underride in")); description: _(qsTr("Underride moving in activated but no current (HS7)")); sensors: [motorBruecke_UFSeinfahren] }
    KnownIssue { id: hs8UnderCurrent; dtcError: 471; dtcModule: 0; severity: 100; label: _(qsTr("Underride out")); description: _(qsTr("Underride moving out activated but no current (HS8)")); sensors: [motorBruecke_UFSausfahren] }
    KnownIssue { id: hs9UnderCurrent; dtcError: 472; dtcModule: 0; severity: 100; label: _(qsTr("Lock Add. Lock")); description: _(qsTr("Lock additional lock activated but no current (HS9)")); sensors: [motorBruecke_ZVverriegeln] }
    KnownIssue { id: hs10UnderCurrent; dtcError: 473; dtcModule: 0; severity: 100; label: _(qsTr("Unlock Add. Lock")); description: _(qsTr("Unlock additional lock activated but no current (HS10)")); sensors: [motorBruecke_ZVentriegeln] }
    KnownIssue { id: hs11UnderCurrent; dtcError: 474; dtcModule: 0; severity: 100; label: _(qsTr("Hook out")); description: _(qsTr("Moving hook out activated but no current (HS11)")); sensors: [motorBruecke_HakenauslegerVor] }
    KnownIssue { id: hs12UnderCurrent; dtcError: 475; dtcModule: 0; severity: 100; label: _(qsTr("Hook in")); description: _(qsTr("Moving hook in activated but no current (HS12)")); sensors: [motorBruecke_HakenauslegerZurueck] }
    KnownIssue { id: hs13UnderCurrent; dtcError: 476; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm lowering activated but no current (HS13)")); sensors: [motorBruecke_AuslegerEinschwenken] }
    KnownIssue { id: hs14UnderCurrent; dtcError: 477; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm lifting activated but no current (HS14)")); sensors: [motorBruecke_AuslegerAusschwenken] }
    KnownIssue { id: hs15UnderCurrent; dtcError: 478; dtcModule: 0; severity: 100; label: _(qsTr("Lift Support")); description: _(qsTr("Lift support activated but no current (HS15)")); sensors: [motorBruecke_Hubunterstuetzung] }
    KnownIssue { id: hs16UnderCurrent; dtcError: 479; dtcModule: 0; severity: 100; label: _(qsTr("A3")); description: _(qsTr("A3 activated but no current (HS16)")); sensors: [motorBruecke_NebenverbraucherA3] }
    KnownIssue { id: hs17UnderCurrent; dtcError: 480; dtcModule: 0; severity: 100; label: _(qsTr("B1")); description: _(qsTr("B1 activated but no current (HS17)")); sensors: [motorBruecke_NebenverbraucherB1] }
    KnownIssue { id: hs18UnderCurrent; dtcError: 481; dtcModule: 0; severity: 100; label: _(qsTr("B2")); description: _(qsTr("B2 activated but no current (HS18)")); sensors: [motorBruecke_NebenverbraucherB2] }
    KnownIssue { id: hs19UnderCurrent; dtcError: 482; dtcModule: 0; severity: 100; label: _(qsTr("C1")); description: _(qsTr("C1 activated but no current (HS19)")); sensors: [motorBruecke_NebenverbraucherC1] }
    KnownIssue { id: hs20UnderCurrent; dtcError: 483; dtcModule: 0; severity: 100; label: _(qsTr("Trailer / side tipper switch")); description: _(qsTr("Trailer / side tipper switch activated but no current (HS20)")); sensors: [motorBruecke_AhkSkeUmschalter] }
    KnownIssue { id: hs21UnderCurrent; dtcError: 484; dtcModule: 0; severity: 100; label: _(qsTr("Axle out")); description: _(qsTr("Moving axle support out activated but no current (HS21)")); sensors: [motorBruecke_AchsabstuetzungAusfahren] }
    KnownIssue { id: hs22UnderCurrent; dtcError: 485; dtcModule: 0; severity: 100; label: _(qsTr("Axle in")); description: _(qsTr("Moving axle support in activated but no current (HS22)")); sensors: [motorBruecke_AchsabstuetzungEinfahren] }
    KnownIssue { id: hs23UnderCurrent; dtcError: 486; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 1 in")); description: _(qsTr("Reserve 1 activated but no current (HS23)")); sensors: [motorBruecke_Reserve1Einfahren] }
    KnownIssue { id: hs24UnderCurrent; dtcError: 487; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 1 out")); description: _(qsTr("Reserve 1 activated but no current (HS24)")); sensors: [motorBruecke_Reserve1Ausfahren] }
    KnownIssue { id: hs25UnderCurrent; dtcError: 488; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 2 in")); description: _(qsTr("Reserve 2 activated but no current (HS23)")); sensors: [motorBruecke_Reserve2Einfahren] }
    KnownIssue { id: hs26UnderCurrent; dtcError: 489; dtcModule: 0; severity: 100; label: _(qsTr("Reserve 2 out")); description: _(qsTr("Reserve 2 activated but no current (HS24)")); sensors: [motorBruecke_Reserve2Ausfahren] }
    KnownIssue { id: hs27UnderCurrent; dtcError: 490; dtcModule: 0; severity: 100; label: _(qsTr("Trailer in")); description: _(qsTr("Moving trailer in activated but no current (HS23)")); sensors: [motorBruecke_AhkSkeEinschwenken] }
    KnownIssue { id: hs28UnderCurrent; dtcError: 491; dtcModule: 0; severity: 100; label: _(qsTr("Trailer out")); description: _(qsTr("Moving trailer out activated but no current (HS24)")); sensors: [motorBruecke_AhkSkeAusschwenken] }

    // Sensors whose values cannot be right.
    KnownIssue { dtcError: 395; dtcModule: 0; severity: 100; description: _(qsTr("Sensor underride guard with implausible value")) }
    KnownIssue { dtcError: 396; dtcModule: 0; severity: 100; description: _(qsTr("Sensor main arm with implausible value")) }
    KnownIssue { dtcError: 397; dtcModule: 0; severity: 100; description: _(qsTr("Sensor bolt with implausible value")) }
    KnownIssue { dtcError: 398; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 1 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 399; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 2 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 400; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 3 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 401; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 4 of addit. lock with implausible value")) }
    KnownIssue { dtcError: 402; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 1 of axle support with implausible value")) }
    KnownIssue { dtcError: 403; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 2 of axle support with implausible value")) }
    KnownIssue { dtcError: 404; dtcModule: 0; severity: 100; description: _(qsTr("Sensor end cushioning with implausible value")) }
    KnownIssue { dtcError: 405; dtcModule: 0; severity: 100; description: _(qsTr("Sensor trailer / side tipper with implausible value")) }
    KnownIssue { dtcError: 406; dtcModule: 0; severity: 100; description: _(qsTr("Sensor crane on container with implausible value")) }
    KnownIssue { dtcError: 407; dtcModule: 0; severity: 100; description: _(qsTr("Sensor move back lock with implausible value")) }
    KnownIssue { dtcError: 408; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 1 for mobile crane with implausible value")) }
    KnownIssue { dtcError: 409; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 2  for mobile crane with implausible value")) }
    KnownIssue { dtcError: 410; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 1 of fire fighter edition (hook arm) with implausible value")) }
    KnownIssue { dtcError: 411; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 2 of fire fighter edition with implausible valu")) }
    KnownIssue { dtcError: 412; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 3 of fire fighter edition (bolt) with implausible value")) }
    KnownIssue { dtcError: 413; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 4 of fire fighter edition (container control) with implausible value")) }
    KnownIssue { dtcError: 414; dtcModule: 0; severity: 100; description: _(qsTr("Sensor weigher with implausible value")) }
    KnownIssue { dtcError: 415; dtcModule: 0; severity: 100; description: _(qsTr("Pressuresensor 1 weigher with implausible value")) }
    KnownIssue { dtcError: 416; dtcModule: 0; severity: 100; description: _(qsTr("Sensor for limiting angle with implausible value")) }
    KnownIssue { dtcError: 417; dtcModule: 0; severity: 100; description: _(qsTr("Pressuresensor 2 weigher with implausible value")) }
    KnownIssue { dtcError: 418; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 1 for ADR lock with implausible value")) }
    KnownIssue { dtcError: 419; dtcModule: 0; severity: 100; description: _(qsTr("Sensor 2 for ADR lock with implausible value")) }

    // Status of the body's prerequisites.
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

    // The unit keeps no settings of these groups that this tool could show yet.
    ParameterGroup { title: _(qsTr("HLQ Features")) }
    ParameterGroup { title: _(qsTr("Thump wheel")) }

    // Functions without a test of their own name this one; it leads nowhere yet.
    ManualTest {
        id: dummyTest
        suggestions: [Suggestion {}]
    }
}
