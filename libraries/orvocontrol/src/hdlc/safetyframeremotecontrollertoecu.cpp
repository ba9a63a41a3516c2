#include "safetyframeremotecontrollertoecu.h"

#include "framebits_p.h"

namespace OrvoControl::Protocol {

SafetyFrameRemoteControllerToEcu::SafetyFrameRemoteControllerToEcu()
{
    m_frame.fill(valueForUnusedBytes);
    m_frame[CounterOffset] = initialCounter;
}

SafetyFrameRemoteControllerToEcu::SafetyFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok)
    : SafetyFrameRemoteControllerToEcu{}
{
    FrameBits::fill(m_frame, bytes, ok);
}

void SafetyFrameRemoteControllerToEcu::incrementCounter()
{
    auto &counter = m_frame[CounterOffset];
    ++counter;
    if (counter == counterInvalidValue)
        ++counter;
}

QByteArray SafetyFrameRemoteControllerToEcu::toByteArray() const
{
    return FrameBits::toByteArray(m_frame);
}

} // namespace OrvoControl::Protocol
