/*
 * UDS client on transport channel 0: sends one request at a time, lends the transport a
 * buffer for the answer, matches the answer to the request and calls the host's callback.
 * Tester thread only.
 */
#ifndef UDS_H
#define UDS_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define UDS_PDU 0
#define UDS_BUFFER_SIZE 255
#define UDS_RESPONSE_PENDING_MS 5000

void UDS_vInit(void);
void UDS_vTask(void);
/* 1 when the request went to the transport; the buffer must stay unchanged until the
 * request has been sent. */
uint8 UDS_ubSendMsg(uint8 pduId, uint8 *data, uint16 length);
uint8 UDS_ubIsActive(void);
/* True while the pause after a control-unit reset runs. */
Bool UDS_IsPausing(void);

BufReq_ReturnType UDS_ProvideTxBuffer(uint8 pduId, PduInfoType **info, uint16 length);
void UDS_TxConfirmation(uint8 pduId, NotifResultType result);
BufReq_ReturnType UDS_ProvideRxBuffer(uint8 pduId, uint16 length, PduInfoType **info);
void UDS_RxIndication(uint8 pduId, NotifResultType result);

#ifdef __cplusplus
}
#endif

#endif /* UDS_H */
