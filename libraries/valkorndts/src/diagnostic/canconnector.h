/*
 * CAN connector: turns a transport frame into a multiplexer message, fetches one received
 * frame per cycle, and confirms each sent frame 20 ms after it went out (the links give
 * no confirmation of their own). Tester thread only.
 */
#ifndef CANCONNECTOR_H
#define CANCONNECTOR_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One transmit buffer per transport channel. */
#define CAN_TX_HANDLES 3
#define CAN_CONFIRMATION_DELAY_MS 20

extern uint8 *const CanTxDataPtr[CAN_TX_HANDLES];

void CanConnectorInit(void);
/* True when the frame went out; only then is it confirmed. */
Bool CanConnectorTransmit(uint8 handle, uint32 canId);
Bool CanConnectorReceiveMessage(CanMessage *message);
void canConnectorSignalSucessfullDataTransmit(int milliseconds);
Bool CanConnectorSendMessage(const CanMessage *message);

#ifdef __cplusplus
}
#endif

#endif /* CANCONNECTOR_H */
