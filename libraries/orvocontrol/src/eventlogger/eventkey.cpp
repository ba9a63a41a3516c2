#include "eventkey.h"

#include "eventloggerevent.h"

#include <QDebug>

namespace OrvoControl::EventLogger {

EventKey::EventKey(QString equipmentNumber, const Event *event, quint32 readoutIndex)
    : equipmentNumber{std::move(equipmentNumber)}
    , eventId{event->eventId}
    , eventCounter{event->eventCounter}
    , timestamp{event->timestamp}
    , readoutIndex{readoutIndex}
{}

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
    return lhs.readoutIndex <=> rhs.readoutIndex;
}

QDebug operator<<(QDebug debug, const EventKey &key)
{
    const QDebugStateSaver saver{debug};
    debug.nospace() << "EventKey(equipmentNumber=" << key.equipmentNumber << ", eventId=" << key.eventId
                    << ", eventCounter=" << key.eventCounter << ", timestamp=" << key.timestamp.count();
    if (key.readoutIndex != 0)
        debug << ", readoutIndex=" << key.readoutIndex;
    debug << ")";
    return debug;
}

} // namespace OrvoControl::EventLogger
