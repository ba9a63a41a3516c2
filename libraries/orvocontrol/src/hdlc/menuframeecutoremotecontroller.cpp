#include "menuframeecutoremotecontroller.h"

#include "framebits_p.h"

namespace OrvoControl::Protocol {

MenuFrameEcuToRemoteController::MenuFrameEcuToRemoteController()
{
    m_frame.fill(valueForUnusedBytes);
    m_frame[ProtocolVersionOffset] = defaultProtocolVersion;
}

MenuFrameEcuToRemoteController::MenuFrameEcuToRemoteController(const QByteArray &bytes, bool *ok)
    : MenuFrameEcuToRemoteController{}
{
    FrameBits::fill(m_frame, bytes, ok);
}

quint16 MenuFrameEcuToRemoteController::yFunction() const
{
    return FrameBits::read16(m_frame, YFunctionOffset);
}

void MenuFrameEcuToRemoteController::setProtocolVersion(quint8 version)
{
    m_frame[ProtocolVersionOffset] = static_cast<quint8>((version << 1)
                                                         | (m_frame[ProtocolVersionOffset] & extendedProtocolVersionMask));
}

void MenuFrameEcuToRemoteController::setYFunction(quint16 function)
{
    FrameBits::write16(m_frame, YFunctionOffset, function);
}

void MenuFrameEcuToRemoteController::setSequenceControlState(quint8 state)
{
    m_frame[SequenceControlOffset] = static_cast<quint8>((state & sequenceControlStateMask)
                                                         | (m_frame[SequenceControlOffset] & ~sequenceControlStateMask));
}

QByteArray MenuFrameEcuToRemoteController::toByteArray() const
{
    return FrameBits::toByteArray(m_frame);
}

} // namespace OrvoControl::Protocol
