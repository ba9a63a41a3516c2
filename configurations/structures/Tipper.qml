import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The tippers: the three-way tipper with its VYQ and ZNT variants, the rear tipper and the
// stone tipper. The body type decides which walls, pins and output stages exist; a two-way
// tipper on an Orvo2 unit configured for France reports its underride guard as one analogue
// position instead of two switches.
GenericVehicleModel {
    id: root

    readonly property bool orvo2BibenneConnected: orvo2Connected
                                                  && parameter_InternationalIntegration.value === CountryMode.France
    readonly property int tippingDirection: readingOf(tippingDirectionSensor, RemoteControlOrvo3.BodyDirectionInvalid)

    powerSupplySensor: motorBruecke_SensorVersorgung
    sideViewDrawing: asset("structures/tipper/sideview.png")
    rearViewDrawing: asset("structures/tipper/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)
    orvoControlButtons: [orvoButtonMotor, orvoButtonLeftDown, orvoButtonUpRight, orvoButtonLeftWall, orvoButtonRightWall, orvoButtonRearWall, orvoButtonUnderrun, orvoButtonCover, orvoButtonLowBedTrailer, orvoButtonTrailer, orvoButtonTruck, orvoButtonCrane, orvoButtonAuxA, orvoButtonAuxB, orvoButtonAuxC, orvoButtonAuxD]
    vehicleFeature: orvoButtonTruck
    trailerFeature: orvoButtonTrailer
    workingLightFeature: orvoButtonWorkingLight
    craneFeature: orvoButtonCrane

    // The current range of every output stage that sets none of its own.
    readonly property int minimumCurrentValue: 50
    readonly property int maximumCurrentValue: 1500

    // Whether the underride guard is at its upper (or lower) end. The French body compares its
    // position with a border parameter in mV; Orvo3 units with the calibrated inclination and its
    // tolerance in hundredths; other Orvo2 units have a switch that opens at the end.
    function underrideGuardAtEnd(up) {
        const position = sensor_UnderrideGuardPosition.value
        if (orvo2BibenneConnected) {
            const border = up ? parameter_UnderrunProtectionUpperBorder : parameter_UnderrunProtectionLowerBorder
            const limit = border.value / 1000
            return up ? position >= limit : position <= limit
        }
        if (orvo3Connected) {
            const calibration = sensor(up ? "appState_RsUfsInclinationLow" : "appState_RsUfsInclinationHigh")
            const tolerance = parameters ? parameters[up ? "ParameterTwxUfsToleranceUpperBorder"
                                                         : "ParameterTwxUfsToleranceLowerBorder"] : undefined
            if (!calibration || !tolerance)
                return undefined
            return up ? position <= calibration.value + tolerance.value * 0.01
                      : position >= calibration.value - tolerance.value * 0.01
        }
        if (orvo2Connected) {
            // No reading is no end position: it must not block the tipper.
            const endSwitch = up ? sensor_UnderrideGuardUpPositionOrvo2 : sensor_UnderrideGuardDownPositionOrvo2
            return endSwitch.value === undefined || endSwitch.value === null ? undefined : !endSwitch.value
        }
        return undefined
    }

    function tippingIcon(direction) {
        if (tippingDirection === RemoteControlOrvo3.BodyDirectionLeft)
            return asset("icons/o3remotes/SideTippingLeft_" + direction + ".svg")
        if (tippingDirection === RemoteControlOrvo3.BodyDirectionRight)
            return asset("icons/o3remotes/SideTippingRight_" + direction + ".svg")
        return asset("icons/o3remotes/Truck_" + direction + ".svg")
    }

    Sensor {
        id: tippingDirectionSensor
        entryId: EntryId.RemoteControlTippingDirection
        label: _(qsTr("tipping direction sensor"))
    }

    generalReadings: [
        VersionInformation { id: ltpVersionInfo; entryId: EntryId.VersionInfoLTP },
        VersionInformation { id: zpVersionInfo; entryId: EntryId.VersionInfoZP },
        ControlUnitSensors {
            Sensor {
                id: sensor_UnderrideGuardUpPosition
                entryId: orvo2Connected && !orvo2BibenneConnected ? sensor_UnderrideGuardUpPositionOrvo2.entryId
                                                                  : sensor_UnderrideGuardPosition.entryId
                label: _(qsTr("Underride guard up"))
                value: underrideGuardAtEnd(true)
                blocking: value === true
            }
            Sensor {
                id: sensor_UnderrideGuardDownPosition
                entryId: orvo2Connected && !orvo2BibenneConnected ? sensor_UnderrideGuardDownPositionOrvo2.entryId
                                                                  : sensor_UnderrideGuardPosition.entryId
                label: _(qsTr("Underride guard down"))
                value: underrideGuardAtEnd(false)
                blocking: value === true
            }
        },
        EngineControlGroup {},
        ComfortFunctionGroup {},
        CalibrationStatusGroup {},
        FeedbackStatusGroup {},
        CommunicationStatus {},
        OperatingHours {
            main1.label: _(qsTr("Tipping"))
            aux1.label: _(qsTr("Opening left drop side"))
            aux2.label: _(qsTr("Opening right drop side"))
            aux3.label: _(qsTr("Opening rear wall"))
            aux4.label: _(qsTr("Extending underride guard"))
            aux5.label: _(qsTr("Opening cover"))
            aux6.label: _(qsTr("Activating low bed trailer"))
            aux6.available: shown && orvo2Connected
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
                id: sensor_UnderrideGuardUpPositionOrvo2
                entryId: EntryId.Sensor1
                label: _(qsTr("Underride guard up"))
                available: orvo2Connected && !orvo2BibenneConnected
                blocking: value === false
            }
            Sensor {
                id: sensor_UnderrideGuardDownPositionOrvo2
                entryId: EntryId.Sensor2
                label: _(qsTr("Underride guard down"))
                available: orvo2Connected && !orvo2BibenneConnected
                blocking: value === false
            }
            Sensor {
                id: sensor_Pressure
                entryId: EntryId.Sensor4
                label: _(qsTr("Pressure sensor"))
                available: orvo2Connected
            }
            Sensor {
                id: sensor_RearWall
                entryId: orvo3Connected ? EntryId.Sensor3 : EntryId.Sensor5
                label: _(qsTr("Rear wall"))
            }
            Sensor {
                id: sensor_KBR
                entryId: EntryId.Sensor1
                label: _(qsTr("Tipping"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_SW_left
                entryId: EntryId.Sensor2
                label: _(qsTr("Side wall left"))
                available: orvo3Connected && !isRearTipper
            }
            Sensor {
                id: sensor_Canvas
                entryId: EntryId.Sensor4
                label: _(qsTr("Canvas open"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_UnderrideGuardPosition
                entryId: orvo3Connected ? EntryId.Sensor5 : EntryId.Sensor1
                label: _(qsTr("Underride guard"))
                available: orvo3Connected || orvo2BibenneConnected
            }
            Sensor {
                id: sensor_PinLeft
                entryId: EntryId.Sensor6
                label: _(qsTr("Pin left"))
                available: orvo3Connected && !isRearTipper
            }
            Sensor {
                id: sensor_PinRight
                entryId: EntryId.Sensor7
                label: _(qsTr("Pin right"))
                available: orvo3Connected && !isThreeWayTipperVYQ && !isRearTipper
            }
            Sensor {
                id: sensor_SW_right
                entryId: EntryId.Sensor8
                label: _(qsTr("Side wall right"))
                available: orvo3Connected && !isThreeWayTipperVYQ && !isRearTipper
            }
            Sensor {
                id: sensor_OilTemperature
                entryId: EntryId.Sensor9
                label: _(qsTr("Oil temperature"))
                available: orvo3Connected
            }
            Sensor {
                id: sensor_OilLevel
                entryId: EntryId.Sensor10
                label: _(qsTr("Oil level"))
                available: orvo3Connected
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
            DigitalSensor {
                entryId: EntryId.DigitalInputOutput4
                label: _(qsTr("Remote in cradle"))
                available: orvo3Connected
            }
        },
        SensorGroup {
            name: _(qsTr("Motor Bridges"))
            sortOrder: SensorGroup.SortByKey

            PowerPortSensor {
                id: motorBruecke_KranUmschaltung
                motorBridgeId: EntryId.MotorBridge1
                powerPortId: EntryId.PowerPort1
                label: _(qsTr("Crane switch"))
            }
            PowerPortSensor {
                id: motorBruecke_Rueckwand
                motorBridgeId: EntryId.MotorBridge2
                label: _(qsTr("Rear wall"))
            }
            PowerPortSensor {
                id: motorBruecke_RueckwandAuf
                powerPortId: EntryId.PowerPort7
                label: _(qsTr("Rear wall open"))
            }
            PowerPortSensor {
                id: motorBruecke_RueckwandZu
                powerPortId: isRearTipper ? EntryId.PowerPort2 : isThreeWayTipperVYQ ? EntryId.PowerPort27 : EntryId.PowerPort5
                label: _(qsTr("Rear wall close"))
            }
            PowerPortSensor {
                id: motorBruecke_AHKUmschaltung
                motorBridgeId: EntryId.MotorBridge3
                powerPortId: EntryId.PowerPort3
                label: _(qsTr("Trailer switch"))
            }
            PowerPortSensor {
                id: motorBruecke_SensorVersorgung
                motorBridgeId: EntryId.MotorBridge4
                powerPortId: EntryId.PowerPortSensors
                label: _(qsTr("Sensor power supply"))
                minimumCurrent: 30
            }
            PowerPortSensor {
                id: motorBruecke_WallglideRechtsZu
                motorBridgeId: EntryId.MotorBridge5
                label: _(qsTr("Open wallglyde ri./rear wall"))
            }
            PowerPortSensor {
                id: motorBruecke_HeckklappeZu
                motorBridgeId: EntryId.MotorBridge6
                label: _(qsTr("Open cover/rear wall"))
            }
            PowerPortSensor {
                id: motorBruecke_WallglideRechtsAuf
                motorBridgeId: EntryId.MotorBridge7
                label: _(qsTr("Close wallglyde ri./rear wall"))
            }
            PowerPortSensor {
                id: motorBruecke_HeckklappeAuf
                motorBridgeId: EntryId.MotorBridge8
                label: _(qsTr("Close cover/rear wall"))
            }
            PowerPortSensor {
                id: motorBruecke_WallglideLinksZu
                motorBridgeId: EntryId.MotorBridge9
                label: _(qsTr("close wallglyde le/under. guard"))
            }
            PowerPortSensor {
                id: motorBruecke_UFSHochklappen
                motorBridgeId: EntryId.MotorBridge10
                label: _(qsTr("Open cover"))
            }
            PowerPortSensor {
                id: motorBruecke_WallglideLinksAuf
                motorBridgeId: EntryId.MotorBridge11
                label: _(qsTr("open wallglide le/underr. guard"))
            }
            PowerPortSensor {
                id: motorBruecke_UFSAbklappen
                motorBridgeId: EntryId.MotorBridge12
                label: _(qsTr("Close cover"))
            }
            PowerPortSensor {
                id: motorBruecke_HebenSenken
                motorBridgeId: EntryId.MotorBridge13
                label: _(qsTr("Prop. lift/lower"))
            }
            PowerPortSensor {
                id: motorBruecke_UmschaltungHebenSenken
                motorBridgeId: EntryId.MotorBridge14
                label: _(qsTr("lift/lower switch"))
            }
            PowerPortSensor {
                id: motorBruecke_SW1_open
                powerPortId: EntryId.PowerPort2
                label: _(qsTr("Pneum. side wall 1 open"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_WG1_close
                powerPortId: isThreeWayTipperVYQ ? EntryId.PowerPort15 : EntryId.PowerPort8
                label: _(qsTr("Close Wallglyde 1"))
                available: !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_WG1_open
                powerPortId: isThreeWayTipperVYQ ? EntryId.PowerPort2 : EntryId.PowerPort10
                label: _(qsTr("Open Wallglyde 1"))
                available: !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_SW2_open
                powerPortId: EntryId.PowerPort15
                label: _(qsTr("Pneum. side wall 2 open"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_WG2_close
                powerPortId: EntryId.PowerPort16
                label: _(qsTr("Close Wallglyde 2"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_WG2_open
                powerPortId: EntryId.PowerPort18
                label: _(qsTr("Open Wallglyde 2"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_WorkingLightsRear
                powerPortId: EntryId.PowerPort11
                label: _(qsTr("Working Lights KBR"))
            }
            PowerPortSensor {
                id: motorBruecke_WorkingLightsKBR
                powerPortId: EntryId.PowerPort9
                label: _(qsTr("Working Lights Rear"))
            }
            PowerPortSensor {
                id: motorBruecke_Tipping
                powerPortId: EntryId.PowerPort12
                label: _(qsTr("Tipping/Lowering"))
            }
            PowerPortSensor {
                id: motorBruecke_Lowering
                powerPortId: EntryId.PowerPort13
                label: _(qsTr("Lowering"))
            }
            PowerPortSensor {
                id: motorBruecke_UFS
                powerPortId: EntryId.PowerPort4
                label: _(qsTr("Under. Guard"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_UFSSwitch
                powerPortId: EntryId.PowerPort6
                label: _(qsTr("Under. Guard Switch"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_UFSup
                powerPortId: EntryId.PowerPort25
                label: _(qsTr("Under. Guard up"))
                available: isThreeWayTipperVYQ || isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_UFSdown
                powerPortId: EntryId.PowerPort26
                label: _(qsTr("Under. Guard down"))
                available: isThreeWayTipperVYQ || isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_LED_WG1
                powerPortId: EntryId.PowerPort14
                label: _(qsTr("LED light Wallglyde 1"))
                available: !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_LED_WG2
                powerPortId: EntryId.PowerPort24
                label: _(qsTr("LED light Wallglyde 2"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_EDSauf
                powerPortId: EntryId.PowerPort20
                label: _(qsTr("Doser open"))
            }
            PowerPortSensor {
                id: motorBruecke_EDSzu
                powerPortId: EntryId.PowerPort22
                label: _(qsTr("Doser close"))
            }
            PowerPortSensor {
                id: motorBruecke_Shaker
                powerPortId: EntryId.PowerPort17
                label: _(qsTr("Shaker"))
            }
            PowerPortSensor {
                id: motorBruecke_ShakerA
                powerPortId: EntryId.PowerPort23
                label: _(qsTr("Shaker on Trailer"))
            }
            PowerPortSensor {
                id: motorBruecke_CanvasA_close
                powerPortId: EntryId.PowerPort21
                label: _(qsTr("Close Canvas on Trailer"))
            }
            PowerPortSensor {
                id: motorBruecke_CanvasA_open
                powerPortId: EntryId.PowerPort19
                label: _(qsTr("Open Canvas on Trailer"))
            }
            PowerPortSensor {
                id: motorBruecke_Aux1
                powerPortId: EntryId.PowerPort25
                label: _(qsTr("Aux function 1"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_Aux2
                powerPortId: EntryId.PowerPort26
                label: _(qsTr("Aux function 2"))
                available: !isThreeWayTipperVYQ && !isRearTipper
            }
            PowerPortSensor {
                id: motorBruecke_Aux3
                powerPortId: EntryId.PowerPort27
                label: _(qsTr("Aux function 3"))
                available: !isThreeWayTipperVYQ
            }
            PowerPortSensor {
                id: motorBruecke_Aux4
                powerPortId: EntryId.PowerPort28
                label: _(qsTr("Aux function 4"))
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
                label: _(qsTr("Signal side wall right"))
                available: orvo3Connected && !isThreeWayTipperVYQ && !isRearTipper
            }
            DigitalSensor {
                entryId: EntryId.DigitalOutput7
                label: _(qsTr("Signal side wall left"))
                available: orvo3Connected && !isRearTipper
            }
            DigitalSensor {
                entryId: EntryId.DigitalOutput3
                label: _(qsTr("Open Canvas on Truck"))
                available: orvo3Connected
            }
            DigitalSensor {
                entryId: EntryId.DigitalOutput4
                label: _(qsTr("Close Canvas on Truck"))
                available: orvo3Connected
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput10 : EntryId.HSOut3
                label: _(qsTr("Engine start"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput11 : EntryId.HSOut4
                label: _(qsTr("Engine stop"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput5 : EntryId.HSOut5
                label: _(qsTr("Signal rear wall"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput6 : EntryId.HSOut6
                label: _(qsTr("Signal underride guard"))
            }
            DigitalSensor {
                entryId: orvo3Connected ? EntryId.DigitalOutput8 : EntryId.HSOut7
                label: _(qsTr("Signal tipper control"))
            }
            DigitalSensor {
                entryId: EntryId.HSOut8
                label: _(qsTr("Shaker"))
                available: orvo2Connected
            }
            DigitalSensor {
                entryId: EntryId.DigitalOutput9
                label: _(qsTr("Signal tone"))
                available: orvo3Connected
            }
        },
        SensorGroup {
            name: _(qsTr("Validation"))
            sortOrder: SensorGroup.SortByKey

            Sensor {
                id: validationSettings
                // Bit 512 switches the ZNT validation readings on; 0xFFFF is the unit's "not set".
                readonly property bool validateZntAngle: typeof value === "number" && value !== 0xFFFF && (value & 512) !== 0
                entryId: EntryId.ParameterCommonValidation
                available: false
            }
            Sensor {
                entryId: EntryId.ZntValidationOilTemperature
                available: validationSettings.validateZntAngle
            }
            Sensor {
                entryId: EntryId.ZntValidationOilLevel
                available: validationSettings.validateZntAngle
            }
            Sensor {
                entryId: EntryId.ZntValidationOilPressure
                available: validationSettings.validateZntAngle
            }
            Sensor {
                entryId: EntryId.ZntValidationAngle
                available: validationSettings.validateZntAngle
            }
        }
    ]

    Feature {
        id: orvoButtonWorkingLight
        label: _(qsTr("working light button"))
        iconSourceOrvo2: asset("icons/remotes/TPQ_07C.png")
        iconSourceOrvo3: asset("icons/o3remotes/WorkingLight.svg")
        categories: Feature.Orvo3FixedFeatures
    }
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
        id: orvoButtonLeftWall
        label: _(qsTr("wallglyde left button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_04A.png")
        iconSourceOrvo3: asset("icons/o3remotes/WallglydeLeft.svg")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction1
        categories: Feature.Generic | Feature.Vehicle
        yFunctionId: RemoteControlOrvo3.YFunctionTwxWalgLeft

        Function {
            title: _(qsTr("close left wallglyde"))
            button: RemoteControl.ButtonArrowRight
            iconSourceOrvo2: asset("icons/remotes/CNQ_04A.png")
            iconSourceOrvo3: asset("icons/o3remotes/WallglydeLeft_Out.svg")
            BlockingCondition { knownIssues: [hs9UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("open left wallglyde"))
            button: RemoteControl.ButtonArrowLeft
            iconSourceOrvo2: asset("icons/remotes/CNQ_04A.png")
            iconSourceOrvo3: asset("icons/o3remotes/WallglydeLeft_In.svg")
            BlockingCondition { knownIssues: [hs11UnderCurrent]; manualTests: [testHS11Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonRightWall
        label: _(qsTr("wallglyde right button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_04B.png")
        iconSourceOrvo3: asset("icons/o3remotes/PneumaticRightWall.svg")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction2
        categories: Feature.Generic | Feature.Vehicle
        yFunctionId: RemoteControlOrvo3.YFunctionTwxSwRight

        Function {
            title: _(qsTr("close right wallglyde"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_04B.png")
            iconSourceOrvo3: asset("icons/o3remotes/PneumaticRightWall_In.svg")
            BlockingCondition { knownIssues: [hs5UnderCurrent]; manualTests: [testHS5Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("open right wallglyde"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_04B.png")
            iconSourceOrvo3: asset("icons/o3remotes/PneumaticRightWall_Out.svg")
            BlockingCondition { knownIssues: [hs7UnderCurrent]; manualTests: [testHS7Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonRearWall
        label: _(qsTr("rear wall button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_04C.png")
        iconSourceOrvo3: asset("icons/o3remotes/RearWall.svg")
        categories: Feature.OperateFreight | Feature.Vehicle
        yFunctionId: RemoteControlOrvo3.YFunctionTwxRw

        Function {
            title: _(qsTr("open rear wall"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_04C.png")
            iconSourceOrvo3: asset("icons/o3remotes/RearWall_Out.svg")
            BlockingCondition { knownIssues: [hs8UnderCurrent]; manualTests: [testHS8Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("close rear wall"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_04C.png")
            iconSourceOrvo3: asset("icons/o3remotes/RearWall_In.svg")
            BlockingCondition { knownIssues: [hs6UnderCurrent]; manualTests: [testHS6Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonUnderrun
        label: _(qsTr("underride guard button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_05A.png")
        iconSourceOrvo3: asset("icons/o3remotes/Underrun.svg")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction4
        categories: Feature.Safety | Feature.Vehicle | Feature.Orvo3FixedFeatures
        yFunctionId: RemoteControlOrvo3.YFunctionUnderrun

        Function {
            title: _(qsTr("move up underride guard"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_05A.png")
            iconSourceOrvo3: asset("icons/o3remotes/Underrun_Out.svg")
            BlockingCondition { knownIssues: [hs10UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("move down underride guard"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_05A.png")
            iconSourceOrvo3: asset("icons/o3remotes/Underrun_In.svg")
            BlockingCondition { knownIssues: [hs12UnderCurrent]; manualTests: [testHS9Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonCover
        label: _(qsTr("cover button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_05B.png")
        iconSourceOrvo3: asset("icons/o3remotes/Cover.svg")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction5
        categories: Feature.Safety | Feature.Vehicle
        yFunctionId: RemoteControlOrvo3.YFunctionTwxPlane

        Function {
            title: _(qsTr("close cover"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_05B.png")
            iconSourceOrvo3: asset("icons/o3remotes/Cover_Out.svg")
            manualTests: [dummyTest]
        }

        Function {
            title: _(qsTr("open cover"))
            iconSourceOrvo2: asset("icons/remotes/CNQ_05B.png")
            iconSourceOrvo3: asset("icons/o3remotes/Cover_In.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonLowBedTrailer
        label: _(qsTr("low bed trailer button"))
        iconSourceOrvo2: asset("icons/remotes/CNQ_05C.png")
        iconSourceOrvo3: asset("icons/o3remotes/LowBedTrailer.svg")
        auxiliaryFunction: RemoteControl.AuxiliaryFunction6
        categories: Feature.Safety | Feature.Vehicle | Feature.Orvo3FixedFeatures
        yFunctionId: RemoteControlOrvo3.YFunctionTl

        Function {
            title: _(qsTr("activate low bed trailer"))
            iconSourceOrvo2: asset("icons/remotes/HKQ_05C_in.png")
            iconSourceOrvo3: asset("icons/o3remotes/LowBedTrailer.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonTwxElFlap
        label: _(qsTr("TWX El Flap button"))
        iconSourceOrvo2: asset("icons/o3remotes/ElFlap.svg")
        iconSourceOrvo3: asset("icons/o3remotes/ElFlap.svg")
        yFunctionId: RemoteControlOrvo3.YFunctionTwxElFlap

        Function {
            title: _(qsTr("activate TWX El Flap"))
            iconSourceOrvo2: asset("icons/o3remotes/ElFlap_In.svg")
            iconSourceOrvo3: asset("icons/o3remotes/ElFlap_Out.svg")
            manualTests: [dummyTest]
        }

        Function {
            title: _(qsTr("deactivate TWX El Flap"))
            iconSourceOrvo2: asset("icons/o3remotes/ElFlap_Out.svg")
            iconSourceOrvo3: asset("icons/o3remotes/ElFlap_In.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonTruck
        label: _(qsTr("truck button"))
        iconSourceOrvo2: asset("icons/remotes/GEN_06B.png")
        iconSourceOrvo3: asset("icons/o3remotes/Truck.svg")
        categories: Feature.OperateFreight | Feature.Orvo3XFeatures
        xFunctionId: RemoteControlOrvo3.XFunctionMainBody
        relatedYFeatures: [orvoButtonCover, orvoButtonLeftWall, orvoButtonRearWall, orvoButtonRightWall]

        Function {
            title: _(qsTr("lift tipper"))
            iconSourceOrvo2: asset("icons/remotes/GEN_06B_out.png")
            iconSourceOrvo3: tippingIcon("Out")
            BlockingCondition { sensors: [sensor_UnderrideGuardDownPosition]; manualTests: [testSensorUFSUnten]; description: _(qsTr("The top sensor of the underride guard blocks lifting the tipper")) }
            BlockingCondition { sensors: [sensor_UnderrideGuardUpPosition]; manualTests: [testSensorUFSOben]; description: _(qsTr("The bottom sensor of the underride guard blocks lifting the tipper")) }
            BlockingCondition { knownIssues: [hs14UnderCurrent]; manualTests: [testHS14Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower tipper"))
            iconSourceOrvo2: asset("icons/remotes/GEN_06B_in.png")
            iconSourceOrvo3: tippingIcon("In")
            BlockingCondition { knownIssues: [hs13UnderCurrent]; manualTests: [testHS13Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonTrailer
        label: _(qsTr("trailer button"))
        iconSourceOrvo2: asset("icons/remotes/GEN_06A.png")
        iconSourceOrvo3: asset("icons/o3remotes/Trailer.svg")
        categories: Feature.OperateFreight | Feature.Orvo3XFeatures
        xFunctionId: RemoteControlOrvo3.XFunctionAhk
        relatedYFeatures: [orvoButtonCover, orvoButtonLeftWall]

        Function {
            title: _(qsTr("lift trailer"))
            iconSourceOrvo2: asset("icons/remotes/GEN_06A_out.png")
            iconSourceOrvo3: asset("icons/o3remotes/Trailer_Out.svg")
            BlockingCondition { knownIssues: [hs3UnderCurrent]; manualTests: [testHS3Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }

        Function {
            title: _(qsTr("lower trailer"))
            iconSourceOrvo2: asset("icons/remotes/GEN_06A_in.png")
            iconSourceOrvo3: asset("icons/o3remotes/Trailer_In.svg")
            BlockingCondition { knownIssues: [hs3UnderCurrent]; manualTests: [testHS3Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonSequenceControl1
        label: _(qsTr("sequence control 1 button"))
        iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_1.svg")
        categories: Feature.Orvo3XFeatures
        xFunctionId: RemoteControlOrvo3.XFunctionSequence1
        relatedYFeatures: tippingDirection === RemoteControlOrvo3.BodyDirectionRight ? [orvoButtonRightWall] : [orvoButtonLeftWall]

        Function {
            title: _(qsTr("sequence control 1 in"))
            iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_1_CW.svg")
            manualTests: [dummyTest]
        }

        Function {
            title: _(qsTr("sequence control 1 out"))
            iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_1_CCW.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonSequenceControl2
        label: _(qsTr("sequence control 2 button"))
        iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_2.svg")
        xFunctionId: RemoteControlOrvo3.XFunctionSequence2
        relatedYFeatures: [orvoButtonTwxElFlap]

        Function {
            title: _(qsTr("sequence control 2 in"))
            iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_2_CW.svg")
            manualTests: [dummyTest]
        }

        Function {
            title: _(qsTr("sequence control 2 out"))
            iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_2_CCW.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonSequenceControlAutomaticBodyDown
        label: _(qsTr("twx automatic body down button"))
        iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_3.svg")
        categories: Feature.Orvo3XFeatures
        xFunctionId: RemoteControlOrvo3.XFunctionTwxAutomaticBodyDown
        relatedYFeatures: []

        Function {
            title: _(qsTr("twx automatic body down in"))
            iconSourceOrvo3: asset("icons/o3remotes/SequenceControl_3.svg")
            manualTests: [dummyTest]
        }
    }
    Feature {
        id: orvoButtonCrane
        label: _(qsTr("crane button"))
        iconSourceOrvo2: asset("icons/remotes/GEN_06C.png")
        iconSourceOrvo3: asset("icons/o3remotes/Crane.svg")
        categories: Feature.OperateFreight | Feature.Orvo3FixedFeatures
        yFunctionId: RemoteControlOrvo3.YFunctionCrane

        Function {
            title: _(qsTr("activate crane"))
            iconSourceOrvo2: orvoButtonCrane.iconSourceOrvo2
            iconSourceOrvo3: asset("icons/o3remotes/Crane.svg")
            BlockingCondition { knownIssues: [hs1UnderCurrent]; manualTests: [testHS1Undercurrent]; description: _(qsTr("Undercurrent on valve detected")) }
        }
    }
    Feature {
        id: orvoButtonAuxA
        label: _(qsTr("A button"))
        iconSource: asset("icons/remotes/CNQ_07A.png")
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

    ManualTest { id: testHS1Undercurrent; title: _(qsTr("Current on connector X6")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X6 if activating the crane?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS2Undercurrent; title: _(qsTr("Current on connector X14")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X14 if activating the rear wall?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS3Undercurrent; title: _(qsTr("Current on connector X3")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X3 if activating the trailer?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS4Undercurrent; title: _(qsTr("Current on connector X")); instructions.text: _(qsTr("Is current between pins 1 and 3 of connector X?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS5Undercurrent; title: _(qsTr("Current on connector X7")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X7 if closing right wallglyde?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS6Undercurrent; title: _(qsTr("Current on connector X7.1")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS7Undercurrent; title: _(qsTr("Current on connector X8?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X8 if opening right wallglyde?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS8Undercurrent; title: _(qsTr("Current on connector X8.1?")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X8.1 if opening rear wall?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS9Undercurrent; title: _(qsTr("Current on connector X4")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X4 if closing left wallglyde?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS10Undercurrent; title: _(qsTr("Current on connector X4.1")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS11Undercurrent; title: _(qsTr("Current on connector X5")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X5 if openig left wallglyde?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS12Undercurrent; title: _(qsTr("Current on connector X5.1")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS13Undercurrent; title: _(qsTr("Current on connector X1")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X1 if lowering the tipper?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testHS14Undercurrent; title: _(qsTr("Current on connector X2")); instructions.text: _(qsTr("Is current between pins 1 and 2 of connector X2 if lifting the tipper?")); positiveSuggestions: [checkValve]; negativeSuggestions: [checkHarness] }
    ManualTest { id: testSensorUFSOben; title: _(qsTr("Underride guard is up?")); instructions.text: _(qsTr("Please check if the underride guard is on top?")); positiveSuggestions: [checkUGUpOK]; negativeSuggestions: [checkUGUp] }
    ManualTest { id: testSensorUFSUnten; title: _(qsTr("Underride guard is down?")); instructions.text: _(qsTr("Please check if the underride guard is completely lowered?")); positiveSuggestions: [checkUGDownOK]; negativeSuggestions: [checkUGDown] }
    ManualTest { id: testSensorRueckwand; title: _(qsTr("Rear wall is closed?")); instructions.text: _(qsTr("Please check if the rear wall has been completely closed?")); positiveSuggestions: [checkRearWallOK]; negativeSuggestions: [checkRearWall] }

    Suggestion { id: checkValve; title: _(qsTr("check valve!")) }
    Suggestion { id: checkHarness; title: _(qsTr("check harness!")) }
    Suggestion { id: checkUGUpOK; title: _(qsTr("check / substitute the upper sensor of the underride guard!")) }
    Suggestion { id: checkUGUp; title: _(qsTr("Upper sensor of the underride guard blocks correct the lifting function of the tipper!")) }
    Suggestion { id: checkUGDownOK; title: _(qsTr("check / substitute the lower sensor of the underride guard!")) }
    Suggestion { id: checkUGDown; title: _(qsTr("lower sensor of the underride guard blocks correct the lifting function of the tipper!")) }
    Suggestion { id: checkRearWallOK; title: _(qsTr("check / substitute the sensor of the rear wall!")) }
    Suggestion { id: checkRearWall; title: _(qsTr("sensor of the rear wall blocks correct the movement of the cover!")) }

    // Undercurrent on the output stages.
    KnownIssue { id: hs1UnderCurrent; dtcError: 464; dtcModule: 0; severity: 100; label: _(qsTr("Crane")); description: _(qsTr("Crane activated but no current (HS1)")); sensors: [motorBruecke_KranUmschaltung] }
    KnownIssue { id: hs2UnderCurrent; dtcError: 465; dtcModule: 0; severity: 100; label: _(qsTr("Rear wall")); description: _(qsTr("Rear walle activated but no current (HS2)")); sensors: [motorBruecke_Rueckwand] }
    KnownIssue { id: hs3UnderCurrent; dtcError: 466; dtcModule: 0; severity: 100; label: _(qsTr("Trailer")); description: _(qsTr("Trailer activated but no current (HS3)")); sensors: [motorBruecke_AHKUmschaltung] }
    KnownIssue { id: hs5UnderCurrent; dtcError: 468; dtcModule: 0; severity: 100; label: _(qsTr("Close right wallglyde")); description: _(qsTr("Close right wallglyde activated but no current (HS5)")); sensors: [motorBruecke_WallglideRechtsZu] }
    KnownIssue { id: hs6UnderCurrent; dtcError: 469; dtcModule: 0; severity: 100; label: _(qsTr("Close rear wall")); description: _(qsTr("Close rear wall lock activated but no current (HS6)")); sensors: [motorBruecke_HeckklappeZu] }
    KnownIssue { id: hs7UnderCurrent; dtcError: 470; dtcModule: 0; severity: 100; label: _(qsTr("Open right wallglyde")); description: _(qsTr("Open right wallglyde activated but no current (HS7)")); sensors: [motorBruecke_WallglideRechtsAuf] }
    KnownIssue { id: hs8UnderCurrent; dtcError: 471; dtcModule: 0; severity: 100; label: _(qsTr("Open rear wall")); description: _(qsTr("Open rear wall activated but no current (HS8)")); sensors: [motorBruecke_HeckklappeAuf] }
    KnownIssue { id: hs9UnderCurrent; dtcError: 472; dtcModule: 0; severity: 100; label: _(qsTr("Close left wallglyde")); description: _(qsTr("Close left wallglyde activated but no current (HS9)")); sensors: [motorBruecke_WallglideLinksZu] }
    KnownIssue { id: hs10UnderCurrent; dtcError: 473; dtcModule: 0; severity: 100; label: _(qsTr("Lift underride guard")); description: _(qsTr("Lift underride guard activated but no current (HS10)")); sensors: [motorBruecke_UFSHochklappen] }
    KnownIssue { id: hs11UnderCurrent; dtcError: 474; dtcModule: 0; severity: 100; label: _(qsTr("Open left wallglyde")); description: _(qsTr("Open left wallglyde activated but no current (HS11)")); sensors: [motorBruecke_WallglideLinksAuf] }
    KnownIssue { id: hs12UnderCurrent; dtcError: 475; dtcModule: 0; severity: 100; label: _(qsTr("Lower underride guard")); description: _(qsTr("Lower underride guard activated but no current (HS12)")); sensors: [motorBruecke_UFSAbklappen] }
    KnownIssue { id: hs13UnderCurrent; dtcError: 476; dtcModule: 0; severity: 100; label: _(qsTr("Lower tipper")); description: _(qsTr("Lower tipper activated but no current (HS13)")); sensors: [motorBruecke_HebenSenken] }
    KnownIssue { id: hs14UnderCurrent; dtcError: 477; dtcModule: 0; severity: 100; label: _(qsTr("Lift tipper")); description: _(qsTr("Lift tipper activated but no current (HS14)")); sensors: [motorBruecke_UmschaltungHebenSenken] }

    // Sensors whose values cannot be right.
    KnownIssue { dtcError: 395; dtcModule: 0; severity: 100; description: _(qsTr("Upper sensor of the underride guard with implausible value")) }
    KnownIssue { dtcError: 396; dtcModule: 0; severity: 100; description: _(qsTr("Lower sensor of the underride guard with implausible value")) }
    KnownIssue { dtcError: 397; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 398; dtcModule: 0; severity: 100; description: _(qsTr("Pressuresensor with implausible value")) }
    KnownIssue { dtcError: 399; dtcModule: 0; severity: 100; description: _(qsTr("Sensor of the rear wall with implausible value")) }
    KnownIssue { dtcError: 400; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }
    KnownIssue { dtcError: 401; dtcModule: 0; severity: 100; description: _(qsTr("unassigned")) }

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

    ParameterGroup {
        title: _(qsTr("Tipper Features"))

        NumberParameter {
            id: parameter_InternationalIntegration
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
        title: _(qsTr("Trailer"))

        OptionParameter {
            title: _(qsTr("Trailer Rear wall mounted"))
            readingId: EntryId.ConfigGetTrailerBackPanelMounted
            writingId: EntryId.ConfigSetTrailerBackPanelMounted
        }

        OptionParameter {
            title: _(qsTr("Trailer left wallglyde mounted"))
            readingId: EntryId.ConfigGetTrailerWallglideLeftMounted
            writingId: EntryId.ConfigSetTrailerWallglideLeftMounted
        }

        OptionParameter {
            title: _(qsTr("Trailer right wallglyde mounted"))
            readingId: EntryId.ConfigGetTrailerWallglideRightMounted
            writingId: EntryId.ConfigSetTrailerWallglideRightMounted
        }

        // The unit keeps the low-bed trailer's oil volume in the roll-off tipper's entry.
        NumberParameter {
            title: _(qsTr("low bed trailer mode"))
            readingId: EntryId.ConfigGetHlwOilVolumeLowPlatformTrailer
            writingId: EntryId.ConfigSetHlwOilVolumeLowPlatformTrailer
            minimumValue: 0
            maximumValue: 3
            unit: "Mode"
        }
    }

    ParameterGroup {
        title: _(qsTr("Cover"))

        OptionParameter {
            title: _(qsTr("Cover mounted"))
            readingId: EntryId.ConfigGetCanvasEquipment
            writingId: EntryId.ConfigSetCanvasEquipment
        }

        NumberParameter {
            title: _(qsTr("cover time for wallglyde"))
            readingId: EntryId.ConfigGetCanvasMovementTimeWallglide
            writingId: EntryId.ConfigSetCanvasMovementTimeWallglide
            minimumValue: 0
            maximumValue: 5
            unit: "Sec"
        }

        NumberParameter {
            title: _(qsTr("cover time for rear wall"))
            readingId: EntryId.ConfigGetCanvasMovementTimeBackPanel
            writingId: EntryId.ConfigSetCanvasMovementTimeBackPanel
            minimumValue: 0
            maximumValue: 5
            unit: "Sec"
        }

        NumberParameter {
            title: _(qsTr("cover time for tipping"))
            readingId: EntryId.ConfigGetCanvasMovementTimeAutomatic
            writingId: EntryId.ConfigSetCanvasMovementTimeAutomatic
            minimumValue: 0
            maximumValue: 65536
            unit: "Sec"
        }
    }

    ParameterGroup {
        title: _(qsTr("Control Intervals"))

        NumberParameter {
            title: _(qsTr("rear wall opening time"))
            readingId: EntryId.ConfigGetCanvasSequenceControlMovementTime
            writingId: EntryId.ConfigSetCanvasSequenceControlMovementTime
            minimumValue: 0
            maximumValue: 20
            unit: "Sec"
        }

        NumberParameter {
            id: parameter_UnderrunProtectionLowerBorder
            title: _(qsTr("Underride guard, lower limit"))
            description: _(qsTr("Available only if configured for France"))
            readingId: EntryId.ConfigGetUnderrunProtectionLowerBorder
            writingId: EntryId.ConfigSetUnderrunProtectionLowerBorder
            minimumValue: 200
            maximumValue: 500
            outerScaleValue: 10
            unit: "mV"
            defaultValue: 3100
        }

        NumberParameter {
            id: parameter_UnderrunProtectionUpperBorder
            title: _(qsTr("Underride guard, upper limit (France)"))
            description: _(qsTr("Available only if configured for France"))
            readingId: EntryId.ConfigGetUnderrunProtectionUpperBorder
            writingId: EntryId.ConfigSetUnderrunProtectionUpperBorder
            minimumValue: 700
            maximumValue: 1100
            outerScaleValue: 10
            unit: "mV"
            defaultValue: 9900
        }
    }

    ParameterGroup {
        title: _(qsTr("Sequence Control"))

        OptionParameter {
            title: _(qsTr("Sequence control"))
            readingId: EntryId.ConfigGetSequenceControlEnable
            writingId: EntryId.ConfigSetSequenceControlEnable
        }

        NumberParameter {
            title: _(qsTr("sequence control pressure"))
            readingId: EntryId.ConfigGetBorderPressureTipper
            writingId: EntryId.ConfigSetBorderPressureTipper
            minimumValue: 0
            maximumValue: 1200
            unit: "bar"
        }
    }

    // Functions without a test of their own name this one; it leads nowhere yet.
    ManualTest {
        id: dummyTest
        suggestions: [Suggestion {}]
    }
}
