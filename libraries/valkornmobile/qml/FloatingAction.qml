import QtQuick 2.7

Action {
    property color highlight: "#20ffffff"
    property bool secondary: false
    property real rotation: 0
    property int delay: 250
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real buttonSize: 0
    property real elevation: -1
    property real iconSize: 0
    property real progress: -1
    property color progressColor: interfaceStyle.floatingActionProgressColor

    color: interfaceStyle.floatingActionColor
}
