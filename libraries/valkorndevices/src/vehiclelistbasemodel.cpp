/*
 * Keeps one row per device id from the discovery service's signals and turns each row into role
 * values for views. A discovered device must pass isListed(); it then replaces the row with its id
 * or is appended, and a lost device has its row removed. Names, labels and pictures are worked out
 * at each read from the device and the vehicle info provider, so new provider data needs only a
 * dataChanged signal. The change id rises when a device is added, updated or removed and when the
 * vehicle information changes.
 */
#include "vehiclelistbasemodel.h"

#include "abstractvehicleinfoprovider.h"
#include "discoveryservice.h"
#include "productaddress.h"

#include "metaenum.h"
#include "modelhelper.h"
#include "softassert.h"

#include <QLoggingCategory>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcVehicleList, "valkorn.vehiclelist", QtInfoMsg)

} // namespace

VehicleListBaseModel::VehicleListBaseModel(DiscoveryService *service)
    : QAbstractListModel{service}
    , m_service{service}
{
    // SOFT_ASSERT is true when its check fails: without a service nothing is connected.
    if (const auto parent = QObject::parent(); SOFT_ASSERT(lcVehicleList, parent))
        return;

    // The count follows the base class's own signals, so code that changes rows between the begin
    // and end calls need not emit countChanged itself.
    connect(this, &QAbstractItemModel::rowsInserted, this, &VehicleListBaseModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &VehicleListBaseModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &VehicleListBaseModel::countChanged);
    connect(service, &DiscoveryService::deviceDiscovered, this, &VehicleListBaseModel::onDeviceDiscovered);
    connect(service, &DiscoveryService::deviceLost, this, &VehicleListBaseModel::onDeviceLost);
    connect(service, &DiscoveryService::lastTimeConnectedChanged, this,
            &VehicleListBaseModel::onLastTimeConnectedChanged);
}

int VehicleListBaseModel::rowCount(const QModelIndex &parent) const
{
    // A list's rows have no children; ignoring the parent would repeat the whole list beneath each
    // row.
    return parent.isValid() ? 0 : m_data.size();
}

QVariant VehicleListBaseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_data.size())
        return {};
    // The cast takes whatever role number a view asks for; entryData() answers one it has no case
    // for with an invalid variant.
    return entryData(m_data.at(index.row()), static_cast<DataRole>(role));
}

QHash<int, QByteArray> VehicleListBaseModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<DataRole>({});
}

void VehicleListBaseModel::setVehicleInfoProvider(AbstractVehicleInfoProvider *provider)
{
    if (provider == m_vehicleInfoProvider)
        return;

    m_vehicleInfoProvider = provider;
    // Without a list of roles the signal covers all of them, as names, labels and pictures all
    // depend on the provider.
    if (!m_data.isEmpty())
        emit dataChanged(index(0), index(m_data.size() - 1));
}

void VehicleListBaseModel::vehicleInfoChanged()
{
    if (m_data.isEmpty())
        return;
    ++m_changeId;
    emit dataChanged(index(0), index(m_data.size() - 1));
    emit changeIdChanged(m_changeId);
}

// With no provider there are no names to judge by, so every device of a known structure is listed.
bool VehicleListBaseModel::isListed(const DeviceInfo &device) const
{
    return device.structureId() != DeviceInfo::UnknownStructure
           && (!m_vehicleInfoProvider || !m_vehicleInfoProvider->structureName(device.structureId()).isEmpty());
}

QUrl VehicleListBaseModel::imageUrl(int truckVendor, int structureId) const
{
    return m_vehicleInfoProvider ? m_vehicleInfoProvider->imageUrl(truckVendor, structureId) : QUrl{};
}

QString VehicleListBaseModel::vendorName(const DeviceInfo &device) const
{
    return m_vehicleInfoProvider ? m_vehicleInfoProvider->vendorName(device.vendorId()) : QString{};
}

QString VehicleListBaseModel::displayVendorName(const DeviceInfo &device) const
{
    const auto name = vendorName(device);
    // Only the part before the first bar is shown: "A|B" gives "A". Without a bar indexOf()
    // returns -1, and left(-1) returns the whole name.
    return name.left(name.indexOf(QLatin1Char('|')));
}

QString VehicleListBaseModel::structureName(const DeviceInfo &device) const
{
    return m_vehicleInfoProvider ? m_vehicleInfoProvider->structureName(device.structureId()) : QString{};
}

// Tries the structure's name, then the vendor's, then a fixed text. Channels count from 0 but are
// shown from 1, so channel 0 of an interface named "CAN" reads "CAN 1".
QString VehicleListBaseModel::structureLabel(const DeviceInfo &device) const
{
    if (auto name = structureName(device); !name.isEmpty()) {
        // The channels of CAN interfaces are alike but for their number, which tells them apart.
        if (device.structureId() == DeviceInfo::CanInterface && device.protocol() == DeviceInfo::CanBusProtocol
            && device.productAddress().channel >= 0)
            return name + QLatin1Char(' ') + QString::number(device.productAddress().channel + 1);
        return name;
    }
    if (auto name = displayVendorName(device); !name.isEmpty())
        return name;
    return tr("Unknown vehicle");
}

QString VehicleListBaseModel::vendorLabel(const DeviceInfo &device) const
{
    // Without a structure name structureLabel() already shows the vendor, and naming it here would
    // repeat it in the combined label.
    if (!m_vehicleInfoProvider || structureName(device).isEmpty())
        return {};
    const auto vendor = displayVendorName(device);
    if (vendor.isEmpty())
        return {};
    return tr("on %1").arg(vendor);
}

QVariant VehicleListBaseModel::entryData(const Entry &entry, DataRole role) const
{
    const auto &device = entry.device;

    switch (role) {
    case LabelRole:
        return QString{structureLabel(device) + QLatin1Char(' ') + vendorLabel(device)};
    case ImageSourceRole:
        return imageUrl(device.vendorId(), device.structureId());
    case VendorLabelRole:
        return vendorLabel(device);
    case DisplayVendorNameRole:
        return displayVendorName(device);
    case StructureLabelRole:
        return structureLabel(device);
    case StructureIdRole:
        return device.structureId();
    case StructureNameRole:
        return structureName(device);
    case EquipmentNumberRole:
        return device.equipmentNumber();
    case SignalStrengthRole:
        return device.signalStrength();
    case LastTimeConnectedRole:
        return entry.lastConnected;
    case DeviceNameRole:
        return device.name();
    case DeviceIdRole:
        return device.id();
    case DeviceInfoRole:
        return QVariant::fromValue(device);
    case EntryRole:
        return toVariantMap(entry);
    case ApplicationProtocolsRole:
        return static_cast<int>(device.applicationProtocols());
    case TransportProtocolRole:
        return static_cast<int>(device.protocol());
    case FirmwareVersionRole:
        return device.firmwareVersion();
    }

    return {};
}

QVariantMap VehicleListBaseModel::toVariantMap(const Entry &entry) const
{
    QVariantMap map;
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // The entry role's value is this very map, so including it would make entryData() and
        // toVariantMap() call each other without end.
        if (it.key() != EntryRole)
            map.insert(QString::fromLatin1(it.value()), entryData(entry, static_cast<DataRole>(it.key())));
    }
    return map;
}

void VehicleListBaseModel::onDeviceDiscovered(const DeviceInfo &device)
{
    const auto deviceId = device.id();
    qCDebug(lcVehicleList).nospace() << "device discovered: name=" << device.name() << ", id=" << deviceId
                                     << ", protocol=" << ValkornMobile::valueToKey(device.protocol())
                                     << ", type=" << device.structureId();

    if (!isListed(device)) {
        qCDebug(lcVehicleList, "skipping unrecognized device with structure id %d", device.structureId());
        return;
    }

    const auto row = findRow(deviceId);
    // Raised before the rows change, so that a slot run by the insertion or update already reads
    // the new id; its own signal follows once the row is in place.
    ++m_changeId;

    if (row < 0) {
        const auto newRow = m_data.size();
        qCDebug(lcVehicleList, "appending new row %d (%ls)", newRow, qUtf16Printable(device.name()));
        // First and last row are both inclusive: with three rows present, the new one is announced
        // as 3 to 3. The list may change only after this call.
        beginInsertRows({}, newRow, newRow);
        m_data.append(makeEntry(device));
        endInsertRows();
    } else {
        qCDebug(lcVehicleList, "updating row %d (%ls)", row, qUtf16Printable(device.name()));
        // The row keeps its place while the whole entry is replaced, the time of the last
        // connection being asked for anew.
        m_data[row] = makeEntry(device);
        emit dataChanged(index(row), index(row));
    }

    emit changeIdChanged(m_changeId);
}

void VehicleListBaseModel::onDeviceLost(const DeviceInfo &device)
{
    const auto deviceId = device.id();
    qCDebug(lcVehicleList, "Device lost: %ls", qUtf16Printable(deviceId));

    const auto row = findRow(deviceId);
    // A device that isListed() turned away has no row, so its loss changes nothing here.
    if (row < 0)
        return;

    ++m_changeId;
    beginRemoveRows({}, row, row);
    m_data.removeAt(row);
    endRemoveRows();
    emit changeIdChanged(m_changeId);
}

void VehicleListBaseModel::onLastTimeConnectedChanged(const QString &deviceId, const QDateTime &time)
{
    const auto row = findRow(deviceId);
    if (row < 0)
        return;

    m_data[row].lastConnected = time;
    // Names the one role that changed, so that views can leave the others alone.
    emit dataChanged(index(row), index(row), {LastTimeConnectedRole});
}

VehicleListBaseModel::Entry VehicleListBaseModel::makeEntry(const DeviceInfo &device) const
{
    // The empty time counts as never connected in VehicleListModel's filter.
    if (!m_service)
        return {device, {}};
    return {device, m_service->lastConnectionInfo(device.id()).lastConnected};
}

// Compares ids and not whole descriptors, so a device reported again with another name or signal
// strength finds its old row. Returns -1 when there is none.
int VehicleListBaseModel::findRow(const QString &deviceId) const
{
    for (int row = 0; row < m_data.size(); ++row) {
        if (m_data.at(row).device.id() == deviceId)
            return row;
    }
    return -1;
}

} // namespace ValkornDevices
