import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// One page per function of the body with the sensors that can block it; the arrow goes
// round the pages.
ApplicationScreen {
    id: screen

    property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    readonly property var functions: {
        const found = []
        const features = vehicleModel ? vehicleModel.features : []
        for (let i = 0; i < features.length; ++i) {
            const list = features[i] ? features[i].functions : []
            for (let j = 0; j < list.length; ++j)
                found.push(list[j])
        }
        return found
    }
    readonly property int currentPage: pageList.count > 0 ? pageList.currentIndex + 1 : 0
    readonly property int pageCount: pageList.count
    readonly property alias nextAction: nextAction

    function sensorText(sensor) {
        const issue = vehicleModel ? vehicleModel.knownIssueForSensor(sensor) : null
        if (issue)
            return issue.description
        if (sensor.status === Status.Warning)
            return _(qsTr("This sensor reports a warning."))
        if (sensor.status === Status.Failing)
            return _(qsTr("This sensor reports an error."))
        return _(qsTr("This sensor's value seems valid."))
    }

    screenId: ScreenId.DiagnosticsChecklist
    title: _(qsTr("Checklist"))
    statusText: _(qsTr("Swipe left or press arrow to continue to next checklist page."))

    floatingActions: [
        ValkornAction {
            id: nextAction
            objectName: "nextPageAction"
            iconSource: asset("icons/troubleshotarrow.png")
            enabled: pageList.count > 0
            onTriggered: pageList.currentIndex = (pageList.currentIndex + 1) % pageList.count
        }
    ]

    ListView {
        id: pageList
        objectName: "checklistPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        keyNavigationEnabled: true
        focus: true
        clip: true
        model: screen.functions

        delegate: Item {
            id: page
            required property var modelData
            required property int index
            readonly property var sensors: {
                const list = []
                const blocking = modelData ? modelData.blockingSensors : []
                for (let i = 0; i < blocking.length; ++i)
                    list.push(blocking[i])
                return list.sort(function (a, b) { return a.index - b.index })
            }
            readonly property bool valid: {
                for (let i = 0; i < sensors.length; ++i) {
                    if (sensors[i].status >= Status.Warning)
                        return false
                }
                return true
            }

            objectName: "checklistPage"
            width: pageList.width
            height: pageList.height

            Rectangle {
                id: header
                width: parent.width
                height: spr(100)
                color: interfaceStyle.brightHeaderColor

                Rectangle {
                    objectName: "accentBar"
                    width: 8
                    height: 80
                    anchors.verticalCenter: parent.verticalCenter
                    color: page.valid && page.ListView.isCurrentItem ? interfaceStyle.goodStatusColor
                                                                     : interfaceStyle.warningStatusColor
                }

                Rectangle {
                    id: iconCircle
                    x: spr(27.2)
                    anchors.verticalCenter: parent.verticalCenter
                    width: spr(40)
                    height: width
                    radius: width / 2
                    color: interfaceStyle.checkListIconColor

                    ImageBase {
                        anchors.centerIn: parent
                        imageSize: parent.width * 0.6
                        width: imageSize
                        height: imageSize
                        source: page.modelData ? page.modelData.iconSource : ""
                    }
                }

                TextBase {
                    objectName: "functionTitle"
                    anchors.left: iconCircle.right
                    anchors.leftMargin: spr(17.6)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font.pixelSize: spr(20.8)
                    textColor: interfaceStyle.brightHeaderTextColor
                    text: page.modelData ? page.modelData.title : ""
                }
            }

            Rectangle {
                id: separator
                anchors.top: header.bottom
                width: parent.width
                height: 1
                color: interfaceStyle.brightHeaderSeparatorColor
            }

            TextBase {
                id: caption
                anchors.top: separator.bottom
                x: spr(27.2)
                height: 3 * spr(20.8)
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                text: _(qsTr("Related Sensors"))
            }

            Rectangle {
                id: captionSeparator
                anchors.top: caption.bottom
                width: parent.width
                height: 1
                color: interfaceStyle.darkSeparatorColor
            }

            ValkornListView {
                objectName: "sensorList"
                anchors.top: captionSeparator.bottom
                anchors.bottom: parent.bottom
                width: parent.width - spr(96)
                clip: true
                currentIndex: -1
                model: page.sensors
                delegate: InstructiveRow {
                    id: row
                    required property var modelData
                    objectName: "sensorRow"
                    instructable: ({"title": "%1. %2".arg(modelData.index).arg(modelData.longLabel),
                                    "instructions": {"text": screen.sensorText(modelData), "imageSource": ""}})
                    iconSource: modelData.iconSource
                    minimumCollapsedHeight: 2 * spr(28.8) + spr(9.6)
                    dashboardHeight: 0
                    detailAreaHeight: spr(28.8) + spr(41.6)
                    actionDelegate: StatusCircle {
                        status: row.modelData.status
                    }
                }
            }
        }
    }

    TextBase {
        objectName: "pageCounter"
        readonly property real size: spr(72)
        x: screen.width - width - spr(16)
        y: spr(100) + spr(16)
        width: size
        height: size
        rotation: -90
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.StyledText
        color: interfaceStyle.checkListPageTextColor
        text: "<b>%1</b>/%2".arg(screen.currentPage).arg(screen.pageCount)

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: width / 2
            color: interfaceStyle.checkListPageColor
        }
    }
}
