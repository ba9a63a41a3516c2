#pragma once

#include "valkorndevices_global.h"

#include <QObject>

namespace ValkornDevices {

// The roles of both vehicle list classes; QML sees each by its key without "Role".
class VALKORNDEVICES_EXPORT VehicleListModelRoles
{
    Q_GADGET

public:
    enum DataRole {
        LabelRole = 0,
        ImageSourceRole = 1,
        VendorLabelRole = 256,
        DisplayVendorNameRole,
        StructureLabelRole,
        StructureIdRole,
        StructureNameRole,
        EquipmentNumberRole,
        SignalStrengthRole,
        LastTimeConnectedRole,
        DeviceNameRole,
        DeviceIdRole,
        DeviceInfoRole,
        EntryRole,
        ApplicationProtocolsRole,
        TransportProtocolRole,
        FirmwareVersionRole,
    };
    Q_ENUM(DataRole)
};

} // namespace ValkornDevices
