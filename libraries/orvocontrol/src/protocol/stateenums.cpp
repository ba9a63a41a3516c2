/*
 * Maps state numbers from the control unit to display texts and to the shared status scale. Each
 * family has an array of rows and a StateTable that adds the answer for values outside the rows;
 * the public static functions just pass the value to their table. Raw flash sector states go
 * through forOrvo2 or forOrvo3 first, because the two generations number them differently. The
 * sequence control steps have no table and take their text from the Qt meta-object.
 */
#include "stateenums.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <span>

namespace OrvoControl::Protocol {

namespace {

using ValkornMobile::Status;

// One known value of a family. The text is the untranslated source string, which also serves as
// the key for the translation lookup.
struct StateRow
{
    int value;
    const char *text; // null: the family has no texts
    Status::Value status;
};

// One family's rows, then what every other value gets.
struct StateTable
{
    // Must match the context given to QT_TRANSLATE_NOOP in the rows and in otherText; with a
    // different string the lookup misses the translation and the source text is shown.
    const char *context;
    // Only a view: the row array must live as long as the table, which the static arrays below do.
    std::span<const StateRow> rows;
    // Contains %1, which text() replaces with the number.
    const char *otherText;
    Status::Value otherStatus;

    // Translates at the time of the call, so a language change takes effect on the next call. An
    // unlisted value gets otherText with its number, for example "unknown state 7". Call it only
    // for a family that has texts.
    QString text(int value) const
    {
        for (const auto &row : rows) {
            if (row.value == value)
                return QCoreApplication::translate(context, row.text);
        }
        return QCoreApplication::translate(context, otherText).arg(value);
    }

    // The same search as in text(), so one value gets its text and its status from the same row.
    Status::Value status(int value) const
    {
        for (const auto &row : rows) {
            if (row.value == value)
                return row.status;
        }
        return otherStatus;
    }
};

constexpr StateRow EmergencyStateRows[] = {
    {EmergencyState::Undefined, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "undefined"), Status::Warning},
    {EmergencyState::EngagementFailed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "engagement failed (current missing)"), Status::Failing},
    {EmergencyState::Released, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "released"), Status::Good},
    {EmergencyState::Engaged, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "engaged"), Status::Warning},
    {EmergencyState::ReleasingFailed, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "relasing failed (unexpected current)"), Status::Failing},
};

// Unknown values count as Failing here, more severe than the Warning of the flash tables. A zero
// byte matches no row, since the family starts at 1, and so reads "unknown state 0" with status
// Failing.
const StateTable EmergencyStates{
    "OrvoControl::Protocol::EmergencyState",
    EmergencyStateRows,
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::EmergencyState", "unknown state %1"),
    Status::Failing,
};

constexpr StateRow FlashSectorStateRows[] = {
    {FlashSectorStatus::Invalid, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "invalid"), Status::Failing},
    {FlashSectorStatus::Undefined, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "undefined"), Status::Unknown},
    {FlashSectorStatus::Empty, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "empty"), Status::Good},
    {FlashSectorStatus::Valid, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "valid"), Status::Good},
    {FlashSectorStatus::Transfering, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "transfering data"), Status::Good},
    {FlashSectorStatus::PendingValid, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "pending valid"), Status::Warning},
    {FlashSectorStatus::Receive, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "receiving"), Status::Good},
    {FlashSectorStatus::Active, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "active"), Status::Good},
    {FlashSectorStatus::Full, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "full"), Status::Failing},
};

const StateTable FlashSectorStates{
    "OrvoControl::Protocol::FlashSectorStatus",
    FlashSectorStateRows,
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSectorStatus", "unknown state %1"),
    Status::Warning,
};

constexpr StateRow FlashSelectedPageRows[] = {
    {FlashSelectedPage::NotInitialized, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSelectedPage", "not initialized"), Status::Inactive},
    {FlashSelectedPage::Left, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSelectedPage", "left"), Status::Good},
    {FlashSelectedPage::Right, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSelectedPage", "right"), Status::Good},
};

const StateTable FlashSelectedPages{
    "OrvoControl::Protocol::FlashSelectedPage",
    FlashSelectedPageRows,
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashSelectedPage", "unknown state %1"),
    Status::Warning,
};

constexpr StateRow FlashInitializationStateRows[] = {
    {FlashInitializationState::NotInitialized, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashInitializationState", "not initialized"), Status::Inactive},
    {FlashInitializationState::Initialized, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashInitializationState", "initialized"), Status::Good},
    {FlashInitializationState::Error, QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashInitializationState", "error"), Status::Failing},
};

const StateTable FlashInitializationStates{
    "OrvoControl::Protocol::FlashInitializationState",
    FlashInitializationStateRows,
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::FlashInitializationState", "unknown state %1"),
    Status::Warning,
};

constexpr StateRow FlashOperatingStateRows[] = {
    {FlashOperatingStatus::Offline, nullptr, Status::Inactive},
    {FlashOperatingStatus::Online, nullptr, Status::Good},
};

// Provides a status only, which is why there are no texts and FlashOperatingStatus has no
// valueText. Any value other than Offline and Online counts as Inactive.
const StateTable FlashOperatingStates{
    "OrvoControl::Protocol::FlashOperatingStatus",
    FlashOperatingStateRows,
    nullptr,
    Status::Inactive,
};

constexpr StateRow EngineSpeedRequestRows[] = {
    {EngineSpeedRequest::IdleRequested, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EngineSpeedRequest", "idle"), Status::Unknown},
    {EngineSpeedRequest::NormalRequested, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EngineSpeedRequest", "normal"), Status::Unknown},
    {EngineSpeedRequest::FullLoadRequested, QT_TRANSLATE_NOOP("OrvoControl::Protocol::EngineSpeedRequest", "raised"), Status::Unknown},
};

// Used for its texts; the status is Unknown throughout, as EngineSpeedRequest offers no status
// function.
const StateTable EngineSpeedRequests{
    "OrvoControl::Protocol::EngineSpeedRequest",
    EngineSpeedRequestRows,
    QT_TRANSLATE_NOOP("OrvoControl::Protocol::EngineSpeedRequest", "mode %1"),
    Status::Unknown,
};

// The meaning of one raw number in each generation.
struct RawSectorState
{
    int rawValue;
    FlashSectorStatus::Value orvo2;
    FlashSectorStatus::Value orvo3;
};

// The same raw number can mean opposite things: 1 is Empty on Orvo2 but Valid on Orvo3. The
// translated values start at 0x100, so they cannot collide with a raw byte that is passed through.
constexpr RawSectorState RawSectorStates[] = {
    {0, FlashSectorStatus::Valid, FlashSectorStatus::Empty},
    {1, FlashSectorStatus::Empty, FlashSectorStatus::Valid},
    {2, FlashSectorStatus::Transfering, FlashSectorStatus::Receive},
    {3, FlashSectorStatus::PendingValid, FlashSectorStatus::Active},
    {4, FlashSectorStatus::Invalid, FlashSectorStatus::Full},
    {5, static_cast<FlashSectorStatus::Value>(5), FlashSectorStatus::Undefined}, // Orvo2 has no state 5
};

} // namespace

QString EmergencyState::valueText(Value value)
{
    return EmergencyStates.text(value);
}

ValkornMobile::Status::Value EmergencyState::status(Value value)
{
    return EmergencyStates.status(value);
}

QString FlashSectorStatus::valueText(Value value)
{
    return FlashSectorStates.text(value);
}

ValkornMobile::Status::Value FlashSectorStatus::status(Value value)
{
    return FlashSectorStates.status(value);
}

// Raw 1 gives Empty. Raw 5 stays 5, which FlashSectorStates does not list, so it shows as "unknown
// state 5" with status Warning.
FlashSectorStatus::Value FlashSectorStatus::forOrvo2(int rawValue)
{
    for (const auto &state : RawSectorStates) {
        if (state.rawValue == rawValue)
            return state.orvo2;
    }
    return static_cast<Value>(rawValue);
}

// Raw 5 gives Undefined here, a listed state with status Unknown; raw 6 and above pass through and
// end in the table's fallback.
FlashSectorStatus::Value FlashSectorStatus::forOrvo3(int rawValue)
{
    for (const auto &state : RawSectorStates) {
        if (state.rawValue == rawValue)
            return state.orvo3;
    }
    return static_cast<Value>(rawValue);
}

QString FlashSelectedPage::valueText(Value value)
{
    return FlashSelectedPages.text(value);
}

ValkornMobile::Status::Value FlashSelectedPage::status(Value value)
{
    return FlashSelectedPages.status(value);
}

QString FlashInitializationState::valueText(Value value)
{
    return FlashInitializationStates.text(value);
}

ValkornMobile::Status::Value FlashInitializationState::status(Value value)
{
    return FlashInitializationStates.status(value);
}

ValkornMobile::Status::Value FlashOperatingStatus::status(Value value)
{
    return FlashOperatingStates.status(value);
}

QString EngineSpeedRequest::valueText(Value value)
{
    return EngineSpeedRequests.text(value);
}

QString SequenceControlAction::valueText(Value value)
{
    // valueToKey returns null for a number without an enumerator: 45 gives "SkxRolloffMain", 47
    // gives "47". The key is an identifier and is not translated.
    if (const auto key = QMetaEnum::fromType<Value>().valueToKey(value))
        return QString::fromLatin1(key);
    return QString::number(value);
}

} // namespace OrvoControl::Protocol
