/*
 * Splits outgoing payloads into 8-byte CAN frames and reassembles incoming ones, with one Tp_Vars
 * entry of state, timer and position per channel. TP_Transmit only arms a channel; TP_vTask counts
 * the timers down, and when one runs out act sends the due frame or ends a wait that timed out.
 * Confirmations from O2V_vCanDataCon and frames from O2V_ubCanDataPrecopy move a channel to its
 * next state. Payload memory belongs to the owner above and is requested and reported on through
 * the PduRTp_ calls. TP_vInit has to run first, since it loads the ids and handles.
 */
#include "isotp.h"

#include "canconnector.h"
#include "det.h"
#include "pdur.h"

#include <string.h>

#define TP_API_TRANSMIT 2
#define TP_API_CANCEL 3
#define TP_API_RECEIVE 6
#define TP_E_CHANNEL 0x30
#define TP_E_NULL 0x50
#define TP_E_LENGTH 0x70
#define TP_E_FUNCTIONAL 0x90
#define TP_E_NO_BUFFER 0x60

#define PADDING 0xAA
#define FRAME_SIZE 8
#define MAX_WAIT_FRAMES 14
#define WAIT_FRAME_PERIOD_MS 400

/* Both sets are the same; the event-logger channels use the second. */
const t_Tp_ComParams Tp_ComParams[2] = {
    {0, 0, 0, 25, 100, 0, 1000, 10, 100, 1000, 0},
    {0, 0, 0, 25, 100, 0, 1000, 10, 100, 1000, 0},
};

/* Each channel sends through a transmit buffer of its own, so that the simulated
 * confirmation of one channel's frame never confirms another channel's. */
const t_Tp_ConfigChannels Tp_ConfigChannels[TP_CHANNELS] = {
    {0x7E8, 0x7E0, &Tp_ComParams[0], 0, 0},
    {0x1F281007, 0x1F071028, &Tp_ComParams[1], 0, 1},
    {0x1F191007, 0x1F071019, &Tp_ComParams[1], 0, 2},
};

/* Sending and receiving share these fields, so a channel runs one transfer at a time, in one
   direction. */
typedef struct t_Tp_Vars
{
    t_TP_STATE re_TpState;
    uint8 rub_Sequence;
    /* Consecutive frames left until the next flow control; a received 0 means no limit. */
    uint8 rub_BlockSize;
    uint8 rub_SepTime;
    uint16 ruw_Index;
    /* Milliseconds left: in the SEND states the delay before the frame is built, in the CON and
       IND states the time allowed for the awaited event. */
    uint16 ruw_TpTimer;
    uint8 rub_TxTPCI;
    uint8 rub_FcWaitCnt;
    /* A first frame whose owner was busy; TP_vTask replays it on each call that finds the channel
       in TP_STATE_SEND_WAIT. */
    uint8 rub_TmpFFBuf[FRAME_SIZE];
    PduInfoType *PduInfoPtr;
    uint32 ruw_CanRxId;
    uint32 ruw_CanTxId;
    uint8 rub_TxHandle;
} t_Tp_Vars;

static t_Tp_Vars Tp_Vars[TP_CHANNELS];

static const t_Tp_ComParams *params(uint8 channel)
{
    return Tp_ConfigChannels[channel].TpParam;
}

/* Extended addressing spends the first frame byte on an address, so the protocol byte and the data
   move up by one. */
static uint8 addressOffset(uint8 channel)
{
    return params(channel)->TpAddrFormat ? 1 : 0;
}

/* Data bytes of a single frame, of a first frame and of a consecutive frame. */
static uint16 singleCapacity(uint8 channel)
{
    return 7 - addressOffset(channel);
}

static uint16 firstCapacity(uint8 channel)
{
    return 6 - addressOffset(channel);
}

/* An idle channel holds no descriptor of its owner's: the owner may reset it at any time. */
static void makeIdle(t_Tp_Vars *vars)
{
    vars->re_TpState = TP_STATE_IDLE;
    vars->ruw_TpTimer = 0;
    vars->PduInfoPtr = NULL;
}

/* Whether the owner's descriptor still covers the transfer; one that was reset or shrunk
 * under a running transfer would let the next copy run outside any buffer. */
static Bool descriptorHolds(const t_Tp_Vars *vars)
{
    return vars->PduInfoPtr && vars->PduInfoPtr->SduDataPtr
                   && vars->ruw_Index <= vars->PduInfoPtr->SduLength
               ? True
               : False;
}

/* Gives whole milliseconds. 0xF1 to 0xF9 mean 100 to 900 microseconds and round up to 1, as the
   timer knows nothing finer; reserved values get the longest time, 127. */
static uint8 separationTime(uint8 value)
{
    if (value <= 0x7F)
        return value;
    if (value >= 0xF1 && value <= 0xF9)
        return 1;
    return 127;
}

void TP_vInit(void)
{
    for (uint8 channel = 0; channel < TP_CHANNELS; ++channel) {
        t_Tp_Vars *vars = &Tp_Vars[channel];
        memset(vars, 0, sizeof *vars);
        vars->re_TpState = TP_STATE_IDLE;
        vars->ruw_CanRxId = Tp_ConfigChannels[channel].TpRxCanId;
        vars->ruw_CanTxId = Tp_ConfigChannels[channel].TpTxCanId;
        vars->rub_TxHandle = Tp_ConfigChannels[channel].TpTxHandle;
    }
}

t_TP_STATE TP_GetState(uint8 channel)
{
    return channel < TP_CHANNELS ? Tp_Vars[channel].re_TpState : TP_STATE_IDLE;
}

/* Returns before any frame is sent: with the timer at 0 the next TP_vTask builds the first one. A
   busy channel, also one that is receiving, refuses without a Det report. */
Std_ReturnType TP_Transmit(uint8 channel, const PduInfoType *info)
{
    if (channel >= TP_CHANNELS) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_CHANNEL);
        return E_NOT_OK;
    }
    if (!info) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_NULL);
        return E_NOT_OK;
    }
    if (info->SduLength == 0) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_LENGTH);
        return E_NOT_OK;
    }
    if (Tp_ConfigChannels[channel].TpReqType == 1 && info->SduLength > singleCapacity(channel)) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_FUNCTIONAL);
        return E_NOT_OK;
    }
    t_Tp_Vars *vars = &Tp_Vars[channel];
    if (vars->re_TpState != TP_STATE_IDLE)
        return E_NOT_OK;
    /* The bytes sent come from the owner's buffer; info only supplies the length for the checks
       and the request. */
    PduInfoType *buffer = NULL;
    if (PduRTp_TpProvideTxBuffer(channel, &buffer, info->SduLength) != BUFREQ_OK || !buffer)
        return E_NOT_OK;
    vars->PduInfoPtr = buffer;
    vars->ruw_Index = 0;
    vars->ruw_TpTimer = 0;
    vars->re_TpState = buffer->SduLength > singleCapacity(channel) ? TP_STATE_SEND_FF
                                                                     : TP_STATE_SEND_SF;
    return E_OK;
}

/* Ends a reception just as well as a transmission, and the owner gets no callback. A confirmation
   that arrives while the channel is idle is ignored. */
Std_ReturnType TP_CancelTransmitRequest(uint8 channel)
{
    if (channel >= TP_CHANNELS) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_CANCEL, TP_E_CHANNEL);
        return E_NOT_OK;
    }
    makeIdle(&Tp_Vars[channel]);
    return E_OK;
}

static uint8 *frameBuffer(const t_Tp_Vars *vars)
{
    return CanTxDataPtr[vars->rub_TxHandle];
}

/* Hands the built frame to the connector and waits `timer` for its confirmation. */
static void handOver(uint8 channel, t_TP_STATE waitState, uint16 timer)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    vars->rub_TxTPCI = frameBuffer(vars)[addressOffset(channel)];
    /* The state must be set before the transmit call: O2V_vCanDataCon passes over channels outside
       the CON states, so a confirmation raised during the call would be lost. */
    vars->ruw_TpTimer = timer;
    vars->re_TpState = waitState;
    CanConnectorTransmit(vars->rub_TxHandle, vars->ruw_CanTxId);
}

/* Fills frame bytes from `from` on with the channel's payload; returns the bytes taken. */
static uint16 copyPayload(t_Tp_Vars *vars, uint8 *frame, uint8 from, uint16 count)
{
    /* The clip leaves padding behind the last byte: of 10 payload bytes the first frame takes 6,
       and the consecutive frame takes 4 and keeps 3 bytes of padding. */
    uint16 remaining = vars->PduInfoPtr->SduLength - vars->ruw_Index;
    if (count > remaining)
        count = remaining;
    memcpy(frame + from, vars->PduInfoPtr->SduDataPtr + vars->ruw_Index, count);
    vars->ruw_Index += count;
    return count;
}

static void sendFlowControl(uint8 channel, uint8 status, uint8 blockSize, uint8 stMin)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    uint8 *frame = frameBuffer(vars);
    uint8 o = addressOffset(channel);
    memset(frame, PADDING, FRAME_SIZE);
    if (o)
        frame[0] = params(channel)->TpAddrExtTst;
    frame[o] = 0x30 | status;
    frame[o + 1] = blockSize;
    frame[o + 2] = stMin;
    handOver(channel, TP_STATE_CON_REQ, params(channel)->TpNar);
}

/* Runs when a channel's timer has expired. In a SEND state its frame is now due; in a CON or IND
   state the awaited event did not come, so the transfer ends with a timeout result. */
static void act(uint8 channel)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    const t_Tp_ComParams *p = params(channel);
    uint8 *frame = frameBuffer(vars);
    uint8 o = addressOffset(channel);
    Bool sending = vars->re_TpState == TP_STATE_SEND_SF || vars->re_TpState == TP_STATE_SEND_FF
                   || vars->re_TpState == TP_STATE_SEND_CF;
    if (sending && !descriptorHolds(vars)) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_NO_BUFFER);
        makeIdle(vars);
        return;
    }
    switch (vars->re_TpState) {
    case TP_STATE_SEND_SF:
        memset(frame, PADDING, FRAME_SIZE);
        if (o)
            frame[0] = p->TpAddrExtTst;
        frame[o] = (uint8)vars->PduInfoPtr->SduLength;
        copyPayload(vars, frame, o + 1, singleCapacity(channel));
        handOver(channel, TP_STATE_CON_RES, p->TpNas);
        break;
    case TP_STATE_SEND_FF:
        memset(frame, PADDING, FRAME_SIZE);
        if (o)
            frame[0] = p->TpAddrExtTst;
        /* The counter is raised before use, so the first consecutive frame carries 1; after 15 the
           masked value continues with 0. */
        vars->rub_Sequence = 0;
        /* The 12-bit length is split over two bytes: 300 is 0x12C and gives 0x11 0x2C. */
        frame[o] = 0x10 | ((vars->PduInfoPtr->SduLength >> 8) & 0x0F);
        frame[o + 1] = vars->PduInfoPtr->SduLength & 0xFF;
        copyPayload(vars, frame, o + 2, firstCapacity(channel));
        handOver(channel, TP_STATE_CON_RES, p->TpNas);
        break;
    case TP_STATE_SEND_CF:
        memset(frame, PADDING, FRAME_SIZE);
        if (o)
            frame[0] = p->TpAddrExtTst;
        ++vars->rub_Sequence;
        frame[o] = 0x20 | (vars->rub_Sequence & 0x0F);
        copyPayload(vars, frame, o + 1, singleCapacity(channel));
        handOver(channel, TP_STATE_CON_RES, p->TpNas);
        break;
    case TP_STATE_CON_RES:
        /* Idle first, then the callback: an owner that starts its next transfer from inside it
           would otherwise be refused by TP_Transmit. */
        makeIdle(vars);
        PduRTp_TpTxConfirmation(channel, NTFRSLT_E_TIMEOUT_A);
        break;
    case TP_STATE_IND_FC:
        makeIdle(vars);
        PduRTp_TpTxConfirmation(channel, NTFRSLT_E_TIMEOUT_BS);
        break;
    case TP_STATE_SEND_FC:
        vars->rub_BlockSize = p->TpBs;
        vars->rub_SepTime = p->TpSTmin;
        sendFlowControl(channel, 0, p->TpBs, p->TpSTmin);
        break;
    case TP_STATE_SEND_OVFLW:
        sendFlowControl(channel, 2, 0, 0);
        break;
    case TP_STATE_SEND_WAIT:
        sendFlowControl(channel, 1, 0, 0);
        break;
    case TP_STATE_CON_REQ:
    case TP_STATE_IND_CF:
        /* The owner learns of every abandoned reception, also one that waited for a
         * buffer before. */
        makeIdle(vars);
        vars->rub_FcWaitCnt = 0;
        PduRTp_TpRxIndication(channel, NTFRSLT_E_TIMEOUT_CR);
        break;
    default:
        makeIdle(vars);
    }
}

static void receiveFrame(uint8 channel, const uint8 *data);

/* Needs one call per TP_TASK_PERIOD_MS, as each call takes that much off a running timer. A timer
   of 100 is lowered nine times to 10 and expires in the tenth call. */
void TP_vTask(void)
{
    for (uint8 channel = 0; channel < TP_CHANNELS; ++channel) {
        t_Tp_Vars *vars = &Tp_Vars[channel];
        /* Asks for the buffer again before the timer is looked at: if the owner has one now, the
           timer becomes TpNbr, here 0, and the flow control leaves in this same call. */
        if (vars->re_TpState == TP_STATE_SEND_WAIT)
            receiveFrame(channel, vars->rub_TmpFFBuf);
        if (vars->ruw_TpTimer > TP_TASK_PERIOD_MS) {
            vars->ruw_TpTimer -= TP_TASK_PERIOD_MS;
            continue;
        }
        vars->ruw_TpTimer = 0;
        if (vars->re_TpState == TP_STATE_IDLE)
            continue;
        if (vars->re_TpState > TP_STATE_IND_CF) {
            makeIdle(vars);
            continue;
        }
        act(channel);
    }
}

static void confirm(uint8 channel)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    const t_Tp_ComParams *p = params(channel);
    uint8 pci = vars->rub_TxTPCI;
    switch (pci >> 4) {
    case 0x0:
        makeIdle(vars);
        PduRTp_TpTxConfirmation(channel, NTFRSLT_OK);
        break;
    case 0x1:
        vars->re_TpState = TP_STATE_IND_FC;
        vars->ruw_TpTimer = p->TpNbs;
        break;
    /* The end of the payload is tested before the block count, so a last frame that also closes a
       block does not wait for flow control. With a block size of 2 the count goes 2, 1, 0 and the
       channel waits after the second frame. */
    case 0x2:
        if (!descriptorHolds(vars)) {
            Det_ReportError(DET_MODULE_TP, 0, TP_API_TRANSMIT, TP_E_NO_BUFFER);
            makeIdle(vars);
        } else if (vars->ruw_Index >= vars->PduInfoPtr->SduLength) {
            makeIdle(vars);
            PduRTp_TpTxConfirmation(channel, NTFRSLT_OK);
        } else if (vars->rub_BlockSize != 0 && --vars->rub_BlockSize == 0) {
            vars->re_TpState = TP_STATE_IND_FC;
            vars->ruw_TpTimer = p->TpNbs;
        } else {
            vars->re_TpState = TP_STATE_SEND_CF;
            /* The extra 1 keeps the gap from falling short: 10 ms gives 11, which takes two task
               calls, while 10 would expire in the next call, however soon that comes. */
            vars->ruw_TpTimer = vars->rub_SepTime + 1;
        }
        break;
    /* A confirmed wait frame buys another 400 ms, 14 times at most, about 5.6 s in all; the
       fifteenth confirmation ends the reception. */
    case 0x3:
        if (pci == 0x30) {
            vars->re_TpState = TP_STATE_IND_CF;
            vars->ruw_TpTimer = p->TpNcr;
        } else if (pci == 0x31 && ++vars->rub_FcWaitCnt <= MAX_WAIT_FRAMES) {
            vars->re_TpState = TP_STATE_SEND_WAIT;
            vars->ruw_TpTimer = WAIT_FRAME_PERIOD_MS;
        } else {
            /* An overflow answered, or the wait frames used up: the reception is over and
             * its owner must not wait for it. */
            makeIdle(vars);
            vars->rub_FcWaitCnt = 0;
            PduRTp_TpRxIndication(channel, NTFRSLT_E_NOT_OK);
        }
        break;
    default:
        makeIdle(vars);
    }
}

void O2V_vCanDataCon(uint8 handle)
{
    for (uint8 channel = 0; channel < TP_CHANNELS; ++channel) {
        t_Tp_Vars *vars = &Tp_Vars[channel];
        if ((vars->re_TpState == TP_STATE_CON_RES || vars->re_TpState == TP_STATE_CON_REQ)
            && vars->rub_TxHandle == handle) {
            confirm(channel);
            return;
        }
    }
}

/* Takes over the channel whatever its state, but only once the owner has granted a buffer; a
   refused frame leaves the running transfer as it was. */
static void receiveSingleFrame(uint8 channel, const uint8 *data, uint8 o)
{
    uint16 length = data[o];
    if (length < 1 || length > singleCapacity(channel))
        return;
    PduInfoType *buffer = NULL;
    if (PduRTp_TpProvideRxBuffer(channel, length, &buffer) != BUFREQ_OK || !buffer)
        return;
    makeIdle(&Tp_Vars[channel]);
    memcpy(buffer->SduDataPtr, data + o + 1, length);
    PduRTp_TpRxIndication(channel, NTFRSLT_OK);
}

/* The state does not keep a first frame out, so the owner's answer to the buffer request decides
   whether it takes over the channel. Lengths that fit a single frame are dropped. */
static void receiveFirstFrame(uint8 channel, const uint8 *data, uint8 o)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    uint16 length = (uint16)(((data[o] & 0x0F) << 8) | data[o + 1]);
    if (length <= singleCapacity(channel) || Tp_ConfigChannels[channel].TpReqType != 0)
        return;
    PduInfoType *buffer = NULL;
    switch (PduRTp_TpProvideRxBuffer(channel, length, &buffer)) {
    case BUFREQ_OK:
        if (!buffer)
            return;
        vars->PduInfoPtr = buffer;
        vars->rub_Sequence = 0;
        vars->rub_FcWaitCnt = 0;
        memcpy(buffer->SduDataPtr, data + o + 2, firstCapacity(channel));
        vars->ruw_Index = firstCapacity(channel);
        vars->re_TpState = TP_STATE_SEND_FC;
        vars->ruw_TpTimer = params(channel)->TpNbr;
        break;
    case BUFREQ_E_OVFL:
        vars->re_TpState = TP_STATE_SEND_OVFLW;
        vars->ruw_TpTimer = params(channel)->TpNbr;
        break;
    case BUFREQ_E_BUSY:
        if (vars->re_TpState == TP_STATE_SEND_WAIT)
            return;
        vars->rub_FcWaitCnt = 0;
        vars->ruw_TpTimer = 0;
        vars->re_TpState = TP_STATE_SEND_WAIT;
        memmove(vars->rub_TmpFFBuf, data, FRAME_SIZE);
        break;
    default:
        break;
    }
}

static void receiveConsecutiveFrame(uint8 channel, const uint8 *data, uint8 o)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    if (vars->re_TpState != TP_STATE_IND_CF)
        return;
    if (!descriptorHolds(vars)) {
        Det_ReportError(DET_MODULE_TP, 0, TP_API_RECEIVE, TP_E_NO_BUFFER);
        makeIdle(vars);
        return;
    }
    /* The count started at 0, so the first frame has to carry 1. A repeated or skipped frame
       breaks the match and ends the reception. */
    ++vars->rub_Sequence;
    if ((vars->rub_Sequence & 0x0F) != (data[o] & 0x0F)) {
        vars->rub_Sequence = 0;
        makeIdle(vars);
        PduRTp_TpRxIndication(channel, NTFRSLT_E_WRONG_SN);
        return;
    }
    uint16 remaining = vars->PduInfoPtr->SduLength - vars->ruw_Index;
    /* Keeps the last frame's padding out of the buffer: with 10 bytes expected and 6 there, only 4
       of the 7 are copied. */
    uint16 count = remaining < singleCapacity(channel) ? remaining : singleCapacity(channel);
    memcpy(vars->PduInfoPtr->SduDataPtr + vars->ruw_Index, data + o + 1, count);
    vars->ruw_Index += count;
    if (vars->ruw_Index >= vars->PduInfoPtr->SduLength) {
        makeIdle(vars);
        PduRTp_TpRxIndication(channel, NTFRSLT_OK);
    } else if (vars->rub_BlockSize != 0 && --vars->rub_BlockSize == 0) {
        vars->re_TpState = TP_STATE_SEND_FC;
        vars->ruw_TpTimer = params(channel)->TpNbr;
    } else {
        vars->re_TpState = TP_STATE_IND_CF;
        vars->ruw_TpTimer = params(channel)->TpNcr;
    }
}

static void receiveFlowControl(uint8 channel, const uint8 *data, uint8 o)
{
    t_Tp_Vars *vars = &Tp_Vars[channel];
    if (vars->re_TpState != TP_STATE_IND_FC)
        return;
    /* The mask catches status 2, overflow, and every value above it; all of them end the
       transmission with the same result. */
    if (data[o] & 0x0E) {
        makeIdle(vars);
        PduRTp_TpTxConfirmation(channel, NTFRSLT_E_INVALID_FS);
        return;
    }
    vars->rub_BlockSize = data[o + 1];
    vars->rub_SepTime = separationTime(data[o + 2]);
    /* On wait the state stays TP_STATE_IND_FC and the timeout starts afresh; on continue the next
       consecutive frame follows after TpNcs. */
    if (data[o] & 0x01) {
        vars->ruw_TpTimer = params(channel)->TpNbs;
    } else {
        vars->re_TpState = TP_STATE_SEND_CF;
        vars->ruw_TpTimer = params(channel)->TpNcs;
    }
}

static void receiveFrame(uint8 channel, const uint8 *data)
{
    uint8 o = addressOffset(channel);
    if (o && data[0] != params(channel)->TpAddrExtEcu)
        return;
    switch (data[o] >> 4) {
    case 0x0:
        receiveSingleFrame(channel, data, o);
        break;
    case 0x1:
        receiveFirstFrame(channel, data, o);
        break;
    case 0x2:
        receiveConsecutiveFrame(channel, data, o);
        break;
    case 0x3:
        receiveFlowControl(channel, data, o);
        break;
    default:
        break;
    }
}

void O2V_ubCanDataPrecopy(uint32 canId, uint8 dlc, const uint8 *data)
{
    /* Only full frames pass, because the receive functions read up to the last byte and are given
       no length. */
    if (dlc != FRAME_SIZE || !data)
        return;
    for (uint8 channel = 0; channel < TP_CHANNELS; ++channel) {
        t_Tp_Vars *vars = &Tp_Vars[channel];
        if (vars->ruw_CanRxId != canId)
            continue;
        /* An answer proves that our own frame went out. */
        if (vars->re_TpState == TP_STATE_CON_RES || vars->re_TpState == TP_STATE_CON_REQ)
            confirm(channel);
        /* The confirmation above may have moved the channel on to TP_STATE_IND_FC; in
           TP_STATE_CON_RES receiveFlowControl would drop the answer. */
        receiveFrame(channel, data);
        return;
    }
}

void TP_SetCanRxId(uint8 channel, uint32 canId)
{
    if (channel < TP_CHANNELS && canId <= 0x1FFFFFFF)
        Tp_Vars[channel].ruw_CanRxId = canId;
}

void TP_SetCanTxId(uint8 channel, uint32 canId)
{
    if (channel < TP_CHANNELS && canId <= 0x1FFFFFFF)
        Tp_Vars[channel].ruw_CanTxId = canId;
}

/* The handle selects both the buffer in CanTxDataPtr and the confirmation that counts for the
   channel, so it must not change while a frame is pending, nor be shared between channels. */
void TP_SetCanTxHandle(uint8 channel, uint8 handle)
{
    if (channel < TP_CHANNELS && handle < CAN_TX_HANDLES)
        Tp_Vars[channel].rub_TxHandle = handle;
}
