/*
 * The virtual CAN bus: one shared-memory segment per user with a frame ring per virtual
 * channel. Writers append under the channel's robust process-shared lock; readers follow
 * the ring without locking, each with its own cursor, and sleep on a futex word that every
 * write bumps. A participant that dies holding the lock leaves the channel usable: the
 * next writer takes the lock over and the half-written slot is overwritten.
 */
#ifndef VIRTUALBUS_H
#define VIRTUALBUS_H

#include <stdint.h>

#define VBUS_CHANNELS 8
#define VBUS_RING 1024

typedef struct VbusFrame
{
    uint64_t timeUs;
    uint64_t sender;
    uint32_t id;
    uint32_t flags;
    uint32_t dlc;
    uint8_t data[8];
} VbusFrame;

/* 0 when the bus could be mapped, a negative canStatus otherwise. */
int vbusAttach(void);

/* The one clock of the bus (CLOCK_MONOTONIC in microseconds), the same in every process. */
uint64_t vbusNowUs(void);

/* Appends a frame unless the channel's fault rules swallow it; canOK, or canERR_HARDWARE
 * while the channel is bus off. */
int vbusWrite(int vch, const VbusFrame *frame);

/* Position after the newest frame: where a new reader starts. */
uint64_t vbusHead(int vch);

/* Takes the next frame after *cursor that another sender wrote; 1 when one was taken,
 * 0 when the reader is up to date. Frames the reader fell behind on are added to *lost. */
int vbusRead(int vch, uint64_t *cursor, uint64_t self, VbusFrame *frame, uint64_t *lost);

/* Sleeping until the channel changes: take the value first, then check for frames, then
 * wait with that value, so that no write in between is missed. timeoutMs < 0 waits
 * without limit. */
uint32_t vbusWakeValue(int vch);
void vbusWait(int vch, uint32_t value, long timeoutMs);
void vbusWakeAll(int vch);

/* Bookkeeping of the processes that have a channel open, for reservations. */
void vbusAddUser(int vch);
void vbusRemoveUser(int vch);

/* An emulated interface plugged into a virtual channel: the channel then reports this
 * product instead of being virtual, for as long as the plugging process lives. */
typedef struct VbusInterface
{
    uint64_t ean;
    uint64_t serial;
    uint16_t driverMajor;
    uint16_t driverMinor;
    uint16_t driverBuild;
} VbusInterface;

int vbusPlug(int vch, const VbusInterface *interface);
int vbusUnplug(int vch);
/* 1 and the interface when one is plugged into the channel, else 0. */
int vbusPlugged(int vch, VbusInterface *interface);

int vbusReserve(unsigned int timeoutMs);
int vbusRelease(int vch);
int vbusInjectError(int vch);
int vbusBusOff(int vch, int busOff);
int vbusDrop(int vch, uint32_t id, int anyId, uint32_t skip, uint32_t count);
uint64_t vbusDropped(int vch);
int vbusClear(int vch);
int vbusHoldLock(int vch);

#endif /* VIRTUALBUS_H */
