import QtQuick 2.7

Flickable {
    id: flickable

    function ensureVisible(item) {
        if (!item)
            return
        const origin = contentItem.mapFromItem(item, 0, 0)
        ensureRectVisible(Qt.rect(origin.x, origin.y, item.width, item.height))
    }

    function ensureRectVisible(bounds) {
        // A flickable that scrolls one way only never moves the other.
        if (contentWidth <= width)
            ;
        else if (bounds.x + bounds.width > contentX + width)
            scrollToHorizontally(bounds.x + bounds.width - width)
        else if (bounds.x < contentX)
            scrollToHorizontally(bounds.x)
        if (contentHeight <= height)
            ;
        else if (bounds.y + bounds.height > contentY + height)
            scrollToVertically(bounds.y + bounds.height - height)
        else if (bounds.y < contentY)
            scrollToVertically(bounds.y)
    }

    function scrollToHorizontally(x) {
        horizontalScroll.stop()
        horizontalScroll.from = contentX
        horizontalScroll.to = x
        horizontalScroll.start()
    }

    function scrollToVertically(y) {
        verticalScroll.stop()
        verticalScroll.from = contentY
        verticalScroll.to = y
        verticalScroll.start()
    }

    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 2000

    NumberAnimation { id: horizontalScroll; target: flickable; property: "contentX" }
    NumberAnimation { id: verticalScroll; target: flickable; property: "contentY" }
}
