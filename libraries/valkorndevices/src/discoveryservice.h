/*
 * Declares the service that stands between the discovery plug-ins and their users. Requests enter
 * through the public slots, and outcomes leave through signals, most of which have a twin of the
 * same name and arguments in DiscoveryServicePlugin. The connection history is the service's own
 * part: lastTimeConnectedChanged() has no counterpart in the plug-ins. What users read about the
 * state comes from m_currentState and m_previousState, which share one change signal.
 */
#pragma once

#include "deviceinfo.h"
#include "vehiclelistbasemodel.h"

#include "service.h"
#include "status.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

namespace ValkornDevices {

// Pointers are enough in this header, but a caller of findPlugin<T>() must include the header of
// T, because the template reads T::staticMetaObject.
class DiscoveryServicePlugin;

// When a device was last connected, as recorded in the settings.
class VALKORNDEVICES_EXPORT ConnectionInfo
{
    Q_GADGET
    Q_PROPERTY(QDateTime lastConnected MEMBER lastConnected)
    Q_PROPERTY(QString deviceName MEMBER deviceName)
    Q_PROPERTY(QString deviceId MEMBER deviceId)

public:
    QDateTime lastConnected;
    QString deviceName;
    QString deviceId;
};

// The process-wide service through which the system finds devices: it owns the discovery
// plug-ins and the vehicle list, folds the plug-ins' states into one, starts and stops
// scans, routes pairing requests, and remembers when each device was last connected.
// Lives in the GUI thread, as do its plug-ins.
class VALKORNDEVICES_EXPORT DiscoveryService : public QObject, public ValkornMobile::Service<DiscoveryService>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(ValkornDevices::VehicleListBaseModel *vehicleModel READ vehicleModel CONSTANT)
    Q_PROPERTY(int currentState READ currentState NOTIFY stateChanged)
    Q_PROPERTY(int previousState READ previousState NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap plugins READ pluginMap CONSTANT)

public:
    // Names and numbers match DiscoveryServicePlugin::State one for one, so keep the two
    // enumerations in step.
    enum ServiceState {
        Disabled = 0,
        Available = 1,
        Scanning = 2,
        Pairing = 3,
    };
    Q_ENUM(ServiceState)

    enum SignalRating {
        // By number CriticalSignal (30) ranks above BadSignal (10), so do not take the order from
        // the names.
        NoConnection = 0,
        BadSignal = 10,
        CriticalSignal = 30,
        GoodSignal = 100,
    };
    Q_ENUM(SignalRating)

    explicit DiscoveryService(QObject *parent = nullptr);
    ~DiscoveryService() override;

    void installDiscoveryPlugin(DiscoveryServicePlugin *plugin);
    QVector<DiscoveryServicePlugin *> plugins() const { return m_plugins; }
    DiscoveryServicePlugin *findPlugin(const QMetaObject *metaObject) const;
    template<class T>
    T *findPlugin() const
    {
        // The cast is unchecked: it relies on the lookup by meta-object returning either a T or
        // null. Null stays null, so callers must test the result.
        return static_cast<T *>(findPlugin(&T::staticMetaObject));
    }
    // Backs the constant property "plugins", which has no change signal: QML that has already read
    // the map is not told about a plug-in installed later.
    QVariantMap pluginMap() const;
    QString productIdFromEan(quint64 ean) const;

    void updateLastTimeConnected(const DeviceInfo &device);
    ConnectionInfo lastConnectionInfo(const QString &deviceId) const;
    QList<ConnectionInfo> recentConnections() const;

    ServiceState currentState() const { return m_currentState; }
    ServiceState previousState() const { return m_previousState; }
    // Derived from the state, not stored, so the value changes just when the state enters or
    // leaves Disabled. Going from Available to Scanning leaves it true.
    bool enabled() const { return m_currentState != Disabled; }
    VehicleListBaseModel *vehicleModel() const { return m_vehicleModel; }

    Q_INVOKABLE static ValkornDevices::DiscoveryService::SignalRating signalRating(int signalStrength);
    Q_INVOKABLE static ValkornMobile::Status::Value signalStatus(int signalStrength);

    void setDefaultPin(const QString &pin);

public slots:
    void requestEnable();
    void requestScanning();
    void requestPairing(const ValkornDevices::DeviceInfo &device);
    void abortScanning();

signals:
    void enabledChanged();
    void stateChanged(ValkornDevices::DiscoveryService::ServiceState currentState,
                      ValkornDevices::DiscoveryService::ServiceState previousState);
    void deviceDiscovered(const ValkornDevices::DeviceInfo &device);
    void deviceLost(const ValkornDevices::DeviceInfo &device);
    void pairingSucceeded(const ValkornDevices::DeviceInfo &device);
    void pairingFailed(const ValkornDevices::DeviceInfo &device);
    void scanningFailed(const QString &errorString);
    void lastTimeConnectedChanged(const QString &deviceId, const QDateTime &lastTimeConnected);
    void supportedDriverMissing(const QString &message, const QUrl &externalDownloadUrl);

private:
    ServiceState inferredState() const;
    void setState(ServiceState state);
    void updateCurrentState();
    void updateCurrentStateLater();
    void stopAllPlugins();
    // The signal to emit comes in as a member pointer, so that one handler can serve both
    // pairingSucceeded and pairingFailed.
    void onPairingFinished(const DeviceInfo &device, void (DiscoveryService::*signal)(const DeviceInfo &));

    VehicleListBaseModel *m_vehicleModel = nullptr;
    QVector<DiscoveryServicePlugin *> m_plugins;
    // Both states start as Disabled, so enabled() is false until the first change of state.
    ServiceState m_currentState = Disabled;
    ServiceState m_previousState = Disabled;
    DeviceInfo m_pairingDevice;
    bool m_updateCurrentStateLater = false;
};

} // namespace ValkornDevices

// Lets a ConnectionInfo travel in a QVariant. The macro has to stand outside the namespace and
// after the complete type.
Q_DECLARE_METATYPE(ValkornDevices::ConnectionInfo)
