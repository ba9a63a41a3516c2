import QtQuick 2.7
import Valkorn.Mobile 1.0

// The toolkit's gallery: three screens in the application shell with the drawer, the
// floating actions, the header and the status area.
ValkornWindow {
    id: window

    property int triggeredScreen: 0
    property int selectedIndex: -1
    readonly property alias scope: scope
    readonly property alias drawer: drawer
    readonly property alias header: header
    readonly property alias statusArea: statusArea
    readonly property alias firstScreen: first
    readonly property alias secondScreen: second
    readonly property alias thirdScreen: third
    readonly property alias controlsScreen: controls
    readonly property alias listsScreen: lists
    readonly property alias genericDialog: genericDialog
    readonly property alias adviceDialog: adviceDialog
    readonly property alias questionDialog: questionDialog
    readonly property alias warningDialog: warningDialog
    readonly property alias languageDialog: languageDialog
    readonly property alias documentDialog: documentDialog
    readonly property alias passwordField: passwordField
    readonly property alias comboBox: comboBox

    property Action retryAction: Action { text: "Retry"; color: interfaceStyle.retryActionColor }

    visible: true
    width: 480
    height: 800

    ApplicationScope {
        id: scope
        anchors.fill: parent
        focus: true
        activeFocusItem: window.activeFocusItem
        navigationDrawer: drawer

        ApplicationHeader {
            id: header
            width: parent.width
            title: Navigator.currentScreenItem ? Navigator.currentScreenItem.title : ""
            onMenuButtonClicked: drawer.expanded = true
        }

        Item {
            id: screens
            anchors.top: header.bottom
            anchors.bottom: statusArea.top
            width: parent.width

            ApplicationScreen {
                id: first
                anchors.fill: parent
                screenId: 1
                title: "Overview"
                statusText: "Connect the truck body and pick a screen."
                isExitPage: true
                floatingActions: [
                    FloatingAction { text: "Connect"; iconSource: "fas:magnet" },
                    FloatingAction { text: "Demo"; secondary: true; iconSource: "fa:circleQuestion" }
                ]

                function selectItem(index, modifiers) {
                    window.selectedIndex = index
                    return true
                }

                Column {
                    x: dp(16)
                    y: dp(16)
                    spacing: dp(12)
                    width: parent.width - 2 * x

                    TextBase { text: "Body control unit"; font.bold: true }
                    TextLight { text: "Orvo3, firmware 3.4.1"; width: parent.width; wrapMode: Text.WordWrap }
                    Row {
                        spacing: dp(12)
                        TextIcon { iconSource: "fa:bug"; color: interfaceStyle.textColor }
                        TextIcon { iconSource: "fas:microchip"; color: interfaceStyle.textColor }
                        TextIcon { iconSource: "fa:eye"; color: interfaceStyle.textColor }
                        ProgressIndicator { color: interfaceStyle.textColor }
                    }
                    Row {
                        spacing: dp(12)
                        Repeater {
                            model: [Status.Unknown, Status.Inactive, Status.Good, Status.Notify, Status.Warning, Status.Failing]
                            StatusCircle { status: modelData }
                        }
                    }
                }
            }

            ApplicationScreen {
                id: second
                anchors.fill: parent
                screenId: 2
                title: "Readings"
                statusText: "Live values of the body."
                showProgressBar: true
                currentProgress: 0.4
                floatingActions: [
                    ValkornAction { text: "Record"; iconSource: "fas:listCheck" }
                ]

                Column {
                    x: dp(16)
                    y: dp(16)
                    spacing: dp(8)
                    width: parent.width - 2 * x

                    LiquidValueRow { width: parent.width; caption: "Oil pressure"; value: 182.5; unit: "bar"; status: Status.Good }
                    LiquidValueRow { width: parent.width; caption: "Oil temperature"; value: 71; unit: "°C"; status: Status.Notify }
                    LiquidValueRow { width: parent.width; caption: "Tipping angle"; value: 48; unit: "°"; status: Status.Warning; statusShape: LiquidValueRow.CrossShape }
                    LiquidValueRow { width: parent.width; caption: "Body down"; value: "yes"; status: Status.Good; statusShape: LiquidValueRow.CheckmarkShape }
                    LiquidValueRow { width: parent.width; caption: "Power take-off"; value: null; status: Status.Failing }
                }
            }

            ApplicationScreen {
                id: third
                anchors.fill: parent
                screenId: 3
                title: "Pictures"
                statusText: "Pictures of the toolkit."
                statusIconSource: asset("icons/check.png")

                Grid {
                    x: dp(16)
                    y: dp(16)
                    columns: 4
                    spacing: dp(16)

                    Repeater {
                        model: ["check", "cross", "refresh", "arrowbutton", "bluetooth_fail", "expanddetails",
                                "sliderno", "slideryes", "home", "clock", "warning_small", "pin"]
                        ImageLabel {
                            orientation: Qt.Vertical
                            imageSource: asset("icons/" + modelData + ".png")
                            imageSize: dp(32)
                            imageColor: index % 2 ? interfaceStyle.goodStatusColor : "transparent"
                            text: modelData
                            font.pixelSize: sp(11)
                        }
                    }
                }
            }

            ApplicationScreen {
                id: controls
                anchors.fill: parent
                screenId: 4
                title: "Controls"
                statusText: "Buttons, switches, fields."

                Column {
                    x: dp(16)
                    y: dp(16)
                    spacing: dp(12)
                    width: parent.width - 2 * x

                    Row {
                        spacing: dp(16)
                        PushButton { text: "Connect" }
                        PushButton { text: "Disabled"; enabled: false }
                        TaggingLabel { anchors.verticalCenter: parent.verticalCenter; text: "ORVO3" }
                    }
                    Row {
                        spacing: dp(16)
                        ImageButton {}
                        ImageButton { enabled: false }
                        ImageButton { imageColor: interfaceStyle.goodStatusColor; imageSource: asset("icons/check.png") }
                        HelpButton {}
                        HelpButton { crossVisible: true }
                        ExpanderButton {}
                        ExpanderButton { expanded: true }
                    }
                    Row {
                        spacing: dp(16)
                        ValkornSwitch {}
                        ValkornSwitch { requestChecked: true }
                        ValkornSwitch { requestChecked: true; readOnly: true }
                    }
                    ValkornComboBox {
                        id: comboBox
                        width: parent.width / 2
                        nameRole: "name"
                        model: [{name: "Skip handler"}, {name: "Roll-off tipper"}, {name: "Tipper"}, {name: "Municipal"}]
                    }
                    TextField {
                        width: parent.width
                        placeholderText: "Equipment id"
                    }
                    TextField {
                        id: subjectField
                        width: parent.width
                        text: "Pump runs"
                        TextFieldValidator { minimumLength: 10; maximumLength: 60 }
                    }
                    Item { width: 1; height: dp(8) }
                    TextField {
                        width: parent.width
                        text: "Tipper does not lift"
                        TextFieldValidator { minimumLength: 10; maximumLength: 60 }
                    }
                    Item { width: 1; height: dp(8) }
                    TextField {
                        id: passwordField
                        width: parent.width
                        mode: TextField.Password
                        text: "secret"
                    }
                    Row {
                        spacing: dp(16)
                        Repeater {
                            model: 3
                            ExpanderIcon {
                                required property int index
                                containerItem: null
                                expansionProgress: index / 2
                                keyText: index === 0 ? "P1" : ""
                                iconMode: ExpanderIcon.TextIconMode
                                iconSource: "fas:microchip"
                            }
                        }
                    }
                }
            }

            ApplicationScreen {
                id: lists
                anchors.fill: parent
                screenId: 5
                title: "Lists"
                statusText: "Rows, scroll bars and a rotating list."

                ValkornListView {
                    id: rowList
                    anchors.top: parent.top
                    anchors.bottom: rotating.top
                    width: parent.width - indicator.width
                    clip: true
                    currentIndex: 1
                    model: ["Hydraulic pump", "Tipping angle sensor", "Body down switch", "Oil temperature", "Power take-off", "Battery voltage"]
                    delegate: ListViewRow {
                        required property var modelData
                        required property int index
                        title: modelData
                        keyText: "S" + (index + 1)
                        dashboardVisible: true
                        dashboardDelegate: TextLight { text: "Good"; verticalAlignment: Text.AlignVCenter }
                        detailDelegate: TextLight { text: "Details of " + modelData; wrapMode: Text.Wrap }
                    }
                }

                ScrollIndicator {
                    id: indicator
                    anchors.left: rowList.right
                    anchors.top: rowList.top
                    height: rowList.height
                    flickable: rowList
                }

                FlickableIndicators { flickable: rowList }

                RotatingListView {
                    id: rotating
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: dp(48)
                    orientation: ListView.Horizontal
                    preferredHighlightBegin: width / 2 - dp(60)
                    preferredHighlightEnd: width / 2 + dp(60)
                    model: ListModel {
                        ListElement { name: "Skip" }
                        ListElement { name: "Tipper" }
                        ListElement { name: "Roll-off" }
                        ListElement { name: "Municipal" }
                        ListElement { name: "Asphalt" }
                    }
                    delegate: TextBase {
                        width: dp(120)
                        height: dp(48)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.bold: ListView.isCurrentItem
                        text: name
                    }
                }
            }
        }

        StatusArea {
            id: statusArea
            anchors.bottom: parent.bottom
            width: parent.width
            isGuide: true
            logoVisible: true
        }

        NavigationDrawer {
            id: drawer
            anchors.fill: parent
            z: navigationDrawerLayer
            title: "Valkorn Service"
            subtitle: "service@example.org"
            bannerIcon: asset("icons/profilepict.png")
            actions: [
                NavigatorAction { text: "Overview"; screenId: 1; iconSource: "fas:list" },
                NavigatorAction { text: "Readings"; screenId: 2; iconSource: "fas:gaugeHigh" },
                Action { },
                NavigatorAction { text: "Pictures"; screenId: 3; iconSource: asset("icons/menusettings.png") },
                NavigatorAction { text: "Controls"; screenId: 4; iconSource: "fas:list" },
                NavigatorAction { text: "Lists"; screenId: 5; iconSource: "fas:list" }
            ]
            staticActions: [
                Action { text: "Sign out"; iconSource: "fas:lock" }
            ]
        }
    }

    GenericDialog {
        id: genericDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        title: "Connection"
    }
    GenericAdviceDialog {
        id: adviceDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }
    GenericQuestionDialog {
        id: questionDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }
    GenericWarningDialog {
        id: warningDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }
    LanguageSelectionDialog {
        id: languageDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
    }
    Dialog {
        id: documentDialog
        minimumSize: minimumDialogSize(); maximumSize: maximumDialogSize(); greaterSize: greaterDialogSize()
        title: "Privacy Statement"
        contentMargin: titleMargin
        contentDelegate: DocumentView {
            documentText: "<h2>Privacy</h2><p>The program stores the <b>equipment id</b> of the bodies it connects to.</p>"
                          + "<ul><li>Readings stay on this computer.</li><li>Reports are sent only when you send them.</li></ul>"
                          + "<p>" + "Diagnostic sessions are logged locally. ".repeat(30) + "</p>"
        }
        actions: [Action { text: "Close"; onTriggered: documentDialog.hide("Close") }]
    }
}
