import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Devices 1.0

// One list of vehicle rows: picture, labels, what identifies the vehicle, and its signal.
Column {
    id: list

    property VehicleListModel model: null
    readonly property alias count: rows.count
    readonly property var firstVehicle: bindingHint(rows.count, _changeId) && rows.count > 0 ? vehicleAt(0) : null

    property string currentDeviceId
    property bool isCurrentlyConnecting: false
    property int orientation: Qt.Vertical
    property real rowOpacity: 1
    property int currentFocusIndex: -1
    property int normalizedIndexOffset: 0
    property Component selectionDelegate: null

    property real topRowPadding: dp(12)
    property real leftRowPadding: dp(16)
    property real rightRowPadding: dp(16)
    property real bottomRowPadding: dp(12)
    property real cellSpacing: _horizontal ? dp(16) : dp(12)

    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property int _changeId: model && model.baseModel ? model.baseModel.changeId : 0
    // The entry role of the vehicle list, which carries every other role of a row.
    readonly property int _entryRole: 267
    readonly property var _transportIcons: ({
        [DeviceInfo.BluetoothLowEnergyProtocol]: "icons/protocol_bluetooth.png",
        [DeviceInfo.BluetoothClassicProtocol]: "icons/protocol_bluetooth.png",
        [DeviceInfo.CanBusProtocol]: "icons/protocol_canbus.png",
        [DeviceInfo.SerialPortProtocol]: "icons/protocol_serialport.png",
    })

    signal vehicleSelected(var vehicle)

    function normalizedIndex(index) {
        const normalized = index - normalizedIndexOffset
        return normalized >= 0 && normalized < rows.count ? normalized : -1
    }

    function vehicleAt(index) {
        if (!model || index < 0 || index >= model.rowCount())
            return null
        const entry = model.data(model.index(index, 0), _entryRole)
        return entry ? entry : null
    }

    function indexOfDevice(deviceId) {
        for (let i = 0; i < rows.count; ++i) {
            const vehicle = vehicleAt(i)
            if (vehicle && vehicle.deviceId === deviceId)
                return i
        }
        return -1
    }

    function currentFocusItem() {
        // Rows are re-created as the list changes, so a binding must ask again then.
        bindingHint(_changeId, rows.count, currentFocusIndex, normalizedIndexOffset)
        const index = normalizedIndex(currentFocusIndex)
        return index >= 0 ? rows.itemAt(index) : null
    }

    function currentSelectionItem() {
        bindingHint(_changeId, rows.count, currentDeviceId)
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row && row.selected)
                return row.selectionItem
        }
        return null
    }

    move: Transition {
        NumberAnimation { properties: "x,y"; duration: 800; easing.type: Easing.OutCubic }
    }

    Repeater {
        id: rows
        objectName: "rows"
        model: list.model

        delegate: MouseArea {
            id: row

            // Roles read through the delegate's model object, which follows data changes.
            readonly property int rowIndex: index
            readonly property var entry: model.entry
            readonly property string deviceId: model.deviceId
            readonly property string deviceName: model.deviceName || ""
            readonly property string equipmentNumber: model.equipmentNumber || ""
            readonly property string firmwareVersion: model.firmwareVersion || ""
            readonly property string structureLabel: model.structureLabel || ""
            readonly property string vendorLabel: model.vendorLabel || ""
            readonly property url imageSource: model.imageSource
            readonly property int signalStrength: model.signalStrength
            readonly property int transportProtocol: model.transportProtocol

            readonly property bool selected: list.currentDeviceId !== "" && deviceId === list.currentDeviceId
            readonly property bool focused: list.normalizedIndex(list.currentFocusIndex) === rowIndex
            readonly property Item selectionItem: selectionLoader.item
            readonly property string shownName: {
                const name = deviceName.trim()
                return /^NUMBER_PLATEE?$/.test(name) ? "" : name
            }
            readonly property string shownEquipmentNumber: {
                const number = equipmentNumber.trim()
                return number === "EQUIPMENT_ID" ? "" : number
            }
            readonly property string shownDeviceId: shownName === "" && shownEquipmentNumber === ""
                                                    && Qt.platform.os !== "ios" ? deviceId : ""
            readonly property var detailTexts: {
                const texts = [shownName, shownEquipmentNumber, shownDeviceId].filter(function (text) {
                    return text !== ""
                })
                if (texts.length === 0)
                    texts.push(_(qsTr("Unknown equipment number")))
                if (firmwareVersion !== "")
                    texts.push(list._horizontal ? _(qsTr("Firmware Revision %1")).arg(firmwareVersion) : firmwareVersion)
                return texts
            }
            // What the selection item tells about the row replaces the details; once it had
            // something to say, that stays while the item fades.
            property string selectionDetailText
            readonly property string _liveDetailText: selectionLoader.item && selectionLoader.item.detailText !== undefined
                                                      ? String(selectionLoader.item.detailText || "") : ""
            on_LiveDetailTextChanged: {
                if (_liveDetailText !== "")
                    selectionDetailText = _liveDetailText
            }
            onSelectedChanged: {
                if (!selected)
                    selectionDetailText = ""
            }

            readonly property color labelColor: selected ? interfaceStyle.listViewSelectedSignalColor : interfaceStyle.textColor
            readonly property real pictureWidth: Math.min(width * (list._horizontal ? 0.375 : 0.3),
                                                          dp(list._horizontal ? 150 : 120))

            width: list.width
            height: Math.max(picture.height, texts.height, strength.height) + list.topRowPadding + list.bottomRowPadding
            opacity: list.rowOpacity
            // The list keeps its order by signal or by last connection, and a new order gives
            // the rows other vehicles in place: a click takes the vehicle that its row showed
            // when it was pressed, as long as that one is still listed.
            property string _pressedDeviceId
            onPressed: _pressedDeviceId = deviceId
            onCanceled: _pressedDeviceId = ""
            onClicked: {
                clickIndicator.start(row, row.mapToItem(row.parent, mouse.x, mouse.y))
                const pressed = _pressedDeviceId === deviceId ? entry : list.vehicleAt(list.indexOfDevice(_pressedDeviceId))
                _pressedDeviceId = ""
                if (pressed && !selectionLoader.item)
                    list.vehicleSelected(pressed)
            }

            Rectangle {
                anchors.fill: parent
                color: row.selected ? interfaceStyle.listViewSelectedColor
                                    : row.focused ? modifyAlpha(interfaceStyle.listViewSelectedColor, 0.45) : "transparent"
                Behavior on color { ColorAnimation { duration: 150 } }
            }

            ClickIndicator {
                id: clickIndicator
            }

            ColorizedImage {
                id: picture
                objectName: "picture"
                x: list.leftRowPadding
                y: list.topRowPadding
                width: row.pictureWidth
                height: dp(80)
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectFit
                source: row.imageSource
                color: row.labelColor
            }

            Column {
                id: texts
                x: picture.x + picture.width + list.cellSpacing
                y: list.topRowPadding
                width: strength.x - list.cellSpacing - x
                spacing: dp(4)

                Item {
                    id: labels
                    readonly property bool sideBySide: structureText.x + structureText.implicitWidth + dp(8)
                                                       + vendorText.implicitWidth <= width
                    width: parent.width
                    height: sideBySide || !vendorText.visible ? structureText.height
                                                              : structureText.height + vendorText.height

                    ProgressIndicator {
                        id: progress
                        anchors.verticalCenter: structureText.verticalCenter
                        width: visible ? implicitWidth : 0
                        visible: list.isCurrentlyConnecting && row.selected
                        running: visible
                        color: row.labelColor
                    }

                    TextBase {
                        id: structureText
                        objectName: "structureLabel"
                        x: progress.visible ? progress.width + dp(4) : 0
                        width: Math.min(implicitWidth, parent.width - x)
                        elide: Text.ElideRight
                        font.pixelSize: spr(14)
                        textColor: row.labelColor
                        textFormat: Text.PlainText
                        text: row.structureLabel
                    }

                    // At its small size the light weight's strokes drew too pale to read on a
                    // selected row.
                    TextBase {
                        id: vendorText
                        objectName: "vendorLabel"
                        x: labels.sideBySide ? structureText.x + structureText.width + dp(8) : structureText.x
                        y: labels.sideBySide ? structureText.baselineOffset - baselineOffset : structureText.height
                        width: Math.min(implicitWidth, parent.width - x)
                        elide: Text.ElideRight
                        font.pixelSize: spr(11)
                        textColor: row.labelColor
                        textFormat: Text.PlainText
                        text: row.vendorLabel
                        visible: text !== ""
                    }
                }

                // Names, plates and ids come from the vehicles themselves: markup in them must
                // neither fetch a picture nor hide the text, so every label shows plain text.
                Flow {
                    id: details
                    objectName: "details"
                    readonly property var texts: row.selectionDetailText !== "" ? [row.selectionDetailText] : row.detailTexts
                    width: parent.width
                    spacing: dp(8)

                    // At the normal weight, as the vendor beside the name: the light
                    // weight's strokes at this size and paleness drew below 4.5:1.
                    Repeater {
                        model: details.texts
                        TextBase {
                            required property string modelData
                            objectName: "detailText"
                            font.pixelSize: spr(11)
                            textColor: interfaceStyle.brightTextColor
                            textFormat: Text.PlainText
                            text: modelData
                        }
                    }
                }

                Loader {
                    id: selectionLoader
                    width: parent.width
                    active: row.selected && !!list.selectionDelegate
                    sourceComponent: list.selectionDelegate
                    opacity: status === Loader.Ready ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 800 } }
                }
            }

            Item {
                id: strength
                objectName: "signal"
                readonly property var barHeights: [12.8, 22.4, 32, 41.6]
                readonly property bool hasBars: row.signalStrength >= 0
                x: row.width - list.rightRowPadding - width
                y: list.topRowPadding + (picture.height - height) / 2
                width: hasBars ? 4 * spr(8) + 3 * dp(3) : transportIcon.width
                height: hasBars ? spr(41.6) : transportIcon.height

                Repeater {
                    model: strength.hasBars ? 4 : 0
                    Rectangle {
                        required property int index
                        readonly property bool full: row.signalStrength > 25 * index
                        objectName: "bar"
                        x: index * (spr(8) + dp(3))
                        y: strength.height - height
                        width: spr(8)
                        height: spr(strength.barHeights[index])
                        color: row.selected ? interfaceStyle.listViewSelectedSignalColor
                                            : interfaceStyle.listViewUnselectedSignalColor
                        opacity: full ? 1 : 0.2
                    }
                }

                ColorizedImage {
                    id: transportIcon
                    objectName: "transportIcon"
                    readonly property string path: list._transportIcons[row.transportProtocol] || ""
                    width: spr(32)
                    height: spr(32)
                    sourceSize: Qt.size(width, height)
                    visible: !strength.hasBars && path !== ""
                    source: visible ? asset(path) : ""
                    color: row.labelColor
                }
            }
        }
    }
}
