import QtQuick 2.15

Text {
    property color focusColor: interfaceStyle.focusIndicatorColor
    // Inside a dialog the dialog decides the colour of its texts.
    property color textColor: dialogContext ? dialogContext.textColor : interfaceStyle.textColor
    property Item focusItem: null

    color: focusItem && focusItem.activeFocus ? focusColor : textColor
    font.family: "Roboto"
    font.pixelSize: lineHeight > 1 ? 0.75 * lineHeight : spr(16)
    lineHeightMode: lineHeight > 1 ? Text.FixedHeight : Text.ProportionalHeight
}
