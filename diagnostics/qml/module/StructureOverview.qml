import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// Where a diagnostics connection opens: the body's drawings on the left, the vehicle's status
// on the right, and in its place, while an issue is current, that issue with its sensors.
ApplicationScreen {
    id: screen

    // The drawings panel of the window, which this screen shares with the error guide.
    property Item drawings: null
    readonly property Action errorGuideAction: floatingActions[0]
    readonly property Action troubleshootAction: floatingActions[1]
    readonly property var sensors: DtsClient.deviceId !== "" ? ProfileService.vehicleModel.sensors : null
    readonly property KnownIssue currentIssue: drawings ? drawings.currentIssue : null
    readonly property real statusPanelWidth: spr(320)
    readonly property alias vehicleStatus: statusPanel
    property real _entryDelay: 0
    property real _entryValue: 0

    readonly property SchematicOptions schematicOptions: SchematicOptions {
        hasIssueSelector: true
        hasFeatureSelector: true
        interactive: false
        sideBySideLayout: true
        spacing: spr(27.2)
        visible: true
        width: screen.width - (screen.statusPanelWidth + 2 * spr(13.6))
        height: screen.height
    }

    // The guide starts from the body's features; a body whose model names none (the asphalt
    // tipper, the municipal body) would send the user to an empty guide.
    readonly property bool guideKnowsFeatures: {
        const model = DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
        return !model || model.features.length > 0
    }
    readonly property bool _guideOffered: hasErrorGuide && guideKnowsFeatures

    title: _(qsTr("Structure Overview"))
    statusText: {
        if (!hasErrorGuide)
            return ""
        if (currentIssue)
            return _(qsTr("Press anywhere on the screen to exit or\nError Diagnostics Guide to continue"))
        if (!guideKnowsFeatures) {
            return statusPanel.issueCount > 0
                    ? _(qsTr("Errors found, press an error to see it.\nThe error guide knows no functions of this body yet."))
                    : _(qsTr("No errors found.\nThe error guide knows no functions of this body yet."))
        }
        if (statusPanel.issueCount > 0)
            return _(qsTr("Errors found, press error area or\nError Diagnostics Guide to continue"))
        return _(qsTr("No errors found, press\nError Diagnostics Guide to continue"))
    }

    floatingActions: [
        ValkornAction {
            objectName: "errorGuideAction"
            iconSource: asset("icons/overviewguide.png")
            enabled: !screen.currentIssue && screen._guideOffered
            onTriggered: Navigator.selectScreen(ScreenId.ErrorGuide)
        },
        ValkornAction {
            objectName: "troubleshootAction"
            iconSource: asset("icons/overviewtroubleshot.png")
            enabled: !!screen.currentIssue && hasErrorGuide
            onTriggered: Navigator.selectScreen(ScreenId.ErrorGuideManualTests, {"issue": screen.currentIssue})
        }
    ]

    Navigator.onCurrentScreenChanged: {
        if (currentScreen !== ScreenId.StructureOverview && currentScreen !== ScreenId.StructureOverviewWithIssue)
            return
        if (!drawings)
            return
        drawings.currentIssue = details.issue || null
        drawings.selectFeature(null)
    }

    // Coming back from the guide, the panel waits until the drawings have settled.
    onEnabledChanged: {
        entry.stop()
        if (!enabled) {
            _entryValue = 0
            return
        }
        _entryDelay = Navigator.previousScreen === ScreenId.ErrorGuide ? 1.5 * Navigator.runningTransitionDuration : 0
        entry.start()
    }
    Component.onCompleted: _entryValue = enabled ? 1 : 0

    SequentialAnimation {
        id: entry
        PauseAnimation { duration: screen._entryDelay }
        NumberAnimation {
            target: screen
            property: "_entryValue"
            to: 1
            duration: Math.max(1, Navigator.runningTransitionDuration)
            easing.type: Easing.OutCubic
        }
    }

    VehicleStatus {
        id: statusPanel
        objectName: "vehicleStatus"
        orientation: Qt.Vertical
        width: screen.statusPanelWidth
        y: spr(48)
        height: screen.height - y - spr(13.6)
        x: screen.width - (width + spr(17.6)) * screen._entryValue
        opacity: screen.currentIssue ? 0 : 1
        enabled: !screen.currentIssue
        focus: true
        Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutCubic } }
    }

    // The current issue in the status panel's place.
    Column {
        id: issueColumn
        objectName: "issueColumn"
        x: statusPanel.x
        y: statusPanel.y
        width: statusPanel.width
        spacing: spr(12)
        opacity: 1 - statusPanel.opacity
        visible: opacity > 0

        Row {
            spacing: spr(8)
            width: parent.width

            ImageButton {
                id: backButton
                anchors.verticalCenter: parent.verticalCenter
                imageSource: asset("icons/backarrow.png")
                onActivated: Navigator.goBack()
            }

            TextBase {
                objectName: "issueLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - backButton.width - parent.spacing
                wrapMode: Text.Wrap
                font.bold: true
                textFormat: Text.PlainText
                text: screen.currentIssue ? screen.currentIssue.label : ""
            }
        }

        TextLight {
            objectName: "issueDescription"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: screen.currentIssue ? screen.currentIssue.description : ""
        }

        TextLight {
            width: parent.width
            visible: issueSensors.availableSensorCount > 0
            text: _(qsTr("Sensors related to this issue:"))
        }

        ReadingsView {
            id: issueSensors
            objectName: "issueSensors"
            width: parent.width
            sortKeyColumnVisible: false
            model: screen.currentIssue ? screen.currentIssue.sensors : []
        }
    }
}
