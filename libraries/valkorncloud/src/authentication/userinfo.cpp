/*
 * Looks each field up in the stored JSON object on every call. A field that is missing, null or
 * not a string reads as an empty string, so callers need no separate check.
 */
#include "userinfo.h"

#include <QJsonArray>

namespace ValkornCloud {

QString UserInfo::text(const char *key) const
{
    return m_object.value(QLatin1String{key}).toString();
}

QString UserInfo::displayName() const
{
    return text("displayName");
}

QString UserInfo::companyName() const
{
    return text("companyName");
}

QString UserInfo::emailAddress() const
{
    return text("mail");
}

QString UserInfo::streetAddress() const
{
    return text("streetAddress");
}

QString UserInfo::postalCode() const
{
    return text("postalCode");
}

QString UserInfo::city() const
{
    return text("city");
}

QStringList UserInfo::phoneNumbers() const
{
    QStringList numbers;
    for (const auto &phone : m_object.value(QLatin1String{"businessPhones"}).toArray()) {
        // Null entries read as empty and drop out: ["1", null, ""] with the mobile phone "2" gives
        // "1", "2".
        if (const auto number = phone.toString(); !number.isEmpty())
            numbers.append(number);
    }
    if (const auto mobile = text("mobilePhone"); !mobile.isEmpty())
        numbers.append(mobile);
    return numbers;
}

} // namespace ValkornCloud
