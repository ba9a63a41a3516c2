import QtQml 2.15

// A program's own developer option: a label and the choices of a segmented pill.
QtObject {
    property string label
    property bool secondary: false
    default property list<DeveloperOptionChoice> choices
}
