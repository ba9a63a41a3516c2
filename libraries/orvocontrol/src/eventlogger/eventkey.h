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

// Names one logged event of one truck; the event models keep their rows in this order.
struct ORVOCONTROL_EXPORT EventKey
{
    EventKey() = default;
    // For a history record the record's own id, counter and time stamp, not its source's.
    EventKey(QString equipmentNumber, const Event *event, quint32 readoutIndex = 0);

    QString equipmentNumber;
    quint16 eventId = 0;
    quint64 eventCounter = 0;
    std::chrono::milliseconds timestamp{0};
    // History records carry no counter, and units repeat time stamps, so two records of one
    // read-out can agree in every other field; their place in the read-out keeps them apart.
    quint32 readoutIndex = 0;

    auto fields() const { return std::tie(equipmentNumber, eventId, eventCounter, timestamp, readoutIndex); }

    friend bool operator==(const EventKey &lhs, const EventKey &rhs) { return lhs.fields() == rhs.fields(); }
    friend ORVOCONTROL_EXPORT std::strong_ordering operator<=>(const EventKey &lhs, const EventKey &rhs);
};

ORVOCONTROL_EXPORT QDebug operator<<(QDebug debug, const EventKey &key);

} // namespace OrvoControl::EventLogger

Q_DECLARE_METATYPE(OrvoControl::EventLogger::EventKey)
