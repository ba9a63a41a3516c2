import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.Cloud 1.0

// Collects an issue report and sends it through the feedback service, with the
// application log when the user allows it.
Dialog {
    id: dialog

    property string customerId
    property string customerName
    property string emailAddress
    property string equipmentId
    property bool equipmentIdVisible: false

    // In the language shown, as every text the user reads and writes over.
    readonly property string _template: _(qsTr("Steps to reproduce:\n1. First step\n2. Second step\n3. ...\n\nExpected behavior:\nThings are moving.\n\nActual behavior:\nThings are not moving."))
    readonly property bool _complete: !!contentItem && contentItem.subjectValid && contentItem.customerIdValid
                                      && contentItem.descriptionValid
    // Set when the user backs out of the question about the log: the form is kept.
    property bool _keepForm: false
    // A report went out and has not been delivered (yet): the form keeps what was typed, to
    // be sent again.
    property bool _undelivered: false

    // What was typed is not thrown away by a stray click beside the card.
    closesOnClickBeside: !contentItem || !contentItem.edited

    function _send(withLog) {
        const form = contentItem
        const report = {
            subject: form.subject,
            customerId: form.reportCustomerId,
            customerName: form.reportCustomerName,
            emailAddress: form.reportEmailAddress,
            equipmentId: form.reportEquipmentId,
            description: form.description,
            submitLogFile: withLog
        }
        _undelivered = true
        FeedbackService.sendReport(report, function (message, error) {
            if (error !== FeedbackService.UploadFailed)
                dialog._undelivered = false
            showSnack(message)
        })
    }

    title: _(qsTr("Report issue"))
    contentMargin: dpr(12)
    actions: [
        Action {
            text: _(qsTr("Cancel"))
            onTriggered: dialog.cancel("Cancel")
        },
        Action {
            text: _(qsTr("Send"))
            alwaysVisible: true
            enabled: dialog._complete
            onTriggered: {
                dialog.hide("Send")
                question.popup(_(qsTr("Uploading the <i>application log will help</i> the development team significantly to identify the problem you encountered. Still the application log might contain <i>somewhat sensitive</i> information like user and network names.<br><br>Do you <b>allow to upload</b> the application log together with this issue report?")),
                               {actions: [withoutLogAction, withLogAction]})
            }
        }
    ]

    // The question about the log is the dialog's own; it lives beside the dialog so that it
    // stays visible while the dialog is hidden.
    GenericQuestionDialog {
        id: question
        parent: dialog.parent
        minimumSize: dialog.minimumSize
        maximumSize: dialog.maximumSize
        greaterSize: dialog.greaterSize
        // Backing out of the question returns to the report, which keeps what was typed.
        onCancelled: {
            // A report still fading out never hid its form, which thus keeps its texts anyway.
            dialog._keepForm = !dialog.visible
            dialog.show("question cancelled")
        }
    }

    property Action withoutLogAction: Action {
        text: _(qsTr("Send without log files"))
        onTriggered: {
            question.hide("Send without log files")
            dialog._send(false)
        }
    }

    property Action withLogAction: Action {
        text: _(qsTr("Include log files"))
        onTriggered: {
            question.hide("Include log files")
            dialog._send(true)
        }
    }

    // A filled field no longer shows its placeholder: its name stands above it instead, in
    // room kept for it so that the form does not move as the user types.
    component FieldCaption: TextBase {
        required property Item field
        readonly property bool isCaption: true
        width: parent.width
        height: implicitHeight
        font.pixelSize: spr(12)
        color: dialog.textColor
        elide: Text.ElideRight
        text: field.placeholderText
        opacity: field.text !== "" ? 0.9 : 0
    }

    // In a small window the form is taller than the card: it scrolls between the title and
    // the actions, which thus never cover a field.
    contentDelegate: FocusScope {
        id: form

        readonly property string subject: subjectValidator.validatedText
        readonly property string reportCustomerId: customerIdValidator.validatedText
        readonly property string reportCustomerName: nameValidator.validatedText
        readonly property string reportEmailAddress: emailValidator.validatedText
        readonly property string reportEquipmentId: equipmentIdValidator.validatedText
        readonly property string description: descriptionValidator.validatedText
        readonly property bool subjectValid: subjectValidator.isValid
        readonly property bool customerIdValid: customerIdValidator.isValid
        readonly property bool descriptionValid: descriptionValidator.isValid
        readonly property alias subjectField: subjectField
        readonly property alias customerIdField: customerIdField
        readonly property alias descriptionEdit: descriptionEdit
        readonly property bool edited: subjectField.text !== "" || customerIdField.text !== dialog.customerId
                                       || nameField.text !== dialog.customerName
                                       || emailField.text !== dialog.emailAddress
                                       || equipmentIdField.text !== dialog.equipmentId
                                       || descriptionEdit.text !== dialog._template

        function reset() {
            subjectField.text = ""
            customerIdField.text = dialog.customerId
            nameField.text = dialog.customerName
            emailField.text = dialog.emailAddress
            equipmentIdField.text = dialog.equipmentId
            descriptionEdit.text = dialog._template
        }

        // Brings the field that takes the focus into view, with the room for its validator below.
        function _follow(item) {
            let row = item
            while (row && row.parent !== fields)
                row = row.parent
            if (!row)
                return
            const children = fields.children
            const index = Array.prototype.indexOf.call(children, row)
            const next = children[index + 1]
            const previous = children[index - 1]
            const top = previous && previous.isCaption ? previous.y : row.y
            const bottom = next ? next.y + next.height : row.y + row.height
            formFlickable.ensureRectVisible(Qt.rect(0, top, row.width, bottom - top))
        }

        readonly property Item _focusItem: Window.activeFocusItem
        on_FocusItemChanged: _follow(_focusItem)

        focus: true
        implicitWidth: fields.implicitWidth
        implicitHeight: fields.implicitHeight
        onVisibleChanged: {
            if (!visible)
                return
            if (!dialog._keepForm && !dialog._undelivered)
                reset()
            dialog._keepForm = false
        }
        Component.onCompleted: {
            if (visible)
                reset()
        }

        ValkornFlickable {
            id: formFlickable
            readonly property bool scrolls: contentHeight > height + 0.5
            anchors.fill: parent
            // Clear of the scroll indicator only while there is something to scroll.
            anchors.rightMargin: scrolls ? formIndicator.width + dp(4) : 0
            contentHeight: fields.height
            clip: true

            Column {
                id: fields
                width: formFlickable.width
                spacing: dpr(9.6)

                Item { width: inch(4); height: 0 }

                FieldCaption { field: subjectField }
                TextField {
                    id: subjectField
                    width: parent.width
                    focus: true
                    placeholderText: _(qsTr("A short summary describing the issue"))
                    KeyNavigation.tab: customerIdField
                    TextFieldValidator { id: subjectValidator; minimumLength: 10; maximumLength: 60 }
                }
                // Room for the validator under the field.
                Item { width: 1; height: subjectValidator.height }

                Item { width: 1; height: spr(9.6) }

                FieldCaption { field: customerIdField }
                TextField {
                    id: customerIdField
                    width: parent.width
                    placeholderText: _(qsTr("Customer Id"))
                    KeyNavigation.tab: nameField
                    TextFieldValidator { id: customerIdValidator; minimumLength: 6; maximumLength: 20 }
                }
                Item { width: 1; height: customerIdValidator.height }

                FieldCaption { field: nameField }
                TextField {
                    id: nameField
                    width: parent.width
                    placeholderText: _(qsTr("Your name (optional)"))
                    KeyNavigation.tab: emailField
                    TextFieldValidator { id: nameValidator; minimumLength: 0; maximumLength: 60 }
                }
                Item { width: 1; height: nameValidator.height }

                FieldCaption { field: emailField }
                TextField {
                    id: emailField
                    width: parent.width
                    mode: TextField.Username
                    placeholderText: _(qsTr("Your email address (optional)"))
                    KeyNavigation.tab: dialog.equipmentIdVisible ? equipmentIdField : descriptionEdit
                    TextFieldValidator { id: emailValidator; minimumLength: 0; maximumLength: 60 }
                }
                Item { width: 1; height: emailValidator.height }

                Item { width: 1; height: spr(9.6); visible: dialog.equipmentIdVisible }

                FieldCaption { field: equipmentIdField; visible: dialog.equipmentIdVisible }
                TextField {
                    id: equipmentIdField
                    width: parent.width
                    visible: dialog.equipmentIdVisible
                    placeholderText: _(qsTr("The vehicle's equipment id (optional)"))
                    KeyNavigation.tab: descriptionEdit
                    TextFieldValidator { id: equipmentIdValidator; minimumLength: 0; maximumLength: 60 }
                }
                Item { width: 1; height: equipmentIdValidator.height; visible: dialog.equipmentIdVisible }

                Item {
                    width: parent.width
                    height: spr(160)

                    ValkornFlickable {
                        id: descriptionFlickable
                        anchors.fill: parent
                        contentHeight: descriptionEdit.height
                        clip: true

                        TextEdit {
                            id: descriptionEdit
                            // The validator reads the text the way it reads a field's.
                            readonly property color textColor: color
                            // Clear of the scroll indicator.
                            width: descriptionFlickable.width - descriptionIndicator.width
                            wrapMode: TextEdit.Wrap
                            selectByMouse: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
                            // Paler while it waits to be written over, but still to be read.
                            color: activeFocus ? dialog.textColor : interfaceStyle.dialogBrightTextColor
                            selectionColor: interfaceStyle.selectionColor
                            font.family: "Roboto"
                            font.pixelSize: spr(14)
                            // The actions follow the description, so that "Send" can be reached.
                            Keys.onTabPressed: (dialog.firstActionButton || subjectField).forceActiveFocus(Qt.TabFocusReason)
                            onCursorRectangleChanged: descriptionFlickable.ensureRectVisible(cursorRectangle)
                        }
                    }

                    // The template alone runs past the box in some languages: it says that the text
                    // goes on below.
                    ScrollIndicator {
                        id: descriptionIndicator
                        anchors.right: parent.right
                        height: parent.height
                        flickable: descriptionFlickable
                        keyBindings: ScrollIndicatorBehavior.None
                    }
                }

                TextFieldValidator {
                    id: descriptionValidator
                    anchors.top: undefined
                    anchors.right: parent.right
                    textField: descriptionEdit
                    minimumLength: 150
                    maximumLength: 1000
                }
            }
        }

        ScrollIndicator {
            id: formIndicator
            anchors.right: parent.right
            height: parent.height
            flickable: formFlickable
            // The keys belong to the fields; the form follows the focus instead.
            keyBindings: ScrollIndicatorBehavior.None
        }
    }
}
