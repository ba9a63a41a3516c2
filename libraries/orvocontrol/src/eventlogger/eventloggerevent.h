#pragma once

#include "orvocontrol_global.h"

#include "eventloggermessage.h"

#include <QObject>
#include <QVariant>

#include <chrono>

// Decoded records of the control unit's event memory: an event of any kind, and a history
// record that points at the event it reports.
namespace OrvoControl::EventLogger {

struct ORVOCONTROL_EXPORT SourceEventStatus
{
    Q_GADGET

public:
    enum Value {
        NotLoaded = 0,
        Ready = 1,
        Unavailable = 2,
        FailedToLoad = 3,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT Event
{
    Event() = default;
    explicit Event(quint16 eventId)
        : eventId{eventId}
    {}
    virtual ~Event() = default;
    Event(const Event &) = default;
    Event &operator=(const Event &) = default;

    quint16 eventId = 0;
    std::chrono::milliseconds timestamp{0};
    quint64 eventCounter = 0;
    // A Tuple or other decoded value; a null pointer when the definition describes no data.
    QVariant data;
};

class ORVOCONTROL_EXPORT HistoryEvent : public Event
{
    Q_GADGET

public:
    HistoryEvent()
        : Event{EventId::History}
    {}

    quint16 sourceEventId = 0;
    std::chrono::milliseconds sourceTimestamp{0};
    quint32 sourceAddress = 0;
    quint64 sourceEventCounter = 0;
    SourceEventStatus::Value sourceEventStatus = SourceEventStatus::NotLoaded;
    QVariant sourceEventData;
};

} // namespace OrvoControl::EventLogger
