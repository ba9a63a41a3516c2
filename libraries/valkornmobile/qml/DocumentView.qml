import QtQuick 2.7

// Rich text to read, with a scroll bar.
FocusScope {
    id: view

    property string documentText
    // Text from outside is shown as styled text, which fetches nothing it names.
    property int textFormat: Text.RichText

    implicitWidth: inch(4)
    implicitHeight: document.implicitHeight

    ValkornFlickable {
        id: flickable
        anchors.fill: parent
        anchors.rightMargin: dp(12)
        contentHeight: document.height
        clip: true
        focus: true

        TextBase {
            id: document
            width: flickable.width
            textFormat: view.textFormat
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: inch(0.10)
            color: interfaceStyle.documentViewTextColor
            text: view.documentText
        }
    }

    ScrollIndicator {
        anchors.right: parent.right
        height: parent.height
        flickable: flickable
    }
}
