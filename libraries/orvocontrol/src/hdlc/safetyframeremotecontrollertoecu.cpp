/*
 * Takes over received safety payloads and advances their live counter.
 */
#include "safetyframeremotecontrollertoecu.h"

namespace OrvoControl::Protocol {

SafetyFrameRemoteControllerToEcu::SafetyFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok)
    : SafetyFrameRemoteControllerToEcu{}
{
    fill(bytes, ok);
}

void SafetyFrameRemoteControllerToEcu::incrementCounter()
{
    // A reference, so both increments act on the frame's own byte.
    auto &counter = m_frame[CounterOffset];
    ++counter;
    if (counter == counterInvalidValue)
        ++counter;
}

} // namespace OrvoControl::Protocol
