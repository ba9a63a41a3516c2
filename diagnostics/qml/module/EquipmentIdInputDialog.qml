import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// Reads the parameters of several bodies ahead for use without a network: one field per
// equipment id and an empty one for the next, each with the progress of its read-ahead.
Dialog {
    id: dialog

    property var equipmentIds: []
    // The field that has, or last had, the focus.
    property int currentIndex: 0
    readonly property bool prefetching: isCurrentlyPrefetching()
    readonly property alias downloadAction: downloadAction

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.equipmentidinputdialog"
    }

    function isCurrentlyPrefetching() {
        const progress = VehicleParameterService.prefetchProgress
        for (const id in progress) {
            if (!progress[id].isFinished)
                return true
        }
        return false
    }

    // Lists may be pasted into one field, separated by punctuation or white space.
    function splitEquipmentIds(text) {
        return String(text).split(/\s*[,;:\/]+\s*|\s+/).filter(function (piece) { return piece.length > 0 })
    }

    // The pieces of the field's text replace its entry; the focus goes to the field after them.
    function takeOver(index, text) {
        const pieces = splitEquipmentIds(text)
        const ids = equipmentIds.slice()
        const replaced = index < ids.length ? 1 : 0
        if (replaced === 1 && pieces.length === 1 && pieces[0] === ids[index])
            return index + 1
        ids.splice.apply(ids, [index, replaced].concat(pieces))
        equipmentIds = ids
        return index + pieces.length
    }

    // Replacing the list replaces its fields; the focused one ends its editing as it goes,
    // with a text that is no longer its entry's.
    property bool _replacing: false

    function finishEditing(index, text, moveFocus) {
        if (_replacing || !enabled || index > equipmentIds.length)
            return
        _replacing = true
        const next = takeOver(index, text)
        _replacing = false
        if (moveFocus)
            Qt.callLater(focusField, next)
    }

    function focusField(index) {
        currentIndex = Math.max(0, index)
        if (contentItem)
            contentItem.focusField(currentIndex)
    }

    function download() {
        if (contentItem) {
            const field = contentItem.field(currentIndex)
            if (field) {
                _replacing = true
                takeOver(currentIndex, field.text)
                _replacing = false
            }
        }
        if (equipmentIds.length === 0)
            return
        console.info(logging, "reading ahead %1 vehicles".arg(equipmentIds.length))
        VehicleParameterService.readParametersFromCloud(equipmentIds)
    }

    title: _(qsTr("Download vehicle parameters"))
    contentMargin: titleMargin

    // Shown, even while it still fades out from before.
    onEnabledChanged: {
        if (!enabled)
            return
        VehicleParameterService.resetPrefetchProgress()
        equipmentIds = []
        Qt.callLater(focusField, 0)
    }

    actions: [
        Action {
            id: cancelAction
            objectName: "cancelAction"
            text: _(qsTr("Cancel"))
            enabled: !dialog.prefetching
            onTriggered: {
                dialog.equipmentIds = []
                dialog.cancel("Cancel")
            }
        },
        Action {
            id: downloadAction
            objectName: "downloadAction"
            text: _(qsTr("Download parameters"))
            alwaysVisible: true
            enabled: !dialog.prefetching && (dialog.equipmentIds.length > 0
                                             || (!!dialog.contentItem && dialog.contentItem.typing))
            onTriggered: dialog.download()
        }
    ]

    contentDelegate: FocusScope {
        id: content

        readonly property int fieldCount: dialog.equipmentIds.length + (dialog.prefetching ? 0 : 1)
        // Text typed into the field that has no entry yet also counts as an id entered.
        readonly property bool typing: {
            const row = fields.count > 0 ? fields.itemAt(dialog.currentIndex) : null
            return !!row && row.index >= dialog.equipmentIds.length
                    && dialog.splitEquipmentIds(row.textField.text).length > 0
        }

        function field(index) {
            const row = fields.itemAt(index)
            return row ? row.textField : null
        }

        // Replacing the list replaces its fields; the focused one ends its editing as it goes,
    // with a text that is no longer its entry's.
    property bool _replacing: false

    function finishEditing(index, text, moveFocus) {
        if (_replacing || !enabled || index > equipmentIds.length)
            return
        _replacing = true
        const next = takeOver(index, text)
        _replacing = false
        if (moveFocus)
            Qt.callLater(focusField, next)
    }

    function focusField(index) {
            const target = field(Math.min(index, fields.count - 1))
            if (target)
                target.forceActiveFocus()
        }

        implicitWidth: inch(5)
        implicitHeight: column.implicitHeight

        // Escape goes the way of "Cancel", which waits for the read-ahead.
        Keys.onEscapePressed: cancelAction.trigger()

        Column {
            id: column
            width: parent.width
            spacing: spr(6)

            TextBase {
                width: parent.width
                wrapMode: Text.Wrap
                bottomPadding: spr(6)
                text: _(qsTr("Enter the vehicle equipment ids to download their parameters for offline usage."))
            }

            Repeater {
                id: fields
                model: content.fieldCount

                Item {
                    id: fieldRow

                    required property int index
                    readonly property string equipmentId: index < dialog.equipmentIds.length ? dialog.equipmentIds[index] : ""
                    readonly property var progress: equipmentId !== "" ? VehicleParameterService.prefetchProgress[equipmentId] : undefined
                    readonly property alias textField: textField
                    readonly property alias statusText: statusText
                    readonly property alias statusCircle: statusCircle
                    readonly property alias failureText: failureText

                    objectName: "equipmentIdField"
                    width: column.width
                    height: textField.height + progressBar.height + spr(4)
                            + (failureText.visible ? failureText.height + spr(4) : 0)

                    TextField {
                        id: textField
                        objectName: "equipmentIdInput"
                        anchors.left: parent.left
                        anchors.right: statusRow.left
                        anchors.rightMargin: spr(12)
                        enabled: !dialog.prefetching
                        text: fieldRow.equipmentId
                        placeholderText: _(qsTr("Equipment Id"))
                        onActiveFocusChanged: {
                            if (activeFocus)
                                dialog.currentIndex = fieldRow.index
                        }
                        // Focus taken by another field stays there.
                        onEditingFinished: dialog.finishEditing(fieldRow.index, text, activeFocus || !content.activeFocus)
                        Keys.onUpPressed: dialog.focusField(fieldRow.index - 1)
                        Keys.onDownPressed: dialog.focusField(fieldRow.index + 1)
                    }

                    Rectangle {
                        id: progressBar
                        objectName: "progressBar"
                        anchors.top: textField.bottom
                        anchors.topMargin: spr(2)
                        height: spr(3)
                        width: fieldRow.progress && fieldRow.progress.total > 0
                               ? textField.width * fieldRow.progress.finished / fieldRow.progress.total : 0
                        visible: !!fieldRow.progress
                        color: interfaceStyle.focusIndicatorColor
                    }

                    // Why the history of this body could not be read, and what to do.
                    TextBase {
                        id: failureText
                        objectName: "prefetchFailure"
                        anchors.top: progressBar.bottom
                        anchors.topMargin: spr(4)
                        width: parent.width
                        wrapMode: Text.Wrap
                        font.pixelSize: spr(12)
                        color: interfaceStyle.notifyStatusTextColor
                        text: fieldRow.progress ? fieldRow.progress.errorString : ""
                        visible: text !== ""
                    }

                    Row {
                        id: statusRow
                        anchors.right: parent.right
                        anchors.verticalCenter: textField.verticalCenter
                        width: spr(130)
                        spacing: spr(8)
                        visible: !!fieldRow.progress

                        StatusCircle {
                            id: statusCircle
                            objectName: "prefetchStatus"
                            anchors.verticalCenter: parent.verticalCenter
                            status: {
                                const progress = fieldRow.progress
                                if (!progress)
                                    return Status.Unknown
                                if (progress.error !== PrefetchProgress.NoError)
                                    return Status.Failing
                                return progress.total > 0 ? Status.Good : Status.Unknown
                            }
                        }

                        TextBase {
                            id: statusText
                            objectName: "prefetchText"
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: spr(13)
                            text: {
                                const progress = fieldRow.progress
                                if (!progress)
                                    return ""
                                switch (progress.error) {
                                case PrefetchProgress.NotFoundError: return _(qsTr("not found"))
                                case PrefetchProgress.NetworkError: return _(qsTr("failed"))
                                case PrefetchProgress.StorageError: return _(qsTr("storage error"))
                                }
                                if (progress.isFinished)
                                    return ""
                                const share = progress.total > 0 ? progress.finished / progress.total : 0
                                return LocalNumbers.format(Math.round(100 * share)) + _(qsTr(" %"))
                            }
                        }
                    }
                }
            }
        }
    }
}
