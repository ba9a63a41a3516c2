import QtQuick 2.15
import QtGraphicalEffects 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The side and rear view of the body, with a click area per feature and the known issues at
// the sensors they involve; a current issue shows its sensors' places through a mask.
Item {
    id: page

    required property Item drawings

    readonly property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    readonly property var rowNames: ["sideView", "rearView"]
    readonly property int stepDuration: drawings.sideBySide ? 0 : 400
    // The three steps of a change of drawing: the others fade out, the rows move, all fade in.
    property real otherOpacity: 1
    property real moveOffset: 0
    readonly property real _targetOffset: drawings.currentDrawingIndex > 0
                                          ? drawings.currentDrawingIndex * (drawings.rowHeight + drawings.rowSpacing) : 0

    function row(index) {
        return rows.itemAt(index)
    }

    function isFeatureScreen() {
        const screen = Navigator.currentScreen
        return screen === ScreenId.ErrorGuide || screen === ScreenId.ErrorGuideWithFeature
                || screen === ScreenId.StructureOverview || screen === ScreenId.StructureOverviewWithIssue
    }

    clip: true

    Connections {
        target: page.drawings
        function onCurrentDrawingIndexChanged() {
            drawingChange.stop()
            moveStep.duration = page._targetOffset !== page.moveOffset ? page.stepDuration : 0
            // Selecting a drawing fades out and shows at once; clearing it hides at once and fades back in.
            fadeOutStep.duration = page.drawings.currentDrawingIndex >= 0 ? page.stepDuration : 0
            fadeInStep.duration = page.drawings.currentDrawingIndex >= 0 ? 0 : page.stepDuration
            drawingChange.start()
        }
    }

    SequentialAnimation {
        id: drawingChange
        NumberAnimation { id: fadeOutStep; target: page; property: "otherOpacity"; to: 0 }
        NumberAnimation { id: moveStep; target: page; property: "moveOffset"; to: page._targetOffset }
        NumberAnimation { id: fadeInStep; target: page; property: "otherOpacity"; to: page.drawings.currentDrawingIndex >= 0 ? 0 : 1 }
    }

    Repeater {
        id: rows
        model: page.rowNames

        Item {
            id: drawingRow

            readonly property int rowIndex: index
            readonly property url source: !page.vehicleModel ? ""
                                          : rowIndex === 0 ? page.vehicleModel.sideViewDrawing : page.vehicleModel.rearViewDrawing
            readonly property bool isCurrent: page.drawings.currentDrawingIndex === rowIndex
            readonly property bool isShown: isCurrent || page.drawings.previousDrawingIndex === rowIndex
            readonly property bool issueMasked: !!page.drawings.currentIssue && (page.drawings.currentDrawingIndex < 0 || isCurrent)
            // Picture coordinates to this row's: by the painted size, centred in the free space.
            readonly property real pictureScale: picture.implicitWidth > 0 ? picture.paintedWidth / picture.implicitWidth : 0
            readonly property real pictureX: (width - picture.paintedWidth) / 2
            readonly property real pictureY: (height - picture.paintedHeight) / 2
            property rect zoomArea: Qt.rect(0, 0, 0, 0)
            readonly property alias issueButtons: buttonRepeater

            function mapPoint(point) {
                return Qt.point(pictureX + point.x * pictureScale, pictureY + point.y * pictureScale)
            }

            function mapRect(area) {
                return Qt.rect(pictureX + area.x * pictureScale, pictureY + area.y * pictureScale,
                               area.width * pictureScale, area.height * pictureScale)
            }

            function sensorPosition(sensor) {
                if (!sensor)
                    return Qt.point(0, 0)
                return rowIndex === 0 ? sensor.sideViewPosition : sensor.rearViewPosition
            }

            function nearestButton(x, y) {
                let best = null
                let bestDistance = dp(60)
                for (let i = 0; i < buttonRepeater.count; ++i) {
                    const button = buttonRepeater.itemAt(i)
                    if (!button || !button.visible || !button.enabled)
                        continue
                    const distance = Math.hypot(button.x + button.width / 2 - x, button.y + button.height / 2 - y)
                    if (distance <= bestDistance) {
                        best = button
                        bestDistance = distance
                    }
                }
                return best
            }

            objectName: modelData
            width: page.width
            height: page.drawings.rowHeight
            y: page.drawings.rowSpacing + rowIndex * (page.drawings.rowHeight + page.drawings.rowSpacing) - page.moveOffset
            visible: rowIndex === 0 || page.drawings.options.rearViewVisible
            clip: true
            opacity: isShown ? 1 : page.otherOpacity

            Item {
                id: content
                anchors.fill: parent

                transform: Scale {
                    readonly property real zoom: drawingRow.isCurrent && drawingRow.zoomArea.width > 0
                                                 ? Math.min(drawingRow.width / drawingRow.zoomArea.width,
                                                            drawingRow.height / drawingRow.zoomArea.height) : 1
                    origin.x: drawingRow.zoomArea.x + drawingRow.zoomArea.width / 2
                    origin.y: drawingRow.zoomArea.y + drawingRow.zoomArea.height / 2
                    xScale: zoom
                    yScale: zoom
                    Behavior on xScale { NumberAnimation { duration: 400 } }
                    Behavior on yScale { NumberAnimation { duration: 400 } }
                }

                ColorizedImage {
                    id: picture
                    objectName: "picture"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: drawingRow.source
                    color: interfaceStyle.textColor
                    opacity: drawingRow.issueMasked ? 0.5 : 1
                }

                // The places of the current issue's sensors at full strength.
                ColorizedImage {
                    id: fullPicture
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: drawingRow.source
                    color: interfaceStyle.textColor
                    visible: false
                }

                Item {
                    id: mask
                    anchors.fill: parent
                    visible: false

                    Repeater {
                        model: page.drawings.currentIssue ? page.drawings.currentIssue.sensors : []
                        Rectangle {
                            readonly property point position: drawingRow.sensorPosition(modelData)
                            readonly property point mapped: drawingRow.mapPoint(position)
                            visible: position.x !== 0 || position.y !== 0
                            width: 2 * inch(0.32)
                            height: width
                            radius: width / 2
                            x: mapped.x - width / 2
                            y: mapped.y - height / 2
                        }
                    }
                }

                OpacityMask {
                    objectName: "issueMask"
                    anchors.fill: parent
                    source: fullPicture
                    maskSource: mask
                    visible: drawingRow.issueMasked
                }

                Repeater {
                    model: page.vehicleModel ? page.vehicleModel.features : []

                    Item {
                        id: featureArea

                        readonly property var feature: modelData
                        readonly property rect area: drawingRow.rowIndex === 0 ? feature.sideViewArea : feature.rearViewArea
                        readonly property rect mapped: drawingRow.mapRect(area)
                        readonly property bool isCurrentFeature: page.drawings.currentFeature === feature
                                                                 && page.drawings.currentDrawingIndex === drawingRow.rowIndex

                        objectName: "featureArea"
                        x: mapped.x
                        y: mapped.y
                        width: mapped.width
                        height: mapped.height
                        visible: area.width > 0 && area.height > 0

                        Rectangle {
                            readonly property real fullSize: Math.hypot(drawingRow.width, drawingRow.height)
                            anchors.centerIn: parent
                            width: featureArea.isCurrentFeature ? fullSize * (1 - page.otherOpacity) : 0
                            height: width
                            radius: width / 2
                            color: modifyAlpha(interfaceStyle.textColor, 0.0625)
                            border.width: inch(0.005)
                            border.color: modifyAlpha(interfaceStyle.textColor, 0.125)
                        }

                        MouseArea {
                            anchors.fill: parent
                            enabled: page.drawings.currentDrawingIndex < 0 && page.isFeatureScreen()
                                     && page.drawings.options.hasFeatureSelector
                            onClicked: {
                                drawingRow.zoomArea = featureArea.mapped
                                Navigator.selectScreen(ScreenId.ErrorGuideWithFeature,
                                                       {"page": ProfileService.VehicleDrawingsPage,
                                                        "drawingIndex": drawingRow.rowIndex,
                                                        "feature": featureArea.feature}, 0)
                            }
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: {
                        const button = drawingRow.nearestButton(mouse.x, mouse.y)
                        if (button)
                            button.action.trigger(button)
                        else
                            page.drawings.handleBackgroundClick()
                    }
                }

                Repeater {
                    id: buttonRepeater
                    model: page.drawings.issueSensorModel

                    Rectangle {
                        id: issueButton

                        readonly property var issue: model.issue
                        readonly property point position: drawingRow.sensorPosition(model.sensor)
                        readonly property point mapped: drawingRow.mapPoint(position)
                        readonly property bool isCurrentIssue: page.drawings.currentIssue === issue
                        readonly property KnownIssueAction action: KnownIssueAction { issue: issueButton.issue }

                        objectName: "issueButton"
                        visible: (position.x !== 0 || position.y !== 0) && page.drawings.options.hasIssueSelector
                                 && !!issue && issue.status >= Status.Warning
                                 && (!page.drawings.currentIssue || isCurrentIssue)
                        enabled: Navigator.currentScreen === ScreenId.ErrorGuide
                                 || Navigator.currentScreen === ScreenId.ErrorGuideWithFeature
                        width: isCurrentIssue ? inch(0.64) : inch(0.17)
                        height: width
                        radius: width / 2
                        x: mapped.x - width / 2
                        y: mapped.y - height / 2
                        color: isCurrentIssue ? "transparent" : action.color
                        border.width: action.borderWidth
                        border.color: action.borderColor
                        Behavior on width { NumberAnimation { duration: 250 } }
                    }
                }
            }
        }
    }
}
