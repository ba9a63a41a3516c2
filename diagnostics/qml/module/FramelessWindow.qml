import QtQuick 2.15
import QtQuick.Window 2.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0
import Valkorn.SymbolFonts 1.0

// The window chrome of a window without a system frame: a thin frame that shows whether the
// window is active, the window controls in the top right corner with the filter bar left of
// them, and the title-bar area by which the window is dragged.
ValkornWindow {
    id: window

    property color backgroundColor: interfaceStyle.windowBackgroundColor
    property bool hasCloseWindowAction: true
    property bool hasMinimizeWindowAction: true
    property bool hasMaximizeWindowAction: true
    property rect titleBarArea: Qt.rect(0, 0, width - windowControls.width, windowControls.height)
    readonly property alias windowControls: controls
    readonly property alias filterBar: filter
    readonly property bool filterBarEnabled: !!Navigator.currentScreenItem && !!Navigator.currentScreenItem.filteringSupported
    readonly property string filterBarText: filter.text
    // The screens that filter in code match the typed text literally, without case.
    readonly property var filterBarRegExp: filterBarText === ""
                                           ? null : new RegExp(escapeRegExp(filterBarText), "i")
    readonly property real frameWidth: isMaximizedWindow() ? 0 : 1
    readonly property real contentMargin: isMaximizedWindow() ? 8 : frameWidth
    readonly property bool _hovered: hoverWatcher.containsMouse

    function escapeRegExp(text) {
        return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    }

    function toggleMaximized() {
        if (isMaximizedWindow())
            showNormal()
        else
            showMaximized()
    }

    windowFlags: Qt.Window | Qt.FramelessWindowHint
    color: backgroundColor

    FramelessWindowSupport {
        target: window
        titleBarArea: window.titleBarArea
    }

    // Hovering anywhere wakes the controls up, as activating the window does.
    MouseArea {
        id: hoverWatcher
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        z: window.windowControlLayer - 1
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: window.frameWidth
        border.color: window.active ? interfaceStyle.activeWindowFrameColor : interfaceStyle.inactiveWindowFrameColor
        z: window.windowControlLayer
        Behavior on border.color { ColorAnimation { duration: 350 } }
    }

    // The controls stand on the window's colour, whatever the screen draws in the corner (the
    // error guide's dark header): their glyphs keep to the window's text colour.
    Rectangle {
        objectName: "windowControlsPlate"
        x: controls.x + (filter.opacity > 0 ? 0 : filter.width)
        y: controls.y
        width: controls.width - (filter.opacity > 0 ? 0 : filter.width)
        height: controls.height
        z: window.windowControlLayer
        color: interfaceStyle.windowControlBackgroundColor
    }

    Row {
        id: controls

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: window.contentMargin
        anchors.rightMargin: window.contentMargin
        z: window.windowControlLayer
        opacity: window.active || window._hovered ? 1 : 0.5
        Behavior on opacity { NumberAnimation { duration: 350 } }

        FilterBar {
            id: filter
            objectName: "filterBar"
            height: interfaceStyle.windowControlSize.height
            // Faded out rather than removed, so that what sits left of it stays in place.
            opacity: window.filterBarEnabled ? 1 : 0
            enabled: window.filterBarEnabled
            Behavior on opacity { NumberAnimation { duration: 250 } }
        }

        Repeater {
            model: [
                {name: "minimize", shown: window.hasMinimizeWindowAction},
                {name: "maximize", shown: window.hasMaximizeWindowAction},
                {name: "close", shown: window.hasCloseWindowAction}
            ]

            Rectangle {
                id: control

                readonly property bool isClose: modelData.name === "close"

                objectName: modelData.name + "WindowControl"
                visible: modelData.shown
                width: interfaceStyle.windowControlSize.width
                height: interfaceStyle.windowControlSize.height
                color: area.containsMouse ? (isClose ? interfaceStyle.closeWindowColor : interfaceStyle.windowControlColor)
                                          : "transparent"
                Behavior on color { ColorAnimation { duration: 100 } }

                Text {
                    anchors.centerIn: parent
                    // Hinted to the pixel grid: the glyphs are thin lines of one pixel, which
                    // the smooth rendering spreads over two rows at half strength.
                    renderType: Text.NativeRendering
                    font.family: WindowControlsFont.fontFamily
                    font.pixelSize: interfaceStyle.windowControlIconSize
                    color: area.containsMouse && control.isClose ? interfaceStyle.closeWindowTextColor : interfaceStyle.textColor
                    text: {
                        switch (modelData.name) {
                        case "minimize": return WindowControlsFont.minimizeWindow
                        case "maximize": return window.isMaximizedWindow() ? WindowControlsFont.restoreWindow
                                                                         : WindowControlsFont.maximizeWindow
                        default: return WindowControlsFont.closeWindow
                        }
                    }
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        switch (modelData.name) {
                        case "minimize": window.showMinimized(); break
                        case "maximize": window.toggleMaximized(); break
                        default: window.close()
                        }
                    }
                }
            }
        }
    }

    // Every screen starts unfiltered.
    Navigator.onCurrentScreenChanged: filter.reset()
}
