#pragma once

#include "discoveryserviceplugin.h"

#include <QLowEnergyController>
#include <QPointer>

namespace ValkornDevices {

// The base of plug-ins that may hold a low-energy connection while they pair. No
// low-energy pairing is offered, so the controller stays empty; pairing handlers act only
// while it is.
class VALKORNDEVICES_EXPORT LowEnergyDiscoveryPlugin : public DiscoveryServicePlugin
{
    Q_OBJECT

public:
    using DiscoveryServicePlugin::DiscoveryServicePlugin;

    QLowEnergyController *lowEnergyController() const { return m_controller; }

private:
    QPointer<QLowEnergyController> m_controller;
};

} // namespace ValkornDevices
