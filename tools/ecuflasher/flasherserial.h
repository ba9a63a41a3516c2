/*
 * The flashing tool's serial channel: a termios port at 57600 baud, 8 data bits, even
 * parity, one stop bit, read without waiting.
 */
#ifndef FLASHERSERIAL_H
#define FLASHERSERIAL_H

#include <stdint.h>

/* Opens the device (closing a port left open); 0 on success, -1 otherwise. */
int _qvvUsartInit(const char *device);
/* Writes every byte, continuing after partial writes; 0 on success, -1 otherwise. */
int _qvvUsartSendBytes(const uint8_t *data, int length);
/* The next byte, or -1 when none is waiting (after 100 ms when no port is open). */
int _qvvUsartReceiveByte(void);
void _qvvUsartDeinit(void);
/* Gives the device's exclusive lock back; safe in a signal handler. */
void _qvvUsartReleaseExclusive(void);

#endif /* FLASHERSERIAL_H */
