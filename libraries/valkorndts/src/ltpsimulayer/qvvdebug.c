/*
 * Formats a message, stamps it with local time and gives it to the host's logger, or prints it
 * when the callback table has none.
 */
#include "qvvdebug.h"

#include "dtsinterface.h"

#include <stdarg.h>
#include <stdio.h>
#include <sys/time.h>
#include <time.h>

#define LOG_BUFFER_SIZE 1280

const char *qvvLogLevelName(QVV_LOG_LEVEL level)
{
    switch (level) {
    case QVV_LOG_LEVEL_FAST:
        return "F Tester";
    case QVV_LOG_LEVEL_INFO:
        return "I Tester";
    case QVV_LOG_LEVEL_ERROR:
        return "E Tester";
    default:
        return "U Tester";
    }
}

void _qvvDebugOut(QVV_LOG_LEVEL level, const char *fileName, int line, const char *format, ...)
{
    /* Fast output prints the format string as it stands, ignoring the arguments and bypassing the
       logger. */
    if (level == QVV_LOG_LEVEL_FAST) {
        fputs(format, stdout);
        fflush(stdout);
        return;
    }
    struct timeval now;
    gettimeofday(&now, NULL);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    /* Milliseconds within the minute: 12 s and 345678 µs give 12345. */
    uint32 timestamp = (uint32)(local.tm_sec * 1000 + now.tv_usec / 1000);

    char text[LOG_BUFFER_SIZE];
    va_list arguments;
    va_start(arguments, format);
    /* Longer messages are cut to 1279 characters. */
    vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    const DtsCallbacks *table = getFunctionCallbacks();
    void (*logger)(QVV_LOG_LEVEL, QVV_LOG_CONTEXT *, const char *) = table->logger;
    if (logger) {
        /* Context and text live on this stack, so a logger must copy what it keeps. */
        QVV_LOG_CONTEXT context = {fileName, (uint32)line, timestamp};
        logger(level, &context, text);
        return;
    }
    printf("%s %6ld %s (%s, line %d)\n", qvvLogLevelName(level), (long)timestamp, text, fileName,
           line);
    fflush(stdout);
}
