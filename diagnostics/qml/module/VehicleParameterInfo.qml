import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// What there is to know about one parameter, beside its editor: its named values, its
// limits and default (each a click away), and its description; the maker's staff also see
// the raw value, the minimum revision and the identifier.
FocusScope {
    id: info

    // The parameter row whose information is shown.
    property Item row: null
    readonly property var parameter: row ? row.parameter : null
    readonly property var editor: row ? row.editor : null
    readonly property var knownValues: parameter && parameter.knownValues ? parameter.knownValues : []
    readonly property bool combineValues: !!parameter && !!parameter.combineValues
    readonly property bool staff: ProfileService.hasRoles(ProfileService.ValkornRole)
    readonly property var currentValue: editor && editor.item ? editor.newValue() : undefined

    signal closeRequested()

    function _sameValue(a, b) {
        return a !== undefined && b !== undefined && String(a) === String(b)
    }

    function _knownHighlighted(known) {
        if (!combineValues)
            return _sameValue(known.value, currentValue)
        const bits = Number(known.value)
        return (Number(currentValue) & bits) === bits
    }

    // A named value's number in the form of the editor's.
    function _shown(value) {
        return typeof value === "number" ? LocalNumbers.format(value) : String(value)
    }

    function _chooseKnown(known) {
        if (!editor)
            return
        if (combineValues) {
            const bits = Number(known.value)
            const current = Number(currentValue) || 0
            editor.setValue((current & bits) === bits ? current & ~bits : current | bits)
            parameter.lastChange = Parameter.ModifiedByUser
            return
        }
        editor.setValue(known.value)
        parameter.lastChange = Parameter.ModifiedByUser
        closeRequested()
    }

    function _chooseLimit(value) {
        if (!editor)
            return
        editor.setValue(value)
        parameter.lastChange = Parameter.SelectedFromPopup
        closeRequested()
    }

    implicitHeight: panel.height

    Rectangle {
        id: panel
        width: info.width
        height: column.height + spr(16)
        color: interfaceStyle.windowBackgroundColor
        border.width: 1
        border.color: interfaceStyle.focusIndicatorColor

        // A click anywhere that chooses nothing closes the popup.
        MouseArea {
            anchors.fill: parent
            onClicked: info.closeRequested()
        }

        Column {
            id: column
            x: spr(8)
            y: spr(8)
            width: parent.width - spr(16)
            spacing: spr(4)

            // Why what the editor holds cannot be written.
            TextBase {
                objectName: "invalidReason"
                width: parent.width
                visible: text !== ""
                topPadding: spr(4)
                bottomPadding: spr(4)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: interfaceStyle.failingTextColor
                text: info.editor ? info.editor.invalidReason : ""
            }

            ListView {
                id: knownList
                objectName: "knownValues"
                width: parent.width
                height: Math.min(count, 8) * spr(32)
                visible: count > 0
                clip: true
                interactive: count > 8
                model: info.knownValues
                delegate: VehicleParameterInfoRow {
                    objectName: "knownValue"
                    width: knownList.width
                    height: spr(32)
                    label: modelData.name + (String(modelData.value) !== modelData.name ? " (" + info._shown(modelData.value) + ")" : "")
                    highlighted: info._knownHighlighted(modelData)
                    onClicked: info._chooseKnown(modelData)
                }
            }

            VehicleParameterInfoRow {
                objectName: "minimumValue"
                width: parent.width
                visible: !!info.parameter && info.knownValues.length === 0 && info.parameter.minimumValue !== undefined
                label: _(qsTr("Minimum value:"))
                value: visible ? info.parameter.displayValue(info.parameter.minimumValue) : ""
                highlighted: visible && info._sameValue(info.parameter.minimumValue, info.currentValue)
                onClicked: info._chooseLimit(info.parameter.minimumValue)
            }

            VehicleParameterInfoRow {
                objectName: "maximumValue"
                width: parent.width
                visible: !!info.parameter && info.knownValues.length === 0 && info.parameter.maximumValue !== undefined
                label: _(qsTr("Maximum value:"))
                value: visible ? info.parameter.displayValue(info.parameter.maximumValue) : ""
                highlighted: visible && info._sameValue(info.parameter.maximumValue, info.currentValue)
                onClicked: info._chooseLimit(info.parameter.maximumValue)
            }

            VehicleParameterInfoRow {
                objectName: "defaultValue"
                width: parent.width
                visible: !!info.parameter && info.parameter.hasDefaultValue
                label: _(qsTr("Default value:"))
                value: visible ? info.parameter.displayValue(info.parameter.defaultValue) : ""
                highlighted: visible && info._sameValue(info.parameter.defaultValue, info.currentValue)
                onClicked: info._chooseLimit(info.parameter.defaultValue)
            }

            VehicleParameterInfoRow {
                objectName: "rawValue"
                width: parent.width
                visible: info.staff && !!info.parameter
                clickable: false
                label: _(qsTr("Raw value in ECU:"))
                value: rawSensor.valueText

                Sensor {
                    id: rawSensor
                    entryId: info.parameter && info.staff ? info.parameter.readingId : 0
                }
            }

            VehicleParameterInfoRow {
                objectName: "minimumRevision"
                width: parent.width
                visible: info.staff && !!info.parameter && info.parameter.minimumRevision > 0
                clickable: false
                label: _(qsTr("Minimum revision:"))
                value: info.parameter ? String(info.parameter.minimumRevision) : ""
            }

            TextLight {
                objectName: "description"
                width: parent.width
                topPadding: spr(4)
                bottomPadding: spr(4)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: info.parameter && info.parameter.description ? info.parameter.description
                                                                   : _(qsTr("No description available"))
            }

            VehicleParameterInfoRow {
                objectName: "identifier"
                width: parent.width
                visible: info.staff && !!info.parameter
                clickable: false
                label: _(qsTr("Identifier:"))
                value: info.parameter ? "0x" + info.parameter.readingId.toString(16) : ""
            }
        }
    }
}
