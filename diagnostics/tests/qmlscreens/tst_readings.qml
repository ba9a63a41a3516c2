import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.Diagnostics 1.0
import "contrast.js" as Contrast

// The readings' pages and the checklist over bodies of the test's own, filtered through the
// window's filter text.
TestCase {
    id: test
    name: "ReadingsAndChecklist"
    when: windowShown

    property var window: null
    property var model: null
    property var body: null

    function save(name) {
        grabImage(window.contentItem).save(screenshotFolder + "/readings-" + name + ".png")
    }

    function findAll(item, objectName, found) {
        found = found || []
        if (item.objectName === objectName && item.visible)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], objectName, found)
        return found
    }

    function show(screenId) {
        Navigator.selectScreen(screenId, {}, 0)
        tryCompare(Navigator, "currentScreen", screenId)
        tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
    }

    function page(name) {
        return findChild(window.readings, name)
    }

    function groupTitles(readingsPage) {
        return findAll(readingsPage, "sensorGroup").map(function (box) { return box.title })
    }

    function initTestCase() {
        model = Qt.createQmlObject(
            "import Valkorn.OrvoControl 1.0\n"
            + "VehicleModelBase {\n"
            + "  generalReadings: [\n"
            + "    SensorGroup { name: \"Power\"\n"
            + "      Sensor { id: battery; label: \"Battery\"; longLabel: \"Battery voltage\"; unit: \"V\"; value: 24.1; available: true; status: Status.Good }\n"
            + "      Sensor { label: \"Ignition\"; longLabel: \"Ignition on\"; value: true; valueText: \"on\"; available: true; status: Status.Good }\n"
            + "      Sensor { label: \"Current\"; longLabel: \"Pump current\"; unit: \"A\"; invalidValue: 65535; value: 65535; valueText: \"invalid\"; available: true }\n"
            + "    },\n"
            + "    SensorGroup { name: \"Hydraulics\"\n"
            + "      Sensor { label: \"Oil\"; longLabel: \"Oil pressure\"; unit: \"bar\"; value: 182; available: true; status: Status.Warning }\n"
            + "      Sensor { label: \"Spare\"; longLabel: \"Not fitted\"; value: 1; available: false }\n"
            + "      Sensor { label: \"Return\"; longLabel: \"Return pressure\"; unit: \"bar\"; available: true }\n"
            + "    }\n"
            + "  ]\n"
            + "  sensorReadings: [ SensorGroup { name: \"Inputs\"\n"
            + "      Sensor { key: \"S4\"; label: \"Leg\"; longLabel: \"Support leg out\"; value: false; valueText: \"off\"; available: true; status: Status.Good } } ]\n"
            + "}", test)
        verify(model, "readings body")
        const component = Qt.createComponent(fixtureFolder + "errorguide/TestBody.qml")
        verify(component.status === Component.Ready, component.errorString())
        body = component.createObject(test)
        verify(body, "test body")
    }

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window, "screens window")
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function cleanup() {
        tryVerify(function () { return !Navigator.transitionActive }, 3000)
        if (Navigator.currentScreenItem)
            tryCompare(Navigator.currentScreenItem, "opacity", 1, 3000)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    // Where a text's letters stand in the window, or the whole item.
    function lettersRect(item) {
        const scene = item.mapToItem(null, 0, 0, item.width, item.height)
        if (item.contentWidth === undefined)
            return scene
        const width = Math.min(item.contentWidth, item.width)
        const x = item.horizontalAlignment === Text.AlignRight ? scene.x + scene.width - width
                : item.horizontalAlignment === Text.AlignHCenter ? scene.x + (scene.width - width) / 2 : scene.x
        return Qt.rect(x, scene.y, width, Math.min(item.contentHeight, item.height))
    }

    // Where each line of the label starts, from an editor laid out as the label is (a label
    // does not tell): the character before each start is a blank.
    function verifyBreaksBetweenWords(label, what) {
        const layout = Qt.createQmlObject("import QtQuick 2.15; TextEdit { readOnly: true; visible: false }", label.parent)
        layout.font = label.font
        layout.wrapMode = label.wrapMode
        layout.width = label.width
        layout.text = label.text
        compare(layout.lineCount, label.lineCount, "the editor lays %1 out as the label".arg(what))
        const lineHeight = layout.contentHeight / layout.lineCount
        for (let line = 1; line < layout.lineCount; ++line) {
            const start = layout.positionAt(1, (line + 0.5) * lineHeight)
            compare(label.text.charAt(start - 1), " ", "%1 breaks inside a word at line %2: \"%3|%4\"".arg(what).arg(line + 1)
                    .arg(label.text.substring(0, start)).arg(label.text.substring(start)))
        }
        layout.destroy()
    }

    // The rows in a status colour read as drawn, in the program's text size and both styles:
    // their texts 4.5:1 and their status marks 3:1 on the glyphs, not only by their colours.
    function test_statusRowsReadAsDrawn() {
        const textScale = AssetProvider.textScale
        AssetProvider.textScale = 1.5
        try {
            const statusModel = Qt.createQmlObject(
                "import Valkorn.OrvoControl 1.0\nVehicleModelBase {\n"
                + "  generalReadings: [ SensorGroup { name: \"States\"\n"
                + "    Sensor { label: \"Stop\"; longLabel: \"Emergency stop\"; value: 1; valueText: \"switching on failed\"; available: true; status: Status.Failing }\n"
                + "    Sensor { label: \"Board\"; longLabel: \"Extension board\"; value: 0; valueText: \"not installed\"; available: true; status: Status.Warning }\n"
                + "    Sensor { label: \"Oil\"; longLabel: \"Oil level\"; value: 12; valueText: \"low\"; available: true; status: Status.Notify }\n"
                + "    Sensor { label: \"Read\"; longLabel: \"Last parametrization\"; value: 3; valueText: \"19.10.21\"; available: true; status: Status.Inactive }\n"
                + "  } ]\n}", test)
            window.readings.vehicleModel = statusModel
            show(ScreenId.Readings)
            const faults = []
            for (const style of ["dark", "bright"]) {
                SettingsService.interfaceStyleId = style
                tryVerify(function () { return Qt.colorEqual(window.color, window.interfaceStyle.windowBackgroundColor) }, 3000)
                // Faded in with the column they stand in.
                const opaque = function (item) {
                    for (; item; item = item.parent) {
                        if (item.opacity < 1)
                            return false
                    }
                    return true
                }
                tryVerify(function () {
                    const rows = findAll(page("internalStatus"), "readingRow")
                    return rows.length === 4 && rows.every(opaque)
                }, 3000)
                waitForRendering(window.contentItem)
                const image = grabImage(window.contentItem)
                const ground = window.interfaceStyle.windowBackgroundColor
                for (const row of findAll(page("internalStatus"), "readingRow")) {
                    const parts = [{name: "caption", item: findChild(row, "captionLabel"), least: 4.5}]
                    if (row.status >= Status.Notify)
                        parts.push({name: "value", item: row.valueItem, least: 4.5})
                    parts.push({name: "mark", item: findAll(row, "statusMark")[0], least: 3})
                    for (const part of parts) {
                        const shown = Contrast.drawnContrast(image, lettersRect(part.item), ground)
                        if (shown < part.least)
                            faults.push("%1, %2 of \"%3\": %4 < %5".arg(style).arg(part.name).arg(row.caption)
                                        .arg(shown.toFixed(2)).arg(part.least))
                    }
                }
                save("status-rows-" + style)
            }
            verify(faults.length === 0, "\n" + faults.join("\n"))
        } finally {
            AssetProvider.textScale = textScale
            SettingsService.interfaceStyleId = ""
        }
    }

    function test_withoutUnitNothingShows() {
        show(ScreenId.Readings)
        compare(groupTitles(page("internalStatus")), [])
        const fallback = findAll(page("internalStatus"), "noReadingsText")
        compare(fallback.length, 1)
        compare(fallback[0].text, "No sensor readings have been received yet.")
        show(ScreenId.DiagnosticsChecklist)
        compare(window.checklist.pageCount, 0)
        compare(findChild(window.checklist, "pageCounter").text, "<b>0</b>/0")
    }

    function test_filterHidesGroups_data() {
        return [
            {tag: "no filter", filter: "", internal: ["Power", "Hydraulics"], external: ["Inputs"]},
            {tag: "one group", filter: "oil", internal: ["Hydraulics"], external: []},
            {tag: "sensor key", filter: "S4.", internal: [], external: ["Inputs"]},
            {tag: "special characters match literally", filter: "(", internal: [], external: []},
        ]
    }

    function test_filterHidesGroups(data) {
        window.readings.vehicleModel = model
        show(ScreenId.Readings)
        window.filterBarText = data.filter
        tryVerify(function () { return String(groupTitles(page("internalStatus"))) === String(data.internal) }, 2000)
        tryVerify(function () { return String(groupTitles(page("externalStatus"))) === String(data.external) }, 2000)
        tryCompare(findChild(page("internalStatus"), "noReadingsText"), "opacity", data.internal.length === 0 ? 1 : 0, 2000)
        save("filter-" + data.tag.replace(/ /g, "-"))
    }

    function test_rowsShowUnitAndStatusShape() {
        window.readings.vehicleModel = model
        show(ScreenId.Readings)
        tryVerify(function () { return findAll(page("internalStatus"), "readingRow").length === 5 }, 2000)
        const rows = findAll(page("internalStatus"), "readingRow")
        const byCaption = {}
        rows.forEach(function (row) { byCaption[row.caption] = row })
        compare(byCaption["Battery voltage"].unit, " V")
        // The invalid value shows no unit.
        compare(byCaption["Pump current"].unit, " ")
        // Nor does a reading the unit has not given: "n/a bar" would read as a value.
        compare(byCaption["Return pressure"].unit, " ")
        compare(byCaption["Ignition on"].statusShape, LiquidValueRow.CircleShape)
        compare(byCaption["Oil pressure"].statusShape, LiquidValueRow.CrossShape)
        compare(byCaption["Battery voltage"].statusShape, LiquidValueRow.CheckmarkShape)
        verify(!byCaption["Not fitted"], "unavailable sensors are hidden")
        const external = findAll(page("externalStatus"), "readingRow")
        compare(external[0].sortKey, "S4.")
        tryCompare(findChild(page("internalStatus"), "noReadingsText"), "opacity", 0, 2000)
        tryCompare(findChild(page("externalStatus"), "noReadingsText"), "opacity", 0, 2000)
        save("pages")
    }

    // Long captions of the shipped bodies wrap between their words in the caption column,
    // and each value stays on its caption's first line, at the window's default size and
    // maximised.
    function test_captionsWrapBetweenWordsBesideTheirValues_data() {
        return [{tag: "default size", maximised: false}, {tag: "maximised", maximised: true}]
    }

    function test_captionsWrapBetweenWordsBesideTheirValues(data) {
        const labels = ["right telescope", "Power Take Off", "left side pressure sensor",
                        "Oil temperature of the hydraulic tank", "Engine speed"]
        let sensors = ""
        labels.forEach(function (label, i) {
            sensors += "Sensor { key: \"%1\"; label: \"%2\"; longLabel: \"%2\"; unit: \"%3\"; value: %4; available: true; status: Status.Good }\n"
                .arg(i + 1).arg(label).arg(i % 2 ? "bar" : "RPM").arg(i % 2 ? 182.5 : 2400)
        })
        const longModel = Qt.createQmlObject(
            "import Valkorn.OrvoControl 1.0\nVehicleModelBase {\n"
            + "  generalReadings: [ SensorGroup { name: \"Body\"\n" + sensors + "  } ]\n"
            + "  sensorReadings: [ SensorGroup { name: \"Inputs\"\n" + sensors + "  } ]\n}", test)
        if (data.maximised)
            window.showMaximized()
        window.readings.vehicleModel = longModel
        show(ScreenId.Readings)
        for (const name of ["internalStatus", "externalStatus"]) {
            tryVerify(function () { return findAll(page(name), "readingRow").length === labels.length }, 2000)
            const rows = findAll(page(name), "readingRow")
            for (const row of rows) {
                const caption = findChild(row, "captionLabel")
                const value = row.valueItem
                verify(caption && value, row.caption)
                verifyBreaksBetweenWords(caption, "\"%1\"".arg(row.caption))
                const captionTop = caption.mapToItem(null, 0, 0).y
                const valueTop = value.mapToItem(null, 0, 0).y
                verify(Math.abs(valueTop - captionTop) < 1,
                       "the value of \"%1\" stands %2 px below its caption".arg(row.caption).arg(valueTop - captionTop))
                verify(value.mapToItem(null, 0, 0).x >= caption.mapToItem(null, caption.width, 0).x,
                       "the value of \"%1\" stands beside its caption".arg(row.caption))
            }
        }
        save("long-captions-" + data.tag.replace(/ /g, "-"))
        if (data.maximised)
            window.showNormal()
        longModel.destroy()
    }

    // A narrow window squeezes values that the example never holds so wide: each stands whole
    // in its row, broken only between its words, beside its caption or below it.
    function test_valuesBreakOnlyBetweenWords_data() {
        return [{tag: "tyre size", value: "\"146/23\""}, {tag: "state", value: "\"nicht installiert\""},
                {tag: "vendor", value: "\"Renault Trucks\""}, {tag: "voltage", value: "20.3", unit: "V"},
                {tag: "largest count", value: "4294967295", unit: "min"}]
    }

    function test_valuesBreakOnlyBetweenWords(data) {
        const captions = ["Tyre size of the front axle", "Extension board", "Truck vendor", "Supply voltage", "Operating minutes"]
        let sensors = ""
        captions.forEach(function (caption, i) {
            sensors += "Sensor { key: \"%1\"; label: \"%2\"; longLabel: \"%2\"; unit: \"%3\"; value: %4; available: true; status: Status.Good }\n"
                .arg(i + 1).arg(caption).arg(data.unit || "").arg(data.value)
        })
        const narrowModel = Qt.createQmlObject(
            "import Valkorn.OrvoControl 1.0\nVehicleModelBase {\n"
            + "  generalReadings: [ SensorGroup { name: \"Body\"\n" + sensors + "  } ]\n"
            + "  sensorReadings: [ SensorGroup { name: \"Inputs\"\n" + sensors + "  } ]\n}", test)
        const size = Qt.size(window.width, window.height)
        // The readings' part of the smallest window, beside the side bar.
        window.width = 400
        window.height = 470
        try {
            window.readings.vehicleModel = narrowModel
            show(ScreenId.Readings)
            for (const name of ["internalStatus", "externalStatus"]) {
                tryVerify(function () { return findAll(page(name), "readingRow").length === captions.length }, 2000)
                tryVerify(function () { return !findChild(page(name), "noReadingsText").visible }, 2000)
                for (const row of findAll(page(name), "readingRow")) {
                    const value = row.valueItem
                    verifyBreaksBetweenWords(value, "the value of \"%1\"".arg(row.caption))
                    const letters = lettersRect(value)
                    const bounds = row.mapToItem(null, 0, 0, row.width, row.height)
                    verify(letters.x >= bounds.x - 0.5 && letters.x + letters.width <= bounds.x + bounds.width + 0.5,
                           "the value \"%1\" of \"%2\" runs out of its row: %3..%4 in %5..%6".arg(value.text).arg(row.caption)
                           .arg(letters.x).arg(letters.x + letters.width).arg(bounds.x).arg(bounds.x + bounds.width))
                    const caption = findChild(row, "captionLabel")
                    const captionRight = caption.mapToItem(null, caption.width, 0).x
                    verify(letters.x >= captionRight - 0.5 || value.mapToItem(null, 0, 0).y >= caption.mapToItem(null, 0, caption.height).y - 0.5,
                           "the value \"%1\" of \"%2\" stands over its caption".arg(value.text).arg(row.caption))
                }
            }
            save("narrow-values-" + data.tag.replace(/ /g, "-"))
        } finally {
            window.width = size.width
            window.height = size.height
            narrowModel.destroy()
        }
    }

    function test_checklistGoesRound() {
        window.checklist.vehicleModel = body
        show(ScreenId.DiagnosticsChecklist)
        compare(window.checklist.pageCount, 3)
        compare(findChild(window.checklist, "pageCounter").text, "<b>1</b>/3")
        save("checklist-1")
        tryVerify(function () { return window.buttonForFloatingAction(window.checklist.nextAction) !== null }, 3000)
        const button = window.buttonForFloatingAction(window.checklist.nextAction)
        tryVerify(function () { return button.opacity === 1 }, 3000)
        for (const expected of [2, 3, 1]) {
            mouseClick(button)
            tryCompare(window.checklist, "currentPage", expected, 2000)
        }
        compare(findChild(window.checklist, "pageCounter").text, "<b>1</b>/3")
    }

    // The trouble-code page: a row per code with the body's issue for it, filtered on the
    // row's text, and its own text when nothing is left.
    function test_troubleCodesPage_data() {
        return [
            {tag: "no filter", filter: "", codes: ["LTP B0467", "B0099"], issues: ["Valve undercurrent", ""]},
            {tag: "issue label", filter: "valve", codes: ["LTP B0467"], issues: ["Valve undercurrent"]},
            {tag: "code without an issue", filter: "b0099", codes: ["B0099"], issues: [""]},
            {tag: "nothing matches", filter: "brake", codes: [], issues: []},
        ]
    }

    function test_troubleCodesPage(data) {
        window.screensVisible = false
        const codes = Qt.createQmlObject("import QtQml.Models 2.15\nListModel {\n"
                                         + "  ListElement { active: true; module: 0; error: 467; errorCount: 3 }\n"
                                         + "  ListElement { active: false; module: -1; error: 99; errorCount: 1 }\n}", test)
        const errorsPage = window.create("ReadingsErrors { anchors.fill: parent; filterRegExp: filterBarRegExp }")
        errorsPage.vehicleModel = body
        errorsPage.model = codes
        window.filterBarText = data.filter
        compare(errorsPage.shownCount, data.codes.length)
        // Rows left out fade away.
        tryVerify(function () { return findAll(errorsPage, "troubleCodeRow").length === data.codes.length }, 2000)
        const rows = findAll(errorsPage, "troubleCodeRow")
        compare(rows.map(function (row) { return findChild(row, "troubleCode").text }), data.codes)
        compare(rows.map(function (row) { return findChild(row, "troubleCodeIssue").text }), data.issues)
        compare(findChild(errorsPage, "noTroubleCodesText").visible, data.codes.length === 0)
        save("trouble-codes-" + data.tag.replace(/ /g, "-"))
        errorsPage.destroy()
    }
}
