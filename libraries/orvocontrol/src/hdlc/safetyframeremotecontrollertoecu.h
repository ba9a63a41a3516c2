#pragma once

#include "orvocontrol_global.h"

#include "fixedsizeframe.h"

#include <QByteArray>

namespace OrvoControl::Protocol {

// The payload of a safety frame: a live counter that changes with every frame the remote
// control sends and is never 0, so that the control unit notices a remote control that hangs.
class ORVOCONTROL_EXPORT SafetyFrameRemoteControllerToEcu : public FixedSizeFrame<8>
{
public:
    enum Offsets {
        CounterOffset = 0,
        CounterSize = 1,
        ReservedOffset = 1,
        ReservedSize = 7,
        ExpectedFrameSize = 8,
    };

    static constexpr quint8 counterInvalidValue = 0;
    static constexpr quint8 initialCounter = 8;
    static constexpr quint8 valueForUnusedBytes = 0;

    SafetyFrameRemoteControllerToEcu()
        : FixedSizeFrame{initialCounter, valueForUnusedBytes}
    {}
    // Takes the bytes only when there are exactly eight; *ok tells whether it did.
    explicit SafetyFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok = nullptr);

    quint8 counter() const { return m_frame[CounterOffset]; }
    // The next counter value, skipping the invalid 0: 255 is followed by 1.
    void incrementCounter();
};

} // namespace OrvoControl::Protocol
