#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QVariant>

namespace OrvoControl::Protocol {

// One sensor of a state summary: how it is configured and what it reads.
class ORVOCONTROL_EXPORT SensorEntry
{
    Q_GADGET
    Q_PROPERTY(OrvoControl::Protocol::SensorEntry::Config config READ config CONSTANT)
    Q_PROPERTY(QVariant value READ value CONSTANT)

public:
    // Fixed underlying type: an Orvo2 unit may report any byte here.
    enum Config : int {
        NotInitialized = 0,
        Analog = 1,
        DigitalPlus = 2,
        DigitalMinus = 3,
    };
    Q_ENUM(Config)

    enum Status {
        Low = 0,
        High = 1,
        Floating = 2,
        Unspecified = 3,
    };
    Q_ENUM(Status)

    SensorEntry() = default;
    SensorEntry(Config config, const QVariant &value)
        : m_config{config}
        , m_value{value}
    {}

    Config config() const { return m_config; }
    // The reading of an analog sensor or the state of a digital one.
    QVariant value() const { return m_value; }

    bool operator==(const SensorEntry &other) const = default;

private:
    Config m_config = NotInitialized;
    QVariant m_value;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::SensorEntry)
