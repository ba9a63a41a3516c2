/*
 * The serial-port module. In this system the byte stream goes through the host's
 * callbacks, so the port itself is never opened; what remains is the pause after a
 * control-unit reset, run as a timed state of the tester cycle (tester thread only).
 */
#ifndef USART_H
#define USART_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define USART_RESTART_PAUSE_MS 20000
#define USART_REOPEN_ATTEMPTS 5
#define USART_REOPEN_INTERVAL_MS 250

/* Starts the pause after a reset; the reconnection attempts follow it. */
void _qvvUsartRestartConnectionAfterEcuReset(void);
Bool _qvvUsartRestartPending(void);
/* Advances the pause by `milliseconds`; True while it still runs. */
Bool _qvvUsartRestartStep(int milliseconds);
/* Ends a pause at once (at stop). */
void _qvvUsartRestartCancel(void);
/* For tests: shorter pauses. */
void qvvUsartSetRestartTiming(int pauseMs, int attemptIntervalMs);

Bool _qvvUsartReinitConnection(void);
int _qvvUsartInit(void);
void _qvvUsartDeinit(void);
int _qvvUsartSend(const BluetoothData *chunk);
int _qvvUsartReceive(BluetoothData *chunk);
int _qvvUsartIsReadable(void);
void _qvvUsartSetOrvo3Mode(Bool orvo3);
int _qvvOpenPort(const char *device);
void _qvvClosePort(void);
const char *getSerialDeviceToUse(void);

#ifdef __cplusplus
}
#endif

#endif /* USART_H */
