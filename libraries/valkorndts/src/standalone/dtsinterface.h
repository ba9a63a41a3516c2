/*
 * The tester library as its host sees it: the callback table, start and stop, and the
 * request functions. One instance per process.
 *
 * Threads: requests may come from any host thread; they are handed to the tester thread,
 * which runs every protocol layer on a 10 ms cycle and calls every callback except
 * canBluetoothMultiplexerSendMonitor for remote-control data and btDeinit. Data pointers
 * handed to callbacks are valid only during the call.
 */
#ifndef DTSINTERFACE_H
#define DTSINTERFACE_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _DtsCallbacks
{
    void (*udsCallbackErrorOnLastService)(uint8 service, uint8 code);
    void (*udsCallbackStartDiagnosticSessionSuccessfull)(uint8 session);
    void (*udsCallbackEcuReset)(void);
    void (*udsCallbackTesterPresent)(void);
    void (*udsCallbackReadDataByIdentifier)(uint16 length, uint8 *data);
    void (*udsCallbackWriteDataByIdentifier)(uint16 length, uint8 *data);
    void (*udsCallbackClearDiagnosticInformation)(uint8 byte1, uint8 byte2, uint8 byte3);
    void (*udsCallbackReadDTCInformation)(uint16 length, uint8 *data);
    void (*udsCallbackRoutineControl)(uint8 length, uint8 *data);
    void (*udsCallbackRequestDownload)(uint8 length, uint8 *data);
    void (*udsCallbackTransferData)(uint8 length, uint8 *data);
    void (*udsCallbackTransferExit)(uint8 length, uint8 *data);
    void (*eventloggerCallbackRequestTransmitted)(uint8 result);
    void (*eventloggerCallbackReplyReceived)(uint16 length, uint8 *data);
    void (*eventLoggerCallbackError)(EVENT_LOGGER_ERROR_CODES code);
    void (*canBluetoothMultiplexerSendMonitor)(MultiplexerMessage *message);
    void (*canBluetoothMultiplexerReceivedMonitor)(MultiplexerMessage *message);
    void (*dtsReady)(void);
    int (*btInit)(void);
    int (*btDeinit)(void);
    int (*btSend)(BluetoothData *chunk);
    int (*btReceive)(BluetoothData *chunk);
    void (*logger)(QVV_LOG_LEVEL level, QVV_LOG_CONTEXT *context, const char *text);
} DtsCallbacks;

/* Link channels of initDiagnosticTestServer and ctrlDiagnosticTestServer. */
#define DTS_CHANNEL_CAN 1
#define DTS_CHANNEL_BYTE_STREAM 2
#define DTS_CHANNEL_UDP 3

/* Error code reported through udsCallbackErrorOnLastService (service 0) when the link
 * could not be started and the library went back to stopped; the same value as a
 * transport's "not OK" result. */
#define DTS_ERROR_LINK_START_FAILED 1

/* 0 when started; 1 for a null table, 2–54 for the first missing callback; −1 when the
 * tester thread could not be started (or the previous one has not ended yet). Whether the
 * link came up is told later: dtsReady, or udsCallbackErrorOnLastService(0,
 * DTS_ERROR_LINK_START_FAILED) after which the library is stopped again. */
int32_t initDiagnosticTestServer(DtsCallbacks *cbfcts, uint8 usedChannel);

/* Stops the tester thread, waiting for it at most a few seconds, then calls btDeinit.
 * Returns at once when no tester thread runs. Not from a callback. */
void deinitDiagnosticTestServer(void);

void pauseDiagnosticTestServer(void);
void resumeDiagnosticTestServer(void);
void ctrlDiagnosticTestServer(uint8 usedChannel);

/* UDS requests: 1 when the request was handed to the tester thread. The answer (or an
 * error) comes back through the callbacks. A request while another is outstanding waits
 * a moment for it and is refused (0) when it does not end. */
Bool udsStartDiagnosticSession(uint8 sessionType);
Bool udsEcuReset(void);
Bool udsTesterPresent(void);
Bool udsReadDataByIdentifier(uint16 dataIdentifier);
Bool udsWriteDataByIdentifier(uint16 dataIdentifier, uint16 datalen, const uint8 *data);
Bool udsClearDiagnosticInformation(uint8 dtcGroupHighByte, uint8 dtcGroupMiddleByte,
                                   uint8 dtcGroupLowByte);
Bool udsReadDTCInformation(uint8 subfunction, uint8 severityMask);
/* The option record's length travels with it (at most 251 bytes); a null record is
 * refused unless the length is 0. */
Bool udsRoutineControl(uint8 routineControlType, uint16 routineControlIdentifier,
                       uint8 routineControlOptionRecordLength,
                       const uint8 *routineControlOptionRecord);
Bool udsRequestDownload(uint8 dataFormatIdentifier, uint8 addressAndLengthFormatIdentifier,
                        uint32 memoryAddress, uint32 memorySize);
Bool udsTransferData(uint8 blockSequenceCntr, uint8 sizeOfTransferReqParamRecord,
                     const uint8 *transferReqParamRecord);
Bool udsTransferExit(uint8 sizeOfTransferReqParamRecord, const uint8 *transferReqParamRecord);
uint8 udsSendMessage(uint8 pduId, const uint8 *data, uint16 length);

Bool eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION version);
Bool eventLoggerSendMessage(const uint8 *data, uint16 length);

Bool sendRemoteControlData(uint8 length, const uint8 *data);
uint8 receiveRemoteControlData(uint8 *data);

/* The stored table; never null. */
DtsCallbacks *getFunctionCallbacks(void);
Bool qvvDiagIsActive(void);

/* The Kvaser channel that the next start opens (−1 for none). */
void qvvCanSetInterfaceChannel(int channel);

/* Defined by the host: whether the byte-stream link speaks the Orvo3 framing. Called from
 * the tester thread for every frame sent or looked for on the byte stream. */
Bool getOrvo3Mode(void);

/* Statistics of the link. */
uint32 qvvCanFifoDroppedFrames(void);
uint32 qvvStreamChecksumErrors(void);
uint32 qvvStreamOverflowBytes(void);

#ifdef __cplusplus
}
#endif

#endif /* DTSINTERFACE_H */
