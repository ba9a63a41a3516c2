import QtQuick 2.7
import Valkorn.Mobile 1.0

Rectangle {
    property int status: Status.Unknown

    width: 2 * spr(8)
    height: width
    radius: width / 2
    color: {
        switch (status) {
        case Status.Inactive: return interfaceStyle.disabledStatusColor
        case Status.Good: return interfaceStyle.goodStatusColor
        case Status.Notify: return interfaceStyle.notifyStatusColor
        case Status.Warning: return interfaceStyle.warningStatusColor
        case Status.Failing: return interfaceStyle.failingStatusColor
        }
        return "transparent"
    }
}
