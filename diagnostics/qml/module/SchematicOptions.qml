import QtQml 2.15

// What a screen asks of the drawings panel beside it; a screen without options visible has
// no panel.
QtObject {
    property bool interactive: true
    property bool hasIssueSelector: false
    property bool hasFeatureSelector: false
    property bool scaleCurrentFeature: false
    property bool rearViewVisible: true
    property real width: 0
    property real height: 0
    property real spacing: inch(0.39)
    property bool sideBySideLayout: false
    property bool visible: false
}
