import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// The error guide from a feature through the manual tests and the suggestions to a result,
// over the test body's features and tests, driven by clicks.
TestCase {
    id: test
    name: "ErrorGuideScreens"
    when: windowShown

    property var window: null
    property var body: null
    // A function whose one test gives a suggestion only when answered "no".
    property var switchOnly: null

    // No service answers here: every report ends in an error, which shows that it was sent.
    SignalSpy { id: reportSpy; target: DataUpdateService; signalName: "diagnosticsReportError" }

    function save(name) {
        const image = grabImage(window.contentItem)
        image.save(screenshotFolder + "/errorguide-" + name + ".png")
    }

    function feature(label) {
        for (let i = 0; i < body.features.length; ++i) {
            if (body.features[i].label === label)
                return body.features[i]
        }
        return null
    }

    function functionNamed(name) {
        if (name === "switchOnly")
            return switchOnly
        for (let i = 0; i < body.features.length; ++i) {
            const functions = body.features[i].functions
            for (let j = 0; j < functions.length; ++j) {
                if (functions[j].objectName === name)
                    return functions[j]
            }
        }
        return null
    }

    // Items of that name, the hidden ones too when `all` is set.
    function findAll(item, objectName, all, found) {
        found = found || []
        if (item.objectName === objectName && (all || item.visible))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], objectName, all, found)
        return found
    }

    function clickAction(action) {
        const button = window.buttonForFloatingAction(action)
        verify(button, "button of the floating action")
        tryVerify(function () { return button.opacity === 1 }, 3000)
        mouseClick(button)
    }

    function show(screenId, details) {
        Navigator.selectScreen(screenId, details, 0)
        tryCompare(Navigator, "currentScreen", screenId)
        tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
    }

    // Answers the rows' switches in order by clicking each one that must change.
    function answer(list, answers) {
        tryCompare(list, "opacity", 1, 3000)
        const switches = findAll(list, "answerSwitch")
        compare(switches.length, answers.length, "one switch per row")
        switches.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        for (let i = 0; i < answers.length; ++i) {
            if (switches[i].checked !== answers[i])
                mouseClick(switches[i])
            compare(switches[i].checked, answers[i], "switch " + i)
            // The handle has come to rest on the answer, as the screenshots show it.
            tryVerify(function () { return Math.abs(switches[i]._position - (answers[i] ? 1 : 0)) < 0.01 }, 2000)
        }
    }

    function initTestCase() {
        const component = Qt.createComponent(fixtureFolder + "errorguide/TestBody.qml")
        verify(component.status === Component.Ready, component.errorString())
        body = component.createObject(test)
        verify(body, "test body")
        switchOnly = Qt.createQmlObject("import Valkorn.OrvoControl 1.0\n"
                                        + "Function { title: \"Lock the legs\"\n"
                                        + "  manualTests: [ManualTest { title: \"Lock engages?\";"
                                        + " negativeSuggestions: [Suggestion { title: \"Replace the lock\" }] }] }", test)
        verify(switchOnly, "function with one test")
    }

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window, "screens window")
        window.requestActivate()
        tryCompare(window, "active", true)
        show(ScreenId.ErrorGuide, {"resetHistory": true})
        reportSpy.clear()
    }

    function cleanup() {
        // A window destroyed while a screen still fades through its layer can crash the
        // renderer; the program's window lives as long as the program.
        tryVerify(function () { return !Navigator.transitionActive }, 3000)
        if (Navigator.currentScreenItem)
            tryCompare(Navigator.currentScreenItem, "opacity", 1, 3000)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_featureListsItsFunctionsAfterTheZoom() {
        compare(window.errorGuide.statusText, "Tap the function that is not working correctly.")
        compare(window.errorGuide.headerOpacity, 0)
        save("1-no-feature")

        show(ScreenId.ErrorGuideWithFeature, {"feature": feature("Support legs")})
        compare(window.drawingsPanel.currentFeature.label, "Support legs")
        const list = findAll(window.errorGuide, "functionList", true)[0]
        // The list waits for the drawings' zoom.
        compare(list.opacity, 0)
        tryCompare(list, "opacity", 1, 3000)
        compare(list.count, 2)
        compare(window.errorGuide.statusText, "Tap items for more information\nor arrow to initiate troubleshooting.")
        compare(window.errorGuide.diagnosticsStep, "Support legs")
        save("2-feature-functions")

        // The arrow of the second function starts its tests.
        const arrows = findAll(list, "functionAction")
        arrows.sort(function (a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        mouseClick(arrows[1])
        tryCompare(Navigator, "currentScreen", ScreenId.ErrorGuideManualTests)
        compare(Navigator.currentScreenDetails.vehicleFunction, functionNamed("legsIn"))
    }

    // A function's row shows its icon (the remote control's button icons are drawn in black
    // for the views that tint them) and, while it is blocked, what blocks it.
    function test_functionRowShowsItsIconAndBlockers() {
        const lights = Qt.createQmlObject(
            "import Valkorn.OrvoControl 1.0\n"
            + "Feature { label: \"Working lights\"\n"
            + "  property var pressure: Sensor { label: \"Pressure switch\"; blocking: true }\n"
            + "  property var fault: KnownIssue { label: \"Lamp open circuit\"; status: Status.Failing }\n"
            + "  Function { objectName: \"lightsOn\"; title: \"Switch the lights on\"\n"
            + "    iconSource: \"%1\"\n".arg(window.asset("icons/remotes/TPQ_07C.png"))
            + "    blockingSensors: [pressure]; blockingIssues: [fault] } }", test)
        show(ScreenId.ErrorGuideWithFeature, {"feature": lights})
        const list = findAll(window.errorGuide, "functionList", true)[0]
        tryCompare(list, "opacity", 1, 3000)
        tryVerify(function () { return findAll(list, "functionRow").length === 1 }, 2000)
        const row = findAll(list, "functionRow")[0]
        verify(row.modelData.isCurrentlyBlocked)
        // The blockers' line names the sensor and the issue; the row opens it on a click.
        tryCompare(row, "dashboardVisible", true, 2000)
        compare(row.blockers.length, 2)
        mouseClick(row, row.width / 2, 20)
        tryCompare(row, "expansionProgress", 1, 3000)
        tryVerify(function () {
            const texts = findAll(row, "blockerLabel").map(function (label) { return label.text })
            return String(texts) === String(["Pressure switch", "Lamp open circuit"])
        }, 2000, "the blockers' line")
        save("4-function-icon-and-blockers")

        // The icon on its dark disc: some of its pixels are lit.
        const icon = findAll(row, "expanderImage")[0]
        verify(icon, "the row's icon")
        tryVerify(function () { return icon.paintedWidth > 0 }, 2000)
        const origin = icon.mapToItem(window.contentItem, 0, 0)
        const image = grabImage(window.contentItem)
        let lit = 0
        for (let y = 0; y < icon.height; ++y) {
            for (let x = 0; x < icon.width; ++x) {
                const colour = image.pixel(Math.round(origin.x + x), Math.round(origin.y + y))
                if (colour.r + colour.g + colour.b > 1.8)
                    ++lit
            }
        }
        verify(lit > icon.width * icon.height / 20, "%1 lit pixels of %2".arg(lit).arg(icon.width * icon.height))
        lights.destroy()
    }

    function test_featureWithoutFunctionsSaysSo() {
        const empty = Qt.createQmlObject("import Valkorn.OrvoControl 1.0; Feature { label: \"Lights\" }", test)
        show(ScreenId.ErrorGuideWithFeature, {"feature": empty})
        tryCompare(window.errorGuide, "statusText", "Tap outside to go back.")
        tryVerify(function () { return findAll(window.errorGuide, "noFunctionsText").length === 1 }, 3000)
        const shown = findAll(window.errorGuide, "noFunctionsText")[0]
        tryCompare(shown, "opacity", 1, 3000)
        compare(shown.text, "No errors detected for the selected function and no further diagnostics are known.")
        save("3-feature-without-functions")
        empty.destroy()
    }

    // Each row: the function, the answers to its tests in order, the rows of suggestions,
    // the suggestions' answers and where the guide ends.
    function test_guideEndsOnTheResult_data() {
        return [
            {tag: "every suggestion accepted", fn: "legsIn", title: "Move legs in", tests: [false, false], suggestions: 1,
             accept: [true], result: ScreenId.ErrorGuideSuccess},
            {tag: "a suggestion declined", fn: "legsIn", title: "Move legs in", tests: [true, false], suggestions: 2,
             accept: [true, false], result: ScreenId.ErrorGuideFailure},
            {tag: "no suggestions", fn: "switchOnly", title: "Lock the legs", tests: [true], suggestions: 0,
             accept: [], result: ScreenId.ErrorGuideFailure},
        ]
    }

    function test_guideEndsOnTheResult(data) {
        show(ScreenId.ErrorGuideManualTests, {"vehicleFunction": functionNamed(data.fn)})
        const screen = window.manualTests
        compare(screen.diagnosticsFocus, data.title)
        compare(screen.statusText, "Select \"yes\" or \"no\" on the list and\nthen the arrow to continue.\nFor more information tap the icon on the left.")
        // No truck connected: no demo states, so no demo action.
        verify(!screen.demoAction.enabled)
        answer(findAll(screen, "testList", true)[0], data.tests)
        compare(screen.testModel.hasSuggestions, data.suggestions > 0)
        save("4-tests-" + data.tag.replace(/ /g, "-"))
        clickAction(screen.continueAction)

        if (data.suggestions > 0) {
            tryCompare(Navigator, "currentScreen", ScreenId.ErrorGuideSuggestions)
            tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
            const suggestions = window.suggestions
            compare(suggestions.suggestionModel.rowCount(), data.suggestions)
            compare(suggestions.diagnosticsFocus, data.title)
            answer(findAll(suggestions, "suggestionList", true)[0], data.accept)
            save("5-suggestions-" + data.tag.replace(/ /g, "-"))
            clickAction(suggestions.continueAction)
            reportSpy.wait(10000)
            compare(reportSpy.count, 1)
        } else {
            compare(reportSpy.count, 0)
        }
        tryCompare(Navigator, "currentScreen", data.result)
        tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
        save("6-result-" + data.tag.replace(/ /g, "-"))
    }

    // "Click on the icon to contact Valkorn": the icon is there and leads to the partners' map.
    function test_failureScreenCallsThePartners() {
        show(ScreenId.ErrorGuideFailure, {})
        compare(window.failure.floatingActions.length, 1)
        compare(window.failure.statusText, "Click on the icon to contact Valkorn.")
        compare(findAll(window.failure, "resultText")[0].text, "We can't solve your problem at the moment.")
        tryVerify(function () { return !!window.buttonForFloatingAction(window.failure.callAction) }, 3000,
                  "the call button")
        save("7-failure-call")
        clickAction(window.failure.callAction)
        tryCompare(Navigator, "currentScreen", ScreenId.PartnerMap)
    }

    function test_backGoesToTheEarlierStepWithItsAnswers() {
        show(ScreenId.ErrorGuideManualTests, {"vehicleFunction": functionNamed("legsIn")})
        answer(findAll(window.manualTests, "testList", true)[0], [true, false])
        clickAction(window.manualTests.continueAction)
        tryCompare(Navigator, "currentScreen", ScreenId.ErrorGuideSuggestions)
        tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
        const back = findAll(window.suggestions, "backButton")[0]
        mouseClick(back)
        tryCompare(Navigator, "currentScreen", ScreenId.ErrorGuideManualTests)
        compare(window.manualTests.diagnosticsFocus, "Move legs in")
    }

    function test_issueButtonOpensTheOverviewOnItsIssue() {
        const action = window.create("KnownIssueAction {}")
        const issue = Qt.createQmlObject("import Valkorn.OrvoControl 1.0; KnownIssue { label: \"Pump fault\" }", test)
        action.issue = issue
        const selected = []
        const record = function (current, previous, details) { selected.push([current, details.issue]) }
        Navigator.currentScreenChanged.connect(record)
        action.trigger(null)
        Navigator.currentScreenChanged.disconnect(record)
        compare(selected.length > 0 ? selected[0][1] : null, issue)
        action.destroy()
        issue.destroy()
    }
}
