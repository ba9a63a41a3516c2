/*
 * Keeps a group's two lists in step: m_data with all declared objects, and m_parameters with those
 * among them that are parameters, in the same order. QML edits arrive through the static list
 * functions that data() hands out, C++ code through append(). Replacing and removing go through
 * clearData and appendData, so the sorting by type is done in one place.
 */
#include "parametergroup.h"

#include "parameter.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

namespace OrvoControl {

namespace {

ParameterGroup *groupOf(QQmlListProperty<QObject> *property)
{
    // Holds because data() passes the group itself as the property's object.
    return static_cast<ParameterGroup *>(property->object);
}

} // namespace

ParameterGroup::ParameterGroup(QObject *parent)
    : QObject{parent}
{}

ParameterGroup::~ParameterGroup() = default;

void ParameterGroup::setTitle(const QString &title)
{
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(this, &ParameterGroup::title,
                                                                         &ParameterGroup::titleChanged);
    m_title = title;
}

QQmlListProperty<QObject> ParameterGroup::data()
{
    return {this,
            &m_data,
            &ParameterGroup::appendData,
            &ValkornMobile::qmlListCount<QObject>,
            &ValkornMobile::qmlListAt<QObject>,
            &ParameterGroup::clearData,
            &ParameterGroup::replaceData,
            &ParameterGroup::removeLastData};
}

// Plain access: code that edits this list keeps data in step itself.
QQmlListProperty<Parameter> ParameterGroup::parameterList()
{
    return {this, &m_parameters};
}

void ParameterGroup::append(Parameter *parameter)
{
    if (!parameter)
        return;
    m_parameters.append(parameter);
    m_data.append(parameter);
    emit dataChanged();
}

void ParameterGroup::appendData(QQmlListProperty<QObject> *property, QObject *object)
{
    const auto group = groupOf(property);
    group->m_data.append(object);
    // Other objects, and null, stay in m_data alone.
    if (const auto parameter = qobject_cast<Parameter *>(object))
        group->m_parameters.append(parameter);
    emit group->dataChanged();
}

void ParameterGroup::clearData(QQmlListProperty<QObject> *property)
{
    const auto group = groupOf(property);
    // Only the pointers are dropped; the objects live on.
    group->m_data.clear();
    group->m_parameters.clear();
    emit group->dataChanged();
}

// Both lists must stay in step, which a replacement in place would not keep simple: the
// list is built again.
void ParameterGroup::replaceData(QQmlListProperty<QObject> *property, int index, QObject *object)
{
    // A copy, since clearData empties the group's own list before the objects are added again.
    auto objects = groupOf(property)->m_data;
    if (index < 0 || index >= objects.size())
        return;
    objects[index] = object;
    clearData(property);
    for (const auto item : std::as_const(objects))
        appendData(property, item);
}

void ParameterGroup::removeLastData(QQmlListProperty<QObject> *property)
{
    auto objects = groupOf(property)->m_data;
    if (objects.isEmpty())
        return;
    objects.removeLast();
    // Each rebuilding step signals: taking the last of three objects emits dataChanged three
    // times, once for clearing and twice for appending, with shorter lists in between.
    clearData(property);
    for (const auto item : std::as_const(objects))
        appendData(property, item);
}

} // namespace OrvoControl
