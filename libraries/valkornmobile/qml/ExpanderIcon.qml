import QtQuick 2.7

// The icon of an expandable list row; its background floods the row as it expands.
Item {
    id: icon

    enum IconMode { ImageBaseMode, TextIconMode }

    property int iconMode: ExpanderIcon.ImageBaseMode
    property real iconAreaSize: spr(36.8)
    property real iconSize: spr(33.6)
    property real keyTextPixelSize: spr(12.6)
    property url iconSource
    property string keyText
    required property Item containerItem
    required property real expansionProgress
    property bool expansible: true

    readonly property real _diagonal: containerItem ? Math.sqrt(containerItem.width * containerItem.width
                                                                + containerItem.height * containerItem.height) : 0
    readonly property real _symbolProgress: expansionProgress * expansionProgress

    width: iconAreaSize
    height: iconAreaSize

    Rectangle {
        readonly property real radius_: icon._diagonal * Math.pow(icon.expansionProgress, 8)
        anchors.centerIn: parent
        width: 2 * radius_
        height: width
        radius: radius_
        color: interfaceStyle.dashboardColor
        visible: radius_ > 0
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: interfaceStyle.detailExpanderCircleColor
    }

    // The row icons are drawn in one colour on transparency (the remote control's button
    // icons in black, for the views that tint them): on the dark circle they take the
    // colour of the text icons.
    ColorizedImage {
        objectName: "expanderImage"
        anchors.centerIn: parent
        width: icon.iconSize
        height: icon.iconSize
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(icon.iconSize, icon.iconSize)
        // A text icon's address ("fas:…") is no image: the image gets nothing to load.
        source: icon.iconMode === ExpanderIcon.ImageBaseMode ? icon.iconSource : ""
        color: interfaceStyle.listViewRowTextIconColor
        visible: icon.iconMode === ExpanderIcon.ImageBaseMode && !icon.keyText
    }

    TextIcon {
        anchors.centerIn: parent
        iconSource: icon.iconMode === ExpanderIcon.TextIconMode ? icon.iconSource : ""
        iconSize: icon.iconSize * 0.6
        color: interfaceStyle.listViewRowTextIconColor
        visible: icon.iconMode === ExpanderIcon.TextIconMode && !icon.keyText
    }

    TextBase {
        anchors.centerIn: parent
        text: icon.keyText
        font.bold: true
        font.pixelSize: icon.keyTextPixelSize
        color: interfaceStyle.listViewRowKeyLabelColor
    }

    Repeater {
        model: [{plus: true}, {plus: false}]
        Text {
            x: icon.width - width / 2 - spr(2)
            y: icon.height - height / 2 - spr(2)
            font.pixelSize: spr(16)
            font.bold: true
            color: interfaceStyle.detailExpanderSymbolColor
            text: modelData.plus ? "+" : "\u2212"
            visible: icon.expansible
            opacity: modelData.plus ? 1 - icon._symbolProgress : icon._symbolProgress
            rotation: 30 * (modelData.plus ? icon._symbolProgress : icon._symbolProgress - 1)
        }
    }
}
