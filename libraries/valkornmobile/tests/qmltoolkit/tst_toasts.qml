import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "ToastsAndBlocking"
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

    function action(text) {
        const made = window.create("Action { text: \"%1\"; property int count; onTriggered: ++count }".arg(text))
        return made
    }

    function shown(toast) {
        return toast._shown === 1
    }

    function test_oneLineToastStays9500ms() {
        const toast = window.showToast("Saved")
        verify(window.hasToasts)
        // Taken when the toast's own properties change, not when a poll of the test sees
        // them, which on a busy machine can be seconds late.
        let shownAt = 0
        let leftAt = 0
        toast._shownChanged.connect(function () { if (shown(toast) && !shownAt) shownAt = Date.now() })
        toast._leavingChanged.connect(function () { if (toast._leaving && !leftAt) leftAt = Date.now() })
        tryVerify(function () { return shown(toast) }, 2000)
        if (!shownAt)
            shownAt = Date.now()
        compare(toast.timeout, 9500)
        tryVerify(function () { return toast._leaving }, 15000)
        // A coarse timer may fire up to 5 % early.
        const stayed = leftAt - shownAt
        verify(stayed >= 9000, "left after " + stayed + " ms")
        tryVerify(function () { return !window.hasToasts }, 2000)
    }

    function test_secondSnackSlidesFirstOut() {
        const firstClosed = action("first closed")
        const first = window.showSnack("First", null, firstClosed)
        tryVerify(function () { return shown(first) }, 2000)
        const second = window.showSnack("Second")
        // The first leaves, and only then does the second come in.
        verify(first._leaving)
        compare(second._shown, 0)
        tryCompare(firstClosed, "count", 1, 2000)
        tryVerify(function () { return shown(second) }, 2000)
        compare(firstClosed.count, 1)
    }

    function test_snackActionFiresOnceWithoutCloseAction() {
        const retry = action("Retry")
        const closed = action("closed")
        const snack = window.showSnack("Could not send", retry, closed)
        tryVerify(function () { return shown(snack) }, 2000)
        // An enabled action blocks the content until the snack is gone.
        verify(window.isContentBlocked())
        mouseClick(snack, snack.width - window.dp(40), snack.height / 2)
        compare(retry.count, 1)
        tryVerify(function () { return !window.hasToasts }, 2000)
        compare(retry.count, 1)
        compare(closed.count, 0)
        verify(!window.isContentBlocked())
    }

    function test_swipedSnackIsDismissed() {
        const closed = action("closed")
        const snack = window.showSnack("Swipe me", null, closed)
        tryVerify(function () { return shown(snack) }, 2000)
        mouseDrag(snack, snack.width / 4, snack.height / 2, snack.width * 0.7, 0)
        tryVerify(function () { return !window.hasToasts }, 20000)
        compare(closed.count, 1)
    }

    function test_shadeCancelsOnlyTopmostBlocker() {
        const first = window.create("FocusScope { width: 50; height: 50; property int cancels; function cancel() { ++cancels } }")
        const second = window.create("FocusScope { x: 60; width: 50; height: 50; property int hides; function hide() { ++hides } }")
        const base = window.create("FocusScope { y: 100; width: 10; height: 10 }")
        // Each dialog takes the focus after it blocked the content.
        base.forceActiveFocus()
        window.blockContentFor(first)
        first.forceActiveFocus()
        window.blockContentFor(second)
        second.forceActiveFocus()
        verify(window.isContentBlocked())

        mouseClick(window.contentItem)
        compare(second.hides, 1)
        compare(first.cancels, 0)

        window.unblockContentFor(second)
        verify(window.isContentBlocked())
        verify(first.activeFocus)
        mouseClick(window.contentItem)
        compare(first.cancels, 1)

        window.unblockContentFor(first)
        verify(!window.isContentBlocked())
        verify(base.activeFocus)
    }

    function test_overlayFollowsBlockingItem() {
        const item = window.create("Item { x: 40; y: 30; width: 10; height: 10 }")
        const overlayComponent = window.create("Component { Item { property real offsetX: 5; property real offsetY: -3 } }")
        const overlay = window.blockContentFor(item, overlayComponent)
        verify(overlay)
        compare(overlay.x, 45)
        compare(overlay.y, 27)
        compare(window.blockContentFor(item, overlayComponent), null)
        window.unblockContentFor(item)
    }
}
