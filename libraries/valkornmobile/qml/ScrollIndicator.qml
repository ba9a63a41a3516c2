import QtQuick 2.15

ScrollIndicatorBase {
    id: indicator

    property alias keyBindings: behavior.keyBindings
    property alias rowHeight: behavior.rowHeight

    function scrollBy(delta) { behavior.scrollBy(delta) }
    function scrollTo(position) { behavior.scrollTo(position) }
    function isScrolling() { return behavior.isScrolling() }

    ScrollIndicatorBehavior {
        id: behavior
        view: indicator
    }
}
