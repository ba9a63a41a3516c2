import QtQuick 2.7

Style {
    styleName: _(qsTr("Bright Style"))
    styleId: "bright"

    windowBackgroundColor: "#f8f8ff"
    textColor: "#151820"
    notifyStatusColor: "#eedd00"
    notifyTextColor: "#bbaa00"
    retryActionColor: "#ffed00"
    dismissActionColor: "#00816c"
    proceedActionColor: "#00816c"
    undoActionColor: "#b24800"
    dangerousActionColor: "#b24800"
    checkListIconColor: "#dfe4f0"
    checkListPageColor: foregroundColor
    brightHeaderColor: "#637897"
    brightHeaderSeparatorColor: "#151820"
    detailExpanderSymbolColor: textColor
    foregroundColor: "#435167"
    orvoControlBorderColor: textColor
    listViewSelectedColor: "#dfe4f0"
    textInputBackgroundColor: "#dfe4f0"
    textInputFocusBackgroundColor: "#c8dcff"
    scrollIndicatorColor: "#2f3f65ff"
    navigationSideBarForegroundColor: "#7f9ac2"
    overlayColor: "#dfe4f0"
    overlayTextColor: textColor
    partnerMapDrawerColor: "#e8f8f8ff"
    partnerMapDragHandleColor: foregroundColor
    switchButtonColor: textInputBackgroundColor
    switchButtonCheckedTextColor: focusIndicatorColor
    switchButtonHandleColor: focusIndicatorColor
    switchButtonHandleTextColor: windowBackgroundColor
    disabledStatusColor: "#dfe4f0"
    defaultParameterOpacity: 0.55
    dashboardColor: "#30000010"
}
