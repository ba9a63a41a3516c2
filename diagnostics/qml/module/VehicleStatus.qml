import QtQuick 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The connected vehicle at a glance: structure, firmware, identifiers and truck vendor, the
// overview sensors, and a button for each issue that needs attention. What the unit and the
// structure file say is shown as plain text: markup in it must not fetch or hide anything.
FocusScope {
    id: panel

    readonly property bool connected: DtsClient.deviceId !== ""
    readonly property var vehicleModel: connected ? ProfileService.vehicleModel : null
    readonly property var sensors: vehicleModel ? vehicleModel.sensors : null
    readonly property var truckTypeSensor: sensors ? sensors.truckType : null
    readonly property var firmwareSensor: sensors ? sensors.firmwareVersion : null
    readonly property int issueCount: issueRepeater.count
    readonly property alias issueArea: issueArea
    property int orientation: Qt.Vertical
    property int currentFocusIndex: 0
    readonly property real cellWidth: spr(192)
    // One line's height, or two lines' where some label of the issues to show needs two:
    // every cell alike, so that the count of cells that fit follows from it.
    readonly property real cellHeight: _twoLineLabels ? 2 * spr(22.4) + spr(6) : spr(28)
    readonly property real _issueButtonSize: spr(27.2)
    readonly property real _labelWidth: width / columns - _issueButtonSize - spr(6)
    readonly property bool _twoLineLabels: {
        // The cell that tells of issues not shown, with the most it could tell of.
        if (Math.ceil(moreMetrics.advanceWidth) + 1 > _labelWidth)
            return true
        for (let i = 0; i < labelMetrics.count; ++i) {
            const metrics = labelMetrics.objectAt(i)
            // A pixel to spare: the label's own layout may round up where the measure did not.
            if (metrics && Math.ceil(metrics.advanceWidth) + 1 > _labelWidth)
                return true
        }
        return false
    }
    readonly property int columns: Math.max(1, Math.floor(issueFlow.width / cellWidth))
    readonly property int rows: Math.floor(issueArea.height / cellHeight)
    readonly property var identifiers: {
        const lines = []
        const equipment = DtsClient.equipmentNumber
        if (equipment !== "" && equipment !== DtsClient.defaultEquipmentId())
            lines.push(equipment)
        const name = DtsClient.customizedName
        if (name !== "" && name !== DtsClient.defaultNumberPlate())
            lines.push(name)
        if (lines.length === 0 && DtsClient.deviceId !== "")
            lines.push(DtsClient.deviceId)
        return lines
    }
    readonly property string vendorText: {
        const sensor = truckTypeSensor
        if (!sensor || sensor.status === Status.Unknown || sensor.value === undefined
                || Number(sensor.value) === DeviceInfo.UnknownVendor)
            return ""
        return VehicleService.vendorName(sensor.value).split("|")[0].toUpperCase()
    }

    function sensorText(sensor) {
        const value = sensor.value
        let text
        if (value === undefined || value === null)
            text = _(qsTr("n/a"))
        else if (typeof value === "boolean")
            text = value ? _(qsTr("on")) : _(qsTr("off"))
        else
            text = sensor.valueText
        if (sensor.unit === "" || value === undefined || value === null)
            return _(qsTr("%1: %2")).arg(sensor.label).arg(text)
        return _(qsTr("%1: %2 %3")).arg(sensor.label).arg(text).arg(sensor.unit)
    }

    function moreText(count) {
        return _(qsTr("%n more issue(s)", "", count))
    }

    function issueButton(index) {
        if (index === issueCount && moreCell.visible)
            return moreCell.button
        const cell = issueRepeater.itemAt(index)
        return cell ? cell.button : null
    }

    function _focusButton(index) {
        const count = issueCount + (moreCell.visible ? 1 : 0)
        if (count === 0)
            return
        currentFocusIndex = (index + count) % count
        const button = issueButton(currentFocusIndex)
        if (button)
            button.forceActiveFocus()
    }

    onActiveFocusChanged: {
        if (activeFocus && !issueFlow.activeFocus)
            _focusButton(0)
    }

    Keys.onPressed: {
        if (issueCount === 0)
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            _focusButton(currentFocusIndex + (event.key === Qt.Key_Down ? 1 : -1))
            event.accepted = true
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: spr(6)

        TextBase {
            objectName: "structureName"
            width: parent.width
            font.pixelSize: spr(17.6)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: DtsClient.structureName
        }

        TextLight {
            objectName: "firmwareVersion"
            width: parent.width
            wrapMode: Text.Wrap
            visible: text !== ""
            textFormat: Text.PlainText
            text: panel.connected && panel.firmwareSensor ? panel.firmwareSensor.valueText : ""
        }

        TextLight {
            objectName: "identifiers"
            width: parent.width
            elide: Text.ElideRight
            visible: text !== ""
            textFormat: Text.PlainText
            text: panel.identifiers.join("\n")
        }

        TextLight {
            objectName: "truckVendor"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: panel.vendorText
        }

        Repeater {
            model: panel.vehicleModel ? panel.vehicleModel.overviewSensors : []

            Row {
                id: sensorRow

                readonly property var sensor: modelData

                objectName: "overviewSensorRow"
                visible: sensor.available
                height: visible ? implicitHeight : 0
                spacing: spr(6)

                Item {
                    width: spr(30.4)
                    height: width

                    ColorizedImage {
                        anchors.fill: parent
                        source: sensorRow.sensor.iconSource
                        visible: String(sensorRow.sensor.iconSource) !== ""
                        color: sensorRow.sensor.blocking ? interfaceStyle.warningStatusColor : interfaceStyle.textColor
                    }
                }

                TextLight {
                    anchors.verticalCenter: parent.verticalCenter
                    width: panel.width - spr(30.4) - spr(6)
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: panel.sensorText(sensorRow.sensor)
                }
            }
        }
    }

    Item {
        id: issueArea
        anchors.top: column.bottom
        anchors.topMargin: spr(12)
        anchors.bottom: parent.bottom
        width: parent.width

        IssueModel {
            id: issueModel
        }
        FilteredIssueModel {
            id: urgentIssues
            issueModel: issueModel
            requiredStatus: Status.Warning
        }
        // The labels of every issue that may be shown, measured on one line.
        Instantiator {
            id: labelMetrics
            model: panel.connected ? urgentIssues : null
            delegate: TextMetrics {
                font: labelFont.font
                text: model.label
            }
        }
        VehicleStatusIssueLabel {
            id: labelFont
            visible: false
        }
        TextMetrics {
            id: moreMetrics
            font: labelFont.font
            text: issueArea.total > 1 ? panel.moreText(issueArea.total) : ""
        }
        // One cell stays free for the floating action button. When the issues do not fit, the
        // last cell says how many are not shown and pages on to them, back to the first page
        // after the last.
        readonly property int capacity: Math.max(0, panel.columns * panel.rows - 1)
        readonly property int total: panel.connected ? labelMetrics.count : 0
        readonly property bool paged: total > capacity && capacity > 1
        readonly property int pageSize: paged ? capacity - 1 : capacity
        property int page: 0
        readonly property int firstShown: paged ? Math.min(page * pageSize, Math.max(0, total - 1)) : 0
        readonly property int hiddenCount: paged ? total - issueRepeater.count : Math.max(0, total - capacity)

        function nextPage() {
            page = firstShown + pageSize >= total ? 0 : page + 1
        }

        onPagedChanged: page = 0
        onPageSizeChanged: page = 0

        LimitedList {
            id: shownIssues
            sourceModel: urgentIssues
            maximumRowCount: issueArea.pageSize
            firstRow: issueArea.firstShown
        }

        Flow {
            id: issueFlow
            width: parent.width

            Repeater {
                id: issueRepeater
                model: panel.connected ? shownIssues : null

                Item {
                    id: cell

                    readonly property alias button: actionButton

                    objectName: "issueCell"
                    width: panel.width / panel.columns
                    height: panel.cellHeight

                    FloatingActionButton {
                        id: actionButton
                        anchors.verticalCenter: parent.verticalCenter
                        labelVisible: false
                        // The cells stand closer than a fingertip; the cell takes the clicks.
                        touchSize: panel.cellHeight
                        action: KnownIssueAction {
                            issue: model.issue
                        }
                    }

                    VehicleStatusIssueLabel {
                        objectName: "issueCellLabel"
                        anchors.left: actionButton.right
                        anchors.leftMargin: spr(6)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: model.label
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: actionButton.action.trigger(actionButton)
                    }
                }
            }

            Item {
                id: moreCell
                objectName: "moreIssuesCell"
                readonly property alias button: moreButton
                visible: issueArea.hiddenCount > 0 && issueArea.paged
                width: panel.width / panel.columns
                height: panel.cellHeight

                // As large as an issue's button: a larger one reached into the cell above
                // and took the clicks meant for that issue.
                FloatingActionButton {
                    id: moreButton
                    objectName: "moreIssuesButton"
                    anchors.verticalCenter: parent.verticalCenter
                    labelVisible: false
                    touchSize: panel.cellHeight
                    action: FloatingAction {
                        text: moreLabel.text
                        iconSource: "fas:chevronRight"
                        iconColor: interfaceStyle.textColor
                        color: "transparent"
                        borderColor: modifyAlpha(interfaceStyle.textColor, 0.75)
                        borderWidth: inch(0.005)
                        buttonSize: panel._issueButtonSize
                        iconSize: spr(14)
                        elevation: 0
                        onTriggered: issueArea.nextPage()
                    }
                }

                VehicleStatusIssueLabel {
                    id: moreLabel
                    objectName: "moreIssuesLabel"
                    anchors.left: moreButton.right
                    anchors.leftMargin: spr(6)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: panel.moreText(issueArea.hiddenCount)
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: moreButton.action.trigger(moreButton)
                }
            }
        }
    }
}
