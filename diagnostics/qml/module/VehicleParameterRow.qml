import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// One row of the parameter screen: a group's title, or a parameter's title with its status
// mark and the editor of its kind. The editor loader is what the screen, the write overlay
// and the dialogs work with.
FocusScope {
    id: row

    property string title
    property var group: null
    property var parameter: null
    // The parameter screen: confirmation test, focus handling and the popup layer.
    property Item parameterScreen: null
    property bool shown: true
    readonly property bool isGroup: !parameter
    readonly property bool readOnly: !parameter || !ProfileService.hasRoles(parameter.requiredRoles)
                                     || (!!parameterScreen && parameterScreen.mayWrite === false)
    readonly property alias editor: editorLoader
    readonly property alias statusMark: statusMark
    readonly property bool editorFocused: !!editorLoader.item && editorLoader.item.activeFocus
    readonly property bool confirmationRequired: !!parameterScreen && !!editorLoader.item && parameterScreen.confirmationRequired(editorLoader)
    // A switch keeps its own width: the loader then takes the switch's.
    readonly property bool _ownWidth: !readOnly && !!parameter && parameter.type === Parameter.Option
    readonly property real editorWidth: Math.max(spr(120), Math.ceil(2 * width / 5))
    readonly property bool showsDefault: !!parameter && ((parameter.hasOriginalValue && parameter.isDefaultValue)
                                         || (parameter.lastChange === Parameter.SelectedFromPopup && editorLoader.isDefaultValue))

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicleparameters"
    }

    // A row at its default steps back by its title and editor; its status mark keeps its
    // colour, which would not read as a mark any more at that strength.
    readonly property real contentOpacity: !editorFocused && showsDefault ? interfaceStyle.defaultParameterOpacity : 1

    implicitHeight: isGroup ? spr(44) : spr(48)
    // Rows the filter hides fade out before they give up their place.
    visible: opacity > 0
    opacity: !shown ? 0 : 1

    Behavior on opacity { NumberAnimation { duration: 150 } }

    MouseArea {
        anchors.fill: parent
        enabled: !row.isGroup
        onClicked: {
            if (row.editorFocused)
                row.parameterScreen.toggleHelp()
            else if (editorLoader.item)
                editorLoader.item.forceActiveFocus()
        }
    }

    // A title names its parameter: one too long for the row is set smaller, not cut short.
    TextBase {
        objectName: "rowLabel"
        visible: row.isGroup
        anchors.left: parent.left
        anchors.leftMargin: spr(12)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: spr(6)
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: spr(10)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: row.title
    }

    TextLight {
        objectName: "rowLabel"
        visible: !row.isGroup
        opacity: row.contentOpacity
        anchors.left: parent.left
        anchors.leftMargin: spr(24)
        anchors.right: statusMark.left
        anchors.rightMargin: spr(6)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: spr(10)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: row.title
    }

    VehicleParameterStatus {
        id: statusMark
        objectName: "statusMark"
        visible: !row.isGroup
        anchors.right: editorLoader.left
        anchors.rightMargin: spr(6)
        anchors.verticalCenter: parent.verticalCenter
        parameter: row.parameter
        editor: editorLoader
        readOnly: row.readOnly
        confirmationRequired: row.confirmationRequired
        svnRevision: row.parameterScreen && row.parameterScreen.svnRevision !== undefined ? row.parameterScreen.svnRevision : 0
    }

    Loader {
        id: editorLoader
        objectName: "editor"
        opacity: row.contentOpacity

        readonly property var parameter: row.parameter
        readonly property Item row: row
        readonly property bool hasValidValue: !!item && item.hasValidValue
        readonly property bool isDefaultValue: !!item && item.isDefaultValue
        // Why the editor's value cannot be written; empty while it can.
        readonly property string invalidReason: !item || item.hasValidValue ? "" : (item.invalidReason || "")

        function currentText() { return item ? item.currentText() : "" }
        function isEmpty() { return !!item && item.isEmpty() }
        function oldValue() { return item ? item.oldValue() : undefined }
        function newValue() { return item ? item.newValue() : undefined }
        function setValue(value) { return !!item && item.setValue(value) }
        // The unit's default marker on an item with a default stands for that default.
        function applyRawValue(value) {
            if (!item || !parameter)
                return false
            if (Number(value) === 65535 && parameter.hasDefaultValue)
                return setValue(parameter.defaultValue)
            if (typeof parameter.scale === "function")
                return setValue(parameter.scale(Number(value)))
            return setValue(value)
        }

        anchors.right: parent.right
        anchors.rightMargin: spr(12)
        anchors.verticalCenter: parent.verticalCenter
        width: row._ownWidth ? undefined : row.editorWidth
        focus: true
        active: !row.isGroup
        sourceComponent: {
            if (row.readOnly)
                return readOnlyEditor
            switch (row.parameter.type) {
            case Parameter.Option: return optionEditor
            case Parameter.Number: return numberEditor
            case Parameter.Text: return textEditor
            }
            console.error(row.logging, "Unsupported parameter type")
            return unsupportedEditor
        }
    }

    // The value as text. The unit and the names of known values are read here, so that a
    // binding on the text follows them when they change with the language.
    function _displayValue(value) {
        const known = parameter.knownValues
        const unit = parameter.unit
        return parameter.displayValue(value)
    }

    function _userChanged() {
        parameter.lastChange = Parameter.ModifiedByUser
    }

    function _confirm(reason) {
        if (parameterScreen)
            parameterScreen.checkIfConfirmationNeeded(editorLoader, reason)
    }

    // What every editor does with the keyboard and its own focus.
    function _keyPressed(event) {
        if (!parameterScreen)
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            event.accepted = parameterScreen.moveFocus(row, event.key === Qt.Key_Up ? -1 : 1)
        }
    }

    function _focusChanged(focused) {
        if (focused && parameterScreen)
            parameterScreen.editorFocused(row)
    }

    Component {
        id: readOnlyEditor

        TextField {
            objectName: "readOnlyEditor"
            readonly property bool hasValidValue: true
            readonly property bool isDefaultValue: row.parameter && row.parameter.hasDefaultValue
                                                   && row.parameter.defaultValue === _value
            property var _value: row.parameter ? row.parameter.value : undefined
            readonly property bool _isText: !!row.parameter && row.parameter.type === Parameter.Text

            function currentText() { return text }
            function isEmpty() { return false }
            // Padded as the old value is, so that an unchanged text compares equal.
            function newValue() { return _isText ? row.parameter.paddedText(_value) : _value }
            function oldValue() {
                return _isText ? row.parameter.paddedText(row.parameter.value) : row.parameter.value
            }
            function setValue(value) {
                if (value === _value)
                    return false
                _value = value
                row._confirm("setValue()")
                return true
            }

            readOnly: true
            horizontalAlignment: TextInput.AlignRight
            text: row.parameter ? row._displayValue(_value) : ""
            activeFocusOnTab: true
            Keys.onPressed: row._keyPressed(event)
            onActiveFocusChanged: row._focusChanged(activeFocus)
        }
    }

    Component {
        id: optionEditor

        ValkornSwitch {
            objectName: "optionEditor"
            readonly property bool hasValidValue: true
            readonly property bool isDefaultValue: row.parameter.hasDefaultValue
                                                   && !!row.parameter.defaultValue === checked

            function currentText() { return row.parameter.displayValue(checked) }
            function isEmpty() { return false }
            function newValue() { return checked }
            function oldValue() { return row.parameter.value }
            function setValue(value) {
                const on = typeof value === "boolean" ? value : parseInt(String(value), 10) !== 0
                                                                && !isNaN(parseInt(String(value), 10))
                return setChecked(on)
            }

            requestChecked: !!row.parameter.value
            onToggled: row._userChanged()
            Keys.onPressed: row._keyPressed(event)
            onActiveFocusChanged: row._focusChanged(activeFocus)

            Connections {
                target: row.parameter
                function onValueChanged() { row.parameter.lastChange = Parameter.ReportedByEcu }
            }
        }
    }

    Component {
        id: numberEditor

        NumberField {
            id: numberField
            objectName: "numberEditor"
            readonly property var knownValues: row.parameter.knownValues || []
            readonly property bool hasValidValue: {
                if (!valid)
                    return false
                if (knownValues.length === 0)
                    return true
                if (row.parameter.combineValues) {
                    let mask = 0
                    for (let i = 0; i < knownValues.length; ++i)
                        mask |= Number(knownValues[i].value)
                    return (number & ~mask) === 0
                }
                return knownValues.some(function (known) { return Number(known.value) === number })
            }
            // Why the value cannot be written; empty while it can.
            readonly property string invalidReason: {
                if (!valid)
                    return reason
                if (!hasValidValue)
                    return _(qsTr("%1 is none of the values this parameter takes.")).arg(text.trim())
                return ""
            }
            readonly property bool isDefaultValue: row.parameter.hasDefaultValue
                                                   && Number(row.parameter.defaultValue) === newValue()

            function currentText() { return text }
            function isEmpty() { return false }
            // A number outside the bounds is still the number typed, so that the screen can
            // name it; a text that reads as no number is none (NaN).
            function newValue() { return number }
            function oldValue() { return row.parameter.value }
            function setValue(value) {
                const typed = typeof value === "number" ? value : Number(value)
                if (!Number.isInteger(typed) || typed === newValue())
                    return false
                setNumber(typed)
                row._confirm("setValue()")
                return true
            }

            horizontalAlignment: TextInput.AlignRight
            // Whole numbers; the bounds count only where no named values say what it takes.
            decimals: 0
            minimum: knownValues.length === 0 ? row.parameter.minimumValue : -Infinity
            maximum: knownValues.length === 0 ? row.parameter.maximumValue : Infinity
            inactiveText: isNaN(number) ? text : row._displayValue(number)
            onEdited: row._userChanged()
            onEditingFinished: row._confirm("editingFinished()")
            onAccepted: row._confirm("accepted()")
            Keys.onPressed: row._keyPressed(event)
            onActiveFocusChanged: row._focusChanged(activeFocus)
            Component.onCompleted: {
                setNumber(row.parameter.value)
                row.parameter.lastChange = Parameter.ReportedByEcu
            }

            Connections {
                target: row.parameter
                function onValueChanged() {
                    numberField.setNumber(row.parameter.value)
                    row.parameter.lastChange = Parameter.ReportedByEcu
                }
            }
        }
    }

    Component {
        id: textEditor

        TextField {
            id: textField
            objectName: "textEditor"
            readonly property bool hasValidValue: acceptableInput
            readonly property bool isDefaultValue: row.parameter.defaultValue === newValue()
            property bool _assigning: false

            function currentText() { return text }
            function isEmpty() { return text.trim() === "" }
            function newValue() { return row.parameter.paddedText(text) }
            function oldValue() { return row.parameter.paddedText(row.parameter.value) }
            function _assign(value) {
                _assigning = true
                text = value
                _assigning = false
            }
            function setValue(value) {
                const trimmed = String(value).trim()
                if (trimmed === text)
                    return false
                _assign(trimmed)
                row._confirm("setValue()")
                return true
            }

            horizontalAlignment: TextInput.AlignRight
            maximumLength: row.parameter.maximumLength
            onTextChanged: {
                if (!_assigning)
                    row._userChanged()
            }
            onEditingFinished: row._confirm("editingFinished()")
            onAccepted: row._confirm("accepted()")
            Keys.onPressed: row._keyPressed(event)
            onActiveFocusChanged: row._focusChanged(activeFocus)
            Component.onCompleted: _assign(row.parameter.value !== undefined ? String(row.parameter.value) : "")

            Connections {
                target: row.parameter
                function onValueChanged() {
                    textField._assign(String(row.parameter.value))
                    row.parameter.lastChange = Parameter.ReportedByEcu
                }
            }
        }
    }

    Component {
        id: unsupportedEditor

        TextLight {
            readonly property bool hasValidValue: true
            readonly property bool isDefaultValue: false

            function currentText() { return "" }
            function isEmpty() { return false }
            function newValue() { return row.parameter.value }
            function oldValue() { return row.parameter.value }
            function setValue(value) { return false }

            opacity: 0.5
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: _(qsTr("This parameter is not supported."))
        }
    }
}
