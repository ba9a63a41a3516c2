#include "vehicleparameterservice.h"

namespace OrvoControl {

// Until the local caches keep the parameter sets, no equipment id was used recently.
QStringList VehicleParameterService::recentlyUsedEquipmentIds(const QString &prefix, int limit) const
{
    Q_UNUSED(prefix)
    Q_UNUSED(limit)
    return {};
}

} // namespace OrvoControl
