import QtQuick 2.15
import Valkorn.SymbolFonts 1.0

// A one-line text input with a focus line; unfocused it shows `inactiveText` instead.
FocusScope {
    id: field

    enum Mode { Normal, Username, Password }
    enum FocusIndicatorPosition { ExternalFocusIndicator, InlineFocusIndicator }

    property int mode: TextField.Normal
    property alias font: input.font
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment
    property alias maximumLength: input.maximumLength
    property alias text: input.text
    property alias validator: input.validator
    property alias acceptableInput: input.acceptableInput
    property alias readOnly: input.readOnly
    property alias leftPadding: input.leftPadding
    property alias rightPadding: input.rightPadding
    property alias topPadding: input.topPadding
    property alias bottomPadding: input.bottomPadding
    property bool focusVisible: true
    property color textColor: dialogContext ? dialogContext.textColor : interfaceStyle.textColor
    property color backgroundColor: focusVisible && !dialogContext ? interfaceStyle.textInputBackgroundColor : "transparent"
    property color focusBackgroundColor: focusVisible && !dialogContext ? interfaceStyle.textInputFocusBackgroundColor : "transparent"
    property color focusIndicatorColor: input.activeFocus ? interfaceStyle.focusIndicatorColor : textColor
    property int focusIndicatorPosition: TextField.ExternalFocusIndicator
    property string inactiveText: text
    property int inactiveWrapMode: Text.NoWrap
    property string placeholderText
    readonly property alias displayText: input.displayText
    readonly property alias preeditText: input.preeditText

    signal accepted()
    signal editingFinished()
    signal clicked(var mouse)

    property bool _revealed: false
    readonly property bool _password: mode === TextField.Password
    readonly property bool _inactiveShown: !input.activeFocus && !_password
    readonly property int _numericLength: {
        const v = input.validator
        if (!v || v.top === undefined || v.bottom === undefined)
            return 32767
        const limit = Math.max(Math.abs(v.top), Math.abs(v.bottom))
        let length = Math.max(1, String(Math.floor(limit)).length)
        if (v.decimals !== undefined && v.decimals > 0)
            length += v.decimals + 1
        return length + 1
    }

    function selectAll() { input.selectAll() }

    onEnabledChanged: input.cursorPosition = input.text.length

    implicitWidth: spr(200)
    implicitHeight: (_inactiveShown ? inactive.implicitHeight : input.implicitHeight) + dpc(1)
    // An unfocused field steps back by its frame (background and line at half strength);
    // its text stays as readable as any other.
    property real _frameOpacity: focusVisible && !input.activeFocus ? 0.5 : 1

    Behavior on _frameOpacity { NumberAnimation { duration: 150 } }

    Rectangle {
        id: background
        // A field in a dialog has no ground of its own: a transparent rectangle brought to full
        // opacity by the focus was drawn solid black by the scene graph in some window sizes.
        visible: color.a > 0
        opacity: field._frameOpacity
        width: parent.width
        height: parent.height - (field.focusIndicatorPosition === TextField.ExternalFocusIndicator ? dpc(1) : 0)
        color: input.activeFocus ? field.focusBackgroundColor : field.backgroundColor
    }

    Rectangle {
        opacity: field._frameOpacity
        width: parent.width
        height: dpc(1)
        y: field.focusIndicatorPosition === TextField.ExternalFocusIndicator ? background.height : background.height - height
        color: field.focusIndicatorColor
        visible: field.focusVisible
    }

    TextInput {
        id: input
        width: parent.width
        height: background.height
        focus: true
        visible: !field._inactiveShown
        // A text longer than the field scrolls inside it, never over what stands beside it.
        clip: true
        color: field.textColor
        selectionColor: interfaceStyle.selectionColor
        selectedTextColor: interfaceStyle.selectedTextColor
        font.family: "Roboto"
        font.pixelSize: spr(16)
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: field._numericLength
        rightPadding: eye.visible ? eye.width : 0
        echoMode: field._password && !field._revealed ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u25cf"
        inputMethodHints: field.mode === TextField.Normal ? Qt.ImhNone
                          : Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            | (field._password && !field._revealed ? Qt.ImhHiddenText : 0)
        onAccepted: field.accepted()
        onEditingFinished: field.editingFinished()

        Rectangle {
            // The selection stays visible while another item has the focus.
            visible: !input.activeFocus && input.selectedText.length > 0
            color: interfaceStyle.selectionColor
            opacity: 0.5
            readonly property rect start: input.positionToRectangle(input.selectionStart)
            readonly property rect end: input.positionToRectangle(input.selectionEnd)
            x: start.x
            y: start.y
            width: end.x - start.x
            height: start.height
        }
    }

    TextBase {
        id: inactive
        width: parent.width
        height: Math.max(implicitHeight, background.height)
        leftPadding: input.leftPadding
        rightPadding: input.rightPadding
        topPadding: input.topPadding
        bottomPadding: input.bottomPadding
        visible: field._inactiveShown
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.horizontalAlignment
        wrapMode: field.inactiveWrapMode
        // A value longer than the field is set smaller to show whole; only one that does not
        // fit even so ends in an ellipsis instead of running past the field.
        fontSizeMode: field.inactiveWrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Math.round(input.font.pixelSize * 0.625)
        elide: Text.ElideRight
        font: input.font
        color: field.textColor
        text: field.inactiveText
    }

    TextBase {
        anchors.fill: input
        leftPadding: input.leftPadding
        rightPadding: input.rightPadding
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.horizontalAlignment
        font: input.font
        color: field.textColor
        opacity: 0.6
        elide: Text.ElideRight
        text: field.placeholderText
        visible: !input.displayText && !(field._inactiveShown && field.inactiveText)
    }

    MouseArea {
        property int pivot: 0
        anchors.fill: input
        anchors.rightMargin: eye.visible ? eye.width : 0
        cursorShape: Qt.IBeamCursor
        onPressed: {
            pivot = input.positionAt(mouse.x, mouse.y)
            input.cursorPosition = pivot
        }
        onPositionChanged: input.select(pivot, input.positionAt(mouse.x, mouse.y))
        onClicked: {
            input.forceActiveFocus()
            field.clicked(mouse)
        }
        onDoubleClicked: input.selectAll()
    }

    MouseArea {
        id: eye
        anchors.right: parent.right
        anchors.verticalCenter: background.verticalCenter
        width: eyeIcon.implicitWidth + dpc(24)
        height: field.height + dpc(24)
        visible: field._password
        onClicked: field._revealed = !field._revealed

        Text {
            id: eyeIcon
            anchors.centerIn: parent
            font.family: FontAwesomeSolid.fontFamily
            font.styleName: FontAwesomeSolid.styleName
            font.pixelSize: input.font.pixelSize
            color: field.textColor
            text: field._revealed ? FontAwesomeSolid.eyeSlash : FontAwesomeSolid.eye
        }
    }
}
