/*
 * Gives access to the title, priority and parameter list of one group, all read from its JSON
 * object on demand. Titles are found through the base class lookup and then translated. The
 * parameter list is unpacked into separate values and has to be written back as a whole.
 */
#include "staticparametergroup.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace OrvoControl {

namespace {
// Shared by all groups, whereas a parameter uses its own id as context.
constexpr auto Context = "ParameterGroups";
} // namespace

QString StaticParameterGroup::lookupString(const QString &key, const QString &langId) const
{
    return StaticModel::lookupString(Context, key, langId);
}

QString StaticParameterGroup::translate(const QString &text) const
{
    return QCoreApplication::translate(Context, text.toUtf8().constData());
}

QString StaticParameterGroup::name() const
{
    return translate(lookupString(keyName(), fallbackLangId()));
}

QString StaticParameterGroup::name(const QString &langId) const
{
    return lookupString(keyName(), langId);
}

void StaticParameterGroup::setName(const QString &text, const QString &langId)
{
    updateString(keyName(), langId, text);
}

int StaticParameterGroup::priority() const
{
    return m_object.value(keyPriority()).toInt();
}

void StaticParameterGroup::setPriority(int priority)
{
    m_object.insert(keyPriority(), priority);
}

QList<StaticParameter> StaticParameterGroup::parameters() const
{
    QList<StaticParameter> parameters;
    // An array element that is no object becomes an empty parameter and keeps its place in the
    // list.
    for (const auto &parameter : m_object.value(keyParameters()).toArray())
        parameters.append(StaticParameter{parameter});
    return parameters;
}

// The values from parameters() are copies, so a change to one of them reaches the group only
// through this call.
void StaticParameterGroup::setParameters(const QList<StaticParameter> &parameters)
{
    QJsonArray array;
    for (const auto &parameter : parameters)
        array.append(parameter.toObject());
    m_object.insert(keyParameters(), array);
}

} // namespace OrvoControl
