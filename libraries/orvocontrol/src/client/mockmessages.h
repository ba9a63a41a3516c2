#pragma once

#include "orvocontrol_global.h"

#include "messageid.h"

#include <QByteArray>
#include <QHash>

namespace ValkornDevices {
class DeviceInfo;
} // namespace ValkornDevices

namespace OrvoControl {

class DtcListModel;
class RawDataModel;

// The answers of a simulated control unit: what a unit would send for each request, made
// from canned answers, from the fields of the device and from values written earlier. The
// client asks it instead of the tester library for a mocked device, and the answers go
// through the same parsers as real ones. Stateless; any thread.
namespace MockMessages {

// Message id to the complete answer that replaces the built-in one.
using Overrides = QHash<int, QByteArray>;

// Empty when the simulated unit does not know the message.
ORVOCONTROL_EXPORT QByteArray forIdentifier(Protocol::MessageId::Value id, const ValkornDevices::DeviceInfo &device,
                                            const Overrides &overrides);
// A positive ReadDataByIdentifier answer.
ORVOCONTROL_EXPORT QByteArray buildMessage(Protocol::MessageId::Value id, const QByteArray &payload);
// The answer to a simulated write; none yet, which the client takes as a confirmation.
ORVOCONTROL_EXPORT QByteArray buildResponse(Protocol::MessageId::Value id, const QByteArray &written);
// With a variation other than 0, the payload of every answer is changed in a way that follows
// from it: readings a unit might send, each variation another set.
ORVOCONTROL_EXPORT void fillDataModel(RawDataModel *model, const ValkornDevices::DeviceInfo &device,
                                      quint32 variation = 0);
ORVOCONTROL_EXPORT void fillDtcModel(DtcListModel *list);

// A frame that a simulated Orvo2 unit sends to its remote controller: 'S', the sender
// digit, the sequence-control state, the button mask, the sensor and trouble-code bit
// fields and the motor-bridge currents.
class ORVOCONTROL_EXPORT RemoteControlFrame
{
public:
    // Sender 1: the simple frame; 3: the extended frame with the truck state set.
    explicit RemoteControlFrame(int sender);

    RemoteControlFrame &setButtonMask(int mask);
    RemoteControlFrame &setMainFunction(int mainFunction);
    // Also clears the buttons.
    RemoteControlFrame &setSequenceControlState(int state);
    void updateSensors(const RawDataModel *model);
    void updateErrors(const DtcListModel *list);

    QByteArray data;

private:
    void setByte(int position, int value);
};

} // namespace MockMessages

} // namespace OrvoControl
