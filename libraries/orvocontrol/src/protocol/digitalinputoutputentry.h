#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The state of a digital output; also the value of the plain digital-output entries.
struct ORVOCONTROL_EXPORT DigitalOutputStatus
{
    Q_GADGET

public:
    enum Value {
        Floating = 0,
        Low = 1,
        High = 2,
        Error = 3,
    };
    Q_ENUM(Value)
};

// A freely configurable port: its state and the voltage measured on it.
class ORVOCONTROL_EXPORT DigitalInputOutputEntry
{
    Q_GADGET
    Q_PROPERTY(OrvoControl::Protocol::DigitalOutputStatus::Value status READ status CONSTANT)
    Q_PROPERTY(double voltage READ voltage CONSTANT)

public:
    DigitalInputOutputEntry() = default;
    DigitalInputOutputEntry(DigitalOutputStatus::Value status, double voltage)
        : m_status{status}
        , m_voltage{voltage}
    {}

    DigitalOutputStatus::Value status() const { return m_status; }
    double voltage() const { return m_voltage; }

    bool operator==(const DigitalInputOutputEntry &other) const = default;

private:
    DigitalOutputStatus::Value m_status = DigitalOutputStatus::Floating;
    double m_voltage = 0;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::DigitalInputOutputEntry)
