#pragma once

#include "deviceinfo.h"

#include <QLoggingCategory>
#include <QMetaEnum>

namespace OrvoControl {

// Shared by the list model's sources: the archive reads and the cloud synchronisation.
Q_DECLARE_LOGGING_CATEGORY(lcFirmwareModel)

// The target's key for log lines; null for a value without one.
inline const char *firmwareTargetKey(ValkornDevices::DeviceInfo::ControllerType target)
{
    return QMetaEnum::fromType<ValkornDevices::DeviceInfo::ControllerType>().valueToKey(target);
}

} // namespace OrvoControl
