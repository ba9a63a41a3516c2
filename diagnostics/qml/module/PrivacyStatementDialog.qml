import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The privacy statement, until the user accepts it; asked for again from the settings. It
// waits while the user is still to choose the language it is shown in, and it stays while
// it is required: neither Escape nor a click beside it dismisses it before the acceptance.
Dialog {
    id: dialog

    property bool requested: false
    readonly property bool required: !TranslationsModel.manualLanguageSelectionAdvised
                                     && !ProfileService.privacyStatementAccepted
                                     && !(typeof languageSelectionDialog !== "undefined" && languageSelectionDialog
                                          && languageSelectionDialog.visible)
                                     && (LocalFileNotices.settingsUsable
                                         || !(typeof localFileNoticeDialog !== "undefined" && localFileNoticeDialog
                                              && localFileNoticeDialog.enabled))
    readonly property bool _wanted: requested || required

    function _update() {
        if (_wanted && !enabled)
            show(requested ? "requested" : "required")
        else if (!_wanted && enabled)
            hide("no longer required")
    }

    // Only a statement already accepted is closed without an answer.
    function cancel(reason) {
        if (required)
            return
        result = Dialog.Result.Cancelled
        hide(reason || "cancel()")
        cancelled(reason === undefined ? "" : reason)
    }

    // The statement in the language of the interface: the documents lie in one folder per
    // language. The passage on the password says what this system does with it.
    function _statement() {
        const name = "privacy-statement.html"
        const language = TranslationsModel.selectedLanguageCode
        let text = language ? AssetProvider.documentText(language + "/" + name) : ""
        if (!text)
            text = AssetProvider.documentText(name)
        const untrue = ProfileService.secretStoreAvailable ? "no-secret-store" : "secret-store"
        return text.replace(new RegExp("<!--" + untrue + "-->[\\s\\S]*?<!--/" + untrue + "-->", "g"), "")
    }

    title: _(qsTr("Privacy Statement"))
    contentMargin: 6
    actions: [acceptAction]

    on_WantedChanged: _update()
    Component.onCompleted: _update()
    onClosed: {
        requested = false
        // Shown again for as long as it is still wanted, whatever closed it.
        Qt.callLater(_update)
    }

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
        documentText: dialog.enabled ? dialog._statement() : ""
    }
}
