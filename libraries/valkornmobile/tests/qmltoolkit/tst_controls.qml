import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0

TestCase {
    id: test
    name: "Controls"
    when: windowShown

    property var window: null

    function init() {
        window = Qt.createComponent("TestWindow.qml").createObject(null)
        verify(window)
        window.requestActivate()
        tryCompare(window, "active", true, 20000)
    }

    function cleanup() {
        animations.slowDown(1)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    SignalSpy { id: toggledSpy; signalName: "toggled" }
    SignalSpy { id: selectionSpy; signalName: "selectionChanged" }

    function test_switchFollowsRequestWithoutToggled() {
        const control = window.create("ValkornSwitch { x: 20; y: 20 }")
        toggledSpy.clear()
        toggledSpy.target = control
        compare(control.checked, false)

        control.requestChecked = true
        compare(control.checked, true)
        mouseClick(control)
        compare(control.checked, false)
        compare(toggledSpy.count, 1)
        compare(toggledSpy.signalArguments[0][0], false)

        // After the user's change the request still rules, and stays silent.
        control.requestChecked = false
        control.requestChecked = true
        compare(control.checked, true)
        compare(toggledSpy.count, 1)

        verify(!control.setChecked(true))
        verify(control.setChecked(false))
        compare(toggledSpy.count, 1)

        control.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(control.checked, true)
        keyClick(Qt.Key_Space)
        compare(control.checked, false)
        compare(toggledSpy.count, 3)

        control.readOnly = true
        mouseClick(control)
        keyClick(Qt.Key_Right)
        compare(control.checked, false)
        compare(toggledSpy.count, 3)
    }

    function test_switchDraggedToTheOtherSide() {
        const control = window.create("ValkornSwitch { x: 20; y: 20 }")
        toggledSpy.clear()
        toggledSpy.target = control
        mouseDrag(control, control.height / 2, control.height / 2, control.width, 0)
        tryCompare(control, "checked", true, 20000)
        compare(toggledSpy.count, 1)
    }

    function test_comboBoxFallsBackWhenModelShrinks() {
        const box = window.create("ValkornComboBox { x: 20; y: 20; width: 200; nameRole: \"name\"; model: ListModel {} }")
        compare(box.currentIndex, -1)
        for (let i = 0; i < 5; ++i)
            box.model.append({name: "Row " + i})
        compare(box.count, 5)
        compare(box.currentIndex, 0)
        compare(box.currentText, "Row 0")

        selectionSpy.clear()
        selectionSpy.target = box
        mouseClick(box)
        tryCompare(box, "expanded", true, 20000)
        // Other test windows on the same display may take the activation away.
        tryVerify(function () { window.requestActivate(); return window.active && !box.activeFocus }, 20000)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(box.expanded, false)
        compare(box.currentIndex, 3)
        compare(selectionSpy.count, 1)
        compare(selectionSpy.signalArguments[0][0].name, "Row 3")
        verify(box.activeFocus)

        // Accepting the current row again changes nothing.
        box.show()
        keyClick(Qt.Key_Return)
        compare(selectionSpy.count, 1)

        box.model.remove(2, 3)
        compare(box.count, 2)
        compare(box.currentIndex, -1)
        compare(box.currentText, "")
    }

    // The pop-up is made once: closing it fades it out, and the next opening shows it again.
    function test_comboBoxPopupIsReused() {
        const box = window.create("ValkornComboBox { x: 20; y: 20; width: 200; nameRole: \"label\"; model: [{label: \"a\"}, {label: \"b\"}] }")
        mouseClick(box)
        tryVerify(function () { return box._popup && box._popup.opacity === 1 }, 20000)
        const popup = box._popup
        tryVerify(function () { window.requestActivate(); return window.active && popup.list.activeFocus }, 20000)
        keyClick(Qt.Key_Down)
        // Slowed down, the fade-out still runs when the test looks, however busy the machine.
        animations.slowDown(20)
        keyClick(Qt.Key_Return)
        compare(box.currentText, "b")
        verify(popup.visible, "the pop-up fades out")
        animations.slowDown(1)
        tryCompare(popup, "visible", false, 20000)
        compare(box._popup, popup)
        mouseClick(box)
        compare(box._popup, popup)
        tryCompare(popup, "opacity", 1, 20000)
        tryVerify(function () { return popup.list.activeFocus }, 20000)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(box.currentText, "a")
        verify(!window.isContentBlocked())
    }

    function test_comboBoxKeysAndArrays() {
        const box = window.create("ValkornComboBox { x: 20; y: 20; nameRole: \"label\"; model: [{label: \"a\"}, {label: \"bb\"}, {label: \"ccc\"}] }")
        compare(box.getItemText(2), "ccc")
        compare(box.getItemText(3), "")
        compare(box.getItem(-1), undefined)
        box.forceActiveFocus()
        keyClick(Qt.Key_Space)
        tryCompare(box, "expanded", true, 20000)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Escape)
        compare(box.currentIndex, 0)
        box.show()
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Enter)
        compare(box.currentText, "ccc")
    }

    function test_validator_data() {
        return [
            {tag: "nine characters", text: "123456789", valid: false, message: "The text is too short, at least 10 characters are required."},
            {tag: "ten characters", text: "1234567890", valid: true, message: "10/60"},
            {tag: "padding is not counted", text: "   1234567890   ", valid: true, message: "10/60"},
            {tag: "sixty characters", text: "x".repeat(60), valid: true, message: "60/60"},
            {tag: "sixty-one characters", text: "x".repeat(61), valid: false, message: "The text is too long, at most 60 characters are allowed."},
            {tag: "empty", text: "", valid: false, message: "The text is too short, at least 10 characters are required."},
        ]
    }

    function test_validator(data) {
        const field = window.create("TextField { x: 20; y: 20; width: 300; TextFieldValidator { minimumLength: 10; maximumLength: 60 } }")
        const validator = field.children[field.children.length - 1]
        compare(validator.minimumLength, 10)
        field.text = data.text
        compare(validator.isValid, data.valid)
        compare(validator.text, data.message)
        compare(validator.validatedText, data.text.trim())
        compare(Qt.colorEqual(validator.color, data.valid ? field.textColor : window.interfaceStyle.failingTextColor), true)
    }

    function test_validatorWithoutTextField() {
        ignoreWarning(/Invalid value for textField property/)
        const label = window.create("TextFieldValidator { minimumLength: 0; maximumLength: 5; textField: Item {} }")
        compare(label.isValid, true)
        compare(label.validatedText, "")
    }

    function test_passwordNeverShowsInactiveText() {
        const field = window.create("TextField { x: 20; y: 20; width: 300; mode: TextField.Password; inactiveText: \"shown when idle\" }")
        field.text = "secret"
        let inactive = null
        for (let i = 0; i < field.children.length; ++i) {
            const child = field.children[i]
            if (child.text === "shown when idle")
                inactive = child
            if (child.echoMode !== undefined)
                verify(child.visible)
        }
        verify(inactive)
        verify(!inactive.visible)
        compare(field.displayText, "\u25cf".repeat(6))
        verify((field.inputMethodHints & Qt.ImhHiddenText) !== 0)
    }

    // Once the field loses the focus, a text longer than the field stays inside it.
    function test_longTextStaysInsideTheUnfocusedField() {
        const column = window.create("Column { x: 20; y: 20; property alias field: field; property alias other: other\n"
                                     + "TextField { id: field; width: 160 }\nTextField { id: other; width: 160 } }")
        tryVerify(function () { window.requestActivate(); return window.active }, 20000)
        mouseClick(column.field)
        tryVerify(function () { return column.field.activeFocus }, 20000)
        for (const c of "CUSTOMER-0123456789-ABCDEFGHIJ")
            keyClick(c)
        mouseClick(column.other)
        tryVerify(function () { return column.other.activeFocus }, 20000)
        let shownText = null
        for (let i = 0; i < column.field.children.length; ++i) {
            const child = column.field.children[i]
            if (child.visible && child.text === column.field.text && child.truncated !== undefined)
                shownText = child
        }
        verify(shownText, "no inactive text shown")
        // Set smaller to show whole, and cut short only where even that is not enough.
        verify(shownText.fontInfo.pixelSize < column.field.font.pixelSize || shownText.truncated,
               "the long text is neither set smaller nor cut short")
        verify(shownText.contentWidth <= column.field.width, "shown " + shownText.contentWidth + " px in a field of " + column.field.width)
        grabImage(window.contentItem).save(galleryFolder + "/text-field-long-unfocused.png")
    }

    // While it is typed, a text longer than the field scrolls inside it: nothing of it is
    // drawn beside the field, where a label or a status mark stands, whichever way it is
    // aligned.
    function test_longTextIsTypedInsideTheField_data() {
        return [
            {tag: "text, right-aligned", qml: "TextField { horizontalAlignment: TextInput.AlignRight }"},
            {tag: "number, right-aligned", qml: "NumberField { decimals: 0; horizontalAlignment: TextInput.AlignRight }"},
            {tag: "text, left-aligned", qml: "TextField {}"},
        ]
    }

    function test_longTextIsTypedInsideTheField(data) {
        const ground = window.create("Rectangle { anchors.fill: parent; color: \"#808080\" }")
        const field = window.create(data.qml.replace("{", "{ x: 60; y: 40; width: 120; "))
        tryVerify(function () { window.requestActivate(); return window.active }, 20000)
        mouseClick(field)
        tryVerify(function () { return field.activeFocus }, 20000)
        for (const c of "123456789012345678901234567890")
            keyClick(c)
        compare(field.text, "123456789012345678901234567890")
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        for (let y = field.y; y < field.y + field.height; y += 2) {
            for (const x of [field.x - 40, field.x - 8, field.x - 2, field.x + field.width + 1, field.x + field.width + 40]) {
                verify(Qt.colorEqual(image.pixel(x, y), ground.color),
                       "drawn beside the field at " + x + "," + y + ": " + image.pixel(x, y))
            }
        }
        ground.destroy()
    }

    function test_textFieldLengthFromNumericValidator_data() {
        return [
            {tag: "no validator", qml: "", length: 32767},
            {tag: "integers", qml: "validator: IntValidator { bottom: -5; top: 1000 }", length: 5},
            {tag: "small integers", qml: "validator: IntValidator { bottom: 0; top: 0 }", length: 2},
            {tag: "decimals", qml: "validator: DoubleValidator { bottom: -250; top: 99; decimals: 2 }", length: 7},
        ]
    }

    function test_textFieldLengthFromNumericValidator(data) {
        const field = window.create("TextField { " + data.qml + " }")
        compare(field.maximumLength, data.length)
    }

    function test_textFieldInDialogTakesDialogColour() {
        const plain = window.create("TextField {}")
        verify(Qt.colorEqual(plain.textColor, window.interfaceStyle.textColor))
        verify(Qt.colorEqual(plain.backgroundColor, window.interfaceStyle.textInputBackgroundColor))
        const dialog = window.create("Dialog { contentDelegate: TextField { objectName: \"inner\" } }")
        const inner = dialog.contentItem
        verify(inner)
        verify(Qt.colorEqual(inner.textColor, dialog.textColor))
        verify(Qt.colorEqual(inner.backgroundColor, "transparent"))
    }

    function test_imageButtonWaitsForTheRipple() {
        const button = window.create("ImageButton { x: 40; y: 40 }")
        const spy = createTemporaryObject(signalSpyComponent, test, {target: button, signalName: "activated"})
        mouseClick(button)
        compare(spy.count, 0)
        spy.wait(1000)
        compare(spy.signalArguments[0][0], button)
    }

    // Tab walks the buttons with the focus bar beside them; Return and Space press them.
    function test_buttonsAnswerTheKeyboard() {
        const row = window.create("Column { x: 40; y: 40; spacing: 20; property alias image: image; property alias help: help; "
                                  + "property alias expander: expander; property int helpClicks: 0\n"
                                  + "ImageButton { id: image }\n"
                                  + "HelpButton { id: help; onClicked: ++parent.helpClicks }\n"
                                  + "ExpanderButton { id: expander } }")
        const spy = createTemporaryObject(signalSpyComponent, test, {target: row.image, signalName: "activated"})
        tryVerify(function () { window.requestActivate(); return window.active }, 20000)
        // A user of the mouse sees no bar where the program puts the focus for the keyboard's
        // sake; the first navigation key shows it.
        mouseClick(window.contentItem, 1, 1)
        row.image.forceActiveFocus(Qt.TabFocusReason)
        const order = [row.image, row.help, row.expander]
        for (let i = 0; i < order.length; ++i) {
            if (i > 0)
                keyClick(Qt.Key_Tab)
            verify(order[i].activeFocus, "Tab number " + i)
            const bar = findChild(order[i], function (child) { return String(child).indexOf("FocusIndicator") === 0 })
            verify(bar && bar.visible, "no focus bar on " + order[i])
            compare(bar.opacity, i > 0 ? 1 : 0, "the bar's opacity on " + order[i])
        }
        keyClick(Qt.Key_Space)
        compare(row.expander.expanded, true)
        keyClick(Qt.Key_Return)
        compare(row.expander.expanded, false)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Return)
        compare(row.helpClicks, 1)
        keyClick(Qt.Key_Backtab)
        verify(row.image.activeFocus)
        keyClick(Qt.Key_Space)
        spy.wait(1000)
        compare(spy.signalArguments[0][0], row.image)
        grabImage(window.contentItem).save(galleryFolder + "/controls-keyboard-focus.png")
    }

    function findChild(item, matches) {
        for (let i = 0; i < item.children.length; ++i) {
            if (matches(item.children[i]))
                return item.children[i]
        }
        return null
    }

    Component { id: signalSpyComponent; SignalSpy {} }
}
