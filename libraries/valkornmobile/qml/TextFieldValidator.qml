import QtQuick 2.15
import QtQml 2.12

// Tells under a text field whether its text has an acceptable length.
TextBase {
    id: validator

    property Item textField: parent
    required property int minimumLength
    required property int maximumLength
    readonly property string displayText: {
        if (!_fieldValid)
            return ""
        const shown = textField.displayText !== undefined && textField.displayText !== "" ? textField.displayText : textField.text
        return String(shown).trim()
    }
    readonly property string validatedText: _fieldValid ? String(textField.text).trim() : ""
    readonly property bool isValid: _inRange(displayText.length) && _inRange(validatedText.length)

    readonly property bool _fieldValid: !!textField && textField.text !== undefined
    readonly property color _fieldColor: _fieldValid && textField.textColor !== undefined ? textField.textColor : textColor

    readonly property bool _beside: !!textField && (textField === parent || textField.parent === parent)
    property bool _completed: false

    LoggingCategory {
        id: logging
        name: "valkorn.qml.textfieldvalidator"
    }

    function _checkTextField() {
        if (_completed && textField && textField.text === undefined)
            console.warn(logging, "Invalid value for textField property")
    }

    function _inRange(length) {
        return length >= minimumLength && length <= maximumLength
    }

    onTextFieldChanged: _checkTextField()
    Component.onCompleted: {
        _completed = true
        _checkTextField()
    }

    anchors.top: _beside ? textField.bottom : undefined
    anchors.right: _beside ? textField.right : undefined
    font.pixelSize: spr(12)
    opacity: 0.9
    color: isValid ? _fieldColor : dialogContext ? interfaceStyle.dialogFailingTextColor : interfaceStyle.failingTextColor
    text: {
        const length = validatedText.length
        if (length < minimumLength)
            return _(qsTr("The text is too short, at least %1 characters are required.")).arg(minimumLength)
        if (length > maximumLength)
            return _(qsTr("The text is too long, at most %1 characters are allowed.")).arg(maximumLength)
        return "%1/%2".arg(length).arg(maximumLength)
    }
}
