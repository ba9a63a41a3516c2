import QtQuick 2.7
import Valkorn.Mobile 1.0

// The tap area of the hidden gesture: two halves, the left and the right button.
Row {
    id: trigger

    height: parent ? parent.height - y : 0
    width: parent ? parent.width : 0

    Repeater {
        model: [Qt.LeftButton, Qt.RightButton]

        MouseArea {
            id: half
            width: trigger.width / 2
            height: trigger.height
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            // Above the status area the strip lies over the screen's content: clicks there
            // belong to the content.
            onPressed: mouse.accepted = !trigger.parent || half.mapToItem(trigger.parent, mouse.x, mouse.y).y >= 0
            onClicked: {
                DeveloperService.triggerDeveloperMode(modelData)
                if (DeveloperService.developerModeProgress > 3) {
                    indicator.x = mouse.x
                    indicator.y = mouse.y
                    indicator.start(null)
                }
            }

            ClickIndicator {
                id: indicator
                maximumRadius: Math.min(half.width, half.height) / 2
            }
        }
    }
}
