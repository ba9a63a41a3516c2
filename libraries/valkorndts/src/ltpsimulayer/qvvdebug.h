/* The tester library's log output: to the host's logger callback, else to standard output. */
#ifndef QVVDEBUG_H
#define QVVDEBUG_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

void _qvvDebugOut(QVV_LOG_LEVEL level, const char *fileName, int line, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

const char *qvvLogLevelName(QVV_LOG_LEVEL level);

#define QVV_LOG_INFO(...) _qvvDebugOut(QVV_LOG_LEVEL_INFO, __FILE_NAME__, __LINE__, __VA_ARGS__)
#define QVV_LOG_ERROR(...) _qvvDebugOut(QVV_LOG_LEVEL_ERROR, __FILE_NAME__, __LINE__, __VA_ARGS__)

#ifdef __cplusplus
}
#endif

#endif /* QVVDEBUG_H */
