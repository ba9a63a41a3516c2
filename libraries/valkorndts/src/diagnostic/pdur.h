/* PDU router: hands the transport's buffer requests and notices to the owner of a channel
 * (UDS on channel 0, the event logger on channels 1 and 2). Tester thread only. */
#ifndef PDUR_H
#define PDUR_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum PduRTp_CancelReasonType {
    PDURTP_CNLDO = 0,
    PDURTP_CNLLB = 1,
    PDURTP_CNLOR = 2
} PduRTp_CancelReasonType;

typedef struct t_CbkFktTable
{
    BufReq_ReturnType (*ProvideRxBuffer)(uint8 channel, uint16 length, PduInfoType **info);
    void (*RxIndication)(uint8 channel, NotifResultType result);
    BufReq_ReturnType (*ProvideTxBuffer)(uint8 channel, PduInfoType **info, uint16 length);
    void (*TxConfirmation)(uint8 channel, NotifResultType result);
} t_CbkFktTable;

Std_ReturnType PduRTp_Transmit(uint8 channel, const PduInfoType *info);
Std_ReturnType PduRTp_CancelTransmitRequest(PduRTp_CancelReasonType reason, uint8 channel);
BufReq_ReturnType PduRTp_TpProvideTxBuffer(uint8 channel, PduInfoType **info, uint16 length);
BufReq_ReturnType PduRTp_TpProvideRxBuffer(uint8 channel, uint16 length, PduInfoType **info);
void PduRTp_TpRxIndication(uint8 channel, NotifResultType result);
void PduRTp_TpTxConfirmation(uint8 channel, NotifResultType result);

#ifdef __cplusplus
}
#endif

#endif /* PDUR_H */
