/*
 * The flashing tool's byte stream to the bootloader: over CAN in extended frames of up
 * to eight bytes (sent from a buffer that callers flush, received by a thread into a
 * FIFO), or over the serial port.
 */
#ifndef FLASHERCOM_H
#define FLASHERCOM_H

#include "flasherfifo.h"

#include <stdbool.h>
#include <stdint.h>

/* Opens CAN at 250 kbit/s on the channel (starting the receive thread) or the serial
 * device; 0 on success, -1 otherwise. Replies are taken only from responseId. */
int comInit(bool useSerial, int canChannel, const char *serialDevice, uint32_t responseId);

/* Length 1 sends the low byte, length 4 the word most significant byte first; on CAN
 * the bytes are buffered and a word never straddles two frames. 0 or -1. */
int _comSendData(uint32_t value, int length);
/* Sends the buffered bytes as one frame (CAN only; nothing to do on the serial port). */
int comFlush(void);
/* The next received byte, or -1 when none is waiting. */
int comGetChar(void);
/* The next byte, waiting up to timeoutMs in 1 ms polls; -1 when none came. */
int comWaitChar(unsigned int timeoutMs);

int canForceSendImmadiately(void);
int canGetChar(void);
/* One frame on the command handle, waiting up to 2000 ms for its transmission. */
int qvvCanSend(const CanMessage *message);

/* Error frames seen in a row. */
unsigned long comErrorFrameCount(void);

#endif /* FLASHERCOM_H */
