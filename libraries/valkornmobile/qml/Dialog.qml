import QtQuick 2.7
import QtQml 2.15

// A card of the window that drops in from above with a title, a content and a row of
// action buttons; while it is shown it blocks the rest of the window.
ElevatedItem {
    id: dialog

    enum Result { None, Cancelled, Accepted }

    property Component contentDelegate: null
    readonly property Item contentItem: contentLoader.item
    readonly property real titleMargin: spr(24)
    readonly property Item dialogContext: dialog
    property real contentMargin: 0
    property size minimumSize
    property size maximumSize
    property size greaterSize
    property color actionTextColor: interfaceStyle.dialogActionTextColor
    property color backgroundColor: interfaceStyle.dialogColor
    readonly property color focusIndicatorColor: interfaceStyle.dialogFocusIndicatorColor
    // Stands out from the card as its text does, at whichever colours the dialog takes.
    readonly property color scrollIndicatorColor: modifyAlpha(textColor, 0.6)
    property color textColor: interfaceStyle.dialogTitleTextColor
    property bool blocking: true
    // A click beside the card cancels it, unless it holds something the user would lose.
    property bool closesOnClickBeside: true
    property list<QtObject> actions
    property string title
    readonly property alias actionBar: actionBar
    property int result: Dialog.Result.None

    signal accepted(string reason)
    signal cancelled(string reason)
    signal closed(string reason)

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.dialog"
    }

    readonly property bool expandToScreenProportions: {
        if (isPortraitMode)
            return (maximumSize.width > 0 && implicitWidth >= maximumSize.width)
                    || 0.8 * preferredWidth() > preferredHeight()
        return (maximumSize.height > 0 && implicitHeight >= maximumSize.height)
                || 0.8 * preferredHeight() > preferredWidth()
    }

    // The category has no name until it is complete, and a dialog may be shown by a binding
    // of the window that is being made: such early records are left out.
    property bool _complete: false
    Component.onCompleted: _complete = true

    function _debug(text) {
        if (_complete)
            console.debug(logging, text)
    }

    function show(reason) {
        _debug("show(%1)".arg(reason))
        result = Dialog.Result.None
        enabled = true
    }

    function hide(reason) {
        _debug("hide(%1)".arg(reason))
        enabled = false
        closed(reason === undefined ? "" : reason)
    }

    function accept(reason) {
        result = Dialog.Result.Accepted
        hide(reason || "accept()")
        accepted(reason === undefined ? "" : reason)
    }

    function cancel(reason) {
        result = Dialog.Result.Cancelled
        hide(reason || "cancel()")
        cancelled(reason === undefined ? "" : reason)
    }

    function preferredWidth() {
        return maximumSize.width > 0 ? Math.min(implicitWidth, maximumSize.width) : implicitWidth
    }

    function preferredHeight() {
        return maximumSize.height > 0 ? Math.min(implicitHeight, maximumSize.height) : implicitHeight
    }

    property bool _blocked: false

    function _updateBlocking() {
        const wanted = visible && blocking
        if (wanted === _blocked)
            return
        _blocked = wanted
        if (wanted)
            blockContentFor(dialog)
        else
            unblockContentFor(dialog)
    }

    enabled: false
    visible: opacity > 0
    opacity: enabled ? 1 : 0
    z: dialogLayer
    elevation: dp(30)
    anchors.centerIn: parent
    anchors.verticalCenterOffset: enabled || !parent ? 0 : -parent.height

    implicitWidth: Math.max(actionBar.visible ? actionBar._preferredSum : 0,
                            contentLoader.item ? contentLoader.item.implicitWidth : 0) + 2 * contentMargin
    implicitHeight: titleBar.height + (actionBar.visible ? actionBar.height : contentMargin)
                    + (contentLoader.item ? contentLoader.item.implicitHeight : 0)
    width: Math.max((expandToScreenProportions ? greaterSize : minimumSize).width, preferredWidth())
    height: Math.max((expandToScreenProportions ? greaterSize : minimumSize).height, preferredHeight())

    Behavior on opacity { NumberAnimation { duration: 450 } }
    Behavior on anchors.verticalCenterOffset {
        NumberAnimation { duration: 350; easing.type: Easing.OutBack; easing.overshoot: 1.1 }
    }

    onVisibleChanged: {
        _updateBlocking()
        if (visible)
            forceActiveFocus()
    }
    onBlockingChanged: _updateBlocking()
    Component.onDestruction: {
        // When the window goes first, there is nothing left to unblock.
        if (_blocked && typeof _gone === "boolean" && !_gone)
            unblockContentFor(dialog)
    }

    Keys.onEscapePressed: cancel()
    // Tab reaches the dialog when nothing in its content took it: the actions come next.
    Keys.onPressed: {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            event.accepted = _focusAction(event.key === Qt.Key_Tab ? 0 : -1)
    }

    function _focusableButtons() {
        const found = []
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button && button.visible && button.enabled)
                found.push(button)
        }
        return found
    }

    // The button at the index (negative counts from the end) takes the focus.
    function _focusAction(index) {
        const found = _focusableButtons()
        if (found.length === 0)
            return false
        found[(index + found.length) % found.length].forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // The first focusable action, so that a content's own tab chain can end there.
    readonly property Item firstActionButton: {
        bindingHint(actions.length, buttons.count)
        return _focusableButtons()[0] || null
    }

    // Tab on the buttons stays in the dialog: past the last button the content has its turn
    // again, or the first button where the content takes no focus.
    function _tabFrom(button, forward) {
        const found = _focusableButtons()
        const next = found.indexOf(button) + (forward ? 1 : -1)
        if (next >= 0 && next < found.length) {
            found[next].forceActiveFocus(Qt.TabFocusReason)
            return
        }
        contentLoader.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        if (!contentLoader.item || !contentLoader.item.activeFocus)
            _focusAction(forward ? 0 : -1)
    }

    // Clicks on the card stay on it.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        color: dialog.backgroundColor
    }

    Item {
        id: titleBar
        width: parent.width
        height: spr(48)

        TextBase {
            anchors.fill: parent
            anchors.leftMargin: dialog.titleMargin
            anchors.rightMargin: dialog.titleMargin
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: spr(19.2)
            color: dialog.textColor
            text: dialog.title
        }
    }

    Loader {
        id: contentLoader
        anchors.top: titleBar.bottom
        anchors.bottom: actionBar.visible ? actionBar.top : parent.bottom
        anchors.bottomMargin: actionBar.visible ? 0 : dialog.contentMargin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: dialog.contentMargin
        anchors.rightMargin: dialog.contentMargin
        focus: true
        sourceComponent: dialog.contentDelegate
    }

    Row {
        id: actionBar

        readonly property real _preferredSum: {
            let sum = 0
            for (let i = 0; i < buttons.count; ++i) {
                const button = buttons.itemAt(i)
                if (button && button.visible)
                    sum += button.preferredWidth
            }
            return sum
        }
        readonly property int _visibleCount: {
            let count = 0
            for (let i = 0; i < buttons.count; ++i) {
                const button = buttons.itemAt(i)
                if (button && button.visible)
                    ++count
            }
            return count
        }

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: dp(36) + sp(16)
        visible: dialog.actions.length > 0

        Repeater {
            id: buttons
            model: dialog.actions

            MouseArea {
                id: button

                readonly property QtObject action: modelData
                readonly property real preferredWidth: Math.max(sp(64), label.implicitWidth) + dp(48)

                function accept(reason) { dialog.accept(reason) }
                function cancel(reason) { dialog.cancel(reason) }

                width: Math.min(preferredWidth, (dialog.width + Math.max(0, dialog.width - actionBar._preferredSum))
                                                / Math.max(1, actionBar._visibleCount))
                height: actionBar.height
                enabled: action.enabled
                opacity: action.enabled ? 1 : action.alwaysVisible ? 0.2 : 0
                visible: opacity > 0 || action.reserveSpace

                Behavior on opacity { NumberAnimation { duration: 150 } }

                activeFocusOnTab: true
                onClicked: action.trigger(button)
                Keys.onPressed: {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                        event.accepted = true
                        button.action.trigger(button)
                    } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                        event.accepted = true
                        dialog._tabFrom(button, event.key === Qt.Key_Tab)
                    }
                }

                FocusIndicator {
                    horizontalOffset: dp(6)
                    topPadding: dp(8)
                    bottomPadding: dp(8)
                    // The actions' own colour: the dialog's focus colour is too faint on a light card.
                    color: dialog.actionTextColor
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: dp(4)
                    radius: dp(2)
                    color: button.action.isSelected ? dialog.actionTextColor : "transparent"
                    Behavior on color { ColorAnimation { duration: 150 } }
                }

                TextBase {
                    id: label
                    anchors.fill: parent
                    anchors.leftMargin: dp(24)
                    anchors.rightMargin: dp(24)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: sp(14)
                    font.bold: true
                    text: String(button.action.text).toUpperCase()
                    color: button.action.isSelected ? dialog.backgroundColor : dialog.actionTextColor
                    Behavior on color { ColorAnimation { duration: 150 } }
                }
            }
        }
    }
}
