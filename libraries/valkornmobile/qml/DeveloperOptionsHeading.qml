import QtQuick 2.7

TextBase {
    id: heading

    property Item _screen: null

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.slideEffectOffset === "function") {
                _screen = item
                break
            }
        }
    }

    height: dp(36) + sp(16)
    verticalAlignment: Text.AlignVCenter
    font.bold: true
    color: interfaceStyle.brightTextColor
    transform: Translate {
        x: heading._screen ? heading._screen.slideEffectOffset(heading, heading._screen.enableAnimationValue) : 0
    }
}
