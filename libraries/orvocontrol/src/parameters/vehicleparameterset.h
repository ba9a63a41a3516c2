#pragma once

#include "orvocontrol_global.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <tuple>

namespace OrvoControl {

// One parameter set of a vehicle's history as the parameter web service sends it: the
// factory parametrisation or a later custom one, with time, user and change description.
class ORVOCONTROL_EXPORT VehicleParameterSet
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(bool isFactoryDefault READ isFactoryDefault CONSTANT)
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString changes READ changes CONSTANT)

public:
    VehicleParameterSet() = default;
    explicit VehicleParameterSet(const QJsonObject &object)
        : m_object{object}
    {}

    QString id() const;
    bool isFactoryDefault() const;
    bool isFirstOfItsKind() const;
    void setFirstOfItsKind(bool firstOfItsKind);
    // The service writes UTC whatever zone the text names; shown in local time.
    QDateTime timestamp() const;
    QString username() const;
    QString changes() const;
    QJsonObject toJsonObject() const { return m_object; }

    // Newest first; at equal times the factory set, then by user name and id.
    bool operator<(const VehicleParameterSet &other) const { return sortKeys() < other.sortKeys(); }

private:
    std::tuple<qint64, bool, QString, QString> sortKeys() const;

    QJsonObject m_object;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::VehicleParameterSet)
