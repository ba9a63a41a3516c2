import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "Dialogs"
    when: windowShown

    property var window: null
    property real savedTextScale: 0

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.width = 480
        window.height = 640
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
    }

    function cleanup() {
        if (savedTextScale > 0)
            AssetProvider.textScale = savedTextScale
        savedTextScale = 0
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function createDialog(type, extra) {
        return window.create(type + " { minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); "
                             + "greaterSize: greaterDialogSize(); " + (extra || "") + " }")
    }

    function test_escapeCancels() {
        const dialog = createDialog("GenericDialog", "property var events: []; "
                                    + "onClosed: events.push(\"closed:\" + reason); onCancelled: events.push(\"cancelled:\" + reason); "
                                    + "onAccepted: events.push(\"accepted:\" + reason)")
        dialog.popup("Press Escape")
        tryCompare(dialog, "opacity", 1, 20000)
        // Other test windows on the same display may take the activation away.
        tryVerify(function () { window.requestActivate(); return dialog.activeFocus }, 20000)
        verify(window.isContentBlocked())
        compare(dialog.result, Dialog.Result.None)
        keyClick(Qt.Key_Escape)
        compare(dialog.result, Dialog.Result.Cancelled)
        compare(dialog.events, ["closed:popup()", "closed:cancel()", "cancelled:"])
        tryCompare(dialog, "visible", false, 20000)
        verify(!window.isContentBlocked())

        dialog.show("again")
        compare(dialog.result, Dialog.Result.None)
        dialog.accept("fine")
        compare(dialog.result, Dialog.Result.Accepted)
        compare(dialog.events.slice(3), ["closed:fine", "accepted:fine"])
    }

    function test_secondPopupReplacesInPlace() {
        const dialog = createDialog("GenericWarningDialog")
        compare(dialog.title, "Warning!")
        dialog.popup("First message", {extraText: "one"})
        tryCompare(dialog, "opacity", 1, 20000)
        const yes = window.create("Action { text: \"Yes\" }")
        dialog.popup("Second message", {actions: [yes], messageFormat: Text.PlainText})
        compare(dialog.message, "Second message")
        compare(dialog.messageFormat, Text.PlainText)
        compare(dialog.extraText, "")
        compare(dialog.actions.length, 1)
        compare(dialog.actions[0], yes)
        verify(dialog.enabled)
        tryCompare(dialog, "opacity", 1, 20000)
        // The dialog is blocked for once only, although it was shown twice.
        dialog.cancel()
        tryCompare(dialog, "visible", false, 20000)
        verify(!window.isContentBlocked())
    }

    function test_closeActionHides() {
        const dialog = createDialog("GenericQuestionDialog")
        compare(dialog.title, "Confirmation required")
        dialog.popup("Close me")
        tryCompare(dialog, "opacity", 1, 20000)
        compare(dialog.actions[0].text, "Close")
        compare(dialog.cancelAction, dialog.actions[0])
        const button = dialog.actionBar.children[0]
        mouseClick(button)
        compare(dialog.enabled, false)
        tryCompare(dialog, "visible", false, 20000)
    }

    function test_actionButtonsForwardToTheDialog() {
        const dialog = createDialog("GenericAdviceDialog")
        const ok = window.create("Action { text: \"OK\"; onTriggered: source.accept(\"ok\") }")
        dialog.popup("Accept me", {actions: [ok]})
        tryCompare(dialog, "opacity", 1, 20000)
        mouseClick(dialog.actionBar.children[0])
        compare(dialog.result, Dialog.Result.Accepted)
    }

    // Tab goes round the actions without leaving the dialog; Return and Space trigger the one
    // that has the focus, which shows the dialog's focus bar.
    function test_actionsAnswerTheKeyboard() {
        const behind = window.create("PushButton { text: \"Behind\" }")
        const dialog = createDialog("GenericQuestionDialog")
        const log = []
        const no = window.create("Action { text: \"No\" }")
        const yes = window.create("Action { text: \"Yes\" }")
        no.triggered.connect(function (source) { log.push("no"); source.cancel("no") })
        yes.triggered.connect(function (source) { log.push("yes"); source.accept("yes") })
        dialog.popup("Keyboard only", {actions: [no, yes]})
        tryCompare(dialog, "opacity", 1, 20000)
        tryVerify(function () { window.requestActivate(); return dialog.activeFocus }, 20000)
        const buttons = dialog.actionBar.children
        for (const expected of [0, 1, 0, 1]) {
            keyClick(Qt.Key_Tab)
            verify(buttons[expected].activeFocus, "Tab to " + buttons[expected].action.text)
            verify(!behind.activeFocus)
        }
        let bar = null
        for (let i = 0; i < buttons[1].children.length; ++i) {
            if (String(buttons[1].children[i]).indexOf("FocusIndicator") === 0)
                bar = buttons[1].children[i]
        }
        verify(bar && bar.visible, "no focus bar on the focused action")
        verify(Qt.colorEqual(bar.color, dialog.actionTextColor))
        grabImage(window.contentItem).save(galleryFolder + "/dialog-keyboard-focus.png")
        keyClick(Qt.Key_Backtab)
        verify(buttons[0].activeFocus)
        keyClick(Qt.Key_Space)
        compare(log, ["no"])
        compare(dialog.result, Dialog.Result.Cancelled)

        dialog.popup("Again", {actions: [no, yes]})
        tryCompare(dialog, "opacity", 1, 20000)
        tryVerify(function () { window.requestActivate(); return dialog.activeFocus }, 20000)
        keyClick(Qt.Key_Backtab)
        verify(buttons[1].activeFocus)
        keyClick(Qt.Key_Return)
        compare(log, ["no", "yes"])
        compare(dialog.result, Dialog.Result.Accepted)
    }

    function test_delayedActionsStartWhenShown() {
        const dialog = createDialog("GenericDialog")
        const delayed = window.create("Action { property int initialized: 0; property int finalized: 0; "
                                      + "function initialize() { ++initialized } function finalize() { ++finalized } }")
        dialog.popup("Wait", {actions: [delayed]})
        tryCompare(dialog, "visible", true, 20000)
        compare(delayed.initialized, 1)
        dialog.hide()
        tryCompare(dialog, "visible", false, 20000)
        compare(delayed.finalized, 1)
    }

    // A dialog popped up again while it still shows (or fades out) opens anew: its delayed
    // actions wait their whole delay again, and actions it no longer shows stop waiting.
    function test_popupAgainRestartsTheDelay() {
        const dialog = createDialog("GenericWarningDialog")
        const delayed = window.create("DelayedAction { delay: 300 }")
        const other = window.create("DelayedAction { delay: 300 }")
        dialog.popup("First", {actions: [delayed]})
        tryCompare(delayed, "enabled", true, 20000)
        dialog.popup("Second", {actions: [delayed]})
        verify(!delayed.enabled, "usable at once after the second popup")
        tryCompare(delayed, "enabled", true, 20000)

        dialog.hide()
        verify(dialog.visible, "still fading out")
        dialog.popup("Third", {actions: [other]})
        verify(!delayed.enabled && !delayed._timer.running, "the replaced action still waits")
        verify(other._timer.running, "the new action does not wait")
    }

    function test_nonBlockingDialogLeavesContentClickable() {
        const button = window.create("MouseArea { x: 0; y: 0; width: 60; height: 60; property int clicks: 0; onClicked: ++clicks }")
        const dialog = createDialog("GenericDialog", "blocking: false")
        dialog.popup("Not in the way")
        tryCompare(dialog, "opacity", 1, 20000)
        verify(!window.isContentBlocked())
        mouseClick(button, 10, 10)
        compare(button.clicks, 1)
        compare(dialog.enabled, true)
        dialog.blocking = true
        verify(window.isContentBlocked())
        // A click beside a blocking dialog cancels it instead.
        mouseClick(button, 10, 10)
        compare(button.clicks, 1)
        compare(dialog.result, Dialog.Result.Cancelled)
    }

    function test_languageSelectionDialogAppliesTheChoice() {
        const dialog = createDialog("LanguageSelectionDialog")
        dialog.show()
        tryCompare(dialog, "opacity", 1, 20000)
        const list = dialog.contentItem
        verify(list.count > 1)
        TranslationsModel.autoModeEnabled = true
        compare(list.selectedLanguageCode, "auto")
        const code = TranslationsModel.data(TranslationsModel.index(1, 0), 256)
        verify(code && code !== "auto")
        list.selectLanguage(code)
        compare(TranslationsModel.autoModeEnabled, false)
        compare(TranslationsModel.selectedLanguageCode, code)
        compare(list.selectedLanguageCode, code)
        list.selectLanguage("auto")
        compare(TranslationsModel.autoModeEnabled, true)
        mouseClick(dialog.actionBar.children[0])
        compare(dialog.enabled, false)
        compare(TranslationsModel.autoModeEnabled, true)
    }

    // Every language shows in the dialog of a window of the desktop program's first size, in
    // the program's text scale; where a small window leaves less room, the list scrolls and a
    // scroll indicator that shows on the card says so.
    function test_languageDialogShowsEveryLanguage_data() {
        return [{tag: "first window size", width: 1152, height: 610, scrolls: false},
                {tag: "small window", width: 640, height: 320, scrolls: true}]
    }

    function test_languageDialogShowsEveryLanguage(data) {
        savedTextScale = AssetProvider.textScale
        AssetProvider.textScale = 1.5
        window.width = data.width
        window.height = data.height
        const dialog = createDialog("LanguageSelectionDialog")
        dialog.show()
        tryCompare(dialog, "opacity", 1, 20000)
        const list = dialog.contentItem
        compare(list.count, TranslationsModel.rowCount())
        const fits = list.contentHeight <= list.height + 0.5
        compare(!fits, data.scrolls, "%1 of %2 rows' height shown".arg(list.height).arg(list.contentHeight))
        if (!data.scrolls)
            return
        const indicator = findChild(list, "languageScrollIndicator")
        verify(indicator, "the list has no scroll indicator")
        tryVerify(function () { return indicator.visible && indicator.opacity > 0.99 }, 20000)
        const handle = indicator.dragHandle.color
        const card = dialog.backgroundColor
        const shown = Qt.rgba(handle.r * handle.a + card.r * (1 - handle.a), handle.g * handle.a + card.g * (1 - handle.a),
                              handle.b * handle.a + card.b * (1 - handle.a), 1)
        verify(window.contrastRatio(shown, card) >= 3, "the indicator reads " + window.contrastRatio(shown, card).toFixed(2))
    }

    function test_dialogSizes() {
        const dialog = createDialog("GenericDialog")
        dialog.popup("short")
        tryCompare(dialog, "opacity", 1, 20000)
        const minimum = window.minimumDialogSize()
        verify(dialog.width >= minimum.width)
        verify(dialog.height >= minimum.height)
        dialog.popup("long ".repeat(3000))
        tryCompare(dialog, "opacity", 1, 20000)
        compare(dialog.height, window.maximumDialogSize().height)
        verify(dialog.width <= window.maximumDialogSize().width)
    }
}
