/*
 * Helpers between C++ objects and QML. qmlListProperty() builds a list property from the callbacks
 * above it: the target travels in the property's object field and the list in its data field, and
 * each callback casts back the one it needs. The iterators with their begin() and end() pairs walk
 * list properties, property maps and list models by index.
 */
#pragma once

#include "service.h"

#include <QAbstractListModel>
#include <QQmlListProperty>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace ValkornMobile {

// The object's id in its QML context; null for objects without one.
VALKORNMOBILE_EXPORT QString qmlId(const QObject *object);

// The QML singleton provider of a service (QmlRegistry::registerService registers it).
template<class T>
QObject *registerSingleton(QQmlEngine *, QJSEngine *)
{
    const auto service = Service<T>::get(ServiceBase::CheckForDestruction);
    // The engine would otherwise own what a singleton provider returns and delete the service
    // along with itself.
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

// The notify signal is a template argument because the property takes plain function pointers,
// which cannot carry a captured signal. T and Target must be the types the property was built
// with, as the casts are unchecked.
template<class T, class Target, void (Target::*NotifyFunction)()>
void qmlListAppend(QQmlListProperty<T> *property, T *value)
{
    static_cast<QList<T *> *>(property->data)->append(value);
    (static_cast<Target *>(property->object)->*NotifyFunction)();
}

template<class T>
int qmlListCount(QQmlListProperty<T> *property)
{
    return static_cast<QList<T *> *>(property->data)->size();
}

// QList::value() gives null for an index outside the list.
template<class T>
T *qmlListAt(QQmlListProperty<T> *property, int index)
{
    return static_cast<QList<T *> *>(property->data)->value(index);
}

// Empties the list only; the objects it pointed to are not deleted.
template<class T, class Target, void (Target::*NotifyFunction)()>
void qmlListClear(QQmlListProperty<T> *property)
{
    *static_cast<QList<T *> *>(property->data) = {};
    (static_cast<Target *>(property->object)->*NotifyFunction)();
}

// A QML list property over a plain list of pointers owned by the target object.
template<class Target, void (Target::*NotifyFunction)(), class T>
QQmlListProperty<T> qmlListProperty(Target *target, QList<T *> *list)
{
    // Only the list's address is stored, so the list must outlive the property. It is typically a
    // member of the target.
    return {target, list, &qmlListAppend<T, Target, NotifyFunction>, &qmlListCount<T>, &qmlListAt<T>,
            &qmlListClear<T, Target, NotifyFunction>};
}

// Loops over the elements of a QML list property.
template<class T>
class QmlListPropertyIterator
{
public:
    QmlListPropertyIterator(const QQmlListProperty<T> &list, int index)
        : m_list{list}
        , m_index{index}
    {}

    // The property's callbacks take a non-const pointer, hence the cast.
    T *operator*() const { return m_list.at(const_cast<QQmlListProperty<T> *>(&m_list), m_index); }
    QmlListPropertyIterator &operator++() { ++m_index; return *this; }
    int operator-(const QmlListPropertyIterator &other) const { return m_index - other.m_index; }
    // Only positions are compared, so both iterators must come from the same list.
    bool operator==(const QmlListPropertyIterator &other) const { return m_index == other.m_index; }
    bool operator!=(const QmlListPropertyIterator &other) const { return m_index != other.m_index; }

private:
    QQmlListProperty<T> m_list;
    int m_index;
};

template<class T>
QmlListPropertyIterator<T> begin(const QQmlListProperty<T> &list)
{
    return {list, 0};
}

// The count is taken once, when end() is called; elements appended during a loop are not visited.
template<class T>
QmlListPropertyIterator<T> end(const QQmlListProperty<T> &list)
{
    return {list, list.count(const_cast<QQmlListProperty<T> *>(&list))};
}

// Loops over the keys and values of a property map.
class QmlPropertyMapIterator
{
public:
    // The keys are copied here while values are read from the map on access. A loop thus keeps its
    // order when the map gains a key, but still sees a changed value.
    QmlPropertyMapIterator(const QQmlPropertyMap *map, int index)
        : m_map{map}
        , m_keys{map->keys()}
        , m_index{index}
    {}

    // Past the last key this gives an empty string instead of reading outside the list.
    QString key() const { return m_keys.value(m_index); }
    QVariant value() const { return m_map->value(key()); }
    QVariant operator*() const { return value(); }
    QmlPropertyMapIterator &operator++() { ++m_index; return *this; }
    bool operator!=(const QmlPropertyMapIterator &other) const { return m_index != other.m_index; }

private:
    const QQmlPropertyMap *m_map;
    QStringList m_keys;
    int m_index;
};

inline QmlPropertyMapIterator begin(const QQmlPropertyMap &map)
{
    return {&map, 0};
}

inline QmlPropertyMapIterator end(const QQmlPropertyMap &map)
{
    return {&map, map.count()};
}

namespace ModelHelper {

// Loops over the rows (column 0) of a list model.
class AbstractListModelIterator
{
public:
    AbstractListModelIterator(const QAbstractItemModel *model, int index)
        : m_model{model}
        , m_index{index}
    {}

    QModelIndex operator*() const { return m_model->index(m_index, 0); }
    // The arrow needs an address, so the index is kept in m_current; the pointer holds good until
    // the next use of the arrow or the end of this iterator.
    const QModelIndex *operator->() const { m_current = **this; return &m_current; }
    AbstractListModelIterator &operator++() { ++m_index; return *this; }
    int operator-(const AbstractListModelIterator &other) const { return m_index - other.m_index; }
    bool operator==(const AbstractListModelIterator &other) const { return m_index == other.m_index; }
    bool operator!=(const AbstractListModelIterator &other) const { return m_index != other.m_index; }

private:
    const QAbstractItemModel *m_model;
    int m_index;
    mutable QModelIndex m_current;
};

inline AbstractListModelIterator begin(const QAbstractListModel &model)
{
    return {&model, 0};
}

// The row count is read once, so a loop must not insert or remove rows.
inline AbstractListModelIterator end(const QAbstractListModel &model)
{
    return {&model, model.rowCount()};
}

} // namespace ModelHelper

} // namespace ValkornMobile
