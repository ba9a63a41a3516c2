/*
 * The flashing tool's log: every line on standard output, flushed at once, so that a
 * parent reading the pipe sees progress as it happens.
 */
#ifndef FLASHERLOG_H
#define FLASHERLOG_H

#define FLASHER_LEVEL_INFO "I EcuFlasher"
#define FLASHER_LEVEL_ERROR "E EcuFlasher"

/* One prefixed line: level, milliseconds within the minute, source file and line, the
 * message. Without a level the format is written alone, unformatted. Safe from any
 * thread: a line is written in one piece. */
void _qvvDebugOut(const char *level, const char *file, int line, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

/* Plain text without the prefix (help, progress, confirmation lines), flushed. */
void flasherPrint(const char *format, ...) __attribute__((format(printf, 1, 2)));

#define flasherLogInfo(...) _qvvDebugOut(FLASHER_LEVEL_INFO, __FILE_NAME__, __LINE__, __VA_ARGS__)
#define flasherLogError(...) _qvvDebugOut(FLASHER_LEVEL_ERROR, __FILE_NAME__, __LINE__, __VA_ARGS__)

#endif /* FLASHERLOG_H */
