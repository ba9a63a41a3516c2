import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// A box with a title (and the status of its known issue, when it has one) above a content.
Item {
    id: box

    property string title
    property KnownIssue knownIssue: null
    property int status: knownIssue ? knownIssue.status : Status.Unknown
    property Component content: null
    readonly property alias contentItem: loader.item
    readonly property real contentWidth: width - leftPadding - rightPadding
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding

    implicitHeight: column.height + topPadding + bottomPadding

    Column {
        id: column
        x: box.leftPadding
        y: box.topPadding
        width: box.contentWidth
        spacing: spr(11.2)

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, circle.visible ? circle.height : 0)

            TextBase {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (circle.visible ? circle.width + spr(8) : 0)
                // On two lines where one is too short (a small window, a long language): the
                // end of a title tells one box from another.
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: box.title
            }

            StatusCircle {
                id: circle
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 2 * spr(16)
                height: width
                status: box.status
                visible: box.status !== Status.Unknown
            }
        }

        Loader {
            id: loader
            width: parent.width
            sourceComponent: box.content
        }
    }
}
