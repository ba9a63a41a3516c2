import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0
import Valkorn.Diagnostics 1.0

// The body's remote control: on Orvo2 units the core library's drawing with a button per
// feature, on Orvo3 units the remote control's picture, on anything else nothing. A body
// whose model puts no feature on the remote control gets a word instead of blank buttons.
Item {
    id: page

    required property Item drawings

    readonly property int zoomAnimationDuration: 450
    readonly property int protocol: DtsClient.diagnosticsProtocol
    readonly property Item orvoControlItem: orvo2Loader.item
    readonly property var vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    readonly property bool hasButtons: {
        const buttons = vehicleModel ? vehicleModel.orvoControlButtons : []
        for (let i = 0; i < buttons.length; ++i) {
            if (buttons[i])
                return true
        }
        return false
    }

    // The core library's remote-control drawing, where this build has it.
    function createOrvoControlItem(parentItem) {
        try {
            return Qt.createQmlObject("import Valkorn.OrvoControl 1.0\nOrvoControlItem {}", parentItem,
                                      "SchematicOrvoControlDrawing")
        } catch (error) {
            console.info(logging, "No remote-control drawing in this build")
            return null
        }
    }

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.schematicorvocontroldrawing"
    }

    Item {
        id: orvo2Loader

        property Item item: null

        anchors.fill: parent
        visible: page.protocol === DiagnosticsProtocol.Orvo2 && page.hasButtons

        onVisibleChanged: {
            if (!visible || item)
                return
            item = page.createOrvoControlItem(orvo2Loader)
            if (!item)
                return
            item.anchors.fill = orvo2Loader
            item.currentFeature = Qt.binding(function () { return page.drawings.currentFeature })
            item.interactive = Qt.binding(function () { return page.drawings.interactive })
            item.scaleCurrentFeature = Qt.binding(function () { return page.drawings.options.scaleCurrentFeature })
            item.zoomLevel = Qt.binding(function () {
                return page.drawings.options.scaleCurrentFeature && !!item.selectedButton ? 1 : 0
            })
            item.buttonClicked.connect(function (button) {
                const feature = button ? button.feature : null
                if (!feature || feature === page.drawings.currentFeature)
                    return
                Navigator.selectScreen(ScreenId.ErrorGuideWithFeature,
                                       {"page": ProfileService.OrvoControlPage, "drawingIndex": 0, "feature": feature}, 0)
            })
        }
    }

    TextBase {
        objectName: "noButtonsText"
        anchors.centerIn: parent
        width: parent.width - 2 * spr(12)
        visible: page.protocol === DiagnosticsProtocol.Orvo2 && !!page.vehicleModel && !page.hasButtons
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: interfaceStyle.textColor
        text: _(qsTr("The error guide knows no functions of this body's remote control."))
    }

    ColorizedImage {
        objectName: "orvo3Picture"
        anchors.fill: parent
        anchors.margins: spr(12)
        fillMode: Image.PreserveAspectFit
        visible: page.protocol === DiagnosticsProtocol.Orvo3
        source: visible ? asset("icons/remotes/ORVO3.png") : ""
        color: interfaceStyle.textColor
    }
}
