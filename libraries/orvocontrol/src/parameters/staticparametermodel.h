#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "staticparameter.h"
#include "staticparametergroup.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>

namespace OrvoControl {

// The read-only view of one parameter-definition file: its groups in display order and
// their parameter definitions. A value that shares the JSON document; lookups walk the
// JSON without an index.
class ORVOCONTROL_EXPORT StaticParameterModel
{
public:
    using Predicate = std::function<bool(const StaticParameter &)>;

    StaticParameterModel() = default;
    explicit StaticParameterModel(const QJsonDocument &document);

    static StaticParameterModel emptyModel();
    // The built-in definitions, loaded once per process.
    static StaticParameterModel fallbackModel();
    static StaticParameterModel fromFile(const QString &fileName);
    // A file with errors is still returned, after one warning per fault.
    static StaticParameterModel fromJson(const QByteArray &json, const QString &name);

    static QString defaultSuffix() { return QStringLiteral("_DEFAULT"); }
    static QString negativeRangeSuffix() { return QStringLiteral("_RANGE_NEGATIVE"); }
    static QString positiveRangeSuffix() { return QStringLiteral("_RANGE_POSITIVE"); }

    QJsonDocument document() const { return m_document; }
    QJsonObject groups() const { return m_groups; }
    QDateTime timestamp() const;
    bool isEmpty() const { return m_groups.isEmpty(); }
    QByteArray toJson() const { return m_document.toJson(); }

    // Replaces the groups; a later group with an id already given replaces the earlier one.
    void setGroups(const QList<StaticParameterGroup> &groups);
    // In display order: by priority, then by translated title.
    QStringList groupIds() const { return m_groupIds; }
    StaticParameterGroup group(const QString &groupId) const;
    QJsonArray parameters(const QString &groupId) const;

    // The first parameter that matches, walking the groups in the order of their ids.
    StaticParameter parameter(const Predicate &predicate) const;
    StaticParameter parameter(Protocol::EntryId::Value entryId) const;
    StaticParameter parameter(const QString &id) const;

    // The defaults and ranges of the engine speeds, by entry id.
    QHash<Protocol::EntryId::Value, StaticParameter> rangeParameters() const;

    bool validate() const;

private:
    void resetGroupIds();

    QJsonDocument m_document;
    QJsonObject m_groups;
    QStringList m_groupIds;
};

} // namespace OrvoControl
