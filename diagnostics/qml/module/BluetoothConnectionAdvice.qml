import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0

// How to hold the remote control while a Bluetooth connection is made: switched off until
// the diagnostics connection stands. Asked for after a failed connection it is a warning
// and cannot be silenced; offered on its own it can be put off for a while.
Dialog {
    id: dialog

    property QtObject extraAction: null
    property bool requested: false
    property bool required: false
    property bool permitted: true
    // The window's focus colour is made for the window, not for the dialog's own colour.
    property color arrowColor: warning ? interfaceStyle.warningDialogTextColor : interfaceStyle.dialogFocusIndicatorColor
    // Fixed each time the advice opens: a change of `requested` while it shows changes
    // neither its colours nor its actions.
    property bool warning: false
    readonly property bool _wanted: (requested || required) && permitted

    function _update() {
        if (_wanted && !enabled) {
            warning = requested
            show(requested ? "requested" : "required")
        } else if (!_wanted && enabled) {
            hide("no longer wanted")
        }
    }

    backgroundColor: warning ? interfaceStyle.warningDialogColor : interfaceStyle.dialogColor
    textColor: warning ? interfaceStyle.warningDialogTextColor : interfaceStyle.dialogTitleTextColor
    actionTextColor: warning ? interfaceStyle.warningDialogTextColor : interfaceStyle.dialogActionTextColor
    contentMargin: titleMargin
    actions: [postponeAction, extraActionProxy, closeAction]

    on_WantedChanged: _update()
    Component.onCompleted: _update()
    onClosed: {
        extraAction = null
        requested = false
    }

    Action {
        id: postponeAction
        objectName: "postponeAction"
        text: _(qsTr("Do not show again"))
        enabled: !dialog.warning
        onTriggered: {
            ProfileService.postponeBluetoothAdvice()
            dialog.hide("Do not show again")
        }
    }

    Action {
        id: extraActionProxy
        objectName: "extraAction"
        text: dialog.extraAction ? dialog.extraAction.text : ""
        enabled: !!dialog.extraAction
        onTriggered: {
            const action = dialog.extraAction
            dialog.hide("extra action")
            action.trigger(source)
        }
    }

    Action {
        id: closeAction
        objectName: "closeAction"
        text: _(qsTr("Close"))
        onTriggered: dialog.hide("Close")
    }

    contentDelegate: Item {
        id: content

        readonly property real pictureHeight: spr(200)
        // Runs 0 to 4.5 and over again; each chevron walks its own phase of it.
        property real cycle: 0

        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight

        NumberAnimation on cycle {
            id: loop
            from: 0
            to: 4.5
            duration: 5000
            loops: Animation.Infinite
            running: dialog.visible
        }

        function push(phase) {
            const t = (cycle + phase) % 4.5
            return Math.pow(Math.max(0, 0.6 - t) / 0.6, 1.5) * 45
        }

        // Fades in during the first unit of its cycle, and out over the last half unit so
        // that it does not vanish at the wrap.
        function fade(phase) {
            const t = (cycle + phase) % 4.5
            return Math.min(1, Math.pow(t, 1.5), (4.5 - t) / 0.5)
        }

        Column {
            id: column
            width: parent.width
            spacing: spr(12)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: spr(48)

                Item {
                    width: orvo3Picture.width
                    height: content.pictureHeight + spr(56)

                    TextIcon {
                        objectName: "downChevron"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -content.push(2)
                        iconSource: "fas:chevronDown"
                        iconSize: 40
                        color: dialog.arrowColor
                        opacity: content.fade(2)
                    }

                    ColorizedImage {
                        id: orvo3Picture
                        anchors.bottom: parent.bottom
                        height: content.pictureHeight
                        width: height / 2
                        fillMode: Image.PreserveAspectFit
                        sourceSize: Qt.size(width * 2, height * 2)
                        color: dialog.textColor
                        source: asset("icons/remotes/ORVO3.png")
                    }
                }

                Item {
                    width: orvo2Remote.width
                    height: content.pictureHeight + spr(56)

                    OrvoControlItem {
                        id: orvo2Remote
                        objectName: "orvo2Remote"
                        height: content.pictureHeight
                        width: paintedWidth > 0 ? paintedWidth : height / 3
                        color: dialog.textColor
                        vehicleModel: remoteModel.model
                    }

                    TextIcon {
                        objectName: "upChevron"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - height + content.push(1)
                        iconSource: "fas:chevronUp"
                        iconSize: 40
                        color: dialog.arrowColor
                        opacity: content.fade(1)
                    }
                }
            }

            TextBase {
                width: Math.min(implicitWidth, spr(560))
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: dialog.textColor
                text: _(qsTr("The remote control must be switched off until the diagnostics connection is established.\n\nAfterwards the remote control can be used in the charging cradle."))
            }
        }

        VehicleConfigurationLoader {
            id: remoteModel
            sourceUrl: dialog.enabled ? VehicleService.modelUrl(DeviceInfo.UnknownVendor, DeviceInfo.RollTipperFaceLift) : ""
        }

        MouseArea {
            objectName: "adviceContent"
            anchors.fill: parent
            onClicked: {
                loop.restart()
                dialog.requested = !dialog.requested
            }
        }
    }
}
