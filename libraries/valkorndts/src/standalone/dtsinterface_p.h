/* What the tester library's own layers use of its host interface: the busy flags and the
 * multiplexer monitors. */
#ifndef DTSINTERFACE_P_H
#define DTSINTERFACE_P_H

#include "dtsinterface.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Milliseconds a busy flag lives without an answer. */
#define DTS_BUSY_TIMEOUT_MS 3000

Bool udsMutexLock(void);
void udsMutexUnlock(void);
void udsMutexReleaseOnTimeout(int milliseconds);
/* Gives an outstanding UDS request `milliseconds` more (response pending, reset pause). */
void udsMutexRearm(int milliseconds);

Bool eventLoggerMutexLock(void);
void eventLoggerMutexUnlock(void);
void eventLoggerMutexReleaseOnTimeout(int milliseconds);

void qvvCanBluetoothMultiplexerMonitorDataSendCallback(MultiplexerMessage *message);
void qvvCanBluetoothMultiplexerMontiorDataReceivedCallback(MultiplexerMessage *message);

#ifdef __cplusplus
}
#endif

#endif /* DTSINTERFACE_P_H */
