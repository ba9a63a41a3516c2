import QtQuick 2.7
import Valkorn.Mobile 1.0

// A bar at the left of whatever has the keyboard focus, while the user moves with the keyboard.
Rectangle {
    id: indicator

    property Item target: parent
    property Item visualTarget: target
    readonly property point targetPosition: {
        // Moves of the target and screen transitions both re-place the bar.
        bindingHint(visualTarget ? visualTarget.x + visualTarget.y : 0, Navigator.transitionActive)
        return visualTarget && parent ? parent.mapFromItem(visualTarget, 0, 0) : Qt.point(0, 0)
    }
    readonly property real defaultHorizontalOffset: -dpc(14)
    readonly property real defaultVerticalOffset: 0
    property real horizontalOffset: defaultHorizontalOffset
    property real verticalOffset: defaultVerticalOffset
    property real topPadding: 0
    property real bottomPadding: 0

    x: targetPosition.x + (visualTarget && visualTarget.leftPadding !== undefined ? visualTarget.leftPadding : 0) + horizontalOffset
    y: targetPosition.y + topPadding + verticalOffset
    width: dpc(4)
    height: (visualTarget ? visualTarget.height : 0) - topPadding - bottomPadding
    color: interfaceStyle.focusIndicatorColor
    // The focus the screens set for the keyboard's sake draws no bar for a user of the mouse;
    // a screen that decides visibility itself keeps this too.
    opacity: PlatformService.keyboardNavigation ? 1 : 0
    visible: !!target && target.activeFocus
}
