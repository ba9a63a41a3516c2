#pragma once

#include "valkorndevices_global.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QObject>

namespace ValkornDevices {

// The local Bluetooth adapter and its discovery agent as the Bluetooth plug-in uses them.
// The plug-in talks to the platform only through this, so that what it makes of the
// platform's reports can be checked without an adapter.
// Owned by the plug-in; GUI thread.
class VALKORNDEVICES_EXPORT BluetoothRadio : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~BluetoothRadio() override;

    // The platform's adapter: the one with the address in QVV_BLUETOOTH_DEVICE when that
    // holds a valid address, else the default adapter.
    static BluetoothRadio *createPlatformRadio(QObject *parent);

    // Null when there is no adapter.
    virtual QBluetoothAddress localAddress() const = 0;
    virtual bool isPoweredOn() const = 0;
    virtual void powerOn() = 0;

    // Classic discovery only.
    virtual void startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
    virtual bool isDiscoveryActive() const = 0;
    virtual QBluetoothDeviceDiscoveryAgent::Error discoveryError() const = 0;
    virtual QString discoveryErrorString() const = 0;

    virtual void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing) = 0;
    // Some platforms have no query for the pairing status of a device.
    virtual bool canQueryPairingStatus() const = 0;
    virtual QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const = 0;

signals:
    void hostModeChanged(QBluetoothLocalDevice::HostMode mode);
    void localDeviceError(QBluetoothLocalDevice::Error error);
    void pairingFinished(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing);
    void deviceDiscovered(const QBluetoothDeviceInfo &device);
    void discoveryFailed(QBluetoothDeviceDiscoveryAgent::Error error);
    void discoveryFinished();
    void discoveryCanceled();
};

} // namespace ValkornDevices
