#pragma once

#include "deviceinfo.h"

#include <QObject>
#include <QUrl>

namespace ValkornDevices {

// The base of every discovery plug-in (one per technology). The discovery service drives
// it through the virtual operations and listens to its signals.
// Lives in the GUI thread and emits its signals there.
class VALKORNDEVICES_EXPORT DiscoveryServicePlugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shortId READ shortId CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QByteArray stateName READ stateName NOTIFY stateChanged)

public:
    enum State {
        Disabled = 0,
        Available = 1,
        Scanning = 2,
        Pairing = 3,
    };
    Q_ENUM(State)

    using QObject::QObject;
    ~DiscoveryServicePlugin() override;

    virtual QString shortId() const = 0;
    // A plug-in whose hardware can be switched on asks for it here.
    virtual void requestEnable();
    // True when a scan was started.
    virtual bool startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
    // True when this plug-in takes the request; the outcome follows through the signals.
    virtual bool requestPairing(const DeviceInfo &device) = 0;
    virtual QString productIdFromEan(quint64 ean) const;

    State state() const { return m_state; }
    QByteArray stateName() const;

signals:
    void stateChanged(State newState, State oldState);
    void deviceDiscovered(const ValkornDevices::DeviceInfo &device);
    void deviceLost(const ValkornDevices::DeviceInfo &device);
    void pairingSucceeded(const ValkornDevices::DeviceInfo &device);
    void pairingFailed(const ValkornDevices::DeviceInfo &device);
    void scanningFailed(const QString &errorString);
    void supportedDriverMissing(const QString &message, const QUrl &externalDownloadUrl);

protected:
    void setState(State state);

private:
    State m_state = Disabled;
};

} // namespace ValkornDevices
