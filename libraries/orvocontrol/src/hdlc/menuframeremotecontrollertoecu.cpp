/*
 * Holds the accessors of the remote control's menu payload that go through the base class's
 * helpers for versions and 16-bit values.
 */
#include "menuframeremotecontrollertoecu.h"

namespace OrvoControl::Protocol {

MenuFrameRemoteControllerToEcu::MenuFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok)
    : MenuFrameRemoteControllerToEcu{}
{
    // The defaults are already set and stay when the size is wrong.
    fill(bytes, ok);
}

quint16 MenuFrameRemoteControllerToEcu::yFunction() const
{
    return read16(YFunctionOffset);
}

void MenuFrameRemoteControllerToEcu::setProtocolVersion(quint8 version)
{
    writeVersion(ProtocolVersionOffset, version);
}

void MenuFrameRemoteControllerToEcu::setYFunction(quint16 function)
{
    write16(YFunctionOffset, function);
}

} // namespace OrvoControl::Protocol
