/*
 * Computes the link frame checksum by handing the bytes to o3_crc_calculate_u8().
 */
#include "crc32value.h"

#include "framechecksum.h"

namespace OrvoControl::Protocol {

quint32 calculateCrc32Value(const uchar *source, quint32 length)
{
    return o3_crc_calculate_u8(source, length);
}

} // namespace OrvoControl::Protocol
