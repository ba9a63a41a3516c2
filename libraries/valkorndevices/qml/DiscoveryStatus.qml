import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0

// The picture shown while nothing has been found: a wire drawing whose fills light up in
// turn while the discovery service scans.
Item {
    id: discovery

    readonly property bool scanning: DiscoveryService.currentState === DiscoveryService.Scanning
    readonly property bool serviceEnabled: DiscoveryService.currentState !== DiscoveryService.Disabled
    property real scannerClock: 0
    // False holds the scanner clock where it is, while the discovery brings no news.
    property bool animated: true
    property real scannerOpacity: scanning ? 1 : 0
    // Where the signal fills sit, in pixels of the drawing: above its centre.
    readonly property real fillOffset: 355
    readonly property real drawingScale: wire.implicitWidth > 0 && wire.paintedWidth > 0
                                         ? wire.paintedWidth / wire.implicitWidth : 1

    signal clicked()

    // Rises from the window's start s, falls back after its end e; above 1 shows as full.
    function fillOpacity(clock, start, end) {
        if (clock < start)
            return 0
        if (clock < start + 1)
            return clock - start
        if (clock > end + 1)
            return 0
        return Math.max(0, end - clock)
    }

    opacity: enabled ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    Behavior on scannerOpacity { NumberAnimation { duration: 200 } }

    NumberAnimation on scannerClock {
        from: 0
        to: 7
        duration: 1200
        loops: Animation.Infinite
        running: discovery.scanning && discovery.visible && discovery.animated
    }

    Item {
        id: drawing
        anchors.fill: parent
        anchors.topMargin: inch(0.76)

        Image {
            id: fill1
            objectName: "fill1"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: asset("connectingBT/BGdecoFill1.png")
            opacity: discovery.serviceEnabled ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }

        Image {
            id: wire
            objectName: "wire"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: asset("connectingBT/BGdecoWire.png")
        }

        Repeater {
            // The three signal fills and the windows of the scanner clock they light up in.
            model: [
                {name: "BGdecoFill2.png", start: 0, end: 3.5},
                {name: "BGdecoFill3.png", start: 1, end: 5},
                {name: "BGdecoFill4.png", start: 2.5, end: 5.5},
            ]

            Image {
                required property var modelData
                objectName: "signalFill"
                width: implicitWidth * discovery.drawingScale
                height: implicitHeight * discovery.drawingScale
                x: (drawing.width - width) / 2
                y: drawing.height / 2 - discovery.fillOffset * discovery.drawingScale - height / 2
                source: asset("connectingBT/" + modelData.name)
                opacity: discovery.scannerOpacity * Math.min(1, discovery.fillOpacity(discovery.scannerClock, modelData.start, modelData.end))
                visible: opacity > 0
            }
        }
    }

    MouseArea {
        anchors.fill: drawing
        onClicked: discovery.clicked()
    }
}
