/*
 * Holds the state of one motor bridge in plain value types: a 32-bit configuration word, decoded
 * by masks on each call, and an entry that joins it to a power status and a current. Values change
 * only by assigning a whole new object, so the CONSTANT properties have no change signal.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The configuration word of one motor bridge.
class ORVOCONTROL_EXPORT MotorBridgeConfig
{
    Q_GADGET
    Q_PROPERTY(int category READ category CONSTANT)
    Q_PROPERTY(int valueType READ valueType CONSTANT)
    Q_PROPERTY(bool emergencyStop READ emergencyStop CONSTANT)
    Q_PROPERTY(quint32 value READ value CONSTANT)

public:
    enum Category {
        Proportional = 1,
        Digital = 2,
    };
    Q_ENUM(Category)

    enum ValueType {
        Default = 1,
        Connected3PinHSS = 2,
        Disconnected3PinHSS = 3,
    };
    Q_ENUM(ValueType)

    MotorBridgeConfig() = default;
    explicit MotorBridgeConfig(quint32 value)
        : m_value{value}
    {}

    // Bits 0 to 2 hold the category, bits 4 and 5 the value type and bit 7 the emergency stop:
    // 0xA1 gives 1 (Proportional), 2 (Connected3PinHSS) and true. The mask also lets through
    // numbers that have no enumerator, such as the 0 of a default word.
    int category() const { return static_cast<int>(m_value & 7); }
    int valueType() const { return static_cast<int>((m_value >> 4) & 3); }
    bool emergencyStop() const { return m_value & 0x80; }
    quint32 value() const { return m_value; }

    // Compares the whole word, so a difference in bit 3 or 6 counts although no accessor decodes
    // it.
    bool operator==(const MotorBridgeConfig &other) const = default;

private:
    quint32 m_value = 0;
};

class ORVOCONTROL_EXPORT MotorBridgeEntry
{
    Q_GADGET
    Q_PROPERTY(OrvoControl::Protocol::MotorBridgeConfig config READ config CONSTANT)
    Q_PROPERTY(OrvoControl::Protocol::MotorBridgeEntry::PowerStatus powerStatus READ powerStatus CONSTANT)
    Q_PROPERTY(int current READ current CONSTANT)

public:
    enum PowerStatus {
        Undefined = -1,
        Disabled = 0,
        Off = Disabled,
        Enabled = 1,
        On = Enabled,
    };
    Q_ENUM(PowerStatus)

    MotorBridgeEntry() = default;
    MotorBridgeEntry(MotorBridgeConfig config, PowerStatus powerStatus, int current)
        : m_config{config}
        , m_powerStatus{powerStatus}
        , m_current{current}
    {}

    MotorBridgeConfig config() const { return m_config; }
    PowerStatus powerStatus() const { return m_powerStatus; }
    int current() const { return m_current; }

    bool operator==(const MotorBridgeEntry &other) const = default;

private:
    MotorBridgeConfig m_config;
    // Keeps an entry without a status apart from Disabled, which is 0.
    PowerStatus m_powerStatus = Undefined;
    int m_current = 0;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::MotorBridgeConfig)
Q_DECLARE_METATYPE(OrvoControl::Protocol::MotorBridgeEntry)
