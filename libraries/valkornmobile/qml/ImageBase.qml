import QtQuick 2.7

// Decoded at the size it is shown at.
Image {
    property real imageSize: inch(0.14)

    fillMode: Image.PreserveAspectFit
    mipmap: true
    smooth: true
    sourceSize: Qt.size(imageSize, imageSize)
}
