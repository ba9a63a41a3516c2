#include "timestamp.h"

namespace OrvoControl::Protocol {

namespace {
const QDateTime &epoch()
{
    static const QDateTime epoch{QDate{2021, 6, 1}, QTime{0, 0}, Qt::UTC};
    return epoch;
}
} // namespace

QDateTime Timestamp::toDateTime(uint seconds)
{
    return epoch().addSecs(seconds).toLocalTime();
}

uint Timestamp::fromDateTime(const QDateTime &dateTime)
{
    return static_cast<uint>(dateTime.toSecsSinceEpoch() - epoch().toSecsSinceEpoch());
}

} // namespace OrvoControl::Protocol
