#pragma once

#include "orvocontrol_global.h"

#include "kvaserclock.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdint>

// The tester library declares a C CanMessage in the global namespace: this one stays in
// OrvoControl, and no scope that sees the tester library's headers may pull in both.
namespace OrvoControl {

// One frame as the CAN monitor received it. The identifier is the plain 11- or 29-bit
// number; whether the frame used the extended format is not kept.
struct ORVOCONTROL_EXPORT CanMessage
{
    using ChannelType = std::int32_t;
    using IdType = std::uint32_t;
    using DataType = QByteArray;

    ChannelType channelNumber = 0;
    Can::KvaserClock::time_point timestamp{};
    IdType messageId = 0;
    DataType data;

    // The first up to eight payload bytes as one word, byte 0 least significant; the
    // decoders cut their bit fields from it.
    std::uint64_t toUInt64() const;
};

// Looks frames up by identifier: the bits set in the mask must agree.
struct ORVOCONTROL_EXPORT CanMessageFilter
{
    CanMessageFilter(std::uint32_t messageId, std::uint32_t mask)
        : messageId(messageId)
        , mask(mask)
    {
    }

    // Both sides in their sanitized form, so a filter finds either byte order of the
    // frame that has two.
    bool matches(CanMessage::IdType frameId) const;

    std::uint32_t messageId;
    std::uint32_t mask;
};

namespace Can {

// The identifier 0x1F28xx07 also turns up with its bytes 0 and 2 traded, as 0x1F07xx28;
// both forms become the first, every other identifier stays.
ORVOCONTROL_EXPORT std::uint32_t sanitizedMessageId(std::uint32_t messageId);

} // namespace Can

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::CanMessage)
