/*
 * The receive FIFO of the CAN driver: 128 frame slots and a ring of slot numbers in
 * arrival order, guarded by one critical section created once per process. The receive
 * thread puts, the tester thread takes.
 */
#ifndef CANFIFO_H
#define CANFIFO_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CAN_FIFO_SIZE 128

typedef struct fifo_t
{
    uint8 count;
    uint8 size;
    uint8 pread;
    uint8 pwrite;
    uint8 read2end;
    uint8 write2end;
    uint8 *buffer;
} fifo_t;

void qvvFifoCanInit(fifo_t *fifo);
int32_t qvvFifoCanPut(fifo_t *fifo, const CanMessage *message);
int32_t qvvFifoCanGetNoWait(fifo_t *fifo, CanMessage *message);
void qvvFifoDebugState(fifo_t *fifo);
uint8 qvvFifoCanCount(const fifo_t *fifo);
/* Frames lost because every slot was taken, since the process started. */
uint32 qvvFifoCanDropped(void);

/* The same ring over bytes. */
void fifo_init(fifo_t *fifo, uint8 *buffer, uint8 size);
uint8 fifo_put(fifo_t *fifo, uint8 byte);
int fifo_get_nowait(fifo_t *fifo);
int fifo_get_wait(fifo_t *fifo);

#ifdef __cplusplus
}
#endif

#endif /* CANFIFO_H */
