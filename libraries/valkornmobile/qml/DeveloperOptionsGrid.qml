import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.Cloud 1.0

// The developer options and diagnostic information; shown only in developer mode. Each
// row is a label cell and a control cell.
Grid {
    id: grid

    readonly property real labelWidth: width - spacing - itemWidth
    readonly property real itemWidth: switchMetrics.width
    property list<DeveloperOption> customOptions
    property int orientation: Qt.Vertical
    readonly property OpenGLInformation sceneGraphInfo: DeveloperService.describeOpenGLContext(grid)
    property var discoveryPlugins: ({})
    readonly property var discoveryPluginIds: Object.keys(discoveryPlugins || {})
    readonly property bool developerModeEnabled: DeveloperService.developerModeEnabled

    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property var _rows: {
        const rows = [{kind: "heading", text: _(qsTr("Developer Options")), control: "developerMode"}]
        const switches = [
            [_(qsTr("Offline Mode")), "offlineModeEnabled"],
            [_(qsTr("Store Cloud Responses")), "storeCloudResponses"],
            [_(qsTr("Show Measurement Grid")), "gridOverlayVisible"],
            [_(qsTr("Show CAN Monitor")), "canMonitorVisible"],
            [_(qsTr("Always show error guide")), "forceErrorGuideVisible"],
        ]
        for (const entry of switches)
            rows.push({kind: "label", text: entry[0], control: "switch", property: entry[1]})
        for (let i = 0; i < customOptions.length; ++i) {
            const option = customOptions[i]
            rows.push({kind: "label", text: option.label || _(qsTr("unknown option")), secondary: option.secondary,
                       control: "choices", option: option})
        }
        rows.push({kind: "label", text: _(qsTr("Crash reporting")), control: "crash"})
        rows.push({kind: "heading", text: _(qsTr("Simulated Device Profile"))})
        const profiles = DeveloperService.devicesProfiles
        for (let i = 0; i < profiles.length; ++i)
            rows.push({kind: "profile", profile: profiles[i]})
        rows.push({kind: "heading", text: _(qsTr("QtQuick Scene Graph Information"))})
        rows.push({kind: "sceneGraph"})
        for (const id of discoveryPluginIds) {
            const plugin = discoveryPlugins[id]
            rows.push({kind: "heading", text: (plugin && plugin.shortId !== undefined ? plugin.shortId : id) + " Discovery"})
            rows.push({kind: "plugin", plugin: plugin})
        }
        rows.push({kind: "heading", text: _(qsTr("OpenSSL Support"))})
        rows.push({kind: "ssl"})
        rows.push({kind: "heading", text: _(qsTr("Logging"))})
        rows.push({kind: "logging"})
        return rows
    }
    // Only a change of the names rebuilds the logging switches, so a switch is never
    // replaced while it reports its own toggle.
    property var _loggingNames: []

    function _updateLoggingNames() {
        if (!enabled)
            return
        const names = Object.keys(DeveloperService.debugCategories).filter(function (name) {
            return name.indexOf("valkorn.") >= 0
        }).sort()
        if (names.join("\n") !== _loggingNames.join("\n"))
            _loggingNames = names
    }

    function _pluginInfos(plugin) {
        const infos = []
        if (!plugin)
            return infos
        for (const key in plugin) {
            const value = plugin[key]
            if (key === "objectName" || key === "shortId" || typeof value === "function")
                continue
            infos.push({label: key, value: value})
        }
        return infos
    }

    function _text(value) {
        return value === undefined || value === null || String(value) === "" ? "n/a" : String(value)
    }

    onDeveloperModeEnabledChanged: {
        if (developerModeEnabled && enabled)
            showSnack(_(qsTr("Developer mode enabled!")))
    }
    onEnabledChanged: _updateLoggingNames()
    Component.onCompleted: _updateLoggingNames()

    Connections {
        target: DeveloperService
        function onDebugCategoriesChanged() { grid._updateLoggingNames() }
    }

    columns: 2
    spacing: spr(8)
    visible: developerModeEnabled

    ValkornSwitch { id: switchMetrics; visible: false }

    Repeater {
        model: grid._rows.length * 2

        Loader {
            readonly property var row: grid._rows[Math.floor(index / 2)]
            readonly property bool isLabelCell: index % 2 === 0

            sourceComponent: {
                if (!row)
                    return null
                if (isLabelCell) {
                    switch (row.kind) {
                    case "heading": return headingComponent
                    case "label": return labelComponent
                    case "profile": return profileComponent
                    case "sceneGraph": return sceneGraphComponent
                    case "plugin": return pluginComponent
                    case "ssl": return sslComponent
                    case "logging": return loggingComponent
                    }
                    return null
                }
                switch (row.control) {
                case "developerMode": return developerModeComponent
                case "switch": return propertySwitchComponent
                case "choices": return choicesComponent
                case "crash": return crashComponent
                }
                return emptyComponent
            }
        }
    }

    Component {
        id: emptyComponent
        // Positioners skip empty items: the cell keeps a height of one pixel.
        Item { width: grid.itemWidth; height: 1 }
    }

    Component {
        id: headingComponent
        DeveloperOptionsHeading { width: grid.labelWidth; leftPadding: spr(24); text: parent.row.text }
    }

    Component {
        id: labelComponent
        TextBase {
            width: grid.labelWidth
            leftPadding: parent.row.secondary ? spc(36) : spr(24)
            topPadding: spr(8)
            wrapMode: Text.Wrap
            font.weight: parent.row.secondary ? Font.Light : Font.Normal
            color: interfaceStyle.brightTextColor
            text: parent.row.text
        }
    }

    Component {
        id: developerModeComponent
        ValkornSwitch {
            objectName: "developerModeSwitch"
            requestChecked: DeveloperService.developerModeEnabled
            onToggled: {
                if (!checked)
                    DeveloperService.stopDeveloperMode()
            }
        }
    }

    Component {
        id: propertySwitchComponent
        ValkornSwitch {
            readonly property string property: parent.row.property
            objectName: property + "Switch"
            requestChecked: DeveloperService[property]
            onToggled: DeveloperService[property] = checked
        }
    }

    Component {
        id: crashComponent
        Item {
            width: grid.itemWidth
            height: crashButton.height

            // Wider than a switch: the button reaches into the label's row.
            PushButton {
                id: crashButton
                x: parent.width - width
                text: _(qsTr("Crash for testing"))
                onClicked: DeploymentService.triggerCrash()
            }
        }
    }

    Component {
        id: choicesComponent
        Item {
            width: grid.itemWidth
            height: pill.height

            // The pill reaches from the right edge into the space that its label leaves.
            Rectangle {
                id: pill
                readonly property DeveloperOption option: parent.parent.row.option
                readonly property real labelSpace: grid.labelWidth - spc(36) - spr(160)
                height: spr(30.4) + dpr(8)
                width: Math.min(spr(480) * Math.max(1, grid.customOptions.length), grid.itemWidth + labelSpace,
                                segments.naturalWidth + 2 * radius)
                x: parent.width - width
                radius: height / 2
                border.width: dpc(1)
                border.color: interfaceStyle.switchButtonBorderColor
                color: interfaceStyle.switchButtonColor
                clip: true

            Row {
                id: segments
                readonly property real naturalWidth: {
                    let sum = 0
                    for (let i = 0; i < choiceRepeater.count; ++i) {
                        const item = choiceRepeater.itemAt(i)
                        if (item)
                            sum += item.implicitWidth
                    }
                    return sum
                }
                anchors.fill: parent
                anchors.margins: dpc(1)
                Repeater {
                    id: choiceRepeater
                    model: pill.option ? pill.option.choices : []
                    Rectangle {
                        readonly property DeveloperOptionChoice choice: modelData
                        width: segments.width / Math.max(1, pill.option.choices.length)
                        height: segments.height
                        radius: height / 2
                        color: choice.isCurrent ? interfaceStyle.choiceSelectedColor : "transparent"
                        implicitWidth: Math.max(choiceLabel.implicitWidth, choiceHint.implicitWidth) + height

                        Column {
                            anchors.centerIn: parent
                            TextBase {
                                id: choiceLabel
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: spc(12.8)
                                color: choice.isCurrent ? interfaceStyle.choiceSelectedTextColor : interfaceStyle.choiceTextColor
                                text: choice.label
                            }
                            TextBase {
                                id: choiceHint
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: spc(9.6)
                                opacity: 0.8
                                visible: text.length > 0
                                color: choiceLabel.color
                                text: choice.hint
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: parent.choice.selected()
                        }
                    }
                }
            }
            }
        }
    }

    Component {
        id: profileComponent
        MouseArea {
            readonly property var profile: parent.row.profile
            readonly property bool current: profile.id === DeveloperService.currentDeviceProfile
            width: grid.labelWidth
            height: profileColumn.implicitHeight + spr(8)
            onClicked: DeveloperService.selectDeviceProfile(profile.id)

            Rectangle {
                anchors.fill: parent
                color: modifyAlpha(interfaceStyle.dialogSelectedColor, 0.2)
                visible: parent.current || parent.pressed
            }

            Column {
                id: profileColumn
                x: spr(24)
                y: spr(4)
                width: parent.width - x
                TextBase {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: interfaceStyle.brightTextColor
                    text: parent.parent.profile.description
                }
                TextLight {
                    readonly property var profile: parent.parent.profile
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: [profile.id, profile.pixelSize.width + "\u202f\u00d7\u202f" + profile.pixelSize.height,
                           profile.physicalSize + "\u202f\""].join(", ")
                }
            }
        }
    }

    component InfoGrid: Grid {
        id: infoGrid
        property var infos: []
        width: grid.labelWidth
        spacing: spr(8)
        topPadding: spr(8)
        leftPadding: columns < 2 ? dpr(24) : 0

        Repeater {
            model: infoGrid.infos.length * 2
            Row {
                readonly property var info: infoGrid.infos[Math.floor(index / 2)]
                readonly property bool isLabel: index % 2 === 0
                spacing: spr(8)
                TextBase {
                    leftPadding: parent.isLabel && infoGrid.columns > 1 ? spr(24) : 0
                    font.weight: parent.isLabel ? Font.Normal : Font.Light
                    color: parent.isLabel ? interfaceStyle.brightTextColor : interfaceStyle.textColor
                    text: parent.isLabel ? parent.info.label : grid._text(parent.info.value)
                }
                StatusCircle {
                    anchors.verticalCenter: parent.verticalCenter
                    status: parent.info.status !== undefined ? parent.info.status : Status.Unknown
                    visible: !parent.isLabel && status !== Status.Unknown
                }
            }
        }
    }

    Component {
        id: sceneGraphComponent
        InfoGrid {
            readonly property OpenGLInformation info: grid.sceneGraphInfo
            columns: grid._horizontal ? 4 : 1
            infos: [
                {label: _(qsTr("Scene Graph Backend:")), value: DeveloperService.sceneGraphBackend || _(qsTr("default (OpenGL)"))},
                {label: _(qsTr("OpenGL Renderer:")), value: info ? info.renderer : ""},
                {label: _(qsTr("OpenGL Vendor:")), value: info ? info.vendor : ""},
                {label: _(qsTr("OpenGL Version:")), value: info ? info.version : ""},
            ]
        }
    }

    Component {
        id: pluginComponent
        InfoGrid {
            columns: grid._horizontal ? 6 : 2
            infos: grid._pluginInfos(parent.row.plugin)
        }
    }

    Component {
        id: sslComponent
        InfoGrid {
            readonly property var ssl: DeveloperService.sslLibraryInfo || ({})
            columns: grid._horizontal ? 4 : 1
            infos: [
                {label: _(qsTr("Compile Time Version:")), value: ssl.buildVersion},
                {label: _(qsTr("Runtime Version:")), value: ssl.runtimeVersion,
                 status: ssl.isValid ? Status.Good : Status.Failing},
            ]
        }
    }

    Component {
        id: loggingComponent
        Grid {
            id: logging
            // Every label gets the same share of the row, so the last column stays inside it.
            readonly property real labelWidth: Math.max(0, (width - (columns - 1) * spacing) / (columns / 2)
                                                           - switchSize.width)
            width: grid.labelWidth
            columns: 2 * Math.max(1, Math.floor(grid.width / sp(320)))
            spacing: spc(3)

            ValkornSwitch { id: switchSize; height: spc(24); visible: false }

            Repeater {
                model: grid._loggingNames.length * 2
                Loader {
                    readonly property string name: grid._loggingNames[Math.floor(index / 2)] || ""
                    sourceComponent: index % 2 === 0 ? loggingLabel : loggingSwitch
                }
            }

            Component {
                id: loggingLabel
                TextLight {
                    width: logging.labelWidth
                    leftPadding: spc(36)
                    elide: Text.ElideMiddle
                    color: interfaceStyle.brightTextColor
                    text: parent.name.substring(parent.name.indexOf("valkorn.") + 8)
                }
            }

            Component {
                id: loggingSwitch
                ValkornSwitch {
                    readonly property string category: parent.name
                    objectName: "logging:" + category
                    height: spc(24)
                    requestChecked: !!DeveloperService.debugCategories[category]
                    onToggled: DeveloperService.enableDebugCategory(category, checked)
                }
            }
        }
    }
}
