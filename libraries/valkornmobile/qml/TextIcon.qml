import QtQuick 2.15
import QtQml 2.12
import Valkorn.SymbolFonts 1.0

// A glyph of an icon font addressed as "fa:name", "fas:name" or "qvv:name".
Text {
    id: icon

    property url iconSource
    property real iconSize: spr(28)

    readonly property var _font: symbolFont(iconSource)

    function acceptsSource(source) {
        return symbolFont(source) !== null
    }

    function symbolFont(source) {
        const text = String(source)
        if (text.startsWith("fas:"))
            return FontAwesomeSolid
        if (text.startsWith("fa:"))
            return FontAwesome
        if (text.startsWith("qvv:"))
            return MobileQv
        return null
    }

    function fontFamily(source) {
        const font = symbolFont(source)
        return font ? font.fontFamily : ""
    }

    function fontStyle(source) {
        const font = symbolFont(source)
        return font ? font.styleName : ""
    }

    function symbol(source) {
        const font = symbolFont(source)
        if (!font)
            return ""
        const text = String(source)
        const glyph = font[text.substring(text.indexOf(":") + 1)]
        if (typeof glyph !== "string") {
            console.warn(logging, "Unsupported text icon:", text)
            return ""
        }
        return glyph
    }

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.texticon"
    }

    font.family: _font ? _font.fontFamily : ""
    font.styleName: _font ? _font.styleName : ""
    font.pixelSize: iconSize
    font.hintingPreference: Font.PreferFullHinting
    text: symbol(iconSource)
}
