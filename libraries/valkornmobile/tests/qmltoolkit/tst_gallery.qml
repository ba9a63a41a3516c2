import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

// Screenshots of the gallery in both styles, for a person to review.
TestCase {
    id: test
    name: "Gallery"
    when: windowShown

    property var window: null

    function init() {
        const component = Qt.createComponent("GalleryWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
        if (Navigator.currentScreen !== 1)
            Navigator.selectScreen(1, {}, 0)
        tryVerify(function () { return Navigator.currentScreenItem === window.firstScreen }, 20000)
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
        SettingsService.interfaceStyleId = ""
    }

    function settle(screen) {
        tryCompare(screen, "opacity", 1, 20000)
        tryCompare(window.header, "_shownText", window.header._wantedText, 20000)
        tryVerify(function () { return window.statusArea.children.length > 0 }, 1000)
        const actions = screen.floatingActions
        for (let i = 0; i < actions.length; ++i) {
            tryVerify(function () {
                const button = window.buttonForFloatingAction(actions[i])
                return button && button.opacity === 1
            }, 20000)
        }
        // The status text slides in after a short pause.
        wait(400)
    }

    function save(name) {
        const image = grabImage(window.contentItem)
        image.save(galleryFolder + "/" + name + ".png")
    }

    function test_pages_data() {
        return [{tag: "dark", style: "dark"}, {tag: "bright", style: "bright"}]
    }

    function test_pages(data) {
        SettingsService.interfaceStyleId = data.style
        compare(window.interfaceStyle.styleId, data.style)
        settle(window.firstScreen)
        save(data.style + "-1-overview")

        window.header.badSignalStrength = 10
        window.header.criticalSignalStrength = 30
        window.header.signalStrength = 20
        window.header.signalStatus = Status.Warning
        Navigator.selectScreen(2, {}, 0)
        settle(window.secondScreen)
        save(data.style + "-2-readings-weak-signal")

        window.header.signalStatus = Status.Failing
        Navigator.selectScreen(3, {}, 0)
        settle(window.thirdScreen)
        save(data.style + "-3-pictures-connection-lost")

        window.header.signalStatus = Status.Good
        window.drawer.expanded = true
        tryCompare(window.drawer, "relativePosition", 1, 20000)
        wait(100)
        save(data.style + "-4-drawer")

        window.drawer.expanded = false
        tryCompare(window.drawer, "relativePosition", 0, 20000)
        const snack = window.showSnack("Could not reach the service: the request waits for a network.",
                                       window.retryAction)
        tryCompare(snack, "_shown", 1, 20000)
        wait(200)
        save(data.style + "-5-snack")
        window.closeSnackBar()
        tryVerify(function () { return !window.hasToasts }, 20000)
        const toast = window.showToast("Settings saved")
        tryCompare(toast, "_shown", 1, 20000)
        save(data.style + "-6-toast")
        window.closeSnackBar()
        tryVerify(function () { return !window.hasToasts }, 20000)

        Navigator.selectScreen(4, {}, 0)
        settle(window.controlsScreen)
        save(data.style + "-7-controls")
        window.passwordField.forceActiveFocus()
        window.comboBox.show()
        wait(400)
        save(data.style + "-8-controls-combo-box")
        window.comboBox.hide()

        Navigator.selectScreen(5, {}, 0)
        settle(window.listsScreen)
        wait(900)
        save(data.style + "-9-lists")

        const dialogs = [
            {dialog: window.genericDialog, name: "generic", message: "The body control unit answers again."},
            {dialog: window.adviceDialog, name: "advice", message: "Switch the ignition on before you connect."},
            {dialog: window.questionDialog, name: "question", message: "Do you want to <b>reset</b> the counters?"},
            {dialog: window.warningDialog, name: "warning", message: "The body is raised. Lower it before you drive off.",
             extraText: "Code 0x2A1"},
        ]
        for (let i = 0; i < dialogs.length; ++i) {
            const entry = dialogs[i]
            entry.dialog.popup(entry.message, {extraText: entry.extraText})
            tryCompare(entry.dialog, "opacity", 1, 20000)
            wait(400)
            save(data.style + "-10-dialog-" + entry.name)
            entry.dialog.hide()
            tryCompare(entry.dialog, "visible", false, 20000)
        }
        for (const entry of [{dialog: window.languageDialog, name: "language"}, {dialog: window.documentDialog, name: "document"}]) {
            entry.dialog.show("gallery")
            tryCompare(entry.dialog, "opacity", 1, 20000)
            wait(400)
            save(data.style + "-11-dialog-" + entry.name)
            entry.dialog.hide()
            tryCompare(entry.dialog, "visible", false, 20000)
        }
    }
}
