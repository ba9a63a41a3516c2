#include "filtereddecodedcansignalmodel.h"

#include "decodedcansignalmodel.h"

#include <algorithm>

namespace OrvoControl {

FilteredDecodedCanSignalModel::FilteredDecodedCanSignalModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A row's origin is part of its id and never changes, so a value update cannot move a row
    // into or out of the view: the proxy passes changes on without asking the filter again.
    // New rows and a new origin are still filtered.
    setDynamicSortFilter(false);
    connect(this, &FilteredDecodedCanSignalModel::baseModelChanged, this, &FilteredDecodedCanSignalModel::useBaseModel);
}

void FilteredDecodedCanSignalModel::useBaseModel()
{
    disconnect(m_forwarding);
    setSourceModel(m_baseModel);
    if (!m_baseModel)
        return;
    // Every decoded value arrives as a change of one row, many thousand a second. The proxy's own
    // handler builds temporary lists for each; with the filter fixed per row a change needs only
    // its row mapped, so the proxy's connection is replaced by a plain forwarder.
    disconnect(m_baseModel, &QAbstractItemModel::dataChanged, this, nullptr);
    m_forwarding = connect(m_baseModel, &QAbstractItemModel::dataChanged, this,
                           &FilteredDecodedCanSignalModel::forwardDataChanged);
}

void FilteredDecodedCanSignalModel::forwardDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                                       const QVector<int> &roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.model() != sourceModel())
        return;
    if (topLeft == bottomRight) {
        const auto changed = mapFromSource(topLeft);
        if (changed.isValid())
            emit dataChanged(changed, changed, roles);
        return;
    }
    // A range: one signal spanning the rows of it that pass, as the proxy itself would send.
    int first = -1;
    int last = -1;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int proxyRow = mapFromSource(topLeft.siblingAtRow(row)).row();
        if (proxyRow < 0)
            continue;
        first = first < 0 ? proxyRow : std::min(first, proxyRow);
        last = std::max(last, proxyRow);
    }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, 0), roles);
}

void FilteredDecodedCanSignalModel::setBaseModel(DecodedCanSignalModel *model)
{
    if (model == m_baseModel)
        return;
    m_baseModel = model;
    emit baseModelChanged(m_baseModel);
}

void FilteredDecodedCanSignalModel::setFilterOrigin(CanSignalOrigin::Value origin)
{
    m_filterOrigin = origin;
    emit filterOriginChanged(m_filterOrigin);
    invalidateFilter();
}

bool FilteredDecodedCanSignalModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto origin = sourceModel()->data(sourceModel()->index(sourceRow, 0, sourceParent), DecodedCanSignal::OriginRole);
    return origin == QVariant{static_cast<int>(m_filterOrigin)};
}

} // namespace OrvoControl
