import QtQuick 2.7

Item {
    id: label

    property color color: interfaceStyle.debugLabelTextColor
    property string text
    property int wrapMode: Text.NoWrap
    property var values

    function _format(value, level) {
        if (value === null)
            return "null"
        if (value === undefined)
            return "undef."
        if (typeof value === "number") {
            const digits = Math.abs(value) < 1 ? 3 : 1
            return String(Number(value.toFixed(digits)))
        }
        if (Array.isArray(value)) {
            const parts = value.map(function (entry) { return _format(entry, level + 1) })
            return level > 0 ? level + "[" + parts.join(", ") + "]" : parts.join("\n")
        }
        if (typeof value === "object" && !value.objectName)
            return JSON.stringify(value)
        return String(value)
    }

    function itemIndex(item) {
        const target = item || label
        if (!target.parent)
            return -1
        const children = target.parent.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i] === target)
                return i
        }
        return -1
    }

    function previousItem(item) {
        const target = item || label
        const index = itemIndex(target)
        return index > 0 ? target.parent.children[index - 1] : null
    }

    function inspect(target) {
        const lines = []
        for (let i = 1; i < arguments.length; ++i)
            lines.push("%1: %2".arg(arguments[i]).arg(target ? _format(target[arguments[i]], 1) : "null"))
        return lines
    }

    implicitWidth: wrapMode === Text.NoWrap ? content.implicitWidth + 4 : (parent ? parent.width : 0)
    implicitHeight: content.implicitHeight + 4

    Rectangle {
        anchors.fill: parent
        color: Qt.tint(label.color, interfaceStyle.debugLabelTintColor)
        opacity: content.text !== "" ? 0.95 : 0.15
        border.width: content.text !== "" ? 0 : 1
        border.color: label.color
    }

    Text {
        id: content
        x: 2
        y: 2
        width: label.width - 4
        color: label.color
        wrapMode: label.wrapMode
        font.pixelSize: spr(10)
        text: label.values !== undefined ? label._format(label.values, 0) : label.text
    }
}
