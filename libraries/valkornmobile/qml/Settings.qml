import QtQuick 2.15
import QtQml 2.12
import QtQuick.Window 2.15
import Valkorn.Mobile 1.0
import Valkorn.Cloud 1.0

// The settings screen: language, interface style, customer feedback, the privacy
// statement and, in developer mode, the developer options.
ApplicationScreen {
    id: screen

    property bool hasPrivacyStatement: false
    property date privacyStatementAcceptanceDate
    property list<DeveloperOption> customDeveloperOptions
    readonly property alias developerOptionsGrid: developerGrid
    property BugReportDialog bugReportDialog: null

    signal privacyStatementRequested()

    LoggingCategory {
        id: logging
        name: "valkorn.qml.settings"
    }

    readonly property bool _feedbackUrlShown: String(FeedbackService.feedbackUrl) !== ""

    function _openFeedbackUrl() {
        const url = String(FeedbackService.feedbackUrl)
        // The desktop's handler gets nothing but a secure web address.
        if (!url.startsWith("https://")) {
            console.warn(logging, "Not opening a feedback address that is not https:", url)
            return
        }
        Qt.openUrlExternally(url)
    }

    function _isActivation(event) {
        return event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
    }

    title: _(qsTr("Settings"))
    statusText: Qt.application.name + " " + Qt.application.version
    isSettingsScreen: true

    ValkornFlickable {
        id: flickable
        anchors.fill: parent
        anchors.topMargin: spr(19.2)
        contentWidth: width
        // A hidden grid keeps the height it last had: only a shown one counts.
        contentHeight: column.height + (developerGrid.visible ? developerGrid.height + column.spacing : 0)
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: column
            x: spr(20.8)
            width: flickable.width - 2 * x
            spacing: spr(18)

            DeveloperOptionsHeading { text: _(qsTr("Language")) }

            LanguageSelection {
                id: languages
                width: parent.width
                height: contentHeight
                interactive: false
                focus: true
                textColor: interfaceStyle.brightTextColor
                focusColor: interfaceStyle.focusIndicatorColor
                KeyNavigation.tab: styles.visible ? styles : feedbackButton.visible ? feedbackButton
                                                  : reportButton.visible ? reportButton
                                                  : privacy.visible ? privacy : languages
            }

            DeveloperOptionsHeading {
                text: _(qsTr("Interface Style"))
                visible: styles.visible
            }

            Column {
                id: styles
                width: parent.width
                visible: supportedInterfaceStyles.length > 1
                activeFocusOnTab: visible
                KeyNavigation.tab: feedbackButton.visible ? feedbackButton : reportButton.visible ? reportButton
                                                          : privacy.visible ? privacy : languages
                property int currentIndex: interfaceStyleIndex

                Keys.onUpPressed: currentIndex = Math.max(0, currentIndex - 1)
                Keys.onDownPressed: currentIndex = Math.min(supportedInterfaceStyles.length - 1, currentIndex + 1)
                Keys.onPressed: {
                    if (screen._isActivation(event)) {
                        SettingsService.interfaceStyleId = supportedInterfaceStyles[currentIndex].styleId
                        event.accepted = true
                    }
                }

                Repeater {
                    model: supportedInterfaceStyles
                    MouseArea {
                        id: styleRow
                        width: styles.width
                        height: dp(36) + sp(16)
                        onClicked: {
                            styles.currentIndex = index
                            styles.forceActiveFocus()
                            SettingsService.interfaceStyleId = modelData.styleId
                        }

                        Rectangle {
                            anchors.fill: parent
                            color: modifyAlpha(interfaceStyle.dialogSelectedColor, 0.2)
                            opacity: index === interfaceStyleIndex || styleRow.pressed ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 150 } }
                        }

                        TextBase {
                            anchors.fill: parent
                            anchors.leftMargin: dp(24)
                            verticalAlignment: Text.AlignVCenter
                            color: interfaceStyle.brightTextColor
                            text: modelData.styleName || "-"
                        }

                        FocusIndicator {
                            target: styles
                            visualTarget: styleRow
                            horizontalOffset: 0
                            visible: styles.activeFocus && styles.currentIndex === index
                        }
                    }
                }
            }

            DeveloperOptionsHeading { text: _(qsTr("Customer Feedback")) }

            Flow {
                id: feedbackFlow
                // From the screen's own properties: a button inside a hidden flow reads as hidden
                // itself, and would keep the flow hidden once the dialog arrives.
                readonly property bool _reportShown: !!screen.bugReportDialog
                readonly property real buttonWidth: Math.max(_reportShown ? reportButton.implicitWidth : 0,
                                                             screen._feedbackUrlShown ? feedbackButton.implicitWidth : 0)
                width: parent.width
                spacing: spr(12)
                layoutDirection: Qt.RightToLeft
                visible: _reportShown || screen._feedbackUrlShown

                PushButton {
                    id: reportButton
                    width: feedbackFlow.buttonWidth
                    visible: feedbackFlow._reportShown
                    text: _(qsTr("Report Issue"))
                    KeyNavigation.tab: privacy.visible ? privacy : languages
                    onClicked: screen.bugReportDialog.show("Report Issue")
                }

                PushButton {
                    id: feedbackButton
                    width: feedbackFlow.buttonWidth
                    visible: screen._feedbackUrlShown
                    text: _(qsTr("Give Feedback"))
                    KeyNavigation.tab: reportButton.visible ? reportButton : privacy.visible ? privacy : languages
                    onClicked: screen._openFeedbackUrl()
                }
            }

            Item {
                id: privacy
                width: parent.width
                height: privacyColumn.height
                visible: screen.hasPrivacyStatement
                activeFocusOnTab: visible
                KeyNavigation.tab: languages
                Keys.onPressed: {
                    if (screen._isActivation(event)) {
                        screen.privacyStatementRequested()
                        event.accepted = true
                    }
                }

                Column {
                    id: privacyColumn
                    width: parent.width

                    TextBase {
                        text: _(qsTr("Show Privacy Statement"))
                        color: interfaceStyle.brightTextColor
                        font.underline: true
                    }

                    TextLight {
                        objectName: "acceptedOn"
                        visible: !isNaN(screen.privacyStatementAcceptanceDate.getTime())
                        font.pixelSize: spc(14)
                        text: visible ? _(qsTr("Accepted on %1")).arg(screen.privacyStatementAcceptanceDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat)) : ""
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -spc(12)
                    onClicked: {
                        privacy.forceActiveFocus()
                        screen.privacyStatementRequested()
                    }
                }
            }
        }

        DeveloperOptionsGrid {
            id: developerGrid
            anchors.top: column.bottom
            anchors.topMargin: column.spacing
            x: column.x
            width: column.width
            enabled: screen.enabled
            orientation: screen.orientation
            customOptions: screen.customDeveloperOptions
        }

        // The end of developer mode leaves no empty view behind.
        Connections {
            target: DeveloperService
            function onDeveloperModeEnabledChanged() {
                if (!DeveloperService.developerModeEnabled)
                    flickable.contentY = Math.min(flickable.contentY, Math.max(0, column.height - flickable.height))
            }
        }
    }

    ScrollIndicator {
        anchors.right: parent.right
        anchors.top: flickable.top
        height: flickable.height
        flickable: flickable
    }

    FocusIndicator {
        readonly property Item focused: Window.activeFocusItem
        readonly property bool inside: {
            for (let item = focused; item; item = item.parent) {
                if (item === column || item === developerGrid)
                    return true
            }
            return false
        }
        target: inside ? focused : null
        visualTarget: target
        horizontalOffset: -column.x + dpc(4)
        z: 1
        onTargetChanged: {
            if (target)
                flickable.ensureVisible(target)
        }
    }
}
