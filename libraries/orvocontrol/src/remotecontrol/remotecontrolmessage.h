#pragma once

#include "orvocontrol_global.h"

#include "dtcentry.h"
#include "rawdataentry.h"

#include <QVector>

#include <deque>
#include <optional>

namespace OrvoControl::Protocol {

// Parses the frames that an Orvo2 control unit sends in remote-control mode: 'S','1' with
// the selected function and buttons, 'S','3' with sensors, trouble codes and motor-bridge
// currents as well, and skips its 'S','2' diagnostics frames.
class ORVOCONTROL_EXPORT RemoteControlMessage
{
public:
    enum Offsets {
        SenderTypeOffset = 0,
        SenderIndexOffset = 1,
        MainFunctionOffset = 2,
        AuxiliaryFunctionOffset = 3,
        ButtonMaskOffset = 4,
        SensorStateOffset = 6,
        DiagnosticTroubleCodeOffset = 10,
        MotorBridgeCurrentOffset = 14,
        S1FrameLength = 7,
        S3FrameLength = 35,
        // The diagnostics frame of the link: 'S', '2', length, 8 data bytes, 'E', checksum.
        UdsFrameLength = 16,
        UdsEndMarkerOffset = 11,
    };

    struct Data
    {
        QVector<RawDataEntry> dataEntries;
        QVector<DtcEntry> dtcEntries;
    };

    using Buffer = std::deque<quint8>;
    using Iterator = Buffer::const_iterator;

    // Takes at most one frame from the front of the buffer and removes what it consumed;
    // empty while no complete frame is there. The caller calls again while results come.
    static std::optional<Data> parse(Buffer *buffer);

    // Each starts at the frame's 'S' with the bytes available from there, and moves the
    // iterator past a complete frame; an incomplete frame leaves it where it is.
    static std::optional<Data> parseSimpleFrame(Iterator &it, std::size_t available);
    static std::optional<Data> parseExtendedFrame(Iterator &it, std::size_t available);
    // A frame without its end marker is no frame: only its 'S' is passed, so that the
    // search starts again at the next byte.
    static std::optional<Data> skipUdsFrame(Iterator &it, std::size_t available);
};

} // namespace OrvoControl::Protocol
