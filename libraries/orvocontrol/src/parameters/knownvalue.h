#pragma once

#include "orvocontrol_global.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

namespace OrvoControl {

// A value of a parameter that has a name of its own ("off", "linear"), or one bit of a set
// of flags.
class ORVOCONTROL_EXPORT KnownValue
{
    Q_GADGET
    Q_PROPERTY(QVariant value READ value CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    KnownValue() = default;
    KnownValue(const QVariant &value, const QString &name)
        : m_value{value}
        , m_name{name}
    {}

    QVariant value() const { return m_value; }
    QString name() const { return m_name; }

    bool operator==(const KnownValue &other) const { return m_value == other.m_value && m_name == other.m_name; }
    bool operator!=(const KnownValue &other) const { return !(*this == other); }

private:
    QVariant m_value;
    QString m_name;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::KnownValue)
