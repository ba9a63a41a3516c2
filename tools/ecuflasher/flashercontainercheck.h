/*
 * Whether a file can be what a firmware container is before it is sent into a unit's
 * sector: a 28-byte header that begins with one of the two magic words and announces the
 * size of the plain image, then the encrypted image in whole AES blocks. Nothing in a
 * container ties it to a kind of unit. Plain C without state, shared by the flashing tool
 * and the program's firmware update service, so that both refuse the same files.
 */
#ifndef FLASHERCONTAINERCHECK_H
#define FLASHERCONTAINERCHECK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FLASHER_FILE_CAPACITY 4194304
#define FLASHER_FILE_LIMIT 4194302
#define FLASHER_CONTAINER_HEADER 28
#define FLASHER_MAGIC_A 0xDADABEBEu
#define FLASHER_MAGIC_B 0xBEFEFEBEu
/* The header's field with the size of the plain image. */
#define FLASHER_CONTAINER_SIZE_OFFSET 24
#define FLASHER_CIPHER_BLOCK 16
/* The smallest YMODEM block: a download pads the sector's last block to it. */
#define FLASHER_TRANSFER_BLOCK 128

typedef enum FlasherContainerVerdict
{
    FlasherContainerSound = 0,
    FlasherContainerNoMagic,         /* no magic word at its start: no container */
    FlasherContainerHeaderCut,       /* the magic word, but not the whole header */
    FlasherContainerTooLarge,        /* more than FLASHER_FILE_LIMIT bytes */
    FlasherContainerNoData,          /* the header alone */
    FlasherContainerEmptyImage,      /* the header announces an image of 0 bytes */
    FlasherContainerPartialBlock,    /* the data is not a whole number of cipher blocks */
    FlasherContainerCutShort,        /* less data than the announced image */
    FlasherContainerOverlong,        /* more data than the announced image can have */
} FlasherContainerVerdict;

typedef struct FlasherContainerCheck
{
    FlasherContainerVerdict verdict;
    uint64_t fileSize;
    /* The encrypted data after the header (0 without a whole header). */
    uint64_t dataSize;
    /* The plain image's size from the header (0 without a whole header). */
    uint32_t announcedSize;
    /* The most data the announced image can come with. */
    uint64_t largestDataSize;
} FlasherContainerCheck;

/* Judges the file's bytes; reads no byte at or past size. */
FlasherContainerCheck flasherCheckContainer(const uint8_t *file, uint64_t size);

/* The most encrypted data an image of that size comes with: the encryption's padding
 * (at most one whole cipher block), and in a downloaded sector's file the padding of the
 * last transfer block as well, which the download keeps so that the file can be uploaded
 * again. */
uint64_t flasherLargestContainerData(uint32_t announcedSize);

/* One line that says which check failed, with the figures it concerns; empty when sound. */
void flasherDescribeContainerCheck(const FlasherContainerCheck *check, char *text, unsigned long capacity);

#ifdef __cplusplus
}
#endif

#endif /* FLASHERCONTAINERCHECK_H */
