/*
 * Extensions of the CAN interface library for tests and tools: reserving a virtual channel
 * for the length of a test, and injecting faults into a virtual channel. Channel numbers
 * are CANlib channel numbers (as canOpenChannel takes them); every function works across
 * processes, like the bus itself.
 */
#ifndef CANLIBVIRTUAL_H
#define CANLIBVIRTUAL_H

#include "canlib.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Number of virtual channels and the CANlib number of the first one. */
CANLIB_API int vbusVirtualChannelCount(void);
CANLIB_API int vbusFirstVirtualChannel(void);

/* Reserves a virtual channel that no live process has open or reserved, waiting up to
 * timeoutMs for one to become free; returns its CANlib channel number or a negative
 * status (canERR_NOCHANNELS when none became free). The reservation ends with
 * vbusReleaseChannel or with the reserving process. Reservations only keep other
 * reservations away; anyone may still open the channel. */
CANLIB_API int vbusReserveChannel(unsigned int timeoutMs);
CANLIB_API canStatus vbusReleaseChannel(int channel);

/* Delivers an error frame (canMSG_ERROR_FRAME, identifier 0, no data) to every handle on
 * the channel. */
CANLIB_API canStatus vbusInjectErrorFrame(int channel);

/* While a channel is bus off every write on it fails with canERR_HARDWARE; going bus off
 * also delivers one error frame. */
CANLIB_API canStatus vbusSetBusOff(int channel, int busOff);

/* Loses frames on the channel: of the frames written with the identifier id (any
 * identifier when anyId is set), the first `skip` pass and the `count` after them are
 * accepted by canWrite but reach nobody. A new call replaces the previous rule. */
CANLIB_API canStatus vbusDropFrames(int channel, unsigned int id, int anyId, unsigned int skip,
                                    unsigned int count);

/* Frames lost by vbusDropFrames on the channel since the bus was created. */
CANLIB_API uint64_t vbusDroppedFrames(int channel);

/* Clears bus off and pending losses of the channel. */
CANLIB_API canStatus vbusClearFaults(int channel);

/* Plugs an emulated USB interface of a real product into a virtual channel, seen by every
 * process: the channel keeps its number and its bus, but reports the hardware type
 * canHWTYPE_USB_INTERFACE, the EAN (canCHANNELDATA_CARD_UPC_NO), the serial number and the
 * driver version given here, opens without canOPEN_ACCEPT_VIRTUAL, and is the first and
 * only channel on its card. The interface stays plugged until vbusUnplugInterface or until
 * the plugging process ends. */
CANLIB_API canStatus vbusPlugInterface(int channel, uint64_t ean, uint64_t serialNumber,
                                       unsigned int driverMajor, unsigned int driverMinor,
                                       unsigned int driverBuild);
CANLIB_API canStatus vbusUnplugInterface(int channel);

/* Takes the channel's bus lock and never gives it back: stands in for a participant that
 * crashed in the middle of a write. Only useful in a process that is killed afterwards. */
CANLIB_API canStatus vbusHoldBusLock(int channel);

#ifdef __cplusplus
}
#endif

#endif /* CANLIBVIRTUAL_H */
