import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The guide's first step: the user picks a feature on the drawings and sees its functions
// with what blocks them; a function's arrow starts its manual tests.
ErrorGuideScreen {
    id: screen

    readonly property var currentFeature: drawings ? drawings.currentFeature : null
    // The drawings zoom onto the chosen feature first; the list waits for that.
    readonly property int zoomDelay: drawings && drawings.zoomAnimationDuration !== undefined
                                     ? drawings.zoomAnimationDuration : 450
    property bool _zoomDone: false

    screenId: ScreenId.ErrorGuide
    title: _(qsTr("Troubleshooting"))
    diagnosticsStep: currentFeature ? currentFeature.label : ""
    headerOpacity: currentFeature ? 1 : 0
    // The connected body's model names no feature: there is nothing to tap.
    readonly property bool knowsNoFeatures: {
        const model = DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
        return !!model && model.features.length === 0
    }

    statusText: !currentFeature ? (knowsNoFeatures ? _(qsTr("The error guide knows no functions of this body yet."))
                                                   : _(qsTr("Tap the function that is not working correctly.")))
              : functionList.count > 0 ? _(qsTr("Tap items for more information\nor arrow to initiate troubleshooting."))
              : _(qsTr("Tap outside to go back."))

    schematicOptions: SchematicOptions {
        visible: true
        hasFeatureSelector: true
        hasIssueSelector: true
        interactive: !!screen.currentFeature
        sideBySideLayout: !screen.currentFeature
        spacing: spr(27.2)
        width: screen.currentFeature ? screen.drawingsWidth : screen.width - (spr(320) + 2 * spr(13.6))
        height: screen.height
    }

    onCurrentFeatureChanged: {
        functionList.currentIndex = -1
        _zoomDone = false
        if (currentFeature)
            zoomTimer.restart()
    }

    Navigator.onCurrentScreenChanged: {
        if (Navigator.currentScreenItem !== screen)
            return
        functionList.currentIndex = -1
        if (!screen.drawings)
            return
        screen.drawings.currentIssue = null
        // Landscape: no drawing row is made current.
        screen.drawings.selectFeature(details && details.feature ? details.feature : null, -1)
    }

    Timer {
        id: zoomTimer
        interval: screen.zoomDelay
        onTriggered: screen._zoomDone = true
    }

    ValkornListView {
        id: functionList
        objectName: "functionList"
        x: screen.contentX
        y: screen.contentY
        width: screen.contentWidth
        height: screen.contentHeight
        clip: true
        currentIndex: -1
        model: screen.currentFeature ? screen.currentFeature.functions : []
        onModelChanged: currentIndex = -1
        opacity: screen.currentFeature && screen._zoomDone ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: functionList.opacity > 0 ? 0 : 300 } }

        delegate: InstructiveRow {
            id: row
            required property var modelData
            readonly property var blockers: {
                if (!modelData || !modelData.isCurrentlyBlocked)
                    return []
                const entries = []
                // The rows list features before a feature is chosen: they name no blockers.
                const sensors = modelData.currentlyBlockingSensors || []
                for (let i = 0; i < sensors.length; ++i)
                    entries.push({"sensor": sensors[i], "issue": null})
                const issues = modelData.currentlyBlockingIssues || []
                for (let i = 0; i < issues.length; ++i) {
                    if (issues[i].status >= Status.Warning)
                        entries.push({"sensor": null, "issue": issues[i]})
                }
                return entries
            }

            objectName: "functionRow"
            instructable: modelData
            iconSource: modelData ? modelData.iconSource : ""
            dashboardVisible: blockers.length > 0
            actionDelegate: ImageButton {
                objectName: "functionAction"
                imageSource: asset("icons/troubleshotarrow.png")
                imageColor: row.modelData && row.modelData.isCurrentlyBlocked ? interfaceStyle.warningStatusColor
                                                                               : interfaceStyle.valkornActionColor
                onActivated: Navigator.selectScreen(ScreenId.ErrorGuideManualTests, {"vehicleFunction": row.modelData})
            }
            dashboardDelegate: ListView {
                orientation: ListView.Horizontal
                spacing: spr(9.6)
                clip: true
                model: row.blockers
                delegate: Row {
                    required property var modelData
                    height: ListView.view ? ListView.view.height : 0
                    spacing: spr(4.8)
                    ImageBase {
                        anchors.verticalCenter: parent.verticalCenter
                        imageSize: spr(19.2)
                        width: imageSize
                        height: imageSize
                        source: modelData.issue ? asset("icons/trouble_log.png")
                              : modelData.sensor.iconSource
                        visible: source != ""
                    }
                    TextBase {
                        objectName: "blockerLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, spr(96))
                        elide: Text.ElideRight
                        font.pixelSize: spr(11.2)
                        color: modelData.sensor ? interfaceStyle.warningTextColor : interfaceStyle.textColor
                        text: modelData.issue ? modelData.issue.label
                            : modelData.sensor.label || modelData.sensor.key
                    }
                }
            }
        }
    }

    TextBase {
        objectName: "noFunctionsText"
        x: screen.contentX
        y: screen.contentY
        width: screen.contentWidth
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: _(qsTr("No errors detected for the selected function and no further diagnostics are known."))
        opacity: screen.currentFeature && screen._zoomDone && functionList.count === 0 ? 1 : 0
        visible: opacity > 0
    }
}
