#pragma once

#include "discoveryserviceplugin.h"

#include <QVector>

#include <functional>
#include <memory>

class QTimer;

namespace ValkornDevices {

// What the plug-in needs to know of one serial port of the platform.
struct VALKORNDEVICES_EXPORT SerialPortDescription
{
    QString portName;
    QString description;
    quint16 vendorIdentifier = 0;
    quint16 productIdentifier = 0;
};

using SerialPortLister = std::function<QVector<SerialPortDescription>()>;

// Finds serial cables to a control unit (USB serial adapters, and for the maker's staff
// further internal interfaces). A serial cable serves firmware updates only.
// Lives in the GUI thread; scans run from its timer.
class VALKORNDEVICES_EXPORT SerialPortDiscoveryPlugin : public DiscoveryServicePlugin
{
    Q_OBJECT

public:
    explicit SerialPortDiscoveryPlugin(QObject *parent = nullptr);
    ~SerialPortDiscoveryPlugin() override;

    QString shortId() const override;
    bool startDiscovery() override;
    void stopDiscovery() override;
    bool requestPairing(const DeviceInfo &device) override;

    bool discoverInternalHardware() const { return m_discoverInternalHardware; }
    void setDiscoverInternalHardware(bool discoverInternalHardware);

    // The platform's port list by default, listed again only when the platform says its
    // ports may have changed; a lister set here is asked at every scan.
    void setPortLister(SerialPortLister lister);
    static QVector<SerialPortDescription> availablePorts();

private:
    class PortChangeWatch;

    void enumerateSerialPorts();
    void rescan();

    QTimer *const m_discoveryTimer;
    QVector<DeviceInfo> m_knownDevices;
    bool m_discoverInternalHardware = false;
    SerialPortLister m_portLister;
    std::unique_ptr<PortChangeWatch> m_changeWatch;
};

} // namespace ValkornDevices
