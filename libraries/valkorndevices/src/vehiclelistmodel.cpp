/*
 * Narrows and orders the base model's rows for a view. A row must pass the text, protocol and
 * connection filters in turn; known vehicles are ordered by their last connection, the other modes
 * by signal strength. The setters ignore an equal value, and otherwise store the new one and
 * refresh the rows before they emit their signal, so that slots see the new result.
 */
#include "vehiclelistmodel.h"

#include "vehiclelistbasemodel.h"

#include <QDateTime>

namespace ValkornDevices {

namespace {

// The roles a filter text is looked for in, in the order they are tried.
constexpr VehicleListModelRoles::DataRole filterableRoles[] = {
    VehicleListModelRoles::LabelRole,
    VehicleListModelRoles::EquipmentNumberRole,
    VehicleListModelRoles::DeviceNameRole,
    VehicleListModelRoles::DeviceIdRole,
    VehicleListModelRoles::FirmwareVersionRole,
};

} // namespace

VehicleListModel::VehicleListModel(QObject *parent)
    : QSortFilterProxyModel{parent}
{}

void VehicleListModel::setBaseModel(VehicleListBaseModel *baseModel)
{
    if (baseModel == m_baseModel)
        return;

    m_baseModel = baseModel;
    setSourceModel(baseModel);
    // A proxy keeps the source's order until it is told to sort by a column; after this call
    // lessThan() decides the order, also for rows that arrive later.
    sort(0, Qt::AscendingOrder);
    emit baseModelChanged(m_baseModel);
}

void VehicleListModel::setApplicationProtocols(int applicationProtocols)
{
    if (applicationProtocols == m_applicationProtocols)
        return;

    m_applicationProtocols = applicationProtocols;
    invalidateFilter();
    emit applicationProtocolsChanged(m_applicationProtocols);
}

void VehicleListModel::setFilterMode(int filterMode)
{
    if (filterMode == m_filterMode)
        return;

    m_filterMode = static_cast<FilterMode>(filterMode);
    // The mode also selects the order in lessThan(), so the rows must be sorted again;
    // invalidateFilter() would only filter them.
    invalidate();
    emit filterModeChanged(m_filterMode);
}

void VehicleListModel::setFilterText(const QString &filterText)
{
    if (filterText == m_filterText)
        return;

    m_filterText = filterText;
    invalidateFilter();
    emit filterTextChanged(m_filterText);
}

bool VehicleListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);

    if (!textFilterAcceptsRow(sourceIndex))
        return false;

    // A mask of 0 sets no limit; otherwise one shared bit is enough. Mask 6 accepts a device with
    // protocols 2 or 3, but not one with 1.
    if (m_applicationProtocols != 0
        && (sourceIndex.data(ApplicationProtocolsRole).toInt() & m_applicationProtocols) == 0)
        return false;

    const auto neverConnected = sourceIndex.data(LastTimeConnectedRole).toDateTime().isNull();
    switch (m_filterMode) {
    case KnownVehicles:
        return !neverConnected;
    case UnknownVehicles:
        return neverConnected;
    case AllVehicles:
        break;
    }
    return true;
}

bool VehicleListModel::textFilterAcceptsRow(const QModelIndex &sourceIndex) const
{
    if (m_filterText.isEmpty())
        return true;

    for (const auto role : filterableRoles) {
        if (sourceIndex.data(role).toString().contains(m_filterText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool VehicleListModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_filterMode == KnownVehicles) {
        const auto leftTime = left.data(LastTimeConnectedRole).toDateTime();
        const auto rightTime = right.data(LastTimeConnectedRole).toDateTime();
        // Under the ascending sort "less" means further up, so the later connection counts as less
        // and comes first.
        if (leftTime != rightTime)
            return leftTime > rightTime;
    } else {
        const auto leftSignal = left.data(SignalStrengthRole).toInt();
        const auto rightSignal = right.data(SignalStrengthRole).toInt();
        // The stronger signal comes first: -50 is placed before -80.
        if (leftSignal != rightSignal)
            return leftSignal > rightSignal;
    }

    const auto leftLabel = left.data(LabelRole).toString();
    const auto rightLabel = right.data(LabelRole).toString();
    if (leftLabel != rightLabel)
        return leftLabel < rightLabel;

    // The base model holds each id once, so this last comparison gives devices with equal labels a
    // fixed order.
    return left.data(DeviceIdRole).toString() < right.data(DeviceIdRole).toString();
}

} // namespace ValkornDevices
