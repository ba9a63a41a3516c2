import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0

TestCase {
    id: test
    name: "VehicleSelection"
    when: windowShown

    property var window: null
    readonly property var screen: window ? window.screen : null

    SignalSpy {
        id: selectedSpy
        target: test.screen
        signalName: "vehicleSelected"
    }

    SignalSpy {
        id: pairedSpy
        target: test.screen
        signalName: "vehiclePaired"
    }

    Component {
        id: selectionItem
        Rectangle {
            readonly property string detailText: "Firmware 3.2 ready to install"
            height: 32
            color: "transparent"
            border.color: "#ffed00"
        }
    }

    function init() {
        bench.loseAll()
        bench.setPluginState("bluetooth", DiscoveryServicePlugin.Available)
        bench.setPluginState("kvaser", DiscoveryServicePlugin.Available)
        const component = Qt.createComponent("SelectionWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        window.width = 480
        window.height = 720
        window.requestActivate()
        tryCompare(window, "active", true)
        tryVerify(function () { return Navigator.currentScreenItem === screen && screen.activeFocus })
        // The service's own simulated-truck plug-in was asked to scan; only the test scans here.
        DiscoveryService.abortScanning()
        selectedSpy.clear()
        pairedSpy.clear()
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
        bench.loseAll()
    }

    function list(name) {
        return findChild(screen, name)
    }

    function rowsOf(vehicleList) {
        const repeater = findChild(vehicleList, "rows")
        const result = []
        for (let i = 0; i < repeater.count; ++i)
            result.push(repeater.itemAt(i))
        return result
    }

    function rowFor(deviceId) {
        const rows = rowsOf(list("knownVehicles")).concat(rowsOf(list("unknownVehicles")))
        return rows.find(function (row) { return row.deviceId === deviceId }) || null
    }

    // Rows glide to new places when others come in before them.
    function waitForRowsInPlace(vehicleList) {
        tryVerify(function () {
            let y = 0
            return rowsOf(vehicleList).every(function (row) {
                const inPlace = row.y === y
                y += row.height
                return inPlace
            })
        }, 3000, "rows still moving")
    }

    function shownDetails(row) {
        return Array.from(findChild(row, "details").children).filter(function (child) {
            return child.text !== undefined && child.visible
        }).map(function (child) { return child.text })
    }

    function test_statusText_data() {
        const off = DiscoveryServicePlugin.Disabled
        const on = DiscoveryServicePlugin.Available
        const scanning = DiscoveryServicePlugin.Scanning
        return [
            {tag: "Bluetooth switched off", bluetooth: off, kvaser: on, expected: "Please enable Bluetooth"},
            {tag: "a missing CAN driver comes first", bluetooth: off, kvaser: off,
             expected: "Please install a supported CAN driver"},
            {tag: "scanning", bluetooth: scanning, kvaser: on, expected: "Searching for control units in the area..."},
            {tag: "nothing found", bluetooth: on, kvaser: on, expected: "No control units found"},
            {tag: "found while Bluetooth is off", bluetooth: off, kvaser: off, vehicles: 2,
             expected: "2 control unit(s) found"},
            {tag: "connecting", bluetooth: on, kvaser: on, vehicles: 1, connecting: true, expected: "Connecting..."},
            {tag: "recovering while connecting", bluetooth: on, kvaser: on, vehicles: 1, connecting: true,
             recovering: true, expected: "Recovering the control unit..."},
            {tag: "authenticating before all", bluetooth: on, kvaser: on, connecting: true, recovering: true,
             authenticating: true, expected: "Authenticating..."},
            // The CAN monitor lists the channels of CAN interfaces: Bluetooth has no say there.
            {tag: "CAN monitor without an interface, Bluetooth off", can: true, bluetooth: off, kvaser: on,
             expected: "No CAN interface found. Please connect a CAN interface."},
            {tag: "CAN monitor while its search goes on", can: true, bluetooth: off, kvaser: scanning,
             expected: "No CAN interface found. Please connect a CAN interface."},
            {tag: "CAN monitor without a CAN driver", can: true, bluetooth: off, kvaser: off,
             expected: "Please install a supported CAN driver"},
            {tag: "CAN monitor counts channels", can: true, bluetooth: off, kvaser: on, vehicles: 8,
             expected: "8 CAN channel(s) found"},
        ]
    }

    function test_statusText(data) {
        bench.setPluginState("bluetooth", data.bluetooth)
        bench.setPluginState("kvaser", data.kvaser)
        if (data.can)
            screen.applicationProtocol = DeviceInfo.CanViewerProtocol
        for (let i = 0; i < (data.vehicles || 0); ++i)
            bench.discover({serial: 100 + i, signal: 60, protocols: screen.applicationProtocol})
        screen.applicationStateConnecting = !!data.connecting
        screen.applicationStateRecovering = !!data.recovering
        screen.applicationStateAuthenticating = !!data.authenticating
        compare(screen.count, data.vehicles || 0)
        compare(screen.statusText, data.expected)
    }

    function test_weakSignalIsRefused_data() {
        return [
            {tag: "signal 5", signal: 5, accepted: false},
            {tag: "signal 0", signal: 0, accepted: false},
            {tag: "signal 10", signal: 10, accepted: true},
            {tag: "serial or CAN device without strength", signal: -1, accepted: true},
        ]
    }

    function test_weakSignalIsRefused(data) {
        const id = bench.discover({serial: 7, signal: data.signal, name: "M-QV 1850"})
        compare(screen.count, 1)
        keyClick(Qt.Key_Return)
        compare(screen.selectedDeviceId(), id)
        if (data.accepted) {
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0].deviceId, id)
            compare(screen.errorToast, null)
        } else {
            compare(selectedSpy.count, 0)
            verify(screen.errorToast, "no message shown")
            compare(screen.errorToast.text, "Signal too weak to connect")
        }
    }

    function test_clickPicksTheRowAndTakesBackTheWarning() {
        const weak = bench.discover({serial: 1, signal: 5, name: "M-QV 5"})
        const strong = bench.discover({serial: 2, signal: 90, name: "M-QV 90"})
        waitForRowsInPlace(list("unknownVehicles"))
        mouseClick(rowFor(weak))
        const warning = screen.errorToast
        verify(warning)
        compare(selectedSpy.count, 0)
        verify(rowFor(weak).selected)

        mouseClick(rowFor(strong))
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].deviceId, strong)
        compare(screen.errorToast, null)
        tryCompare(warning, "_leaving", true)
        verify(rowFor(strong).selected)
        verify(!rowFor(weak).selected)
        compare(screen.currentFocusItem, rowFor(strong))
    }

    // The rows keep their places when the order changes and show other vehicles: the click
    // takes the vehicle under the press, wherever it went, or nothing once it is gone.
    function test_clickTakesTheVehiclePressed_data() {
        return [
            {tag: "order unchanged", overtake: false, lose: false, expected: "pressed"},
            {tag: "overtaken between press and release", overtake: true, lose: false, expected: "pressed"},
            {tag: "overtaken and lost between press and release", overtake: true, lose: true, expected: "none"},
        ]
    }

    function test_clickTakesTheVehiclePressed(data) {
        const pressed = bench.discover({serial: 1, signal: 90, name: "M-QV 90"})
        const other = bench.discover({serial: 2, signal: 40, name: "M-QV 40"})
        waitForRowsInPlace(list("unknownVehicles"))
        const row = rowFor(pressed)
        mousePress(row)
        if (data.overtake) {
            bench.discover({serial: 2, signal: 95, name: "M-QV 40"})
            compare(row.deviceId, other, "the row shows the other vehicle now")
        }
        if (data.lose)
            bench.lose(pressed)
        mouseRelease(row)
        if (data.expected === "none") {
            compare(selectedSpy.count, 0)
            return
        }
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].deviceId, pressed)
    }

    function test_keysWalkBothListsAndWrap() {
        bench.discover({serial: 1, known: true, name: "Known 1", equipmentNumber: "10000001"})
        bench.discover({serial: 2, known: true, name: "Known 2", equipmentNumber: "10000002"})
        const near = bench.discover({serial: 3, signal: 80})
        const far = bench.discover({serial: 4, signal: 40})
        const known = list("knownVehicles")
        const unknown = list("unknownVehicles")
        compare(known.count, 2)
        compare(unknown.count, 2)
        compare(unknown.vehicleAt(0).deviceId, near, "the strongest signal comes first")
        const firstKnown = known.vehicleAt(0).deviceId
        compare(screen.mostRecentlyUsedEquipmentId(), known.vehicleAt(0).equipmentNumber)
        verify(screen.mostRecentlyUsedEquipmentId() !== "")

        compare(screen.currentFocusItem.deviceId, firstKnown)
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        compare(screen.currentFocusItem.deviceId, far)
        const indicator = findChild(screen, "focusIndicator")
        tryVerify(function () {
            return indicator.visible && Math.abs(indicator.mapToItem(null, 0, 0).y - rowFor(far).mapToItem(null, 0, 0).y) < 1
        }, 3000, "the focus indicator is not at the focused row")
        keyClick(Qt.Key_Down)
        compare(screen.currentFocusItem.deviceId, firstKnown, "Down on the last unknown row wraps to the known rows")
        keyClick(Qt.Key_Up)
        compare(screen.currentFocusItem.deviceId, far)

        screen.selectionBlocked = true
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(screen.currentFocusItem.deviceId, far)
        compare(selectedSpy.count, 0)
        screen.selectionBlocked = false

        // While a connection is made the lists are disabled, keys included.
        screen.applicationStateConnecting = true
        keyClick(Qt.Key_Return)
        compare(selectedSpy.count, 0)
        screen.applicationStateConnecting = false

        keyClick(Qt.Key_Space)
        compare(selectedSpy.count, 1)
        compare(selectedSpy.signalArguments[0][0].deviceId, far)
        verify(rowFor(far).selected)
    }

    // The spinner of the vehicle being connected stands before its title, not on it.
    function test_connectingSpinnerLeavesTheTitleFree() {
        const vehicle = bench.discover({serial: 1, signal: 90, name: "M-QV 90"})
        waitForRowsInPlace(list("unknownVehicles"))
        mouseClick(rowFor(vehicle))
        compare(selectedSpy.count, 1)
        screen.applicationStateConnecting = true
        const row = rowFor(vehicle)
        const title = findChild(row, "structureLabel")
        let spinner = null
        for (let i = 0; i < title.parent.children.length; ++i) {
            if (String(title.parent.children[i]).indexOf("ProgressIndicator") === 0)
                spinner = title.parent.children[i]
        }
        verify(spinner && spinner.visible, "no spinner on the row")
        verify(spinner.width > 0)
        const spinnerRight = spinner.mapToItem(row, spinner.width, 0).x
        const titleLeft = title.mapToItem(row, 0, 0).x
        verify(spinnerRight <= titleLeft, "spinner to " + spinnerRight + ", title from " + titleLeft)
        grabImage(window.contentItem).save(galleryFolder + "/vehicle-list-connecting.png")
        screen.applicationStateConnecting = false
        tryCompare(spinner, "visible", false)
        compare(title.mapToItem(row, 0, 0).x, spinner.mapToItem(row, 0, 0).x)
    }

    function test_reconnectedVehicleComesFirst() {
        const older = bench.discover({serial: 1, connectedMinutesAgo: 60, equipmentNumber: "10000001"})
        const newer = bench.discover({serial: 2, connectedMinutesAgo: 30, equipmentNumber: "10000002"})
        const known = list("knownVehicles")
        compare(known.count, 2)
        compare(known.firstVehicle.deviceId, newer)
        compare(screen.mostRecentlyUsedEquipmentId(), "10000002")

        bench.reconnect(older)
        compare(known.vehicleAt(0).deviceId, older)
        compare(screen.mostRecentlyUsedEquipmentId(), "10000001")
    }

    function test_detailsLine_data() {
        return [
            {tag: "both placeholders show the device id", name: "NUMBER_PLATE", equipment: "EQUIPMENT_ID",
             expected: ["<id>"]},
            {tag: "plate placeholder with a final E", name: "NUMBER_PLATEE", equipment: "EQUIPMENT_ID",
             expected: ["<id>"]},
            {tag: "placeholders and a firmware", name: "NUMBER_PLATEE", equipment: "", firmware: "2.14.3",
             expected: ["<id>", "2.14.3"]},
            {tag: "a real plate, trimmed", name: " M-QV 1850 ", equipment: "EQUIPMENT_ID", expected: ["M-QV 1850"]},
            {tag: "a real equipment number, trimmed", name: "NUMBER_PLATE", equipment: " 10023456 ",
             expected: ["10023456"]},
            {tag: "plate and equipment number", name: "M-QV 1850", equipment: "10023456",
             expected: ["M-QV 1850", "10023456"]},
            {tag: "not quite the placeholder", name: "NUMBER_PLATES", equipment: "", expected: ["NUMBER_PLATES"]},
        ]
    }

    function test_detailsLine(data) {
        const id = bench.discover({serial: 9, signal: 70, name: data.name, equipmentNumber: data.equipment,
                                   firmwareVersion: data.firmware || ""})
        const expected = data.expected.map(function (text) { return text === "<id>" ? id : text })
        compare(shownDetails(rowFor(id)), expected)
    }

    function test_selectionItemReplacesTheDetails() {
        const id = bench.discover({serial: 9, signal: 70, name: "M-QV 1850", equipmentNumber: "10023456"})
        screen.selectionDelegate = selectionItem
        screen.currentVehicle = rowFor(id).entry
        tryVerify(function () { return screen.currentSelectionItem() !== null })
        compare(shownDetails(rowFor(id)), ["Firmware 3.2 ready to install"])
        // Clicking a row that shows a selection item does not ask to connect again.
        mouseClick(rowFor(id), 4, 4)
        compare(selectedSpy.count, 0)
        screen.currentVehicle = null
        compare(shownDetails(rowFor(id)), ["M-QV 1850", "10023456"])
    }

    function test_signalBars_data() {
        return [
            {tag: "26: two full bars, two dim", signal: 26, opacities: [1, 1, 0.2, 0.2]},
            {tag: "100: four full bars", signal: 100, opacities: [1, 1, 1, 1]},
            {tag: "25: one full bar", signal: 25, opacities: [1, 0.2, 0.2, 0.2]},
            {tag: "0: four dim bars", signal: 0, opacities: [0.2, 0.2, 0.2, 0.2]},
            {tag: "-1: the transport instead", signal: -1, opacities: []},
        ]
    }

    function test_signalBars(data) {
        const id = bench.discover({serial: 5, signal: data.signal})
        const signal = findChild(rowFor(id), "signal")
        const bars = Array.from(signal.children).filter(function (child) { return child.objectName === "bar" && child.visible })
        compare(bars.map(function (bar) { return Math.round(bar.opacity * 10) / 10 }), data.opacities)
        const heights = bars.map(function (bar) { return bar.height })
        compare(heights.slice().sort(function (a, b) { return a - b }), heights, "bars grow from left to right")
        compare(findChild(signal, "transportIcon").visible, data.signal < 0)
    }

    function test_navigatorNamesTheApplication() {
        compare(Navigator.currentScreenDetails.application, DeviceInfo.DiagnosticsProtocol)
        verify(Navigator.currentScreenDetails.substitute)
        bench.discover({serial: 1, signal: 60, protocols: DeviceInfo.DiagnosticsProtocol})
        const remote = bench.discover({serial: 2, signal: 60, protocols: DeviceInfo.RemoteControlProtocol})
        compare(screen.count, 1)

        const vehicle = {deviceId: remote, signalStrength: 60}
        Navigator.selectScreen(1, {application: DeviceInfo.RemoteControlProtocol, vehicle: vehicle}, 0)
        tryCompare(screen, "applicationProtocol", DeviceInfo.RemoteControlProtocol)
        compare(screen.count, 1)
        compare(list("unknownVehicles").vehicleAt(0).deviceId, remote)
        compare(screen.selectedDeviceId(), remote)
        Navigator.selectScreen(1, {application: DeviceInfo.DiagnosticsProtocol, substitute: true}, 0)
        tryCompare(screen, "applicationProtocol", DeviceInfo.DiagnosticsProtocol)
    }

    function test_serviceReports() {
        const id = bench.discover({serial: 3, signal: 60})
        bench.succeedPairing()
        compare(pairedSpy.count, 1)
        compare(pairedSpy.signalArguments[0][0].id, id)

        screen.currentVehicle = rowFor(id).entry
        bench.failPairing()
        compare(screen.errorToast.text, "Pairing failed\nIs the remote control still active?")
        compare(screen.errorToast.actionText, "Retry")

        bench.missDriver("The CAN interface needs its driver", "https://example.invalid/driver")
        compare(screen.errorToast.text, "The CAN interface needs its driver")
        compare(screen.errorToast.actionText, "Download\nDriver")
        bench.missDriver("The CAN interface needs its driver", "")
        compare(screen.errorToast.actionText, "", "no download offered without an address")
    }

    function test_pictureClickScansUnlessScanning() {
        const status = findChild(screen, "discoveryStatus")
        const before = bench.scanRequests()
        mouseClick(status)
        compare(bench.scanRequests(), before + 1)

        bench.setPluginState("bluetooth", DiscoveryServicePlugin.Scanning)
        tryCompare(DiscoveryService, "currentState", DiscoveryService.Scanning)
        mouseClick(status)
        compare(bench.scanRequests(), before + 1, "a running scan was started again")
    }

    // Without news from the discovery its animations rest; a vehicle found or lost wakes them.
    function test_searchAnimationsRestWithoutNews() {
        screen._discoveryQuietInterval = 300
        bench.setPluginState("bluetooth", DiscoveryServicePlugin.Scanning)
        tryCompare(DiscoveryService, "currentState", DiscoveryService.Scanning)
        const status = findChild(screen, "discoveryStatus")
        tryCompare(status, "opacity", 1, 3000)
        tryVerify(function () { return status.scannerClock > 0 }, 3000, "the scanner does not turn")
        tryCompare(status, "animated", false, 3000)
        const clock = status.scannerClock
        wait(100)
        compare(status.scannerClock, clock, "the scanner turns without news")

        bench.discover({serial: 1, name: "M-QV 1850", structureId: DeviceInfo.Tipper})
        verify(status.animated, "a vehicle came and the search still rests")
        const progress = findChild(screen, "scanProgress")
        tryCompare(progress, "visible", true, 3000)
        tryCompare(progress, "running", false, 3000)
        bench.loseAll()
        verify(status.animated, "the vehicle went and the search still rests")
    }

    function test_screenshots() {
        bench.discover({serial: 1, known: true, name: "M-QV 1850", equipmentNumber: "10023456",
                        structureId: DeviceInfo.SkipHandler, vendorId: DeviceInfo.ScaniaVendor, firmwareVersion: "3.1.4"})
        bench.discover({serial: 2, signal: 80, name: "M-QV 2019", equipmentNumber: "EQUIPMENT_ID",
                        structureId: DeviceInfo.RollTipper, vendorId: DeviceInfo.DaimlerVendor})
        const selected = bench.discover({serial: 3, signal: 26, name: "NUMBER_PLATE", equipmentNumber: "EQUIPMENT_ID",
                                         structureId: DeviceInfo.Tipper, vendorId: DeviceInfo.DAFVendor})
        bench.discover({serial: 4, signal: -1, name: "HH-VK 77", structureId: DeviceInfo.MunicipalEquipment})
        screen.selectionDelegate = selectionItem
        screen.currentVehicle = rowFor(selected).entry
        // Right after the rows came in, before the lists have placed them.
        keyClick(Qt.Key_Down)
        const indicator = findChild(screen, "focusIndicator")
        tryVerify(function () {
            const row = screen.currentFocusItem
            return Math.abs(indicator.mapToItem(null, 0, 0).y - row.mapToItem(null, 0, 0).y) < 1
        }, 3000, "the focus indicator is not at the focused row")
        tryCompare(screen.currentSelectionItem().parent, "opacity", 1, 3000)
        const picture = findChild(rowFor(selected), "picture")
        tryVerify(function () { return picture.paintedWidth > 0 }, 3000, "the body picture did not load")
        grabImage(window.contentItem).save(galleryFolder + "/vehicle-selection.png")

        bench.loseAll()
        bench.setPluginState("bluetooth", DiscoveryServicePlugin.Scanning)
        const status = findChild(screen, "discoveryStatus")
        tryCompare(status, "opacity", 1, 3000)
        tryVerify(function () { return status.scannerClock > 3 && status.scannerClock < 4 }, 5000)
        grabImage(window.contentItem).save(galleryFolder + "/vehicle-selection-searching.png")
    }
}
