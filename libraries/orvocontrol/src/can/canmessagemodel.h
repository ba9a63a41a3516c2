#pragma once

#include "orvocontrol_global.h"

#include "canmessage.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace OrvoControl {

namespace Tools {
class CanMonitor;
} // namespace Tools

// The live table of CAN traffic: one row per watched channel and identifier holding the
// latest frame, ages against a periodically refreshed reference time, frame look-ups, and
// the trace file of every received frame while logging is on. One valkorn-canmonitor runs
// per watched channel; a tool that ends is started again after a growing pause.
// Threads: GUI thread only; the CAN monitor service owns the instance the system uses.
class ORVOCONTROL_EXPORT CanMessageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool loggingEnabled READ loggingEnabled WRITE setLoggingEnabled NOTIFY loggingEnabledChanged)

public:
    enum Roles {
        TimestampRole = Qt::UserRole + 1,
        ChannelNumberRole,
        ChannelNameRole,
        MessageIdRole,
        ValkornMessageNameRole,
        VehicleMessageNamesRole,
        DlcRole,
        DataRole,
        DataStringRole,
        CanMessageRole,
        MessageAgeRole,
        SortableMessageAgeRole,
        SortableMessageNamesRole,
    };
    Q_ENUM(Roles)

    static constexpr char s_settingLoggingEnabled[] = "CanMonitor/LoggingEnabled";
    static constexpr std::chrono::milliseconds s_firstRestartPause{1000};
    static constexpr std::chrono::milliseconds s_lastRestartPause{30000};

    explicit CanMessageModel(QObject *parent = nullptr);
    ~CanMessageModel() override;

    // False when the channel is watched already or its tool cannot be started.
    bool addWatchedChannel(int channel);
    // Stops the channel's tool and waits for its end; false when it was not watched.
    bool removeWatchedChannel(int channel);
    bool isWatched(int channel) const { return m_monitors.contains(channel); }
    // When the channel's running tool began; now when no tool runs for it. Frames older
    // than that were never heard, so a look-back reaching before it proves nothing.
    std::chrono::steady_clock::time_point watchedSince(int channel) const;

    void setReferenceTimeInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds referenceTimeInterval() const { return m_referenceTimeInterval; }

    void addMessage(int channel, Can::KvaserClock::time_point timestamp, CanMessage::IdType messageId,
                    const QByteArray &data);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Frames of the channel no older than the age (none: any age) matching one filter
    // (none: every frame); the first is the lowest identifier.
    std::optional<CanMessage::IdType> findMessage(int channel, const QList<CanMessageFilter> &filters,
                                                  std::chrono::milliseconds maximumAge) const;
    QList<CanMessage::IdType> findMessages(int channel, const QList<CanMessageFilter> &filters,
                                           std::chrono::milliseconds maximumAge) const;

    static QString valkornMessageName(CanMessage::IdType messageId);

    bool loggingEnabled() const { return m_loggingEnabled; }
    void setLoggingEnabled(bool enabled);
    void logReceivedMessage(const CanMessage &message);
    void stopLogging();
    // The path of the trace file in use; empty when none is open.
    QString logFilePath() const;

public slots:
    void clear();

signals:
    void loggingEnabledChanged(bool enabled);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    bool runCanMonitor(int channel);
    void onMonitorFinished(int channel, Tools::CanMonitor *monitor);
    std::function<bool(const CanMessage &)> makeRowMatcher(int channel, const QList<CanMessageFilter> &filters,
                                                           std::chrono::milliseconds maximumAge) const;
    qint64 ageOf(const CanMessage &row) const;
    qint64 sortableMessageAge(const CanMessage &row) const;
    bool openLogFile(const QDateTime &now);
    void reportWriteError();

    std::vector<CanMessage> m_rows;
    QMap<int, QPointer<Tools::CanMonitor>> m_monitors;
    Can::KvaserClock::time_point m_referenceTime{};
    std::chrono::milliseconds m_referenceTimeInterval{0};
    int m_referenceTimerId = 0;
    std::unique_ptr<QFile> m_messageLogger;
    bool m_loggingEnabled = false;
    int m_logMessageIndex = 0;

    // Restart pause of each watched channel, and when its tool was started last.
    struct Restart
    {
        std::chrono::milliseconds pause{s_firstRestartPause};
        std::chrono::steady_clock::time_point started{};
    };
    QMap<int, Restart> m_restarts;
    bool m_logWriteFailed = false;
    QTimer m_logFlushTimer;
};

} // namespace OrvoControl
