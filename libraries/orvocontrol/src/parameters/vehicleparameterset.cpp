/*
 * Reads the fields of one parameter set from its JSON object on demand, so the object is the only
 * state and setFirstOfItsKind writes into it too.
 */
#include "vehicleparameterset.h"

namespace OrvoControl {

QString VehicleParameterSet::id() const
{
    return m_object.value(QLatin1String{"id"}).toString();
}

bool VehicleParameterSet::isFactoryDefault() const
{
    return m_object.value(QLatin1String{"isFactoryDefault"}).toBool(false);
}

bool VehicleParameterSet::isFirstOfItsKind() const
{
    return m_object.value(QLatin1String{"isFirstOfItsKind"}).toBool(false);
}

void VehicleParameterSet::setFirstOfItsKind(bool firstOfItsKind)
{
    m_object.insert(QLatin1String{"isFirstOfItsKind"}, firstOfItsKind);
}

QDateTime VehicleParameterSet::timestamp() const
{
    auto dateTime = QDateTime::fromString(m_object.value(QLatin1String{"timestamp"}).toString(), Qt::ISODateWithMs);
    if (!dateTime.isValid())
        return {};
    // Keeps date and clock time but labels them UTC: a text of 10:00+02:00 counts as 10:00 UTC,
    // not 08:00.
    dateTime = QDateTime{dateTime.date(), dateTime.time(), Qt::UTC};
    return dateTime.toLocalTime();
}

QString VehicleParameterSet::username() const
{
    return m_object.value(QLatin1String{"username"}).toString();
}

QString VehicleParameterSet::changes() const
{
    return m_object.value(QLatin1String{"changelog"}).toString();
}

std::tuple<qint64, bool, QString, QString> VehicleParameterSet::sortKeys() const
{
    const auto time = timestamp();
    const qint64 milliseconds = time.isValid() ? time.toMSecsSinceEpoch() : 0;
    // Negation puts later times first, and false sorts before true, so the factory set leads. A
    // set without a readable time counts as 0, the start of 1970.
    return {-milliseconds, !isFactoryDefault(), username(), id()};
}

} // namespace OrvoControl
