import QtQuick 2.7
import QtTest 1.2
import QtQuick.Window 2.15
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "Actions"
    when: windowShown

    property var window: null

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    SignalSpy { id: spy; signalName: "triggered" }

    function test_disabledActionEmitsNothing() {
        const action = window.create("Action { enabled: false }")
        spy.clear()
        spy.target = action
        action.trigger(null)
        compare(spy.count, 0)
        action.enabled = true
        action.trigger(test)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], test)
    }

    function test_createActionCallsBack() {
        const parent = window.create("Action {}")
        let called = 0
        const child = parent.createAction("Undo", function () { ++called })
        compare(child.text, "Undo")
        compare(child.color, window.interfaceStyle.proceedActionColor)
        child.trigger(null)
        compare(called, 1)
    }

    function test_doubleClickTriggersFloatingButtonOnce() {
        const button = window.create("FloatingActionButton { x: 100; y: 100; action: FloatingAction { text: \"Go\" } }")
        spy.clear()
        spy.target = button.action
        mouseClick(button, button.radius, button.radius)
        mouseClick(button, button.radius, button.radius)
        spy.wait(1000)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], button)
        // A click after the delay is a new command.
        mouseClick(button, button.radius, button.radius)
        spy.wait(1000)
        compare(spy.count, 2)
    }

    // The screen's actions change and change back while the column swaps its buttons: the
    // column ends with the actions the screen has, not with those it was fading to.
    function test_actionsChangedBackDuringTheSwapStay() {
        const column = window.create("FloatingActionColumn { x: 100; y: 50 }")
        const actions = ["A", "B", "C"].map(function (text) { return window.create("FloatingAction { text: \"" + text + "\" }") })
        const shown = function (action) {
            const button = column.buttonForAction(action)
            return !!button && button.visible && button.opacity === 1
        }
        column.actions = actions
        tryVerify(function () { return shown(actions[2]) }, 20000, "the buttons do not come in")
        column.actions = actions.slice(0, 2)
        tryVerify(function () { return column._buttonOpacity < 1 }, 20000, "no swap")
        column.actions = actions
        tryVerify(function () { return shown(actions[2]) && column._buttonOpacity === 1 }, 20000,
                  "the third action's button stays away")
        verify(shown(actions[0]) && shown(actions[1]))
    }

    // The progress fills the button clockwise from twelve o'clock.
    function test_progressFillsClockwise_data() {
        return [
            {tag: "none", progress: -1, filled: []},
            {tag: "a quarter", progress: 0.25, filled: [45]},
            {tag: "three quarters", progress: 0.75, filled: [45, 135, 225]},
            {tag: "full", progress: 1, filled: [45, 135, 225, 315]},
        ]
    }

    function test_progressFillsClockwise(data) {
        const button = window.create("FloatingActionButton { x: 40; y: 40; labelVisible: false\n"
                                     + "  action: FloatingAction { color: \"#0000ff\"; progressColor: \"#ff0000\"; elevation: 0; progress: "
                                     + data.progress + " } }")
        tryCompare(button.action, "progress", data.progress, 20000)
        // Past the fade-in and the fill's own animation.
        wait(400)
        const image = grabImage(window.contentItem)
        for (const angle of [45, 135, 225, 315]) {
            // Half-way out from the centre, clear of the icon's middle and the outline.
            const turn = (angle - 90) * Math.PI / 180
            const x = Math.round(button.x + button.radius + Math.cos(turn) * button.radius * 0.7)
            const y = Math.round(button.y + button.radius + Math.sin(turn) * button.radius * 0.7)
            const expected = data.filled.indexOf(angle) >= 0 ? "#ff0000" : "#0000ff"
            verify(Qt.colorEqual(image.pixel(x, y), expected),
                   "at %1°: %2, expected %3".arg(angle).arg(image.pixel(x, y)).arg(expected))
        }
    }

    function staleItems(item, expected, found) {
        found = found || []
        if (item.Window.window !== expected)
            found.push(String(item) + " in " + String(item.Window.window))
        for (let i = 0; i < item.children.length; ++i)
            staleItems(item.children[i], expected, found)
        return found
    }

    // A button that moves to another window, or out of every window, keeps no part in the
    // old one: a part left behind was used after that window was gone.
    function test_buttonLeavesItsWindowWhole() {
        const other = Qt.createComponent("TestWindow.qml").createObject(null)
        tryCompare(other, "visible", true, 20000)
        const button = window.create("FloatingActionButton { x: 50; y: 50; action: FloatingAction { text: \"Go\"; progress: 0.5 } }")
        waitForRendering(button)
        button.parent = other.contentItem
        waitForRendering(button)
        compare(staleItems(button, other), [])
        button.parent = null
        compare(staleItems(button, null), [])
        button.destroy()
        other.destroy()
        wait(0)
    }

    function test_delayedActionTriggerResetsWhenDeactivated() {
        const target = window.create("FloatingAction {}")
        const trigger = window.create("DelayedActionTrigger { delay: 10000; enabled: true }")
        trigger.target = target
        spy.clear()
        spy.target = target
        trigger.active = true
        tryVerify(function () { return target.progress > 0 }, 2000)
        trigger.active = false
        compare(target.progress, -1)
        compare(spy.count, 0)
        trigger.delay = 50
        trigger.active = true
        spy.wait(2000)
        compare(target.progress, -1)
    }

    function test_delayedActionEnablesAfterDelay() {
        const action = window.create("DelayedAction { delay: 50 }")
        verify(!action.enabled)
        action.initialize()
        tryCompare(action, "enabled", true, 2000)
        action.finalize()
        verify(!action.enabled)
    }

    SignalSpy { id: slideSpy; signalName: "slideFinished" }

    function test_switchSlideSnapsBackOnShortDrag_data() {
        return [{tag: "short drag snaps back", share: 0.8, expected: 0},
                {tag: "long drag moves over", share: -1, expected: 100}]
    }

    function test_switchSlideSnapsBackOnShortDrag(data) {
        const box = window.create("Item { x: 20; y: 20; width: 140; height: 40 }")
        const handle = window.create("Rectangle { width: 40; height: 40 }")
        handle.parent = box
        const area = window.create("SlideOutArea { steps: 2 }")
        area.parent = box
        area.anchors.fill = box
        area.boundingBox = box
        area.target = handle
        slideSpy.clear()
        slideSpy.target = area
        // Short: below both half the travel and the fixed trigger distance.
        const limit = Math.min(100 / 2, window.inch(0.3))
        const distance = data.share > 0 ? limit * data.share : 90
        verify(distance > Qt.styleHints.startDragDistance)
        mouseDrag(area, 20, 20, distance, 0)
        slideSpy.wait(2000)
        compare(handle.x, data.expected)
    }
}
