import QtQuick 2.15
import QtTest 1.15
import Valkorn.SymbolFonts 1.0

// The test case itself is never visible: what it draws lives beside it.
Item {
    width: 100
    height: 100

    Rectangle {
        id: canvas
        width: 64
        height: 64
        color: "white"

        Text {
            id: glyphText
            anchors.centerIn: parent
            color: "black"
            font.pixelSize: 48
        }
    }

    TestCase {
        id: testCase
        name: "SymbolFonts"
        when: windowShown

        // No icon font has this character: it shows the font's missing-glyph shape.
        readonly property string missingCharacter: "\udbff\udffd"

        function render(symbolFont, text) {
            glyphText.font.family = symbolFont.fontFamily
            glyphText.font.styleName = symbolFont.styleName
            glyphText.text = text
            return grabImage(canvas)
        }

        function test_faces() {
            compare(FontAwesome.fontFamily, "Font Awesome 6 Free")
            compare(FontAwesome.styleName, "Regular")
            compare(FontAwesomeSolid.fontFamily, FontAwesome.fontFamily)
            compare(FontAwesomeSolid.styleName, "Solid")
            compare(MobileQv.fontFamily, "valkorn_dingbats")
            compare(MobileQv.styleName, "Regular")
        }

        function test_windowControlsUseTheRegularIconFace() {
            compare(WindowControlsFont.fontFamily, FontAwesome.fontFamily)
            compare(WindowControlsFont.styleName, "Regular")
            compare(WindowControlsFont.closeWindow, "\uf410")
            compare(WindowControlsFont.maximizeWindow, "\uf2d0")
            compare(WindowControlsFont.minimizeWindow, "\uf2d1")
            compare(WindowControlsFont.restoreWindow, "\uf2d2")
            verify(WindowControlsFont !== FontAwesome)
        }

        function test_glyphValues() {
            compare(FontAwesome.bug, "\uf188")
            compare(FontAwesomeSolid.fileCircleExclamation, "\ue4eb")
            compare(FontAwesome.exclamationTriangle, FontAwesome.triangleExclamation)
            compare(MobileQv.menuVehicle, "v")
            compare(MobileQv.menuCanSignals, "S")
            compare(glyphNames.FontAwesome.length, 28 + 4)
            compare(glyphNames.MobileQv.length, 16)
        }

        function test_abstractTypeIsNotCreatable() {
            try {
                Qt.createQmlObject("import Valkorn.SymbolFonts 1.0; SymbolFont {}", testCase)
                fail("a SymbolFont was created")
            } catch (error) {
                verify(error.qmlErrors[0].message.indexOf("Can not create abstract type") >= 0, error.qmlErrors[0].message)
            }
        }

        function test_glyphsAreDrawn_data() {
            var rows = []
            var fonts = { "FontAwesome": FontAwesome, "FontAwesomeSolid": FontAwesomeSolid,
                          "MobileQv": MobileQv, "WindowControlsFont": WindowControlsFont }
            for (var fontName in fonts) {
                var names = glyphNames[fontName]
                for (var i = 0; i < names.length; ++i)
                    rows.push({ tag: fontName + "." + names[i], font: fonts[fontName], glyph: names[i] })
            }
            return rows
        }

        // Neither nothing nor the missing-glyph box: the glyph's own shape is on the screen.
        function test_glyphsAreDrawn(row) {
            var empty = render(row.font, "")
            var missing = render(row.font, missingCharacter)
            var glyph = render(row.font, row.font[row.glyph])
            verify(!glyph.equals(empty), "nothing drawn")
            verify(!glyph.equals(missing), "drawn as the missing-glyph shape")
        }
    }
}
