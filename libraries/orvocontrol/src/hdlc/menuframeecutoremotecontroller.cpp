/*
 * Holds the accessors of the control unit's menu payload that span two bytes or share one with
 * another field.
 */
#include "menuframeecutoremotecontroller.h"

namespace OrvoControl::Protocol {

MenuFrameEcuToRemoteController::MenuFrameEcuToRemoteController(const QByteArray &bytes, bool *ok)
    : MenuFrameEcuToRemoteController{}
{
    // The delegated constructor has set the defaults, which stay when the size is wrong.
    fill(bytes, ok);
}

quint16 MenuFrameEcuToRemoteController::yFunction() const
{
    return read16(YFunctionOffset);
}

void MenuFrameEcuToRemoteController::setProtocolVersion(quint8 version)
{
    writeVersion(ProtocolVersionOffset, version);
}

void MenuFrameEcuToRemoteController::setYFunction(quint16 function)
{
    write16(YFunctionOffset, function);
}

void MenuFrameEcuToRemoteController::setSequenceControlState(quint8 state)
{
    // Keeps bit 7: state 0x05 over a stored 0x80 gives 0x85.
    m_frame[SequenceControlOffset] = static_cast<quint8>((state & sequenceControlStateMask)
                                                         | (m_frame[SequenceControlOffset] & ~sequenceControlStateMask));
}

} // namespace OrvoControl::Protocol
