/*
 * Wraps the POSIX calls for sleeping, monotonic time and thread creation in millisecond and 0 or
 * -1 terms.
 */
#include "flashertask.h"

#include <errno.h>
#include <pthread.h>
#include <time.h>

void flasherTaskSleepMs(unsigned int milliseconds)
{
    struct timespec rest = {(time_t)(milliseconds / 1000u), (long)(milliseconds % 1000u) * 1000000L};
    /* A signal cuts nanosleep short and leaves the unslept time in rest, so the loop sleeps only
       the remainder. */
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

uint64_t flasherTaskTickMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_nsec / 1000000u;
}

int flasherTaskStart(void *(*function)(void *), void *argument)
{
    pthread_t thread;
    if (pthread_create(&thread, NULL, function, argument) != 0)
        return -1;
    /* A detached thread can't be joined; the caller has to keep argument valid for as long as the
       thread uses it. */
    pthread_detach(thread);
    return 0;
}
