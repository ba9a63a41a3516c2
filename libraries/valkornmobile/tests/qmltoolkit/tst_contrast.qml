import QtQuick 2.7
import QtTest 1.2
import Valkorn.Mobile 1.0

// Every text a user must read stands out from what it stands on by 4.5:1 at least, every
// icon and status mark by 3:1 (WCAG 2.1 AA), in both styles: computed for the pairs of the
// styles' colours that the screens draw, from the colours as the styles give them.
TestCase {
    id: test
    name: "Contrast"
    when: windowShown

    property var window: null

    // Foreground, the layers it stands on (from below; the window under translucent ones)
    // and the least contrast, with where the screens draw the pair. A colour is a style's
    // property, a property with its alpha scaled ("name*0.45" or by another property), or a
    // colour of its own ("#000000").
    readonly property var pairs: [
        // Text on the window: labels, readings and their status colours, error texts.
        {fg: "textColor", bg: [], min: 4.5, where: "text"},
        {fg: "brightTextColor", bg: [], min: 4.5, where: "labels, list details"},
        {fg: "focusIndicatorColor", bg: [], min: 4.5, where: "focused labels (TextBase.focusColor)"},
        {fg: "failingTextColor", bg: [], min: 4.5, where: "failing readings, invalid input"},
        {fg: "warningTextColor", bg: [], min: 4.5, where: "warning readings, CAN frames"},
        {fg: "notifyTextColor", bg: [], min: 4.5, where: "notifying readings"},
        {fg: "warningStatusColor", bg: [], min: 4.5, where: "sign-in error, blocking sensors"},
        {fg: "textColor*defaultParameterOpacity", bg: [], min: 4.5, where: "parameter rows at their default"},
        {fg: "textColor", bg: ["statusAreaColor"], min: 4.5, where: "status area in guide mode"},
        {fg: "textColor", bg: ["dialogSelectedColor*0.2"], min: 4.5, where: "current choice in the settings"},
        {fg: "brightTextColor", bg: ["dialogSelectedColor*0.2"], min: 4.5, where: "current style in the settings"},
        {fg: "textColor", bg: ["textColor*0.0625"], min: 4.5, where: "structure drawings' boxes"},
        // Controls.
        {fg: "textColor", bg: ["textInputBackgroundColor"], min: 4.5, where: "text fields, filter bar"},
        {fg: "textColor", bg: ["textInputFocusBackgroundColor"], min: 4.5, where: "focused text fields"},
        {fg: "switchButtonCheckedTextColor", bg: ["switchButtonColor"], min: 4.5, where: "switch, yes"},
        {fg: "switchButtonUncheckedTextColor", bg: ["switchButtonColor"], min: 4.5, where: "switch, no"},
        {fg: "switchButtonHandleTextColor", bg: ["switchButtonColor", "switchButtonHandleColor"], min: 3, where: "switch handle's mark"},
        {fg: "switchButtonHandleColor", bg: ["switchButtonColor"], min: 3, where: "switch handle"},
        {fg: "comboBoxTextColor", bg: ["comboBoxBackgroundColor"], min: 4.5, where: "combo box"},
        {fg: "selectedTextColor", bg: ["selectionColor"], min: 4.5, where: "combo box's current item"},
        {fg: "textColor", bg: ["selectionColor"], min: 4.5, where: "selected firmware row"},
        {fg: "choiceSelectedTextColor", bg: ["switchButtonColor", "choiceSelectedColor"], min: 4.5, where: "developer choice, current"},
        {fg: "choiceTextColor", bg: ["switchButtonColor"], min: 4.5, where: "developer choice"},
        {fg: "pushButtonTextColor", bg: ["pushButtonColor"], min: 4.5, where: "push buttons (calibration)"},
        {fg: "taggingLabelTextColor", bg: ["taggingLabelColor"], min: 4.5, where: "firmware tags"},
        {fg: "textColor", bg: ["windowControlColor"], min: 4.5, where: "CAN overlay buttons, hovered window controls"},
        {fg: "closeWindowTextColor", bg: ["closeWindowColor"], min: 3, where: "hovered close glyph"},
        // Dialogs.
        {fg: "dialogTitleTextColor", bg: ["dialogColor"], min: 4.5, where: "dialog title"},
        {fg: "dialogTextColor", bg: ["dialogColor"], min: 4.5, where: "dialog text"},
        {fg: "dialogBrightTextColor", bg: ["dialogColor"], min: 4.5, where: "dialog labels"},
        {fg: "dialogActionTextColor", bg: ["dialogColor"], min: 4.5, where: "dialog actions"},
        {fg: "dialogColor", bg: ["dialogColor", "dialogActionTextColor"], min: 4.5, where: "selected dialog action"},
        {fg: "dialogFocusIndicatorColor", bg: ["dialogColor"], min: 4.5, where: "focused language in the dialog"},
        {fg: "dialogTextColor", bg: ["dialogColor", "dialogSelectedColor*0.2"], min: 4.5, where: "current language in the dialog"},
        {fg: "dialogTextColor", bg: ["dialogColor", "dialogSelectedColor"], min: 4.5, where: "chosen parameter set"},
        {fg: "documentViewTextColor", bg: ["dialogColor"], min: 4.5, where: "documents"},
        {fg: "notifyStatusTextColor", bg: ["dialogColor"], min: 4.5, where: "engine-speed assistant's advice"},
        {fg: "warningDialogTextColor", bg: ["warningDialogColor"], min: 4.5, where: "warning dialog"},
        {fg: "warningDialogColor", bg: ["warningDialogColor", "warningDialogTextColor"], min: 4.5, where: "selected warning action"},
        {fg: "adviceDialogTextColor", bg: ["adviceDialogColor"], min: 4.5, where: "advice and question dialogs"},
        {fg: "adviceDialogColor", bg: ["adviceDialogColor", "adviceDialogTextColor"], min: 4.5, where: "selected advice action"},
        // Actions.
        {fg: "valkornActionTextColor", bg: ["valkornActionColor"], min: 4.5, where: "VALKORN actions"},
        {fg: "dangerousActionTextColor", bg: ["dangerousActionColor"], min: 4.5, where: "write actions"},
        {fg: "#000000", bg: ["floatingActionColor"], min: 4.5, where: "floating actions"},
        {fg: "#000000", bg: ["proceedActionColor"], min: 4.5, where: "sign-in action"},
        {fg: "toastItemTextColor", bg: ["toastItemColor"], min: 4.5, where: "toasts"},
        // Status marks and tags.
        {fg: "failingStatusTextColor", bg: ["failingStatusColor"], min: 4.5, where: "failing status tag"},
        {fg: "warningStatusTextColor", bg: ["warningStatusColor"], min: 4.5, where: "warning status tag"},
        {fg: "notifyStatusTextColor", bg: ["notifyStatusColor"], min: 4.5, where: "notify status tag, preview tag"},
        {fg: "goodStatusTextColor", bg: ["goodStatusColor"], min: 4.5, where: "good status"},
        {fg: "goodStatusColor", bg: [], min: 3, where: "good status mark"},
        {fg: "notifyStatusColor", bg: [], min: 3, where: "notify status mark"},
        {fg: "warningStatusColor", bg: [], min: 3, where: "warning status mark"},
        {fg: "failingStatusColor", bg: [], min: 3, where: "failing status mark"},
        {fg: "disabledStatusColor", bg: [], min: 3, where: "inactive status mark: as read from the unit"},
        // Overlays.
        {fg: "progressOverlayTextColor", bg: ["progressOverlayColor"], min: 4.5, where: "progress overlay"},
        {fg: "progressOverlayWarningTextColor", bg: ["progressOverlayWarningColor"], min: 4.5, where: "failed write overlay"},
        {fg: "progressOverlaySuccessTextColor", bg: ["progressOverlaySuccessColor"], min: 4.5, where: "written overlay"},
        {fg: "overlayTextColor", bg: ["overlayColor"], min: 4.5, where: "overlays"},
        // The side bar, dark in both styles.
        {fg: "navigationSideBarInactiveColor", bg: ["navigationSideBarBackgroundColor"], min: 4.5, where: "side bar entries"},
        {fg: "navigationSideBarActiveTextColor", bg: ["navigationSideBarBackgroundColor", "navigationSideBarActiveColor"], min: 4.5, where: "current side bar entry"},
        {fg: "navigationSideBarActiveTextColor", bg: ["navigationSideBarBackgroundColor", "navigationSideBarFocusColor"], min: 4.5, where: "focused side bar entry"},
        {fg: "navigationSideBarActiveColor", bg: ["navigationSideBarDiagnosticsColor"], min: 4.5, where: "mode Diagnostics"},
        {fg: "navigationSideBarActiveColor", bg: ["navigationSideBarFirmwareUpdateColor"], min: 4.5, where: "mode Firmware Update"},
        {fg: "navigationSideBarActiveColor", bg: ["navigationSideBarCanViewerColor"], min: 4.5, where: "mode CAN Monitor"},
        {fg: "valkornLogoColor", bg: ["navigationSideBarBackgroundColor"], min: 3, where: "logo's plate"},
        {fg: "navigationSideBarActiveTextColor", bg: ["navigationSideBarBackgroundColor"], min: 3, where: "logo's frame"},
        // Headers.
        {fg: "brightHeaderTextColor", bg: ["brightHeaderColor"], min: 4.5, where: "tab headers, checklist, profile"},
        {fg: "brightHeaderTextColor", bg: ["navigationSideBarCanViewerColor"], min: 4.5, where: "CAN viewer's tab header"},
        {fg: "checkListPageTextColor", bg: ["checkListPageColor"], min: 4.5, where: "checklist page counter"},
        {fg: "errorGuideUpperHeaderTextColor", bg: ["errorGuideUpperHeaderColor"], min: 4.5, where: "error guide's title"},
        {fg: "errorGuideNeutralHeaderTextColor", bg: ["brightHeaderColor"], min: 4.5, where: "error guide's step"},
        {fg: "errorGuideFailureHeaderTextColor", bg: ["brightHeaderColor"], min: 4.5, where: "error guide's failure step"},
        {fg: "errorGuideSuccessHeaderTextColor", bg: ["brightHeaderColor"], min: 4.5, where: "error guide's success step"},
        {fg: "errorGuideSuggestionsHeaderTextColor", bg: ["brightHeaderColor"], min: 4.5, where: "error guide's suggestions"},
        // Lists.
        {fg: "listViewSelectedSignalColor", bg: ["listViewSelectedColor"], min: 4.5, where: "connected truck, current demo state"},
        {fg: "brightTextColor", bg: ["listViewSelectedColor"], min: 4.5, where: "connected truck's details"},
        {fg: "textColor", bg: ["listViewSelectedColor"], min: 4.5, where: "highlighted parameter value"},
        {fg: "textColor", bg: ["listViewSelectedColor*0.45"], min: 4.5, where: "focused vehicle row"},
        {fg: "listViewUnselectedSignalColor", bg: [], min: 3, where: "signal bars"},
        {fg: "demoStateSelectorTextColor", bg: ["demoStateSelectorColor"], min: 4.5, where: "demo state selector"},
        {fg: "demoStateSelectorTextColor", bg: ["demoStateSelectorColor", "demoStateSelectorSelectedColor*0.3"], min: 4.5, where: "current demo state"},
        {fg: "listViewRowTextIconColor", bg: ["detailExpanderCircleColor"], min: 3, where: "list row icons"},
        {fg: "listViewRowKeyLabelColor", bg: ["detailExpanderCircleColor"], min: 4.5, where: "list row keys"},
        {fg: "detailExpanderSymbolColor", bg: ["detailExpanderCircleColor"], min: 3, where: "expander's sign on its circle"},
        {fg: "detailExpanderSymbolColor", bg: [], min: 3, where: "expander's sign beside its circle"},
        // Service-partner map.
        {fg: "partnerMapZoomActionTextColor", bg: ["partnerMapZoomActionColor"], min: 4.5, where: "map zoom buttons"},
        {fg: "textColor", bg: ["partnerMapDrawerColor"], min: 4.5, where: "partner list"},
    ]

    function init() {
        SettingsService.interfaceStyleId = ""
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
    }

    function cleanup() {
        window.destroy()
        wait(0)
        window = null
        SettingsService.interfaceStyleId = ""
    }

    function luminance(colour) {
        const channel = function (value) { return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b)
    }

    function ratio(first, second) {
        const a = luminance(first)
        const b = luminance(second)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    function over(top, below) {
        const a = top.a
        return Qt.rgba(top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1)
    }

    function colour(style, spec) {
        if (spec.charAt(0) === "#")
            return Qt.darker(spec, 1)
        const parts = spec.split("*")
        const base = style[parts[0]]
        verify(base !== undefined, "the style has no " + parts[0])
        if (parts.length === 1)
            return Qt.rgba(base.r, base.g, base.b, base.a)
        const scale = isNaN(Number(parts[1])) ? style[parts[1]] : Number(parts[1])
        return Qt.rgba(base.r, base.g, base.b, base.a * scale)
    }

    function test_pairs_data() {
        return [{tag: "dark", id: "dark"}, {tag: "bright", id: "bright"}]
    }

    function test_pairs(data) {
        SettingsService.interfaceStyleId = data.id
        const style = window.interfaceStyle
        compare(style.styleId, data.id)
        const failures = []
        for (let i = 0; i < pairs.length; ++i) {
            const pair = pairs[i]
            let below = colour(style, "windowBackgroundColor")
            for (let l = 0; l < pair.bg.length; ++l)
                below = over(colour(style, pair.bg[l]), below)
            const shown = ratio(over(colour(style, pair.fg), below), below)
            if (shown < pair.min)
                failures.push("%1 on %2 (%3): %4 < %5".arg(pair.fg).arg(pair.bg.join(" under ") || "the window")
                              .arg(pair.where).arg(shown.toFixed(2)).arg(pair.min))
        }
        verify(failures.length === 0, "\n" + failures.join("\n"))
    }

    // A round button's picture stands out from its disc in the colour the screen gives it
    // (the error guide's arrows, the back buttons) or, without one, in the border's.
    function test_imageButtonPicturesShow_data() {
        const rows = []
        for (const id of ["dark", "bright"]) {
            for (const name of ["", "textColor", "valkornActionColor", "warningStatusColor", "goodStatusColor"])
                rows.push({tag: id + " " + (name || "untinted"), id: id, colour: name})
        }
        return rows
    }

    function test_imageButtonPicturesShow(data) {
        SettingsService.interfaceStyleId = data.id
        const button = window.create("ImageButton {}")
        if (data.colour)
            button.imageColor = colour(window.interfaceStyle, data.colour)
        const picture = findChild(button, "buttonImage")
        verify(picture && picture.visible)
        const shown = ratio(picture.color, button.color)
        verify(shown >= 3, (data.colour || "untinted") + " as " + picture.color + " on " + button.color + ": " + shown.toFixed(2))
    }

    // A toast's action is written in the action's colour, made readable on the toast as it
    // shows over the window, whatever colour the action was given for its buttons.
    function test_toastActionsRead_data() {
        const rows = []
        const colours = ["retryActionColor", "proceedActionColor", "dangerousActionColor", "notifyStatusColor",
                         "valkornActionColor", "#ff4081", "#101010", "#fafafa"]
        for (const id of ["dark", "bright"]) {
            for (const name of colours)
                rows.push({tag: id + " " + name, id: id, colour: name})
        }
        return rows
    }

    function test_toastActionsRead(data) {
        SettingsService.interfaceStyleId = data.id
        const style = window.interfaceStyle
        const action = window.create("Action { text: \"Retry\" }")
        action.color = colour(style, data.colour)
        const toast = window.showSnack("Could not send", action)
        const label = findChild(toast, "actionLabel")
        verify(label)
        tryVerify(function () { return label.visible })
        const below = over(style.toastItemColor, style.windowBackgroundColor)
        const shown = ratio(over(label.color, below), below)
        verify(shown >= 4.5, data.colour + " as " + label.color + " reads " + shown.toFixed(2))
        window.closeSnackBar()
    }
}
