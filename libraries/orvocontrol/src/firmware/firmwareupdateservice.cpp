/*
 * Runs the life cycle of a firmware update on the GUI side: it opens a diagnostic session to a
 * unit, checks an image against that unit, hands it to the serial, flashing-tool or safety-monitor
 * path, and turns the outcome into state, progress and error signals. setState and reportError are
 * the funnel through which the paths here publish what happened. closeSession drops the session,
 * the loader and the bootloader exchange together and raises m_generation, so that work queued for
 * an earlier connection finds itself outdated. Before a CAN unit is touched, runWhenBusWatched
 * waits until the channel has been heard long enough for identifyConflictingDevices to judge it.
 */
#include "firmwareupdateservice.h"

#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "diagnosticsession.h"
#include "dtsclient.h"
#include "firmwarelistmodel.h"
#include "firmwareloader.h"
#include "safetyflasher.h"

#include "discoveryservice.h"
#include "metaenum.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QThread>

#include <algorithm>

// The header declares this instantiation extern, so its definition has to be emitted in exactly
// one source file, which is here; without it the users of the header would fail to link.
template class ValkornMobile::Service<OrvoControl::FirmwareUpdateService>;

namespace OrvoControl {

using ValkornDevices::DeviceInfo;

namespace {

Q_LOGGING_CATEGORY(lcUpdateService, "valkorn.firmware.updateservice", QtInfoMsg)

constexpr std::chrono::milliseconds ConflictLookBack{15000};
// A killed tool ends at once; this only bounds how long closing waits before saying so.
constexpr unsigned long ShutdownWait = 5000;

// The returned text is static data of the meta object and needs no freeing. A value that is no
// enumerator would yield a null pointer.
const char *stateName(FirmwareUpdateService::State state)
{
    return QMetaEnum::fromType<FirmwareUpdateService::State>().valueToKey(state);
}

// The frames that tell another device is active on the channel.
const CanMessageFilter CanControlFilter{0x1F0701AA, 0xFFFFFFFF};
const CanMessageFilter RemoteControlFilter{0x1F070019, 0x00FF0000};
const CanMessageFilter ControlUnitFilter{0x18FFC5C0, 0x00FF00FF};
const CanMessageFilter ControlUnitLegacyFilter{0x00FF1221, 0xFFFFFFFF};
const CanMessageFilter FromRemoteControlFilter{0x1F070019, 0x000000FF};

// Keeps bits 16 to 23 and bits 0 to 7. For 0x1F280C07 that leaves 0x00280007, so an identifier
// differing only in its top byte or in bits 8 to 15 still compares equal.
constexpr quint32 MiddleAndLowBytes = 0x00FF00FF;

bool maskedEqual(quint32 id, quint32 other)
{
    return (id & MiddleAndLowBytes) == (other & MiddleAndLowBytes);
}

// Identifiers of our own and of the bootloaders, common to both lists.
bool isOwnTraffic(quint32 id)
{
    // The first test compares the whole identifier, the masked ones ignore two bytes, and the last
    // looks at the low byte alone: 0x1F070028 passes because it ends in 0x28.
    return id == 0x7E0 || maskedEqual(id, 0x1F280C07) || maskedEqual(id, 0x1F280C19) || maskedEqual(id, 0x1E08012A)
            || maskedEqual(id, 0x1E09012A) || (id & 0xFF) == 0x28;
}

bool isExpectedBesideControlUnit(quint32 id)
{
    return isOwnTraffic(id) || id == 0x18FFC4CC || id == 0x1F190A07 || maskedEqual(id, 0x1F190507);
}

// The last test accepts an identifier by bits 16 to 23: 0x1F070019 shifted right by 16 is 0x1F07,
// whose low byte is 0x07. The two lists are not interchangeable: 0x18FFC4CC is accepted beside a
// control unit but not beside the remote control.
bool isExpectedBesideRemoteControl(quint32 id)
{
    return isOwnTraffic(id) || id == 0x18FFCAC9 || id == 0x18FFC4CB || id == 0x1F07FF19 || id == 0x1F070A19
            || ((id >> 16) & 0xFF) == 0x07;
}

// Null when the monitor service is not there. Both callers then go on without the check:
// runWhenBusWatched runs its function at once, and identifyConflictingDevices finds no conflict.
CanMessageModel *canMessageModel()
{
    const auto service = CanMonitorService::get(ValkornMobile::ServiceBase::CheckForDestruction);
    return service ? service->model() : nullptr;
}

} // namespace

FirmwareUpdateService::FirmwareUpdateService(QObject *parent)
    : QObject{parent}
    , m_firmwareListModel{new FirmwareListModel{this}}
{
    qRegisterMetaType<State>();
    m_firmwareListModel->setObjectName(QStringLiteral("firmwareUpdateService"));
    m_timeout.setSingleShot(true);
    if (const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction))
        connect(client, &DtsClient::diagnosticsProtocolChanged, this, &FirmwareUpdateService::onDiagnosticsProtocolChanged);
    connect(m_firmwareListModel, &FirmwareListModel::latestRevisionsFound, this,
            &FirmwareUpdateService::onLatestRevisionsFound);
    connect(&m_timeout, &QTimer::timeout, this, &FirmwareUpdateService::onTimeout);
}

FirmwareUpdateService::~FirmwareUpdateService()
{
    // The program is closing: a running step's tool could hold the worker up to its time
    // limit, so it is ended now; the unit stays in its bootloader.
    if (stopExternalSteps())
        qCWarning(lcUpdateService, "Firmware update interrupted: the program is closing, the running tool was ended");
    // The thread must not outlive its object.
    for (const auto thread : findChildren<QThread *>(QString{}, Qt::FindDirectChildrenOnly)) {
        // The threads are children of this object, and ~QObject would delete them after this body;
        // destroying a QThread that still runs aborts the program. The first wait is bounded so
        // that the delay can be logged, the second has no limit.
        if (thread->wait(ShutdownWait))
            continue;
        qCWarning(lcUpdateService, "still waiting for the firmware update's tool to end");
        thread->wait();
    }
}

DeviceInfo FirmwareUpdateService::deviceInfo() const
{
    return m_session ? m_session->deviceInfo() : DeviceInfo{};
}

// Becomes empty as soon as closeSession clears m_session, although the session object itself is
// deleted later. Callers therefore compare the id before and after to decide whether to emit
// deviceIdChanged.
QString FirmwareUpdateService::deviceId() const
{
    return m_session ? m_session->deviceInfo().id() : QString{};
}

// Setting the current state again does nothing, so consecutive steps that share a state keep their
// progress and m_previousState. On a real change the progress returns to 0 before the new state is
// stored; a listener of progressChanged(0) still reads the old state, a listener of stateChanged
// already sees cleared progress.
void FirmwareUpdateService::setState(State state)
{
    if (state == m_state)
        return;
    qCDebug(lcUpdateService, "State changed: %s", stateName(state));
    setProgressInterval(std::chrono::milliseconds{0});
    if (m_progress > 0) {
        m_progress = 0;
        emit progressChanged(0);
    }
    m_previousState = m_state;
    m_state = state;
    emit stateChanged(state);
}

// An empty text only clears the message and stops the timeout; the state stays as it is. Any other
// text ends the bootloader exchange and moves to Error. The default argument captures the caller's
// location, so the log names the place that reported the error, not this method.
void FirmwareUpdateService::reportError(const QString &errorString, const ValkornMobile::SourceLocation &location)
{
    if (errorString != m_errorString) {
        m_errorString = errorString;
        emit errorStringChanged(errorString);
    }
    if (errorString.isEmpty()) {
        m_timeout.stop();
        return;
    }
    endBootloaderExchange();
    QMessageLogger{location.fileName(), static_cast<int>(location.line()), location.functionName(),
                   lcUpdateService().categoryName()}
            .warning("Error: %ls", qUtf16Printable(errorString));
    setState(Error);
    // Emitted for each non-empty report, even when the text equals the previous one and
    // errorStringChanged stayed silent.
    emit errorOccured(errorString);
}

void FirmwareUpdateService::reportProgress(double progress)
{
    // qFuzzyCompare compares relatively and is of no use when one value is 0. Adding 1 to both
    // sides keeps the comparison meaningful at the start of a step.
    if (qFuzzyCompare(1 + progress, 1 + m_progress))
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void FirmwareUpdateService::setProgressInterval(std::chrono::milliseconds interval)
{
    if (interval == m_progressInterval)
        return;
    m_progressInterval = interval;
    emit progressIntervalChanged(int(interval.count()));
}

void FirmwareUpdateService::connectToDevice(const DeviceInfo &device)
{
    // SOFT_ASSERT is used as true when its condition does not hold, so these guards read "if
    // violated, return".
    if (SOFT_ASSERT(lcUpdateService, device.isValid()))
        return;
    qCInfo(lcUpdateService, "Connecting to %ls", qUtf16Printable(device.id()));

    // Ends an update that still runs and leaves the service Disconnected with no session. The id
    // read next is therefore that of the closed state, whose change has already been signalled.
    disconnectFromDevice();
    const auto oldId = deviceId();
    setState(Connecting);
    reportError({});

    const auto session = new DiagnosticSession{this};
    m_session = session;
    // The handlers are connected before the session is told to connect, since a failure may be
    // reported from within that call.
    ++m_generation;
    connect(session, &DiagnosticSession::connected, this, &FirmwareUpdateService::onConnected);
    connect(session, &DiagnosticSession::disconnected, this, [this, id = device.id()] {
        qCDebug(lcUpdateService, "disconnected %ls", qUtf16Printable(id));
        // Asked before the state changes, because isUpdateRunning judges by the current state. A
        // link lost in mid-update must end as an error, not as a plain disconnect.
        if (isUpdateRunning()) {
            reportInterruptedUpdate(tr("the connection was closed"));
            return;
        }
        setState(Disconnected);
    });
    connect(session, &DiagnosticSession::errorOccurred, this, [this](const QString &text) {
        // A dying link may report more than once: the first report is the one that tells why.
        if (m_state == Error) {
            qCInfo(lcUpdateService, "session error after an error: %ls", qUtf16Printable(text));
            return;
        }
        if (isUpdateRunning())
            reportInterruptedUpdate(text);
        else
            reportError(text);
    });

    // Must follow disconnectFromDevice: closeSession sets this flag when it closes a session in
    // state Connected, and the new connection would inherit it.
    m_cancelled = false;
    session->connectToDevice(device, DeviceInfo::FirmwareUpdateProtocol);
    // A serial port may have failed within the call and been closed since.
    if (const auto newId = deviceId(); newId != oldId)
        emit deviceIdChanged(newId);
}

void FirmwareUpdateService::onConnected()
{
    // A late signal that finds the service in another state is reported as an error instead of
    // restarting the exchange.
    if (m_state != Connecting && m_state != Connected) {
        reportError(tr("Not connected"));
        return;
    }
    if (!m_session)
        return;
    // A session with a QIODevice takes the serial path. Bytes left from earlier are dropped and no
    // command counts as pending, so that they cannot be taken for the answer to the first command.
    // The unique connection keeps onReadyRead from running twice per signal if connected arrives
    // again.
    if (const auto device = m_session->device()) {
        device->readAll();
        m_pendingCommand = -1;
        connect(device, &QIODevice::readyRead, this, &FirmwareUpdateService::onReadyRead, Qt::UniqueConnection);
        sendCommand(0x7F, std::chrono::milliseconds{5000});
        return;
    }
    // A CAN unit has no byte stream to synchronise here, so the established session alone is
    // enough for Connected.
    if (m_session->deviceInfo().protocol() == DeviceInfo::CanBusProtocol) {
        if (const auto discovery = ValkornDevices::DiscoveryService::get(ValkornMobile::ServiceBase::CheckForDestruction))
            discovery->updateLastTimeConnected(m_session->deviceInfo());
        setState(Connected);
        return;
    }
    qCWarning(lcUpdateService, "Unsupported device for firmware update");
}

namespace {

// By the flasher's own account: its tool may take a moment to exit after it has told the
// outcome.
bool isProgramming(const Tools::SafetyFlasher *flasher)
{
    const auto state = flasher->state();
    return state != Tools::SafetyFlasher::Idle && state != Tools::SafetyFlasher::Succeded
            && state != Tools::SafetyFlasher::Failed;
}

} // namespace

bool FirmwareUpdateService::isUpdateRunning() const
{
    // The range test depends on the numeric order of State, from UnlockingMemory (4) to Restarting
    // (8); a new enumerator must respect it. m_steps covers the tool runs shown as Connecting.
    // While a modification only waits for the bus watch, neither applies and the update does not
    // count as running.
    if (m_steps || (m_state >= UnlockingMemory && m_state <= Restarting))
        return true;
    const auto flashers = findChildren<Tools::SafetyFlasher *>(QString{}, Qt::FindDirectChildrenOnly);
    return std::any_of(flashers.begin(), flashers.end(), isProgramming);
}

// Whatever still runs of the update is ended, so that nothing of it can go on beside the
// next connection; the link is given up, the unit is connected anew for the next attempt.
void FirmwareUpdateService::reportInterruptedUpdate(const QString &reason)
{
    // m_steps stays set until the worker thread has finished, so refuseSecondUpdate goes on
    // refusing while the killed tool is still ending.
    stopExternalSteps();
    for (const auto flasher : findChildren<Tools::SafetyFlasher *>(QString{}, Qt::FindDirectChildrenOnly)) {
        if (!isProgramming(flasher))
            continue;
        // Disconnected first, so that whatever the flasher signals because of the kill does not
        // reach the service as a second failure.
        flasher->disconnect(this);
        flasher->kill();
    }
    const auto oldId = deviceId();
    closeSession();
    reportError(tr("The firmware update was interrupted (%1). The unit stays in its bootloader: please connect "
                   "again and repeat the update.")
                        .arg(reason));
    // Compared last, so that listeners of deviceIdChanged already find the Error state and the
    // message in place.
    if (deviceId() != oldId)
        emit deviceIdChanged(deviceId());
}

void FirmwareUpdateService::closeSession()
{
    if (m_session) {
        if (m_state == Connected)
            m_cancelled = true;
        // The session's signals are cut before it is closed; otherwise its disconnected signal
        // would re-enter the handlers of connectToDevice. Deletion is deferred because this method
        // can run from within one of the session's own signals.
        m_session->disconnect(this);
        m_session->disconnectFromDevice();
        m_session->deleteLater();
        m_session = nullptr;
    }
    // Outdates a waiting conflict check and the results a step worker has queued, as both compare
    // the generation they captured with this one.
    ++m_generation;
    endBootloaderExchange();
    // An image still being parsed belongs to the closed session.
    if (m_loader) {
        m_loader->disconnect(this);
        m_loader->deleteLater();
        m_loader = nullptr;
    }
}

void FirmwareUpdateService::disconnectFromDevice()
{
    // reportInterruptedUpdate closes the session and signals the id itself. The id read afterwards
    // is already empty, so the signal is not repeated below. The state then goes from Error on to
    // Disconnected, while the error text remains.
    if (isUpdateRunning())
        reportInterruptedUpdate(tr("disconnected during the update"));
    const auto oldId = deviceId();
    closeSession();
    setState(Disconnected);
    if (deviceId() != oldId)
        emit deviceIdChanged(deviceId());
}

// Leaves the Error state by way of the state before it. A failure in WritingMemory (6) on an open
// session returns to Connected, one in Connecting (2) to Disconnected. While the client speaks
// Orvo3 the result is Disconnected in any case.
void FirmwareUpdateService::reset()
{
    reportError({});
    endBootloaderExchange();
    const auto client = DtsClient::get(ValkornMobile::ServiceBase::CheckForDestruction);
    const auto onOrvo3 = client && client->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo3;
    // Without a session (an interrupted update gave it up) there is nothing to write to.
    setState(m_session && m_previousState > Connecting && !onOrvo3 ? Connected : Disconnected);
}

void FirmwareUpdateService::writeFirmware(const QByteArray &data)
{
    if (SOFT_ASSERT(lcUpdateService, !data.isEmpty()))
        return;
    const auto device = deviceInfo();
    if (SOFT_ASSERT(lcUpdateService, device.isValid()))
        return;
    // The QByteArray on the right makes the comparison one of text; two plain character pointers
    // would be compared by address.
    if (SOFT_ASSERT_COMPARE_TEXT(lcUpdateService, stateName(m_state), ==, QByteArray{stateName(Connected)},
                                 "state() == Connected"))
        return;
    if (SOFT_ASSERT(lcUpdateService, device.applicationProtocols().testFlag(DeviceInfo::FirmwareUpdateProtocol)))
        return;

    // The type of the connected unit alone selects the path: serial bootloader, flashing tool or
    // safety monitors.
    switch (device.controllerType()) {
    case DeviceInfo::Orvo2ControlUnit:
        // The state only leaves Connected once the image is parsed.
        if (m_loader) {
            // Only logged: reportError would move the state to Error and disturb the write that is
            // under way.
            qCWarning(lcUpdateService, "A firmware write is already under way; ignoring another one");
            return;
        }
        createFirmwareLoaderOrvo2(EraseMemory)->loadFromData(data);
        return;
    case DeviceInfo::Orvo3ControlUnit:
    case DeviceInfo::Orvo3RemoteControl:
    case DeviceInfo::Orvo2p5ControlUnit:
    case DeviceInfo::Orvo2p5MunicipalControlUnit:
        writeFirmwareOrvo3(data);
        return;
    case DeviceInfo::Orvo3SafetyMonitorA:
    case DeviceInfo::Orvo3SafetyMonitorB:
        writeFirmwareOrvo3Safety(data);
        return;
    default:
        reportError(tr("Could not write firmware for unsupported hardware"));
    }
}

void FirmwareUpdateService::writeListedFirmware(int row)
{
    const auto device = deviceInfo();
    const auto target = m_firmwareListModel->firmwareTarget(row);
    // Only a known mismatch is refused here. A row without a known target passes on, and an
    // invalid device is caught by writeFirmware's own guard.
    if (device.isValid() && target != DeviceInfo::UnknownController && target != device.controllerType()) {
        qCWarning(lcUpdateService, "Refusing firmware for a unit of type %s on a unit of type %s",
                  ValkornMobile::valueToText(target).constData(),
                  ValkornMobile::valueToText(device.controllerType()).constData());
        reportError(tr("The chosen firmware is for another kind of unit than the one connected. Nothing was changed "
                       "on the unit."));
        return;
    }
    writeFirmware(m_firmwareListModel->firmwareData(row));
}

// Has an effect only in Connected; once a write has moved the state on, the call does nothing.
void FirmwareUpdateService::cancelCurrentTask()
{
    if (m_state == Connected)
        m_cancelled = true;
}

void FirmwareUpdateService::onLatestRevisionsFound(const QVariantMap &revisions)
{
    auto changed = false;
    for (auto it = revisions.begin(); it != revisions.end(); ++it) {
        // Keeps the highest revision per key: a stored 12 stays when 9 arrives and gives way to
        // 14. A missing key reads as 0, so a revision of 0 or a text that is no number is not
        // added.
        if (it.value().toInt() > m_latestRevisions.value(it.key()).toInt()) {
            m_latestRevisions.insert(it.key(), it.value());
            changed = true;
        }
    }
    if (changed)
        emit latestRevisionsChanged(m_latestRevisions);
}

void FirmwareUpdateService::onDiagnosticsProtocolChanged(Protocol::DiagnosticsProtocol::Value protocol)
{
    switch (protocol) {
    case Protocol::DiagnosticsProtocol::Unknown:
        m_firmwareListModel->setTarget(DeviceInfo::UnknownController);
        break;
    case Protocol::DiagnosticsProtocol::Orvo2:
        m_firmwareListModel->setTarget(DeviceInfo::Orvo2ControlUnit);
        break;
    case Protocol::DiagnosticsProtocol::Orvo3:
        m_firmwareListModel->setTarget(DeviceInfo::Orvo3ControlUnit);
        break;
    }
}

// The check may run before this method returns or up to 15 seconds later, so it must own whatever
// it uses.
void FirmwareUpdateService::runWhenBusWatched(int channel, const std::function<void()> &check)
{
    const auto model = canMessageModel();
    if (!model) {
        check();
        return;
    }
    // Frames are kept only from when a channel is watched: a check right after the watch
    // began would find no frame and pass, however busy the bus.
    if (!model->isWatched(channel) && !model->addWatchedChannel(channel)) {
        reportError(tr("Could not watch the CAN bus for other devices. Please try again."));
        return;
    }
    // Measured on the steady clock, which a change of the system time does not shift.
    const auto watched = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - model->watchedSince(channel));
    if (watched >= ConflictLookBack) {
        check();
        return;
    }
    // A channel watched for 4000 ms leaves 11000 ms to wait.
    const auto remaining = ConflictLookBack - watched;
    qCInfo(lcUpdateService, "watching CAN channel %d for %lld ms before the update", channel,
           static_cast<long long>(remaining.count()));
    // Runs only if no connection, disconnect or modification came in between and the state is
    // still Connecting. With this object as context, the timer's call is dropped when the service
    // is destroyed.
    QTimer::singleShot(remaining, this, [this, check, generation = m_generation] {
        if (generation == m_generation && m_state == Connecting)
            check();
    });
}

// Empty means that nothing speaks against the update, which includes an absent monitor and unit
// types without rules. The known opponents are looked for first, because their messages tell the
// user exactly what to switch off; only then do unexpected identifiers count.
QString FirmwareUpdateService::identifyConflictingDevices() const
{
    const auto model = canMessageModel();
    if (!model)
        return {};
    const auto device = deviceInfo();
    const auto channel = device.canChannel();
    const auto name = [](quint32 id) {
        const auto text = CanMessageModel::valkornMessageName(id);
        return text.isEmpty() ? QByteArray::number(id, 16).prepend("0x") : text.toLatin1();
    };

    if (const auto id = model->findMessage(channel, {CanControlFilter}, ConflictLookBack)) {
        qCWarning(lcUpdateService, "Considering message CAN message %s a conflict with the CAN control",
                  name(*id).constData());
        return tr("Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait "
                  "for 15 seconds before trying again.");
    }

    // Each case that goes on to the loop sets both variables, and the default case returns. A new
    // case must set the predicate too, as calling an empty std::function throws.
    QList<CanMessage::IdType> seen;
    std::function<bool(quint32)> expected;
    switch (device.controllerType()) {
    case DeviceInfo::Orvo3ControlUnit:
    case DeviceInfo::Orvo2p5ControlUnit:
    case DeviceInfo::Orvo2p5MunicipalControlUnit:
        if (const auto id = model->findMessage(channel, {RemoteControlFilter}, ConflictLookBack)) {
            qCWarning(lcUpdateService, "Considering message CAN message %s a conflict with the remote control",
                      name(*id).constData());
            return tr("Cannot update the firmware while the remote control is active. Switch off the remote control "
                      "by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for "
                      "at least 15 seconds before trying again.");
        }
        seen = model->findMessages(channel, {FromRemoteControlFilter}, ConflictLookBack);
        expected = isExpectedBesideControlUnit;
        break;
    case DeviceInfo::Orvo3RemoteControl: {
        auto id = model->findMessage(channel, {ControlUnitFilter}, ConflictLookBack);
        if (!id)
            id = model->findMessage(channel, {ControlUnitLegacyFilter}, ConflictLookBack);
        if (id) {
            qCWarning(lcUpdateService, "Considering message CAN message %s a conflict with the control unit",
                      name(*id).constData());
            return tr("Cannot update the firmware while a control unit is active. Disconnect the control unit, and "
                      "then wait for 15 seconds before trying again.");
        }
        seen = model->findMessages(channel, {}, ConflictLookBack);
        expected = isExpectedBesideRemoteControl;
        break;
    }
    default:
        return {};
    }

    // as_const keeps the loop from detaching the implicitly shared list. The first unexpected
    // identifier decides.
    for (const auto id : std::as_const(seen)) {
        if (expected(id))
            continue;
        qCInfo(lcUpdateService, "Considering message CAN message 0x%08x a conflict", id);
        return tr("Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN "
                  "device, and then wait for 15 seconds before trying again.");
    }
    return {};
}

} // namespace OrvoControl
