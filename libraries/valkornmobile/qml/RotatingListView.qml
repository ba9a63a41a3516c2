import QtQuick 2.7

// A list without ends: when it settles near one end, the item from the other end is moved
// over, so there is always something to flick to. `currentModelOffset` counts how far the
// model's rows have been turned; the model must offer move(from, to).
ValkornListView {
    id: view

    property int currentModelOffset: 0
    readonly property int currentModelIndex: count > 0 ? (currentIndex + currentModelOffset) % count : -1

    function select(modelIndex) {
        if (count > 0)
            currentIndex = ((modelIndex - currentModelOffset) % count + count) % count
    }

    // A row moved to the front shifts every original row up by one, so the offset that
    // turns a row back into its original index goes down by one (and up for the other end).
    function _rotate() {
        if (count < 2)
            return
        const index = currentIndex
        if (2 * index < count - 1) {
            model.move(count - 1, 0, 1)
            currentModelOffset = (currentModelOffset + count - 1) % count
            positionViewAtIndex(index + 1, ListView.Beginning)
            currentIndex = index + 1
        } else if (2 * index > count) {
            model.move(0, count - 1, 1)
            currentModelOffset = (currentModelOffset + 1) % count
            positionViewAtIndex(index - 1, ListView.Beginning)
            currentIndex = index - 1
        }
    }

    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    onMovementEnded: _rotate()
}
