#pragma once

#include "orvocontrol_global.h"

#include "fixedsizeframe.h"

#include <QByteArray>

namespace OrvoControl::Protocol {

// The payload of a menu frame to the control unit: the functions and switches that the
// system, acting as an Orvo3 remote control, selects.
class ORVOCONTROL_EXPORT MenuFrameRemoteControllerToEcu : public FixedSizeFrame<5>
{
public:
    enum Offsets {
        ProtocolVersionOffset = 0,
        XFunctionOffset = 1,
        XFunctionSize = 1,
        YFunctionOffset = 2,
        YFunctionSize = 2,
        FlagsOffset = 4,
        ExpectedFrameSize = 5,
    };

    static constexpr quint8 extendedProtocolVersionMask = 0x01;
    static constexpr quint8 protocolVersionMask = 0x7F;
    static constexpr quint8 flagsStartStopMask = 0x01;
    static constexpr quint8 flagsHookLockMask = 0x02;
    static constexpr quint8 flagsLockXMask = 0x04;
    static constexpr quint8 flagsLockYMask = 0x08;
    static constexpr quint8 flagsWorkingLightMask = 0x10;
    static constexpr quint8 defaultProtocolVersion = 3;
    static constexpr quint8 valueForUnusedBytes = 0;

    MenuFrameRemoteControllerToEcu()
        : FixedSizeFrame{defaultProtocolVersion, valueForUnusedBytes}
    {}
    // Takes the bytes only when there are exactly five; *ok tells whether it did.
    explicit MenuFrameRemoteControllerToEcu(const QByteArray &bytes, bool *ok = nullptr);

    bool protocolVersionExtended() const { return bit(ProtocolVersionOffset, extendedProtocolVersionMask); }
    quint8 protocolVersion() const { return (m_frame[ProtocolVersionOffset] >> 1) & protocolVersionMask; }
    quint8 xFunction() const { return m_frame[XFunctionOffset]; }
    quint16 yFunction() const;
    bool startStop() const { return bit(FlagsOffset, flagsStartStopMask); }
    bool hookLock() const { return bit(FlagsOffset, flagsHookLockMask); }
    bool lockX() const { return bit(FlagsOffset, flagsLockXMask); }
    bool lockY() const { return bit(FlagsOffset, flagsLockYMask); }
    bool workingLight() const { return bit(FlagsOffset, flagsWorkingLightMask); }

    void setProtocolVersionExtended(bool on) { setBit(ProtocolVersionOffset, extendedProtocolVersionMask, on); }
    // The version takes bits 1 to 7, so its own top bit is lost.
    void setProtocolVersion(quint8 version);
    void setXFunction(quint8 function) { m_frame[XFunctionOffset] = function; }
    void setYFunction(quint16 function);
    void setStartStop(bool on) { setBit(FlagsOffset, flagsStartStopMask, on); }
    void setHookLock(bool on) { setBit(FlagsOffset, flagsHookLockMask, on); }
    void setLockX(bool on) { setBit(FlagsOffset, flagsLockXMask, on); }
    void setLockY(bool on) { setBit(FlagsOffset, flagsLockYMask, on); }
    void setWorkingLight(bool on) { setBit(FlagsOffset, flagsWorkingLightMask, on); }
};

} // namespace OrvoControl::Protocol
