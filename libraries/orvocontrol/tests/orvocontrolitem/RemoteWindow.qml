import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// A remote-control view beside a body of twelve remote-control features, one of whose
// round buttons and one of whose arrow buttons have a blocked function while their
// sensors block.
ValkornWindow {
    id: window

    readonly property alias control: control
    readonly property alias body: body
    readonly property alias legSensor: legSensor
    readonly property alias tipperSensor: tipperSensor

    width: 480
    height: 720
    visible: true

    VehicleModelBase {
        id: body

        Sensor { id: legSensor; label: "Support leg out"; blocking: true }
        Sensor { id: tipperSensor; label: "Body raised"; blocking: true }
        Sensor { id: freeSensor; label: "Arm down"; blocking: false }
        Suggestion { id: repair; title: "Check the valve" }
        ManualTest { id: check; title: "Does the function work?"; suggestions: [repair] }

        Feature { id: tipper; label: "Tipper"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_02B.png"
            Function { title: "Lift"; manualTests: [check]; blockingSensors: [freeSensor] }
            Function { title: "Lower"; manualTests: [check]; blockingSensors: [tipperSensor] } }
        Feature { id: left; label: "Left"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_03A.png"
            Function { title: "Left"; manualTests: [check]; blockingSensors: [freeSensor] } }
        Feature { id: right; label: "Right"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_03C.png"
            Function { title: "Right"; manualTests: [check]; blockingSensors: [legSensor] } }
        Feature { id: f3; label: "Arm"; iconSource: "qrc:/assets/fallback/icons/remotes/HKQ_04A.png" }
        Feature { id: legs; label: "Support legs"; iconSource: "qrc:/assets/fallback/icons/remotes/HKQ_04B.png"
            Function { title: "Legs out"; manualTests: [check]; blockingSensors: [legSensor] }
            Function { title: "Legs in"; manualTests: [check]; blockingSensors: [freeSensor] } }
        Feature { id: f5; label: "Hook"; iconSource: "qrc:/assets/fallback/icons/remotes/HKQ_04C.png" }
        Feature { id: f6; label: "Trailer"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_06A.png" }
        Feature { id: f7; label: "Truck"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_06B.png"
            Function { title: "Lift truck body"; manualTests: [check]; blockingSensors: [freeSensor] } }
        Feature { id: f8; label: "Crane"; iconSource: "qrc:/assets/fallback/icons/remotes/GEN_06C.png" }
        Feature { id: f9; label: "Cover"; iconSource: "qrc:/assets/fallback/icons/remotes/CNQ_05B.png" }
        Feature { id: f10; label: "Underrun"; iconSource: "qrc:/assets/fallback/icons/remotes/CNQ_05A.png" }
        Feature { id: f11; label: "Light"; iconSource: "qrc:/assets/fallback/icons/remotes/TPQ_07C.png" }

        orvoControlButtons: [tipper, left, right, f3, legs, f5, f6, f7, f8, f9, f10, f11]
    }

    Rectangle {
        anchors.fill: parent
        color: window.interfaceStyle.windowBackgroundColor
    }

    OrvoControlItem {
        id: control
        anchors.fill: parent
    }
}
