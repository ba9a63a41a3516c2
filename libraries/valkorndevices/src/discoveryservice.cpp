/*
 * Runs several discovery plug-ins as one service and remembers when devices were last connected.
 * Enable, scan and stop requests go to every plug-in, whereas a pairing request is offered in
 * order of installation until one plug-in accepts it. Results return as plug-in signals, which are
 * passed on to the service's own listeners. The overall state is not counted up and down but
 * recomputed as the highest plug-in state, and setState() announces each change. Connection
 * records live in QSettings, one group per device id, independent of the plug-ins.
 */
#include "discoveryservice.h"

#include "discoveryserviceplugin.h"
#include "mockupdiscoveryplugin.h"

#include "metaenum.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace ValkornDevices {

namespace {

// The threshold is info, so the state changes that setState() logs at debug level stay hidden
// until a logging rule enables them.
Q_LOGGING_CATEGORY(lcDiscovery, "valkorn.discovery", QtInfoMsg)

const auto ConnectionsGroup = QStringLiteral("Connections");
// Both names are part of the stored format. Renaming one makes the values already saved under it
// unreadable.
const auto LastConnectedKey = QStringLiteral("LastConnected");
const auto DeviceNameKey = QStringLiteral("DeviceName");

// Settings take "/" and "\" as group separators; serial ports of some platforms carry them
// in their names (pts/3), so those characters are escaped in a record's group name.
QString settingsGroupForId(QString deviceId)
{
    // The percent sign has to be escaped first; otherwise the one in a fresh "%2F" would be
    // escaped again. For example "pts/3" becomes "pts%2F3", and "a%b" becomes "a%25b".
    return deviceId.replace(QLatin1Char('%'), QLatin1String("%25"))
            .replace(QLatin1Char('/'), QLatin1String("%2F"))
            .replace(QLatin1Char('\\'), QLatin1String("%5C"));
}

// Reverses settingsGroupForId(): "pts%2F3" becomes "pts/3" again. This is unambiguous because a
// percent sign in the id itself was stored as "%25".
QString idForSettingsGroup(const QString &group)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(group.toUtf8()));
}

} // namespace

DiscoveryService::DiscoveryService(QObject *parent)
    : QObject{parent}
    , m_vehicleModel{new VehicleListBaseModel{this}}
{
    // No plug-in is installed at this point, so the inferred state is Disabled.
    setState(inferredState());
    installDiscoveryPlugin(new MockupDiscoveryPlugin{this});
}

DiscoveryService::~DiscoveryService()
{
    // A running scan is stopped here in the body, while the service's QObject children still
    // exist; QObject deletes them only afterwards.
    if (m_currentState == Scanning)
        abortScanning();
}

void DiscoveryService::installDiscoveryPlugin(DiscoveryServicePlugin *plugin)
{
    // The signals are connected before the plug-in joins the list. Whatever state it already had
    // was never signalled to the service, which is why an update is also scheduled below.
    connect(plugin, &DiscoveryServicePlugin::stateChanged, this, &DiscoveryService::updateCurrentState);
    connect(plugin, &DiscoveryServicePlugin::supportedDriverMissing, this, &DiscoveryService::supportedDriverMissing);
    connect(plugin, &DiscoveryServicePlugin::deviceDiscovered, this, &DiscoveryService::deviceDiscovered);
    connect(plugin, &DiscoveryServicePlugin::deviceLost, this, &DiscoveryService::deviceLost);
    connect(plugin, &DiscoveryServicePlugin::scanningFailed, this, &DiscoveryService::scanningFailed);
    connect(plugin, &DiscoveryServicePlugin::pairingSucceeded, this, [this](const DeviceInfo &device) {
        onPairingFinished(device, &DiscoveryService::pairingSucceeded);
    });
    connect(plugin, &DiscoveryServicePlugin::pairingFailed, this, [this](const DeviceInfo &device) {
        onPairingFinished(device, &DiscoveryService::pairingFailed);
    });

    // The list holds plain pointers and the plug-in's parent is left as it was. A plug-in
    // therefore has to outlive its use by the service. Its position also sets its precedence in
    // findPlugin(), productIdFromEan() and requestPairing().
    m_plugins.append(plugin);
    updateCurrentStateLater();
}

DiscoveryServicePlugin *DiscoveryService::findPlugin(const QMetaObject *metaObject) const
{
    const auto it = std::find_if(m_plugins.cbegin(), m_plugins.cend(), [metaObject](const auto plugin) {
        // inherits() also accepts the class itself, so asking for a base class returns the first
        // installed plug-in derived from it. The result is null if there is none.
        return plugin->metaObject()->inherits(metaObject);
    });
    return it != m_plugins.cend() ? *it : nullptr;
}

QVariantMap DiscoveryService::pluginMap() const
{
    // Keys are the short ids in lower case. Two plug-ins whose ids differ only in case would share
    // a key, and the later one would win.
    QVariantMap map;
    for (const auto plugin : m_plugins)
        map.insert(plugin->shortId().toLower(), QVariant::fromValue(plugin));
    return map;
}

QString DiscoveryService::productIdFromEan(quint64 ean) const
{
    for (const auto plugin : m_plugins) {
        if (auto productId = plugin->productIdFromEan(ean); !productId.isEmpty())
            return productId;
    }
    return {};
}

void DiscoveryService::updateLastTimeConnected(const DeviceInfo &device)
{
    const auto now = QDateTime::currentDateTimeUtc();
    const auto deviceId = device.id();
    const auto group = settingsGroupForId(deviceId);

    QSettings settings;
    settings.beginGroup(ConnectionsGroup);
    // contains() reports a value stored directly under the id, not a group, so this clears only a
    // record in the plain date form that lastConnectionInfo() still reads. A record that is
    // already a group stays and is overwritten key by key, hence a device without a name keeps the
    // name saved earlier.
    if (settings.contains(group))
        settings.remove(group);

    settings.beginGroup(group);
    settings.setValue(LastConnectedKey, now.toSecsSinceEpoch());
    if (!device.deviceName().isEmpty())
        settings.setValue(DeviceNameKey, device.deviceName());
    settings.endGroup();
    settings.endGroup();

    // Listeners receive the time in UTC with its milliseconds, while lastConnectionInfo() later
    // returns whole seconds in local time.
    emit lastTimeConnectedChanged(deviceId, now);
}

ConnectionInfo DiscoveryService::lastConnectionInfo(const QString &deviceId) const
{
    const auto group = settingsGroupForId(deviceId);

    QSettings settings;
    settings.beginGroup(ConnectionsGroup);

    ConnectionInfo info;
    info.deviceId = deviceId;

    // A missing key converts to 0, so a positive number of seconds marks a record stored as a
    // group. Otherwise the date is read directly from the id's own key, and the device name stays
    // empty.
    if (const auto seconds = settings.value(group + QLatin1Char('/') + LastConnectedKey).toLongLong(); seconds > 0) {
        info.lastConnected = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
        info.deviceName = settings.value(group + QLatin1Char('/') + DeviceNameKey).toString();
    } else {
        info.lastConnected = settings.value(group).toDateTime();
    }

    return info;
}

// Records of one second all stay: they are ordered by time, then by id.
QList<ConnectionInfo> DiscoveryService::recentConnections() const
{
    QSettings settings;
    settings.beginGroup(ConnectionsGroup);
    const auto groups = settings.childGroups();
    settings.endGroup();

    const auto epoch = QDateTime::fromSecsSinceEpoch(0);
    QList<ConnectionInfo> connections;
    for (const auto &group : groups) {
        auto info = lastConnectionInfo(idForSettingsGroup(group));
        // Drops groups without a usable time, whose date is invalid and does not compare as later
        // than the epoch.
        if (info.lastConnected > epoch)
            connections.append(std::move(info));
    }

    std::sort(connections.begin(), connections.end(), [](const ConnectionInfo &lhs, const ConnectionInfo &rhs) {
        if (lhs.lastConnected != rhs.lastConnected)
            return lhs.lastConnected > rhs.lastConnected;
        return lhs.deviceId < rhs.deviceId;
    });
    return connections;
}

DiscoveryService::SignalRating DiscoveryService::signalRating(int signalStrength)
{
    // Covers the default of -1 as well as 0. The remaining classes are 1 to 9 BadSignal, 10 to 29
    // CriticalSignal and 30 upwards GoodSignal, so BadSignal is the weaker of the middle two.
    if (signalStrength <= 0)
        return NoConnection;
    if (signalStrength < 10)
        return BadSignal;
    if (signalStrength < 30)
        return CriticalSignal;
    return GoodSignal;
}

// Uses the same limits as signalRating(), and both have to change together or the rating and the
// status of one device would disagree.
ValkornMobile::Status::Value DiscoveryService::signalStatus(int signalStrength)
{
    if (signalStrength <= 0)
        return ValkornMobile::Status::Unknown;
    if (signalStrength < 10)
        return ValkornMobile::Status::Failing;
    if (signalStrength < 30)
        return ValkornMobile::Status::Warning;
    return ValkornMobile::Status::Good;
}

// The argument is ignored; a call has no effect beyond the warning.
void DiscoveryService::setDefaultPin(const QString &)
{
    qCWarning(lcDiscovery, "setDefaultPin() is disabled for this build");
}

void DiscoveryService::requestEnable()
{
    qCInfo(lcDiscovery, "Enable discovery service...");
    for (const auto plugin : std::as_const(m_plugins))
        plugin->requestEnable();
}

void DiscoveryService::requestScanning()
{
    if (m_currentState == Disabled) {
        qCWarning(lcDiscovery, "Cannot start scanning, hardware not ready");
        return;
    }

    for (const auto plugin : std::as_const(m_plugins)) {
        // Every plug-in is asked, and one that starts is enough for Scanning. The state is set
        // directly instead of being inferred, so it holds even before the plug-in reports its own
        // change; further successes find it already set.
        if (plugin->startDiscovery())
            setState(Scanning);
    }
}

void DiscoveryService::requestPairing(const DeviceInfo &device)
{
    const auto deviceId = device.id();
    qCInfo(lcDiscovery, "Pairing requested for %ls", qUtf16Printable(deviceId));

    if (m_currentState == Pairing) {
        qCWarning(lcDiscovery, "In pairing request already");
        return;
    }

    m_pairingDevice = device;
    // A scan is ended before any plug-in sees the pairing request. The device is remembered first,
    // so it is already in place when the state change is announced.
    if (m_currentState == Scanning)
        abortScanning();

    for (const auto plugin : std::as_const(m_plugins)) {
        // The first plug-in that returns true takes the request and the rest are not asked. Its
        // result arrives later through pairingSucceeded or pairingFailed.
        if (plugin->requestPairing(device)) {
            qCInfo(lcDiscovery, "Pairing request for %ls handled by %s", qUtf16Printable(deviceId),
                   plugin->metaObject()->className());
            setState(inferredState());
            return;
        }
    }

    qCWarning(lcDiscovery, "Could not find any method to pair with %ls", qUtf16Printable(deviceId));
    m_pairingDevice = {};
    emit pairingFailed(device);
    setState(inferredState());
}

void DiscoveryService::abortScanning()
{
    if (m_currentState != Scanning)
        return;

    qCInfo(lcDiscovery, "Stopping device discovery");
    stopAllPlugins();
    setState(inferredState());
}

void DiscoveryService::stopAllPlugins()
{
    for (const auto plugin : std::as_const(m_plugins)) {
        qCInfo(lcDiscovery, "Stopping %s", plugin->metaObject()->className());
        plugin->stopDiscovery();
    }
}

DiscoveryService::ServiceState DiscoveryService::inferredState() const
{
    auto state = Disabled;
    // Relies on the numeric order of ServiceState, with the more active states higher, and on the
    // plug-ins' state enum using the same numbers. One scanning plug-in thus outweighs any number
    // of disabled ones. A new state has to be placed with this in mind.
    for (const auto plugin : m_plugins)
        state = std::max(state, static_cast<ServiceState>(plugin->state()));
    return state;
}

void DiscoveryService::setState(ServiceState state)
{
    // Repeated calls with the same state emit nothing, so callers may set the inferred state
    // freely.
    if (state == m_currentState)
        return;

    qCDebug(lcDiscovery) << "Switching from" << ValkornMobile::valueToKey(m_currentState) << "to"
                         << ValkornMobile::valueToKey(state);

    m_previousState = std::exchange(m_currentState, state);
    emit stateChanged(m_currentState, m_previousState);

    // Only a change into or out of Disabled alters whether the service is enabled; moving between
    // two other states does not.
    if (m_previousState == Disabled || m_currentState == Disabled)
        emit enabledChanged();
}

void DiscoveryService::updateCurrentState()
{
    // While a deferred update is pending, plug-in signals are skipped here, because that update
    // will read the latest state of all plug-ins anyway.
    if (!m_updateCurrentStateLater)
        setState(inferredState());
}

// A burst of plug-in changes, as right after installation, collapses into one update.
void DiscoveryService::updateCurrentStateLater()
{
    if (std::exchange(m_updateCurrentStateLater, true))
        return;

    // The zero timer fires once control is back in the event loop. With this as its context
    // object, the call is dropped if the service is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_updateCurrentStateLater, false))
            setState(inferredState());
    });
}

void DiscoveryService::onPairingFinished(const DeviceInfo &device, void (DiscoveryService::*signal)(const DeviceInfo &))
{
    // The state is refreshed before the result is announced, so a slot that reacts by requesting
    // the next pairing is checked against the current state and not the one from before the
    // result.
    setState(inferredState());
    emit(this->*signal)(device);
}

} // namespace ValkornDevices
