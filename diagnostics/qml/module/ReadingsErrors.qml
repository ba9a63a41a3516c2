import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The trouble codes the connected unit reports, one row each: module and code, how often it
// was counted, whether it is active now, and the known issue the body names for it. Filtered
// like the sensor pages, on the row's whole text.
ReadingsPage {
    id: page

    property var model: DtsClient.dtcList
    property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    property var filterRegExp: null
    readonly property int shownCount: {
        let count = 0
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row && row.accepted)
                ++count
        }
        return count
    }

    function issueLabel(module, error) {
        const issue = vehicleModel ? vehicleModel.knownIssueForDtc(module, error) : null
        return issue ? issue.label : ""
    }

    title: _(qsTr("Trouble Codes"))

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.height + 2 * spr(16)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: spr(24)
            y: spr(16)
            width: flickable.width - 2 * spr(24)
            spacing: spr(12)

            Repeater {
                id: rows
                model: page.model
                delegate: Item {
                    id: row
                    required property bool active
                    required property int module
                    required property int error
                    required property int errorCount
                    readonly property string code: page.vehicleModel
                        ? (page.vehicleModel.dtcModuleName(module) + " " + page.vehicleModel.dtcErrorCode(error)).trim()
                        : module + " " + error
                    readonly property string issue: page.issueLabel(module, error)
                    readonly property bool accepted: !page.filterRegExp
                                                     || page.filterRegExp.test((code + " " + issue).trim())

                    objectName: "troubleCodeRow"
                    width: column.width
                    height: accepted ? Math.max(codeText.height, issueText.height) : 0
                    opacity: accepted ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }

                    Rectangle {
                        objectName: "activeMark"
                        width: spr(12)
                        height: width
                        radius: width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: row.active ? interfaceStyle.failingStatusColor : interfaceStyle.disabledStatusColor
                    }
                    TextBase {
                        id: codeText
                        objectName: "troubleCode"
                        x: spr(24)
                        width: spr(160)
                        textFormat: Text.PlainText
                        text: row.code
                    }
                    TextBase {
                        id: issueText
                        objectName: "troubleCodeIssue"
                        x: codeText.x + codeText.width
                        width: parent.width - x - countText.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: row.issue
                    }
                    TextBase {
                        id: countText
                        objectName: "troubleCodeCount"
                        anchors.right: parent.right
                        width: spr(64)
                        horizontalAlignment: Text.AlignRight
                        text: "× " + row.errorCount
                    }
                }
            }
        }
    }

    TextBase {
        objectName: "noTroubleCodesText"
        anchors.centerIn: parent
        width: parent.width - 2 * spr(36.8)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: _(qsTr("No trouble codes have been received."))
        visible: page.shownCount === 0
    }
}
