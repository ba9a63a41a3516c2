import QtQuick 2.15
import Valkorn.Mobile 1.0

// The header band of a screen: one cell per column or page tab. Tabs name their title and
// may fix their width and alignment; the others share what is left.
Item {
    id: header

    property bool accentVisible: true
    property color accentColor: interfaceStyle.brightHeaderAccentColor
    property color headerColor: interfaceStyle.brightHeaderColor
    property color separatorColor: interfaceStyle.brightHeaderSeparatorColor
    property color textColor: interfaceStyle.brightHeaderTextColor
    property int currentIndex: 0
    readonly property int count: model ? model.length : 0
    property var model: []
    property bool interactive: true
    property real headerHeight: spr(100)
    property real headerSpacing: 2 * spr(14.4)
    // The band starts at the window's top, where the status tags and the window controls lie
    // over it: the titles stand below their middle.
    property real textTopInset: typeof windowControls !== "undefined" && windowControls ? windowControls.height / 2 : 0

    signal headerClicked(int index)

    // Where the window's controls and the status tags beside them begin and end, in the
    // header's own coordinates: a title below them starts under their bottom edge, not under
    // the buttons. A filter bar the screen does not offer is faded out and covers nothing.
    readonly property var _controls: {
        if (typeof windowControls === "undefined" || !windowControls)
            return {"left": Infinity, "bottom": 0}
        const place = windowControls.mapToItem(header, 0, 0, windowControls.width, windowControls.height)
        // Followed: the header and the controls move with the window's size.
        let left = place.x + (width > 0 && windowControls.x >= 0 && typeof filterBar !== "undefined" && filterBar
                              && filterBar.opacity === 0 ? filterBar.width : 0)
        if (typeof statusTags !== "undefined" && statusTags && statusTags.visible && statusTags.width > 0)
            left = Math.min(left, statusTags.mapToItem(header, 0, 0).x)
        return {"left": left, "bottom": place.y + place.height}
    }

    readonly property real _accentWidth: accentVisible ? spr(8) : 0
    readonly property real _sharedWidth: {
        let fixed = 0
        let shared = 0
        for (let i = 0; i < count; ++i) {
            if (model[i].columnWidth !== undefined)
                fixed += model[i].columnWidth
            else
                ++shared
        }
        return shared > 0 ? Math.max(0, (width - _accentWidth - fixed) / shared) : 0
    }

    implicitHeight: headerHeight
    height: headerHeight

    Rectangle {
        anchors.fill: parent
        color: header.headerColor
    }

    Rectangle {
        objectName: "tabHeaderAccent"
        anchors.verticalCenter: parent.verticalCenter
        width: spr(8)
        height: Math.max(0, parent.height - 20)
        color: header.accentColor
        visible: header.accentVisible
    }

    Row {
        x: header._accentWidth
        height: parent.height

        Repeater {
            model: header.count

            MouseArea {
                id: tab

                readonly property var tabData: header.model[index]
                readonly property bool current: index === header.currentIndex
                readonly property bool underControls: header._accentWidth + x + width > header._controls.left

                objectName: "tab" + index
                width: tabData.columnWidth !== undefined ? tabData.columnWidth : header._sharedWidth
                height: parent.height
                enabled: header.interactive
                onClicked: {
                    header.currentIndex = index
                    header.headerClicked(index)
                }

                TextBase {
                    anchors.fill: parent
                    anchors.topMargin: tab.underControls ? Math.max(header.textTopInset, header._controls.bottom)
                                                         : header.textTopInset
                    anchors.leftMargin: header.headerSpacing / 2
                    anchors.rightMargin: header.headerSpacing / 2
                    horizontalAlignment: tab.tabData.horizontalAlignment !== undefined
                                         ? tab.tabData.horizontalAlignment : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A title wider than its column breaks between its words, and is set
                    // smaller where even that does not fit the band: it shows whole. Only a
                    // word too long at the smallest size ends in an ellipsis.
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.round(spr(20.8) * 0.6)
                    elide: Text.ElideRight
                    font.pixelSize: spr(20.8)
                    // The accent marks the current tab where it reads on the header; where it
                    // would not, it is made lighter or darker until it does.
                    color: tab.current ? readableColor(header.accentColor, header.headerColor, 4.5) : header.textColor
                    text: tab.tabData.title
                }

                Rectangle {
                    objectName: "tabUnderline"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - header.headerSpacing
                    height: spr(3.2)
                    color: header.accentColor
                    visible: header.interactive && tab.current
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: header.separatorColor
    }
}
