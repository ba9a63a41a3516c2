import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The municipal hydraulics of Orvo3 units. Each hydraulic valve is driven by a pair of output
// stages; its state is read from the high and low sides of both.
GenericVehicleModel {
    id: root

    sideViewDrawing: asset("structures/tipper/sideview.png")
    rearViewDrawing: asset("structures/tipper/rearview.png")
    overviewSensors: [sensor("powerTakeOff"), sensor("parkingBrake"), sensor("gear")].filter(item => !!item)

    // The current range of every output stage that sets none of its own.
    readonly property int minimumCurrentValue: 50
    readonly property int maximumCurrentValue: 1500

    // Whether the sides of the valve's ports (A high, B high, A low, B low; null for a side that
    // does not matter) are as the valve's on state wants them.
    function valveIsOn(valve) {
        if (!valve.ports.every(port => !!port.entry))
            return false
        const a = valve.ports[0].entry
        const b = valve.ports[1].entry
        const sides = [a.highSideEnabled, b.highSideEnabled, a.lowSideEnabled, b.lowSideEnabled]
        return valve.onWhen.every((wanted, index) => wanted === null || sides[index] === wanted)
    }

    function valveText(valve) {
        return valveIsOn(valve) ? "\t" + valve.shownPort.entry.current : _(qsTr("off"))
    }

    // A working valve is rated by the current of the port it shows: the valve has no reading of
    // its own. A valve that is off but still carries current is failing.
    function valveStatus(valve) {
        const port = valve.statePort
        const commanded = valve.ports.every(item => !!item.entry)
                && (valve.stateOnHighSide ? port.entry.highSideEnabled : port.entry.lowSideEnabled)
        if (commanded)
            return statusFromCurrent(valve.shownPort, valve.minimumCurrent, valve.maximumCurrent)
        if (port.entry && port.entry.current > valve.minimumCurrent)
            return Status.Failing
        return Status.Inactive
    }

    generalReadings: [
        VersionInformation { id: ltpVersionInfo; entryId: EntryId.VersionInfoLTP },
        VersionInformation { id: zpVersionInfo; entryId: EntryId.VersionInfoZP },
        ControlUnitSensors {},
        FeedbackStatusGroup {},
        CommunicationStatus {},
        ProfilingSensorGroup {},
        FlashStateSensorGroup {}
    ]

    sensorReadings: [
        SensorGroup {
            name: _(qsTr("Sensors"))
            sortOrder: SensorGroup.SortByKey

            Sensor { id: sensor_Reverse; entryId: EntryId.Sensor1; label: _(qsTr("Reverse")) }
            Sensor { id: sensor_OilTemperature; entryId: EntryId.Sensor2; label: _(qsTr("Oil Temperature")) }
            Sensor { id: sensor_OilLevel; entryId: EntryId.Sensor3; label: _(qsTr("Oil Level")) }
            Sensor { id: sensor_JoystickRight; entryId: EntryId.Sensor3; label: _(qsTr("Joystick Right")) }
            Sensor { id: sensor_JoystickLeft; entryId: EntryId.Sensor4; label: _(qsTr("Joystick Left")) }
            Sensor { id: sensor_JoystickDirection; entryId: EntryId.Sensor5; label: _(qsTr("Joystick Direction")) }
            Sensor { entryId: EntryId.Sensor8; label: _(qsTr("Vehicle speed (C3)")) }
            DigitalSensor { entryId: EntryId.DigitalInputOutput1; label: _(qsTr("Signal PTO")); available: orvo3Connected }
        },
        SensorGroup {
            name: _(qsTr("Valves"))
            sortOrder: SensorGroup.SortByKey

            // Stages without a key only drive the valves below.
            PowerPortSensor { id: motorBruecke1; powerPortId: EntryId.PowerPort1; available: false }
            PowerPortSensor { id: motorBruecke2; powerPortId: EntryId.PowerPort2; available: false }
            PowerPortSensor { id: motorBruecke_PlowRelease; key: "Y7"; powerPortId: EntryId.PowerPort3; label: _(qsTr("Plow Release")) }
            PowerPortSensor { id: motorBrueckeSens; powerPortId: EntryId.PowerPortSensors; available: false }
            PowerPortSensor { id: motorBruecke4; key: "Y15"; powerPortId: EntryId.PowerPort4; label: _(qsTr("5 liter Valve")) }
            PowerPortSensor { id: motorBruecke5; powerPortId: EntryId.PowerPort5; available: false }
            PowerPortSensor { id: motorBruecke6; key: "Y16"; powerPortId: EntryId.PowerPort6; label: _(qsTr("30 liter Valve")) }
            PowerPortSensor { id: motorBruecke7; powerPortId: EntryId.PowerPort7; available: false }
            PowerPortSensor { id: motorBruecke_Left; key: "Y6"; powerPortId: EntryId.PowerPort8; label: _(qsTr("Left")) }
            PowerPortSensor { id: motorBruecke_Kreis2; key: "Y8"; powerPortId: EntryId.PowerPort9; label: _(qsTr("Kreis2")) }
            PowerPortSensor { id: motorBruecke_SelectLiftLower; key: "Y3"; powerPortId: EntryId.PowerPort10; label: _(qsTr("Select Lift/Lower")) }
            PowerPortSensor { id: motorBruecke_Sum; key: "Y9"; powerPortId: EntryId.PowerPort11; label: _(qsTr("Summing")) }
            PowerPortSensor { id: motorBruecke_Right; key: "Y5"; powerPortId: EntryId.PowerPort12; label: _(qsTr("Right")) }
            PowerPortSensor { id: motorBruecke_SeatValve; key: "Y10"; powerPortId: EntryId.PowerPort13; label: _(qsTr("Seat Valve")) }

            // Valves: each is on while the sides of its two ports are as listed.
            Sensor {
                id: valveY1_heben
                readonly property var ports: [motorBruecke1, motorBruecke2]
                readonly property var onWhen: [true, false, true, false]
                readonly property PowerPortSensor shownPort: motorBruecke1
                readonly property PowerPortSensor statePort: motorBruecke1
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y1"
                label: _(qsTr("Lift"))
                valueText: valveText(valveY1_heben)
                status: valveStatus(valveY1_heben)
            }
            Sensor {
                id: valveY2_senken
                readonly property var ports: [motorBruecke1, motorBruecke2]
                readonly property var onWhen: [false, true, true, false]
                readonly property PowerPortSensor shownPort: motorBruecke1
                readonly property PowerPortSensor statePort: motorBruecke1
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y2"
                label: _(qsTr("Lower"))
                valueText: valveText(valveY2_senken)
                status: valveStatus(valveY2_senken)
            }
            Sensor {
                id: valveY4_selection
                readonly property var ports: [motorBruecke1, motorBruecke2]
                readonly property var onWhen: [false, true, false, true]
                readonly property PowerPortSensor shownPort: motorBruecke2
                readonly property PowerPortSensor statePort: motorBruecke2
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y4"
                label: _(qsTr("Selection left/right"))
                valueText: valveText(valveY4_selection)
                status: valveStatus(valveY4_selection)
            }
            Sensor {
                id: valveY11_selection_left
                readonly property var ports: [motorBruecke1, motorBruecke2]
                readonly property var onWhen: [true, false, false, true]
                readonly property PowerPortSensor shownPort: motorBruecke2
                readonly property PowerPortSensor statePort: motorBruecke2
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y11"
                label: _(qsTr("Extension left"))
                valueText: valveText(valveY11_selection_left)
                status: valveStatus(valveY11_selection_left)
            }
            Sensor {
                id: valveY12
                readonly property var ports: [motorBrueckeSens, motorBruecke7]
                readonly property var onWhen: [true, null, true, null]
                readonly property PowerPortSensor shownPort: motorBruecke7
                readonly property PowerPortSensor statePort: motorBrueckeSens
                readonly property bool stateOnHighSide: true
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y12"
                label: _(qsTr("Extension right"))
                valueText: valveText(valveY12)
                status: valveStatus(valveY12)
            }
            Sensor {
                id: valveY15_16l
                readonly property var ports: [motorBruecke4, motorBruecke5]
                readonly property var onWhen: [true, false, false, true]
                readonly property PowerPortSensor shownPort: motorBruecke5
                readonly property PowerPortSensor statePort: motorBruecke5
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y15"
                label: _(qsTr("16 liter Valve"))
                valueText: valveText(valveY15_16l)
                status: valveStatus(valveY15_16l)
            }
            Sensor {
                id: valveY16_45l
                readonly property var ports: [motorBruecke6, motorBruecke7]
                readonly property var onWhen: [true, false, false, true]
                readonly property PowerPortSensor shownPort: motorBruecke7
                readonly property PowerPortSensor statePort: motorBruecke7
                readonly property bool stateOnHighSide: false
                property int minimumCurrent: 50
                property int maximumCurrent: 1500
                key: "Y16"
                label: _(qsTr("45 liter Valve"))
                valueText: valveText(valveY16_45l)
                status: valveStatus(valveY16_45l)
            }
        },
        SensorGroup {
            name: _(qsTr("Outputs"))
            sortOrder: SensorGroup.SortByKey

            DigitalSensor { entryId: EntryId.DigitalOutput1; label: _(qsTr("Municipal equipment active")) }
            DigitalSensor { entryId: EntryId.DigitalOutput3; label: _(qsTr("Plow active")) }
            DigitalSensor { entryId: EntryId.DigitalOutput4; label: _(qsTr("Aux active")) }
            DigitalSensor { entryId: EntryId.DigitalOutput5; label: _(qsTr("Joystick up")) }
            DigitalSensor { entryId: EntryId.DigitalOutput6; label: _(qsTr("Joystick down")) }
            DigitalSensor { entryId: EntryId.DigitalOutput7; label: _(qsTr("Joystick left")) }
            DigitalSensor { entryId: EntryId.DigitalOutput8; label: _(qsTr("Joystick right")) }
        }
    ]

    GeneralOptions {}
    EngineOptions {}
    ParameterGroup {}

    // The error guide keeps this placeholder for bodies without tests.
    ManualTest {
        id: dummyTest
        suggestions: [Suggestion {}]
    }
}
