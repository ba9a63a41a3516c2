import QtQuick 2.15
import QtTest 1.15
import Valkorn.Test 1.0

TestCase {
    id: testCase
    name: "QmlRegistration"

    Panel { id: panel }

    Shelf {
        id: shelf
        items: [ Badge { id: first }, Badge { id: second; label: "two" } ]
    }

    function test_folderTypes() {
        compare(panel.badge.label, "inner")
        var badge = createTemporaryQmlObject("import Valkorn.Test 1.0; Badge {}", testCase)
        compare(badge.label, "badge")
    }

    function test_singletonIsTheService() {
        var before = Counter.count
        Counter.increment()
        compare(Counter.count, before + 1)
    }

    function test_listProperty() {
        compare(shelf.items.length, 2)
        compare(shelf.items[1].label, "two")
        var changes = shelf.changes
        shelf.items = []
        compare(shelf.items.length, 0)
        verify(shelf.changes > changes)
    }

    function test_qmlId() {
        compare(Counter.idOf(panel), "panel")
        compare(Counter.idOfNewObject(), "null")
    }

}
