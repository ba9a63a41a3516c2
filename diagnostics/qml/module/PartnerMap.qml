import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0
import "partners.js" as Partners

// The maker's partners near the user on a map; the error guide's failure screen leads here.
ApplicationScreen {
    id: screen

    // The map providers to try, best first; without any of them the first one installed.
    // Without an access token the map providers serve no tiles: the pins then stand on the
    // map's own background, drawn by the offline provider, and no outside server is asked.
    property var mapPlugins: _accessToken !== "" ? ["mapboxgl", "mapbox"] : ["itemsoverlay"]
    // Where the map stands while the position is unknown, and in demo mode: Munich.
    readonly property var defaultCoordinate: QtPositioning.coordinate(48.1374, 11.5755)
    readonly property bool demoMode: !!DtsClient.simulatedTruck
    readonly property var currentPosition: {
        const coordinate = positionSource.position.coordinate
        return !demoMode && coordinate.isValid ? coordinate : defaultCoordinate
    }
    // The selected partner's row in the partner list, which stays when the map moves.
    property int currentIndex: -1
    property bool zoomActionsVisible: false
    readonly property alias positionSource: positionSource
    readonly property Item map: mapLoader.item
    readonly property NearbyPartnerModel model: map ? map.nearbyModel : null
    readonly property int pinCount: map ? map.pinCount : 0
    readonly property real radius: map ? map.radius : 0
    readonly property real pinSize: dp(48)
    readonly property string _accessToken: typeof _mapboxToken !== "undefined" ? String(_mapboxToken) : ""

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.partnermap"
    }

    function distanceText(metres) {
        const distance = Partners.distance(metres)
        return _(qsTranslate("PartnerMap", distance.format)).arg(distance.value)
    }

    function showCurrentPosition() {
        currentIndex = -1
        positionSource.active = true
        if (!map)
            return
        map.center = currentPosition
        map.zoomLevel = 10
    }

    screenId: ScreenId.PartnerMap
    title: _(qsTr("Contact"))
    // Whether the map stands on the user's own position, not on the fixed one.
    readonly property bool positionKnown: !demoMode && positionSource.position.coordinate.isValid

    staticStatusText: true
    statusText: positionKnown
                ? _(qsTr("%n VALKORN partner(s)\nfound within a range of %1.", "", pinCount)).arg(distanceText(radius))
                : _(qsTr("Your position is not known here. The map shows\n%n VALKORN partner(s) within %1 of its centre.", "",
                         pinCount)).arg(distanceText(radius))
    clip: true

    floatingActions: [
        ValkornAction {
            objectName: "zoomInAction"
            text: "+"
            color: interfaceStyle.partnerMapZoomActionColor
            textColor: interfaceStyle.partnerMapZoomActionTextColor
            enabled: screen.zoomActionsVisible
            onTriggered: if (screen.map) screen.map.zoomLevel = Math.min(17, screen.map.zoomLevel + 1)
        },
        ValkornAction {
            objectName: "zoomOutAction"
            text: "-"
            color: interfaceStyle.partnerMapZoomActionColor
            textColor: interfaceStyle.partnerMapZoomActionTextColor
            enabled: screen.zoomActionsVisible
            onTriggered: if (screen.map) screen.map.zoomLevel = Math.max(7, screen.map.zoomLevel - 1)
        },
        ValkornAction {
            objectName: "positionAction"
            iconSource: asset("icons/buttonmap.png")
            iconSize: inch(0.23)
            color: interfaceStyle.partnerMapActionColor
            onTriggered: screen.showCurrentPosition()
        }
    ]

    // The map and the position wait for the first visit: a window that never shows the
    // screen asks for no position.
    function _openMap() {
        if (mapLoader.active)
            return
        mapLoader.active = true
        positionSource.active = true
    }

    onEnabledChanged: if (enabled) _openMap()
    Component.onCompleted: if (enabled) _openMap()

    onCurrentPositionChanged: {
        if (currentIndex < 0 && map)
            map.center = currentPosition
    }

    PositionSource {
        id: positionSource
        active: false
    }

    // Larger than the screen by a pin on every side, so that pins enter smoothly.
    Loader {
        id: mapLoader
        objectName: "mapLoader"
        active: false
        anchors.fill: parent
        anchors.margins: -screen.pinSize
        sourceComponent: mapComponent
    }

    ClickIndicator {
        id: ripple
        property int pendingRow: -1
        property var pendingCoordinate
        maximumRadius: inch(2)
        onAnimationFinished: {
            if (pendingRow < 0 || !screen.map)
                return
            screen.currentIndex = pendingRow
            screen.map.center = pendingCoordinate
            pendingRow = -1
        }
    }

    // The selected partner: who it is and how to reach it, which the pin does not tell.
    Rectangle {
        id: selectedPartner
        objectName: "selectedPartner"

        readonly property var partners: screen.map ? screen.map.partnerModel : null
        readonly property bool shown: screen.currentIndex >= 0 && !!partners
                                      && screen.currentIndex < partners.rowCount()

        function role(role) {
            return shown ? partners.data(partners.index(screen.currentIndex, 0), role) : undefined
        }

        function text(role) {
            const value = selectedPartner.role(role)
            return value === undefined || value === null ? "" : String(value)
        }

        visible: shown
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: spr(16)
        width: Math.min(spr(420), parent.width / 2)
        height: selectedDetails.implicitHeight + 2 * spr(16)
        radius: spr(4)
        color: interfaceStyle.partnerMapDrawerColor
        z: 1

        // Clicks on the panel stay off the map, which would clear the selection.
        MouseArea {
            anchors.fill: parent
        }

        // Made for a selected partner only: an empty one would name no category. Its height
        // is the details' own: a height given to a loader is forced on what it loads, and the
        // column then kept the height of its first row.
        Loader {
            id: selectedDetails
            x: spr(16)
            y: spr(16)
            width: parent.width - 2 * spr(16)
            active: selectedPartner.shown
            sourceComponent: PartnerDetails {
                objectName: "partnerDetails"
                width: selectedDetails.width
                name: selectedPartner.text(PartnerModel.NameRole)
                category: selectedPartner.text(PartnerModel.CategoryRole)
                street: selectedPartner.text(PartnerModel.StreetRole)
                zipCode: selectedPartner.text(PartnerModel.ZipCodeRole)
                city: selectedPartner.text(PartnerModel.CityRole)
                country: selectedPartner.text(PartnerModel.CountryRole)
                phoneNumber: selectedPartner.text(PartnerModel.PhoneNumberRole)
                faxNumber: selectedPartner.text(PartnerModel.FaxNumberRole)
                email: selectedPartner.text(PartnerModel.EmailRole)
                url: selectedPartner.text(PartnerModel.UrlRole)
                websiteName: selectedPartner.text(PartnerModel.WebsiteNameRole)
                distance: {
                    const metres = selectedPartner.role(PartnerModel.DistanceRole)
                    return typeof metres === "number" ? metres : -1
                }
            }
        }
    }

    Component {
        id: mapComponent

        Map {
            id: map
            objectName: "partnerMap"

            readonly property alias nearbyModel: nearby
            readonly property alias partnerModel: partners
            property int pinCount: 0
            property real radius: 0
            readonly property real pinScale: Math.min(Math.max(0.2, Math.pow(zoomLevel / 10, 2)), 1)

            function styleRank(style) {
                switch (style) {
                case MapType.CarNavigationMap: return 3
                case MapType.StreetMap: return 2
                case MapType.GrayStreetMap: return 1
                default: return 0
                }
            }

            // The highest rank wins, compared place by place; a tie keeps the earlier type.
            function chooseMapType() {
                let best = null
                let bestRank = []
                for (let i = 0; i < supportedMapTypes.length; ++i) {
                    const type = supportedMapTypes[i]
                    const rank = [styleRank(type.style), type.night === false ? 1 : 0, type.mobile ? 1 : 0]
                    let higher = best === null
                    for (let j = 0; !higher && j < rank.length && rank[j] >= bestRank[j]; ++j)
                        higher = rank[j] > bestRank[j]
                    if (higher) {
                        best = type
                        bestRank = rank
                    }
                }
                if (!best || best === activeMapType)
                    return
                activeMapType = best
                console.info(screen.logging, "Selected map type:", best.name)
            }

            function updateArea() {
                const region = visibleRegion
                if (!region || !region.isValid)
                    return
                const area = region.boundingGeoRectangle()
                nearby.area = area
                radius = area.topLeft.distanceTo(area.bottomRight) / 2
            }

            function countPins() {
                pinCount = nearby.rowCount()
            }

            plugin: Plugin {
                preferred: screen.mapPlugins
                // A fixed list, never a list bound anew: a language change evaluates every
                // binding again, and a plug-in given its parameters again starts over under a
                // map that still draws with its old engine. A plug-in waits for every parameter
                // to have a value, and an empty token counts as none: without a token its two
                // parameters go by a name no plug-in reads.
                parameters: [
                    PluginParameter {
                        name: screen._accessToken !== "" ? "mapbox.access_token" : "valkorn.no_access_token"
                        value: screen._accessToken !== "" ? screen._accessToken : "none"
                    },
                    PluginParameter {
                        name: screen._accessToken !== "" ? "mapboxgl.access_token" : "valkorn.no_access_token_gl"
                        value: screen._accessToken !== "" ? screen._accessToken : "none"
                    },
                    PluginParameter { name: "mapbox.mapping.highdpi_tiles"; value: true },
                    PluginParameter { name: "mapboxgl.mapping.use_fbo"; value: true },
                    PluginParameter { name: "useragent"; value: Qt.application.name + "/" + Qt.application.version }
                ]
            }
            minimumZoomLevel: 7
            maximumZoomLevel: 17
            zoomLevel: 10
            tilt: 15
            copyrightsVisible: false
            color: interfaceStyle.partnerMapColor

            Component.onCompleted: {
                center = screen.currentPosition
                chooseMapType()
            }
            onSupportedMapTypesChanged: chooseMapType()
            // The shown region follows from all of these; not every change of them announces it.
            onVisibleRegionChanged: Qt.callLater(updateArea)
            onWidthChanged: Qt.callLater(updateArea)
            onHeightChanged: Qt.callLater(updateArea)
            onCenterChanged: Qt.callLater(updateArea)
            onZoomLevelChanged: Qt.callLater(updateArea)
            onTiltChanged: Qt.callLater(updateArea)
            onMapReadyChanged: Qt.callLater(updateArea)

            gesture.onPanStarted: {
                screen.positionSource.active = false
                screen.currentIndex = -1
            }
            gesture.onFlickStarted: {
                screen.positionSource.active = false
                screen.currentIndex = -1
            }

            PartnerModel {
                id: partners
                center: screen.currentPosition
            }

            NearbyPartnerModel {
                id: nearby
                partnerModel: partners
                onRowsInserted: map.countPins()
                onRowsRemoved: map.countPins()
                onModelReset: map.countPins()
                onLayoutChanged: map.countPins()
            }

            TapHandler {
                onTapped: screen.currentIndex = -1
            }

            MapItemView {
                model: screen.enabled ? nearby : null
                delegate: MapQuickItem {
                    id: pinItem
                    readonly property int sourceRow: nearby.mapToSource(nearby.index(index, 0)).row
                    readonly property bool selected: sourceRow === screen.currentIndex

                    coordinate: model.coordinate
                    anchorPoint: pin.tip
                    z: selected ? 2 : 1
                    sourceItem: PartnerMapPin {
                        id: pin
                        objectName: "partnerPin"
                        readonly property string partnerName: model.name
                        readonly property int partnerRow: pinItem.sourceRow
                        category: model.category
                        selected: pinItem.selected
                        pinScale: map.pinScale * (selected ? 1 : 0.6)
                        onClicked: {
                            ripple.pendingRow = pinItem.sourceRow
                            ripple.pendingCoordinate = pinItem.coordinate
                            ripple.start(pin, Qt.point(pin.x + pin.tip.x, pin.y + pin.tip.y))
                        }
                    }
                }
            }

            MapQuickItem {
                objectName: "centerPin"
                coordinate: screen.currentPosition
                anchorPoint: Qt.point(centerPicture.width / 2, centerPicture.height / 2)
                z: 3
                sourceItem: ImageBase {
                    id: centerPicture
                    width: imageSize
                    height: imageSize
                    imageSize: inch(0.2)
                    source: asset("icons/mapcenter.png")
                }
            }
        }
    }
}
