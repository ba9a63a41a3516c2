/*
 * Holds one CAN controller's error code and its two error counters as a small value type. The four
 * numbers are set together in the constructor and then only read, through getters that also serve
 * as meta-object properties.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The state of one CAN controller of the control unit.
class ORVOCONTROL_EXPORT CANStateEntry
{
    Q_GADGET
    Q_PROPERTY(int moduleId READ moduleId CONSTANT)
    Q_PROPERTY(int error READ error CONSTANT)
    Q_PROPERTY(int receiveErrorCount READ receiveErrorCount CONSTANT)
    Q_PROPERTY(int transmitErrorCount READ transmitErrorCount CONSTANT)

public:
    // The codes step by 0x10, so the low four bits of each are zero.
    enum ErrorCode {
        NoError = 0,
        StuffError = 0x10,
        FormError = 0x20,
        AcknowledgmentError = 0x30,
        BitRecessiveError = 0x40,
        BitDominantError = 0x50,
        CrcError = 0x60,
        SoftwareSetError = 0x70,
    };
    Q_ENUM(ErrorCode)

    CANStateEntry() = default;
    CANStateEntry(int moduleId, int error, int receiveErrorCount, int transmitErrorCount)
        : m_moduleId{moduleId}
        , m_error{error}
        , m_receiveErrorCount{receiveErrorCount}
        , m_transmitErrorCount{transmitErrorCount}
    {}

    int moduleId() const { return m_moduleId; }
    // An ErrorCode.
    int error() const { return m_error; }
    int receiveErrorCount() const { return m_receiveErrorCount; }
    int transmitErrorCount() const { return m_transmitErrorCount; }

    // Compares all four members, so a change in a counter alone makes two entries differ.
    bool operator==(const CANStateEntry &other) const = default;

private:
    int m_moduleId = 0;
    // Kept as an int, so a number outside ErrorCode is preserved as it came.
    int m_error = NoError;
    int m_receiveErrorCount = 0;
    int m_transmitErrorCount = 0;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::CANStateEntry)
