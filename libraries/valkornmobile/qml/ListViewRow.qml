import QtQuick 2.15

// An expandable list row: the view's current row opens its dashboard and details.
MouseArea {
    id: row

    property real minimumCollapsedHeight: spr(91.2)
    property real dashboardHeight: spr(43.2)
    property real detailAreaHeight: spr(157)
    property real horizontalMargins: spr(20.8)
    property real verticalMargins: spr(14.4)
    property real mainColumnSpacing: spr(9.6)
    property alias iconMode: icon.iconMode
    property alias iconSource: icon.iconSource
    property alias iconAreaSize: icon.iconAreaSize
    property alias keyTextPixelSize: icon.keyTextPixelSize
    property alias keyText: icon.keyText
    property alias title: titleLabel.text
    property alias titleFontWeight: titleLabel.font.weight
    property alias titleAlignment: titleLabel.horizontalAlignment
    property alias titleTextFormat: titleLabel.textFormat
    property alias actionDelegate: actionLoader.sourceComponent
    readonly property alias actionItem: actionLoader.item
    property alias dashboardDelegate: dashboardLoader.sourceComponent
    readonly property alias dashboardItem: dashboardLoader.item
    property bool dashboardVisible: false
    property alias detailDelegate: detailLoader.sourceComponent
    readonly property alias detailItem: detailLoader.item
    property real expansionProgress: isCurrentItem ? 1 : 0
    readonly property bool isCurrentItem: ListView.isCurrentItem
    property ListView listView: ListView.view
    property bool isAcceptedByFilter: true
    required property var model

    readonly property real _expansion4: Math.pow(expansionProgress, 4)
    property Item _screen: null

    Behavior on expansionProgress { NumberAnimation { duration: 800 } }
    Behavior on height { NumberAnimation { duration: 600 } }
    Behavior on opacity { NumberAnimation { duration: 600 } }

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.slideEffectOffset === "function") {
                _screen = item
                break
            }
        }
    }

    implicitWidth: listView ? listView.width : 0
    implicitHeight: Math.max(minimumCollapsedHeight, mainRow.implicitHeight + 2 * verticalMargins)
                    + (detailAreaHeight + dashboardHeight) * _expansion4 + 2 * mainColumnSpacing * _expansion4
    width: implicitWidth
    height: isAcceptedByFilter ? implicitHeight : 0
    opacity: !isAcceptedByFilter ? 0 : isCurrentItem || !listView || listView.currentIndex < 0 ? 1 : 0.5
    visible: height > 0 && opacity > 0
    x: _screen ? _screen.slideEffectOffset(row, _screen.enableAnimationValue) : 0
    clip: true

    onClicked: {
        if (!listView)
            return
        listView.currentIndex = isCurrentItem ? -1 : model.index
    }

    // A word of the title longer than the room beside the action (a narrow window, a long
    // compound word) would run on under the action: the action goes below the title then,
    // and the title takes the row's width.
    readonly property real _titleWidthBesideAction: width - 2 * horizontalMargins - icon.width
                                                    - (actionItem ? actionItem.width : 0) - 2 * mainRow.spacing
    readonly property real _longestTitleWord: {
        let longest = 0
        const words = String(title).split(/\s+/)
        for (let i = 0; i < words.length; ++i)
            longest = Math.max(longest, titleMetrics.advanceWidth(words[i]))
        return longest
    }
    readonly property bool _actionBelowTitle: !!actionLoader.item && _longestTitleWord > _titleWidthBesideAction

    FontMetrics {
        id: titleMetrics
        font: titleLabel.font
    }

    Row {
        id: mainRow
        x: row.horizontalMargins
        y: row.verticalMargins
        width: row.width - 2 * row.horizontalMargins
        spacing: spr(17.6)

        ExpanderIcon {
            id: icon
            containerItem: row
            expansionProgress: row.expansionProgress
        }

        Column {
            id: titleColumn
            spacing: row.mainColumnSpacing

            TextBase {
                id: titleLabel
                width: row._actionBelowTitle ? mainRow.width - icon.width - mainRow.spacing : row._titleWidthBesideAction
                height: Math.max(implicitHeight, icon.height)
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }

            // The room the action takes below the title.
            Item {
                width: 1
                height: row._actionBelowTitle ? actionLoader.height : 0
                visible: row._actionBelowTitle
            }
        }
    }

    Loader {
        id: actionLoader
        x: mainRow.x + mainRow.width - width
        y: row._actionBelowTitle ? mainRow.y + titleLabel.height + titleColumn.spacing
                                 : mainRow.y + (icon.height - height) / 2
    }

    Rectangle {
        id: dashboard
        readonly property real shown: Math.pow(row.expansionProgress * (row.dashboardVisible ? 1 : 0), 1.5)
        y: Math.max(row.minimumCollapsedHeight, mainRow.implicitHeight + 2 * row.verticalMargins) + row.mainColumnSpacing * row._expansion4
        width: row.width
        height: row.dashboardHeight * Math.pow(opacity, 0.4)
        opacity: shown
        visible: opacity > 0
        color: interfaceStyle.dashboardColor

        Loader {
            id: dashboardLoader
            anchors.fill: parent
            anchors.margins: spr(3.2)
        }
    }

    Loader {
        id: detailLoader
        x: titleLabel.x + mainRow.x
        y: dashboard.y + (row.dashboardVisible ? row.dashboardHeight * row._expansion4 : 0) + row.mainColumnSpacing
        width: titleLabel.width
        height: row.detailAreaHeight
        opacity: Math.pow(row.expansionProgress, 1.5)
        active: row.expansionProgress > 0
    }
}
