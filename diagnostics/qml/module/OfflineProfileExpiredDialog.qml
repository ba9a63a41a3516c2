import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// Tells that the stored profile may no longer be used offline. It keeps coming back while
// the profile stays expired, whatever the user chose the last time, except on the profile
// screen; a profile about to expire gets a snack instead.
GenericWarningDialog {
    id: dialog

    property bool requested: false
    // Set while the window asks something first (the language, the privacy statement), which
    // this dialog would otherwise cover.
    property bool waiting: false
    readonly property bool required: ProfileService.offlineProfileExpiryStatus === ProfileService.ExpiryError
    // Held back where the user signs in, or it would block the very form that ends it.
    readonly property bool heldBack: waiting || Navigator.currentScreen === ScreenId.Profile
                                     || ProfileService.isAuthenticating
    readonly property bool _wanted: (requested || required) && !heldBack

    function _update() {
        if (_wanted && !enabled)
            show(requested ? "requested" : "required")
        else if (!_wanted && enabled)
            hide("no longer required")
    }

    function _close(reason) {
        requested = false
        if (enabled)
            hide(reason)
    }

    title: _(qsTr("Offline profile has expired"))
    message: _(qsTr("Please connect to the internet to re-authorise your account"))
    actions: [ignoreAction, authenticateAction, profileAction]

    on_WantedChanged: _update()
    Component.onCompleted: _update()
    onClosed: {
        requested = false
        // Dropped out of sight first, so that its return is seen as one.
        if (_wanted)
            returnTimer.restart()
    }

    Keys.onReturnPressed: authenticateAction.trigger(dialog)
    Keys.onEnterPressed: authenticateAction.trigger(dialog)

    Timer {
        id: returnTimer
        interval: 800
        onTriggered: dialog._update()
    }

    Action {
        id: ignoreAction
        objectName: "ignoreAction"
        text: _(qsTr("Ignore"))
        onTriggered: dialog._close("Ignore")
    }

    Action {
        id: authenticateAction
        objectName: "authenticateAction"
        text: _(qsTr("Authenticate"))
        onTriggered: {
            dialog._close("Authenticate")
            ProfileService.authenticate()
        }
    }

    Action {
        id: profileAction
        objectName: "profileAction"
        text: _(qsTr("Go to profile"))
        onTriggered: {
            Navigator.selectScreen(ScreenId.Profile)
            dialog._close("Go to profile")
        }
    }

    Action {
        id: retryAction
        text: _(qsTr("Authenticate"))
        color: interfaceStyle.retryActionColor
        onTriggered: ProfileService.authenticate()
    }

    Connections {
        target: ProfileService

        function onProfileExpired() {
            dialog.requested = true
        }

        // A sign-in that succeeded ends the reason for the request made when it expired.
        function onOfflineProfileExpiryStatusChanged() {
            if (ProfileService.offlineProfileExpiryStatus !== ProfileService.ExpiryError)
                dialog.requested = false
        }

        function onProfileWarning() {
            showSnack(_(qsTr("Your offline profile expires in %n day(s).", "", ProfileService.offlineProfileDaysLeft)),
                      retryAction)
        }
    }
}
