import QtQuick 2.7

// A dialog with a scrollable message.
Dialog {
    id: dialog

    property string message
    property int messageFormat: Text.AutoText
    property Action cancelAction: closeAction
    property string extraText
    property list<QtObject> defaultActions: [
        Action {
            id: closeAction
            text: _(qsTr("Close"))
            onTriggered: dialog.hide("Close")
        }
    ]

    function popup(message, options) {
        const settings = options || {}
        hide("popup()")
        dialog.message = message
        messageFormat = settings.messageFormat !== undefined ? settings.messageFormat : Text.AutoText
        actions = settings.actions !== undefined ? settings.actions : defaultActions
        extraText = settings.extraText !== undefined ? settings.extraText : ""
        show("popup()")
    }

    function _forEachAction(name) {
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i] && typeof actions[i][name] === "function")
                actions[i][name]()
        }
    }

    contentMargin: titleMargin
    actions: defaultActions
    // Opening and closing, not the fade: a popup while the dialog still shows or fades out
    // closes it and opens it again at once, and its delayed actions must wait anew.
    onEnabledChanged: _forEachAction(enabled ? "initialize" : "finalize")

    contentDelegate: Item {
        implicitWidth: messageText.implicitWidth + indicator.width
        implicitHeight: messageText.implicitHeight

        ValkornFlickable {
            id: flickable
            anchors.fill: parent
            anchors.rightMargin: indicator.width
            contentHeight: messageText.height
            clip: true

            TextBase {
                id: messageText
                width: flickable.width
                topPadding: Math.round(0.75 * font.pixelSize)
                bottomPadding: Math.round(1.75 * font.pixelSize)
                color: dialog.textColor
                textFormat: dialog.messageFormat
                wrapMode: Text.Wrap
                text: dialog.message
            }
        }

        ScrollIndicator {
            id: indicator
            anchors.right: parent.right
            height: parent.height
            flickable: flickable
            color: dialog.scrollIndicatorColor
            focusColor: dialog.focusIndicatorColor
        }
    }

    TextLight {
        anchors.left: parent.left
        anchors.leftMargin: dialog.titleMargin
        anchors.verticalCenter: dialog.actionBar.verticalCenter
        font.pixelSize: spr(12)
        color: dialog.textColor
        text: dialog.extraText
        visible: text.length > 0
    }
}
