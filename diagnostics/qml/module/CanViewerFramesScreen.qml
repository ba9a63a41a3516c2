import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The raw frames of the truck's CAN bus, one row per identifier with its age, data and the
// names the decoders know it by; sorted by a click on a column's header.
ApplicationScreen {
    id: screen

    readonly property var frames: CanMonitorService.filteredModel
    readonly property var filterRegExp: typeof filterBarRegExp !== "undefined" ? filterBarRegExp : null
    readonly property real columnSpacing: 2 * spr(14.4)
    // The age, identifier and data columns at their width, or, where the screen is too
    // narrow to leave the names their room beside them, narrower, down to what their
    // longest texts take: a header or a row never runs past the screen.
    readonly property var _columnWidths: {
        const natural = [150, 150, 330]
        const least = [Math.ceil(lightMetrics.advanceWidth("0000.0 s")), Math.ceil(monoMetrics.advanceWidth("0x00000000")),
                       Math.ceil(monoMetrics.advanceWidth("00 00 00 00 00 00 00 00"))]
        const sum = function (widths) { return widths.reduce(function (a, b) { return a + b }, 0) }
        const room = width - 4 * columnSpacing - spr(160)
        const share = Math.max(0, Math.min(1, (room - sum(least)) / (sum(natural) - sum(least))))
        return natural.map(function (value, i) { return Math.round(least[i] + (value - least[i]) * share) })
    }
    readonly property var columns: [
        {"title": _(qsTr("Last seen")), "sortRole": CanMessageModel.SortableMessageAgeRole,
         "columnWidth": _columnWidths[0] + columnSpacing, "horizontalAlignment": Text.AlignRight},
        {"title": _(qsTr("ID")), "sortRole": CanMessageModel.MessageIdRole,
         "columnWidth": _columnWidths[1] + columnSpacing, "horizontalAlignment": Text.AlignRight},
        {"title": _(qsTr("Data")), "sortRole": CanMessageModel.DataStringRole,
         "columnWidth": _columnWidths[2] + columnSpacing, "horizontalAlignment": Text.AlignLeft},
        {"title": _(qsTr("Message Name")), "sortRole": CanMessageModel.SortableMessageNamesRole,
         "horizontalAlignment": Text.AlignLeft}
    ]
    readonly property alias frameList: frameList
    readonly property alias header: header
    readonly property real statusBand: typeof statusMargin === "number" ? statusMargin : 0
    property bool _selectedByDefault: false

    // Another column sorts ascending; the same one turns an ascending order round.
    function sortByColumn(index) {
        const role = columns[index].sortRole
        const ascending = frames.sortRole !== role || frames.sortOrder !== Qt.AscendingOrder
        frames.sortRole = role
        frames.sort(0, ascending ? Qt.AscendingOrder : Qt.DescendingOrder)
    }

    function isAccepted(names, ownName) {
        if (!filterRegExp)
            return true
        const all = (names || []).concat(ownName ? [ownName] : [])
        for (let i = 0; i < all.length; ++i) {
            if (filterRegExp.test(all[i]))
                return true
        }
        return false
    }

    function namesText(names, ownName) {
        const text = (names || []).join(", ")
        if (!ownName)
            return text
        return text + " <span style=\"color: " + interfaceStyle.warningTextColor + "; font-weight: normal\">"
                + ownName + "</span>"
    }

    // The names one by one, each with the comma that follows it: a name wider than its
    // column is cut short on its own, and the others keep their place.
    function nameParts(names, ownName) {
        const parts = (names || []).map(function (name, i, all) {
            return {"text": name + (i < all.length - 1 ? "," : ""), "own": false}
        })
        if (ownName)
            parts.push({"text": ownName, "own": true})
        return parts
    }

    screenId: ScreenId.CanViewerFrames
    title: _(qsTr("CAN Viewer Frames"))
    filteringSupported: true

    onEnabledChanged: {
        if (!enabled)
            return
        const details = Navigator.currentScreenDetails
        _selectedByDefault = !!details && details["defaultSelected"] !== undefined
        CanMonitorService.setManualDecoder(_selectedByDefault ? CanMonitorService.autoDecoder : CanMonitorService.rawDecoder)
    }

    Connections {
        target: CanMonitorService
        function onAutodetectedDecoderChanged() {
            if (screen.enabled && screen._selectedByDefault && CanMonitorService.autodetectedDecoder)
                Navigator.selectScreen(ScreenId.CanViewerSignals, {"defaultSelected": true})
        }
    }

    FontMetrics {
        id: lightMetrics
        font: Qt.font({"family": "Roboto", "weight": Font.Light, "pixelSize": spr(16)})
    }
    FontMetrics {
        id: monoMetrics
        font: Qt.font({"family": "Roboto Mono", "weight": Font.Light, "pixelSize": spr(16)})
    }

    TabHeader {
        id: header
        objectName: "framesHeader"
        width: parent.width
        headerHeight: 60
        // The CAN monitor's colour, darkened until the titles keep 7:1 on it: they stay
        // readable as drawn, also where a long one is set smaller.
        headerColor: readableColor(interfaceStyle.navigationSideBarCanViewerColor, interfaceStyle.brightHeaderTextColor, 7)
        accentVisible: false
        currentIndex: -1
        headerSpacing: screen.columnSpacing
        model: screen.columns
        onHeaderClicked: {
            currentIndex = -1
            screen.sortByColumn(index)
        }
    }

    ListView {
        id: frameList

        readonly property real lineHeight: Math.ceil(Math.max(lightMetrics.ascent, monoMetrics.ascent)
                                                     + Math.max(lightMetrics.descent, monoMetrics.descent))

        // The frame whose names show whole, by its identifier: the rows move as they are
        // sorted and filtered.
        property var unfoldedId: -1

        objectName: "frameList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: spr(3.2)
        boundsBehavior: Flickable.StopAtBounds
        model: screen.frames
        opacity: count > 0 ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }

        delegate: Item {
            id: frame

            required property var messageAge
            required property var messageId
            required property string dataString
            required property var vehicleMessageNames
            required property string valkornMessageName
            readonly property bool accepted: screen.isAccepted(vehicleMessageNames, valkornMessageName)
            readonly property bool unfolded: frameList.unfoldedId === messageId && names.cut
            readonly property int lines: Math.max(1, Math.ceil(((unfolded ? wholeNames.implicitHeight : 0) + names.height)
                                                               / frameList.lineHeight - 0.01))

            objectName: "frameRow"
            width: frameList.width
            height: accepted ? lines * frameList.lineHeight : 0
            visible: accepted

            TextBase {
                objectName: "frameAge"
                width: screen.columns[0].columnWidth - screen.columnSpacing
                x: screen.columnSpacing / 2
                horizontalAlignment: Text.AlignRight
                font: lightMetrics.font
                text: frame.messageAge + " s"
            }
            TextBase {
                objectName: "frameId"
                x: screen.columns[0].columnWidth + screen.columnSpacing / 2
                width: screen.columns[1].columnWidth - screen.columnSpacing
                horizontalAlignment: Text.AlignRight
                font: monoMetrics.font
                text: "0x" + Number(frame.messageId).toString(16).toUpperCase()
            }
            TextBase {
                objectName: "frameData"
                x: screen.columns[0].columnWidth + screen.columns[1].columnWidth + screen.columnSpacing / 2
                width: screen.columns[2].columnWidth - screen.columnSpacing
                font: monoMetrics.font
                text: frame.dataString.toUpperCase()
            }
            // Names that do not fit their column end in an ellipsis; a click on the row
            // shows them whole below it, across the row, and a second click folds them again.
            Flow {
                id: names
                objectName: "frameNames"

                readonly property bool cut: {
                    for (let i = 0; i < nameRepeater.count; ++i) {
                        const part = nameRepeater.itemAt(i)
                        if (part && part.truncated)
                            return true
                    }
                    return false
                }

                x: screen.columns[0].columnWidth + screen.columns[1].columnWidth + screen.columns[2].columnWidth
                   + screen.columnSpacing / 2
                width: Math.max(0, frameList.width - x - screen.columnSpacing / 2)
                spacing: Math.ceil(lightMetrics.advanceWidth(" "))

                Repeater {
                    id: nameRepeater
                    model: screen.nameParts(frame.vehicleMessageNames, frame.valkornMessageName)
                    delegate: TextBase {
                        required property var modelData
                        objectName: "frameName"
                        width: Math.min(implicitWidth, names.width)
                        height: frameList.lineHeight
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: lightMetrics.font.family
                        font.pixelSize: lightMetrics.font.pixelSize
                        font.weight: modelData.own ? Font.Normal : Font.Light
                        textColor: modelData.own ? interfaceStyle.warningTextColor : interfaceStyle.textColor
                        text: modelData.text
                    }
                }
            }
            TextBase {
                id: wholeNames
                objectName: "frameWholeNames"
                x: screen.columnSpacing / 2
                y: names.height
                width: Math.max(0, frameList.width - screen.columnSpacing)
                visible: frame.unfolded
                font: lightMetrics.font
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                text: visible ? screen.namesText(frame.vehicleMessageNames, frame.valkornMessageName) : ""
            }
            MouseArea {
                anchors.fill: parent
                enabled: names.cut || frame.unfolded
                onClicked: frameList.unfoldedId = frame.unfolded ? -1 : frame.messageId
            }
        }
    }

    TextFallback {
        target: frameList
        text: _(qsTr("No CAN frames received yet."))
    }

    CanViewerLoggingSwitch {
        y: parent.height + (screen.statusBand - height) / 2
        anchors.right: parent.right
        anchors.rightMargin: spr(20.8)
    }
}
