/*
 * Event-logger transport: owner of transport channels 1 and 2, with one 300-byte transmit
 * and one receive buffer. Replies are not tied to requests; they are delivered whenever
 * they complete. Tester thread only.
 */
#ifndef EVENTLOGGER_H
#define EVENTLOGGER_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define EVENT_LOGGER_BUFFER_SIZE 300

typedef enum EVENT_LOGGER_MODULE_STATE { IDLE = 0, TRANSMISSION = 1 } EVENT_LOGGER_MODULE_STATE;

void EVENT_LOGGER_vInit(void);
void EVENT_LOGGER_vTask(void);
uint8 EVENT_LOGGER_ubIsActive(void);
uint8 EVENT_LOGGER_ubSendMsg(uint8 channel, const uint8 *data, uint16 length);
void EVENT_LOGGER_ReportError(EVENT_LOGGER_ERROR_CODES code);

EVENT_LOGGER_ERROR_CODES EVENT_LOGGER_ConvertRxNotifResultTypeToEventLoggerErrorCodes(
    NotifResultType result);
EVENT_LOGGER_ERROR_CODES EVENT_LOGGER_ConvertTxNotifResultTypeToEventLoggerErrorCodes(
    NotifResultType result);

BufReq_ReturnType EVENT_LOGGER_ProvideTxBuffer(uint8 channel, PduInfoType **info, uint16 length);
void EVENT_LOGGER_TxConfirmation(uint8 channel, NotifResultType result);
BufReq_ReturnType EVENT_LOGGER_ProvideRxBuffer(uint8 channel, uint16 length, PduInfoType **info);
void EVENT_LOGGER_RxIndication(uint8 channel, NotifResultType result);

#ifdef __cplusplus
}
#endif

#endif /* EVENTLOGGER_H */
