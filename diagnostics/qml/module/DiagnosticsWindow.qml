import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0

// The window-wide part of the program's window: what every screen may ask of it (the error
// guide's availability, the dialogs every screen shares) and the status area's place.
FramelessWindow {
    id: window

    // Orvo3 units get the guide and the checklist only through the developer option.
    readonly property bool hasErrorGuide: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo2
                                          || DeveloperService.forceErrorGuideVisible
    readonly property bool hasChecklist: hasErrorGuide
    // The desktop has no map navigation, so the partner map is never offered.
    readonly property bool hasNavigation: false
    property bool showInitialBluetoothAdvice: false

    readonly property alias genericWarningDialog: warningDialog
    readonly property alias genericAdviceDialog: adviceDialog
    readonly property alias genericQuestionDialog: questionDialog
    readonly property alias bugReportDialog: bugReport
    readonly property alias languageSelectionDialog: languageDialog
    readonly property alias updateNotificationDialog: updateNotification
    readonly property alias offlineProfileExpiredDialog: offlineProfileExpired
    readonly property alias privacyStatementDialog: privacyStatement
    readonly property alias bluetoothConnectionAdvice: bluetoothAdvice
    readonly property alias parameterSetSelection: parameterSetSelection
    readonly property alias engineSpeedAssistant: engineSpeedAssistant
    readonly property alias equipmentIdInputDialog: equipmentIdInput
    readonly property alias localFileNoticeDialog: localFileNotice
    // Set by the root, whose status area this is.
    property Item statusItem: null
    readonly property var statusAnchors: statusItem ? statusItem.anchors : null
    readonly property real statusMargin: statusItem ? statusItem.height : 0

    // The vehicle selection whose recently used equipment id the bug report names.
    property Item vehicleSelectionItem: null

    signal parameterSetSelected(var model)

    function showBluetoothAdvice(action) {
        bluetoothAdvice.extraAction = action || null
        bluetoothAdvice.requested = true
    }

    function showPrivacyStatement() {
        privacyStatement.requested = true
    }

    function showParameterSetSelection(equipmentId) {
        parameterSetSelection.equipmentId = equipmentId
        parameterSetSelection.show("showParameterSetSelection()")
    }

    // A sign-in that lacks the password this system could not keep asks for it instead.
    Action {
        id: enterPasswordAction
        objectName: "enterPasswordAction"
        text: _(qsTr("Go to profile"))
        color: interfaceStyle.retryActionColor
        onTriggered: Navigator.selectScreen(ScreenId.Profile)
    }

    Connections {
        target: ProfileService
        function onPasswordRequested(reason) {
            window.showSnack(reason, Navigator.currentScreen === ScreenId.Profile ? null : enterPasswordAction)
        }
        function onPasswordNotKept(reason) {
            window.showSnack(reason)
        }
    }

    GenericWarningDialog {
        id: warningDialog
        objectName: "genericWarningDialog"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    GenericAdviceDialog {
        id: adviceDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    GenericQuestionDialog {
        id: questionDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    BugReportDialog {
        id: bugReport
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        customerId: ProfileService.customerId
        customerName: ProfileService.customerName
        emailAddress: ProfileService.emailAddress
        equipmentId: window.vehicleSelectionItem && window.vehicleSelectionItem.mostRecentlyUsedEquipmentId
                     ? window.vehicleSelectionItem.mostRecentlyUsedEquipmentId() : ""
        equipmentIdVisible: true
    }

    LanguageSelectionDialog {
        id: languageDialog
        objectName: "languageSelectionDialog"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        // Closed without a choice (Escape, a click beside it), it keeps the system's language
        // as "Automatic" does, and the first start goes on to the privacy statement.
        onCancelled: {
            if (TranslationsModel.manualLanguageSelectionAdvised)
                TranslationsModel.autoModeEnabled = true
        }
    }

    UpdateNotificationDialog {
        id: updateNotification
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        available: ProfileService.privacyStatementAccepted && !bluetoothAdvice.enabled
    }

    OfflineProfileExpiredDialog {
        id: offlineProfileExpired
        objectName: "offlineProfileExpiredDialog"
        minimumSize: minimumDialogSize(); maximumSize: defaultDialogSize(); greaterSize: greaterDialogSize()
        waiting: languageDialog.enabled || privacyStatement.enabled || localFileNotice.enabled
    }

    PrivacyStatementDialog {
        id: privacyStatement
        objectName: "privacyStatementDialog"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }

    BluetoothConnectionAdvice {
        id: bluetoothAdvice
        objectName: "bluetoothConnectionAdvice"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        permitted: !languageDialog.enabled && !offlineProfileExpired.enabled && !privacyStatement.enabled
                   && !updateNotification.enabled && !localFileNotice.enabled
        required: window.showInitialBluetoothAdvice && ProfileService.bluetoothAdviceStatus !== ProfileService.ExpiryNone
        // Not while the advice is still working out whether it is wanted.
        onClosed: Qt.callLater(function () { window.showInitialBluetoothAdvice = false })
    }

    // What could not be kept of the program's own files (a damaged file moved aside, a write
    // the full disk refused): told once, after the language and the privacy statement and
    // before what follows from it (an expired profile), and gathered while it shows. Settings
    // that could not be read at all are told before the privacy statement, which is asked for
    // again only because of them.
    GenericWarningDialog {
        id: localFileNotice

        property var noticeIds: []
        readonly property bool permitted: !languageDialog.enabled
                                          && (!privacyStatement.enabled || !LocalFileNotices.settingsUsable)

        function takeNotices() {
            if (!permitted)
                return
            const ids = LocalFileNotices.takePending()
            if (ids.length === 0)
                return
            noticeIds = (enabled ? noticeIds : []).concat(ids)
            if (!enabled)
                show("local file notices")
        }

        objectName: "localFileNoticeDialog"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        // As wide as the text asks, within the window, whatever its height: a width that
        // followed the height would wrap the text anew, and the height with it.
        width: Math.min(maximumSize.width, Math.max(greaterSize.width, implicitWidth))
        height: Math.min(maximumSize.height, Math.max(minimumSize.height, implicitHeight))
        message: noticeIds.map(function (id) { return _(LocalFileNotices.text(id)) }).join("\n\n")
        onPermittedChanged: Qt.callLater(takeNotices)
        Component.onCompleted: Qt.callLater(takeNotices)

        Connections {
            target: LocalFileNotices
            function onPendingChanged() {
                Qt.callLater(localFileNotice.takeNotices)
            }
        }
    }

    VehicleParameterSetSelection {
        id: parameterSetSelection
        objectName: "parameterSetSelection"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        onSelected: window.parameterSetSelected(model)
    }

    EngineSpeedAssistant {
        id: engineSpeedAssistant
        objectName: "engineSpeedAssistant"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        onAccepted: VehicleParameterService.updateOilPumpParameters(results)
    }

    EquipmentIdInputDialog {
        id: equipmentIdInput
        objectName: "equipmentIdInputDialog"
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        onAccepted: VehicleParameterService.readParametersFromCloud(equipmentIds)
    }

    Component.onCompleted: {
        if (TranslationsModel.manualLanguageSelectionAdvised)
            languageDialog.show("manual language selection advised")
    }
}
