import QtQuick 2.15

// Speaks for an area that has faded out, e.g. an empty list.
TextBase {
    required property Item target

    readonly property real sideMargin: spr(36.8)

    x: target.x + sideMargin + (typeof slideEffectOffset === "function" ? slideEffectOffset(this) : 0)
    y: target.y + spr(24.8)
    width: target.width - 2 * sideMargin
    opacity: 1 - target.opacity
    visible: opacity > 0
    lineHeight: spr(20.8)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
}
