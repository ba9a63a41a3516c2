/*
 * Hands received CAN frames from one thread to another in their order of arrival. A put copies the
 * frame into a free slot and appends the slot's index to the ring; a get takes the index at the
 * ring's head, copies the frame out and frees the slot. Both work under the lock, so usedSlots and
 * ringCount rise and fall together.
 */
#include "flasherfifo.h"

#include "flasherlog.h"

#include <string.h>

#define INITIAL_MAX_FILL 50
#define MAX_FILL_STEP 15

void flasherFifoInit(FlasherCanFifo *fifo)
{
    /* Clearing comes first, as it would wipe an initialised mutex. */
    memset(fifo, 0, sizeof *fifo);
    pthread_mutex_init(&fifo->lock, NULL);
    fifo->maxFill = INITIAL_MAX_FILL;
}

int flasherFifoPut(FlasherCanFifo *fifo, const CanMessage *message)
{
    pthread_mutex_lock(&fifo->lock);
    int slot = -1;
    for (int i = 0; i < FLASHER_FIFO_SLOTS; ++i) {
        if (!fifo->slotUsed[i]) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        pthread_mutex_unlock(&fifo->lock);
        return -1;
    }
    if (fifo->ringCount >= FLASHER_FIFO_SLOTS) {
        pthread_mutex_unlock(&fifo->lock);
        /* Logged after the unlock, so that slow output doesn't hold up the other thread; the fill
           message below waits for the same reason. */
        flasherLogError("Error: internal fifo is full. This should not happen!");
        return -1;
    }
    fifo->slots[slot] = *message;
    fifo->slotUsed[slot] = 1;
    ++fifo->usedSlots;
    fifo->ring[(fifo->ringHead + fifo->ringCount) % FLASHER_FIFO_SLOTS] = slot;
    ++fifo->ringCount;
    int newMax = 0;
    if (fifo->usedSlots > fifo->maxFill || fifo->ringCount > fifo->maxFill) {
        const int fill = fifo->usedSlots > fifo->ringCount ? fifo->usedSlots : fifo->ringCount;
        /* The step keeps a slowly growing backlog from logging every frame: the 51st waiting frame
           reports and sets the mark to 66, so the next report comes at 67. */
        fifo->maxFill = fill + MAX_FILL_STEP;
        newMax = 1;
    }
    const int usedSlots = fifo->usedSlots;
    const int ringCount = fifo->ringCount;
    pthread_mutex_unlock(&fifo->lock);
    if (newMax)
        flasherLogInfo("FIFO: New Max FIFO Fill State:  CAN Fifo: %d   internal Fifo: %d", usedSlots, ringCount);
    return 0;
}

int flasherFifoGetNoWait(FlasherCanFifo *fifo, CanMessage *message)
{
    pthread_mutex_lock(&fifo->lock);
    if (fifo->ringCount == 0) {
        pthread_mutex_unlock(&fifo->lock);
        memset(message, 0, sizeof *message);
        return 1;
    }
    const int slot = fifo->ring[fifo->ringHead];
    fifo->ringHead = (fifo->ringHead + 1) % FLASHER_FIFO_SLOTS;
    --fifo->ringCount;
    *message = fifo->slots[slot];
    /* Freed only after the copy, since a put may reuse the slot from then on. */
    fifo->slotUsed[slot] = 0;
    --fifo->usedSlots;
    pthread_mutex_unlock(&fifo->lock);
    return 0;
}

int flasherFifoCount(const FlasherCanFifo *fifo)
{
    /* The value can be out of date as soon as it is returned, so a decision to take a frame has to
       rest on flasherFifoGetNoWait. */
    return __atomic_load_n(&fifo->ringCount, __ATOMIC_RELAXED);
}
