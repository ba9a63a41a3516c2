import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices.Demo 1.0

// The states of a simulated truck. A state with nested states opens this screen again for
// them; any other state becomes the truck's current state.
ApplicationScreen {
    id: screen

    required property string deviceId
    readonly property bool available: stateList.count > 0

    readonly property var truck: DemoService.data ? DemoService.data.truckForDeviceId(deviceId) : null
    readonly property var parentState: Navigator.currentScreen === screenId && Navigator.currentScreenDetails.demoState
                                       ? Navigator.currentScreenDetails.demoState : null
    readonly property var states: parentState ? parentState.children : truck ? truck.demoStates : []

    function stateName(state) {
        return state && state.name ? state.name : _(qsTr("Default"))
    }

    function choose(state) {
        if (!state || !truck)
            return
        if (state.children.length > 0) {
            Navigator.selectScreen(screenId, {demoState: state})
            return
        }
        truck.currentState = state
        Navigator.goBack(Navigator.LeaveCurrentScreen)
    }

    title: parentState ? parentState.name : _(qsTr("Simulated Truck Settings"))

    ValkornListView {
        id: stateList
        anchors.fill: parent
        anchors.topMargin: spr(19.2)
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: screen.states

        delegate: MouseArea {
            id: row

            required property var modelData
            required property int index
            readonly property bool current: !!screen.truck && !!screen.truck.currentState
                                            && screen.truck.currentState.name === modelData.name

            width: stateList.width
            height: dp(36) + sp(16)
            onClicked: screen.choose(modelData)

            Rectangle {
                anchors.fill: parent
                color: interfaceStyle.listViewSelectedColor
                visible: row.current || row.pressed
            }

            TextBase {
                anchors.fill: parent
                anchors.leftMargin: spr(24)
                anchors.rightMargin: spr(24)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.bold: row.current
                color: row.current ? interfaceStyle.listViewSelectedSignalColor : interfaceStyle.textColor
                text: screen.stateName(row.modelData) + (row.modelData.children.length > 0 ? " \u203a" : "")
            }

            FocusIndicator {
                target: stateList
                visualTarget: row
                horizontalOffset: 0
                visible: stateList.activeFocus && row.ListView.isCurrentItem
            }
        }

        Keys.onPressed: {
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                    && currentIndex >= 0) {
                screen.choose(screen.states[currentIndex])
                event.accepted = true
            }
        }
    }

    ScrollIndicator {
        anchors.right: parent.right
        anchors.top: stateList.top
        height: stateList.height
        flickable: stateList
    }
}
