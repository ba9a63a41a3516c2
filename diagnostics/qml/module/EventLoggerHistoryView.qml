import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl.EventLogger 1.0

// The control unit's recent events, newest last; a row opened asks for its source event.
ListView {
    id: view

    property var filterRegExp: null

    signal requestSourceEventLoading(var eventKey)

    function isAccepted(category, name, description) {
        if (!filterRegExp)
            return true
        return [category, name, description].some(function (text) { return !!text && filterRegExp.test(text) })
    }

    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    opacity: count > 0 ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    onCurrentItemChanged: {
        if (!currentItem || currentItem.model.sourceEventStatus === SourceEventStatus.Ready)
            return
        requestSourceEventLoading(currentItem.model.eventKey)
    }

    delegate: ListViewRow {
        id: row

        objectName: "historyRow"
        iconMode: ExpanderIcon.TextIconMode
        iconSource: model.sourceIconName || ""
        title: "<small>%1</small><br>%2".replace("%1", model.sourceCategoryName || "").replace("%2", model.sourceEventName || "")
        titleTextFormat: Text.RichText
        isAcceptedByFilter: view.isAccepted(model.sourceCategoryName, model.sourceEventName, model.sourceDescriptionText)
        detailAreaHeight: detailItem ? detailItem.implicitHeight : 0

        detailDelegate: EventLoggerHistoryViewSourceContent {
            status: row.model.sourceEventStatus
            timestamp: row.model.sourceTimestamp
            timestampUnit: row.model.sourceTimestampUnit || ""
            eventCounter: row.model.sourceEventCounter
            descriptionText: row.model.sourceDescriptionText || ""
            record: row.model.sourceData
        }
    }
}
