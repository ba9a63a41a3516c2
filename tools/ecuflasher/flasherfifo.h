/*
 * The flashing tool's FIFO of received CAN frames: 128 frame slots and a ring of slot
 * indices under one lock. The receive thread puts, the main thread takes without waiting.
 */
#ifndef FLASHERFIFO_H
#define FLASHERFIFO_H

#include <pthread.h>
#include <stdint.h>

#define FLASHER_FIFO_SLOTS 128

typedef struct CanMessage
{
    uint32_t extAdr;
    uint16_t adr;
    uint8_t isExtendedAdr;
    uint8_t length;
    uint8_t data[8];
} CanMessage;

typedef struct FlasherCanFifo
{
    pthread_mutex_t lock;
    CanMessage slots[FLASHER_FIFO_SLOTS];
    uint8_t slotUsed[FLASHER_FIFO_SLOTS];
    int ring[FLASHER_FIFO_SLOTS];
    int ringHead;
    int ringCount;
    int usedSlots;
    int maxFill;
} FlasherCanFifo;

/* Once, before the receive thread starts. */
void flasherFifoInit(FlasherCanFifo *fifo);
/* 0 when stored; -1 when the FIFO is full (the frame is dropped). */
int flasherFifoPut(FlasherCanFifo *fifo, const CanMessage *message);
/* 0 with the oldest frame; non-zero with a cleared message when empty. */
int flasherFifoGetNoWait(FlasherCanFifo *fifo, CanMessage *message);
/* Without the lock: a hint for the receive thread's pacing. */
int flasherFifoCount(const FlasherCanFifo *fifo);

#endif /* FLASHERFIFO_H */
