/*
 * Gives named access to the eight bytes that a control unit reports to a remote control. The bytes
 * sit in the base class's array and the accessors work on it directly, so there is no second,
 * decoded state to keep in step. An offset picks the byte and a mask the bit, and a flag's getter
 * and setter use the same pair. Received bytes come in through the byte constructor, while a frame
 * to be sent starts from the defaults and is changed field by field.
 */
#pragma once

#include "orvocontrol_global.h"

#include "fixedsizeframe.h"

#include <QByteArray>

namespace OrvoControl::Protocol {

// The payload of a menu frame from the control unit: the state that an Orvo3 remote
// control shows (selected functions, switches, sequence control, error code, warnings).
class ORVOCONTROL_EXPORT MenuFrameEcuToRemoteController : public FixedSizeFrame<8>
{
public:
    // The fields follow each other without a gap, so moving or widening one shifts those behind
    // it.
    enum Offsets {
        ProtocolVersionOffset = 0,
        XFunctionOffset = 1,
        // Takes bytes 2 and 3, which is why the flags start at 4.
        YFunctionOffset = 2,
        FlagsOffset = 4,
        // Shared byte: bits 0 to 6 carry the state, bit 7 one of the two colour flags.
        SequenceControlOffset = 5,
        ErrorCodeOffset = 6,
        Flags2Offset = 7,
        // Must agree with the size given to the base class template.
        ExpectedFrameSize = 8,
    };

    static constexpr quint8 extendedProtocolVersionMask = 0x01;
    // Applied after a shift to the right by one, so it stands for bits 1 to 7 of the stored byte.
    static constexpr quint8 protocolVersionMask = 0x7F;
    // The masks with the prefix flags select bits of byte 4 and use up all eight.
    static constexpr quint8 flagsSwitchStatusMask = 0x01;
    static constexpr quint8 flagsMultiFlag0Mask = 0x02;
    static constexpr quint8 flagsMultiFlag1Mask = 0x04;
    static constexpr quint8 flagsMultiFlag2Mask = 0x08;
    static constexpr quint8 flagsNotausActiveMask = 0x10;
    static constexpr quint8 flagsPtoActiveMask = 0x20;
    // The number of a multi flag is not its bit: bits 4 and 5 are taken by other flags, so number
    // 3 sits in bit 6.
    static constexpr quint8 flagsMultiFlag3Mask = 0x40;
    // The two colour flags lie in different bytes, this one in byte 4 and the other in byte 5.
    static constexpr quint8 flagsSequenceControlStateColor0Mask = 0x80;
    static constexpr quint8 sequenceControlStateMask = 0x7F;
    static constexpr quint8 sequenceControlStateColor1Mask = 0x80;
    // The masks with the prefix flags2 belong to byte 7, where the numbering of the multi flags
    // goes on with 4.
    static constexpr quint8 flags2WorkingLightMask = 0x01;
    static constexpr quint8 flags2MultiFlag4Mask = 0x02;
    static constexpr quint8 flags2MultiFlag5Mask = 0x04;
    static constexpr quint8 flags2MultiFlag6Mask = 0x08;
    static constexpr quint8 flags2MultiFlag7Mask = 0x10;
    static constexpr quint8 flags2OilTempNioMask = 0x20;
    static constexpr quint8 flags2MultiFlag8Mask = 0x40;
    static constexpr quint8 flags2OilLevelNioMask = 0x80;
    // Handed to the base class without a shift; read as a version byte, 3 has the extended bit set
    // and 1 in bits 1 to 7.
    static constexpr quint8 defaultProtocolVersion = 3;
    static constexpr quint8 valueForUnusedBytes = 0;

    MenuFrameEcuToRemoteController()
        : FixedSizeFrame{defaultProtocolVersion, valueForUnusedBytes}
    {}
    // Takes the bytes only when there are exactly eight; *ok tells whether it did.
    explicit MenuFrameEcuToRemoteController(const QByteArray &bytes, bool *ok = nullptr);

    bool protocolVersionExtended() const { return bit(ProtocolVersionOffset, extendedProtocolVersionMask); }
    // The shift drops the extended bit: a byte of 0x07 reads as version 3 with
    // protocolVersionExtended() true.
    quint8 protocolVersion() const { return (m_frame[ProtocolVersionOffset] >> 1) & protocolVersionMask; }
    quint8 xFunction() const { return m_frame[XFunctionOffset]; }
    quint16 yFunction() const;
    bool switchStatus() const { return bit(FlagsOffset, flagsSwitchStatusMask); }
    bool multiFlag0() const { return bit(FlagsOffset, flagsMultiFlag0Mask); }
    bool multiFlag1() const { return bit(FlagsOffset, flagsMultiFlag1Mask); }
    bool multiFlag2() const { return bit(FlagsOffset, flagsMultiFlag2Mask); }
    bool notausActive() const { return bit(FlagsOffset, flagsNotausActiveMask); }
    bool ptoActive() const { return bit(FlagsOffset, flagsPtoActiveMask); }
    bool multiFlag3() const { return bit(FlagsOffset, flagsMultiFlag3Mask); }
    bool sequenceControlStateColor0() const { return bit(FlagsOffset, flagsSequenceControlStateColor0Mask); }
    // Leaves out the colour flag: a byte of 0x85 gives state 5.
    quint8 sequenceControlState() const { return m_frame[SequenceControlOffset] & sequenceControlStateMask; }
    bool sequenceControlStateColor1() const { return bit(SequenceControlOffset, sequenceControlStateColor1Mask); }
    quint8 errorCode() const { return m_frame[ErrorCodeOffset]; }
    bool workingLight() const { return bit(Flags2Offset, flags2WorkingLightMask); }
    bool multiFlag4() const { return bit(Flags2Offset, flags2MultiFlag4Mask); }
    bool multiFlag5() const { return bit(Flags2Offset, flags2MultiFlag5Mask); }
    bool multiFlag6() const { return bit(Flags2Offset, flags2MultiFlag6Mask); }
    bool multiFlag7() const { return bit(Flags2Offset, flags2MultiFlag7Mask); }
    bool oilTempNiO() const { return bit(Flags2Offset, flags2OilTempNioMask); }
    bool multiFlag8() const { return bit(Flags2Offset, flags2MultiFlag8Mask); }
    bool oilLevelNiO() const { return bit(Flags2Offset, flags2OilLevelNioMask); }

    void setProtocolVersionExtended(bool on) { setBit(ProtocolVersionOffset, extendedProtocolVersionMask, on); }
    // The version takes bits 1 to 7, so its own top bit is lost.
    void setProtocolVersion(quint8 version);
    void setXFunction(quint8 function) { m_frame[XFunctionOffset] = function; }
    void setYFunction(quint16 function);
    void setSwitchStatus(bool on) { setBit(FlagsOffset, flagsSwitchStatusMask, on); }
    void setMultiFlag0(bool on) { setBit(FlagsOffset, flagsMultiFlag0Mask, on); }
    void setMultiFlag1(bool on) { setBit(FlagsOffset, flagsMultiFlag1Mask, on); }
    void setMultiFlag2(bool on) { setBit(FlagsOffset, flagsMultiFlag2Mask, on); }
    void setNotausActive(bool on) { setBit(FlagsOffset, flagsNotausActiveMask, on); }
    void setPtoActive(bool on) { setBit(FlagsOffset, flagsPtoActiveMask, on); }
    void setMultiFlag3(bool on) { setBit(FlagsOffset, flagsMultiFlag3Mask, on); }
    void setSequenceControlStateColor0(bool on) { setBit(FlagsOffset, flagsSequenceControlStateColor0Mask, on); }
    // Only the low seven bits are stored, so a state above 127 loses its top bit instead of
    // changing the colour flag.
    void setSequenceControlState(quint8 state);
    void setSequenceControlStateColor1(bool on) { setBit(SequenceControlOffset, sequenceControlStateColor1Mask, on); }
    void setErrorCode(quint8 code) { m_frame[ErrorCodeOffset] = code; }
    void setWorkingLight(bool on) { setBit(Flags2Offset, flags2WorkingLightMask, on); }
    void setMultiFlag4(bool on) { setBit(Flags2Offset, flags2MultiFlag4Mask, on); }
    void setMultiFlag5(bool on) { setBit(Flags2Offset, flags2MultiFlag5Mask, on); }
    void setMultiFlag6(bool on) { setBit(Flags2Offset, flags2MultiFlag6Mask, on); }
    void setMultiFlag7(bool on) { setBit(Flags2Offset, flags2MultiFlag7Mask, on); }
    void setOilTempNiO(bool on) { setBit(Flags2Offset, flags2OilTempNioMask, on); }
    void setMultiFlag8(bool on) { setBit(Flags2Offset, flags2MultiFlag8Mask, on); }
    void setOilLevelNiO(bool on) { setBit(Flags2Offset, flags2OilLevelNioMask, on); }
};

} // namespace OrvoControl::Protocol
