import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The skip handler SKX 12/16 on Orvo2 and Orvo3 units: sensors and output stages choose their
// entry by the connected generation.
GenericVehicleModel {
    id: root

    powerSupplySensor: motor_SensorPowerSupply
    oilPressureSensor1: sensor_PressureLeftSide
    oilPressureSensor2: sensor_PressureRightSide
    sideViewDrawing: asset("structures/skx/sideview.png")
    rearViewDrawing: asset("structures/skx/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)
    orvoControlButtons: [orvoButtonMotor, orvoButtonLeftDown, orvoButtonUpRight, orvoButtonLeftJack, orvoButtonBothJacks, orvoButtonRightJack, orvoButtonLeftTelescope, orvoButtonBothTelescopes, orvoButtonRightTelescope, orvoButtonTruck, orvoButtonTrailer, orvoButtonCrane, orvoButtonOuterTipperHook, orvoButtonMiddleTipperHook, orvoButtonContainerClamp, orvoButtonContainerLock]
    vehicleFeature: orvoButtonTruck
    trailerFeature: orvoButtonTrailer
    craneFeature: orvoButtonCrane
    prepareWorkingSequence: [
        SequenceControlStep { feature: orvoButtonBothJacks },
        SequenceControlStep { feature: orvoButtonMiddleTipperHook },
        SequenceControlStep { feature: orvoButtonOuterTipperHook },
        SequenceControlStep { feature: orvoButtonContainerClamp; isMandatory: true },
        SequenceControlStep { feature: orvoButtonContainerLock; isMandatory: true }
    ]
    prepareDrivingSequence: [
        SequenceControlStep { feature: orvoButtonContainerClamp; isMandatory: true },
        SequenceControlStep { feature: orvoButtonContainerLock; isMandatory: true },
        SequenceControlStep { feature: orvoButtonMiddleTipperHook; isMandatory: true },
        SequenceControlStep { feature: orvoButtonOuterTipperHook; isMandatory: true },
        SequenceControlStep { feature: orvoButtonBothJacks; isMandatory: true }
    ]

    // The current range of every output stage that sets none of its own.
    readonly property int minimumCurrentValue: 50
    readonly property int maximumCurrentValue: 1500

    generalReadings: [
        VersionInformation { id: ltpVersionInfo; entryId: EntryId.VersionInfoLTP },
        VersionInformation { id: zpVersionInfo; entryId: EntryId.VersionInfoZP },
        ControlUnitSensors {},
        EngineControlGroup {},
        ComfortFunctionGroup {},
        FeedbackStatusGroup {},
        CommunicationStatus {},
        OperatingHours {
            main1.label: orvo3Connected ? _(qsTr("Tipping")) : _(qsTr("Slewing"))
            main2.label: _(qsTr("Settling"))
            main2.available: shown && orvo3Connected
            aux1.label: _(qsTr("Moving left jack"))
            aux2.label: _(qsTr("Moving both jacks"))
            aux2.available: shown && orvo2Connected
            aux3.label: _(qsTr("Moving right jack"))
            aux4.label: _(qsTr("Moving left telescope"))
            aux5.label: _(qsTr("Moving both telescopes"))
            aux5.available: shown && orvo2Connected
            aux6.label: _(qsTr("Moving right telescope"))
        },
        ProfilingSensorGroup {},
        FlashStateSensorGroup {}
    ]

    sensorReadings: [
        PowerSupplySensors {},
        SensorGroup {
            name: _(qsTr("Sensors"))
            sortOrder: SensorGroup.SortByKey

            // A pressure transducer: 2240 counts at no pressure, 22.4 counts a bar.
            component PressureSensor: Sensor {
                readonly property var pressure: pressureFromCounts(value, 2240, 22.4)
            }

            Sensor {
                id: sensor_RightJack
                entryId: EntryId.Sensor1
                label: _(qsTr("right jack"))
            }
            Sensor {
                id: sensor_LeftJack
                entryId: EntryId.Sensor2
                label: _(qsTr("left jack"))
            }
            Sensor {
                id: sensor_RightTele
                entryId: EntryId.Sensor3
                label: _(qsTr("right telescope"))
            }
            Sensor {
                id: sensor_LeftTele
                entryId: EntryId.Sensor4
                label: _(qsTr("left telescope"))
            }
            Sensor {
                id: sensor_MainArm
                entryId: EntryId.Sensor5
                label: _(qsTr("main arm"))
            }
            Sensor {
                id: sensor_MiddleTipperHook
                entryId: EntryId.Sensor6
                label: _(qsTr("middle tipper hook"))
                blocking: value === false
            }
            Sensor {
                id: sensor_OuterControl
                entryId: EntryId.Sensor7
                label: _(qsTr("outer control"))
            }
            Sensor {
                id: sensor_ContainerClampOne
                entryId: orvo3Connected ? EntryId.Sensor9 : EntryId.Sensor8
                label: _(qsTr("right container clamp sensor"))
                blocking: value === true
            }
            Sensor {
                id: sensor_ContainerClampTwo
                entryId: orvo3Connected ? EntryId.Sensor10 : EntryId.Sensor9
                label: _(qsTr("left container clamp sensor"))
                blocking: value === true
            }
            Sensor {
                id: sensor_FrontContainerLock
                entryId: orvo3Connected ? EntryId.Sensor13 : EntryId.Sensor12
                label: _(qsTr("sensor front container lock"))
                blocking: value === false
            }
            Sensor {
                id: sensor_RearContainerLock
                entryId: orvo3Connected ? EntryId.Sensor14 : EntryId.Sensor13
                label: _(qsTr("sensor rear container lock"))
                blocking: value === false
            }
            Sensor {
                id: sensor_OuterTipperHook
                entryId: orvo3Connected ? EntryId.Sensor15 : EntryId.Sensor14
                label: _(qsTr("outer tipper hook sensor"))
            }
            Sensor {
                id: sensor_HighTipperRight
                entryId: orvo3Connected ? EntryId.Sensor16 : EntryId.Sensor15
                label: _(qsTr("high tipper right sensor"))
                blocking: value === true
            }
            Sensor {
                id: sensor_HighTipperLeft
                entryId: orvo3Connected ? EntryId.Sensor17 : EntryId.Sensor16
                label: _(qsTr("high tipper left sensor"))
                blocking: value === true
            }
            Sensor {
                id: sensor_TrailorTipperControl
                entryId: orvo3Connected ? EntryId.Sensor18 : EntryId.Sensor17
                label: _(qsTr("trailor tipper control sensor"))
            }
            PressureSensor {
                id: sensor_PressureRightSide
                entryId: orvo3Connected ? EntryId.Sensor20 : EntryId.Sensor19
                label: _(qsTr("right side pressure sensor"))
            }
            PressureSensor {
                id: sensor_PressureLeftSide
                entryId: orvo3Connected ? EntryId.Sensor21 : EntryId.Sensor20
                label: _(qsTr("left side pressure sensor"))
            }
            Sensor {
                id: sensor_TurningShaft
                entryId: orvo3Connected ? EntryId.Sensor24 : EntryId.Sensor23
                label: _(qsTr("sensor turning shaft"))
                blocking: value === true
            }
            Sensor {
                id: sensor_OuterControlCatch
                entryId: orvo3Connected ? EntryId.Sensor25 : EntryId.Sensor24
                label: _(qsTr("push-button catch"))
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
                entryId: EntryId.DigitalInputOutput3
                label: _(qsTr("Vehicle speed (C3)"))
                available: orvo3Connected
            }
        },
        SensorGroup {
            name: _(qsTr("Motor Bridges"))
            sortOrder: SensorGroup.SortByKey

            PowerPortSensor {
                id: motor_MiddleTipperHookDown
                motorBridgeId: EntryId.MotorBridge1
                powerPortId: EntryId.PowerPort1
                label: _(qsTr("middle tipper hook down"))
            }
            PowerPortSensor {
                id: motor_MiddleTipperHookUp
                motorBridgeId: EntryId.MotorBridge2
                powerPortId: EntryId.PowerPort2
                label: _(qsTr("middle tipper hook up"))
            }
            PowerPortSensor {
                id: motor_SensorPowerSupply
                motorBridgeId: EntryId.MotorBridge4
                powerPortId: EntryId.PowerPortSensors
                label: _(qsTr("Sensor power supply"))
                minimumCurrent: 30
            }
            PowerPortSensor {
                id: motor_RightTeleIn
                motorBridgeId: EntryId.MotorBridge5
                powerPortId: EntryId.PowerPort4
                label: _(qsTr("right telescope in"))
                sideViewPosition: Qt.point(1900, 840)
                rearViewPosition: Qt.point(965, 1030)
            }
            PowerPortSensor {
                id: motor_RightTeleOut
                motorBridgeId: EntryId.MotorBridge6
                powerPortId: EntryId.PowerPort5
                label: _(qsTr("right telescope out"))
                sideViewPosition: Qt.point(1635, 535)
                rearViewPosition: Qt.point(965, 770)
            }
            PowerPortSensor {
                id: motor_LeftTeleIn
                motorBridgeId: EntryId.MotorBridge7
                powerPortId: EntryId.PowerPort6
                label: _(qsTr("left telescope in"))
                sideViewPosition: Qt.point(110, 300)
                rearViewPosition: Qt.point(975, 490)
            }
            PowerPortSensor {
                id: motor_LeftTeleOut
                motorBridgeId: EntryId.MotorBridge8
                powerPortId: EntryId.PowerPort7
                label: _(qsTr("left telescope out"))
                sideViewPosition: Qt.point(110, 300)
                rearViewPosition: Qt.point(975, 490)
            }
            PowerPortSensor {
                id: motor_RightJackIn
                motorBridgeId: EntryId.MotorBridge9
                powerPortId: EntryId.PowerPort8
                label: _(qsTr("right jack in"))
                sideViewPosition: Qt.point(756, 573)
                rearViewPosition: Qt.point(683, 761)
            }
            PowerPortSensor {
                id: motor_RightJackOut
                motorBridgeId: EntryId.MotorBridge10
                powerPortId: EntryId.PowerPort9
                label: _(qsTr("right jack out"))
                sideViewPosition: Qt.point(756, 573)
                rearViewPosition: Qt.point(683, 761)
            }
            PowerPortSensor {
                id: motor_LeftJackIn
                motorBridgeId: EntryId.MotorBridge11
                powerPortId: EntryId.PowerPort10
                label: _(qsTr("left jack in"))
            }
            PowerPortSensor {
                id: motor_LeftJackOut
                motorBridgeId: EntryId.MotorBridge12
                powerPortId: EntryId.PowerPort11
                label: _(qsTr("left jack out"))
            }
            PowerPortSensor {
                id: motor_LiftLowerPWM
                motorBridgeId: EntryId.MotorBridge13
                powerPortId: EntryId.PowerPort12
                label: _(qsTr("lift / lower PWM"))
            }
            PowerPortSensor {
                id: motor_ChangeoverLiftLower
                motorBridgeId: EntryId.MotorBridge14
                powerPortId: EntryId.PowerPort13
                label: _(qsTr("lift / lower changeover switch"))
            }
            PowerPortSensor {
                id: motor_OpenContainerClamp
                motorBridgeId: EntryId.MotorBridge15
                powerPortId: EntryId.PowerPort15
                label: _(qsTr("open container clamp"))
            }
            PowerPortSensor {
                id: motor_CloseContainerClamp
                motorBridgeId: EntryId.MotorBridge16
                powerPortId: EntryId.PowerPort16
                label: _(qsTr("close container clamp"))
            }
            PowerPortSensor {
                id: motor_OpenCloseCatch
                motorBridgeId: EntryId.MotorBridge17
                powerPortId: EntryId.PowerPort17
                label: _(qsTr("open / close catch"))
            }
            PowerPortSensor {
                id: motor_ControlFrontContainerLock
                motorBridgeId: EntryId.MotorBridge18
                powerPortId: EntryId.PowerPort18
                label: _(qsTr("control front container lock"))
            }
            PowerPortSensor {
                id: motor_OuterTipperHookUp
                motorBridgeId: EntryId.MotorBridge20
                powerPortId: EntryId.PowerPort20
                label: _(qsTr("outer tipper hook up"))
                blocking: !!entry && entry.current < 500
            }
            PowerPortSensor {
                id: motor_OuterTipperHookDown
                motorBridgeId: EntryId.MotorBridge19
                powerPortId: EntryId.PowerPort19
                label: _(qsTr("outer tipper hook down"))
                blocking: !!entry && entry.current < 500
            }
            PowerPortSensor {
                id: motor_TrailerSwitch
                motorBridgeId: EntryId.MotorBridge21
                powerPortId: EntryId.PowerPort21
                label: _(qsTr("trailer switch"))
                blocking: !!entry && entry.current < 500
            }
            PowerPortSensor {
                id: motor_CraneSwitch
                motorBridgeId: EntryId.MotorBridge22
                powerPortId: EntryId.PowerPort22
                label: _(qsTr("crane switch"))
                blocking: !!entry && entry.current < 500
            }
            PowerPortSensor {
                id: motor_EmergencyStopSwitch
                motorBridgeId: EntryId.MotorBridge23
                label: _(qsTr("emergency stop switch"))
            }
            PowerPortSensor {
                id: motor_EmergencyStopValve
                motorBridgeId: EntryId.MotorBridge24
                powerPortId: EntryId.PowerPort14
                label: _(qsTr("emergency stop valve"))
            }
            PowerPortSensor {
                id: motor_SwitchOneBkeCV
                motorBridgeId: EntryId.MotorBridge26
                powerPortId: EntryId.PowerPort26
                label: _(qsTr("switch one BKE / CV"))
            }
            PowerPortSensor {
                id: motor_SwitchTwoBkeCV
                motorBridgeId: EntryId.MotorBridge28
                powerPortId: EntryId.PowerPort28
                label: _(qsTr("switch two BKE / CV"))
            }
        },
        SensorGroup {
            name: _(qsTr("Outputs"))
            sortOrder: SensorGroup.SortByKey

            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput1 : EntryId.HSOut1; label: _(qsTr("Raise engine speed")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput2 : EntryId.HSOut2; label: _(qsTr("Signal tone movement")); available: orvo3Connected }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput3 : EntryId.HSOut3; label: _(qsTr("Engine start")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput4 : EntryId.HSOut4; label: _(qsTr("Engine stop")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput5 : EntryId.HSOut5; label: _(qsTr("Signal main arm")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput6 : EntryId.HSOut6; label: _(qsTr("Signal jacks")) }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalOutput7 : EntryId.HSOut7; label: _(qsTr("Signal lock")) }
            DigitalSensor { entryId: EntryId.HSOut8; label: _(qsTr("Signal tipper control")); available: orvo2Connected }
            DigitalSensor { entryId: orvo3Connected ? EntryId.DigitalInputOutput5 : EntryId.HSOut10; label: _(qsTr("remote not stored")); available: false }
            DigitalSensor { entryId: EntryId.DigitalInputOutput4; label: _(qsTr("Remote control charging")); available: false }
        }
    ]

    // The remote control's features, each with what blocks its functions.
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
        id: orvoButtonLeftJack
        label: _(qsTr("left jack button"))
        iconSource: asset("icons/remotes/SLQ_04A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction1
        categories: Feature.PrepareWorking | Feature.Vehicle

        Function {
            title: _(qsTr("move out left jack"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_04A_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the left jack to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the left jack to move out")))) }
            BlockingCondition { knownIssues: [hs12UnderCurrent]; manualTests: [testHS12Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in left jack"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_04A_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the left jack to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the left jack to move in")))) }
            BlockingCondition { knownIssues: [hs11UnderCurrent]; manualTests: [testHS11Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonBothJacks
        label: _(qsTr("jack button"))
        iconSource: asset("icons/remotes/SLQ_04B.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction2
        categories: Feature.Safety | Feature.Vehicle

        Function {
            title: _(qsTr("move out both jacks"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_04B_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("both jacks to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("both jacks to move out")))) }
            BlockingCondition { knownIssues: [hs12UnderCurrent]; manualTests: [testHS12Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS10Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in both jacks"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_04B_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("both jacks to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("both jacks to move in")))) }
            BlockingCondition { knownIssues: [hs11UnderCurrent]; manualTests: [testHS11Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonRightJack
        label: _(qsTr("right jack button"))
        iconSource: asset("icons/remotes/SLQ_04C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction3
        categories: Feature.PrepareWorking | Feature.Vehicle

        Function {
            title: _(qsTr("move out right jack"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_04C_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the right jack to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the right jack to move out")))) }
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS10Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in right jack"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_04C_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the right jack to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the right jack to move in")))) }
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonLeftTelescope
        label: _(qsTr("left telescope button"))
        iconSource: asset("icons/remotes/SLQ_05A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction4
        categories: Feature.OperateFreight | Feature.Vehicle

        Function {
            title: _(qsTr("move out left telescope"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_05A_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the left telescope to move out")))) }
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in left telescope"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_05A_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the left telescope to move in")))) }
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonBothTelescopes
        label: _(qsTr("both telescopes button"))
        iconSource: asset("icons/remotes/SLQ_05B.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction5
        categories: Feature.OperateFreight | Feature.Vehicle

        Function {
            title: _(qsTr("move out both telescopes"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_05B_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("both telescopes to move out")))) }
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in both telescopes"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_05B_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("both telescopes to move in")))) }
            BlockingCondition { knownIssues: [hs5UnderCurrent]; manualTests: [testHS5Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonRightTelescope
        label: _(qsTr("right telescope button"))
        iconSource: asset("icons/remotes/SLQ_05C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction6
        categories: Feature.OperateFreight | Feature.Vehicle

        Function {
            title: _(qsTr("move out right telescope"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_05C_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the right telescope to move out")))) }
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move in right telescope"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_05C_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the right telescope to move in")))) }
            BlockingCondition { knownIssues: [hs5UnderCurrent]; manualTests: [testHS5Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTruck
        label: _(qsTr("truck button"))
        iconSource: asset("icons/remotes/GEN_06B.png")
        categories: Feature.OperateFreight

        Function {
            title: _(qsTr("Lift main arm"))
            iconSource: asset("icons/remotes/GEN_06B.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { sensors: [sensor_MiddleTipperHook]; manualTests: [testSensorMiddleTipperHook]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the main arm to lift")))) }
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("Lower main arm"))
            iconSource: asset("icons/remotes/GEN_06B.png")
            BlockingCondition { sensors: [sensor_ContainerClampOne]; manualTests: [testSensorContainerClampOne]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side container clamping device"))).arg(_(qsTr("the main arm to lower")))) }
            BlockingCondition { sensors: [sensor_ContainerClampTwo]; manualTests: [testSensorContainerClampTwo]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side container clamping device"))).arg(_(qsTr("the main arm to lower")))) }
            BlockingCondition { sensors: [sensor_FrontContainerLock]; manualTests: [testSensorFrontContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the front container locking device"))).arg(_(qsTr("the main arm to lower")))) }
            BlockingCondition { sensors: [sensor_RearContainerLock]; manualTests: [testSensorRearContainerLock]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the rear container locking device"))).arg(_(qsTr("the main arm to lower")))) }
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTrailer
        label: _(qsTr("trailer button"))
        iconSource: asset("icons/remotes/GEN_06A.png")

        Function {
            title: _(qsTr("Lift trailer"))
            iconSource: asset("icons/remotes/GEN_06A_out.png")
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs21UnderCurrent]; manualTests: [testHS21Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("Lower trailer"))
            iconSource: asset("icons/remotes/GEN_06A_in.png")
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs21UnderCurrent]; manualTests: [testHS21Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonCrane
        label: _(qsTr("crane button"))
        iconSource: asset("icons/remotes/GEN_06C.png")

        Function {
            title: _(qsTr("activate crane"))
            iconSource: asset("icons/remotes/GEN_06C.png")
            BlockingCondition { knownIssues: [hs22UnderCurrent]; manualTests: [testHS22Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonOuterTipperHook
        label: _(qsTr("outer tipper hooks button"))
        iconSource: asset("icons/remotes/SLQ_07A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunctionA
        categories: Feature.Safety | Feature.Vehicle

        Function {
            title: _(qsTr("Lift outer tipper hooks"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_07A_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the outer tipper hooks")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the outer tipper hooks")))) }
            BlockingCondition { knownIssues: [hs19UnderCurrent]; manualTests: [testHS19Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("Lower outer tipper hooks"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_07A_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the outer tipper hooks")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the outer tipper hooks")))) }
            BlockingCondition { knownIssues: [hs20UnderCurrent]; manualTests: [testHS20Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonMiddleTipperHook
        label: _(qsTr("outer tipper hooks button"))
        iconSource: asset("icons/remotes/SLQ_07C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunctionB
        categories: Feature.Safety | Feature.Vehicle

        Function {
            title: _(qsTr("Lift middle tipper hook"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_07C_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the middle tipper hook")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the middle tipper hook")))) }
            BlockingCondition { knownIssues: [hs1UnderCurrent]; manualTests: [testHS1Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("Lower middle tipper hook"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_07C_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the middle tipper hook")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the middle tipper hook")))) }
            BlockingCondition { knownIssues: [hs2UnderCurrent]; manualTests: [testHS2Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonContainerClamp
        label: _(qsTr("container clamp button"))
        iconSource: asset("icons/remotes/SLQ_08A.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunctionC
        categories: Feature.Safety | Feature.Vehicle

        Function {
            title: _(qsTr("open container clamp"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_08A_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the container clamp")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the container clamp")))) }
            BlockingCondition { knownIssues: [hs15UnderCurrent]; manualTests: [testHS15Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close container clamp"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_08A_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the container clamp")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the container clamp")))) }
            BlockingCondition { knownIssues: [hs16UnderCurrent]; manualTests: [testHS16Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonContainerLock
        label: _(qsTr("container lock button"))
        iconSource: asset("icons/remotes/SLQ_08C.png")
        auxiliaryFunction: RemoteControl.AuxiliaryFunctionD
        categories: Feature.Safety | Feature.Vehicle

        Function {
            title: _(qsTr("open container lock"))
            button: RemoteControl.ButtonArrowRight
            iconSource: asset("icons/remotes/SLQ_08C_out.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the container lock")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the container lock")))) }
            BlockingCondition { knownIssues: [hs15UnderCurrent]; manualTests: [testHS15Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs26UnderCurrent]; manualTests: [testHS26Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs28UnderCurrent]; manualTests: [testHS28Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close container lock"))
            button: RemoteControl.ButtonArrowLeft
            iconSource: asset("icons/remotes/SLQ_08C_in.png")
            BlockingCondition { sensors: [sensor_HighTipperRight]; manualTests: [testSensorHighTipperRightSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the right side high tipper"))).arg(_(qsTr("the container lock")))) }
            BlockingCondition { sensors: [sensor_HighTipperLeft]; manualTests: [testSensorHighTipperLeftSide]; description: _(qsTr("The sensor of %1 blocks %2").arg(_(qsTr("the left side high tipper"))).arg(_(qsTr("the container lock")))) }
            BlockingCondition { knownIssues: [hs16UnderCurrent]; manualTests: [testHS16Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs26UnderCurrent]; manualTests: [testHS26Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
            BlockingCondition { knownIssues: [hs28UnderCurrent]; manualTests: [testHS28Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }

    // Suggestions and the manual tests that lead to them.
    Suggestion { id: checkValve; title: _(qsTr("check valve!")) }
    Suggestion { id: checkHarness; title: _(qsTr("check harness!")) }
    Suggestion { id: checkRightHighTipperSensorNOK; title: _(qsTr("check / substitute sensor of the right side of the high tipper device !")) }
    Suggestion { id: checkRightHighTipperSensorOK; title: _(qsTr("Sensor of the high tipper device blocks correct the further movement of the container!")) }
    Suggestion { id: checkLeftHighTipperSensorOK; title: _(qsTr("Sensor of the high tipper device blocks correct the further movement of the container!")) }
    Suggestion { id: checkLeftHighTipperSensorNOK; title: _(qsTr("check / substitute sensor of the left side of the high tipper device !")) }
    Suggestion { id: checkContainerClampOpen; title: _(qsTr("Unlock / open container clamp.")) }
    Suggestion { id: checkContainerClampOneSensor; title: _(qsTr("check / substitute sensor one of container clamp.")) }
    Suggestion { id: checkContainerClampTwoSensor; title: _(qsTr("check / substitute sensor two of container clamp.")) }
    Suggestion { id: checkContainerLockOpen; title: _(qsTr("Open container lock.")) }
    Suggestion { id: checkFrontContainerLockSensor; title: _(qsTr("check / substitute sensor of the front container lock.")) }
    Suggestion { id: checkRearContainerLockSensor; title: _(qsTr("check / substitute sensor of the rear container lock.")) }
    Suggestion { id: checkMiddleTipperHookDown; title: _(qsTr("Descend middle tipper hook")) }
    Suggestion { id: checkMiddleTipperHookSensor; title: _(qsTr("check / substitute sensor of the middle tipper hook.")) }

    ManualTest { id: testHS1Undercurrent; title: _(qsTr("Current on connector X36")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS2Undercurrent; title: _(qsTr("Current on connector X37")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS3Undercurrent; title: _(qsTr("Current on connector X?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X if activating ?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS4Undercurrent; title: _(qsTr("Current on connector X?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS5Undercurrent; title: _(qsTr("Current on connector X39")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X39 if activating right telescope?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS6Undercurrent; title: _(qsTr("Current on connector X40")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X40 if activating right telescope?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS7Undercurrent; title: _(qsTr("Current on connector X41")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X41 if activating left telescop?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS8Undercurrent; title: _(qsTr("Current on connector X42")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X42 if activating left telescop?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS9Undercurrent; title: _(qsTr("Current on connector X43")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X43 if activating right jack?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS10Undercurrent; title: _(qsTr("Current on connector X44")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X44 if activating right jack?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS11Undercurrent; title: _(qsTr("Current on connector X45")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X45 if activating left jack?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS12Undercurrent; title: _(qsTr("Current on connector X46")); instructions.text: _(qsTr("Is current between pins 3 and 4 of connector X46 if activating left jack?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS13Undercurrent; title: _(qsTr("Current on connector X47")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X47 if lowering main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS14Undercurrent; title: _(qsTr("Current on connector X48")); instructions.text: _(qsTr("Is current between pins 3 and 4 of connector X48 if lifting main arm?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS15Undercurrent; title: _(qsTr("Current on connector X49")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X49 if activating the container clamps?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS16Undercurrent; title: _(qsTr("Current on connector X50")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X50 if activating the container clamps?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS17Undercurrent; title: _(qsTr("Current on connector X69")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector 69 if activating the catch?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS18Undercurrent; title: _(qsTr("Current on connector X52")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X52 if activating the front container lock)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS19Undercurrent; title: _(qsTr("Current on connector X53")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS20Undercurrent; title: _(qsTr("Current on connector X54")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS21Undercurrent; title: _(qsTr("Current on connector X38")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X38 if activating the trailer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS22Undercurrent; title: _(qsTr("Current on connector X51")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X51 if activating the crane?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS23Undercurrent; title: _(qsTr("Current on connector X?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X if activating ?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS24Undercurrent; title: _(qsTr("Current on connector X?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X if activating ?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS25Undercurrent; title: _(qsTr("Current on connector X73")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X73 if activating container lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS26Undercurrent; title: _(qsTr("Current on connector X73")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X73 if activating container lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS27Undercurrent; title: _(qsTr("Current on connector X73")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X73 if activating container lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS28Undercurrent; title: _(qsTr("Current on connector X73")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X73 if activating container lock?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testSensorHighTipperRightSide; title: _(qsTr("chain of the high tipper device under tension?")); instructions.text: _(qsTr("Please check if the right chain of the high tipper device is under tension ?")); positiveSuggestions: [checkRightHighTipperSensorOK]; negativeSuggestions: [checkRightHighTipperSensorNOK] }
    ManualTest { id: testSensorHighTipperLeftSide; title: _(qsTr("chain of the high tipper device under tension?")); instructions.text: _(qsTr("Please check if the left chain of the high tipper device is under tension ?")); positiveSuggestions: [checkLeftHighTipperSensorOK]; negativeSuggestions: [checkLeftHighTipperSensorNOK] }
    ManualTest { id: testSensorContainerClampOne; title: _(qsTr("container clamp unlocked?")); instructions.text: _(qsTr("Is the container clamp unlocked?")); positiveSuggestions: [checkContainerClampOneSensor]; negativeSuggestions: [checkContainerClampOpen] }
    ManualTest { id: testSensorContainerClampTwo; title: _(qsTr("container clamp unlocked?")); instructions.text: _(qsTr("Is the container clamp unlocked?")); positiveSuggestions: [checkContainerClampTwoSensor]; negativeSuggestions: [checkContainerClampOpen] }
    ManualTest { id: testSensorFrontContainerLock; title: _(qsTr("front container lock open?")); instructions.text: _(qsTr("Is the front container lock open?")); positiveSuggestions: [checkFrontContainerLockSensor]; negativeSuggestions: [checkContainerLockOpen] }
    ManualTest { id: testSensorRearContainerLock; title: _(qsTr("rear container lock open?")); instructions.text: _(qsTr("Is the rear container lock open?")); positiveSuggestions: [checkRearContainerLockSensor]; negativeSuggestions: [checkContainerLockOpen] }
    ManualTest { id: testSensorMiddleTipperHook; title: _(qsTr("middle tipper hook down?")); instructions.text: _(qsTr("Is the middle tipper hook down?")); positiveSuggestions: [checkMiddleTipperHookSensor]; negativeSuggestions: [checkMiddleTipperHookDown] }

    // Output stages that were switched on but drew no current.
    KnownIssue { id: hs1UnderCurrent; dtcError: 464; dtcModule: 0; severity: 100; label: _(qsTr("Mid.Hook")); description: _(qsTr("Ascending of middle tipper hook activated but no current (HS1)")); sensors: [motor_MiddleTipperHookUp] }
    KnownIssue { id: hs2UnderCurrent; dtcError: 465; dtcModule: 0; severity: 100; label: _(qsTr("Mid.Hook")); description: _(qsTr("Descending of middle tipper hook activated but no current (HS2)")); sensors: [motor_MiddleTipperHookDown] }
    KnownIssue { id: hs5UnderCurrent; dtcError: 468; dtcModule: 0; severity: 100; label: _(qsTr("Tele")); description: _(qsTr("Descending of right telescope activated but no current (HS5)")); sensors: [motor_RightTeleIn] }
    KnownIssue { id: hs6UnderCurrent; dtcError: 469; dtcModule: 0; severity: 100; label: _(qsTr("Tele")); description: _(qsTr("Ascending of right telescope activated but no current (HS6)")); sensors: [motor_RightTeleOut] }
    KnownIssue { id: hs7UnderCurrent; dtcError: 470; dtcModule: 0; severity: 100; label: _(qsTr("Tele")); description: _(qsTr("Descending of left telescope activated but no current (HS7)")); sensors: [motor_LeftTeleIn] }
    KnownIssue { id: hs8UnderCurrent; dtcError: 471; dtcModule: 0; severity: 100; label: _(qsTr("Hook")); description: _(qsTr("Ascending of left telescope activated but no current (HS8)")); sensors: [motor_LeftTeleOut] }
    KnownIssue { id: hs9UnderCurrent; dtcError: 472; dtcModule: 0; severity: 100; label: _(qsTr("Jack")); description: _(qsTr("Descending of right jack activated but no current (HS9)")); sensors: [motor_RightJackIn] }
    KnownIssue { id: hs10UnderCurrent; dtcError: 473; dtcModule: 0; severity: 100; label: _(qsTr("Jack")); description: _(qsTr("Ascending of right jack activated but no current (HS10)")); sensors: [motor_RightJackOut] }
    KnownIssue { id: hs11UnderCurrent; dtcError: 474; dtcModule: 0; severity: 100; label: _(qsTr("Jack")); description: _(qsTr("Descending of left jack activated but no current (HS11)")); sensors: [motor_LeftJackIn] }
    KnownIssue { id: hs12UnderCurrent; dtcError: 475; dtcModule: 0; severity: 100; label: _(qsTr("Jack")); description: _(qsTr("Ascending of left jack activated but no current (HS12)")); sensors: [motor_LeftJackOut] }
    KnownIssue { id: hs13UnderCurrent; dtcError: 476; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm movement activated but no current (HS13)")); sensors: [motor_LiftLowerPWM] }
    KnownIssue { id: hs14UnderCurrent; dtcError: 477; dtcModule: 0; severity: 100; label: _(qsTr("Main Arm")); description: _(qsTr("Main arm direction switch activated but no current (HS14)")); sensors: [motor_ChangeoverLiftLower] }
    KnownIssue { id: hs15UnderCurrent; dtcError: 478; dtcModule: 0; severity: 100; label: _(qsTr("Cont.Clamp")); description: _(qsTr("Open container clamping activated but no current (HS15)")); sensors: [motor_OpenContainerClamp] }
    KnownIssue { id: hs16UnderCurrent; dtcError: 479; dtcModule: 0; severity: 100; label: _(qsTr("Cont.Clamp")); description: _(qsTr("Close container clamping activated but no current (HS16)")); sensors: [motor_CloseContainerClamp] }
    KnownIssue { id: hs18UnderCurrent; dtcError: 481; dtcModule: 0; severity: 100; label: _(qsTr("Cont. Lock")); description: _(qsTr("Front container lock activated but no current (HS18)")); sensors: [motor_ControlFrontContainerLock] }
    KnownIssue { id: hs19UnderCurrent; dtcError: 482; dtcModule: 0; severity: 100; label: _(qsTr("Hook")); description: _(qsTr("Ascending outer tipper hooks activated but no current (HS19)")); sensors: [motor_OuterTipperHookUp] }
    KnownIssue { id: hs20UnderCurrent; dtcError: 483; dtcModule: 0; severity: 100; label: _(qsTr("Hook")); description: _(qsTr("Descending outer tipper hooks activated but no current (HS20)")); sensors: [motor_OuterTipperHookDown] }
    KnownIssue { id: hs21UnderCurrent; dtcError: 484; dtcModule: 0; severity: 100; label: _(qsTr("Trailer")); description: _(qsTr("Trailer valve activated but no current (HS21)")); sensors: [motor_TrailerSwitch] }
    KnownIssue { id: hs22UnderCurrent; dtcError: 485; dtcModule: 0; severity: 100; label: _(qsTr("Crane")); description: _(qsTr("Crane valve activated but no current (HS22)")); sensors: [motor_CraneSwitch] }
    KnownIssue { id: hs26UnderCurrent; dtcError: 489; dtcModule: 0; severity: 100; label: _(qsTr("Lock")); description: _(qsTr("Clamp / lock switch activated but no current (HS26)")); sensors: [motor_SwitchOneBkeCV] }
    KnownIssue { id: hs28UnderCurrent; dtcError: 491; dtcModule: 0; severity: 100; label: _(qsTr("Lock")); description: _(qsTr("Clamp / lock switch activated but no current (HS28)")); sensors: [motor_SwitchTwoBkeCV] }

    // Sensors whose values cannot be right.
    KnownIssue { dtcError: 395; dtcModule: 0; severity: 100; description: _(qsTr("Sensor right jack with implausible value")) }
    KnownIssue { dtcError: 396; dtcModule: 0; severity: 100; description: _(qsTr("Sensor left jack with implausible value")) }
    KnownIssue { dtcError: 397; dtcModule: 0; severity: 100; description: _(qsTr("Sensor right Telescope with implausible value")) }
    KnownIssue { dtcError: 398; dtcModule: 0; severity: 100; description: _(qsTr("Sensor left Telescope with implausible value")) }
    KnownIssue { dtcError: 399; dtcModule: 0; severity: 100; description: _(qsTr("Sensor main arm with implausible value")) }
    KnownIssue { dtcError: 400; dtcModule: 0; severity: 100; description: _(qsTr("Sensor middle tipper hook with implausible value")) }
    KnownIssue { dtcError: 401; dtcModule: 0; severity: 100; description: _(qsTr("Outer control with implausible value")) }
    KnownIssue { dtcError: 402; dtcModule: 0; severity: 100; description: _(qsTr("Sensor one of container clamp with implausible value")) }
    KnownIssue { dtcError: 403; dtcModule: 0; severity: 100; description: _(qsTr("Sensor two of container clamp with implausible value")) }
    KnownIssue { dtcError: 404; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 405; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 406; dtcModule: 0; severity: 100; description: _(qsTr("Front sensor of container lock with implausible value")) }
    KnownIssue { dtcError: 407; dtcModule: 0; severity: 100; description: _(qsTr("Rear sensor of container lock with implausible value")) }
    KnownIssue { dtcError: 408; dtcModule: 0; severity: 100; description: _(qsTr("Sensor outer tipper hook with implausible value")) }
    KnownIssue { dtcError: 409; dtcModule: 0; severity: 100; description: _(qsTr("Right sensor of high tipper device with implausible value")) }
    KnownIssue { dtcError: 410; dtcModule: 0; severity: 100; description: _(qsTr("Left sensor of high tipper device with implausible value")) }
    KnownIssue { dtcError: 411; dtcModule: 0; severity: 100; description: _(qsTr("Trailer tipper control sensor implausible value")) }
    KnownIssue { dtcError: 412; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 413; dtcModule: 0; severity: 100; description: _(qsTr("Right pressure sensor with implausible value")) }
    KnownIssue { dtcError: 414; dtcModule: 0; severity: 100; description: _(qsTr("Left pressure sensor with implausible value")) }
    KnownIssue { dtcError: 415; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 416; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 417; dtcModule: 0; severity: 100; description: _(qsTr("Sensor for tipper hook catch control with implausible value")) }
    KnownIssue { dtcError: 418; dtcModule: 0; severity: 100; description: _(qsTr("Outer control of tipper hook catch with implausible value")) }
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
        id: parameterGroup
        title: _(qsTr("SKX 12/16 Features"))

        NumberParameter {
            title: _(qsTr("automatic hooks"))
            readingId: EntryId.ConfigGetAutomaticHooks
            writingId: EntryId.ConfigSetAutomaticHooks
            minimumValue: 0
            maximumValue: 2
            unit: "Mode"
        }

        NumberParameter {
            title: _(qsTr("locks within sequence control"))
            readingId: EntryId.ConfigGetSKXSCDontLockCVBKE
            writingId: EntryId.ConfigSetSKXSCDontLockCVBKE
            minimumValue: 0
            maximumValue: 3
            unit: "Mode"
        }

        NumberParameter {
            title: _(qsTr("sequence control pressure"))
            readingId: EntryId.ConfigGetSKXSCCirculatingPressure
            writingId: EntryId.ConfigSetSKXSCCirculatingPressure
            minimumValue: 244
            maximumValue: 350
            offsetValue: 224
            outerScaleValue: 0.45
            unit: "bar"
            requiredRoles: ProfileService.ValkornRole
        }

        NumberParameter {
            title: _(qsTr("pressure jacks in"))
            readingId: EntryId.ConfigGetSKXSCJacksInCutOffPressure
            writingId: EntryId.ConfigSetSKXSCJacksInCutOffPressure
            minimumValue: 500
            maximumValue: 800
            offsetValue: 224
            outerScaleValue: 0.45
            unit: "bar"
            requiredRoles: ProfileService.ValkornRole
        }

        NumberParameter {
            title: _(qsTr("pressure jacks out"))
            readingId: EntryId.ConfigGetSKXSCJacksOutCutOffPressure
            writingId: EntryId.ConfigSetSKXSCJacksOutCutOffPressure
            minimumValue: 400
            maximumValue: 600
            offsetValue: 224
            outerScaleValue: 0.45
            unit: "bar"
            requiredRoles: ProfileService.ValkornRole
        }

        NumberParameter {
            title: _(qsTr("pressure grade for jacks out"))
            readingId: EntryId.ConfigGetSKXSCJacksPressureGrade
            writingId: EntryId.ConfigSetSKXSCJacksPressureGrade
            minimumValue: 1
            maximumValue: 20
            unit: "Mode"
            requiredRoles: ProfileService.ValkornRole
        }

        NumberParameter {
            title: _(qsTr("sequence control pressure for locks"))
            readingId: EntryId.ConfigGetSKXSCBkeCvCutOffPressure
            writingId: EntryId.ConfigSetSKXSCBkeCvCutOffPressure
            minimumValue: 250
            maximumValue: 400
            offsetValue: 224
            outerScaleValue: 0.45
            unit: "bar"
            requiredRoles: ProfileService.ValkornRole
        }

        NumberParameter {
            title: _(qsTr("final pressure for locks"))
            readingId: EntryId.ConfigGetSKXSCBkeCvMaxCutOffPressure
            writingId: EntryId.ConfigSetSKXSCBkeCvMaxCutOffPressure
            minimumValue: 400
            maximumValue: 900
            offsetValue: 224
            outerScaleValue: 0.45
            unit: "bar"
            requiredRoles: ProfileService.ValkornRole
        }
    }

    // Placeholders the error guide keeps for tests without content.
    ManualTest { id: dummyTest; positiveSuggestions: [dummySuggestion]; negativeSuggestions: [dummySuggestion] }
    Suggestion { id: dummySuggestion }
    Suggestion { id: dummySuggestionNo; title: "No selected" }
    Suggestion { id: dummySuggestionYes; title: "Yes selected" }
}
