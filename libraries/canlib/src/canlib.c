#define _GNU_SOURCE
#include "canlib.h"
#include "canlibvirtual.h"

#include "socketcan.h"
#include "virtualbus.h"

#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/eventfd.h>
#include <unistd.h>

#define MAX_HANDLES 128
#define VERSION_MAJOR 1
#define VERSION_MINOR 0
/* The driver of the virtual and SocketCAN channels is this library: it reports a current
 * driver version, so that a program that checks for an outdated driver never flags it. */
#define DRIVER_MAJOR 8
#define DRIVER_MINOR 27
#define DRIVER_BUILD 0
#define NO_LIMIT 0xFFFFFFFFul
#define DEFAULT_TIMER_SCALE_US 1000u

/* Internal functions never call the exported ones: a program that defines functions of
 * the same names (a run-time binding) must not get its own functions called back. */

typedef struct Handle
{
    int inUse;
    int closing;
    int users; /* calls in progress; close waits until they have left */
    int channel;
    int vch;        /* virtual channel index, or -1 */
    int socket;     /* physical channel socket, or -1 */
    int wakeFd;     /* wakes a physical read when the handle closes */
    _Atomic int busOn;
    uint32_t stdCode, stdMask, extCode, extMask;
    uint32_t timerScaleUs;
    uint64_t token; /* marks the frames this handle writes */
    uint64_t cursor;
    uint64_t lost;
    pthread_mutex_t readLock;
    kvCallback_t notify;
    void *notifyContext;
    unsigned int notifyFlags;
    _Atomic int notifyRunning;
    pthread_t notifyThread;
    uint64_t notifyCursor;
} Handle;

static Handle s_handles[MAX_HANDLES];
static pthread_mutex_t s_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t s_released = PTHREAD_COND_INITIALIZER;
static int s_nextHandle;
static uint32_t s_generation;

typedef struct ChannelInfo
{
    int physicalCount;
    char names[SOCKETCAN_MAX_INTERFACES][SOCKETCAN_NAME_SIZE];
} ChannelInfo;

static void channelInfo(ChannelInfo *info)
{
    info->physicalCount = socketcanEnumerate(info->names, SOCKETCAN_MAX_INTERFACES);
}

/* Takes a reference on an open handle; NULL for a handle that is not open. */
static Handle *acquire(canHandle hnd)
{
    if (hnd < 0 || hnd >= MAX_HANDLES)
        return NULL;
    pthread_mutex_lock(&s_lock);
    Handle *handle = &s_handles[hnd];
    if (!handle->inUse || handle->closing)
        handle = NULL;
    else
        ++handle->users;
    pthread_mutex_unlock(&s_lock);
    return handle;
}

static void release(Handle *handle)
{
    pthread_mutex_lock(&s_lock);
    --handle->users;
    pthread_cond_broadcast(&s_released);
    pthread_mutex_unlock(&s_lock);
}

static int closing(Handle *handle)
{
    pthread_mutex_lock(&s_lock);
    int result = handle->closing;
    pthread_mutex_unlock(&s_lock);
    return result;
}

void canInitializeLibrary(void)
{
    vbusAttach();
}

canStatus canGetNumberOfChannels(int *channelCount)
{
    if (!channelCount)
        return canERR_PARAM;
    ChannelInfo info;
    channelInfo(&info);
    *channelCount = info.physicalCount + (vbusAttach() == canOK ? VBUS_CHANNELS : 0);
    return canOK;
}

unsigned int canGetVersionEx(unsigned int itemCode)
{
    switch (itemCode) {
    case canVERSION_CANLIB32_VERSION:
    case canVERSION_CANLIB32_PRODVER:
        return (VERSION_MAJOR << 8) | VERSION_MINOR;
    case canVERSION_CANLIB32_PRODVER32:
        return (VERSION_MAJOR << 16) | (VERSION_MINOR << 8);
    default:
        return 0;
    }
}

static canStatus copyValue(void *buffer, size_t bufsize, const void *value, size_t size)
{
    if (!buffer || bufsize < size)
        return canERR_PARAM;
    memcpy(buffer, value, size);
    return canOK;
}

static canStatus copyText(void *buffer, size_t bufsize, const char *text)
{
    if (!buffer || bufsize == 0)
        return canERR_PARAM;
    snprintf(buffer, bufsize, "%s", text);
    return canOK;
}

/* What an emulated interface plugged into a virtual channel reports. */
static canStatus pluggedChannelData(const VbusInterface *plugged, int item, void *buffer,
                                    size_t bufsize)
{
    uint32_t word;
    switch (item) {
    case canCHANNELDATA_CARD_TYPE:
        word = canHWTYPE_USB_INTERFACE;
        return copyValue(buffer, bufsize, &word, sizeof word);
    case canCHANNELDATA_CARD_NUMBER:
    case canCHANNELDATA_CHAN_NO_ON_CARD:
        word = 0;
        return copyValue(buffer, bufsize, &word, sizeof word);
    case canCHANNELDATA_CARD_SERIAL_NO:
        return copyValue(buffer, bufsize, &plugged->serial, sizeof plugged->serial);
    case canCHANNELDATA_CARD_UPC_NO:
        return copyValue(buffer, bufsize, &plugged->ean, sizeof plugged->ean);
    case canCHANNELDATA_DRIVER_FILE_VERSION: {
        uint16_t words[4] = {0, plugged->driverBuild, plugged->driverMinor, plugged->driverMajor};
        return copyValue(buffer, bufsize, words, sizeof words);
    }
    case canCHANNELDATA_DEVDESCR_ASCII:
        return copyText(buffer, bufsize, "USB CAN interface");
    default:
        return canERR_NOT_IMPLEMENTED;
    }
}

canStatus canGetChannelData(int channel, int item, void *buffer, size_t bufsize)
{
    ChannelInfo info;
    channelInfo(&info);
    int virtualChannel = channel - info.physicalCount;
    if (channel < 0 || virtualChannel >= VBUS_CHANNELS)
        return canERR_NOTFOUND;
    int isVirtual = virtualChannel >= 0;
    VbusInterface plugged;
    if (isVirtual && vbusPlugged(virtualChannel, &plugged))
        return pluggedChannelData(&plugged, item, buffer, bufsize);
    uint32_t word;
    uint64_t number;
    char text[64];
    switch (item) {
    case canCHANNELDATA_CARD_TYPE:
        word = isVirtual ? canHWTYPE_VIRTUAL : canHWTYPE_SOCKETCAN;
        return copyValue(buffer, bufsize, &word, sizeof word);
    case canCHANNELDATA_CARD_NUMBER:
        word = isVirtual ? 0 : (uint32_t)channel;
        return copyValue(buffer, bufsize, &word, sizeof word);
    case canCHANNELDATA_CHAN_NO_ON_CARD:
        word = isVirtual ? (uint32_t)virtualChannel : 0;
        return copyValue(buffer, bufsize, &word, sizeof word);
    case canCHANNELDATA_CARD_SERIAL_NO:
    case canCHANNELDATA_CARD_UPC_NO:
        number = 0;
        return copyValue(buffer, bufsize, &number, sizeof number);
    case canCHANNELDATA_DRIVER_FILE_VERSION: {
        uint16_t words[4] = {0, DRIVER_BUILD, DRIVER_MINOR, DRIVER_MAJOR};
        return copyValue(buffer, bufsize, words, sizeof words);
    }
    case canCHANNELDATA_DEVDESCR_ASCII:
        if (isVirtual)
            snprintf(text, sizeof text, "Virtual CAN channel %d", virtualChannel);
        else
            snprintf(text, sizeof text, "SocketCAN %s", info.names[channel]);
        return copyText(buffer, bufsize, text);
    default:
        return canERR_NOT_IMPLEMENTED;
    }
}

canHandle canOpenChannel(int channel, int flags)
{
    ChannelInfo info;
    channelInfo(&info);
    int virtualChannel = channel - info.physicalCount;
    if (channel < 0 || virtualChannel >= VBUS_CHANNELS)
        return canERR_NOTFOUND;
    if (virtualChannel >= 0 && !(flags & canOPEN_ACCEPT_VIRTUAL) && !vbusPlugged(virtualChannel, NULL))
        return canERR_NOTFOUND;
    if (virtualChannel >= 0 && vbusAttach() != canOK)
        return canERR_NOTINITIALIZED;
    int socket = -1;
    int wakeFd = -1;
    if (virtualChannel < 0) {
        socket = socketcanOpen(info.names[channel]);
        if (socket < 0)
            return socket;
        wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    }

    pthread_mutex_lock(&s_lock);
    int index = -1;
    /* Round robin, so that a closed handle's number is not handed out again at once to a
     * thread that still holds it. */
    for (int i = 0; i < MAX_HANDLES && index < 0; ++i) {
        int candidate = (s_nextHandle + i) % MAX_HANDLES;
        if (!s_handles[candidate].inUse)
            index = candidate;
    }
    if (index < 0) {
        pthread_mutex_unlock(&s_lock);
        if (socket >= 0)
            close(socket);
        if (wakeFd >= 0)
            close(wakeFd);
        return canERR_NOMEM;
    }
    s_nextHandle = (index + 1) % MAX_HANDLES;
    Handle *handle = &s_handles[index];
    memset(handle, 0, sizeof *handle);
    handle->inUse = 1;
    handle->channel = channel;
    handle->vch = virtualChannel >= 0 ? virtualChannel : -1;
    handle->socket = socket;
    handle->wakeFd = wakeFd;
    handle->timerScaleUs = DEFAULT_TIMER_SCALE_US;
    handle->token = ((uint64_t)getpid() << 32) | ((uint64_t)(++s_generation & 0xFFFF) << 16)
                    | (uint64_t)(index + 1);
    pthread_mutex_init(&handle->readLock, NULL);
    pthread_mutex_unlock(&s_lock);

    if (handle->vch >= 0)
        vbusAddUser(handle->vch);
    return index;
}

static void stopNotify(Handle *handle)
{
    if (!handle->notifyRunning)
        return;
    handle->notifyRunning = 0;
    if (handle->vch >= 0)
        vbusWakeAll(handle->vch);
    pthread_join(handle->notifyThread, NULL);
}

canStatus canClose(canHandle hnd)
{
    if (hnd < 0 || hnd >= MAX_HANDLES)
        return canERR_INVHANDLE;
    pthread_mutex_lock(&s_lock);
    Handle *handle = &s_handles[hnd];
    if (!handle->inUse || handle->closing) {
        pthread_mutex_unlock(&s_lock);
        return canERR_INVHANDLE;
    }
    handle->closing = 1;
    pthread_mutex_unlock(&s_lock);

    /* Wake readers blocked on this handle; they see the close and leave. */
    if (handle->vch >= 0)
        vbusWakeAll(handle->vch);
    if (handle->wakeFd >= 0) {
        uint64_t one = 1;
        ssize_t ignored = write(handle->wakeFd, &one, sizeof one);
        (void)ignored;
    }
    stopNotify(handle);

    pthread_mutex_lock(&s_lock);
    while (handle->users > 0)
        pthread_cond_wait(&s_released, &s_lock);
    pthread_mutex_unlock(&s_lock);

    if (handle->vch >= 0)
        vbusRemoveUser(handle->vch);
    if (handle->socket >= 0)
        close(handle->socket);
    if (handle->wakeFd >= 0)
        close(handle->wakeFd);
    pthread_mutex_destroy(&handle->readLock);
    pthread_mutex_lock(&s_lock);
    handle->inUse = 0;
    pthread_mutex_unlock(&s_lock);
    return canOK;
}

canStatus canUnloadLibrary(void)
{
    for (int i = 0; i < MAX_HANDLES; ++i) {
        pthread_mutex_lock(&s_lock);
        int open = s_handles[i].inUse && !s_handles[i].closing;
        pthread_mutex_unlock(&s_lock);
        if (open)
            canClose(i);
    }
    return canOK;
}

static int validBitrate(long freq)
{
    return (freq <= canBITRATE_1M && freq >= canBITRATE_10K) || (freq >= 5000 && freq <= 1000000);
}

canStatus canSetBusParams(canHandle hnd, long freq, unsigned int tseg1, unsigned int tseg2,
                          unsigned int sjw, unsigned int noSamp, unsigned int syncmode)
{
    (void)tseg1, (void)tseg2, (void)sjw, (void)noSamp, (void)syncmode;
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status = validBitrate(freq) ? canOK : canERR_PARAM;
    release(handle);
    return status;
}

canStatus canSetAcceptanceFilter(canHandle hnd, unsigned int code, unsigned int mask,
                                 int is_extended)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    pthread_mutex_lock(&handle->readLock);
    if (is_extended) {
        handle->extCode = code;
        handle->extMask = mask;
    } else {
        handle->stdCode = code;
        handle->stdMask = mask;
    }
    pthread_mutex_unlock(&handle->readLock);
    release(handle);
    return canOK;
}

canStatus canIoCtl(canHandle hnd, unsigned int func, void *buf, unsigned int buflen)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status = canOK;
    uint32_t value;
    switch (func) {
    case canIOCTL_SET_TIMER_SCALE:
        if (!buf || buflen < sizeof value) {
            status = canERR_PARAM;
            break;
        }
        memcpy(&value, buf, sizeof value);
        if (value == 0)
            status = canERR_PARAM;
        else
            handle->timerScaleUs = value;
        break;
    case canIOCTL_GET_TIMER_SCALE:
        if (!buf || buflen < sizeof value)
            status = canERR_PARAM;
        else
            memcpy(buf, &handle->timerScaleUs, sizeof handle->timerScaleUs);
        break;
    default:
        status = canERR_NOT_IMPLEMENTED;
    }
    release(handle);
    return status;
}

canStatus canBusOn(canHandle hnd)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    pthread_mutex_lock(&handle->readLock);
    if (!handle->busOn && handle->vch >= 0)
        handle->cursor = vbusHead(handle->vch);
    handle->busOn = 1;
    pthread_mutex_unlock(&handle->readLock);
    release(handle);
    return canOK;
}

canStatus canBusOff(canHandle hnd)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    handle->busOn = 0;
    release(handle);
    return canOK;
}

canStatus canResetBus(canHandle hnd)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    pthread_mutex_lock(&handle->readLock);
    handle->lost = 0;
    pthread_mutex_unlock(&handle->readLock);
    release(handle);
    return canOK;
}

canStatus canWrite(canHandle hnd, long id, void *msg, unsigned int dlc, unsigned int flag)
{
    if (dlc > 8 || (dlc > 0 && !msg && !(flag & canMSG_RTR)))
        return canERR_PARAM;
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status;
    if (!handle->busOn) {
        status = canERR_NOTINITIALIZED;
    } else if (handle->vch >= 0) {
        VbusFrame frame;
        memset(&frame, 0, sizeof frame);
        frame.timeUs = vbusNowUs();
        frame.sender = handle->token;
        frame.flags = flag & (canMSG_RTR | canMSG_STD | canMSG_EXT);
        if (!(frame.flags & (canMSG_STD | canMSG_EXT)))
            frame.flags |= canMSG_STD;
        frame.id = (uint32_t)id & ((frame.flags & canMSG_EXT) ? 0x1FFFFFFFu : 0x7FFu);
        frame.dlc = dlc;
        if (msg && !(flag & canMSG_RTR))
            memcpy(frame.data, msg, dlc);
        status = vbusWrite(handle->vch, &frame);
    } else {
        status = socketcanWrite(handle->socket, (uint32_t)id, flag, msg, dlc);
    }
    release(handle);
    return status;
}

canStatus canWriteSync(canHandle hnd, unsigned long timeout)
{
    (void)timeout;
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    /* Virtual frames are on the bus once canWrite returns; the kernel sends SocketCAN
     * frames from its own queue. */
    release(handle);
    return canOK;
}

static int accepted(const Handle *handle, uint32_t id, uint32_t flags)
{
    if (flags & canMSG_ERROR_FRAME)
        return 1;
    if (flags & canMSG_EXT)
        return (id & handle->extMask) == (handle->extCode & handle->extMask);
    return (id & handle->stdMask) == (handle->stdCode & handle->stdMask);
}

static uint64_t elapsedMs(uint64_t startUs)
{
    return (vbusNowUs() - startUs) / 1000u;
}

/* Takes one accepted frame under the handle's read lock; 1 when one was taken. */
static int takeVirtual(Handle *handle, VbusFrame *frame)
{
    while (vbusRead(handle->vch, &handle->cursor, handle->token, frame, &handle->lost)) {
        if (accepted(handle, frame->id, frame->flags))
            return 1;
    }
    return 0;
}

static canStatus readFrame(Handle *handle, long *id, void *msg, unsigned int *dlc,
                           unsigned int *flag, unsigned long *time, unsigned long timeout)
{
    uint64_t start = vbusNowUs();
    VbusFrame frame;
    for (;;) {
        if (closing(handle))
            return canERR_INVHANDLE;
        if (!handle->busOn)
            return canERR_NOMSG;
        uint64_t waited = elapsedMs(start);
        long remaining = timeout >= NO_LIMIT ? -1
                         : waited >= timeout ? 0
                                             : (long)(timeout - waited);
        int taken;
        if (handle->vch >= 0) {
            uint32_t wake = vbusWakeValue(handle->vch);
            pthread_mutex_lock(&handle->readLock);
            taken = takeVirtual(handle, &frame);
            pthread_mutex_unlock(&handle->readLock);
            if (!taken && remaining != 0)
                vbusWait(handle->vch, wake, remaining);
        } else {
            uint32_t frameId = 0, frameFlags = 0, frameDlc = 0;
            int result = socketcanRead(handle->socket, handle->wakeFd, remaining, &frameId,
                                       &frameFlags, frame.data, &frameDlc);
            if (result < 0)
                return result;
            taken = result == 1 && accepted(handle, frameId, frameFlags);
            frame.id = frameId;
            frame.flags = frameFlags;
            frame.dlc = frameDlc;
            frame.timeUs = vbusNowUs();
        }
        if (taken) {
            if (id)
                *id = (long)frame.id;
            if (msg)
                memcpy(msg, frame.data, frame.dlc > 8 ? 8 : frame.dlc);
            if (dlc)
                *dlc = frame.dlc;
            unsigned int flags = frame.flags;
            pthread_mutex_lock(&handle->readLock);
            if (handle->lost) {
                flags |= canMSGERR_OVERRUN;
                handle->lost = 0;
            }
            pthread_mutex_unlock(&handle->readLock);
            if (flag)
                *flag = flags;
            if (time)
                *time = (unsigned long)(frame.timeUs / handle->timerScaleUs);
            return canOK;
        }
        if (remaining == 0)
            return canERR_NOMSG;
    }
}

canStatus canRead(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                  unsigned long *time)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status = readFrame(handle, id, msg, dlc, flag, time, 0);
    release(handle);
    return status;
}

canStatus canReadWait(canHandle hnd, long *id, void *msg, unsigned int *dlc, unsigned int *flag,
                      unsigned long *time, unsigned long timeout)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status = readFrame(handle, id, msg, dlc, flag, time, timeout);
    release(handle);
    return status;
}

canStatus kvReadTimer(canHandle hnd, unsigned int *time)
{
    if (!time)
        return canERR_PARAM;
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    *time = (unsigned int)(vbusNowUs() / handle->timerScaleUs);
    release(handle);
    return canOK;
}

static void *notifyLoop(void *argument)
{
    Handle *handle = argument;
    uint64_t lost = 0;
    while (handle->notifyRunning) {
        uint32_t wake = vbusWakeValue(handle->vch);
        VbusFrame frame;
        int arrived = 0;
        while (vbusRead(handle->vch, &handle->notifyCursor, handle->token, &frame, &lost))
            arrived |= accepted(handle, frame.id, frame.flags);
        if (arrived && handle->busOn && handle->notify)
            handle->notify((canHandle)(handle - s_handles), handle->notifyContext, canEVENT_RX);
        if (handle->notifyRunning)
            vbusWait(handle->vch, wake, 100);
    }
    return NULL;
}

canStatus kvSetNotifyCallback(canHandle hnd, kvCallback_t callback, void *context,
                              unsigned int notifyFlags)
{
    Handle *handle = acquire(hnd);
    if (!handle)
        return canERR_INVHANDLE;
    canStatus status = canOK;
    if (handle->vch < 0) {
        status = canERR_NOT_IMPLEMENTED;
    } else {
        stopNotify(handle);
        handle->notify = callback;
        handle->notifyContext = context;
        handle->notifyFlags = notifyFlags;
        if (callback && (notifyFlags & canNOTIFY_RX)) {
            handle->notifyCursor = vbusHead(handle->vch);
            handle->notifyRunning = 1;
            if (pthread_create(&handle->notifyThread, NULL, notifyLoop, handle) != 0) {
                handle->notifyRunning = 0;
                status = canERR_NOMEM;
            }
        }
    }
    release(handle);
    return status;
}

static const struct
{
    canStatus status;
    const char *text;
} s_errorTexts[] = {
    {canOK, "No error"},
    {canERR_PARAM, "Error in parameter"},
    {canERR_NOMSG, "No messages available"},
    {canERR_NOTFOUND, "Specified device or channel not found"},
    {canERR_NOMEM, "Out of handles"},
    {canERR_NOCHANNELS, "No free channels"},
    {canERR_TIMEOUT, "Timeout occurred"},
    {canERR_NOTINITIALIZED, "Not initialized or not on the bus"},
    {canERR_INVHANDLE, "Handle is invalid"},
    {canERR_TXBUFOFL, "Transmit buffer overflow"},
    {canERR_HARDWARE, "A hardware error was detected (bus off)"},
    {canERR_DYNALOAD, "A driver or library could not be loaded"},
    {canERR_NOT_IMPLEMENTED, "Not implemented"},
};

canStatus canGetErrorText(canStatus err, char *buf, unsigned int bufsiz)
{
    if (!buf || bufsiz == 0)
        return canERR_PARAM;
    for (size_t i = 0; i < sizeof s_errorTexts / sizeof s_errorTexts[0]; ++i) {
        if (s_errorTexts[i].status == err) {
            snprintf(buf, bufsiz, "%s", s_errorTexts[i].text);
            return canOK;
        }
    }
    snprintf(buf, bufsiz, "Unknown error (%d)", err);
    return canOK;
}

static int virtualIndex(int channel)
{
    ChannelInfo info;
    channelInfo(&info);
    int index = channel - info.physicalCount;
    return (index >= 0 && index < VBUS_CHANNELS) ? index : -1;
}

int vbusVirtualChannelCount(void)
{
    return vbusAttach() == canOK ? VBUS_CHANNELS : 0;
}

int vbusFirstVirtualChannel(void)
{
    ChannelInfo info;
    channelInfo(&info);
    return info.physicalCount;
}

int vbusReserveChannel(unsigned int timeoutMs)
{
    int index = vbusReserve(timeoutMs);
    return index < 0 ? index : vbusFirstVirtualChannel() + index;
}

canStatus vbusReleaseChannel(int channel)
{
    return vbusRelease(virtualIndex(channel));
}

canStatus vbusInjectErrorFrame(int channel)
{
    return vbusInjectError(virtualIndex(channel));
}

canStatus vbusSetBusOff(int channel, int busOff)
{
    return vbusBusOff(virtualIndex(channel), busOff);
}

canStatus vbusDropFrames(int channel, unsigned int id, int anyId, unsigned int skip,
                         unsigned int count)
{
    return vbusDrop(virtualIndex(channel), id, anyId, skip, count);
}

uint64_t vbusDroppedFrames(int channel)
{
    return vbusDropped(virtualIndex(channel));
}

canStatus vbusClearFaults(int channel)
{
    return vbusClear(virtualIndex(channel));
}

canStatus vbusPlugInterface(int channel, uint64_t ean, uint64_t serialNumber, unsigned int driverMajor,
                            unsigned int driverMinor, unsigned int driverBuild)
{
    if (driverMajor > UINT16_MAX || driverMinor > UINT16_MAX || driverBuild > UINT16_MAX)
        return canERR_PARAM;
    VbusInterface interface = {ean, serialNumber, (uint16_t)driverMajor, (uint16_t)driverMinor,
                               (uint16_t)driverBuild};
    return vbusPlug(virtualIndex(channel), &interface);
}

canStatus vbusUnplugInterface(int channel)
{
    return vbusUnplug(virtualIndex(channel));
}

canStatus vbusHoldBusLock(int channel)
{
    return vbusHoldLock(virtualIndex(channel));
}
