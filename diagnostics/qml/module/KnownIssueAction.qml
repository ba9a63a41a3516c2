import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// A round button for a known issue, in the colour of its status; it opens the structure
// overview with that issue.
FloatingAction {
    property KnownIssue issue: null

    // In the status colour as it is: a paler fill no longer stood out from the window.
    function statusColor() {
        const status = issue ? issue.status : Status.Unknown
        return status >= Status.Failing ? interfaceStyle.failingStatusColor
             : status >= Status.Warning ? interfaceStyle.warningStatusColor
             : status >= Status.Good ? interfaceStyle.goodStatusColor : interfaceStyle.disabledStatusColor
    }

    color: statusColor()
    borderColor: modifyAlpha(interfaceStyle.textColor, 0.75)
    borderWidth: inch(0.005)
    buttonSize: spr(27.2)
    elevation: 0
    // A plain button: no picture, so nothing to tint.
    iconColor: "transparent"

    onTriggered: Navigator.selectScreen(ScreenId.StructureOverviewWithIssue, {"issue": issue}, 0)
}
