import QtQuick 2.7

GenericDialog {
    backgroundColor: interfaceStyle.adviceDialogColor
    textColor: interfaceStyle.adviceDialogTextColor
    actionTextColor: interfaceStyle.adviceDialogTextColor
    title: ""
}
