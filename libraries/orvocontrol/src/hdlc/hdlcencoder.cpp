/*
 * Converts the one stored buffer between plain frame bytes and their flagged, escaped form; both
 * conversions only read it, so they can be repeated.
 */
#include "hdlcencoder.h"

#include "hdlcframe.h"

namespace OrvoControl::Protocol {

void HdlcEncoder::setData(const HdlcFrame &frame)
{
    // A payload over the frame's limit leaves the buffer empty, and encodedData() then gives two
    // bare flags.
    m_data = frame.dataToTransmit();
}

QByteArray HdlcEncoder::encodedData() const
{
    QByteArray encoded;
    encoded.reserve(m_data.size() + 2 * frameDelimiterSize + m_data.size() / 8);
    encoded.append(frameDelimiter);
    for (const char byte : m_data) {
        if (byte == frameDelimiter || byte == byteStuffingEscapeCharacter) {
            encoded.append(byteStuffingEscapeCharacter);
            // 0x7E leaves as 0x7D 0x5E and 0x7D as 0x7D 0x5D, so no flag value appears between the
            // flags.
            encoded.append(static_cast<char>(byte ^ byteStuffingMask));
        } else {
            encoded.append(byte);
        }
    }
    encoded.append(frameDelimiter);
    return encoded;
}

QByteArray HdlcEncoder::decodedData() const
{
    // With fewer than two bytes the start iterator would already lie past the end and the loop
    // would miss it.
    if (m_data.size() <= 2 * frameDelimiterSize)
        return {};

    QByteArray decoded;
    decoded.reserve(m_data.size() - 2 * frameDelimiterSize);
    const auto end = m_data.cend() - frameDelimiterSize;
    for (auto it = m_data.cbegin() + frameDelimiterSize; it != end; ++it) {
        if (*it != byteStuffingEscapeCharacter) {
            decoded.append(*it);
            continue;
        }
        // An escape right before the closing flag has nothing to escape and is dropped.
        if (++it == end)
            break;
        decoded.append(static_cast<char>(*it ^ byteStuffingMask));
    }
    return decoded;
}

} // namespace OrvoControl::Protocol
