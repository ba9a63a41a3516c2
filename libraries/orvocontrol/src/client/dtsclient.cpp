/*
 * Takes one control unit at a time from a connection request to a running diagnostics session.
 * startClient stores the request and first resets a connection that is still active;
 * connectToVehicle then opens a DiagnosticSession, whose connected signal leads to btConnected,
 * which starts the tester library. The library's ready report arrives as dtsReady and makes the
 * client ready for queries. State changes go through setState, which also steers the library's
 * pausing and the query timeout. Alongside, the client follows the discovery list for the signal
 * strength and fills its models with demo values for simulated units.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "customentry.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "diagnosticmessage.h"
#include "eventloggerservice.h"
#include "kvaserdiscoveryplugin.h"
#include "mockmessages.h"
#include "profileservice.h"
#include "protocol.h"

#include "demodata.h"
#include "demoservice.h"
#include "demostate.h"
#include "discoveryservice.h"
#include "vehiclelistmodelroles.h"

#include "metaenum.h"
#include "modelhelper.h"
#include "softassert.h"
#include "taskqueue.h"

#include "dtsinterface.h"

namespace OrvoControl {

using Protocol::EntryId;
using Protocol::MessageId;
using ValkornDevices::DeviceInfo;
using ValkornDevices::DiscoveryService;
using ValkornDevices::VehicleListModelRoles;
using ValkornMobile::ModelHelper::watchPropertyChanges;
using SessionTypes = Protocol::SessionType;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

Q_LOGGING_CATEGORY(lcClient, "valkorn.dts.client", QtInfoMsg)

constexpr int ExtensionBoardWaitMs = 2500;
// Counts from the last sign of life, not from the start of a query: btRead restarts the timer
// whenever bytes arrive.
constexpr int QueryTimeoutMs = 15000;
// Reported once the unit's row leaves the discovery list.
constexpr int UnknownSignalStrength = -1;

// valueToKey returns null for a number that no enumerator has, which filters out arbitrary
// integers before startClient casts them.
bool isSessionType(int sessionType)
{
    return QMetaEnum::fromType<DtsClient::SessionType>().valueToKey(sessionType) != nullptr;
}

QString readingText(const RawDataModel *model, EntryId::Value entryId)
{
    const auto value = model->entry(entryId).variant();
    return value.isValid() ? value.toString() : QString{};
}

} // namespace

// The category function itself is local to this source; this accessor lets the client's other
// sources log under the same name.
const QLoggingCategory &lcDtsClient()
{
    return lcClient();
}

DtsClient::DtsClient(QObject *parent)
    : QObject{parent}
    , m_taskQueue{new ValkornMobile::TaskQueue{this}}
    , m_dataModel{new RawDataModel{this}}
    , m_dtcList{new DtcListModel{this}}
{
    // Registered types can be carried in a QVariant and in queued signal connections.
    qRegisterMetaType<State>();
    qRegisterMetaType<DiagnosticsProtocol>();
    qRegisterMetaType<QVector<MessageId>>();
    qRegisterMetaType<DtcEntry>();
    qRegisterMetaType<EntryId>();
    qRegisterMetaType<QVector<int>>();
    qRegisterMetaType<WriteRequest>();

    m_zpWaitTimer.setSingleShot(true);
    m_zpWaitTimer.setInterval(ExtensionBoardWaitMs);
    m_queryTimeout.setSingleShot(true);
    m_queryTimeout.setInterval(QueryTimeoutMs);
    connect(&m_queryTimeout, &QTimer::timeout, this, &DtsClient::queryTimedOut);
    // Qt's default coarse timers may be off by about 5 percent of the interval.
    m_remoteControlTimer.setTimerType(Qt::PreciseTimer);

    // Without a discovery service the client still works, but gets no signal strength updates and
    // is not stopped by a scan.
    if (const auto discovery = DiscoveryService::get()) {
        const auto vehicles = discovery->vehicleModel();
        connect(vehicles, &QAbstractItemModel::modelReset, this, &DtsClient::onVehicleModelReset);
        connect(vehicles, &QAbstractItemModel::dataChanged, this, &DtsClient::onVehicleModelDataChanged);
        connect(vehicles, &QAbstractItemModel::rowsInserted, this, &DtsClient::onVehicleModelRowsInserted);
        connect(vehicles, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &DtsClient::onVehicleModelRowsAboutToBeRemoved);
        // Only the change to Scanning stops the client; other state changes of the service leave a
        // connection alone.
        connect(discovery, &DiscoveryService::stateChanged, this, [this](DiscoveryService::ServiceState newState) {
            if (newState != DiscoveryService::Scanning)
                return;
            qCInfo(lcClient, "Stopping client as discovery was started");
            stopClient();
        });
    }
    connect(this, &DtsClient::signalStrengthChanged, this, [this](int signalStrength) {
        m_dataModel->updateEntries({{EntryId::SignalStrength, signalStrength}});
    });
    setUpRemoteControl();

    // Comes last: from here on callbacks may post to the client, so its task queue, models and
    // timers have to exist.
    bindTesterLibrary(this);
}

DtsClient::~DtsClient()
{
    // The library goes first because its send and receive callbacks use the session's device.
    stopTesterLibrary();
    if (m_session)
        m_session->disconnectFromDevice();
}

QString DtsClient::structureName() const
{
    return DeviceInfo::structureName(m_vehicle.structureId);
}

// The requested session counts as well as the actual one. Further queries are accepted while one
// is running, but none during a write or while connecting.
bool DtsClient::acceptsQueries() const
{
    const auto diagnostics = m_actualSessionType == SessionTypes::Diagnostics
            || m_requestedSessionType == SessionTypes::Diagnostics;
    return diagnostics && (m_state == StateReady || m_state == StateQuerying);
}

QVariantMap DtsClient::firmwareVersion() const
{
    return {{QStringLiteral("ltp"), readingText(m_dataModel, EntryId::VersionInfoLTP)},
            {QStringLiteral("zp"), readingText(m_dataModel, EntryId::VersionInfoZP)}};
}

// The entry may hold the enumeration itself or a plain number, so both are tried. A missing or
// non-numeric value gives NoBody; a number is cast without checking that the enumeration has it.
Protocol::BodyType::Value DtsClient::bodyType() const
{
    const auto value = m_dataModel->entry(EntryId::BodyType).variant();
    if (value.userType() == qMetaTypeId<Protocol::BodyType::Value>())
        return value.value<Protocol::BodyType::Value>();
    bool ok = false;
    const auto number = value.toUInt(&ok);
    return ok ? static_cast<Protocol::BodyType::Value>(number) : Protocol::BodyType::NoBody;
}

// Gives 0 when the entry is missing or cannot be converted to a number.
int DtsClient::truckType() const
{
    return m_dataModel->entry(EntryId::StateTruckType).variant().toInt();
}

bool DtsClient::isMockedDevice() const
{
    return m_device.mockupFlags().testFlag(DeviceInfo::IsMocked);
}

int DtsClient::remoteControlInterval() const
{
    return RemoteControlIntervalMs;
}

QString DtsClient::defaultEquipmentId()
{
    return QStringLiteral("EQUIPMENT_ID");
}

QString DtsClient::defaultNumberPlate()
{
    return QStringLiteral("NUMBER_PLATE");
}

QByteArray DtsClient::stateName(State state) const
{
    return ValkornMobile::valueToText(state);
}

void DtsClient::setState(State newState, const char *reason)
{
    qCDebug(lcClient, "transition from %s to %s requested (%s)", stateName(m_state).constData(),
            stateName(newState).constData(), reason);
    // Asking for the current state again has no effect: no signal is sent and a running query
    // timeout is not restarted.
    if (newState == m_state)
        return;

    // The library is paused while the client is ready and idle. Querying to Ready pauses it, Ready
    // to Querying resumes it, and Querying to Writing does neither. m_state must still hold the
    // old state here.
    if (m_actualSessionType == SessionTypes::Diagnostics) {
        if (newState == StateReady)
            pauseDiagnosticTestServer();
        else if (m_state == StateReady)
            resumeDiagnosticTestServer();
    }

    // The timeout runs only while an answer is awaited, and not at all for a simulated unit;
    // entering another state stops it.
    if ((newState == StateQuerying || newState == StateWriting) && !isMockedDevice())
        restartQueryTimeout("setState");
    else
        stopQueryTimeout("setState");

    const auto oldState = m_state;
    // Assigned before the signal because slots check it. connectToVehicle, as a slot, goes on only
    // if it finds StateInitial, and then calls setState again while this signal is still being
    // delivered.
    m_state = newState;
    emit stateChanged(newState, oldState);
}

void DtsClient::setVehicle(const VehicleInfo &info)
{
    // A change in any of these four fields counts as another vehicle and drops its readings and
    // trouble codes; reconnecting to the same one keeps them.
    if (info.deviceId != m_vehicle.deviceId || info.equipmentNumber != m_vehicle.equipmentNumber
        || info.customizedName != m_vehicle.customizedName || info.structureId != m_vehicle.structureId) {
        m_dataModel->reset();
        m_dtcList->clear();
    }

    {
        // The watchers have to exist before m_vehicle is overwritten, while the getters still give
        // the old values; they end with this block.
        const auto deviceIdWatcher = watchPropertyChanges(this, &DtsClient::deviceId, &DtsClient::deviceIdChanged);
        const auto equipmentWatcher =
                watchPropertyChanges(this, &DtsClient::equipmentNumber, &DtsClient::equipmentNumberChanged);
        const auto nameWatcher = watchPropertyChanges(this, &DtsClient::customizedName, &DtsClient::customizedNameChanged);
        const auto structureWatcher = watchPropertyChanges(this, &DtsClient::structureId, &DtsClient::structureIdChanged);
        m_vehicle = info;
        // Sent even if the strength is the same: the constructor's handler writes it into the data
        // model, which may just have been reset.
        emit signalStrengthChanged(signalStrength());
    }
}

bool DtsClient::startRequested() const
{
    return m_requestedSessionType != SessionTypes::None;
}

// Also serves to stop: stopClient passes an empty device and the session type None. m_device
// changes at once, whereas m_vehicle keeps the previous unit until connectToVehicle.
void DtsClient::startClient(const DeviceInfo &device, int sessionType)
{
    if (SOFT_ASSERT_VALUE_TEXT(lcClient(), isSessionType(sessionType), sessionType,
                               "sessionType is a member of the SessionType enumeration")) {
        return;
    }
    // Driving the body is for the workshop; no screen asks before it starts the session.
    if (sessionType == SessionTypes::RemoteControl
        && !mayRun(RemoteControlAction, "Remote control: service role required:")) {
        emit communicationError(tr("Remote control needs the service role."));
        return;
    }

    m_device = device;
    m_simulatedLink = isMockedDevice();
    m_startRequest = {device.id(), device.equipmentNumber(), device.name(), device.structureId()};
    m_requestedSessionType = static_cast<SessionType>(sessionType);
    setDiagnosticsProtocol(Protocols::Unknown);

    m_writeStart = 0;
    m_queryStart = 0;
    m_cycleStart = 0;
    resetState();
    // The demo truck's values belong to the connection it was linked for; whatever comes
    // next, from any state, must not carry them.
    unlinkDemoTruck();

    // The old connection has to end first. connectToVehicle is called on state changes until it
    // finds StateInitial; it is hooked up before the reset so that no change is missed. The unique
    // connection keeps a second request during the reset from adding another call, and a stop
    // during the reset withdraws the waiting start.
    if (m_state != StateInitial) {
        if (startRequested())
            connect(this, &DtsClient::stateChanged, this, &DtsClient::connectToVehicle, Qt::UniqueConnection);
        else
            disconnect(this, &DtsClient::stateChanged, this, &DtsClient::connectToVehicle);
        qCInfo(lcClient, "Resetting DTS client");
        reset(ResetGracefully);
        // A new connection links its device when it begins.
        if (!startRequested())
            linkDevice();
        return;
    }

    if (startRequested()) {
        connectToVehicle();
        return;
    }
    // Nothing is connected and nothing requested, so only the new device, often an empty one, has
    // to be announced.
    m_actualSessionType = SessionTypes::None;
    linkDevice();
}

void DtsClient::unlinkDemoTruck()
{
    // Without this the truck's later state changes would still be written into the models of the
    // next connection.
    if (m_simulatedTruck)
        m_simulatedTruck->disconnect(this);
    m_simulatedTruck.clear();
}

void DtsClient::linkDevice()
{
    if (isMockedDevice())
        prepareMockedVehicle();
    if (m_simulatedTruck) {
        // The signal reports only later changes, so the state that already holds is applied once
        // by hand.
        connect(m_simulatedTruck, &ValkornDevices::Demo::SimulatedTruck::currentStateChanged, this,
                &DtsClient::applyDemoState);
        applyDemoState(m_simulatedTruck->currentState());
    }

    emit deviceIdChanged(m_device.id());
    emit deviceChanged(m_device);
}

// Runs after setVehicle when connecting, so its entries are not wiped by the reset there. The
// truck stays unset when there is no demo service or no demo data.
void DtsClient::prepareMockedVehicle()
{
    if (const auto demoService = ValkornDevices::Demo::DemoService::get()) {
        if (const auto demoData = demoService->data())
            m_simulatedTruck = demoData->truckForDeviceId(m_device.id());
    }

    const auto controller = m_device.controllerType();
    if (controller == DeviceInfo::Orvo2ControlUnit || controller == DeviceInfo::Orvo2p5ControlUnit
        || controller == DeviceInfo::Orvo2p5MunicipalControlUnit) {
        const auto answer = MockMessages::forIdentifier(MessageId::ReceiveTroubleCodeList, m_device, {});
        // The canned answer goes through a parser for trouble code lists; if it cannot be parsed,
        // the list stays as it is.
        if (const auto troubleCodes = Protocol::DiagnosticMessage::parseDtcList(
                    answer.size(), reinterpret_cast<const uchar *>(answer.constData()))) {
            m_dtcList->setEntries(*troubleCodes);
        }
    }

    using Protocol::CustomEntry;
    m_dataModel->updateEntry({EntryId::ConfigGetEquipmentId, CustomEntry::createString(m_device.equipmentNumber())});
    m_dataModel->updateEntry({EntryId::ConfigGetNumberPlate, CustomEntry::createString(m_device.name())});
}

DeviceInfo DtsClient::stopClient()
{
    // Copied first because startClient overwrites m_device; the caller can use the copy to connect
    // again.
    const auto device = m_device;
    startClient(DeviceInfo{}, SessionTypes::None);
    return device;
}

void DtsClient::connectToVehicle()
{
    // As a slot of stateChanged this is also called for intermediate states of a reset, in which
    // the old connection is not yet down.
    if (m_state != StateInitial)
        return;
    if (SOFT_ASSERT(lcClient(), !m_startRequest.deviceId.isEmpty()) || SOFT_ASSERT(lcClient(), startRequested()))
        return;

    qCInfo(lcClient, "connecting to %ls", qUtf16Printable(m_device.id()));
    // The start is used up: left connected, the next return to StateInitial would call this again.
    disconnect(this, &DtsClient::stateChanged, this, &DtsClient::connectToVehicle);
    // Must come before linkDevice, since it may empty the models that linkDevice fills with demo
    // values.
    setVehicle(m_startRequest);
    m_startRequest = {};
    ++m_connection;
    linkDevice();

    // Must be set before the session opens its device: a serial port reports before
    // connectToDevice returns, and btConnected ignores a link that comes up in any other state.
    setState(StateConnecting, "connectToVehicle");
    m_sessionError.clear();

    if (m_session) {
        // Cut off first, so that nothing the old session still reports can be taken for news of
        // the new connection.
        m_session->disconnect(this);
        m_session->disconnectFromDevice();
    }
    m_session.reset(new DiagnosticSession{this});
    connect(m_session.get(), &DiagnosticSession::connected, this, &DtsClient::btConnected);
    connect(m_session.get(), &DiagnosticSession::disconnected, this, &DtsClient::btDisconnected);
    connect(m_session.get(), &DiagnosticSession::recoveryNeeded, this, &DtsClient::recoveryNeeded);
    connect(m_session.get(), &DiagnosticSession::errorOccurred, this, &DtsClient::sessionErrorOccurred);
    m_session->connectToDevice(m_device, DeviceInfo::DiagnosticsProtocol);
}

void DtsClient::btConnected()
{
    // A session that connects after its connection was given up starts nothing.
    if (m_state != StateConnecting) {
        qCWarning(lcClient, "Ignoring a link that came up in %s", stateName(m_state).constData());
        return;
    }
    qCInfo(lcClient, "connected to %ls", qUtf16Printable(m_vehicle.deviceId));

    if (const auto discovery = DiscoveryService::get())
        discovery->updateLastTimeConnected(m_device);

    // What was learned over an earlier link no longer counts, so all of it is marked to be fetched
    // again.
    m_rawDataModelComplete = false;
    m_initializationNeeded = true;
    m_connectedDevicesNeeded = true;
    m_mainBoardVersionNeeded = true;
    m_extensionVersionNeeded = true;
    m_detectedTruckTypesNeeded = true;
    m_flashStateNeeded = true;
    m_parameterTimestampNeeded = true;
    m_hardwareSerialNeeded = true;
    m_safetyVersionNeeded = true;
    // The parameter blocks belong to the unit: one connected after another has its own.
    m_commonParametersNeeded = true;
    m_equipmentParametersNeeded = true;
    m_applicationParametersNeeded = true;
    m_sessionStart = RawDataModel::profilingTime();
    m_recoveryAttempted = false;
    // Drops a partial frame left from the previous link, which would otherwise be joined to the
    // first bytes of this one.
    m_hdlcReader = {};
    resetSupportedMessages({});
    // Unless the device is known to use HDLC, the protocol starts as Unknown and btRead passes the
    // bytes on unframed.
    setDiagnosticsProtocol(m_device.hasHdlcProtocol() ? Protocols::Orvo3 : Protocols::Unknown);

    auto channel = DTS_CHANNEL_BYTE_STREAM;
    if (m_device.protocol() == DeviceInfo::CanBusProtocol) {
        // The library opens the CAN channel itself, so the channel has to be chosen before the
        // library is initialized.
        qvvCanSetInterfaceChannel(KvaserDiscoveryPlugin::resolveChannel(m_device));
        m_equipmentIdNeeded = true;
        m_numberPlateNeeded = true;
        channel = DTS_CHANNEL_CAN;
    }

    const auto result = initDiagnosticTestServer(testerLibraryCallbacks(), static_cast<uint8>(channel));
    if (result != 0) {
        qCWarning(lcClient, "DTS init failed: channel=%d, result=%d", channel, result);
        // No tester runs: there is nothing to wait for, and nothing to shut down.
        emit communicationError(linkStartFailedText());
        reset(ResetNow);
        return;
    }
    // Set only after a successful start. The state stays StateConnecting until the library reports
    // through dtsReady.
    m_dtsInitialized = true;

    eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_20);
    if (const auto eventLogger = EventLogger::Service::get()) {
        // The function captures nothing and so does not depend on this client's lifetime; it turns
        // the library's result of 1 into true and any other into false.
        eventLogger->registerIsoTpTxFunction([](uchar *data, ushort length) {
            return eventLoggerSendMessage(data, length) == 1;
        });
    }
}

void DtsClient::dtsReady()
{
    // The report of a library that was shut down before it came up means nothing.
    if (m_state != StateConnecting) {
        qCInfo(lcClient, "Ignoring the tester library's ready report in %s", stateName(m_state).constData());
        return;
    }
    setState(StateReady, "dtsReady");
    emit clientReady();
}

// Lets the callback binding run any function in the client's thread, as it does for the event
// logger service.
void DtsClient::runTask(const std::function<void()> &task)
{
    task();
}

// Searches the rows first to last, both included, for the current device. An empty range, such as
// 0 to -1 for an empty model, gives an invalid index, as does a client without a device.
QModelIndex DtsClient::findVehicleRow(int first, int last) const
{
    const auto deviceId = m_device.id();
    const auto discovery = DiscoveryService::get();
    if (deviceId.isEmpty() || last < first || !discovery)
        return {};
    const auto vehicles = discovery->vehicleModel();
    for (int row = first; row <= last; ++row) {
        const auto index = vehicles->index(row, 0);
        if (vehicles->data(index, VehicleListModelRoles::DeviceIdRole).toString() == deviceId)
            return index;
    }
    return {};
}

void DtsClient::updateSignalStrength(int first, int last)
{
    const auto row = findVehicleRow(first, last);
    if (!row.isValid())
        return;
    // Created before the strength is changed, so that it can still see the old value.
    const auto watcher = watchPropertyChanges(this, &DtsClient::signalStrength, &DtsClient::signalStrengthChanged);
    m_device.setSignalStrength(row.data(VehicleListModelRoles::SignalStrengthRole).toInt());
}

void DtsClient::onVehicleModelReset()
{
    if (const auto discovery = DiscoveryService::get())
        updateSignalStrength(0, discovery->vehicleModel()->rowCount() - 1);
}

void DtsClient::onVehicleModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QVector<int> &roles)
{
    // In Qt an empty list of roles means that any role may have changed, so it must not be
    // skipped.
    if (!roles.isEmpty() && !roles.contains(VehicleListModelRoles::SignalStrengthRole))
        return;
    if (SOFT_ASSERT(lcClient(), !topLeft.parent().isValid()) || SOFT_ASSERT(lcClient(), !bottomRight.parent().isValid()))
        return;
    updateSignalStrength(topLeft.row(), bottomRight.row());
}

void DtsClient::onVehicleModelRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (SOFT_ASSERT(lcClient(), !parent.isValid()))
        return;
    updateSignalStrength(first, last);
}

// Handled before the removal because the row can still be read and compared with the device's id.
void DtsClient::onVehicleModelRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (SOFT_ASSERT(lcClient(), !parent.isValid()))
        return;
    if (!findVehicleRow(first, last).isValid())
        return;
    const auto watcher = watchPropertyChanges(this, &DtsClient::signalStrength, &DtsClient::signalStrengthChanged);
    m_device.setSignalStrength(UnknownSignalStrength);
}

void DtsClient::applyDemoState(ValkornDevices::Demo::DemoState *state)
{
    if (!state)
        return;
    // Parents are applied first, so a nested state overrides what it inherits: if the outer state
    // sets an entry to 5 and the inner one to 7, the model ends up with 7.
    if (const auto parent = qobject_cast<ValkornDevices::Demo::DemoState *>(state->parent()))
        applyDemoState(parent);

    // Values of other types are skipped. Entries are only updated here, so what a previous state
    // set stays unless this one or a parent sets it again.
    for (const auto value : state->demoValues()) {
        if (const auto troubleCode = qobject_cast<Demo::DtcEntry *>(value))
            m_dtcList->updateEntry(troubleCode->entry());
        else if (const auto reading = qobject_cast<Demo::DtsEntry *>(value))
            m_dataModel->updateEntry(reading->entry());
    }
}

} // namespace OrvoControl
