import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.SymbolFonts 1.0
import Valkorn.OrvoControl 1.0

// What the status marks of the parameter rows mean.
Column {
    id: legend

    readonly property var entries: [
        {"text": _(qsTr("As read from ECU")), "status": Status.Inactive},
        {"text": _(qsTr("Use firmware default")), "status": Status.Inactive, "dimmed": true},
        {"text": _(qsTr("Not permitted to change")), "status": Status.Inactive, "symbol": FontAwesomeSolid.lock},
        {"text": _(qsTr("Modified by user")), "status": Status.Good},
        {"text": _(qsTr("Provided by assistant")), "status": Status.Good, "symbol": FontAwesomeSolid.listCheck},
        {"text": _(qsTr("Confirmation required")), "status": Status.Notify, "symbol": FontAwesomeSolid.triangleExclamation},
        {"text": _(qsTr("Firmware update required")), "status": Status.Notify, "symbol": MobileQv.menuFirmwareUpdate, "own": true},
        {"text": _(qsTr("Modified by cloud")), "status": Status.Notify, "symbol": MobileQv.menuCloud, "own": true},
        {"text": _(qsTr("Modified by application")), "status": Status.Notify},
        {"text": _(qsTr("Rejected by ECU")), "status": Status.Failing, "symbol": FontAwesomeSolid.microchip},
        {"text": _(qsTr("Rejected by cloud")), "status": Status.Failing, "symbol": MobileQv.menuCloud, "own": true},
        {"text": _(qsTr("Rejected by application")), "status": Status.Failing},
    ]

    spacing: spr(6)
    topPadding: spr(24)
    leftPadding: spr(16)

    TextBase {
        objectName: "legendTitle"
        bottomPadding: spr(8)
        font.bold: true
        text: _(qsTr("Status codes"))
    }

    Repeater {
        model: legend.entries
        delegate: Row {
            objectName: "legendEntry"
            spacing: spr(10)
            opacity: modelData.dimmed ? interfaceStyle.defaultParameterOpacity : 1

            Item {
                width: spr(24)
                height: spr(24)

                StatusCircle {
                    id: circle
                    anchors.centerIn: parent
                    status: modelData.status
                    visible: !modelData.symbol
                }

                StatusCircle {
                    id: colour
                    visible: false
                    status: modelData.status
                }

                Text {
                    anchors.centerIn: parent
                    visible: !!modelData.symbol
                    font.family: modelData.own ? MobileQv.fontFamily : FontAwesomeSolid.fontFamily
                    font.styleName: modelData.own ? MobileQv.styleName : FontAwesomeSolid.styleName
                    font.pixelSize: spr(18)
                    color: colour.color
                    text: modelData.symbol || ""
                }
            }

            TextLight {
                objectName: "legendText"
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
            }
        }
    }
}
