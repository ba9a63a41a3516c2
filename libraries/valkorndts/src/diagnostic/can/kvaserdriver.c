/*
 * Drives one CAN channel through the CANlib calls. _qvvCanInit opens the channel, sets bit rate
 * and filters, goes on the bus and starts the receive thread last; _qvvCanDeinit ends the thread
 * first and then closes the channel. The thread moves accepted frames into fifo, from which
 * qvvCanReceive takes them, while qvvCanSend writes straight to the interface. The handle, the
 * logging switch and the run flag are used by more than one thread and are therefore atomic.
 */
#include "kvaserdriver.h"

#include "canfifo.h"
#include "canlib.h"
#include "qvvdebug.h"
#include "qvvos.h"

#include <stdatomic.h>
#include <string.h>

#define DIAG_STD_CODE 0x7E8u
/* All 11 bits are compared, so 0x7E8 is the only standard id that passes. */
#define DIAG_STD_MASK 0x7FFu
/* An id passes when (id ^ code) & mask is 0. For 0x1F281007 the xor gives 0x001107E8 and for
   0x1F191007 it gives 0x002007E8; neither shares a bit with the mask. Other ids that differ only
   in the ignored bits 0x003107E8 pass too, so _qvvCanReceiveInt checks the id again. */
#define DIAG_EXT_CODE 0x1F3917EFu
#define DIAG_EXT_MASK 0xFFCEF817u
#define RECEIVE_THREAD_JOIN_MS 2000
#define ERROR_TEXT_SIZE 255

static atomic_int canChannel;
/* Negative while no channel is open; closeChannel relies on that. */
static atomic_int hnd = -1;
/* Set while the receive thread is to run; clearing it asks the thread to end. */
static atomic_uint taskAlreadyRunning;
static TaskHandle_t receiveTask;
static atomic_uint canLoggingActive;
/* Per thread: the receive thread and the tester thread both report errors. */
static _Thread_local char errorBuf[ERROR_TEXT_SIZE];
static fifo_t fifo;

static const char *errorText(canStatus status)
{
    /* canGetErrorText may write nothing, for example without a library; the text is then empty and
       not left over from an earlier error. */
    memset(errorBuf, 0, sizeof errorBuf);
    canGetErrorText(status, errorBuf, sizeof errorBuf);
    return errorBuf;
}

void qvvCanSetInterfaceChannel(int channel)
{
    /* Read by the next _qvvCanInit; a channel that is already open stays as it is. */
    atomic_store(&canChannel, channel);
}

uint32 qvvCanFifoDroppedFrames(void)
{
    return qvvFifoCanDropped();
}

/* Standard (last argument 0) and extended (1) ids have separate filters, so both are set. If the
   first fails, the second is not tried. */
static int32_t setFilters(unsigned stdCode, unsigned stdMask, unsigned extCode, unsigned extMask,
                          const char *failure)
{
    canStatus status = canSetAcceptanceFilter(hnd, stdCode, stdMask, 0);
    if (status == canOK)
        status = canSetAcceptanceFilter(hnd, extCode, extMask, 1);
    if (status != canOK) {
        QVV_LOG_ERROR("%s, stat=%d (%s)", failure, status, errorText(status));
        return -1;
    }
    return 0;
}

int32_t activateDiagAcceptanceMask(void)
{
    QVV_LOG_INFO("CAN Set Acceptance mask for STD Identifiers: mask=0x%x, filter=0x%x",
                 DIAG_STD_MASK, DIAG_STD_CODE);
    QVV_LOG_INFO("CAN Set Acceptance mask for EXT Identifiers: mask=0x%x, filter=0x%x",
                 DIAG_EXT_MASK, DIAG_EXT_CODE);
    return setFilters(DIAG_STD_CODE, DIAG_STD_MASK, DIAG_EXT_CODE, DIAG_EXT_MASK,
                      "canSetAcceptanceFilter: failed");
}

int32_t deactivateAcceptanceMask(void)
{
    QVV_LOG_INFO("CAN deactivate Acceptance mask for STD Identifier");
    QVV_LOG_INFO("CAN deactivate Acceptance mask for EXT Identifier");
    /* A zero mask compares no bits, so every id passes whatever the code value is. */
    return setFilters(DIAG_STD_CODE, 0, DIAG_STD_CODE, 0,
                      "canSetAcceptanceFilter: deaactivate failed");
}

void qvvCanActivateCanLogging(void)
{
    /* The exchange returns the old value, so only the call that really switches logging on changes
       the filters. */
    if (atomic_exchange(&canLoggingActive, 1))
        return;
    QVV_LOG_INFO("CAN logging activated");
    deactivateAcceptanceMask();
}

void qvvCanDeactivateCanLogging(void)
{
    if (!atomic_exchange(&canLoggingActive, 0))
        return;
    QVV_LOG_INFO("CAN logging deactivated");
    activateDiagAcceptanceMask();
}

static void logFrame(const char *direction, long id, unsigned dlc, const uint8 *d)
{
    QVV_LOG_INFO("CAN: %s 0x%08lx   %2x    %02x %02x %02x %02x   %02x %02x %02x %02x", direction,
                 id, dlc, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

/* One frame from the interface: 0 with a frame, −4 with none, −1 for any other outcome. */
static int32_t _qvvCanReceiveInt(CanMessage *message)
{
    long id = 0;
    uint8 data[8] = {0};
    unsigned int dlc = 0;
    unsigned int flags = 0;
    unsigned long time = 0;
    /* The wait is short so that the receive loop soon gets back to its stop flag. */
    canStatus status = canReadWait(hnd, &id, data, &dlc, &flags, &time, CAN_RECEIVE_POLL_MS);
    if (status == canERR_NOMSG)
        return QVV_ERROR_TIMEOUT;
    if (status != canOK) {
        QVV_LOG_ERROR("CAN: canRead: failed, stat=%d (%s)", status, errorText(status));
        return -1;
    }
    if (flags & canMSG_ERROR_FRAME) {
        QVV_LOG_ERROR("CAN: ***ERROR FRAME RECEIVED***");
        return -1;
    }
    /* Logged before the id is checked, so that the frames let in by the opened filters appear in
       the log although they are not passed on. */
    if (atomic_load(&canLoggingActive))
        logFrame("RX", id, dlc, data);
    memset(message, 0, sizeof *message);
    if (id == 0x7E8) {
        message->adr = 0x7E8;
    } else if (id == 0x1F281007 || id == 0x1F191007) {
        message->extAdr = (uint32)id;
        message->isExtendedAdr = 1;
    } else {
        return -1;
    }
    message->length = (uint8)dlc;
    /* For any other length nothing is copied and the data bytes stay zero. */
    if (dlc >= 1 && dlc <= 8)
        memcpy(message->data, data, dlc);
    return 0;
}

static void _qvvCANSpeedupReceiveTask(void *parameters)
{
    (void)parameters;
    QVV_LOG_INFO("CAN Speedup Task is running");
    while (atomic_load(&taskAlreadyRunning)) {
        CanMessage message;
        /* After a timeout the loop goes round at once, because canReadWait has already done the
           waiting. */
        int32_t result = _qvvCanReceiveInt(&message);
        if (result == 0) {
            qvvFifoCanPut(&fifo, &message);
        } else if (result == -1 && atomic_load(&taskAlreadyRunning)) {
            /* A failing interface must not turn this loop into a busy one. */
            qvvTaskSleep(1);
        }
    }
}

int dtsInitializeCANReceiveTask(void)
{
    if (atomic_load(&taskAlreadyRunning))
        return 0;
    QVV_LOG_INFO("Initializing qvvCANSpeedupReceiveTask");
    /* The FIFO must be ready and the flag set before the thread exists: the loop tests the flag
       first and would end at once if it were still 0. */
    qvvFifoCanInit(&fifo);
    atomic_store(&taskAlreadyRunning, 1);
    if (!xTaskGenericCreate(_qvvCANSpeedupReceiveTask, "canrx", 1024, NULL, 4, &receiveTask, NULL,
                            NULL)) {
        atomic_store(&taskAlreadyRunning, 0);
        QVV_LOG_ERROR("Unable to start _qvvCANSpeedupReceiveTask");
        return -1;
    }
    return 0;
}

static void closeChannel(void)
{
    if (hnd < 0)
        return;
    /* A failure is only logged, so that the channel is still closed and the handle reset. */
    canStatus status = canBusOff(hnd);
    if (status != canOK)
        QVV_LOG_ERROR("canBusOff: failed, stat=%d (%s)", status, errorText(status));
    status = canClose(hnd);
    if (status != canOK)
        QVV_LOG_ERROR("canClose: failed, stat=%d (%s)", status, errorText(status));
    hnd = -1;
}

int32_t _qvvCanInit(void)
{
    QVV_LOG_INFO("Initialize KVaser CAN interface");
    canInitializeLibrary();
    hnd = canOpenChannel(atomic_load(&canChannel), canOPEN_ACCEPT_VIRTUAL);
    /* With a predefined bit rate constant CANlib takes the bit timing from it, hence the zeros. */
    canStatus status = canSetBusParams(hnd, canBITRATE_250K, 0, 0, 0, 0, 0);
    if (status != canOK) {
        QVV_LOG_ERROR("canSetBusParams: failed, stat=%d (%s)", status, errorText(status));
        closeChannel();
        return -1;
    }
    /* The filters are set before the channel goes on the bus, so that unwanted frames do not reach
       the receive queue. */
    if (activateDiagAcceptanceMask() != 0) {
        closeChannel();
        return -1;
    }
    status = canBusOn(hnd);
    if (status != canOK) {
        QVV_LOG_ERROR("canBusOn: failed, stat=%d (%s)", status, errorText(status));
        closeChannel();
        return -1;
    }
    if (dtsInitializeCANReceiveTask() != 0) {
        QVV_LOG_ERROR("Unable to start CAN Receive Task");
        closeChannel();
        return -1;
    }
    return 0;
}

int32_t _qvvCanDeinit(void)
{
    QVV_LOG_INFO("Deinit KVaser CAN interface");
    /* The exchange lets only one caller join the thread. The join comes before closeChannel
       because the thread reads through the same handle. */
    if (atomic_exchange(&taskAlreadyRunning, 0) && receiveTask) {
        if (qvvTaskJoin(receiveTask, RECEIVE_THREAD_JOIN_MS))
            receiveTask = NULL;
        else
            QVV_LOG_ERROR("CAN receive task did not end within %d ms", RECEIVE_THREAD_JOIN_MS);
    }
    closeChannel();
    return 0;
}

int32_t qvvCanSend(const CanMessage *message)
{
    if (!message)
        return -1;
    unsigned int flags = message->isExtendedAdr ? canMSG_EXT : canMSG_STD;
    long id = message->isExtendedAdr ? (long)message->extAdr : (long)message->adr;
    /* canOK means that the frame was accepted for sending, not that it has been on the bus. The
       cast is needed because CANlib takes a non-const pointer. */
    canStatus status = canWrite(hnd, id, (void *)message->data, message->length, flags);
    if (status != canOK) {
        QVV_LOG_ERROR("CAN: canWrite: failed, stat=%d (%s)", status, errorText(status));
        return -1;
    }
    if (atomic_load(&canLoggingActive))
        logFrame("TX", id, message->length, message->data);
    return 0;
}

int32_t qvvCanReceive(CanMessage *message)
{
    return qvvFifoCanGetNoWait(&fifo, message);
}
