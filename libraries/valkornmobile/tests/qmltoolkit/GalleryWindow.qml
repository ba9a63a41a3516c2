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
                NavigatorAction { text: "Pictures"; screenId: 3; iconSource: asset("icons/menusettings.png") }
            ]
            staticActions: [
                Action { text: "Sign out"; iconSource: "fas:lock" }
            ]
        }
    }
}
