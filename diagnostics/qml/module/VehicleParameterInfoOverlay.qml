import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.Mobile 1.0

// The layer over the parameter screen that holds the information popup of the focused
// editor. Two popups take turns, so that a new row's information is in place before it
// shows.
Item {
    id: overlay

    // The parameter screen whose rows this layer serves.
    property Item screen: null
    // The row whose editor last took the focus.
    property Item row: null
    property bool helpRequested: false
    readonly property Item currentPopup: _firstCurrent ? first : second
    readonly property bool popupVisible: currentPopup.visible

    property bool _firstCurrent: true

    // The rows are made anew: neither popup may hold on to one that goes (a binding read
    // from it, as a change of the language makes them all, would read from a row half gone).
    function forgetRows() {
        row = null
        first.row = null
        second.row = null
    }

    function close() {
        helpRequested = false
        if (row && row.editor.item)
            row.editor.item.forceActiveFocus()
    }

    // Fill the popup that is not shown, then let it take over.
    onRowChanged: {
        const next = _firstCurrent ? second : first
        next.row = row
        _firstCurrent = !_firstCurrent
    }

    VehicleParameterInfo {
        id: first
        objectName: "parameterInfo"
        readonly property bool current: overlay._firstCurrent
        visible: current && overlay._shows(first)
        x: overlay._popupX(first)
        y: overlay._popupY(first)
        width: first.row ? first.row.width : 0
        onCloseRequested: overlay.close()
    }

    VehicleParameterInfo {
        id: second
        objectName: "parameterInfo"
        readonly property bool current: !overlay._firstCurrent
        visible: current && overlay._shows(second)
        x: overlay._popupX(second)
        y: overlay._popupY(second)
        width: second.row ? second.row.width : 0
        onCloseRequested: overlay.close()
    }

    function _shows(popup) {
        return helpRequested && !!popup.row && !popup.row.readOnly && !!screen && screen.enabled
               && (popup.row.editorFocused || popup.activeFocus)
    }

    // Where the window's floating actions stand over the screen, in this layer's coordinates:
    // a popup beside a row at the foot of the screen would have its last rows under them.
    // The window's sizes of its action column are read so that the places follow the column
    // as it slides and widens.
    function _actionAreas() {
        const window = Window.window
        const areas = []
        if (!window || !screen || typeof window.buttonForFloatingAction !== "function")
            return areas
        bindingHint(window.floatingActionWidth, window.floatingActionHeight, window.floatingActionMarginBottom,
                    window.width, window.height)
        const actions = screen.floatingActions || []
        for (let i = 0; i < actions.length; ++i) {
            const button = window.buttonForFloatingAction(actions[i])
            if (button && button.visible && button.opacity > 0)
                areas.push(overlay.mapFromItem(button, 0, 0, button.width, button.height))
        }
        return areas
    }

    function _besideActions(x, width, area) {
        return x < area.x + area.width && x + width > area.x
    }

    // The popup's foot where it would meet an action's head, the layer's foot elsewhere.
    function _bottomAt(x, width, areas) {
        let bottom = overlay.height
        for (let i = 0; i < areas.length; ++i) {
            if (_besideActions(x, width, areas[i]))
                bottom = Math.min(bottom, areas[i].y - _actionGap)
        }
        return bottom
    }

    readonly property real _actionGap: spr(8)

    function _popupX(popup) {
        if (!popup.row || !popup.row.editor)
            return 0
        bindingHint(screen ? screen.contentBindingHint() : 0)
        const editor = popup.row.editor
        const right = overlay.mapFromItem(editor, editor.width + 8, 0).x
        const x = Math.max(0, Math.min(right, overlay.width - popup.width))
        // Too tall for the room above the actions: it stands left of them instead.
        const areas = _actionAreas()
        if (popup.height <= _bottomAt(x, popup.width, areas))
            return x
        let left = x
        for (let i = 0; i < areas.length; ++i) {
            if (_besideActions(left, popup.width, areas[i]))
                left = areas[i].x - _actionGap - popup.width
        }
        return Math.max(0, left)
    }

    function _popupY(popup) {
        if (!popup.row)
            return 0
        bindingHint(screen ? screen.contentBindingHint() : 0)
        const top = overlay.mapFromItem(popup.row, 0, 0).y
        const bottom = _bottomAt(_popupX(popup), popup.width, _actionAreas())
        return Math.max(0, Math.min(top, bottom - popup.height))
    }
}
