/*
 * The flashing tool's own task helpers: sleeping, a millisecond tick and starting a thread.
 */
#ifndef FLASHERTASK_H
#define FLASHERTASK_H

#include <stdint.h>

void flasherTaskSleepMs(unsigned int milliseconds);
/* Milliseconds of a monotonic clock: for time-outs and statistics. */
uint64_t flasherTaskTickMs(void);
/* Starts a detached thread; 0 on success, -1 otherwise. */
int flasherTaskStart(void *(*function)(void *), void *argument);

#endif /* FLASHERTASK_H */
