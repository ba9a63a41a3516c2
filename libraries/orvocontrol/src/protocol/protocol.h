#pragma once

#include "orvocontrol_global.h"

#include "canidentifier.h"
#include "entryid.h"
#include "messageid.h"
#include "protocolenums.h"

#include <QByteArray>
#include <QDebug>
#include <QLoggingCategory>
#include <QMetaEnum>

#include <type_traits>

namespace OrvoControl::Protocol {

// The number of 16-bit parameter slots in one Orvo3 parameter block.
constexpr int ParameterBlockSize = 50;

// Where a line of the tester library was logged; laid out field by field like the
// tester library's own log context, so that the client can hand it over as it is.
struct LogContext
{
    const char *fileName = nullptr;
    quint32 lineNumber = 0;
    quint32 timestamp = 0; // milliseconds within the current minute of the local clock
};

// The category of the whole protocol vocabulary and its parsers.
ORVOCONTROL_EXPORT const QLoggingCategory &lcProtocol();

// Passes one log line of the tester library on to Qt's logging: level 1 is info,
// 2 a warning, anything else critical.
ORVOCONTROL_EXPORT void forwardLogMessage(const QLoggingCategory &category, int level, const LogContext &context,
                                          const QByteArray &message);

// Registers equality (and, where the type has one, debug output) of every entry value type
// with the meta-type system, so that variants holding them compare by value: without it,
// QVariant compares user types byte by byte, which is wrong for every type that holds a
// shared or variant member. Runs once; the core application's start calls it, and the
// readings models call it for code that runs without one.
ORVOCONTROL_EXPORT void registerValueTypes();

namespace Detail {
ORVOCONTROL_EXPORT QByteArray identifierText(int value, const QMetaEnum &metaEnum);
} // namespace Detail

template<class T>
concept LoggedIdentifier = std::is_same_v<T, CanIdentifier::Value> || std::is_same_v<T, EntryId::Value>
        || std::is_same_v<T, Service::Value> || std::is_same_v<T, ErrorCode::Value>
        || std::is_same_v<T, MessageId::Value>;

// The text that log lines use for an identifier: "0x102 (GeneralState)", "0x10852", "-5".
template<LoggedIdentifier T>
QByteArray idStr(T value)
{
    return Detail::identifierText(static_cast<int>(value), QMetaEnum::fromType<T>());
}

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, EntryId::Value entryId);
ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, MessageId::Value messageId);

} // namespace OrvoControl::Protocol
