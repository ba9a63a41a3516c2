import QtQuick 2.15
import Valkorn.Mobile 1.0

// A titled box: the title with the status of its known issue, above a content item.
Column {
    id: box

    property string title
    property var knownIssue: null
    property int status: knownIssue ? knownIssue.status : Status.Unknown
    property Component content: null
    readonly property Item contentItem: loader.item
    readonly property real contentWidth: width - leftPadding - rightPadding

    spacing: spr(11.2)

    Row {
        spacing: spr(9.6)

        TextBase {
            objectName: "boxTitle"
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            text: box.title
        }

        StatusCircle {
            anchors.verticalCenter: parent.verticalCenter
            visible: box.status !== Status.Unknown
            status: box.status
            width: 2 * spr(16)
        }
    }

    Loader {
        id: loader
        width: box.contentWidth
        sourceComponent: box.content
    }
}
