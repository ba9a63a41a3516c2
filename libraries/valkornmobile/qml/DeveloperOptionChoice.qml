import QtQml 2.15

QtObject {
    required property var dataTag
    required property bool isCurrent
    required property string label
    property string hint

    signal selected()
}
