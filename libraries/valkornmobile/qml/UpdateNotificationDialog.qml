import QtQuick 2.7
import Valkorn.Cloud 1.0
import Valkorn.Mobile 1.0

// Tells about newer versions of the program once per search; a change of the release
// groups starts a new search.
Dialog {
    id: dialog

    property bool available: true
    property bool versionSearchFinished: false

    function findNewVersions() {
        if (available && DeploymentService.hasUpdateInformation)
            DeploymentService.findNewVersions()
    }

    function _escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    // Release notes come from outside: nothing they name is fetched. Removing a tag may join
    // the pieces around it into a new one, so the removal runs until nothing is left.
    function _withoutImages(html) {
        let text = String(html)
        for (;;) {
            const shorter = text.replace(/<\s*img\b[^>]*>?/gi, "")
            if (shorter === text)
                return text
            text = shorter
        }
    }

    function _releaseNotes(notes) {
        const text = String(notes).trim()
        if (text.startsWith("<") && text.endsWith(">"))
            return _withoutImages(text)
        return "<p>" + _withoutImages(text) + "</p>"
    }

    function _describe(versions) {
        let mandatory = false
        for (let i = 0; i < versions.length; ++i)
            mandatory = mandatory || versions[i].isMandatory
        const name = _escaped(Qt.application.name)
        let text = "<p>" + (mandatory
                            ? _(qsTr("A mandatory update is available for %1. It is recommended to install this update <b>as soon as possible</b>.")).arg(name)
                            : _(qsTr("An update is available for %1. It is recommended to install this update.")).arg(name)) + "</p>"
        for (let i = 0; i < versions.length; ++i) {
            const version = versions[i]
            text += "<p></p><h2>" + _escaped(version.versionString) + "</h2><ul>"
            if (version.isMandatory)
                text += "<li><b>" + _(qsTr("mandatory update")) + "</b></li>"
            const date = version.releaseDate.toLocaleString(Qt.locale(), Locale.ShortFormat).replace(" ", "\u00a0")
            text += "<li>" + _(qsTr("published on %1")).arg(date) + "</li>"
            if (version.downloadSize > 0)
                text += "<li>" + _(qsTr("archive size %1 MiB")).arg(LocalNumbers.format(version.downloadSize / 1048576, 1)) + "</li>"
            text += "</ul>"
            if (version.releaseNotes)
                text += "<h3>" + _(qsTr("Release Notes")) + "</h3>" + _releaseNotes(version.releaseNotes)
        }
        return {mandatory: mandatory, text: text}
    }

    contentMargin: titleMargin
    onAvailableChanged: findNewVersions()
    Component.onCompleted: findNewVersions()

    contentDelegate: DocumentView {
        textFormat: Text.StyledText
    }

    actions: [
        Action {
            text: _(qsTr("Ignore"))
            onTriggered: dialog.hide("Ignore")
        },
        Action {
            text: _(qsTr("Install"))
            onTriggered: {
                const url = DeploymentService.installUrl()
                // The desktop's handler gets nothing but a secure web address.
                if (String(url).startsWith("https://"))
                    Qt.openUrlExternally(url)
                else
                    console.warn(dialog.logging, "Not opening an install address that is not https:", url)
                dialog.hide("Install")
            }
        }
    ]

    Connections {
        target: DeploymentService
        function onReleaseGroupsChanged() {
            dialog.versionSearchFinished = false
            dialog.findNewVersions()
        }
        function onLatestVersionChanged() {
            const versions = DeploymentService.newVersions
            if (!dialog.available || dialog.versionSearchFinished || !versions || versions.length === 0)
                return
            dialog.versionSearchFinished = true
            const description = dialog._describe(versions)
            dialog.contentItem.documentText = description.text
            dialog.title = description.mandatory ? _(qsTr("Mandatory Update Available")) : _(qsTr("Update Available"))
            dialog.show("latestVersionChanged")
        }
    }
}
