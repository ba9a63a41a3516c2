import QtQuick 2.15
import QtTest 1.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

TestCase {
    id: test
    name: "OrvoControlItem"
    when: windowShown

    property var window: null
    readonly property var control: window ? window.control : null

    SignalSpy { id: clicks; signalName: "buttonClicked" }

    function init() {
        const component = Qt.createComponent("RemoteWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForRendering(window.contentItem)
        clicks.target = control
        clicks.clear()
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function buttonAt(number) {
        const children = control.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].number === number)
                return children[i]
        }
        return null
    }

    function save(name) {
        grabImage(window.contentItem).save(galleryFolder + "/" + name + ".png")
    }

    // The share of a button's pixels that show the warning colour.
    function warningShare(image, button) {
        const rect = button.mapToItem(window.contentItem, 0, 0, button.width, button.height)
        const wanted = control.warningColor
        let hits = 0
        let count = 0
        for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y) {
            for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) {
                const pixel = image.pixel(x, y)
                ++count
                if (Math.abs(pixel.r - wanted.r) < 0.04 && Math.abs(pixel.g - wanted.g) < 0.04
                        && Math.abs(pixel.b - wanted.b) < 0.04)
                    ++hits
            }
        }
        return count > 0 ? hits / count : -1
    }

    function test_withoutUnitNothingIsShownOrSelected() {
        compare(control.vehicleModel, null, "no unit is connected")
        control.currentFeature = window.body.orvoControlButtons[0]
        for (let n = 0; n < 16; ++n) {
            verify(buttonAt(n), "button " + n)
            verify(!findChild(buttonAt(n), "icon").visible, "button " + n + " shows no icon")
        }
        compare(control.selectedButton, null)
        save("orvocontrol-without-unit")
    }

    function test_buttonsShowTheModelsFeatures() {
        control.vehicleModel = window.body
        const features = window.body.orvoControlButtons
        compare(features.length, 12)
        for (let n = 0; n < 16; ++n) {
            const icon = findChild(buttonAt(n), "icon")
            compare(icon.visible, n < features.length, "button " + n)
            if (n < features.length)
                compare(icon.source, features[n].iconSource, "button " + n)
        }
        waitForRendering(window.contentItem)
        save("orvocontrol-buttons")
    }

    function test_blockedFunctionsFillTheirButtons() {
        control.vehicleModel = window.body
        // Button 4's feature has one blocked and one free function, button 3's none;
        // arrow button 2's only function is blocked, arrow button 1's is free.
        tryCompare(findChild(buttonAt(2), "arrowWarning"), "opacity", 1)
        compare(findChild(buttonAt(1), "arrowWarning").opacity, 0)
        waitForRendering(window.contentItem)
        let image = grabImage(window.contentItem)
        save("orvocontrol-blocked")
        verify(warningShare(image, buttonAt(4)) > 0.3, "round button 4 is filled: " + warningShare(image, buttonAt(4)))
        verify(warningShare(image, buttonAt(0)) > 0.3, "round button 0 is filled: " + warningShare(image, buttonAt(0)))
        compare(warningShare(image, buttonAt(3)), 0, "round button 3 is not filled")
        verify(warningShare(image, buttonAt(2)) > 0.3, "arrow button 2 is filled: " + warningShare(image, buttonAt(2)))
        compare(warningShare(image, buttonAt(1)), 0, "arrow button 1 is not filled")

        window.legSensor.blocking = false
        tryCompare(findChild(buttonAt(2), "arrowWarning"), "opacity", 0)
        waitForRendering(window.contentItem)
        image = grabImage(window.contentItem)
        compare(warningShare(image, buttonAt(4)), 0, "round button 4 is no longer filled")
        compare(warningShare(image, buttonAt(2)), 0, "arrow button 2 is no longer filled")
    }

    function test_zoomOntoTheCurrentFeature() {
        control.vehicleModel = window.body
        const unzoomed = control.paintedWidth
        verify(unzoomed > 0)
        compare(control.paintedHeight / control.paintedWidth, 3800 / 1312)

        control.currentFeature = window.body.orvoControlButtons[4]
        compare(control.selectedButton, buttonAt(4))
        control.zoomLevel = 1
        fuzzyCompare(control.paintedWidth, 4 * unzoomed, 0.01)
        const selected = control.selectedButton
        const centre = selected.mapToItem(control, selected.width / 2, selected.height / 2)
        fuzzyCompare(centre.x, control.width / 2, 0.01)
        fuzzyCompare(centre.y, control.height / 2 - control.height / 4, 0.01)
        tryCompare(buttonAt(3), "opacity", 0)
        compare(selected.opacity, 1)
        waitForRendering(window.contentItem)
        save("orvocontrol-zoomed")

        control.scaleCurrentFeature = false
        tryCompare(buttonAt(3), "opacity", 0.6)
        compare(selected.opacity, 1)
        control.zoomLevel = 0
        fuzzyCompare(control.paintedWidth, unzoomed, 0.01)
        waitForRendering(window.contentItem)
        save("orvocontrol-selected-unscaled")
    }

    function test_clicksOnlyWhileInteractive() {
        control.vehicleModel = window.body
        mouseClick(buttonAt(7))
        compare(clicks.count, 0, "buttons take no clicks by default")
        control.interactive = true
        mouseClick(buttonAt(7))
        compare(clicks.count, 1)
        compare(clicks.signalArguments[0][0].number, 7)
        compare(clicks.signalArguments[0][0].feature, window.body.orvoControlButtons[7])
    }

    function test_pressRipplesOnlyOffTheCurrentFeature() {
        control.vehicleModel = window.body
        control.interactive = true
        control.scaleCurrentFeature = false
        control.currentFeature = window.body.orvoControlButtons[7]
        const ripple = findChild(control, "ripple").children[0]
        mousePress(buttonAt(7))
        verify(!ripple.visible, "no ripple on the current feature's button")
        mouseRelease(buttonAt(7))
        mousePress(buttonAt(8))
        verify(ripple.visible, "a ripple on another button")
        mouseRelease(buttonAt(8))
    }
}
