/*
 * Queues CAN frames by copying each into a free slot and recording the slot number in a ring. A
 * put claims the first free slot; a get takes the oldest number, copies the frame out and frees
 * the slot. Both hold one lock, which qvvFifoCanInit prepares, so that call comes first. The slots
 * are shared by the whole process, so only one CAN FIFO can be in use at a time. The byte
 * functions at the end use the same ring without the lock.
 */
#include "canfifo.h"

#include "qvvdebug.h"
#include "qvvos.h"

#include <stdatomic.h>
#include <string.h>

static CanMessage fifoCanMsgs[CAN_FIFO_SIZE];
/* 1 while the slot's number is in the ring, 0 when the slot is free; summing the array therefore
   counts the used slots. */
static uint8 fifoCanMsgState[CAN_FIFO_SIZE];
static uint8 fifoBuffer[CAN_FIFO_SIZE];
static qvvCriticalSection m_canReadLock;
static Bool lockPrepared;
/* Highest level seen so far; initialising the FIFO again does not reset it. */
static uint16 maxFillState;
static atomic_uint droppedFrames;

static void ringInit(fifo_t *fifo, uint8 *buffer, uint8 size)
{
    fifo->count = 0;
    fifo->size = size;
    fifo->pread = 0;
    fifo->pwrite = 0;
    fifo->read2end = size;
    fifo->write2end = size;
    fifo->buffer = buffer;
}

/* Appends to the ring; 0 when full. */
static uint8 ringPut(fifo_t *fifo, uint8 value)
{
    if (fifo->count >= fifo->size)
        return 0;
    fifo->buffer[fifo->pwrite] = value;
    ++fifo->pwrite;
    /* write2end counts the steps left before the wrap. With size 128, the 128th put brings it to 0
       and pwrite returns from 128 to 0. */
    if (--fifo->write2end == 0) {
        fifo->pwrite = 0;
        fifo->write2end = fifo->size;
    }
    ++fifo->count;
    return 1;
}

/* Takes the oldest ring entry; −1 when empty. */
static int ringGet(fifo_t *fifo)
{
    if (fifo->count == 0)
        return -1;
    int value = fifo->buffer[fifo->pread];
    ++fifo->pread;
    if (--fifo->read2end == 0) {
        fifo->pread = 0;
        fifo->read2end = fifo->size;
    }
    --fifo->count;
    return value;
}

void qvvFifoCanInit(fifo_t *fifo)
{
    /* Once per process: the receive thread of an earlier start may still be leaving. */
    if (!lockPrepared) {
        qvvCriticalSectionInit(&m_canReadLock);
        lockPrepared = True;
    }
    qvvCriticalSectionEnter(&m_canReadLock);
    /* Slot states and ring are cleared under one lock, because a number left in the ring would
       point to a slot already marked free. Unread frames are discarded. */
    memset(fifoCanMsgState, 0, sizeof fifoCanMsgState);
    ringInit(fifo, fifoBuffer, CAN_FIFO_SIZE);
    qvvCriticalSectionLeave(&m_canReadLock);
}

/* Under the lock: whether the fill level is a new maximum, with the two levels. */
static Bool newMaximum(const fifo_t *fifo, int *used, int *count)
{
    *used = 0;
    for (int i = 0; i < CAN_FIFO_SIZE; ++i)
        *used += fifoCanMsgState[i];
    *count = fifo->count;
    if (*used <= maxFillState && *count <= maxFillState)
        return False;
    maxFillState = (uint16)(*used > *count ? *used : *count);
    return True;
}

static void logMaximum(int used, int count)
{
    QVV_LOG_INFO("FIFO: New Max FIFO Fill State:  CAN Fifo: %d   internal Fifo: %d", used, count);
}

void qvvFifoDebugState(fifo_t *fifo)
{
    int used, count;
    qvvCriticalSectionEnter(&m_canReadLock);
    Bool changed = newMaximum(fifo, &used, &count);
    /* Logging waits until the lock is released, so that slow output does not hold up the other
       thread. */
    qvvCriticalSectionLeave(&m_canReadLock);
    if (changed)
        logMaximum(used, count);
}

int32_t qvvFifoCanPut(fifo_t *fifo, const CanMessage *message)
{
    qvvCriticalSectionEnter(&m_canReadLock);
    int slot = -1;
    for (int i = 0; i < CAN_FIFO_SIZE && slot < 0; ++i) {
        if (!fifoCanMsgState[i])
            slot = i;
    }
    if (slot < 0) {
        qvvCriticalSectionLeave(&m_canReadLock);
        unsigned dropped = atomic_fetch_add(&droppedFrames, 1) + 1;
        /* Logs the 1st, 128th, 256th and so on, so a lasting overflow does not flood the log. */
        if (dropped == 1 || dropped % CAN_FIFO_SIZE == 0)
            QVV_LOG_ERROR("CAN receive FIFO full: %u frame(s) dropped so far", dropped);
        return -1;
    }
    /* Each used slot has exactly one ring entry and both hold 128, so a free slot implies room in
       the ring. */
    if (fifo->count >= fifo->size) {
        qvvCriticalSectionLeave(&m_canReadLock);
        QVV_LOG_ERROR("Error: internal fifo is full. This should not happen!");
        return -1;
    }
    fifoCanMsgState[slot] = 1;
    fifoCanMsgs[slot] = *message;
    ringPut(fifo, (uint8)slot);
    int used, count;
    Bool changed = newMaximum(fifo, &used, &count);
    qvvCriticalSectionLeave(&m_canReadLock);
    if (changed)
        logMaximum(used, count);
    return 0;
}

int32_t qvvFifoCanGetNoWait(fifo_t *fifo, CanMessage *message)
{
    memset(message, 0, sizeof *message);
    qvvCriticalSectionEnter(&m_canReadLock);
    int slot = ringGet(fifo);
    if (slot >= 0) {
        *message = fifoCanMsgs[slot];
        /* Freed only after the copy; the lock keeps a put from reusing the slot in between. */
        fifoCanMsgState[slot] = 0;
    }
    qvvCriticalSectionLeave(&m_canReadLock);
    return slot >= 0 ? 0 : QVV_ERROR_TIMEOUT;
}

uint8 qvvFifoCanCount(const fifo_t *fifo)
{
    return fifo->count;
}

uint32 qvvFifoCanDropped(void)
{
    return atomic_load(&droppedFrames);
}

void fifo_init(fifo_t *fifo, uint8 *buffer, uint8 size)
{
    ringInit(fifo, buffer, size);
}

uint8 fifo_put(fifo_t *fifo, uint8 byte)
{
    return ringPut(fifo, byte);
}

int fifo_get_nowait(fifo_t *fifo)
{
    return ringGet(fifo);
}

int fifo_get_wait(fifo_t *fifo)
{
    int value;
    /* Polls without a time limit: it returns only after another thread has put a byte. */
    while ((value = ringGet(fifo)) < 0)
        qvvTaskSleep(1);
    return value;
}
