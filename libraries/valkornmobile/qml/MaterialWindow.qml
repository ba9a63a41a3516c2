import QtQuick 2.7
import QtQuick.Window 2.2
import Valkorn.Mobile 1.0

// The root window: everything below finds the units, `asset`, `_`, the style, the layers,
// the toasts and the content blocking by name in this window's context.
Window {
    id: window

    // `flags` has no change signal: change this one instead.
    property int windowFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint
                              | Qt.WindowCloseButtonHint | Qt.WindowMaximizeButtonHint
                              | (Qt.platform.os === "ios" ? Qt.MaximizeUsingFullscreenGeometryHint : 0)
    property int orientation: Qt.PortraitOrientation
    property real windowControlMargin: 0
    property string assetBase: AssetProvider.basePath()
    property var supportedInterfaceStyles: [darkStyle, brightStyle]
    property alias floatingActions: actionColumn.actions
    property real floatingActionMarginRight
    property real floatingActionMarginBottom

    readonly property int interfaceStyleIndex: {
        const id = SettingsService.interfaceStyleId
        for (let i = 0; i < supportedInterfaceStyles.length; ++i) {
            if (supportedInterfaceStyles[i].styleId === id)
                return i
        }
        return 0
    }
    readonly property Style interfaceStyle: supportedInterfaceStyles[interfaceStyleIndex]
    readonly property Style brightStyle: BrightStyle {}
    readonly property Style darkStyle: DarkStyle {}
    readonly property QtObject dialogContext: null
    property bool _gone: false
    readonly property bool isPortraitMode: width < height
    readonly property bool isIPad: Qt.platform.os === "ios" && (Screen.width === 1024 || Screen.width === 768)
    readonly property Margins screenMargins: Margins {
        geometry: window.screenMarginsNeeded() ? AssetProvider.availableGeometry
                                                : Qt.rect(0, 0, Screen.width, Screen.height)
        size: Qt.size(Screen.width, Screen.height)
    }

    readonly property int floatingButtonLayer: 10000
    readonly property int navigationDrawerLayer: 11000
    readonly property int dialogLayer: 15000
    readonly property int snackbarLayer: 20000
    readonly property int windowControlLayer: 25000
    readonly property int debugGridLayer: 30000

    readonly property real contentOpacity: {
        const current = Navigator.currentScreenItem
        const previous = Navigator.previousScreenItem
        return (current && current.contentOpacity !== undefined ? current.contentOpacity : 1)
                * (previous && previous.contentOpacity !== undefined ? previous.contentOpacity : 1)
    }
    readonly property bool hasToasts: toastController.hasToasts
    readonly property bool toastMarginNeeded: toastController.x + toastController.width >= actionColumn.x
    readonly property real toastMargin: toastController.toastMargin
    readonly property real floatingActionMargin: isIPad ? dp(24) : dp(16)
    readonly property real floatingActionMarginBottomDefault: floatingActionMargin + toastMargin
    readonly property alias floatingActionWidth: actionColumn.width
    readonly property alias floatingActionHeight: actionColumn.height

    // Units: physical sizes, followed by their floored, rounded and ceiled forms.
    function mm(x) {
        AssetProvider.attachToWindow(window)
        return AssetProvider.pixelDensity * x
    }
    function inch(x) { return mm(x) * 25.4 }
    function dp(x) { return inch(x) / 160 }
    function sp(x) { return dp(x) * AssetProvider.textScale }
    function mmf(x) { return Math.floor(mm(x)) }
    function mmr(x) { return Math.round(mm(x)) }
    function mmc(x) { return Math.ceil(mm(x)) }
    function inchf(x) { return Math.floor(inch(x)) }
    function inchr(x) { return Math.round(inch(x)) }
    function inchc(x) { return Math.ceil(inch(x)) }
    function dpf(x) { return Math.floor(dp(x)) }
    function dpr(x) { return Math.round(dp(x)) }
    function dpc(x) { return Math.ceil(dp(x)) }
    function spf(x) { return Math.floor(sp(x)) }
    function spr(x) { return Math.round(sp(x)) }
    function spc(x) { return Math.ceil(sp(x)) }

    function asset(path) {
        AssetProvider.attachToWindow(window)
        return AssetProvider.findAssetForPixelDensity(AssetProvider.pixelDensity, assetBase, path)
    }

    function _(value) {
        return TranslationsModel.emptyString || value
    }

    function bindingHint() {
        return true
    }

    function modifyAlpha(color, alpha) {
        const c = Qt.darker(color, 1)
        return Qt.rgba(c.r, c.g, c.b, c.a * alpha)
    }

    // Contrast of two opaque colours as WCAG 2.1 reckons it, from 1 to 21.
    function contrastRatio(first, second) {
        const luminance = function (color) {
            const c = Qt.darker(color, 1)
            const channel = function (value) { return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4) }
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        const a = luminance(first)
        const b = luminance(second)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    // The colour as it is where it stands out enough from the background; otherwise mixed
    // step by step with white on a dark background, with black on a light one, until it does.
    function readableColor(color, background, minimumRatio) {
        const c = Qt.darker(color, 1)
        const opaque = Qt.rgba(c.r, c.g, c.b, 1)
        const towards = contrastRatio(Qt.rgba(1, 1, 1, 1), background) >= contrastRatio(Qt.rgba(0, 0, 0, 1), background)
                ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(0, 0, 0, 1)
        for (let step = 0; step < 20; ++step) {
            const mixed = Qt.tint(opaque, Qt.rgba(towards.r, towards.g, towards.b, step / 20))
            if (contrastRatio(mixed, background) >= minimumRatio)
                return mixed
        }
        return towards
    }

    function hasLandscapeOrientation() {
        return orientation === Qt.LandscapeOrientation || orientation === Qt.InvertedLandscapeOrientation
    }

    function defaultSize() {
        return AssetProvider.windowSize
    }

    function _dialogSize(w, h) {
        return Qt.size(Math.ceil(Math.min(w, width - dp(40))), Math.ceil(Math.min(h, height - dp(100))))
    }
    function defaultDialogSize() { return _dialogSize(inch(5), inch(4)) }
    function minimumDialogSize() { return _dialogSize(inch(4), inch(2)) }
    function greaterDialogSize() { return _dialogSize(inch(7), inch(4)) }
    function maximumDialogSize() { return Qt.size(Math.ceil(width - dp(40)), Math.ceil(height - dp(100))) }

    function isMaximizedWindow() {
        return visibility === Window.Maximized || visibility === Window.FullScreen
    }
    function screenMarginsNeeded() {
        return isMaximizedWindow() && (windowFlags & Qt.MaximizeUsingFullscreenGeometryHint) !== 0
    }

    function toggleInterfaceStyle() {
        const next = supportedInterfaceStyles[(interfaceStyleIndex + 1) % supportedInterfaceStyles.length]
        SettingsService.interfaceStyleId = next.styleId
    }

    function toggleDeviceProfile(reverse) {
        if (!DeveloperService.developerModeEnabled)
            return
        const profiles = DeveloperService.devicesProfiles
        if (!profiles || profiles.length === 0)
            return
        const current = DeveloperService.currentDeviceProfile
        if (!current) {
            DeveloperService.selectDeviceProfile("iphone6")
            return
        }
        let index = 0
        for (let i = 0; i < profiles.length; ++i) {
            if (profiles[i].id === current)
                index = i
        }
        index = (index + (reverse ? profiles.length - 1 : 1)) % profiles.length
        DeveloperService.selectDeviceProfile(profiles[index].id)
    }

    function showToast(message, action, closeAction) {
        return toastController.append({message: message, action: action || _disabledAction(),
                                       closeAction: closeAction || _disabledAction(),
                                       dismissable: false, visible: true})
    }

    function showSnack(message, action, closeAction) {
        return toastController.append({message: message, action: action || _disabledAction(),
                                       actionPerformed: false, closeAction: closeAction || _disabledAction(),
                                       dismissable: true, visible: true})
    }

    function closeSnackBar() {
        toastController.cancel()
    }

    function _disabledAction() {
        return disabledActionComponent.createObject(window)
    }

    function buttonForFloatingAction(action) {
        return actionColumn.buttonForAction(action)
    }

    function hasActiveFloatingActions() {
        if (!Navigator.currentScreenItem)
            return false
        for (let i = 0; i < floatingActions.length; ++i) {
            if (floatingActions[i].enabled)
                return true
        }
        return false
    }

    function blockContentFor(item, overlayComponent) {
        for (let i = 0; i < blocker.entries.length; ++i) {
            if (blocker.entries[i].item === item)
                return null
        }
        let overlay = null
        if (overlayComponent) {
            overlay = overlayComponent.createObject(blocker, {z: 1})
            if (overlay) {
                overlay.x = Qt.binding(function () {
                    return blocker.mapFromItem(item, 0, 0).x + (overlay.offsetX || 0)
                })
                overlay.y = Qt.binding(function () {
                    return blocker.mapFromItem(item, 0, 0).y + (overlay.offsetY || 0)
                })
            }
        }
        const focusItem = window.activeFocusItem
        if (focusItem && !focusItem.activeFocusOnTab && !focusItem.focus)
            console.warn("Current focus item is not valid: %1".arg(String(focusItem)))
        blocker.entries.push({item: item, focusItem: focusItem,
                              description: String(focusItem)})
        blocker.enabled = true
        return overlay
    }

    function unblockContentFor(item) {
        for (let i = blocker.entries.length - 1; i >= 0; --i) {
            const entry = blocker.entries[i]
            if (entry.item !== item)
                continue
            // An overlay stays with whoever asked for it, to be shown again.
            blocker.entries.splice(i, 1)
            if (blocker.entries.length === 0)
                blocker.enabled = false
            // Something blocked later still holds the focus: it hands the focus back to
            // where this one would have, once it goes itself.
            if (i < blocker.entries.length) {
                blocker.entries[i].focusItem = entry.focusItem
                blocker.entries[i].description = entry.description
                return
            }
            if (!entry.focusItem)
                return
            if (entry.focusItem.forceActiveFocus !== undefined) {
                entry.focusItem.forceActiveFocus()
                return
            }
            // What had the focus is gone meanwhile (a change of language builds a screen's
            // actions and lists anew): the open screen takes it, so that the keys still reach it.
            const current = Navigator.currentScreenItem
            if (current)
                current.forceActiveFocus()
            return
        }
    }

    function isContentBlocked() {
        return blocker.enabled
    }

    // An item that would take the focus while something that blocks the content holds it
    // (a screen changed behind a dialog) takes it once the content is free again, in place
    // of the item that had it before.
    function focusWhenUnblocked(item) {
        let holder = false
        for (let focused = window.activeFocusItem; focused && !holder; focused = focused.parent) {
            for (let i = 0; i < blocker.entries.length && !holder; ++i)
                holder = blocker.entries[i].item === focused
        }
        if (!holder)
            return false
        blocker.entries[0].focusItem = item
        blocker.entries[0].description = String(item)
        return true
    }

    // The default size (the simulated device's, in developer mode), never below the window's
    // minimum, at the start and whenever it changes; held as values: a change of language
    // evaluates every binding again, and a binding here would undo the user's own resizing.
    function _takeDefaultSize() {
        const size = defaultSize()
        width = Math.max(size.width, minimumWidth)
        height = Math.max(size.height, minimumHeight)
    }

    flags: windowFlags
    width: defaultSize().width
    height: defaultSize().height

    Behavior on color { ColorAnimation { duration: 250 } }

    // Also drops the bindings above.
    Component.onCompleted: _takeDefaultSize()
    // Items that go after the window (dialogs, overlays) look at this before they hand their
    // block back: once the window has gone, even looking up one of its functions fails.
    Component.onDestruction: _gone = true

    Connections {
        target: AssetProvider
        function onWindowSizeChanged() {
            if (window.visibility === Window.Windowed)
                window._takeDefaultSize()
        }
    }

    onActiveFocusItemChanged: {
        // A dialog closed and left the focus on the screens' parent: hand it back.
        const current = Navigator.currentScreenItem
        if (current && activeFocusItem && activeFocusItem === current.parent)
            current.forceActiveFocus()
    }

    Component {
        id: disabledActionComponent
        Action { enabled: false }
    }

    FloatingActionColumn {
        id: actionColumn
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: window.floatingActionMarginRight
        anchors.bottomMargin: window.floatingActionMarginBottom
        primaryTextVisible: window.hasLandscapeOrientation()
        secondaryTextVisible: window.hasLandscapeOrientation()
        opacity: blocker.enabled ? 0.25 : window.contentOpacity
        z: window.floatingButtonLayer

        Behavior on anchors.bottomMargin { NumberAnimation { duration: toastController.slideDuration } }
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Behavior on width { NumberAnimation { duration: 400 } }
    }

    MouseArea {
        id: blocker

        property var entries: []

        anchors.fill: parent
        enabled: false
        z: window.dialogLayer - 1

        onClicked: {
            const top = entries.length > 0 ? entries[entries.length - 1].item : null
            if (!top || top.closesOnClickBeside === false)
                return
            if (typeof top.cancel === "function")
                top.cancel()
            else if (typeof top.hide === "function")
                top.hide()
        }

        Rectangle {
            anchors.fill: parent
            color: window.interfaceStyle.brightContentBlockerColor
            opacity: blocker.enabled ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    ToastItemController {
        id: toastController
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(spr(800), window.width)
        height: parent.height
        z: window.snackbarLayer
    }

    Loader {
        anchors.fill: parent
        z: window.debugGridLayer
        active: DeveloperService.developerModeEnabled && DeveloperService.gridOverlayVisible
        sourceComponent: Item {
            Repeater {
                model: Math.ceil(window.width / mm(10))
                Rectangle { x: Math.round(index * mm(10)); width: 1; height: window.height; color: window.interfaceStyle.developerGridColor }
            }
            Repeater {
                model: Math.ceil(window.height / mm(10))
                Rectangle { y: Math.round(index * mm(10)); height: 1; width: window.width; color: window.interfaceStyle.developerGridColor }
            }
            Text {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: mm(1)
                font.pixelSize: mm(1)
                color: window.interfaceStyle.developerGridColor
                text: "%1x%2 @%3".arg(window.width).arg(window.height).arg(Math.round(AssetProvider.pixelDensity * 25.4))
            }
        }
    }
}
