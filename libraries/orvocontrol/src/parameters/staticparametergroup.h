/*
 * Declares a parameter group as a JSON object plus the id under which it is filed. The id comes
 * from outside the object, so it has to be given on construction or with setId.
 */
#pragma once

#include "orvocontrol_global.h"

#include "staticmodel.h"
#include "staticparameter.h"

#include <QList>

#include <utility>

namespace OrvoControl {

// One group of parameter definitions, titled in the context "ParameterGroups".
class ORVOCONTROL_EXPORT StaticParameterGroup : public StaticModel
{
    Q_GADGET

public:
    static QString keyName() { return QStringLiteral("name"); }
    static QString keyPriority() { return QStringLiteral("priority"); }
    static QString keyParameters() { return QStringLiteral("parameters"); }

    StaticParameterGroup() = default;
    StaticParameterGroup(const QString &id, const QJsonObject &object)
        : StaticModel{object}
        , m_id{id}
    {}

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

    // Hides the base class version with its context argument; this one supplies the groups'
    // context itself.
    QString lookupString(const QString &key, const QString &langId) const;
    QString translate(const QString &text) const;

    // The translated German title.
    QString name() const;
    QString name(const QString &langId) const;
    void setName(const QString &text, const QString &langId);

    int priority() const;
    void setPriority(int priority);

    // In the order of the file.
    QList<StaticParameter> parameters() const;
    void setParameters(const QList<StaticParameter> &parameters);

    // Priority decides first and the id breaks ties: {1, "b"} sorts before {2, "a"}. The display
    // order of StaticParameterModel breaks ties by title instead.
    std::pair<int, QString> sortKey() const { return {priority(), m_id}; }
    friend bool operator<(const StaticParameterGroup &lhs, const StaticParameterGroup &rhs)
    {
        return lhs.sortKey() < rhs.sortKey();
    }

private:
    // Not part of toObject(); StaticParameterModel::setGroups writes it as the key of the group.
    QString m_id;
};

} // namespace OrvoControl
