#pragma once

#include "orvocontrol_global.h"

#include "remotecontrol.h"

#include <QByteArray>

#include <array>

namespace OrvoControl::Protocol {

// The 13-byte control frame with which the system drives an Orvo2 control unit as its
// remote control. The client keeps one per connection and sends it again and again; every
// change marks it stale ('X') and data() closes it with a fresh checksum ('E').
class ORVOCONTROL_EXPORT RemoteControlRequest
{
public:
    enum Offsets {
        SenderTypeOffset = 0,
        SenderIndexOffset = 1,
        MainFunctionOffset = 2,
        AuxiliaryFunctionOffset = 3,
        ButtonMaskOffset = 4,
        WheelValueOffset = 6,
        EndMarkerOffset = 8,
        ChecksumOffset = 9,
        FrameSize = 13,
    };

    static constexpr char SenderType = 'M';
    static constexpr char StaleMarker = 'X';
    static constexpr char ClosedMarker = 'E';

    explicit RemoteControlRequest(int senderId = 0);
    // The six bytes go to offsets 2 to 7 as they are; any other length leaves the defaults.
    RemoteControlRequest(int senderId, const char *payload, int length);

    void setSenderId(int senderId);
    int senderId() const { return m_frame[SenderIndexOffset] - '0'; }

    void setMainFunction(RemoteControl::MainFunction mainFunction);
    int mainFunction() const { return m_frame[MainFunctionOffset]; }
    int sequenceFunction() const { return m_frame[MainFunctionOffset] & RemoteControl::MainFunctionSequenceControlMask; }
    int auxiliaryFunction() const { return m_frame[AuxiliaryFunctionOffset]; }

    void setButtonMask(RemoteControl::Buttons buttons);
    RemoteControl::Buttons buttonMask() const;

    // -1.0 (full one way) to +1.0 (full the other way); 0 is the neutral wheel.
    void setWheelPosition(double position);
    quint16 wheelValue() const;

    // True clears every control byte; false restores the defaults.
    void setEmergencyStop(bool stop);
    void reset() { setEmergencyStop(false); }

    void invalidateCheckSum() { m_frame[EndMarkerOffset] = StaleMarker; }
    void updateCheckSum();

    QByteArray data();
    static constexpr int size() { return FrameSize; }

private:
    static bool isValidSender(int senderId);
    void setControlDefaults();
    void writeWheelValue(quint16 value);

    std::array<quint8, FrameSize> m_frame{};
};

} // namespace OrvoControl::Protocol
