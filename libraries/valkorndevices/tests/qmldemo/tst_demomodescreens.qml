import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0

TestCase {
    id: test
    name: "DemoModeScreens"
    when: windowShown

    property var window: null
    readonly property var truck: DemoService.data ? DemoService.data.truckForDeviceId("F2:0B:AD:03:22:01") : null

    function init() {
        verify(truck, "the demo data did not load")
        truck.currentState = truck.demoStates[0]
        const component = Qt.createComponent("DemoWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        window.width = 480
        window.height = 640
        window.requestActivate()
        tryCompare(window, "active", true)
        if (Navigator.currentScreen !== 1)
            Navigator.selectScreen(1, {}, 0)
        tryVerify(function () { return Navigator.currentScreenItem === window.vehicleScreen })
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function rows(screen) {
        const list = screen.children[screen.children.length - 2]
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function rowTexts(screen) {
        return rows(screen).map(function (row) { return row.children[1].text })
    }

    function openOptions() {
        Navigator.selectScreen(2, {}, 0)
        tryCompare(window.options, "opacity", 1, 3000)
    }

    function test_optionsListTheTrucksStates() {
        openOptions()
        verify(window.options.available)
        compare(window.options.title, "Simulated Truck Settings")
        compare(rowTexts(window.options), ["Default", "Hydraulics \u203a", "Battery break-down"])
        compare(rows(window.options).map(function (row) { return row.current }), [true, false, false])
        wait(300)
        grabImage(window.contentItem).save(galleryFolder + "/demo-options.png")
    }

    function test_stateWithChildrenOpensTheSameScreen() {
        openOptions()
        mouseClick(rows(window.options)[1])
        tryCompare(Navigator.currentScreenDetails.demoState, "name", "Hydraulics")
        compare(Navigator.currentScreen, 2)
        compare(window.options.title, "Hydraulics")
        tryCompare(window.options, "opacity", 1, 3000)
        compare(rowTexts(window.options), ["Hot oil", "Low pressure"])
        wait(300)
        grabImage(window.contentItem).save(galleryFolder + "/demo-options-nested.png")

        // A leaf becomes the current state, and the screen is left altogether.
        mouseClick(rows(window.options)[0])
        compare(truck.currentState.name, "Hot oil")
        tryCompare(Navigator, "currentScreen", 1, 3000)
    }

    function test_leafAtTheTopLevel() {
        openOptions()
        mouseClick(rows(window.options)[2])
        compare(truck.currentState.name, "Battery break-down")
        tryCompare(Navigator, "currentScreen", 1, 3000)
    }

    function test_truckWithoutStatesIsNotAvailable() {
        window.deviceId = "f2:0b:ad:07:22:02"
        verify(window.options.truck)
        verify(!window.options.available)
        window.deviceId = "f2:0b:ad:ff:ff:ff"
        verify(!window.options.truck)
        verify(!window.options.available)
    }

    function test_selectorClosesBeforeItSetsTheState() {
        let activeWhenSet = null
        const listener = function () { activeWhenSet = window.selector.active }
        truck.currentStateChanged.connect(listener)
        mouseClick(window.selectorButton)
        tryCompare(window.selector, "opacity", 1)
        wait(300)
        grabImage(window.contentItem).save(galleryFolder + "/demo-state-selector.png")
        const column = window.selector.children[window.selector.children.length - 1]
        mouseClick(column.children[2])
        truck.currentStateChanged.disconnect(listener)
        compare(truck.currentState.name, "Battery break-down")
        compare(activeWhenSet, false)
        tryCompare(window.selector, "visible", false)
    }
}
