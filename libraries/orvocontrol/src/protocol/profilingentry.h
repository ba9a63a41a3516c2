#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// Durations measured for one kind of the client's requests.
class ORVOCONTROL_EXPORT ProfilingEntry
{
    Q_GADGET
    Q_PROPERTY(quint64 average READ average CONSTANT)
    Q_PROPERTY(quint64 last READ last CONSTANT)
    Q_PROPERTY(quint64 count READ count CONSTANT)

public:
    void update(qint64 duration);

    // Truncated towards zero, unlike the average of valueText().
    quint64 average() const;
    quint64 last() const { return static_cast<quint64>(m_last); }
    quint64 count() const { return static_cast<quint64>(m_count); }
    // Not rounded; 0 before the first measurement.
    double meanDuration() const { return m_count <= 0 ? 0.0 : m_total / static_cast<double>(m_count); }

    // "last/average" in the default locale, the average rounded.
    Q_INVOKABLE QString valueText() const;

    bool operator==(const ProfilingEntry &other) const = default;

private:
    qint64 m_last = 0;
    qint64 m_count = 0;
    double m_total = 0;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::ProfilingEntry)
