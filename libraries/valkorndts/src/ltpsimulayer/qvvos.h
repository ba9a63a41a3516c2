/*
 * The small operating-system layer of the tester library: threads under the task names of
 * the embedded stack it came from, critical sections, sleeps and the millisecond tick.
 */
#ifndef QVVOS_H
#define QVVOS_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*TaskFunction_t)(void *parameters);
typedef struct QvvTask *TaskHandle_t;

/* Starts a thread named `name` running `task`; 1 when it runs, 0 otherwise. Only the
 * function, its parameters and the name are used; the handle, when asked for, must be
 * given back with qvvTaskJoin. */
long xTaskGenericCreate(TaskFunction_t task, const char *name, uint16 stackDepth,
                        void *parameters, unsigned long priority, TaskHandle_t *handle,
                        void *stackBuffer, const void *memoryRegions);

/* Waits up to timeoutMs for the task to end. True when it ended (the handle is then
 * released); False when it still runs (the handle stays valid). */
Bool qvvTaskJoin(TaskHandle_t handle, int timeoutMs);
Bool qvvTaskFinished(TaskHandle_t handle);

void qvvTaskSleep(int milliseconds);
void qvvTaskSleepWithWdgRetrigger(int milliseconds);
void qvvWatchdogRetrigger(void);

/* Local time: seconds within the minute × 1000 + milliseconds. */
int qvvTickGet1ms(void);

typedef struct qvvCriticalSection
{
    void *mutex;
} qvvCriticalSection;

/* Created once and kept for the life of the process. */
void qvvCriticalSectionInit(qvvCriticalSection *section);
void qvvCriticalSectionEnter(qvvCriticalSection *section);
void qvvCriticalSectionLeave(qvvCriticalSection *section);

#ifdef __cplusplus
}
#endif

#endif /* QVVOS_H */
