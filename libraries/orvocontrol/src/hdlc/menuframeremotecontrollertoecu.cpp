#include "menuframeremotecontrollertoecu.h"

#include "framebits_p.h"

namespace OrvoControl::Protocol {

MenuFrameRemoteControllerToEcu::MenuFrameRemoteControllerToEcu()
{
    m_frame.fill(valueForUnusedBytes);
    m_frame[ProtocolVersionOffset] = defaultProtocolVersion;
}

MenuFrameRemoteControllerToEcu::MenuFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok)
    : MenuFrameRemoteControllerToEcu{}
{
    FrameBits::fill(m_frame, bytes, ok);
}

quint16 MenuFrameRemoteControllerToEcu::yFunction() const
{
    return FrameBits::read16(m_frame, YFunctionOffset);
}

void MenuFrameRemoteControllerToEcu::setProtocolVersion(quint8 version)
{
    m_frame[ProtocolVersionOffset] = static_cast<quint8>((version << 1)
                                                         | (m_frame[ProtocolVersionOffset] & extendedProtocolVersionMask));
}

void MenuFrameRemoteControllerToEcu::setYFunction(quint16 function)
{
    FrameBits::write16(m_frame, YFunctionOffset, function);
}

QByteArray MenuFrameRemoteControllerToEcu::toByteArray() const
{
    return FrameBits::toByteArray(m_frame);
}

} // namespace OrvoControl::Protocol
