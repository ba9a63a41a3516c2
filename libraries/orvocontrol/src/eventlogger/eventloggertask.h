#pragma once

#include "orvocontrol_global.h"

#include "eventloggermessage.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// The jobs of the control unit's event logger: each task sends one request, waits for its
// transmit confirmation, judges the replies and reports one result. The service queues the
// tasks and runs one at a time; it forwards the confirmation and the replies to that one.
// Threads: created, called and deleted in the service's thread; the watchdog fires there.
namespace OrvoControl::EventLogger {

struct ORVOCONTROL_EXPORT TaskStatus
{
    Q_GADGET

public:
    enum Value {
        NotYetStarted = 0,
        WaitingForTxConfirm = 1,
        WaitingForResponses = 2,
        Finished = 3,
        Timeout = 4,
        EcuErrorResponse = 5,
        TxFailed = 6,
        CorruptedRxMessage = 7,
        UnexpectedRxMessage = 8,
        WrongRxMessageOrder = 9,
    };
    Q_ENUM(Value)

    static bool isErrorStatus(Value value) { return value > Finished; }
};

// The rest of a read-out whose task ended part-way. The control unit keeps sending its
// parts; the tasks that run next drop them instead of taking them for their own replies,
// until the announced parts are through, a new read-out of that kind begins, or the unit has
// sent none for a while.
struct ORVOCONTROL_EXPORT AbandonedReadout
{
    // The unit sends the parts of a read-out back to back; a pause this long means it stopped.
    static constexpr std::chrono::milliseconds s_quietInterval{1000};

    JobId jobId = JobId::NoJob;
    quint16 eventId = 0;
    quint32 totalNumberOfMessages = 0;
    quint32 lastMessageIndex = 0;
    QDeadlineTimer quietDeadline{s_quietInterval};
    bool restarted = false;

    // True when the reply is a later part of this read-out; the record then follows it.
    bool absorbs(const QByteArray &reply);
    bool over() const
    {
        return restarted || lastMessageIndex + 1 >= totalNumberOfMessages || quietDeadline.hasExpired();
    }
};

class ORVOCONTROL_EXPORT Task : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    using TxCallback = std::function<bool(QByteArray)>;
    using NextTaskCallback = std::function<void()>;

    static constexpr std::chrono::milliseconds s_watchdogIntervalOff{0};
    static constexpr std::chrono::milliseconds s_defaultWatchdogInterval{1000};

    Task(TxCallback txCallback, NextTaskCallback nextTaskCallback, std::chrono::milliseconds watchdogInterval,
         QObject *parent = nullptr);

    // -1 while a task has no measure of its progress.
    virtual double progress() const;

    TaskStatus::Value status() const { return m_status; }
    void resetWatchdog();
    // For a task that is dropped unfinished: it must not report after this.
    void stopWatchdog() { m_watchdogTimer.stop(); }

    // Parts of an earlier, abandoned read-out that this task drops while it runs.
    void setAbandonedReadout(std::optional<AbandonedReadout> readout) { m_abandonedReadout = readout; }
    // The read-out whose further parts are due once this task has ended: its own, when it
    // ended part-way, else the one it was handed and that is not over yet.
    std::optional<AbandonedReadout> abandonedReadout() const;

    QString name;
    std::function<void()> start;
    std::function<void(bool)> messageSent;
    std::function<void(QByteArray)> processMessage;
    std::function<void()> watchdogTimeoutCallback;

signals:
    void progressChanged(double progress);

protected:
    // The common opening of every kind's start: arm the watchdog, hand the request over.
    // False when the transport refused it; the kind then reports TxFailed.
    bool sendRequest(const QByteArray &request);
    // False for a failed transmission; the kind then reports TxFailed.
    bool confirmTransmission(bool ok);
    // True when the reply is for this task to judge; logs in the kind's category otherwise.
    bool acceptsReplies(const QLoggingCategory &category, const QByteArray &reply);
    // Sets the final state and stops the watchdog, as the kind reports its result.
    void finish(TaskStatus::Value status);
    void callNextTask() { m_nextTaskCallback(); }

    std::optional<AbandonedReadout> m_leftReadout;

private:
    TaskStatus::Value m_status = TaskStatus::NotYetStarted;
    const TxCallback m_txCallback;
    const NextTaskCallback m_nextTaskCallback;
    std::chrono::milliseconds m_watchdogInterval;
    QTimer m_watchdogTimer;
    std::optional<AbandonedReadout> m_abandonedReadout;
};

class ORVOCONTROL_EXPORT EcuStatusTask : public Task
{
    Q_OBJECT

public:
    using ResultType = ProtocolVersion::Value;
    using ResultCallback = std::function<void(TaskStatus::Value, std::optional<ResultType>)>;

    EcuStatusTask(ResultCallback resultCallback, TxCallback txCallback, NextTaskCallback nextTaskCallback,
                  std::chrono::milliseconds watchdogInterval = s_defaultWatchdogInterval);

private:
    void judge(const QByteArray &reply);
    void reportResults(TaskStatus::Value status, std::optional<ResultType> result = {});

    const ResultCallback m_resultCallback;
};

class ORVOCONTROL_EXPORT ReadMemoryTask : public Task
{
    Q_OBJECT

public:
    using ResultType = QByteArray;
    using ResultCallback = std::function<void(TaskStatus::Value, std::optional<ResultType>)>;

    ReadMemoryTask(ResultCallback resultCallback, quint32 address, quint32 size, TxCallback txCallback,
                   NextTaskCallback nextTaskCallback,
                   std::chrono::milliseconds watchdogInterval = s_defaultWatchdogInterval);

private:
    void judge(const QByteArray &reply);
    void reportResults(TaskStatus::Value status, std::optional<ResultType> result = {});

    const ResultCallback m_resultCallback;
    const quint32 m_address;
    const quint32 m_size;
};

// The common judging of the read-outs that come as a series of parts, one entry a part.
class ORVOCONTROL_EXPORT MultiPartTask : public Task
{
    Q_OBJECT

public:
    using ResultType = QList<QByteArray>;
    using ResultCallback = std::function<void(TaskStatus::Value, std::optional<ResultType>)>;

    // The event memory is addressed in 24 bits and every entry takes at least one byte of it.
    static constexpr quint32 s_eventMemorySize = 0x1000000;

    // A read-out that announces more parts than this ends at its first part with
    // UnexpectedRxMessage instead of collecting them.
    void setMaximumNumberOfMessages(quint32 maximum) { m_maximumNumberOfMessages = maximum; }

protected:
    MultiPartTask(ResultCallback resultCallback, JobId jobId, quint16 eventId, const QLoggingCategory &category,
                  TxCallback txCallback, NextTaskCallback nextTaskCallback,
                  std::chrono::milliseconds watchdogInterval);

    void judge(const QByteArray &reply);
    // What the kind makes of a reply of job id and state alone.
    virtual void judgeShortReply(const Response &reply) = 0;
    void reportResults(TaskStatus::Value status, std::optional<ResultType> result = {});

    const ResultCallback m_resultCallback;
    const JobId m_jobId;
    const quint16 m_eventId;
    const QLoggingCategory &m_category;
    quint32 m_totalNumberOfMessages = 0;
    quint32 m_numberOfReceivedMessages = 0;
    quint32 m_maximumNumberOfMessages = s_eventMemorySize;
    QList<QByteArray> m_receivedEventData;

private:
    void abandon(TaskStatus::Value status, quint32 lastMessageIndex);
};

class ORVOCONTROL_EXPORT ReadAllEntriesOfSingleEventTask : public MultiPartTask
{
    Q_OBJECT

public:
    ReadAllEntriesOfSingleEventTask(ResultCallback resultCallback, quint16 eventId, TxCallback txCallback,
                                    NextTaskCallback nextTaskCallback,
                                    std::chrono::milliseconds watchdogInterval = s_defaultWatchdogInterval);

private:
    void judgeShortReply(const Response &reply) override;
};

class ORVOCONTROL_EXPORT ReadLastNEntriesOfSingleEventTask : public MultiPartTask
{
    Q_OBJECT

public:
    ReadLastNEntriesOfSingleEventTask(ResultCallback resultCallback, quint16 eventId, quint16 lastNEntries,
                                      TxCallback txCallback, NextTaskCallback nextTaskCallback,
                                      std::chrono::milliseconds watchdogInterval = s_defaultWatchdogInterval);

    double progress() const override;

private:
    void judgeShortReply(const Response &reply) override;

    const quint16 m_lastNEntries;
};

} // namespace OrvoControl::EventLogger
