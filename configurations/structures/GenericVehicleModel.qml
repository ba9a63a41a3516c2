import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The base of every body model: the truck's own readings, the body-type predicates, small
// status helpers, and the trouble codes any unit can report whatever its body.
VehicleModel {
    id: model

    property PowerPortSensor powerSupplySensor
    property Sensor oilPressureSensor1
    property Sensor oilPressureSensor2

    // Without the reading the unit's structure still tells the body, so that the ports of
    // its own wiring are read and not those of another body.
    readonly property int bodyType: readingOf(sensor("bodyType"), orvo3Connected ? DtsClient.structureBodyType : BodyType.NoBody)
    readonly property bool isRollOffTipper: bodyType === BodyType.HLQ || bodyType === BodyType.HLW
    readonly property bool isRollOffTipperFacelift: bodyType === BodyType.HLW
    readonly property bool isSkipHandler: bodyType === BodyType.SKX7_10 || bodyType === BodyType.SKX12_16
                                          || bodyType === BodyType.SKX12_16_Old
    readonly property bool isThreeWayTipper: bodyType === BodyType.TWX || bodyType === BodyType.TWX_VYQ
                                             || bodyType === BodyType.TWX_ZNT || bodyType === BodyType.BAVO
    readonly property bool isThreeWayTipperVYQ: bodyType === BodyType.TWX_VYQ
    readonly property bool isRearTipper: bodyType === BodyType.BAVO

    readonly property int connectedDeviceIds: connectedDevices.entry ? connectedDevices.entry.deviceIds : 0
    readonly property bool hasExtensionBoard: (connectedDeviceIds & ConnectedDevicesEntry.ExtensionBoard) !== 0
    readonly property bool hasCanModule1: (connectedDeviceIds & ConnectedDevicesEntry.CANModule1) !== 0
    readonly property bool hasCanModule2: (connectedDeviceIds & ConnectedDevicesEntry.CANModule2) !== 0
    readonly property bool hasCanModule3: (connectedDeviceIds & ConnectedDevicesEntry.CANModule3) !== 0

    readonly property bool orvo2Connected: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo2
    readonly property bool orvo3Connected: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3

    readonly property int svnRevision: readingOf(sensor("svnRevision"), 0)
    readonly property bool inclinationArmMounted: !!readingOf(sensor("inclinationArmMounted"), false)
    readonly property bool inclinationTelescopeMounted: !!readingOf(sensor("inclinationTelescopeMounted"), false)

    function sensor(key) {
        return sensors ? sensors[key] : undefined
    }

    function readingOf(sensor, fallback) {
        return sensor && sensor.value !== undefined && sensor.value !== null ? Number(sensor.value) : fallback
    }

    // Its arguments only tell the engine what a binding depends on.
    function bindingHint() {
        return true
    }

    function statusFromValue(sensor, minimum, maximum, value) {
        if (sensor && sensor.blocking)
            return Status.Failing
        if (value === undefined)
            value = sensor ? sensor.value : undefined
        if (!minimum && !maximum)
            return Status.Unknown
        // A reading the unit has not given is in no range, good or bad.
        if (value === undefined || value === null || (typeof value === "number" && isNaN(value)))
            return Status.Unknown
        if (value < minimum || value > maximum)
            return Status.Warning
        return Status.Good
    }

    function statusFromCurrent(sensor, minimum, maximum) {
        if (!sensor || !sensor.entry)
            return Status.Unknown
        return statusFromValue(sensor, minimum, maximum, sensor.entry.current)
    }

    // The pressure a transducer's counts stand for, in bar; none for an input that does not
    // give counts (one set up as a switch) or that lies more than a bar below the
    // transducer's zero (a cut cable or a dead sensor, not a pressure).
    function pressureFromCounts(counts, zeroCounts, countsPerBar) {
        if (typeof counts !== "number" || !isFinite(counts) || counts < zeroCounts - countsPerBar)
            return undefined
        return Math.max(0, (counts - zeroCounts) / countsPerBar)
    }

    function minutesToHours(minutes) {
        const rest = minutes % 60
        return Math.floor(minutes / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }

    Sensor {
        id: parkingBrake
        entryId: EntryId.TruckParkingBrake
        iconSource: asset("icons/iconbrake.png")
        longLabel: _(qsTr("Parking Brake"))
        label: _(qsTr("Brake"))
        value: entry !== undefined && entry !== null
        blocking: value === false
    }

    Sensor {
        id: gear
        entryId: EntryId.TruckGear
        iconSource: asset("icons/icongear.png")
        label: _(qsTr("Gear"))
        blocking: value !== -4
        valueText: {
            switch (value) {
            case 61: return _(qsTr("Neutral"))
            case 62: return _(qsTr("Parking"))
            case 63: return _(qsTr("Driving"))
            case 64: return _(qsTr("Reverse"))
            default: return _(qsTr("n/a"))
            }
        }
    }

    Sensor {
        id: connectedDevices
        entryId: EntryId.StateConnectedDevices
        label: _(qsTr("Boards"))
        longLabel: _(qsTr("Connected Boards"))
    }

    Sensor {
        id: inclinationArmMounted
        entryId: EntryId.InclinationArmMounted
    }

    Sensor {
        id: inclinationTelescopeMounted
        entryId: EntryId.InclinationTelescopeMounted
    }

    Sensor {
        id: svnRevision
        entryId: EntryId.VersionInfoSvnRevision
    }

    // The sensor supply output; every body refers to it.
    KnownIssue {
        id: hs4UnderCurrent
        dtcError: 467
        dtcModule: 0
        severity: 100
        description: _(qsTr("Sensor supply activated but no current (HS4)"))
    }

    // Severe hardware faults (1-35)
    KnownIssue {
        dtcError: 1
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog Reboot durchgeführt"))
    }
    KnownIssue {
        dtcError: 2
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - MEM_MANAGE_FAULT"))
    }
    KnownIssue {
        dtcError: 3
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - BUS_FAULT"))
    }
    KnownIssue {
        dtcError: 4
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - USAGE_FAULT"))
    }
    KnownIssue {
        dtcError: 5
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - HARD_FAULT"))
    }
    KnownIssue {
        dtcError: 32
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - I2C_REINIT_ERROR"))
    }
    KnownIssue {
        dtcError: 33
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - I2C_WRITE_FAILURE_ERROR"))
    }
    KnownIssue {
        dtcError: 34
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - I2C_READ_FAILURE_ERROR"))
    }
    KnownIssue {
        dtcError: 35
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR"))
    }

    // Severe program faults (128-144)
    KnownIssue {
        dtcError: 128
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_ADC"))
    }
    KnownIssue {
        dtcError: 129
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - ADC_DATA"))
    }
    KnownIssue {
        dtcError: 130
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_USART"))
    }
    KnownIssue {
        dtcError: 131
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_TIMER"))
    }
    KnownIssue {
        dtcError: 132
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_CAN"))
    }
    KnownIssue {
        dtcError: 133
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - CNFG_SENSOR"))
    }
    KnownIssue {
        dtcError: 134
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_IO"))
    }
    KnownIssue {
        dtcError: 135
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_COM"))
    }
    KnownIssue {
        dtcError: 136
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_J1939"))
    }
    KnownIssue {
        dtcError: 137
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_TRUCK_INTEGRATION"))
    }
    KnownIssue {
        dtcError: 138
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_DIAGNOSTICS"))
    }
    KnownIssue {
        dtcError: 139
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_EXTERNAL_CAN_MODULE"))
    }
    KnownIssue {
        dtcError: 140
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - INIT_APPL"))
    }
    KnownIssue {
        dtcError: 141
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - SENSOR_NOT_CONFIGURED"))
    }
    KnownIssue {
        dtcError: 142
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1"))
    }
    KnownIssue {
        dtcError: 143
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2"))
    }
    KnownIssue {
        dtcError: 144
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - MOTORBRIDGE_GENERAL"))
    }

    // Severe software faults (256-268)
    KnownIssue {
        dtcError: 256
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der Background Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 257
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der Button Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 258
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der COM Task Send hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 259
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der COM Task Receive hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 260
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der IO Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 261
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der USART Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 262
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der J1939 Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 263
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der Diagnose Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 264
        dtcModule: 0
        severity: 100
        description: _(qsTr("Watchdog der Applikation Task hat ausgelöst"))
    }
    KnownIssue {
        dtcError: 265
        dtcModule: 0
        severity: 100
        description: _(qsTr("Initialisieren des Bluetooth-Moduls fehlerhaft"))
    }
    KnownIssue {
        dtcError: 266
        dtcModule: 0
        severity: 100
        description: _(qsTr("I2C Check ist fehlgeschlagen"))
    }
    KnownIssue {
        dtcError: 267
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - STACK_OVERFLOW"))
    }
    KnownIssue {
        dtcError: 268
        dtcModule: 0
        severity: 100
        description: _(qsTr("Fataler Fehler - ASSERTION_HAPPENED"))
    }

    // Software faults of the interface layer (384-394)
    KnownIssue {
        dtcError: 384
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART1 Interrupt hat ein Fehler-Flag gesetzt"))
    }
    KnownIssue {
        dtcError: 385
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART2 Interrupt hat ein Fehler-Flag gesetzt"))
    }
    KnownIssue {
        dtcError: 386
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART Sendefehler wurde festgestellt"))
    }
    KnownIssue {
        dtcError: 387
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART Sende Queue ist voll"))
    }
    KnownIssue {
        dtcError: 388
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART Empfangsfehler festgestellt"))
    }
    KnownIssue {
        dtcError: 389
        dtcModule: 0
        severity: 100
        description: _(qsTr("USART Empfangs Queue ist voll"))
    }
    KnownIssue {
        dtcError: 390
        dtcModule: 0
        severity: 100
        description: _(qsTr("Button-Task: DST Overflow"))
    }
    KnownIssue {
        dtcError: 391
        dtcModule: 0
        severity: 100
        description: _(qsTr("Button-Task: SRC Overflow"))
    }
    KnownIssue {
        dtcError: 392
        dtcModule: 0
        severity: 100
        description: _(qsTr("DTC_SOFTWARE_API_UPD_SENSOR_CONFIG_FAILED"))
    }
    KnownIssue {
        dtcError: 393
        dtcModule: 0
        severity: 100
        description: _(qsTr("DTC_SOFTWARE_API_SENSOR_CONFIG"))
    }
    KnownIssue {
        dtcError: 394
        dtcModule: 0
        severity: 100
        description: _(qsTr("DTC_SOFTWARE_API_EMERGENCY_STOP_CURRENT_LIMIT_EXCEEDED"))
    }
}
