import QtQuick 2.15
import QtQml.Models 2.15

// A pill showing the chosen entry of a model; it opens a list above the window's content.
Item {
    id: box

    required property var model
    required property string nameRole
    property int animationDuration: 150
    property int maximumItemCount: 5
    property int currentIndex: count > 0 ? 0 : -1
    readonly property string currentText: getItemText(currentIndex)
    readonly property int count: Array.isArray(model) ? model.length : rows.count
    property bool expanded: false
    property bool expandToTop: false

    signal selectionChanged(var model)

    property Item _popup: null

    function getItem(index) {
        if (index < 0 || index >= count)
            return undefined
        if (Array.isArray(model))
            return model[index]
        const row = rows.objectAt(index)
        return row ? row.element : undefined
    }

    function getItemText(index) {
        const item = getItem(index)
        if (item === undefined || item === null)
            return ""
        if (typeof item !== "object")
            return String(item)
        const text = item[nameRole]
        return text === undefined || text === null ? "" : String(text)
    }

    function show() {
        if (!_popup)
            _popup = blockContentFor(box, popupComponent)
        else
            blockContentFor(box, null)
        expanded = true
        if (_popup) {
            _popup.list.currentIndex = Math.max(0, currentIndex)
            _popup.list.forceActiveFocus()
        }
    }

    function hide() {
        unblockContentFor(box)
        expanded = false
        box.forceActiveFocus()
    }

    function cancel() {
        hide()
    }

    function _accept(index) {
        if (index >= 0 && index < count && index !== currentIndex) {
            currentIndex = index
            selectionChanged(getItem(index))
        }
        hide()
    }

    onCountChanged: {
        if (currentIndex >= count)
            currentIndex = -1
    }
    Component.onDestruction: {
        if (_popup)
            _popup.destroy()
    }

    implicitHeight: spc(35.2)
    implicitWidth: Math.ceil(measure.implicitWidth + implicitHeight)
    activeFocusOnTab: true

    Keys.onPressed: {
        if (event.key === Qt.Key_Down || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space) {
            event.accepted = true
            show()
        }
    }

    Instantiator {
        id: rows
        model: Array.isArray(box.model) ? null : box.model
        delegate: QtObject {
            required property var model
            readonly property var element: model
        }
    }

    Column {
        id: measure
        visible: false
        Repeater {
            model: box.count
            Text {
                font: label.font
                text: box.getItemText(index)
            }
        }
    }

    Rectangle {
        id: pill
        anchors.fill: parent
        radius: height / 2
        border.width: dpc(1)
        border.color: box.activeFocus ? interfaceStyle.comboBoxFocusColor : interfaceStyle.comboBoxBorderColor
        color: interfaceStyle.comboBoxBackgroundColor

        TextBase {
            id: label
            anchors.fill: parent
            anchors.leftMargin: pill.radius
            anchors.rightMargin: pill.radius
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: interfaceStyle.comboBoxTextColor
            text: box.currentText
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            box.forceActiveFocus()
            box.show()
        }
    }

    Component {
        id: popupComponent

        ElevatedItem {
            id: popup

            readonly property alias list: list
            readonly property real fullHeight: (box.height + list.spacing) * Math.min(box.maximumItemCount, box.count) + 2 * dpc(1)
            readonly property real offsetY: box.expandToTop ? box.height - height : 0

            width: box.width
            height: box.height + (fullHeight - box.height) * opacity
            radius: box.height / 2
            elevation: dpr(8)
            opacity: box.expanded ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: box.animationDuration } }

            Rectangle {
                id: shape
                anchors.fill: parent
                radius: popup.radius
                color: interfaceStyle.comboBoxBackgroundColor
                border.width: dpc(1)
                border.color: interfaceStyle.comboBoxFocusColor
                clip: true

                ValkornListView {
                    id: list
                    anchors.fill: parent
                    anchors.margins: dpc(1)
                    opacity: Math.pow(popup.opacity, 3.5)
                    clip: true
                    model: box.count
                    keyNavigationEnabled: true
                    highlightMoveDuration: 0

                    delegate: Rectangle {
                        width: list.width
                        height: box.height
                        radius: height / 2
                        color: ListView.isCurrentItem ? interfaceStyle.selectionColor : "transparent"

                        TextBase {
                            anchors.fill: parent
                            anchors.leftMargin: box.height / 2
                            anchors.rightMargin: box.height / 2
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: parent.ListView.isCurrentItem ? interfaceStyle.selectedTextColor
                                                                 : interfaceStyle.comboBoxTextColor
                            text: box.getItemText(index)
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: box._accept(index)
                        }
                    }

                    Keys.onPressed: {
                        switch (event.key) {
                        case Qt.Key_Home: currentIndex = 0; break
                        case Qt.Key_End: currentIndex = count - 1; break
                        case Qt.Key_Return:
                        case Qt.Key_Enter: box._accept(currentIndex); break
                        case Qt.Key_Escape: box.hide(); break
                        default: return
                        }
                        event.accepted = true
                    }
                }

                ScrollIndicator {
                    anchors.right: parent.right
                    anchors.rightMargin: popup.radius / 2
                    height: parent.height
                    flickable: list
                    keyBindings: ScrollIndicatorBehavior.Partial
                }
            }
        }
    }
}
