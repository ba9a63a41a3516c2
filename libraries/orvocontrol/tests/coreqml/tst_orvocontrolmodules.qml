import QtQuick 2.15
import QtTest 1.15

TestCase {
    id: testCase
    name: "OrvoControlModules"

    function createFrom(imports, body) {
        return Qt.createQmlObject(imports + "\n" + body, testCase, "created.qml")
    }

    function creationError(imports, body) {
        try {
            var object = createFrom(imports, body)
            object.destroy()
        } catch (error) {
            return error.qmlErrors.map(function(e) { return e.message }).join("; ")
        }
        return ""
    }

    function test_start() {
        verify(start.first, "the first call starts the library")
        verify(start.second, "a second call succeeds")
        compare(start.pluginsAdded, 0, "a second call installs no plug-in")
        verify(start.plugins.indexOf("ValkornDevices::BluetoothDiscoveryPlugin") < 0,
               "no Bluetooth plug-in while QVV_BLUETOOTH_DISABLED is set")
        verify(start.plugins.indexOf("OrvoControl::KvaserDiscoveryPlugin") >= 0,
               "the CAN interfaces' plug-in, whatever the Bluetooth setting")
        verify(!start.lateCoreType, "the main module is closed")
        verify(start.lateProtocolType, "the protocol module stays open")
        verify(start.powerStatusOfTrue)
    }

    function test_moduleFolder() {
        verify(moduleFiles.indexOf("OrvoControlItem.qml") >= 0, moduleFiles)
        verify(moduleFiles.indexOf("VehicleModel.qml") >= 0, moduleFiles)
        for (let i = 0; i < moduleFiles.length; ++i) {
            const type = moduleFiles[i].replace(/\.qml$/, "")
            // Inside a Component the type is resolved but nothing is made.
            compare(creationError("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0",
                                  "QtObject { property Component c: Component { " + type + " {} } }"), "", type)
        }
    }

    function test_resourceTree() {
        verify(start.treeAtLoad, "registered when the library is loaded")
        verify(!start.treeAfterCleanup, "the tree is the one named orvocontrol")
        for (const path in treeFiles)
            verify(treeFiles[path], path)
    }

    function test_singletons_data() {
        return [
            { tag: "DtsClient", name: "DtsClient", property: "dataModel" },
            { tag: "EventLoggerService", name: "EventLoggerService", property: "objectName" },
            { tag: "ProfileService", name: "ProfileService", property: "roles" },
            { tag: "VehicleParameterService", name: "VehicleParameterService", property: "objectName" },
        ]
    }

    function test_singletons(row) {
        var object = createFrom("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0",
                                "QtObject { property var service: " + row.name + "; property var value: "
                                + row.name + "." + row.property + " }")
        verify(object.service !== null && object.service !== undefined, row.name)
        verify(object.value !== undefined, row.name + "." + row.property)
        object.destroy()
    }

    function test_creatable_data() {
        var core = "import Valkorn.OrvoControl 1.0"
        return [
            { tag: "Sensor", imports: core, body: "Sensor { label: 'x' }" },
            { tag: "SensorGroup", imports: core, body: "SensorGroup { name: 'g' }" },
            { tag: "KnownIssue", imports: core, body: "KnownIssue { label: 'k' }" },
            { tag: "BlockingCondition", imports: core, body: "BlockingCondition { description: 'd' }" },
            { tag: "Feature", imports: core, body: "Feature { label: 'f'; categories: Feature.Safety; Function { ManualTest { suggestions: Suggestion {} } } }" },
            { tag: "Function", imports: core, body: "Function { title: 't'; ManualTest { suggestions: Suggestion {} } }" },
            { tag: "Instructable", imports: core, body: "Instructable { title: 't'; instructions.text: 'x' }" },
            { tag: "Instructions", imports: core, body: "Instructions { text: 'x' }" },
            { tag: "ManualTest", imports: core, body: "ManualTest { positiveSuggestions: [Suggestion {}] }" },
            { tag: "SequenceControlStep", imports: core, body: "SequenceControlStep { isMandatory: true }" },
            { tag: "Suggestion", imports: core, body: "Suggestion { title: 'check valve!' }" },
            { tag: "ParameterGroup", imports: core, body: "ParameterGroup { title: 't' }" },
            { tag: "VehicleModelBase", imports: core, body: "VehicleModelBase { Sensor { label: 's' } }" },
            { tag: "DecodedCanSignalModel", imports: core, body: "DecodedCanSignalModel {}" },
            { tag: "FirmwareListModel", imports: core, body: "FirmwareListModel { target: 2 }" },
            { tag: "FilteredDecodedCanSignalModel", imports: core,
              body: "FilteredDecodedCanSignalModel { baseModel: DecodedCanSignalModel {} }" },
            { tag: "Demo.DtsEntry", imports: "import Valkorn.OrvoControl.Demo 1.0", body: "DtsEntry {}" },
            { tag: "Demo.DtcEntry", imports: "import Valkorn.OrvoControl.Demo 1.0", body: "DtcEntry {}" },
            { tag: "MockDataDescriptionFormat", imports: "import Valkorn.OrvoControl.DataDescriptionFormat.Test 1.0",
              body: "MockDataDescriptionFormat {}" },
            { tag: "Valkorn.Cloud", imports: "import QtQml 2.15\nimport Valkorn.Cloud 1.0",
              body: "QtObject { property var service: DeploymentService }" },
        ]
    }

    function test_creatable(row) {
        compare(creationError(row.imports, row.body), "")
    }

    function test_uncreatable_data() {
        var protocol = "import Valkorn.OrvoControl.Protocol 1.0"
        var core = "import Valkorn.OrvoControl 1.0"
        var enums = "For enums and properties only"
        return [
            { tag: "BodyType", imports: protocol, body: "BodyType {}", message: enums },
            { tag: "EntryId", imports: protocol, body: "EntryId {}", message: enums },
            { tag: "PowerPortUsage", imports: protocol, body: "PowerPortUsage {}", message: enums },
            { tag: "Status", imports: core, body: "Status {}", message: enums },
            { tag: "Parameter", imports: core, body: "Parameter {}", message: "Abstract base class" },
            { tag: "DtcListModel", imports: core, body: "DtcListModel {}", message: "See DiscoveryService.dtcList" },
            { tag: "SignalType", imports: core, body: "SignalType {}", message: enums },
            { tag: "CanMessageDecoder", imports: core, body: "CanMessageDecoder {}", message: "Abstract base class" },
            { tag: "Type", imports: "import Valkorn.OrvoControl.DataDescriptionFormat 1.0", body: "Type {}",
              message: enums },
        ]
    }

    function test_uncreatable(row) {
        var error = creationError(row.imports, row.body)
        verify(error.indexOf(row.message) >= 0, error)
    }

    function test_enumerations() {
        var object = createFrom("import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.OrvoControl.Protocol 1.0",
                                "QtObject { property var values: [EntryId.Sensor1, BodyType.HLQ, Sensor.Failing, "
                                + "Status.Warning, SensorGroup.SortByKey, PowerPortUsage.HighSide, SignalType.Integer] }")
        compare(object.values, [0x41031, 3, 5, 4, 1, 2, 2])
        object.destroy()
    }
}
