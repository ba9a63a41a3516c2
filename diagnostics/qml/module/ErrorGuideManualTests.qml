import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The manual tests of a known issue or a function, each answered yes or no; the arrow
// leads on to the suggestions those answers give.
ErrorGuideScreen {
    id: screen

    readonly property alias testModel: tests
    readonly property alias demoAction: demoAction
    readonly property alias continueAction: continueAction
    readonly property bool demoSelectorOpen: demoSelector.active

    screenId: ScreenId.ErrorGuideManualTests
    title: _(qsTr("Troubleshooting"))
    diagnosticsStep: _(qsTr("Checklist"))
    diagnosticsFocus: tests.knownIssue ? tests.knownIssue.longLabel
                    : tests.vehicleFunction ? tests.vehicleFunction.title : ""
    statusText: testList.count === 0
                ? _(qsTr("No errors detected for the selected function and no further diagnostics are known."))
                : demoSelector.active
                  ? _(qsTr("Select one of the demo scenarios above\nto change the simulated truck's state."))
                  : _(qsTr("Select \"yes\" or \"no\" on the list and\nthen the arrow to continue.\nFor more information tap the icon on the left."))

    floatingActions: [
        FloatingAction {
            id: demoAction
            objectName: "demoAction"
            iconSource: asset("icons/demomode.png")
            secondary: true
            enabled: tests.demoStates.length > 0
            onTriggered: {
                screen._demoButton = source
                demoSelector.active = !demoSelector.active
            }
        },
        ValkornAction {
            id: continueAction
            objectName: "continueAction"
            iconSource: asset("icons/troubleshotarrow.png")
            onTriggered: {
                if (tests.hasSuggestions) {
                    Navigator.selectScreen(ScreenId.ErrorGuideSuggestions,
                                           {"testResults": tests.testResults, "issue": tests.knownIssue,
                                            "vehicleFunction": tests.vehicleFunction})
                } else {
                    Navigator.selectScreen(ScreenId.ErrorGuideFailure, {})
                }
            }
        }
    ]

    property Item _demoButton: null

    onEnabledChanged: {
        if (!enabled)
            demoSelector.active = false
    }

    ManualTestModel {
        id: tests
        onModelReset: testList.currentIndex = -1
    }

    Navigator.onCurrentScreenChanged: {
        if (Navigator.currentScreenItem !== screen)
            return
        tests.vehicleModel = screen.vehicleConnected ? ProfileService.vehicleModel : null
        tests.vehicleFunction = details && details.vehicleFunction ? details.vehicleFunction : null
        tests.knownIssue = details && details.issue ? details.issue : null
        fadeIn.restart()
    }

    SequentialAnimation {
        id: fadeIn
        PropertyAction { target: testList; property: "opacity"; value: 0 }
        PauseAnimation { duration: 600 }
        NumberAnimation { target: testList; property: "opacity"; to: 1; duration: 600 }
    }

    ValkornListView {
        id: testList
        objectName: "testList"
        x: screen.contentX
        y: screen.contentY
        width: screen.contentWidth
        height: screen.contentHeight
        clip: true
        currentIndex: -1
        model: tests
        delegate: InstructiveRow {
            id: row
            objectName: "testRow"
            instructable: ({"title": model.title, "instructions": model.instructions})
            iconSource: asset("icons/troubleshothelpcollapse.png")
            actionDelegate: ValkornSwitch {
                objectName: "answerSwitch"
                requestChecked: row.model.checked
                onToggled: row.model.checked = checked
            }
        }
    }

    DemoStateSelector {
        id: demoSelector
        deviceId: DtsClient.deviceId
        active: false
        button: screen._demoButton
        model: tests.demoStates
        z: 10
    }
}
