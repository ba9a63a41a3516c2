import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl.EventLogger 1.0

// The source event of one history entry, by how far its reading has come.
Item {
    id: content

    required property int status
    property var timestamp
    property string timestampUnit
    property var eventCounter
    property string descriptionText
    property var record: null

    implicitHeight: {
        switch (status) {
        case SourceEventStatus.Ready: return grid.implicitHeight
        case SourceEventStatus.NotLoaded: return indicator.implicitHeight
        }
        return message.implicitHeight
    }

    component Fading: NumberAnimation { duration: 900 }

    ProgressIndicator {
        id: indicator
        objectName: "sourceLoading"
        opacity: content.status === SourceEventStatus.NotLoaded ? 1 : 0
        visible: opacity > 0
        running: visible
        Behavior on opacity { Fading {} }
    }

    TextBase {
        id: message
        objectName: "sourceMessage"
        width: content.width
        wrapMode: Text.WordWrap
        opacity: content.status === SourceEventStatus.Unavailable || content.status === SourceEventStatus.FailedToLoad ? 1 : 0
        visible: opacity > 0
        text: content.status === SourceEventStatus.Unavailable
              ? _(qsTr("The source event does not exist anymore."))
              : content.status === SourceEventStatus.FailedToLoad
                ? _(qsTr("Could not read the source event. Please reopen this screen to retry.")) : ""
        Behavior on opacity { Fading {} }
    }

    Column {
        id: grid
        objectName: "sourceRecord"
        width: content.width
        spacing: spr(4.8)
        opacity: content.status === SourceEventStatus.Ready ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { Fading {} }

        Grid {
            columns: 3
            columnSpacing: spr(17.6)
            rowSpacing: spr(4.8)

            TextBase { text: _(qsTr("Timestamp")) }
            TextBase {
                objectName: "sourceTimestamp"
                text: content.timestamp === undefined || content.timestamp === null ? "" : String(content.timestamp)
            }
            TextBase { text: content.timestampUnit }
            TextBase { text: _(qsTr("Event count")) }
            TextBase {
                objectName: "sourceCounter"
                text: content.eventCounter === undefined || content.eventCounter === null ? "" : String(content.eventCounter)
            }
            Item { width: 1; height: 1 }
        }
        TextBase {
            objectName: "sourceDescription"
            width: grid.width
            wrapMode: Text.WordWrap
            // The event database's texts are looked up in its own catalogue context.
            text: _(qsTranslate("EventDatabase", content.descriptionText))
        }
        DataDescriptionFormatView {
            id: recordView
            objectName: "sourceData"
            width: grid.width
            height: implicitHeight
            // Given once the view is complete: it logs each model it takes.
            Component.onCompleted: model = Qt.binding(function () {
                return content.status === SourceEventStatus.Ready ? content.record : null
            })
        }
    }
}
