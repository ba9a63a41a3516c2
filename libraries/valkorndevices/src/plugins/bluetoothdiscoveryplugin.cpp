/*
 * Turns the radio's raw reports into announced devices and carries out classic pairing. Reports
 * are queued and merged in m_discoveries, and a repeating timer takes out those that have been
 * quiet long enough and emits them. A non-zero m_discoveryTimer also means that discovery is
 * wanted, which decides whether the radio is started again after a run. Pairing first stops
 * discovery, then keeps its target in m_pairingDevice until the radio reports an outcome or an
 * error. Both of those handlers act only in the Pairing state, so whichever comes first settles
 * the request.
 */
#include "bluetoothdiscoveryplugin.h"

#include "bluetoothradio.h"

#include "metaenum.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QTimer>
#include <QTimerEvent>

namespace ValkornDevices {

namespace {

Q_LOGGING_CATEGORY(lcBluetooth, "valkorn.discovery.bluetooth", QtInfoMsg)

// How long a device must stay unreported before it is announced.
constexpr qint64 ReportCooldown = 100;

// Used for log messages only. The UUID goes first because some platforms hide the address and
// identify devices by UUID; the text is empty when a device has neither.
QString identificationText(const QBluetoothDeviceInfo &device)
{
    if (!device.deviceUuid().isNull())
        return device.deviceUuid().toString(QUuid::WithoutBraces);
    if (!device.address().isNull())
        return device.address().toString();
    return {};
}

bool isSameDevice(const QBluetoothDeviceInfo &lhs, const QBluetoothDeviceInfo &rhs)
{
    // Name and signal strength are left out because they may differ between two reports of one
    // device. Reports with different core configurations are queued as separate entries.
    return lhs.coreConfigurations() == rhs.coreConfigurations() && lhs.address() == rhs.address()
            && lhs.deviceUuid() == rhs.deviceUuid();
}

// Names grow while a device is being scanned: the merged report keeps the longest name
// seen, and the manufacturer data of both reports.
QBluetoothDeviceInfo mergeReports(const QBluetoothDeviceInfo &queued, const QBluetoothDeviceInfo &report)
{
    const auto reportIsLonger = report.name().size() >= queued.name().size();
    const auto &longer = reportIsLonger ? report : queued;
    const auto &shorter = reportIsLonger ? queued : report;
    // Appends to the shorter name whatever the longer one has beyond that length: "Con" and
    // "Control" give "Con" + "trol". This yields the longer name when the shorter one is its
    // beginning.
    const QString name = shorter.name() + longer.name().mid(shorter.name().size());

    // isSameDevice() has already matched address and UUID, so the identity can be taken from
    // either report. The UUID serves where the platform gives no address.
    auto merged = !report.address().isNull() ? QBluetoothDeviceInfo{report.address(), name, 0}
                                             : QBluetoothDeviceInfo{report.deviceUuid(), name, 0};
    merged.setCoreConfigurations(shorter.coreConfigurations());
    merged.setRssi(shorter.rssi());
    for (const auto id : longer.manufacturerIds())
        merged.setManufacturerData(id, longer.manufacturerData(id));
    for (const auto id : shorter.manufacturerIds())
        merged.setManufacturerData(id, shorter.manufacturerData(id));
    return merged;
}

} // namespace

// The radio is created without a parent because the plug-in is not constructed yet at this point;
// the other constructor adopts it.
BluetoothDiscoveryPlugin::BluetoothDiscoveryPlugin(QObject *parent)
    : BluetoothDiscoveryPlugin{BluetoothRadio::createPlatformRadio(nullptr), parent}
{}

BluetoothDiscoveryPlugin::BluetoothDiscoveryPlugin(BluetoothRadio *radio, QObject *parent)
    : LowEnergyDiscoveryPlugin{parent}
    , m_radio{radio}
{
    // The radio is deleted together with the plug-in from here on, so it must have been created
    // with new and must not be deleted by the caller.
    m_radio->setParent(this);

    connect(m_radio, &BluetoothRadio::hostModeChanged, this, &BluetoothDiscoveryPlugin::onHostModeChanged);
    connect(m_radio, &BluetoothRadio::localDeviceError, this, &BluetoothDiscoveryPlugin::onLocalDeviceError);
    connect(m_radio, &BluetoothRadio::pairingFinished, this, &BluetoothDiscoveryPlugin::onClassicPairingFinished);
    connect(m_radio, &BluetoothRadio::deviceDiscovered, this, &BluetoothDiscoveryPlugin::onDeviceDiscovered);
    connect(m_radio, &BluetoothRadio::discoveryFailed, this, &BluetoothDiscoveryPlugin::onDiscoveryError);
    connect(m_radio, &BluetoothRadio::discoveryFinished, this, &BluetoothDiscoveryPlugin::onDiscoveryFinishedOrCancelled);
    connect(m_radio, &BluetoothRadio::discoveryCanceled, this, &BluetoothDiscoveryPlugin::onDiscoveryFinishedOrCancelled);

    // The signal connected above tells only of later changes, so the power state at start has to
    // be read once here.
    if (!m_radio->isPoweredOn())
        setState(Disabled);
    else if (state() == Disabled)
        setState(Available);
}

QString BluetoothDiscoveryPlugin::shortId() const
{
    return QStringLiteral("Bluetooth");
}

void BluetoothDiscoveryPlugin::requestEnable()
{
    // The state is not touched here: it leaves Disabled when the radio reports the new host mode
    // to onHostModeChanged().
    m_radio->powerOn();
}

bool BluetoothDiscoveryPlugin::startDiscovery()
{
    if (state() == Disabled)
        return false;

    // Marks the first run, during which updateCurrentState() shows Scanning even before any device
    // has been reported.
    m_initialScan = true;

    if (!m_radio->isDiscoveryActive()) {
        qCInfo(lcBluetooth, "Starting device discovery via Bluetooth (%s)", discoveryMethodNames().constData());
        m_radio->startDiscovery();

        // startDiscovery() returns nothing, so a failure at the start is picked up by asking for
        // the error straight away. This path returns before the timer is started.
        if (const auto error = m_radio->discoveryError(); error != QBluetoothDeviceDiscoveryAgent::NoError) {
            qCInfo(lcBluetooth, "Could not Bluetooth discovery agent (%s): %ls", ValkornMobile::valueToKey(error),
                   qUtf16Printable(m_radio->discoveryErrorString()));
            updateCurrentState();
            return false;
        }
    }

    // A timer that is already running is kept, so repeated starts do not add timers. startTimer()
    // returns 0 on failure, which the return value below passes on as "not started".
    if (m_discoveryTimer == 0)
        m_discoveryTimer = startTimer(static_cast<int>(ReportCooldown));

    updateCurrentState();
    return m_discoveryTimer != 0;
}

void BluetoothDiscoveryPlugin::stopDiscovery()
{
    qCInfo(lcBluetooth, "Stopping device discovery via Bluetoth");

    if (m_discoveryTimer != 0)
        killTimer(m_discoveryTimer);
    // Devices still waiting for their cooldown are dropped without being announced.
    m_discoveries.clear();
    // Must be zero before the radio is stopped: the radio's cancelled signal leads to
    // onDiscoveryFinishedOrCancelled(), which would start the next run if the timer id were still
    // set.
    m_discoveryTimer = 0;

    if (m_radio->isDiscoveryActive())
        m_radio->stopDiscovery();
}

bool BluetoothDiscoveryPlugin::requestPairing(const DeviceInfo &device)
{
    m_pairingDevice = device;
    if (device.protocol() == DeviceInfo::BluetoothClassicProtocol)
        return requestClassicPairing();
    return false;
}

QString BluetoothDiscoveryPlugin::localDeviceAddress() const
{
    const auto address = m_radio->localAddress();
    // A null address would otherwise be shown as a row of zeros, so it is turned into an empty
    // string.
    return address.isNull() ? QString{} : address.toString();
}

QByteArray BluetoothDiscoveryPlugin::discoveryMethodNames() const
{
    return ValkornMobile::valueToText(ClassicMethod);
}

void BluetoothDiscoveryPlugin::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_discoveryTimer || m_discoveryTimer == 0)
        return;

    reportCooledDownDevices();
}

void BluetoothDiscoveryPlugin::reportCooledDownDevices()
{
    const auto now = QDateTime::currentMSecsSinceEpoch();

    for (auto it = m_discoveries.begin(); it != m_discoveries.end();) {
        // The timer ticks at the same interval as the cooldown, so a device is announced roughly
        // 100 to 200 ms after its last report. With a last report at 1000, a tick at 1080 leaves
        // it queued (80 < 100) and the one at 1180 announces it.
        if (now - it->timestamp < ReportCooldown) {
            ++it;
            continue;
        }

        // Copied because erase() destroys the entry, while the log line and the signal still need
        // the device.
        const auto device = it->device;
        it = m_discoveries.erase(it);

        qCDebug(lcBluetooth, "Cooldown reached, reporting device: \"%ls\" (%ls)", qUtf16Printable(device.name()),
                qUtf16Printable(identificationText(device)));
        emit deviceDiscovered(DeviceInfo::forBluetoothDevice(device, {}));
    }
}

void BluetoothDiscoveryPlugin::onHostModeChanged(QBluetoothLocalDevice::HostMode mode)
{
    // Other host modes only lift Disabled. A switch from connectable to discoverable during a scan
    // therefore leaves Scanning as it is.
    if (mode == QBluetoothLocalDevice::HostPoweredOff)
        setState(Disabled);
    else if (state() == Disabled)
        setState(Available);
}

void BluetoothDiscoveryPlugin::onDeviceDiscovered(const QBluetoothDeviceInfo &device)
{
    // Drops devices that offer low energy only. Devices that support both kinds carry this flag
    // too and pass.
    if (!device.coreConfigurations().testFlag(QBluetoothDeviceInfo::BaseRateCoreConfiguration))
        return;

    qCDebug(lcBluetooth, "Bluetooth device discovered: \"%ls\" (%ls, %d)", qUtf16Printable(device.name()),
            qUtf16Printable(identificationText(device)), static_cast<int>(device.coreConfigurations()));

    const auto now = QDateTime::currentMSecsSinceEpoch();
    for (auto &event : m_discoveries) {
        if (!isSameDevice(event.device, device))
            continue;

        qCDebug(lcBluetooth, "Updating device: \"%ls\", dt=%lld", qUtf16Printable(event.device.name()),
                now - event.timestamp);
        // Replacing the entry in place keeps one entry per device, and the new timestamp restarts
        // the cooldown: after reports at 0 and 60 ms, the device is not announced before 160 ms.
        event = {mergeReports(event.device, device), now};
        return;
    }

    m_discoveries.append({device, now});
}

void BluetoothDiscoveryPlugin::onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qCWarning(lcBluetooth, "discovery failed: %s", ValkornMobile::valueToKey(error));
    emit scanningFailed(QCoreApplication::translate("ValkornDevices::BluetoothDiscoveryPlugin",
                                                    "Discovery of nearby control units via Bluetooth has failed"));
}

// The agent's runs end by themselves; while a discovery is wanted the next one starts at
// once, so that scanning goes on until it is stopped.
void BluetoothDiscoveryPlugin::onDiscoveryFinishedOrCancelled()
{
    // The runs that follow are automatic repeats and no longer count as scanning by themselves.
    m_initialScan = false;
    updateCurrentState();

    if (m_discoveryTimer != 0)
        m_radio->startDiscovery();
}

void BluetoothDiscoveryPlugin::updateCurrentState()
{
    // Only the adapter's power state switches the plug-in off or on again.
    if (state() == Pairing || state() == Disabled)
        return;

    // In the first run the state is Scanning even with an empty queue. In a repeated run an empty
    // queue gives Available, and a single waiting report gives Scanning again.
    const auto scanning = (m_radio->isDiscoveryActive() && m_initialScan) || !m_discoveries.isEmpty();
    setState(scanning ? Scanning : Available);
}

bool BluetoothDiscoveryPlugin::requestClassicPairing()
{
    if (state() == Disabled) {
        qCDebug(lcBluetooth, "Ignoring pairing request for disabled plugin");
        return false;
    }

    // Ends the cycle of repeated runs before pairing begins. A cancelled signal that arrives later
    // does not disturb the Pairing state, because updateCurrentState() returns early in it.
    stopDiscovery();

    const auto address = m_pairingDevice.bluetoothAddress();
    if (isPairedDevice(address)) {
        qCInfo(lcBluetooth, "Already paired device found");
        setState(Available);
        // Deferred to the event loop so that the caller gets its "true" before the success signal
        // arrives. With the plug-in as context, the call is dropped if the plug-in is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { emit pairingSucceeded(std::exchange(m_pairingDevice, {})); });
        return true;
    }

    qCInfo(lcBluetooth, "Requesting pairing for %ls", qUtf16Printable(address.toString()));
    // Set before the request goes out, since the outcome handlers ignore anything that arrives
    // outside the Pairing state.
    setState(Pairing);
    m_radio->requestPairing(address, QBluetoothLocalDevice::AuthorizedPaired);
    return true;
}

// A platform without a pairing-status query cannot tell, so every device counts as paired
// there and the connection attempt itself shows whether pairing is needed.
bool BluetoothDiscoveryPlugin::isPairedDevice(const QBluetoothAddress &address) const
{
    if (!m_radio->canQueryPairingStatus()) {
        static bool warned = false;
        // exchange() returns the old value, so the warning is logged once per process and not for
        // each request.
        if (!std::exchange(warned, true)) {
            qCWarning(lcBluetooth,
                      "QBluetoothLocalDevice::pairingStatus() is not implemented, assuming authorized pairing");
        }
        return true;
    }

    // Paired and AuthorizedPaired both count as paired.
    return m_radio->pairingStatus(address) != QBluetoothLocalDevice::Unpaired;
}

// The adapter reports the outcome as a pairing state: only a paired device is a success.
void BluetoothDiscoveryPlugin::onClassicPairingFinished(const QBluetoothAddress &address,
                                                        QBluetoothLocalDevice::Pairing pairing)
{
    // The adapter may also report pairings that were not requested here, so the address has to
    // match the device being paired.
    if (state() != Pairing || lowEnergyController() || address != m_pairingDevice.bluetoothAddress())
        return;

    setState(Available);
    // State and target are reset before either signal is emitted, so a slot may request the next
    // pairing at once without having it overwritten here.
    const auto device = std::exchange(m_pairingDevice, {});

    if (pairing == QBluetoothLocalDevice::Unpaired) {
        qCWarning(lcBluetooth, "pairing with %ls failed: %s", qUtf16Printable(device.id()),
                  ValkornMobile::valueToKey(pairing));
        emit pairingFailed(device);
        return;
    }

    emit pairingSucceeded(device);
}

void BluetoothDiscoveryPlugin::onLocalDeviceError(QBluetoothLocalDevice::Error error)
{
    // The error carries no address; the Pairing state alone ties it to a request. Leaving that
    // state below also makes a late pairingFinished for the same attempt go unheard, so listeners
    // get one outcome.
    if (state() != Pairing || lowEnergyController())
        return;

    const auto device = std::exchange(m_pairingDevice, {});
    qCWarning(lcBluetooth, "pairing with %ls failed: %s", qUtf16Printable(device.id()), ValkornMobile::valueToKey(error));
    setState(Available);
    emit pairingFailed(device);
}

} // namespace ValkornDevices
