import QtQuick 2.15
import Valkorn.Mobile 1.0

// A blocking progress panel: shown while it has a text, with an optional bar under the
// text. It is laid over the window's blocked content through the window's content blocking,
// so that nothing but the panel takes a click while it shows; it reports every click on the
// window meanwhile.
Item {
    id: overlay

    property color color: interfaceStyle.progressOverlayColor
    property string iconSource
    property color textColor: interfaceStyle.progressOverlayTextColor
    property string text
    property real progress: -1
    readonly property Item panel: _host ? _host.panel : null

    signal clicked()

    property Item _host: null

    function _updateBlocking() {
        const wanted = visible
        if (wanted === !!_host)
            return
        if (wanted) {
            _host = blockContentFor(overlay, hostComponent)
            if (_host)
                _host.forceActiveFocus()
            return
        }
        // The window leaves the host to us: it goes with the blocking.
        const host = _host
        _host = null
        unblockContentFor(overlay)
        host.destroy()
    }

    // The window's blocker hands a click outside the panel's area to the top blocking item.
    function cancel() {
        clicked()
    }

    enabled: text !== ""
    opacity: enabled ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    onVisibleChanged: _updateBlocking()
    Component.onCompleted: _updateBlocking()
    Component.onDestruction: {
        if (_host && typeof _gone === "boolean" && !_gone)
            unblockContentFor(overlay)
        if (_host)
            _host.destroy()
    }

    Component {
        id: hostComponent

        // Made by the window above its blocker, at the overlay's place and size.
        FocusScope {
            id: host

            readonly property alias panel: panel
            readonly property real statusSpace: typeof statusMargin === "number" ? statusMargin : 0

            width: overlay.width
            height: overlay.height
            opacity: overlay.opacity

            // Nothing behind the panel takes a key; Escape and Back are a click, which ends a
            // final panel at the first press.
            Keys.onPressed: {
                event.accepted = true
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
                    overlay.clicked()
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: overlay.clicked()
            }

            ElevatedItem {
                id: panel

                readonly property real margin: spr(20.8)
                readonly property real iconWidth: icon.visible ? icon.width + margin : 0
                readonly property real maximumWidth: Math.min(spr(720), host.width - spr(41.6))

                objectName: "progressPanel"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -host.statusSpace / 2
                width: Math.min(maximumWidth, margin + iconWidth + label.implicitWidth + margin)
                height: Math.max(icon.visible ? icon.height : 0, label.height + bar.anchors.topMargin + bar.height) + spr(41.6)
                elevation: dp(16)

                Rectangle {
                    anchors.fill: parent
                    color: overlay.color
                }

                ImageBase {
                    id: icon
                    x: panel.margin
                    anchors.verticalCenter: parent.verticalCenter
                    imageSize: spr(64)
                    width: imageSize
                    height: imageSize
                    source: overlay.iconSource === "" ? "" : asset(overlay.iconSource)
                    visible: overlay.iconSource !== ""
                }

                TextBase {
                    id: label
                    objectName: "progressText"
                    x: panel.margin + panel.iconWidth
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -(bar.anchors.topMargin + bar.height) / 2
                    width: Math.min(implicitWidth, panel.width - x - panel.margin)
                    wrapMode: Text.Wrap
                    font.pixelSize: spr(19.2)
                    color: overlay.textColor
                    text: overlay.text
                }

                Rectangle {
                    id: bar
                    objectName: "progressBar"
                    anchors.top: label.bottom
                    anchors.topMargin: spr(2.4)
                    x: label.x
                    width: label.width * Math.max(0, Math.min(1, overlay.progress))
                    height: spr(3.6)
                    opacity: 0.8
                    color: overlay.textColor
                }
            }
        }
    }
}
