/*
 * The CAN interface library of this system: the CANlib calls that the tester library, the
 * CAN-monitor discovery and the console tools make, served on Linux by a virtual CAN bus
 * shared by every process of the user (channels opened with canOPEN_ACCEPT_VIRTUAL) and
 * by the kernel's SocketCAN interfaces where there are any (physical channels, numbered
 * first).
 *
 * Every function returns canOK (0) on success and a negative canStatus otherwise, except
 * canOpenChannel, which returns a handle of 0 or more, canGetVersionEx and
 * canInitializeLibrary. All functions may be called from any thread.
 */
#ifndef CANLIB_H
#define CANLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(CANLIB_BUILDING)
#define CANLIB_API __attribute__((visibility("default")))
#else
#define CANLIB_API
#endif

typedef int canHandle;
typedef int canStatus;

/* Status values. */
#define canOK 0
#define canERR_PARAM (-1)
#define canERR_NOMSG (-2)
#define canERR_NOTFOUND (-3)
#define canERR_NOMEM (-4)
#define canERR_NOCHANNELS (-5)
#define canERR_TIMEOUT (-7)
#define canERR_NOTINITIALIZED (-8)
#define canERR_INVHANDLE (-10)
#define canERR_TXBUFOFL (-13)
#define canERR_HARDWARE (-15)
#define canERR_DYNALOAD (-16)
#define canERR_NOT_IMPLEMENTED (-32)

/* canOpenChannel flags. */
#define canOPEN_EXCLUSIVE 0x0008
#define canOPEN_ACCEPT_VIRTUAL 0x0020

/* Bit rates of canSetBusParams (a positive value is taken as bits per second). */
#define canBITRATE_1M (-1)
#define canBITRATE_500K (-2)
#define canBITRATE_250K (-3)
#define canBITRATE_125K (-4)
#define canBITRATE_100K (-5)
#define canBITRATE_62K (-6)
#define canBITRATE_50K (-7)
#define canBITRATE_83K (-8)
#define canBITRATE_10K (-9)

/* Message flags of canWrite and canRead. */
#define canMSG_RTR 0x0001
#define canMSG_STD 0x0002
#define canMSG_EXT 0x0004
#define canMSG_ERROR_FRAME 0x0020
/* Set on the first frame read after frames were lost because the reader fell behind. */
#define canMSGERR_OVERRUN 0x0600

/* canIoCtl functions. */
#define canIOCTL_SET_TIMER_SCALE 6
#define canIOCTL_GET_TIMER_SCALE 7

/* canGetChannelData items. */
#define canCHANNELDATA_CARD_TYPE 4
#define canCHANNELDATA_CARD_NUMBER 5
#define canCHANNELDATA_CHAN_NO_ON_CARD 6
#define canCHANNELDATA_CARD_SERIAL_NO 7
#define canCHANNELDATA_CARD_UPC_NO 11
#define canCHANNELDATA_DRIVER_FILE_VERSION 21
#define canCHANNELDATA_DEVDESCR_ASCII 26

/* Hardware types of canCHANNELDATA_CARD_TYPE. */
#define canHWTYPE_NONE 0
#define canHWTYPE_VIRTUAL 1
#define canHWTYPE_USB_INTERFACE 48
#define canHWTYPE_SOCKETCAN 200

/* canGetVersionEx items. */
#define canVERSION_CANLIB32_VERSION 0
#define canVERSION_CANLIB32_PRODVER 1
#define canVERSION_CANLIB32_PRODVER32 2
#define canVERSION_CANLIB32_BETA 3

/* Notifications of kvSetNotifyCallback. */
#define canNOTIFY_NONE 0
#define canNOTIFY_RX 0x0001
#define canEVENT_RX 32000

typedef void (*kvCallback_t)(canHandle hnd, void *context, unsigned int notifyEvent);

CANLIB_API void canInitializeLibrary(void);
CANLIB_API canStatus canUnloadLibrary(void);
CANLIB_API canStatus canGetNumberOfChannels(int *channelCount);
CANLIB_API unsigned int canGetVersionEx(unsigned int itemCode);
CANLIB_API canStatus canGetChannelData(int channel, int item, void *buffer, size_t bufsize);
CANLIB_API canStatus canGetErrorText(canStatus err, char *buf, unsigned int bufsiz);

CANLIB_API canHandle canOpenChannel(int channel, int flags);
CANLIB_API canStatus canClose(canHandle hnd);
CANLIB_API canStatus canSetBusParams(canHandle hnd, long freq, unsigned int tseg1,
                                     unsigned int tseg2, unsigned int sjw, unsigned int noSamp,
                                     unsigned int syncmode);
CANLIB_API canStatus canSetAcceptanceFilter(canHandle hnd, unsigned int code, unsigned int mask,
                                            int is_extended);
CANLIB_API canStatus canIoCtl(canHandle hnd, unsigned int func, void *buf, unsigned int buflen);
CANLIB_API canStatus canBusOn(canHandle hnd);
CANLIB_API canStatus canBusOff(canHandle hnd);
CANLIB_API canStatus canResetBus(canHandle hnd);

CANLIB_API canStatus canWrite(canHandle hnd, long id, void *msg, unsigned int dlc,
                              unsigned int flag);
CANLIB_API canStatus canWriteSync(canHandle hnd, unsigned long timeout);
CANLIB_API canStatus canRead(canHandle hnd, long *id, void *msg, unsigned int *dlc,
                             unsigned int *flag, unsigned long *time);
/* A timeout of 0xFFFFFFFF waits without limit (until a frame arrives or the handle is
 * closed). */
CANLIB_API canStatus canReadWait(canHandle hnd, long *id, void *msg, unsigned int *dlc,
                                 unsigned int *flag, unsigned long *time, unsigned long timeout);
CANLIB_API canStatus kvReadTimer(canHandle hnd, unsigned int *time);
CANLIB_API canStatus kvSetNotifyCallback(canHandle hnd, kvCallback_t callback, void *context,
                                         unsigned int notifyFlags);

#ifdef __cplusplus
}
#endif

#endif /* CANLIB_H */
