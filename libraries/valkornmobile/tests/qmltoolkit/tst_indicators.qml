import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "Indicators"
    when: windowShown

    property var window: null

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_statusCircleColours_data() {
        return [
            {tag: "unknown", status: Status.Unknown, colour: "transparent"},
            {tag: "inactive", status: Status.Inactive, colour: "disabledStatusColor"},
            {tag: "good", status: Status.Good, colour: "goodStatusColor"},
            {tag: "notify", status: Status.Notify, colour: "notifyStatusColor"},
            {tag: "warning", status: Status.Warning, colour: "warningStatusColor"},
            {tag: "failing", status: Status.Failing, colour: "failingStatusColor"},
        ]
    }

    function test_statusCircleColours(data) {
        const circle = window.create("StatusCircle { status: %1 }".arg(data.status))
        const expected = data.colour === "transparent" ? Qt.rgba(0, 0, 0, 0) : window.interfaceStyle[data.colour]
        verify(Qt.colorEqual(circle.color, expected), circle.color + " != " + expected)
    }

    function test_valueRowStacksWhenNarrow() {
        const row = window.create("LiquidValueRow { caption: \"Oil\"; value: 12.5; unit: \"bar\" }")
        verify(row._twoColumns)
        compare(row.valueText, Number(12.5).toLocaleString(Qt.locale(), "f", -128))
        // A long caption wraps between its words in its column, beside the value.
        row.caption = "A caption much too long to stand on one line beside its value"
        verify(row._twoColumns)
        const label = findChild(row, "captionLabel")
        compare(label.text, row.caption)
        // A word wider than the caption's column breaks there with a hyphen, beside the value.
        row.caption = "Hydraulikölvorratsbehälterfüllstandsüberwachungssensor A"
        verify(row._twoColumns)
        verify(label.text.indexOf("\u00ad") > 0, label.text)
        compare(label.text.replace(/\u00ad/g, ""), row.caption)
        tryVerify(function () { return label.lineCount > 1 })
        verify(label.contentWidth <= label.width + 0.5, label.contentWidth + " > " + label.width)
        row.value = undefined
        compare(row.valueText, "n/a")
    }

    function test_valueRowHyphenatesBeforeSyllables_data() {
        return [
            {tag: "compound", word: "Sicherheitsüberwachung", shown: "Si-cher-heit-sü-ber-wa-chung"},
            {tag: "sch stays whole", word: "Menschen", shown: "Men-schen"},
            {tag: "ck stays whole", word: "Zuckerrohr", shown: "Zu-cker-rohr"},
            {tag: "English", word: "Underride", shown: "Un-der-ri-de"},
            {tag: "no syllable found", word: "XXXXXX", shown: "XX-X-X-XX"},
            {tag: "too short", word: "abc", shown: "abc"},
        ]
    }

    function test_valueRowHyphenatesBeforeSyllables(data) {
        const row = window.create("LiquidValueRow {}")
        compare(row._softHyphens(data.word).replace(/\u00ad/g, "-"), data.shown)
    }

    function test_debugLabelFormatsValues() {
        const label = window.create("DebugLabel {}")
        compare(label._format([1.25, 0.12345, null, undefined, [1, 2]], 0), "1.3\n0.123\nnull\nundef.\n1[1, 2]")
        compare(label.inspect(null, "x"), ["x: null"])
    }
}
