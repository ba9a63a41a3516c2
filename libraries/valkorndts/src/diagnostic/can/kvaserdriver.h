/*
 * The CAN side of the tester library: opens one CANlib channel at 250 kbit/s, lets only
 * the diagnostics and event-logger answers through, and runs a receive thread that puts
 * every accepted frame into the receive FIFO. The tester thread takes frames without
 * waiting and writes frames directly; host threads may write remote-control frames.
 */
#ifndef KVASERDRIVER_H
#define KVASERDRIVER_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Milliseconds the receive thread waits for a frame before it looks whether to stop. */
#define CAN_RECEIVE_POLL_MS 50

void qvvCanSetInterfaceChannel(int channel);
int32_t _qvvCanInit(void);
int32_t _qvvCanDeinit(void);
int32_t qvvCanSend(const CanMessage *message);
int32_t qvvCanReceive(CanMessage *message);
void qvvCanActivateCanLogging(void);
void qvvCanDeactivateCanLogging(void);
int32_t activateDiagAcceptanceMask(void);
int32_t deactivateAcceptanceMask(void);
int dtsInitializeCANReceiveTask(void);
uint32 qvvCanFifoDroppedFrames(void);

#ifdef __cplusplus
}
#endif

#endif /* KVASERDRIVER_H */
