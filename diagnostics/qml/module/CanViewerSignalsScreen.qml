import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0

// The decoded signals of the truck's CAN bus by the decoder of its maker: what the truck
// sends on the left, what the body sends on the right; the decoder, the names and the trace
// file are chosen in the band of the status area.
ApplicationScreen {
    id: screen

    readonly property var activeDecoder: CanMonitorService.activeDecoder
    readonly property bool identified: !!activeDecoder && activeDecoder !== CanMonitorService.rawDecoder
    readonly property bool vendorNames: namesSwitch.checked
    readonly property alias decoderBox: decoderBox
    readonly property alias truckSignals: truckSignals
    readonly property alias bodySignals: bodySignals
    readonly property real statusBand: typeof statusMargin === "number" ? statusMargin : 0

    function syncDecoderBox() {
        const decoders = CanMonitorService.decoders
        for (let i = 0; i < decoders.length; ++i) {
            if (decoders[i] === activeDecoder) {
                decoderBox.currentIndex = i
                return
            }
        }
    }

    screenId: ScreenId.CanViewerSignals
    title: _(qsTr("CAN Viewer Signals"))

    onEnabledChanged: {
        if (enabled && decoderBox.currentIndex >= 0)
            CanMonitorService.setManualDecoder(decoderBox.getItem(decoderBox.currentIndex))
    }
    onActiveDecoderChanged: syncDecoderBox()
    Component.onCompleted: syncDecoderBox()

    TabHeader {
        id: header
        width: parent.width
        headerHeight: spr(60)
        accentVisible: false
        interactive: false
        currentIndex: -1
        model: [{"title": _(qsTr("Truck Signals"))}, {"title": _(qsTr("VALKORN Signals"))}]
    }

    Item {
        id: lists
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: toolbar.linesAbove * toolbar.lineHeight
        width: parent.width
        opacity: screen.identified ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }

        CanViewerSignalView {
            id: truckSignals
            objectName: "truckSignals"
            width: parent.width / 2 - 1
            height: parent.height
            model: !screen.activeDecoder ? null : screen.vendorNames ? screen.activeDecoder.oemSentOemInterpretedModel
                                                                      : screen.activeDecoder.oemSentValkornInterpretedModel
        }

        Rectangle {
            x: parent.width / 2 - 1
            width: 2
            height: parent.height
            color: interfaceStyle.darkSeparatorColor
        }

        CanViewerSignalView {
            id: bodySignals
            objectName: "bodySignals"
            x: parent.width / 2 + 1
            width: parent.width / 2 - 1
            height: parent.height
            model: !screen.activeDecoder ? null : screen.vendorNames ? screen.activeDecoder.valkornSentOemInterpretedModel
                                                                      : screen.activeDecoder.valkornSentValkornInterpretedModel
        }
    }

    TextFallback {
        objectName: "signalsFallback"
        target: lists
        text: _(qsTr("The truck type has not been identified yet."))
    }

    // In the band of the status area, below the screen: the maker, the names and the logging
    // in one line where they fit. On a narrow window the logging switch, and then the names
    // too, take a line of their own above the band, and the lists end above them.
    Item {
        id: toolbar
        objectName: "signalsToolbar"
        y: parent.height
        width: parent.width
        height: screen.statusBand

        readonly property real margin: spr(20.8)
        readonly property real room: width - 2 * margin
        readonly property real groupGap: spr(60)
        readonly property real lineHeight: Math.max(height, namesGroup.height + spr(12))
        readonly property bool namesInBand: decoderGroup.width + groupGap + namesGroup.width <= room
        readonly property bool loggingInBand: namesInBand
                                              && decoderGroup.width + groupGap + namesGroup.width + groupGap
                                                 + loggingGroup.width <= room
        // The line of the logging switch, counted upwards from the band (0).
        readonly property int loggingLine: loggingInBand ? 0
                                           : !namesInBand && namesGroup.width + groupGap + loggingGroup.width > room ? 2 : 1
        readonly property int linesAbove: Math.max(namesInBand ? 0 : 1, loggingLine)

        function lineY(line, item) {
            return (line === 0 ? height : lineHeight) / 2 - item.height / 2 - line * lineHeight
        }

        Row {
            id: decoderGroup
            x: toolbar.margin
            y: toolbar.lineY(0, decoderGroup)
            spacing: spr(9.6)

            TextBase {
                anchors.verticalCenter: parent.verticalCenter
                text: _(qsTr("Manufacturer:"))
            }
            ValkornComboBox {
                id: decoderBox
                objectName: "decoderBox"
                anchors.verticalCenter: parent.verticalCenter
                model: CanMonitorService.decoders
                nameRole: "name"
                expandToTop: true
                onSelectionChanged: CanMonitorService.setManualDecoder(model)
            }
        }

        Row {
            id: namesGroup
            x: toolbar.namesInBand ? decoderGroup.x + decoderGroup.width + toolbar.groupGap : toolbar.margin
            y: toolbar.lineY(toolbar.namesInBand ? 0 : 1, namesGroup)
            spacing: spr(9.6)

            TextBase {
                anchors.verticalCenter: parent.verticalCenter
                text: _(qsTr("Signal Names:"))
            }
            ValkornSwitch {
                id: namesSwitch
                objectName: "namesSwitch"
                anchors.verticalCenter: parent.verticalCenter
                checkedText: _(qsTr("Truck Vendor"))
                uncheckedText: _(qsTr("VALKORN"))
            }
        }

        CanViewerLoggingSwitch {
            id: loggingGroup
            x: toolbar.width - toolbar.margin - width
            y: toolbar.lineY(toolbar.loggingLine, loggingGroup)
        }
    }
}
