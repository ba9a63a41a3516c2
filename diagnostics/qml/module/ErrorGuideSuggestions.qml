import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The solutions the test answers point to; the user ticks those that solved the error.
// Either way the result screen follows the diagnostics report.
ErrorGuideScreen {
    id: screen

    readonly property alias suggestionModel: suggestions
    readonly property alias demoAction: demoAction
    readonly property alias continueAction: continueAction

    screenId: ScreenId.ErrorGuideSuggestions
    title: _(qsTr("Troubleshooting"))
    diagnosticsStep: _(qsTr("Possible solutions"))
    diagnosticsFocus: demoStates.knownIssue ? demoStates.knownIssue.longLabel
                    : demoStates.vehicleFunction ? demoStates.vehicleFunction.title : ""
    headerColor: interfaceStyle.errorGuideSuggestionsHeaderColor
    headerTextColor: interfaceStyle.errorGuideSuggestionsHeaderTextColor
    statusText: suggestionList.count === 0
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
            enabled: demoStates.demoStates.length > 0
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
                DataUpdateService.sendDiagnosticsReport()
                const solved = suggestions.acceptedSuggestions === suggestions.rowCount()
                Navigator.selectScreen(solved ? ScreenId.ErrorGuideSuccess : ScreenId.ErrorGuideFailure, {})
            }
        }
    ]

    property Item _demoButton: null

    onEnabledChanged: {
        if (!enabled)
            demoSelector.active = false
    }

    SuggestionsModel {
        id: suggestions
        onModelReset: suggestionList.currentIndex = -1
    }

    // Serves only the demo states of the connected truck.
    ManualTestModel {
        id: demoStates
    }

    Navigator.onCurrentScreenChanged: {
        if (Navigator.currentScreenItem !== screen)
            return
        suggestions.testResults = details && details.testResults ? details.testResults : []
        demoStates.vehicleModel = screen.vehicleConnected ? ProfileService.vehicleModel : null
        demoStates.vehicleFunction = details && details.vehicleFunction ? details.vehicleFunction : null
        demoStates.knownIssue = details && details.issue ? details.issue : null
    }

    TextBase {
        id: question
        objectName: "solvedQuestion"
        x: screen.contentX + screen.contentWidth - width
        y: screen.contentY
        width: spr(120)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        font.pixelSize: spr(12.8)
        text: _(qsTr("Did this solve the error?"))
    }

    ValkornListView {
        id: suggestionList
        objectName: "suggestionList"
        x: screen.contentX
        y: question.y + question.height + spr(4.8)
        width: screen.contentWidth
        height: screen.height - y
        clip: true
        currentIndex: -1
        model: suggestions
        delegate: InstructiveRow {
            id: row
            objectName: "suggestionRow"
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
        model: demoStates.demoStates
        z: 10
    }
}
