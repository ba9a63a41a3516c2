import QtQuick 2.7

// The queue of toasts and snack bars; only the first one is shown.
Item {
    id: controller

    readonly property int slideDuration: 400
    readonly property bool hasToasts: _count > 0
    readonly property real toastMargin: {
        const first = _first
        if (!first || first.isShrunk)
            return 0
        return isPortraitMode || first.notification.action.enabled ? first.height : 0
    }

    property var _queue: []
    property int _count: 0
    property Item _first: null

    function append(notification) {
        if (_queue.length > 0)
            _queue[0].cancel()
        const toast = _toastComponent.createObject(controller, {notification: notification, controller: controller})
        _queue.push(toast)
        _update()
        return toast
    }

    function cancel() {
        if (_queue.length > 0)
            _queue[0].cancel()
    }

    function _remove(toast) {
        const index = _queue.indexOf(toast)
        if (index < 0)
            return
        _queue.splice(index, 1)
        _update()
        toast.destroy()
    }

    function _update() {
        _count = _queue.length
        _first = _queue.length > 0 ? _queue[0] : null
        if (_first)
            _first.activate()
    }

    readonly property Component _toastComponent: Component {
        ToastItem {}
    }
}
