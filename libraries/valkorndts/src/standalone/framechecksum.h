/* The two checksums of the byte-stream frames: the STM32-style CRC-32 of the Orvo2 frame
 * and the reflected CRC-32 without final inversion (CRC-32/JAMCRC) of the Orvo3 frame. The
 * host's own frames (remote control, HDLC) use the same functions. */
#ifndef FRAMECHECKSUM_H
#define FRAMECHECKSUM_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

void stmCrcReset(void);
/* Length must be a multiple of 4; otherwise the register is reset and an error logged. */
void stmCrc32Update(const uint8 *data, int length);
uint32 stmCrcGetValue(void);
uint32 stmCrc32Compute(uint32 crc, uint32 word);
/* The checksum of one Orvo2 frame, without touching the module's register. */
uint32 stmCrc32Of(const uint8 *data, int length);

uint32 o3_crc_calculate_u8(const uint8 *data, uint32 length);

#ifdef __cplusplus
}
#endif

#endif /* FRAMECHECKSUM_H */
