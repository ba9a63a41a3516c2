import QtQuick 2.7

// A ripple that grows from where an item was clicked.
Item {
    id: indicator

    property color color: interfaceStyle.clickIndicatorColor
    property real maximumRadius: inch(0.5)
    property real maximumOpacity: 0.5
    property Item target

    property real _t: 1

    signal animationFinished()

    function start(item, center) {
        if (item) {
            const point = center !== undefined ? center
                        : item.parent ? item.parent.mapFromItem(item, item.width / 2, item.height / 2)
                                      : Qt.point(item.width / 2, item.height / 2)
            const mapped = parent && item.parent ? parent.mapFromItem(item.parent, point.x, point.y) : point
            x = mapped.x
            y = mapped.y
            target = item
        }
        animation.restart()
    }

    width: 0
    height: 0

    Rectangle {
        readonly property real radius_: indicator.maximumRadius * Math.pow(indicator._t, 1.2)
        x: -radius_
        y: -radius_
        width: 2 * radius_
        height: width
        radius: radius_
        color: indicator.color
        opacity: indicator.maximumOpacity * Math.min(0.4, 0.5 - Math.abs(indicator._t - 0.5))
        visible: animation.running
    }

    NumberAnimation {
        id: animation
        target: indicator
        property: "_t"
        from: 0
        to: 1
        duration: 280
        alwaysRunToEnd: true
        onStopped: indicator.animationFinished()
    }

    Connections {
        target: indicator.target
        ignoreUnknownSignals: true
        function onClicked() { indicator.start(null) }
        function onTriggered() { indicator.start(null) }
    }
}
