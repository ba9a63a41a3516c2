import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// How long the body has worked, and the counters a structure file names for its functions.
SensorGroup {
    property alias main1: mainCount1
    property alias main2: mainCount2
    property alias aux1: auxCount1
    property alias aux2: auxCount2
    property alias aux3: auxCount3
    property alias aux4: auxCount4
    property alias aux5: auxCount5
    property alias aux6: auxCount6

    function listsMessage(messages, message) {
        if (!messages)
            return false
        for (let i = 0; i < messages.length; ++i) {
            if (Number(messages[i]) === Number(message))
                return true
        }
        return false
    }

    // Orvo3 units report the hours from the firmware revision on that lists the message.
    readonly property bool shown: orvo2Connected || listsMessage(DtsClient.supportedMessages, MessageId.GetOperationalData)

    name: _(qsTr("Operating Hours"))
    available: shown

    Sensor {
        entryId: EntryId.OperatingMinutes
        unit: "h"
        valueText: typeof value === "number" ? minutesToHours(value) : ""
    }
    Sensor {
        entryId: EntryId.OperatingTimePTOActive
        available: shown && orvo3Connected
        unit: "h"
        valueText: typeof value === "number" ? minutesToHours(value) : ""
    }
    Sensor {
        entryId: EntryId.OperatingTimeEngineRunning
        available: shown && orvo3Connected
        unit: "h"
        valueText: typeof value === "number" ? minutesToHours(value) : ""
    }

    Sensor {
        id: mainCount1
        entryId: EntryId.OperatingMainCount1
        unit: "#"
    }
    Sensor {
        id: mainCount2
        entryId: EntryId.OperatingMainCount2
        available: false
        unit: "#"
    }
    Sensor {
        id: auxCount1
        entryId: EntryId.OperatingAuxCount1
        unit: "#"
    }
    Sensor {
        id: auxCount2
        entryId: EntryId.OperatingAuxCount2
        unit: "#"
    }
    Sensor {
        id: auxCount3
        entryId: EntryId.OperatingAuxCount3
        unit: "#"
    }
    Sensor {
        id: auxCount4
        entryId: EntryId.OperatingAuxCount4
        unit: "#"
    }
    Sensor {
        id: auxCount5
        entryId: EntryId.OperatingAuxCount5
        unit: "#"
    }
    Sensor {
        id: auxCount6
        entryId: EntryId.OperatingAuxCount6
        unit: "#"
    }
}
