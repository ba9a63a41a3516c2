import QtQuick 2.15
import QtTest 1.2
import QtPositioning 5.15
import Valkorn.Mobile 1.0
import Valkorn.Diagnostics 1.0
import "contrast.js" as Contrast

// The partner map over the built-in partner list, drawn by the offline map provider: pins by
// category around the fixed and a reported position, selection, distances, and the partner
// list's contact actions, of which only web sites, calls and mails reach the desktop.
TestCase {
    id: test
    name: "PartnerMap"
    when: windowShown

    property var window: null
    readonly property var screen: window ? window.partnerMap : null
    // Munich, where the map stands while no position is known.
    readonly property var fixedPosition: QtPositioning.coordinate(48.1374, 11.5755)

    function save(name) {
        grabImage(window.contentItem).save(screenshotFolder + "/partnermap-" + name + ".png")
    }

    function findAll(item, predicate, found) {
        found = found || []
        if (predicate(item))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], predicate, found)
        return found
    }

    function pins() {
        return findAll(screen.map, function (item) { return item.objectName === "partnerPin" && item.visible })
    }

    function pinNames() {
        return pins().map(function (pin) { return pin.partnerName }).sort()
    }

    function pinNamed(name) {
        return pins().filter(function (pin) { return pin.partnerName === name })[0]
    }

    function actionButton(name) {
        return findAll(window.contentItem, function (item) {
            return item.action !== undefined && item.action !== null && item.action.objectName === name
        })[0]
    }

    // The status area slides a new text in.
    function waitForStatusText() {
        tryVerify(function () {
            return findAll(window.contentItem, function (item) {
                return item.text === screen.statusText && item.visible && item !== screen
            }).length > 0
        }, 3000, screen.statusText)
        wait(150)
    }

    function near(a, b) {
        return Math.abs(a.latitude - b.latitude) < 1e-4 && Math.abs(a.longitude - b.longitude) < 1e-4
    }

    function showMap() {
        Navigator.selectScreen(ScreenId.PartnerMap, {}, 0)
        tryCompare(Navigator, "currentScreen", ScreenId.PartnerMap)
        tryVerify(function () { return Navigator.currentScreenItem.opacity === 1 }, 3000)
        tryVerify(function () { return screen.map && screen.map.partnerModel.rowCount() === 10 }, 5000,
                  "the built-in list of ten partners")
        tryVerify(function () { return screen.pinCount > 0 && pins().length === screen.pinCount }, 5000,
                  "pins " + pins().length + " of " + screen.pinCount)
    }

    // The map's own wheel handling, one notch at a time until it stops at its limit.
    function zoomOutFully() {
        const map = screen.map
        for (let i = 0; i < 100 && map.zoomLevel > 7; ++i) {
            mouseWheel(map, map.width / 2, map.height / 2, 0, -120)
            wait(10)
        }
        compare(map.zoomLevel, 7)
    }

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window, "screens window")
        window.requestActivate()
        tryCompare(window, "active", true)
        desktop.takeOpenedLinks()
    }

    function cleanup() {
        tryVerify(function () { return !Navigator.transitionActive }, 3000)
        // The next window's map is then made when its screen is entered, as in the program.
        Navigator.selectScreen(ScreenId.Readings, {}, 0)
        tryVerify(function () { return !Navigator.transitionActive }, 3000)
        window.destroy()
        wait(0)
        window = null
    }

    function test_builtInListAroundTheFixedPosition() {
        showMap()
        verify(near(screen.currentPosition, fixedPosition), "no position known: the fixed one")
        verify(near(screen.map.center, fixedPosition))
        verify(near(findAll(screen.map, function (item) { return item.objectName === "centerPin" })[0].coordinate,
                    fixedPosition))

        // Zoom 10 around Munich: the one partner 9.2 km away.
        compare(screen.map.zoomLevel, 10)
        compare(pinNames(), ["Auflieger Service Sued KG"])
        verify(screen.radius > 30000 && screen.radius < 150000, "radius " + screen.radius)
        // No position of the user's own: the text does not claim the partners are near.
        compare(screen.statusText, "Your position is not known here. The map shows\n1 VALKORN partner within "
                + screen.distanceText(screen.radius) + " of its centre.")
        verify(/ km$/.test(screen.distanceText(screen.radius)))
        // The "+" and "-" actions stay hidden, the position action shows.
        verify(!actionButton("zoomInAction").visible)
        verify(!actionButton("zoomOutAction").visible)
        tryVerify(function () { const button = actionButton("positionAction"); return !!button && button.visible }, 3000,
                  "no position action")
        waitForStatusText()
        save("munich")

        // Further out the partners of Austria, Slovakia and France join, each pin in its category's colour.
        zoomOutFully()
        // The pins follow the zoom as it goes: wait for the farthest, not for the first.
        const everyPartner = ["Alpen Aufbauten GmbH", "Auflieger Service Sued KG", "Donau Truck Body s.r.o.",
                              "Moselle Equipements SARL"]
        tryVerify(function () { return everyPartner.every(function (name) { return pinNames().indexOf(name) >= 0 }) },
                  15000, "not every partner shown")
        compare(screen.pinCount, pins().length)
        verify(screen.statusText.indexOf("\n" + screen.pinCount + " VALKORN partner") > 0, screen.statusText)
        const colours = {
            "ServicePartner": window.interfaceStyle.servicePartnerColor,
            "SalesAndServicePartner": window.interfaceStyle.servicePartnerColor,
            "CooperationPartner": window.interfaceStyle.cooperationPartnerColor,
        }
        for (const pin of pins())
            compare(String(pin.categoryColor), String(colours[pin.category]), pin.partnerName)
        waitForStatusText()
        save("munich-zoom7")
    }

    function test_reportedPositionShowsPinsByCategory() {
        showMap()
        // Near Dresden: the cooperation partner there, the service partners further out.
        desktop.reportPosition(51.05, 13.74)
        tryVerify(function () { return near(screen.currentPosition, QtPositioning.coordinate(51.05, 13.74)) }, 5000)
        tryVerify(function () { return near(screen.map.center, screen.currentPosition) }, 3000)
        tryVerify(function () { return String(pinNames()) === "Elbe Hydraulik Werkstatt" }, 3000, String(pinNames()))
        compare(screen.statusText.indexOf("1 VALKORN partner\nfound within a range of "), 0, screen.statusText)
        zoomOutFully()
        tryVerify(function () { return pinNames().indexOf("Nordkipp Fahrzeugtechnik GmbH") >= 0 }, 3000, String(pinNames()))
        const colours = {
            "Elbe Hydraulik Werkstatt": window.interfaceStyle.cooperationPartnerColor,
            "Nordkipp Fahrzeugtechnik GmbH": window.interfaceStyle.servicePartnerColor,
            "Rheintal Nutzfahrzeuge AG": window.interfaceStyle.servicePartnerColor,
        }
        for (const name in colours) {
            const pin = pinNamed(name)
            verify(pin, name + " in " + pinNames())
            compare(String(pin.categoryColor), String(colours[name]), name)
            verify(!pin.premium)
        }
        waitForStatusText()
        save("dresden-zoom7")
    }

    function test_categories_data() {
        return [
            {tag: "maker", category: "VALKORN", colour: "valkornPartnerColor", caption: "", premium: false},
            {tag: "sales and cooperation", category: "Sales, Cooperation", colour: "cooperationPartnerColor",
             caption: "VALKORN Cooperation Partner", premium: false},
            {tag: "cooperation", category: "CooperationPartner", colour: "cooperationPartnerColor", caption: "", premium: false},
            {tag: "sales", category: "sales", colour: "salesPartnerColor", caption: "VALKORN Sales Partner", premium: false},
            {tag: "service", category: "ServicePartner", colour: "servicePartnerColor",
             caption: "VALKORN Service Partner", premium: false},
            {tag: "sales and service", category: "SalesAndServicePartner", colour: "servicePartnerColor", caption: "",
             premium: false},
            {tag: "unknown is a service partner", category: "Workshop", colour: "servicePartnerColor",
             caption: "VALKORN Service Partner", premium: false},
            {tag: "premium", category: "ServicePartner Premium", colour: "servicePartnerColor",
             caption: "VALKORN Service Partner", premium: true},
        ]
    }

    function test_categories(data) {
        const pin = window.create("PartnerMapPin { category: \"" + data.category + "\" }")
        compare(String(pin.categoryColor), String(window.interfaceStyle[data.colour]))
        compare(pin.premium, data.premium)
        compare(findChild(pin, "premiumPicture").visible, data.premium)
        const details = window.create("PartnerDetails { width: 400; category: \"" + data.category + "\" }")
        const caption = findChild(details, "partnerCategory")
        compare(caption.text, data.caption)
        compare(caption.visible, data.caption !== "")
    }

    function test_distanceTexts_data() {
        return [
            {tag: "metres", metres: 12.4, text: "12 m"},
            {tag: "metres round up", metres: 999.6, text: "1000 m"},
            {tag: "1 km is still metres", metres: 1000, text: "1000 m"},
            {tag: "one decimal above 1 km", metres: 1049, text: "1.0 km"},
            {tag: "one decimal", metres: 9214.97, text: "9.2 km"},
            {tag: "10 km has a decimal", metres: 10000, text: "10.0 km"},
            {tag: "whole kilometres above 10 km", metres: 10500, text: "11 km"},
            {tag: "no group separator", metres: 1234567, text: "1235 km"},
        ]
    }

    function test_distanceTexts(data) {
        compare(screen.distanceText(data.metres), data.text)
    }

    function test_pinSelectionAndPosition() {
        showMap()
        const map = screen.map
        const pin = pinNamed("Auflieger Service Sued KG")
        verify(pin)
        compare(pin.selected, false)
        compare(pin.pinScale, 0.6)
        const touch = findChild(pin, "pinTouchArea")
        mouseClick(touch, touch.width / 2, touch.height / 2)
        tryCompare(screen, "currentIndex", pin.partnerRow, 3000)
        tryVerify(function () { return pinNamed("Auflieger Service Sued KG").selected }, 3000)
        compare(pinNamed("Auflieger Service Sued KG").pinScale, 1)
        verify(near(map.center, QtPositioning.coordinate(48.2147, 11.6203)), "centred on the partner")
        // The selected partner is named, with the way to call it.
        const selected = findChild(screen, "selectedPartner")
        tryVerify(function () { return selected.visible }, 3000, "no panel of the selected partner")
        compare(findChild(selected, "partnerName").text, "Auflieger Service Sued KG")
        compare(findChild(selected, "partnerDistance").text, "9.2 km")
        verify(findChild(selected, "callAction").visible, "no telephone number")
        save("selected")

        // A new position leaves the map on the selected partner.
        desktop.reportPosition(48.15, 11.56)
        tryVerify(function () { return near(screen.currentPosition, QtPositioning.coordinate(48.15, 11.56)) }, 5000)
        verify(near(map.center, QtPositioning.coordinate(48.2147, 11.6203)))

        // A click on the map clears the selection.
        mouseClick(map, map.width / 4, map.height / 4)
        tryCompare(screen, "currentIndex", -1, 3000)
        verify(!selected.visible)

        // Dragging the map ends following the position.
        verify(screen.positionSource.active)
        // Held still before letting go, so that no flick carries the map on.
        mousePress(map, map.width / 2, map.height / 2)
        for (let step = 1; step <= 10; ++step)
            mouseMove(map, map.width / 2 + 20 * step, map.height / 2 + 10 * step, 10)
        mouseMove(map, map.width / 2 + 200, map.height / 2 + 100, 300)
        mouseRelease(map, map.width / 2 + 200, map.height / 2 + 100, Qt.LeftButton, Qt.NoModifier, 300)
        tryCompare(screen.positionSource, "active", false, 3000)
        verify(!near(map.center, screen.currentPosition))

        // The position action comes back to the position at the first zoom level.
        mouseWheel(map, map.width / 2, map.height / 2, 0, -120)
        tryVerify(function () { return map.zoomLevel < 10 }, 3000)
        const button = actionButton("positionAction")
        mouseClick(button, button.width / 2, button.height / 2)
        tryCompare(screen.positionSource, "active", true, 3000)
        tryVerify(function () { return near(map.center, screen.currentPosition) }, 3000)
        compare(map.zoomLevel, 10)
    }

    // The selected partner's card shows whole, with the way to call it, inside the screen
    // above the status area, in the program's first window and in a small one (the windows'
    // sizes less the side bar).
    function test_selectedPartnerShowsWhole_data() {
        return [{tag: "first window", width: 1076, height: 610}, {tag: "small window", width: 643, height: 470}]
    }

    function test_selectedPartnerShowsWhole(data) {
        window.width = data.width
        window.height = data.height
        showMap()
        const pin = pinNamed("Auflieger Service Sued KG")
        verify(pin)
        const touch = findChild(pin, "pinTouchArea")
        mouseClick(touch, touch.width / 2, touch.height / 2)
        const card = findChild(screen, "selectedPartner")
        tryVerify(function () { return card.visible }, 3000, "no card of the selected partner")
        const inScreen = function (item) { return item.mapToItem(screen, 0, 0, item.width, item.height) }
        const inside = function (inner, outer) {
            return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 && inner.x + inner.width <= outer.x + outer.width + 0.5
                    && inner.y + inner.height <= outer.y + outer.height + 0.5
        }
        const cardRect = inScreen(card)
        verify(inside(cardRect, Qt.rect(0, 0, screen.width, screen.height)),
               "the card " + cardRect + " runs out of the screen " + screen.width + "x" + screen.height)
        const call = findChild(card, "callAction")
        verify(call.visible && call.height > 0, "no telephone number")
        for (const name of ["partnerName", "partnerAddress", "partnerDistance", "callAction", "emailAction"]) {
            const item = findChild(card, name)
            if (!item.visible)
                continue
            verify(inside(inScreen(item), cardRect), name + " " + inScreen(item) + " lies outside the card " + cardRect)
        }
        compare(findChild(card, "partnerAddress").text, "Industriering 4\nDE-80939 Muenchen")
        waitForStatusText()
        save("selected-" + data.tag.replace(" ", "-"))
    }

    // The card's marks for calling, mailing and visiting stand out from the card by 3:1 as
    // drawn, in either look.
    function test_contactMarksStandOut() {
        showMap()
        const pin = pinNamed("Auflieger Service Sued KG")
        const touch = findChild(pin, "pinTouchArea")
        mouseClick(touch, touch.width / 2, touch.height / 2)
        const card = findChild(screen, "selectedPartner")
        tryVerify(function () { return card.visible }, 3000, "no card of the selected partner")
        const faults = []
        let judged = 0
        try {
            for (const style of ["dark", "bright"]) {
                SettingsService.interfaceStyleId = style
                tryVerify(function () { return Qt.colorEqual(window.color, window.interfaceStyle.windowBackgroundColor) }, 3000)
                waitForRendering(window.contentItem)
                const image = grabImage(window.contentItem)
                for (const name of ["callAction", "emailAction", "websiteAction"]) {
                    const action = findChild(card, name)
                    if (!action.visible)
                        continue
                    // The picture leads the action's row.
                    const mark = action.children[0].children[0]
                    const rect = mark.mapToItem(null, 0, 0, mark.width, mark.height)
                    // The card beside the mark, in its left padding.
                    const ground = image.pixel(rect.x - 4, rect.y + rect.height / 2)
                    const shown = Contrast.drawnContrast(image, rect, ground)
                    ++judged
                    if (shown < 3)
                        faults.push("%1, %2: %3 < 3".arg(style).arg(name).arg(shown.toFixed(2)))
                }
                save("contact-marks-" + style)
            }
        } finally {
            SettingsService.interfaceStyleId = ""
        }
        verify(judged >= 2, "no contact mark shown")
        verify(faults.length === 0, "\n" + faults.join("\n"))
    }

    function test_partnerListOpensTheWebSite() {
        showMap()
        const drawer = window.create("PartnerListDrawer { anchors.fill: parent; expanded: true }")
        drawer.model = screen.model
        tryVerify(function () { return findAll(drawer, function (item) { return item.objectName === "partnerDetails" }).length === 1 }, 3000)
        const details = findAll(drawer, function (item) { return item.objectName === "partnerDetails" })[0]
        compare(findChild(details, "partnerName").text, "Auflieger Service Sued KG")
        compare(findChild(details, "partnerDistance").text, "9.2 km")
        compare(findChild(details, "partnerAddress").text, "Industriering 4\nDE-80939 Muenchen")
        tryCompare(drawer, "relativePosition", 1, 3000)
        save("partner-list")
        const website = findChild(details, "websiteAction")
        tryVerify(function () { return website.y > 0 }, 2000)
        mouseClick(website, website.width / 2, website.height / 2)
        compare(desktop.takeOpenedLinks(), ["http://www.aufliegersued.example"])
    }

    function test_contactActionsOpenOnlyTheirSchemes_data() {
        return [
            {tag: "web site", action: "websiteAction", url: "http://www.nordkipp.example", opened: ["http://www.nordkipp.example"]},
            {tag: "secure web site", action: "websiteAction", url: "https://rheintal-nfz.example/service",
             opened: ["https://rheintal-nfz.example/service"]},
            {tag: "script as web site", action: "websiteAction", url: "javascript:alert(1)", opened: []},
            {tag: "local file as web site", action: "websiteAction", url: "file:///etc/passwd", opened: []},
            {tag: "other program as web site", action: "websiteAction", url: "ftp://files.example/", opened: []},
            {tag: "call", action: "callAction", phone: "+49 40 5550101", opened: ["tel:+49405550101"]},
            {tag: "call already a tel link", action: "callAction", phone: "tel:+4940555", opened: ["tel:+4940555"]},
            {tag: "call as text message", action: "callAction", phone: "sms:+4940555", opened: []},
            {tag: "mail", action: "emailAction", email: "service@nordkipp.example", opened: ["mailto:service@nordkipp.example"]},
            {tag: "mail with a smuggled attachment", action: "emailAction", email: "a@b.example?attach=/etc/passwd",
             opened: ["mailto:a@b.example%3Fattach=/etc/passwd"]},
            {tag: "mail as local file", action: "emailAction", email: "file:///etc/passwd", opened: []},
        ]
    }

    function test_contactActionsOpenOnlyTheirSchemes(data) {
        const details = window.create("PartnerDetails { width: 400; name: \"Partner\"; category: \"ServicePartner\"; websiteName: \"partner\" }")
        details.url = data.url || ""
        details.phoneNumber = data.phone || ""
        details.email = data.email || ""
        const action = findChild(details, data.action)
        verify(action.visible)
        // Below the name, once the column has laid the rows out.
        tryVerify(function () { return action.y > 0 }, 2000)
        mouseClick(action, action.width / 2, action.height / 2)
        compare(desktop.takeOpenedLinks(), data.opened)
        // A refused link says so.
        tryCompare(window, "hasToasts", data.opened.length === 0, 3000)
    }
}
