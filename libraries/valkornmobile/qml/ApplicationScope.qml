import QtQuick 2.7
import Valkorn.Mobile 1.0

// Turns keys into navigation and handles the back button.
FocusScope {
    id: scope

    property NavigationDrawer navigationDrawer
    required property Item activeFocusItem
    readonly property int orientation: hasLandscapeOrientation() ? Qt.Horizontal : Qt.Vertical

    property Item _quitSnack: null
    // Replaced by tests, which cannot let the application quit.
    property var _quit: function () { Qt.quit() }

    function _currentScreenHasFocus() {
        const current = Navigator.currentScreenItem
        return !!current && current.activeFocus && activeFocusItem === current
    }

    function triggerFloatingAction() {
        if (_currentScreenHasFocus())
            return false
        for (let i = 0; i < floatingActions.length; ++i) {
            if (floatingActions[i].enabled) {
                floatingActions[i].trigger(scope)
                return true
            }
        }
        return false
    }

    function selectItem(index, modifiers) {
        if (navigationDrawer && navigationDrawer.expanded) {
            const all = []
            for (let i = 0; i < navigationDrawer.actions.length; ++i)
                all.push(navigationDrawer.actions[i])
            for (let i = 0; i < navigationDrawer.staticActions.length; ++i)
                all.push(navigationDrawer.staticActions[i])
            if (index < all.length) {
                navigationDrawer.expanded = false
                all[index].trigger(scope)
                return true
            }
            return false
        }
        const current = Navigator.currentScreenItem
        if (current && current.selectItem(index, modifiers)) {
            current.forceActiveFocus()
            return true
        }
        return false
    }

    function handleBackButton() {
        if (_quitSnack) {
            _quit()
        } else if (hasToasts) {
            closeSnackBar()
        } else if (navigationDrawer && navigationDrawer.expanded) {
            navigationDrawer.expanded = false
        } else if (Navigator.currentScreenItem && !Navigator.currentScreenItem.isExitPage) {
            Navigator.goBack()
        } else {
            _quitSnack = showSnack(_(qsTr("Pressing \"Back\" button again closes the application")),
                                   null, quitNotice)
        }
        return true
    }

    function handleDebugKeyBindings(event) {
        return false
    }

    function handleMonkeyBindings(event) {
        switch (event.key) {
        case Qt.Key_Tab:
            if (navigationDrawer && !_currentScreenHasFocus()) {
                navigationDrawer.expanded = !navigationDrawer.expanded
                return true
            }
            return false
        case Qt.Key_Enter:
        case Qt.Key_Return:
            return triggerFloatingAction()
        case Qt.Key_Backspace:
        case Qt.Key_Escape:
            return handleBackButton()
        case Qt.Key_F11:
            toggleDeviceProfile(event.modifiers & Qt.ShiftModifier)
            return true
        case Qt.Key_F12:
            toggleInterfaceStyle()
            return true
        }
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9)
            return selectItem((event.key - Qt.Key_0 + 9) % 10, event.modifiers)
        return handleDebugKeyBindings(event)
    }

    function handleDefaultKeyBindings(event) {
        if (event.key === Qt.Key_F && (event.modifiers & Qt.ControlModifier)
                && typeof filterBarEnabled !== "undefined" && filterBarEnabled) {
            filterBar.activate(activeFocusItem)
            return true
        }
        if (_debugMode && handleMonkeyBindings(event))
            return true
        if (event.key === Qt.Key_Back)
            return handleBackButton()
        return false
    }

    function handleKeyPressedDefault(event) {
        if (typeof handleKeyPressed === "function")
            return handleKeyPressed(event)
        return handleDefaultKeyBindings(event)
    }

    Keys.onPressed: event.accepted = handleKeyPressedDefault(event)
    Navigator.onCurrentScreenChanged: quitNotice.trigger(scope)

    Action {
        id: quitNotice
        onTriggered: {
            if (scope._quitSnack) {
                const snack = scope._quitSnack
                scope._quitSnack = null
                snack.cancel()
            }
        }
    }

}
