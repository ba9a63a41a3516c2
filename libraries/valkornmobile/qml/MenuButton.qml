import QtQuick 2.7
import Valkorn.Mobile 1.0

// Three bars that turn into a back arrow when the navigator can go back.
MouseArea {
    id: button

    property bool isBackButton: Navigator.backButtonRequired
    property color color: interfaceStyle.applicationHeaderMenuColor

    readonly property real _barHeight: inch(0.02)

    enabled: visible
    visible: opacity > 0
    width: spr(24)
    height: spr(24)

    Repeater {
        model: 3
        Rectangle {
            readonly property int _side: index - 1
            readonly property real _width: button.isBackButton ? (index === 1 ? inch(0.14) : inch(0.1)) : inch(0.17)
            property real _offset: button.isBackButton
                                            ? _side * (_width - button._barHeight) / 2 * Math.sin(Math.PI / 4)
                                            : _side * inch(0.05)
            width: _width
            height: button._barHeight
            radius: height / 2
            color: button.color
            x: (button.width - (index === 1 ? width : inch(0.17))) / 2 - (button.isBackButton ? inch(0.05) : 0)
            y: (button.height - height) / 2 + _offset
            transformOrigin: Item.Left
            rotation: button.isBackButton ? _side * 45 : 0

            Behavior on width { NumberAnimation { duration: 240; easing.type: Easing.InOutQuad } }
            Behavior on rotation { NumberAnimation { duration: 240; easing.type: Easing.InOutQuad } }
            Behavior on _offset { NumberAnimation { duration: 240 } }
        }
    }
}
