import QtQuick 2.7

Dialog {
    id: dialog

    title: _(qsTr("Select language"))
    contentDelegate: LanguageSelection {
        slideEffectEnabled: false
        textColor: dialog.textColor
    }
    actions: [
        Action {
            text: _(qsTr("DONE"))
            // Applied again so that the choice is stored even when no row was clicked.
            onTriggered: {
                dialog.contentItem.selectLanguage()
                dialog.hide("DONE")
            }
        }
    ]
}
