import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// One decoder's signals of one sending side: value and health per row, and for the current
// row its timing against the expected cycle.
ListView {
    id: view

    readonly property string cycleUnit: _(qsTr("ms"))

    function valueText(signalType, value, unit) {
        const missing = value === undefined || value === null || value === ""
        switch (signalType) {
        case SignalType.State:
            return missing ? "" : String(value)
        case SignalType.Float:
            return LocalNumbers.format(missing ? 0 : Number(value), 2) + " " + unit
        case SignalType.Integer:
            return (missing ? "0" : String(value)) + " " + unit
        }
        return _(qsTr("Unexpected signal type!"))
    }

    function statusText(status) {
        switch (status) {
        case Status.Inactive: return _(qsTr("Never received"))
        case Status.Good: return _(qsTr("Ok"))
        case Status.Warning: return _(qsTr("Timeout"))
        case Status.Failing: return _(qsTr("Missing"))
        }
        return _(qsTr("Unknown"))
    }

    function cycleText(milliseconds) {
        return LocalNumbers.format(Number(milliseconds), 0) + " " + cycleUnit
    }

    clip: true
    currentIndex: -1
    // A list handed another model makes its first row current: no row opens by itself.
    onModelChanged: currentIndex = -1
    boundsBehavior: Flickable.StopAtBounds

    delegate: ListViewRow {
        id: row

        readonly property bool inView: y + height > view.contentY && y < view.contentY + view.height

        objectName: "signalRow"
        // As high as its texts: a truck sends many signals.
        minimumCollapsedHeight: 0
        verticalMargins: 0
        mainColumnSpacing: 0
        horizontalMargins: spr(20.8)
        iconAreaSize: 25
        keyText: model.acronym
        keyTextPixelSize: spr(8)
        title: model.name
        titleTextFormat: Text.RichText
        detailAreaHeight: detailItem ? detailItem.implicitHeight : 0

        actionDelegate: Row {
            spacing: spr(9.6)

            TextBase {
                objectName: "signalValue"
                anchors.verticalCenter: parent.verticalCenter
                text: view.valueText(row.model.signalType, row.model.value, row.model.unit)
            }
            StatusCircle {
                anchors.verticalCenter: parent.verticalCenter
                status: row.model.status
            }
        }

        detailDelegate: Item {
            readonly property bool charted: !row.model.onRequest

            implicitHeight: Math.max(texts.implicitHeight, charted ? chart.height : 0)

            // On a narrow list the chart reaches into the room of the row's value.
            Column {
                id: texts

                // The widest caption with its value.
                property real widest: 0

                width: parent.charted ? Math.max(widest, parent.width - chart.width - spr(12)) : parent.width
                spacing: spr(3.2)

                Repeater {
                    model: {
                        const rows = [[_(qsTr("Status:")), view.statusText(row.model.status)]]
                        if (row.model.onRequest)
                            return rows
                        return rows.concat([[_(qsTr("Expected cycle:")), view.cycleText(row.model.expectedCycle)],
                                            [_(qsTr("Minimum cycle:")), view.cycleText(row.model.fullMinimumCycle)],
                                            [_(qsTr("Maximum cycle:")), view.cycleText(row.model.fullMaximumCycle)]])
                    }
                    delegate: Item {
                        implicitWidth: caption.implicitWidth + spr(17.6) + shownValue.implicitWidth
                        width: texts.width
                        height: caption.implicitHeight
                        onImplicitWidthChanged: texts.widest = Math.max(texts.widest, implicitWidth)
                        Component.onCompleted: texts.widest = Math.max(texts.widest, implicitWidth)

                        TextBase {
                            id: caption
                            text: modelData[0]
                        }
                        TextBase {
                            id: shownValue
                            anchors.right: parent.right
                            objectName: "signalDetailValue"
                            text: modelData[1]
                        }
                    }
                }
                TextBase {
                    width: texts.width
                    wrapMode: Text.WordWrap
                    text: row.model.onRequest ? _(qsTr("This signal is sent upon request only.")) : row.model.notes
                    visible: text !== ""
                }
            }

            MiniChart {
                id: chart

                readonly property var values: row.model.fullCycleValues

                function refresh() {
                    if (row.inView)
                        samples = generateSamples(values || [], row.model.expectedCycle, width)
                }

                objectName: "timingChart"
                x: texts.width + spr(12)
                width: 300
                height: 175
                visible: parent.charted
                expectedValue: row.model.expectedCycle
                backgroundColor: interfaceStyle.miniChartBackgroundColor
                baseLineColor: interfaceStyle.miniChartExpectedValueColor
                chartLineColor: interfaceStyle.miniChartValueColor
                gridLineColor: interfaceStyle.miniChartGridColor
                onValuesChanged: refresh()
                Component.onCompleted: refresh()

                Connections {
                    target: row
                    function onInViewChanged() { chart.refresh() }
                }

                TextBase {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: spr(3.2)
                    font.pixelSize: spr(12)
                    text: view.cycleUnit
                }
            }
        }
    }
}
