#pragma once

#include <QByteArray>

#include <array>
#include <cstring>

namespace OrvoControl::Protocol {

// The bytes of a fixed-size frame, held by value, and the field access that every such
// frame shares: each field touches only its own bits, 16-bit fields are least significant
// byte first.
template<int Size>
class FixedSizeFrame
{
public:
    static constexpr int size() { return Size; }
    const quint8 *data() const { return m_frame.data(); }
    QByteArray toByteArray() const { return QByteArray(reinterpret_cast<const char *>(m_frame.data()), Size); }

protected:
    explicit FixedSizeFrame(quint8 firstByte, quint8 otherBytes)
    {
        m_frame.fill(otherBytes);
        m_frame[0] = firstByte;
    }

    // Takes the bytes only when there are exactly Size of them; *ok tells whether it did.
    void fill(const QByteArray &bytes, bool *ok)
    {
        const bool matches = bytes.size() == Size;
        if (matches)
            std::memcpy(m_frame.data(), bytes.constData(), Size);
        if (ok)
            *ok = matches;
    }

    bool bit(int offset, quint8 mask) const { return m_frame[offset] & mask; }
    void setBit(int offset, quint8 mask, bool on)
    {
        m_frame[offset] = static_cast<quint8>(on ? m_frame[offset] | mask : m_frame[offset] & ~mask);
    }
    quint16 read16(int offset) const { return static_cast<quint16>(m_frame[offset] | (m_frame[offset + 1] << 8)); }
    void write16(int offset, quint16 value)
    {
        m_frame[offset] = static_cast<quint8>(value);
        m_frame[offset + 1] = static_cast<quint8>(value >> 8);
    }
    // A version in bits 1 to 7 beside the extended-protocol flag in bit 0; the version's
    // own top bit has no room.
    void writeVersion(int offset, quint8 version)
    {
        m_frame[offset] = static_cast<quint8>((version << 1) | (m_frame[offset] & 0x01));
    }

    std::array<quint8, Size> m_frame;
};

} // namespace OrvoControl::Protocol
