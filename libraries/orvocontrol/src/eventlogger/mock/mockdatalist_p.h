/*
 * Gives QML the list operations append, count, read, clear, replace and remove last on a
 * QObjectList held elsewhere.
 */
#pragma once

#include <QObject>
#include <QQmlListProperty>

// The declared children of a mock model, as a QML list over a plain object list.
namespace OrvoControl::EventLogger::Test::Detail {

// Only the pointer to the list is stored, so the list must outlive the property. The objects are
// not owned: clearing or replacing drops pointers and deletes nothing.
inline QQmlListProperty<QObject> dataListProperty(QObject *owner, QObjectList *list)
{
    using Property = QQmlListProperty<QObject>;
    // The lambdas capture nothing, as the property takes plain function pointers; they reach the
    // list through property->data.
    return Property{
        owner,
        list,
        [](Property *property, QObject *object) { static_cast<QObjectList *>(property->data)->append(object); },
        [](Property *property) { return int(static_cast<QObjectList *>(property->data)->size()); },
        [](Property *property, int index) { return static_cast<QObjectList *>(property->data)->value(index); },
        [](Property *property) { static_cast<QObjectList *>(property->data)->clear(); },
        [](Property *property, int index, QObject *object) {
            auto objects = static_cast<QObjectList *>(property->data);
            // An index outside the list is ignored.
            if (index >= 0 && index < objects->size())
                (*objects)[index] = object;
        },
        [](Property *property) {
            auto objects = static_cast<QObjectList *>(property->data);
            // removeLast must not be called on an empty list.
            if (!objects->isEmpty())
                objects->removeLast();
        },
    };
}

} // namespace OrvoControl::EventLogger::Test::Detail
