import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The Orvo2 remote control of the connected body: its outline, and on each of its 16
// buttons the icon of the feature that the vehicle model puts there, filled with the
// warning colour while one of the feature's functions is blocked. A button the model puts
// no feature on is left out: it would offer nothing.
Item {
    id: control

    property color color: interfaceStyle.textColor
    property color borderColor: interfaceStyle.orvoControlBorderColor
    property color warningColor: interfaceStyle.orvoControlWarningColor
    property bool scaleCurrentFeature: true
    property VehicleModelBase vehicleModel: DtsClient.deviceId !== "" ? ProfileService.vehicleModel : null
    property Feature currentFeature: null
    property bool interactive: false
    property real zoomLevel: 0

    readonly property real paintedWidth: outline.width
    readonly property real paintedHeight: outline.height
    readonly property Item selectedButton: {
        if (!currentFeature)
            return null
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button && button.feature === currentFeature)
                return button
        }
        return null
    }

    signal buttonClicked(Item button)

    // Placed in the outline picture's pixels: left edge, bottom edge, size, icon height,
    // and the kind (0 round, 1 left arrow, 2 right arrow).
    readonly property var _buttonTable: [
        [518.5, 1112, 276, 276, 250, 0],
        [229, 1429, 385, 288, 260, 1],
        [699, 1429, 385, 288, 260, 2],
        [239, 1940, 232, 232, 210, 0],
        [540.5, 1922, 232, 232, 210, 0],
        [843, 1940, 232, 232, 210, 0],
        [239, 2302, 232, 232, 210, 0],
        [540.5, 2302, 232, 232, 210, 0],
        [843, 2302, 232, 232, 210, 0],
        [239, 2684, 232, 232, 210, 0],
        [540.5, 2684, 232, 232, 210, 0],
        [843, 2684, 232, 232, 210, 0],
        [374.5, 3075, 232, 232, 210, 0],
        [706.5, 3075, 232, 232, 210, 0],
        [374.5, 3468, 232, 232, 210, 0],
        [706.5, 3468, 232, 232, 210, 0],
    ]

    readonly property size _outlineSize: Qt.size(outline.implicitWidth, outline.implicitHeight)
    readonly property real drawingScale: {
        if (_outlineSize.width <= 0 || _outlineSize.height <= 0)
            return 0
        return Math.min(width / _outlineSize.width, height / _outlineSize.height) * (3 * zoomLevel + 1)
    }
    readonly property bool _zoomOntoSelection: selectedButton !== null && scaleCurrentFeature
    readonly property point _zoomCentre: _zoomOntoSelection ? selectedButton.centre : Qt.point(0, 0)

    function _hasBlockedFunction(feature) {
        if (!feature)
            return false
        const functions = feature.functions
        for (let i = 0; i < functions.length; ++i) {
            if (functions[i].isCurrentlyBlocked)
                return true
        }
        return false
    }

    implicitWidth: _outlineSize.width * 0.25
    implicitHeight: _outlineSize.height * 0.25

    ColorizedImage {
        id: outline

        color: control.color
        // The outline is a large picture: a remote control in a dialog not yet shown does
        // not hold up the program's start with it.
        source: visible ? asset("icons/remotes/GEN_background.png") : ""
        width: control._outlineSize.width * control.drawingScale
        height: control._outlineSize.height * control.drawingScale
        x: (control.width - width) / 2
           + (control._outlineSize.width / 2 - control._zoomCentre.x) * control.drawingScale * control.zoomLevel
        y: (control.height - height) / 2
           + ((control._outlineSize.height / 2 - control._zoomCentre.y) * control.drawingScale - control.height / 4)
             * control.zoomLevel
        opacity: control.selectedButton === null ? 1 : control.scaleCurrentFeature ? 0 : 0.7

        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    Repeater {
        id: buttons

        model: control._buttonTable

        Item {
            id: button

            readonly property int number: index
            readonly property real sourceLeft: modelData[0]
            readonly property real sourceBottom: modelData[1]
            readonly property real sourceWidth: modelData[2]
            readonly property real sourceHeight: modelData[3]
            readonly property real sourceIconHeight: modelData[4]
            readonly property int kind: modelData[5]
            readonly property point centre: Qt.point(sourceLeft + sourceWidth / 2, sourceBottom - sourceHeight / 2)
            readonly property Feature feature: {
                const model = control.vehicleModel
                if (!model)
                    return null
                const features = model.orvoControlButtons
                return number < features.length ? features[number] : null
            }
            readonly property bool hasBlockedFunction: control._hasBlockedFunction(feature)
            readonly property real s: control.drawingScale

            objectName: "orvoControlButton"
            visible: feature !== null
            x: outline.x + sourceLeft * s
            y: outline.y + (sourceBottom - sourceHeight) * s
            width: sourceWidth * s
            height: sourceHeight * s
            // The other buttons step back while one is chosen, but stay clear enough to
            // read and to take (their marks at 3:1 in either style). A blocked function's
            // warning does not: its colour reaches 3:1 only whole.
            opacity: control.selectedButton === null || control.selectedButton === button ? 1
                   : control.scaleCurrentFeature ? 0 : button.hasBlockedFunction ? 1 : 0.6

            Behavior on opacity { NumberAnimation { duration: 250 } }

            Item {
                id: background

                objectName: "background"
                x: 8 * button.s
                width: button.width - 16 * button.s
                height: button.height - 8 * button.s

                Rectangle {
                    visible: button.kind === 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: round.y - (80 - 12) * button.s
                    width: 36 * button.s
                    height: 80 * button.s
                    color: control.borderColor
                }

                Rectangle {
                    id: round

                    objectName: "roundButton"
                    visible: button.kind === 0
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    height: width
                    radius: width / 2
                    border.width: Math.ceil(2 * button.s)
                    border.color: control.borderColor
                    color: button.hasBlockedFunction ? control.warningColor : "transparent"
                }

                ColorizedImage {
                    objectName: "arrowWarning"
                    visible: button.kind !== 0
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: button.kind === 1 ? Image.AlignRight : Image.AlignLeft
                    source: button.kind === 1 ? asset("icons/remotes/GEN_leftbuttonbg.png")
                          : button.kind === 2 ? asset("icons/remotes/GEN_rightbuttonbg.png") : ""
                    color: control.warningColor
                    opacity: button.hasBlockedFunction ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: 250 } }
                }

                ColorizedImage {
                    visible: button.kind !== 0
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: button.kind === 1 ? Image.AlignRight : Image.AlignLeft
                    source: button.kind === 1 ? asset("icons/remotes/GEN_leftbutton.png")
                          : button.kind === 2 ? asset("icons/remotes/GEN_rightbutton.png") : ""
                    color: control.borderColor
                }

                ColorizedImage {
                    objectName: "icon"

                    readonly property real alignedMargin: 32 * button.s
                    readonly property real otherMargin: 8 * button.s

                    visible: button.feature !== null
                    source: button.feature ? button.feature.iconSource : ""
                    color: control.color
                    fillMode: Image.PreserveAspectFit
                    horizontalAlignment: button.kind === 1 ? Image.AlignRight
                                       : button.kind === 2 ? Image.AlignLeft : Image.AlignHCenter
                    x: button.kind === 1 ? otherMargin : button.kind === 2 ? alignedMargin : otherMargin
                    width: parent.width - otherMargin - (button.kind === 0 ? otherMargin : alignedMargin)
                    height: button.sourceIconHeight * button.s
                    y: parent.height - height
                       - Math.min((button.sourceHeight - button.sourceIconHeight) / 2, 8) * button.s
                }
            }

            MouseArea {
                anchors.fill: parent
                enabled: control.interactive
                onPressed: {
                    if (button.feature !== control.currentFeature)
                        ripple.start(button, Qt.point(button.x + mouse.x, button.y + mouse.y))
                }
                onClicked: control.buttonClicked(button)
            }
        }
    }

    ClickIndicator {
        id: ripple

        objectName: "ripple"
        color: interfaceStyle.clickIndicatorLightColor
        maximumRadius: Math.max(control.width, control.height) / 4
        maximumOpacity: 1
    }
}
