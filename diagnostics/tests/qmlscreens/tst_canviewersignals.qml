import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The CAN viewer's signal list: how a value and a status read, by the signal's type, with
// and without a value received.
TestCase {
    id: test
    name: "CanViewerSignalView"
    when: windowShown

    property var window: null
    property var view: null

    ListModel {
        id: signalRows
        ListElement { acronym: "VS"; name: "vehicle speed"; signalType: 1; value: "51.126"; unit: "km/h"; status: 2
                      onRequest: false; expectedCycle: 100; fullMinimumCycle: 98; fullMaximumCycle: 1203; notes: "" }
        ListElement { acronym: "PBA"; name: "parking brake active"; signalType: 0; value: "OFF"; unit: ""; status: 1
                      onRequest: true; expectedCycle: 0; fullMinimumCycle: 0; fullMaximumCycle: 0; notes: "" }
    }

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null, {"screensVisible": false})
        verify(window, "window")
        window.requestActivate()
        tryCompare(window, "active", true)
        view = window.create("CanViewerSignalView { x: 20; y: 20; width: 560; height: 500 }")
        verify(view, "view")
        view.model = signalRows
    }

    function cleanup() {
        waitForRendering(window.contentItem)
        // Held until the deletion has run, as in the other screens' tests: a window nothing
        // holds may be collected halfway through its own deletion.
        window.destroy()
        wait(0)
        window = null
    }

    function findAll(item, name, found) {
        found = found || []
        if (item.objectName === name && item.visible)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], name, found)
        return found
    }

    function test_valueText_data() {
        return [
            {tag: "float", type: SignalType.Float, value: 3.14159, unit: "V", expected: "3.14 V"},
            {tag: "float without value", type: SignalType.Float, value: undefined, unit: "V", expected: "0.00 V"},
            {tag: "integer", type: SignalType.Integer, value: 7, unit: "Gang", expected: "7 Gang"},
            {tag: "integer without value", type: SignalType.Integer, value: null, unit: "rpm", expected: "0 rpm"},
            {tag: "state", type: SignalType.State, value: "ON", unit: "", expected: "ON"},
            {tag: "state without value", type: SignalType.State, value: undefined, unit: "", expected: ""},
            {tag: "unknown type", type: 7, value: 1, unit: "V", expected: "Unexpected signal type!"},
        ]
    }

    function test_valueText(data) {
        compare(view.valueText(data.type, data.value, data.unit), data.expected)
    }

    // A row opened tells its status and cycles; a signal sent on request says so instead.
    function test_openedRows() {
        tryCompare(view, "count", 2)
        const rows = findAll(view, "signalRow")
        compare(rows.length, 2)
        compare(findAll(rows[0], "signalValue")[0].text, "51.13 km/h")
        mouseClick(rows[0])
        tryVerify(function () { return findAll(rows[0], "signalDetailValue").length === 4 })
        const values = findAll(rows[0], "signalDetailValue").map(function (item) { return item.text })
        compare(values[0], "Ok")
        compare(values[3], Number(1203).toLocaleString(Qt.locale(), "f", 0) + " ms")
        tryVerify(function () { return findAll(rows[0], "timingChart").length === 1 })
        tryVerify(function () { return rows[0].expansionProgress === 1 && rows[0].height === rows[0].implicitHeight })
        grabImage(window.contentItem).save(screenshotFolder + "/canviewersignals-cyclic.png")

        mouseClick(rows[1])
        tryVerify(function () { return findAll(rows[1], "signalDetailValue").length === 1 })
        compare(findAll(rows[1], "signalDetailValue")[0].text, "Never received")
        compare(findAll(rows[1], "timingChart").length, 0)
        tryVerify(function () { return rows[1].expansionProgress === 1 && rows[1].height === rows[1].implicitHeight })
        grabImage(window.contentItem).save(screenshotFolder + "/canviewersignals-on-request.png")
    }
}
