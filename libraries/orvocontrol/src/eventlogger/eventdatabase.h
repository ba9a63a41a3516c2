#pragma once

#include "orvocontrol_global.h"

#include "eventloggerevent.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>

// The definitions of the events that the control unit logs, read from a JSON document, and
// the decoding of raw event and history records with them.
// Threads: owned by the event-logger service and used only in the GUI thread.
namespace OrvoControl::EventLogger {

ORVOCONTROL_EXPORT const QLoggingCategory &lcEventDatabase();

struct ORVOCONTROL_EXPORT TimestampType
{
    Q_GADGET

public:
    enum Value {
        Milliseconds = 0,
        Seconds = 1,
        None = 2,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT CrcType
{
    Q_GADGET

public:
    enum Value {
        None = 0,
        CRC8 = 1,
        CRC16 = 2,
        CRC32 = 3,
    };
    Q_ENUM(Value)
};

struct ORVOCONTROL_EXPORT EventCategory
{
    quint16 categoryId = 0;
    QString categoryName;
};

struct ORVOCONTROL_EXPORT EventDefinition
{
    quint16 eventId = 0;
    quint16 categoryId = 0;
    QString eventName;
    QString descriptionText;
    QString iconName;
    TimestampType::Value timestampType = TimestampType::None;
    int eventCounterLength = 0;
    CrcType::Value crcType = CrcType::None;
    QJsonObject dataDescriptionFormat;

    int timestampLength() const;
    QString timestampUnit() const;
    std::chrono::milliseconds timestampValue(qint64 rawValue) const;
    qint64 rawTimestampValue(std::chrono::milliseconds timestamp) const;
};

class ORVOCONTROL_EXPORT EventDatabase
{
public:
    using EventCategoryMap = std::unordered_map<quint16, std::unique_ptr<EventCategory>>;
    using EventDefinitionMap = std::unordered_map<quint16, std::unique_ptr<EventDefinition>>;

    EventDatabase();
    EventDatabase(const EventDatabase &) = delete;
    EventDatabase &operator=(const EventDatabase &) = delete;

    static QString fallbackEventDatabasePath();

    // Replaces everything with the document's content; on failure the database is empty.
    bool load(const QString &databaseFilePath);
    void reset();

    std::unique_ptr<Event> createEvent(quint16 eventId, const QByteArray &rawData) const;
    std::unique_ptr<HistoryEvent> createHistoryEvent(const QByteArray &rawData) const;
    // The length of a raw record of the event; none for an unknown event or one whose data
    // has no fixed size.
    std::optional<int> eventSize(quint16 eventId) const;

    // Valid until the next load or reset.
    const EventCategory *eventCategory(quint16 categoryId) const;
    const EventDefinition *eventDefinition(quint16 eventId) const;
    const EventCategoryMap &eventCategories() const { return m_eventCategories; }
    const EventDefinitionMap &eventDefinitions() const { return m_eventDefinitions; }

    bool parseEvent(Event *event, const QByteArray &rawData) const;
    QJsonValue eventConfigValueOrDefault(const QJsonObject &config, const QString &key) const;

    // An id already present keeps its entry; the new object is dropped.
    void addEventCategory(std::unique_ptr<EventCategory> eventCategory);
    void addEventDefinition(std::unique_ptr<EventDefinition> eventDefinition);

private:
    const QJsonObject m_defaultEventConfig;
    EventCategoryMap m_eventCategories;
    EventDefinitionMap m_eventDefinitions;
};

} // namespace OrvoControl::EventLogger
