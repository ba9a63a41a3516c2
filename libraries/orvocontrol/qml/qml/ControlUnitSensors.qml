import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The control unit itself: body and truck, its boards and the devices connected to it, the
// safety monitors and the issues their status words report. Structure files may add
// sensors of their own.
SensorGroup {
    name: _(qsTr("Control Unit"))

    function hasDevice(bits) {
        return (connectedDeviceIds & bits) !== 0
    }

    function installedText(installed) {
        return installed ? qsTr("installed") : qsTr("not installed")
    }

    function canDeviceText(connected) {
        return connected ? qsTr("via CAN") : qsTr("not connected")
    }

    function remoteControlText(bits) {
        const links = []
        if (bits & ConnectedDevicesEntry.RemoteControlBluetooth)
            links.push(qsTr("Bluetooth"))
        if (bits & ConnectedDevicesEntry.RemoteControlCan)
            links.push(qsTr("CAN"))
        return links.length > 0 ? qsTr("via %1").arg(links.join(", ")) : qsTr("not connected")
    }

    // 0 is a quiet monitor, the lowest four bits only tell of emergency stops.
    function safetyMonitorStatus(word) {
        if (typeof word !== "number")
            return Status.Unknown
        if (word === 0)
            return Status.Good
        return (word & ~0xf) !== 0 ? Status.Failing : Status.Warning
    }

    function safetyMonitorText(word) {
        if (typeof word !== "number")
            return ""
        const digits = (word >>> 0).toString(16)
        return "0x" + "00000000".slice(digits.length) + digits
    }

    Sensor {
        id: bodyType
        entryId: EntryId.BodyType
        available: orvo3Connected
    }

    Sensor {
        id: truckType
        property string vendorName: typeof value === "number" ? VehicleService.vendorName(value) : ""
        entryId: EntryId.StateTruckType
        valueText: {
            if (vendorName !== "")
                return vendorName.replace("|", " ")
            return value !== undefined && value !== null ? qsTr("Unknown Type %1").arg(value) : missingValueText()
        }
        status: vendorName !== "" ? Status.Good : Status.Unknown
    }

    Sensor {
        label: _(qsTr("Extension Board"))
        available: orvo2Connected
        value: ({installed: hasExtensionBoard})
        valueText: installedText(hasExtensionBoard)
        status: hasExtensionBoard ? Status.Good : Status.Warning
    }

    Sensor {
        key: "C1"
        label: _(qsTr("CAN I/O Module 1"))
        available: orvo2Connected
        value: ({installed: hasCanModule1})
        valueText: installedText(hasCanModule1)
        status: hasCanModule1 ? Status.Good : Status.Warning
    }

    Sensor {
        key: "C2"
        label: _(qsTr("CAN I/O Module 2"))
        available: orvo2Connected
        value: ({installed: hasCanModule2})
        valueText: installedText(hasCanModule2)
        status: hasCanModule2 ? Status.Good : Status.Warning
    }

    Sensor {
        key: "C3"
        label: _(qsTr("CAN I/O Module 3"))
        available: orvo2Connected
        value: ({installed: hasCanModule3})
        valueText: installedText(hasCanModule3)
        status: hasCanModule3 ? Status.Good : Status.Warning
    }

    Sensor {
        id: powerTakeOff
        entryId: EntryId.TruckPowerTakeOff
        iconSource: asset("icons/iconpowertakeoff.png")
        longLabel: _(qsTr("Power Take Off"))
        label: _(qsTr("PTO"))
        blocking: value === false
        status: blocking ? Status.Warning : Status.Good
    }

    Sensor {
        id: emergencyState
        entryId: EntryId.EmergencyState
        available: orvo3Connected && !isThreeWayTipper
    }

    Sensor {
        entryId: EntryId.FlashStateBluetoothAddressSelf
        available: orvo3Connected && svnRevision >= 466
    }

    Sensor {
        entryId: EntryId.FlashStateBluetoothAddressPeer
        available: orvo3Connected && svnRevision >= 466
        status: value !== undefined && value !== null ? Status.Good : Status.Inactive
    }

    Sensor {
        readonly property int links: connectedDeviceIds & (ConnectedDevicesEntry.RemoteControlBluetooth
                                                            | ConnectedDevicesEntry.RemoteControlCan)
        label: _(qsTr("Remote Control"))
        available: orvo3Connected
        value: ({connected: links})
        valueText: remoteControlText(links)
        status: links !== 0 ? Status.Good : Status.Inactive
    }

    Sensor {
        label: _(qsTr("Operating device"))
        available: orvo3Connected
        valueText: canDeviceText(hasDevice(ConnectedDevicesEntry.CanController))
        status: hasDevice(ConnectedDevicesEntry.CanController) ? Status.Good : Status.Inactive
    }

    Sensor {
        label: _(qsTr("Joystick"))
        available: orvo3Connected
        valueText: canDeviceText(hasDevice(ConnectedDevicesEntry.CanJoystick))
        status: hasDevice(ConnectedDevicesEntry.CanJoystick) ? Status.Good : Status.Inactive
    }

    Sensor {
        label: _(qsTr("CAN Panel"))
        available: orvo3Connected && hasDevice(ConnectedDevicesEntry.CanPanel)
        valueText: qsTr("connected")
        status: Status.Good
    }

    Sensor {
        label: _(qsTr("Micro SPS"))
        available: orvo3Connected && hasDevice(ConnectedDevicesEntry.MicroSPS)
        valueText: qsTr("connected")
        status: Status.Good
    }

    Sensor {
        label: _(qsTr("Skiphandler on HLW"))
        available: orvo3Connected && hasDevice(ConnectedDevicesEntry.SkiphandlerOnHLW)
        valueText: qsTr("connected")
        status: Status.Good
    }

    Sensor {
        id: safetyStatusA
        entryId: EntryId.SafetyStatusA
        available: orvo3Connected
        valueText: safetyMonitorText(value)
        status: safetyMonitorStatus(value)
    }

    Sensor {
        id: safetyStatusB
        entryId: EntryId.SafetyStatusB
        available: orvo3Connected
        valueText: safetyMonitorText(value)
        status: safetyMonitorStatus(value)
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EmergencyStopIsActiveUnitA
        label: _(qsTr("Emerg.\u2009stop from safety monitor A"))
        description: _(qsTr("Safety monitor A is currently in the emergency stop state. This unit's safety switch has been turned off, and blocks most of the body's operations now. Please inspect the other reported errors to identify the reason for this emergency state."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EmergencyStopIsActiveUnitB
        label: _(qsTr("Emerg.\u2009stop from safety monitor B"))
        description: _(qsTr("Safety monitor B is currently in the emergency stop state. This unit's safety switch has been turned off, and blocks most of the body's operations now. Please inspect the other reported errors to identify the reason for this emergency state."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EmergencyStopWasActiveUnitA
        severity: 4
        label: _(qsTr("Prev.\u2009emerg.\u2009stop from safety monitor A"))
        description: _(qsTr("Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EmergencyStopWasActiveUnitB
        severity: 4
        label: _(qsTr("Prev.\u2009emerg.\u2009stop from safety monitor B"))
        description: _(qsTr("Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.BtToRcTimeout
        label: _(qsTr("Bluetooth communication error"))
        description: _(qsTr("The safety monitor has not observed any Bluetooth messages for 180 ms. This indicates a communication problem between control unit and remote control."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanToRcMultipleIds
        label: _(qsTr("Remote control conflict on CAN"))
        description: _(qsTr("The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanRcTimeoutBtNio
        label: _(qsTr("Generic communication error"))
        description: _(qsTr("The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanRcIncorrectPacketCounter
        label: _(qsTr("CAN synchronization error"))
        description: _(qsTr("The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanEcpMultipleIds
        label: _(qsTr("CAN Control conflict"))
        description: _(qsTr("The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanEcpTimeoutWithDriveCommand
        label: _(qsTr("CAN Control timeout"))
        description: _(qsTr("The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanEcpStartWithDriveCommand
        label: _(qsTr("CAN Control sequence error"))
        description: _(qsTr("The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanBtRcEcpNoDevice
        label: _(qsTr("No control device found"))
        description: _(qsTr("The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.CanBtRcEcpMultipleDriveCommands
        label: _(qsTr("Conflicting operations"))
        description: _(qsTr("The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SpiTimeout
        label: _(qsTr("ECU timeout"))
        description: _(qsTr("The safety monitor did not receive any messages from the ECU for at least 150 ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SpiIncorrectCommand
        label: _(qsTr("ECU protocol error"))
        description: _(qsTr("The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SpiIncorrectPacketCounter
        label: _(qsTr("ECU sequence error"))
        description: _(qsTr("The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SpiRecEmergencyStopFromSpi
        label: _(qsTr("Emergency stop from ECU"))
        description: _(qsTr("The safety monitor has received an emergency stop from ECU."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SafetySafetyCommunicationTimeout
        label: _(qsTr("Safety monitor timeout"))
        description: _(qsTr("The control unit has not received any messages from the safety monitor for 60 ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.Voltage5VIncorrect
        label: _(qsTr("5\u202fV supply out of range"))
        description: _(qsTr("The safety monitor has measured an incorrect voltage on the internal 5\u202fV supply line. Please contact VALKORN for further assistance."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.Voltage3V3Incorrect
        label: _(qsTr("3.3\u202fV supply out of range"))
        description: _(qsTr("The safety monitor has measured an incorrect voltage on the internal 3.3\u202fV supply line. Please contact VALKORN for further assistance."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.Voltage13V5Incorrect
        label: _(qsTr("13.5\u202fV supply out of range"))
        description: _(qsTr("The safety monitor has measured an incorrect voltage on the internal 13.5\u202fV supply line. Please contact VALKORN for further assistance."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.TemperatureOutOfRange
        label: _(qsTr("Bad temperature"))
        description: _(qsTr("The safety monitor has measured a temperature that is outside the permitted range."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SafetySwitchError
        label: _(qsTr("Safety switch error"))
        description: _(qsTr("The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.WatchdogHasSlammed
        label: _(qsTr("Watchdog triggered"))
        description: _(qsTr("The safety monitor's watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EmergencyStopActivated
        label: _(qsTr("Emergency stop from frame"))
        description: _(qsTr("The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.EepromError
        label: _(qsTr("EEPROM error"))
        description: _(qsTr("The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.SelfTestError
        label: _(qsTr("Self-test failed"))
        description: _(qsTr("The safety monitor's automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }

    SafetyMonitorIssue {
        safetyStatusMask: SafetyStatus.VersionNumberIncorrect
        label: _(qsTr("Incompatible safety monitors"))
        description: _(qsTr("The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit."))
    }
}
