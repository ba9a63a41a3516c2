/*
 * Gathers the declared children and, when QML has finished the object, turns them into database
 * entries and history rows.
 */
#include "mockhistoryeventmodel.h"

#include "mockdatabasefill_p.h"
#include "mockdatalist_p.h"
#include "mockevent.h"

namespace OrvoControl::EventLogger::Test {

MockHistoryEventModel::MockHistoryEventModel(QObject *parent)
    : HistoryEventModel{parent}
{}

QQmlListProperty<QObject> MockHistoryEventModel::qmlData()
{
    return Detail::dataListProperty(this, &m_data);
}

void MockHistoryEventModel::setEquipmentNumber(const QString &equipmentNumber)
{
    if (m_equipmentNumber == equipmentNumber)
        return;
    m_equipmentNumber = equipmentNumber;
    emit equipmentNumberChanged();
}

void MockHistoryEventModel::componentComplete()
{
    // Goes into the keys below; setting another number later leaves existing rows under the old
    // one.
    if (m_equipmentNumber.isEmpty())
        m_equipmentNumber = QStringLiteral("MockTruck");
    for (const auto object : std::as_const(m_data)) {
        if (Detail::addToDatabase(object, m_categories, m_definitions))
            continue;
        if (const auto event = qobject_cast<MockHistoryEvent *>(object)) {
            // No occurrence is passed, so it is 0 and declared records with equal keys share one
            // row, that of the first.
            addHistoryEvent(m_equipmentNumber,
                            std::make_unique<HistoryEvent>(static_cast<const HistoryEvent &>(*event)));
            // Holds the declared object itself, while the row has its own copy.
            m_historyEvents.append(event);
        }
    }
}

} // namespace OrvoControl::EventLogger::Test
