/*
 * Links the transport with the modules that own its channels. Requests from above go down to
 * TP_Transmit and TP_CancelTransmitRequest; buffer requests, indications and confirmations go up
 * through CbkFktTable. A transmission passes here twice, since TP_Transmit comes back for the
 * owner's buffer before it returns. No state is kept between calls.
 */
#include "pdur.h"

#include "det.h"
#include "eventlogger.h"
#include "isotp.h"
#include "uds.h"

#define PDUR_API_CANCEL 2
#define PDUR_API_CONFIRMATION 4
#define PDUR_API_INDICATION 5
#define PDUR_API_TX_BUFFER 6
#define PDUR_API_RX_BUFFER 7
#define PDUR_API_TRANSMIT 8
#define PDUR_E_NULL 0
#define PDUR_E_CHANNEL 2

/* The row number is the channel number: 0 goes to UDS, while 1 and 2 share the event logger, which
   can tell them apart by the channel argument. Every entry must be set, as they are called
   directly. */
static const t_CbkFktTable CbkFktTable[TP_CHANNELS] = {
    {UDS_ProvideRxBuffer, UDS_RxIndication, UDS_ProvideTxBuffer, UDS_TxConfirmation},
    {EVENT_LOGGER_ProvideRxBuffer, EVENT_LOGGER_RxIndication, EVENT_LOGGER_ProvideTxBuffer,
     EVENT_LOGGER_TxConfirmation},
    {EVENT_LOGGER_ProvideRxBuffer, EVENT_LOGGER_RxIndication, EVENT_LOGGER_ProvideTxBuffer,
     EVENT_LOGGER_TxConfirmation},
};

/* Has to pass before the table is indexed; a channel of 3 or more is reported under the caller's
   api number. */
static Bool validChannel(uint8 channel, uint8 api)
{
    if (channel < TP_CHANNELS)
        return True;
    Det_ReportError(DET_MODULE_PDUR, 0, api, PDUR_E_CHANNEL);
    return False;
}

Std_ReturnType PduRTp_Transmit(uint8 channel, const PduInfoType *info)
{
    if (!validChannel(channel, PDUR_API_TRANSMIT))
        return E_NOT_OK;
    if (!info) {
        Det_ReportError(DET_MODULE_PDUR, 0, PDUR_API_TRANSMIT, PDUR_E_NULL);
        return E_NOT_OK;
    }
    return TP_Transmit(channel, info);
}

Std_ReturnType PduRTp_CancelTransmitRequest(PduRTp_CancelReasonType reason, uint8 channel)
{
    (void)reason;
    if (!validChannel(channel, PDUR_API_CANCEL))
        return E_NOT_OK;
    return TP_CancelTransmitRequest(channel);
}

BufReq_ReturnType PduRTp_TpProvideTxBuffer(uint8 channel, PduInfoType **info, uint16 length)
{
    if (!validChannel(channel, PDUR_API_TX_BUFFER))
        return BUFREQ_E_NOT_OK;
    if (!info) {
        Det_ReportError(DET_MODULE_PDUR, 0, PDUR_API_TX_BUFFER, PDUR_E_NULL);
        return BUFREQ_E_NOT_OK;
    }
    return CbkFktTable[channel].ProvideTxBuffer(channel, info, length);
}

BufReq_ReturnType PduRTp_TpProvideRxBuffer(uint8 channel, uint16 length, PduInfoType **info)
{
    if (!validChannel(channel, PDUR_API_RX_BUFFER))
        return BUFREQ_E_NOT_OK;
    if (!info) {
        Det_ReportError(DET_MODULE_PDUR, 0, PDUR_API_RX_BUFFER, PDUR_E_NULL);
        return BUFREQ_E_NOT_OK;
    }
    return CbkFktTable[channel].ProvideRxBuffer(channel, length, info);
}

/* Returns nothing, so a bad channel shows only in the Det report. */
void PduRTp_TpRxIndication(uint8 channel, NotifResultType result)
{
    if (validChannel(channel, PDUR_API_INDICATION))
        CbkFktTable[channel].RxIndication(channel, result);
}

void PduRTp_TpTxConfirmation(uint8 channel, NotifResultType result)
{
    if (validChannel(channel, PDUR_API_CONFIRMATION))
        CbkFktTable[channel].TxConfirmation(channel, result);
}
