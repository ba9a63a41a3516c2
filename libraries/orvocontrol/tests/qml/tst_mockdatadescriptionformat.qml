import QtQuick 2.15
import QtTest 1.15
import Valkorn.OrvoControl.DataDescriptionFormat 1.0
import Valkorn.OrvoControl.DataDescriptionFormat.Test 1.0

TestCase {
    id: testCase
    name: "MockDataDescriptionFormat"

    Component {
        id: mockComponent
        MockDataDescriptionFormat {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var order: []

    function createMock() {
        var mock = createTemporaryObject(mockComponent, testCase)
        order = []
        mock.inputChanged.connect(function() { order.push("input") })
        mock.dataChanged.connect(function() { order.push("data") })
        return mock
    }

    function test_newObjectIsEmpty() {
        var mock = createMock()
        compare(Object.keys(mock.input).length, 0)
        compare(mock.data, undefined)
    }

    function test_simpleValue() {
        var mock = createMock()
        mock.input = { "type": "uint16", "name": "U_WMS", "unit": "mV", "value": 123 }
        compare(mock.data.type, Type.SimpleType)
        compare(mock.data.name, "U_WMS")
        compare(mock.data.unit, "mV")
        compare(mock.data.value, 123)
        compare(order, ["input", "data"])

        mock.input = { "type": "uint16", "name": "U_WMS", "unit": "mV", "value": 123 }
        compare(order, ["input", "data"], "the same input again emits nothing")
    }

    function test_values_data() {
        return [
            { tag: "uint64 of 1.5", input: { "type": "uint64", "value": 1.5 }, value: 0 },
            { tag: "float of 1.5", input: { "type": "float", "value": 1.5 }, value: 1.5 },
            { tag: "bool without value", input: { "type": "bool" }, value: false },
            { tag: "bool of the number 1", input: { "type": "bool", "value": 1 }, value: false },
            { tag: "bool true", input: { "type": "bool", "value": true }, value: true },
        ]
    }

    function test_values(row) {
        var mock = createMock()
        mock.input = row.input
        compare(mock.data.type, Type.SimpleType)
        compare(mock.data.value, row.value)
    }

    function test_structAndTuple() {
        var mock = createMock()
        mock.input = { "type": "struct", "name": "Outer", "fields": [
            { "type": "tuple", "name": "Event", "fields": [
                { "type": "uint16", "name": "event_ID", "value": 7 },
                { "type": "uint40", "name": "Timestamp", "unit": "ms", "value": 1000 } ] },
            { "type": "double", "name": "Pressure", "unit": "bar", "value": 2.5 } ] }
        compare(mock.data.type, Type.Struct)
        compare(mock.data.name, "Outer")
        compare(mock.data.fields.length, 2)
        compare(mock.data.fields[0].type, Type.Tuple)
        compare(mock.data.fields[0].fields[1].name, "Timestamp")
        compare(mock.data.fields[0].fields[1].unit, "ms")
        compare(mock.data.fields[0].fields[1].value, 1000)
        compare(mock.data.fields[1].value, 2.5)
    }

    function test_tupleWithStructureFails() {
        var mock = createMock()
        mock.input = { "type": "uint8", "value": 1 }
        order = []
        ignoreWarning("Tuples can only contain simply types")
        mock.input = { "type": "tuple", "fields": [ { "type": "uint8", "value": 1 }, { "type": "struct", "fields": [] } ] }
        compare(mock.data, undefined)
        compare(order, ["input", "data"])
    }

    function test_unknownKindInsideStruct() {
        var mock = createMock()
        ignoreWarning("Unexpected type")
        mock.input = { "type": "struct", "name": "s", "fields": [ { "type": "int24", "value": 1 }, { "type": "bool", "value": true } ] }
        compare(mock.data.type, Type.Struct)
        compare(mock.data.fields.length, 2)
        compare(mock.data.fields[0], undefined)
        compare(mock.data.fields[1].value, true)
    }

    function test_inputWithoutType() {
        var mock = createMock()
        ignoreWarning("Unexpected type")
        mock.input = { "name": "nothing", "value": 3 }
        compare(mock.data, undefined)
        compare(order, ["input"])
    }

    function test_valueTypesAreNotCreatable() {
        var failed = false
        try {
            Qt.createQmlObject("import Valkorn.OrvoControl.DataDescriptionFormat 1.0; SimpleType {}", testCase)
        } catch (error) {
            failed = error.qmlErrors[0].message.indexOf("For enums and properties only") >= 0
        }
        verify(failed)
    }
}
