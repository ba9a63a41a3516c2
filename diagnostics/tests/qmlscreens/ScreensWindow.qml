import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// A landscape window that holds the diagnostics screens the way the program's window does,
// with a stand-in for the window's drawings panel: the screens reach it by its name.
ValkornWindow {
    id: window

    // Off for tests of items that are no screens.
    property bool screensVisible: true
    readonly property alias scope: scope
    readonly property alias drawingsPanel: schematicDrawings
    readonly property alias errorGuide: errorGuide
    readonly property alias manualTests: manualTests
    readonly property alias suggestions: suggestions
    readonly property alias success: success
    readonly property alias failure: failure
    readonly property alias readings: readings
    readonly property alias checklist: checklist
    readonly property alias partnerMap: partnerMap
    readonly property alias genericAdviceDialog: genericAdviceDialog
    // The window's filter bar, which the shell provides.
    property string filterBarText
    readonly property var filterBarRegExp: filterBarText === "" ? null
        : new RegExp(filterBarText.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "i")

    // Made in this file's context, so they find the window's functions as screens do.
    function create(qml) {
        return Qt.createQmlObject("import QtQuick 2.15\nimport Valkorn.Mobile 1.0\nimport Valkorn.Diagnostics 1.0\n" + qml,
                                  window.contentItem, "ScreensWindow.create")
    }

    // The program's window: landscape, at the size of a small desktop screen.
    function defaultSize() {
        return Qt.size(1280, 800)
    }

    visible: true
    orientation: Qt.LandscapeOrientation

    ApplicationScope {
        id: scope
        anchors.fill: parent
        focus: true
        activeFocusItem: window.activeFocusItem
        visible: window.screensVisible

        Item {
            id: screens
            anchors.top: parent.top
            anchors.bottom: statusArea.top
            width: parent.width

            ErrorGuide { id: errorGuide; anchors.fill: parent }
            ErrorGuideManualTests { id: manualTests; anchors.fill: parent }
            ErrorGuideSuggestions { id: suggestions; anchors.fill: parent }
            ErrorGuideSuccess { id: success; anchors.fill: parent }
            ErrorGuideFailure { id: failure; anchors.fill: parent }
            Readings { id: readings; anchors.fill: parent; accentVisible: false; pagedLayout: false }
            DiagnosticsChecklist { id: checklist; anchors.fill: parent }
            // Drawn by the map provider that needs no network.
            PartnerMap { id: partnerMap; anchors.fill: parent; mapPlugins: ["itemsoverlay"] }
        }

        // What the screens use of the drawings panel: the current feature and issue.
        Rectangle {
            id: schematicDrawings
            property var currentFeature: null
            property var currentIssue: null
            readonly property int zoomAnimationDuration: 450
            function selectFeature(feature, drawingIndex) {
                currentFeature = feature || null
            }
            width: screens.width / 2 - spr(13.6)
            height: screens.height
            visible: !!Navigator.currentScreenItem && !!Navigator.currentScreenItem.schematicOptions
            color: "transparent"
            border.color: interfaceStyle.brightTextColor
            TextBase {
                anchors.centerIn: parent
                text: schematicDrawings.currentFeature ? "drawings: " + schematicDrawings.currentFeature.label : "drawings"
            }
        }

        StatusArea {
            id: statusArea
            anchors.bottom: parent.bottom
            width: parent.width
            isGuide: true
        }
    }

    GenericAdviceDialog {
        id: genericAdviceDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }
}
