import QtQuick 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// Proposes the working engine speeds for the oil pump from the body's factory parameters:
// the lowest speed that delivers the required oil and the highest that stays within the
// allowed oil and the pump's speed limit.
Dialog {
    id: dialog

    enum Advice { None, Downloading, DownloadFailed, LowerSpeedIncreased, UpperSpeedIncreased, UpperSpeedReduced }

    // The factory set as fetchParameters delivers it; null while none is loaded.
    property var model: null
    property int downloadAdvice: EngineSpeedAssistant.Advice.None
    // Why the download failed, as the service or the program tells it.
    property string downloadFailure: ""
    readonly property var computation: contentItem ? contentItem.computation : null
    readonly property int advice: Math.max(downloadAdvice, computation ? computation.advice : 0)
    readonly property bool applicable: !!contentItem && contentItem.inputsValid && !!computation
                                       && isFinite(computation.minimum) && isFinite(computation.maximum)
    readonly property var results: {
        const values = {}
        if (computation) {
            values[EntryId.ParameterCommonEngineSpeedWorkingSpeed] = computation.minimum
            values[EntryId.ParameterCommonEngineSpeedMaxWorkingSpeed] = computation.maximum
        }
        return values
    }
    readonly property alias applyAction: applyAction

    // Answers to an earlier call of showForVehicle are dropped.
    property int _request: 0

    readonly property LoggingCategory logging: LoggingCategory {
        name: "valkorn.qml.enginespeedassistant"
    }

    function showForVehicle(equipmentId) {
        const request = ++_request
        model = null
        if (contentItem)
            contentItem.fill()
        downloadFailure = ""
        downloadAdvice = EngineSpeedAssistant.Advice.Downloading
        const id = String(equipmentId === undefined || equipmentId === null ? "" : equipmentId).trim()
        // The service would never answer for these.
        if (id === "" || id === DtsClient.defaultEquipmentId()) {
            console.warn(logging, "No equipment id to download proposed parameters for")
            downloadFailure = _(qsTr("The control unit's equipment id has not been read."))
            downloadAdvice = EngineSpeedAssistant.Advice.DownloadFailed
            show("showForVehicle()")
            return
        }
        VehicleParameterService.fetchParameterHistory(id, function (answer) {
            if (request !== dialog._request)
                return
            dialog.show("showForVehicle()")
            const history = answer.history || []
            let factory = null
            for (let i = 0; i < history.length && !factory; ++i) {
                if (history[i].isFactoryDefault)
                    factory = history[i]
            }
            if (!factory) {
                console.warn(logging, "No factory parameters of %1: %2".arg(id).arg(answer.errorString || "none in the history"))
                dialog.downloadFailure = answer.errorString
                        || _(qsTr("VALKORN documents no factory parameter set for this vehicle."))
                dialog.downloadAdvice = EngineSpeedAssistant.Advice.DownloadFailed
                return
            }
            VehicleParameterService.fetchParameters(id, factory.id, function (result) {
                if (request !== dialog._request)
                    return
                if (result.errorCode || !result.parameters) {
                    console.warn(logging, "Could not fetch factory parameters of %1: %2".arg(id).arg(result.errorString))
                    dialog.downloadFailure = result.errorString || ""
                    dialog.downloadAdvice = EngineSpeedAssistant.Advice.DownloadFailed
                    return
                }
                dialog.downloadAdvice = EngineSpeedAssistant.Advice.None
                dialog.model = result
            })
        })
    }

    function adviceText(advice) {
        switch (advice) {
        case EngineSpeedAssistant.Advice.Downloading:
            return _(qsTr("Downloading proposed parameters from cloud."))
        case EngineSpeedAssistant.Advice.DownloadFailed: {
            const failed = _(qsTr("Could not download parameters from cloud."))
            return downloadFailure !== "" ? failed + "\n" + downloadFailure : failed
        }
        case EngineSpeedAssistant.Advice.LowerSpeedIncreased:
            return _(qsTr("The lower engine speed had to be increased to match the engine's minimum speed."))
        case EngineSpeedAssistant.Advice.UpperSpeedIncreased:
            return _(qsTr("The upper engine speed had to be increased to match the engine's minimum speed."))
        case EngineSpeedAssistant.Advice.UpperSpeedReduced:
            return _(qsTr("The upper engine speed had to be reduced to match the oil pump's speed limit."))
        }
        return ""
    }

    // Both results rounded down to whole 50s; the tolerance keeps a speed that is a whole 50
    // but computed as a hair less from dropping to the 50 below.
    function compute(ratio, minimumSpeed, flowRate, speedLimit, requiredOil, allowedOil) {
        const speedFor = function (volume) { return volume * 1000 / flowRate / ratio }
        const volumeFor = function (speed) { return speed * ratio * flowRate / 1000 }
        const roundDown = function (speed) { return Math.floor(speed / 50 + 1e-9) * 50 }
        let advice = EngineSpeedAssistant.Advice.None

        let minimum = roundDown(speedFor(requiredOil))
        if (minimum < minimumSpeed) {
            minimum = minimumSpeed
            advice = EngineSpeedAssistant.Advice.LowerSpeedIncreased
        }

        let maximum = speedFor(allowedOil)
        const pumpLimit = speedLimit / ratio
        if (maximum > pumpLimit) {
            maximum = pumpLimit
            advice = Math.max(advice, EngineSpeedAssistant.Advice.UpperSpeedReduced)
        }
        maximum = roundDown(maximum)
        if (maximum < minimumSpeed + 50) {
            maximum = minimumSpeed + 50
            advice = Math.max(advice, EngineSpeedAssistant.Advice.UpperSpeedIncreased)
        }
        return {minimum: minimum, maximum: maximum, advice: advice,
                minimumVolume: volumeFor(minimum), maximumVolume: volumeFor(maximum)}
    }

    title: _(qsTr("Compute engine speeds"))
    contentMargin: titleMargin

    actions: [
        Action {
            objectName: "cancelAction"
            text: _(qsTr("Cancel"))
            alwaysVisible: true
            onTriggered: dialog.cancel("Cancel")
        },
        Action {
            id: applyAction
            objectName: "applyAction"
            text: _(qsTr("Apply"))
            alwaysVisible: true
            enabled: dialog.applicable
            onTriggered: dialog.accept("Apply")
        }
    ]

    contentDelegate: FocusScope {
        id: content

        readonly property var fields: [ratioField, minimumSpeedField, flowRateField, speedLimitField,
                                       requiredOilField, allowedOilField]
        readonly property bool inputsValid: {
            for (let i = 0; i < fields.length; ++i) {
                if (!fields[i].valid)
                    return false
            }
            return true
        }
        // Nothing is computed from a refused input: its result would read as a proposal.
        readonly property var computation: inputsValid ? dialog.compute(ratioField.value, minimumSpeedField.value,
                                                                        flowRateField.value, speedLimitField.value,
                                                                        requiredOilField.value, allowedOilField.value)
                                                       : null
        // A result of the computation, or no number while there is none.
        function result(name) {
            return computation ? computation[name] : NaN
        }
        readonly property alias adviceLabel: adviceLabel

        // Numbers in the form of the language shown, as the parameter screen shows them; the
        // fields read them back.
        function format(value, decimals) {
            TranslationsModel.emptyString
            if (typeof value !== "number" || !isFinite(value))
                return _(qsTr("n/a"))
            return LocalNumbers.format(value, decimals)
        }

        // Why the first field that cannot be read is refused, with its label.
        readonly property string refusal: {
            for (let i = 0; i < fields.length; ++i) {
                if (!fields[i].valid)
                    return fields[i].label + " " + fields[i].reason
            }
            return ""
        }

        // From the factory set; a missing value and 0 take the default.
        function fill() {
            const parameters = dialog.model && dialog.model.parameters ? dialog.model.parameters : {}
            for (let i = 0; i < fields.length; ++i) {
                const field = fields[i]
                const entry = parameters[field.entryId]
                const data = entry ? entry.data : undefined
                const number = data === undefined || data === null || data === "" ? 0 : Number(data)
                field.setNumber(number === 0 ? field.defaultValue : number)
            }
        }

        Connections {
            target: dialog
            function onModelChanged() { content.fill() }
        }
        Component.onCompleted: fill()

        implicitWidth: groups.implicitWidth
        implicitHeight: groups.implicitHeight + refusalLabel.height + refusalLabel.anchors.topMargin
                        + adviceLabel.implicitHeight + spr(12)

        readonly property real labelWidth: spr(150)
        readonly property real fieldWidth: spr(64)
        readonly property real unitWidth: spr(36)

        component Heading: TextBase {
            bottomPadding: spr(4)
            font.bold: true
        }

        // Long labels wrap, so that two groups fit side by side.
        component Label: TextLight {
            width: content.labelWidth
            wrapMode: Text.Wrap
            font.pixelSize: spr(14)
            verticalAlignment: Text.AlignVCenter
        }

        component Unit: TextLight {
            width: content.unitWidth
            height: spr(16)
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: spr(13)
        }

        component FieldGrid: Grid {
            columns: 3
            columnSpacing: spr(8)
            rowSpacing: spr(6)
            verticalItemAlignment: Grid.AlignVCenter
        }

        component InputField: NumberField {
            property int entryId
            property real defaultValue
            // The label the user knows the field by, for the refusal.
            property string label
            // A text that reads as no number of the field's form is 0 and keeps the dialog
            // from being applied.
            readonly property bool isNumber: !isNaN(number)
            readonly property real value: isNumber ? number : 0

            width: content.fieldWidth
            horizontalAlignment: TextInput.AlignRight
            inactiveText: isNumber ? text : _(qsTr("n/a"))
            textColor: valid ? (dialogContext ? dialogContext.textColor : interfaceStyle.textColor)
                             : interfaceStyle.dialogFailingTextColor
        }

        component ResultText: TextBase {
            width: content.fieldWidth
            horizontalAlignment: Text.AlignRight
        }

        Grid {
            id: groups
            columns: 2
            columnSpacing: spr(24)
            rowSpacing: spr(14)

            Column {
                Heading { text: _(qsTr("Vehicle parameters")) }
                FieldGrid {
                    Label { text: _(qsTr("Gear ratio:")) }
                    InputField {
                        id: ratioField
                        objectName: "gearRatioField"
                        focus: true
                        entryId: EntryId.SapTransmissionRatio
                        defaultValue: 1.0
                        decimals: 3
                        label: _(qsTr("Gear ratio:"))
                        // The speeds are divided by the ratio: it must be above 0.
                        minimum: 0.001
                        maximum: 9.9
                        KeyNavigation.tab: minimumSpeedField
                    }
                    Item { width: content.unitWidth; height: 1 }

                    Label { text: _(qsTr("Minimum engine speed:")) }
                    InputField {
                        id: minimumSpeedField
                        objectName: "minimumEngineSpeedField"
                        entryId: EntryId.SapEngineMinimumRpm
                        defaultValue: 700
                        label: _(qsTr("Minimum engine speed:"))
                        minimum: 500
                        maximum: 9999
                        KeyNavigation.tab: flowRateField
                    }
                    Unit { text: _(qsTr("1/min")) }
                }
            }

            Column {
                Heading { text: _(qsTr("Oilpump parameters")) }
                FieldGrid {
                    Label { text: _(qsTr("Flow rate:")) }
                    InputField {
                        id: flowRateField
                        objectName: "flowRateField"
                        entryId: EntryId.SapPumpCapacity
                        defaultValue: 80
                        label: _(qsTr("Flow rate:"))
                        minimum: 1
                        maximum: 999
                        KeyNavigation.tab: speedLimitField
                    }
                    Unit { text: _(qsTr("l/min")) }

                    Label { text: _(qsTr("Speed limit:")) }
                    InputField {
                        id: speedLimitField
                        objectName: "speedLimitField"
                        entryId: EntryId.SapPumpMaximumRpm
                        defaultValue: 1500
                        label: _(qsTr("Speed limit:"))
                        minimum: 100
                        maximum: 9999
                        KeyNavigation.tab: ratioField
                    }
                    Unit { text: _(qsTr("1/min")) }
                }
            }

            Column {
                Heading { text: _(qsTr("Body parameters")) }
                FieldGrid {
                    Label { text: _(qsTr("Minimally required amount of oil:")) }
                    InputField {
                        id: requiredOilField
                        objectName: "requiredOilField"
                        entryId: EntryId.SapLowerOilLimit
                        defaultValue: 65
                        readOnly: true
                        focusVisible: false
                    }
                    Unit { text: _(qsTr("l")) }

                    Label { text: _(qsTr("Maximally allowed amount of oil:")) }
                    InputField {
                        id: allowedOilField
                        objectName: "allowedOilField"
                        entryId: EntryId.SapUpperOilLimit
                        defaultValue: 105
                        readOnly: true
                        focusVisible: false
                    }
                    Unit { text: _(qsTr("l")) }
                }
            }

            Column {
                Heading { text: _(qsTr("Results")) }
                FieldGrid {
                    Label { text: _(qsTr("Minimum engine speed:")); font.bold: true }
                    ResultText {
                        objectName: "minimumResult"
                        font.bold: true
                        text: content.format(content.result("minimum"), 0)
                    }
                    Unit { text: _(qsTr("1/min")) }

                    Label { text: _(qsTr("Resulting amount of oil:")) }
                    ResultText {
                        objectName: "minimumVolume"
                        text: content.format(content.result("minimumVolume"), 1)
                    }
                    Unit { text: _(qsTr("l")) }

                    Label { text: _(qsTr("Maximum engine speed:")); font.bold: true }
                    ResultText {
                        objectName: "maximumResult"
                        font.bold: true
                        text: content.format(content.result("maximum"), 0)
                    }
                    Unit { text: _(qsTr("1/min")) }

                    Label { text: _(qsTr("Resulting amount of oil:")) }
                    ResultText {
                        objectName: "maximumVolume"
                        text: content.format(content.result("maximumVolume"), 1)
                    }
                    Unit { text: _(qsTr("l")) }
                }
            }
        }

        TextBase {
            id: refusalLabel
            objectName: "refusalLabel"
            anchors.top: groups.bottom
            anchors.topMargin: visible ? spr(12) : 0
            width: parent.width
            height: visible ? implicitHeight : 0
            visible: text !== ""
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: interfaceStyle.dialogFailingTextColor
            text: content.refusal
        }

        TextBase {
            id: adviceLabel
            objectName: "adviceLabel"
            anchors.top: refusalLabel.bottom
            anchors.topMargin: spr(12)
            width: parent.width
            wrapMode: Text.Wrap
            color: interfaceStyle.notifyStatusTextColor
            text: dialog.adviceText(dialog.advice)
        }
    }
}
