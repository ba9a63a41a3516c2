#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>

namespace OrvoControl::Protocol {

// One Orvo3 link frame without its flags and escaping: a 6-byte header (pairing
// information, message type, payload length), the payload and the CRC-32, all multi-byte
// fields least significant byte first.
class ORVOCONTROL_EXPORT HdlcFrame
{
    Q_GADGET
    Q_PROPERTY(quint32 pairingInfo MEMBER pairingInfo)
    Q_PROPERTY(quint8 messageType MEMBER messageType)
    Q_PROPERTY(QByteArray payload MEMBER payload)

public:
    enum Layout {
        PairingInfoOffset = 0,
        PairingInfoSize = 3,
        MessageTypeOffset = 3,
        MessageTypeSize = 1,
        LengthOffset = 4,
        LengthSize = 2,
        PayloadOffset = 6,
        Crc32Size = 4,
        MinimumFrameSizeWithoutDelimiters = PayloadOffset + Crc32Size,
    };

    // Safety frames share their number with the broadcast address.
    enum MessageTypes {
        PairingInfoBroadcastAddress = 0,
        MessageTypeRemoteControl = 0xFF,
        MessageTypeDiagnostics = 0xFE,
        MessageTypeMenu = 0x0B,
        MessageTypeSafety = 0,
        MessageTypeSafetyStatus = 0x0C,
    };
    Q_ENUM(MessageTypes)

    static constexpr int MaximumPayloadSize = 0xFFFF;
    static constexpr char valueForUnusedBytes = 0;

    HdlcFrame() = default;
    HdlcFrame(quint32 pairingInfo, quint8 messageType, const QByteArray &payload)
        : pairingInfo{pairingInfo}
        , messageType{messageType}
        , payload{payload}
    {}
    // Decodes received bytes (unescaped, without flags); a frame that is too short, fails
    // its checksum or whose length field disagrees keeps the default fields and reports false.
    explicit HdlcFrame(const QByteArray &frame, bool *valid = nullptr);

    // The unescaped frame with its checksum; empty when the payload is too long to describe.
    QByteArray dataToTransmit() const;

    bool operator==(const HdlcFrame &other) const
    {
        return pairingInfo == other.pairingInfo && messageType == other.messageType && payload == other.payload;
    }
    bool operator!=(const HdlcFrame &other) const { return !(*this == other); }

    quint32 pairingInfo = 0; // only the low 24 bits travel
    quint8 messageType = 0;
    QByteArray payload;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::HdlcFrame)
