/*
 * Plans which messages still have to be read from the connected unit, sends them one at a time and
 * turns the answers into model entries, identification data and the flags that shape the next
 * plan. queryAllData fills m_scheduledQueries for the detected protocol generation, requestStart
 * opens the session or pings it, and from then on the answer handlers end in dtsLastRequestDone,
 * which picks the next read or write or hands over to the reset. A path that leaves out that call
 * stalls the chain until the query timeout. Simulated units go through the same handlers, fed by
 * delayed continuations instead of the tester library.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "connecteddevicesentry.h"
#include "customentry.h"
#include "demodtsentry.h"
#include "diagnosticmessage.h"
#include "ecuinfo.h"
#include "mockmessages.h"
#include "protocol.h"

#include "demostate.h"

#include "metaenum.h"
#include "modelhelper.h"
#include "softassert.h"

#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace OrvoControl {

using Protocol::BodyType;
using Protocol::ConnectedDevicesEntry;
using Protocol::EntryId;
using Protocol::MessageId;
using ValkornDevices::DeviceInfo;
using ValkornMobile::ModelHelper::watchPropertyChanges;
using SessionTypes = Protocol::SessionType;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

// Nominal answer times of a simulated unit in milliseconds; mocked passes them through the device,
// which decides the real delay.
constexpr int MockedTesterPresentMs = 300;
constexpr int MockedSessionStartMs = 100;
constexpr int MockedReadMs = 100;
// Structure ids above this value are left out when dtsVersionReceived searches the version text
// for a structure name.
constexpr int LastKnownStructure = 98;
constexpr int FirstRevisionWithoutLegacyEventLogger = 2176;

// The optional messages that a firmware revision brings, in ascending order.
struct RevisionFeature
{
    // Inclusive lower bound: revision 903 already brings GetOperationalData, revision 902 does
    // not.
    int revision;
    MessageId::Value message;
};

constexpr RevisionFeature RevisionFeatures[] = {
    {466, MessageId::ReqFlashSummary},
    {903, MessageId::GetOperationalData},
    {1052, MessageId::GetParameterizationTimestamp},
    {1089, MessageId::GetSafetyStatus},
};

// The structure that an Orvo3 unit configured for a body type carries.
struct BodyStructure
{
    BodyType::Value bodyType;
    DeviceInfo::StructureId structureId;
};

// Read in both directions, by structureForBody and by structureBodyType. Both take the first
// matching row, so a body type or a structure id that appeared twice would make one of the lookups
// ambiguous.
constexpr BodyStructure BodyStructures[] = {
    {BodyType::NoBody, DeviceInfo::UntypedStructure},
    {BodyType::SKX7_10, DeviceInfo::SkipHandlerSKX710},
    {BodyType::SKX12_16, DeviceInfo::SkipHandlerSKX1216},
    {BodyType::HLQ, DeviceInfo::RollTipper},
    {BodyType::HLW, DeviceInfo::RollTipperFaceLift},
    {BodyType::TWX, DeviceInfo::Tipper},
    {BodyType::CIV_RA, DeviceInfo::MunicipalEquipment},
    {BodyType::SKX12_16_Old, DeviceInfo::SkipHandler},
    {BodyType::PVQ_Old, DeviceInfo::AsphaltTipper},
    {BodyType::DWQ_Old, DeviceInfo::StoneTipper},
    {BodyType::TWX_VYQ, DeviceInfo::TipperVYQ},
    {BodyType::TWX_ZNT, DeviceInfo::TipperZNT},
    {BodyType::BAVO, DeviceInfo::RearTipper},
    {BodyType::SKX14_18, DeviceInfo::SkipHandlerSKX1418},
    {BodyType::TestApplication, DeviceInfo::VehicleInterfaceTester},
};

// Tells two failures apart: a value that is no number gives UntypedStructure, as NoBody does,
// while a number without a row in the table gives UnknownStructure.
int structureForBody(const QVariant &value)
{
    auto ok = false;
    const auto bodyType = value.toInt(&ok);
    if (!ok)
        return DeviceInfo::UntypedStructure;
    const auto it = std::find_if(std::begin(BodyStructures), std::end(BodyStructures),
                                 [bodyType](const BodyStructure &row) { return static_cast<int>(row.bodyType) == bodyType; });
    return it != std::end(BodyStructures) ? it->structureId : DeviceInfo::UnknownStructure;
}

bool contains(const QVector<MessageId::Value> &messages, MessageId::Value message)
{
    return messages.contains(message);
}

// A request the tester library did not take gets no answer; the watchdog ends the wait.
void checkSent(Bool sent, const char *request)
{
    if (!sent)
        qCWarning(lcDtsClient(), "The tester library refused the request %s", request);
}

// A monitor or version that the tool did not report gives an empty text, because
// QJsonObject::value yields an undefined value for an absent key and the conversions turn that
// into empty results.
QString versionOfMonitor(const QJsonObject &identification, const QString &monitor)
{
    return identification.value(monitor).toObject().value(QStringLiteral("firmware-version")).toString();
}

} // namespace

// The reverse of structureForBody. A structure without a row, UnknownStructure among them, reads
// as NoBody, so the result alone does not tell an unknown structure from a unit without a body.
int DtsClient::structureBodyType() const
{
    const auto it = std::find_if(std::begin(BodyStructures), std::end(BodyStructures), [this](const BodyStructure &row) {
        return static_cast<int>(row.structureId) == m_vehicle.structureId;
    });
    return it != std::end(BodyStructures) ? static_cast<int>(it->bodyType) : static_cast<int>(BodyType::NoBody);
}

void DtsClient::queryAllData()
{
    if (m_actualSessionType == SessionTypes::RemoteControl)
        return;
    // A requested but not yet running remote-control session passes this check although the client
    // accepts no queries then, because requestStart below is also what starts that session.
    if (!acceptsQueries() && m_requestedSessionType != SessionTypes::RemoteControl) {
        qCWarning(lcDtsClient(), "Cannot query all - not in ready state: %s", stateName(m_state).constData());
        return;
    }

    // Stays false for the Unknown generation and for cycles that still fetch one-time data, so
    // that only full cycles enter the cycle-time statistics.
    auto completeCycle = false;
    switch (m_diagnosticsProtocol) {
    case Protocols::Orvo2:
        completeCycle = planOrvo2Cycle();
        break;
    case Protocols::Orvo3:
        completeCycle = planOrvo3Cycle();
        break;
    case Protocols::Unknown:
        // The answer decides the generation; a cycle asked for while the question waits
        // does not ask it twice.
        if (std::find(m_scheduledQueries.cbegin(), m_scheduledQueries.cend(), MessageId::Orvo3IdentifiersSupported)
                   == m_scheduledQueries.cend())
            m_scheduledQueries.push_back(MessageId::Orvo3IdentifiersSupported);
        break;
    }
    if (completeCycle)
        recordCycleStart();
    requestStart();
}

bool DtsClient::planOrvo2Cycle()
{
    // The order matters: GeneralState brings the connected devices, which queryNext looks up in
    // the model when it reaches VersionInfoZP. A flag falls when its answer is interpreted, not
    // here, so a plan made before the answer queues the read again.
    const std::pair<bool, MessageId> oneTimeReads[] = {
        {m_connectedDevicesNeeded, MessageId::GeneralState},
        {m_mainBoardVersionNeeded, MessageId::VersionInfoLTP},
        {m_extensionVersionNeeded, MessageId::VersionInfoZP},
        {m_detectedTruckTypesNeeded, MessageId::DumpAllDetectedTruckTypes},
        {m_flashStateNeeded, MessageId::GetFlashState},
        {m_numberPlateNeeded, MessageId::ConfigGetNumberPlate},
        {m_equipmentIdNeeded, MessageId::ConfigGetEquipmentId},
    };
    for (const auto &[needed, message] : oneTimeReads) {
        if (needed)
            m_scheduledQueries.push_back(message);
    }

    // The initialisation is recorded by the first cycle without outstanding one-time reads.
    const auto complete = m_scheduledQueries.empty();
    // These four are repeated in every cycle, whatever the flags say. They are queued after the
    // check above, which would otherwise find the queue filled each time. Entries left over from
    // an earlier plan or a custom query also make that check fail.
    for (const auto message : {MessageId::GetStateSummary, MessageId::GetMotorbridgeConfiguration, MessageId::CANState,
                               MessageId::ReceiveTroubleCodeList}) {
        m_scheduledQueries.push_back(message);
    }
    return complete;
}

// Reaches the full cycle in steps. With all flags set, the first plan queues the common
// parameters; their answer names the selected application and raises both block flags again. The
// next plan queues the blocks of that body type, and once the application block is answered, the
// plan after it adds the state summaries and returns true. A body type without an application
// block gets there one plan earlier.
bool DtsClient::planOrvo3Cycle()
{
    m_scheduledQueries.push_back(MessageId::ReqStateSummaryApplication);
    const std::pair<bool, MessageId> oneTimeReads[] = {
        {m_mainBoardVersionNeeded, MessageId::GetSoftwareIndex},
        {m_numberPlateNeeded, MessageId::GetNumberPlate},
        {m_equipmentIdNeeded, MessageId::GetEquipmentId},
        {m_hardwareSerialNeeded, MessageId::GetHardwareSerial},
        {m_safetyVersionNeeded, MessageId::QuerySafetyMonitorVersion},
    };
    for (const auto &[needed, message] : oneTimeReads) {
        if (needed)
            m_scheduledQueries.push_back(message);
    }

    // Until the firmware version told what the unit supports, the optional reads wait.
    if (!m_supportedMessages.isEmpty()) {
        // Holds pointers to the flags, since the loop also clears them: a read that the firmware
        // does not support is given up here instead of being checked again in each cycle.
        const std::pair<bool *, MessageId> optionalReads[] = {
            {&m_parameterTimestampNeeded, MessageId::GetParameterizationTimestamp},
            {&m_flashStateNeeded, MessageId::ReqFlashSummary},
        };
        for (const auto &[needed, message] : optionalReads) {
            if (!*needed)
                continue;
            if (contains(m_supportedMessages, message))
                m_scheduledQueries.push_back(message);
            else
                *needed = false;
        }
    }

    if (m_commonParametersNeeded)
        m_scheduledQueries.push_back(MessageId::ParameterGetCommon);
    const auto body = bodyType();
    if (m_equipmentParametersNeeded) {
        const auto blocks = BodyType::equipmentParameterIds(body);
        for (const auto block : blocks)
            m_scheduledQueries.push_back(block);
        // An empty list counts as done only after the common parameters have been read. Before
        // that the body type may still change and bring blocks of its own. The application block
        // below follows the same rule.
        if (blocks.isEmpty() && !m_commonParametersNeeded)
            m_equipmentParametersNeeded = false;
    }
    if (m_applicationParametersNeeded) {
        if (const auto block = BodyType::applicationParameterId(body); block != MessageId::Invalid)
            m_scheduledQueries.push_back(block);
        else if (!m_commonParametersNeeded)
            m_applicationParametersNeeded = false;
    }
    // While application parameters are outstanding, a cycle ends with the parameter reads.
    if (m_applicationParametersNeeded)
        return false;

    m_scheduledQueries.push_back(MessageId::RequestStateSummaryBase);
    m_scheduledQueries.push_back(MessageId::ReqStateSummaryVehicle);
    // Without a flag of their own, these two are read in each full cycle as long as the firmware
    // revision has listed them as supported.
    for (const auto message : {MessageId::GetOperationalData, MessageId::GetSafetyStatus}) {
        if (contains(m_supportedMessages, message))
            m_scheduledQueries.push_back(message);
    }
    return true;
}

// Measures from the start of one full cycle to the start of the next, so the pause between cycles
// is part of the time. The first full cycle has no predecessor: it resets the statistics and only
// stores its start.
void DtsClient::recordCycleStart()
{
    if (std::exchange(m_initializationNeeded, false)) {
        qCInfo(lcDtsClient(), "initialization complete");
        m_dataModel->resetProfilingData(MessageId::ProfilingFullCycle, MessageId::Invalid);
    } else if (m_cycleStart > 0) {
        m_dataModel->updateProfilingData(MessageId::ProfilingFullCycle, MessageId::Invalid, m_cycleStart);
    } else {
        qCWarning(lcDtsClient(), "BUG: Initialization marked as complete before any cycle was run");
    }
    m_cycleStart = RawDataModel::profilingTime();
}

void DtsClient::requestStart()
{
    // Kept because setState overwrites it. Only a client that was idle in StateReady may send
    // here; in another state a request is already on its way, and its answer picks up the new
    // entries through dtsLastRequestDone. Sending anyway would put two requests on the link at
    // once.
    const auto previous = m_state;
    // Clears and writes go before reads: the queued reads stay where they are while the state is
    // StateWriting.
    if (!m_dtcClear.empty() || !m_scheduledWrites.empty()) {
        setState(StateWriting, "requestStart");
        if (previous != StateReady)
            return; // the request in flight continues the chain
    } else if (!m_scheduledQueries.empty()) {
        setState(StateQuerying, "requestStart");
        if (previous != StateReady)
            return;
    } else if (SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), m_state, ==, StateReady, "state() == StateReady")) {
        return;
    }

    // With the session open, the answer to the tester-present request leads to dtsLastRequestDone,
    // which sends the first queued entry. Otherwise the session start below takes that place, and
    // dtsSessionStarted continues the chain.
    if (m_requestedSessionType == m_actualSessionType) {
        // Every cycle that finds the session open begins with a tester-present request.
        if (isMockedDevice())
            mocked(MockedTesterPresentMs, [this] { dtsLastRequestDone("mocked: requestStart"); });
        else
            checkSent(udsTesterPresent(), "TesterPresent");
        return;
    }

    qCDebug(lcDtsClient(), "starting session: %s", ValkornMobile::valueToText(m_requestedSessionType).constData());
    if (isMockedDevice()) {
        // The requested type is looked up when the delay ends, not when it begins, so a type
        // changed in between is the one that starts.
        mocked(MockedSessionStartMs, [this] {
            if (m_requestedSessionType == SessionTypes::RemoteControl)
                startMockedRemoteControl();
            else
                dtsSessionStarted(m_requestedSessionType);
        });
    } else if (m_requestedSessionType == SessionTypes::RemoteControl) {
        // The session counts as started when the unit's first valid frame arrives.
        m_remoteControl.setSenderId(0);
        // No diagnostic request goes out for this session type; the timer alone drives the frames,
        // one every 60 ms.
        m_remoteControlTimer.start(RemoteControlIntervalMs);
    } else {
        checkSent(udsStartDiagnosticSession(static_cast<uint8>(m_requestedSessionType)), "StartDiagnosticSession");
    }
}

// Takes over the type that was reported, even if it is not the requested one. In that case the two
// members differ, and the next requestStart asks for the session again instead of sending
// tester-present.
void DtsClient::dtsSessionStarted(int sessionType)
{
    if (sessionType != m_requestedSessionType)
        qCWarning(lcDtsClient()) << "Bad session type" << sessionType;
    m_actualSessionType = static_cast<SessionType>(sessionType);
    qCDebug(lcDtsClient(), "session started: %s", ValkornMobile::valueToText(m_actualSessionType).constData());

    // Remote control has no query chain to continue, so the cycle is reported as done right away
    // and the queue is left alone.
    if (m_actualSessionType == SessionTypes::RemoteControl) {
        emit queryAllDone();
        return;
    }
    // Starts the extension board's grace period. While this timer runs, queryNext holds back the
    // reads that involve the board; other reads go out at once.
    m_zpWaitTimer.start();
    dtsLastRequestDone("dtsSessionStarted");
}

// The junction of the whole chain: called after a request has ended, it lets the current state
// decide what follows. A write queued during a read therefore gets its turn as soon as that read
// is answered, and a pending disconnect goes on to the reset instead of the next request.
void DtsClient::dtsLastRequestDone(const char *reason)
{
    switch (m_state) {
    case StateQuerying:
        queryNext();
        return;
    case StateWriting:
        writeNext();
        return;
    case StateDisconnecting:
    case StateEmergencyStop:
        resetDtsIdle();
        return;
    default:
        qCWarning(lcDtsClient(), "BUG: Queries finished while within %s (%s)", stateName(m_state).constData(), reason);
        return;
    }
}

// Sends at most one request and returns; the loop goes round again only for entries that leave no
// answer to wait for. Callers must not have a request in flight.
void DtsClient::queryNext()
{
    for (;;) {
        qCDebug(lcDtsClient(), "number of pending queries: %zu", m_scheduledQueries.size());
        if (m_scheduledQueries.empty()) {
            finishCycle();
            return;
        }
        // The macro yields true when the condition fails. The queue is then left untouched and
        // nothing is sent.
        if (SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), m_state, ==, StateQuerying, "state() == StateQuerying"))
            return;

        const auto next = m_scheduledQueries.front();
        qCDebug(lcDtsClient(), "next query: %s", Protocol::idStr(next).constData());
        switch (next) {
        case MessageId::VersionInfoZP: {
            const auto devices = m_dataModel->entry(EntryId::StateConnectedDevices).value<ConnectedDevicesEntry>();
            // The flag m_extensionVersionNeeded is not cleared here; connectedDevicesReceived does
            // that when the unit reports no board.
            if (!devices.deviceIds().testFlag(ConnectedDevicesEntry::ExtensionBoard)) {
                qCDebug(lcDtsClient(), "Extension board not connected, skipping extension board version info request");
                m_scheduledQueries.pop_front();
                continue;
            }
            // The entry stays at the front while waiting, so the chain resumes with the same read
            // once the timer has run out.
            if (m_zpWaitTimer.isActive()) {
                waitForExtensionBoard();
                return;
            }
            m_scheduledQueries.pop_front();
            queryData(next);
            return;
        }
        case MessageId::ReceiveTroubleCodeCount:
        case MessageId::ReceiveTroubleCodeList:
            if (m_zpWaitTimer.isActive()) {
                waitForExtensionBoard();
                return;
            }
            m_scheduledQueries.pop_front();
            queryDtc(next == MessageId::ReceiveTroubleCodeCount ? NumberOfDtcBySeverityMask : DtcBySeverityMask);
            return;
        // Handled by a separate tool and not by a request of this chain, so no answer will call
        // dtsLastRequestDone and the loop has to go on by itself.
        case MessageId::QuerySafetyMonitorVersion:
            m_scheduledQueries.pop_front();
            querySafetyMonitorVersion();
            continue;
        default:
            m_scheduledQueries.pop_front();
            queryData(next);
            return;
        }
    }
}

void DtsClient::finishCycle()
{
    // StateReady has to be set before the signals and the restart below: a cycle started from
    // there sends its first request only if requestStart finds the client in that state.
    if (m_state != StateDisconnecting)
        setState(StateReady, "queryNext");
    // Without the firmware version little else can be planned, so the next cycle follows at once
    // and queryAllDone is held back. This is how a new connection moves on from its first cycle,
    // which asks only for the protocol generation. The zero timer lets the current answer handler
    // return first.
    if (m_mainBoardVersionNeeded) {
        QTimer::singleShot(0, this, &DtsClient::queryAllData);
        return;
    }
    // The initialisation flag falls when the first full cycle is planned, so this signal comes at
    // the end of that same cycle, when its answers are in the model.
    if (!m_initializationNeeded && !m_rawDataModelComplete) {
        m_rawDataModelComplete = true;
        emit rawDataModelCompleted();
    }
    qCDebug(lcDtsClient(), "no scheduled queries in queryNext(), emitting queryAllDone()");
    emit queryAllDone();
}

void DtsClient::waitForExtensionBoard()
{
    qCInfo(lcDtsClient(), "Waiting for extension board to become ready");
    // The unique connection keeps a second wait on the same timer from resuming the chain twice.
    connect(&m_zpWaitTimer, &QTimer::timeout, this, &DtsClient::delayedZPQuery, Qt::UniqueConnection);
}

void DtsClient::delayedZPQuery()
{
    // Connected only while a read is waiting. If it stayed connected, a later expiry of the timer
    // with no read waiting would push the chain on in the middle of another request.
    disconnect(&m_zpWaitTimer, &QTimer::timeout, this, &DtsClient::delayedZPQuery);
    // A write or clear queued during the wait has switched to the write phase; the wait
    // hands over to whatever phase the client is in now.
    dtsLastRequestDone("delayedZPQuery");
}

void DtsClient::querySafetyMonitorVersion()
{
    if (m_device.protocol() != DeviceInfo::CanBusProtocol)
        return;
    // The tool may take longer than a cycle: one at a time is enough.
    if (m_identificationTool)
        return;

    // The pointer member empties itself when the tool is deleted, which lets a later cycle start a
    // new one.
    const auto tool = new Tools::EcuInfo{m_device.canChannel(), this};
    m_identificationTool = tool;
    tool->identifyDevice(Tools::EcuInfo::SafetyMonitors,
                         [this, tool, connection = m_connection](const QJsonObject &identification) {
                             // Deleted through the event loop, since this callback may still be
                             // running inside one of the tool's own methods. It comes before the
                             // connection check so that a stale tool is removed as well.
                             tool->deleteLater();
                             if (connection != m_connection) {
                                 qCInfo(lcDtsClient(), "Dropping the safety monitors' versions of an earlier connection");
                                 return;
                             }
                             m_dataModel->updateEntries({
                                     {EntryId::SafetyMonitorVersionA,
                                      versionOfMonitor(identification, QStringLiteral("safety-monitor-a"))},
                                     {EntryId::SafetyMonitorVersionB,
                                      versionOfMonitor(identification, QStringLiteral("safety-monitor-b"))},
                             });
                             // Set even if a version came back empty, so the tool runs no more
                             // than once with a result per connection.
                             m_safetyVersionNeeded = false;
                         });
}

void DtsClient::queryData(MessageId messageId)
{
    // Remembered until the answer arrives, for the profiling entry and for the log line of a
    // timeout.
    m_lastDtsQuery = messageId;
    m_queryStart = RawDataModel::profilingTime();
    if (!isMockedDevice()) {
        checkSent(udsReadDataByIdentifier(static_cast<uint16>(messageId)), "ReadDataByIdentifier");
        return;
    }

    mocked(MockedReadMs, [this, messageId] {
        const auto answer = MockMessages::forIdentifier(messageId, m_device, m_mockParameters);
        if (!answer.isEmpty()) {
            m_lastDtsQuery = messageId;
            dtsDataReceived(answer);
            return;
        }
        // A real unit refuses an identifier it does not know.
        if (messageId != MessageId::Orvo3IdentifiersSupported)
            qCWarning(lcDtsClient(), "no mockup message for %s", Protocol::idStr(messageId).constData());
        // Takes the same way as a refusal by a real unit, so the error handling also covers
        // simulated devices. For the Orvo3 question an empty answer is an expected outcome, hence
        // no warning for it above.
        dtsError(Protocol::Service::ReadDataByIdentifier, Protocol::ErrorCode::SubfunctionNotSupported);
    });
}

void DtsClient::queryDtc(DtcInformation information)
{
    m_queryStart = RawDataModel::profilingTime();
    if (isMockedDevice()) {
        // The simulated unit's trouble codes are set when the connection starts.
        mocked(MockedReadMs, [this] { dtsLastRequestDone("mocked: queryDtc"); });
        return;
    }
    checkSent(udsReadDTCInformation(static_cast<uint8>(information), 0), "ReadDTCInformation");
}

void DtsClient::dtsDtcReceived(const QByteArray &data)
{
    // The data is dropped, but the request still counts as finished: in StateDisconnecting that
    // call is what carries the reset on.
    if (m_state == StateDisconnecting || m_state == StateResetting) {
        dtsLastRequestDone("dtsDtcReceived");
        return;
    }
    restartQueryTimeout("dtsDtcReceived");
    m_dataModel->updateProfilingData(MessageId::ProfilingReadData, MessageId::ReceiveTroubleCodeList, m_queryStart);

    const auto bytes = reinterpret_cast<const uchar *>(data.constData());
    // The bytes themselves tell a count from a list; queryDtc keeps no record of the sub-function
    // it asked for.
    if (Protocol::DiagnosticMessage::isDtcCount(data.size(), bytes)) {
        qCDebug(lcDtsClient()) << "DTC count:" << Protocol::DiagnosticMessage::parseDtcCount(data.size(), bytes);
        m_dataModel->updateProfilingData(MessageId::ProfilingReadData, MessageId::ReceiveTroubleCodeCount, m_queryStart);
    } else {
        // A malformed list must not replace the shown one.
        if (const auto troubleCodes = Protocol::DiagnosticMessage::parseDtcList(data.size(), bytes))
            m_dtcList->setEntries(*troubleCodes);
        m_dataModel->updateProfilingData(MessageId::ProfilingReadData, MessageId::ReceiveTroubleCodeList, m_queryStart);
    }
    dtsLastRequestDone("dtsDtcReceived");
}

void DtsClient::mocked(int milliseconds, const std::function<void()> &continuation)
{
    // The connection number is copied when the delay starts. If it was 4 then and is 5 at expiry,
    // the continuation is dropped, and the new connection's chain is not disturbed by an answer it
    // never asked for. With the client as context object, its destruction cancels the call too.
    QTimer::singleShot(m_device.mocked(milliseconds), this, [this, continuation, connection = m_connection] {
        if (connection == m_connection)
            continuation();
    });
}

void DtsClient::restartQueryTimeout(const char *reason)
{
    qCDebug(lcDtsClient(), "(re)starting query timeout (%s)", reason);
    // Starting a running QTimer begins its full interval again, so the limit applies to the
    // silence since the last restart and not to the length of a cycle.
    m_queryTimeout.start();
}

void DtsClient::stopQueryTimeout(const char *reason)
{
    qCDebug(lcDtsClient(), "stopping query timeout (%s)", reason);
    m_queryTimeout.stop();
}

void DtsClient::queryTimedOut()
{
    // Logged before the reset, while the requests in flight are still recorded. The time counts
    // from the start of the session, not from the unanswered request.
    qCCritical(lcDtsClient(), "Query timeout reached in %s after %lld ms; closing connection%s",
               stateName(m_state).constData(), static_cast<long long>(RawDataModel::profilingTime() - m_sessionStart),
               requestsInFlight("; ").constData());
    emit communicationError(tr("The control unit is not responding. Terminating connection."));
    reset(ResetNow);
}

// With "; " as separator and only a read pending, the result is "; queryId=" and the message name;
// with nothing pending it is empty, so it can be appended to a log line as it is.
QByteArray DtsClient::requestsInFlight(const char *separator) const
{
    QByteArray text;
    if (m_lastDtsQuery != MessageId::Invalid)
        text += separator + QByteArray{"queryId="} + Protocol::idStr(m_lastDtsQuery);
    if (m_lastDtsWrite.writeMessage != MessageId::Invalid)
        text += separator + QByteArray{"writeId="} + Protocol::idStr(m_lastDtsWrite.writeMessage);
    return text;
}

void DtsClient::dtsDataReceived(const QByteArray &data)
{
    // An answer to a connection that is being given up is dropped.
    if (m_state == StateDisconnecting || m_state == StateResetting) {
        m_lastDtsQuery = MessageId::Invalid;
        dtsLastRequestDone("dtsDataReceived");
        return;
    }

    restartQueryTimeout("dtsDataReceived");
    m_dataModel->updateProfilingData(MessageId::ProfilingReadData, m_lastDtsQuery, m_queryStart);
    auto entries = Protocol::DiagnosticMessage::parseMessage(data, MessageId::Invalid, m_dataModel->firmwareRevision());
    // The order of these steps matters. Demo values replace the unit's before anything else sees
    // them, and the model is filled before interpret runs, because the handlers there look up
    // other entries in it.
    applyDemoOverrides(entries);
    m_dataModel->updateEntries(entries);
    for (const auto &entry : std::as_const(entries))
        interpret(entry);
    // A positive answer to a read by identifier starts with one service byte and the identifier,
    // high byte first: 62 12 34 gives 0x1234. Shorter data has no complete identifier to match
    // with a written value.
    if (data.size() >= 3)
        checkReadBack(static_cast<MessageId>(qFromBigEndian<quint16>(data.constData() + 1)), data);

    m_lastDtsQuery = MessageId::Invalid;
    dtsLastRequestDone("dtsDataReceived");
}

void DtsClient::applyDemoOverrides(QVector<RawDataEntry> &entries) const
{
    const auto state = m_simulatedTruck ? m_simulatedTruck->currentState() : nullptr;
    if (!state)
        return;
    for (auto &entry : entries) {
        // The whole entry is replaced, not just its value. Entries that the demo state does not
        // define keep what the unit answered.
        if (const auto demo = state->find<Demo::DtsEntry>(Demo::sameId(entry.entryId()))) {
            qCDebug(lcDtsClient(), "mocking %s", Protocol::idStr(entry.entryId()).constData());
            entry = demo->entry();
        }
    }
}

void DtsClient::interpret(const RawDataEntry &entry)
{
    // Runs once for each entry of an answer. These two are picked by entry id, ahead of the switch
    // by message, because a message can carry several entries and only these two have a meaning of
    // their own.
    if (entry.entryId() == EntryId::ParameterCommonSelectedApplication) {
        selectedApplicationReceived(entry);
        return;
    }
    if (entry.entryId() == EntryId::StateConnectedDevices) {
        connectedDevicesReceived(entry);
        return;
    }

    const auto message = entry.messageId();
    switch (message) {
    case MessageId::DumpAllDetectedTruckTypes:
        m_detectedTruckTypesNeeded = false;
        return;
    case MessageId::ConfigGetNumberPlate:
    case MessageId::GetNumberPlate:
        dtsNumberPlateReceived(entry);
        return;
    case MessageId::ConfigGetEquipmentId:
    case MessageId::GetEquipmentId:
        dtsEquipmentIdReceived(entry);
        return;
    case MessageId::GetFlashState:
    case MessageId::ReqFlashSummary:
        m_flashStateNeeded = false;
        return;
    case MessageId::VersionInfoLTP:
    case MessageId::GetSoftwareIndex:
        dtsVersionReceived(entry);
        return;
    case MessageId::VersionInfoZP:
        m_extensionVersionNeeded = false;
        return;
    case MessageId::Orvo3IdentifiersSupported:
        identifyOrvo3Support(entry);
        return;
    case MessageId::GetHardwareSerial:
        m_hardwareSerialNeeded = false;
        return;
    default:
        break;
    }

    // The body type is the one known now, not the one the read was planned for. A late block of
    // the former body type thus clears no flag unless the new type uses it as well. One answered
    // equipment block clears the flag for the body type's whole list.
    const auto body = bodyType();
    if (contains(BodyType::equipmentParameterIds(body), message))
        m_equipmentParametersNeeded = false;
    else if (const auto block = BodyType::applicationParameterId(body); block != MessageId::Invalid && message == block)
        m_applicationParametersNeeded = false;
}

void DtsClient::selectedApplicationReceived(const RawDataEntry &entry)
{
    // Example: a selected application equal to BodyType::HLQ turns into RollTipper. The signal
    // goes out even if the id stays the same.
    m_vehicle.structureId = structureForBody(entry.variant());
    emit structureIdChanged(m_vehicle.structureId);
    // The parameter plan depends on the body type of the application summary.
    m_scheduledQueries.push_back(MessageId::ReqStateSummaryApplication);
    // The body type may have changed, and with it the set of blocks, so both kinds are read anew.
    // Until the application block is in, planOrvo3Cycle keeps its cycles short.
    m_commonParametersNeeded = false;
    m_equipmentParametersNeeded = true;
    m_applicationParametersNeeded = true;
}

void DtsClient::connectedDevicesReceived(const RawDataEntry &entry)
{
    const auto devices = entry.value<ConnectedDevicesEntry>().deviceIds();
    const auto wasConnected = std::exchange(m_remoteControlConnected,
                                            devices.testFlag(ConnectedDevicesEntry::RemoteControlBluetooth));
    if (wasConnected && m_dataModel->entry(EntryId::FlashStateBluetoothAddressPeer).isNull()) {
        qCInfo(lcDtsClient(), "Remote control connected, reading flash variables");
        m_flashStateNeeded = true;
    }
    m_connectedDevicesNeeded = false;
    // No board means no version to wait for. If the flag stayed set, planOrvo2Cycle would queue
    // the read in each cycle, queryNext would skip it each time, and the initialisation would
    // never count as complete.
    if (!devices.testFlag(ConnectedDevicesEntry::ExtensionBoard))
        m_extensionVersionNeeded = false;
}

void DtsClient::dtsVersionReceived(const RawDataEntry &entry)
{
    // Has to exist before the structure id is changed below, since this method leaves the signal
    // to it and emits none itself.
    const auto watcher = watchPropertyChanges(this, &DtsClient::structureId, &DtsClient::structureIdChanged);
    const auto text = entry.variant().toString();
    qCInfo(lcDtsClient(), "ECU firmware revision: %ls", qUtf16Printable(text));

    const auto parts = text.split(QLatin1Char('.'));
    // The revision is the part right after one that is exactly "REV": "A.REV.1052.B" gives 1052.
    // If that part is absent or not a number, revision and supported messages stay as they were.
    if (const auto at = parts.indexOf(QStringLiteral("REV")); at >= 0 && at + 1 < parts.size()) {
        auto ok = false;
        const auto revision = parts.at(at + 1).toInt(&ok, 10);
        if (ok)
            applyFirmwareRevision(revision);
    }

    const auto structures = QMetaEnum::fromType<DeviceInfo::StructureId>();
    for (int i = 0; i < structures.keyCount(); ++i) {
        if (structures.value(i) > LastKnownStructure)
            continue;
        // The spaces on both sides make it a whole-word search. Without them Tipper would also be
        // found inside RollTipper, and RollTipper inside RollTipperFaceLift. If no name matches,
        // the structure id keeps its value.
        const QString key = QLatin1Char(' ') + QLatin1String(structures.key(i)) + QLatin1Char(' ');
        if (text.contains(key)) {
            m_vehicle.structureId = structures.value(i);
            break;
        }
    }
    // Cleared even if the text held neither revision nor structure, because finishCycle starts
    // another cycle at once for as long as this flag is set.
    m_mainBoardVersionNeeded = false;
}

void DtsClient::applyFirmwareRevision(int revision)
{
    m_dataModel->updateEntry({EntryId::VersionInfoSvnRevision, revision});
    for (const auto &feature : RevisionFeatures) {
        // Relies on the ascending table. Revision 1052 passes 466, 903 and 1052, adds their three
        // messages and stops at 1089.
        if (revision < feature.revision)
            break;
        updateSupportedMessages({feature.message});
    }
    if (revision < FirstRevisionWithoutLegacyEventLogger)
        eventLoggerSelectProtocolVersion(EVENT_LOGGER_VERSION_ORVO3_1_19);
}

void DtsClient::identifyOrvo3Support(const RawDataEntry &entry)
{
    // The assertion macros yield true on failure, so an entry of another message or type leaves
    // the protocol generation unchanged.
    if (SOFT_ASSERT(lcDtsClient(), entry.messageId() == MessageId::Orvo3IdentifiersSupported)
        || SOFT_ASSERT_TEXT(lcDtsClient(), entry.valueType() == QMetaType::Int,
                            "entry.valueType() == QVariant::Int")) {
        return;
    }
    if (entry.value<int>() != Protocols::Orvo3) {
        // The next cycle asks again.
        setDiagnosticsProtocol(Protocols::Unknown);
        return;
    }
    setDiagnosticsProtocol(Protocols::Orvo3);
    // Raised again in case an earlier plan had already settled them; Orvo3 gets this data through
    // messages of its own, such as ReqFlashSummary in place of GetFlashState.
    m_flashStateNeeded = true;
    m_equipmentParametersNeeded = true;
    m_applicationParametersNeeded = true;
    m_commonParametersNeeded = true;
}

void DtsClient::dtsEquipmentIdReceived(const RawDataEntry &entry)
{
    const auto watcher = watchPropertyChanges(this, &DtsClient::equipmentNumber, &DtsClient::equipmentNumberChanged);
    m_vehicle.equipmentNumber = entry.value<Protocol::CustomEntry>().toString();
    // Any answer settles the read, an empty id included; the number plate below is treated the
    // same way.
    m_equipmentIdNeeded = false;
}

void DtsClient::dtsNumberPlateReceived(const RawDataEntry &entry)
{
    const auto watcher = watchPropertyChanges(this, &DtsClient::customizedName, &DtsClient::customizedNameChanged);
    m_vehicle.customizedName = entry.value<Protocol::CustomEntry>().toString();
    m_numberPlateNeeded = false;
}

void DtsClient::setDiagnosticsProtocol(DiagnosticsProtocol diagnosticsProtocol)
{
    // Set before the signal, so that a request sent by one of its receivers already uses the right
    // framing, and set even if the generation is unchanged.
    setOrvo3Framing(diagnosticsProtocol == Protocols::Orvo3);
    if (std::exchange(m_diagnosticsProtocol, diagnosticsProtocol) != diagnosticsProtocol)
        emit diagnosticsProtocolChanged(diagnosticsProtocol);
}

// Replaces the list and signals each time, whereas updateSupportedMessages only adds what is new.
void DtsClient::resetSupportedMessages(const QVector<MessageId> &messages)
{
    m_supportedMessages = messages;
    emit supportedMessagesChanged(m_supportedMessages);
}

void DtsClient::updateSupportedMessages(const QVector<MessageId> &messages)
{
    auto grown = false;
    for (const auto message : messages) {
        if (m_supportedMessages.contains(message))
            continue;
        m_supportedMessages.append(message);
        grown = true;
    }
    // One signal for the whole batch, and none if each message was known already, which is the
    // case when the same firmware version is read a second time.
    if (grown)
        emit supportedMessagesChanged(m_supportedMessages);
}

} // namespace OrvoControl
