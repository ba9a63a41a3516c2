#include "filtereddecodedcansignalmodel.h"

#include "decodedcansignalmodel.h"

namespace OrvoControl {

FilteredDecodedCanSignalModel::FilteredDecodedCanSignalModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A row's origin is part of its id and never changes, so a value update cannot move a row
    // into or out of the view: the proxy passes changes on without asking the filter again.
    // New rows and a new origin are still filtered.
    setDynamicSortFilter(false);
    connect(this, &FilteredDecodedCanSignalModel::baseModelChanged, this,
            [this] { setSourceModel(m_baseModel); });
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
