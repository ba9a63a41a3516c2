/*
 * Lets QML fill in the fields of database categories and definitions through properties. A
 * definition refers to its category by categoryId alone, so both must carry the same number for
 * the category name to be found. Ids are ints in QML but 16 bits wide in the structs, and the
 * setters narrow them.
 */
#pragma once

#include "orvocontrol_global.h"

#include "eventdatabase.h"

#include <QObject>

// Event categories, definitions and events declared in QML, for tests and previews that
// need event models without a control unit. A mock model copies them when it is complete.
// Threads: GUI thread only, owned by the QML engine.
namespace OrvoControl::EventLogger::Test {

// The copy made for the database is of the EventCategory part; changing this object afterwards
// does not alter it.
class ORVOCONTROL_EXPORT MockEventCategory : public QObject, public EventCategory
{
    Q_OBJECT
    Q_DISABLE_COPY(MockEventCategory)
    Q_PROPERTY(int categoryId READ mockCategoryId WRITE setCategoryId NOTIFY categoryIdChanged)
    Q_PROPERTY(QString categoryName MEMBER categoryName)

public:
    explicit MockEventCategory(QObject *parent = nullptr)
        : QObject{parent}
    {}

    int mockCategoryId() const { return categoryId; }
    void setCategoryId(int id)
    {
        // Compares after narrowing, so with id 1 stored, setting 65537 changes nothing and emits
        // nothing.
        if (categoryId == quint16(id))
            return;
        categoryId = quint16(id);
        emit categoryIdChanged();
    }

signals:
    void categoryIdChanged();
};

// Properties declared with MEMBER write straight into the inherited EventDefinition fields,
// without a setter or signal.
class ORVOCONTROL_EXPORT MockEventDefinition : public QObject, public EventDefinition
{
    Q_OBJECT
    Q_DISABLE_COPY(MockEventDefinition)
    Q_PROPERTY(int eventId READ mockEventId WRITE setEventId NOTIFY eventIdChanged)
    Q_PROPERTY(int categoryId READ mockCategoryId WRITE setCategoryId)
    Q_PROPERTY(QString eventName MEMBER eventName)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText)
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(OrvoControl::EventLogger::TimestampType::Value timestampType MEMBER timestampType)
    Q_PROPERTY(int eventCounterLength MEMBER eventCounterLength)
    Q_PROPERTY(OrvoControl::EventLogger::CrcType::Value crcType MEMBER crcType)
    Q_PROPERTY(QJsonObject dataDescriptionFormat MEMBER dataDescriptionFormat)

public:
    explicit MockEventDefinition(QObject *parent = nullptr)
        : QObject{parent}
    {}

    int mockEventId() const { return eventId; }
    void setEventId(int id)
    {
        // Uses the narrowed id as well, so the signal is emitted only when the stored value really
        // changes.
        if (eventId == quint16(id))
            return;
        eventId = quint16(id);
        emit eventIdChanged();
    }
    int mockCategoryId() const { return categoryId; }
    // Unlike the event id, this changes without a signal.
    void setCategoryId(int id) { categoryId = quint16(id); }

signals:
    void eventIdChanged();
};

} // namespace OrvoControl::EventLogger::Test
