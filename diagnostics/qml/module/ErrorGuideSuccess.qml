import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

ErrorGuideScreen {
    id: screen

    screenId: ScreenId.ErrorGuideSuccess
    title: _(qsTr("Troubleshooting results"))
    statusText: _(qsTr("Thank you for using the Valkorn Diagnostics Application"))
    headerColor: interfaceStyle.errorGuideSuccessHeaderColor
    headerTextColor: interfaceStyle.errorGuideSuccessHeaderTextColor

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

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: spr(68.8)
            height: width
            radius: width / 2
            color: interfaceStyle.goodStatusColor

            ColorizedImage {
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: width
                sourceSize: Qt.size(width, height)
                color: interfaceStyle.goodStatusTextColor
                source: asset("icons/resultok.png")
            }
        }

        TextBase {
            objectName: "resultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.bold: true
            text: _(qsTr("All issues seem to be resolved!"))
        }
    }
}
