import QtQuick 2.15
import Valkorn.SymbolFonts 1.0

// A question-mark circle that turns into a closing cross.
MouseArea {
    id: button

    property bool crossVisible: false
    property color color: interfaceStyle.textColor
    property color glyphColor: interfaceStyle.windowBackgroundColor
    property int animationDuration: 350
    readonly property real iconSize: Math.round(height * 0.64)
    readonly property real barSize: Math.round(height * 0.1)

    property real _progress: crossVisible ? 1 : 0
    readonly property real _help: Math.min(2 * _progress, 1)
    readonly property real _cross: Math.max(2 * _progress - 1, 0)

    Behavior on _progress { NumberAnimation { duration: button.animationDuration } }

    width: spr(36)
    height: spr(36)
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            button.clicked(null)
        }
    }

    FocusIndicator {}

    Item {
        anchors.centerIn: parent
        width: button.iconSize
        height: button.iconSize

        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.1
            radius: width / 2
            color: button.glyphColor
            opacity: Math.pow(1 - button._help, 0.2)
        }

        Text {
            anchors.centerIn: parent
            font.family: FontAwesomeSolid.fontFamily
            font.styleName: FontAwesomeSolid.styleName
            font.pixelSize: button.iconSize
            color: button.color
            text: FontAwesomeSolid.circleQuestion
            transform: Scale {
                origin.y: button.iconSize / 2
                yScale: 1 - Math.pow(button._help, 3)
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: button.barSize
            color: button.color
            opacity: button._help > 0 ? 1 : 0
            rotation: -45 * Math.pow(button._cross, 3)
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * button._help
            height: button.barSize
            color: button.color
            opacity: button._help > 0 ? 1 : 0
            rotation: 45 * Math.pow(button._cross, 3)
        }
    }
}
