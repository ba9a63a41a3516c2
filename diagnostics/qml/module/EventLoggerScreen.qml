import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.EventLogger 1.0
import Valkorn.Diagnostics 1.0

// The recent events of the connected unit's event logger, each opening to its source event.
ApplicationScreen {
    id: screen

    // A read that failed, or a unit whose logger speaks another version, is at rest too:
    // nothing more comes until the user asks again.
    readonly property bool failed: EventLoggerService.state === ServiceState.RequestFailed
    readonly property bool unsupported: EventLoggerService.state === ServiceState.NotSupportedProtocolVersion
    readonly property bool simulated: EventLoggerService.simulatedUnit
    // What the user reads of a failed read: that it failed, and why.
    readonly property string failureText: {
        const reason = _(EventLoggerService.failureReason)
        const text = _(qsTr("Could not read the event log."))
        return reason !== "" ? text + "\n" + reason : text
    }
    readonly property bool idle: EventLoggerService.state === ServiceState.Disconnected
                                 || EventLoggerService.state === ServiceState.Ready || failed || unsupported
    readonly property alias historyView: historyView
    readonly property alias retryAction: retryAction

    // The snack of the last failed read, taken back by the next attempt.
    property var _failureSnack: null

    function _dismissFailure() {
        if (_failureSnack)
            _failureSnack.cancel()
        _failureSnack = null
    }

    function _reportFailure() {
        _dismissFailure()
        if (enabled && failed)
            _failureSnack = showSnack(failureText, retryAction)
    }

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
        _reportFailure()
    }
    onFailedChanged: _reportFailure()

    Action {
        id: retryAction
        objectName: "retryReadAction"
        text: _(qsTr("Retry"))
        color: interfaceStyle.retryActionColor
        enabled: DtsClient.deviceId !== "" && !screen.simulated
        onTriggered: {
            screen._dismissFailure()
            EventLoggerService.connectToDevice(DtsClient.device)
        }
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
        text: screen.failed ? screen.failureText
                            : screen.unsupported ? _(qsTr("This control unit's event logger is not supported."))
                            : screen.simulated ? _(qsTr("This truck is simulated: it keeps no event log."))
                                               : _(qsTr("No events found."))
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
