/*
 * Implements the radio on top of Qt's local device and discovery agent: calls are handed to one of
 * the two, and their signals are passed on unchanged. Both objects are children of the radio and
 * go away with it. The agent is created with the address of the chosen device, so that scanning
 * and pairing use the same adapter.
 */
#include "bluetoothradio.h"

namespace ValkornDevices {

namespace {

class PlatformRadio : public BluetoothRadio
{
public:
    explicit PlatformRadio(QObject *parent)
        : BluetoothRadio{parent}
        , m_device{createLocalDevice(this)}
        , m_agent{new QBluetoothDeviceDiscoveryAgent{m_device->address(), this}}
    {
        connect(m_device, &QBluetoothLocalDevice::hostModeStateChanged, this, &BluetoothRadio::hostModeChanged);
        // error names both a getter and a signal in this Qt API, so the overload has to be picked
        // by its argument; the same holds for the agent below.
        connect(m_device, QOverload<QBluetoothLocalDevice::Error>::of(&QBluetoothLocalDevice::error), this,
                &BluetoothRadio::localDeviceError);
        connect(m_device, &QBluetoothLocalDevice::pairingFinished, this, &BluetoothRadio::pairingFinished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &BluetoothRadio::deviceDiscovered);
        connect(m_agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
                this, &BluetoothRadio::discoveryFailed);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothRadio::discoveryFinished);
        connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &BluetoothRadio::discoveryCanceled);
    }

    QBluetoothAddress localAddress() const override
    {
        // The device is invalid when no usable adapter was found; a null address then tells the
        // plug-in so.
        return m_device->isValid() ? m_device->address() : QBluetoothAddress{};
    }
    // Every mode but powered off counts as on, whether or not the adapter is discoverable.
    bool isPoweredOn() const override { return m_device->hostMode() != QBluetoothLocalDevice::HostPoweredOff; }
    void powerOn() override { m_device->powerOn(); }

    // Returns at once: devices and the end of the run arrive later as signals.
    void startDiscovery() override { m_agent->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod); }
    void stopDiscovery() override { m_agent->stop(); }
    bool isDiscoveryActive() const override { return m_agent->isActive(); }
    QBluetoothDeviceDiscoveryAgent::Error discoveryError() const override { return m_agent->error(); }
    QString discoveryErrorString() const override { return m_agent->errorString(); }

    void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing) override
    {
        m_device->requestPairing(address, pairing);
    }

    // Qt's Windows backends leave the pairing-status query unimplemented; they answer
    // "unpaired" for every device.
    bool canQueryPairingStatus() const override
    {
#if defined(Q_OS_WIN)
        return false;
#else
        return true;
#endif
    }

    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const override
    {
        return m_device->pairingStatus(address);
    }

private:
    static QBluetoothLocalDevice *createLocalDevice(QObject *parent)
    {
        const QBluetoothAddress address{qEnvironmentVariable("QVV_BLUETOOTH_DEVICE")};
        if (!address.isNull())
            return new QBluetoothLocalDevice{address, parent};
        return new QBluetoothLocalDevice{parent};
    }

    // Must stay declared before m_agent: members are initialised in this order, and the agent's
    // initialiser reads the address from the device.
    QBluetoothLocalDevice *const m_device;
    QBluetoothDeviceDiscoveryAgent *const m_agent;
};

} // namespace

BluetoothRadio::~BluetoothRadio() = default;

BluetoothRadio *BluetoothRadio::createPlatformRadio(QObject *parent)
{
    // The class is local to this file, so callers see only the interface. With a null parent the
    // caller has to take ownership, as the plug-in does with setParent().
    return new PlatformRadio{parent};
}

} // namespace ValkornDevices
