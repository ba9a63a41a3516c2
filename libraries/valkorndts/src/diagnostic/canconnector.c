/*
 * Links the transport layer to the multiplexer. A caller fills CanTxDataPtr[handle] and calls
 * CanConnectorTransmit, which sends the frame and notes a pending confirmation;
 * canConnectorSignalSucessfullDataTransmit counts that down and reports it through
 * O2V_vCanDataCon. Received frames go to O2V_ubCanDataPrecopy.
 */
#include "canconnector.h"

#include "isotp.h"
#include "multiplexer.h"

#include <string.h>

typedef struct SignalTransmit
{
    Bool active;
    int delayCntr;
    uint8 handle;
} SignalTransmit;

static uint8 TxBuffer[CAN_TX_HANDLES][8];
/* Needs one entry per handle; a larger CAN_TX_HANDLES would leave null pointers here. */
uint8 *const CanTxDataPtr[CAN_TX_HANDLES] = {TxBuffer[0], TxBuffer[1], TxBuffer[2]};

static CanMessage CANMessage;
static SignalTransmit transmitSignal[CAN_TX_HANDLES];

void CanConnectorInit(void)
{
    memset(TxBuffer, 0, sizeof TxBuffer);
    memset(transmitSignal, 0, sizeof transmitSignal);
}

static void toCanMessage(CanMessage *frame, uint32 canId, const uint8 *data, uint8 length)
{
    memset(frame, 0, sizeof *frame);
    /* Ids above 11 bits count as extended: 0x7E8 goes to adr, 0x1F281007 to extAdr. */
    if (canId > 0x7FF) {
        frame->extAdr = canId;
        frame->isExtendedAdr = 1;
    } else {
        frame->adr = (uint16)canId;
    }
    frame->length = length;
    memcpy(frame->data, data, length);
}

static Bool sendFrame(const CanMessage *frame)
{
    MultiplexerMessage message;
    if (_qvvCanBluetoothConvertCanMsgToMmxMsg(frame, &message, _qvvCanMessageType(frame)) != 0)
        return False;
    return qvvCanBluetoothMultiplexerSend(&message) == 0 ? True : False;
}

Bool CanConnectorTransmit(uint8 handle, uint32 canId)
{
    if (handle >= CAN_TX_HANDLES)
        return False;
    /* All 8 bytes are sent, so the caller must also fill the unused ones. */
    toCanMessage(&CANMessage, canId, CanTxDataPtr[handle], 8);
    if (!sendFrame(&CANMessage))
        return False;
    transmitSignal[handle] = (SignalTransmit){True, CAN_CONFIRMATION_DELAY_MS, handle};
    return True;
}

void canConnectorSignalSucessfullDataTransmit(int milliseconds)
{
    for (uint8 handle = 0; handle < CAN_TX_HANDLES; ++handle) {
        SignalTransmit *pending = &transmitSignal[handle];
        if (!pending->active)
            continue;
        /* With steps of 15 ms the counter goes 20, 5, -10, and the second call confirms. */
        pending->delayCntr -= milliseconds;
        if (pending->delayCntr <= 0) {
            /* Cleared before the callback, so that a frame sent from there on the same handle
               keeps its own confirmation. */
            pending->active = False;
            O2V_vCanDataCon(pending->handle);
        }
    }
}

Bool CanConnectorReceiveMessage(CanMessage *message)
{
    MultiplexerMessage received;
    if (qvvCanBluetoothMultiplexerReceive(&received, MultiplexerMessageType_Diagnostics) != 0)
        return False;
    if (_qvvCanBluetoothConvertMmxMsgToCanMsg(&received, message) != 0)
        return False;
    uint32 canId = message->isExtendedAdr ? message->extAdr : message->adr;
    O2V_ubCanDataPrecopy(canId, message->length, message->data);
    return True;
}

/* Uses no handle, so no confirmation follows. */
Bool CanConnectorSendMessage(const CanMessage *message)
{
    return message && sendFrame(message) ? True : False;
}
