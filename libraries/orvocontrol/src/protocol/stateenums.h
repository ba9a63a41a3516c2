#pragma once

#include "orvocontrol_global.h"

#include "status.h"

#include <QObject>
#include <QString>

namespace OrvoControl::Protocol {

// States that the control unit reports, each with a display text and a place on the
// shared status scale. Values outside a table fall back to the family's "other" row; the
// enumerations have a fixed underlying type because they hold any byte the unit sends.

struct ORVOCONTROL_EXPORT EmergencyState
{
    Q_GADGET

public:
    enum Value : int {
        Undefined = 1,
        EngagementFailed = 2,
        Released = 3,
        Engaged = 4,
        ReleasingFailed = 5,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::EmergencyState::Value value);
    Q_INVOKABLE static ValkornMobile::Status::Value status(OrvoControl::Protocol::EmergencyState::Value value);
};

struct ORVOCONTROL_EXPORT FlashSectorStatus
{
    Q_GADGET

public:
    enum Value : int {
        Invalid = 0x100,
        Undefined = 0x101,
        Empty = 0x102,
        Valid = 0x103,
        Transfering = 0x104,
        PendingValid = 0x105,
        Receive = 0x106,
        Active = 0x107,
        Full = 0x108,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::FlashSectorStatus::Value value);
    Q_INVOKABLE static ValkornMobile::Status::Value status(OrvoControl::Protocol::FlashSectorStatus::Value value);

    // The raw sector states of the two generations; a raw value that neither knows is
    // passed through unchanged.
    static Value forOrvo2(int rawValue);
    static Value forOrvo3(int rawValue);
};

struct ORVOCONTROL_EXPORT FlashSelectedPage
{
    Q_GADGET

public:
    enum Value : int {
        NotInitialized = 0,
        Left = 1,
        Right = 2,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::FlashSelectedPage::Value value);
    Q_INVOKABLE static ValkornMobile::Status::Value status(OrvoControl::Protocol::FlashSelectedPage::Value value);
};

struct ORVOCONTROL_EXPORT FlashInitializationState
{
    Q_GADGET

public:
    enum Value : int {
        NotInitialized = 0,
        Initialized = 1,
        Error = 255,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::FlashInitializationState::Value value);
    Q_INVOKABLE static ValkornMobile::Status::Value status(OrvoControl::Protocol::FlashInitializationState::Value value);
};

struct ORVOCONTROL_EXPORT FlashOperatingStatus
{
    Q_GADGET

public:
    enum Value : int {
        Offline = 0,
        Online = 1,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static ValkornMobile::Status::Value status(OrvoControl::Protocol::FlashOperatingStatus::Value value);
};

struct ORVOCONTROL_EXPORT EngineSpeedRequest
{
    Q_GADGET

public:
    enum Value : int {
        IdleRequested = 1,
        NormalRequested = 2,
        FullLoadRequested = 3,
    };
    Q_ENUM(Value)

    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::EngineSpeedRequest::Value value);
};

// The step that a body's sequence control is executing.
struct ORVOCONTROL_EXPORT SequenceControlAction
{
    Q_GADGET

public:
    enum Value : int {
        Invalid = 0,
        SkxRolloffInit = 40,
        SkxRolloff_sf_down = 41,
        SkxRolloff_kh_down = 42,
        SkxRolloff_bke_open = 43,
        SkxRolloff_cv_open = 44,
        SkxRolloffMain = 45,
        SkxRolloffExit = 46,
        SkxRollonInit = 50,
        SkxRollon_bke_close = 51,
        SkxRollon_cv_close = 52,
        SkxRollon_kh_up = 53,
        SkxRollon_sf_up = 54,
        SkxRollonExit = 55,
        SkxUnlockInit = 60,
        SkxUnlock_kh_down = 61,
        SkxUnlock_bke_open = 62,
        SkxUnlock_cv_open = 63,
        SkxUnlockExit = 64,
        HlqRolloffInit = 70,
        HlqRolloff_aa = 71,
        HlqRolloff_adr = 72,
        HlqRolloff_zv = 73,
        HlqRolloffHook = 74,
        HlqRolloffTelescope = 75,
        HlqRolloffMain = 76,
        HlqRolloffExit = 77,
        HlqRollonInit = 80,
        HlqRollonMain = 81,
        HlqRollonTelescope = 82,
        HlqRollonHook = 83,
        HlqRollon_zv = 84,
        HlqRollon_adr = 85,
        HlqRollon_aa = 86,
        HlqRollonExit = 87,
    };
    Q_ENUM(Value)

    // The key, or the value in decimal when it has none.
    Q_INVOKABLE static QString valueText(OrvoControl::Protocol::SequenceControlAction::Value value);
};

} // namespace OrvoControl::Protocol
