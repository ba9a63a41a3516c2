import QtQuick 2.7

// A panel that slides in from one edge of its parent; a swipe from that edge pulls it out.
Item {
    id: drawer

    property Component delegate
    property int edge: Qt.LeftEdge
    property bool expanded: false
    property real dragMargin: dp(30)
    property real elevation: dp(16)

    readonly property bool backwards: edge === Qt.RightEdge || edge === Qt.BottomEdge
    readonly property alias contentItem: panel
    readonly property real relativePosition: _position
    readonly property real overlayOpacity: 0.1 * Math.pow(relativePosition, 0.8)

    readonly property bool _horizontal: edge === Qt.LeftEdge || edge === Qt.RightEdge
    readonly property real _extent: _horizontal ? width : height
    readonly property bool _open: expanded && enabled
    property real _position: _open ? 1 : 0

    Behavior on _position {
        enabled: !edgeArea.drag.active
        NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        anchors.fill: parent
        color: interfaceStyle.drawerOverlayColor
        opacity: drawer.overlayOpacity
        visible: opacity > 0

        MouseArea {
            anchors.fill: parent
            enabled: drawer.expanded
            onClicked: drawer.expanded = false
        }
    }

    ElevatedItem {
        id: panel

        readonly property real _hidden: (1 - drawer._position) * drawer._extent * (drawer.backwards ? 1 : -1)

        width: drawer.width
        height: drawer.height
        x: drawer._horizontal ? _hidden : 0
        y: drawer._horizontal ? 0 : _hidden
        elevation: Math.pow(drawer._position, 0.1) * drawer.elevation
        edges: drawer.edge === Qt.LeftEdge ? Qt.RightEdge : drawer.edge === Qt.RightEdge ? Qt.LeftEdge
             : drawer.edge === Qt.TopEdge ? Qt.BottomEdge : Qt.TopEdge
        visible: drawer._position > 0

        Loader {
            anchors.fill: parent
            sourceComponent: drawer.delegate
        }
    }

    // The strip along the edge from which the closed drawer can be pulled out.
    MouseArea {
        id: edgeArea

        property real _start
        property real _startPosition

        enabled: drawer.enabled
        width: drawer._horizontal ? (drawer._position > 0 ? drawer.width : drawer.dragMargin) : drawer.width
        height: drawer._horizontal ? drawer.height : (drawer._position > 0 ? drawer.height : drawer.dragMargin)
        x: drawer.edge === Qt.RightEdge ? drawer.width - width : 0
        y: drawer.edge === Qt.BottomEdge ? drawer.height - height : 0
        visible: !drawer.expanded
        drag.target: Item {}
        onPressed: {
            _start = drawer._horizontal ? mouse.x + x : mouse.y + y
            _startPosition = drawer._position
        }
        onPositionChanged: {
            if (!drag.active || drawer._extent <= 0)
                return
            const now = drawer._horizontal ? mouse.x + x : mouse.y + y
            const moved = (now - _start) / drawer._extent * (drawer.backwards ? -1 : 1)
            drawer._position = Math.max(0, Math.min(1, _startPosition + moved))
        }
        onReleased: {
            drawer.expanded = drawer._position > 0.5
            drawer._position = Qt.binding(function () { return drawer._open ? 1 : 0 })
        }
    }
}
