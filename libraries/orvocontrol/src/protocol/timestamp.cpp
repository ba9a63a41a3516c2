/*
 * Shifts times between the control unit's epoch and the Unix epoch with a single offset, worked
 * out on first use and kept from then on.
 */
#include "timestamp.h"

namespace OrvoControl::Protocol {

qint64 timestampOffset()
{
    static const qint64 offset = QDateTime{QDate{2021, 6, 1}, QTime{0, 0}, Qt::UTC}.toSecsSinceEpoch();
    return offset;
}

QDateTime Timestamp::toDateTime(uint seconds)
{
    return QDateTime::fromSecsSinceEpoch(timestampOffset() + seconds, Qt::LocalTime);
}

uint Timestamp::fromDateTime(const QDateTime &dateTime)
{
    return static_cast<uint>(dateTime.toSecsSinceEpoch() - timestampOffset());
}

} // namespace OrvoControl::Protocol
