#pragma once

#include "orvocontrol_global.h"

#include "canmessage.h"
#include "kvaserclock.h"
#include "status.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <chrono>
#include <cstdint>
#include <deque>

class QDebug;

namespace OrvoControl {

// Who sends the frame that carries a signal.
class ORVOCONTROL_EXPORT CanSignalOrigin
{
    Q_GADGET

public:
    enum Value {
        Oem = 0,     // the truck
        Valkorn = 1, // the body control unit
    };
    Q_ENUM(Value)
};

class ORVOCONTROL_EXPORT DecodedCanSignalType
{
    Q_GADGET

public:
    enum Value {
        State = 0, // a text of the signal's value table
        Float = 1,
        Integer = 2,
    };
    Q_ENUM(Value)
};

// The key of a signal; its order is the row order of every decoded-signal model.
struct ORVOCONTROL_EXPORT CanSignalId
{
    using MessageId = CanMessage::IdType;
    using SignalId = std::uint32_t;

    CanSignalId() = default;
    CanSignalId(MessageId messageId, SignalId signalId, CanSignalOrigin::Value origin)
        : m_messageId(messageId)
        , m_signalId(signalId)
        , m_origin(origin)
    {
    }

    MessageId m_messageId = 0;
    SignalId m_signalId = 0;
    CanSignalOrigin::Value m_origin = CanSignalOrigin::Oem;
};

// Inline: every value update looks its row up with these.
inline bool operator==(const CanSignalId &left, const CanSignalId &right)
{
    return left.m_messageId == right.m_messageId && left.m_signalId == right.m_signalId
           && left.m_origin == right.m_origin;
}

inline bool operator!=(const CanSignalId &left, const CanSignalId &right)
{
    return !(left == right);
}

inline bool operator<(const CanSignalId &left, const CanSignalId &right)
{
    if (left.m_messageId != right.m_messageId)
        return left.m_messageId < right.m_messageId;
    if (left.m_signalId != right.m_signalId)
        return left.m_signalId < right.m_signalId;
    return left.m_origin < right.m_origin;
}
// The origin is left out: message and signal id name a signal in the logs.
ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const CanSignalId &id);

// The recent receive times of one signal and the intervals between them. The window keeps
// at least the minimum number of samples and at least the minimum length of history.
class ORVOCONTROL_EXPORT DecodedCanSignalStatisticsData
{
public:
    using TimePoint = Can::KvaserClock::time_point;

    // True when an interval was added, so never for the first time.
    bool addTimestamp(TimePoint time);
    bool addTimestamp(std::chrono::milliseconds time);
    void setRequirements(int minimumNumberOfSamples, std::chrono::milliseconds minimumLength);
    bool areRequirementsFulfilled() const;
    void removeExtraStatisticsData();

    QList<int> cycleValues() const;
    bool hasCycleValues() const { return !m_cycleValues.empty(); }
    std::chrono::milliseconds latestCycleValue() const;
    std::chrono::milliseconds calculateMinimumCycleValue() const;
    std::chrono::milliseconds calculateMaximumCycleValue() const;
    // Average and median wait for the requirements; 0 until then.
    std::chrono::milliseconds calculateAverageCycleValue() const;
    std::chrono::milliseconds calculateMedianCycleValue() const;

private:
    int m_minimumNumberOfSamples = 0;
    std::chrono::milliseconds m_minimumLength{0};
    std::deque<TimePoint> m_timestamps;
    // A deque, not a QList: every frame appends at one end and drops at the other, and a
    // QList keeps its header and each int in separate words the CPU must fetch.
    std::deque<int> m_cycleValues;
};

// One decoded signal: its definition, latest value, receive timing and health. A value
// type, copied into models and out of them; GUI thread only.
class ORVOCONTROL_EXPORT DecodedCanSignal
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString acronym READ acronym CONSTANT)
    Q_PROPERTY(OrvoControl::DecodedCanSignalType::Value signalType READ signalType CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(qint64 expectedCycle READ expectedCycleCount CONSTANT)
    Q_PROPERTY(QString notes READ notes CONSTANT)
    Q_PROPERTY(QList<int> fullCycleValues READ fullCycleValues)
    Q_PROPERTY(QVariant value READ value WRITE setValue)
    Q_PROPERTY(qint64 actualCycle READ actualCycleCount WRITE setActualCycleCount)
    Q_PROPERTY(ValkornMobile::Status::Value status READ status WRITE setStatus)

public:
    using TimePoint = Can::KvaserClock::time_point;

    enum Roles {
        NameRole = 256,
        OriginRole,
        AcronymRole,
        ValueRole,
        SignalTypeRole,
        UnitRole,
        OnRequestRole,
        ExpectedCycleRole,
        ActualCycleRole,
        FullCycleValuesRole,
        FullMinimumCycleRole,
        FullMaximumCycleRole,
        FullAverageCycleRole,
        FullMedianCycleRole,
        ReducedCycleValuesRole,
        ReducedMinimumCycleRole,
        ReducedMaximumCycleRole,
        ReducedAverageCycleRole,
        ReducedMedianCycleRole,
        StatusRole,
        NotesRole,
    };
    Q_ENUM(Roles)

    static constexpr int m_signalTimeoutThresholdMultiplier = 3;
    static constexpr int m_signalMissingThresholdMultiplier = 10;
    static constexpr int m_fullCycleStatisticsSamples = 200;
    static constexpr std::chrono::milliseconds m_fullCycleStatisticsLength{10000};
    static constexpr int m_reducedCycleStatisticsSamples = 100;
    static constexpr std::chrono::milliseconds m_reducedCycleStatisticsLength{5000};

    DecodedCanSignal() = default;
    DecodedCanSignal(CanSignalId signalId, QString name, QString acronym, DecodedCanSignalType::Value signalType,
                     QString unit, std::chrono::milliseconds expectedCycle, bool onRequest, QString notes);

    CanSignalId signalId() const { return m_signalId; }
    QString name() const { return m_name; }
    QString acronym() const { return m_acronym; }
    QVariant value() const { return m_value; }
    DecodedCanSignalType::Value signalType() const { return m_signalType; }
    QString unit() const { return m_unit; }
    bool onRequest() const { return m_onRequest; }
    std::chrono::milliseconds expectedCycle() const { return m_expectedCycle; }
    std::chrono::milliseconds actualCycle() const { return m_actualCycle; }
    ValkornMobile::Status::Value status() const { return m_status; }
    QString notes() const { return m_notes; }
    bool receivedAtLeastOnce() const { return m_receivedAtLeastOnce; }
    TimePoint timestamp() const { return m_timestamp; }

    QList<int> fullCycleValues() const;
    std::chrono::milliseconds fullMinimumCycle() const;
    std::chrono::milliseconds fullMaximumCycle() const;
    std::chrono::milliseconds fullAverageCycle() const;
    std::chrono::milliseconds fullMedianCycle() const;
    QList<int> reducedCycleValues() const;
    std::chrono::milliseconds reducedMinimumCycle() const;
    std::chrono::milliseconds reducedMaximumCycle() const;
    std::chrono::milliseconds reducedAverageCycle() const;
    std::chrono::milliseconds reducedMedianCycle() const;

    // Writes from QML store a differing value and nothing else.
    void setValue(const QVariant &value);
    void setActualCycleCount(qint64 milliseconds);
    void setStatus(ValkornMobile::Status::Value status);

    QVariant data(int role) const;
    // The roles whose data changed; empty for a frame older than the latest one.
    QVector<int> updateValue(const QVariant &value, TimePoint time);
    // Runs on the model's status timer; the status changes nowhere else.
    void updateStatus(bool &changed);

private:
    qint64 expectedCycleCount() const { return m_expectedCycle.count(); }
    qint64 actualCycleCount() const { return m_actualCycle.count(); }

    CanSignalId m_signalId;
    QString m_name;
    QString m_acronym;
    QVariant m_value;
    DecodedCanSignalType::Value m_signalType = DecodedCanSignalType::State;
    QString m_unit;
    std::chrono::milliseconds m_expectedCycle{0};
    bool m_receivedAtLeastOnce = false;
    bool m_onRequest = false;
    TimePoint m_timestamp{};
    QString m_notes;
    std::chrono::milliseconds m_signalTimeoutThreshold{0};
    std::chrono::milliseconds m_signalMissingThreshold{0};
    ValkornMobile::Status::Value m_status = ValkornMobile::Status::Inactive;
    std::chrono::milliseconds m_actualCycle{0};
    DecodedCanSignalStatisticsData m_fullCycleStatisticsData;
    DecodedCanSignalStatisticsData m_reducedCycleStatisticsData;
};

} // namespace OrvoControl

Q_DECLARE_METATYPE(OrvoControl::DecodedCanSignal)
