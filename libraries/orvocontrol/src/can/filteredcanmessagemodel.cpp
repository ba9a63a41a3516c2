/*
 * Narrows a frame model to one device's channel and sends out the frames that appear or change
 * there. Setting the base model only stores it and emits baseModelChanged; the constructor's
 * connection then installs it as the source. The proxy's own row signals lead to emitFrames, so
 * only rows that pass the filter are sent.
 */
#include "filteredcanmessagemodel.h"

#include "canmessagemodel.h"
#include "modelhelper.h"

#include <QLoggingCategory>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcCanMonitor, "valkorn.can.monitor", QtInfoMsg)

} // namespace

FilteredCanMessageModel::FilteredCanMessageModel(QObject *parent)
    : QSortFilterProxyModel{parent}
{
    connect(this, &FilteredCanMessageModel::baseModelChanged, this,
            [this](CanMessageModel *model) { setSourceModel(model); });
    // Rows let in by a new filter device also arrive as insertions, so their frames go out too.
    connect(this, &QAbstractItemModel::rowsInserted, this, &FilteredCanMessageModel::emitFrames);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                if (topLeft.parent() != bottomRight.parent()) {
                    qCWarning(lcCanMonitor, "Warning, the FilteredCanMessageModel::dataChanged() was signaled with a "
                                            "topLeft and bottomRight indexes of different parents.");
                    return;
                }
                // An empty role list is Qt's way of saying that anything may have changed, so it
                // counts as a new frame.
                if (!roles.isEmpty() && !roles.contains(CanMessageModel::TimestampRole)
                    && !roles.contains(CanMessageModel::DataRole)) {
                    return;
                }
                emitFrames(topLeft.parent(), topLeft.row(), bottomRight.row());
            });
}

void FilteredCanMessageModel::setBaseModel(CanMessageModel *model)
{
    if (model == m_baseModel)
        return;
    m_baseModel = model;
    emit baseModelChanged(model);
}

void FilteredCanMessageModel::setFilterDeviceId(const ValkornDevices::DeviceInfo &device)
{
    // Stored before the filter is invalidated, because filterAcceptsRow reads it while the rows
    // are tested again.
    m_filterDeviceId = device;
    emit filterDeviceIdChanged(device);
    invalidateFilter();
}

void FilteredCanMessageModel::sort(int column, Qt::SortOrder order)
{
    // Set up before the base class sorts, as the previous order can't be read afterwards.
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(
        this, &FilteredCanMessageModel::currentSortOrder, &FilteredCanMessageModel::sortOrderChanged);
    QSortFilterProxyModel::sort(column, order);
}

bool FilteredCanMessageModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Until a valid device is set, the view stays empty.
    if (!m_filterDeviceId.isValid())
        return false;
    const auto channel = sourceModel()->index(sourceRow, 0, sourceParent).data(CanMessageModel::ChannelNumberRole);
    return channel == QVariant{m_filterDeviceId.canChannel()};
}

void FilteredCanMessageModel::emitFrames(const QModelIndex &parent, int first, int last)
{
    // Both ends are included: first 2 and last 4 send three frames, in view order.
    for (int row = first; row <= last; ++row)
        emit newMessageAvailable(index(row, 0, parent).data(CanMessageModel::CanMessageRole).value<CanMessage>());
}

} // namespace OrvoControl
