import QtQuick 2.7
import Valkorn.Mobile 1.0

Action {
    property int screenId
    property var screenDetails
    property list<QtObject> modes

    onTriggered: Navigator.selectScreen(screenId, screenDetails || {})
}
