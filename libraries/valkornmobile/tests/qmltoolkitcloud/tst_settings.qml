import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Cloud 1.0

TestCase {
    id: test
    name: "Settings"
    when: windowShown

    property var window: null

    function init() {
        DeveloperService.stopDeveloperMode()
        const component = Qt.createComponent("SettingsWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        window.width = 600
        window.height = 900
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
        tryCompare(window.settings, "opacity", 1, 20000)
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
        DeveloperService.stopDeveloperMode()
        SettingsService.interfaceStyleId = ""
    }

    function find(item, predicate) {
        if (!item)
            return null
        if (predicate(item))
            return item
        const children = item.children || []
        let hasContentItem = false
        for (let i = 0; i < children.length; ++i) {
            hasContentItem = hasContentItem || children[i] === item.contentItem
            const found = find(children[i], predicate)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item && !hasContentItem)
            return find(item.contentItem, predicate)
        return null
    }

    // An item of the developer grid by its name, once it stands still. The grid makes its
    // logging rows anew when a category logs for the first time, and a new row stands where
    // its grid puts it only once the grid has been laid out, before the next frame.
    function findNamed(name) {
        let item = null
        let previous = null
        let still = 0
        tryVerify(function () {
            const found = find(window.settings.developerOptionsGrid, function (candidate) { return candidate.objectName === name && candidate.visible })
            const place = found ? found.mapToItem(null, 0, 0) : null
            still = found && found === item && place.x === previous.x && place.y === previous.y ? still + 1 : 0
            item = found
            previous = place
            return still >= 3
        }, 20000, "no " + name + " standing in the developer grid")
        return item
    }

    function findText(text) {
        return find(window.settings, function (item) { return item.text === text && item.visible })
    }

    function enterDeveloperMode() {
        const findTrigger = function () {
            const trigger = find(window.statusArea, function (item) { return item.toString().indexOf("DeveloperOptionsTrigger") === 0 })
            verify(trigger, "no developer options trigger")
            return trigger
        }
        // The trigger's two halves stand side by side once its row has been laid out, which
        // happens before the next frame: a click before it, on a busy machine, lands on the
        // right half where the left one belongs and resets the gesture.
        const laidOut = function (trigger) {
            const halves = []
            for (let i = 0; i < trigger.children.length; ++i) {
                if (trigger.children[i].width > 0)
                    halves.push(trigger.children[i])
            }
            return halves.length === 2 && halves[0].x === 0 && halves[1].x === halves[0].width
                    && halves[1].x + halves[1].width === trigger.width
        }
        const steps = [3, 1, 4, 1, 6, 2]
        // The status area may make its trigger anew while the screen settles, and a click on
        // the one it dropped is lost: the trigger is looked up for every click, and each step
        // is clicked until the service counts it, a few clicks more at most. Only the other
        // half's click resets the gesture, so the extra ones check the same thing.
        DeveloperService.stopDeveloperMode()
        tryVerify(function () { return findTrigger().enabled }, 20000, "the trigger stays disabled")
        for (let step = 0; step < steps.length; ++step) {
            for (let i = 0; i < steps[step] + 3 && DeveloperService.developerModeProgress === step; ++i) {
                tryVerify(function () { return laidOut(findTrigger()) }, 20000, "the trigger's halves are not laid out")
                const trigger = findTrigger()
                // Within the status area: above it the clicks belong to the screen.
                const y = trigger.height - window.statusArea.height / 2
                if (step % 2 === 0)
                    mouseClick(trigger, trigger.width / 4, y, Qt.LeftButton)
                else
                    mouseClick(trigger, 3 * trigger.width / 4, y, Qt.RightButton)
            }
            if (step < steps.length - 1)
                compare(DeveloperService.developerModeProgress, step + 1, "gesture step " + step)
        }
        tryCompare(DeveloperService, "developerModeEnabled", true, 20000)
        tryCompare(window.settings.developerOptionsGrid, "visible", true, 20000)
    }

    function save(name) {
        grabImage(window.contentItem).save(galleryFolder + "/" + name + ".png")
    }

    function test_screenBasics() {
        compare(window.settings.title, "Settings")
        compare(window.settings.statusText, "tst_toolkitcloudqml 1.2.0")
        verify(window.settings.isSettingsScreen)
        verify(!window.settings.developerOptionsGrid.visible)
        verify(findText("Report Issue"))
        // The release file of the other tests names no feedback page.
        verify(!findText("Give Feedback"))
        verify(findText("Show Privacy Statement"))
        const accepted = find(window.settings, function (item) { return item.objectName === "acceptedOn" })
        verify(!accepted.visible)
        window.settings.privacyStatementAcceptanceDate = new Date(2026, 5, 1)
        verify(accepted.visible)
        mouseClick(findText("Show Privacy Statement"))
        compare(window.privacyRequests, 1)
        save("settings-dark")
    }

    function test_reportIssueOpensTheDialog() {
        mouseClick(findText("Report Issue"))
        tryCompare(window.reportDialog, "opacity", 1, 20000)
        compare(window.reportDialog.contentItem.customerIdField.text, "ACME 42")
        save("dialog-report-issue")
        window.reportDialog.cancel()
    }

    function test_interfaceStyleRows() {
        const bright = findText(window.brightStyle.styleName)
        verify(bright)
        mouseClick(bright)
        compare(SettingsService.interfaceStyleId, "bright")
        compare(window.interfaceStyle.styleId, "bright")
        save("settings-bright")
    }

    function test_developerGrid() {
        DeveloperService.enableDebugCategory("valkorn.gallery.switch", false)
        DeveloperService.enableDebugCategory("other.gallery.switch", true)
        enterDeveloperMode()
        tryVerify(function () { return window.hasToasts }, 20000)
        const grid = window.settings.developerOptionsGrid

        // Graphics, TLS and the discovery plug-ins.
        verify(findText("Scene Graph Backend:"))
        verify(findText("OpenGL Renderer:"))
        tryVerify(function () { return grid.sceneGraphInfo && grid.sceneGraphInfo.renderer !== "" }, 20000)
        verify(findText(grid.sceneGraphInfo.renderer))
        verify(findText("OpenSSL Support"))
        const ssl = DeveloperService.sslLibraryInfo
        verify(findText(ssl.runtimeVersion ? String(ssl.runtimeVersion) : "n/a"))
        verify(findText("Mockup Discovery"))
        verify(findText("deviceCount"))
        verify(!findText("shortId"))
        verify(!findText("refresh"))
        verify(findText("Vehicle data source"))
        verify(findText("unknown option") === null)

        // Logging switches: only the toolkit's categories, and the choice is stored.
        verify(findText("gallery.switch"))
        let loggingSwitch = findNamed("logging:valkorn.gallery.switch")
        verify(!find(grid, function (item) { return item.objectName === "logging:other.gallery.switch" }))
        compare(loggingSwitch.checked, false)
        grid.parent.parent.contentY = grid.y + loggingSwitch.mapToItem(grid, 0, 0).y - 100
        wait(100)
        save("settings-developer-logging")
        // A category that logs for the first time (the greeting snack's, for one) makes the
        // rows anew: the switch is looked up again for the click.
        loggingSwitch = findNamed("logging:valkorn.gallery.switch")
        mouseClick(loggingSwitch)
        compare(DeveloperService.debugCategories["valkorn.gallery.switch"], true)
        compare(cloudFixture.storedSetting("DeveloperMode/Logging/valkorn.gallery.switch"), true)
        const again = findNamed("logging:valkorn.gallery.switch")
        compare(again.checked, true)
        mouseClick(again)
        compare(cloudFixture.storedSetting("DeveloperMode/Logging/valkorn.gallery.switch"), false)

        // Switches bound both ways to the developer service.
        const offline = findNamed("offlineModeEnabledSwitch")
        grid.parent.parent.contentY = 0
        DeveloperService.offlineModeEnabled = false
        mouseClick(offline)
        compare(DeveloperService.offlineModeEnabled, true)
        DeveloperService.offlineModeEnabled = false
        compare(offline.checked, false)

        // Switching developer mode off hides the whole grid.
        const modeSwitch = findNamed("developerModeSwitch")
        mouseClick(modeSwitch)
        compare(DeveloperService.developerModeEnabled, false)
        verify(!grid.visible)
    }

    // The gesture's strip reaches above the status area, over the end of the list: the last
    // logging switches there take their clicks, and the gesture counts nothing.
    function test_switchesAboveTheStatusAreaTakeClicks() {
        DeveloperService.enableDebugCategory("valkorn.zz.last", false)
        enterDeveloperMode()
        // The snack that greets developer mode lies over the end of the list; on a busy
        // machine it is still there when the test gets on, so it goes first.
        tryVerify(function () { return window.hasToasts }, 20000, "no greeting snack")
        window.closeSnackBar()
        tryVerify(function () { return !window.hasToasts }, 20000, "the snack stays")
        const grid = window.settings.developerOptionsGrid
        const flickable = grid.parent.parent
        flickable.contentY = flickable.contentHeight - flickable.height
        const last = findNamed("logging:valkorn.zz.last")
        // On a busy machine the grid may still be settling: click only once the switch has
        // stood still for a few turns of the event loop.
        let previous = null
        let still = 0
        tryVerify(function () {
            const now = last.mapToItem(null, last.width / 2, last.height / 2)
            still = previous && now.x === previous.x && now.y === previous.y && !flickable.moving ? still + 1 : 0
            previous = now
            return still >= 5
        }, 20000, "the last switch keeps moving")
        const trigger = find(window.statusArea, function (item) { return item.toString().indexOf("DeveloperOptionsTrigger") === 0 })
        const inTrigger = last.mapToItem(trigger, last.width / 2, last.height / 2)
        verify(inTrigger.y > 0 && inTrigger.y < trigger.height - window.statusArea.height,
               "the switch is not over the strip: " + inTrigger.y)
        save("settings-developer-last-row")
        const progress = DeveloperService.developerModeProgress
        mouseClick(last)
        compare(last.checked, true)
        compare(DeveloperService.debugCategories["valkorn.zz.last"], true)
        compare(DeveloperService.developerModeProgress, progress)
        mouseClick(last)
        compare(DeveloperService.debugCategories["valkorn.zz.last"], false)
    }

    // Without developer mode there is nothing below the privacy statement to scroll to.
    function test_hiddenGridTakesNoRoom() {
        const flickable = window.settings.developerOptionsGrid.parent.parent
        verify(!window.settings.developerOptionsGrid.visible)
        verify(flickable.contentHeight <= Math.max(flickable.height, findText("Show Privacy Statement").mapToItem(flickable.contentItem, 0, 0).y + 100),
               "content height " + flickable.contentHeight + " in a view of " + flickable.height)
    }

    function test_developerGridScreenshots() {
        enterDeveloperMode()
        const flickable = window.settings.developerOptionsGrid.parent.parent
        flickable.contentY = window.settings.developerOptionsGrid.y
        wait(300)
        save("settings-developer-options")
        flickable.contentY = Math.min(flickable.contentHeight - flickable.height, window.settings.developerOptionsGrid.y + flickable.height)
        wait(300)
        save("settings-developer-information")
    }

    function test_feedbackAddressOnlyWhenHttps() {
        // No feedback page: only the heading stands.
        verify(findText("Customer Feedback"))
        window.settings.bugReportDialog = null
        verify(!findText("Report Issue"))
        verify(!findText("Give Feedback"))
        cloudFixture.clearOpenedUrls()
        window.settings._openFeedbackUrl()
        compare(cloudFixture.openedUrls(), [])
    }
}
