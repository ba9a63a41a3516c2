import QtQuick 2.7

GenericDialog {
    backgroundColor: interfaceStyle.warningDialogColor
    textColor: interfaceStyle.warningDialogTextColor
    actionTextColor: interfaceStyle.warningDialogTextColor
    title: _(qsTr("Warning!"))
}
