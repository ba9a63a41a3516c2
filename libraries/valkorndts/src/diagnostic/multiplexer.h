/*
 * The channel multiplexer: upper layers exchange multiplexer messages; the multiplexer
 * passes them to the CAN driver or to the byte-stream converter, whichever link is
 * selected. The selection changes only on the tester thread; sends of remote-control data
 * may come from host threads.
 */
#ifndef MULTIPLEXER_H
#define MULTIPLEXER_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MULTIPLEXER_REMOTE_CONTROL_CAN_ID 0x18FFCAC9u
#define MULTIPLEXER_REMOTE_CONTROL_CAN_MAX 13

typedef uint32 (*QvvUdpSendFunction)(const CanMessage *message);
typedef uint32 (*QvvUdpReceiveFunction)(CanMessage *message, Bool diagnostics);

int qvvCanBluetoothMultiplexerInit(uint8 channel);
Bool qvvCanBluetoothMultiplexerConfigure(uint8 channel);
uint32 qvvCanBluetoothMultiplexerSend(const MultiplexerMessage *message);
uint32 qvvCanBluetoothMultiplexerReceive(MultiplexerMessage *message, MultiplexerMessageType kind);
void qvvCanBluetoothMultiplexerEnableSupportForUDP(QvvUdpSendFunction send,
                                                   QvvUdpReceiveFunction receive);
int qvvCanBluetoothMultiplexerSelectedChannel(void);

MultiplexerMessageType _qvvCanMessageType(const CanMessage *message);
int _qvvCanBluetoothConvertMmxMsgToCanMsg(const MultiplexerMessage *message, CanMessage *frame);
int _qvvCanBluetoothConvertCanMsgToMmxMsg(const CanMessage *frame, MultiplexerMessage *message,
                                          MultiplexerMessageType kind);
int _qvvCanBluetoothSendBedienteilCanMsgs(const MultiplexerMessage *message);

#ifdef __cplusplus
}
#endif

#endif /* MULTIPLEXER_H */
