import QtQuick 2.15
import QtQml 2.12

Item {
    id: toast

    property var notification: ({})
    property Item controller
    property color actionColor: notification.action && notification.action.color.a > 0 ? notification.action.color : "pink"
    property string actionText: notification.action && notification.action.enabled ? notification.action.text : ""
    property string text: notification.message || ""
    property bool dismissable: !!notification.dismissable
    property int linesOfText: 3
    readonly property bool isShrunk: width < (parent ? parent.width : 0)

    readonly property int timeout: 5000 + 1500 * Math.min(3, linesOfText)
    // The action's colour made readable on the body as it shows over the window (4.5:1): a
    // colour chosen for buttons may be too light or too dark for text on a toast.
    readonly property color shownActionColor: readableColor(actionColor, Qt.tint(interfaceStyle.windowBackgroundColor,
                                                                                  interfaceStyle.toastItemColor), 4.5)

    property real _shown: 0
    property bool _active: false
    property bool _leaving: false
    property bool _blocking: false

    signal actionTriggered()
    signal dismissed()

    function isDragging() {
        return dragArea.drag.active
    }

    function activate() {
        if (_active || _leaving)
            return
        _active = true
        slideIn.restart()
    }

    function cancel() {
        if (_leaving)
            return
        _leaving = true
        timer.stop()
        slideIn.stop()
        slideOut.restart()
    }

    function _finish() {
        if (_blocking) {
            _blocking = false
            unblockContentFor(toast)
        }
        const note = notification
        if (!note.actionPerformed && note.closeAction)
            note.closeAction.trigger(toast)
        if (controller)
            controller._remove(toast)
    }

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.toastitem"
    }

    width: dismissable ? (parent ? parent.width : 0) : Math.min(spr(600), parent ? parent.width : 0)
    height: body.height + (isShrunk ? spr(12) : 0)
    x: ((parent ? parent.width : 0) - width) / 2
    y: (parent ? parent.height : 0) - _shown * height
    z: snackbarLayer
    visible: _shown > 0

    onHeightChanged: if (_active && !_leaving) slideIn.restart()
    onDismissed: cancel()

    Component.onCompleted: {
        if (notification.action && notification.action.enabled) {
            _blocking = true
            blockContentFor(toast)
        }
    }

    NumberAnimation {
        id: slideIn
        target: toast
        property: "_shown"
        to: 1
        duration: controller ? controller.slideDuration : 400
        onFinished: timer.restart()
    }

    NumberAnimation {
        id: slideOut
        target: toast
        property: "_shown"
        to: 0
        duration: controller ? controller.slideDuration : 400
        onFinished: toast._finish()
    }

    Timer {
        id: timer
        interval: toast.timeout
        onTriggered: {
            if (toast.isDragging()) {
                interval = 50
                restart()
            } else {
                toast.cancel()
            }
        }
    }

    Rectangle {
        id: body

        width: toast.width
        height: toast.isShrunk ? spr(64) : spr(80)
        radius: toast.isShrunk ? height / 2 : 0
        color: interfaceStyle.toastItemColor

        // Snacks are swiped away sideways, from where they stand to their full width.
        Item {
            id: dragBounds
            width: 2 * toast.width
            height: body.height
        }

        SlideOutArea {
            id: dragArea
            anchors.fill: parent
            enabled: toast.dismissable
            boundingBox: dragBounds
            target: body
            onSlideFinished: if (body.x >= toast.width - 0.5) toast.dismissed()
        }

        Text {
            id: message
            anchors {
                left: parent.left
                right: actionLabel.visible ? actionLabel.left : parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: dp(24)
                rightMargin: dp(24)
            }
            text: toast.text
            font.family: "Roboto"
            font.pixelSize: sp(14)
            color: interfaceStyle.toastItemTextColor
            style: Text.Outline
            styleColor: modifyAlpha(body.color, 0.6)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: toast.linesOfText
            elide: Text.ElideRight
            onTruncatedChanged: {
                if (truncated)
                    console.warn(toast.logging, "Toast was truncated, please shorten this message:", toast.text)
            }
        }

        Text {
            id: actionLabel
            objectName: "actionLabel"
            anchors {
                right: parent.right
                rightMargin: dp(24)
                verticalCenter: parent.verticalCenter
            }
            visible: text !== ""
            text: toast.actionText
            font.family: "Roboto"
            font.pixelSize: sp(14)
            font.capitalization: Font.AllUppercase
            color: toast.shownActionColor
            style: Text.Outline
            styleColor: modifyAlpha(body.color, 0.6)

            Rectangle {
                anchors.fill: parent
                anchors.margins: -dp(8)
                radius: dp(4)
                color: interfaceStyle.clickIndicatorLightColor
                visible: actionArea.pressed
            }

            MouseArea {
                id: actionArea
                anchors.fill: parent
                anchors.margins: -dp(12)
                onClicked: {
                    // Marked first, so a handler that cancels the toast does not also run
                    // the close action.
                    toast.notification.actionPerformed = true
                    toast.notification.action.trigger(toast)
                    toast.actionTriggered()
                    toast.cancel()
                }
            }
        }
    }
}
