import QtQuick 2.7

QtObject {
    id: action

    property bool alwaysVisible: false
    property bool reserveSpace: false
    property color color
    property color textColor
    property color iconColor
    property bool enabled: true
    property bool isSelected: false
    property string iconGlyph
    property url iconSource
    property string text

    signal triggered(QtObject source)

    function trigger(source) {
        if (enabled)
            triggered(source === undefined ? null : source)
    }

    function createAction(text, callback) {
        // The file names its own type, which a component inside it cannot.
        const child = Qt.createComponent("Action.qml").createObject(action, {text: text})
        child.color = Qt.binding(function () { return interfaceStyle.proceedActionColor })
        child.triggered.connect(function () { callback() })
        return child
    }
}
