import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0
import "qrc:/imports/Valkorn/OrvoControl/qml/vehicleselection.js" as Texts

// The body's documented parameters in their groups, one editor each, with status marks, an
// information popup and a legend. Writing goes through the write overlay that the window
// hands in; loading a stored set and the engine-speed assistant through its dialogs.
ApplicationScreen {
    id: screen

    // Set by the window: the write overlay (its action writes to the unit), the uncoupling
    // overlay and the layer that holds the information popup. Each may be missing.
    property Item updateOverlayItem: null
    property Item uncouplingOverlayItem: null
    property Item parameterInfoOverlay: null
    readonly property var updateAction: updateOverlayItem ? updateOverlayItem.action : null
    readonly property bool updateRunning: !!updateOverlayItem && !!updateOverlayItem.updateRunning
    readonly property bool uncouplingEnabled: !!uncouplingOverlayItem && uncouplingOverlayItem.enabled

    readonly property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    readonly property int svnRevision: vehicleModel && vehicleModel.svnRevision ? vehicleModel.svnRevision : 0
    readonly property var filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null
    readonly property bool horizontalLayout: orientation === Qt.Horizontal
    // Room past the last column (below the last row) into which the rows can be moved out
    // from under the window's floating actions.
    readonly property real actionRoom: {
        const window = Window.window
        if (!window || window.floatingActionWidth === undefined || floatingActions.length === 0)
            return 0
        return horizontalLayout ? window.floatingActionWidth + 2 * window.floatingActionMargin
                                : window.floatingActionHeight + 2 * window.floatingActionMargin
    }
    // How far the window's floating actions reach up into the screen from its bottom edge:
    // the foot of every column stays clear of them, as any column may be scrolled under them.
    // Reckoned from the actions the screen offers rather than from those shown, so that the
    // rows stay where they are while a write hides the buttons.
    readonly property real actionOverlap: {
        const window = Window.window
        if (!window || window.floatingActionMarginBottom === undefined || floatingActions.length === 0)
            return 0
        let column = 0
        for (let i = 0; i < floatingActions.length; ++i) {
            const action = floatingActions[i]
            column += action.buttonSize > 0 ? action.buttonSize : action.secondary ? spr(40) : spr(56)
        }
        column += dp(16) * (floatingActions.length - 1)
        const screenBottom = window.height - mapToItem(null, 0, height).y
        return Math.max(0, column + window.floatingActionMarginBottom - screenBottom + spr(8))
    }
    readonly property bool helpShown: Navigator.currentScreen === ScreenId.Parameters
                                      && !!Navigator.currentScreenDetails.showHelp
    readonly property int columnCount: Math.max(1, Math.floor(width / spr(350)))
    readonly property int columnWidth: horizontalLayout ? Math.floor(width / columnCount) : width
    readonly property var rowModel: _rowsWanted ? _buildRows(vehicleModel) : []
    readonly property alias rows: rowRepeater
    readonly property alias legend: legend
    readonly property var equipmentIdEditor: {
        bindingHint(rowRepeater.count)
        return forEachEditor(function (editor) {
            return editor.parameter.readingId === EntryId.ConfigGetEquipmentId ? editor : undefined
        }, null)
    }
    // Writing to the unit needs the expert role; without it no editor offers a change that
    // could never be written.
    readonly property bool mayWrite: ProfileService.hasRoles(ProfileService.ExpertRole)
    readonly property bool hasParameters: {
        const groups = vehicleModel ? vehicleModel.parameterGroups : []
        for (let i = 0; i < groups.length; ++i) {
            if (groups[i].parameters.length > 0)
                return true
        }
        return false
    }
    readonly property bool _writeActionEnabled: updateAction ? updateAction.enabled : navigationEnabled
    readonly property bool _rowsWanted: !!vehicleModel && (enabled || enableAnimationRunning)
    property Item _focusedRow: null

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicleparameters"
    }

    function _buildRows(model) {
        const list = []
        const groups = model ? model.parameterGroups : []
        for (let g = 0; g < groups.length; ++g) {
            const parameters = groups[g].parameters
            if (!parameters || parameters.length === 0)
                continue
            list.push({"group": groups[g], "parameter": null})
            for (let p = 0; p < parameters.length; ++p)
                list.push({"group": null, "parameter": parameters[p]})
        }
        return list
    }

    function parameterShown(parameter) {
        if (!parameter || !parameter.available)
            return false
        if (!filterRegExp || filterRegExp.test(parameter.title))
            return true
        const known = parameter.knownValues || []
        return known.some(function (value) { return filterRegExp.test(value.name) })
    }

    function groupShown(group) {
        const parameters = group ? group.parameters : []
        for (let i = 0; i < parameters.length; ++i) {
            if (parameterShown(parameters[i]))
                return true
        }
        return false
    }

    // Calls back with each editor in row order; the first result that is not undefined ends
    // the walk and is returned.
    function forEachEditor(callback, defaultResult) {
        for (let i = 0; i < rowRepeater.count; ++i) {
            const row = rowRepeater.itemAt(i)
            if (!row || row.isGroup || !row.editor.item)
                continue
            const result = callback(row.editor)
            if (result !== undefined)
                return result
        }
        return defaultResult
    }

    function _needsConfirmation(editor) {
        const parameter = editor ? editor.parameter : null
        if (!parameter || !editor.item)
            return false
        if (parameter.readingId !== EntryId.ParameterBodyType && parameter.readingId !== EntryId.ConfigGetEquipmentId)
            return false
        // What the editor holds is no value yet: the write refuses it, and there is nothing
        // to confirm.
        if (!editor.hasValidValue)
            return false
        return String(editor.oldValue()) !== String(editor.newValue())
    }

    // Before anything is sent: an editor whose text reads as no value the parameter takes
    // stops the write, and the user is told which and why.
    function refuseInvalidEditors() {
        const refused = []
        forEachEditor(function (editor) {
            // A value the unit holds already goes back unchanged, whatever the bounds say.
            const unchanged = String(editor.oldValue()) === String(editor.newValue())
            if (editor.parameter && editor.parameter.available && !editor.hasValidValue && !unchanged) {
                const title = String(editor.parameter.title || "").trim()
                refused.push((title !== "" ? title : "0x" + editor.parameter.readingId.toString(16)) + ": "
                             + (editor.invalidReason || _(qsTr("the value is not valid."))))
            }
            return undefined
        })
        if (refused.length === 0)
            return false
        console.warn(logging, "not writing, values not valid:", refused.join("; "))
        genericWarningDialog.popup(_(qsTr("Nothing was written. These values cannot be written to the control unit:"))
                                   + "\n\n" + refused.join("\n"), {"messageFormat": Text.PlainText})
        return true
    }

    // Without an editor: the first editor of the screen that needs a confirmation, or null.
    function confirmationRequired(editor) {
        if (editor === undefined)
            return forEachEditor(function (each) { return _needsConfirmation(each) ? each : undefined }, null)
        return _needsConfirmation(editor)
    }

    function _vehicleTypeActionPending() {
        return typeof vehicleTypeActionPending === "function" && vehicleTypeActionPending()
    }

    function checkIfConfirmationNeeded(editor, reason) {
        if (!enabled || updateRunning || _vehicleTypeActionPending())
            return false
        const target = editor ? (confirmationRequired(editor) ? editor : null) : confirmationRequired()
        if (!target)
            return false
        if (typeof showVehicleTypeWarning === "function")
            showVehicleTypeWarning(target, reason)
        else
            console.info(logging, "no vehicle-type warning to confirm", target.parameter.idStr, "with")
        return true
    }

    function verticalHelpVisible() {
        return helpShown && !horizontalLayout
    }

    // Read by bindings that place items over the rows, so that they follow scrolling.
    function contentBindingHint() {
        return view.contentX + view.contentY + view.width + view.height
    }

    function toggleHelp() {
        if (parameterInfoOverlay)
            parameterInfoOverlay.helpRequested = !parameterInfoOverlay.helpRequested
    }

    function editorFocused(row) {
        _focusedRow = row
        if (parameterInfoOverlay) {
            parameterInfoOverlay.row = row
            parameterInfoOverlay.helpRequested = true
        }
        _scrollTo(row)
    }

    function _scrollTo(row) {
        if (!horizontalLayout) {
            const centre = row.y + flow.y + row.height / 2 - view.height / 2
            view.contentY = Math.max(0, Math.min(centre, view.contentHeight - view.height))
            return
        }
        // The popup takes the column right of the row: that one comes into view too.
        const column = Math.floor(row.x / columnWidth)
        const left = column * columnWidth
        let target = view.contentX
        if (left < view.contentX)
            target = left
        else if (left + 2 * columnWidth > view.contentX + view.width)
            target = Math.min(left, left + 2 * columnWidth - view.width)
        view.contentX = Math.max(0, Math.min(target, view.contentWidth - view.width))
    }

    // Where the rows and, after them, the calibration column stand: from top to bottom in
    // columns of the given height, in a new column where one does not fit; a group's heading
    // goes on with its first shown row, so that it never stands alone at a column's foot.
    // Hidden rows keep a place in the flow but take no room.
    function _layOut(count, columnHeight) {
        const items = []
        let x = 0
        let y = 0
        let bottom = 0
        for (let i = 0; i <= count; ++i) {
            const item = i < count ? rowRepeater.itemAt(i) : calibrationColumn
            if (!item || !item.visible) {
                items.push({"x": x, "y": y})
                continue
            }
            let needed = item.height
            if (i < count && item.isGroup) {
                for (let j = i + 1; j < count; ++j) {
                    const next = rowRepeater.itemAt(j)
                    if (next && next.visible) {
                        needed += next.isGroup ? 0 : next.height
                        break
                    }
                }
            }
            if (y > 0 && y + needed > columnHeight) {
                x += columnWidth
                y = 0
            }
            items.push({"x": x, "y": y})
            y += item.height
            bottom = Math.max(bottom, y)
        }
        return {"items": items, "width": x + columnWidth, "height": bottom}
    }

    // The next or previous row with an editor, from the given row or, without one, the first.
    function moveFocus(fromRow, step) {
        const editors = []
        let current = -1
        for (let i = 0; i < rowRepeater.count; ++i) {
            const row = rowRepeater.itemAt(i)
            if (!row || row.isGroup || !row.visible || !row.editor.item)
                continue
            if (row === fromRow)
                current = editors.length
            editors.push(row)
        }
        if (editors.length === 0)
            return false
        const next = current < 0 ? 0 : current + step
        if (next < 0 || next >= editors.length)
            return true
        editors[next].editor.item.forceActiveFocus()
        return true
    }

    // Both placeholders in one pass, so that a title holding "%2" stays as it is.
    function _format(pattern, first, second) {
        return pattern.replace(/%([12])/g, function (match, index) { return index === "1" ? first : second })
    }

    function _listItem(name, id) {
        return _format("<li>%1 (0x%2)</li>", Texts.escapeHtml(name), Number(id).toString(16))
    }

    // A stored set as fetched from the web service: its values go into the editors, and
    // what could not be matched is listed in a warning.
    function loadParameters(model) {
        if (!model || !model.parameters)
            return
        const entries = model.parameters
        const missing = []
        forEachEditor(function (editor) {
            const parameter = editor.parameter
            if (!parameter.available)
                return undefined
            let key = String(parameter.writingId)
            if (!entries.hasOwnProperty(key))
                key = String(parameter.writingId >> 8)
            if (!entries.hasOwnProperty(key)) {
                console.warn(logging, _format("Not updating editor for \"%1\" (%2): No information in dataset from cloud",
                                              parameter.title, parameter.idStr))
                missing.push(_listItem(parameter.title, parameter.writingId))
                return undefined
            }
            const entry = entries[key]
            delete entries[key]
            if (editor.applyRawValue(entry.data))
                parameter.lastChange = Parameter.ModifiedFromCloud
            return undefined
        })
        const unknown = []
        for (const key in entries) {
            if (vehicleModel && vehicleModel.parameterById(Number(key)))
                continue
            const name = entries[key] && entries[key].name !== undefined ? entries[key].name : ""
            console.warn(logging, _format("Ignoring parameter \"%1\" (%2) from cloud: No editor found",
                                          name, Number(key).toString(16)))
            unknown.push(_listItem(name, key))
        }
        if (missing.length === 0 && unknown.length === 0)
            return
        let text = "<p>" + _(qsTr("Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.")) + "</p><br>"
        if (missing.length > 0)
            text += "<p>" + _(qsTr("Could not update the following parameters as the dataset from VALKORN cloud doesn't provide information:")) + "</p><br><ul>" + missing.join("") + "</ul>"
        if (unknown.length > 0)
            text += "<p>" + _(qsTr("The following parameters from VALKORN cloud are not known to the Diagnostics application:")) + "</p><br><ul>" + unknown.join("") + "</ul>"
        genericWarningDialog.popup(text, {"messageFormat": Text.RichText})
    }

    function checkLeavePermitted(targetScreenId) {
        return !(typeof vehicleTypeWarningPresent !== "undefined" && vehicleTypeWarningPresent)
    }

    screenId: ScreenId.Parameters
    title: _(qsTr("Parameters"))
    filteringSupported: true
    navigationEnabled: !(updateOverlayItem && updateOverlayItem.enabled) && !uncouplingEnabled
    statusText: {
        if (updateOverlayItem && updateOverlayItem.visible)
            return ""
        // The write overlay's state Modified.
        if (updateOverlayItem && updateOverlayItem.state === 6)
            return _(qsTr("Your parameters have been adjusted by VALKORN.\nPlease verify the updated parameters before sending them again."))
        // The page itself says why it is empty.
        if (vehicleModel && !hasParameters)
            return ""
        if (!mayWrite)
            return _(qsTr("Only experts may change parameters.\nSign in under Profile with an account that holds that role."))
        return _(qsTr("Change the parameters to your needs.\nVALKORN will have to approve modifications."))
    }
    floatingActions: updateAction ? [engineSpeedAction, readFromCloudAction, updateAction]
                                  : [engineSpeedAction, readFromCloudAction]

    onRowModelChanged: {
        _focusedRow = null
        if (parameterInfoOverlay && typeof parameterInfoOverlay.forgetRows === "function")
            parameterInfoOverlay.forgetRows()
    }

    onEnabledChanged: {
        if (!enabled && uncouplingOverlayItem && uncouplingOverlayItem.state !== undefined)
            uncouplingOverlayItem.state = 0
    }

    Keys.onPressed: {
        if ((event.key === Qt.Key_Up || event.key === Qt.Key_Down) && moveFocus(null, 1))
            event.accepted = true
    }

    FloatingAction {
        id: engineSpeedAction
        objectName: "engineSpeedAction"
        text: _(qsTr("Compute engine speeds"))
        iconSource: "fas:gaugeHigh"
        enabled: ProfileService.hasRoles(ProfileService.ServiceRole) && !screen.updateRunning
                 && !screen.uncouplingEnabled && screen._writeActionEnabled
        onTriggered: {
            if (typeof engineSpeedAssistant !== "undefined" && engineSpeedAssistant)
                engineSpeedAssistant.showForVehicle(DtsClient.equipmentNumber)
            else
                console.info(screen.logging, "no engine-speed assistant for", DtsClient.equipmentNumber)
        }
    }

    FloatingAction {
        id: readFromCloudAction
        objectName: "readFromCloudAction"
        text: _(qsTr("Read from Cloud"))
        iconSource: "qvv:menuCloud"
        enabled: engineSpeedAction.enabled && !!screen.equipmentIdEditor
                 && String(screen.equipmentIdEditor.newValue()).trim() !== ""
        onTriggered: {
            if (screen.checkIfConfirmationNeeded())
                return
            const equipmentId = screen.equipmentIdEditor.currentText().trim()
            if (typeof showParameterSetSelection === "function")
                showParameterSetSelection(equipmentId)
            else
                console.info(screen.logging, "no parameter-set selection for", equipmentId)
        }
    }

    HelpButton {
        id: helpButton
        objectName: "helpButton"
        // Beside the window controls it would cover the last column's editors.
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: spr(4)
        z: 2
        crossVisible: screen.helpShown
        onClicked: {
            if (screen.helpShown)
                Navigator.goBack()
            else
                Navigator.selectScreen(ScreenId.Parameters, {"showHelp": true})
        }
    }

    Flickable {
        id: view
        objectName: "parameterView"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: screen.helpShown && screen.horizontalLayout ? parent.width - screen.columnWidth : parent.width
        contentWidth: screen.horizontalLayout ? Math.max(width, flow.width + screen.actionRoom) : width
        contentHeight: screen.horizontalLayout ? height : flow.height + 2 * flow.y + screen.actionRoom
        flickableDirection: screen.horizontalLayout ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A movement ends on a whole column.
        onMovementEnded: {
            if (!screen.horizontalLayout)
                return
            const snapped = Math.round(contentX / screen.columnWidth) * screen.columnWidth
            contentX = Math.max(0, Math.min(snapped, contentWidth - width))
        }

        // A click beside the rows takes the focus from the editors. It goes to the view: the
        // screen is a focus scope and would hand it straight back to the last editor.
        MouseArea {
            // Turns of the wheel not yet a whole notch.
            property real wheelRest: 0

            width: view.contentWidth
            height: view.contentHeight
            onClicked: {
                if (screen.parameterInfoOverlay)
                    screen.parameterInfoOverlay.helpRequested = false
                view.forceActiveFocus()
            }
            // Columns side by side scroll sideways, a notch of the wheel a column; a single
            // column is left to the view's own wheel.
            onWheel: {
                if (!screen.horizontalLayout) {
                    wheel.accepted = false
                    return
                }
                wheelRest += wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
                const notches = wheelRest > 0 ? Math.floor(wheelRest / 120) : Math.ceil(wheelRest / 120)
                wheelRest -= notches * 120
                if (notches !== 0)
                    viewIndicator.scrollBy(-notches * screen.columnWidth)
            }
        }

        Repeater {
            model: screen.horizontalLayout ? Math.max(0, Math.ceil(flow.width / screen.columnWidth) - 1) : 0
            delegate: Rectangle {
                x: (index + 1) * screen.columnWidth - 1
                width: 2
                height: view.height
                color: interfaceStyle.darkSeparatorColor
            }
        }

        Item {
            id: flow
            objectName: "parameterRows"
            // The columns end above the help button, which stands in the first one's foot.
            readonly property real columnHeight: screen.horizontalLayout
                                                 ? view.height - y - Math.max(y, helpButton.height + 2 * helpButton.anchors.margins,
                                                                              screen.actionOverlap)
                                                 : Infinity
            readonly property var places: screen._layOut(rowRepeater.count, columnHeight)

            y: spr(24)
            width: screen.horizontalLayout ? places.width : view.width
            height: screen.horizontalLayout ? columnHeight : places.height

            Repeater {
                id: rowRepeater
                model: screen.rowModel
                delegate: VehicleParameterRow {
                    x: flow.places.items[index] ? flow.places.items[index].x : 0
                    y: flow.places.items[index] ? flow.places.items[index].y : 0
                    objectName: modelData.parameter ? "parameterRow" : "groupRow"
                    width: screen.columnWidth
                    parameterScreen: screen
                    group: modelData.group
                    parameter: modelData.parameter
                    title: modelData.parameter ? modelData.parameter.title : modelData.group.title
                    shown: modelData.parameter ? screen.parameterShown(modelData.parameter)
                                               : screen.groupShown(modelData.group)
                }
            }

            VehicleCalibrationColumn {
                id: calibrationColumn
                objectName: "calibrationColumn"
                x: flow.places.items[rowRepeater.count] ? flow.places.items[rowRepeater.count].x : 0
                y: flow.places.items[rowRepeater.count] ? flow.places.items[rowRepeater.count].y : 0
                width: screen.columnWidth
                visible: screen.rowModel.length > 0 && DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3
                vehicleModel: screen.vehicleModel
                uncouplingOverlay: screen.uncouplingOverlayItem
            }
        }

        FocusIndicator {
            target: screen._focusedRow ? screen._focusedRow.editor.item : null
            visualTarget: screen._focusedRow
            horizontalOffset: 0
        }
    }

    // Shows that the list goes on, and how far: along the top, where the columns leave room
    // above their first rows, or beside the single column. Page keys, Home and End move it.
    ScrollIndicator {
        id: viewIndicator
        objectName: "parameterScrollIndicator"
        flickable: view
        orientation: screen.horizontalLayout ? Qt.Horizontal : Qt.Vertical
        keyBindings: ScrollIndicatorBehavior.Partial
        x: screen.horizontalLayout ? view.x : view.x + view.width - width
        y: view.y
        width: screen.horizontalLayout ? view.width : spr(8)
        height: screen.horizontalLayout ? spr(8) : view.height
    }

    TextBase {
        objectName: "noParametersText"
        anchors.centerIn: view
        width: view.width - 2 * spr(36.8)
        visible: !!screen.vehicleModel && !screen.hasParameters
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: _(qsTr("The program knows no parameters of this body."))
    }

    Rectangle {
        visible: legend.visible
        x: view.width - 1
        width: 2
        height: parent.height
        color: interfaceStyle.darkSeparatorColor
    }

    VehicleParameterLegend {
        id: legend
        objectName: "parameterLegend"
        anchors.left: view.right
        anchors.top: parent.top
        width: screen.columnWidth
        visible: screen.helpShown && screen.horizontalLayout
    }
}
