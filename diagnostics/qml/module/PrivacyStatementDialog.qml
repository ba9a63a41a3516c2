import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The privacy statement, until the user accepts it; asked for again from the settings. It
// waits while the user is still to choose the language it is shown in.
Dialog {
    id: dialog

    property bool requested: false
    readonly property bool required: !TranslationsModel.manualLanguageSelectionAdvised
                                     && !ProfileService.privacyStatementAccepted
                                     && !(typeof languageSelectionDialog !== "undefined" && languageSelectionDialog
                                          && languageSelectionDialog.visible)
    readonly property bool _wanted: requested || required

    function _update() {
        if (_wanted && !enabled)
            show(requested ? "requested" : "required")
        else if (!_wanted && enabled)
            hide("no longer required")
    }

    title: _(qsTr("Privacy Statement"))
    contentMargin: 6
    actions: [acceptAction]

    on_WantedChanged: _update()
    Component.onCompleted: _update()
    onClosed: requested = false

    Keys.onReturnPressed: acceptAction.trigger(dialog)
    Keys.onEnterPressed: acceptAction.trigger(dialog)

    Action {
        id: acceptAction
        objectName: "acceptAction"
        text: _(qsTr("Accept"))
        onTriggered: {
            ProfileService.acceptPrivacyStatement()
            dialog.requested = false
            if (dialog.enabled)
                dialog.hide("Accept")
        }
    }

    contentDelegate: DocumentView {
        objectName: "privacyStatementView"
        // A size of its own: the text's height follows the width the dialog gives it.
        implicitWidth: inch(6)
        implicitHeight: inch(5)
        documentText: dialog.enabled ? AssetProvider.documentText("privacy-statement.html") : ""
    }
}
