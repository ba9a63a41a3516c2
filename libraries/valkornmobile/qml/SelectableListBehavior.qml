import QtQuick 2.15

// Keyboard selection over the items of a repeater or column. Anchor it to the view: its
// height is the page that PageUp and PageDown step over.
Item {
    id: behavior

    property int currentIndex: -1
    readonly property Item currentItem: currentIndex >= 0 && _itemAt ? _itemAt(currentIndex) : null
    required property int count
    property var ensureVisible: null
    property var itemAt: null

    property var _itemAt: null

    function _isVisible(index) {
        const item = _itemAt ? _itemAt(index) : null
        return !!item && item.visible
    }

    function _step(from, direction) {
        for (let i = from + direction; i >= 0 && i < count; i += direction) {
            if (_isVisible(i))
                return i
        }
        return -1
    }

    function selectPrevItem() {
        const index = _step(currentIndex < 0 ? count : currentIndex, -1)
        if (index < 0)
            return false
        currentIndex = index
        return true
    }

    function selectNextItem() {
        const index = _step(currentIndex, 1)
        if (index < 0)
            return false
        currentIndex = index
        return true
    }

    function _selectPage(direction) {
        if (height <= 0)
            throw new Error("Item height must not be zero, anchor this item to its view")
        const start = currentItem
        if (!start)
            return direction > 0 ? selectNextItem() : selectPrevItem()
        const startY = start.y
        let moved = false
        while (true) {
            const next = _step(currentIndex, direction)
            if (next < 0) {
                if (direction > 0)
                    console.info("selectNextPage:", "abort early")
                break
            }
            currentIndex = next
            moved = true
            if (direction > 0)
                console.info("selectNextPage:", currentIndex)
            if (Math.abs(currentItem.y - startY) >= height)
                break
        }
        return moved
    }

    function selectPrevPage() { return _selectPage(-1) }
    function selectNextPage() { return _selectPage(1) }

    function ensureSelection() {
        if (activeFocus && currentIndex < 0 && count > 0)
            currentIndex = 0
    }

    onEnsureVisibleChanged: {
        if (ensureVisible !== null && typeof ensureVisible !== "function")
            throw new TypeError("ensureVisible() must be a function")
    }
    onItemAtChanged: {
        if (itemAt !== null && typeof itemAt !== "function")
            throw new TypeError("itemAt() must be a function")
        _itemAt = itemAt
    }
    onCurrentIndexChanged: {
        if (currentItem && typeof ensureVisible === "function")
            ensureVisible(currentItem)
    }
    onActiveFocusChanged: ensureSelection()
    onCountChanged: ensureSelection()

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Home: {
            const first = _step(-1, 1)
            if (first >= 0)
                currentIndex = first
            break
        }
        case Qt.Key_End: {
            const last = _step(count, -1)
            if (last >= 0)
                currentIndex = last
            break
        }
        case Qt.Key_Up: selectPrevItem(); break
        case Qt.Key_Down: selectNextItem(); break
        case Qt.Key_PageUp: selectPrevPage(); break
        case Qt.Key_PageDown: selectNextPage(); break
        default: return
        }
        event.accepted = true
    }
}
