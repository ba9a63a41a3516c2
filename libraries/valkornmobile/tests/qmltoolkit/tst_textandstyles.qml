import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "TextAndStyles"
    when: windowShown

    property var window: null

    function init() {
        SettingsService.interfaceStyleId = ""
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

    function test_units() {
        const density = AssetProvider.pixelDensity
        verify(density > 0)
        fuzzyCompare(window.mm(2), 2 * density, 1e-9)
        fuzzyCompare(window.inch(1), 25.4 * density, 1e-9)
        fuzzyCompare(window.dp(160), window.inch(1), 1e-9)
        fuzzyCompare(window.sp(10), window.dp(10) * AssetProvider.textScale, 1e-9)
        const x = 3.3
        compare(window.dpf(x), Math.floor(window.dp(x)))
        compare(window.dpr(x), Math.round(window.dp(x)))
        compare(window.dpc(x), Math.ceil(window.dp(x)))
        compare(window.inchc(0.5), Math.ceil(window.inch(0.5)))
        compare(window.mmf(1.7), Math.floor(window.mm(1.7)))
        compare(window.spr(12), Math.round(window.sp(12)))
    }

    function test_styleFallsBackToDark_data() {
        return [{tag: "unset", id: ""}, {tag: "unknown", id: "sepia"}, {tag: "dark", id: "dark"}]
    }

    function test_styleFallsBackToDark(data) {
        SettingsService.interfaceStyleId = data.id
        compare(window.interfaceStyleIndex, 0)
        compare(window.interfaceStyle.styleId, "dark")
        compare(window.interfaceStyle.failingTextColor, "#ff9e96")
    }

    function test_toggleRecoloursBoundColours() {
        const label = window.create("TextBase { text: \"Bound\" }")
        compare(label.color, "#ffffff")
        compare(window.color, "#2d3546")
        window.toggleInterfaceStyle()
        compare(SettingsService.interfaceStyleId, "bright")
        compare(window.interfaceStyle.styleName, "Bright Style")
        compare(label.color, "#151820")
        // Bound to the text colour in the base, so they follow the override.
        compare(window.interfaceStyle.selectedTextColor, "#151820")
        compare(window.interfaceStyle.miniChartExpectedValueColor, "#151820")
        compare(window.interfaceStyle.failingTextColor, "#950f00")
        tryCompare(window, "color", "#f8f8ff", 20000)
        window.toggleInterfaceStyle()
        compare(SettingsService.interfaceStyleId, "dark")
        compare(label.color, "#ffffff")
    }

    function test_textBaseLineHeight() {
        const fixed = window.create("TextBase { text: \"x\"; lineHeight: 24 }")
        compare(fixed.font.pixelSize, 18)
        compare(fixed.lineHeightMode, Text.FixedHeight)
        const plain = window.create("TextBase { text: \"x\" }")
        compare(plain.font.pixelSize, window.spr(16))
        compare(plain.font.family, "Roboto")
    }

    function test_textIcon() {
        const icon = window.create("TextIcon { iconSource: \"fa:bug\" }")
        compare(icon.text, "\uf188")
        verify(icon.acceptsSource("fas:bug"))
        verify(!icon.acceptsSource("qrc:/assets/mdpi/icons/check.png"))

        ignoreWarning(/Unsupported text icon: fa:noSuchGlyph/)
        icon.iconSource = "fa:noSuchGlyph"
        compare(icon.text, "")

        // An ordinary picture is no icon-font address: empty, and nothing to warn about.
        icon.iconSource = "qrc:/assets/mdpi/icons/check.png"
        compare(icon.text, "")
    }

    function test_imageLabelWithoutPicture() {
        const label = window.create("ImageLabel { text: \"Caption\"; imageSize: 20; spacing: 4 }")
        compare(label.leftPadding, 24)
        verify(label.contentWidth > 0)
    }

    function test_assetLookup() {
        const url = String(window.asset("icons/check.png"))
        verify(/^qrc:\/*assets\//.test(url), url)
        verify(url.endsWith("/icons/check.png"), url)
    }
}
