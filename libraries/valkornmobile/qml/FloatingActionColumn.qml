import QtQuick 2.7

Column {
    id: column

    property list<QtObject> actions
    property bool primaryTextVisible: true
    property bool secondaryTextVisible: true
    readonly property real maximumLabelWidth: {
        let widest = 0
        for (let i = 0; i < _shown.length; ++i) {
            const action = _shown[i]
            if (!action || !action.enabled || !action.text)
                continue
            const lines = String(action.text).split("\n")
            for (let j = 0; j < lines.length; ++j)
                widest = Math.max(widest, metrics.advanceWidth(lines[j]))
        }
        return widest > 0 ? widest + spr(24) : 0
    }
    readonly property real maximumRadius: {
        let radius = 0
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item)
                radius = Math.max(radius, item.radius)
        }
        return radius
    }

    property var _shown: []
    property var _pending: []
    property real _buttonOpacity: 1

    function buttonForAction(action) {
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item && item.action === action)
                return item
        }
        return null
    }

    function _sameList(a, b) {
        if (a.length !== b.length)
            return false
        for (let i = 0; i < a.length; ++i) {
            if (a[i] !== b[i])
                return false
        }
        return true
    }

    function _apply() {
        const next = []
        for (let i = 0; i < actions.length; ++i)
            next.push(actions[i])
        // Against what the column is about to show: a swap under way ends with its pending
        // list, so actions that changed back to the shown ones still need a swap of their own.
        if (_sameList(next, swap.running ? _pending : _shown))
            return
        _pending = next
        swap.stop()
        if (_shown.length > 0) {
            swap.start()
        } else {
            _shown = _pending
            _buttonOpacity = 0
            fadeIn.restart()
        }
    }

    spacing: dp(16)

    onActionsChanged: collect.restart()
    Component.onCompleted: collect.restart()

    Timer {
        id: collect
        interval: 0
        onTriggered: column._apply()
    }

    FontMetrics {
        id: metrics
        font: interfaceStyle.floatingActionFont
    }

    SequentialAnimation {
        id: swap
        NumberAnimation { target: column; property: "_buttonOpacity"; to: 0; duration: 400 }
        PauseAnimation { duration: 10 }
        ScriptAction { script: column._shown = column._pending }
        NumberAnimation { target: column; property: "_buttonOpacity"; to: 1; duration: 400 }
    }

    NumberAnimation {
        id: fadeIn
        target: column
        property: "_buttonOpacity"
        to: 1
        duration: 400
    }

    Repeater {
        id: repeater
        model: column._shown

        FloatingActionButton {
            action: modelData
            labelWidth: column.maximumLabelWidth
            labelPadding: column.maximumRadius - radius
            labelVisible: action && action.secondary ? column.secondaryTextVisible : column.primaryTextVisible
            x: labelVisible ? (column.width - width) / 2 : column.width - width
            opacity: action && action.enabled ? column._buttonOpacity : 0
            visible: opacity > 0
        }
    }
}
