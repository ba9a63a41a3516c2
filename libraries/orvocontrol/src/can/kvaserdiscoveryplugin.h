#pragma once

#include "orvocontrol_global.h"

namespace ValkornDevices {
class DeviceInfo;
} // namespace ValkornDevices

namespace OrvoControl {

// The discovery of Kvaser CAN interfaces. What is here is the part the control-unit client
// needs to bind a CAN device to the interface channel that carries it; the discovery
// itself joins it later.
class ORVOCONTROL_EXPORT KvaserDiscoveryPlugin
{
public:
    // The CANlib channel whose card EAN, serial number and number on the card match the
    // device's product address; -1 when none does.
    static int resolveChannel(const ValkornDevices::DeviceInfo &device);
};

} // namespace OrvoControl
