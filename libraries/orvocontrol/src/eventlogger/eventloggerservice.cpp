/*
 * Talks to the event logger of one control unit through a queue of tasks, of which only the head
 * is active. Connecting queues a status read; a supported protocol version then queues the history
 * read, and decoded records go into the two models. Transmit results and replies are handed to the
 * head task, which reports through a result callback and leaves the queue through finishHeadTask.
 * A failure is remembered and becomes the state once the queue runs empty. A transmit function has
 * to be registered after each reset and before the first request.
 */
#include "eventloggerservice.h"

#include "eventdatabase.h"
#include "eventmodel.h"
#include "historyeventmodel.h"
#include "metaenum.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <vector>

namespace OrvoControl::EventLogger {

namespace {
Q_LOGGING_CATEGORY(lcService, "valkorn.eventlogger.service", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRxTx, "valkorn.eventlogger.rxtx", QtInfoMsg)
} // namespace

Service::Service(QObject *parent)
    : QObject{parent}
    , m_eventDatabase{std::make_unique<EventDatabase>()}
    , m_eventModel{new EventModel{this}}
    , m_historyEventModel{new HistoryEventModel{this}}
{
    // Registered so that the signals carrying these enumerations can also be delivered through
    // queued connections.
    qRegisterMetaType<ServiceState::Value>();
    qRegisterMetaType<ProtocolVersion::Value>();
    qCDebug(lcService, "Event logger service got created");
    reset();

    // If loading fails, the database stays empty and the service still runs: records cannot be
    // decoded with a definition, and source events end as Unavailable because their size is
    // unknown.
    const auto path = EventDatabase::fallbackEventDatabasePath();
    if (!m_eventDatabase->load(path))
        qCCritical(lcService, "Could not load the fallback event database file from \"%ls\"", qUtf16Printable(path));

    // Each task gets copies of these two callbacks. They capture this, so no task may call them
    // after the service is gone; the destructor therefore deletes what is still queued.
    m_defaultTxCallback = [this](const QByteArray &message) { return sendMessage(message); };
    m_defaultNextTaskCallback = [this] { finishHeadTask(); };
}

Service::~Service()
{
    for (const auto task : std::as_const(m_taskQueue))
        task->stopWatchdog();
    qDeleteAll(m_taskQueue);
}

void Service::registerIsoTpTxFunction(const IsoTpTxFunction &function)
{
    m_isoTpTxFunction = function;
}

double Service::progress() const
{
    // -1 stands for an empty queue, which keeps it apart from a task that has just started at 0.
    return m_taskQueue.isEmpty() ? -1 : m_taskQueue.first()->progress();
}

QString Service::failureReason() const
{
    // By the order of Failure; the context is spelled out, as the catalogue tool does not
    // read the nested namespace.
    static const char *const Texts[] = {
            "",
            QT_TRANSLATE_NOOP("OrvoControl::EventLogger::Service", "The control unit did not answer in time."),
            QT_TRANSLATE_NOOP("OrvoControl::EventLogger::Service", "The control unit refused the request."),
            QT_TRANSLATE_NOOP("OrvoControl::EventLogger::Service", "The request could not be sent to the control unit."),
            QT_TRANSLATE_NOOP("OrvoControl::EventLogger::Service", "The control unit's answer could not be read."),
            QT_TRANSLATE_NOOP("OrvoControl::EventLogger::Service", "None of the event log's entries could be decoded."),
    };
    // The table is indexed by the value of Failure, so a new cause needs a text at the same
    // position. This assertion catches a missing one as long as Undecodable remains the last
    // enumerator.
    static_assert(std::size(Texts) == std::size_t(Failure::Undecodable) + 1);
    if (m_failureCause == Failure::None)
        return {};
    return QCoreApplication::translate("OrvoControl::EventLogger::Service", Texts[std::size_t(m_failureCause)]);
}

void Service::connectToDevice(const ValkornDevices::DeviceInfo &deviceInfo)
{
    // A failure of an earlier connection would otherwise come back as the idle state when the
    // queue runs empty.
    clearFailure();
    m_deviceInfo = deviceInfo;
    // A simulated truck answers the client's queries, not the event logger's channel: a
    // request would only wait for its watchdog.
    const bool simulated = deviceInfo.mockupFlags().testFlag(ValkornDevices::DeviceInfo::IsMocked);
    setSimulatedUnit(simulated);
    if (simulated) {
        qCInfo(lcService, "%ls is a simulated unit: it keeps no event log", qUtf16Printable(deviceInfo.id()));
        // With tasks still queued the state is left alone; runNextTask sets the idle state when
        // the last of them is done.
        if (m_taskQueue.isEmpty())
            setState(ServiceState::Ready);
        return;
    }
    // With an empty queue, enqueueTask starts the task at once and the state has moved on to
    // RequestInProgress before this method returns. Behind other tasks, this state stays until the
    // next change.
    setState(ServiceState::GettingProtocolVersion);
    enqueueTask(new EcuStatusTask{[this](TaskStatus::Value status,
                                         std::optional<ProtocolVersion::Value> version) {
                                      onStatusRead(status, version);
                                  },
                                  m_defaultTxCallback, m_defaultNextTaskCallback});
}

void Service::reset()
{
    clearFailure();
    setSimulatedUnit(false);
    setState(ServiceState::Disconnected);
    // From here on sendMessage returns false until registerIsoTpTxFunction is called again.
    m_isoTpTxFunction = {};
    setProtocolVersion(ProtocolVersion::Unknown);
    m_deviceInfo = {};
    m_eventModel->reset();
    m_historyEventModel->reset();
    m_abandonedReadout.reset();
    // Reset may come from inside a task's own call chain; the tasks go once that has unwound.
    const auto dropped = std::exchange(m_taskQueue, {});
    // The member queue is already empty here, so progress() gives -1. The tasks live on until the
    // event loop deletes them, so their watchdogs are stopped and their signals cut off from the
    // service now.
    for (const auto task : dropped) {
        task->stopWatchdog();
        task->disconnect(this);
        task->deleteLater();
    }
    announceProgress();
}

void Service::fetchHistory(ushort numberOfEntries)
{
    const auto task = new ReadLastNEntriesOfSingleEventTask{
        [this](TaskStatus::Value status, std::optional<QList<QByteArray>> entries) { onHistoryRead(status, entries); },
        EventId::History, numberOfEntries, m_defaultTxCallback, m_defaultNextTaskCallback};
    // Gives the task an upper bound for the number of parts, worked out from the record size,
    // against which a reported total can be held.
    task->setMaximumNumberOfMessages(maximumEntries(EventId::History, numberOfEntries));
    enqueueTask(task);
}

void Service::readAllEntriesOfSingleEvent(ushort eventId)
{
    const auto task = new ReadAllEntriesOfSingleEventTask{
        [this, eventId](TaskStatus::Value status, std::optional<QList<QByteArray>> entries) {
            onEventsRead(eventId, status, entries);
        },
        eventId, m_defaultTxCallback, m_defaultNextTaskCallback};
    // This request names no number of entries, so the bound comes from the memory and record size
    // alone.
    task->setMaximumNumberOfMessages(maximumEntries(eventId, s_fetchAllHistoryEvents));
    enqueueTask(task);
}

// Estimates how many records of the event can exist at most: the event memory divided by the size
// of one record. If that gives 500, a request for 10 entries returns 10, and a request for 800 or
// for all entries returns 500. For an unknown event, or one without a fixed positive size, the
// undivided memory size serves as a loose bound; the check for a positive size also prevents a
// division by zero.
quint32 Service::maximumEntries(quint16 eventId, quint16 requested) const
{
    quint32 maximum = MultiPartTask::s_eventMemorySize;
    if (m_eventDatabase->eventDefinition(eventId)) {
        if (const auto size = m_eventDatabase->eventSize(eventId); size && *size > 0)
            maximum /= quint32(*size);
    }
    return requested == s_fetchAllHistoryEvents ? maximum : std::min<quint32>(maximum, requested);
}

// Fetches the event that a history record points at, by reading the unit's memory at the recorded
// address. Ready and Unavailable are final and end the call early, whereas FailedToLoad lets the
// caller try again. The result arrives later in onSourceRead.
void Service::readHistoryEventSource(const EventKey &historyEventKey)
{
    const auto historyEvent = m_historyEventModel->findHistoryEvent(historyEventKey);
    if (!historyEvent) {
        qCWarning(lcService, "History event not found in model (\"%ls\", %d)",
                  qUtf16Printable(historyEventKey.equipmentNumber), historyEventKey.eventId);
        return;
    }
    if (historyEvent->sourceEventStatus == SourceEventStatus::Ready
        || historyEvent->sourceEventStatus == SourceEventStatus::Unavailable) {
        qCDebug(lcService, "The source event is already loaded or is not available");
        return;
    }
    // Takes back a FailedToLoad from an earlier attempt, so that the row does not show the old
    // failure while the new read is under way.
    m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::NotLoaded);

    const auto sourceEventId = historyEvent->sourceEventId;
    const auto size = m_eventDatabase->eventSize(sourceEventId);
    // A memory read must name the number of bytes, so an event without a fixed size cannot be
    // fetched at all, and a repeated attempt would not change that.
    if (!size) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::Unavailable);
        qCWarning(lcService, "Could not determine event size for the source event %d", sourceEventId);
        return;
    }
    const auto sourceEventCounter = historyEvent->sourceEventCounter;
    const int expectedSize = *size;
    // The lambda copies the key, id, counter and size instead of keeping the row's pointer, as the
    // model may have changed by the time the task reports. The size asked for here is also the one
    // the answer is checked against.
    enqueueTask(new ReadMemoryTask{[=, this](TaskStatus::Value status, std::optional<QByteArray> bytes) {
                                       onSourceRead(historyEventKey, sourceEventId, sourceEventCounter,
                                                    expectedSize, status, bytes);
                                   },
                                   historyEvent->sourceAddress, quint32(expectedSize), m_defaultTxCallback,
                                   m_defaultNextTaskCallback});
}

void Service::onRequestTransmitted(bool result)
{
    // A reset may have dropped the task between its request and this notification.
    if (m_taskQueue.isEmpty()) {
        qCWarning(lcService, "Unexpected notification: There is no active request");
        return;
    }
    m_taskQueue.first()->messageSent(result);
}

void Service::onReplyReceived(const QByteArray &rawMessage)
{
    qCDebug(lcRxTx, ">R %s", rawMessage.toHex(' ').constData());
    if (m_taskQueue.isEmpty()) {
        qCWarning(lcService, "Unexpected message: There is no active task");
        return;
    }
    // Replies are matched to requests by order alone: whatever arrives belongs to the head task,
    // and judging its content is left to that task.
    m_taskQueue.first()->processMessage(rawMessage);
}

// Takes over the task, which the queue then owns until finishHeadTask, reset or the destructor
// disposes of it. It starts at once only if it is alone; otherwise finishHeadTask reaches it in
// its turn.
void Service::enqueueTask(Task *task)
{
    m_taskQueue.append(task);
    if (m_taskQueue.size() == 1)
        runNextTask();
}

void Service::runNextTask()
{
    if (m_taskQueue.isEmpty()) {
        setState(idleState());
        announceProgress();
        return;
    }
    const auto task = m_taskQueue.first();
    qCDebug(lcService, "Starting \"%ls\"...", qUtf16Printable(task->name));
    connect(task, &Task::progressChanged, this, &Service::announceProgress);
    // The record of an abandoned read-out goes to exactly one task, the next to start; the
    // exchange empties the member at the same time.
    task->setAbandonedReadout(std::exchange(m_abandonedReadout, {}));
    setState(ServiceState::RequestInProgress);
    announceProgress();
    // Starting comes last, so that listeners have already seen the new state and progress before
    // the task acts.
    task->start();
}

void Service::finishHeadTask()
{
    // The last part moves a read-out to its end just before it reports; show that first.
    announceProgress();
    if (m_taskQueue.isEmpty()) {
        qCCritical(lcService, "Current task already deleted from queue. This should not happen.");
    } else {
        const auto task = m_taskQueue.takeFirst();
        qCDebug(lcService, "Deleting a finished task (name: \"%ls\", status: %s", qUtf16Printable(task->name),
                ValkornMobile::valueToKey(task->status()));
        // Kept for the next task, even if that is queued much later. The member was emptied when
        // this task started, so nothing older is overwritten.
        if (const auto left = task->abandonedReadout())
            m_abandonedReadout = left;
        task->disconnect(this);
        // The task itself makes this call through its callback, so deleting it directly would
        // destroy an object whose method is still running.
        task->deleteLater();
    }
    runNextTask();
}

void Service::announceProgress()
{
    const auto now = progress();
    // qFuzzyCompare is relative and of no use next to zero, hence the shift by 1: a progress of 0
    // is compared as 1. The idle value -1 becomes 0, which equals only another 0, so entering and
    // leaving idle are both announced.
    if (qFuzzyCompare(1 + now, 1 + m_announcedProgress))
        return;
    m_announcedProgress = now;
    emit progressChanged();
}

bool Service::sendMessage(const QByteArray &message)
{
    qCDebug(lcRxTx, "S> %s", message.toHex(' ').constData());
    if (!m_isoTpTxFunction) {
        qCCritical(lcService, "There is no ISO-TP Tx function registered");
        return false;
    }
    // The transmit function takes a pointer to writable bytes. data() detaches this copy, so the
    // caller's message stays unchanged whatever the function writes.
    QByteArray bytes = message;
    return m_isoTpTxFunction(reinterpret_cast<unsigned char *>(bytes.data()),
                             static_cast<unsigned short>(bytes.size()));
}

void Service::setState(ServiceState::Value state)
{
    if (m_state == state)
        return;
    // Stored before the signal, so that a slot reading the state back gets the new one. Setting
    // the same state again is silent.
    m_state = state;
    emit stateChanged(state);
}

void Service::setProtocolVersion(ProtocolVersion::Value protocolVersion)
{
    if (m_eventLoggerProtocol == protocolVersion)
        return;
    m_eventLoggerProtocol = protocolVersion;
    emit protocolVersionChanged(protocolVersion);
}

ServiceState::Value Service::idleState() const
{
    // A recorded failure outlasts later tasks, even successful ones, until connectToDevice or
    // reset clears it.
    return m_failure.value_or(ServiceState::Ready);
}

Service::Failure Service::failureOf(TaskStatus::Value status)
{
    switch (status) {
    case TaskStatus::Timeout:
        return Failure::NoAnswer;
    case TaskStatus::EcuErrorResponse:
        return Failure::Refused;
    case TaskStatus::TxFailed:
        return Failure::NotSent;
    // Any other status counts as an unreadable answer. Undecodable does not come from a task
    // status; onHistoryRead sets it itself.
    default:
        return Failure::Unreadable;
    }
}

// Only records the failure and does not touch the current state: runNextTask takes it over through
// idleState once no task is left. The signal follows the cause, as failureReason depends on that
// alone.
void Service::fail(ServiceState::Value state, Failure cause)
{
    m_failure = state;
    if (m_failureCause == cause)
        return;
    m_failureCause = cause;
    emit failureReasonChanged();
}

void Service::clearFailure()
{
    // Reset before the early return, because an unsupported protocol version sets m_failure
    // without a cause.
    m_failure.reset();
    if (m_failureCause == Failure::None)
        return;
    m_failureCause = Failure::None;
    emit failureReasonChanged();
}

void Service::setSimulatedUnit(bool simulated)
{
    if (m_simulatedUnit == simulated)
        return;
    m_simulatedUnit = simulated;
    emit simulatedUnitChanged();
}

void Service::onStatusRead(TaskStatus::Value status, std::optional<ProtocolVersion::Value> version)
{
    // Without a version no history is requested, and the unit's protocol stays as it was.
    if (!version) {
        qCWarning(lcService, "Could not read protocol version of event logger service from ECU: %s",
                  ValkornMobile::valueToKey(status));
        fail(ServiceState::RequestFailed, failureOf(status));
        return;
    }
    qCInfo(lcService, "VALKORN Event Logger Protocol version of the ECU: %s",
           ValkornMobile::valueToText(*version).constData());
    setProtocolVersion(*version);
    if (*version != ProtocolVersion::Orvo3_V1) {
        // Set directly and not through fail, so failureReason gets no text for this case.
        // Recording it keeps the state from turning to Ready when the queue runs empty.
        m_failure = ServiceState::NotSupportedProtocolVersion;
        setState(ServiceState::NotSupportedProtocolVersion);
        return;
    }
    setState(ServiceState::Ready);
    // If the status task is still at the head of the queue, the history read waits behind it.
    fetchHistory(s_fetchAllHistoryEvents);
}

void Service::onHistoryRead(TaskStatus::Value status, const std::optional<QList<QByteArray>> &entries)
{
    if (!entries) {
        qCWarning(lcService, "ReadLastNEntriesOfSingleEvent task failed: %s", ValkornMobile::valueToKey(status));
        // A unit with an empty history ends the read without entries; that is no failure.
        if (status != TaskStatus::Finished)
            fail(ServiceState::RequestFailed, failureOf(status));
        return;
    }
    std::vector<std::unique_ptr<HistoryEvent>> decoded;
    QSet<qint64> timestamps;
    int skipped = 0;
    for (int index = 0; index < entries->size(); ++index) {
        auto historyEvent = m_eventDatabase->createHistoryEvent(entries->at(index));
        if (!historyEvent) {
            qCWarning(lcService, "Could not decode history event: Skipping it");
            ++skipped;
            continue;
        }
        qCDebug(lcService, "A history event was successfully decoded! Source event ID: 0x%02x",
                historyEvent->sourceEventId);
        // The set serves the warning only. Records with equal time stamps are all kept, and their
        // keys are told apart further below.
        if (timestamps.contains(historyEvent->timestamp.count())) {
            qCWarning(lcService, "History entry %d repeats the time stamp %lld ms of an earlier entry; keeping both",
                      index, static_cast<long long>(historyEvent->timestamp.count()));
        }
        timestamps.insert(historyEvent->timestamp.count());
        decoded.push_back(std::move(historyEvent));
    }
    // Entries that none of them decodes are a unit of another layout, not an empty history.
    if (!entries->isEmpty() && decoded.empty()) {
        qCWarning(lcService, "None of the %d history entries could be decoded", int(entries->size()));
        fail(ServiceState::RequestFailed, Failure::Undecodable);
        return;
    }
    if (skipped > 0) {
        qCWarning(lcService, "Skipped %d of %d history entries that could not be decoded", skipped,
                  int(entries->size()));
    }

    // Counted from the newest entry, as a read of the last entries counts them.
    const auto equipmentNumber = m_deviceInfo.equipmentNumber();
    // Numbers records that agree in all other key fields, going from the last entry to the first.
    // For the entries A, A, B the loop gives B 0, the second A 0 and the first A 1. A read of the
    // last two entries gives the second A and B the same numbers, so they meet their existing
    // rows. The lookup key always has occurrence 0, or equal records would not find each other in
    // the map.
    std::vector<quint32> occurrences(decoded.size());
    QMap<EventKey, quint32> seen;
    for (auto index = decoded.size(); index-- > 0;) {
        const EventKey key{equipmentNumber, static_cast<const HistoryEvent *>(decoded[index].get()), 0};
        occurrences[index] = seen.value(key, 0);
        seen.insert(key, occurrences[index] + 1);
    }
    // A separate loop in the original order, since each record is moved away here and the keys
    // above still needed it.
    for (std::size_t index = 0; index < decoded.size(); ++index)
        m_historyEventModel->addHistoryEvent(equipmentNumber, std::move(decoded[index]), occurrences[index]);
}

void Service::onEventsRead(quint16 eventId, TaskStatus::Value status, const std::optional<QList<QByteArray>> &entries)
{
    // Unlike a failed history read, this one is only logged: the idle state and failureReason stay
    // as they were.
    if (!entries) {
        qCWarning(lcService, "ReadAllEntriesOfSingleEvent task failed: %s", ValkornMobile::valueToKey(status));
        return;
    }
    for (const auto &entry : *entries) {
        auto event = m_eventDatabase->createEvent(eventId, entry);
        // One damaged entry says nothing about the others; they are still shown.
        if (!event) {
            qCWarning(lcService, "Could not decode event (eventId: %d)", eventId);
            continue;
        }
        const auto definition = m_eventDatabase->eventDefinition(eventId);
        qCDebug(lcService, "An event was successfully decoded: %d - %ls:", eventId,
                qUtf16Printable(definition ? definition->eventName : QString{}));
        m_eventModel->addEvent(m_deviceInfo.equipmentNumber(), std::move(event));
    }
}

// Accepts the bytes as the source event only if size, event id and counter all match what the
// history record names. Faults of the transfer end in FailedToLoad, which readHistoryEventSource
// may try again; bytes that arrived whole but do not fit end in Unavailable, which is final.
void Service::onSourceRead(const EventKey &historyEventKey, quint16 sourceEventId, quint64 sourceEventCounter,
                           int expectedSize, TaskStatus::Value status, const std::optional<QByteArray> &bytes)
{
    if (!bytes) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::FailedToLoad);
        qCWarning(lcService, "ReadMemoryTask task failed: %s", ValkornMobile::valueToKey(status));
        return;
    }
    // A short or long block is a transfer fault, not a verdict on the event: read it again.
    if (bytes->size() != expectedSize) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::FailedToLoad);
        qCWarning(lcService, "The memory read returned %d byte(s) instead of %d", int(bytes->size()), expectedSize);
        return;
    }
    auto event = m_eventDatabase->createEvent(sourceEventId, *bytes);
    if (!event) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::Unavailable);
        qCWarning(lcService, "Could not decode source event");
        return;
    }
    qCDebug(lcService, "A source event was successfully decoded");
    // The address alone does not prove which record lies there; the id here and the counter below
    // tie the bytes to the history record.
    if (event->eventId != sourceEventId) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::Unavailable);
        qCWarning(lcService, "The source event failed the eventId validation (decoded: %d, expected: %d)",
                  event->eventId, sourceEventId);
        return;
    }
    qCDebug(lcService, "Skipping source event timestamp validation, as the values are not correcly set by the ECU.");
    if (event->eventCounter != sourceEventCounter) {
        m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::Unavailable);
        qCWarning(lcService, "The source event failed the event counter validation! %llu vs %llu",
                  static_cast<unsigned long long>(event->eventCounter),
                  static_cast<unsigned long long>(sourceEventCounter));
        return;
    }
    // The data is stored before the status turns to Ready, so that whoever reacts to the status
    // finds it in place. The event is moved into the event model last, as its data is still read
    // here.
    m_historyEventModel->storeSourceEventData(historyEventKey, event->data);
    m_historyEventModel->updateSourceEventStatus(historyEventKey, SourceEventStatus::Ready);
    m_eventModel->addEvent(m_deviceInfo.equipmentNumber(), std::move(event));
    qCDebug(lcService, "The source event data was validated and loaded");
}

} // namespace OrvoControl::EventLogger
