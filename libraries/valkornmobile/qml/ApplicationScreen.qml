import QtQuick 2.7
import QtQuick.Window 2.2
import Valkorn.Mobile 1.0

// The base of every screen: registers with the navigator and fades with its transitions.
ScreenItem {
    id: screen

    property list<QtObject> floatingActions
    property string title
    property string statusText
    property bool staticStatusText: false
    property url statusIconSource
    property bool isExitPage: false
    property real contentOpacity: 1
    readonly property real enableAnimationValue: transition.value
    readonly property bool enableAnimationRunning: transition.running
    property Component headerControls: null
    property real currentProgress: 0
    property bool isSettingsScreen: false
    property int orientation: parent && parent.orientation !== undefined ? parent.orientation : Qt.Vertical
    property bool showProgressBar: false
    property bool navigationEnabled: true
    property bool filteringSupported: false

    function selectItem(index, modifier) {
        return false
    }

    function selectListItem(listView, index, modifiers, itemAction) {
        if (!listView || index >= listView.count)
            return false
        if (modifiers && itemAction) {
            listView.positionViewAtIndex(index, ListView.Center)
            const x = listView.width / 2
            let y = listView.height / 2
            let step = listView.height / 4
            while (step >= 1) {
                const item = listView.itemAt(x + listView.contentX, y + listView.contentY)
                const found = item ? listView.indexAt(x + listView.contentX, y + listView.contentY) : -1
                if (found === index) {
                    itemAction(item)
                    return true
                }
                y += found > index || found < 0 ? -step : step
                step /= 2
            }
            return false
        }
        listView.currentIndex = listView.currentIndex === index ? -1 : index
        return true
    }

    function slideEffectOffset(childItem, animationValue) {
        const value = animationValue === undefined ? transition.value : animationValue
        if (!childItem || !childItem.Window.window)
            return 0
        const screenHeight = childItem.Window.window.height
        const centre = childItem.mapToItem(null, 0, childItem.height / 2).y
        const t = (value - 1) * Math.pow(Math.max(0, centre / screenHeight), 2 * value)
        return t * childItem.Window.window.width
    }

    focus: Navigator.currentScreenItem === screen
    enabled: Navigator.currentScreenItem === screen
    opacity: Math.pow(transition.value, 0.4)
    visible: opacity > 0
    layer.enabled: transition.running

    onEnabledChanged: {
        transition.startTransition(enabled)
        // A dialog shown over the window keeps the keys: the screen has them once it goes.
        if (enabled && !(typeof focusWhenUnblocked === "function" && focusWhenUnblocked(screen)))
            forceActiveFocus()
    }
    onScreenIdChanged: Navigator.registerScreen(screen)
    Component.onCompleted: {
        transition.value = enabled ? 1 : 0
        Navigator.registerScreen(screen)
    }

    ScreenTransitionAnimation {
        id: transition
    }
}
