/*
 * Collects the QML children in m_data and, once QML has set all properties, sorts them into
 * database entries and event rows.
 */
#include "mockeventmodel.h"

#include "mockdatabasefill_p.h"
#include "mockdatalist_p.h"
#include "mockevent.h"

namespace OrvoControl::EventLogger::Test {

MockEventModel::MockEventModel(QObject *parent)
    : EventModel{parent}
{}

QQmlListProperty<QObject> MockEventModel::qmlData()
{
    return Detail::dataListProperty(this, &m_data);
}

void MockEventModel::setEquipmentNumber(const QString &equipmentNumber)
{
    if (m_equipmentNumber == equipmentNumber)
        return;
    m_equipmentNumber = equipmentNumber;
    emit equipmentNumberChanged();
}

void MockEventModel::componentComplete()
{
    // Needed before the loop, because the number becomes part of each event's key.
    if (m_equipmentNumber.isEmpty())
        m_equipmentNumber = QStringLiteral("MockTruck");
    for (const auto object : std::as_const(m_data)) {
        if (Detail::addToDatabase(object, m_categories, m_definitions))
            continue;
        if (const auto event = qobject_cast<MockEvent *>(object)) {
            // Copies just the Event part, so the model owns and deletes a plain Event and never
            // the QML object.
            addEvent(m_equipmentNumber, std::make_unique<Event>(static_cast<const Event &>(*event)));
            // Listed even if addEvent dropped the event as a duplicate.
            m_events.append(event);
        }
    }
}

} // namespace OrvoControl::EventLogger::Test
