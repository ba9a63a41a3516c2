/*
 * Handles the failures and the end of a diagnostic connection, and the attempt to bring a control
 * unit back from its bootloader. An error from the tester library enters through dtsError(), which
 * repeats the request, gives up that one request or calls reset(). Teardown runs in a fixed order:
 * reset() enters StateDisconnecting and drops the queued work, resetDtsIdle() starts the library
 * shutdown once, and resetDtsDeinitialized() releases the session and returns to StateInitial.
 * Recovery runs as a chain of callbacks that compare a saved m_connection with the current one, so
 * a late callback cannot act on a newer connection.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "ecuflasher.h"
#include "eventloggerservice.h"
#include "protocol.h"

#include "metaenum.h"
#include "softassert.h"
#include "taskqueue.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace OrvoControl {

using Protocol::ErrorCode;
using Protocol::MessageId;
using UdsService = Protocol::Service;
using SessionTypes = Protocol::SessionType;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

constexpr int MockedShutdownMs = 300;

// These codes mean that no answer came in time, unlike a refusal by the unit, so dtsError()
// repeats the query or write instead of giving it up.
bool isLinkTimeout(ErrorCode::Value errorCode)
{
    return errorCode == ErrorCode::UdsAnswerTimeout || errorCode == ErrorCode::UdsCanTimeout
            || errorCode == ErrorCode::UdsMutexTimeout;
}

bool isConfigurationMessage(MessageId::Value message)
{
    // Relies on the configuration ids lying in one unbroken range, both ends included. A refused
    // read outside it that has no branch of its own in handleRefusedRead() ends the connection.
    return message >= MessageId::ConfigFirst && message <= MessageId::ConfigLast;
}

} // namespace

QString linkStartFailedText()
{
    return DtsClient::tr("The diagnostic link could not be started. Terminating connection.");
}

// The error belongs to the request still noted in m_lastDtsQuery or m_lastDtsWrite, so both must
// be intact on entry. The checks run from the special case to the general one, and the order
// matters: time-outs leave before any refusal is considered, and only what no branch claimed
// reaches the last line.
void DtsClient::dtsError(UdsService::Value service, ErrorCode::Value errorCode)
{
    // An Orvo2 unit refuses the question for the Orvo3 identifiers at every connection: that
    // answer tells the generation and is no fault.
    const bool generationAnswer = service == UdsService::ReadDataByIdentifier
            && errorCode == ErrorCode::SubfunctionNotSupported && m_lastDtsQuery == MessageId::Orvo3IdentifiersSupported;
    // A query timeout of -1 in the log means that the timer was not running.
    const auto text = QString::asprintf("DTS error: service=%s, errorCode=%s%s, query timeout=%d",
                                        Protocol::idStr(service).constData(), Protocol::idStr(errorCode).constData(),
                                        requestsInFlight(", ").constData(),
                                        m_queryTimeout.isActive() ? m_queryTimeout.remainingTime() : -1);
    if (generationAnswer)
        qCInfo(lcDtsClient(), "%ls", qUtf16Printable(text));
    else
        qCWarning(lcDtsClient(), "%ls", qUtf16Printable(text));

    // The tester library could not open the link and has stopped again.
    if (m_state == StateConnecting && service == UdsService::None && errorCode == DTS_ERROR_LINK_START_FAILED) {
        emit communicationError(linkStartFailedText());
        reset(ResetNow);
        return;
    }

    // A time-out repeats the request; the watchdog bounds the repetitions.
    if (isLinkTimeout(errorCode)) {
        // The query returns to the front, so the order survives: with A in flight and B, C
        // waiting, the queue becomes A, B, C again. The exchange clears m_lastDtsQuery in the same
        // step.
        emit timeoutError();
        if (m_lastDtsQuery != MessageId::Invalid)
            m_scheduledQueries.push_front(std::exchange(m_lastDtsQuery, MessageId::Invalid));
        // The write stays at the head of its queue and goes again; one that a reset took
        // from the queue meanwhile goes no more.
        if (m_lastDtsWrite.writeMessage != MessageId::Invalid) {
            // Emptied before anything else happens, so resetDtsDeinitialized() cannot fail the
            // same write a second time.
            const auto write = std::exchange(m_lastDtsWrite, {});
            if (m_scheduledWrites.empty() || !(m_scheduledWrites.front() == write))
                failWrite(write, tr("The connection ended before the control unit confirmed writing %1.")
                                         .arg(QString::fromLatin1(Protocol::idStr(write.writeMessage))));
        }
        // A reset of the unit is not repeated after a time-out; its caller learns of the failure
        // instead. The callback is taken out of the member before it runs, so it fires once and
        // may store a new one.
        if (service == UdsService::EcuReset && m_resetCallback)
            std::exchange(m_resetCallback, {})(ResetFailed, QString::fromLatin1(Protocol::idStr(errorCode)));
        dtsLastRequestDone("dtsError");
        return;
    }

    // A read-back that the unit refuses confirms nothing.
    if (service == UdsService::ReadDataByIdentifier && m_lastDtsQuery != MessageId::Invalid)
        failReadBack(m_lastDtsQuery, tr("The control unit did not read back %1 (%2).").arg(QString::fromLatin1(Protocol::idStr(m_lastDtsQuery)), QString::fromLatin1(Protocol::idStr(errorCode))));

    // The watchdog keeps running: the cycle goes on with the next request, and only an
    // answer proves that the unit is still there. Every way out of the query and write
    // states stops it.
    if (service == UdsService::EcuReset) {
        if (m_resetCallback)
            std::exchange(m_resetCallback, {})(ResetFailed, QString::fromLatin1(Protocol::idStr(errorCode)));
        // An exceeded time window goes on to the next check, which ends the whole connection.
        // Other refusals end just this request.
        if (errorCode != ErrorCode::TimeWindowExceeded) {
            dtsLastRequestDone("dtsError");
            return;
        }
    }
    if (errorCode == ErrorCode::TimeWindowExceeded) {
        // The reset comes before the signal, so a directly connected receiver already finds the
        // client disconnecting or back in StateInitial.
        reset(ResetNow);
        emit timeWindowExceeded();
        return;
    }
    if (errorCode == ErrorCode::SubfunctionNotSupported) {
        if (service == UdsService::ReadDataByIdentifier) {
            handleRefusedRead();
            return;
        }
        if (service == UdsService::WriteDataByIdentifier) {
            handleRefusedWrite();
            return;
        }
    }
    // The unit refused the write for good: sent again it would be refused again.
    if (service == UdsService::WriteDataByIdentifier && m_lastDtsWrite.writeMessage != MessageId::Invalid) {
        const auto write = QString::fromLatin1(Protocol::idStr(m_lastDtsWrite.writeMessage));
        qCWarning(lcDtsClient(), "Writing %ls was refused with %s", qUtf16Printable(write), Protocol::idStr(errorCode).constData());
        cancelFailedWrite(tr("The control unit refused writing %1 (%2).").arg(write, QString::fromLatin1(Protocol::idStr(errorCode))));
        return;
    }
    // The request counts as done without an answer.
    dtsLastRequestDone("dtsError");
}

// Decides whether a refused read is an answer, a missing extra or a reason to give up. For
// Orvo3IdentifiersSupported it depends on the protocol: Unknown becomes Orvo2, Orvo2 stays as it
// is, and any other value falls through to the last branch and ends the connection.
void DtsClient::handleRefusedRead()
{
    const auto read = m_lastDtsQuery;
    if (read == MessageId::Orvo3IdentifiersSupported && m_diagnosticsProtocol == Protocols::Unknown) {
        qCInfo(lcDtsClient(), "ORVO3 identifiers not supported, assuming ORVO2 hardware");
        setDiagnosticsProtocol(Protocols::Orvo2);
    } else if (read == MessageId::Orvo3IdentifiersSupported && m_diagnosticsProtocol == Protocols::Orvo2) {
        // A late answer to a question already settled.
        qCInfo(lcDtsClient(), "ORVO3 identifiers not supported again, staying with ORVO2");
    } else if (read == MessageId::GetParameterizationTimestamp) {
        qCInfo(lcDtsClient(), "Could not read parameterization timestamp, ignoring this error");
        m_parameterTimestampNeeded = false;
    } else if (read == MessageId::GetHardwareSerial) {
        qCInfo(lcDtsClient(), "Could not read hardware serial, ignoring this error");
        m_hardwareSerialNeeded = false;
    } else if (isConfigurationMessage(read)) {
        qCWarning(lcDtsClient(), "Unsupported firmware: reading %s not supported", Protocol::idStr(read).constData());
        m_lastDtsQuery = MessageId::Invalid;
    } else {
        qCWarning(lcDtsClient(), "ECU has entered unexpected state: reading %s rejected", Protocol::idStr(read).constData());
        emit communicationError(tr("The control unit unexpectly rejects reading. Terminating connection."));
        reset(ResetNow);
        return;
    }
    dtsLastRequestDone("dtsError");
}

// Refused configuration and timestamp writes cancel the write but keep the connection; any other
// refused write ends it. The id and the text are copied first because the last branch empties
// m_lastDtsWrite.
void DtsClient::handleRefusedWrite()
{
    const auto write = m_lastDtsWrite.writeMessage;
    const auto refused = tr("The control unit refused writing %1.").arg(QString::fromLatin1(Protocol::idStr(write)));
    if (write == MessageId::ConfigSetSyncRamToStaticFlash) {
        qCWarning(lcDtsClient(), "Unsupported firmware: writing %s not supported", Protocol::idStr(write).constData());
        cancelFailedWrite(refused);
    } else if (isConfigurationMessage(write) || write == MessageId::SetParameterizationTimestamp) {
        qCWarning(lcDtsClient(), "Unsupported firmware: writing %s was rejected", Protocol::idStr(write).constData());
        cancelFailedWrite(refused);
    } else {
        qCWarning(lcDtsClient(), "ECU has entered unexpected state: writing %s rejected", Protocol::idStr(write).constData());
        // Taking the write out here keeps the teardown that follows from reporting it as failed
        // once more.
        abandonWriteSet(std::exchange(m_lastDtsWrite, {}), refused);
        emit communicationError(tr("The control unit unexpectly rejects writing. Terminating connection."));
        reset(ResetNow);
    }
}

// The good ending of the request whose failures dtsError() handles: the same callback is used up,
// this time with ResetSucceeded, and the request cycle goes on in the same way.
void DtsClient::dtsEcuReset()
{
    if (m_resetCallback)
        std::exchange(m_resetCallback, {})(ResetSucceeded, {});
    dtsLastRequestDone("dtsEcuReset");
}

void DtsClient::resetNow()
{
    reset(ResetNow);
}

void DtsClient::reset(ResetMode mode)
{
    if (m_state == StateInitial || m_state == StateDisconnecting)
        return;

    // Saved before setState() overwrites it, because the choice below needs the earlier state. A
    // graceful reset from StateQuerying in a diagnostics session returns without a shutdown, while
    // one from StateConnecting goes straight on to resetDtsIdle().
    const auto state = m_state;
    const auto sessionType = m_actualSessionType;
    qCInfo(lcDtsClient(), "requesting reset (%s)", ValkornMobile::valueToText(mode).constData());
    // Rearms the guard that lets resetDtsIdle() start the shutdown once per reset.
    m_shutdownStarted = false;
    setState(StateResetting, "reset");
    setState(StateDisconnecting, "reset");
    resetState();

    // The request in flight (or the extension-board wait) ends on its own and then finds
    // the client disconnecting.
    if (sessionType == SessionTypes::Diagnostics && (state == StateQuerying || state == StateWriting)
        && mode == ResetGracefully) {
        return;
    }
    resetDtsIdle();
}

// Drops what belongs to the connection while a request may still be in flight. That is why
// m_lastDtsQuery and m_lastDtsWrite are not cleared here but in resetDtsDeinitialized().
void DtsClient::resetState()
{
    m_remoteControlTimer.stop();
    m_receiveBuffer.clear();
    m_mockFrames.clear();
    m_scheduledQueries.clear();
    dropScheduledWrites();
    // What the unit confirmed before the end is reported all the same.
    reportWrittenParameters();
    // The text is passed with its %1 still open, since the names of the pending read-backs are not
    // known here.
    failReadBacks(tr("The connection ended before %1 was read back."));
    m_dtcClear.clear();
    m_vehicle.deviceId.clear();
    m_dataModel->reset();
    m_dtcList->clear();
    m_rawDataModelComplete = false;
}

// May be called several times during one teardown. The first call finds m_shutdownStarted false,
// sets it and goes on; the next finds it true and returns, so the library is not stopped twice.
void DtsClient::resetDtsIdle()
{
    if (SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), m_state, ==, StateDisconnecting, "state() == StateDisconnecting"))
        return;
    // Requests that end after the shutdown began find nothing more to do.
    if (std::exchange(m_shutdownStarted, true))
        return;

    qCInfo(lcDtsClient(), "resetting DTS client");
    if (!m_dtsInitialized) {
        resetDtsDeinitialized();
        return;
    }

    const auto shutDown = [this] {
        // Connected before setFuture(), so that a shutdown that finishes quickly is not missed.
        connect(&m_dtsCallWatcher, &QFutureWatcher<void>::finished, this, &DtsClient::resetDtsDeinitialized,
                Qt::UniqueConnection);
        // Runs on a worker thread so that this one keeps handling events; link callbacks may be
        // waiting for it while the library stops.
        m_dtsCallWatcher.setFuture(QtConcurrent::run(deinitDiagnosticTestServer));
    };
    // A simulated unit takes its time, but its tester library stops like any other: every
    // start makes a tester thread of its own.
    if (isMockedDevice())
        mocked(MockedShutdownMs, shutDown);
    else
        shutDown();
}

// Last step of the teardown, reached directly if the library was not initialized and otherwise
// when the shutdown future finishes. The state changes at the very end, so whoever reacts to
// StateInitial finds the fields already cleared.
void DtsClient::resetDtsDeinitialized()
{
    if (SOFT_ASSERT_COMPARE_TEXT(lcDtsClient(), m_state, ==, StateDisconnecting, "state() == StateDisconnecting"))
        return;

    m_dtsInitialized = false;
    m_shutdownStarted = false;
    m_actualSessionType = SessionTypes::None;
    m_lastDtsQuery = MessageId::Invalid;
    if (m_lastDtsWrite.writeMessage != MessageId::Invalid) {
        const auto write = std::exchange(m_lastDtsWrite, {});
        failWrite(write, tr("The connection ended before the control unit confirmed writing %1.")
                                 .arg(QString::fromLatin1(Protocol::idStr(write.writeMessage))));
    }
    // Removes all connections from the watcher to this object, so a later future on the same
    // watcher does not end up in this method.
    disconnect(&m_dtsCallWatcher, nullptr, this, nullptr);
    m_zpWaitTimer.stop();
    disconnect(&m_zpWaitTimer, nullptr, this, nullptr);
    // Whatever of this connection still comes in is stale from now on.
    ++m_connection;

    if (const auto session = std::exchange(m_session, {}); session) {
        // Disconnected first, so that signals the session sends while it closes no longer reach
        // this object.
        session->disconnect(this);
        session->disconnectFromDevice();
    }
    setState(StateInitial, "resetDtsDeinitialized");
}

// Blocking counterpart of resetDtsIdle(): when it returns, the library has stopped. The task queue
// must go before the wait, or a worker could wait for this thread while this thread waits for the
// worker. A call that is already running is waited for, and no second shutdown is started beside
// it.
void DtsClient::stopTesterLibrary()
{
    unbindTesterLibrary();
    // Releases the link callbacks that wait for this thread.
    delete std::exchange(m_taskQueue, nullptr);
    if (m_dtsCallWatcher.isRunning())
        m_dtsCallWatcher.waitForFinished();
    else if (m_dtsInitialized)
        deinitDiagnosticTestServer();
    m_dtsInitialized = false;
}

// The graceful mode lets a diagnostics query or write in flight end before the shutdown begins.
void DtsClient::btDisconnected()
{
    qCWarning(lcDtsClient(), "disconnected");
    reset(ResetGracefully);
    if (const auto eventLogger = EventLogger::Service::get())
        eventLogger->reset();
}

void DtsClient::sessionErrorOccurred(const QString &errorString)
{
    // The link of a connection that is being given up may still complain.
    if (m_state == StateInitial || m_state == StateDisconnecting) {
        qCInfo(lcDtsClient(), "Ignoring session error in %s: %ls", stateName(m_state).constData(),
               qUtf16Printable(errorString));
        return;
    }
    // Stored and signalled before the reset. Afterwards the client is disconnecting or in
    // StateInitial, so further complaints of the same link are just logged.
    m_sessionError = errorString;
    emit communicationError(m_sessionError);
    reset(ResetNow);
}

// Makes one attempt to leave the bootloader: select the application, reboot the unit, then connect
// the same session again. Each step starts from the callback of the one before, and a failure at
// any of them ends in failRecovery().
void DtsClient::recoveryNeeded(DiagnosticSession::RecoveryReason reason)
{
    // The macro yields true when the comparison fails, so this block handles an unexpected reason.
    if (SOFT_ASSERT_COMPARE(lcDtsClient(), reason, ==, DiagnosticSession::BootloaderDetected)) {
        reset(ResetNow);
        return;
    }
    if (m_bootloaderHeld.contains(flasherChannel())) {
        qCWarning(lcDtsClient(), "The control unit stays in its bootloader after an incomplete firmware update");
        emit communicationError(tr("The last firmware update of the control unit did not complete. Please repeat "
                                   "the firmware update."));
        reset(ResetNow);
        return;
    }
    if (m_recoveryAttempted) {
        qCWarning(lcDtsClient(), "Still in bootloader mode after recovery attempt");
        failRecovery();
        return;
    }

    setState(StateRecovering, "recoveryNeeded");
    // Stays set after a successful reboot. If the unit then reports its bootloader again, the
    // check above ends the attempt instead of rebooting in a loop.
    m_recoveryAttempted = true;
    // Captured by value for the callbacks. If a teardown raises m_connection from 4 to 5
    // meanwhile, a callback holding 4 returns without touching the new connection.
    const auto connection = m_connection;
    const auto selector = new Tools::EcuFlasher{Tools::EcuFlasher::ControlUnit, flasherChannel(), this};
    const auto started = selector->selectApplication([this, selector, connection](bool selected) {
        // Deferred because the tool is still running this callback and its errorString() is read
        // below. It comes before the check so that a stale tool is released too.
        selector->deleteLater();
        if (!isCurrentRecovery(connection))
            return;
        if (!selected) {
            qCWarning(lcDtsClient(), "Could not select application mode: %ls", qUtf16Printable(selector->errorString()));
            failRecovery();
            return;
        }

        const auto rebooter = new Tools::EcuFlasher{Tools::EcuFlasher::ControlUnit, flasherChannel(), this};
        const auto rebooting = rebooter->reboot([this, rebooter, connection](bool rebooted) {
            rebooter->deleteLater();
            if (!isCurrentRecovery(connection))
                return;
            if (!rebooted) {
                qCWarning(lcDtsClient(), "Could not reset control unit: %ls", qUtf16Printable(rebooter->errorString()));
                failRecovery();
                return;
            }
            setState(StateConnecting, "recoveryNeeded");
            // isCurrentRecovery() has just confirmed that m_session is set.
            m_session->connectToDevice(m_device, ValkornDevices::DeviceInfo::DiagnosticsProtocol);
        });
        if (!rebooting) {
            qCWarning(lcDtsClient(), "Could not reset control unit: %ls", qUtf16Printable(rebooter->errorString()));
            rebooter->deleteLater();
            failRecovery();
        }
    });
    // A tool that does not start never calls back.
    if (!started) {
        qCWarning(lcDtsClient(), "Could not select application mode: %ls", qUtf16Printable(selector->errorString()));
        selector->deleteLater();
        failRecovery();
    }
}

// Notes per CAN channel whether the unit is held in its bootloader, which makes recoveryNeeded()
// ask for a new firmware update instead of selecting the application. The -1 that flasherChannel()
// gives for other links is ignored.
void DtsClient::setBootloaderHeld(int canChannel, bool held)
{
    if (canChannel < 0)
        return;
    if (held)
        m_bootloaderHeld.insert(canChannel);
    else
        m_bootloaderHeld.remove(canChannel);
}

// The reset leaves StateRecovering, so tool callbacks that arrive later are dropped by
// isCurrentRecovery().
void DtsClient::failRecovery()
{
    emit communicationError(tr("The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead."));
    reset(ResetNow);
}

// Channel 0 is a valid result; only a negative value means that there is no CAN channel.
int DtsClient::flasherChannel() const
{
    return m_device.protocol() == ValkornDevices::DeviceInfo::CanBusProtocol ? m_device.canChannel() : -1;
}

// The number alone is not enough: it rises at the end of the teardown, so between reset() and that
// point it still matches, and the state check has to catch the late callback.
bool DtsClient::isCurrentRecovery(quint64 connection) const
{
    return connection == m_connection && m_state == StateRecovering && m_session;
}

} // namespace OrvoControl
