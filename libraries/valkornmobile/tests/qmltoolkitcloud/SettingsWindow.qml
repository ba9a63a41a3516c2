import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Cloud 1.0

// The settings screen in the application shell, with an issue report dialog.
ValkornWindow {
    id: window

    readonly property alias settings: settings
    readonly property alias statusArea: statusArea
    readonly property alias reportDialog: reportDialog
    property int privacyRequests: 0

    visible: true
    width: 600
    height: 900

    ApplicationScope {
        anchors.fill: parent
        focus: true
        activeFocusItem: window.activeFocusItem

        ApplicationHeader {
            id: header
            width: parent.width
            title: Navigator.currentScreenItem ? Navigator.currentScreenItem.title : ""
        }

        Settings {
            id: settings
            anchors.top: header.bottom
            anchors.bottom: statusArea.top
            width: parent.width
            screenId: 1
            hasPrivacyStatement: true
            bugReportDialog: reportDialog
            onPrivacyStatementRequested: ++window.privacyRequests
            customDeveloperOptions: [
                DeveloperOption {
                    label: "Vehicle data source"
                    DeveloperOptionChoice { dataTag: 0; isCurrent: true; label: "Bus"; hint: "live" }
                    DeveloperOptionChoice { dataTag: 1; isCurrent: false; label: "File" }
                },
                DeveloperOption {
                    label: "Trace level"
                    secondary: true
                    DeveloperOptionChoice { dataTag: 0; isCurrent: false; label: "Low" }
                    DeveloperOptionChoice { dataTag: 1; isCurrent: true; label: "High" }
                }
            ]
            developerOptionsGrid.discoveryPlugins: ({
                mockup: pluginStandIn
            })
        }

        StatusArea {
            id: statusArea
            anchors.bottom: parent.bottom
            width: parent.width
            logoVisible: true
        }
    }

    QtObject {
        id: pluginStandIn
        objectName: "mockup"
        property string shortId: "Mockup"
        property bool enabled: true
        property int deviceCount: 2
        function refresh() {}
    }

    BugReportDialog {
        id: reportDialog
        minimumSize: minimumDialogSize()
        maximumSize: maximumDialogSize()
        greaterSize: greaterDialogSize()
        customerId: "ACME 42"
    }
}
