/*
 * Decides whether a block of bytes has the shape of a firmware container, using only its length,
 * magic word and announced image size; the encrypted data itself isn't examined.
 * flasherCheckContainer first works out the figures and then has judge compare them, and the first
 * rule that fails becomes the verdict. The figures stay in the returned structure, from which
 * flasherDescribeContainerCheck later makes its sentence without needing the file.
 */
#include "flashercontainercheck.h"

#include <stdio.h>

static uint32_t readWord(const uint8_t *bytes)
{
    return (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
}

static uint64_t roundUp(uint64_t value, uint64_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

/* For an image of 100 bytes, 101 rounds up to 112 and then to 128. For 128 bytes, 129 rounds up to
   144 and then to 256. The cast comes before the addition so that the largest 32-bit size doesn't
   wrap to 0. */
uint64_t flasherLargestContainerData(uint32_t announcedSize)
{
    /* The padding of a block cipher fills the last block, or adds a whole one when the
     * image ends on a block's end. */
    const uint64_t encrypted = roundUp((uint64_t)announcedSize + 1, FLASHER_CIPHER_BLOCK);
    return roundUp(encrypted, FLASHER_TRANSFER_BLOCK);
}

/* The order matters. The length test comes before readWord, so that fewer than 4 bytes are never
   read as a word, and the header test comes before the rules on dataSize and announcedSize, which
   are 0 without a whole header. For an announced image of 100 bytes, data of 104 bytes is a
   partial block, 96 is cut short, 112 and 128 are sound and 144 is overlong. */
static FlasherContainerVerdict judge(const FlasherContainerCheck *check, const uint8_t *file)
{
    if (check->fileSize < 4 || (readWord(file) != FLASHER_MAGIC_A && readWord(file) != FLASHER_MAGIC_B))
        return FlasherContainerNoMagic;
    if (check->fileSize < FLASHER_CONTAINER_HEADER)
        return FlasherContainerHeaderCut;
    if (check->fileSize > FLASHER_FILE_LIMIT)
        return FlasherContainerTooLarge;
    if (check->dataSize == 0)
        return FlasherContainerNoData;
    if (check->announcedSize == 0)
        return FlasherContainerEmptyImage;
    if (check->dataSize % FLASHER_CIPHER_BLOCK != 0)
        return FlasherContainerPartialBlock;
    if (check->dataSize < check->announcedSize)
        return FlasherContainerCutShort;
    if (check->dataSize > check->largestDataSize)
        return FlasherContainerOverlong;
    return FlasherContainerSound;
}

FlasherContainerCheck flasherCheckContainer(const uint8_t *file, uint64_t size)
{
    FlasherContainerCheck check = {.verdict = FlasherContainerSound, .fileSize = size};
    /* A shorter file keeps zeros in these fields; judge then stops at the magic word or the cut
       header before it looks at them. */
    if (size >= FLASHER_CONTAINER_HEADER) {
        check.dataSize = size - FLASHER_CONTAINER_HEADER;
        check.announcedSize = readWord(file + FLASHER_CONTAINER_SIZE_OFFSET);
        check.largestDataSize = flasherLargestContainerData(check.announcedSize);
    }
    /* Has to come last, since judge reads the figures filled in above. */
    check.verdict = judge(&check, file);
    return check;
}

void flasherDescribeContainerCheck(const FlasherContainerCheck *check, char *text, unsigned long capacity)
{
    const unsigned long long data = check->dataSize;
    const unsigned long long announced = check->announcedSize;
    switch (check->verdict) {
    case FlasherContainerSound:
        snprintf(text, capacity, "%s", "");
        return;
    case FlasherContainerNoMagic:
        snprintf(text, capacity, "the file does not begin with a container's magic word");
        return;
    case FlasherContainerHeaderCut:
        snprintf(text, capacity, "the file ends within the container's header: %llu of %d bytes",
                 (unsigned long long)check->fileSize, FLASHER_CONTAINER_HEADER);
        return;
    case FlasherContainerTooLarge:
        snprintf(text, capacity, "the file has %llu bytes, at most %d are possible", (unsigned long long)check->fileSize,
                 FLASHER_FILE_LIMIT);
        return;
    case FlasherContainerNoData:
        snprintf(text, capacity, "the container holds its header only, no data");
        return;
    case FlasherContainerEmptyImage:
        snprintf(text, capacity, "the container's header announces an image of 0 bytes");
        return;
    case FlasherContainerPartialBlock:
        snprintf(text, capacity, "the container's data is no whole number of %d-byte cipher blocks: %llu bytes",
                 FLASHER_CIPHER_BLOCK, data);
        return;
    case FlasherContainerCutShort:
        snprintf(text, capacity, "the container holds %llu bytes of data for an image of %llu bytes", data, announced);
        return;
    case FlasherContainerOverlong:
        snprintf(text, capacity,
                 "the container holds %llu bytes of data for an image of %llu bytes, at most %llu are possible", data,
                 announced, (unsigned long long)check->largestDataSize);
        return;
    }
    /* Reached only with a verdict outside the enumeration, as each case returns; text is filled
       even then. */
    snprintf(text, capacity, "the container failed an unknown check");
}
