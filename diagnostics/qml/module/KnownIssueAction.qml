import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// A round button for one known issue, coloured by its status; it opens the structure
// overview on that issue.
FloatingAction {
    id: action

    property var issue: null

    function statusColor() {
        const status = issue ? issue.status : Status.Unknown
        const base = status >= Status.Failing ? interfaceStyle.failingStatusColor
                   : status >= Status.Warning ? interfaceStyle.warningStatusColor
                   : status >= Status.Good ? interfaceStyle.goodStatusColor
                   : interfaceStyle.disabledStatusColor
        return modifyAlpha(base, 0.5)
    }

    color: statusColor()
    borderColor: modifyAlpha(interfaceStyle.textColor, 0.75)
    borderWidth: inch(0.005)
    buttonSize: spr(27.2)
    elevation: 0

    onTriggered: Navigator.selectScreen(ScreenId.StructureOverviewWithIssue, {"issue": issue}, 0)
}
