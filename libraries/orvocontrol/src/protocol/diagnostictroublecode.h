/*
 * Gives names to the control unit's trouble-code numbers, so that a number from an answer can be
 * compared with a key or turned into the key's text through Qt's meta-object system. The struct
 * holds no data; it only scopes the enumeration. The numbers fall into groups with gaps between
 * them, so a received number may well match no key.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The control unit's own trouble-code numbers as they arrive in trouble-code answers.
// Several keys are the first and last of a numbered series whose members between them
// carry no name.
struct ORVOCONTROL_EXPORT DiagnosticTroubleCode
{
    // Q_ENUM below depends on this macro because the struct is not a QObject; it supplies the
    // static meta-object from which QMetaEnum reads the keys.
    Q_GADGET

public:
    // The numbers come from the control unit, so an existing key must keep its value.
    // QMetaEnum::valueToKey() returns null for a number without a key, which includes the inner
    // members of a numbered series.
    enum Value {
        DTC_SelectAllErrors = 0x0,
        HardwareWdgResetOccured = 0x1,
        HardwareInterruptMemManage = 0x2,
        HardwareInterruptBusFault = 0x3,
        HardwareInterruptUsageFault = 0x4,
        HardwareInterruptHardFault = 0x5,
        HardwareI2cReinitError = 0x20,
        HardwareI2cWriteFailureError = 0x21,
        HardwareI2cReadFailureError = 0x22,
        HardwareI2cReadFailureAckError = 0x23,
        ProgramErrInitAdc = 0x80,
        ProgramErrAdcData = 0x81,
        ProgramErrInitUsart = 0x82,
        ProgramErrInitTimer = 0x83,
        ProgramErrInitCan = 0x84,
        ProgramErrCnfgSensor = 0x85,
        ProgramErrInitIo = 0x86,
        ProgramErrInitCom = 0x87,
        ProgramErrInitJ1939 = 0x88,
        ProgramErrInitTruckIntegration = 0x89,
        ProgramErrInitDiagnostics = 0x8A,
        ProgramErrInitExternalCanModule = 0x8B,
        ProgramErrInitAppl = 0x8C,
        ProgramErrSensorNotConfigured = 0x8D,
        ProgramErrMotorbridgeUnallowedValveType1 = 0x8E,
        ProgramErrMotorbridgeUnallowedValveType2 = 0x8F,
        ProgramErrMotorbridgeGeneral = 0x90,
        SoftwareWdgTaskBackground = 0x100,
        SoftwareWdgTaskButton = 0x101,
        SoftwareWdgTaskComSend = 0x102,
        SoftwareWdgTaskComRcv = 0x103,
        SoftwareWdgTaskIo = 0x104,
        SoftwareWdgTaskUsart = 0x105,
        SoftwareWdgTaskJ1939 = 0x106,
        SoftwareWdgTaskDiag = 0x107,
        SoftwareWdgTaskApplication = 0x108,
        SoftwareBluetoothError = 0x109,
        SoftwareErrI2cCheck = 0x10A,
        SoftwareStackOverflow = 0x10B,
        SoftwareAssertionHappened = 0x10C,
        SoftwareApiUsart1IrqErrorFlag = 0x180,
        SoftwareApiUsart2IrqErrorFlag = 0x181,
        SoftwareApiUsartSendError = 0x182,
        SoftwareApiUsartSendQueueFull = 0x183,
        SoftwareApiUsartRecvError = 0x184,
        SoftwareApiUsartRcvQueueFull = 0x185,
        SoftwareApiButtonReorganizeBufferDstOverflow = 0x186,
        SoftwareApiButtonReorganizeBufferSrcOverflow = 0x187,
        SoftwareApiUpdSensorConfigFailed = 0x188,
        SoftwareApiSensorConfig = 0x189,
        SoftwareApiEmergencyStopCurrentLimitExceeded = 0x18A,
        // First of 25 consecutive codes: sensor n has 0x18B + n - 1, so sensor 10 is 0x194. The
        // last one, 0x1A3, lies directly before SoftwareJ1939SndQueueFull.
        SoftwareApiDigitalSensor1OutOfRange = 0x18B,
        SoftwareApiDigitalSensor25OutOfRange = 0x1A3,
        SoftwareJ1939SndQueueFull = 0x1A4,
        SoftwareJ1939RcvQueueFull = 0x1A5,
        SoftwareApiTruckTypeComInvalidRecvd = 0x1A6,
        SoftwareApiTruckTypeAlreadySetViaCom = 0x1A7,
        SoftwareApiTruckIntegrationInvalidShowWarningIndicatorId = 0x1A8,
        // The series for bridges 1 to 7 start at a multiple of 0x10, so the last hexadecimal digit
        // plus one is the bridge: 0x1B3 belongs to bridge 4.
        SoftwareApiMotorbridge1ShortCircuitDetection = 0x1B0,
        SoftwareApiMotorbridge7ShortCircuitDetection = 0x1B6,
        SoftwareApiMotorbridge1EmergStopActiveStillCurrent = 0x1C0,
        SoftwareApiMotorbridge7EmergStopActiveStillCurrent = 0x1C6,
        // Counts motors, not bridges, and runs past a multiple of 0x10: motor 17 is 0x1E0, motor
        // 28 is 0x1EB.
        SoftwareApiMotor1ActiveButNoCurrent = 0x1D0,
        SoftwareApiMotor28ActiveButNoCurrent = 0x1EB,
        SoftwareApiMotorbridge1InactiveButCurrent = 0x1F0,
        SoftwareApiMotorbridge7InactiveButCurrent = 0x1F6,
        SoftwareStream2chunkBufFull = 0x1F7,
        SoftwareApiRotatingAngleSensorFailed = 0x200,
        SoftwareCanIoHwModule1TimedOut = 0x201,
        SoftwareCanIoHwModule2TimedOut = 0x202,
        SoftwareCanIoHwModule3TimedOut = 0x203,
        SoftwareUndervoltageDetection = 0x500,
        SoftwareOvervoltageDetection = 0x501,
        EmergencyStopMalfunction = 0x502,
        ComLayerReceivedFrameWithSameSeqNo = 0x503,
        KL30Broken = 0x509,
    };
    Q_ENUM(Value)
};

} // namespace OrvoControl::Protocol
