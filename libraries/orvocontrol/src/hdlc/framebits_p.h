#pragma once

#include <QByteArray>

#include <array>
#include <cstring>

// Helpers of the fixed-size frames, which hold their bytes in a std::array.
namespace OrvoControl::Protocol::FrameBits {

template<std::size_t N>
quint16 read16(const std::array<quint8, N> &frame, int offset)
{
    return static_cast<quint16>(frame[offset] | (frame[offset + 1] << 8));
}

template<std::size_t N>
void write16(std::array<quint8, N> &frame, int offset, quint16 value)
{
    frame[offset] = static_cast<quint8>(value);
    frame[offset + 1] = static_cast<quint8>(value >> 8);
}

// Copies the bytes when the size is exactly the frame's; reports whether it was.
template<std::size_t N>
bool fill(std::array<quint8, N> &frame, const QByteArray &bytes, bool *ok)
{
    const bool matches = bytes.size() == static_cast<int>(N);
    if (matches)
        std::memcpy(frame.data(), bytes.constData(), N);
    if (ok)
        *ok = matches;
    return matches;
}

template<std::size_t N>
QByteArray toByteArray(const std::array<quint8, N> &frame)
{
    return QByteArray(reinterpret_cast<const char *>(frame.data()), static_cast<int>(N));
}

} // namespace OrvoControl::Protocol::FrameBits
