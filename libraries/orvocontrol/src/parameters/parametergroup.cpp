#include "parametergroup.h"

#include "parameter.h"

#include "modelhelper.h"
#include "qmlhelpers.h"

namespace OrvoControl {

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

QQmlListProperty<Parameter> ParameterGroup::parameterList()
{
    return ValkornMobile::qmlListProperty<ParameterGroup, &ParameterGroup::parametersChanged>(this, &m_parameters);
}

void ParameterGroup::append(Parameter *parameter)
{
    m_parameters.append(parameter);
    emit parametersChanged();
}

} // namespace OrvoControl
