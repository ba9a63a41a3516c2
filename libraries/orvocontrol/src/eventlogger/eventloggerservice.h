#pragma once

#include "orvocontrol_global.h"

#include "deviceinfo.h"
#include "eventkey.h"
#include "eventloggermessage.h"
#include "eventloggertask.h"
#include "eventmodel.h"
#include "historyeventmodel.h"
#include "service.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace OrvoControl::EventLogger {

class EventDatabase;

struct ORVOCONTROL_EXPORT ServiceState
{
    Q_GADGET

public:
    enum Value {
        Disconnected = 0,
        GettingProtocolVersion = 1,
        NotSupportedProtocolVersion = 2,
        Ready = 3,
        RequestInProgress = 4,
        RequestFailed = 5,
    };
    Q_ENUM(Value)
};

// The process-wide service that reads the control unit's event logger over its own ISO-TP
// channels: the status, then the whole history, then on request the source event of a
// history entry. Runs one task at a time from a first-in-first-out queue.
// Threads: lives in the GUI thread; every entry point runs there. The control-unit client
// brings the tester library's notifications into that thread.
class ORVOCONTROL_EXPORT Service : public QObject, public ValkornMobile::Service<Service>
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::EventLogger::ServiceState::Value state READ state NOTIFY stateChanged)
    Q_PROPERTY(OrvoControl::EventLogger::ProtocolVersion::Value protocolVersion READ protocolVersion NOTIFY
                   protocolVersionChanged)
    Q_PROPERTY(OrvoControl::EventLogger::EventModel *eventModel READ eventModel NOTIFY eventModelChanged)
    Q_PROPERTY(OrvoControl::EventLogger::HistoryEventModel *historyEventModel READ historyEventModel NOTIFY
                   historyEventModelChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString failureReason READ failureReason NOTIFY failureReasonChanged)
    Q_PROPERTY(bool simulatedUnit READ isSimulatedUnit NOTIFY simulatedUnitChanged)

public:
    // True when the request was handed to the tester library.
    using IsoTpTxFunction = std::function<bool(unsigned char *data, unsigned short length)>;

    static constexpr quint16 s_fetchAllHistoryEvents = 0;

    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    void registerIsoTpTxFunction(const IsoTpTxFunction &function);
    bool hasIsoTpTxFunction() const { return static_cast<bool>(m_isoTpTxFunction); }

    const EventDatabase *eventDatabase() const { return m_eventDatabase.get(); }
    EventDatabase *eventDatabase() { return m_eventDatabase.get(); }

    ServiceState::Value state() const { return m_state; }
    ProtocolVersion::Value protocolVersion() const { return m_eventLoggerProtocol; }
    EventModel *eventModel() const { return m_eventModel; }
    HistoryEventModel *historyEventModel() const { return m_historyEventModel; }
    // The running task's share done; -1 while idle or when the task has no measure.
    double progress() const;
    // Why the last status or history read failed, in the user's language; empty while none did.
    QString failureReason() const;
    // The connected unit is one of the demo's simulated trucks, which keep no event log: it is
    // asked nothing.
    bool isSimulatedUnit() const { return m_simulatedUnit; }

    Q_INVOKABLE void readAllEntriesOfSingleEvent(ushort eventId);
    Q_INVOKABLE void fetchHistory(ushort numberOfEntries = s_fetchAllHistoryEvents);
    Q_INVOKABLE void readHistoryEventSource(const OrvoControl::EventLogger::EventKey &historyEventKey);

public slots:
    void connectToDevice(const ValkornDevices::DeviceInfo &deviceInfo);
    // The link is gone: everything queued is dropped unreported and the models are emptied.
    void reset();
    void onRequestTransmitted(bool result);
    void onReplyReceived(const QByteArray &rawMessage);

signals:
    void stateChanged(OrvoControl::EventLogger::ServiceState::Value state);
    void protocolVersionChanged(OrvoControl::EventLogger::ProtocolVersion::Value protocolVersion);
    void eventModelChanged(OrvoControl::EventLogger::EventModel *eventModel);
    void historyEventModelChanged(OrvoControl::EventLogger::HistoryEventModel *historyEventModel);
    void progressChanged();
    void failureReasonChanged();
    void simulatedUnitChanged();

private:
    // What made a read fail, kept as a cause so that its text follows the language.
    enum class Failure { None, NoAnswer, Refused, NotSent, Unreadable, Undecodable };
    static Failure failureOf(TaskStatus::Value status);
    void fail(ServiceState::Value state, Failure cause);
    void clearFailure();
    void setSimulatedUnit(bool simulated);

    void enqueueTask(Task *task);
    void runNextTask();
    void finishHeadTask();
    void announceProgress();
    bool sendMessage(const QByteArray &message);
    void setState(ServiceState::Value state);
    void setProtocolVersion(ProtocolVersion::Value protocolVersion);
    // The most entries a read-out of the event can bring: what the event memory holds of its
    // records, and no more than asked for.
    quint32 maximumEntries(quint16 eventId, quint16 requested) const;
    // What the queue settles on once it runs empty.
    ServiceState::Value idleState() const;

    void onStatusRead(TaskStatus::Value status, std::optional<ProtocolVersion::Value> version);
    void onHistoryRead(TaskStatus::Value status, const std::optional<QList<QByteArray>> &entries);
    void onEventsRead(quint16 eventId, TaskStatus::Value status, const std::optional<QList<QByteArray>> &entries);
    void onSourceRead(const EventKey &historyEventKey, quint16 sourceEventId, quint64 sourceEventCounter,
                      int expectedSize, TaskStatus::Value status, const std::optional<QByteArray> &bytes);

    ServiceState::Value m_state = ServiceState::Disconnected;
    IsoTpTxFunction m_isoTpTxFunction;
    ProtocolVersion::Value m_eventLoggerProtocol = ProtocolVersion::Unknown;
    ValkornDevices::DeviceInfo m_deviceInfo;
    const std::unique_ptr<EventDatabase> m_eventDatabase;
    EventModel *const m_eventModel;
    HistoryEventModel *const m_historyEventModel;
    QList<Task *> m_taskQueue;
    Task::TxCallback m_defaultTxCallback;
    Task::NextTaskCallback m_defaultNextTaskCallback;
    // A failed status or history read, or a version we cannot read, stays visible until the
    // next connect or reset instead of turning into an empty, seemingly complete history.
    std::optional<ServiceState::Value> m_failure;
    Failure m_failureCause = Failure::None;
    bool m_simulatedUnit = false;
    // The rest of a read-out that ended part-way; handed to the next task to start.
    std::optional<AbandonedReadout> m_abandonedReadout;
    double m_announcedProgress = -1;
};

} // namespace OrvoControl::EventLogger
