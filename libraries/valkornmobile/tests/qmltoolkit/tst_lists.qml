import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import "qrc:/imports/Valkorn/Mobile/qml/ecma262.js" as Ecma262
import "ecma262cases.js" as Cases

TestCase {
    id: test
    name: "Lists"
    when: windowShown

    property var window: null

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.width = 400
        window.height = 500
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
    }

    function cleanup() {
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_scriptLibraryAgreesWithNode() {
        verify(nodeResults.length > 0, "Node.js gave no results")
        const ours = Cases.run(Ecma262.assign, Ecma262.values)
        compare(ours.length, nodeResults.length)
        for (let i = 0; i < ours.length; ++i)
            compare(ours[i][1], nodeResults[i][1], ours[i][0])
    }

    function listWithIndicator(rows, bindings) {
        return window.create("Item { anchors.fill: parent; property alias view: view; property alias indicator: indicator\n"
                             + "ValkornListView { id: view; width: parent.width - 20; height: 300; model: " + rows
                             + "; focus: true; highlightMoveDuration: 0; delegate: Rectangle { width: view.width; height: 40; color: ListView.isCurrentItem ? \"gray\" : \"black\" } }\n"
                             + "ScrollIndicator { id: indicator; anchors.left: view.right; height: view.height; flickable: view; keyBindings: " + bindings + " } }")
    }

    function test_pageDownPastTheEndSelectsTheLastRow() {
        const item = listWithIndicator(12, "ScrollIndicatorBehavior.Partial")
        item.view.forceActiveFocus()
        item.view.currentIndex = 0
        keyClick(Qt.Key_PageDown)
        compare(item.view.currentIndex, 8)
        keyClick(Qt.Key_PageDown)
        compare(item.view.currentIndex, 11)
        tryVerify(function () { return item.view.atYEnd }, 20000)
        keyClick(Qt.Key_Home)
        compare(item.view.currentIndex, 0)
        tryCompare(item.view, "contentY", 0, 20000)
        keyClick(Qt.Key_End)
        compare(item.view.currentIndex, 11)
    }

    function test_keyBindings_data() {
        return [
            {tag: "none", bindings: "ScrollIndicatorBehavior.None", endIndex: 0},
            {tag: "partial", bindings: "ScrollIndicatorBehavior.Partial", endIndex: 11},
            {tag: "full", bindings: "ScrollIndicatorBehavior.Full", endIndex: 11},
        ]
    }

    function test_keyBindings(data) {
        const item = listWithIndicator(12, data.bindings)
        item.view.forceActiveFocus()
        item.view.currentIndex = 0
        keyClick(Qt.Key_End)
        compare(item.view.currentIndex, data.endIndex)
    }

    function test_upAndDownScrollAFlickableWithFullBindings() {
        const item = window.create("Item { anchors.fill: parent; property alias view: view\n"
                                   + "ValkornFlickable { id: view; width: 300; height: 200; contentHeight: 1000; focus: true }\n"
                                   + "ScrollIndicator { anchors.left: view.right; height: view.height; flickable: view; rowHeight: 50 } }")
        item.view.forceActiveFocus()
        keyClick(Qt.Key_Down)
        tryCompare(item.view, "contentY", 50, 20000)
        keyClick(Qt.Key_PageDown)
        tryCompare(item.view, "contentY", 250, 20000)
        keyClick(Qt.Key_End)
        tryCompare(item.view, "contentY", 800, 20000)
        keyClick(Qt.Key_PageDown)
        tryCompare(item.view, "contentY", 800, 20000)
    }

    function test_indicatorOverContentThatFitsIsInvisible() {
        const item = listWithIndicator(3, "ScrollIndicatorBehavior.Full")
        tryCompare(item.indicator, "opacity", 0, 20000)
        verify(!item.indicator.visible)
        item.view.model = 30
        tryCompare(item.indicator, "opacity", 1, 20000)
        verify(item.indicator.dragHandle.height < item.indicator.height)
    }

    function test_draggingTheHandleScrolls() {
        const item = listWithIndicator(30, "ScrollIndicatorBehavior.Full")
        tryCompare(item.indicator, "opacity", 1, 20000)
        const handle = item.indicator.dragHandle
        const free = item.indicator.height - handle.height
        // Beyond the bar's end: the handle stops there, with the view at its end.
        mouseDrag(item.indicator, 2, 5, 0, free + 40, Qt.LeftButton, Qt.NoModifier, 50)
        compare(handle.y, free)
        tryVerify(function () { return item.view.atYEnd }, 20000)
        // A click on the bar scrolls to the same share of the content.
        mouseClick(item.indicator, 2, free / 2)
        tryVerify(function () { return Math.abs(item.view.contentY - (item.view.contentHeight - item.view.height) / 2) < 5 }, 20000)
        mouseClick(item.indicator, 2, 0)
        tryCompare(item.view, "contentY", 0, 20000)
    }

    function test_clickOnTheHandleLeavesTheView() {
        const item = listWithIndicator(30, "ScrollIndicatorBehavior.Full")
        tryCompare(item.indicator, "opacity", 1, 20000)
        const handle = item.indicator.dragHandle
        item.view.contentY = (item.view.contentHeight - item.view.height) / 2
        tryVerify(function () { return handle.y > 0 }, 20000)
        const before = item.view.contentY
        // Near the handle's lower end, where a click on the bar would scroll further down.
        mouseClick(item.indicator, 2, handle.y + handle.height - 2)
        wait(300)
        compare(item.view.contentY, before)
        compare(item.view.activeFocus, true)
    }

    function test_rotatingListSelectsAtEveryOffset() {
        const view = window.create("RotatingListView { width: 100; height: 40; orientation: ListView.Horizontal\n"
                                   + "model: ListModel { ListElement { name: \"a\" } ListElement { name: \"b\" } ListElement { name: \"c\" } ListElement { name: \"d\" } ListElement { name: \"e\" } }\n"
                                   + "delegate: Text { width: 100; height: 40; text: name } }")
        const names = ["a", "b", "c", "d", "e"]
        const seen = {}
        for (let round = 0; round < 12; ++round) {
            seen[view.currentModelOffset] = true
            for (let m = 0; m < names.length; ++m) {
                view.select(m)
                compare(view.currentModelIndex, m, "offset " + view.currentModelOffset)
                compare(view.model.get(view.currentIndex).name, names[m], "offset " + view.currentModelOffset)
            }
            // Settle near one end, then the other, to turn the rows both ways.
            view.currentIndex = round < 6 ? 0 : 4
            view._rotate()
            verify(view.currentIndex > 0 && view.currentIndex < 4)
        }
        compare(Object.keys(seen).length, 5)
    }

    function test_selectableBehaviorSkipsHiddenItems() {
        const column = window.create("Column { width: 200; height: 100; property alias behavior: behavior; property alias repeater: repeater\n"
                                     + "Repeater { id: repeater; model: 10; Rectangle { width: 200; height: 30; visible: index !== 2 } }\n"
                                     + "SelectableListBehavior { id: behavior; width: 200; height: 100; focus: true; count: repeater.count; itemAt: repeater.itemAt; ensureVisible: function (item) { } } }")
        const behavior = column.behavior
        behavior.forceActiveFocus()
        compare(behavior.currentIndex, 0)
        verify(behavior.selectNextItem())
        compare(behavior.currentIndex, 1)
        verify(behavior.selectNextItem())
        compare(behavior.currentIndex, 3)
        keyClick(Qt.Key_End)
        compare(behavior.currentIndex, 9)
        verify(!behavior.selectNextItem())
        keyClick(Qt.Key_PageUp)
        // 100 pixels up from 9 × 30 = 270 at 30 pixels a row: four rows.
        compare(behavior.currentIndex, 5)
        keyClick(Qt.Key_Home)
        compare(behavior.currentIndex, 0)
        verify(!behavior.selectPrevItem())
        keyClick(Qt.Key_PageDown)
        compare(behavior.currentIndex, 5)
    }

    function test_filteredRowShrinksAway() {
        const view = window.create("ValkornListView { width: 300; height: 400; model: 3\n"
                                   + "delegate: ListViewRow { required property int index; title: \"Row \" + index; isAcceptedByFilter: index !== 1 } }")
        tryVerify(function () { return view.itemAtIndex(1) !== null }, 20000)
        const row = view.itemAtIndex(1)
        tryCompare(row, "height", 0, 2000)
        verify(!row.visible)
        const other = view.itemAtIndex(0)
        verify(other.height > 0)
        view.currentIndex = -1
        tryCompare(other, "expansionProgress", 0, 20000)
        mouseClick(other, 20, 20)
        compare(view.currentIndex, 0)
        tryCompare(other, "expansionProgress", 1, 20000)
        tryVerify(function () { return other.height > other.minimumCollapsedHeight + other.detailAreaHeight }, 20000)
        compare(view.itemAtIndex(2).opacity > 0.49 && view.itemAtIndex(2).opacity < 1, true)
        mouseClick(other, 20, 20)
        compare(view.currentIndex, -1)
    }

    // A row's title never runs under the row's action: a word too long for the room beside it
    // puts the action below the title, and the title stays whole in its own width.
    function test_titleKeepsClearOfTheAction_data() {
        return [
            {tag: "short words beside", title: "Is the lock open?", below: false},
            {tag: "long compound word", title: "Is the front Containerverriegelungsanzeige open?", below: true},
            {tag: "one long word", title: "Containerverriegelungsanzeigeleuchte", below: true},
        ]
    }

    function test_titleKeepsClearOfTheAction(data) {
        const view = window.create("ValkornListView { width: 240; height: 400; model: 1\n"
                                   + "delegate: ListViewRow { required property int index; title: \"" + data.title + "\"\n"
                                   + "actionDelegate: ValkornSwitch {} } }")
        tryVerify(function () { return view.itemAtIndex(0) !== null && view.itemAtIndex(0).actionItem !== null }, 20000)
        const row = view.itemAtIndex(0)
        const action = row.actionItem
        const title = findTitle(row, data.title)
        verify(title)
        // The title's box, and beyond it the letters that run out of it.
        const letters = title.mapToItem(row, 0, 0, Math.max(title.contentWidth, title.width), title.height)
        const control = action.mapToItem(row, 0, 0, action.width, action.height)
        const below = letters.y + letters.height <= control.y + 0.5
        verify(letters.x + letters.width <= control.x + 0.5 || below, "the title " + letters + " runs under the action " + control)
        compare(below, data.below, "the title " + letters + ", the action " + control)
        verify(control.x + control.width <= row.width + 0.5 && control.y + control.height <= row.height + 0.5,
               "the action " + control + " lies outside its row " + row.width + "x" + row.height)
    }

    function findTitle(item, text) {
        if (item.text === text)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findTitle(item.children[i], text)
            if (found)
                return found
        }
        return null
    }
}
