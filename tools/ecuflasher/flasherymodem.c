/*
 * Moves one sector over the serial line in YMODEM-like blocks, with a binary header block in place
 * of the usual file name. Ymodem_Transmit sends the header as block 0, then the data, then two end
 * marks, and repeats each step until it is acknowledged or given up. Ymodem_Receive is the
 * counterpart: it checks each block, passes the data on to the simulateFlash functions and answers
 * it. Both start one shared deadline first, which bounds all their waiting, so only one transfer
 * can run at a time.
 */
#include "flasherymodem.h"

#include "flashercom.h"
#include "flashercontainer.h"
#include "flasherlog.h"
#include "flashertask.h"

#include <string.h>

#define HEADER_REPLY_MS 10000u
#define HEADER_REPLY_ERASING_MS 150000u
#define FOLLOWING_BYTE_MS 10001u
#define BLOCK_REPLY_MS 100001u
#define RECEIVE_BYTE_MS 100001u
#define MAX_SEND_ATTEMPTS 10
#define MAX_RECEIVE_ERRORS 6
#define MAX_ANNOUNCED_SIZE 0x04127519u
/* No sector of the units takes half an hour, even at the slowest pace of the bus. */
#define TRANSFER_DEADLINE_MS (30u * 60u * 1000u)

static int s_progressInNewLine;
/* Set by startDeadline at the start of each transfer; before that it is 0, and waitByte would give
   up at once. */
static uint64_t s_deadline;

void ymodemSetProgressInNewLine(int newLine)
{
    s_progressInNewLine = newLine;
}

/* Shifts the byte's bits into the low end of the value, highest bit first, and applies the
   polynomial 0x1021 whenever a bit leaves at the top. The extra 0x100 is a marker: after eight
   shifts it arrives at 0x10000 and ends the loop. */
uint16_t UpdateCRC16(uint16_t crc, uint8_t byte)
{
    uint32_t value = crc;
    uint32_t in = (uint32_t)byte | 0x100u;
    do {
        value <<= 1;
        in <<= 1;
        if (in & 0x100u)
            ++value;
        if (value & 0x10000u)
            value ^= 0x1021u;
    } while (!(in & 0x10000u));
    return (uint16_t)value;
}

uint16_t Cal_CRC16(const uint8_t *data, uint32_t size)
{
    uint16_t crc = 0;
    for (uint32_t i = 0; i < size; ++i)
        crc = UpdateCRC16(crc, data[i]);
    /* Since bits enter at the low end, 16 zero bits have to follow to push the data through the
       whole register. The single byte 0x01 leaves 0x0001, then 0x0100 and finally 0x1021. */
    crc = UpdateCRC16(crc, 0);
    return UpdateCRC16(crc, 0);
}

static void startDeadline(void)
{
    s_deadline = flasherTaskTickMs() + TRANSFER_DEADLINE_MS;
}

static int pastDeadline(void)
{
    return flasherTaskTickMs() >= s_deadline;
}

/* A byte within the time, never past the transfer's deadline. */
static int waitByte(unsigned int timeoutMs)
{
    const uint64_t now = flasherTaskTickMs();
    if (now >= s_deadline)
        return -1;
    const uint64_t left = s_deadline - now;
    /* Near the end of the transfer the wait shrinks to the time left, so a long time-out can't
       overrun the deadline. */
    return comWaitChar(left < timeoutMs ? (unsigned int)left : timeoutMs);
}

static void sendControl(uint8_t byte)
{
    _comSendData(byte, 1);
    comFlush();
}

static void sendPacket(const uint8_t *packet, uint32_t dataSize)
{
    for (uint32_t i = 0; i < 3 + dataSize; ++i)
        _comSendData(packet[i], 1);
    comFlush();
    /* The CRC covers the data only, not the three bytes of block type, number and complement, and
       goes out high byte first. */
    const uint16_t crc = Cal_CRC16(packet + 3, dataSize);
    sendControl((uint8_t)(crc >> 8));
    sendControl((uint8_t)crc);
}

static void putBigEndian(uint8_t *place, uint32_t value)
{
    place[0] = (uint8_t)(value >> 24);
    place[1] = (uint8_t)(value >> 16);
    place[2] = (uint8_t)(value >> 8);
    place[3] = (uint8_t)value;
}

static uint32_t getBigEndian(const uint8_t *place)
{
    return (uint32_t)place[0] << 24 | (uint32_t)place[1] << 16 | (uint32_t)place[2] << 8 | place[3];
}

/* Anything but an ACK or a cancel, a time-out included, counts as one failed attempt, and the
   whole header is sent again, up to ten times. */
static int transmitHeader(const uint8_t *packet, unsigned int replyMs)
{
    int errors = 0;
    for (;;) {
        sendPacket(packet, 128);
        const int reply = waitByte(replyMs);
        if (reply == YMODEM_CA) {
            flasherLogInfo("Y-Modem: the receiver cancelled the header");
            return -1;
        }
        /* The receiver follows its answer with 'C'. */
        waitByte(FOLLOWING_BYTE_MS);
        if (reply == YMODEM_ACK)
            return 0;
        if (++errors >= MAX_SEND_ATTEMPTS || pastDeadline()) {
            flasherLogInfo("Y-Modem: header not accepted after %d attempts", errors);
            return -1;
        }
    }
}

/* format needs exactly one conversion for an unsigned int, which takes count. */
static void progressLine(const char *format, uint32_t count)
{
    flasherPrint(format, count);
    flasherPrint(s_progressInNewLine ? "\n" : "\r");
}

/* A repeat sends the same packet with the same number, by which the receiver can tell a block it
   already has from the next one. One CA is enough to stop. */
static int transmitBlock(uint8_t *packet, uint32_t blockSize)
{
    for (int attempt = 1; attempt <= MAX_SEND_ATTEMPTS; ++attempt) {
        sendPacket(packet, blockSize);
        const int reply = waitByte(BLOCK_REPLY_MS);
        if (reply == YMODEM_ACK)
            return 0;
        if (reply == YMODEM_CA) {
            flasherLogInfo("Y-Modem: the receiver cancelled at block %d", packet[1]);
            return -1;
        }
        if (pastDeadline())
            break;
    }
    flasherLogInfo("Y-Modem: block %d not accepted", packet[1]);
    return -1;
}

/* Two end marks are needed, each with its own ACK: Ymodem_Receive merely notes the first and
   closes the file on the second. */
static int transmitEnd(void)
{
    for (int round = 0; round < 2; ++round) {
        int acknowledged = 0;
        for (int attempt = 0; attempt < MAX_SEND_ATTEMPTS && !acknowledged && !pastDeadline(); ++attempt) {
            sendControl(YMODEM_EOT);
            const int reply = waitByte(FOLLOWING_BYTE_MS);
            if (reply == YMODEM_CA)
                return -1;
            acknowledged = reply == YMODEM_ACK;
        }
        if (!acknowledged)
            return -1;
    }
    return 0;
}

/* Returns 0 when the receiver acknowledged everything and 10 on any failure. */
int Ymodem_Transmit(const uint8_t *data, uint8_t sector, uint32_t size, uint32_t unencryptedSize,
                    uint32_t unencryptedCrc, uint32_t encryptedCrc, uint8_t eraseBeforeFlash, const uint8_t iv[16])
{
    static uint8_t packet[3 + 1024 + 2];
    startDeadline();

    memset(packet, 0, sizeof packet);
    packet[0] = YMODEM_SOH;
    packet[1] = 0x00;
    packet[2] = 0xFF;
    uint8_t *header = packet + 3;
    /* The header's fields are packed without gaps: the sector at 0, four big-endian words at 1, 5,
       9 and 13, the erase flag at 17 and the IV at 18 to 33. The rest of the 128 bytes stays 0. */
    header[0] = sector;
    putBigEndian(header + 1, size);
    putBigEndian(header + 5, unencryptedSize);
    putBigEndian(header + 9, unencryptedCrc);
    putBigEndian(header + 13, encryptedCrc);
    header[17] = eraseBeforeFlash;
    memcpy(header + 18, iv, 16);
    /* Each attempt waits up to 150 s for its reply when the sector is to be erased, otherwise 10
       s. */
    if (transmitHeader(packet, eraseBeforeFlash ? HEADER_REPLY_ERASING_MS : HEADER_REPLY_MS) != 0)
        return 10;

    uint8_t blockNumber = 1;
    uint32_t remaining = size;
    while (remaining > 0) {
        /* A tail below 1024 bytes goes in small blocks, which keeps the padding under 128 bytes:
           1500 bytes make one block of 1024, three of 128 and a last one with 92 bytes and 36 of
           padding. */
        const uint32_t blockSize = remaining >= 1024 ? 1024 : 128;
        if (blockSize == 1024)
            progressLine(" ---> TX Remaining size 0x%x         ", remaining);
        const uint32_t taken = remaining < blockSize ? remaining : blockSize;
        packet[0] = blockSize == 1024 ? YMODEM_STX : YMODEM_SOH;
        packet[1] = blockNumber;
        packet[2] = (uint8_t)~blockNumber;
        memcpy(packet + 3, data, taken);
        memset(packet + 3 + taken, YMODEM_PAD, blockSize - taken);
        if (transmitBlock(packet, blockSize) != 0)
            return 10;
        data += taken;
        remaining -= taken;
        /* Wraps from 255 to 0; the receiver compares only the low 8 bits as well. */
        ++blockNumber;
    }
    return transmitEnd() == 0 ? 0 : 10;
}

/* State of one incoming transfer. acceptedBlocks includes the header, so its low byte is the
   number expected next. begun is set by the first data block, and errors are counted only from
   then on. written includes the last block's padding and can exceed announcedSize. */
typedef struct Receiver
{
    const char *fileName;
    int headerReceived;
    int fileDone;
    int begun;
    int errors;
    uint32_t acceptedBlocks;
    uint32_t announcedSize;
    uint32_t written;
    uint32_t byteCount;
} Receiver;

/* Sent twice because a receiver such as Ymodem_Receive takes a lone CA for noise. */
static void cancelTransfer(void)
{
    sendControl(YMODEM_CA);
    sendControl(YMODEM_CA);
}

/* 0 to go on, or the transfer's end result through *result. */
static int receiveError(Receiver *receiver, int *result)
{
    /* Before the first data block errors aren't counted, so the request is repeated until the
       deadline while the sender gets ready. Later the sixth error without an accepted block in
       between cancels the transfer. */
    if (receiver->begun && ++receiver->errors >= MAX_RECEIVE_ERRORS) {
        cancelTransfer();
        *result = 0;
        return 1;
    }
    sendControl(YMODEM_CRC_REQUEST);
    return 0;
}

/* The incoming header has its own layout, without the sector byte of the outgoing one: start
   address at 0, data size at 4, plain size at 8, plain CRC at 12, IV at 16. */
static int acceptHeader(Receiver *receiver, const uint8_t *data, int *result)
{
    const uint32_t flashStart = getBigEndian(data);
    const uint32_t announced = getBigEndian(data + 4);
    /* Refused before simulateFlashInit, so no output file is created or emptied for such a header. */
    if (flashStart == 0 || announced == 0 || announced > MAX_ANNOUNCED_SIZE) {
        flasherLogError("Refusing the sector's header: flash start address 0x%08x, size 0x%x", flashStart, announced);
        cancelTransfer();
        *result = -1;
        return 1;
    }
    simulateFlashInit(flashStart, announced, receiver->fileName, getBigEndian(data + 8), getBigEndian(data + 12),
                      data + 16);
    flasherLogInfo("Received Flash start address 0x%08x flashDataReceiveSize 0x%x bytes", flashStart, announced);
    receiver->headerReceived = 1;
    receiver->announcedSize = announced;
    receiver->byteCount = 0;
    receiver->written = 0;
    ++receiver->acceptedBlocks;
    /* Sent only once the file is open, followed by the request for the first data block, the two
       bytes that transmitHeader waits for on its side. */
    sendControl(YMODEM_ACK);
    sendControl(YMODEM_CRC_REQUEST);
    return 0;
}

static void acceptData(Receiver *receiver, const uint8_t *data, uint32_t blockSize)
{
    /* Whole words; the padding after the announced size is cut when the file closes. */
    simulateFlashWrite(data, blockSize / 4);
    receiver->written += blockSize;
    ++receiver->acceptedBlocks;
    receiver->begun = 1;
    receiver->errors = 0;
    /* Acknowledged only after the write, so the sender never moves on from a block that isn't in
       the file. */
    sendControl(YMODEM_ACK);
    receiver->byteCount += blockSize;
    if (receiver->byteCount <= 1024)
        flasherPrint("\n");
    flasherPrint("- Receiving 0x%x Bytes -            ", receiver->byteCount);
    flasherPrint(s_progressInNewLine ? "\r" : "\n");
}

/* 1 when a whole block arrived in *data with its size; 0 on a time-out or a bad block
 * (*bad set when it came but was damaged, answered by NAK). */
static int readBlock(int first, uint8_t *data, uint32_t *blockSize, uint8_t *number, int *bad)
{
    *blockSize = first == YMODEM_STX ? 1024 : 128;
    *bad = 0;
    const int blockNumber = waitByte(RECEIVE_BYTE_MS);
    /* Once a byte is missing the next one isn't waited for, which would cost another time-out. */
    const int complement = blockNumber < 0 ? -1 : waitByte(RECEIVE_BYTE_MS);
    if (complement < 0)
        return 0;
    for (uint32_t i = 0; i < *blockSize; ++i) {
        const int byte = waitByte(RECEIVE_BYTE_MS);
        if (byte < 0)
            return 0;
        data[i] = (uint8_t)byte;
    }
    const int high = waitByte(RECEIVE_BYTE_MS);
    const int low = high < 0 ? -1 : waitByte(RECEIVE_BYTE_MS);
    if (low < 0)
        return 0;
    /* Compared only after the whole block has been read, so that its remaining bytes aren't taken
       for the start of the next one. Number 0x05 needs the complement 0xFA. */
    if ((blockNumber ^ complement) != 0xFF)
        return 0;
    *number = (uint8_t)blockNumber;
    if (Cal_CRC16(data, *blockSize) != (uint16_t)(high << 8 | low)) {
        *bad = 1;
        return 0;
    }
    return 1;
}

/* Returns the announced size when the whole sector has arrived; 0 after too many errors, an abort
   by the sender or an early end; -1 for a refused header, -3 for an 'A' or 'a' in place of a block
   and -4 when time runs out. */
int Ymodem_Receive(const char *fileName)
{
    static uint8_t data[1024];
    Receiver receiver = {.fileName = fileName};
    startDeadline();
    int result = 0;
    for (;;) {
        if (pastDeadline()) {
            flasherLogError("Y-Modem: the transfer ran out of time");
            cancelTransfer();
            simulateFlashAbandon();
            return -4;
        }
        const int first = waitByte(RECEIVE_BYTE_MS);
        if (first == YMODEM_SOH || first == YMODEM_STX) {
            uint32_t blockSize = 0;
            uint8_t number = 0;
            int bad = 0;
            if (!readBlock(first, data, &blockSize, &number, &bad)) {
                if (bad) {
                    flasherLogInfo("Y-Modem: block %d arrived damaged", number);
                    sendControl(YMODEM_NAK);
                    if (receiver.begun && ++receiver.errors >= MAX_RECEIVE_ERRORS) {
                        cancelTransfer();
                        break;
                    }
                    continue;
                }
                if (receiveError(&receiver, &result))
                    break;
                continue;
            }
            const uint8_t expected = (uint8_t)receiver.acceptedBlocks;
            if (number != expected) {
                /* The sender missed our ACK and repeats the block we already have. */
                if (receiver.acceptedBlocks > 0 && number == (uint8_t)(expected - 1)) {
                    sendControl(YMODEM_ACK);
                    continue;
                }
                sendControl(YMODEM_NAK);
                receiver.errors = 0;
                continue;
            }
            /* The first block in sequence, number 0, is the header; data starts with number 1. */
            if (!receiver.headerReceived) {
                if (acceptHeader(&receiver, data, &result))
                    break;
                continue;
            }
            acceptData(&receiver, data, blockSize);
            continue;
        }
        if (first == YMODEM_EOT && receiver.headerReceived) {
            sendControl(YMODEM_ACK);
            if (!receiver.fileDone) {
                receiver.fileDone = 1;
                continue;
            }
            /* The smaller of the two sizes: a padded last block is cut back to the announced size,
               and a transfer that ended early isn't filled up with zeros. */
            simulateFlashFinalize(receiver.written < receiver.announcedSize ? receiver.written
                                                                              : receiver.announcedSize);
            if (receiver.written < receiver.announcedSize) {
                flasherLogError("Y-Modem: the sender ended after 0x%x of 0x%x bytes", receiver.written,
                                receiver.announcedSize);
                return 0;
            }
            /* The cast can't turn negative, because acceptHeader refuses sizes above
               MAX_ANNOUNCED_SIZE. */
            return (int)receiver.announcedSize;
        }
        if (first == YMODEM_CA) {
            /* Only two CA bytes in a row count as an abort; a single one is handled as an ordinary
               error below. */
            if (waitByte(RECEIVE_BYTE_MS) == YMODEM_CA) {
                sendControl(YMODEM_ACK);
                flasherLogError("Y-Modem: the sender aborted the transfer");
                result = 0;
                break;
            }
        } else if (first == 'A' || first == 'a') {
            cancelTransfer();
            result = -3;
            break;
        }
        if (receiveError(&receiver, &result))
            break;
    }
    /* Every break ends here: a file that was opened is closed with what it holds so far, and
       without one this does nothing. */
    simulateFlashAbandon();
    return result;
}
