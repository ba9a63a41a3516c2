import QtQuick 2.15
import QtQuick.Window 2.15

// A thin bar along a flickable whose handle shows the visible part of the content.
Item {
    id: indicator

    // On a dialog's card the window's colour for it would not show: the dialog gives its own.
    property color color: dialogContext ? dialogContext.scrollIndicatorColor : interfaceStyle.scrollIndicatorColor
    property color focusColor: interfaceStyle.focusIndicatorColor
    property int orientation: Qt.Vertical
    readonly property alias dragHandle: handle
    required property Flickable flickable

    readonly property bool _vertical: orientation === Qt.Vertical
    readonly property real _barLength: _vertical ? height : width
    readonly property real _fraction: !flickable ? 1
                                     : Math.min(1, _vertical ? flickable.visibleArea.heightRatio
                                                             : flickable.visibleArea.widthRatio)
    readonly property bool _focused: {
        if (!flickable)
            return false
        let item = Window.activeFocusItem
        while (item) {
            if (item === flickable)
                return true
            item = item.parent
        }
        return false
    }

    function proposedOpacity() {
        return flickable && handle.length < _barLength - 0.5 ? flickable.opacity : 0
    }

    width: _vertical ? spr(8) : (parent ? parent.width : 0)
    height: _vertical ? (parent ? parent.height : 0) : spr(8)
    opacity: proposedOpacity()
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle {
        id: handle
        readonly property real length: Math.max(indicator._vertical ? indicator.width : indicator.height,
                                                indicator._fraction * indicator._barLength)
        readonly property real position: indicator._vertical ? y : x
        width: indicator._vertical ? indicator.width : length
        height: indicator._vertical ? length : indicator.height
        radius: Math.min(width, height) / 2
        color: indicator._focused ? indicator.focusColor : indicator.color
    }
}
