/*
 * Parses the ISO 8601 times of items and prints an item as its raw JSON object.
 */
#include "onedriveitem.h"

#include <QDebug>

namespace ValkornCloud::OneDrive {

QDateTime Item::toDateTime(QJsonValue &&value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

QDebug operator<<(QDebug debug, const Item &item)
{
    return debug << item.o;
}

} // namespace ValkornCloud::OneDrive
