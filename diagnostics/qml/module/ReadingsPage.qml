import QtQuick 2.15

// A page of the readings. Its middle third takes sideways drags for itself, so that
// scrolling there does not switch pages too easily.
FocusScope {
    id: page

    property string title

    Flickable {
        objectName: "inertArea"
        x: page.width / 3
        width: page.width / 3
        height: page.height
        contentWidth: width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: true
        z: -1
    }
}
