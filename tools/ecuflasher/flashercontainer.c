/*
 * Keeps one firmware file at a time in a static buffer and answers questions about it: whether it
 * begins with a container's magic word, what its header says and which CRC-32 its contents have.
 * qvvFileLoad has to run first, as it fills the buffer and derives the header fields that the
 * getters hand out. The CRC functions share one running value, so two calculations can't be
 * interleaved. A separate path writes a received sector as a container around one open descriptor:
 * simulateFlashInit, then simulateFlashWrite, then either simulateFlashFinalize or
 * simulateFlashAbandon.
 */
#include "flashercontainer.h"

#include "flasherlog.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#define READ_CHUNK 8192
#define CRC_POLYNOMIAL 0x04C11DB7u

/* Two bytes larger than the largest accepted file, so that rounding the size up to a whole word
   stays inside: 4194302 bytes round up to 4194304. */
static uint8_t rawFileData[FLASHER_FILE_CAPACITY];
static uint32_t rawFileSize;
static int valkornFileType = FlasherPlainFile;
static uint8_t valkornContainerAesIv[16];
static uint32_t valkornContainerOriginallyUnencryptedCRC32;
static uint32_t valkornContainerOriginallyUnencryptedFilesize;
/* Running value of the CRC functions; it starts with all bits set and is handed out without a
   final inversion. */
static uint32_t crc = 0xFFFFFFFFu;
/* -1 while no output file is open; simulateFlashFinalize and simulateFlashAbandon then do nothing. */
static int s_outputFile = -1;
static char s_outputName[1024];

static uint32_t readLittleEndian(const uint8_t *bytes)
{
    return (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
}

static void wrongTypeError(int expectedContainer)
{
    errno = EINVAL;
    perror(expectedContainer ? "ERROR: wrong file type! This file seems not to be a valkorn encrypted container!\n\r"
                             : "ERROR: wrong file type! This file seems to be a valkorn encrypted container\n\r");
}

/* Clears every derived value first, so nothing of an earlier file survives. Then it takes each
   header field only if the file is long enough to hold all of it: the IV at 4 to 19, the CRC at
   20, the plain size at 24. A container cut to 24 bytes thus has its IV and CRC, but a size of 0. */
static void _updateValkornFileType(void)
{
    valkornFileType = FlasherPlainFile;
    memset(valkornContainerAesIv, 0, sizeof valkornContainerAesIv);
    valkornContainerOriginallyUnencryptedCRC32 = 0;
    valkornContainerOriginallyUnencryptedFilesize = 0;
    if (rawFileSize < 4)
        return;
    const uint32_t magic = readLittleEndian(rawFileData);
    if (magic == FLASHER_MAGIC_A)
        valkornFileType = FlasherContainerA;
    else if (magic == FLASHER_MAGIC_B)
        valkornFileType = FlasherContainerB;
    else
        return;
    if (rawFileSize >= 20)
        memcpy(valkornContainerAesIv, rawFileData + 4, sizeof valkornContainerAesIv);
    if (rawFileSize > 23)
        valkornContainerOriginallyUnencryptedCRC32 = readLittleEndian(rawFileData + 20);
    if (rawFileSize > 27)
        valkornContainerOriginallyUnencryptedFilesize = readLittleEndian(rawFileData + 24);
}

static void tooLarge(const char *what)
{
    flasherLogError("File is too large! Max %s is %d", what, FLASHER_FILE_CAPACITY);
    exit(-1);
}

int qvvFileLoad(const char *name)
{
    /* The bytes behind the file stay 0xFF; _qvvFileCalcCrc32 relies on them when it pads to a
       whole word. */
    memset(rawFileData, 0xFF, sizeof rawFileData);
    rawFileSize = 0;
    const int fromStdin = strcasecmp(name, "/dev/stdin") == 0;
    const int file = fromStdin ? STDIN_FILENO : open(name, O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        flasherLogError("Unable to open %s", name);
        /* With a size of 0 this resets the type and the header fields, so a failed load doesn't
           leave the previous container's values. */
        _updateValkornFileType();
        return -1;
    }
    for (;;) {
        /* One byte more than the limit shows a file that is too large without ever
         * writing past the buffer. */
        const size_t room = FLASHER_FILE_LIMIT + 1 - rawFileSize;
        const ssize_t got = read(file, rawFileData + rawFileSize, room < READ_CHUNK ? room : READ_CHUNK);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        rawFileSize += (uint32_t)got;
        /* Ending the program here keeps room at 1 or more in the next pass, so a read that returns
           0 still means the end of the input. */
        if (rawFileSize > FLASHER_FILE_LIMIT)
            tooLarge("Filesize");
    }
    for (;;) {
        uint8_t byte;
        const ssize_t got = read(file, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (rawFileSize + 1 > FLASHER_FILE_LIMIT)
            tooLarge("rawFileSize");
        rawFileData[rawFileSize++] = byte;
    }
    if (!fromStdin)
        close(file);
    _updateValkornFileType();
    flasherLogInfo("Read %d Bytes of data from %s", (int)rawFileSize, name);
    return 0;
}

int qvvFileType(void)
{
    return valkornFileType;
}

uint32_t qvvFileSize(void)
{
    return rawFileSize;
}

const uint8_t *qvvFileContainerIv(void)
{
    return valkornContainerAesIv;
}

uint32_t qvvFileUnencryptedCrc32(void)
{
    return valkornContainerOriginallyUnencryptedCRC32;
}

uint32_t qvvFileUnencryptedSize(void)
{
    return valkornContainerOriginallyUnencryptedFilesize;
}

const uint8_t *qvvFileContainerData(void)
{
    if (valkornFileType == FlasherPlainFile) {
        wrongTypeError(1);
        return NULL;
    }
    return rawFileData + FLASHER_CONTAINER_HEADER;
}

uint32_t qvvFileContainerDataSize(void)
{
    /* The sizes are unsigned: without the comparison a file shorter than the header would wrap to
       a huge data size. */
    return rawFileSize > FLASHER_CONTAINER_HEADER ? rawFileSize - FLASHER_CONTAINER_HEADER : 0;
}

FlasherContainerCheck qvvFileCheckContainer(void)
{
    return flasherCheckContainer(rawFileData, rawFileSize);
}

void crcReset(void)
{
    crc = 0xFFFFFFFFu;
}

uint32_t crcGetValue(void)
{
    return crc;
}

/* Built on first use. Entry i is what remains of i after its 8 bits have left at the top: for i =
   1 the bit reaches 0x80000000 after seven shifts, and the eighth shifts it out and leaves the
   polynomial, 0x04C11DB7. */
static const uint32_t *crcTable(void)
{
    static uint32_t table[256];
    static int built;
    if (!built) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = value & 0x80000000u ? value << 1 ^ CRC_POLYNOMIAL : value << 1;
            table[i] = value;
        }
        built = 1;
    }
    return table;
}

/* The whole word is xored in at once, and four table steps then shift it out from the top, one
   byte each. The word's most significant byte therefore counts first, which is why the byte order
   chosen in crcUpdateWords changes the result. */
uint32_t calcCrc(uint32_t value, uint32_t word)
{
    const uint32_t *table = crcTable();
    value ^= word;
    for (int i = 0; i < 4; ++i)
        value = value << 8 ^ table[value >> 24];
    return value;
}

/* The bytes 01 02 03 04 enter as 0x01020304 in big-endian order and as 0x04030201 in little-endian
   order. The result stays in crc, so a long range can be fed in several calls of whole words after
   one crcReset. */
static void crcUpdateWords(const uint8_t *data, uint32_t length, int bigEndian)
{
    if (length % 4 != 0) {
        flasherLogError("ERROR: computing crc. invalid length %d", (int)length);
        crcReset();
        return;
    }
    for (uint32_t i = 0; i < length; i += 4) {
        const uint32_t word = bigEndian ? (uint32_t)data[i] << 24 | (uint32_t)data[i + 1] << 16
                                              | (uint32_t)data[i + 2] << 8 | data[i + 3]
                                        : readLittleEndian(data + i);
        crc = calcCrc(crc, word);
    }
    if (bigEndian)
        flasherLogInfo("Big Endian CRC 0x%8x", crc);
    else
        flasherLogInfo("Little Endian CRC 0x%8x", crc);
}

void crcUpdateLittleEndianByteOrder(const uint8_t *data, uint32_t length)
{
    crcUpdateWords(data, length, 0);
}

void crcUpdateBigEndianByteOrder(const uint8_t *data, uint32_t length)
{
    crcUpdateWords(data, length, 1);
}

uint32_t _qvvFileCalcCrc32(int containerDataOnly)
{
    const int isContainer = valkornFileType != FlasherPlainFile;
    /* The flag is compared, not tested for truth, so it has to be exactly 0 or 1. */
    if (containerDataOnly != isContainer) {
        wrongTypeError(containerDataOnly);
        return 0;
    }
    const uint8_t *data = containerDataOnly ? rawFileData + FLASHER_CONTAINER_HEADER : rawFileData;
    uint32_t size = containerDataOnly ? qvvFileContainerDataSize() : rawFileSize;
    if (size % 4 != 0) {
        /* A size of 10 becomes 12, with the two extra bytes taken from the 0xFF fill of
           qvvFileLoad. The header's 28 bytes are whole words too, so the padded range of a
           container also ends within the buffer. */
        const uint32_t padded = (size + 3u) & ~3u;
        flasherLogInfo("NOTE: Data Padding active. Old Size: %d, new Size: %d", (int)size, (int)padded);
        size = padded;
    }
    crcReset();
    crcUpdateLittleEndianByteOrder(data, size);
    return crc;
}

void dumpIv(const uint8_t iv[16])
{
    /* 32 digits, 14 single blanks, a gap of three in the middle and three blanks at the end make
       52 characters, which fit with their terminator into the 56. */
    char text[16 * 3 + 8] = "";
    size_t used = 0;
    for (int i = 0; i < 16; ++i)
        used += (size_t)snprintf(text + used, sizeof text - used, i == 8 ? "   %02X" : (i ? " %02X" : "%02X"), iv[i]);
    snprintf(text + used, sizeof text - used, "   ");
    flasherLogInfo("Containers AES Initialisation Vector: %s", text);
}

/* Writes the word little-endian whatever the host's byte order. A short write ends the program
   just as an error does; failure is a format that takes the file's name. */
static void writeWord(uint32_t word, const char *failure)
{
    const uint8_t bytes[4] = {(uint8_t)word, (uint8_t)(word >> 8), (uint8_t)(word >> 16), (uint8_t)(word >> 24)};
    const ssize_t written = write(s_outputFile, bytes, sizeof bytes);
    if (written != (ssize_t)sizeof bytes) {
        flasherLogError("ERROR writing file ret %d", (int)written);
        flasherLogError(failure, s_outputName);
        exit(-1);
    }
}

void simulateFlashInit(uint32_t flashStart, uint32_t announcedSize, const char *name, uint32_t unencryptedLength,
                       uint32_t unencryptedCrc, const uint8_t iv[16])
{
    (void)flashStart;
    (void)announcedSize;
    flasherLogInfo("opening file for writing %s", name);
    snprintf(s_outputName, sizeof s_outputName, "%s", name);
    flasherLogInfo("Opening file '%s'", name);
    s_outputFile = open(name, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (s_outputFile < 0) {
        flasherLogError("Unable to open %s", name);
        flasherLogError("ERROR opening file for writing %s. File probably exists...", name);
        exit(-1);
    }
    flasherLogInfo("Received Original Image Length: 0x%x (%d)", unencryptedLength, (int)unencryptedLength);
    flasherLogInfo("Received Original Image CRC32 : 0x%x (%d)", unencryptedCrc, (int)unencryptedCrc);
    dumpIv(iv);
    /* The words follow in the order in which _updateValkornFileType reads them, 4 + 16 + 4 + 4 =
       28 bytes, so that the file can be loaded again as a container. */
    writeWord(FLASHER_MAGIC_A, "ERROR writing MAGIC Number to file %s");
    /* Reading and writing in the same byte order leaves the IV's bytes in their places. */
    for (int i = 0; i < 16; i += 4)
        writeWord(readLittleEndian(iv + i), "ERROR writing MAGIC Number to file %s");
    writeWord(unencryptedCrc, "ERROR writing MAGIC Number to file %s");
    writeWord(unencryptedLength, "ERROR writing MAGIC Number to file %s");
}

/* The count is in words: source has to hold four times as many bytes. */
void simulateFlashWrite(const uint8_t *source, uint32_t words)
{
    for (uint32_t i = 0; i < words; ++i)
        writeWord(readLittleEndian(source + 4 * i), "ERROR writing to file %s");
}

/* With 1024 bytes written for 1000 announced, the file is cut to 28 + 1000 bytes. ftruncate would
   also lengthen a file with zeros, so the caller must not pass more than was written. */
void simulateFlashFinalize(uint32_t dataSize)
{
    if (s_outputFile < 0)
        return;
    /* The last block's padding is no part of the sector: without it the file uploads
     * again as the very container that was read. */
    if (ftruncate(s_outputFile, (off_t)FLASHER_CONTAINER_HEADER + dataSize) != 0)
        flasherLogError("Unable to truncate %s", s_outputName);
    close(s_outputFile);
    s_outputFile = -1;
    flasherLogInfo("File closed");
}

/* What has been written so far stays on the disk. Without an open file nothing happens, so a
   transfer that failed before its header can call it too. */
void simulateFlashAbandon(void)
{
    if (s_outputFile < 0)
        return;
    close(s_outputFile);
    s_outputFile = -1;
    flasherLogInfo("File closed");
}
