import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.EventLogger 1.0
import Valkorn.Diagnostics 1.0

// The recent events of the connected unit's event logger, each opening to its source event.
ApplicationScreen {
    id: screen

    readonly property bool idle: EventLoggerService.state === ServiceState.Disconnected
                                 || EventLoggerService.state === ServiceState.Ready
    readonly property alias historyView: historyView

    screenId: ScreenId.EventLogger
    title: _(qsTr("Event Logger"))
    filteringSupported: true
    statusText: idle ? "" : _(qsTr("Updating the event log..."))
    showProgressBar: EventLoggerService.progress >= 0
    currentProgress: Math.max(0, EventLoggerService.progress)

    // Opened again, no row is open: a source that could not be read is asked for anew.
    onEnabledChanged: {
        if (enabled)
            historyView.currentIndex = -1
    }

    TabHeader {
        id: header
        width: parent.width
        interactive: false
        model: [{"title": _(qsTr("Recent events"))}]
    }

    EventLoggerHistoryView {
        id: historyView
        objectName: "historyView"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: EventLoggerService.historyEventModel
        filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null
        onRequestSourceEventLoading: EventLoggerService.readHistoryEventSource(eventKey)
    }

    TextFallback {
        target: historyView
        text: _(qsTr("No events found."))
    }

    ProgressIndicator {
        objectName: "updatingIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: spr(9.6)
        opacity: !screen.idle && !screen.showProgressBar ? 1 : 0
        visible: opacity > 0
        running: visible
        Behavior on opacity { NumberAnimation { duration: 900 } }
    }
}
