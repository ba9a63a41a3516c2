#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "messageid.h"

#include <QDebug>
#include <QObject>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace OrvoControl {

// One reading of the control unit: its identity, its value (null while unknown) and the
// unit the parser delivered with it.
class ORVOCONTROL_EXPORT RawDataEntry
{
    Q_GADGET
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QVariant value READ variant CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)

public:
    RawDataEntry() = default;
    RawDataEntry(Protocol::EntryId::Value id, const QVariant &value, const QString &unit = {})
        : m_id{id}
        , m_value{value}
        , m_unit{unit}
    {}
    template<class T>
        requires(!std::is_same_v<std::decay_t<T>, QVariant>)
    RawDataEntry(Protocol::EntryId::Value id, const T &value, const QString &unit = {})
        : m_id{id}
        , m_value{QVariant::fromValue(value)}
        , m_unit{unit}
    {}
    // Fixed variant types for the two widths the parsers read most: a 16-bit reading is
    // stored as int, a 32-bit one as uint.
    RawDataEntry(Protocol::EntryId::Value id, quint16 value, const QString &unit = {});
    RawDataEntry(Protocol::EntryId::Value id, quint32 value, const QString &unit = {});

    Protocol::EntryId::Value entryId() const { return m_id; }
    int id() const { return static_cast<int>(m_id); }
    Protocol::MessageId::Value messageId() const { return Protocol::toMessageId(m_id); }

    int valueType() const { return m_value.userType(); }
    bool isNull() const { return m_value.isNull(); }
    QString unit() const { return m_unit; }
    QVariant variant() const { return m_value; }
    template<class T>
    T value() const
    {
        return m_value.value<T>();
    }

    void update(const QVariant &value, const QString &unit);

    bool operator==(const RawDataEntry &other) const = default;

private:
    Protocol::EntryId::Value m_id = Protocol::EntryId::None;
    QVariant m_value;
    QString m_unit;
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const RawDataEntry &entry);

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::RawDataEntry)
