/*
 * Implements the lists that QML fills when a state is declared. Objects inside a state arrive
 * through the data list, and appendData() keeps each in m_data and also files it under children or
 * values by its type. clearData() undoes this for the objects in m_data. The setters announce real
 * changes only.
 */
#include "demostate.h"

#include "demovalue.h"

#include "qmlhelpers.h"

namespace ValkornDevices::Demo {

DemoState::DemoState(QObject *parent)
    : QObject{parent}
{}

// Uses its own append and clear functions because both must keep m_children and m_values in step
// with m_data.
QQmlListProperty<QObject> DemoState::data()
{
    return {this, &m_data, &DemoState::appendData, &ValkornMobile::qmlListCount<QObject>,
            &ValkornMobile::qmlListAt<QObject>, &DemoState::clearData};
}

QQmlListProperty<DemoState> DemoState::children()
{
    return ValkornMobile::qmlListProperty<DemoState, &DemoState::childrenChanged>(this, &m_children);
}

QQmlListProperty<DemoValue> DemoState::values()
{
    return ValkornMobile::qmlListProperty<DemoState, &DemoState::valuesChanged>(this, &m_values);
}

void DemoState::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

void DemoState::setManualTests(const QStringList &manualTests)
{
    if (manualTests == m_manualTests)
        return;
    m_manualTests = manualTests;
    emit manualTestsChanged(m_manualTests);
}

// Everything declared inside a state lands here and is sorted into the nested states and
// the values.
void DemoState::appendData(QQmlListProperty<QObject> *property, QObject *object)
{
    // The functions of a list property are static; the object is the state that data() passed in.
    const auto state = static_cast<DemoState *>(property->object);
    // Objects that are neither states nor values are kept here alone.
    state->m_data.append(object);

    if (const auto child = qobject_cast<DemoState *>(object)) {
        state->m_children.append(child);
        emit state->childrenChanged();
    }
    if (const auto value = qobject_cast<DemoValue *>(object)) {
        state->m_values.append(value);
        emit state->valuesChanged();
    }
    emit state->dataChanged();
}

void DemoState::clearData(QQmlListProperty<QObject> *property)
{
    const auto state = static_cast<DemoState *>(property->object);
    auto childrenChanged = false;
    auto valuesChanged = false;

    // Empties m_data first, then takes its objects out of the sorted lists. Entries that were
    // added through children or values alone stay.
    for (const auto object : std::exchange(state->m_data, {})) {
        if (const auto child = qobject_cast<DemoState *>(object))
            childrenChanged |= state->m_children.removeAll(child) > 0;
        if (const auto value = qobject_cast<DemoValue *>(object))
            valuesChanged |= state->m_values.removeAll(value) > 0;
    }

    // Sent after the loop, once for each list that lost something, so slots see the finished
    // lists.
    if (childrenChanged)
        emit state->childrenChanged();
    if (valuesChanged)
        emit state->valuesChanged();
    emit state->dataChanged();
}

} // namespace ValkornDevices::Demo
