import QtQuick 2.15
import QtQml 2.15

// Makes a scroll indicator's handle draggable and its bar clickable, and gives the
// flickable the page and row keys that it lacks.
MouseArea {
    id: behavior

    enum KeyBindings { None, Partial, Full }

    required property Item view
    readonly property Flickable flickable: view ? view.flickable : null
    readonly property Item dragHandle: view ? view.dragHandle : null
    property int keyBindings: ScrollIndicatorBehavior.Full
    property real rowHeight: spc(40)

    signal flickableKeyPressed(var event)

    property Flickable _connected: null
    readonly property bool _vertical: !view || view.orientation === Qt.Vertical
    readonly property real _barLength: _vertical ? height : width
    readonly property real _freeLength: Math.max(0, _barLength - (dragHandle ? (_vertical ? dragHandle.height : dragHandle.width) : 0))
    readonly property real _limit: !flickable ? 0
                                   : Math.max(0, _vertical ? flickable.contentHeight - flickable.height
                                                           : flickable.contentWidth - flickable.width)
    readonly property real _origin: !flickable ? 0 : (_vertical ? flickable.originY : flickable.originX)
    readonly property real _position: !flickable ? 0 : (_vertical ? flickable.contentY : flickable.contentX) - _origin
    readonly property real _followedPosition: !flickable ? 0
                                              : Math.max(0, Math.min(_freeLength, (_vertical ? flickable.visibleArea.yPosition
                                                                                              : flickable.visibleArea.xPosition) * _barLength))

    function isScrolling() {
        return scroll.running || drag.active
    }

    function scrollTo(position) {
        if (!flickable)
            return
        scroll.stop()
        scroll.property = _vertical ? "contentY" : "contentX"
        scroll.to = _origin + Math.max(0, Math.min(_limit, position))
        scroll.start()
    }

    function scrollBy(delta) {
        scrollTo((scroll.running ? scroll.to - _origin : _position) + delta)
    }

    function _isListView() {
        return flickable && flickable.currentIndex !== undefined && flickable.indexAt !== undefined
    }

    function _pageStep(direction) {
        const size = _vertical ? flickable.height : flickable.width
        if (_isListView() && flickable.count > 0) {
            const current = flickable.currentItem
            const from = current ? (_vertical ? current.y : current.x) : (_vertical ? flickable.contentY : flickable.contentX)
            const target = from + direction * size
            let index = _vertical ? flickable.indexAt(flickable.contentX + 1, target) : flickable.indexAt(target, flickable.contentY + 1)
            if (index < 0) {
                index = direction > 0 ? flickable.count - 1 : 0
            } else if (direction > 0) {
                const item = flickable.itemAtIndex(index)
                if (item && (_vertical ? item.y : item.x) < target && index < flickable.count - 1)
                    ++index
            }
            flickable.currentIndex = index
        }
        scrollBy(direction * size)
    }

    function _handleKey(event) {
        flickableKeyPressed(event)
        if (event.accepted || keyBindings === ScrollIndicatorBehavior.None || !flickable)
            return
        switch (event.key) {
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (keyBindings !== ScrollIndicatorBehavior.Full || !_vertical)
                return
            scrollBy(event.key === Qt.Key_Up ? -rowHeight : rowHeight)
            break
        case Qt.Key_PageUp: _pageStep(-1); break
        case Qt.Key_PageDown: _pageStep(1); break
        case Qt.Key_Home:
            if (_isListView() && flickable.count > 0)
                flickable.currentIndex = 0
            scrollTo(0)
            break
        case Qt.Key_End:
            if (_isListView() && flickable.count > 0)
                flickable.currentIndex = flickable.count - 1
            scrollTo(_limit)
            break
        default:
            return
        }
        event.accepted = true
    }

    onFlickableChanged: {
        if (_connected)
            _connected.Keys.pressed.disconnect(_handleKey)
        _connected = flickable
        if (flickable) {
            // Only what the flickable itself left alone reaches us.
            flickable.Keys.priority = Keys.AfterItem
            flickable.Keys.pressed.connect(_handleKey)
        }
    }
    Component.onDestruction: {
        if (_connected)
            _connected.Keys.pressed.disconnect(_handleKey)
    }

    anchors.fill: view

    drag.target: dragHandle
    drag.axis: _vertical ? Drag.YAxis : Drag.XAxis
    drag.minimumX: 0
    drag.maximumX: _vertical ? 0 : _freeLength
    drag.minimumY: 0
    drag.maximumY: _vertical ? _freeLength : 0

    onPressed: {
        if (flickable)
            flickable.forceActiveFocus()
    }
    onClicked: {
        const at = _vertical ? mouse.y : mouse.x
        // A click on the handle itself leaves the view where it is.
        if (dragHandle) {
            const start = _vertical ? dragHandle.y : dragHandle.x
            if (at >= start && at <= start + (_vertical ? dragHandle.height : dragHandle.width))
                return
        }
        if (_freeLength > 0)
            scrollTo(_limit * Math.min(1, at / _freeLength))
    }

    Binding {
        target: behavior.dragHandle
        property: behavior._vertical ? "y" : "x"
        value: behavior._followedPosition
        when: !!behavior.dragHandle && !behavior.drag.active
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: behavior.dragHandle
        enabled: behavior.drag.active
        function onYChanged() {
            if (behavior._vertical && behavior._freeLength > 0)
                behavior.flickable.contentY = behavior._origin + behavior._limit * behavior.dragHandle.y / behavior._freeLength
        }
        function onXChanged() {
            if (!behavior._vertical && behavior._freeLength > 0)
                behavior.flickable.contentX = behavior._origin + behavior._limit * behavior.dragHandle.x / behavior._freeLength
        }
    }

    NumberAnimation {
        id: scroll
        target: behavior.flickable
        duration: 200
    }
}
