import QtQuick 2.15
import QtQml.Models 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The live readings of the connected unit on two pages, filtered by the window's filter
// bar; while shown, the unit is asked again 10 ms after each answer.
ApplicationScreen {
    id: screen

    property bool accentVisible: true
    property bool pagedLayout: true
    readonly property bool fastQueryMode: true
    property bool debugRegions: false
    property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    readonly property var filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null

    screenId: ScreenId.Readings
    title: _(qsTr("Readings"))
    filteringSupported: true

    ObjectModel {
        id: pages

        ReadingsSensors {
            objectName: "internalStatus"
            title: _(qsTr("Internal Status"))
            width: pageList.pageWidth
            height: pageList.height
            groups: screen.vehicleModel ? screen.vehicleModel.generalReadings : []
            filterRegExp: screen.filterRegExp
            debugRegions: screen.debugRegions
        }
        ReadingsSensors {
            objectName: "externalStatus"
            title: _(qsTr("External Status"))
            width: pageList.pageWidth
            height: pageList.height
            groups: screen.vehicleModel ? screen.vehicleModel.sensorReadings : []
            sensorKeyVisible: true
            filterRegExp: screen.filterRegExp
            debugRegions: screen.debugRegions
        }
    }

    Row {
        id: tabs
        width: parent.width
        height: spr(48)

        Repeater {
            model: pages.count
            delegate: Rectangle {
                required property int index
                width: tabs.width / pages.count
                height: tabs.height
                color: interfaceStyle.brightHeaderColor

                TextBase {
                    anchors.centerIn: parent
                    // The band starts at the window's top, where the window controls and the
                    // status tags lie over it at its right: the titles stand below their
                    // middle, as the other screens' headers do.
                    anchors.verticalCenterOffset: typeof windowControls !== "undefined" && windowControls
                                                  ? windowControls.height / 2 : 0
                    text: pages.get(index).title
                    font.bold: true
                    textColor: interfaceStyle.brightHeaderTextColor
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 3
                    color: interfaceStyle.brightHeaderAccentColor
                    visible: screen.accentVisible && pageList.currentIndex === index
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: screen.pagedLayout
                    onClicked: pageList.currentIndex = index
                }
            }
        }
    }

    ListView {
        id: pageList
        readonly property real pageWidth: screen.pagedLayout ? width : width / pages.count
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        model: pages
        interactive: screen.pagedLayout
        snapMode: ListView.SnapOneItem
        highlightRangeMode: screen.pagedLayout ? ListView.StrictlyEnforceRange : ListView.NoHighlightRange
        highlightMoveDuration: 600
        clip: true
    }

    Rectangle {
        visible: !screen.pagedLayout
        x: pageList.pageWidth - 1
        anchors.top: pageList.top
        anchors.bottom: pageList.bottom
        width: 2
        color: interfaceStyle.darkSeparatorColor
    }
}
