import QtQuick 2.15
import Valkorn.OrvoControl 1.0

// Content for users who hold every one of the required roles; it is not even created for
// the others, and goes away when the roles no longer cover it.
Item {
    property int requiredRoles: 0
    default property Component sourceComponent
    readonly property bool active: loader.active

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        anchors.fill: parent
        active: (ProfileService.roles & requiredRoles) === requiredRoles
        sourceComponent: parent.sourceComponent
    }
}
