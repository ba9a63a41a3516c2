#include "crc32value.h"

#include <array>

namespace OrvoControl::Protocol {

namespace {

constexpr quint32 polynomial = 0x04C11DB7;

// The most-significant-bit-first table, the same one that the control unit's firmware uses;
// reversing each input byte and the final register turns it into the reflected CRC.
constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ polynomial : crc << 1;
        table[i] = crc;
    }
    return table;
}

constexpr auto table = makeTable();

constexpr quint32 reverseBits(quint32 value, int width)
{
    quint32 result = 0;
    for (int bit = 0; bit < width; ++bit) {
        result = (result << 1) | (value & 1);
        value >>= 1;
    }
    return result;
}

constexpr std::array<uchar, 256> makeReversedBytes()
{
    std::array<uchar, 256> reversed{};
    for (quint32 i = 0; i < 256; ++i)
        reversed[i] = static_cast<uchar>(reverseBits(i, 8));
    return reversed;
}

constexpr auto reversedBytes = makeReversedBytes();

} // namespace

quint32 calculateCrc32Value(const uchar *source, quint32 length)
{
    quint32 crc = 0xFFFFFFFF;
    for (quint32 i = 0; i < length; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ reversedBytes[source[i]]) & 0xFF];
    return reverseBits(crc, 32);
}

} // namespace OrvoControl::Protocol
