import QtQuick 2.15
import QtQml 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0
import Valkorn.Devices.Demo 1.0

// The vehicle-selection screen every application builds on: keeps discovery running while
// it is shown, lists known vehicles above unknown ones and reports the one the user picks.
ApplicationScreen {
    id: screen

    property var currentVehicle: null
    readonly property int count: knownList.count + unknownList.count
    property int applicationProtocol: DeviceInfo.DiagnosticsProtocol
    property bool applicationStateAuthenticating: false
    property bool applicationStateConnecting: false
    property bool applicationStateRecovering: false
    property bool selectionBlocked: false
    property Component selectionDelegate: null
    property int currentFocusIndex: 0
    readonly property Item currentFocusItem: knownList.currentFocusItem() || unknownList.currentFocusItem()
    property real scrollIndicatorPadding: dp(16)
    readonly property Action requestPairingAction: Action {
        text: _(qsTr("Retry"))
        color: interfaceStyle.retryActionColor
        enabled: !!screen.currentVehicle
        onTriggered: screen._requestPairing()
    }
    // The last error message this screen showed, taken back before the next attempt.
    property var errorToast: null

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.vehicleselection"
        defaultLogLevel: LoggingCategory.Info
    }

    readonly property bool _connecting: applicationStateAuthenticating || applicationStateConnecting
                                        || applicationStateRecovering
    readonly property string _filterText: typeof filterBarText !== "undefined" && filterBarText ? filterBarText : ""
    readonly property real _statusMargin: typeof statusMargin !== "undefined" && statusMargin ? statusMargin : 0
    property url _driverUrl
    // No news from the discovery for a while (no state change, no vehicle found or lost):
    // its animations rest, so that a window left on this screen draws nothing; any news
    // wakes them.
    property bool _discoveryQuiet: false
    property int _discoveryQuietInterval: 20000
    // Why trucks of the user's demo file are missing: a file that could not be read names
    // its errors, a truck the list cannot show its body.
    readonly property string demoNotice: _(DemoService.notice)

    function _discoveryNews() {
        _discoveryQuiet = false
        discoveryQuietTimer.restart()
    }

    signal vehicleSelected(var vehicle)
    signal vehiclePaired(var device)

    // Asked afresh: a connection moves its vehicle to the top without a new discovery.
    function mostRecentlyUsedEquipmentId() {
        const vehicle = knownList.vehicleAt(0)
        return vehicle && vehicle.equipmentNumber ? vehicle.equipmentNumber : ""
    }

    function selectedDeviceId() {
        return currentVehicle && currentVehicle.deviceId ? currentVehicle.deviceId : ""
    }

    function currentSelectionItem() {
        return knownList.currentSelectionItem() || unknownList.currentSelectionItem()
    }

    function requestPairing(vehicle) {
        if (vehicle)
            currentVehicle = vehicle
        requestPairingAction.trigger()
    }

    function selectItem(index) {
        const vehicle = _vehicleAt(index)
        if (!vehicle)
            return false
        currentFocusIndex = index
        currentVehicle = vehicle
        return true
    }

    function focusPreviousVehicle() {
        if (count > 0)
            currentFocusIndex = (currentFocusIndex - 1 + count) % count
    }

    function focusNextVehicle() {
        if (count > 0)
            currentFocusIndex = (currentFocusIndex + 1) % count
    }

    // A scan already running is left alone: the service would start every plug-in again.
    function ensureScanning() {
        if (DiscoveryService.currentState === DiscoveryService.Disabled)
            DiscoveryService.requestEnable()
        else if (DiscoveryService.currentState !== DiscoveryService.Scanning)
            DiscoveryService.requestScanning()
    }

    // Entering the screen or one of its modes starts the search afresh. A plug-in may stay
    // "scanning" after a stop (the service then still says so), and a search stopped along
    // an earlier connection would leave the list as it was: every plug-in is stopped and
    // started again. A pairing under way is left to finish.
    function restartScanning() {
        if (DiscoveryService.currentState === DiscoveryService.Pairing)
            return
        if (DiscoveryService.currentState === DiscoveryService.Scanning) {
            DiscoveryService.abortScanning()
            DiscoveryService.requestScanning()
            return
        }
        ensureScanning()
    }

    function _restartScanningWhenShown() {
        if (enabled)
            restartScanning()
    }

    function defaultStatusText() {
        if (applicationStateAuthenticating)
            return _(qsTr("Authenticating..."))
        if (applicationStateRecovering)
            return _(qsTr("Recovering the control unit..."))
        if (applicationStateConnecting)
            return _(qsTr("Connecting..."))
        // The CAN monitor lists the channels of the machine's CAN interfaces, not units.
        const canChannels = applicationProtocol === DeviceInfo.CanViewerProtocol
        if (count > 0)
            return canChannels ? _(qsTr("%n CAN channel(s) found", "", count))
                               : _(qsTr("%n control unit(s) found", "", count))
        if (_filterText !== "")
            return canChannels ? _(qsTr("No CAN channel matches the filter"))
                               : _(qsTr("No control unit matches the filter"))
        // Plug-ins may be installed after the screen, which the state follows.
        bindingHint(DiscoveryService.currentState)
        const plugins = DiscoveryService.plugins
        if (plugins.kvaser && plugins.kvaser.state === DiscoveryServicePlugin.Disabled)
            return _(qsTr("Please install a supported CAN driver"))
        // The search for CAN interfaces goes on as long as the screen shows: one plugged in
        // appears by itself.
        if (canChannels)
            return _(qsTr("No CAN interface found. Please connect a CAN interface."))
        // The demo trucks are missing for the reason the notice above the list gives.
        if (DemoService.loadFailed)
            return _(qsTr("No demo trucks: the demo file named above could not be read."))
        if (plugins.bluetooth && plugins.bluetooth.state === DiscoveryServicePlugin.Disabled)
            return _(qsTr("Please enable Bluetooth"))
        if (DiscoveryService.currentState === DiscoveryService.Scanning)
            return _(qsTr("Searching for control units in the area..."))
        return _(qsTr("No control units found"))
    }

    function _vehicleAt(index) {
        if (index < 0)
            return null
        if (index < knownList.count)
            return knownList.vehicleAt(index)
        return unknownList.vehicleAt(index - knownList.count)
    }

    function _cancelError() {
        if (errorToast)
            errorToast.cancel()
        errorToast = null
    }

    function _requestPairing() {
        _cancelError()
        const vehicle = currentVehicle
        if (!vehicle || !vehicle.deviceId) {
            console.warn(logging, "No vehicle selected")
            return
        }
        if (vehicle.signalStrength >= 0
                && DiscoveryService.signalRating(vehicle.signalStrength) <= DiscoveryService.BadSignal) {
            errorToast = showSnack(_(qsTr("Signal too weak to connect")))
            return
        }
        vehicleSelected(vehicle)
    }

    // The lists are disabled while a connection is made, and so are their keys.
    function _pick(vehicle, focusIndex) {
        if (!vehicle || _connecting)
            return
        currentFocusIndex = focusIndex
        currentVehicle = vehicle
        requestPairingAction.trigger()
    }

    // The navigator names the use the vehicles are selected for; without one, this screen
    // names its own, replacing the entry in the history. Named later, since the selection
    // is still under way; by then a newer selection may have named a use or left this
    // screen (a lost link reselects it just before a chosen mode does), which stands.
    function _takeDetails(details) {
        if (details.application === undefined) {
            Qt.callLater(function () {
                if (Navigator.currentScreen !== screen.screenId
                        || Navigator.currentScreenDetails.application !== undefined)
                    return
                const substitute = Object.assign({}, details)
                substitute.application = applicationProtocol
                substitute.substitute = true
                Navigator.selectScreen(screen.screenId, substitute)
            })
        } else {
            applicationProtocol = details.application
        }
        if (details.vehicle)
            currentVehicle = details.vehicle
    }

    clip: true
    isExitPage: true
    filteringSupported: true
    statusText: defaultStatusText()

    onEnabledChanged: {
        if (enabled)
            restartScanning()
        else
            DiscoveryService.abortScanning()
    }
    // Later, once the change of screen that brought the mode has been taken in.
    onApplicationProtocolChanged: Qt.callLater(_restartScanningWhenShown)
    onCountChanged: _discoveryNews()
    onCurrentFocusIndexChanged: Qt.callLater(function () {
        if (focusFrame.row)
            flickable.ensureVisible(focusFrame)
    })
    Component.onCompleted: {
        if (Navigator.currentScreen === screenId)
            _takeDetails(Navigator.currentScreenDetails)
        ensureScanning()
    }

    Navigator.onCurrentScreenChanged: {
        if (currentScreen === screenId)
            _takeDetails(details)
    }

    Keys.onPressed: {
        if (selectionBlocked)
            return
        switch (event.key) {
        case Qt.Key_Up:
            focusPreviousVehicle()
            break
        case Qt.Key_Down:
            focusNextVehicle()
            break
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Right:
        case Qt.Key_Space:
            _pick(_vehicleAt(currentFocusIndex), currentFocusIndex)
            break
        default:
            return
        }
        event.accepted = true
    }


    Connections {
        target: DiscoveryService
        function onStateChanged(currentState, previousState) {
            screen._discoveryNews()
            if (previousState === DiscoveryService.Disabled && currentState !== DiscoveryService.Disabled)
                screen.ensureScanning()
        }
        function onPairingSucceeded(device) {
            screen.vehiclePaired(device)
        }
        function onPairingFailed(device) {
            screen._cancelError()
            screen.errorToast = showToast(_(qsTr("Pairing failed\nIs the remote control still active?")),
                                          screen.requestPairingAction)
        }
        function onScanningFailed(errorString) {
            console.warn(screen.logging, errorString)
            screen._cancelError()
            screen.errorToast = showSnack(_(qsTr("The control unit search has failed")))
        }
        function onSupportedDriverMissing(message, externalDownloadUrl) {
            screen._driverUrl = externalDownloadUrl
            screen._cancelError()
            screen.errorToast = showToast(message, downloadDriverAction)
        }
    }

    Timer {
        id: discoveryQuietTimer
        interval: screen._discoveryQuietInterval
        running: true
        onTriggered: screen._discoveryQuiet = true
    }

    Action {
        id: downloadDriverAction
        text: _(qsTr("Download\nDriver"))
        color: interfaceStyle.retryActionColor
        enabled: screen._driverUrl.toString() !== ""
        onTriggered: Qt.openUrlExternally(screen._driverUrl)
    }

    Rectangle {
        id: demoNoticeBar
        objectName: "demoNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: dp(24)
        anchors.rightMargin: dp(16) + screen.scrollIndicatorPadding
        height: visible ? demoNoticeText.implicitHeight : 0
        visible: screen.demoNotice !== ""
        color: interfaceStyle.notifyStatusColor

        TextBase {
            id: demoNoticeText
            objectName: "demoNoticeText"
            width: parent.width
            padding: dp(12)
            wrapMode: Text.Wrap
            font.pixelSize: spr(14)
            color: interfaceStyle.notifyStatusTextColor
            text: screen.demoNotice
        }
    }

    DiscoveryStatus {
        id: discoveryStatus
        objectName: "discoveryStatus"
        anchors.fill: parent
        anchors.topMargin: demoNoticeBar.height
        anchors.bottomMargin: screen._statusMargin
        enabled: screen.count === 0
        animated: !screen._discoveryQuiet
        onClicked: {
            screen._discoveryNews()
            screen.ensureScanning()
        }
    }

    ValkornFlickable {
        id: flickable
        objectName: "vehicleFlickable"
        anchors.fill: parent
        anchors.topMargin: demoNoticeBar.height > 0 ? demoNoticeBar.height + dp(12) : 0
        contentWidth: width
        contentHeight: lists.height
        boundsBehavior: Flickable.DragOverBounds
        visible: screen.count > 0

        onDraggingChanged: {
            if (!dragging && -contentY > dp(60) && DiscoveryService.currentState !== DiscoveryService.Scanning)
                screen.ensureScanning()
        }

        Column {
            id: lists
            width: flickable.width
            spacing: knownList.count > 0 && unknownList.count > 0 ? spr(48) : 0

            VehicleList {
                id: knownList
                objectName: "knownVehicles"
                width: parent.width
                orientation: screen.orientation
                leftRowPadding: dp(24)
                rightRowPadding: dp(16) + screen.scrollIndicatorPadding
                enabled: !screen._connecting
                isCurrentlyConnecting: screen._connecting
                currentDeviceId: screen.selectedDeviceId()
                currentFocusIndex: screen.currentFocusIndex
                normalizedIndexOffset: 0
                selectionDelegate: screen.selectionDelegate
                model: VehicleListModel {
                    baseModel: DiscoveryService.vehicleModel
                    filterMode: VehicleListModel.KnownVehicles
                    applicationProtocols: screen.applicationProtocol
                    filterText: screen._filterText
                }
                onVehicleSelected: screen._pick(vehicle, knownList.indexOfDevice(vehicle.deviceId))
            }

            VehicleList {
                id: unknownList
                objectName: "unknownVehicles"
                width: parent.width
                orientation: screen.orientation
                leftRowPadding: dp(24)
                rightRowPadding: dp(16) + screen.scrollIndicatorPadding
                // Below the vehicles met before, the others step back, but their names and
                // details still read (4.5:1) in either style: a user picks among them too.
                rowOpacity: knownList.count > 0 ? 0.8 : 1
                enabled: !screen._connecting
                isCurrentlyConnecting: screen._connecting
                currentDeviceId: screen.selectedDeviceId()
                currentFocusIndex: screen.currentFocusIndex
                normalizedIndexOffset: knownList.count
                selectionDelegate: screen.selectionDelegate
                model: VehicleListModel {
                    baseModel: DiscoveryService.vehicleModel
                    filterMode: VehicleListModel.UnknownVehicles
                    applicationProtocols: screen.applicationProtocol
                    filterText: screen._filterText
                }
                onVehicleSelected: screen._pick(vehicle, knownList.count + unknownList.indexOfDevice(vehicle.deviceId))
            }
        }

        // Stands where the focused row is. The lists place their rows after the bindings
        // ran, so the place is asked again whenever the lists or the row move.
        Item {
            id: focusFrame
            readonly property Item row: screen.currentFocusItem
            readonly property point origin: bindingHint(knownList.y, unknownList.y, lists.height,
                                                        row ? row.y + row.height : 0)
                                            && row ? lists.mapFromItem(row, 0, 0) : Qt.point(0, 0)
            x: origin.x
            y: origin.y
            width: row ? row.width : 0
            height: row ? row.height : 0
        }

        FocusIndicator {
            objectName: "focusIndicator"
            target: screen
            visualTarget: focusFrame
            horizontalOffset: dp(6)
            visible: !!target && target.activeFocus && !!focusFrame.row
        }
    }

    ScrollIndicator {
        anchors.right: parent.right
        anchors.top: flickable.top
        anchors.bottom: parent.bottom
        flickable: flickable
        keyBindings: ScrollIndicatorBehavior.None
        visible: flickable.visible
    }

    ProgressIndicator {
        objectName: "scanProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen._statusMargin + dp(8)
        running: visible && !screen._discoveryQuiet
        visible: DiscoveryService.currentState === DiscoveryService.Scanning && !discoveryStatus.visible
    }
}
