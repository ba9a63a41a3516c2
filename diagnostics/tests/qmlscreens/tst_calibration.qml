import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The calibration column over a body whose teaching time-outs the test sets.
TestCase {
    id: test
    name: "CalibrationColumn"
    when: windowShown

    property var window: null
    property var body: null
    property var column: null

    function buttons() {
        const found = []
        for (const topic of [1, 2, 3])
            found.push(findChild(findChild(column, "calibration" + topic), "calibrationButton"))
        return found
    }

    function initTestCase() {
        body = Qt.createQmlObject(
            "import Valkorn.OrvoControl 1.0\n"
            + "VehicleModelBase {\n"
            + "  Sensor { id: teachingTimeoutTelescope; label: \"Telescope\"; invalidValue: 255; value: 255; available: true }\n"
            + "  Sensor { id: teachingTimeoutUnderrunProtection; label: \"Underrun\"; invalidValue: 255; value: 0; valueText: \"0\"; available: true }\n"
            + "  Sensor { id: teachingTimeoutRearWall; label: \"Rear wall\"; invalidValue: 255; value: 4; valueText: \"4\"; available: false }\n"
            + "}", test)
        verify(body, "body")
    }

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null, {"screensVisible": false})
        window.requestActivate()
        tryCompare(window, "active", true)
        column = window.create("VehicleCalibrationColumn { x: 40; y: 40; width: 360 }")
        column.vehicleModel = body
    }

    function cleanup() {
        waitForRendering(window.contentItem)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_buttonsFollowTheTeachingWindows() {
        const [telescope, underrun, rearWall] = buttons()
        compare(telescope.text, "Start calibration of hook arm")
        compare(underrun.text, "Calibrating the underrun protection: done")
        compare(rearWall.text, "Calibrating the rear wall: 4 min")
        verify(telescope.enabled)
        verify(!rearWall.enabled, "its sensor is not available")
        // No remote control is paired with a unit that is not there.
        verify(!findChild(column, "uncoupleButton").enabled)
        grabImage(window.contentItem).save(screenshotFolder + "/calibration-column.png")
    }

    function test_clickShowsInstructionsAndRemainingTime() {
        const underrun = buttons()[1]
        mouseClick(underrun)
        tryCompare(window.genericAdviceDialog, "visible", true, 2000)
        verify(window.genericAdviceDialog.message.indexOf("Please perform the following steps to calibrate the underrun protection:\n\nStep 1: Extend the underrun protection") === 0)
        compare(window.genericAdviceDialog.extraText, "Remaining time: 0 min")
        body.sensors.teachingTimeoutUnderrunProtection.valueText = "3"
        compare(window.genericAdviceDialog.extraText, "Remaining time: 3 min")
        tryCompare(window.genericAdviceDialog, "opacity", 1, 2000)
        grabImage(window.contentItem).save(screenshotFolder + "/calibration-advice.png")
    }

    function test_filterHidesWhatItDoesNotMatch_data() {
        return [{tag: "button text", filter: "hook arm", shown: ["calibration1"]},
                {tag: "hint text", filter: "opening and closing", shown: ["calibration3"]},
                {tag: "uncoupling", filter: "wired control unit", shown: ["uncoupling"]}]
    }

    function test_filterHidesWhatItDoesNotMatch(data) {
        window.filterBarText = data.filter
        const shown = ["calibration1", "calibration2", "calibration3", "uncoupling"].filter(function (name) {
            return findChild(column, name).visible
        })
        compare(shown, data.shown)
    }
}
