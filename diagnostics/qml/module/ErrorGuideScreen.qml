import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The common frame of the error guide's steps: the right half carries a header with the
// step, the left half is left to the window's drawings panel.
ApplicationScreen {
    id: screen

    property string diagnosticsFocus
    property string diagnosticsStep: title
    property color headerColor: interfaceStyle.errorGuideNeutralHeaderColor
    property color headerTextColor: interfaceStyle.errorGuideNeutralHeaderTextColor
    readonly property real headerHeight: header.height
    property real headerOpacity: 1
    property bool hugeHeader: true
    // The window's drawings panel; absent in a window that has none.
    readonly property var drawings: typeof schematicDrawings !== "undefined" ? schematicDrawings : null
    readonly property bool vehicleConnected: DtsClient.deviceId !== ""
    readonly property real halfWidth: width / 2
    // The drawings end left of the back button: the panel lies over the screens and would
    // take the button's clicks, and a wide drawing would hide it.
    readonly property real drawingsWidth: backButton.x - spr(13.6)

    property SchematicOptions schematicOptions: SchematicOptions {
        visible: true
        hasFeatureSelector: true
        interactive: !screen.drawings || !screen.drawings.currentFeature
        sideBySideLayout: false
        width: screen.drawingsWidth
        height: screen.height
    }

    // The area under the header in the right half, where each step puts its content.
    readonly property real contentX: width / 2 + spr(13.6)
    readonly property real contentY: header.height + spr(13.6)
    readonly property real contentWidth: width / 2 - 2 * spr(13.6)
    readonly property real contentHeight: height - header.height - spr(13.6)

    Column {
        id: header
        x: screen.width / 2
        width: screen.width / 2 - 1
        opacity: screen.headerOpacity
        visible: opacity > 0

        Rectangle {
            width: parent.width
            height: spr(92.8)
            visible: screen.hugeHeader
            color: interfaceStyle.errorGuideUpperHeaderColor

            TextBase {
                objectName: "headerTitle"
                x: spr(27.2)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                elide: Text.ElideRight
                font.pixelSize: spr(27.2)
                color: interfaceStyle.errorGuideUpperHeaderTextColor
                text: screen.title
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            visible: screen.hugeHeader
            color: interfaceStyle.errorGuideUpperSeparatorColor
        }

        Rectangle {
            width: parent.width
            height: spr(92.8)
            color: interfaceStyle.brightHeaderColor

            Rectangle {
                width: 8
                height: 80
                anchors.verticalCenter: parent.verticalCenter
                color: screen.headerColor
            }

            Column {
                x: spr(27.2)
                width: parent.width - x - spr(13.6)
                anchors.verticalCenter: parent.verticalCenter

                TextBase {
                    objectName: "diagnosticsFocus"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: spr(20.4)
                    color: screen.headerTextColor
                    text: screen.diagnosticsFocus
                    visible: text !== ""
                }
                TextBase {
                    objectName: "diagnosticsStep"
                    width: parent.width
                    elide: Text.ElideRight
                    color: screen.headerTextColor
                    text: screen.diagnosticsStep
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: interfaceStyle.brightHeaderSeparatorColor
        }
    }

    Rectangle {
        x: header.x
        width: 1
        height: header.height
        opacity: header.opacity
        color: interfaceStyle.brightHeaderSeparatorColor
    }

    ImageButton {
        id: backButton
        objectName: "backButton"
        x: header.x - spr(13.6) - width
        y: (screen.hugeHeader ? spr(92.8) : header.height) / 2 - height / 2
        opacity: header.opacity
        enabled: opacity > 0
        imageSource: asset("icons/backarrow.png")
        imageColor: interfaceStyle.textColor
        onActivated: Navigator.goBack()
    }
}
