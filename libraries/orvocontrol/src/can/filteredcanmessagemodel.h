#pragma once

#include "orvocontrol_global.h"

#include "canmessage.h"
#include "deviceinfo.h"

#include <QSortFilterProxyModel>

namespace OrvoControl {

class CanMessageModel;

// The frames of one device's CAN channel, sortable by any role. Every frame that enters or
// changes in this view goes out as newMessageAvailable, which feeds the truck decoders;
// the periodic age refresh does not.
// Threads: GUI thread only; the CAN monitor service owns the instance the system uses.
class ORVOCONTROL_EXPORT FilteredCanMessageModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::CanMessageModel *baseModel READ baseModel WRITE setBaseModel NOTIFY baseModelChanged)
    Q_PROPERTY(ValkornDevices::DeviceInfo filterDeviceId READ filterDeviceId WRITE setFilterDeviceId NOTIFY
                   filterDeviceIdChanged)
    Q_PROPERTY(int sortOrder READ currentSortOrder NOTIFY sortOrderChanged)

public:
    explicit FilteredCanMessageModel(QObject *parent = nullptr);

    CanMessageModel *baseModel() const { return m_baseModel; }
    void setBaseModel(OrvoControl::CanMessageModel *model);
    ValkornDevices::DeviceInfo filterDeviceId() const { return m_filterDeviceId; }
    int currentSortOrder() const { return int(QSortFilterProxyModel::sortOrder()); }

public slots:
    void setFilterDeviceId(const ValkornDevices::DeviceInfo &device);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void baseModelChanged(OrvoControl::CanMessageModel *model);
    void filterDeviceIdChanged(const ValkornDevices::DeviceInfo &device);
    void sortOrderChanged(int order);
    void newMessageAvailable(const OrvoControl::CanMessage &message);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void emitFrames(const QModelIndex &parent, int first, int last);

    CanMessageModel *m_baseModel = nullptr;
    ValkornDevices::DeviceInfo m_filterDeviceId;
};

} // namespace OrvoControl
