#pragma once

#include "deviceinfo.h"
#include "vehiclelistmodelroles.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

namespace ValkornDevices {

class AbstractVehicleInfoProvider;
class DiscoveryService;

// The one list of every device the discovery plug-ins currently report, one row per
// device id in the order the devices were first discovered. Owned by the discovery
// service and fed by its signals; lives in the GUI thread.
class VALKORNDEVICES_EXPORT VehicleListBaseModel : public QAbstractListModel, public VehicleListModelRoles
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int changeId READ changeId NOTIFY changeIdChanged)

public:
    struct Entry
    {
        DeviceInfo device;
        QDateTime lastConnected;
    };

    explicit VehicleListBaseModel(DiscoveryService *service);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int changeId() const { return m_changeId; }

    void setVehicleInfoProvider(AbstractVehicleInfoProvider *provider);
    // The provider's names and pictures changed: every row shows them anew.
    void vehicleInfoChanged();
    AbstractVehicleInfoProvider *vehicleInfoProvider() const { return m_vehicleInfoProvider; }

    // Whether the list shows such a device: one of a body it has no name for is left out.
    bool isListed(const DeviceInfo &device) const;

    QUrl imageUrl(int truckVendor, int structureId) const;
    QString vendorName(const DeviceInfo &device) const;
    QString vendorLabel(const DeviceInfo &device) const;
    QString displayVendorName(const DeviceInfo &device) const;
    QString structureName(const DeviceInfo &device) const;
    QString structureLabel(const DeviceInfo &device) const;
    QVariant entryData(const Entry &entry, DataRole role) const;
    QVariantMap toVariantMap(const Entry &entry) const;

public slots:
    void onDeviceDiscovered(const ValkornDevices::DeviceInfo &device);
    void onDeviceLost(const ValkornDevices::DeviceInfo &device);
    void onLastTimeConnectedChanged(const QString &deviceId, const QDateTime &time);

signals:
    void countChanged();
    void changeIdChanged(int changeId);

private:
    Entry makeEntry(const DeviceInfo &device) const;
    int findRow(const QString &deviceId) const;

    DiscoveryService *const m_service;
    int m_changeId = 0;
    QVector<Entry> m_data;
    AbstractVehicleInfoProvider *m_vehicleInfoProvider = nullptr;
};

} // namespace ValkornDevices
