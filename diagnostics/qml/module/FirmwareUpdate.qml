import QtQuick 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0

// The firmware that can be written to the connected control unit, remote control or safety
// monitor, by product, and the write itself; staff can also erase the unit's storage. The
// update service does the work: a blocking overlay tells each of its steps.
ApplicationScreen {
    id: screen

    readonly property var model: FirmwareUpdateService.firmwareListModel
    property bool oldFirmwareVisible: false
    readonly property int currentTarget: FirmwareUpdateService.deviceInfo.controllerType
    readonly property bool isRemoteControl: currentTarget === DeviceInfo.Orvo3RemoteControl
    readonly property bool isSafetyMonitor: currentTarget === DeviceInfo.Orvo3SafetyMonitorA
                                            || currentTarget === DeviceInfo.Orvo3SafetyMonitorB
    property QtObject currentAction: null
    readonly property string currentMemoryType: currentAction && currentAction.memoryType ? currentAction.memoryType : ""
    readonly property bool isEraseMemory: currentMemoryType !== ""
    readonly property string currentFileName: selection.currentItem ? selection.currentItem.filePath : ""

    readonly property bool targetKnown: currentTarget !== DeviceInfo.UnknownController
    readonly property bool isStaff: ProfileService.hasRoles(ProfileService.ValkornRole)
    readonly property var filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null
    readonly property alias progressOverlay: overlay
    readonly property alias oldFirmwareSwitch: oldFirmwareSwitch
    readonly property alias proceedWithOldFirmwareAction: proceedAction
    // Runs from 0 (archived rows hidden) to 1 (shown).
    property real oldFirmwareAnimationValue: oldFirmwareVisible ? 1 : 0

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.firmwareupdate"
    }

    // The overlay's text per service state, for a control unit, a remote control and a
    // safety monitor; "erase" replaces the unit's text after an erase action.
    readonly property var _stateTexts: ({
        [FirmwareUpdateService.UnlockingMemory]: {
            "unit": QT_TR_NOOP("Removing write protection from control unit."),
            "remote": QT_TR_NOOP("Removing write protection from remote control.")},
        [FirmwareUpdateService.ErasingMemory]: {
            "unit": QT_TR_NOOP("Erasing old firmware from control unit."),
            "remote": QT_TR_NOOP("Erasing old firmware from remote control."),
            "erase": QT_TR_NOOP("Erasing %1 of control unit.")},
        [FirmwareUpdateService.WritingMemory]: {
            "unit": QT_TR_NOOP("Writing new firmware to control unit."),
            "remote": QT_TR_NOOP("Writing new firmware to remote control."),
            "safety": QT_TR_NOOP("Writing new firmware to safety monitor.")},
        [FirmwareUpdateService.VerifyingMemory]: {
            "unit": QT_TR_NOOP("Verifying the new firmware written.")},
        [FirmwareUpdateService.Restarting]: {
            "unit": QT_TR_NOOP("Restarting the control unit."),
            "remote": QT_TR_NOOP("Restarting the remote control."),
            "safety": QT_TR_NOOP("Restarting the safety monitor.")},
        [FirmwareUpdateService.Finished]: {
            "unit": QT_TR_NOOP("The firmware has been updated successfully."),
            "erase": QT_TR_NOOP("Successfully erased %1.")},
        [FirmwareUpdateService.Error]: {
            "unit": QT_TR_NOOP("An error occurred while updating the firmware:\n%1"),
            "erase": QT_TR_NOOP("An error occurred while erasing %1:\n%2")},
    })
    // While connecting: the first 5 s after a write, then with the request to power-cycle.
    readonly property var _connectingTexts: ({
        "unit": [QT_TR_NOOP("Connecting to control unit for firmware update."),
                 QT_TR_NOOP("Connecting to control unit for firmware update.\nPlease power-cycle the control unit now.")],
        "remote": [QT_TR_NOOP("Connecting to remote control for firmware update."),
                   QT_TR_NOOP("Connecting to remote control for firmware update.\nPlease power-cycle the remote control now.")],
        "safety": [QT_TR_NOOP("Connecting to safetey controller for firmware update.\nPlease power-cycle the control unit now."),
                   QT_TR_NOOP("Connecting to safetey controller for firmware update.\nPlease power-cycle the control unit now.")],
    })
    readonly property var _memoryTypes: [QT_TR_NOOP("static storage"), QT_TR_NOOP("dynamic storage")]
    readonly property string _controller: isRemoteControl ? "remote" : isSafetyMonitor ? "safety" : "unit"
    readonly property string overlayText: screen.enabled ? _overlayText() : ""
    readonly property bool overlayShown: overlay.enabled
    // The look of the overlay: "listError", "success" and "error" are final and close by
    // themselves after their time.
    readonly property string overlayLook: {
        if (model.state === FirmwareListModel.ErrorState)
            return "listError"
        if (model.state === FirmwareListModel.UpdatingState)
            return "waiting"
        if (FirmwareUpdateService.state === FirmwareUpdateService.Finished)
            return "success"
        if (FirmwareUpdateService.state === FirmwareUpdateService.Error)
            return "error"
        return "waiting"
    }
    readonly property var _look: {
        const looks = {
            "waiting": {"color": interfaceStyle.progressOverlayColor, "textColor": interfaceStyle.progressOverlayTextColor,
                        "icon": "icons/wait_param.png"},
            "listError": {"color": interfaceStyle.progressOverlayWarningColor,
                          "textColor": interfaceStyle.progressOverlayWarningTextColor, "icon": "icons/denied_param.png",
                          "final": true},
            "success": {"color": interfaceStyle.progressOverlaySuccessColor,
                        "textColor": interfaceStyle.progressOverlaySuccessTextColor, "icon": "icons/accepted_param.png",
                        "final": true},
            "error": {"color": interfaceStyle.progressOverlayWarningColor,
                      "textColor": interfaceStyle.progressOverlayWarningTextColor, "icon": "icons/denied_param.png",
                      "final": true},
        }
        return looks[overlayLook]
    }
    // The overlay keeps its last look while it fades out.
    property var _shownLook: _look

    // An estimate for the steps that report no progress of their own.
    property real _estimate: 0
    property real _serviceProgress: FirmwareUpdateService.progress
    // The row that stays in place at the top of the view while archived rows fade.
    property Item _anchorRow: null
    property real _anchorOffset: 0
    // Counts the rows made and gone: what reads the rows through itemAt() follows it.
    property int _rowsRevision: 0
    // Set while the old-firmware confirmation is ours.
    property bool _askingOldFirmware: false
    // Why the last load of the list failed: a list it left empty says so after the error's
    // overlay has gone, and also when the load failed before the screen was first shown.
    // The next load forgets it.
    property string _listFailure: ""

    Behavior on _serviceProgress {
        enabled: FirmwareUpdateService.progressInterval > 0
        NumberAnimation { duration: FirmwareUpdateService.progressInterval }
    }
    Behavior on oldFirmwareAnimationValue {
        NumberAnimation { duration: 200 }
    }

    function _tr(text) {
        return _(qsTr(text))
    }

    function _memoryText() {
        return _tr(currentMemoryType)
    }

    function _serviceText() {
        const state = FirmwareUpdateService.state
        if (state === FirmwareUpdateService.Clearance || state === FirmwareUpdateService.Connecting)
            return _tr(_connectingTexts[_controller][connectTimer.waiting ? 0 : 1])
        const texts = _stateTexts[state]
        if (!texts)
            return ""
        if (isEraseMemory && texts.erase)
            return _tr(texts.erase).replace("%1", _memoryText()).replace("%2", FirmwareUpdateService.errorString)
        return _tr(texts[_controller] || texts.unit).replace("%1", FirmwareUpdateService.errorString)
    }

    function _overlayText() {
        if (model.state === FirmwareListModel.UpdatingState)
            return _tr(QT_TR_NOOP("Updating the firmware list."))
        if (model.state === FirmwareListModel.ErrorState)
            return _tr(QT_TR_NOOP("An error occurred while loading the firmware archive:\n%1")).replace("%1", model.errorString)
        return _serviceText()
    }

    function _overlayProgress() {
        if (model.state === FirmwareListModel.UpdatingState)
            return model.progress
        switch (FirmwareUpdateService.state) {
        case FirmwareUpdateService.UnlockingMemory:
        case FirmwareUpdateService.ErasingMemory:
            return _estimate
        case FirmwareUpdateService.WritingMemory:
            return _serviceProgress
        }
        return -1
    }

    // Ends a final look: the list error is cleared, a finished or failed service rests again.
    function finishOverlay() {
        closeTimer.stop()
        if (model.state === FirmwareListModel.ErrorState) {
            model.resetError()
            return
        }
        if (FirmwareUpdateService.state === FirmwareUpdateService.Finished
                || FirmwareUpdateService.state === FirmwareUpdateService.Error)
            FirmwareUpdateService.reset()
    }

    function _isConnectedFor(application) {
        const selectionItem = typeof vehicleSelectionItem !== "undefined" ? vehicleSelectionItem : null
        return !!selectionItem && selectionItem.isConnectedToVehicle(application)
    }

    function _listTarget() {
        if (_isConnectedFor(DeviceInfo.FirmwareUpdateProtocol))
            return FirmwareUpdateService.deviceInfo.controllerType
        if (_isConnectedFor(DeviceInfo.DiagnosticsProtocol) && DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3)
            return DtsClient.device.controllerType
        return DeviceInfo.UnknownController
    }

    function rowMatchesFilter(displayName, productName) {
        return !filterRegExp || filterRegExp.test(displayName) || filterRegExp.test(productName)
    }

    // A header goes above the first shown row of each run of rows of one product.
    function isSectionStart(index) {
        const item = rowRepeater.itemAt(index)
        if (!item || !item.shown)
            return false
        for (let i = index - 1; i >= 0; --i) {
            const previous = rowRepeater.itemAt(i)
            if (previous && previous.shown)
                return previous.productName !== item.productName
        }
        return true
    }

    function writeSelectedFirmware() {
        const row = selection.currentIndex
        if (row < 0) {
            showToast(_(qsTr("Please select the firmware to write first.")))
            return
        }
        connectTimer.begin()
        console.info(logging, "Writing firmware:", currentFileName)
        FirmwareUpdateService.writeListedFirmware(row)
    }

    function _askForOldFirmware() {
        genericWarningDialog.popup(
                    _(qsTr("The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have <b>severe safety, compliance, and warranty implications</b>.<br><br>Therefore old firmware revisions should only be written after <b>explicit approval from VALKORN</b>.")),
                    {"messageFormat": Text.RichText, "actions": [proceedAction, cancelOldFirmwareAction]})
        _askingOldFirmware = true
    }

    function _withdrawOldFirmwareQuestion() {
        if (_askingOldFirmware)
            genericWarningDialog.hide("withdrawn")
    }

    function _keepAnchorRow() {
        _anchorRow = null
        for (let i = 0; i < rowRepeater.count; ++i) {
            const item = rowRepeater.itemAt(i)
            if (item && item.shown && !item.isArchived && item.y + item.height > flickable.contentY) {
                _anchorRow = item
                _anchorOffset = item.y - flickable.contentY
                return
            }
        }
    }

    screenId: ScreenId.FirmwareUpdate
    title: _(qsTr("Firmware Update"))
    filteringSupported: true
    navigationEnabled: !overlayShown
    statusText: model.state === FirmwareListModel.IdleState
                && (FirmwareUpdateService.state === FirmwareUpdateService.Disconnected
                    || FirmwareUpdateService.state === FirmwareUpdateService.Connected)
                ? _(qsTr("Select the firmware to write.")) : ""

    floatingActions: [
        FloatingAction {
            id: refreshAction
            objectName: "refreshListAction"
            text: _(qsTr("Refresh List"))
            secondary: true
            buttonSize: spr(48)
            iconSize: buttonSize / 2
            iconSource: asset("icons/menurefresh.png")
            enabled: !screen.overlayShown && screen.targetKnown
            onTriggered: screen.model.reload()
        },
        FloatingAction {
            id: eraseStaticAction

            readonly property string memoryType: screen._memoryTypes[0]

            objectName: "eraseStaticStorageAction"
            text: _(qsTr("Erase Static Storage"))
            secondary: true
            color: interfaceStyle.dangerousActionColor
            textColor: interfaceStyle.dangerousActionTextColor
            iconSource: "fas:magnet"
            rotation: -45
            enabled: !screen.overlayShown && screen.isStaff && screen.targetKnown
                     && FirmwareUpdateService.deviceInfo.protocol === DeviceInfo.CanBusProtocol
            onTriggered: {
                screen.currentAction = eraseStaticAction
                FirmwareUpdateService.eraseStaticStorage()
            }
        },
        FloatingAction {
            id: eraseDynamicAction

            readonly property string memoryType: screen._memoryTypes[1]

            objectName: "eraseDynamicStorageAction"
            text: _(qsTr("Erase Dynamic Storage"))
            secondary: true
            color: interfaceStyle.dangerousActionColor
            textColor: interfaceStyle.dangerousActionTextColor
            iconSource: "fas:magnet"
            rotation: 45
            enabled: eraseStaticAction.enabled
            onTriggered: {
                screen.currentAction = eraseDynamicAction
                FirmwareUpdateService.eraseDynamicStorage()
            }
        },
        FloatingAction {
            id: writeAction
            objectName: "writeFirmwareAction"
            text: _(qsTr("Write Firmware"))
            color: interfaceStyle.dangerousActionColor
            textColor: interfaceStyle.dangerousActionTextColor
            iconSource: asset("icons/resultok.png")
            // Without a chosen release there is nothing to write: the button stays away and
            // the status line asks for one, rather than a message over the button.
            enabled: !screen.overlayShown && screen.targetKnown && screen.currentFileName !== ""
            onTriggered: {
                if (FirmwareUpdateService.deviceInfo.protocol === DeviceInfo.SerialPortProtocol) {
                    genericWarningDialog.popup(_(qsTr("Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.")),
                                               {"actions": [genericWarningDialog.cancelAction, confirmWriteAction]})
                    return
                }
                screen.currentAction = writeAction
                screen.writeSelectedFirmware()
            }
        }
    ]

    onEnabledChanged: {
        _withdrawOldFirmwareQuestion()
        if (enabled)
            model.target = _listTarget()
        else
            FirmwareUpdateService.disconnectFromDevice()
    }
    onCurrentTargetChanged: selection.currentIndex = -1
    onOldFirmwareVisibleChanged: _keepAnchorRow()
    onOldFirmwareAnimationValueChanged: {
        if (!_anchorRow)
            return
        const maximum = Math.max(0, flickable.contentHeight - flickable.height)
        flickable.contentY = Math.max(0, Math.min(maximum, _anchorRow.y - _anchorOffset))
        if (oldFirmwareAnimationValue === 0 || oldFirmwareAnimationValue === 1)
            _anchorRow = null
    }
    on_LookChanged: {
        if (overlayText !== "")
            _shownLook = _look
    }
    onOverlayTextChanged: {
        if (overlayText !== "")
            _shownLook = _look
    }
    onOverlayLookChanged: {
        // Read apart from the look, which may not be made yet while the screen is.
        if (overlayLook !== "waiting") {
            closeTimer.begin(overlayLook === "success" ? 2500 : 12500)
        } else {
            closeTimer.stop()
        }
    }

    Connections {
        target: FirmwareUpdateService
        function onStateChanged(state) {
            const estimated = {[FirmwareUpdateService.UnlockingMemory]: 5500, [FirmwareUpdateService.ErasingMemory]: 17500}
            estimate.stop()
            screen._estimate = 0
            if (estimated[state] === undefined)
                return
            estimate.duration = estimated[state]
            estimate.start()
        }
    }

    Connections {
        target: screen.model
        function onErrorStringChanged(errorString) {
            if (errorString !== "")
                screen._listFailure = errorString
        }
        function onStateChanged(state) {
            if (state === FirmwareListModel.UpdatingState)
                screen._listFailure = ""
        }
    }

    Connections {
        target: genericWarningDialog
        enabled: screen._askingOldFirmware
        function onClosed(reason) {
            screen._askingOldFirmware = false
            if (genericWarningDialog.result === Dialog.Result.Accepted)
                return
            screen.oldFirmwareVisible = false
            oldFirmwareSwitch.setChecked(false)
        }
    }

    NumberAnimation {
        id: estimate
        target: screen
        property: "_estimate"
        from: 0
        to: 1
    }

    // A QML timer runs on the animation clock, which a render loop may advance faster than
    // real time; these waits are in real time, on the steady clock that a step of the
    // computer's clock does not move, so each timer only reminds to look at that clock.
    Timer {
        id: connectTimer

        property double endsAt: 0
        property bool waiting: false

        function begin() {
            endsAt = PlatformService.steadyMilliseconds() + 5000
            waiting = true
            interval = 5000
            restart()
        }

        onTriggered: {
            const left = endsAt - PlatformService.steadyMilliseconds()
            if (left > 0) {
                interval = left
                restart()
                return
            }
            waiting = false
        }
    }

    Timer {
        id: closeTimer
        objectName: "overlayCloseTimer"

        property double endsAt: 0

        function begin(duration) {
            endsAt = PlatformService.steadyMilliseconds() + duration
            interval = duration
            restart()
        }

        onTriggered: {
            const left = endsAt - PlatformService.steadyMilliseconds()
            if (left > 0) {
                interval = left
                restart()
                return
            }
            screen.finishOverlay()
        }
    }

    Action {
        id: confirmWriteAction
        objectName: "confirmWriteAction"
        text: _(qsTr("Write Firmware"))
        color: interfaceStyle.dangerousActionColor
        onTriggered: {
            genericWarningDialog.accept("write")
            screen.currentAction = writeAction
            screen.writeSelectedFirmware()
        }
    }

    DelayedAction {
        id: proceedAction
        objectName: "proceedWithOldFirmwareAction"
        text: _(qsTr("I have talked to VALKORN, proceed"))
        onTriggered: {
            screen.oldFirmwareVisible = true
            genericWarningDialog.accept("proceed")
        }
    }

    Action {
        id: cancelOldFirmwareAction
        text: _(qsTr("Cancel"))
        onTriggered: genericWarningDialog.cancel("Cancel")
    }

    Item {
        id: listArea
        anchors.fill: parent
        anchors.bottomMargin: oldFirmwareRow.height

        ValkornFlickable {
            id: flickable
            objectName: "firmwareList"
            anchors.fill: parent
            anchors.rightMargin: indicator.width
            contentHeight: column.height
            clip: true
            opacity: column.shownRows > 0 ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: 250 } }

            SelectableListBehavior {
                id: selection
                anchors.fill: parent
                count: rowRepeater.count
                itemAt: function (index) { return rowRepeater.itemAt(index) }
                ensureVisible: function (item) { flickable.ensureVisible(item) }
            }

            Column {
                id: column

                // The list steps back behind an overlay; the text that says it is empty does
                // not, as it is what there is to read.
                opacity: screen.overlayShown ? 0.5 : 1
                Behavior on opacity { NumberAnimation { duration: 250 } }

                readonly property int shownRows: {
                    bindingHint(screen._rowsRevision)
                    let count = 0
                    for (let i = 0; i < rowRepeater.count; ++i) {
                        const item = rowRepeater.itemAt(i)
                        if (item && item.shown)
                            ++count
                    }
                    return count
                }

                width: flickable.width

                Repeater {
                    id: rowRepeater
                    model: screen.model
                    onItemAdded: ++screen._rowsRevision
                    onItemRemoved: ++screen._rowsRevision

                    delegate: Item {
                        id: row

                        // Set once per row: the repeater may clear a row's context before it goes.
                        required property int index
                        required property string displayName
                        required property string productName
                        required property string filePath
                        required property var lastModified
                        required property bool isArchived
                        required property bool isLocal
                        required property bool isPreview
                        required property bool hasNotes
                        required property string notes
                        // Archive rows carry their notes without the flag.
                        readonly property bool noted: hasNotes || notes !== ""
                        readonly property bool shown: (!isPreview || screen.isStaff)
                                                      && screen.rowMatchesFilter(displayName, productName)
                                                      && (!isArchived || screen.oldFirmwareAnimationValue > 0)
                        readonly property bool sectionStart: {
                            // The section follows every change of which rows show.
                            bindingHint(screen._rowsRevision, screen.oldFirmwareVisible, screen.filterRegExp, screen.isStaff)
                            return screen.isSectionStart(row.index)
                        }
                        readonly property bool selected: selection.currentIndex === row.index
                        property bool expanded: false
                        property real expansion: expanded ? 1 : 0

                        objectName: "firmwareRow"
                        width: column.width
                        visible: shown
                        opacity: isArchived ? screen.oldFirmwareAnimationValue * screen.oldFirmwareAnimationValue : 1
                        height: visible ? content.height * opacity : 0
                        clip: true

                        Behavior on expansion { NumberAnimation { duration: 800; easing.type: Easing.InOutQuad } }

                        Column {
                            id: content
                            width: parent.width

                            TextBase {
                                objectName: "sectionHeader"
                                width: parent.width
                                height: visible ? spr(24) : 0
                                leftPadding: spr(24)
                                rightPadding: spr(24)
                                verticalAlignment: Text.AlignVCenter
                                font.bold: true
                                elide: Text.ElideRight
                                visible: row.sectionStart
                                text: row.productName
                            }

                            Rectangle {
                                id: rowArea
                                width: parent.width
                                height: Math.max(expander.height, texts.height) + spr(12.8)
                                color: row.selected ? interfaceStyle.selectionColor : "transparent"

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        selection.currentIndex = row.index
                                        selection.forceActiveFocus()
                                    }
                                    onDoubleClicked: {
                                        selection.currentIndex = row.index
                                        writeAction.trigger(row)
                                    }
                                }

                                ExpanderIcon {
                                    id: expander
                                    objectName: "notesExpander"
                                    x: spr(12.8)
                                    anchors.verticalCenter: parent.verticalCenter
                                    iconMode: ExpanderIcon.TextIconMode
                                    iconSource: "qvv:firmwareArchive"
                                    // The text icon is drawn at 0.6 of the icon size.
                                    iconSize: spr(22.4) / 0.6
                                    containerItem: rowArea
                                    expansionProgress: 0
                                    expansible: row.noted

                                    MouseArea {
                                        anchors.fill: parent
                                        enabled: row.noted
                                        onClicked: row.expanded = !row.expanded
                                    }
                                }

                                Column {
                                    id: texts
                                    x: expander.x + expander.width + spr(12.8)
                                    width: parent.width - x - spr(12.8)
                                    anchors.verticalCenter: parent.verticalCenter

                                    Flow {
                                        width: parent.width
                                        spacing: spr(6.4)

                                        TextBase {
                                            objectName: "displayName"
                                            text: row.displayName
                                        }
                                        TaggingLabel {
                                            objectName: "archivedTag"
                                            visible: row.isArchived
                                            text: _(qsTr("archived"))
                                        }
                                        TaggingLabel {
                                            objectName: "localTag"
                                            visible: row.isLocal
                                            text: _(qsTr("local"))
                                        }
                                        TaggingLabel {
                                            objectName: "previewTag"
                                            visible: row.isPreview
                                            color: interfaceStyle.notifyStatusColor
                                            textColor: interfaceStyle.notifyStatusTextColor
                                            text: _(qsTr("preview"))
                                        }
                                    }

                                    TextBase {
                                        objectName: "publishedText"
                                        width: parent.width
                                        font.pixelSize: spr(12)
                                        elide: Text.ElideRight
                                        text: _(qsTr("published on %1")).replace(
                                                  "%1", row.lastModified ? row.lastModified.toLocaleString(Qt.locale(), Locale.LongFormat) : "")
                                    }
                                }
                            }

                            Item {
                                width: parent.width
                                height: notesText.implicitHeight * row.expansion
                                clip: true
                                visible: height > 0

                                TextBase {
                                    id: notesText
                                    objectName: "notesText"
                                    x: texts.x
                                    width: parent.width - x - spr(12.8)
                                    bottomPadding: spr(12.8)
                                    wrapMode: Text.Wrap
                                    textFormat: Text.MarkdownText
                                    text: row.notes
                                }
                            }
                        }
                    }
                }
            }
        }

        ScrollIndicator {
            id: indicator
            anchors.right: parent.right
            height: parent.height
            flickable: flickable
        }

        TextFallback {
            objectName: "emptyListText"
            target: flickable
            text: !screen.targetKnown
                  ? _(qsTr("Could not identify control unit type, no firmware available.\nPlease retry after restarting the control unit."))
                  : screen._listFailure !== "" ? _(qsTr("No firmware available.")) + "\n" + screen._listFailure
                                               : _(qsTr("No firmware available."))
        }
    }

    Row {
        id: oldFirmwareRow
        objectName: "oldFirmwareRow"
        anchors.bottom: parent.bottom
        x: spr(24)
        height: typeof statusMargin === "number" ? statusMargin : spr(48)
        spacing: spr(12.8)
        visible: screen.model.state === FirmwareListModel.IdleState && screen.targetKnown

        TextBase {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: spr(12.8)
            opacity: 0.8
            text: _(qsTr("Show old firmware:"))
        }

        ValkornSwitch {
            id: oldFirmwareSwitch
            objectName: "oldFirmwareSwitch"
            anchors.verticalCenter: parent.verticalCenter
            requestChecked: screen.oldFirmwareVisible
            onToggled: {
                if (checked)
                    screen._askForOldFirmware()
                else
                    screen.oldFirmwareVisible = false
            }
        }
    }

    ProgressOverlay {
        id: overlay
        objectName: "firmwareProgressOverlay"
        anchors.fill: parent
        text: screen.overlayText
        progress: screen._overlayProgress()
        color: screen._shownLook.color
        textColor: screen._shownLook.textColor
        iconSource: screen._shownLook.icon
        onClicked: {
            if (screen._look.final)
                screen.finishOverlay()
        }
    }
}
