import QtQuick 2.15
import QtTest 1.15
import "qrc:/imports/Valkorn/OrvoControl/qml/vehicleselection.js" as Logic

// What the vehicle selection makes of firmware texts and of downloaded parameter texts.
TestCase {
    name: "VehicleSelectionLogic"

    readonly property var kinds: ({bluetoothProtocols: [2, 1], unknownStructure: 99})
    readonly property var parameters: ({
        0x101104: {title: "Working speed", idStr: "0x101104", displayValue: function (v) { return v + " rpm" }},
        0x101105: {title: "<img src=\"http://example.invalid/x.png\">Max & more", idStr: "0x101105 (<b>x</b>)",
                   displayValue: function (v) { return "<script>" + v }},
        0x101106: {title: "Mode %2", idStr: "0x101106", displayValue: function (v) { return v + "-2" }},
    })

    function parameterById(id) {
        return parameters[id] || null
    }

    function test_firmwareCurrency_data() {
        return [
            {tag: "revision 3 below latest 5", vehicle: {firmwareVersion: "ORVO3.REV.3.A", structureId: 4, transportProtocol: 4}, latest: 5, recent: false},
            {tag: "revision equal to latest", vehicle: {firmwareVersion: "ORVO3.REV.5.A", structureId: 4, transportProtocol: 4}, latest: 5, recent: true},
            {tag: "no latest known", vehicle: {firmwareVersion: "ORVO3.REV.3.A", structureId: 4, transportProtocol: 4}, latest: undefined, recent: true},
            {tag: "no revision in the text", vehicle: {firmwareVersion: "ECU_3.1", structureId: 4, transportProtocol: 4}, latest: 5, recent: true},
            {tag: "revision at the end without dot", vehicle: {firmwareVersion: "ORVO3.REV.3", structureId: 4, transportProtocol: 4}, latest: 5, recent: true},
            {tag: "first match counts", vehicle: {firmwareVersion: "X.REV.1100.REV.2.", structureId: 4, transportProtocol: 4}, latest: 1200, recent: false},
            {tag: "empty text, known body", vehicle: {firmwareVersion: "", structureId: 4, transportProtocol: 4}, latest: 5, recent: false},
            {tag: "empty text, unknown body", vehicle: {firmwareVersion: "", structureId: 99, transportProtocol: 4}, latest: 5, recent: true},
            {tag: "empty text, Bluetooth classic", vehicle: {firmwareVersion: "", structureId: 4, transportProtocol: 2}, latest: 5, recent: true},
            {tag: "empty text, Bluetooth low energy", vehicle: {firmwareVersion: "", structureId: 4, transportProtocol: 1}, latest: 5, recent: true},
        ]
    }

    function test_firmwareCurrency(data) {
        compare(Logic.hasRecentFirmware(data.vehicle, data.latest, kinds), data.recent)
    }

    function test_rejectedParametersStayText() {
        const warned = []
        const html = Logic.rejectedParametersText([0x101104, 0x101105, 0xABCDEF], parameterById, {
            header: "These parameters have been rejected:",
            unknown: "Unknown parameter 0x%1"
        }, function (id) { warned.push(id) })
        compare(html, "<p>These parameters have been rejected:</p><ul>\n"
                + "<li>Working speed (0x101104)</li>\n"
                + "<li>&lt;img src=&quot;http://example.invalid/x.png&quot;&gt;Max &amp; more (0x101105 (&lt;b&gt;x&lt;/b&gt;))</li>\n"
                + "<li>Unknown parameter 0xabcdef</li>\n"
                + "</ul>\n")
        compare(warned, [0xABCDEF])
    }

    function test_modifiedParametersStayText() {
        const html = Logic.modifiedParametersText([
            {readEntry: 0x101104, oldValue: 4000, newValue: 2500},
            {readEntry: 0x101105, oldValue: undefined, newValue: 7},
            {readEntry: 0x101106, oldValue: 4, newValue: 1},
            {readEntry: 0x42, oldValue: 1, newValue: 2},
        ], parameterById, {
            intro: "Some parameters have been modified to match known firmware limits.",
            verify: "<b>Please verify</b> the written parameters carefully for secure operation.",
            changed: "%1 was changed from %3 to %4 (%2)",
            unknown: "Unknown parameter 0x%1",
            undefinedValue: "undefined"
        }, function () {})
        compare(html, "<p>Some parameters have been modified to match known firmware limits.</p>"
                + "<p><b>Please verify</b> the written parameters carefully for secure operation.</p><ul>\n"
                + "<li>Working speed was changed from \"4000 rpm\" to \"2500 rpm\" (0x101104)</li>\n"
                + "<li>&lt;img src=&quot;http://example.invalid/x.png&quot;&gt;Max &amp; more was changed from "
                + "<i>undefined</i> to \"&lt;script&gt;7\" (0x101105 (&lt;b&gt;x&lt;/b&gt;))</li>\n"
                // A title holding a placeholder keeps it; a value like "4-2" is not quoted.
                + "<li>Mode %2 was changed from 4-2 to 1-2 (0x101106)</li>\n"
                + "<li>Unknown parameter 0x42</li>\n"
                + "</ul>\n")
    }

    function test_hintLabel() {
        compare(Logic.hintLabel("enter this code|as equipment id", true), "enter this code as equipment id")
        compare(Logic.hintLabel("enter this code|as equipment id", false), "enter this code\nas equipment id")
    }
}
