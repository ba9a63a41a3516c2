import QtQuick 2.15
import Valkorn.Mobile 1.0

// The interface languages, "auto" first, as the translations model lists them.
ValkornListView {
    id: list

    readonly property string selectedLanguageCode: TranslationsModel.autoModeEnabled ? "auto" : TranslationsModel.selectedLanguageCode
    property bool slideEffectEnabled: true
    property color focusColor: dialogContext ? dialogContext.focusIndicatorColor : interfaceStyle.focusIndicatorColor
    property color textColor: interfaceStyle.dialogTextColor

    property Item _screen: null

    function selectLanguage(languageCode) {
        const code = languageCode || selectedLanguageCode || "auto"
        if (code === "auto") {
            TranslationsModel.autoModeEnabled = true
            return
        }
        TranslationsModel.selectedLanguageCode = code
    }

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.slideEffectOffset === "function") {
                _screen = item
                break
            }
        }
        for (let i = 0; i < count; ++i) {
            if (TranslationsModel.data(TranslationsModel.index(i, 0), 256) === selectedLanguageCode)
                currentIndex = i
        }
    }

    // Every language at once; where the window leaves less room, the list scrolls and its
    // indicator says so.
    implicitHeight: Math.max(1, count) * (dp(36) + sp(16))
    implicitWidth: inch(3)
    clip: true
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    model: TranslationsModel

    delegate: MouseArea {
        id: row

        required property int index
        required property string languageCode
        required property string nativeName
        required property string humanReadableName
        readonly property bool selected: languageCode === list.selectedLanguageCode

        width: list.width
        height: dp(36) + sp(16)
        x: list.slideEffectEnabled && list._screen ? list._screen.slideEffectOffset(row, list._screen.enableAnimationValue) : 0

        onClicked: {
            list.currentIndex = index
            list.forceActiveFocus()
            list.selectLanguage(languageCode)
        }

        Rectangle {
            anchors.fill: parent
            color: modifyAlpha(interfaceStyle.dialogSelectedColor, 0.2)
            opacity: row.selected || row.pressed ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }

        FocusIndicator {
            target: list
            visualTarget: row
            horizontalOffset: 0
            color: list.focusColor
            visible: list.activeFocus && row.ListView.isCurrentItem
        }

        TextBase {
            anchors.fill: parent
            anchors.leftMargin: dp(24)
            anchors.rightMargin: dp(24)
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: list.textColor
            text: row.nativeName === row.humanReadableName || !row.humanReadableName
                  ? row.nativeName : row.nativeName + " / " + row.humanReadableName
        }
    }

    // On the list itself, not in its scrolling content; in the list's own text colour, which
    // shows on a dialog's card as on the window.
    ScrollIndicator {
        objectName: "languageScrollIndicator"
        parent: list
        anchors.right: parent.right
        height: list.height
        flickable: list
        color: modifyAlpha(list.textColor, 0.6)
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            const item = currentItem
            if (item)
                selectLanguage(item.languageCode)
            event.accepted = true
        }
    }
}
