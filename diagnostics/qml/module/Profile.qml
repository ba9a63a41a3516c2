import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The user's profile: signing in with the customer id and password the maker gave, the
// name and contact data of the account, and the roles it holds. The profile service holds
// all of it; this screen only reads and sets it.
ApplicationScreen {
    id: screen

    readonly property bool signingIn: ProfileService.isAuthenticating
    // Also while a stored profile lacks the password this system could not keep.
    readonly property bool signInPossible: (!ProfileService.isAuthenticated || ProfileService.passwordRequired) && !signingIn
    readonly property bool signOutPossible: ProfileService.isAuthenticated && !signingIn
    readonly property Item form: formLoader.item
    readonly property alias signInAction: signInAction
    readonly property alias signOutAction: signOutAction

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.profile"
    }

    function releaseFieldFocus() {
        if (form)
            form.releaseFocus()
    }

    function signIn() {
        if (!form) {
            console.warn(logging, "Login action triggered, but input fields not available")
            return
        }
        releaseFieldFocus()
        ProfileService.customerId = form.customerIdField.text
        ProfileService.password = form.passwordField.text
        ProfileService.authenticate()
    }

    function signOut() {
        releaseFieldFocus()
        ProfileService.logout()
    }

    screenId: ScreenId.Profile
    title: _(qsTr("Profile"))
    statusText: signingIn ? _(qsTr("Waiting for authentication to finish."))
              : signInPossible ? _(qsTr("Fill in the fields if you have credentials.\nPress the button to login."))
              : signOutPossible ? _(qsTr("Press the button to logout."))
              : ""

    floatingActions: [
        FloatingAction {
            id: signInAction
            objectName: "signInAction"
            iconSource: asset("icons/login.png")
            color: interfaceStyle.proceedActionColor
            enabled: screen.signInPossible
            onTriggered: screen.signIn()
        },
        FloatingAction {
            id: signOutAction
            objectName: "signOutAction"
            iconSource: asset("icons/logout.png")
            enabled: screen.signOutPossible
            onTriggered: screen.signOut()
        }
    ]

    onEnabledChanged: {
        if (enabled)
            formLoader.active = true
        releaseFieldFocus()
    }
    Component.onCompleted: {
        if (enabled)
            formLoader.active = true
    }

    Rectangle {
        id: header

        readonly property real margin: spr(24)

        objectName: "profileHeader"
        width: parent.width
        height: spr(180)
        color: interfaceStyle.brightHeaderColor
        clip: true
        visible: !!screen.form && header.height + screen.form.implicitHeight <= screen.height

        ImageBase {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            imageSize: parent.height
            width: imageSize
            height: imageSize
            opacity: 0.1
            source: asset("menu/menuDeco.png")
        }

        ImageBase {
            anchors.right: parent.right
            anchors.rightMargin: header.margin
            anchors.verticalCenter: parent.verticalCenter
            imageSize: parent.height - 2 * header.margin
            width: imageSize
            height: imageSize
            source: asset("icons/profilepict.png")
        }

        Column {
            x: 48
            anchors.verticalCenter: parent.verticalCenter
            spacing: spr(8)

            TextBase {
                objectName: "customerName"
                visible: text !== ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: spr(22.4)
                color: interfaceStyle.brightHeaderTextColor
                text: ProfileService.customerName
            }

            Repeater {
                model: [{icon: "icons/emailicon.png", text: ProfileService.emailAddress},
                        {icon: "icons/phonenumicon.png", text: ProfileService.phoneNumber}]

                Row {
                    spacing: spr(12)
                    visible: modelData.text !== ""

                    ImageBase {
                        anchors.verticalCenter: parent.verticalCenter
                        imageSize: spr(24)
                        width: imageSize
                        height: imageSize
                        source: asset(modelData.icon)
                    }
                    TextBase {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: interfaceStyle.brightHeaderTextColor
                        text: modelData.text
                    }
                }
            }
        }
    }

    Loader {
        id: formLoader
        x: 48
        y: header.visible ? header.height + spr(24) : spr(24)
        width: Math.min(spr(480), screen.width - 2 * x)
        active: false
        sourceComponent: formComponent
    }

    Component {
        id: formComponent

        Column {
            id: form

            readonly property alias customerIdField: customerIdField
            readonly property alias passwordField: passwordField
            readonly property bool editable: screen.signInPossible

            function releaseFocus() {
                customerIdField.focus = false
                passwordField.focus = false
                screen.forceActiveFocus()
            }

            spacing: spr(19.2)

            // A password typed for the last sign-in is no start for the next one.
            onEditableChanged: {
                if (editable)
                    passwordField.text = ""
            }

            TextBase {
                width: parent.width
                wrapMode: Text.Wrap
                color: interfaceStyle.brightTextColor
                text: _(qsTr("Enter the customer id and password given to you by VALKORN to access additional functionality."))
            }

            TextField {
                id: customerIdField
                objectName: "customerIdField"
                width: Math.min(spr(320), parent.width)
                height: spr(19.2) * 2.5
                font.pixelSize: spr(19.2)
                mode: TextField.Username
                placeholderText: _(qsTr("Customer id"))
                enabled: form.editable
                text: ProfileService.customerId
                onAccepted: passwordField.forceActiveFocus()
            }

            Item {
                width: parent.width
                height: Math.max(passwordField.height, roles.visible ? roles.height : 0)

                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    width: Math.min(spr(320), parent.width)
                    height: spr(19.2) * 2.5
                    font.pixelSize: spr(19.2)
                    mode: TextField.Password
                    placeholderText: _(qsTr("Password"))
                    enabled: form.editable
                    opacity: enabled ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: 250 } }
                    onAccepted: screen.signIn()
                }

                Column {
                    id: roles
                    objectName: "rolesColumn"
                    spacing: spr(6)
                    opacity: 1 - passwordField.opacity
                    visible: opacity > 0

                    TextBase {
                        color: interfaceStyle.brightTextColor
                        font.bold: true
                        text: _(qsTr("Roles:"))
                    }

                    Repeater {
                        model: [{role: ProfileService.DriverRole, name: _(qsTr("Driver"))},
                                {role: ProfileService.ServiceRole, name: _(qsTr("Service"))},
                                {role: ProfileService.ExpertRole, name: _(qsTr("Expert"))},
                                {role: ProfileService.ExpertPlusRole, name: _(qsTr("Expert+"))},
                                {role: ProfileService.ValkornRole, name: _(qsTr("VALKORN"))}]

                        RestrictedItem {
                            objectName: "role" + modelData.role
                            requiredRoles: modelData.role
                            visible: active
                            height: implicitHeight

                            TextBase {
                                leftPadding: spr(12)
                                color: interfaceStyle.brightTextColor
                                text: modelData.name
                            }
                        }
                    }
                }
            }

            TextBase {
                objectName: "anonymousNote"
                width: parent.width
                wrapMode: Text.Wrap
                visible: form.editable && customerIdField.text.trim() === ""
                color: interfaceStyle.brightTextColor
                text: _(qsTr("Without a customer id, the sign-in is anonymous."))
            }

            // Why the last sign-in failed: the password field it emptied is explained here.
            TextBase {
                objectName: "signInError"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                visible: text !== ""
                font.bold: true
                color: interfaceStyle.warningStatusColor
                text: ProfileService.authenticationErrorString
            }
        }
    }
}
