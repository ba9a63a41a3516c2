/*
 * Runs the request and reply exchange of single event logger jobs. A task's start hook builds a
 * request and sends it, messageSent opens it for replies, and processMessage filters each reply
 * through acceptsReplies() before the kind's judge() decides on it. Outcomes, the watchdog's
 * included, end in the kind's reportResults(), which calls finish(), then the result callback,
 * then the next-task callback. A read-out that stops part-way leaves an AbandonedReadout record;
 * handed to a later task, it makes that task drop the leftover parts before judging its own
 * replies.
 */
#include "eventloggertask.h"

#include "metaenum.h"
#include "modelhelper.h"

#include <QLoggingCategory>

namespace OrvoControl::EventLogger {

namespace {
// With QtInfoMsg as the threshold, debug output stays off by default while the notes on dropped
// parts are shown. Each kind passes its own category to acceptsReplies(), so the log can be
// filtered by job.
Q_LOGGING_CATEGORY(lcTask, "valkorn.eventlogger.task", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEcuStatusTask, "valkorn.eventlogger.ecustatustask", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReadMemoryTask, "valkorn.eventlogger.readmemorytask", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReadAllEntriesTask, "valkorn.eventlogger.readallentriesofsingleeventtask", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReadLastNEntriesTask, "valkorn.eventlogger.readlastnentriesofsingleeventtask", QtInfoMsg)
} // namespace

// Gaps are tolerated, because only the position matters here: with part 3 of 10 seen last, part 6
// is absorbed and becomes the new last part. A reply that does not parse, or that belongs to
// another job or event, leaves the record unchanged.
bool AbandonedReadout::absorbs(const QByteArray &reply)
{
    const auto part = EventReadoutResponse::fromRawData(reply);
    if (!part || part->jobId() != jobId || part->eventId() != eventId)
        return false;
    // A different total, an index that does not advance, or one outside the announced range cannot
    // continue the old series. With part 3 of 10 seen last, a part 0 therefore marks a new
    // read-out.
    if (part->totalNumberOfMessages() != totalNumberOfMessages || part->messageIndex() <= lastMessageIndex
        || part->messageIndex() >= totalNumberOfMessages) {
        // Makes over() true, so acceptsReplies() discards the record and lets this same reply
        // through to the running task.
        restarted = true;
        return false;
    }
    lastMessageIndex = part->messageIndex();
    // Each absorbed part renews the pause allowance, so a long remainder is dropped to its end as
    // long as its parts keep coming.
    quietDeadline.setRemainingTime(s_quietInterval);
    return true;
}

// Fills the hooks with defaults that derived constructors replace. Calling an empty std::function
// would throw, whereas a forgotten hook here logs an error, or does nothing in the case of
// messageSent.
Task::Task(TxCallback txCallback, NextTaskCallback nextTaskCallback, std::chrono::milliseconds watchdogInterval,
           QObject *parent)
    : QObject{parent}
    , m_txCallback{std::move(txCallback)}
    , m_nextTaskCallback{std::move(nextTaskCallback)}
    , m_watchdogInterval{watchdogInterval}
{
    start = [this] {
        qCCritical(lcTask, "The start() function is not registered for \"%ls\"", qUtf16Printable(name));
    };
    messageSent = [](bool) {};
    processMessage = [this](const QByteArray &) {
        qCCritical(lcTask, "The processMessage() function is not registered for \"%ls\"", qUtf16Printable(name));
    };
    watchdogTimeoutCallback = [this] {
        qCCritical(lcTask, "The watchdogTimeoutCallback() function is not registered for \"%ls\"",
                   qUtf16Printable(name));
    };

    m_watchdogTimer.setSingleShot(true);
    // The status is set before the hook runs, so it reads Timeout even where the hook is still the
    // logging default.
    connect(&m_watchdogTimer, &QTimer::timeout, this, [this] {
        m_watchdogTimer.stop();
        m_status = TaskStatus::Timeout;
        watchdogTimeoutCallback();
    });
}

double Task::progress() const
{
    return -1;
}

// Restarts the full interval if the timer is already running. The off value is zero and must not
// reach QTimer, where a zero interval fires as soon as the event loop is idle.
void Task::resetWatchdog()
{
    if (m_watchdogInterval != s_watchdogIntervalOff)
        m_watchdogTimer.start(m_watchdogInterval);
}

bool Task::sendRequest(const QByteArray &request)
{
    // Armed before the hand-over, so it also covers a transmit confirmation that does not come. If
    // the request is refused, the kind reports TxFailed and finish() stops the timer again.
    resetWatchdog();
    if (!m_txCallback || !m_txCallback(request))
        return false;
    m_status = TaskStatus::WaitingForTxConfirm;
    return true;
}

bool Task::confirmTransmission(bool ok)
{
    if (!ok)
        return false;
    // Only a task that is waiting for its confirmation moves on; a late one cannot reopen a task
    // that has already ended.
    if (m_status == TaskStatus::WaitingForTxConfirm)
        m_status = TaskStatus::WaitingForResponses;
    return true;
}

bool Task::acceptsReplies(const QLoggingCategory &category, const QByteArray &reply)
{
    // An expired record goes first. Otherwise a reply arriving after the pause could be swallowed
    // as a leftover although it belongs to this task.
    if (m_abandonedReadout && m_abandonedReadout->quietDeadline.hasExpired())
        m_abandonedReadout.reset();
    // This runs ahead of the status check, so leftover parts also advance the record while the
    // task still waits for its transmit confirmation.
    if (m_abandonedReadout) {
        // A reply of another job leaves the guard: the abandoned parts may still come after it.
        const bool absorbed = m_abandonedReadout->absorbs(reply);
        if (absorbed)
            qCInfo(category, "Dropping part %u of an abandoned read-out", m_abandonedReadout->lastMessageIndex);
        // The absorbed flag outlives the record: the last leftover part, say 9 of 10, ends the
        // guard here and is still dropped below. A part that restarted the series ends the guard
        // too, but goes on to be judged.
        if (m_abandonedReadout->over())
            m_abandonedReadout.reset();
        if (absorbed)
            return false;
    }
    if (m_status != TaskStatus::WaitingForResponses) {
        qCWarning(category, "Ignoring Rx messages as the task is not running.");
        return false;
    }
    return true;
}

// The task's own remainder takes precedence over the one it was handed. Passing on an inherited
// record lets a guard span several short tasks until it is over.
std::optional<AbandonedReadout> Task::abandonedReadout() const
{
    if (m_leftReadout)
        return m_leftReadout;
    if (m_abandonedReadout && !m_abandonedReadout->over())
        return m_abandonedReadout;
    return std::nullopt;
}

// Called before the callbacks in each reportResults(), so they see the final status and the
// watchdog can no longer end the task a second time.
void Task::finish(TaskStatus::Value status)
{
    m_watchdogTimer.stop();
    m_status = status;
    if (TaskStatus::isErrorStatus(status))
        qCWarning(lcTask, "%ls ended with %s", qUtf16Printable(name), ValkornMobile::valueToKey(status));
}

EcuStatusTask::EcuStatusTask(ResultCallback resultCallback, TxCallback txCallback, NextTaskCallback nextTaskCallback,
                             std::chrono::milliseconds watchdogInterval)
    : Task{std::move(txCallback), std::move(nextTaskCallback), watchdogInterval}
    , m_resultCallback{std::move(resultCallback)}
{
    name = QStringLiteral("EcuStatusTask");
    start = [this] {
        Request request;
        request.setJobId(JobId::EcuStatus);
        // A refusal is reported from inside start(), so the result and next-task callbacks run
        // before start() returns.
        if (!sendRequest(request.data()))
            reportResults(TaskStatus::TxFailed);
    };
    messageSent = [this](bool ok) {
        if (!confirmTransmission(ok))
            reportResults(TaskStatus::TxFailed);
    };
    processMessage = [this](const QByteArray &reply) {
        if (acceptsReplies(lcEcuStatusTask(), reply))
            judge(reply);
    };
    watchdogTimeoutCallback = [this] { reportResults(TaskStatus::Timeout); };
}

// One accepted reply decides the task, whatever its outcome. Parsing comes first, because the job
// id can only be read from a reply that parsed.
void EcuStatusTask::judge(const QByteArray &reply)
{
    const auto response = EcuStatusResponse::fromRawData(reply);
    if (!response) {
        reportResults(TaskStatus::CorruptedRxMessage);
        return;
    }
    if (response->jobId() != JobId::EcuStatus) {
        reportResults(TaskStatus::UnexpectedRxMessage);
        return;
    }
    reportResults(TaskStatus::Finished, response->protocolVersion());
}

// The result callback runs before the next-task callback, so the receiver has dealt with this
// outcome before the queue is told to move on.
void EcuStatusTask::reportResults(TaskStatus::Value status, std::optional<ResultType> result)
{
    finish(status);
    if (m_resultCallback)
        m_resultCallback(status, result);
    callNextTask();
}

ReadMemoryTask::ReadMemoryTask(ResultCallback resultCallback, quint32 address, quint32 size, TxCallback txCallback,
                               NextTaskCallback nextTaskCallback, std::chrono::milliseconds watchdogInterval)
    : Task{std::move(txCallback), std::move(nextTaskCallback), watchdogInterval}
    , m_resultCallback{std::move(resultCallback)}
    , m_address{address}
    , m_size{size}
{
    name = QStringLiteral("ReadMemoryTask");
    start = [this] {
        ReadMemoryRequest request;
        request.setJobId(JobId::ReadMemory);
        request.setAddress(m_address);
        request.setSize(m_size);
        if (!sendRequest(request.data()))
            reportResults(TaskStatus::TxFailed);
    };
    messageSent = [this](bool ok) {
        if (!confirmTransmission(ok))
            reportResults(TaskStatus::TxFailed);
    };
    processMessage = [this](const QByteArray &reply) {
        if (acceptsReplies(lcReadMemoryTask(), reply))
            judge(reply);
    };
    watchdogTimeoutCallback = [this] { reportResults(TaskStatus::Timeout); };
}

// The whole memory block is taken from a single reply; unlike the event read-outs, nothing is
// collected over several messages.
void ReadMemoryTask::judge(const QByteArray &reply)
{
    const auto response = MemoryReadoutResponse::fromRawData(reply);
    if (!response) {
        reportResults(TaskStatus::CorruptedRxMessage);
        return;
    }
    if (response->jobId() != JobId::ReadMemory) {
        reportResults(TaskStatus::UnexpectedRxMessage);
        return;
    }
    reportResults(TaskStatus::Finished, response->readoutData());
}

void ReadMemoryTask::reportResults(TaskStatus::Value status, std::optional<ResultType> result)
{
    finish(status);
    if (m_resultCallback)
        m_resultCallback(status, result);
    callNextTask();
}

// Sets the hooks shared by the multi-part kinds and leaves name and start to the derived
// constructors. The category is kept by reference and must outlive the task; those made by
// Q_LOGGING_CATEGORY are static and do.
MultiPartTask::MultiPartTask(ResultCallback resultCallback, JobId jobId, quint16 eventId,
                             const QLoggingCategory &category, TxCallback txCallback,
                             NextTaskCallback nextTaskCallback, std::chrono::milliseconds watchdogInterval)
    : Task{std::move(txCallback), std::move(nextTaskCallback), watchdogInterval}
    , m_resultCallback{std::move(resultCallback)}
    , m_jobId{jobId}
    , m_eventId{eventId}
    , m_category{category}
{
    messageSent = [this](bool ok) {
        if (!confirmTransmission(ok))
            reportResults(TaskStatus::TxFailed);
    };
    processMessage = [this](const QByteArray &reply) {
        if (acceptsReplies(m_category, reply))
            judge(reply);
    };
    watchdogTimeoutCallback = [this] {
        // With 4 parts received, the last index is 3 and the rest is recorded as left behind. With
        // none received there is no known series to guard against, so the timeout is reported
        // directly.
        if (m_numberOfReceivedMessages > 0)
            abandon(TaskStatus::Timeout, m_numberOfReceivedMessages - 1);
        else
            reportResults(TaskStatus::Timeout);
    };
}

// Accepts parts strictly in order from index 0. The first one fixes the total, and later ones must
// repeat it along with the job and event ids.
void MultiPartTask::judge(const QByteArray &reply)
{
    const auto part = EventReadoutResponse::fromRawData(reply);
    if (!part) {
        // The shorter form is tried only after the reply failed to parse as a part, and its
        // meaning is left to the kind.
        if (const auto shortReply = Response::fromRawData(reply)) {
            judgeShortReply(*shortReply);
            return;
        }
        qCWarning(m_category, "A reply of %d byte(s) is no part of a read-out", static_cast<int>(reply.size()));
        // Before the first part this subtraction wraps around to the largest quint32. That does no
        // harm, since abandon() tests the received count before it uses the index.
        abandon(TaskStatus::CorruptedRxMessage, m_numberOfReceivedMessages - 1);
        return;
    }
    const auto lastAccepted = m_numberOfReceivedMessages - 1;
    // A part of this read-out that fails the checks still tells how far the read-out has gone.
    const bool sameReadout = part->jobId() == m_jobId && part->eventId() == m_eventId
                             && part->totalNumberOfMessages() == m_totalNumberOfMessages;
    // With parts 0 to 2 accepted, an early part 5 gives 5, so the guard expects 6 onwards. A
    // repeated part 1 gives 2, because the position must not move backwards.
    const auto lastSeen = sameReadout && m_numberOfReceivedMessages > 0
                              ? std::max(lastAccepted, part->messageIndex())
                              : lastAccepted;
    if (part->jobId() != m_jobId) {
        abandon(TaskStatus::UnexpectedRxMessage, lastAccepted);
        return;
    }
    if (part->messageIndex() != m_numberOfReceivedMessages) {
        qCWarning(m_category, "Expected part %u, received part %u", m_numberOfReceivedMessages,
                  part->messageIndex());
        abandon(TaskStatus::WrongRxMessageOrder, lastSeen);
        return;
    }
    if (m_numberOfReceivedMessages == 0) {
        // Checked before the total is stored, so an oversized announcement ends the task before
        // any entry is collected.
        if (part->totalNumberOfMessages() > m_maximumNumberOfMessages) {
            qCWarning(m_category, "A read-out announces %u parts, more than the %u entries it can bring",
                      part->totalNumberOfMessages(), m_maximumNumberOfMessages);
            // Its further parts are still on their way.
            if (part->totalNumberOfMessages() > 1)
                m_leftReadout = AbandonedReadout{m_jobId, part->eventId(), part->totalNumberOfMessages(), 0};
            reportResults(TaskStatus::UnexpectedRxMessage);
            return;
        }
        m_totalNumberOfMessages = part->totalNumberOfMessages();
    }
    // For the first part the total matches by construction, so only the event id is really tested;
    // for later parts both are.
    if (part->totalNumberOfMessages() != m_totalNumberOfMessages || part->eventId() != m_eventId) {
        qCWarning(m_category, "Expected event %u with %u parts, received event %u with %u parts", m_eventId,
                  m_totalNumberOfMessages, part->eventId(), part->totalNumberOfMessages());
        abandon(TaskStatus::UnexpectedRxMessage, lastAccepted);
        return;
    }
    // A read-out of nothing is complete with its announcement; waiting for more parts would
    // only run into the watchdog.
    if (m_totalNumberOfMessages == 0) {
        reportResults(TaskStatus::Finished, QList<QByteArray>{});
        return;
    }

    // The interval limits the gap between accepted parts, not the whole read-out: at 1000 ms,
    // parts arriving 800 ms apart can go on for as long as the series lasts.
    resetWatchdog();
    ++m_numberOfReceivedMessages;
    // The order check above makes the list position equal to the part index.
    m_receivedEventData.append(part->eventData());
    if (m_numberOfReceivedMessages == m_totalNumberOfMessages)
        reportResults(TaskStatus::Finished, m_receivedEventData);
}

// lastMessageIndex is the furthest part seen, which may lie beyond the last one accepted. At index
// 2 of 10, parts 3 to 9 are left; at index 9 nothing is, and no record is made. The record must be
// set before reportResults(), whose callbacks may already ask for it, and its quiet period starts
// at its creation.
void MultiPartTask::abandon(TaskStatus::Value status, quint32 lastMessageIndex)
{
    // Only a read-out that has begun and is not complete leaves parts behind.
    if (m_numberOfReceivedMessages > 0 && lastMessageIndex + 1 < m_totalNumberOfMessages)
        m_leftReadout = AbandonedReadout{m_jobId, m_eventId, m_totalNumberOfMessages, lastMessageIndex};
    // Entries collected so far are discarded; an abandoned read-out reports its status without a
    // partial list.
    m_receivedEventData.clear();
    reportResults(status);
}

void MultiPartTask::reportResults(TaskStatus::Value status, std::optional<ResultType> result)
{
    finish(status);
    if (m_resultCallback)
        m_resultCallback(status, result);
    callNextTask();
}

ReadAllEntriesOfSingleEventTask::ReadAllEntriesOfSingleEventTask(ResultCallback resultCallback, quint16 eventId,
                                                                 TxCallback txCallback,
                                                                 NextTaskCallback nextTaskCallback,
                                                                 std::chrono::milliseconds watchdogInterval)
    : MultiPartTask{std::move(resultCallback), JobId::ReadAllEntriesOfSingleEvent, eventId, lcReadAllEntriesTask(),
                    std::move(txCallback), std::move(nextTaskCallback), watchdogInterval}
{
    name = QStringLiteral("ReadAllEntriesOfSingleEventTask");
    start = [this] {
        EventRequest request;
        request.setJobId(JobId::ReadAllEntriesOfSingleEvent);
        request.setEventId(m_eventId);
        if (!sendRequest(request.data()))
            reportResults(TaskStatus::TxFailed);
    };
}

// This kind expects parts only, so a short reply counts as an error whatever state it carries.
void ReadAllEntriesOfSingleEventTask::judgeShortReply(const Response &reply)
{
    Q_UNUSED(reply)
    reportResults(TaskStatus::EcuErrorResponse);
}

ReadLastNEntriesOfSingleEventTask::ReadLastNEntriesOfSingleEventTask(ResultCallback resultCallback, quint16 eventId,
                                                                     quint16 lastNEntries, TxCallback txCallback,
                                                                     NextTaskCallback nextTaskCallback,
                                                                     std::chrono::milliseconds watchdogInterval)
    : MultiPartTask{std::move(resultCallback), JobId::ReadLastNEntriesOfSingleEvent, eventId,
                    lcReadLastNEntriesTask(), std::move(txCallback), std::move(nextTaskCallback), watchdogInterval}
    , m_lastNEntries{lastNEntries}
{
    name = QStringLiteral("ReadLastNEntriesOfSingleEventTask");
    start = [this] {
        ReadLastNEntriesOfSingleEventRequest request;
        request.setJobId(JobId::ReadLastNEntriesOfSingleEvent);
        request.setEventId(m_eventId);
        request.setLastNEntries(m_lastNEntries);
        if (!sendRequest(request.data()))
            reportResults(TaskStatus::TxFailed);
    };
    // Replaces the hook set by the MultiPartTask constructor, which has already run. The judging
    // is the same, with the progress watched around it.
    processMessage = [this](const QByteArray &reply) {
        // Must be created before judge(), which changes the counts that progress() is computed
        // from.
        const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(static_cast<Task *>(this), &Task::progress,
                                                                               &Task::progressChanged);
        if (acceptsReplies(m_category, reply))
            judge(reply);
    };
}

double ReadLastNEntriesOfSingleEventTask::progress() const
{
    // The total is zero until a first part has been taken, so this reports no measure and also
    // avoids a division by zero.
    if (m_totalNumberOfMessages == 0)
        return -1;
    // The cast keeps the fraction: 3 of 12 parts give 0.25, where integer division would give 0.
    return static_cast<double>(m_numberOfReceivedMessages) / m_totalNumberOfMessages;
}

void ReadLastNEntriesOfSingleEventTask::judgeShortReply(const Response &reply)
{
    // Here a short reply can be a success. It reports Finished without a list, unlike an
    // announcement of zero parts, which delivers an empty one, so a receiver must handle both.
    if (reply.jobState() == StateValues::Finished) {
        reportResults(TaskStatus::Finished);
        return;
    }
    reportResults(TaskStatus::EcuErrorResponse);
}

} // namespace OrvoControl::EventLogger
