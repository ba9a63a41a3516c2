import QtQuick 2.7
import QtGraphicalEffects 1.0

Rectangle {
    id: header

    property url bannerIcon
    property string title
    property string subtitle

    height: dpc(174)
    color: interfaceStyle.menuHeaderColor

    Image {
        id: banner
        x: dpc(16)
        y: dpc(40)
        width: dp(64)
        height: dp(64)
        sourceSize: Qt.size(width, height)
        source: header.bannerIcon
        visible: false
    }

    Rectangle {
        id: circleMask
        anchors.fill: banner
        radius: width / 2
        visible: false
    }

    OpacityMask {
        anchors.fill: banner
        source: banner
        maskSource: circleMask
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        y: dp(40)
        width: 2 * dp(20)
        height: width
        radius: width / 2
        color: interfaceStyle.menuCircleColor
    }

    Column {
        x: dpf(16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: dp(18)

        Text {
            text: header.title
            font.family: "Roboto"
            font.bold: true
            font.pixelSize: sp(16)
        }

        Text {
            text: header.subtitle
            font.family: "Roboto"
            font.pixelSize: sp(16)
        }
    }
}
