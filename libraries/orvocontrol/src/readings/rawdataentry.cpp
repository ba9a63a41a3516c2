/*
 * Supplies the two fixed-width constructors, the in-place change of a reading and its debug
 * output.
 */
#include "rawdataentry.h"

#include "metaenum.h"

namespace OrvoControl {

// An int holds the full 16-bit range, so 65535 stays 65535 and does not turn negative.
RawDataEntry::RawDataEntry(Protocol::EntryId::Value id, quint16 value, const QString &unit)
    : m_id{id}
    , m_value{static_cast<int>(value)}
    , m_unit{unit}
{}

RawDataEntry::RawDataEntry(Protocol::EntryId::Value id, quint32 value, const QString &unit)
    : m_id{id}
    , m_value{static_cast<uint>(value)}
    , m_unit{unit}
{}

// The id stays as it is, since RawDataModel sorts its rows by it.
void RawDataEntry::update(const QVariant &value, const QString &unit)
{
    m_value = value;
    m_unit = unit;
}

QDebug operator<<(QDebug debug, const RawDataEntry &entry)
{
    const QDebugStateSaver saver{debug};
    debug.nospace().noquote() << "RawDataEntry{id: " << ValkornMobile::valueToText(entry.entryId())
                              << ", value: " << entry.variant() << ", unit: ";
    debug.quote() << entry.unit() << "}";
    return debug;
}

} // namespace OrvoControl
