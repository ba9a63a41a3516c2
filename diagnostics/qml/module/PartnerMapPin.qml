import QtQuick 2.15
import Valkorn.Mobile 1.0
import "partners.js" as Partners

// A partner on the map: the pin on a disc of its category's colour, with a second picture
// inside for premium partners. Its tip is at the bottom centre.
Item {
    id: pin

    property string category
    property bool selected: false
    property real pinScale: 1
    readonly property color categoryColor: Partners.pinColor(interfaceStyle, category)
    readonly property bool premium: Partners.isPremium(category)
    readonly property point tip: Qt.point(width / 2, 0.88 * height)
    readonly property real pinSize: dp(48)

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.partnermappin"
    }

    signal clicked()

    property bool _complete: false

    function checkCategory() {
        if (_complete && !Partners.isKnown(category))
            console.warn(logging, "Unknown partner category:", category)
    }

    onCategoryChanged: checkCategory()
    // Once the logging category is complete too.
    Component.onCompleted: {
        _complete = true
        Qt.callLater(checkCategory)
    }

    width: pinSize
    height: pinSize

    Item {
        id: figure
        anchors.fill: parent
        transform: Scale {
            origin.x: pin.tip.x
            origin.y: pin.tip.y
            xScale: pin.pinScale
            yScale: pin.pinScale
        }

        Rectangle {
            objectName: "categoryDisc"
            readonly property real discRadius: 0.38 * pin.width
            x: pin.width / 2 - discRadius
            y: 0.38 * pin.height - discRadius
            width: 2 * discRadius
            height: width
            radius: discRadius
            color: pin.categoryColor
        }

        ImageBase {
            anchors.fill: parent
            imageSize: pin.pinSize
            source: asset("icons/pin.png")
        }

        ImageBase {
            objectName: "premiumPicture"
            visible: pin.premium
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.38 * pin.height - height / 2
            width: pin.width / 2
            height: width
            imageSize: width
            source: visible ? asset("icons/pin_Premium.png") : ""
        }
    }

    MouseArea {
        objectName: "pinTouchArea"
        anchors.centerIn: parent
        width: Math.max(dp(56), pin.width * pin.pinScale)
        height: width
        onClicked: pin.clicked()
    }
}
