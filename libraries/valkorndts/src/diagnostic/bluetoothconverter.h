/*
 * The converter between CAN frames and the byte-stream link (serial cable or Bluetooth):
 * each diagnostics frame travels as a 16-byte Orvo2 frame ('M','2' to the unit, 'S','2'
 * from it), wrapped in an HDLC frame for Orvo3 units. Received frames are checked against
 * their checksum; frames that fail are dropped, counted and logged.
 */
#ifndef BLUETOOTHCONVERTER_H
#define BLUETOOTHCONVERTER_H

#include "dtstypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ORVO2_FRAME_SIZE 16
#define ORVO3_FRAME_SIZE 24
#define HDLC_FLAG 0x7E
#define HDLC_ESCAPE 0x7D
#define HDLC_ESCAPE_MASK 0x20

int _qvvCanToBluetoothConverterInit(void);
int qvvCanToBluetoothConverterSend(const MultiplexerMessage *message);
int qvvCanToBluetoothConverterReceive(MultiplexerMessage *message, MultiplexerMessageType kind);

/* The chunk that carries one diagnostics message to the unit; exposed for tests. */
void qvvCanToBluetoothConverterBuildFrame(const MultiplexerMessage *message, Bool orvo3,
                                          BluetoothData *chunk);

uint32 qvvStreamChecksumErrors(void);

#ifdef __cplusplus
}
#endif

#endif /* BLUETOOTHCONVERTER_H */
