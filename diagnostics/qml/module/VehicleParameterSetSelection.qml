import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The stored parameter sets of one body, by default only the newest factory and the newest
// custom one; the chosen set is fetched and handed on with `selected`.
Dialog {
    id: dialog

    property string equipmentId
    property ParameterSetModel model: VehicleParameterService.parameterSetModel
    property bool showAllSets: false
    readonly property string parameterSetId: contentItem && contentItem.currentSetId ? contentItem.currentSetId : ""
    readonly property int count: contentItem ? contentItem.count : 0
    property bool loading: false
    readonly property alias loadAction: loadAction

    // The snack of the last failed load, dismissed by the next one.
    property var _errorSnack: null

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicleparametersetselection"
    }

    signal selected(var model)

    function reload() {
        if (equipmentId !== "" && model)
            model.load(equipmentId)
    }

    function loadParameters() {
        if (_errorSnack) {
            _errorSnack.cancel()
            _errorSnack = null
        }
        const requested = equipmentId
        loading = true
        console.info(logging, "loading parameter set %1 of %2".arg(parameterSetId).arg(requested))
        VehicleParameterService.fetchParameters(requested, parameterSetId, function (result) {
            dialog.loading = false
            dialog.hide("parameters fetched")
            if (result.errorString) {
                dialog._errorSnack = showSnack(result.errorString, retryLoadAction)
                return
            }
            if (result.equipmentId === dialog.equipmentId)
                dialog.selected(result)
        })
    }

    title: _(qsTr("Parametrizations"))
    contentMargin: titleMargin

    onEquipmentIdChanged: reload()
    // Shown again while still fading out it stays visible; it has become visible all the same.
    onEnabledChanged: {
        if (enabled)
            reload()
    }

    actions: [
        Action {
            objectName: "cancelAction"
            text: _(qsTr("Cancel"))
            alwaysVisible: true
            onTriggered: dialog.cancel("Cancel")
        },
        Action {
            objectName: "retryAction"
            text: _(qsTr("Retry"))
            enabled: !!dialog.model && (dialog.model.state === ParameterSetModel.ErrorState
                                        || (dialog.model.state === ParameterSetModel.IdleState && dialog.count === 0))
            onTriggered: dialog.reload()
        },
        Action {
            objectName: "showAllAction"
            text: _(qsTr("Show All"))
            enabled: dialog.count > 0
            isSelected: dialog.showAllSets
            onTriggered: dialog.showAllSets = !dialog.showAllSets
        },
        Action {
            id: loadAction
            objectName: "loadAction"
            text: _(qsTr("Load Parameters"))
            alwaysVisible: true
            enabled: dialog.equipmentId !== "" && dialog.parameterSetId !== "" && !dialog.loading
            onTriggered: dialog.loadParameters()
        }
    ]

    // Lives with the snack after the dialog has gone: loads the same set again.
    property Action retryLoadAction: Action {
        text: _(qsTr("Retry"))
        color: interfaceStyle.retryActionColor
        onTriggered: loadAction.trigger()
    }

    contentDelegate: FocusScope {
        id: content

        readonly property alias count: list.count
        readonly property string currentSetId: list.currentItem ? list.currentItem.setId : ""
        readonly property alias list: list
        readonly property int modelState: dialog.model ? dialog.model.state : ParameterSetModel.IdleState

        implicitWidth: inch(5)
        implicitHeight: list.count > 0 ? Math.min(inch(4), list.contentHeight) : message.implicitHeight

        // The current row stays one that is shown.
        function shown(index) {
            const row = list.itemAtIndex(index)
            return !!row && (dialog.showAllSets || row.firstOfItsKind)
        }

        function step(direction) {
            for (let i = list.currentIndex + direction; i >= 0 && i < list.count; i += direction) {
                if (shown(i)) {
                    list.currentIndex = i
                    return
                }
            }
        }

        Connections {
            target: dialog
            function onShowAllSetsChanged() {
                if (!dialog.showAllSets && list.currentIndex >= 0 && !content.shown(list.currentIndex))
                    list.currentIndex = 0
            }
        }

        TextBase {
            id: message
            objectName: "setSelectionMessage"
            width: parent.width
            visible: list.count === 0
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            topPadding: spr(12)
            bottomPadding: spr(24)
            text: {
                if (content.modelState === ParameterSetModel.LoadingState)
                    return _(qsTr("Loading parametrization for %1 from VALKORN cloud...")).arg(dialog.equipmentId)
                if (content.modelState === ParameterSetModel.ErrorState)
                    return _(qsTr("Could not load parametrization for %1.")).arg(dialog.equipmentId)
                           + "\n" + (dialog.model ? dialog.model.errorString : "")
                return _(qsTr("No parametrization available for %1.")).arg(dialog.equipmentId)
            }
        }

        ListView {
            id: list
            objectName: "parameterSetList"
            anchors.fill: parent
            visible: count > 0
            clip: true
            focus: true
            model: dialog.model
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            // The first row, a set first of its kind, as soon as there are rows; every load
            // empties the list first.
            onCountChanged: {
                if (count === 0)
                    currentIndex = -1
                else if (currentIndex < 0)
                    currentIndex = 0
            }

            Keys.onUpPressed: content.step(-1)
            Keys.onDownPressed: content.step(1)
            Keys.onReturnPressed: loadAction.trigger()
            Keys.onEnterPressed: loadAction.trigger()

            delegate: MouseArea {
                id: row

                readonly property string setId: model.id
                readonly property bool firstOfItsKind: model.isFirstOfItsKind
                readonly property bool isFactoryDefault: model.isFactoryDefault
                readonly property var timestamp: model.timestamp
                readonly property string userName: model.userName
                readonly property string changes: model.changes
                readonly property bool shown: dialog.showAllSets || firstOfItsKind
                readonly property bool isCurrent: ListView.isCurrentItem

                objectName: "parameterSetRow"
                width: ListView.view.width
                height: shown ? rowColumn.implicitHeight + 2 * spr(9.6) : 0
                visible: shown
                clip: true

                onClicked: list.currentIndex = index
                onDoubleClicked: {
                    list.currentIndex = index
                    loadAction.trigger()
                }

                Rectangle {
                    anchors.fill: parent
                    color: interfaceStyle.dialogSelectedColor
                    visible: row.isCurrent
                }

                Column {
                    id: rowColumn
                    x: spr(12)
                    y: spr(9.6)
                    width: parent.width - 2 * x
                    spacing: spr(2.4)

                    TextBase {
                        width: parent.width
                        font.bold: true
                        text: row.isFactoryDefault ? _(qsTr("Factory Parametrization")) : _(qsTr("Custom Parametrization"))
                    }
                    TextLight {
                        width: parent.width
                        font.pixelSize: spr(13)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        readonly property string date: row.timestamp ? row.timestamp.toLocaleString(Qt.locale(), Locale.LongFormat) : ""
                        text: row.userName !== "" ? _(qsTr("Created on %1 by %2")).arg(date).arg(row.userName)
                                                  : _(qsTr("Created on %1")).arg(date)
                    }
                    TextLight {
                        width: parent.width
                        font.pixelSize: spr(13)
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: row.changes !== "" ? row.changes : _(qsTr("No description available"))
                    }
                }
            }
        }
    }
}
