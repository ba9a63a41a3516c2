import QtQuick 2.7

GenericAdviceDialog {
    title: _(qsTr("Confirmation required"))
}
