import QtQuick 2.7

// Drags its target along one axis and lets it settle on one of `steps` positions.
MouseArea {
    id: area

    property Item boundingBox
    property Item target
    property bool fadeOut: false
    property bool keepPosition: false
    property int orientation: Qt.Horizontal
    property int steps: 2
    readonly property real currentPosition: target ? (_horizontal ? target.x : target.y) : 0
    readonly property real currentSecondaryPosition: target ? (_horizontal ? target.y : target.x) : 0

    signal slideFinished(var position)

    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property real _minimum: 0
    readonly property real _maximum: boundingBox && target
                                     ? Math.max(0, _horizontal ? boundingBox.width - target.width
                                                               : boundingBox.height - target.height)
                                     : 0
    readonly property real _total: _maximum - _minimum
    readonly property real _default: _minimum + _total / 2
    readonly property real _secondaryMiddle: boundingBox && target
                                             ? (_horizontal ? boundingBox.height - target.height
                                                            : boundingBox.width - target.width) / 2
                                             : 0

    property real _startPosition
    property real _pressPosition
    property double _pressTime

    function _stepPosition(i) {
        return steps > 1 ? _total * i / (steps - 1) + _minimum : _default
    }

    // The step nearest to the position; ties keep the earlier one.
    function _futurePosition(position) {
        let best = _minimum
        let bestDistance = Infinity
        for (let i = 0; i < steps; ++i) {
            const candidate = _stepPosition(i)
            const distance = Math.abs(candidate - position)
            if (distance < bestDistance) {
                best = candidate
                bestDistance = distance
            }
        }
        return bestDistance <= _maximum ? best : _minimum
    }

    function _settle(triggered, velocity) {
        if (!target)
            return
        const releasedAt = currentPosition
        const destination = triggered || steps < 3 ? _futurePosition(releasedAt) : _default
        const distance = Math.abs(destination - releasedAt)
        const duration = Math.max(120, Math.min(250, distance / Math.max(velocity, 1e-6)))
        settle.stop()
        mainAxis.property = _horizontal ? "x" : "y"
        mainAxis.to = destination
        mainAxis.duration = duration
        secondaryAxis.property = _horizontal ? "y" : "x"
        secondaryAxis.to = _secondaryMiddle
        secondaryAxis.duration = duration
        fade.to = fadeOut && triggered ? 0 : target.opacity
        fade.duration = duration
        settle.releasedAt = releasedAt
        settle.start()
    }

    drag.target: target
    drag.axis: _horizontal ? Drag.XAxis : Drag.YAxis
    drag.minimumX: _horizontal ? _minimum : 0
    drag.maximumX: _horizontal ? _maximum : 0
    drag.minimumY: _horizontal ? 0 : _minimum
    drag.maximumY: _horizontal ? 0 : _maximum
    drag.filterChildren: true

    onPressed: {
        _startPosition = currentPosition
        _pressTime = Date.now()
    }

    onReleased: {
        const distance = Math.abs(currentPosition - _startPosition)
        if (distance <= 0)
            return
        const velocity = (distance + 1) / (Date.now() - _pressTime + 1)
        const triggered = !keepPosition && distance >= Math.min(_total / steps, inch(0.3))
        _settle(triggered, velocity)
    }

    onStepsChanged: _settle(true, 250)

    SequentialAnimation {
        id: settle
        property real releasedAt

        ParallelAnimation {
            NumberAnimation { id: mainAxis; target: area.target }
            NumberAnimation { id: secondaryAxis; target: area.target }
            NumberAnimation { id: fade; target: area.target; property: "opacity" }
        }
        ScriptAction { script: area.slideFinished(settle.releasedAt) }
    }
}
