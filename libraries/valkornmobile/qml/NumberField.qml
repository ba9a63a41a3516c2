import QtQuick 2.15
import Valkorn.Mobile 1.0

// A field where a number is typed. Its text is read in the forms of the language shown
// (NumberValidator): every keystroke stays, and what is no number of the field's form is
// not valid, with the reason. A number put in by the program, and what the user typed while
// it read as a number, follow a change of language into the new language's form, so that
// the text never comes to mean another number.
TextField {
    id: field

    property alias decimals: reader.decimals
    property alias minimum: reader.minimum
    property alias maximum: reader.maximum
    readonly property var reading: {
        TranslationsModel.emptyString
        return reader.read(text)
    }
    readonly property bool valid: reading.valid
    // NaN while the text reads as no number; a number outside the bounds is kept.
    readonly property real number: reading.value
    readonly property string reason: reading.reason

    // The user changed the text (not the program, nor a change of language).
    signal edited()

    // Shows the number in the language's form, with the field's places; anything but a
    // finite number empties the field.
    function setNumber(value) {
        _assign(typeof value === "number" && isFinite(value) ? LocalNumbers.format(value, field.decimals) : "")
    }

    property bool _assigning: false
    // The number the text stood for in the language it was written in.
    property real _number: NaN

    function _assign(text) {
        _assigning = true
        field.text = text
        _assigning = false
    }

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: NumberValidator { id: reader }
    onTextChanged: {
        _number = reader.read(text).value
        if (!_assigning)
            edited()
    }

    Connections {
        target: TranslationsModel
        function onSelectedLanguageCodeChanged() {
            if (!isNaN(field._number))
                field.setNumber(field._number)
        }
    }
}
