import QtQuick 2.15
import Valkorn.Mobile 1.0

// A list row whose details explain a test, a suggestion or a function: a picture when the
// instructions have one, else their text.
ListViewRow {
    id: row

    required property var instructable
    readonly property var instructions: instructable ? instructable.instructions : null

    title: instructable ? instructable.title : ""

    detailDelegate: Item {
        Image {
            objectName: "instructionPicture"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: row.instructions && row.instructions.imageSource ? row.instructions.imageSource : ""
            visible: source != ""
        }
        TextBase {
            objectName: "instructionText"
            width: parent.width
            lineHeight: spr(20.8)
            lineHeightMode: Text.FixedHeight
            wrapMode: Text.WordWrap
            text: row.instructions ? row.instructions.text : ""
            visible: !(row.instructions && row.instructions.imageSource != "")
        }
    }
}
