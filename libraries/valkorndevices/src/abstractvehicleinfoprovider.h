#pragma once

#include "valkorndevices_global.h"

#include <QString>
#include <QUrl>

namespace ValkornDevices {

// Pictures and display names for the vehicle list. The core library's configuration
// provider implements it; the list works with fallback texts without one.
class VALKORNDEVICES_EXPORT AbstractVehicleInfoProvider
{
public:
    virtual ~AbstractVehicleInfoProvider();

    virtual QUrl imageUrl(int truckVendor, int structureId) const = 0;
    // Empty when the body type is not known.
    virtual QString structureName(int structureId) const = 0;
    // Empty when the maker is not known. Extra parts may follow a "|"; only the part
    // before it is shown.
    virtual QString vendorName(int truckVendor) const = 0;
};

} // namespace ValkornDevices
