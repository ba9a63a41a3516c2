#include "limitedlist.h"

#include <algorithm>

namespace Diagnostics {

void LimitedList::setMaximumRowCount(int count)
{
    if (count == m_maximumRowCount)
        return;
    m_maximumRowCount = count;
    invalidateFilter();
    emit maximumRowCountChanged(count);
}

void LimitedList::setFirstRow(int row)
{
    row = std::max(0, row);
    if (row == m_firstRow)
        return;
    m_firstRow = row;
    invalidateFilter();
    emit firstRowChanged(row);
}

void LimitedList::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;
    const auto previous = sourceModel();
    QSortFilterProxyModel::setSourceModel(model);
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    if (!model)
        return;
    // Which rows pass depends on their place in the source. The proxy filters only the rows
    // that arrive and keeps those that moved down past the limit, so a source that grows,
    // shrinks or re-sorts is filtered anew.
    connect(model, &QAbstractItemModel::rowsInserted, this, &LimitedList::invalidateFilter);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &LimitedList::invalidateFilter);
    connect(model, &QAbstractItemModel::rowsMoved, this, &LimitedList::invalidateFilter);
    connect(model, &QAbstractItemModel::layoutChanged, this, &LimitedList::invalidateFilter);
}

bool LimitedList::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    if (sourceRow < m_firstRow)
        return false;
    return m_maximumRowCount < 0 || m_maximumRowCount > sourceRow - m_firstRow;
}

} // namespace Diagnostics
