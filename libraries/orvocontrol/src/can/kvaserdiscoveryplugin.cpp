/*
 * Looks for CAN channels in timed cycles and reports what it finds as devices. A cycle reads the
 * channels from CANlib, closes the window of devices found since the last batch, reports the
 * interfaces and, where the identification tool is available, queues two runs of it per channel.
 * These run one after another and report units from their JSON answers. A device that stays out of
 * a whole window is lost. Pairing stops the discovery, waits until the tools have ended and then
 * checks that the device's channel still exists. Both paths share the queue, the current tool and
 * the list of stopping tools.
 */
#include "kvaserdiscoveryplugin.h"

#include "canmessage.h"
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "dtsclient.h"
#include "ecuinfo.h"
#include "protocolenums.h"

#include "developerservice.h"
#include "softassert.h"

#include "canlib.h"
#include "kvaser.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QTimer>
#include <QTimerEvent>
#include <QVersionNumber>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <utility>

namespace OrvoControl {

namespace {

Q_LOGGING_CATEGORY(lcKvaser, "valkorn.discovery.kvaser", QtInfoMsg)

using ValkornDevices::DeviceInfo;
using ValkornDevices::ProductAddress;

constexpr int EnumerationPeriodMs = 5000;
constexpr int ReminderPeriodMs = 5000;
constexpr std::chrono::milliseconds RemoteControlMaximumAge{30000};
const QVersionNumber MinimumDriverVersion{8, 27};
const QUrl DriverDownloadPage{QStringLiteral("https://www.kvaser.com/downloads/")};

// Driver file version: four 16-bit words, build in word 1, minor in 2, major in 3.
constexpr int DriverBuildWord = 1;
constexpr int DriverMinorWord = 2;
constexpr int DriverMajorWord = 3;

struct HardwareVariant
{
    // Compared as Latin-1 text, so a new entry has to stay within that character set.
    const char *text;
    DeviceInfo::ControllerType controllerType;
};

// Compared as whole texts; anything else is an unknown controller.
constexpr std::array<HardwareVariant, 4> HardwareVariants{{
    {"ORVO2", DeviceInfo::Orvo2ControlUnit},
    {"ORVO2.5", DeviceInfo::Orvo2p5ControlUnit},
    {"MunicipalEquipment", DeviceInfo::Orvo2p5MunicipalControlUnit},
    {"ORVO3", DeviceInfo::Orvo3ControlUnit},
}};

// The frames only a remote control sends.
const QList<CanMessageFilter> &remoteControlMessages()
{
    static const QList<CanMessageFilter> filters{
        {0x18FFC4CB, 0xFFFFFFFF},
        {0x1F07FF19, 0xFFFFFFFF},
        {0x1F070A19, 0xFFFFFFFF},
    };
    return filters;
}

// T fixes the buffer size passed to CANlib, so it has to match the item: quint64 for the EAN and
// serial number, quint32 for the card type, four 16-bit words for the driver version. On false the
// value must not be used.
template<class T>
bool channelData(int channel, int item, T &value)
{
    return canGetChannelData(channel, item, &value, sizeof value) == canOK;
}

DeviceInfo::ControllerType controllerTypeOf(const QString &hardwareVariant)
{
    for (const auto &variant : HardwareVariants) {
        if (hardwareVariant == QLatin1String(variant.text))
            return variant.controllerType;
    }
    return DeviceInfo::UnknownController;
}

// An unknown controller gets both protocols too; only the Orvo2 unit is limited to diagnostics.
DeviceInfo::ApplicationProtocols controlUnitProtocols(DeviceInfo::ControllerType controllerType)
{
    if (controllerType == DeviceInfo::Orvo2ControlUnit)
        return DeviceInfo::DiagnosticsProtocol;
    return DeviceInfo::DiagnosticsProtocol | DeviceInfo::FirmwareUpdateProtocol;
}

// A member of another type counts as absent.
std::optional<QString> textMember(const QJsonObject &object, const QString &key)
{
    const auto value = object.value(key);
    if (!value.isString())
        return {};
    return value.toString();
}

// Gives UnknownStructure for a missing member, for text and for a number that is not whole: 7
// gives 7, while 7.5 and "7" both count as unknown.
int structureMember(const QJsonObject &object)
{
    const auto value = object.value(QLatin1String("body-type"));
    return value.isDouble() ? value.toInt(DeviceInfo::UnknownStructure) : int(DeviceInfo::UnknownStructure);
}

// The tool's error code is compared with the name of the enumerator, not its number, so renaming
// TimeWindowExceeded would break the match.
QString timeWindowExceededCode()
{
    return QString::fromLatin1(QMetaEnum::fromType<Protocol::ErrorCode::Value>().valueToKey(
            Protocol::ErrorCode::TimeWindowExceeded));
}

// Not the opposite of clientHoldsCanLink: a client connected over Bluetooth is neither idle nor
// holding a CAN link. No client at all counts as idle.
bool clientIsIdle()
{
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return !client || client->state() == DtsClient::StateInitial;
}

// A link over CAN talks on the channels that a cycle would read and identify units on.
bool clientHoldsCanLink()
{
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return client && client->state() != DtsClient::StateInitial
           && client->device().protocol() == DeviceInfo::CanBusProtocol;
}

bool developerModeEnabled()
{
    const auto developer = ValkornMobile::DeveloperService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return developer && developer->developerModeEnabled();
}

// Null when there is no monitor service; the callers then skip the monitor's part of their work.
CanMessageModel *canMonitorModel()
{
    const auto monitor = CanMonitorService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return monitor ? monitor->model() : nullptr;
}

} // namespace

KvaserDiscoveryPlugin::KvaserDiscoveryPlugin(QObject *parent)
    : DiscoveryServicePlugin{parent}
{
    // CANlib has to be initialised before the other calls into it, so this comes ahead of
    // everything else here.
    canInitializeLibrary();
    if (ValkornDts::Kvaser::isAvailable())
        setState(Available);

    // Posted, so that the report reaches the discovery service once it has installed us.
    if (state() == Disabled) {
        QTimer::singleShot(0, this, [this] {
            emit supportedDriverMissing(tr("No supported CAN driver found.\nPlease install now."), DriverDownloadPage);
        });
    }
}

// The tools still listed as stopping are named in the log one last time, since no reminder can
// follow.
KvaserDiscoveryPlugin::~KvaserDiscoveryPlugin()
{
    if (state() == Scanning || state() == Pairing)
        qCWarning(lcKvaser, "Unexpected state while destructing plugin");
    reportStoppingTools();
}

QString KvaserDiscoveryPlugin::shortId() const
{
    return QStringLiteral("Kvaser");
}

bool KvaserDiscoveryPlugin::startDiscovery()
{
    if (state() == Disabled)
        return false;
    if (SOFT_ASSERT_VALUE_TEXT(lcKvaser, state() != Pairing, state(), "state() != Pairing"))
        return false;
    // The field holds a single timer id. A second timer would overwrite it, and the first could no
    // longer be killed.
    if (SOFT_ASSERT(lcKvaser, m_discoveryTimer == 0))
        return false;

    // Only the reminder ends here. Tools that are still stopping stay in the list and leave it
    // through their own signals.
    if (m_stoppingToolsTimer != 0) {
        killTimer(m_stoppingToolsTimer);
        m_stoppingToolsTimer = 0;
    }

    qCInfo(lcKvaser, "Starting device discovery via CAN bus");
    // The timer first fires after a full period, so one cycle is posted at once. It runs from the
    // event loop, when the state is already Scanning.
    QTimer::singleShot(0, this, &KvaserDiscoveryPlugin::enumerateDevices);
    m_discoveryTimer = startTimer(EnumerationPeriodMs, Qt::CoarseTimer);
    setState(Scanning);
    return true;
}

// Returning does not mean that the tools have ended: they are told to stop, and
// verifyAllToolsStopped does the rest once the last one is gone.
void KvaserDiscoveryPlugin::stopDiscovery()
{
    qCInfo(lcKvaser, "Stopping device discovery via CAN bus");
    if (m_discoveryTimer != 0) {
        killTimer(m_discoveryTimer);
        m_discoveryTimer = 0;
    }
    stopTools();
}

bool KvaserDiscoveryPlugin::requestPairing(const DeviceInfo &device)
{
    if (device.protocol() != DeviceInfo::CanBusProtocol)
        return false;

    // State and device have to be set before the stop. With no tool running, stopTools gets
    // through to verifyAllToolsStopped within this call, which reads both, so pairingSucceeded or
    // pairingFailed can be emitted before this method returns true.
    setState(Pairing);
    m_paringDevice = device;
    stopDiscovery();
    return true;
}

QString KvaserDiscoveryPlugin::productIdFromEan(quint64 ean) const
{
    if (ean == SupportedEan)
        return QStringLiteral("LL2");
    if (ean == 0)
        return QStringLiteral("VCI");
    return {};
}

QString KvaserDiscoveryPlugin::productVersion() const
{
    // Major, minor and a letter sit in the three low bytes. For example 0x081B00 gives "8.27", and
    // 0x081B61 gives "8.27a"; a zero low byte adds no letter.
    const auto version = canGetVersionEx(canVERSION_CANLIB32_PRODVER32);
    auto text = QStringLiteral("%1.%2").arg((version >> 16) & 0xFF).arg((version >> 8) & 0xFF);
    if (const auto letter = version & 0xFF)
        text += QChar{letter};
    if (canGetVersionEx(canVERSION_CANLIB32_BETA) != 0)
        text += QStringLiteral(" (%1)").arg(tr("preview"));
    return text;
}

int KvaserDiscoveryPlugin::resolveChannel(const DeviceInfo &device)
{
    const auto expectedAddress = device.productAddress();
    if (SOFT_ASSERT(lcKvaser, !expectedAddress.isNull()))
        return -1;

    int channelCount = 0;
    if (SOFT_ASSERT(lcKvaser, canGetNumberOfChannels(&channelCount) == canOK))
        return -1;

    // A channel that cannot be read is passed over, so one failing interface does not hide those
    // after it. The channel number is part of the comparison: an interface that now sits on
    // another channel is not found under its old address.
    for (int channel = 0; channel < channelCount; ++channel) {
        quint64 ean = 0;
        quint64 serial = 0;
        if (!channelData(channel, canCHANNELDATA_CARD_UPC_NO, ean) || !channelData(channel, canCHANNELDATA_CARD_SERIAL_NO, serial))
            continue;
        if (ProductAddress{ean, serial, channel} == expectedAddress)
            return channel;
    }
    return -1;
}

void KvaserDiscoveryPlugin::timerEvent(QTimerEvent *event)
{
    // Both timer fields hold 0 while their timer is stopped, so an id of 0 would match a stopped
    // timer below.
    if (SOFT_ASSERT(lcKvaser, event->timerId() != 0))
        return;
    if (event->timerId() == m_discoveryTimer)
        enumerateDevices();
    else if (event->timerId() == m_stoppingToolsTimer)
        reportStoppingTools();
    else
        QObject::timerEvent(event);
}

void KvaserDiscoveryPlugin::enumerateDevices()
{
    // The client's link owns CANlib while it is connected over CAN: a cycle would talk over
    // it.
    if (clientHoldsCanLink())
        return;

    // Reloading CANlib ends every handle of the process, and the client's tester opens the
    // CAN layer whatever its link: only an idle client lets the library reload. Beside a
    // truck connected over Bluetooth, a serial cable or in demo mode the channels are counted
    // as last loaded, so that the CAN monitor still finds its interfaces.
    if (clientIsIdle() && canUnloadLibrary() == canOK)
        canInitializeLibrary();

    QVector<int> foundChannels;
    int channelCount = 0;
    // A failed count leaves the list of found channels empty, which has the same effect as having
    // no interface plugged in.
    const bool counted = canGetNumberOfChannels(&channelCount) == canOK;
    for (int channel = 0; counted && channel < channelCount; ++channel) {
        quint32 cardType = 0;
        quint64 serial = 0;
        quint64 ean = 0;
        std::array<quint16, 4> driver{};
        // All four values are needed. If one cannot be read, the channel counts as not found in
        // this cycle.
        if (!channelData(channel, canCHANNELDATA_CARD_TYPE, cardType) || !channelData(channel, canCHANNELDATA_CARD_SERIAL_NO, serial)
            || !channelData(channel, canCHANNELDATA_CARD_UPC_NO, ean)
            || !channelData(channel, canCHANNELDATA_DRIVER_FILE_VERSION, driver)) {
            continue;
        }

        // The words arrive with the major number last and are turned round here. 8.26.5 is below
        // the minimum of 8.27, while 8.27.0 is not.
        const QVersionNumber driverVersion{driver[DriverMajorWord], driver[DriverMinorWord], driver[DriverBuildWord]};
        // Checked before the channel is accepted or refused, so an interface that is not supported
        // can trigger the report as well. The flag is never cleared, which limits the report to
        // one per plugin.
        if (driverVersion < MinimumDriverVersion && !m_outdatedDriverReported) {
            emit supportedDriverMissing(tr("Outdated CAN driver found.\nPlease upgrade as soon as possible."),
                                        DriverDownloadPage);
        }
        if (driverVersion < MinimumDriverVersion)
            m_outdatedDriverReported = true;

        // Virtual channels count only in developer mode. The mode is read again for each channel,
        // so switching it off lets them drop out through the normal loss of devices.
        const bool accepted = ean == SupportedEan || (cardType == canHWTYPE_VIRTUAL && developerModeEnabled());
        if (!accepted)
            continue;

        // Replaces the address when another interface has taken over the channel number. Entries
        // are not removed when a channel disappears, which is why reportInterfaces also needs the
        // list of channels found in this cycle.
        m_watchedChannels.insert(channel, ProductAddress{ean, serial, channel});
        foundChannels.append(channel);
        if (const auto model = canMonitorModel())
            model->addWatchedChannel(channel);
    }

    // While a batch of inquiries is still queued, the units behind the channels are not
    // all known yet: the next batch, and with it the next look at what is gone, waits.
    if (!m_pendingInqueries.isEmpty())
        return;

    // The window has to close before the interfaces are reported. The other way round they would
    // count towards the old window, and the new one would start without them.
    closeDeviceWindow();
    reportInterfaces(foundChannels);
    runNextInquery();
}

// Only the channels found in this cycle are reported: an interface that was unplugged, or
// whose channel now belongs to another interface, is lost with the units behind it.
void KvaserDiscoveryPlugin::reportInterfaces(const QVector<int> &channels)
{
    const bool identify = Tools::EcuInfo::isAvailable();
    // The map is sorted by channel, so the inquiries are queued in ascending channel order.
    for (auto it = m_watchedChannels.cbegin(); it != m_watchedChannels.cend(); ++it) {
        const int channel = it.key();
        if (!channels.contains(channel))
            continue;
        const auto &address = it.value();

        // Stays empty when the details cannot be read; the interface is reported all the same.
        QString name;
        quint32 cardType = 0;
        if (channelData(channel, canCHANNELDATA_CARD_TYPE, cardType)) {
            quint32 cardNumber = 0;
            quint32 channelOnCard = 0;
            if (cardType != canHWTYPE_VIRTUAL) {
                name = tr("USB interface (S/N: %1)").arg(address.sn);
            } else if (channelData(channel, canCHANNELDATA_CARD_NUMBER, cardNumber)
                       && channelData(channel, canCHANNELDATA_CHAN_NO_ON_CARD, channelOnCard)) {
                // CANlib counts cards and their channels from zero, the display from one: card 0
                // with channel 1 is shown as "Virtual interface 1, channel 2".
                name = tr("Virtual interface %1, channel %2").arg(cardNumber + 1).arg(channelOnCard + 1);
            }
        }

        reportDevice(DeviceInfo::forCanChannel(address, DeviceInfo::UnknownController, DeviceInfo::CanViewerProtocol,
                                               DeviceInfo::CanInterface, DeviceInfo::KvaserVendor, {}, name, {}));
        // Only queues the two inquiries of this channel; with three channels the queue grows by
        // six. The caller starts the first one after all interfaces are reported.
        if (identify)
            m_pendingInqueries += runEcuInfo(channel);
    }
}

// Compares the window that ends with the one before it, so a loss shows one window late. With
// cycles at 5, 10 and 15 seconds and no inquiries waiting, an interface unplugged at 7 seconds was
// still reported at 5, is missing from the window opened at 10, and is reported lost at 15.
void KvaserDiscoveryPlugin::closeDeviceWindow()
{
    for (const auto &device : std::as_const(m_knownDevices)) {
        if (!m_foundDevices.contains(device))
            emit deviceLost(device);
    }
    m_knownDevices = m_foundDevices;
    m_foundDevices.clear();
}

void KvaserDiscoveryPlugin::reportDevice(const DeviceInfo &device)
{
    // Dropped before it enters the window, so such a device is neither discovered nor lost.
    if (!device.isValid() || device.structureId() == DeviceInfo::UnknownStructure)
        return;
    // Device equality leaves out what the vehicle list shows (plate, equipment number,
    // firmware version): a unit rewritten, updated or swapped for one of its type is the
    // same device, but its row has to show the new values.
    const auto sameAsShown = [&device](const DeviceInfo &other) {
        return other == device && other.name() == device.name() && other.deviceName() == device.deviceName()
               && other.equipmentNumber() == device.equipmentNumber()
               && other.firmwareVersion() == device.firmwareVersion();
    };
    // Already reported in this window, as happens when the quick and the full inquiry find the
    // same unit. Only a change in what is shown replaces the entry and is announced again.
    const auto found = std::find(m_foundDevices.begin(), m_foundDevices.end(), device);
    if (found != m_foundDevices.end()) {
        if (sameAsShown(*found))
            return;
        *found = device;
        emit deviceDiscovered(device);
        return;
    }
    // New in this window but perhaps known from the last one. It is recorded either way, or the
    // next close would call it lost; the signal is sent only if it is unknown or looks different.
    m_foundDevices.append(device);
    const auto known = std::find(m_knownDevices.cbegin(), m_knownDevices.cend(), device);
    if (known == m_knownDevices.cend() || !sameAsShown(*known))
        emit deviceDiscovered(device);
}

// Prepares two tools without starting them. The quick one asks only for the control unit and the
// remote control, so that these show up early; the full one asks for everything and adds the
// safety monitors. Each callback reports its findings, releases its own tool and moves the queue
// on.
QVector<KvaserDiscoveryPlugin::Inquery> KvaserDiscoveryPlugin::runEcuInfo(int channel)
{
    const auto quickInquery = new Tools::EcuInfo{channel, this};
    const auto fullInquery = new Tools::EcuInfo{channel, this};

    const auto quick = [this, channel, quickInquery](const QJsonObject &deviceInfo) {
        identifyControlUnit(channel, deviceInfo);
        identifyRemoteControl(channel, deviceInfo);
        // Deleted later, not at once, because the tool may still be on the call stack while it
        // runs this callback.
        quickInquery->deleteLater();
        runNextInquery();
    };
    const auto full = [this, channel, fullInquery](const QJsonObject &deviceInfo) {
        identifyControlUnit(channel, deviceInfo);
        identifyRemoteControl(channel, deviceInfo);
        identifySafetyMonitor(DeviceInfo::SafetyMonitorA, DeviceInfo::Orvo3SafetyMonitorA, channel,
                              deviceInfo.value(QLatin1String("safety-monitor-a")).toObject());
        identifySafetyMonitor(DeviceInfo::SafetyMonitorB, DeviceInfo::Orvo3SafetyMonitorB, channel,
                              deviceInfo.value(QLatin1String("safety-monitor-b")).toObject());
        fullInquery->deleteLater();
        runNextInquery();
    };

    return {
            {quickInquery,
             [quickInquery, quick] {
                 quickInquery->identifyDevice(Tools::EcuInfo::OrvoControlUnit | Tools::EcuInfo::RemoteControl, quick);
             }},
            {fullInquery, [fullInquery, full] { fullInquery->identifyDevice(Tools::EcuInfo::All, full); }},
    };
}

// One tool at a time: two tools on one channel would talk over each other, and every
// running tool is the one in m_currentInqueryTool, which a stop then finds.
void KvaserDiscoveryPlugin::runNextInquery()
{
    if (m_pendingInqueries.isEmpty())
        return;
    if (m_currentInqueryTool && m_currentInqueryTool->isRunning())
        return;

    // Taken off the queue before it starts, so an empty queue means that every inquiry has been
    // started, not that the last one has finished.
    const auto inquery = m_pendingInqueries.takeFirst();
    m_currentInqueryTool = inquery.tool;
    // The run function holds the plain pointer, so the guarded one has to be checked before it is
    // called.
    if (!inquery.tool)
        return;
    inquery.run();
    qCDebug(lcKvaser, "Running external tool: %ls (%ls)", qUtf16Printable(inquery.tool->name()),
            qUtf16Printable(inquery.tool->arguments().join(QLatin1Char(' '))));
}

// Tries three cases in turn: a unit with structure, equipment number and plate; a unit in its
// bootloader, which needs no such texts; and a unit that refused with a time window error.
// Anything else reports nothing.
void KvaserDiscoveryPlugin::identifyControlUnit(int channel, const QJsonObject &deviceInfo)
{
    qCDebug(lcKvaser, "identifying control unit");
    const auto ecu = deviceInfo.value(QLatin1String("ecu")).toObject();
    const int structureId = structureMember(ecu);
    const auto controllerType = controllerTypeOf(textMember(ecu, QStringLiteral("hardware-variant")).value_or(QString{}));
    const auto firmwareVersion = textMember(ecu, QStringLiteral("firmware-version")).value_or(QString{});
    const auto licensePlate = textMember(ecu, QStringLiteral("license-plate"));
    const auto equipmentId = textMember(ecu, QStringLiteral("equipment-id"));

    if (structureId != DeviceInfo::UnknownStructure) {
        // Both members have to be present as text, but they may be empty: a unit with a blank
        // plate is still reported here.
        if (equipmentId && licensePlate) {
            qCDebug(lcKvaser, "control unit found: %ls", qUtf16Printable(*equipmentId));
            reportUnit(channel, controllerType, controlUnitProtocols(controllerType), structureId, *equipmentId,
                       *licensePlate, firmwareVersion);
            return;
        }
        if (structureId == DeviceInfo::BootLoadingControlUnit) {
            qCDebug(lcKvaser, "control unit found: boot loading");
            reportUnit(channel, controllerType, DeviceInfo::DiagnosticsProtocol | DeviceInfo::FirmwareUpdateProtocol,
                       DeviceInfo::BootLoadingControlUnit);
            return;
        }
    }

    const auto error = ecu.value(QLatin1String("error")).toObject();
    // A missing code is an empty optional, which never equals a text, so an answer without an
    // error does not match.
    if (textMember(error, QStringLiteral("code")) == timeWindowExceededCode()) {
        qCDebug(lcKvaser, "control unit found: time window exceeded");
        reportUnit(channel, controllerType, controlUnitProtocols(controllerType), DeviceInfo::TimeLockedStructure);
    }
}

void KvaserDiscoveryPlugin::identifyRemoteControl(int channel, const QJsonObject &deviceInfo)
{
    qCDebug(lcKvaser, "identifying remote control");
    const int structureId = structureMember(deviceInfo.value(QLatin1String("fss")).toObject());
    const auto model = canMonitorModel();
    // Recent frames in the CAN monitor come first and need no answer from the tool. A remote
    // control heard within the last 30 seconds is reported as running, even if the tool's answer
    // says that it is boot loading.
    if (model && model->findMessage(channel, remoteControlMessages(), RemoteControlMaximumAge)) {
        qCDebug(lcKvaser, "remote control found");
        reportUnit(channel, DeviceInfo::Orvo3RemoteControl, DeviceInfo::FirmwareUpdateProtocol, DeviceInfo::RemoteControl);
        return;
    }
    if (structureId == DeviceInfo::BootLoadingRemoteControl) {
        qCDebug(lcKvaser, "remote control found: boot loading");
        reportUnit(channel, DeviceInfo::Orvo3RemoteControl, DeviceInfo::FirmwareUpdateProtocol,
                   DeviceInfo::BootLoadingRemoteControl);
    }
}

void KvaserDiscoveryPlugin::identifySafetyMonitor(DeviceInfo::StructureId structureId,
                                                  DeviceInfo::ControllerType controllerType, int channel,
                                                  const QJsonObject &controller)
{
    // A missing member also arrives as an empty object, so a controller without this safety
    // monitor ends here.
    if (controller.isEmpty())
        return;
    const auto firmwareVersion = textMember(controller, QStringLiteral("firmware-version")).value_or(QString{});
    const auto waiting = textMember(controller, QStringLiteral("state")) == QLatin1String("waiting");
    // There is no equipment number to pass. The name field carries the waiting status instead, and
    // since reportDevice compares names, entering or leaving that state announces the monitor
    // again.
    reportUnit(channel, controllerType, DeviceInfo::FirmwareUpdateProtocol, structureId, {},
               waiting ? tr("Waiting for firmware update") : QString{}, firmwareVersion);
}

// The address comes from the channel map filled by enumerateDevices, so the channel has to be one
// that was accepted there.
void KvaserDiscoveryPlugin::reportUnit(int channel, DeviceInfo::ControllerType controllerType,
                                       DeviceInfo::ApplicationProtocols protocols, int structureId,
                                       const QString &equipmentNumber, const QString &name,
                                       const QString &firmwareVersion)
{
    reportDevice(DeviceInfo::forCanChannel(m_watchedChannels.value(channel), controllerType, protocols, structureId,
                                           DeviceInfo::KvaserVendor, equipmentNumber, name, firmwareVersion));
}

// Collects first and kills afterwards: the signals that mark a tool's end have to be connected
// before it is told to stop, or that end could be missed.
void KvaserDiscoveryPlugin::stopTools()
{
    // Emptying the queue also keeps the callback of a tool that is just finishing from starting
    // the next one. Inquiries that have not started are not running, so collectTool does not wait
    // for them.
    while (!m_pendingInqueries.isEmpty())
        collectTool(m_pendingInqueries.takeFirst().tool);
    collectTool(m_currentInqueryTool);
    // Whatever else of ours still runs is waited for as well, so that a pairing never
    // begins beside a tool on the bus.
    for (const auto tool : findChildren<Tools::ExternalTool *>(QString{}, Qt::FindDirectChildrenOnly)) {
        if (tool != m_currentInqueryTool && !m_stoppingTools.contains(tool))
            collectTool(tool);
    }

    if (m_stoppingToolsTimer == 0)
        m_stoppingToolsTimer = startTimer(ReminderPeriodMs, Qt::VeryCoarseTimer);
    for (const auto &tool : std::as_const(m_stoppingTools)) {
        if (tool)
            tool->kill();
    }
    // With nothing left to wait for, no signal would come to complete the stop, so the check is
    // made here directly. It also ends the reminder started above.
    verifyAllToolsStopped();
}

// Adds a running tool to the list of those being waited for; null and tools that are not running
// are ignored. The list holds guarded pointers, so a deleted tool turns into a null entry instead
// of a dangling one.
void KvaserDiscoveryPlugin::collectTool(Tools::ExternalTool *tool)
{
    if (!tool || !tool->isRunning())
        return;
    QPointer<Tools::ExternalTool> stopping{tool};
    connect(tool, &Tools::ExternalTool::finished, this, [this, stopping] {
        m_stoppingTools.removeOne(stopping);
        verifyAllToolsStopped();
    });
    // A tool destroyed without its end being seen must not hold the pairing up either.
    connect(tool, &QObject::destroyed, this, [this] {
        // Qt clears guarded pointers before it emits destroyed, so the entry can only be found as
        // null here, not by its old address.
        m_stoppingTools.removeAll(nullptr);
        verifyAllToolsStopped();
    });
    m_stoppingTools.append(stopping);
}

// Called directly after a stop and again whenever a tool ends. It returns while tools remain;
// after that it ends the reminder and, only if a pairing was requested, settles it.
void KvaserDiscoveryPlugin::verifyAllToolsStopped()
{
    m_stoppingTools.removeAll(nullptr);
    if (!m_stoppingTools.isEmpty())
        return;
    if (m_stoppingToolsTimer != 0) {
        killTimer(m_stoppingToolsTimer);
        m_stoppingToolsTimer = 0;
    }
    if (state() != Pairing)
        return;

    // Device and state are reset before the signals go out, so a slot that starts a new discovery
    // or pairing finds the plugin ready, and its values are not overwritten afterwards.
    const auto device = std::exchange(m_paringDevice, DeviceInfo{});
    setState(Available);
    // The interface may have gone while the tools stopped: a device that no channel
    // carries any more cannot be connected to.
    if (resolveChannel(device) < 0) {
        qCWarning(lcKvaser, "Pairing failed: no CAN channel carries %ls", qUtf16Printable(device.id()));
        emit pairingFailed(device);
        return;
    }
    emit pairingSucceeded(device);
}

// Runs at each reminder and from the destructor; silent when no listed tool is alive.
void KvaserDiscoveryPlugin::reportStoppingTools()
{
    QStringList names;
    for (const auto &tool : std::as_const(m_stoppingTools)) {
        if (tool)
            names << tool->name();
    }
    if (!names.isEmpty())
        qCWarning(lcKvaser, "Still waiting for external tools to finish: %ls", qUtf16Printable(names.join(QStringLiteral(", "))));
}

} // namespace OrvoControl
