#pragma once

#include "orvocontrol_global.h"

#include <QMetaType>
#include <QString>

#include <chrono>
#include <compare>
#include <tuple>

class QDebug;

namespace OrvoControl::EventLogger {

struct Event;
class HistoryEvent;

// Names one logged event of one truck; the event models keep their rows in this order.
struct ORVOCONTROL_EXPORT EventKey
{
    EventKey() = default;
    EventKey(QString equipmentNumber, const Event *event);
    // A history record: its own id, counter and time stamp, then the event it names.
    EventKey(QString equipmentNumber, const HistoryEvent *event, quint32 occurrence);

    QString equipmentNumber;
    quint16 eventId = 0;
    quint64 eventCounter = 0;
    std::chrono::milliseconds timestamp{0};
    // History records carry no counter of their own and units repeat time stamps: what a
    // record names tells it apart, so that reading the history again finds the same rows.
    quint16 sourceEventId = 0;
    quint32 sourceAddress = 0;
    quint64 sourceEventCounter = 0;
    // The place among records of one read-out that agree in every field above, counted from
    // the newest, so that a read of the last entries gives them the places of a full read.
    quint32 occurrence = 0;

    auto fields() const
    {
        return std::tie(equipmentNumber, eventId, eventCounter, timestamp, sourceEventId, sourceAddress,
                        sourceEventCounter, occurrence);
    }

    friend bool operator==(const EventKey &lhs, const EventKey &rhs) { return lhs.fields() == rhs.fields(); }
    friend ORVOCONTROL_EXPORT std::strong_ordering operator<=>(const EventKey &lhs, const EventKey &rhs);
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const EventKey &key);

} // namespace OrvoControl::EventLogger

Q_DECLARE_METATYPE(OrvoControl::EventLogger::EventKey)
