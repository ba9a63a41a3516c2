/*
 * Carries event-logger messages between the host callbacks and the transport layer.
 * EVENT_LOGGER_ubSendMsg copies a request and starts the transmission, which ends in
 * EVENT_LOGGER_TxConfirmation; a reply takes its buffer from EVENT_LOGGER_ProvideRxBuffer and ends
 * in EVENT_LOGGER_RxIndication. A non-null SduDataPtr marks a buffer as in use, and both channels
 * share the one buffer for each direction.
 */
#include "eventlogger.h"

#include "dtsinterface_p.h"
#include "isotp.h"
#include "pdur.h"
#include "qvvdebug.h"

#include <string.h>

static EVENT_LOGGER_MODULE_STATE moduleState;
static uint8 txBuffer[EVENT_LOGGER_BUFFER_SIZE];
static PduInfoType txBufferInfo;
static uint8 rxBuffer[EVENT_LOGGER_BUFFER_SIZE];
static PduInfoType rxBufferInfo;
/* The channel whose reception the receive buffer serves while it is in use. */
static uint8 rxChannel;

/* Both channels share the buffers: a channel must never go on copying into a buffer that
 * was taken from it. */
static void cancelChannel(uint8 channel)
{
    PduRTp_CancelTransmitRequest(PDURTP_CNLOR, channel);
}

void EVENT_LOGGER_vInit(void)
{
    /* Cancelled first, so that neither channel still works on the buffers when they are marked
       free below. */
    cancelChannel(TP_CHANNEL_EVENT_LOGGER_CURRENT);
    cancelChannel(TP_CHANNEL_EVENT_LOGGER_LEGACY);
    moduleState = IDLE;
    txBufferInfo = (PduInfoType){NULL, 0};
    rxBufferInfo = (PduInfoType){NULL, 0};
}

void EVENT_LOGGER_vTask(void)
{
}

uint8 EVENT_LOGGER_ubIsActive(void)
{
    /* Tells of a request under way only; a reception does not count. */
    return moduleState == TRANSMISSION;
}

EVENT_LOGGER_ERROR_CODES EVENT_LOGGER_ConvertRxNotifResultTypeToEventLoggerErrorCodes(
    NotifResultType result)
{
    /* The offsets here and in the Tx counterpart rely on the enums keeping the same order: a
       result gives a Tx code 7 above its Rx code (8 - 1). */
    if (result >= NTFRSLT_E_NOT_OK && result <= NTFRSLT_E_INVALID_FS)
        return (EVENT_LOGGER_ERROR_CODES)(result + 1);
    return RX_ERROR_BY_TP_UNKNOWN;
}

EVENT_LOGGER_ERROR_CODES EVENT_LOGGER_ConvertTxNotifResultTypeToEventLoggerErrorCodes(
    NotifResultType result)
{
    if (result >= NTFRSLT_E_NOT_OK && result <= NTFRSLT_E_INVALID_FS)
        return (EVENT_LOGGER_ERROR_CODES)(result + 8);
    return TX_ERROR_BY_TP_UNKNOWN;
}

void EVENT_LOGGER_ReportError(EVENT_LOGGER_ERROR_CODES code)
{
    void (*report)(EVENT_LOGGER_ERROR_CODES) = getFunctionCallbacks()->eventLoggerCallbackError;
    if (!report) {
        QVV_LOG_ERROR("ValkornDts::EventLogger: EVENT_LOGGER_ReportError(): cb is not set!");
        return;
    }
    report(code);
}

uint8 EVENT_LOGGER_ubSendMsg(uint8 channel, const uint8 *data, uint16 length)
{
    /* Only one request at a time: a second one is refused until the first is confirmed. A length
       of 300 still fits, 301 does not. */
    if (length > EVENT_LOGGER_BUFFER_SIZE || txBufferInfo.SduDataPtr || !data)
        return 0;
    memcpy(txBuffer, data, length);
    txBufferInfo = (PduInfoType){txBuffer, length};
    /* The transport gets a copy of the descriptor, so that changes to the request do not reach
       txBufferInfo. */
    PduInfoType request = txBufferInfo;
    if (PduRTp_Transmit(channel, &request) != E_OK) {
        /* Without this the buffer would count as in use and later requests would be refused. */
        txBufferInfo.SduDataPtr = NULL;
        return 0;
    }
    moduleState = TRANSMISSION;
    return 1;
}

/* The data is already in txBuffer, so only the shared descriptor is handed out. */
BufReq_ReturnType EVENT_LOGGER_ProvideTxBuffer(uint8 channel, PduInfoType **info, uint16 length)
{
    (void)channel;
    if (length > EVENT_LOGGER_BUFFER_SIZE)
        return BUFREQ_E_OVFL;
    *info = &txBufferInfo;
    return BUFREQ_OK;
}

void EVENT_LOGGER_TxConfirmation(uint8 channel, NotifResultType result)
{
    txBufferInfo.SduDataPtr = NULL;
    moduleState = IDLE;
    /* Free before the host hears of it, so that it may send the next request at once. */
    eventLoggerMutexUnlock();
    const DtsCallbacks *cb = getFunctionCallbacks();
    /* Both callbacks must be set; if either is missing, neither is called. */
    if (!cb->eventloggerCallbackRequestTransmitted || !cb->eventLoggerCallbackError) {
        QVV_LOG_ERROR("ValkornDts::EventLogger: EVENT_LOGGER_TxConfirmation(): cb is not set!");
        return;
    }
    if (result == NTFRSLT_OK) {
        cb->eventloggerCallbackRequestTransmitted(0);
        return;
    }
    QVV_LOG_ERROR("ValkornDts::EventLogger: EVENT_LOGGER_TxConfirmation(%d, %d)", channel, result);
    cb->eventLoggerCallbackError(EVENT_LOGGER_ConvertTxNotifResultTypeToEventLoggerErrorCodes(result));
}

BufReq_ReturnType EVENT_LOGGER_ProvideRxBuffer(uint8 channel, uint16 length, PduInfoType **info)
{
    if (rxBufferInfo.SduDataPtr) {
        EVENT_LOGGER_ReportError(RX_COLLISION);
        /* The new reply replaces the old one, also when it comes on the other channel. */
        if (rxChannel != channel)
            cancelChannel(rxChannel);
        rxBufferInfo = (PduInfoType){NULL, 0};
    }
    /* Checked after the collision handling, so a new reply that is too long also ends the old one.
       The buffer then stays free. */
    if (length > EVENT_LOGGER_BUFFER_SIZE)
        return BUFREQ_E_OVFL;
    rxBufferInfo = (PduInfoType){rxBuffer, length};
    rxChannel = channel;
    *info = &rxBufferInfo;
    return BUFREQ_OK;
}

void EVENT_LOGGER_RxIndication(uint8 channel, NotifResultType result)
{
    /* The length is read before the descriptor is cleared. Clearing frees the buffer but leaves
       the bytes in rxBuffer, which the host gets below; they hold only until the next reply is
       written. */
    uint16 length = rxBufferInfo.SduLength;
    rxBufferInfo = (PduInfoType){NULL, 0};
    const DtsCallbacks *cb = getFunctionCallbacks();
    if (!cb->eventloggerCallbackReplyReceived || !cb->eventLoggerCallbackError) {
        QVV_LOG_ERROR("ValkornDts::EventLogger: EVENT_LOGGER_RxIndication(): cb is not set!");
        return;
    }
    if (result != NTFRSLT_OK) {
        QVV_LOG_ERROR("ValkornDts::EventLogger: EVENT_LOGGER_RxIndication(%d, %d)", channel, result);
        cb->eventLoggerCallbackError(EVENT_LOGGER_ConvertRxNotifResultTypeToEventLoggerErrorCodes(result));
        return;
    }
    cb->eventloggerCallbackReplyReceived(length, rxBuffer);
}
