/*
 * Carries single bytes and 32-bit words to the bootloader and hands back its replies byte by byte,
 * over CAN or the serial port as chosen in comInit. On CAN, outgoing bytes collect in canSendData
 * and leave through canForceSendImmadiately and qvvCanSend, either when the frame is full or on
 * comFlush. Incoming frames take another path: a receive thread filters them by s_responseId and
 * puts them into s_fifo, from which canGetChar unpacks bytes on the caller's side. comInit has to
 * run first, since it sets the channel and response id that the thread reads.
 */
#include "flashercom.h"

#include "flasherargs.h"
#include "flasherlog.h"
#include "flasherserial.h"
#include "flashertask.h"

#include <canlib.h>

#include <stdlib.h>
#include <string.h>

#define WRITE_SYNC_MS 2000
#define SETTLE_MS 250
#define FIFO_PACING_FILL 80
/* Applied as count % 200 == 1, so error frames 1, 201 and 401 of an unbroken run are logged and
   the rest are just counted. */
#define ERROR_FRAME_LOG_EVERY 200
#define READ_FOREVER 0xFFFFFFFFul

/* Main thread: the command handle, the transmit buffer and the frame being consumed.
 * Receive thread: its own handle and the error-frame count. The FIFO lies between. */
static int preferredChannelUart;
static canHandle hnd = -1;
static int s_channel;
static uint32_t s_responseId;
static uint8_t canSendData[8];
/* Bytes waiting in canSendData; between calls it rests at 0 to 7, because a full frame is sent at
   once. */
static int canSendCntr;
static CanMessage canRxMsg;
/* Read position in canRxMsg. Both start at zero, so the first canGetChar finds the frame used up
   and turns to the FIFO. */
static int canRecvCntr;
static FlasherCanFifo s_fifo;
static int taskAlreadyRunning;
/* Written by the receive thread and read through comErrorFrameCount, hence the atomic accesses;
   relaxed order is enough because no other data depends on it. */
static unsigned long cntErrorFrames;

/* The format must take the numeric status first and the text second, as %d and %s. */
static void logCanError(const char *format, canStatus status)
{
    char text[255] = "";
    canGetErrorText(status, text, sizeof text);
    flasherLogError(format, status, text);
}

unsigned long comErrorFrameCount(void)
{
    return __atomic_load_n(&cntErrorFrames, __ATOMIC_RELAXED);
}

/* 0 with a frame of the unit being flashed, 1 with nothing for the byte stream, -1 on a
 * failed read. Frames of another unit's bootloader never reach the stream: with two
 * units on the bus their replies would interleave with ours. */
static int _qvvCanReceiveInt(canHandle handle, CanMessage *message)
{
    long id = 0;
    uint8_t data[8];
    unsigned int length = 0;
    unsigned int flags = 0;
    unsigned long time = 0;
    const canStatus status = canReadWait(handle, &id, data, &length, &flags, &time, READ_FOREVER);
    if (status == canERR_NOMSG)
        return 1;
    if (status != canOK) {
        logCanError("CAN: canRead: failed, stat=%d (%s)", status);
        return -1;
    }
    if (flags & canMSG_ERROR_FRAME) {
        const unsigned long count = __atomic_add_fetch(&cntErrorFrames, 1, __ATOMIC_RELAXED);
        if (count % ERROR_FRAME_LOG_EVERY == 1)
            flasherLogError("CAN: ***ERROR FRAME RECEIVED***");
        return -1;
    }
    /* A successfully read normal frame ends the run of error frames, even when it comes from
       another unit and is dropped just below. */
    __atomic_store_n(&cntErrorFrames, 0, __ATOMIC_RELAXED);
    /* A standard frame is refused even if its number equals s_responseId, as the id counts only
       together with the extended flag. */
    if (!(flags & canMSG_EXT) || (uint32_t)id != s_responseId)
        return 1;
    memset(message, 0, sizeof *message);
    message->extAdr = (uint32_t)id;
    message->isExtendedAdr = 1;
    message->length = (uint8_t)length;
    /* Bounds the copy to the eight data bytes. A frame with another length still goes into the
       FIFO with its length kept, and canGetChar discards it there. */
    if (length >= 1 && length <= 8)
        memcpy(message->data, data, length);
    return 0;
}

static void *_qvvCANSpeedupReceiveTask(void *unused)
{
    (void)unused;
    const canHandle handle = canOpenChannel(s_channel, canOPEN_ACCEPT_VIRTUAL);
    /* A failed open returns a negative canStatus as the handle, so it is passed on as the status
       and reported like a failed canBusOn. */
    const canStatus status = handle < 0 ? handle : canBusOn(handle);
    if (status != canOK) {
        char text[255] = "";
        canGetErrorText(status, text, sizeof text);
        flasherLogError("canBusOn: failed, Rx Thread not startet. stat=%d (%s)", status, text);
        /* Ends the whole process, not just this thread: without the receiver no reply could reach
           the main thread. */
        exit(-1);
    }
    int failures = 0;
    for (;;) {
        CanMessage message;
        const int result = _qvvCanReceiveInt(handle, &message);
        if (result == 0) {
            flasherFifoPut(&s_fifo, &message);
            if (flasherFifoCount(&s_fifo) > FIFO_PACING_FILL)
                flasherTaskSleepMs(1);
        } else if (result < 0 && ++failures % 2 == 0) {
            /* Sleeps on the second, fourth, sixth failed read and so on, which keeps a steady
               stream of errors from occupying the processor. Frames that were merely filtered out
               return 1 and do not count. */
            flasherTaskSleepMs(1);
        }
    }
    return NULL;
}

static int _qvvCanInit(int channel)
{
    flasherLogInfo("Initialize KVaser CAN interface");
    canInitializeLibrary();
    /* Must be set before the thread starts, because the thread opens its own handle on this
       channel. */
    s_channel = channel;
    /* The virtual bus stands in for the interface on machines without one. */
    hnd = canOpenChannel(channel, canOPEN_ACCEPT_VIRTUAL);
    canStatus status = canSetBusParams(hnd, canBITRATE_250K, 0, 0, 0, 0, 0);
    if (status != canOK) {
        logCanError("canSetBusParams: failed, stat=%d (%s)", status);
        return -1;
    }
    status = canBusOn(hnd);
    if (status != canOK) {
        logCanError("canBusOn: failed, stat=%d (%s)", status);
        return -1;
    }
    /* A repeated call keeps the running thread and its FIFO; initializing the FIFO again would
       pull it from under the thread. */
    if (!taskAlreadyRunning) {
        flasherFifoInit(&s_fifo);
        if (flasherTaskStart(_qvvCANSpeedupReceiveTask, NULL) != 0) {
            flasherLogError("Unable to start the CAN receive thread");
            return -1;
        }
        /* Set only after a successful start, so a later call can try again. */
        taskAlreadyRunning = 1;
    }
    /* The receive thread's handle is on the bus before the first command goes out. */
    flasherTaskSleepMs(SETTLE_MS);
    return 0;
}

/* The response id is stored before _qvvCanInit, since the receive thread compares against it from
   its first frame on. */
int comInit(bool useSerial, int canChannel, const char *serialDevice, uint32_t responseId)
{
    preferredChannelUart = useSerial;
    s_responseId = responseId;
    if (useSerial) {
        if (_qvvUsartInit(serialDevice) != 0) {
            flasherLogError("Fehler bei der Uart Initialisierung ");
            return -1;
        }
        return 0;
    }
    if (_qvvCanInit(canChannel) != 0) {
        flasherLogError("Fehler bei der CAN Initialisierung!");
        return -1;
    }
    return 0;
}

int qvvCanSend(const CanMessage *message)
{
    if (!message || message->length == 0)
        return -1;
    const unsigned int flag = message->isExtendedAdr ? canMSG_EXT : canMSG_STD;
    const long id = message->isExtendedAdr ? (long)message->extAdr : (long)message->adr;
    uint8_t data[8];
    memcpy(data, message->data, sizeof data);
    const canStatus status = canWrite(hnd, id, data, message->length, flag);
    if (status != canOK) {
        logCanError("CAN: canWrite: failed, stat=%d (%s)", status);
        return -1;
    }
    /* canWrite has already accepted the frame here, so a failed wait is logged but the function
       still returns 0. */
    if (canWriteSync(hnd, WRITE_SYNC_MS) != canOK)
        flasherLogInfo("ERROR: canWrite ok, but canWriteSync failed with timeout of 2s!!!");
    return 0;
}

int canForceSendImmadiately(void)
{
    const uint32_t address = getCANAddressToSend();
    if (address == 0) {
        flasherPrint("ERROR: External Send Address not configured. Exiting...\n\r");
        exit(-1);
    }
    CanMessage message;
    memset(&message, 0, sizeof message);
    message.extAdr = address;
    message.isExtendedAdr = 1;
    message.length = (uint8_t)canSendCntr;
    memcpy(message.data, canSendData, (size_t)canSendCntr);
    /* Cleared before the send, so the bytes of a failed frame are dropped rather than sent again
       with the next one. With nothing buffered, qvvCanSend refuses the zero length and the result
       is -1. */
    canSendCntr = 0;
    const int result = qvvCanSend(&message);
    if (result != 0)
        flasherLogInfo("ERROR TX canForceSendImmediately send failed ret %d", result);
    return result;
}

int comFlush(void)
{
    return preferredChannelUart ? 0 : canForceSendImmadiately();
}

int _comSendData(uint32_t value, int length)
{
    uint8_t bytes[4];
    if (length == 4) {
        bytes[0] = (uint8_t)(value >> 24);
        bytes[1] = (uint8_t)(value >> 16);
        bytes[2] = (uint8_t)(value >> 8);
        bytes[3] = (uint8_t)value;
    } else {
        /* Lengths other than 4 are treated as 1, which keeps the copy within bytes. */
        length = 1;
        bytes[0] = (uint8_t)value;
    }
    if (preferredChannelUart) {
        if (_qvvUsartSendBytes(bytes, length) != 0) {
            flasherLogInfo("USART TX ERROR");
            return -1;
        }
        return 0;
    }
    int result = 0;
    /* Sends the partial frame first when the new bytes do not fit: with 5 buffered, a word would
       make 9, so the 5 go out alone and the word opens the next frame. The counter is zero
       afterwards even on failure, so the copy below has room. */
    if (canSendCntr + length > (int)sizeof canSendData)
        result = canForceSendImmadiately();
    memcpy(canSendData + canSendCntr, bytes, (size_t)length);
    canSendCntr += length;
    if (canSendCntr == (int)sizeof canSendData && canForceSendImmadiately() != 0)
        result = -1;
    if (result != 0)
        flasherLogInfo("USART TX ERROR");
    return result;
}

int canGetChar(void)
{
    if (canRecvCntr >= canRxMsg.length) {
        if (flasherFifoGetNoWait(&s_fifo, &canRxMsg) != 0)
            return -1;
        canRecvCntr = 0;
        if (canRxMsg.length == 0 || canRxMsg.length > 8) {
            /* Marks the frame as used up, so the next call fetches another one instead of reading
               from this one. */
            canRxMsg.length = 0;
            return -1;
        }
    }
    /* The byte widens to 0 to 255 and so cannot be mistaken for the -1 that means nothing is
       waiting. */
    return canRxMsg.data[canRecvCntr++];
}

int comGetChar(void)
{
    return preferredChannelUart ? _qvvUsartReceiveByte() : canGetChar();
}

int comWaitChar(unsigned int timeoutMs)
{
    const uint64_t deadline = flasherTaskTickMs() + timeoutMs;
    for (;;) {
        const int byte = comGetChar();
        if (byte >= 0)
            return byte;
        /* Tested after the read, so a timeout of 0 still polls once. */
        if (flasherTaskTickMs() >= deadline)
            return -1;
        flasherTaskSleepMs(1);
    }
}
