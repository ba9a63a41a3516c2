import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// The guide found no solution: the call button leads to the map of the maker's partners.
ErrorGuideScreen {
    id: screen

    readonly property alias callAction: callAction

    screenId: ScreenId.ErrorGuideFailure
    title: _(qsTr("Troubleshooting results"))
    statusText: _(qsTr("Click on the icon to contact Valkorn."))
    headerColor: interfaceStyle.errorGuideFailureHeaderColor
    headerTextColor: interfaceStyle.errorGuideFailureHeaderTextColor

    floatingActions: [
        ValkornAction {
            id: callAction
            objectName: "callAction"
            iconSource: asset("icons/callbutton.png")
            onTriggered: Navigator.selectScreen(ScreenId.PartnerMap)
        }
    ]

    schematicOptions: SchematicOptions {
        visible: true
        hasIssueSelector: true
        interactive: true
        spacing: spr(27.2)
        width: screen.drawingsWidth
        height: screen.height
    }

    Column {
        x: screen.contentX
        y: screen.contentY + spr(27.2)
        width: screen.contentWidth
        spacing: spr(17.6)

        // The picture is a white drawing: tinted, it shows on the bright window too.
        ColorizedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: spr(68.8)
            height: width
            sourceSize: Qt.size(width, height)
            color: interfaceStyle.warningStatusColor
            source: asset("icons/resultwarning.png")
        }

        TextBase {
            objectName: "resultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.bold: true
            text: _(qsTr("We can't solve your problem at the moment."))
        }

        TextBase {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: _(qsTr("Please contact Valkorn as soon as possible!"))
        }
    }
}
