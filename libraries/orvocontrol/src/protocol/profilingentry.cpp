/*
 * Accumulates durations as a count, the last value and a running sum, from which the averages are
 * computed on demand.
 */
#include "profilingentry.h"

#include <QLocale>

#include <cmath>

namespace OrvoControl::Protocol {

void ProfilingEntry::update(qint64 duration)
{
    ++m_count;
    m_last = duration;
    m_total += static_cast<double>(duration);
}

quint64 ProfilingEntry::average() const
{
    if (m_count <= 0)
        return 0;
    return static_cast<quint64>(m_total / static_cast<double>(m_count));
}

// Durations of 3 and then 4 give "4/4", while average() returns 3.
QString ProfilingEntry::valueText() const
{
    const auto average = m_count <= 0 ? qint64{0} : std::llround(m_total / static_cast<double>(m_count));
    const QLocale locale;
    return locale.toString(m_last) + QLatin1Char('/') + locale.toString(static_cast<qlonglong>(average));
}

} // namespace OrvoControl::Protocol
