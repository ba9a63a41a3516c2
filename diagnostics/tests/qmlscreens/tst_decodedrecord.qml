import QtQuick 2.15
import QtTest 1.2
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl.DataDescriptionFormat 1.0
import Valkorn.OrvoControl.DataDescriptionFormat.Test 1.0

// The decoded-record view over records built from hand-written descriptions.
TestCase {
    id: test
    name: "DecodedRecordView"
    when: windowShown

    property var window: null
    property var view: null

    MockDataDescriptionFormat { id: decoder }

    function decode(input) {
        decoder.input = input
        return decoder.data
    }

    function save(name) {
        grabImage(window.contentItem).save(screenshotFolder + "/decodedrecord-" + name + ".png")
    }

    function texts(item, found) {
        found = found || []
        if (item.objectName === "labelText" && item.text !== "" && item.parent.visible && item.parent.opacity > 0)
            found.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            texts(item.children[i], found)
        return found
    }

    function labels(item, found) {
        found = found || []
        if (item.objectName === "structLabel")
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            labels(item.children[i], found)
        return found
    }

    readonly property var battery: ({"type": "uint16", "name": "Battery", "value": 24, "unit": "V"})
    readonly property var position: ({"type": "tuple", "name": "Position", "fields": [
        {"type": "int16", "name": "x", "value": 12, "unit": "mm"}, {"type": "bool", "name": "locked", "value": true}]})
    readonly property var record: ({"type": "struct", "name": "Event", "fields": [
        battery, position,
        {"type": "struct", "name": "Pump", "fields": [{"type": "uint8", "name": "Speed", "value": 3, "unit": "%"}]}]})

    function init() {
        const component = Qt.createComponent("ScreensWindow.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null, {"screensVisible": false})
        verify(window, "window")
        // Grabbing a window before it is shown crashes the renderer.
        window.requestActivate()
        tryCompare(window, "active", true)
        view = window.create("DataDescriptionFormatView { x: 20; y: 20 }")
        verify(view, "view")
    }

    function cleanup() {
        waitForRendering(window.contentItem)
        // Held until the deletion has run: a window nothing holds may be taken by the
        // garbage collector halfway through its own deletion, which crashes inside Qt.
        window.destroy()
        wait(0)
        window = null
    }

    function test_nodes_data() {
        return [
            {tag: "simple value", input: battery, vertical: ["Battery: 24 V"]},
            {tag: "tuple", input: position, vertical: ["Position x: 12 mm locked: true"],
             horizontal: ["Position\nx: 12 mm\nlocked: true"]},
            {tag: "empty tuple shows its name", input: {"type": "tuple", "name": "Nothing", "fields": []},
             vertical: ["Nothing"]},
            {tag: "structure, nested one folded", input: record,
             vertical: ["Event", "Battery: 24 V", "Position x: 12 mm locked: true", "Pump"]},
        ]
    }

    function test_nodes(data) {
        view.model = decode(data.input)
        verify(view.rootNode, "a node for the record")
        tryCompare(view, "implicitHeight", view.rootNode.implicitHeight)
        compare(texts(view), data.vertical)
        save(data.tag.replace(/[ ,]+/g, "-"))
        if (data.horizontal) {
            view.orientation = Qt.Horizontal
            compare(texts(view), data.horizontal)
        }
    }

    function test_nestedStructureUnfoldsOnClick() {
        view.model = decode(record)
        tryVerify(function () { return labels(view).length === 2 })
        const found = labels(view)
        const outer = found[0].text === "Event" ? found[0] : found[1]
        const pump = found[0].text === "Pump" ? found[0] : found[1]
        verify(!outer.expandable, "the root always shows its fields")
        verify(pump.expandable)
        const fields = findChild(pump.parent, "structFields")
        compare(fields.opacity, 0)
        mouseClick(pump)
        verify(pump.expanded)
        tryVerify(function () { return fields.opacity === 1 && fields.height === fields.implicitHeight }, 2000)
        compare(texts(fields), ["Speed: 3 %"])
        // The record's own field list makes room for it.
        const outerFields = findChild(outer.parent, "structFields")
        tryVerify(function () { return outerFields.height === outerFields.implicitHeight }, 2000)
        verify(outerFields.mapFromItem(fields, 0, fields.height).y <= outerFields.height, "unfolded fields inside the record")
        // Indented below its label.
        const speed = fields.mapToItem(pump, 0, 0)
        compare(speed.x, 10)
        compare(speed.y, pump.height)
        save("structure-unfolded")
        mouseClick(pump)
        tryCompare(fields, "opacity", 0, 2000)
    }

    function test_sameKindKeepsTheNode() {
        view.model = decode(battery)
        const node = view.rootNode
        view.model = decode({"type": "uint16", "name": "Battery", "value": 26, "unit": "V"})
        compare(view.rootNode, node)
        compare(texts(view), ["Battery: 26 V"])
        view.model = decode(position)
        verify(view.rootNode !== node, "a tuple gets a node of its own")
    }

    function test_unsupportedTypesShowNothing_data() {
        return [{tag: "array", type: Type.Array}, {tag: "vector", type: Type.Vector},
                {tag: "flags", type: Type.Flags}, {tag: "no model", type: -1}]
    }

    function test_unsupportedTypesShowNothing(data) {
        view.model = decode(battery)
        view.model = data.type < 0 ? null : {"type": data.type, "name": "List", "elements": []}
        compare(view.rootNode, null)
        compare(view.implicitWidth, 0)
        compare(view.implicitHeight, 0)
    }
}
