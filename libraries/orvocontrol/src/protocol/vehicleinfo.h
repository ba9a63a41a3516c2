#pragma once

#include "orvocontrol_global.h"

#include <QObject>
#include <QString>

namespace OrvoControl::Protocol {

// The identity of a connected vehicle.
struct ORVOCONTROL_EXPORT VehicleInfo
{
    Q_GADGET
    Q_PROPERTY(QString deviceId MEMBER deviceId)
    Q_PROPERTY(QString equipmentNumber MEMBER equipmentNumber)
    Q_PROPERTY(QString customizedName MEMBER customizedName)
    Q_PROPERTY(int structureId MEMBER structureId)

public:
    // The defaults of a vehicle whose vendor and structure are not known.
    enum VendorId {
        UnknownVendor = 1,
    };
    Q_ENUM(VendorId)

    enum StructureId {
        UnknownStructure = 99,
    };
    Q_ENUM(StructureId)

    QString deviceId;
    QString equipmentNumber;
    QString customizedName;
    qint32 structureId = UnknownStructure;

    bool operator==(const VehicleInfo &other) const = default;
};

} // namespace OrvoControl::Protocol

Q_DECLARE_METATYPE(OrvoControl::Protocol::VehicleInfo)
