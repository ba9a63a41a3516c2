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
        tryCompare(window, "active", true)
        if (Navigator.currentScreen !== 1)
            Navigator.selectScreen(1, {}, 0)
        tryVerify(function () { return Navigator.currentScreenItem === window.firstScreen })
    }

    function cleanup() {
        window.destroy()
        window = null
        SettingsService.interfaceStyleId = ""
    }

    function settle(screen) {
        tryCompare(screen, "opacity", 1, 3000)
        tryCompare(window.header, "_shownText", window.header._wantedText, 3000)
        tryVerify(function () { return window.statusArea.children.length > 0 }, 1000)
        const actions = screen.floatingActions
        for (let i = 0; i < actions.length; ++i) {
            tryVerify(function () {
                const button = window.buttonForFloatingAction(actions[i])
                return button && button.opacity === 1
            }, 3000)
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
        tryCompare(window.drawer, "relativePosition", 1, 3000)
        wait(100)
        save(data.style + "-4-drawer")

        window.drawer.expanded = false
        tryCompare(window.drawer, "relativePosition", 0, 3000)
        const snack = window.showSnack("Could not reach the service: the request waits for a network.",
                                       window.retryAction)
        tryCompare(snack, "_shown", 1, 3000)
        wait(200)
        save(data.style + "-5-snack")
        window.closeSnackBar()
        tryVerify(function () { return !window.hasToasts }, 3000)
        const toast = window.showToast("Settings saved")
        tryCompare(toast, "_shown", 1, 3000)
        save(data.style + "-6-toast")
    }
}
