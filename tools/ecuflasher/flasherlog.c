/*
 * Formats log lines and plain text for standard output and flushes after each call. A log line is
 * put together in a local buffer and leaves in a single fputs, so lines of several threads don't
 * mix.
 */
#include "flasherlog.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#define LINE_CAPACITY 1280

void _qvvDebugOut(const char *level, const char *file, int line, const char *format, ...)
{
    /* fputs leaves percent signs as they are, and the arguments are ignored. */
    if (!level) {
        fputs(format, stdout);
        fflush(stdout);
        return;
    }

    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    /* At 12.345 s into a minute this is 12345; it starts again from 0 with the next minute. */
    const long millisecondsInMinute = local.tm_sec * 1000L + now.tv_nsec / 1000000L;

    char text[LINE_CAPACITY];
    int used = snprintf(text, sizeof text, "%s %6ld    %15s(%3d): ", level, millisecondsInMinute, file, line);
    if (used < 0)
        return;
    /* snprintf returns the length the prefix would have had, which can exceed the buffer; the
       message is appended only if there is room left. */
    if (used < (int)sizeof text) {
        va_list arguments;
        va_start(arguments, format);
        vsnprintf(text + used, sizeof text - (size_t)used, format, arguments);
        va_end(arguments);
    }
    /* A cut message still ends its line. */
    size_t length = strlen(text);
    /* Leaves the last two bytes for the newline and the terminator. */
    if (length > sizeof text - 2)
        length = sizeof text - 2;
    text[length++] = '\n';
    text[length] = '\0';
    fputs(text, stdout);
    fflush(stdout);
}

void flasherPrint(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    fflush(stdout);
}
