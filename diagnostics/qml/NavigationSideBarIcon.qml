import QtQuick 2.15
import Valkorn.Mobile 1.0

// One entry of the side bar: the action's icon above its text, and below it the entry's modes
// while it is current or has the keyboard. A disabled entry collapses to nothing.
Item {
    id: entry

    // Not a QtObject property: the engine would clear that itself when the model's actions are
    // destroyed at the end, which counts as a write that breaks the tie to the model.
    required property var modelData
    required property int index
    // The static entries count on from the last upper one.
    property int indexOffset: 0
    required property Item bar
    readonly property QtObject action: modelData
    readonly property int entryIndex: index + indexOffset

    readonly property bool isEnabled: !!action && action.enabled && Navigator.accessPermitted(action.screenId)
    readonly property bool isFocused: bar.activeFocus && bar.currentIndex === entryIndex && PlatformService.keyboardNavigation
    readonly property bool isActive: !!action && (Navigator.currentScreen === action.screenId
                                                  || (!!Navigator.currentScreenItem
                                                      && Navigator.currentScreenItem.screenId === action.screenId))
    readonly property var modes: action && action.modes ? action.modes : []
    readonly property bool modesShown: modes.length > 0 && (isActive || isFocused)
    readonly property int activeModeIndex: {
        if (!isActive)
            return -1
        for (let i = 0; i < modes.length; ++i) {
            if (modeEnabled(i) && detailsMatch(modes[i].screenDetails))
                return i
        }
        return -1
    }
    readonly property QtObject activeMode: activeModeIndex >= 0 ? modes[activeModeIndex] : null
    readonly property real _fullHeight: button.height + (modesShown ? modeColumn.height : 0)
    // What the entry needs besides its spacing, and how many gaps of spacing it has: the bar
    // shares its height out among the gaps (NavigationSideBar.entryPadding).
    readonly property real contentHeight: icon.height + label.height + (modesShown ? modeColumn.contentHeight : 0)
    readonly property int gapCount: 3 + (modesShown ? 2 * modeColumn.shownCount : 0)

    function modeEnabled(i) {
        const mode = modes[i]
        return !!mode && mode.enabled && Navigator.accessPermitted(mode.screenId)
    }

    function detailsMatch(details) {
        const current = Navigator.currentScreenDetails
        for (const key in details) {
            if (!current || current[key] !== details[key])
                return false
        }
        return true
    }

    function modeItem(i) {
        return modeRepeater.itemAt(i)
    }

    width: bar.width
    height: isEnabled ? _fullHeight : 0
    opacity: isEnabled ? 1 : 0
    visible: opacity > 0
    clip: true
    Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Rectangle {
        id: button

        width: parent.width
        height: Math.ceil(icon.height + label.height + 3 * entry.bar.entryPadding)
        color: entry.isFocused ? interfaceStyle.navigationSideBarFocusColor
                               : entry.isActive ? interfaceStyle.navigationSideBarActiveColor : "transparent"

        TextIcon {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: entry.bar.entryPadding
            iconSource: entry.action ? entry.action.iconSource : ""
            iconSize: inch(0.24)
            height: inch(0.24)
            horizontalAlignment: Text.AlignHCenter
            color: entry.isActive || entry.isFocused ? interfaceStyle.navigationSideBarActiveTextColor
                                                     : interfaceStyle.navigationSideBarInactiveColor
        }

        Text {
            id: label

            // The widest word at the label's own size: the lines break between words, and
            // only a word wider than the label makes it smaller.
            readonly property real widestWord: {
                let widest = 0
                const words = text.replace(/-/g, "-\n").split(/\s+/)
                for (let i = 0; i < words.length; ++i)
                    widest = Math.max(widest, wordMetrics.advanceWidth(words[i]))
                return widest
            }

            anchors.top: icon.bottom
            anchors.topMargin: entry.bar.entryPadding
            // Clear of the scroll indicator on either side.
            width: parent.width - 2 * entry.bar.labelInset
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            // A backslash marks where a long word may break.
            text: entry.action ? entry.action.text.replace(/\\/g, "-\n") : ""
            color: icon.color
            font.family: "Roboto"
            font.pixelSize: widestWord > width ? Math.max(sp(7), Math.floor(sp(10) * width / widestWord)) : sp(10)

            FontMetrics {
                id: wordMetrics
                font.family: "Roboto"
                font.pixelSize: sp(10)
            }
        }

        // The keyboard position.
        Rectangle {
            width: spr(4.8)
            height: parent.height
            color: interfaceStyle.focusIndicatorColor
            opacity: entry.bar.activeFocus && entry.bar.currentIndex === entry.entryIndex
                     ? (entry.modesShown ? 0.5 : 1) : 0
        }

        MouseArea {
            anchors.fill: parent
            onClicked: entry.bar.triggerItem(entry)
        }
    }

    Column {
        id: modeColumn

        readonly property real contentHeight: {
            let sum = 0
            for (let i = 0; i < modeRepeater.count; ++i) {
                const row = modeRepeater.itemAt(i)
                if (row && row.isEnabled)
                    sum += row.labelHeight
            }
            return sum
        }
        readonly property int shownCount: {
            let count = 0
            for (let i = 0; i < modeRepeater.count; ++i) {
                const row = modeRepeater.itemAt(i)
                if (row && row.isEnabled)
                    ++count
            }
            return count
        }

        anchors.top: button.bottom
        width: parent.width

        Repeater {
            id: modeRepeater
            model: entry.modes

            Rectangle {
                id: modeRow

                readonly property bool isEnabled: entry.modeEnabled(index)
                readonly property bool isActiveMode: entry.activeModeIndex === index
                readonly property real labelHeight: modeLabel.implicitHeight
                // The active mode's small label in black or white, whichever its colour
                // takes better, on that colour made darker or lighter until the label keeps
                // 7:1: at this size anti-aliasing draws it far paler than named.
                readonly property color activeTextColor: contrastRatio(interfaceStyle.navigationSideBarActiveColor, modelData.color)
                                                         >= contrastRatio(interfaceStyle.navigationSideBarActiveTextColor, modelData.color)
                                                         ? interfaceStyle.navigationSideBarActiveColor
                                                         : interfaceStyle.navigationSideBarActiveTextColor

                width: modeColumn.width
                height: isEnabled ? Math.ceil(modeLabel.implicitHeight + 2 * Math.min(spr(6), entry.bar.entryPadding)) : 0
                visible: isEnabled
                color: isActiveMode ? readableColor(modelData.color, activeTextColor, 7) : "transparent"

                Text {
                    id: modeLabel
                    anchors.centerIn: parent
                    width: parent.width - spr(8)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: modelData.text
                    font.family: "Roboto"
                    font.pixelSize: sp(9)
                    color: modeRow.isActiveMode ? modeRow.activeTextColor : interfaceStyle.navigationSideBarInactiveColor
                }

                // The mode cursor of the keyboard.
                Rectangle {
                    width: spr(4.8)
                    height: parent.height
                    visible: entry.bar.activeFocus && entry.bar.currentIndex === entry.entryIndex
                             && entry.bar.modeIndex === index
                    color: modeRow.isActiveMode ? interfaceStyle.navigationSideBarActiveTextColor
                                                : interfaceStyle.focusIndicatorColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: entry.bar.triggerItem(entry, modelData)
                }
            }
        }
    }
}
