/*
 * Packs payload bytes into one word and compares identifiers once both are in the same byte order.
 */
#include "canmessage.h"

#include <algorithm>

namespace OrvoControl {

std::uint64_t CanMessage::toUInt64() const
{
    constexpr int WordSize = 8;
    const auto count = std::min(data.size(), WordSize);
    std::uint64_t word = 0;
    // Bytes that are not there stay zero: the payload 12 34 (hex) gives 0x3412.
    for (int i = 0; i < count; ++i)
        word |= std::uint64_t{static_cast<std::uint8_t>(data.at(i))} << (8 * i);
    return word;
}

bool CanMessageFilter::matches(CanMessage::IdType frameId) const
{
    return ((Can::sanitizedMessageId(frameId) ^ Can::sanitizedMessageId(messageId)) & mask) == 0;
}

namespace Can {

std::uint32_t sanitizedMessageId(std::uint32_t messageId)
{
    constexpr std::uint32_t SwappedForm = 0x1F070028;
    constexpr std::uint32_t OuterBytes = 0xFFFF00FF;
    constexpr std::uint32_t SanitizedForm = 0x1F280007;
    if ((messageId & OuterBytes) != SwappedForm)
        return messageId;
    // Only bits 8 to 15 are taken over from the identifier: 0x1F075528 becomes 0x1F285507.
    return SanitizedForm | (messageId & ~OuterBytes);
}

} // namespace Can

} // namespace OrvoControl
