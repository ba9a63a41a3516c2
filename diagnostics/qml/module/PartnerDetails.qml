import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0
import "partners.js" as Partners

// One partner: name, category, address, distance and the actions that call, mail or visit
// its web site. The links go through PartnerLinks, which opens only what each action
// stands for.
Column {
    id: details

    property string name
    property string category
    property string street
    property string zipCode
    property string city
    property string country
    property string phoneNumber
    property string faxNumber
    property string email
    property url url
    property string websiteName
    // Metres from the centre; below 0 while unknown.
    property real distance: -1

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.partnerdetails"
    }

    function distanceText(metres) {
        const value = Partners.distance(metres)
        return _(qsTranslate("PartnerMap", value.format)).arg(value.value)
    }

    function openContact(action) {
        const opened = action === "callAction" ? PartnerLinks.call(phoneNumber)
                     : action === "emailAction" ? PartnerLinks.sendEmail(email)
                     : PartnerLinks.openWebsite(url)
        if (!opened)
            showSnack(_(qsTr("This partner's link cannot be opened.")))
    }

    property bool _complete: false

    function checkCategory() {
        if (_complete && !Partners.isKnown(category))
            console.warn(logging, "Unknown partner, category:", category)
    }

    spacing: spr(6)
    onCategoryChanged: checkCategory()
    // Once the logging category is complete too.
    Component.onCompleted: {
        _complete = true
        Qt.callLater(checkCategory)
    }

    TextBase {
        objectName: "partnerName"
        width: details.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.bold: true
        text: details.name
    }

    TextLight {
        objectName: "partnerCategory"
        width: details.width
        textFormat: Text.PlainText
        visible: text !== ""
        text: {
            const caption = Partners.caption(details.category)
            return caption ? _(qsTranslate("PartnerDetails", caption)) : ""
        }
    }

    TextLight {
        objectName: "partnerAddress"
        width: details.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: [details.street, [details.country, details.zipCode].filter(Boolean).join("-") + " " + details.city]
              .filter(function (line) { return line.trim() !== "" }).join("\n")
    }

    TextLight {
        objectName: "partnerDistance"
        visible: details.distance >= 0
        textFormat: Text.PlainText
        text: visible ? details.distanceText(details.distance) : ""
    }

    TextLight {
        objectName: "partnerFax"
        visible: details.faxNumber !== ""
        textFormat: Text.PlainText
        text: _(qsTr("Fax: %1")).arg(details.faxNumber)
    }

    Repeater {
        model: [
            {name: "callAction", icon: "icons/makecall.png", text: details.phoneNumber},
            {name: "emailAction", icon: "icons/menuemail.png", text: details.email},
            {name: "websiteAction", icon: "icons/makeroute.png", text: details.websiteName}
        ]

        MouseArea {
            objectName: modelData.name
            width: details.width
            height: visible ? contactRow.implicitHeight + spr(8) : 0
            visible: modelData.text !== ""
            onClicked: details.openContact(modelData.name)

            Row {
                id: contactRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: spr(8)

                // The pictures are white line drawings: drawn as they are, they faded into the
                // bright card. In the text's colour they stand out in either look.
                ColorizedImage {
                    objectName: "contactMark"
                    anchors.verticalCenter: parent.verticalCenter
                    width: inch(0.18)
                    height: width
                    sourceSize: Qt.size(width, height)
                    color: interfaceStyle.textColor
                    source: asset(modelData.icon)
                }
                TextBase {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: interfaceStyle.textColor
                    text: modelData.text
                }
            }
        }
    }
}
