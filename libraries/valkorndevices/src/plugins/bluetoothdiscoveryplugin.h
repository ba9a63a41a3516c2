#pragma once

#include "lowenergydiscoveryplugin.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QList>

namespace ValkornDevices {

class BluetoothRadio;

// Finds control units (and the asphalt bodies' temperature loggers) over Bluetooth classic
// and pairs them with the local adapter. A device is announced only after it has been
// quiet for a moment, because the platform reports the same device many times while it
// scans, often with a partial name first.
// Lives in the GUI thread; the radio's signals and the report timer arrive there.
class VALKORNDEVICES_EXPORT BluetoothDiscoveryPlugin : public LowEnergyDiscoveryPlugin
{
    Q_OBJECT
    Q_PROPERTY(QByteArray discoveryMethods READ discoveryMethodNames CONSTANT)
    Q_PROPERTY(QString localDeviceAddress READ localDeviceAddress CONSTANT)

public:
    enum DiscoveryMethod {
        NoMethod = 0,
        ClassicMethod = 1,
        LowEnergyMethod = 2,
    };
    Q_ENUM(DiscoveryMethod)

    explicit BluetoothDiscoveryPlugin(QObject *parent = nullptr);
    // Takes over the radio.
    BluetoothDiscoveryPlugin(BluetoothRadio *radio, QObject *parent);

    QString shortId() const override;
    void requestEnable() override;
    bool startDiscovery() override;
    void stopDiscovery() override;
    bool requestPairing(const DeviceInfo &device) override;

    QString localDeviceAddress() const;
    QByteArray discoveryMethodNames() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct DiscoveryEvent
    {
        QBluetoothDeviceInfo device;
        qint64 timestamp;
    };

    void onHostModeChanged(QBluetoothLocalDevice::HostMode mode);
    void onDeviceDiscovered(const QBluetoothDeviceInfo &device);
    void onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error error);
    void onDiscoveryFinishedOrCancelled();
    void onClassicPairingFinished(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing);
    void onLocalDeviceError(QBluetoothLocalDevice::Error error);

    void updateCurrentState();
    bool requestClassicPairing();
    bool isPairedDevice(const QBluetoothAddress &address) const;
    void reportCooledDownDevices();

    BluetoothRadio *const m_radio;
    DeviceInfo m_pairingDevice;
    bool m_initialScan = true;
    int m_discoveryTimer = 0;
    QList<DiscoveryEvent> m_discoveries;
};

} // namespace ValkornDevices
