import QtQuick 2.15
import QtQml 2.12
import Valkorn.Mobile 1.0

// The bar above the screens: menu or back button, title, connection state and logo.
Item {
    id: header

    property color color: interfaceStyle.applicationHeaderColor
    property color menuColor: interfaceStyle.applicationHeaderMenuColor
    property color separatorColor: interfaceStyle.applicationHeaderSeparatorColor
    property color textColor: interfaceStyle.applicationHeaderTextColor
    property alias extraComponent: extraLoader.sourceComponent
    readonly property alias extraItem: extraLoader.item
    property bool menuButtonVisible: true
    readonly property real menuButtonWidth: menuArea.width
    property string title
    property bool showSignalStatus: true
    property int signalStatus: Status.Unknown
    property real criticalSignalStrength: -1
    property real badSignalStrength: -1
    property real signalStrength: -1

    signal logoClicked()
    signal menuButtonClicked()

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.applicationheader"
    }

    function _mix(a, b, f) {
        return Qt.rgba(f * a.r + (1 - f) * b.r, f * a.g + (1 - f) * b.g, f * a.b + (1 - f) * b.b,
                       f * a.a + (1 - f) * b.a)
    }

    readonly property color barColor: {
        if (!showSignalStatus)
            return color
        const critical = interfaceStyle.applicationHeaderCriticalColor
        const bad = interfaceStyle.applicationHeaderBadColor
        if (signalStatus === Status.Failing)
            return bad
        if (signalStatus !== Status.Warning)
            return color
        if (badSignalStrength < 0) {
            console.warn(logging, "badSignalStrength not set")
            return critical
        }
        if (criticalSignalStrength < 0) {
            console.warn(logging, "criticalSignalStrength not set")
            return critical
        }
        if (badSignalStrength >= criticalSignalStrength) {
            console.warn(logging, "invalid signal strength set")
            return critical
        }
        const f = Math.max(0, Math.min(1, (signalStrength - badSignalStrength)
                                             / (criticalSignalStrength - badSignalStrength)))
        return _mix(critical, bad, f)
    }

    readonly property string _wantedText: signalStatus === Status.Failing ? _(qsTr("Connection Lost")) : title
    property string _shownText: title
    property bool _alternate: false

    height: inchc(0.29)

    on_WantedTextChanged: titleChange.restart()
    onSignalStatusChanged: {
        _alternate = false
        titleChange.restart()
    }

    Rectangle {
        id: bar
        width: parent.width
        height: inchc(0.28)
        color: header.barColor
        Behavior on color { ColorAnimation {} }
    }

    Rectangle {
        anchors.top: bar.bottom
        width: parent.width
        height: inchc(0.01)
        color: header.separatorColor
    }

    SequentialAnimation {
        id: titleChange
        PauseAnimation { duration: 400 }
        PropertyAction { target: titleText; property: "opacity"; value: 0 }
        PauseAnimation { duration: 400 }
        ScriptAction {
            script: header._shownText = header.signalStatus === Status.Warning && header._alternate
                    ? _(qsTr("Weak Connection")) : header._wantedText
        }
        PropertyAction { target: titleText; property: "opacity"; value: 1 }
    }

    Timer {
        interval: 800
        repeat: true
        running: header.signalStatus === Status.Warning
        onTriggered: {
            header._alternate = !header._alternate
            header._shownText = header._alternate ? _(qsTr("Weak Connection")) : header._wantedText
        }
    }

    Item {
        id: menuArea
        width: inchr(0.13 + 0.14 + 0.13)
        height: bar.height
        opacity: header.menuButtonVisible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }

        MenuButton {
            id: menuButton
            anchors.fill: parent
            color: header.menuColor
            onClicked: {
                clickIndicator.start(menuButton)
                if (isBackButton)
                    Navigator.goBack()
                else
                    header.menuButtonClicked()
            }
        }

        ClickIndicator {
            id: clickIndicator
            maximumRadius: inchr(0.2)
        }
    }

    TextBase {
        id: titleText
        anchors {
            left: menuArea.right
            leftMargin: inchr(0.10)
            right: extraLoader.left
            rightMargin: inchr(0.10)
            top: parent.top
            topMargin: inchr(0.05)
        }
        height: bar.height - 2 * inchr(0.05)
        lineHeight: inchr(0.18)
        verticalAlignment: Text.AlignVCenter
        textColor: header.textColor
        elide: Text.ElideRight
        text: header._shownText
    }

    Loader {
        id: extraLoader
        anchors.right: bluetoothIcon.left
        anchors.verticalCenter: bar.verticalCenter
    }

    ImageBase {
        id: bluetoothIcon
        anchors.right: logoArea.left
        anchors.verticalCenter: bar.verticalCenter
        imageSize: inchr(0.18)
        width: imageSize
        height: imageSize
        source: asset("icons/bluetooth_fail.png")
        opacity: header.signalStatus === Status.Warning || header.signalStatus === Status.Failing ? 1 : 0
        Behavior on opacity { NumberAnimation {} }
    }

    MouseArea {
        id: logoArea
        anchors.right: parent.right
        width: logo.width + inchr(0.18) + inchr(0.09)
        height: bar.height
        onClicked: header.logoClicked()

        ImageBase {
            id: logo
            anchors.right: parent.right
            anchors.rightMargin: inchr(0.18)
            anchors.verticalCenter: parent.verticalCenter
            height: inchr(0.18)
            width: height * 3
            sourceSize: Qt.size(width, height)
            source: asset("Valkornlogo.png")
            opacity: cloud.visible ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 600 } }
        }

        CloudIndicator {
            id: cloud
            anchors.centerIn: logo
            height: inchr(0.15)
        }
    }
}
