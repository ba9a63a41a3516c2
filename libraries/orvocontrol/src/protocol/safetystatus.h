/*
 * Names the bits of a 32-bit safety word, one bit per condition from bit 0 to bit 27, so several
 * conditions can be reported at once. The constants are plain masks to be tested one by one
 * against the word.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The bit set that a safety monitor reports.
struct ORVOCONTROL_EXPORT SafetyStatus
{
    Q_GADGET

public:
    // Registered with Q_ENUM and not as flags: a word with two bits set, such as 0x3, equals no
    // enumerator, so a key lookup for the whole word finds nothing.
    enum Value : quint32 {
        EmergencyStopIsActiveUnitA = 0x1,
        EmergencyStopIsActiveUnitB = 0x2,
        EmergencyStopWasActiveUnitA = 0x4,
        EmergencyStopWasActiveUnitB = 0x8,
        BtToRcTimeout = 0x10,
        CanToRcMultipleIds = 0x20,
        CanRcTimeoutBtNio = 0x40,
        CanRcIncorrectPacketCounter = 0x80,
        CanEcpMultipleIds = 0x100,
        CanEcpTimeoutWithDriveCommand = 0x200,
        CanEcpStartWithDriveCommand = 0x400,
        CanBtRcEcpNoDevice = 0x800,
        CanBtRcEcpMultipleDriveCommands = 0x1000,
        SpiTimeout = 0x2000,
        SpiIncorrectCommand = 0x4000,
        SpiIncorrectPacketCounter = 0x8000,
        SpiRecEmergencyStopFromSpi = 0x10000,
        SafetySafetyCommunicationTimeout = 0x20000,
        Voltage5VIncorrect = 0x40000,
        Voltage3V3Incorrect = 0x80000,
        Voltage13V5Incorrect = 0x100000,
        TemperatureOutOfRange = 0x200000,
        SafetySwitchError = 0x400000,
        WatchdogHasSlammed = 0x800000,
        EmergencyStopActivated = 0x1000000,
        EepromError = 0x2000000,
        SelfTestError = 0x4000000,
        VersionNumberIncorrect = 0x8000000,
    };
    Q_ENUM(Value)
};

} // namespace OrvoControl::Protocol
