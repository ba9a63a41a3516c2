#pragma once

#include "orvocontrol_global.h"

#include "customentry.h"
#include "messageid.h"

#include <QDebug>

namespace OrvoControl {

// One value to write to the control unit: the message written, the bytes, and the message
// that reads the value back (Invalid for none).
struct ORVOCONTROL_EXPORT WriteRequest
{
    WriteRequest() = default;
    WriteRequest(Protocol::MessageId::Value readMessage, Protocol::MessageId::Value writeMessage,
                 const Protocol::CustomEntry &value)
        : readMessage{readMessage}
        , writeMessage{writeMessage}
        , value{value}
    {}

    bool operator==(const WriteRequest &other) const = default;

    Protocol::MessageId::Value readMessage = Protocol::MessageId::Invalid;
    Protocol::MessageId::Value writeMessage = Protocol::MessageId::Invalid;
    Protocol::CustomEntry value;
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const WriteRequest &request);

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::WriteRequest)
