import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The firmware and hardware of the control unit or of its extension board, and whether the
// cloud knows newer firmware or parameters for it.
SensorGroup {
    property int entryId: EntryId.VersionInfoLTP

    readonly property int versionEntryId: entryId
    readonly property bool isControlUnit: entryId === EntryId.VersionInfoLTP
    readonly property var latestParameterSet: {
        const model = VehicleParameterService.parameterSetModel
        if (!model || model.equipmentId !== DtsClient.equipmentNumber || !model.latest.id)
            return undefined
        return model.latest
    }

    function latestFirmwareRevision() {
        const revision = Number(FirmwareUpdateService.latestRevisions[String(DeviceInfo.Orvo3ControlUnit)])
        return revision > 0 ? revision : 0
    }

    function firmwareStatus(versionText) {
        if (!isControlUnit || typeof versionText !== "string")
            return Status.Unknown
        const match = versionText.match(/\.REV\.(\d+)\./)
        if (!match)
            return Status.Unknown
        const revision = Number(match[1])
        const latest = latestFirmwareRevision()
        return revision > 0 && latest > 0 && revision < latest ? Status.Warning : Status.Unknown
    }

    function localTime(time) {
        return time.toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    function isTime(value) {
        return value instanceof Date && !isNaN(value.getTime())
    }

    name: {
        if (entryId === EntryId.VersionInfoLTP)
            return _(qsTr("Version Information (Control Unit)"))
        if (entryId === EntryId.VersionInfoZP)
            return _(qsTr("Version Information (Extension Board)"))
        return _(qsTr("Version Information"))
    }
    available: entryId !== EntryId.VersionInfoZP || hasExtensionBoard

    Sensor {
        id: firmwareVersion
        objectName: isControlUnit ? "firmwareVersion" : ""
        entryId: versionEntryId
        label: _(qsTr("Firmware Version"))
        value: typeof rawValue === "string" ? prettyVersionInfo(rawValue) : null
        status: firmwareStatus(rawValue)
    }

    Sensor {
        readonly property string options: typeof firmwareVersion.rawValue === "string"
                                          ? firmwareOptions(firmwareVersion.rawValue) : ""
        label: _(qsTr("Firmware Options"))
        value: options
        available: options !== ""
    }

    Sensor {
        readonly property string revision: typeof firmwareVersion.rawValue === "string"
                                           ? hardwareRevision(firmwareVersion.rawValue) : ""
        label: _(qsTr("Hardware Version"))
        value: revision
        available: revision !== ""
    }

    Sensor {
        entryId: EntryId.HardwareSerial
        available: orvo3Connected
    }
    Sensor {
        entryId: EntryId.SafetyMonitorVersionA
        available: orvo3Connected
    }
    Sensor {
        entryId: EntryId.SafetyMonitorVersionB
        available: orvo3Connected
    }

    Sensor {
        id: parameterizationTimestamp
        entryId: EntryId.ParameterizationTimestamp
        available: isControlUnit && orvo3Connected
        valueText: isTime(value) ? localTime(value) : qsTr("n/a")
        status: {
            if (!isTime(value) || !latestParameterSet || !isTime(latestParameterSet.timestamp))
                return Status.Inactive
            return latestParameterSet.timestamp > value ? Status.Warning : Status.Good
        }
    }

    KnownIssue {
        label: _(qsTr("Outdated Firmware"))
        description: _(qsTr("This control unit uses an outdated firmware.\n\nPlease update as soon as possible for maximum safety and best functionality."))
        sensors: [firmwareVersion]
        status: firmwareVersion.status
    }

    KnownIssue {
        label: _(qsTr("Outdated Parameters"))
        description: _(qsTr("Parameters for this control unit have been updated in the cloud on %1.\n\nPlease update as soon as possible for maximum safety and best functionality.")
                       .arg(latestParameterSet && isTime(latestParameterSet.timestamp)
                            ? localTime(latestParameterSet.timestamp) : ""))
        sensors: [parameterizationTimestamp]
        status: parameterizationTimestamp.status
    }
}
