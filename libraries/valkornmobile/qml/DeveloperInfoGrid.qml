import QtQuick 2.7
import Valkorn.Mobile 1.0

// Pairs of a label and a value, with a status dot where the value has a status.
Grid {
    id: grid

    default property list<DeveloperInfo> model

    columns: 4
    spacing: spr(8)
    topPadding: spr(8)
    leftPadding: columns < 2 ? dpr(24) : 0

    Repeater {
        model: grid.model.length * 2

        Item {
            readonly property DeveloperInfo info: grid.model[Math.floor(index / 2)]
            readonly property bool isLabel: index % 2 === 0

            width: isLabel ? labelText.implicitWidth + labelText.x : valueRow.implicitWidth
            height: Math.max(labelText.implicitHeight, valueRow.implicitHeight)

            TextBase {
                id: labelText
                x: grid.columns > 1 ? spr(24) : 0
                visible: parent.isLabel
                color: interfaceStyle.brightTextColor
                text: parent.info ? parent.info.label : ""
            }

            Row {
                id: valueRow
                visible: !parent.isLabel
                spacing: spr(8)

                TextLight {
                    text: {
                        const info = parent.parent.info
                        return info && info.value !== undefined && info.value !== null && String(info.value) !== ""
                                ? String(info.value) : "n/a"
                    }
                }

                StatusCircle {
                    anchors.verticalCenter: parent.verticalCenter
                    status: parent.parent.info ? parent.parent.info.status : Status.Unknown
                    visible: status !== Status.Unknown
                }
            }
        }
    }
}
