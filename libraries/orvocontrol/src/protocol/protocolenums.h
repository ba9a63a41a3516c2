#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// Codes of a failed UDS request: from 0x10 upwards the negative-response codes of
// ISO 14229-1, below that and 0xDE, 0xFD the tester library's own link errors.
struct ORVOCONTROL_EXPORT ErrorCode
{
    Q_GADGET

public:
    enum Value {
        UdsGenericError = 1,
        UdsAnswerTimeout = 2,
        UdsFlowControlTimeout = 3,
        UdsCanTimeout = 4,
        UdsSequenceError = 5,
        UdsFlowControlError = 6,
        SubfunctionNotSupported = 0x12,
        IncorrectMessageLengthOrInvalidFormat = 0x13,
        ConditionsNotCorrect = 0x22,
        RequestSecuenceError = 0x24,
        RequestOutOfRange = 0x31,
        AccessDenied = 0x33,
        GeneralProgrammingFailure = 0x72,
        UdsMutexTimeout = 0xDE,
        TimeWindowExceeded = 0xFD,
    };
    Q_ENUM(Value)
};

// UDS service identifiers as sent in the first request byte.
struct ORVOCONTROL_EXPORT Service
{
    Q_GADGET

public:
    enum Value {
        None = 0,
        StartDiagnosticSession = 0x10,
        EcuReset = 0x11,
        ClearDiagnosticInformation = 0x14,
        ReadDtcInformation = 0x19,
        ReadDataByIdentifier = 0x22,
        WriteDataByIdentifier = 0x2E,
        UdsRoutineControl = 0x31,
        UdsRequestDownload = 0x34,
        UdsTransferData = 0x36,
        UdsTransferExit = 0x37,
        TesterPresent = 0x3E,
    };
    Q_ENUM(Value)
};

// The UDS diagnostic sessions, and the client's own session in which it sends
// remote-control frames instead of UDS requests.
struct ORVOCONTROL_EXPORT SessionType
{
    Q_GADGET

public:
    enum Value {
        None = 0,
        Default = 1,
        Programming = 2,
        Diagnostics = 3,
        RemoteControl = -100,
    };
    Q_ENUM(Value)
};

// The generation of the control unit's diagnostics protocol.
struct ORVOCONTROL_EXPORT DiagnosticsProtocol
{
    Q_GADGET

public:
    enum Value {
        Unknown = 0,
        Orvo2 = 2,
        Orvo3 = 3,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT ControlUnitType
{
    Q_GADGET

public:
    enum Value {
        Orvo2 = 0,
        Orvo3Basic = 1,
        Orvo3Full = 2,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT CountryMode
{
    Q_GADGET

public:
    enum Value {
        Undefined = 0,
        Italy = 1,
        Netherlands = 2,
        Scandinavia = 3,
        Austria = 4,
        France = 5,
        Switzerland = 6,
        Unused7 = 7,
        Unused8 = 8,
        Unused9 = 9,
        Unused10 = 10,
        First = Undefined,
        Last = Unused10,
    };
    Q_ENUM(Value)
};

// The topic of the client's teach request.
struct ORVOCONTROL_EXPORT TeachableTopic
{
    Q_GADGET

public:
    enum Value {
        TelescopeParameters = 1,
        UnderrunProtectionParameters = 2,
        RearWallParameters = 3,
    };
    Q_ENUM(Value)
};

} // namespace OrvoControl::Protocol
