/*
 * Loads a parameter-definition document and answers lookups on its groups. fromFile passes the
 * bytes to fromJson, which parses, builds the model and validates it. The document, the groups
 * object and the sorted id list describe the same data, so whatever changes the groups must renew
 * all three.
 */
#include "staticparametermodel.h"

#include "fileutils.h"
#include "jsonparsing.h"
#include "staticparametermodel_p.h"

#include <QJsonParseError>

#include <algorithm>

namespace OrvoControl {

Q_LOGGING_CATEGORY(lcStaticParameterModel, "valkorn.staticparametermodel")

StaticParameterModel::StaticParameterModel(const QJsonDocument &document)
    : m_document{document}
    , m_groups{document.object().value(QLatin1String("groups")).toObject()}
{
    // Needs m_groups, which the initializer list has filled by now.
    resetGroupIds();
}

StaticParameterModel StaticParameterModel::emptyModel()
{
    return StaticParameterModel{QJsonDocument{}};
}

StaticParameterModel StaticParameterModel::fallbackModel()
{
    // The static is initialized on the first call, and Qt's implicit sharing keeps the returned
    // copy cheap. setGroups on such a copy leaves the built-in model unchanged.
    static const auto model = fromFile(QStringLiteral(":/config/orvo3/parameters.json"));
    return model;
}

StaticParameterModel StaticParameterModel::fromFile(const QString &fileName)
{
    return fromJson(ValkornMobile::readBytes(lcStaticParameterModel(), fileName), fileName);
}

StaticParameterModel StaticParameterModel::fromJson(const QByteArray &json, const QString &name)
{
    QJsonParseError error;
    const auto document = ValkornMobile::parseJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcStaticParameterModel, "%ls", qUtf16Printable(error.errorString()));
        // Text that does not parse gives a model without groups, which callers recognize by
        // isEmpty().
        return emptyModel();
    }

    StaticParameterModel model{document};
    if (!model.validate())
        qCWarning(lcStaticParameterModel, "Errors found in parameter model %ls", qUtf16Printable(name));
    return model;
}

QDateTime StaticParameterModel::timestamp() const
{
    const auto text = m_document.object().value(QLatin1String("timestamp")).toString();
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

void StaticParameterModel::setGroups(const QList<StaticParameterGroup> &groups)
{
    QJsonObject groupsObject;
    for (const auto &group : groups)
        groupsObject.insert(group.id(), group.toObject());

    // Starts from the existing root so that its other keys, such as the timestamp, survive.
    auto root = m_document.object();
    root.insert(QLatin1String("groups"), groupsObject);
    m_document.setObject(root);
    m_groups = groupsObject;
    resetGroupIds();
}

StaticParameterGroup StaticParameterModel::group(const QString &groupId) const
{
    // An unknown id gives a group that carries this id and an empty object.
    return StaticParameterGroup{groupId, m_groups.value(groupId).toObject()};
}

QJsonArray StaticParameterModel::parameters(const QString &groupId) const
{
    return m_groups.value(groupId).toObject().value(StaticParameterGroup::keyParameters()).toArray();
}

StaticParameter StaticParameterModel::parameter(const Predicate &predicate) const
{
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        for (const auto &value : parameters(group.key())) {
            if (StaticParameter parameter{value}; predicate(parameter))
                return parameter;
        }
    }
    // No match gives an empty parameter; isEmpty() tells it from a found one.
    return {};
}

StaticParameter StaticParameterModel::parameter(Protocol::EntryId::Value entryId) const
{
    return parameter([entryId](const StaticParameter &parameter) { return parameter.entryId() == entryId; });
}

StaticParameter StaticParameterModel::parameter(const QString &id) const
{
    return parameter([&id](const StaticParameter &parameter) { return parameter.idStr() == id; });
}

QHash<Protocol::EntryId::Value, StaticParameter> StaticParameterModel::rangeParameters() const
{
    QHash<Protocol::EntryId::Value, StaticParameter> ranges;
    for (auto group = m_groups.begin(); group != m_groups.end(); ++group) {
        for (const auto &value : parameters(group.key())) {
            const StaticParameter parameter{value};
            const auto id = parameter.idStr();
            // The ending of the id selects the parameter, whatever its group. When two share an
            // entry id, the one walked last stays in the hash.
            if (id.endsWith(defaultSuffix()) || id.endsWith(negativeRangeSuffix()) || id.endsWith(positiveRangeSuffix()))
                ranges.insert(parameter.entryId(), parameter);
        }
    }
    return ranges;
}

bool StaticParameterModel::validate() const
{
    if (m_groups.isEmpty())
        return false;

    // The walk goes on after a fault so that every faulty parameter gets its warning.
    auto valid = true;
    for (const auto &groupId : m_groupIds) {
        for (const auto &value : parameters(groupId)) {
            if (!StaticParameter{value}.validate())
                valid = false;
        }
    }
    return valid;
}

// Rebuilds the display order from m_groups, so it must run after each change to them. Titles are
// taken as translated at this moment, and the order stays until the next run.
void StaticParameterModel::resetGroupIds()
{
    struct Entry
    {
        int priority;
        QString title;
        QString id;
    };

    QVector<Entry> entries;
    for (const auto &id : m_groups.keys()) {
        // The explicit this-> is needed because the new variable has the same name as the method.
        const auto group = this->group(id);
        entries.append({group.priority(), group.name(), id});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &lhs, const Entry &rhs) {
        // Priority 1 comes before 2 whatever the titles; with equal priorities "Brake" comes
        // before "Motor".
        return lhs.priority != rhs.priority ? lhs.priority < rhs.priority : lhs.title < rhs.title;
    });

    m_groupIds.clear();
    for (const auto &entry : entries)
        m_groupIds.append(entry.id);
}

} // namespace OrvoControl
