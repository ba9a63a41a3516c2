import QtQuick 2.7

Item {
    id: button

    property FloatingAction action
    property bool labelVisible: true
    property color borderColor: action && action.borderColor.a > 0 ? action.borderColor : "transparent"
    property real borderWidth: Math.max(action ? action.borderWidth : 0, activeFocus ? dpc(2) : 0)
    property color fillColor: action && action.color.a > 0 ? action.color : interfaceStyle.floatingActionColor
    property real labelPadding: 0
    property real labelWidth: label.implicitWidth
    readonly property real radius: buttonSize / 2
    property real padding: 0
    // The least size of the area that takes the button's clicks, a fingertip's; buttons set
    // closer than that keep it smaller, or each would take the clicks of its neighbour.
    property real touchSize: spc(56)
    readonly property real buttonSize: action && action.buttonSize > 0 ? action.buttonSize
                                                                        : action && action.secondary ? spr(40) : spr(56)

    property bool _revealed: false
    readonly property bool _labelShown: labelVisible || _revealed
    readonly property bool _fontIcon: action ? textIcon.acceptsSource(action.iconSource) : false

    function _click() {
        forceActiveFocus(Qt.MouseFocusReason)
        if (!delayTimer.running)
            delayTimer.restart()
    }

    implicitHeight: buttonSize
    implicitWidth: buttonSize + (_labelShown ? labelWidth : 0)

    Behavior on implicitWidth { NumberAnimation { duration: 120 } }

    Keys.onPressed: {
        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return || event.key === Qt.Key_Space) {
            event.accepted = true
            _click()
        }
    }

    Timer {
        id: delayTimer
        interval: button.action ? button.action.delay : 250
        onTriggered: if (button.action) button.action.trigger(button)
    }

    ElevatedItem {
        id: body
        width: button.width
        height: button.buttonSize
        radius: height / 2
        elevation: button.action && button.action.elevation >= 0 ? button.action.elevation : spr(6)

        Behavior on elevation { NumberAnimation { duration: 100 } }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -dpr(3)
            radius: height / 2
            color: "transparent"
            border.color: interfaceStyle.focusIndicatorColor
            border.width: dpr(3)
            opacity: button.activeFocus ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }

        Rectangle {
            id: fill
            anchors.fill: parent
            radius: height / 2
            color: button.fillColor
            border.color: button.borderColor
            border.width: button.borderWidth
            clip: true

            // The progress as a ring fill, clockwise from twelve o'clock, inside the
            // button's outline. Drawn by a shader of its own: the graphical effects' gradients
            // hold items outside the item tree that keep a window they have left, and a button
            // deleted after its window then crashed.
            ShaderEffect {
                id: progressFill
                objectName: "progressFill"
                anchors.fill: parent
                readonly property real progress: button.action ? button.action.progress : -1
                property real shownProgress: Math.max(0, Math.min(1, progress))
                Behavior on shownProgress { NumberAnimation { duration: 100 } }
                readonly property color color: button.action ? button.action.progressColor : "transparent"
                readonly property size size: Qt.size(width, height)
                readonly property real radius: fill.radius
                opacity: progress >= 0 && progress <= 1 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
                visible: opacity > 0

                fragmentShader: "
                    uniform lowp float qt_Opacity;
                    uniform highp float shownProgress;
                    uniform highp vec2 size;
                    uniform highp float radius;
                    uniform lowp vec4 color;
                    varying highp vec2 qt_TexCoord0;
                    void main() {
                        highp vec2 fromCenter = qt_TexCoord0 * size - size / 2.0;
                        highp float turn = atan(fromCenter.x, -fromCenter.y) / 6.2831853;
                        turn = turn < 0.0 ? turn + 1.0 : turn;
                        highp vec2 corner = abs(fromCenter) - (size / 2.0 - vec2(radius));
                        highp float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
                        lowp float alpha = clamp(0.5 - outside, 0.0, 1.0) * step(turn, shownProgress) * color.a * qt_Opacity;
                        gl_FragColor = vec4(color.rgb * alpha, alpha);
                    }"
            }
        }

        Item {
            id: iconBox
            x: button.radius - width / 2
            y: button.radius - height / 2
            width: button.buttonSize
            height: button.buttonSize
            rotation: (button.action ? button.action.rotation : 0) - 45 + 45 * button.opacity
            scale: button.opacity
            opacity: Math.pow(button.opacity, 5)

            TextIcon {
                id: textIcon
                anchors.centerIn: parent
                visible: button._fontIcon
                iconSource: button._fontIcon ? button.action.iconSource : ""
                iconSize: button.action && button.action.iconSize > 0 ? button.action.iconSize : button.buttonSize * 0.5
                color: button.action && button.action.iconColor.a > 0 ? button.action.iconColor : "black"
            }

            ImageBase {
                anchors.centerIn: parent
                readonly property bool _plain: !button.action || !(button.action.iconColor.a > 0)
                visible: !button._fontIcon && _plain
                imageSize: button.action && button.action.iconSize > 0 ? button.action.iconSize : spr(24)
                width: imageSize
                height: imageSize
                source: !button._fontIcon && button.action ? button.action.iconSource : ""
            }

            ColorizedImage {
                anchors.centerIn: parent
                visible: !button._fontIcon && button.action && button.action.iconColor.a > 0
                readonly property real size_: button.action && button.action.iconSize > 0 ? button.action.iconSize : spr(24)
                width: size_
                height: size_
                sourceSize: Qt.size(size_, size_)
                source: visible ? button.action.iconSource : ""
                color: button.action ? button.action.iconColor : "transparent"
            }
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: button.buttonSize + spr(4) + button.labelPadding
            visible: button._labelShown
            text: button.action ? button.action.text : ""
            font: interfaceStyle.floatingActionFont
            color: button.action && button.action.textColor.a > 0 ? button.action.textColor : "black"
        }

        ClickIndicator {
            id: clickIndicator
            color: button.action && button.action.highlight.a > 0 ? button.action.highlight : interfaceStyle.clickIndicatorLightColor
            maximumRadius: button.width * 0.9 + (button.action && button.action.secondary ? spr(4) : spr(6))
            maximumOpacity: 1
        }
    }

    MouseArea {
        anchors.centerIn: parent
        width: Math.max(parent.width, button.touchSize)
        height: Math.max(parent.height, button.touchSize)
        onPressed: {
            button.forceActiveFocus(Qt.MouseFocusReason)
            clickIndicator.start(body, Qt.point(mouse.x - (width - body.width) / 2, mouse.y - (height - body.height) / 2))
        }
        onPressAndHold: button._revealed = true
        onReleased: button._revealed = false
        onCanceled: button._revealed = false
        onClicked: button._click()
    }
}
