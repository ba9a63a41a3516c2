/*
 * Drives two CRC-32 forms from one table built on first use: one takes little-endian 32-bit words,
 * the other mirrors each input byte and the final result. The word form works either on a whole
 * buffer or through a running register that is reset, updated and read in separate calls. That
 * register has no lock, so such a sequence must not interleave with another.
 */
#include "framechecksum.h"

#include "qvvdebug.h"

#include <threads.h>

#define CRC32_POLYNOMIAL 0x04C11DB7u

static uint32 s_stmCrc = 0xFFFFFFFFu;
/* All zero until built, so read it through crcTable(). */
static uint32 s_crcTable[256];

static void buildCrcTable(void)
{
    for (uint32 i = 0; i < 256; ++i) {
        /* Entry 1 starts as 0x01000000, reaches 0x80000000 after seven shifts, and the eighth
           turns it into the polynomial itself. */
        uint32 value = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ CRC32_POLYNOMIAL : value << 1;
        s_crcTable[i] = value;
    }
}

/* MSB-first table of the polynomial, shared by both checksums; the tester thread and the
 * host's threads ask for it. */
static const uint32 *crcTable(void)
{
    static once_flag built = ONCE_FLAG_INIT;
    call_once(&built, buildCrcTable);
    return s_crcTable;
}

static uint32 feedByte(uint32 crc, uint8 byte)
{
    return (crc << 8) ^ crcTable()[((crc >> 24) ^ byte) & 0xFF];
}

uint32 stmCrc32Compute(uint32 crc, uint32 word)
{
    crc ^= word;
    for (int i = 0; i < 4; ++i)
        crc = (crc << 8) ^ crcTable()[crc >> 24];
    return crc;
}

static uint32 stmUpdate(uint32 crc, const uint8 *data, int length)
{
    /* Only whole words count: of 10 bytes, the last two do not enter the checksum. */
    for (int i = 0; i + 3 < length; i += 4) {
        uint32 word = (uint32)data[i] | (uint32)data[i + 1] << 8 | (uint32)data[i + 2] << 16
                      | (uint32)data[i + 3] << 24;
        crc = stmCrc32Compute(crc, word);
    }
    return crc;
}

void stmCrcReset(void)
{
    s_stmCrc = 0xFFFFFFFFu;
}

void stmCrc32Update(const uint8 *data, int length)
{
    if (length % 4 != 0) {
        s_stmCrc = 0xFFFFFFFFu;
        QVV_LOG_ERROR("error computint crc checksum. invalid length");
        return;
    }
    s_stmCrc = stmUpdate(s_stmCrc, data, length);
}

uint32 stmCrcGetValue(void)
{
    return s_stmCrc;
}

uint32 stmCrc32Of(const uint8 *data, int length)
{
    return stmUpdate(0xFFFFFFFFu, data, length);
}

static uint32 reverseBits(uint32 value)
{
    uint32 result = 0;
    for (int i = 0; i < 32; ++i) {
        result = (result << 1) | (value & 1);
        value >>= 1;
    }
    return result;
}

uint32 o3_crc_calculate_u8(const uint8 *data, uint32 length)
{
    uint32 crc = 0xFFFFFFFFu;
    /* Reversing all 32 bits leaves the mirrored byte on top, hence the shift: 0x01 becomes 0x80. */
    for (uint32 i = 0; i < length; ++i)
        crc = feedByte(crc, (uint8)(reverseBits(data[i]) >> 24));
    return reverseBits(crc);
}
