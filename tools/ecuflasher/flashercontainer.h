/*
 * Firmware containers (a 28-byte header and the encrypted data, which only the unit
 * decrypts), the STM32 form of CRC-32, and the file that a downloaded sector goes into.
 */
#ifndef FLASHERCONTAINER_H
#define FLASHERCONTAINER_H

#include "flashercontainercheck.h"

#include <stdint.h>

enum { FlasherPlainFile = 1, FlasherContainerA = 2, FlasherContainerB = 3 };

/* Loads the file ("/dev/stdin" in any case: standard input); 0 or -1. A file above the
 * limit ends the program with -1. */
int qvvFileLoad(const char *name);
int qvvFileType(void);
uint32_t qvvFileSize(void);
const uint8_t *qvvFileContainerIv(void);
uint32_t qvvFileUnencryptedCrc32(void);
uint32_t qvvFileUnencryptedSize(void);
/* The encrypted data of a container; null (with the wrong-type error) for a plain file. */
const uint8_t *qvvFileContainerData(void);
uint32_t qvvFileContainerDataSize(void);
/* The loaded file judged as a container (flashercontainercheck.h). */
FlasherContainerCheck qvvFileCheckContainer(void);
/* With the flag: the CRC-32 of a container's encrypted data, padded with 0xFF to whole
 * words; without it: of a whole plain file. 0 for the wrong file type. */
uint32_t _qvvFileCalcCrc32(int containerDataOnly);

void crcReset(void);
uint32_t crcGetValue(void);
/* One word step from the given value. */
uint32_t calcCrc(uint32_t crc, uint32_t word);
/* Continue the running CRC over data taken as 32-bit words; the length must be a
 * multiple of 4 (else the value is reset and the error logged). */
void crcUpdateLittleEndianByteOrder(const uint8_t *data, uint32_t length);
void crcUpdateBigEndianByteOrder(const uint8_t *data, uint32_t length);

void dumpIv(const uint8_t iv[16]);

/* The downloaded sector's file: a container header from the received header block, then
 * the data. An output that cannot be created or written ends the program with -1. */
void simulateFlashInit(uint32_t flashStart, uint32_t announcedSize, const char *name, uint32_t unencryptedLength,
                       uint32_t unencryptedCrc, const uint8_t iv[16]);
void simulateFlashWrite(const uint8_t *source, uint32_t words);
/* Cuts the file to its header and the announced data, then closes it. */
void simulateFlashFinalize(uint32_t dataSize);
/* Closes a file whose transfer failed. */
void simulateFlashAbandon(void);

#endif /* FLASHERCONTAINER_H */
