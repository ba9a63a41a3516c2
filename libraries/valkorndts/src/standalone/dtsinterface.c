/*
 * Connects the host's threads to one tester thread that runs the protocol layers. A host request
 * is checked, takes its busy flag and is copied into a mailbox; the tester cycle hands it to its
 * layer, and the answer, error or timeout returns through the callback table on the tester thread.
 * Remote-control data bypasses the mailboxes and goes straight to the multiplexer.
 * initDiagnosticTestServer must come first, and a new start is possible only after the previous
 * tester thread has ended.
 */
#include "dtsinterface.h"
#include "dtsinterface_p.h"

#include "canconnector.h"
#include "eventlogger.h"
#include "isotp.h"
#include "kvaserdriver.h"
#include "multiplexer.h"
#include "qvvdebug.h"
#include "qvvos.h"
#include "streamchunk.h"
#include "uds.h"
#include "usart.h"

#include <stdatomic.h>
#include <stddef.h>
#include <string.h>

/* Serves both as the sleep and as the time charged to the timeouts. Work done in a cycle is not
   counted, so real timeouts run somewhat longer. UDS_vTask has the same 10 ms written out, so
   change both together. */
#define TESTER_CYCLE_MS 10
#define TESTER_STOP_LIMIT_MS 5000
/* How long a request waits for the one before it to end: long enough to ride out the
 * moment between an answer's callback and the flag's release, short enough never to
 * freeze a GUI thread. */
#define BUSY_WAIT_LIMIT_MS 200
#define BUSY_WAIT_STEP_MS 10
#define SESSION_MIN 1
#define SESSION_MAX 3
/* The 255-byte request buffer less 3 bytes for the service and identifier. */
#define UDS_DATA_MAX 252
/* One byte less than above, because a routine request also carries its control type. */
#define ROUTINE_RECORD_MAX 251
#define REMOTE_CONTROL_MAX 40
#define REMOTE_CONTROL_FRAME 7
#define EVENT_LOGGER_FIRST_SUPPORTED 1447
#define EVENT_LOGGER_FIRST_CURRENT 2166

static const uint8 eventLoggerPduIdCurrent = TP_CHANNEL_EVENT_LOGGER_CURRENT;
static const uint8 eventLoggerPduIdLegacy = TP_CHANNEL_EVENT_LOGGER_LEGACY;

/* The host's table, copied at start. It is replaced only when no tester thread is running, which
   is why that thread reads it without a lock. */
static DtsCallbacks callbacks;
/* True from the moment the layers are set up until a stop begins; the sending and receiving entry
   points refuse work otherwise. */
static atomic_uint initialized;
static atomic_uint killTaskRequested;
static uint8 initiallyUsedChannel;
/* Stays set after a stop that ran out of time, so that the next start or stop can still find and
   join the thread. */
static TaskHandle_t testerTask;
/* Makes closeLink call btDeinit once for each start, however often the host stops. */
static Bool startedSinceStop;
/* Set in the tester thread alone. It tells calls made from a callback apart from host threads, as
   those must neither wait for the flag nor join the thread. */
static _Thread_local Bool onTesterThread;

/* A busy flag admits one outstanding request; it expires when no answer ends it. */
typedef struct BusyFlag
{
    qvvCriticalSection lock;
    Bool locked;
    /* Milliseconds left; the flag expires when this drops below zero, not at zero. */
    int timeoutCntr;
} BusyFlag;

static BusyFlag udsBusy;
/* A timed-out request is told once: its retries timing out again are no news until a
   request ends in time. */
static atomic_uint udsTimeoutTold;
static BusyFlag eventLoggerBusy;
static Bool mutexesPrepared;

/* Requests from host threads wait here for the tester thread, which alone touches the
 * protocol layers. */
static qvvCriticalSection m_mailboxLock;
/* One slot is enough, because a sender must take the busy flag before it posts. */
typedef struct Mailbox
{
    Bool pending;
    uint8 pduId;
    uint16 length;
    uint8 data[EVENT_LOGGER_BUFFER_SIZE];
} Mailbox;
static Mailbox udsMailbox;
static Mailbox eventLoggerMailbox;
/* No busy flag guards this one: a second switch before the next cycle replaces the first. */
static struct
{
    Bool pending;
    uint8 channel;
} channelMailbox;

/* The request the UDS layer sends from; it stays unchanged until the request is sent. */
static uint8 udsBuffer[UDS_BUFFER_SIZE];
static uint8 eventLoggerBuffer[EVENT_LOGGER_BUFFER_SIZE];
static atomic_uchar eventLoggerPduId = TP_CHANNEL_EVENT_LOGGER_CURRENT;

DtsCallbacks *getFunctionCallbacks(void)
{
    return &callbacks;
}

Bool qvvDiagIsActive(void)
{
    return False;
}

uint32 qvvStreamOverflowBytes(void)
{
    return _qvvHelperStream2ChunkOverflowBytes();
}

/* Busy flags ----------------------------------------------------------------------- */

static Bool tryTake(BusyFlag *flag)
{
    /* Test and set happen under one lock, so of two competing threads just one gets the flag. */
    qvvCriticalSectionEnter(&flag->lock);
    Bool taken = !flag->locked;
    if (taken) {
        flag->locked = True;
        flag->timeoutCntr = DTS_BUSY_TIMEOUT_MS;
    }
    qvvCriticalSectionLeave(&flag->lock);
    return taken;
}

static Bool take(BusyFlag *flag)
{
    /* On the tester thread nobody else could release the flag while we wait. */
    int limit = onTesterThread ? 0 : BUSY_WAIT_LIMIT_MS;
    /* A host thread tries 21 times with 20 sleeps between, about 200 ms in all; with a limit of 0
       there is one try and no sleep. */
    for (int waited = 0;; waited += BUSY_WAIT_STEP_MS) {
        if (tryTake(flag))
            return True;
        if (waited >= limit)
            return False;
        qvvTaskSleep(BUSY_WAIT_STEP_MS);
    }
}

static void giveBack(BusyFlag *flag)
{
    qvvCriticalSectionEnter(&flag->lock);
    flag->locked = False;
    qvvCriticalSectionLeave(&flag->lock);
}

/* True when the flag expired now; the caller reports it after the lock is gone. */
static Bool expire(BusyFlag *flag, int milliseconds)
{
    qvvCriticalSectionEnter(&flag->lock);
    Bool expired = False;
    if (flag->locked) {
        flag->timeoutCntr -= milliseconds;
        /* A budget of 5000 ms charged 10 ms at a time reaches 0 on call 500 and expires on call
           501. */
        if (flag->timeoutCntr < 0) {
            flag->timeoutCntr = 0;
            flag->locked = False;
            expired = True;
        }
    }
    qvvCriticalSectionLeave(&flag->lock);
    return expired;
}

Bool udsMutexLock(void)
{
    return take(&udsBusy);
}

void udsMutexUnlock(void)
{
    /* Ending a request this way also makes the next timeout count as news, logged as an error
       again. */
    atomic_store(&udsTimeoutTold, 0);
    giveBack(&udsBusy);
}

void udsMutexRearm(int milliseconds)
{
    qvvCriticalSectionEnter(&udsBusy.lock);
    /* A flag that has already expired is left alone; its next taker sets a full budget anyway. */
    if (udsBusy.locked)
        udsBusy.timeoutCntr = milliseconds;
    qvvCriticalSectionLeave(&udsBusy.lock);
}

void udsMutexReleaseOnTimeout(int milliseconds)
{
    if (!expire(&udsBusy, milliseconds))
        return;
    /* Cancels the transfer and forgets the request before the host hears of the timeout. The flag
       is already free here, but a request posted meanwhile waits in the mailbox for a later cycle,
       so this reset does not touch it. */
    UDS_vInit();
    /* The exchange returns the old value: the first timeout is an error, repeats are information.
       The host's callback runs in both cases. */
    if (atomic_exchange(&udsTimeoutTold, 1))
        QVV_LOG_INFO("UDS request timed out again");
    else
        QVV_LOG_ERROR("UDS request timed out");
    callbacks.udsCallbackErrorOnLastService(0, 0xDE);
}

Bool eventLoggerMutexLock(void)
{
    return take(&eventLoggerBusy);
}

void eventLoggerMutexUnlock(void)
{
    giveBack(&eventLoggerBusy);
}

void eventLoggerMutexReleaseOnTimeout(int milliseconds)
{
    if (!expire(&eventLoggerBusy, milliseconds))
        return;
    EVENT_LOGGER_vInit();
    QVV_LOG_ERROR("Event-logger request timed out");
    callbacks.eventLoggerCallbackError(MUTEX_TIMEOUT);
}

/* Multiplexer monitors ------------------------------------------------------------- */

void qvvCanBluetoothMultiplexerMonitorDataSendCallback(MultiplexerMessage *message)
{
    if (callbacks.canBluetoothMultiplexerSendMonitor)
        callbacks.canBluetoothMultiplexerSendMonitor(message);
}

void qvvCanBluetoothMultiplexerMontiorDataReceivedCallback(MultiplexerMessage *message)
{
    if (callbacks.canBluetoothMultiplexerReceivedMonitor)
        callbacks.canBluetoothMultiplexerReceivedMonitor(message);
}

/* Tester thread -------------------------------------------------------------------- */

static void post(Mailbox *mailbox, uint8 pduId, const uint8 *data, uint16 length)
{
    /* The caller holds the busy flag and has checked the length. The bytes are copied, so the host
       may reuse its array at once. */
    qvvCriticalSectionEnter(&m_mailboxLock);
    mailbox->pduId = pduId;
    mailbox->length = length;
    memcpy(mailbox->data, data, length);
    mailbox->pending = True;
    qvvCriticalSectionLeave(&m_mailboxLock);
}

/* Moves a posted request into the buffer the layer sends from; False when none waits. */
static Bool takePosted(Mailbox *mailbox, uint8 *target, uint8 *pduId, uint16 *length)
{
    qvvCriticalSectionEnter(&m_mailboxLock);
    /* Copying and clearing happen under the same lock as posting, so a request is taken whole and
       just once. The id and length are written even when nothing waits, so use them only after
       True. */
    Bool pending = mailbox->pending;
    *pduId = mailbox->pduId;
    *length = mailbox->length;
    if (pending)
        memcpy(target, mailbox->data, mailbox->length);
    mailbox->pending = False;
    qvvCriticalSectionLeave(&m_mailboxLock);
    return pending;
}

static void sendPendingUdsRequest(void)
{
    uint8 pduId;
    uint16 length;
    /* Returns when nothing was posted or the layer took the request. Otherwise the request ends
       here, and the flag is released before the callback so that the host can send again from
       inside it. */
    if (!takePosted(&udsMailbox, udsBuffer, &pduId, &length) || UDS_ubSendMsg(pduId, udsBuffer, length))
        return;
    QVV_LOG_ERROR("Unknown error.");
    udsMutexUnlock();
    callbacks.udsCallbackErrorOnLastService(0, NTFRSLT_E_NOT_OK);
}

static void sendPendingEventLoggerRequest(void)
{
    uint8 pduId;
    uint16 length;
    if (!takePosted(&eventLoggerMailbox, eventLoggerBuffer, &pduId, &length)
        || EVENT_LOGGER_ubSendMsg(pduId, eventLoggerBuffer, length))
        return;
    QVV_LOG_ERROR("Event-logger transport refused the request");
    eventLoggerMutexUnlock();
    callbacks.eventLoggerCallbackError(TX_ERROR_BY_TP_NOT_OK);
}

static void switchChannelWhenAsked(void)
{
    qvvCriticalSectionEnter(&m_mailboxLock);
    Bool pending = channelMailbox.pending;
    uint8 channel = channelMailbox.channel;
    channelMailbox.pending = False;
    qvvCriticalSectionLeave(&m_mailboxLock);
    /* Done outside the lock, so host threads can go on posting while the multiplexer changes
       channel. */
    if (pending)
        qvvCanBluetoothMultiplexerConfigure(channel);
}

static void testerCycle(void)
{
    qvvTaskSleep(TESTER_CYCLE_MS);
    /* A channel switch precedes the sends, so a request posted after it does not leave on the old
       channel. */
    switchChannelWhenAsked();
    sendPendingUdsRequest();
    sendPendingEventLoggerRequest();
    UDS_vTask();
    EVENT_LOGGER_vTask();
    TP_vTask();
    CanMessage received;
    CanConnectorReceiveMessage(&received);
    /* Time is charged after the receiving steps, so an answer handled earlier in this cycle ends
       its request before the flag can expire. */
    udsMutexReleaseOnTimeout(TESTER_CYCLE_MS);
    eventLoggerMutexReleaseOnTimeout(TESTER_CYCLE_MS);
    canConnectorSignalSucessfullDataTransmit(TESTER_CYCLE_MS);
}

static void _qvvDiagTesterTask(void *parameters)
{
    (void)parameters;
    onTesterThread = True;
    QVV_LOG_INFO("Tester thread started; opening link channel %u", initiallyUsedChannel);
    if (qvvCanBluetoothMultiplexerInit(initiallyUsedChannel) != 0) {
        /* The host learns of it and may start again; the process goes on. */
        QVV_LOG_ERROR("Error: Unable to initialize lower layers.");
        /* initialized has not been set, so host calls stay refused. The handle is kept, and the
           next start or stop joins this thread and closes the link. */
        _qvvCanDeinit();
        callbacks.udsCallbackErrorOnLastService(0, DTS_ERROR_LINK_START_FAILED);
        return;
    }
    CanConnectorInit();
    TP_vInit();
    UDS_vInit();
    EVENT_LOGGER_vInit();
    /* A pause left from an earlier run would otherwise go on and keep re-arming the busy flag of
       new requests. */
    _qvvUsartRestartCancel();
    /* Set after the layers are initialised, because from here on host threads may post, and before
       dtsReady so that the host can send from that callback. */
    atomic_store(&initialized, True);
    if (callbacks.dtsReady)
        callbacks.dtsReady();
    QVV_LOG_INFO("enter the loop");
    while (!atomic_load(&killTaskRequested))
        testerCycle();
    /* Cleared before the link goes down, so that host calls are refused from then on. */
    atomic_store(&initialized, False);
    _qvvCanDeinit();
    QVV_LOG_INFO("Stopping Task");
    atomic_store(&killTaskRequested, False);
}

static int32_t _qvvDiagTesterInit(uint8 usedChannel)
{
    QVV_LOG_INFO("Starting the tester thread for link channel %u", usedChannel);
    initiallyUsedChannel = usedChannel;
    /* The locks are created once and reused by later starts, as creating them again would allocate
       new mutexes. */
    if (!mutexesPrepared) {
        qvvCriticalSectionInit(&udsBusy.lock);
        qvvCriticalSectionInit(&eventLoggerBusy.lock);
        qvvCriticalSectionInit(&m_mailboxLock);
        mutexesPrepared = True;
    }
    /* Plain resets suffice for the flags and mailboxes: the previous tester thread has been joined
       and the new one does not exist yet. */
    atomic_store(&initialized, False);
    atomic_store(&killTaskRequested, False);
    udsBusy.locked = eventLoggerBusy.locked = False;
    udsBusy.timeoutCntr = eventLoggerBusy.timeoutCntr = 0;
    udsMailbox.pending = eventLoggerMailbox.pending = channelMailbox.pending = False;
    /* Set before the thread starts, so a start that fails later still gets its btDeinit at the
       next stop. */
    startedSinceStop = True;
    if (!xTaskGenericCreate(_qvvDiagTesterTask, "dtst", 10800, NULL, 4, &testerTask, NULL, NULL)) {
        testerTask = NULL;
        return -1;
    }
    return 0;
}

/* Host interface ------------------------------------------------------------------- */

typedef struct RequiredEntry
{
    /* Where the pointer lies in the table, and the code returned to the host when it is null.
       logger and dtsReady are not listed: they are optional and checked where they are used. */
    size_t offset;
    int32_t code;
} RequiredEntry;

#define ENTRY(member, code) {offsetof(DtsCallbacks, member), code}

/* In the order the entries are checked. */
static const RequiredEntry requiredEntries[] = {
    ENTRY(udsCallbackErrorOnLastService, 2),
    ENTRY(udsCallbackStartDiagnosticSessionSuccessfull, 3),
    ENTRY(udsCallbackEcuReset, 4),
    ENTRY(udsCallbackTesterPresent, 5),
    ENTRY(udsCallbackReadDataByIdentifier, 6),
    ENTRY(udsCallbackWriteDataByIdentifier, 7),
    ENTRY(udsCallbackClearDiagnosticInformation, 8),
    ENTRY(udsCallbackReadDTCInformation, 9),
    ENTRY(udsCallbackRoutineControl, 20),
    ENTRY(udsCallbackRequestDownload, 21),
    ENTRY(udsCallbackTransferData, 22),
    ENTRY(udsCallbackTransferExit, 23),
    ENTRY(canBluetoothMultiplexerSendMonitor, 31),
    ENTRY(canBluetoothMultiplexerReceivedMonitor, 32),
    ENTRY(eventloggerCallbackRequestTransmitted, 41),
    ENTRY(eventloggerCallbackReplyReceived, 42),
    ENTRY(eventLoggerCallbackError, 43),
    ENTRY(btInit, 51),
    ENTRY(btDeinit, 52),
    ENTRY(btSend, 53),
    ENTRY(btReceive, 54),
};

static int32_t firstMissingEntry(const DtsCallbacks *table)
{
    /* Returns 1 for no table, 0 for a complete one, else the code of the first gap: with
       udsCallbackTesterPresent and btInit both missing the result is 5. */
    if (!table)
        return 1;
    for (size_t i = 0; i < sizeof requiredEntries / sizeof requiredEntries[0]; ++i) {
        /* The pointers have different signatures; they are read as one generic function type for
           the null test and not called through it. */
        void (*const *entry)(void) =
            (void (*const *)(void))((const char *)table + requiredEntries[i].offset);
        if (!*entry)
            return requiredEntries[i].code;
    }
    return 0;
}

/* Closes the link of the last start, once no tester thread can use it any more. */
static void closeLink(void)
{
    if (startedSinceStop && callbacks.btDeinit)
        callbacks.btDeinit();
    startedSinceStop = False;
}

int32_t initDiagnosticTestServer(DtsCallbacks *cbfcts, uint8 usedChannel)
{
    /* A tester thread that outlived its stop still uses the table. */
    if (testerTask && !qvvTaskFinished(testerTask)) {
        QVV_LOG_ERROR("initDiagnosticTestServer: the previous tester thread has not ended yet");
        return -1;
    }
    /* An earlier thread ended by itself, after a failed start or a late stop. It has finished, so
       a timeout of 0 is enough to join it. The link must be closed before the memset below, while
       the old table still holds btDeinit. */
    if (testerTask) {
        qvvTaskJoin(testerTask, 0);
        testerTask = NULL;
        closeLink();
    }
    memset(&callbacks, 0, sizeof callbacks);
    int32_t missing = firstMissingEntry(cbfcts);
    /* The old table is already cleared, so a refused start leaves no callbacks behind. */
    if (missing)
        return missing;
    /* Copied by value, so the host need not keep its structure. From here on log messages reach
       the new table's logger. */
    callbacks = *cbfcts;
    _qvvHelperStream2ChunkInit();
    QVV_LOG_INFO("initDiagnosticTestServer ok");
    return _qvvDiagTesterInit(usedChannel);
}

void deinitDiagnosticTestServer(void)
{
    /* Comes first, so that no further requests are accepted while the thread is being stopped. */
    atomic_store(&initialized, False);
    QVV_LOG_INFO("deinitDiagnosticTestServer: stopping the tester thread");
    if (onTesterThread) {
        QVV_LOG_ERROR("deinitDiagnosticTestServer called from the tester thread");
        /* Joining here would make the thread wait for itself. It leaves its loop after the current
           cycle, and a later start or stop from another thread joins it and closes the link. */
        atomic_store(&killTaskRequested, True);
        return;
    }
    if (testerTask) {
        atomic_store(&killTaskRequested, True);
        if (!qvvTaskJoin(testerTask, TESTER_STOP_LIMIT_MS)) {
            /* The thread may still be in btReceive: the link closes once it has ended. */
            QVV_LOG_ERROR("The tester thread did not stop within %d ms; the link stays open until it ends",
                          TESTER_STOP_LIMIT_MS);
            return;
        }
        testerTask = NULL;
    }
    closeLink();
    QVV_LOG_INFO("deinitDiagnosticTestServer: done");
}

void pauseDiagnosticTestServer(void)
{
}

void resumeDiagnosticTestServer(void)
{
}

void ctrlDiagnosticTestServer(uint8 usedChannel)
{
    if (!atomic_load(&initialized)) {
        QVV_LOG_ERROR("ERROR Not yet initialized");
        return;
    }
    QVV_LOG_INFO("switch CAN-BT-UDP multiplexer %x", usedChannel);
    /* Only noted here; the tester thread switches at the start of its next cycle. */
    qvvCriticalSectionEnter(&m_mailboxLock);
    channelMailbox.channel = usedChannel;
    channelMailbox.pending = True;
    qvvCriticalSectionLeave(&m_mailboxLock);
}

/* Returns 1 once the request is posted, not when it has been sent. A later refusal, the answer or
   a timeout is reported through the callbacks. A host thread may block here for about 200 ms while
   an earlier request ends. */
uint8 udsSendMessage(uint8 pduId, const uint8 *data, uint16 length)
{
    if (!atomic_load(&initialized)) {
        QVV_LOG_ERROR("ERROR Not yet initialized");
        return 0;
    }
    /* Checked before the flag is taken, so a refused request does not leave it locked. */
    if (pduId != UDS_PDU || !data || length == 0 || length > UDS_BUFFER_SIZE) {
        QVV_LOG_ERROR("UDS request refused: pdu %u, %u bytes", pduId, length);
        return 0;
    }
    if (!udsMutexLock()) {
        QVV_LOG_ERROR("UDS request 0x%02x refused: the previous request is still outstanding",
                      data[0]);
        return 0;
    }
    post(&udsMailbox, pduId, data, length);
    return 1;
}

Bool udsStartDiagnosticSession(uint8 sessionType)
{
    if (sessionType < SESSION_MIN || sessionType > SESSION_MAX)
        return False;
    const uint8 request[] = {0x10, sessionType};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsEcuReset(void)
{
    const uint8 request[] = {0x11, 0x01};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsTesterPresent(void)
{
    const uint8 request[] = {0x3E};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsReadDataByIdentifier(uint16 dataIdentifier)
{
    /* The identifier goes high byte first: 0x1234 is sent as 22 12 34, and the UDS layer expects
       those two bytes back in the answer. */
    const uint8 request[] = {0x22, dataIdentifier >> 8, dataIdentifier & 0xFF};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsWriteDataByIdentifier(uint16 dataIdentifier, uint16 datalen, const uint8 *data)
{
    if (datalen == 0 || datalen > UDS_DATA_MAX || !data)
        return False;
    uint8 request[UDS_BUFFER_SIZE] = {0x2E, dataIdentifier >> 8, dataIdentifier & 0xFF};
    /* At most 252 data bytes after the 3-byte header fill the 255-byte request exactly. */
    memcpy(request + 3, data, datalen);
    return udsSendMessage(UDS_PDU, request, datalen + 3);
}

Bool udsClearDiagnosticInformation(uint8 dtcGroupHighByte, uint8 dtcGroupMiddleByte,
                                   uint8 dtcGroupLowByte)
{
    const uint8 request[] = {0x14, dtcGroupHighByte, dtcGroupMiddleByte, dtcGroupLowByte};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsReadDTCInformation(uint8 subfunction, uint8 severityMask)
{
    /* Four bytes go out whatever the subfunction, with the last one fixed at zero. */
    const uint8 request[] = {0x19, subfunction, severityMask, 0x00};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsRoutineControl(uint8 routineControlType, uint16 routineControlIdentifier,
                       uint8 routineControlOptionRecordLength,
                       const uint8 *routineControlOptionRecord)
{
    if (routineControlType > 3 || routineControlOptionRecordLength > ROUTINE_RECORD_MAX
        || (routineControlOptionRecordLength > 0 && !routineControlOptionRecord))
        return False;
    uint8 request[UDS_BUFFER_SIZE] = {0x31, routineControlType, routineControlIdentifier >> 8,
                                      routineControlIdentifier & 0xFF};
    /* The record is optional, and without one the pointer may be null. Type 1 with identifier
       0x0204 and no record is sent as 31 01 02 04. */
    if (routineControlOptionRecordLength > 0)
        memcpy(request + 4, routineControlOptionRecord, routineControlOptionRecordLength);
    return udsSendMessage(UDS_PDU, request, routineControlOptionRecordLength + 4);
}

Bool udsRequestDownload(uint8 dataFormatIdentifier, uint8 addressAndLengthFormatIdentifier,
                        uint32 memoryAddress, uint32 memorySize)
{
    /* Address and size take four bytes each, high byte first, so 0x00012000 becomes 00 01 20 00.
       The format identifier has to describe four-byte fields, which is 0x44 in UDS. */
    const uint8 request[] = {0x34,
                             dataFormatIdentifier,
                             addressAndLengthFormatIdentifier,
                             memoryAddress >> 24,
                             (memoryAddress >> 16) & 0xFF,
                             (memoryAddress >> 8) & 0xFF,
                             memoryAddress & 0xFF,
                             memorySize >> 24,
                             (memorySize >> 16) & 0xFF,
                             (memorySize >> 8) & 0xFF,
                             memorySize & 0xFF};
    return udsSendMessage(UDS_PDU, request, sizeof request);
}

Bool udsTransferData(uint8 blockSequenceCntr, uint8 sizeOfTransferReqParamRecord,
                     const uint8 *transferReqParamRecord)
{
    /* 252 bytes plus the service and block counter make 254, within the buffer. An empty record is
       allowed. */
    if (sizeOfTransferReqParamRecord > UDS_DATA_MAX
        || (sizeOfTransferReqParamRecord > 0 && !transferReqParamRecord))
        return False;
    uint8 request[UDS_BUFFER_SIZE] = {0x36, blockSequenceCntr};
    if (sizeOfTransferReqParamRecord > 0)
        memcpy(request + 2, transferReqParamRecord, sizeOfTransferReqParamRecord);
    return udsSendMessage(UDS_PDU, request, sizeOfTransferReqParamRecord + 2);
}

Bool udsTransferExit(uint8 sizeOfTransferReqParamRecord, const uint8 *transferReqParamRecord)
{
    /* One more byte is allowed than for a transfer, as there is no block counter: 253 + 1 = 254. */
    if (sizeOfTransferReqParamRecord > UDS_DATA_MAX + 1
        || (sizeOfTransferReqParamRecord > 0 && !transferReqParamRecord))
        return False;
    uint8 request[UDS_BUFFER_SIZE] = {0x37};
    if (sizeOfTransferReqParamRecord > 0)
        memcpy(request + 1, transferReqParamRecord, sizeOfTransferReqParamRecord);
    return udsSendMessage(UDS_PDU, request, sizeOfTransferReqParamRecord + 1);
}

Bool eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION version)
{
    /* Versions 1447 to 2165 use the legacy channel and 2166 onwards the current one. A lower
       version is refused and leaves the selection as it was. */
    if ((int)version < EVENT_LOGGER_FIRST_SUPPORTED)
        return False;
    atomic_store(&eventLoggerPduId, (int)version < EVENT_LOGGER_FIRST_CURRENT
                                        ? eventLoggerPduIdLegacy
                                        : eventLoggerPduIdCurrent);
    return True;
}

Bool eventLoggerSendMessage(const uint8 *data, uint16 length)
{
    if (!atomic_load(&initialized)) {
        QVV_LOG_ERROR("ERROR Not yet initialized");
        return False;
    }
    if (!data || length == 0 || length > EVENT_LOGGER_BUFFER_SIZE) {
        QVV_LOG_ERROR("Event-logger request of %u bytes refused", length);
        return False;
    }
    /* Tried once without waiting, unlike a UDS request, so a busy logger is reported to the caller
       at once. */
    if (!tryTake(&eventLoggerBusy)) {
        QVV_LOG_ERROR("Can't send, EventLogger is still busy...");
        return False;
    }
    /* The channel is fixed at posting, so a later version change does not move a waiting request. */
    post(&eventLoggerMailbox, atomic_load(&eventLoggerPduId), data, length);
    return True;
}

Bool sendRemoteControlData(uint8 length, const uint8 *data)
{
    if (!atomic_load(&initialized)) {
        QVV_LOG_ERROR("ERROR DTS Not yet initialized");
        return False;
    }
    if (length > REMOTE_CONTROL_MAX || (length > 0 && !data))
        return False;
    /* Goes to the multiplexer on the caller's own thread, with no mailbox, busy flag or timeout.
       Clearing the message first keeps stack contents out of the unused bytes. */
    MultiplexerMessage message;
    memset(&message, 0, sizeof message);
    message.address = 0x7E0;
    message.messageType = MultiplexerMessageType_RemoteController;
    message.length = length;
    if (length > 0)
        memcpy(message.data, data, length);
    return qvvCanBluetoothMultiplexerSend(&message) == 0 ? True : False;
}

uint8 receiveRemoteControlData(uint8 *data)
{
    if (!atomic_load(&initialized)) {
        /* Slows down a host that polls in a loop before the link is ready. */
        qvvTaskSleep(250);
        QVV_LOG_INFO("DTS Not yet initialized. Waiting for serial or CAN device..");
        return 0;
    }
    if (!data)
        return 0;
    MultiplexerMessage message;
    /* Accepts only a remote-control message of exactly 7 bytes; anything else counts as nothing
       received. */
    if (qvvCanBluetoothMultiplexerReceive(&message, MultiplexerMessageType_RemoteController) != 0
        || message.messageType != MultiplexerMessageType_RemoteController
        || message.length != REMOTE_CONTROL_FRAME)
        return 0;
    memcpy(data, message.data, REMOTE_CONTROL_FRAME);
    /* The caller's array must hold 8 bytes: the 7 received ones and this zero, which the returned
       count includes. */
    data[REMOTE_CONTROL_FRAME] = 0;
    return 8;
}
