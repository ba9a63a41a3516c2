/*
 * Carries diagnostic, event-logger and remote-control messages over one of three links: 1 is CAN,
 * 2 the Bluetooth byte stream, 3 a pair of UDP callbacks. qvvCanBluetoothMultiplexerInit finds out
 * which links work, qvvCanBluetoothMultiplexerConfigure empties and then selects one, and send and
 * receive read that selection on each call. On CAN and UDP the messages are converted to and from
 * CAN frames, while the stream converter takes them as they are. Successful transfers are also
 * passed to the monitor callbacks.
 */
#include "multiplexer.h"

#include "bluetoothconverter.h"
#include "dtsinterface_p.h"
#include "kvaserdriver.h"
#include "qvvdebug.h"

#include <stdatomic.h>
#include <string.h>

#define NO_CHANNEL (-1)

/* Atomic because host threads may send while the tester thread switches; NO_CHANNEL makes send and
   receive fail with (uint32)-1. */
static atomic_int selectedMultiplexerChannel = NO_CHANNEL;
static Bool supportForUsart;
static Bool supportForCAN;
static Bool supportForUDP;
static QvvUdpSendFunction udsSendCallback;
static QvvUdpReceiveFunction udsReceiveCallback;

/* Clearing bit 3 lets one comparison match both 0x7E0 and 0x7E8. Other 11-bit ids, such as 0x123,
   count as remote control, which the conversion to a message then refuses. */
MultiplexerMessageType _qvvCanMessageType(const CanMessage *message)
{
    if (!message->isExtendedAdr) {
        return (message->adr & ~0x08u) == 0x7E0 ? MultiplexerMessageType_Diagnostics
                                                : MultiplexerMessageType_RemoteController;
    }
    switch (message->extAdr) {
    case 0x1F071028:
    case 0x1F071019:
    case 0x1F191007:
    case 0x1F281007:
        return MultiplexerMessageType_EventLogger;
    default:
        return (message->extAdr & ~0x08u) == 0x7E0 ? MultiplexerMessageType_Diagnostics
                                                   : MultiplexerMessageType_RemoteController;
    }
}

int _qvvCanBluetoothConvertMmxMsgToCanMsg(const MultiplexerMessage *message, CanMessage *frame)
{
    if (!message || !frame || message->length > 8) {
        QVV_LOG_ERROR("Error: %p %p \n\r", (const void *)message, (void *)frame);
        return -1;
    }
    memset(frame, 0, sizeof *frame);
    /* The id width follows from the value alone: 0x7E0 goes out as an 11-bit id, 0x18FFCAC9 as a
       29-bit one. */
    if (message->address > 0x7FF) {
        frame->extAdr = message->address;
        frame->isExtendedAdr = 1;
    } else {
        frame->adr = (uint16)message->address;
    }
    frame->length = message->length;
    memcpy(frame->data, message->data, message->length);
    return 0;
}

int _qvvCanBluetoothConvertCanMsgToMmxMsg(const CanMessage *frame, MultiplexerMessage *message,
                                          MultiplexerMessageType kind)
{
    if (!frame || !message) {
        QVV_LOG_ERROR("Error: %p  %p \n\r", (const void *)frame, (void *)message);
        return -1;
    }
    /* Diagnostics is accepted with 11-bit ids only, remote control with 29-bit ids only. Both
       refusals come before the memset, so message is left as the caller had it. */
    if (frame->isExtendedAdr && kind == MultiplexerMessageType_Diagnostics) {
        QVV_LOG_ERROR("Error: recvd ext diag msg\n\r");
        return -1;
    }
    if (!frame->isExtendedAdr && kind == MultiplexerMessageType_RemoteController) {
        QVV_LOG_ERROR("Error: recvd diag msg == false\n\r");
        return -1;
    }
    memset(message, 0, sizeof *message);
    message->address = frame->isExtendedAdr ? frame->extAdr : frame->adr;
    message->messageType = kind;
    message->length = frame->length;
    memcpy(message->data, frame->data, frame->length > 8 ? 8 : frame->length);
    return 0;
}

/* Sends 1 to 13 bytes under a fixed id, whatever the message's address, in frames of 8 filled up
   with zeros: 13 bytes give one frame of 8 and one of 5 and three zeros. If the second fails, the
   first is already out. */
int _qvvCanBluetoothSendBedienteilCanMsgs(const MultiplexerMessage *message)
{
    if (!message || message->length == 0 || message->length > MULTIPLEXER_REMOTE_CONTROL_CAN_MAX)
        return -1;
    for (uint8 offset = 0; offset < message->length; offset += 8) {
        CanMessage frame;
        memset(&frame, 0, sizeof frame);
        frame.extAdr = MULTIPLEXER_REMOTE_CONTROL_CAN_ID;
        frame.isExtendedAdr = 1;
        frame.length = 8;
        uint8 count = message->length - offset < 8 ? message->length - offset : 8;
        memcpy(frame.data, message->data + offset, count);
        int status = qvvCanSend(&frame);
        if (status != 0)
            return status;
    }
    return 0;
}

static void drainCan(void)
{
    CanMessage frame;
    while (qvvCanReceive(&frame) == 0) {
    }
}

static void drainStream(void)
{
    MultiplexerMessage message;
    while (qvvCanToBluetoothConverterReceive(&message, MultiplexerMessageType_Diagnostics) == 0) {
    }
    while (qvvCanToBluetoothConverterReceive(&message, MultiplexerMessageType_RemoteController) == 0) {
    }
}

/* These callbacks return nonzero while they deliver, the reverse of the CAN and stream readers,
   where 0 means a message was read. */
static void drainUdp(void)
{
    CanMessage frame;
    while (udsReceiveCallback(&frame, True)) {
    }
    while (udsReceiveCallback(&frame, False)) {
    }
}

Bool qvvCanBluetoothMultiplexerConfigure(uint8 channel)
{
    static const char *const switched[] = {NULL, "switched to CAN channel",
                                           "switched to Bluetooth channel",
                                           "switched to UDP channel"};
    Bool supported = (channel == 1 && supportForCAN) || (channel == 2 && supportForUsart)
                     || (channel == 3 && supportForUDP);
    if (!supported) {
        QVV_LOG_ERROR("Error: Invalid channel or channel not supported (maybe wrong COM port or "
                      "wrong CAN channel ?)");
        return False;
    }
    QVV_LOG_INFO("%s", switched[channel]);
    /* The link is emptied before it is selected, so that frames queued earlier are not taken for
       answers to new requests. Until the store below, the previous selection stays in use; a
       refused channel does not change it. */
    QVV_LOG_INFO("clean channel");
    if (channel == 1)
        drainCan();
    else if (channel == 2)
        drainStream();
    else
        drainUdp();
    QVV_LOG_INFO("clean channel done");
    atomic_store(&selectedMultiplexerChannel, channel);
    return True;
}

/* Opens the stream only when channel is 2 but tries CAN in every case, so a later switch from 2 to
   1 can work. UDP support is cleared here, so its callbacks have to be registered afterwards,
   followed by a configure call for channel 3. */
int qvvCanBluetoothMultiplexerInit(uint8 channel)
{
    atomic_store(&selectedMultiplexerChannel, NO_CHANNEL);
    supportForUsart = False;
    supportForCAN = False;
    supportForUDP = False;
    if (channel == 2 && _qvvCanToBluetoothConverterInit() == 0)
        supportForUsart = True;
    if (_qvvCanInit() == 0)
        supportForCAN = True;
    return qvvCanBluetoothMultiplexerConfigure(channel) ? 0 : -1;
}

int qvvCanBluetoothMultiplexerSelectedChannel(void)
{
    return atomic_load(&selectedMultiplexerChannel);
}

void qvvCanBluetoothMultiplexerEnableSupportForUDP(QvvUdpSendFunction send,
                                                   QvvUdpReceiveFunction receive)
{
    /* Channel 3 needs both callbacks; with one missing, the configure call refuses it. The
       selected link does not change here. */
    udsSendCallback = send;
    udsReceiveCallback = receive;
    supportForUDP = send && receive ? True : False;
}

static uint32 sendOnCan(const MultiplexerMessage *message)
{
    CanMessage frame;
    switch (message->messageType) {
    case MultiplexerMessageType_Diagnostics:
    case MultiplexerMessageType_EventLogger:
        if (_qvvCanBluetoothConvertMmxMsgToCanMsg(message, &frame) != 0)
            return (uint32)-1;
        return (uint32)qvvCanSend(&frame);
    case MultiplexerMessageType_RemoteController:
        return (uint32)_qvvCanBluetoothSendBedienteilCanMsgs(message);
    default:
        return (uint32)-1;
    }
}

static uint32 sendOnUdp(const MultiplexerMessage *message)
{
    CanMessage frame;
    switch (message->messageType) {
    case MultiplexerMessageType_Diagnostics:
        if (_qvvCanBluetoothConvertMmxMsgToCanMsg(message, &frame) != 0)
            return (uint32)-1;
        return udsSendCallback(&frame) ? 0 : (uint32)-1;
    case MultiplexerMessageType_RemoteController:
        /* Nothing is sent, yet the caller sees success, and the send monitor gets the message too. */
        return 0;
    default:
        return (uint32)-1;
    }
}

uint32 qvvCanBluetoothMultiplexerSend(const MultiplexerMessage *message)
{
    if (!message)
        return (uint32)-1;
    uint32 status;
    switch (atomic_load(&selectedMultiplexerChannel)) {
    case 1:
        status = sendOnCan(message);
        break;
    case 2:
        status = (uint32)qvvCanToBluetoothConverterSend(message);
        break;
    case 3:
        status = sendOnUdp(message);
        break;
    default:
        return (uint32)-1;
    }
    if (status == 0)
        qvvCanBluetoothMultiplexerMonitorDataSendCallback((MultiplexerMessage *)message);
    return status;
}

uint32 qvvCanBluetoothMultiplexerReceive(MultiplexerMessage *message, MultiplexerMessageType kind)
{
    if (!message)
        return (uint32)-1;
    memset(message, 0, sizeof *message);
    CanMessage frame;
    int status;
    switch (atomic_load(&selectedMultiplexerChannel)) {
    case 1:
        /* On CAN the next frame is returned whatever its type, without regard to kind, so the
           caller has to go by messageType. A frame that the conversion refuses has already been
           read and is gone. */
        status = qvvCanReceive(&frame);
        if (status != 0)
            return (uint32)status;
        status = _qvvCanBluetoothConvertCanMsgToMmxMsg(&frame, message, _qvvCanMessageType(&frame));
        break;
    case 2:
        status = qvvCanToBluetoothConverterReceive(message, kind);
        break;
    case 3:
        if (!udsReceiveCallback(&frame, kind == MultiplexerMessageType_Diagnostics))
            return (uint32)-1;
        status = _qvvCanBluetoothConvertCanMsgToMmxMsg(&frame, message, kind);
        break;
    default:
        return (uint32)-1;
    }
    if (status != 0)
        return (uint32)status;
    qvvCanBluetoothMultiplexerMontiorDataReceivedCallback(message);
    return 0;
}
