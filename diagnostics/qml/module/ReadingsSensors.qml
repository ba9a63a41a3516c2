import QtQuick 2.15
import Valkorn.Mobile 1.0

// One page of sensor groups, each in a titled box; a group shows while it is available and
// the filter leaves it a sensor.
ReadingsPage {
    id: page

    property var groups: []
    property bool sensorKeyVisible: false
    property var filterRegExp: null
    property bool debugRegions: false
    readonly property int shownGroupCount: {
        let count = 0
        for (let i = 0; i < groupRepeater.count; ++i) {
            const item = groupRepeater.itemAt(i)
            if (item && item.shown)
                ++count
        }
        return count
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            page.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.height + 2 * spr(16)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: spr(24)
            y: spr(16)
            width: flickable.width - 2 * spr(24)
            spacing: spr(24)
            opacity: page.shownGroupCount > 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
            move: Transition { NumberAnimation { properties: "y"; duration: 300 } }

            Repeater {
                id: groupRepeater
                model: page.groups
                delegate: TitledRectangle {
                    id: box
                    required property var modelData
                    readonly property bool shown: !!modelData && modelData.available && !!contentItem
                                                  && contentItem.availableSensorCount > 0

                    objectName: "sensorGroup"
                    width: column.width
                    title: modelData ? modelData.name : ""
                    visible: shown
                    content: ReadingsView {
                        width: box.contentWidth
                        model: box.modelData ? box.modelData.sensors : []
                        sensorKeyVisible: page.sensorKeyVisible
                        filterRegExp: page.filterRegExp
                        debugRegions: page.debugRegions
                    }
                }
            }
        }
    }

    TextBase {
        objectName: "noReadingsText"
        anchors.centerIn: parent
        width: parent.width - 2 * spr(36.8)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: _(qsTr("No sensor readings have been received yet."))
        opacity: 1 - column.opacity
        visible: opacity > 0
    }

    ScrollIndicator {
        anchors.right: parent.right
        height: parent.height
        flickable: flickable
        rowHeight: spr(64)
    }
}
