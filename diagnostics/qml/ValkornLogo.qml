import QtQuick 2.15
import Valkorn.SymbolFonts 1.0

// The maker's logo from two glyphs of the own icon font: the plate in the logo colour behind
// the frame in the side bar's text colour (the bar stays dark in every style), both as high
// as the item.
Item {
    id: logo

    implicitWidth: Math.max(plate.implicitWidth, frame.implicitWidth)
    implicitHeight: Math.max(plate.implicitHeight, frame.implicitHeight)

    Text {
        id: plate
        anchors.centerIn: parent
        font.family: MobileQv.fontFamily
        font.styleName: MobileQv.styleName
        font.pixelSize: Math.max(1, logo.height)
        font.hintingPreference: Font.PreferFullHinting
        color: interfaceStyle.valkornLogoColor
        text: "N"
    }

    Text {
        id: frame
        anchors.centerIn: parent
        font: plate.font
        color: interfaceStyle.navigationSideBarActiveTextColor
        text: "O"
    }
}
