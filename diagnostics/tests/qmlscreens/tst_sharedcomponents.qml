import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// The tab header, the filter bar and the progress overlay in a window of their own.
TestCase {
    id: test
    name: "SharedComponents"
    when: windowShown

    property var window: null

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null, {"screensVisible": false})
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanup() {
        waitForRendering(window.contentItem)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function save(name) {
        waitForRendering(window.contentItem)
        grabImage(window.contentItem).save(screenshotFolder + "/" + name + ".png")
    }

    function test_tabHeaderSharesTheWidthLeftByFixedColumns() {
        const header = window.create("TabHeader { x: 20; y: 20; width: 808; model: [{title: \"Name\", columnWidth: 400, horizontalAlignment: Text.AlignLeft}, {title: \"Value\"}, {title: \"Unit\"}] }")
        compare(header.count, 3)
        const accent = findChild(header, "tabHeaderAccent").width
        compare(findChild(header, "tab0").width, 400)
        compare(findChild(header, "tab1").width, (808 - accent - 400) / 2)
        compare(findChild(header, "tab2").width, (808 - accent - 400) / 2)
        header.accentVisible = false
        compare(findChild(header, "tab1").width, (808 - 400) / 2)
        save("tab-header-columns")
    }

    function test_tabHeaderClickSelectsOnlyWhileInteractive() {
        const header = window.create("TabHeader { x: 20; y: 20; width: 800; model: [{title: \"Internal Status\"}, {title: \"External Status\"}] }")
        const clicks = createTemporaryObject(signalSpyComponent, test, {target: header, signalName: "headerClicked"})
        const second = findChild(header, "tab1")
        verify(findChild(findChild(header, "tab0"), "tabUnderline").visible)
        verify(!findChild(second, "tabUnderline").visible)
        mouseClick(second)
        compare(header.currentIndex, 1)
        compare(clicks.count, 1)
        compare(clicks.signalArguments[0][0], 1)
        verify(findChild(second, "tabUnderline").visible)
        save("tab-header-pages")

        header.interactive = false
        mouseClick(findChild(header, "tab0"))
        compare(header.currentIndex, 1)
        compare(clicks.count, 1)
        verify(!findChild(second, "tabUnderline").visible, "only an interactive header underlines its tab")
    }

    // The column and page titles of the screens that have a header, in every language, in
    // the small window: each shows whole, on as many lines as its column needs.
    function test_headerTitlesShowWholeInEveryLanguage() {
        window.width = 647
        window.height = 400
        const screens = ["CanViewerFramesScreen", "CanViewerSignalsScreen", "EventLoggerScreen"].map(function (type) {
            return window.create(type + " { width: 647; height: 400; visible: true; opacity: 1 }")
        })
        const language = TranslationsModel.selectedLanguageCode
        const titles = function () {
            const found = []
            for (const screen of screens) {
                const header = findChild(screen, "tab0") ? findChild(screen, "tab0").parent : null
                verify(header, screen + " has no header")
                for (let i = 0; i < header.children.length; ++i) {
                    const tab = header.children[i]
                    for (let j = 0; j < tab.children.length; ++j) {
                        if (tab.children[j].truncated !== undefined)
                            found.push(tab.children[j])
                    }
                }
            }
            return found
        }
        try {
            for (let row = 0; row < TranslationsModel.rowCount(); ++row) {
                const code = TranslationsModel.data(TranslationsModel.index(row, 0), 256)
                if (!code || code === "auto")
                    continue
                TranslationsModel.selectedLanguageCode = code
                for (const title of titles()) {
                    verify(!title.truncated && title.contentHeight <= title.height + 0.5
                           && title.contentWidth <= title.width + 0.5,
                           "%1: \"%2\" shows %3 of %4 by %5 of %6 px".arg(code).arg(title.text).arg(title.contentWidth)
                           .arg(title.width).arg(title.contentHeight).arg(title.height))
                }
            }
        } finally {
            TranslationsModel.selectedLanguageCode = language
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function filterBarWithFocusItem() {
        const holder = window.create("Row { x: 400; y: 20; height: 40; property alias bar: bar; property alias other: other\n"
                                     + "  TextInput { id: other; width: 100; height: 40; text: \"other\" }\n"
                                     + "  FilterBar { id: bar; height: 40 } }")
        holder.other.forceActiveFocus()
        return holder
    }

    function test_filterBarGivesTheFocusBackOnReset_data() {
        return [{tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier},
                {tag: "ctrl+f", key: Qt.Key_F, modifiers: Qt.ControlModifier}]
    }

    function test_filterBarGivesTheFocusBackOnReset(data) {
        const holder = filterBarWithFocusItem()
        const bar = holder.bar
        const input = findChild(bar, "filterInput")
        input.text = "left over"
        bar.activate(holder.other)
        verify(bar.active)
        verify(input.activeFocus)
        compare(bar.text, "", "activating empties the field")
        keyClick(Qt.Key_Space)
        for (const c of "pump")
            keyClick(c)
        keyClick(Qt.Key_Space)
        compare(bar.text, "pump", "the text is trimmed")
        save("filter-bar-active")
        keyClick(data.key, data.modifiers)
        verify(!bar.active)
        compare(input.text, "")
        verify(holder.other.activeFocus, "the focus is back where it was")
    }

    function test_filterBarClosesWhenLeftEmpty() {
        const holder = filterBarWithFocusItem()
        const bar = holder.bar
        mouseClick(findChild(bar, "filterButton"))
        verify(bar.active)
        verify(findChild(bar, "filterInput").activeFocus, "becoming active focuses the field")
        keyClick("x")
        holder.other.forceActiveFocus()
        verify(bar.active, "a field with text stays open")
        mouseClick(findChild(bar, "filterButton"))
        verify(!bar.active, "the button toggles")
        bar.activate(holder.other)
        holder.other.forceActiveFocus()
        verify(!bar.active, "an empty field closes when it loses the focus")
    }

    function overlayOverButton() {
        return window.create("Item { anchors.fill: parent; property int contentClicks: 0\n"
                             + "  property alias overlay: overlay\n"
                             + "  MouseArea { anchors.fill: parent; onClicked: ++parent.contentClicks }\n"
                             + "  ProgressOverlay { id: overlay; anchors.fill: parent } }")
    }

    function test_progressOverlayBlocksOnlyWhileItHasAText() {
        const scene = overlayOverButton()
        const overlay = scene.overlay
        const clicks = createTemporaryObject(signalSpyComponent, test, {target: overlay, signalName: "clicked"})
        verify(!overlay.visible)
        verify(!window.isContentBlocked())
        mouseClick(scene, 30, 30)
        compare(scene.contentClicks, 1, "an empty overlay lets the click through")
        compare(clicks.count, 0)

        overlay.iconSource = "icons/wait_param.png"
        overlay.text = "Writing parameters to the control unit."
        tryCompare(overlay, "opacity", 1)
        verify(window.isContentBlocked())
        mouseClick(scene, 30, 30)
        compare(scene.contentClicks, 1, "the blocked content takes no click")
        compare(clicks.count, 1)
        save("progress-overlay")

        overlay.text = ""
        tryCompare(overlay, "visible", false)
        verify(!window.isContentBlocked())
        mouseClick(scene, 30, 30)
        compare(scene.contentClicks, 2)
    }

    function test_progressBarFollowsTheProgress_data() {
        return [{tag: "no progress", progress: -1, share: 0},
                {tag: "a third", progress: 1 / 3, share: 1 / 3},
                {tag: "beyond the end", progress: 1.7, share: 1}]
    }

    function test_progressBarFollowsTheProgress(data) {
        const overlay = overlayOverButton().overlay
        overlay.text = "Verifying parameters with the web service."
        overlay.progress = data.progress
        tryCompare(overlay, "opacity", 1)
        const text = findChild(overlay.panel, "progressText")
        const bar = findChild(overlay.panel, "progressBar")
        verify(text.width > 100)
        fuzzyCompare(bar.width, text.width * data.share, 0.5)
        verify(overlay.panel.width <= window.spr(720))
        if (data.share === 1 / 3)
            save("progress-overlay-bar")
    }
}
