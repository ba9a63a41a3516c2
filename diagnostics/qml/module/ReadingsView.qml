import QtQuick 2.15
import Valkorn.Mobile 1.0

// A table of sensors: key, caption, value, unit and status, each column only as wide as
// the rows the filter lets through need.
Column {
    id: view

    property bool sensorKeyVisible: false
    property bool sortKeyColumnVisible: true
    property var filterRegExp: null
    property var model: []
    property bool debugRegions: false
    readonly property int availableSensorCount: _widths.count

    readonly property font _font: Qt.font({"family": "Roboto", "weight": Font.Light, "pixelSize": spr(14.4)})
    // A row in a status colour is set at the normal weight: the light one's thin strokes
    // would not show that colour as it is.
    readonly property font _statusFont: Qt.font({"family": "Roboto", "weight": Font.Normal, "pixelSize": spr(14.4)})

    function inStatusColour(sensor) {
        return !!sensor && sensor.status >= Status.Notify
    }
    function fontFor(sensor) {
        return inStatusColour(sensor) ? _statusFont : _font
    }

    function sortKey(sensor) {
        return sensor && (sensorKeyVisible || sensor.hasExplicitKey) ? sensor.key + "." : ""
    }

    function isAccepted(sensor) {
        if (!sensor || !sensor.available)
            return false
        if (!filterRegExp)
            return true
        return filterRegExp.test((sortKey(sensor) + " " + sensor.longLabel).trim())
    }

    // A unit stands only beside a value: "n/a bar" reads as a measured value.
    function showsUnit(sensor) {
        return sensor.unit !== "" && sensor.value !== undefined && sensor.value !== null
                && !sensor.isInvalidValue(sensor.value)
    }

    function shownValue(sensor) {
        return sensor.valueText !== "" ? sensor.valueText : sensor.value
    }

    // Column widths over the accepted rows.
    readonly property var _widths: {
        let value = lightMetrics.advanceWidth("0000.0")
        let unit = 0
        let count = 0
        let status = false
        const sensors = model || []
        for (let i = 0; i < sensors.length; ++i) {
            const sensor = sensors[i]
            if (!isAccepted(sensor))
                continue
            ++count
            const text = shownValue(sensor)
            const metrics = inStatusColour(sensor) ? statusMetrics : lightMetrics
            // As the row shows a missing value.
            value = Math.max(value, metrics.advanceWidth(text === undefined || text === null ? qsTr("n/a") : String(text)))
            if (showsUnit(sensor))
                unit = Math.max(unit, metrics.advanceWidth(" " + sensor.unit))
            if (sensor.status !== Status.Unknown)
                status = true
        }
        return {"value": Math.ceil(value), "unit": Math.ceil(unit), "count": count, "status": status}
    }

    spacing: spr(12)

    FontMetrics {
        id: lightMetrics
        font: view._font
    }
    FontMetrics {
        id: statusMetrics
        font: view._statusFont
    }

    Repeater {
        model: view.model
        delegate: LiquidValueRow {
            id: row
            required property var modelData
            readonly property bool accepted: view.isAccepted(modelData)

            objectName: "readingRow"
            width: view.width
            debugRegions: view.debugRegions
            sortKey: view.sortKey(modelData)
            sortKeyVisible: view.sortKeyColumnVisible
            caption: modelData ? modelData.longLabel : ""
            // The room the value leaves, and at least 130 beside the sort key's column.
            captionWidth: Math.max(spr(130) + (sortKeyVisible ? spr(49.6) + columnSpacing : 0),
                                   width - columnSpacing - valueWidth)
            captionFont: view.fontFor(modelData)
            unitFont: view.fontFor(modelData)
            value: modelData ? view.shownValue(modelData) : undefined
            // The value cell: the value column, then the unit and status columns.
            valueWidth: view._widths.value + (unitVisible ? columnSpacing + unitWidth : 0) + (statusVisible ? statusWidth : 0)
            unit: modelData && view.showsUnit(modelData) ? " " + modelData.unit : " "
            unitWidth: view._widths.unit
            unitVisible: view._widths.unit > 0
            status: modelData ? modelData.status : Status.Unknown
            statusVisible: view._widths.status
            statusShape: {
                if (!modelData)
                    return LiquidValueRow.CheckmarkShape
                const value = modelData.value
                if (typeof value === "boolean")
                    return LiquidValueRow.CircleShape
                if (modelData.status >= Status.Warning || (value && typeof value === "object" && value.installed === false))
                    return LiquidValueRow.CrossShape
                return LiquidValueRow.CheckmarkShape
            }
            opacity: accepted ? 1 : 0
            visible: opacity > 0
            height: accepted ? implicitHeight : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
        }
    }
}
