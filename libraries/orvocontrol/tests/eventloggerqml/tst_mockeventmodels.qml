import QtQml.Models 2.15
import QtQuick 2.15
import QtTest 1.15
import Valkorn.OrvoControl.EventLogger 1.0
import Valkorn.OrvoControl.EventLogger.Test 1.0

TestCase {
    id: testCase
    name: "MockEventModels"

    // The mock models' default property "data" hides the model's data(): read rows through
    // a view's delegates, as screens do.
    Component {
        id: rowReader
        Instantiator {
            delegate: QtObject { property var roles: model }
        }
    }

    function rows(model) {
        var reader = rowReader.createObject(testCase, { model: model })
        var result = []
        for (var i = 0; i < reader.count; ++i) {
            var roles = reader.objectAt(i).roles
            var row = {}
            for (var name in roles)
                row[name] = roles[name]
            result.push(row)
        }
        reader.destroy()
        return result
    }

    MockEventModel {
        id: events

        MockEvent { id: stamped; eventId: 4900; timestamp: 1500.7; eventCounter: 2; data: "first" }
        // Declared before their definition: roles look definitions up when read.
        MockEventCategory { categoryId: 4900; categoryName: "EC_MOCK" }
        MockEventDefinition {
            eventId: 4900; categoryId: 4900; eventName: "EID_MOCK"; timestampType: TimestampType.Seconds
        }
        // The built-in database already has event 25; its own definition stays.
        MockEventDefinition { eventId: 25; eventName: "EID_NOT_USED" }
        MockEvent { eventId: 4900; timestamp: 1500; eventCounter: 2; data: "duplicate" }
        MockEvent { eventId: 25; timestamp: 3000; eventCounter: 1 }
        Item {}
    }

    MockHistoryEventModel {
        id: history
        equipmentNumber: "TRUCK-7"

        MockHistoryEvent {
            timestamp: 100; sourceEventId: 4900; sourceTimestamp: 7000
            sourceEventStatus: SourceEventStatus.Ready; sourceEventData: "payload"
        }
        MockHistoryEvent { timestamp: 50; sourceEventId: 25; sourceTimestamp: 7000 }
    }

    function test_eventModel() {
        compare(events.equipmentNumber, "MockTruck")
        compare(stamped.timestamp, 1500)
        var row = rows(events)
        compare(row.length, 2, "the event with an equal key is skipped")
        compare(row[0].eventId, 25)
        compare(row[0].eventName, "EID_ECU_FW_STARTUP")
        compare(row[1].eventName, "EID_MOCK")
        compare(row[1].categoryName, "EC_MOCK")
        compare(row[1].data, "first")
        compare(row[1].eventCounter, 2)
        compare(row[1].timestamp, 1)
        compare(row[1].timestampUnit, "s")
    }

    function test_historyModel() {
        compare(history.equipmentNumber, "TRUCK-7")
        var row = rows(history)
        compare(row.length, 2)
        compare(row[0].timestamp, 50)
        compare(row[0].sourceEventName, "EID_ECU_FW_STARTUP")
        compare(row[0].sourceEventStatus, SourceEventStatus.NotLoaded)
        compare(row[0].sourceTimestamp, 7000)
        compare(row[0].sourceTimestampUnit, "ms")
        compare(row[1].sourceEventStatus, SourceEventStatus.Ready)
        compare(row[1].sourceData, "payload")
        compare(row[1].sourceCategoryName, "EC_MOCK")
        compare(row[1].sourceTimestamp, 7)
    }

    // The declared definitions serve every model, also one created later.
    function test_definitionsServeLaterModels() {
        var model = Qt.createQmlObject('import Valkorn.OrvoControl.EventLogger.Test 1.0; '
                                       + 'MockEventModel { MockEvent { eventId: 4900 } }', testCase)
        compare(rows(model)[0].eventName, "EID_MOCK")
        model.destroy()
    }
}
