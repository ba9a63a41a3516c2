import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Cloud 1.0

TestCase {
    id: test
    name: "ReportAndUpdate"
    when: windowShown

    property var window: null
    readonly property string description: "The tipper body does not lift when the button is pressed. "
                                          + "The pump runs, the pressure stays low and after thirty seconds "
                                          + "the control unit reports a timeout of the lifting sequence."

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.width = 600
        window.height = 800
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
        cloudFixture.clearOpenedUrls()
    }

    function cleanup() {
        cloudFixture.slowAnimationsDown(1)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function sizes() {
        return "minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize(); "
    }

    function questionOf(dialog) {
        const siblings = dialog.parent.children
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] !== dialog && typeof siblings[i].popup === "function" && siblings[i].title === "Confirmation required")
                return siblings[i]
        }
        return null
    }

    function buttonFor(dialog, text) {
        const buttons = dialog.actionBar.children
        for (let i = 0; i < buttons.length; ++i) {
            if (buttons[i].action && buttons[i].action.text === text)
                return buttons[i]
        }
        return null
    }

    function openReport() {
        const dialog = window.create("BugReportDialog { " + sizes()
                                     + "customerId: \"ACME 42\"; customerName: \"Acme Haulage\"; emailAddress: \"service@acme.example\"; "
                                     + "equipmentId: \"4711\"; equipmentIdVisible: true }")
        dialog.show("test")
        tryCompare(dialog, "opacity", 1, 20000)
        return dialog
    }

    function test_sendIsEnabledOnlyForValidFields() {
        const dialog = openReport()
        const form = dialog.contentItem
        compare(form.subjectField.text, "")
        compare(form.customerIdField.text, "ACME 42")
        verify(form.descriptionEdit.text.startsWith("Steps to reproduce:\n1. First step"))
        const send = buttonFor(dialog, "Send")
        verify(!send.enabled)
        compare(send.opacity > 0, true)

        form.subjectField.text = "123456789"
        form.descriptionEdit.text = "d".repeat(150)
        verify(!send.enabled)
        form.subjectField.text = "1234567890"
        verify(send.enabled)
        form.descriptionEdit.text = "d".repeat(149)
        verify(!send.enabled)
        form.descriptionEdit.text = "d".repeat(150)
        form.customerIdField.text = "12345"
        verify(!send.enabled)
    }

    // The template is written over by the user, in the language the window shows.
    function test_templateIsInTheLanguageShown() {
        const language = TranslationsModel.selectedLanguageCode
        TranslationsModel.selectedLanguageCode = "de_DE"
        try {
            const text = openReport().contentItem.descriptionEdit.text
            verify(text.startsWith("Schritte zum Nachstellen:\n1. Erster Schritt"), text)
        } finally {
            TranslationsModel.selectedLanguageCode = language
        }
    }

    function sendReport(withLog) {
        const before = cloudFixture.feedbackReports().length
        const dialog = openReport()
        const form = dialog.contentItem
        form.subjectField.text = withLog ? "Tipper does not lift (log)" : "Tipper does not lift"
        form.descriptionEdit.text = test.description
        mouseClick(buttonFor(dialog, "Send"))
        const question = questionOf(dialog)
        verify(question, "no question about the log")
        tryCompare(question, "opacity", 1, 20000)
        tryCompare(dialog, "visible", false, 20000)
        compare(question.actions.length, 2)
        mouseClick(buttonFor(question, withLog ? "Include log files" : "Send without log files"))
        compare(question.enabled, false)
        tryVerify(function () { return cloudFixture.feedbackReports().length > before }, 20000)
        tryVerify(function () { return window.hasToasts }, 20000)
        const reports = cloudFixture.feedbackReports()
        for (let i = 0; i < reports.length; ++i) {
            if (reports[i].body.subject === form.subjectField.text.trim())
                return reports[i]
        }
        fail("the report did not arrive")
    }

    function test_reportArrivesWithoutLog() {
        const report = sendReport(false)
        compare(report.body, {subject: "Tipper does not lift", customerId: "ACME 42", customerName: "Acme Haulage",
                              emailAddress: "service@acme.example", equipmentId: "4711",
                              description: test.description, submitLogFile: false})
        compare(report.metadata.subject, "Tipper%20does%20not%20lift")
        compare(report.metadata.customerId, "ACME%2042")
        compare(report.files, [])
    }

    function test_reportArrivesWithLog() {
        console.info("a line for the application log")
        const report = sendReport(true)
        compare(report.body.submitLogFile, true)
        verify(report.files.indexOf("application.log") >= 0, JSON.stringify(report.files))
    }

    // A click beside the report closes it only while nothing was typed; a filled field
    // still names what it holds.
    function test_typedTextSurvivesAClickBeside() {
        let dialog = openReport()
        mouseClick(window, 3, 3)
        tryCompare(dialog, "visible", false, 20000)

        dialog = openReport()
        const form = dialog.contentItem
        const caption = form.subjectField.parent.children[Array.prototype.indexOf.call(form.subjectField.parent.children,
                                                                                       form.subjectField) - 1]
        verify(caption.isCaption)
        compare(caption.opacity, 0)
        form.subjectField.forceActiveFocus()
        keyClick("k")
        compare(form.subjectField.text, "k")
        tryCompare(caption, "opacity", 0.9)
        compare(caption.text, form.subjectField.placeholderText)
        mouseClick(window, 3, 3)
        // A cancel would have disabled the card at once.
        verify(dialog.enabled)
        compare(dialog.result, Dialog.Result.None)
        compare(form.subjectField.text, "k")
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false, 20000)
    }

    function test_backingOutOfTheQuestionKeepsTheReport() {
        const dialog = openReport()
        const form = dialog.contentItem
        form.subjectField.text = "Kept subject line"
        form.descriptionEdit.text = test.description
        mouseClick(buttonFor(dialog, "Send"))
        const question = questionOf(dialog)
        tryCompare(question, "opacity", 1, 20000)
        // The hidden report leaves the focus with the question.
        tryCompare(dialog, "visible", false, 20000)
        verify(question.activeFocus)
        question.cancel()
        tryCompare(dialog, "opacity", 1, 20000)
        compare(form.subjectField.text, "Kept subject line")
    }

    // Backing out of the question while the report still fades out brings the report back
    // as it was; a report opened afresh later starts empty. The fade-out runs slowed down
    // meanwhile: on a busy machine its 450 ms pass before the question has the focus.
    function test_quickBackOutLeavesNoFormBehind() {
        const dialog = openReport()
        const form = dialog.contentItem
        form.subjectField.text = "Quick subject line"
        form.descriptionEdit.text = test.description
        cloudFixture.slowAnimationsDown(20)
        mouseClick(buttonFor(dialog, "Send"))
        const question = questionOf(dialog)
        tryVerify(function () { return question.activeFocus }, 20000)
        verify(dialog.visible, "the report has faded out already")
        keyClick(Qt.Key_Escape)
        cloudFixture.slowAnimationsDown(1)
        tryCompare(dialog, "opacity", 1, 20000)
        compare(form.subjectField.text, "Quick subject line")
        mouseClick(buttonFor(dialog, "Cancel"))
        tryCompare(dialog, "visible", false, 20000)
        dialog.show("again")
        tryCompare(dialog, "opacity", 1, 20000)
        compare(form.subjectField.text, "")
    }

    // Without its signature the report does not go out, and the form keeps what was typed
    // until the report has been delivered: then it starts empty.
    function test_unsignedReportIsKeptNotSent() {
        const before = cloudFixture.feedbackReports().length
        const dialog = openReport()
        const form = dialog.contentItem
        form.subjectField.text = "Unsigned subject line"
        form.descriptionEdit.text = test.description
        cloudFixture.breakSigning(true)
        try {
            mouseClick(buttonFor(dialog, "Send"))
            const question = questionOf(dialog)
            tryCompare(question, "opacity", 1, 20000)
            mouseClick(buttonFor(question, "Send without log files"))
            tryVerify(function () { return window.hasToasts }, 20000)
        } finally {
            cloudFixture.breakSigning(false)
        }
        compare(cloudFixture.feedbackReports().length, before)
        dialog.show("again")
        tryCompare(dialog, "opacity", 1, 20000)
        compare(form.subjectField.text, "Unsigned subject line")
        compare(form.descriptionEdit.text, test.description)

        mouseClick(buttonFor(dialog, "Send"))
        const again = questionOf(dialog)
        tryCompare(again, "opacity", 1, 20000)
        mouseClick(buttonFor(again, "Send without log files"))
        tryVerify(function () { return cloudFixture.feedbackReports().length > before }, 20000)
        tryCompare(dialog, "_undelivered", false, 20000)
        dialog.show("after delivery")
        tryCompare(dialog, "opacity", 1, 20000)
        compare(form.subjectField.text, "")
    }

    // From the first field to "Send" and through the question by keys alone.
    function test_reportIsSentByKeyboard() {
        const before = cloudFixture.feedbackReports().length
        const dialog = openReport()
        const form = dialog.contentItem
        tryVerify(function () { window.requestActivate(); return form.subjectField.activeFocus }, 20000)
        for (const c of "Keyboard only")
            keyClick(c)
        // The description is long; only its last words are typed.
        form.descriptionEdit.text = test.description.slice(0, -6)
        for (let i = 0; i < 5; ++i)
            keyClick(Qt.Key_Tab)
        verify(form.descriptionEdit.activeFocus)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        for (const c of "uence.")
            keyClick(c)
        keyClick(Qt.Key_Tab)
        verify(buttonFor(dialog, "Cancel").activeFocus)
        keyClick(Qt.Key_Tab)
        const send = buttonFor(dialog, "Send")
        verify(send.activeFocus)
        grabImage(window.contentItem).save(galleryFolder + "/dialog-report-send-focused.png")
        keyClick(Qt.Key_Return)
        const question = questionOf(dialog)
        tryCompare(question, "opacity", 1, 20000)
        tryVerify(function () { return question.activeFocus }, 20000)
        keyClick(Qt.Key_Tab)
        verify(buttonFor(question, "Send without log files").activeFocus)
        keyClick(Qt.Key_Space)
        tryVerify(function () { return cloudFixture.feedbackReports().length > before }, 20000)
        const sent = cloudFixture.feedbackReports().filter(function (report) { return report.body.subject === "Keyboard only" })
        compare(sent.length, 1)
        compare(sent[0].body.submitLogFile, false)
    }

    // A window lower than the form: the form scrolls inside the card, shows that it does, and
    // every field the tab key reaches comes into view between the title and the actions.
    function test_formScrollsInALowWindow() {
        const dialog = openReport()
        const form = dialog.contentItem
        // The card may take what the window leaves it: here two thirds of the form's height.
        window.width = 720
        window.height = Math.round(window.height - dialog.maximumSize.height + 2 / 3 * dialog.implicitHeight)
        tryVerify(function () { return dialog.height < dialog.implicitHeight }, 20000)
        verify(dialog.y >= 0 && dialog.y + dialog.height <= window.contentItem.height,
               "card %1+%2 in a window of %3".arg(dialog.y).arg(dialog.height).arg(window.contentItem.height))
        verify(form.height < form.implicitHeight)
        let indicator = null
        for (let i = 0; i < form.children.length; ++i) {
            if (form.children[i].flickable !== undefined)
                indicator = form.children[i]
        }
        verify(indicator)
        tryVerify(function () { return indicator.visible && indicator.opacity > 0.5 }, 20000)

        tryVerify(function () { window.requestActivate(); return form.subjectField.activeFocus }, 20000)
        const top = form.mapToItem(dialog, 0, 0).y
        const bottom = dialog.actionBar.y
        const seen = []
        for (let step = 0; step < 6; ++step) {
            const focused = window.activeFocusItem
            // The description's box, not its text, which runs on inside the box.
            const shown = focused === form.descriptionEdit ? focused.parent.parent : focused
            tryVerify(function () {
                const place = shown.mapToItem(dialog, 0, 0)
                return place.y >= top - 0.5 && place.y + shown.height <= bottom + 0.5
            }, 20000, "%1 at %2 outside %3..%4".arg(String(shown)).arg(shown.mapToItem(dialog, 0, 0).y).arg(top).arg(bottom))
            seen.push(focused)
            if (focused === form.descriptionEdit)
                break
            keyClick(Qt.Key_Tab)
        }
        compare(seen[seen.length - 1], form.descriptionEdit)
        compare(seen.length, 6)
    }

    SignalSpy { id: latestSpy; target: DeploymentService; signalName: "latestVersionChanged" }

    function release(entries) {
        verify(cloudFixture.putReleaseFile(JSON.stringify(entries)))
    }

    function test_updateNotice() {
        DeploymentService.releaseGroups = ["public"]
        release([
            {version: "1.3.0", groups: ["public"], timestamp: "2026-11-02T10:30:00Z", size: 10485760,
             url: "https://download.valkorn.example/1.3.0",
             releaseNotes: "Faster start <im<img>g src=\"https://tracker.example/pixel.png\"> & more"},
            {version: "1.4.0", groups: ["public"], mandatory: true, timestamp: "2026-12-01T08:00:00Z",
             releaseNotes: "New <b>sensor</b> names"},
            {version: "2.0.0", groups: ["beta"], timestamp: "2026-12-10T08:00:00Z"}
        ])
        latestSpy.clear()
        const dialog = window.create("UpdateNotificationDialog { " + sizes() + " }")
        latestSpy.wait(20000)
        tryCompare(dialog, "opacity", 1, 20000)
        verify(dialog.versionSearchFinished)
        compare(dialog.title, "Mandatory Update Available")
        const text = dialog.contentItem.documentText
        verify(text.indexOf("A mandatory update is available for tst_toolkitcloudqml.") >= 0, text)
        verify(text.indexOf("<h2>1.3.0</h2>") >= 0 && text.indexOf("<h2>1.4.0</h2>") >= 0, text)
        verify(text.indexOf("2.0.0") < 0, text)
        verify(text.indexOf("archive size 10.0 MiB") >= 0, text)
        verify(text.indexOf("<b>mandatory update</b>") >= 0, text)
        verify(text.indexOf("published on ") >= 0, text)
        verify(text.indexOf("<h3>Release Notes</h3>") >= 0, text)
        // Notes in HTML show styled, and no picture they name is fetched.
        verify(text.indexOf("<img") < 0, text)
        verify(text.indexOf("tracker.example") < 0, text)
        verify(text.indexOf("<p>New <b>sensor</b> names</p>") >= 0, text)
        verify(text.indexOf("&lt;") < 0, text)
        compare(dialog.contentItem.textFormat, Text.StyledText)
        grabImage(window.contentItem).save(galleryFolder + "/dialog-update-notice.png")

        mouseClick(buttonFor(dialog, "Install"))
        compare(cloudFixture.openedUrls(), ["https://download.valkorn.example/1.3.0"])
        tryCompare(dialog, "visible", false, 20000)

        // A newer version in the same groups: the notice stays away.
        release([
            {version: "1.3.0", groups: ["public"], url: "http://download.valkorn.example/1.3.0"},
            {version: "1.5.0", groups: ["public"]},
            {version: "2.0.0", groups: ["beta"]}
        ])
        latestSpy.clear()
        DeploymentService.findNewVersions()
        latestSpy.wait(20000)
        wait(50)
        compare(dialog.enabled, false)

        // Other release groups: a new search and a new notice.
        DeploymentService.releaseGroups = ["public", "beta"]
        tryCompare(dialog, "opacity", 1, 20000)
        compare(dialog.title, "Update Available")
        verify(dialog.contentItem.documentText.indexOf("<h2>2.0.0</h2>") >= 0)
        // An address that is not https is never handed to the desktop: the web site is.
        cloudFixture.clearOpenedUrls()
        mouseClick(buttonFor(dialog, "Install"))
        compare(cloudFixture.openedUrls(), ["https://www.valkorn.example/"])
        DeploymentService.releaseGroups = ["public"]
    }

    function test_unavailableNoticeStaysAway() {
        release([{version: "9.0.0", groups: ["public"]}])
        const dialog = window.create("UpdateNotificationDialog { available: false }")
        latestSpy.clear()
        DeploymentService.findNewVersions()
        latestSpy.wait(20000)
        compare(dialog.enabled, false)
        verify(!dialog.versionSearchFinished)
    }
}
