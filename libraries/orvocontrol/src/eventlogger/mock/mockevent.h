/*
 * Wraps the plain event and history record structs in QObjects, so that QML can set their fields
 * as properties. The setters convert QML numbers into the narrower or unsigned field types and the
 * getters convert them back. Since the structs are base classes, a mock model can copy that part
 * out and leave the QObject behind.
 */
#pragma once

#include "orvocontrol_global.h"

#include "eventloggerevent.h"

#include <QObject>
#include <QVariant>

// Events and history records declared in QML; times are whole milliseconds, counters are
// numbers as QML has them.
// Threads: GUI thread only, owned by the QML engine.
namespace OrvoControl::EventLogger::Test {

// QObject has to be the first base class for moc. The properties have no change signals, so they
// are meant to be set in the declaration; a value assigned after the model has copied the event
// does not reach the row.
class ORVOCONTROL_EXPORT MockEvent : public QObject, public Event
{
    Q_OBJECT
    Q_DISABLE_COPY(MockEvent)
    Q_PROPERTY(int eventId READ mockEventId WRITE setEventId)
    Q_PROPERTY(double timestamp READ mockTimestamp WRITE setTimestamp)
    Q_PROPERTY(double eventCounter READ mockEventCounter WRITE setEventCounter)
    Q_PROPERTY(QVariant data MEMBER data)

public:
    explicit MockEvent(QObject *parent = nullptr)
        : QObject{parent}
    {}

    // The prefix keeps the getter from hiding the inherited field eventId.
    int mockEventId() const { return eventId; }
    // Keeps the low 16 bits: 65537 becomes 1.
    void setEventId(int id) { eventId = quint16(id); }
    double mockTimestamp() const { return double(timestamp.count()); }
    // The property is a double but the parameter an integer, so a fraction is cut off: 1500.7 is
    // stored as 1500.
    void setTimestamp(qint64 milliseconds) { timestamp = std::chrono::milliseconds{milliseconds}; }
    double mockEventCounter() const { return double(eventCounter); }
    // Cuts off fractions too. A double holds whole numbers exactly up to 2 to the power of 53;
    // larger counters may be rounded.
    void setEventCounter(double counter) { eventCounter = quint64(counter); }
};

// Not derived from MockEvent, so a qobject_cast to MockEvent fails and a MockEventModel passes
// over it.
class ORVOCONTROL_EXPORT MockHistoryEvent : public QObject, public HistoryEvent
{
    Q_OBJECT
    Q_DISABLE_COPY(MockHistoryEvent)
    Q_PROPERTY(int eventId READ mockEventId WRITE setEventId)
    Q_PROPERTY(double timestamp READ mockTimestamp WRITE setTimestamp)
    Q_PROPERTY(double eventCounter READ mockEventCounter WRITE setEventCounter)
    Q_PROPERTY(QVariant data MEMBER data)
    Q_PROPERTY(int sourceEventId READ mockSourceEventId WRITE setSourceEventId)
    Q_PROPERTY(double sourceTimestamp READ mockSourceTimestamp WRITE setSourceTimestamp)
    Q_PROPERTY(uint sourceAddress MEMBER sourceAddress)
    Q_PROPERTY(double sourceEventCounter READ mockSourceEventCounter WRITE setSourceEventCounter)
    Q_PROPERTY(OrvoControl::EventLogger::SourceEventStatus::Value sourceEventStatus MEMBER sourceEventStatus)
    Q_PROPERTY(QVariant sourceEventData MEMBER sourceEventData)

public:
    explicit MockHistoryEvent(QObject *parent = nullptr)
        : QObject{parent}
    {}

    int mockEventId() const { return eventId; }
    void setEventId(int id) { eventId = quint16(id); }
    double mockTimestamp() const { return double(timestamp.count()); }
    void setTimestamp(qint64 milliseconds) { timestamp = std::chrono::milliseconds{milliseconds}; }
    double mockEventCounter() const { return double(eventCounter); }
    void setEventCounter(double counter) { eventCounter = quint64(counter); }
    int mockSourceEventId() const { return sourceEventId; }
    // Selects the definition that supplies the source texts, separately from eventId.
    void setSourceEventId(int id) { sourceEventId = quint16(id); }
    double mockSourceTimestamp() const { return double(sourceTimestamp.count()); }
    void setSourceTimestamp(qint64 milliseconds) { sourceTimestamp = std::chrono::milliseconds{milliseconds}; }
    double mockSourceEventCounter() const { return double(sourceEventCounter); }
    void setSourceEventCounter(double counter) { sourceEventCounter = quint64(counter); }
};

} // namespace OrvoControl::EventLogger::Test
