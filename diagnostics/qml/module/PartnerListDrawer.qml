import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0

// The partners of a partner model as a list that is pulled up from the bottom edge, each
// with its contact actions.
Drawer {
    id: drawer

    property var model: null

    edge: Qt.BottomEdge

    delegate: Rectangle {
        color: interfaceStyle.partnerMapDrawerColor

        ValkornListView {
            objectName: "partnerList"
            anchors.fill: parent
            clip: true
            model: drawer.model
            spacing: spr(16)
            topMargin: spr(16)
            bottomMargin: spr(16)

            delegate: PartnerDetails {
                objectName: "partnerDetails"
                x: spr(24)
                width: ListView.view.width - 2 * spr(24)
                name: model.name
                category: model.category
                street: model.street
                zipCode: model.zipCode
                city: model.city
                country: model.country
                phoneNumber: model.phoneNumber
                faxNumber: model.faxNumber
                email: model.email
                url: model.url
                websiteName: model.websiteName
                distance: typeof model.distance === "number" ? model.distance : -1
            }
        }
    }
}
