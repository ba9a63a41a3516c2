/*
 * Tells whether a property value really changed, derives role names from an enumeration, and finds
 * or locates indexes in item models. PropertyWatcher in the header calls the target check and the
 * comparisons, once when it is created and again when it ends. Both find overloads only settle the
 * model and the starting parent, then leave the walk to the recursive findBelow.
 */
#include "modelhelper.h"

#include <QLoggingCategory>

#include <cmath>

namespace ValkornMobile {

namespace {
Q_LOGGING_CATEGORY(lcPropertyWatcher, "valkorn.propertywatcher")
Q_LOGGING_CATEGORY(lcModelHelper, "valkorn.modelhelper")

bool isNaN(const QVariant &value)
{
    return value.userType() == QMetaType::Double && std::isnan(value.toDouble());
}

} // namespace

namespace ModelHelper {

template<>
bool strictlyEquals(const QVariant &lhs, const QVariant &rhs)
{
    // Qt 5 converts between types when it compares variants, so without this check the number 1
    // would equal the string "1" and a change of type would go unnoticed.
    if (lhs.userType() != rhs.userType())
        return false;
    if (isNaN(lhs))
        return std::isnan(rhs.toDouble());
    return lhs == rhs;
}

template<>
bool strictlyEquals(const QJSValue &lhs, const QJSValue &rhs)
{
    // Strict equality in JavaScript holds NaN unequal to itself, which would report a change each
    // time a NaN is set again.
    if (lhs.isNumber() && std::isnan(lhs.toNumber()))
        return rhs.isNumber() && std::isnan(rhs.toNumber());
    return lhs.strictlyEquals(rhs);
}

template<>
bool strictlyEquals(const QVariantList &lhs, const QVariantList &rhs)
{
    if (lhs.size() != rhs.size())
        return false;
    for (int i = 0; i < lhs.size(); ++i) {
        if (!strictlyEquals(lhs[i], rhs[i]))
            return false;
    }
    return true;
}

bool Detail::checkPropertyWatcherTarget(const QObject *target, const char *className)
{
    if (target)
        return true;
    qCWarning(lcPropertyWatcher, "Invalid target of type %s for property watcher", className);
    return false;
}

QHash<int, QByteArray> roleNamesFromEnum(const QMetaEnum &metaEnum, const QHash<int, QByteArray> &inherited)
{
    static const QLatin1String suffix{"Role"};

    auto roleNames = inherited;
    roleNames.reserve(inherited.size() + metaEnum.keyCount());

    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const QByteArray key = metaEnum.key(i);
        // The size check refuses a key that is just "Role": its name would be empty, and name[0]
        // below needs at least one character.
        if (!key.endsWith(suffix.data()) || key.size() <= suffix.size()) {
            qCWarning(lcModelHelper) << "Cannot map unexpected enum key to role name:" << key;
            continue;
        }

        auto name = key.left(key.size() - suffix.size());
        // Lowers only the first letter: "URLRole" becomes "uRL".
        if (name[0] >= 'A' && name[0] <= 'Z')
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        roleNames.insert(metaEnum.value(i), name);
    }

    return roleNames;
}

} // namespace ModelHelper

namespace {

QModelIndex findBelow(const QAbstractItemModel *model, const QModelIndex &parent,
                      const ModelIndexPredicate &predicate, Qt::FindChildOptions options)
{
    // The count is read once per level, so the predicate must not add or remove rows.
    const auto rowCount = model->rowCount(parent);
    for (int row = 0; row < rowCount; ++row) {
        const auto index = model->index(row, 0, parent);
        if (predicate(index))
            return index;
        if (options.testFlag(Qt::FindChildrenRecursively)) {
            if (const auto match = findBelow(model, index, predicate, options); match.isValid())
                return match;
        }
    }
    return {};
}

} // namespace

QModelIndex find(const QModelIndex &parent, const ModelIndexPredicate &predicate, Qt::FindChildOptions options)
{
    if (!parent.model())
        return {};
    return findBelow(parent.model(), parent, predicate, options);
}

QModelIndex find(const QAbstractItemModel *model, const ModelIndexPredicate &predicate, Qt::FindChildOptions options)
{
    if (!model)
        return {};
    return findBelow(model, {}, predicate, options);
}

QList<QPair<int, int>> pathForModelIndex(QModelIndex index)
{
    QList<QPair<int, int>> path;
    // The parent of a top-level index is invalid, with row -1, which ends the climb. Row 2 below
    // top-level row 0 gives (0, 0), (2, 0); an invalid index gives an empty path.
    while (index.row() >= 0 && index.column() >= 0 && index.model()) {
        path.prepend({index.row(), index.column()});
        index = index.parent();
    }
    return path;
}

} // namespace ValkornMobile
