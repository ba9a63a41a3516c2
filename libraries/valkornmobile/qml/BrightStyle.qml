import QtQuick 2.7

Style {
    styleName: _(qsTr("Bright Style"))
    styleId: "bright"

    windowBackgroundColor: "#f8f8ff"
    textColor: "#151820"
    focusIndicatorColor: "#2f5fa8"
    selectionColor: "#c8dcff"
    failingStatusColor: "#aa1100"
    failingStatusTextColor: "#ffffff"
    warningStatusColor: "#b24800"
    warningStatusTextColor: "#ffffff"
    goodStatusColor: "#00806a"
    goodStatusTextColor: "#ffffff"
    notifyStatusColor: "#8f7200"
    notifyTextColor: "#5c4b00"
    warningTextColor: "#8f3900"
    failingTextColor: "#950f00"
    disabledStatusColor: "#56627a"
    retryActionColor: "#ffed00"
    dismissActionColor: "#00816c"
    checkListIconColor: "#dfe4f0"
    checkListPageColor: foregroundColor
    brightHeaderColor: "#5f7493"
    brightHeaderSeparatorColor: "#151820"
    detailExpanderSymbolColor: focusIndicatorColor
    foregroundColor: "#435167"
    orvoControlBorderColor: textColor
    listViewSelectedColor: "#dfe4f0"
    // Darker than the focus colour: the small labels of a selected row stand on the selection.
    listViewSelectedSignalColor: "#1f3f78"
    textInputBackgroundColor: "#dfe4f0"
    textInputFocusBackgroundColor: "#c8dcff"
    scrollIndicatorColor: "#3f65ff"
    // The entries' labels are small and shrink further for a long word: a shade brighter
    // than the dark style's, so that their thin glyphs keep 4.5:1 on the bar as drawn.
    navigationSideBarForegroundColor: "#8ea7cc"
    navigationSideBarDiagnosticsColor: navigationSideBarForegroundColor
    windowControlColor: "#9fb0c8"
    miniChartValueColor: focusIndicatorColor
    overlayColor: "#dfe4f0"
    overlayTextColor: textColor
    partnerMapDrawerColor: "#e8f8f8ff"
    partnerMapDragHandleColor: foregroundColor
    switchButtonColor: textInputBackgroundColor
    // Darker than the focus colour: a switch in a row at its default still reads.
    switchButtonCheckedTextColor: "#1c3a6a"
    switchButtonUncheckedTextColor: "#1e2633"
    switchButtonHandleColor: "#22467e"
    switchButtonHandleTextColor: windowBackgroundColor
    defaultParameterOpacity: 0.75
    dashboardColor: "#30000010"
}
