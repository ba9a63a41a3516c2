/*
 * The bootloader's YMODEM: a binary header in block 0, 128- and 1024-byte blocks with the
 * CRC-16 of XMODEM, and EOT twice at the end.
 */
#ifndef FLASHERYMODEM_H
#define FLASHERYMODEM_H

#include <stdint.h>

#define YMODEM_SOH 0x01
#define YMODEM_STX 0x02
#define YMODEM_EOT 0x04
#define YMODEM_ACK 0x06
#define YMODEM_NAK 0x15
#define YMODEM_CA 0x18
#define YMODEM_CRC_REQUEST 0x43
#define YMODEM_PAD 0x1A

/* CRC-16/XMODEM over the bytes. */
uint16_t Cal_CRC16(const uint8_t *data, uint32_t size);
/* One byte step of it, before the final 16 zero bits. */
uint16_t UpdateCRC16(uint16_t crc, uint8_t byte);

/* Sends a container's encrypted data into the sector; 0 on success, 10 on failure. */
int Ymodem_Transmit(const uint8_t *data, uint8_t sector, uint32_t size, uint32_t unencryptedSize,
                    uint32_t unencryptedCrc, uint32_t encryptedCrc, uint8_t eraseBeforeFlash, const uint8_t iv[16]);
/* Receives a sector into the file: the announced size on success; 0 after an abort by
 * the sender or too many errors; -1 for a refused header; -3 for a local abort; -4 when
 * the transfer ran out of time. */
int Ymodem_Receive(const char *fileName);

/* The line end of the progress lines: new lines (-P) or one line rewritten. */
void ymodemSetProgressInNewLine(int newLine);

#endif /* FLASHERYMODEM_H */
