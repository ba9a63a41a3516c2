import QtQuick 2.7

// A round button with a picture; it acts once its click ripple has run out.
Rectangle {
    id: button

    property real buttonSize: inch(0.23)
    property color imageColor: "transparent"
    property alias imageOpacity: image.opacity
    property url imageSource: asset("icons/arrowbutton.png")
    readonly property alias pressed: mouseArea.pressed
    property bool activateOnHold: false

    signal activated(QtObject source)
    signal doubleClicked()

    property bool _doubleClick: false

    function activate(source) {
        _doubleClick = false
        indicator.start(button)
    }

    width: buttonSize
    height: buttonSize
    radius: width / 2
    border.width: inchc(0.01)
    border.color: interfaceStyle.imageButtonBorderColor
    color: enabled ? interfaceStyle.imageButtonActiveColor : interfaceStyle.imageButtonInactiveColor

    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            activate(button)
        }
    }

    Behavior on color { ColorAnimation { duration: 150 } }

    FocusIndicator {}

    // The pictures are drawn in one colour: tinted, they stand out from the disc (3:1) in
    // the given colour, or the border's without one, made lighter or darker where needed.
    ColorizedImage {
        id: image
        objectName: "buttonImage"
        anchors.fill: parent
        anchors.margins: button.border.width
        source: button.imageSource
        sourceSize: Qt.size(width, height)
        color: readableColor(button.imageColor.a > 0 ? button.imageColor : interfaceStyle.imageButtonBorderColor,
                             button.color, 3)
    }

    ClickIndicator {
        id: indicator
        maximumRadius: button.buttonSize * 1.1
        onAnimationFinished: {
            if (button._doubleClick)
                button.doubleClicked()
            else
                button.activated(button)
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onPressed: {
            if (button.activateOnHold)
                button.activate(button)
        }
        onClicked: {
            if (!button.activateOnHold)
                button.activate(button)
        }
        onDoubleClicked: {
            if (button.activateOnHold)
                return
            button._doubleClick = true
            indicator.start(button)
        }
    }
}
