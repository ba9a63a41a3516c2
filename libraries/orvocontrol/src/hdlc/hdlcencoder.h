#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>

namespace OrvoControl::Protocol {

class HdlcFrame;

// Adds or removes the flags and the escaping of one Orvo3 link frame. One encoder serves
// one conversion, either way round: setData(frame) then encodedData() to send,
// setData(received bytes) then decodedData() to receive.
class ORVOCONTROL_EXPORT HdlcEncoder
{
public:
    static constexpr char frameDelimiter = 0x7E;
    static constexpr int frameDelimiterSize = 1;
    static constexpr char byteStuffingEscapeCharacter = 0x7D;
    static constexpr char byteStuffingMask = 0x20;

    void setData(const QByteArray &data) { m_data = data; }
    void setData(const HdlcFrame &frame);
    QByteArray data() const { return m_data; }

    // The stored bytes between two flags, 0x7D and 0x7E escaped.
    QByteArray encodedData() const;
    // The stored bytes taken as a received frame: the contents between the flags, unescaped.
    QByteArray decodedData() const;

private:
    QByteArray m_data;
};

} // namespace OrvoControl::Protocol
