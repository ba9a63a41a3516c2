import QtQuick 2.7

// The dark look and the base of every interface style. Colours that name another property
// are bindings, so a derived style that overrides one moves its dependants along.
QtObject {
    property string styleName: _(qsTr("Dark Style (Default)"))
    property string styleId: "dark"

    property color brightContentBlockerColor: "#40000010"
    property color darkContentBlockerColor: "#80000010"
    property color retryActionColor: "#ffed00"
    property color dismissActionColor: "#00d4aa"
    property color proceedActionColor: "#00d4aa"
    property color proceedActionTextColor: "#ffffff"
    property color undoActionColor: "#b24800"
    property color undoActionTextColor: "#ffffff"
    property color dangerousActionColor: "#b24800"
    property color dangerousActionTextColor: "#ffffff"
    property color valkornActionColor: "#ffed00"
    property color valkornActionTextColor: "#000010"
    property color floatingActionColor: "#ff4081"
    property color floatingActionProgressColor: "#40000010"
    property color floatingActionShadowColor: statusAreaColor
    property font floatingActionFont: Qt.font({family: "Roboto", capitalization: Font.AllUppercase, pixelSize: spr(12)})
    property color dialogActionTextColor: "#00806a"
    // Status marks are drawn small and thin: their colours keep 3:1 on the glyphs as drawn.
    property color disabledStatusColor: "#aab6c8"
    property color failingStatusTextColor: "#000000"
    property color failingStatusColor: "#ff5a5a"
    property color warningStatusColor: "#ff7b24"
    property color warningStatusTextColor: "#000000"
    property color goodStatusColor: "#00d4aa"
    property color goodStatusTextColor: "#000000"
    property color notifyStatusColor: "#ffed00"
    property color notifyStatusTextColor: "#000000"
    property color unknownStatusColor: "transparent"
    property color focusIndicatorColor: "#74a3e6"
    // A scroll indicator's handle says that a view holds more than it shows: it stands out
    // from the screen by 3:1, as a mark does.
    property color scrollIndicatorColor: "#80ffffff"
    property color windowBackgroundColor: "#2d3546"
    property color warningDialogColor: "#b24800"
    property color warningDialogTextColor: "#ffffff"
    property color adviceDialogColor: "#00806a"
    property color adviceDialogTextColor: "#ffffff"
    property color textColor: "#ffffff"
    property color selectionColor: "#3a64a0"
    property color selectedTextColor: textColor
    property color brightTextColor: modifyAlpha(textColor, 0.75)
    // Status texts are read in thin glyphs, which anti-aliasing draws paler than their colour:
    // these keep 4.5:1 as drawn, not only as named.
    property color warningTextColor: "#ffa466"
    property color notifyTextColor: notifyStatusColor
    property color failingTextColor: failingStatusColor
    property color textInputBackgroundColor: "#262d3d"
    property color textInputFocusBackgroundColor: "#202734"
    property color valkornPartnerColor: "#ffe948"
    property color cooperationPartnerColor: "#4a7ec9"
    property color salesPartnerColor: "#00d2ac"
    property color servicePartnerColor: "#5c7894"
    property color menuColor: "#ffffff"
    property color menuStaticColor: "#d3d3d3"
    property color menuIconColor: "#313c4d"
    property color menuHighlightColor: "#000000"
    property color menuHeaderColor: "#d3d3d3"
    property color menuCircleColor: "#808080"
    property color menuSeparatorColor: "#808080"
    property color diagnosticsMenuHeaderColor: "#697e9e"
    property color diagnosticsMenuHeaderSeparatorColor: "#edce00"
    property color diagnosticsMenuStaticColor: menuColor
    property color errorGuideUpperHeaderColor: "#424c5f"
    property color errorGuideUpperHeaderTextColor: "#ffffff"
    property color errorGuideUpperSeparatorColor: "#637897"
    property color errorGuideNeutralHeaderColor: "#5f7493"
    property color errorGuideNeutralHeaderTextColor: "#ffffff"
    property color errorGuideFailureHeaderColor: "#e35b00"
    property color errorGuideFailureHeaderTextColor: "#ffffff"
    property color errorGuideSuccessHeaderColor: "#00d4aa"
    property color errorGuideSuccessHeaderTextColor: "#ffffff"
    property color errorGuideSuggestionsHeaderColor: "#ffed00"
    property color errorGuideSuggestionsHeaderTextColor: "#ffffff"
    property color valkornLogoColor: "#fcf319"
    property color activeWindowFrameColor: "#e35b00"
    property color inactiveWindowFrameColor: "#cc2d3546"
    property color windowControlColor: "#5f7493"
    property color windowControlBackgroundColor: windowBackgroundColor
    property color windowControlTextColor: "#2d3546"
    property color closeWindowColor: activeWindowFrameColor
    property color closeWindowTextColor: "#ffffff"
    property size windowControlSize: Qt.size(dpc(60), dpc(30))
    property double windowControlIconSize: dpr(10)
    property color detailExpanderCircleColor: valkornActionTextColor
    property color detailExpanderSymbolColor: valkornActionColor
    property color equipmentIdIndicatorColor: "#ffed00"
    property color debugLabelTextColor: "#44cc00"
    property color debugLabelTintColor: "#dd080808"
    property color navigationSideBarBackgroundColor: "#161a23"
    property color navigationSideBarForegroundColor: foregroundColor
    property color navigationSideBarFocusColor: modifyAlpha(focusIndicatorColor, 0.05)
    property color navigationSideBarFocusTextColor: navigationSideBarActiveTextColor
    property color navigationSideBarActiveColor: "#000000"
    property color navigationSideBarActiveTextColor: "#ffffff"
    property color navigationSideBarInactiveColor: navigationSideBarForegroundColor
    property color navigationSideBarDiagnosticsColor: foregroundColor
    property color navigationSideBarFirmwareUpdateColor: "#00d4aa"
    property color navigationSideBarCanViewerColor: "#ce2f9d"
    property color partnerMapDrawerColor: "#e8262d3e"
    property color partnerMapDragHandleColor: "#f9262d3d"
    property color partnerMapColor: "#e4e8eb"
    property color partnerMapActionColor: "#00d2ac"
    property color partnerMapZoomActionColor: "#ffffff"
    property color partnerMapZoomActionTextColor: "#435167"
    property color overlayColor: progressOverlayColor
    property color overlayTextColor: progressOverlayTextColor
    property color progressOverlayColor: "#384457"
    property color progressOverlayTextColor: "#ffffff"
    property color progressOverlayWarningColor: "#b24800"
    property color progressOverlayWarningTextColor: "#ffffff"
    property color progressOverlaySuccessColor: "#00d4aa"
    property color progressOverlaySuccessTextColor: "#2d3546"
    property color foregroundColor: "#8fa2c0"
    property color orvoControlBorderColor: "#e0eef6"
    // A blocked function's button on the remote control's drawing: a mark on the window's
    // colour in either style (3:1), under a picture in the style's text colour (3:1).
    property color orvoControlWarningColor: "#d96200"
    property color listViewSelectedColor: "#1f2430"
    property color listViewSelectedSignalColor: "#ffed00"
    property color listViewUnselectedSignalColor: foregroundColor
    property color switchButtonColor: windowBackgroundColor
    property color switchButtonBorderColor: "#000000"
    property color switchButtonFocusColor: focusIndicatorColor
    property color switchButtonCheckedTextColor: switchButtonHandleColor
    // Also in a row at its default, which steps back (defaultParameterOpacity): the word's
    // thin glyphs keep 4.5:1 as drawn there too.
    property color switchButtonUncheckedTextColor: "#dde4ee"
    property color switchButtonHandleColor: "#ffed00"
    property color switchButtonHandleTextColor: "#2d3546"
    property color switchButtonHandleReadOnlyColor: foregroundColor
    property color comboBoxBackgroundColor: switchButtonColor
    property color comboBoxBorderColor: switchButtonBorderColor
    property color comboBoxFocusColor: switchButtonFocusColor
    property color comboBoxTextColor: textColor
    property color choiceSelectedColor: switchButtonHandleColor
    property color choiceSelectedTextColor: switchButtonHandleTextColor
    property color choiceTextColor: foregroundColor
    property color developerGridColor: "#8080ff00"
    property color applicationHeaderColor: "#384457"
    property color applicationHeaderMenuColor: "#ffffff"
    property color applicationHeaderSeparatorColor: "#637897"
    property color applicationHeaderTextColor: "#ffffff"
    property color applicationHeaderCriticalColor: "#9e8c88"
    property color applicationHeaderBadColor: "#e35b00"
    property color demoStateSelectorColor: "#4f617d"
    property color demoStateSelectorSelectedColor: "#000010"
    property color demoStateSelectorTextColor: "#ffffff"
    property color dialogColor: "#ffffff"
    property color dialogTextColor: "#000000"
    property color dialogTitleTextColor: "#000000"
    property color dialogSelectedColor: "#d3d3d3"
    property color dialogFocusIndicatorColor: "#2f5fa8"
    property color dialogBrightTextColor: modifyAlpha(dialogTextColor, 0.625)
    // A failure told on a dialog's card, which is light in every style.
    property color dialogFailingTextColor: "#950f00"
    property color documentViewTextColor: dialogTextColor
    property color checkListIconColor: "#1e2232"
    property color checkListPageColor: "#2d3546"
    property color checkListPageTextColor: "#ffffff"
    property color brightHeaderColor: "#3d4455"
    property color brightHeaderTextColor: "#ffffff"
    property color brightHeaderSeparatorColor: "#ffffff"
    property color brightHeaderAccentColor: "#00d4aa"
    property color brightSeparatorColor: brightHeaderColor
    property color darkSeparatorColor: "#262d3e"
    property color imageButtonActiveColor: "#ffed00"
    property color imageButtonInactiveColor: brightTextColor
    property color imageButtonBorderColor: "#000000"
    property color imageLabelFallbackTextColor: "#101323"
    property color toastItemColor: "#40181818"
    property color toastItemTextColor: textColor
    property color dashboardColor: "#66000010"
    property color statusAreaColor: "#26000010"
    property color statusAreaSeparatorColor: "#1a1f2f"
    property color drawerOverlayColor: "#000000"
    property color elevatedItemShadowColor: "#4f000000"
    property color flickableIndicatorColor: "#40000000"
    property color clickIndicatorColor: "#ffffff"
    property color clickIndicatorLightColor: modifyAlpha(clickIndicatorColor, 0.125)
    property color pushButtonColor: switchButtonHandleColor
    property color pushButtonBorderColor: switchButtonBorderColor
    property color pushButtonFocusColor: switchButtonFocusColor
    property color pushButtonTextColor: switchButtonHandleTextColor
    property color taggingLabelColor: "#4f617d"
    property color taggingLabelTextColor: "#ffffff"
    // Rows at their default step back by this much; every text of such a row still reads.
    property real defaultParameterOpacity: 0.75
    property color miniChartBackgroundColor: "transparent"
    property color miniChartExpectedValueColor: textColor
    property color miniChartGridColor: modifyAlpha(textColor, 0.45)
    property color miniChartValueColor: selectionColor
    property color listViewRowTextIconColor: "#f8f8ff"
    property color listViewRowKeyLabelColor: "#f8f8ff"
    property color orvo3FeatureSelectorElementActiveColor: "transparent"
    property color orvo3FeatureSelectorElementPassiveColor: "transparent"
    property color orvo3FeatureSelectorElementActiveImageColor: "transparent"
    property color orvo3FeatureSelectorElementPasiveImageColor: "#ffffff"
}
