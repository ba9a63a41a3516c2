import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "ApplicationShell"
    when: windowShown

    property var window: null
    property int quits: 0

    function init() {
        quits = 0
        const component = Qt.createComponent("GalleryWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window, "gallery window")
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
        window.scope._quit = function () { ++test.quits }
        if (Navigator.currentScreen !== 1)
            Navigator.selectScreen(1, {}, 0)
        tryCompare(Navigator, "currentScreen", 1, 20000)
        tryVerify(function () { return Navigator.currentScreenItem === window.firstScreen }, 20000)
        window.scope.forceActiveFocus()
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_secondBackOnExitPageQuits() {
        keyClick(Qt.Key_Escape)
        compare(quits, 0)
        verify(window.scope._quitSnack !== null)
        keyClick(Qt.Key_Escape)
        compare(quits, 1)
    }

    function test_screenChangeForgetsQuitSnack() {
        keyClick(Qt.Key_Escape)
        verify(window.scope._quitSnack !== null)
        Navigator.selectScreen(2, {}, 0)
        tryCompare(Navigator, "currentScreen", 2, 20000)
        compare(window.scope._quitSnack, null)
        // Not an exit page: back goes back once the snack has gone.
        tryVerify(function () { return !window.hasToasts }, 20000)
        keyClick(Qt.Key_Escape)
        tryCompare(Navigator, "currentScreen", 1, 20000)
        compare(quits, 0)
    }

    function test_digitsSelectItems_data() {
        return [{tag: "1", key: Qt.Key_1, index: 0}, {tag: "5", key: Qt.Key_5, index: 4},
                {tag: "0", key: Qt.Key_0, index: 9}]
    }

    function test_digitsSelectItems(data) {
        keyClick(data.key)
        compare(window.selectedIndex, data.index)
    }

    function test_digitsCountThroughDrawer() {
        window.drawer.expanded = true
        // Overview, Readings, separator, Pictures: the fourth entry opens the pictures.
        keyClick(Qt.Key_4)
        verify(!window.drawer.expanded)
        tryCompare(Navigator, "currentScreen", 3, 20000)
    }

    function test_enterTriggersFirstFloatingAction() {
        const spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"triggered\" }", test)
        spy.target = window.firstScreen.floatingActions[0]
        tryCompare(window.floatingActions, "length", 2, 20000)
        // A screen with the focus keeps Enter to itself.
        verify(window.firstScreen.activeFocus)
        verify(!window.scope.triggerFloatingAction())
        window.firstScreen.focus = false
        window.scope.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
    }

    // A change of language may build the item that had the focus anew while a dialog holds it:
    // the open screen takes the focus when the dialog goes, and the keys still reach it.
    function test_focusGoesToTheScreenWhenItsHolderIsGone() {
        const holder = Qt.createQmlObject("import QtQuick 2.15; FocusScope { width: 10; height: 10 }", window.firstScreen)
        const dialog = Qt.createQmlObject("import QtQuick 2.15; FocusScope { width: 10; height: 10 }", window.contentItem)
        holder.forceActiveFocus()
        window.blockContentFor(dialog)
        dialog.forceActiveFocus()
        holder.destroy()
        wait(0)
        window.unblockContentFor(dialog)
        verify(window.firstScreen.activeFocus)
        dialog.destroy()
    }

    // A screen that comes in behind a dialog leaves the keys with the dialog (Escape still
    // closes it), and takes them once the dialog goes.
    function test_screenBehindADialogLeavesItTheKeys() {
        const dialog = Qt.createQmlObject("import QtQuick 2.15; FocusScope { width: 10; height: 10; property int escapes: 0; "
                                          + "Keys.onEscapePressed: ++escapes }", window.contentItem)
        window.blockContentFor(dialog)
        dialog.forceActiveFocus()
        Navigator.selectScreen(2)
        tryCompare(window.secondScreen, "opacity", 1, 20000)
        verify(window.secondScreen.enabled)
        verify(dialog.activeFocus, "the keys went to " + window.activeFocusItem)
        keyClick(Qt.Key_Escape)
        compare(dialog.escapes, 1)
        window.unblockContentFor(dialog)
        verify(window.secondScreen.activeFocus)
        dialog.destroy()
    }

    function test_headerMixesSignalColours() {
        const header = window.header
        header.badSignalStrength = 10
        header.criticalSignalStrength = 30
        header.signalStrength = 20
        header.signalStatus = Status.Warning
        const critical = window.interfaceStyle.applicationHeaderCriticalColor
        const bad = window.interfaceStyle.applicationHeaderBadColor
        fuzzyCompare(header.barColor.r, (critical.r + bad.r) / 2, 0.01)
        fuzzyCompare(header.barColor.g, (critical.g + bad.g) / 2, 0.01)
        fuzzyCompare(header.barColor.b, (critical.b + bad.b) / 2, 0.01)
        header.signalStatus = Status.Failing
        compare(header.barColor, bad)
        header.signalStatus = Status.Good
        compare(header.barColor, window.interfaceStyle.applicationHeaderColor)
    }

    function test_screensFadeWithTransitions() {
        tryCompare(window.firstScreen, "opacity", 1, 20000)
        tryCompare(window.secondScreen, "visible", false, 20000)
        Navigator.selectScreen(2)
        tryCompare(window.secondScreen, "opacity", 1, 20000)
        tryCompare(window.firstScreen, "visible", false, 20000)
        verify(window.secondScreen.activeFocus)
        compare(window.header.title, "Readings")
    }
}
