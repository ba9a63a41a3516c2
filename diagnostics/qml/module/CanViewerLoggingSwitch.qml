import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// Writes every received frame into the trace file while on.
Row {
    spacing: spr(9.6)

    TextBase {
        anchors.verticalCenter: parent.verticalCenter
        text: _(qsTr("Logging:"))
    }
    ValkornSwitch {
        objectName: "loggingSwitch"
        anchors.verticalCenter: parent.verticalCenter
        requestChecked: CanMonitorService.loggingEnabled
        onToggled: CanMonitorService.loggingEnabled = !CanMonitorService.loggingEnabled
    }
}
