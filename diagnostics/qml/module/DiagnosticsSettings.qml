import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The toolkit's settings screen with what this program adds: the privacy statement the
// user accepted, and developer options that choose the web service and pretend a state of
// the offline profile.
Settings {
    id: screen

    readonly property alias returnToProductionAction: returnToProduction

    screenId: ScreenId.Settings
    hasPrivacyStatement: true
    privacyStatementAcceptanceDate: ProfileService.privacyStatementAcceptanceDate
    developerOptionsGrid.discoveryPlugins: DiscoveryService.plugins
    onPrivacyStatementRequested: showPrivacyStatement()

    customDeveloperOptions: [
        DeveloperOption {
            label: _(qsTr("Web Service"))

            DeveloperOptionChoice {
                dataTag: ProfileService.WebServiceAzure
                isCurrent: ProfileService.webServiceId === dataTag
                label: _(qsTr("Production"))
                onSelected: ProfileService.webServiceId = dataTag
            }
            DeveloperOptionChoice {
                dataTag: ProfileService.WebServiceTesting
                isCurrent: ProfileService.webServiceId === dataTag
                label: _(qsTr("Testing"))
                onSelected: ProfileService.webServiceId = dataTag
            }
        },
        DeveloperOption {
            label: _(qsTr("Offline profile expiry"))

            ExpiryChoice {
                status: ProfileService.ExpiryNone
                label: _(qsTr("None"))
            }
            ExpiryChoice {
                status: ProfileService.ExpiryNone
                days: ProfileService.minimumDaysForExpiryStatus(ProfileService.ExpiryWarning) + 1
                label: _(qsTr("None"))
                hint: _(qsTr("1 day before warning"))
            }
            ExpiryChoice {
                status: ProfileService.ExpiryWarning
                label: _(qsTr("Warning"))
            }
            ExpiryChoice {
                status: ProfileService.ExpiryWarning
                days: 1
                label: _(qsTr("Warning"))
                hint: _(qsTr("1 day before error"))
            }
            ExpiryChoice {
                status: ProfileService.ExpiryError
                label: _(qsTr("Error"))
            }
            ExpiryChoice {
                status: ProfileService.ExpiryError
                days: -1
                label: _(qsTr("Error"))
                hint: _(qsTr("1 day after"))
            }
        }
    ]

    // A status with a number of days left; the status's own least number unless told.
    component ExpiryChoice: DeveloperOptionChoice {
        property int status
        property int days: ProfileService.minimumDaysForExpiryStatus(status)

        dataTag: status
        isCurrent: ProfileService.offlineProfileExpiryStatus === status && ProfileService.offlineProfileDaysLeft === days
        onSelected: ProfileService.enforceOfflineProfileExpiryStatus(status, days)
    }

    Action {
        id: returnToProduction
        objectName: "returnToProductionAction"
        text: _(qsTr("Return to\nProduction\nServer"))
        color: interfaceStyle.proceedActionColor
        onTriggered: ProfileService.webServiceId = ProfileService.WebServiceAzure
    }

    Connections {
        target: DeveloperService

        function onDeveloperModeEnabledChanged() {
            if (DeveloperService.developerModeEnabled || ProfileService.webServiceId === ProfileService.WebServiceAzure)
                return
            showSnack(_(qsTr("Developer mode has been disabled.\nAlso switch web services back to production server?")),
                      returnToProduction)
        }
    }
}
