import QtQuick 2.7

// A yes/no switch. `requestChecked` is what the program wants to show; only the user's
// own changes are reported through `toggled`.
Rectangle {
    id: control

    property bool requestChecked: false
    property color checkedColor: interfaceStyle.switchButtonCheckedTextColor
    property string checkedText: _(qsTr("yes"))
    property color uncheckedColor: interfaceStyle.switchButtonUncheckedTextColor
    property string uncheckedText: _(qsTr("no"))
    property bool readOnly: false
    readonly property bool checked: _checked

    signal toggled(var checked)

    property bool _checked: requestChecked
    readonly property real _margin: dpc(1)
    readonly property real _travel: width - handle.width - 4 * _margin
    readonly property real _position: _travel > 0 ? Math.max(0, Math.min(1, (handle.x - 2 * _margin) / _travel)) : 0

    function setChecked(value) {
        value = !!value
        if (value === _checked)
            return false
        _checked = value
        return true
    }

    function _userSet(value) {
        if (!readOnly && setChecked(value))
            toggled(_checked)
    }

    onRequestCheckedChanged: setChecked(requestChecked)

    height: spc(35.2)
    width: height + Math.max(checkedLabel.implicitWidth, uncheckedLabel.implicitWidth) + Math.ceil(0.375 * height)
    radius: height / 2
    border.width: dpc(1)
    border.color: activeFocus ? interfaceStyle.switchButtonFocusColor : interfaceStyle.switchButtonBorderColor
    color: interfaceStyle.switchButtonColor
    activeFocusOnTab: true

    Keys.onPressed: {
        if (readOnly)
            return
        switch (event.key) {
        case Qt.Key_Left: _userSet(false); break
        case Qt.Key_Right: _userSet(true); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space: _userSet(!_checked); break
        default: return
        }
        event.accepted = true
    }

    Text {
        id: checkedLabel
        x: control.height / 4
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Roboto"
        font.pixelSize: Math.ceil(control.height / 3)
        color: control.checkedColor
        text: control.checkedText
        opacity: Math.pow(control._position, 1.5)
    }

    Text {
        id: uncheckedLabel
        anchors.right: parent.right
        anchors.rightMargin: control.height / 4
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Roboto"
        font.pixelSize: Math.ceil(control.height / 3)
        color: control.uncheckedColor
        text: control.uncheckedText
        opacity: 1 - Math.pow(control._position, 1.5)
    }

    Rectangle {
        id: handle
        readonly property real restX: control._checked ? control.width - width - 2 * control._margin : 2 * control._margin
        width: control.height - 4 * control._margin
        height: width
        radius: width / 2
        y: 2 * control._margin
        x: restX
        color: control.readOnly ? interfaceStyle.switchButtonHandleReadOnlyColor : interfaceStyle.switchButtonHandleColor

        Behavior on x { enabled: !slider.drag.active; NumberAnimation { duration: 150 } }

        ColorizedImage {
            anchors.fill: parent
            anchors.margins: parent.width * 0.2
            source: asset("icons/slideryes.png")
            color: interfaceStyle.switchButtonHandleTextColor
            opacity: Math.pow(control._position, 4)
        }

        ColorizedImage {
            anchors.fill: parent
            anchors.margins: parent.width * 0.2
            source: asset("icons/sliderno.png")
            color: interfaceStyle.switchButtonHandleTextColor
            opacity: Math.pow(1 - control._position, 4)
        }
    }

    SlideOutArea {
        id: slider
        anchors.fill: parent
        enabled: !control.readOnly
        target: handle
        boundingBox: control
        keepPosition: true
        onClicked: {
            control.forceActiveFocus()
            control._userSet(!control._checked)
        }
        onSlideFinished: {
            handle.x = Qt.binding(function () { return handle.restX })
            control._userSet(position > 0.5)
        }
    }
}
