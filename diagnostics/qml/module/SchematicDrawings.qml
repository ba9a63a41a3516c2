import QtQuick 2.15
import QtQml.Models 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The body's drawings and its remote control, beside whichever screen asks for them through
// its schematic options; it slides in and out with that screen. It keeps the current feature
// and the current issue, which every screen beside it shares.
Item {
    id: panel

    property int currentDrawingIndex: -1
    property int previousDrawingIndex: -1
    property Feature currentFeature: null
    property KnownIssue currentIssue: null
    // The structure overview, whose error-guide action a click on a drawing triggers.
    property Item structureOverview: null

    readonly property int selectionMode: pages.currentIndex
    readonly property bool interactive: options.hasFeatureSelector
    readonly property int zoomAnimationDuration: orvoControlDrawing.zoomAnimationDuration

    readonly property Item _current: Navigator.currentScreenItem
    readonly property Item _previous: Navigator.previousScreenItem
    readonly property bool _currentHasOptions: !!_current && !!_current.schematicOptions && _current.schematicOptions.visible
    readonly property bool _previousHasOptions: !!_previous && !!_previous.schematicOptions && _previous.schematicOptions.visible
    readonly property Item target: _currentHasOptions ? _current : _previousHasOptions ? _previous : null
    readonly property bool transitionNeeded: _currentHasOptions !== _previousHasOptions
    readonly property SchematicOptions options: target ? target.schematicOptions : defaultOptions
    readonly property bool sideBySide: options.sideBySideLayout
    readonly property real rowSpacing: options.spacing
    readonly property real rowHeight: Math.max(0, (height - 3 * rowSpacing) / 2)
    readonly property alias issueSensorModel: issueSensors
    readonly property alias vehicleDrawings: vehicleDrawings
    readonly property alias orvoControlDrawing: orvoControlDrawing
    readonly property int _slideDuration: Navigator.runningTransitionDuration / 2

    function selectFeature(feature, drawingIndex) {
        previousDrawingIndex = currentDrawingIndex
        currentFeature = feature || null
        currentDrawingIndex = feature ? (drawingIndex === undefined ? -1 : drawingIndex) : -1
    }

    function swipeLeft() {
        if (!pages.interactive || pages.currentIndex <= 0)
            return false
        pages.currentIndex -= 1
        return true
    }

    function swipeRight() {
        if (!pages.interactive || pages.currentIndex >= pages.count - 1)
            return false
        pages.currentIndex += 1
        return true
    }

    // Where the overview lets a click on a drawing start the guide, and where a current issue
    // or drawing lets a click anywhere go back.
    function handleBackgroundClick() {
        if (options.interactive)
            return false
        if (currentIssue || currentDrawingIndex >= 0) {
            Navigator.goBack()
            return true
        }
        if (structureOverview && structureOverview.enabled && structureOverview.errorGuideAction) {
            structureOverview.errorGuideAction.trigger(panel)
            return true
        }
        return false
    }

    x: target && target.enabled ? spr(17.6) : -width
    width: Math.max(0, options.width - spr(17.6))
    height: options.height
    visible: (!!target && target === _current) || Navigator.transitionActive

    Behavior on x { NumberAnimation { duration: panel._slideDuration; easing.type: Easing.OutCubic } }
    Behavior on width { NumberAnimation { duration: panel._slideDuration; easing.type: Easing.OutCubic } }

    SchematicOptions {
        id: defaultOptions
    }

    IssueSensorModel {
        id: issueSensors
        currentIssue: panel.currentIssue
    }

    MouseArea {
        anchors.fill: parent
        onClicked: panel.handleBackgroundClick()
    }

    ListView {
        id: pages

        readonly property int wantedPage: panel.interactive ? ProfileService.schematicsPage
                                                            : panel.currentFeature ? ProfileService.OrvoControlPage
                                                                                   : ProfileService.VehicleDrawingsPage

        anchors.fill: parent
        // The page dots stand below the drawings, not on the remote control's edge.
        anchors.bottomMargin: pageDots.visible ? pageDots.height + inch(0.06) : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: panel.sideBySide ? ListView.NoHighlightRange : ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        interactive: panel.options.interactive && !panel.sideBySide
        boundsBehavior: Flickable.StopAtBounds
        clip: !panel.sideBySide
        currentIndex: wantedPage
        model: ObjectModel {
            SchematicVehicleDrawings {
                id: vehicleDrawings
                objectName: "vehicleDrawings"
                drawings: panel
                width: panel.sideBySide ? panel.width * 2 / 3 : panel.width
                height: panel.height
            }
            SchematicOrvoControlDrawing {
                id: orvoControlDrawing
                objectName: "orvoControlDrawing"
                drawings: panel
                width: panel.sideBySide ? panel.width / 3 : panel.width
                height: pages.height
            }
        }

        onWantedPageChanged: currentIndex = wantedPage
        onCurrentIndexChanged: {
            if (panel.interactive && ProfileService.schematicsPage !== currentIndex)
                ProfileService.schematicsPage = currentIndex
        }
    }

    Row {
        id: pageDots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: inch(0.06)
        visible: panel.interactive && !panel.sideBySide

        Repeater {
            model: pages.count
            Rectangle {
                width: 2 * inch(0.03)
                height: width
                radius: width / 2
                color: interfaceStyle.textColor
                // The other page's dot says that there is one: a mark, at 3:1 in either style.
                opacity: index === pages.currentIndex ? 1 : 0.5
            }
        }
    }
}
