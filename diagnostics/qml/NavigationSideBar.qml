import QtQuick 2.15
import Valkorn.Mobile 1.0

// The navigation along the window's left edge: the menu's entries at the top, its static
// entries above the logo at the bottom. With the keyboard, Up and Down walk the entries (and
// the modes of the current screen's entry), Enter, Return, Right and Space trigger; any other
// key goes on to the screens.
FocusScope {
    id: sideBar

    required property QtObject model
    // The screens' scope: it takes the focus after a trigger and the keys the bar does not use.
    required property Item screenScope

    property int currentIndex: -1
    property int modeIndex: -1
    readonly property int activeIndex: {
        for (let i = 0; i < actionCount(); ++i) {
            const item = itemAt(i)
            if (item && item.isActive)
                return i
        }
        return -1
    }
    readonly property Item activeItem: activeIndex >= 0 ? itemAt(activeIndex) : null
    readonly property QtObject activeMode: activeItem ? activeItem.activeMode : null
    // The screens move right by the separator's width while it shows.
    readonly property real rightMargin: activeMode ? separator.width : 0
    readonly property real _upperCount: model ? model.actions.length : 0
    // The spacing in the entries: in full while every entry the user has fits the bar, less
    // where they would not, so that they all stand in view with their labels; only below the
    // least spacing does the list scroll (a small window), and says so.
    readonly property real entryPadding: {
        const full = spr(8)
        const least = spr(2)
        let content = 0
        let gaps = 0
        for (let i = 0; i < actionCount(); ++i) {
            const item = itemAt(i)
            if (!item || !item.isEnabled)
                continue
            // A pixel each for the entries' rounding up.
            content += item.contentHeight + 1
            gaps += item.gapCount
        }
        // Above the logo, the gap below the lower entries and the one above them.
        const room = logo.y - 2 * inch(0.12)
        if (gaps === 0)
            return full
        return Math.max(least, Math.min(full, Math.floor((room - content) / gaps * 4) / 4))
    }
    // The labels keep clear of the scroll indicator.
    readonly property real labelInset: spr(6)

    function actionCount() {
        return upperRepeater.count + lowerRepeater.count
    }

    function itemAt(index) {
        if (index < 0)
            return null
        if (index < upperRepeater.count)
            return upperRepeater.itemAt(index)
        return lowerRepeater.itemAt(index - upperRepeater.count)
    }

    function indexOf(item) {
        for (let i = 0; i < actionCount(); ++i) {
            if (itemAt(i) === item)
                return i
        }
        return -1
    }

    function triggerItem(item, action) {
        if (!item || !item.isEnabled)
            return false
        const chosen = action || item.action
        chosen.trigger(sideBar)
        currentIndex = indexOf(item)
        screenScope.forceActiveFocus()
        return true
    }

    function _enabledModes(item) {
        const enabled = []
        if (!item)
            return enabled
        for (let i = 0; i < item.modes.length; ++i) {
            if (item.modeEnabled(i))
                enabled.push(i)
        }
        return enabled
    }

    function _step(direction) {
        const current = itemAt(currentIndex)
        if (current && current.modesShown) {
            const modes = _enabledModes(current)
            const position = modes.indexOf(modeIndex) + direction
            if (modes.indexOf(modeIndex) >= 0 && position >= 0 && position < modes.length) {
                modeIndex = modes[position]
                return
            }
        }
        const count = actionCount()
        for (let n = 1; n <= count; ++n) {
            const index = ((currentIndex < 0 ? (direction > 0 ? -1 : 0) : currentIndex) + direction * n + count * n) % count
            const item = itemAt(index)
            if (item && item.isEnabled) {
                currentIndex = index
                const modes = _enabledModes(item)
                modeIndex = modes.length === 0 ? -1 : direction > 0 ? modes[0] : modes[modes.length - 1]
                return
            }
        }
    }

    // Read from the navigator itself: the entry's own binding may not have seen the change yet.
    function _activeModeOf(item) {
        for (let i = 0; item && i < item.modes.length; ++i) {
            if (item.modeEnabled(i) && item.detailsMatch(item.modes[i].screenDetails))
                return i
        }
        return -1
    }

    function _triggerCurrent() {
        const item = itemAt(currentIndex)
        if (!item)
            return false
        const mode = item.modesShown && modeIndex >= 0 ? item.modes[modeIndex] : null
        triggerItem(item, mode)
        return true
    }

    function _followCurrentScreen() {
        const current = Navigator.currentScreenItem
        if (!current)
            return
        for (let i = 0; i < actionCount(); ++i) {
            const item = itemAt(i)
            if (item && item.action.screenId === current.screenId) {
                currentIndex = i
                modeIndex = _activeModeOf(item)
                return
            }
        }
    }

    // Worked out from where the list is going, not from where its scroll animation stands:
    // the list grows, shrinks and changes its height while it scrolls (entries unfold, the
    // window is resized), and each of those asks again.
    function _ensureCurrentVisible() {
        let target = Math.min(flick.scrollTarget, flick.scrollEnd())
        if (currentIndex < 0) {
            target = 0
        } else if (currentIndex >= upperRepeater.count) {
            target = flick.scrollEnd()
        } else {
            const item = itemAt(currentIndex)
            // Above the fade, which shows wherever the list does not stand at its end.
            const bottom = item.y + item.height
            if (bottom > target + flick.height - fade.height)
                target = Math.min(bottom + fade.height - flick.height, flick.scrollEnd())
            if (item.y < target)
                target = item.y
        }
        flick.scrollTo(target)
    }

    width: inch(0.76)
    enabled: !Navigator.currentScreenItem || Navigator.currentScreenItem.navigationEnabled !== false

    onCurrentIndexChanged: _ensureCurrentVisible()
    onActiveFocusChanged: {
        if (!activeFocus)
            return
        const item = itemAt(currentIndex)
        modeIndex = item && item.activeModeIndex >= 0 ? item.activeModeIndex : _enabledModes(item)[0] !== undefined
                                                                               ? _enabledModes(item)[0] : -1
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Up:
            _step(-1)
            event.accepted = true
            return
        case Qt.Key_Down:
            _step(1)
            event.accepted = true
            return
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Right:
        case Qt.Key_Space:
            event.accepted = _triggerCurrent()
            return
        }
        event.accepted = screenScope.handleKeyPressedDefault(event)
    }

    Navigator.onCurrentScreenChanged: _followCurrentScreen()

    Rectangle {
        anchors.fill: parent
        color: interfaceStyle.navigationSideBarBackgroundColor
    }

    // A click anywhere gives the bar the keyboard and goes on to what lies below.
    MouseArea {
        anchors.fill: parent
        z: 1
        onPressed: {
            sideBar.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Flickable {
        id: flick
        objectName: "upperList"
        anchors.top: parent.top
        anchors.bottom: lowerColumn.top
        anchors.bottomMargin: inch(0.12)
        width: parent.width
        contentHeight: upperColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Behavior on contentY { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        // Entries that collapse shorten the list, and the window grows at start: it must not
        // stay scrolled past its end, where it would show no entry at all.
        readonly property real maximumContentY: scrollEnd()
        // Where the list scrolls to (or stands, once there or moved by hand).
        property real scrollTarget: 0
        // The end worked out at the call: called while the entries grow or the window
        // changes, the binding of maximumContentY may not have followed the change yet.
        function scrollEnd() {
            return Math.max(0, contentHeight - height)
        }
        // Written even when it stays: it also retargets a scroll still running elsewhere.
        function scrollTo(target) {
            scrollTarget = Math.max(0, Math.min(target, scrollEnd()))
            contentY = scrollTarget
        }
        // Entries above the current one that grow (a connection, a sign-in with more roles)
        // push it down, and a smaller window leaves less room: either way it is kept in view,
        // as a change of the current entry keeps it.
        onContentHeightChanged: sideBar._ensureCurrentVisible()
        onHeightChanged: sideBar._ensureCurrentVisible()
        onMovementEnded: scrollTarget = contentY

        Column {
            id: upperColumn
            width: parent.width

            Repeater {
                id: upperRepeater
                model: sideBar.model ? sideBar.model.actions : []

                NavigationSideBarIcon {
                    bar: sideBar
                }
            }
        }
    }

    // Says that more entries lie below; at the list's end it goes, so that the last entry
    // shows as clearly as the others.
    Rectangle {
        id: fade
        objectName: "upperListFade"
        anchors.bottom: flick.bottom
        width: parent.width
        height: inch(0.24)
        opacity: flick.contentY < flick.maximumContentY - 0.5 ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: interfaceStyle.navigationSideBarBackgroundColor }
        }

        // A fade alone is easily taken for the bar's end: an arrow points to the entries
        // below, and a click on it shows them.
        TextIcon {
            objectName: "upperListMore"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            iconSource: "fas:chevronDown"
            iconSize: spr(12)
            color: interfaceStyle.navigationSideBarActiveTextColor
        }

        MouseArea {
            anchors.fill: parent
            enabled: fade.visible
            onClicked: flick.scrollTo(flick.scrollEnd())
        }
    }

    // The entries that do not fit scroll, and the bar says so.
    ScrollIndicator {
        objectName: "upperListIndicator"
        anchors.right: flick.right
        anchors.rightMargin: separator.visible ? separator.width : 0
        anchors.top: flick.top
        height: flick.height
        width: spr(4)
        // The entries' own colour: the screens' indicator colour barely shows on the bar.
        color: interfaceStyle.navigationSideBarInactiveColor
        flickable: flick
        keyBindings: ScrollIndicatorBehavior.None
    }

    Column {
        id: lowerColumn
        anchors.bottom: logo.top
        anchors.bottomMargin: inch(0.12)
        width: parent.width

        Repeater {
            id: lowerRepeater
            model: sideBar.model ? sideBar.model.staticActions : []

            NavigationSideBarIcon {
                bar: sideBar
                indexOffset: upperRepeater.count
            }
        }
    }

    ValkornLogo {
        id: logo
        anchors.bottom: parent.bottom
        anchors.bottomMargin: inch(0.06)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - inch(0.12)
        height: width * 410 / 848.5
        opacity: cloud.visible ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 600 } }
    }

    CloudIndicator {
        id: cloud
        anchors.centerIn: logo
    }

    Rectangle {
        id: separator
        anchors.right: parent.right
        width: spr(4.8)
        height: parent.height
        visible: !!sideBar.activeMode
        color: sideBar.activeMode ? sideBar.activeMode.color : "transparent"
    }
}
