/*
 * Builds the keys of logged events and gives them an order for sorted containers and a readable
 * debug form. The history constructor delegates to the event constructor and then adds what the
 * record names. The comparison walks the fields in the order in which fields() ties them, so it
 * finds two keys equal exactly when operator== does.
 */
#include "eventkey.h"

#include "eventloggerevent.h"

#include <QDebug>

namespace OrvoControl::EventLogger {

EventKey::EventKey(QString equipmentNumber, const Event *event)
    : equipmentNumber{std::move(equipmentNumber)}
    , eventId{event->eventId}
    , eventCounter{event->eventCounter}
    , timestamp{event->timestamp}
{}

EventKey::EventKey(QString equipmentNumber, const HistoryEvent *event, quint32 occurrence)
    : EventKey{std::move(equipmentNumber), static_cast<const Event *>(event)}
{
    sourceEventId = event->sourceEventId;
    sourceAddress = event->sourceAddress;
    sourceEventCounter = event->sourceEventCounter;
    this->occurrence = occurrence;
}

// The first field that differs decides. Two history records that agree up to sourceEventCounter
// are ordered by occurrence alone, 0 before 1. A field added to fields() must be added here too,
// or a sorted container would merge keys that operator== tells apart.
std::strong_ordering operator<=>(const EventKey &lhs, const EventKey &rhs)
{
    // QString has no three-way comparison of its own in Qt 5.
    if (lhs.equipmentNumber < rhs.equipmentNumber)
        return std::strong_ordering::less;
    if (rhs.equipmentNumber < lhs.equipmentNumber)
        return std::strong_ordering::greater;
    if (const auto order = lhs.eventId <=> rhs.eventId; order != 0)
        return order;
    if (const auto order = lhs.eventCounter <=> rhs.eventCounter; order != 0)
        return order;
    if (const auto order = lhs.timestamp.count() <=> rhs.timestamp.count(); order != 0)
        return order;
    if (const auto order = lhs.sourceEventId <=> rhs.sourceEventId; order != 0)
        return order;
    if (const auto order = lhs.sourceAddress <=> rhs.sourceAddress; order != 0)
        return order;
    if (const auto order = lhs.sourceEventCounter <=> rhs.sourceEventCounter; order != 0)
        return order;
    return lhs.occurrence <=> rhs.occurrence;
}

QDebug operator<<(QDebug debug, const EventKey &key)
{
    const QDebugStateSaver saver{debug};
    debug.nospace() << "EventKey(equipmentNumber=" << key.equipmentNumber << ", eventId=" << key.eventId
                    << ", eventCounter=" << key.eventCounter << ", timestamp=" << key.timestamp.count();
    // Keys made from a plain event leave these four at zero and print the short form.
    if (key.sourceEventId != 0 || key.sourceAddress != 0 || key.sourceEventCounter != 0 || key.occurrence != 0) {
        debug << ", sourceEventId=" << key.sourceEventId << ", sourceAddress=" << key.sourceAddress
              << ", sourceEventCounter=" << key.sourceEventCounter << ", occurrence=" << key.occurrence;
    }
    debug << ")";
    return debug;
}

} // namespace OrvoControl::EventLogger
