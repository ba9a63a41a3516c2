/*
 * Filters and sorts a PartnerModel for display beside a map. Both ways of setting the source end
 * in setPartnerModel(), which also switches the sorting on. A new area or category only runs the
 * filter again, while a new centre in the source changes the distances and thereby the order.
 */
#include "nearbypartnermodel.h"

#include "partnermodel.h"

#include <QGeoCoordinate>

namespace Diagnostics {

PartnerModel *NearbyPartnerModel::partnerModel() const
{
    return qobject_cast<PartnerModel *>(sourceModel());
}

void NearbyPartnerModel::setPartnerModel(PartnerModel *model)
{
    if (model == sourceModel())
        return;
    // The base's method is named outright: the override in this class would call back into
    // setPartnerModel().
    QSortFilterProxyModel::setSourceModel(model);
    setDynamicSortFilter(true);
    // Without a sort column the proxy keeps the source order, dynamic sorting or not.
    sort(0, Qt::AscendingOrder);
    emit partnerModelChanged(model);
}

void NearbyPartnerModel::setSourceModel(QAbstractItemModel *model)
{
    // The cast gives null for any other model, which clears the source.
    setPartnerModel(qobject_cast<PartnerModel *>(model));
}

void NearbyPartnerModel::setCategory(const QString &category)
{
    if (category == m_category)
        return;
    m_category = category;
    emit categoryChanged(category);
    invalidateFilter();
}

void NearbyPartnerModel::setArea(const QGeoRectangle &area)
{
    if (area == m_area)
        return;
    m_area = area;
    emit areaChanged(area);
    invalidateFilter();
}

bool NearbyPartnerModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto row = sourceModel()->index(sourceRow, 0, sourceParent);
    // A valid area decides alone and the category is not looked at; a partner without coordinates
    // is then left out.
    if (m_area.isValid()) {
        const auto coordinate = row.data(PartnerModel::CoordinateRole).value<QGeoCoordinate>();
        return coordinate.isValid() && m_area.contains(coordinate);
    }
    return m_category.isEmpty() || row.data(PartnerModel::CategoryRole).toString() == m_category;
}

bool NearbyPartnerModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    bool leftIsNumber = false;
    bool rightIsNumber = false;
    const auto leftDistance = left.data(PartnerModel::DistanceRole).toReal(&leftIsNumber);
    const auto rightDistance = right.data(PartnerModel::DistanceRole).toReal(&rightIsNumber);
    if (!leftIsNumber || !rightIsNumber)
        return false;
    // A partner without coordinates (distance -1) is no nearer than any other: it goes last.
    const auto leftUnknown = leftDistance < 0;
    // With distances -1 and 500 the 500 sorts first, although -1 is the smaller number.
    const auto rightUnknown = rightDistance < 0;
    if (leftUnknown != rightUnknown)
        return rightUnknown;
    if (leftDistance != rightDistance)
        return leftDistance < rightDistance;

    const auto leftName = left.data(PartnerModel::NameRole).toString();
    const auto rightName = right.data(PartnerModel::NameRole).toString();
    if (leftName != rightName)
        return leftName < rightName;
    // The source row settles full ties, so equal partners keep a fixed order.
    return left.row() < right.row();
}

} // namespace Diagnostics
