#pragma once

#include "valkornmobile_global.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QJSValue>
#include <QMetaEnum>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace ValkornMobile {

namespace ModelHelper {

// Whether a property really changed: plain equality, except that for variants and script
// values NaN equals NaN and variants of different types differ.
template<class T>
bool strictlyEquals(const T &lhs, const T &rhs)
{
    return lhs == rhs;
}

template<>
VALKORNMOBILE_EXPORT bool strictlyEquals(const QVariant &lhs, const QVariant &rhs);
template<>
VALKORNMOBILE_EXPORT bool strictlyEquals(const QJSValue &lhs, const QJSValue &rhs);
template<>
VALKORNMOBILE_EXPORT bool strictlyEquals(const QVariantList &lhs, const QVariantList &rhs);

namespace Detail {
VALKORNMOBILE_EXPORT bool checkPropertyWatcherTarget(const QObject *target, const char *className);

template<class Target, class ArgumentType>
struct NotifyMethodOf
{
    using type = void (Target::*)(ArgumentType);
};

template<class Target>
struct NotifyMethodOf<Target, void>
{
    using type = void (Target::*)();
};
} // namespace Detail

// A scope guard for property setters: reads the property when created and emits its
// notify signal when it ends, only if the value changed.
template<class Target, class FieldType, class ArgumentType>
class PropertyWatcher
{
public:
    using GetterMethod = FieldType (Target::*)() const;
    using NotifyMethod = typename Detail::NotifyMethodOf<Target, ArgumentType>::type;

    PropertyWatcher(Target *target, GetterMethod getter, NotifyMethod notify)
        : m_target{target}
        , m_getter{getter}
        , m_notify{notify}
    {
        if (Detail::checkPropertyWatcherTarget(target, Target::staticMetaObject.className()))
            m_oldValue = (target->*m_getter)();
    }

    ~PropertyWatcher()
    {
        const auto target = m_target.data();
        if (!Detail::checkPropertyWatcherTarget(target, Target::staticMetaObject.className()))
            return;

        Stored newValue = (target->*m_getter)();
        if (strictlyEquals(newValue, m_oldValue))
            return;

        if constexpr (std::is_void_v<ArgumentType>)
            (target->*m_notify)();
        else
            (target->*m_notify)(newValue);
    }

    PropertyWatcher(const PropertyWatcher &) = delete;
    PropertyWatcher &operator=(const PropertyWatcher &) = delete;

private:
    using Stored = std::remove_cv_t<std::remove_reference_t<FieldType>>;

    QPointer<Target> m_target;
    GetterMethod m_getter;
    NotifyMethod m_notify;
    Stored m_oldValue{};
};

template<class Target, class ArgumentType, class FieldType, class BaseType>
[[nodiscard]] PropertyWatcher<Target, FieldType, ArgumentType>
watchPropertyChanges(Target *target, FieldType (BaseType::*getter)() const, void (Target::*notify)(ArgumentType))
{
    return {target, static_cast<FieldType (Target::*)() const>(getter), notify};
}

template<class Target, class FieldType, class BaseType>
[[nodiscard]] PropertyWatcher<Target, FieldType, void>
watchPropertyChanges(Target *target, FieldType (BaseType::*getter)() const, void (Target::*notify)())
{
    return {target, static_cast<FieldType (Target::*)() const>(getter), notify};
}

// Role names from a model's Roles enumeration: FooBarRole becomes "fooBar", added to (or
// replacing) the inherited names.
VALKORNMOBILE_EXPORT QHash<int, QByteArray> roleNamesFromEnum(const QMetaEnum &metaEnum,
                                                             const QHash<int, QByteArray> &inherited);

template<class Enum>
QHash<int, QByteArray> roleNamesFromEnum(const QHash<int, QByteArray> &inherited)
{
    static const auto roleNames = roleNamesFromEnum(QMetaEnum::fromType<Enum>(), inherited);
    return roleNames;
}

} // namespace ModelHelper

using ModelIndexPredicate = std::function<bool(const QModelIndex &)>;

// The first index in column 0, depth first in pre-order, for which the predicate holds.
VALKORNMOBILE_EXPORT QModelIndex find(const QModelIndex &parent, const ModelIndexPredicate &predicate,
                                      Qt::FindChildOptions options = Qt::FindChildrenRecursively);
VALKORNMOBILE_EXPORT QModelIndex find(const QAbstractItemModel *model, const ModelIndexPredicate &predicate,
                                      Qt::FindChildOptions options = Qt::FindChildrenRecursively);

// (row, column) pairs from the top level down to the index.
VALKORNMOBILE_EXPORT QList<QPair<int, int>> pathForModelIndex(QModelIndex index);

} // namespace ValkornMobile
