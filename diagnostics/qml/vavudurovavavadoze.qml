import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

ValkornWindow {
    id: window

    title: Qt.application.name
    visible: true

    VehicleList {
        objectName: "vehicleList"
        anchors.fill: parent
    }
}
