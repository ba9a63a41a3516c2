import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// Small tags in the title bar that say what is unusual about this run: slowed animations,
// developer mode, the testing web service, CAN logging, the user, the offline profile's
// expiry and being offline. An inactive tag takes no room.
Row {
    id: row

    readonly property bool _expired: ProfileService.offlineProfileExpiryStatus === ProfileService.ExpiryError
    readonly property var tags: [
        {name: "slow", text: _(qsTr("slow")),
         status: DeveloperService.slowdownAnimations ? Status.Notify : Status.Inactive},
        {name: "dev", text: _(qsTr("dev")),
         status: DeveloperService.developerModeEnabled ? Status.Warning : Status.Inactive},
        {name: "staging", text: _(qsTr("staging")),
         status: ProfileService.webServiceId === ProfileService.WebServiceTesting ? Status.Warning : Status.Inactive},
        {name: "canlog", text: _(qsTr("canlog")),
         status: CanMonitorService.loggingEnabled ? Status.Notify : Status.Inactive},
        {name: "user", text: ProfileService.isAuthenticated ? ProfileService.customerId : ProfileService.anonymousUserId(),
         status: DeveloperService.developerModeEnabled ? Status.Notify : Status.Inactive},
        {name: "expiry",
         text: _expired ? _(qsTr("expired")) : _(qsTr("%n day(s)", "", ProfileService.offlineProfileDaysLeft)),
         status: _expired ? Status.Failing
                          : ProfileService.offlineProfileExpiryStatus === ProfileService.ExpiryWarning ? Status.Warning
                                                                                                     : Status.Inactive},
        {name: "offline", text: _(qsTr("offline")),
         status: ProfileService.isOnline ? Status.Inactive
                                         : DeveloperService.offlineModeEnabled ? Status.Warning : Status.Notify}
    ]

    function tag(name) {
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i)
            if (item.name === name)
                return item
        }
        return null
    }

    spacing: 6

    Repeater {
        id: repeater
        model: row.tags

        Item {
            id: tag

            readonly property string name: modelData.name
            readonly property string text: modelData.text
            readonly property int status: modelData.status
            readonly property bool shown: status !== Status.Inactive
            readonly property color tagColor: status === Status.Failing ? interfaceStyle.failingStatusColor
                                              : status === Status.Warning ? interfaceStyle.warningStatusColor
                                                                          : interfaceStyle.notifyStatusColor
            readonly property color tagTextColor: status === Status.Failing ? interfaceStyle.failingStatusTextColor
                                                  : status === Status.Warning ? interfaceStyle.warningStatusTextColor
                                                                              : interfaceStyle.notifyStatusTextColor

            objectName: "statusTag_" + name
            height: label.implicitHeight + 2 * dpr(3)
            width: 0
            clip: true
            visible: width > 0
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined

            // Growing widens first and then shows the label; shrinking the other way round.
            states: State {
                name: "shown"
                when: tag.shown
                PropertyChanges { target: tag; width: label.implicitWidth + 2 * dpr(8) }
                PropertyChanges { target: label; opacity: 1 }
            }
            transitions: [
                Transition {
                    to: "shown"
                    SequentialAnimation {
                        NumberAnimation { target: tag; property: "width"; duration: 150 }
                        NumberAnimation { target: label; property: "opacity"; duration: 150 }
                    }
                },
                Transition {
                    to: ""
                    SequentialAnimation {
                        NumberAnimation { target: label; property: "opacity"; duration: 150 }
                        NumberAnimation { target: tag; property: "width"; duration: 150 }
                    }
                }
            ]

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: tag.tagColor
            }

            // Bold: at this size the normal weight's strokes never reach the colour, and the
            // notifying tag's colours keep little more than 4.5:1 as named.
            Text {
                id: label
                anchors.centerIn: parent
                opacity: 0
                textFormat: Text.PlainText
                text: tag.text
                color: tag.tagTextColor
                font.family: "Roboto"
                font.pixelSize: spr(10)
                font.bold: true
            }
        }
    }
}
