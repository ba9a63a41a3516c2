/*
 * Converts link frames between their fields and the unescaped byte layout. Decoding checks size,
 * checksum and length before it sets a field; encoding fills the same offsets and writes the
 * checksum last, because it covers everything before it.
 */
#include "hdlcframe.h"

#include "crc32value.h"
#include "protocol.h"

#include <QtEndian>

namespace OrvoControl::Protocol {

namespace {

const uchar *bytes(const QByteArray &array)
{
    return reinterpret_cast<const uchar *>(array.constData());
}

quint32 readPairingInfo(const uchar *frame)
{
    // Least significant byte first: 0x01 0x02 0x03 gives 0x030201.
    return frame[HdlcFrame::PairingInfoOffset] | (frame[HdlcFrame::PairingInfoOffset + 1] << 8)
            | (static_cast<quint32>(frame[HdlcFrame::PairingInfoOffset + 2]) << 16);
}

} // namespace

HdlcFrame::HdlcFrame(const QByteArray &frame, bool *valid)
{
    if (valid)
        *valid = false;

    if (frame.size() < MinimumFrameSizeWithoutDelimiters)
        return;
    const auto data = bytes(frame);
    // The checksum runs over the whole frame, its own four bytes included, and must then come out
    // as 0.
    if (calculateCrc32Value(data, static_cast<quint32>(frame.size())) != 0)
        return;
    const int length = qFromLittleEndian<quint16>(data + LengthOffset);
    // A length field of 5 needs exactly 15 bytes.
    if (length + MinimumFrameSizeWithoutDelimiters != frame.size())
        return;

    pairingInfo = readPairingInfo(data);
    messageType = data[MessageTypeOffset];
    payload = frame.mid(PayloadOffset, length);
    if (valid)
        *valid = true;
}

QByteArray HdlcFrame::dataToTransmit() const
{
    const auto length = payload.size();
    // The length field has 16 bits, so a longer payload would be described by a truncated length.
    if (length > MaximumPayloadSize) {
        qCWarning(lcProtocol, "Cannot create data as payload is longer than %u", unsigned{MaximumPayloadSize});
        return {};
    }

    QByteArray frame(length + MinimumFrameSizeWithoutDelimiters, valueForUnusedBytes);
    auto data = reinterpret_cast<uchar *>(frame.data());
    data[PairingInfoOffset] = static_cast<uchar>(pairingInfo);
    data[PairingInfoOffset + 1] = static_cast<uchar>(pairingInfo >> 8);
    data[PairingInfoOffset + 2] = static_cast<uchar>(pairingInfo >> 16);
    data[MessageTypeOffset] = messageType;
    qToLittleEndian<quint16>(static_cast<quint16>(length), data + LengthOffset);
    std::copy(payload.cbegin(), payload.cend(), frame.begin() + PayloadOffset);

    const auto checkedSize = static_cast<quint32>(PayloadOffset + length);
    // With 5 payload bytes the checksum covers bytes 0 to 10 and lands in 11 to 14.
    qToLittleEndian<quint32>(calculateCrc32Value(data, checkedSize), data + checkedSize);
    return frame;
}

} // namespace OrvoControl::Protocol
