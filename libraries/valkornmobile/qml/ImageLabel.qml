import QtQuick 2.7

// A text with a picture before or above it.
TextBase {
    id: label

    property color imageColor: "transparent"
    property string imageFallback
    property color imageFallbackColor: interfaceStyle.imageLabelFallbackTextColor
    property real imageSize: inch(0.14)
    property url imageSource
    property int orientation: Qt.Horizontal
    property real spacing: inch(0.025)

    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property bool _tinted: Qt.colorEqual(imageColor, "transparent") === false

    leftPadding: _horizontal ? imageSize + spacing : 0
    topPadding: _horizontal ? 0 : imageSize + spacing
    verticalAlignment: _horizontal ? Text.AlignVCenter : Text.AlignTop
    horizontalAlignment: _horizontal ? Text.AlignLeft : Text.AlignHCenter

    Item {
        id: picture
        width: label.imageSize
        height: label.imageSize
        x: label._horizontal ? 0 : (label.width - width) / 2
        y: label._horizontal ? (label.height - height) / 2 : 0

        ImageBase {
            anchors.fill: parent
            imageSize: label.imageSize
            source: label.imageSource
            visible: !label._tinted && status === Image.Ready
        }

        ColorizedImage {
            anchors.fill: parent
            source: label._tinted ? label.imageSource : ""
            sourceSize: Qt.size(label.imageSize, label.imageSize)
            color: label.imageColor
            visible: label._tinted && String(label.imageSource) !== ""
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: label.imageColor
            visible: String(label.imageSource) === "" && label.imageFallback !== ""

            TextLight {
                anchors.centerIn: parent
                text: label.imageFallback
                textColor: label.imageFallbackColor
                lineHeight: inch(0.07)
            }
        }
    }
}
