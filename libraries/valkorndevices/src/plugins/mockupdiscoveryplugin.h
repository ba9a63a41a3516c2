#pragma once

#include "discoveryserviceplugin.h"

#include <QTimer>

namespace ValkornDevices {

// Offers the simulated trucks of the demo data as if they had been found over Bluetooth,
// and simulates pairing with them as their mock-up flags allow.
// Lives in the GUI thread; reports and pairing results come from timers.
class VALKORNDEVICES_EXPORT MockupDiscoveryPlugin : public DiscoveryServicePlugin
{
    Q_OBJECT

public:
    explicit MockupDiscoveryPlugin(QObject *parent = nullptr);

    QString shortId() const override;
    bool startDiscovery() override;
    void stopDiscovery() override;
    bool requestPairing(const DeviceInfo &device) override;

private:
    void reportSimulatedTrucks();

    QTimer m_discoveryTimer;
};

} // namespace ValkornDevices
