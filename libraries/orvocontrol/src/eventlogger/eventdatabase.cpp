/*
 * Loads a JSON database of event categories and definitions, then uses it to decode raw event
 * records. load() checks the whole document before it builds anything, and fills two maps keyed by
 * id, which own their objects and serve the later lookups. parseEvent() is the shared decoder: it
 * finds the definition by the id already in the event and reads timestamp, data and counter in
 * that order. createEvent() returns its result directly, while createHistoryEvent() goes on to
 * extract the source event that the decoded data describes. Failures are logged and reported by an
 * empty result or false.
 */
#include "eventdatabase.h"

#include "datadescriptionformat.h"
#include "fileutils.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <functional>

namespace OrvoControl::EventLogger {

// Info is the lowest level enabled by default, so the message of a successful load appears while
// debug output stays off.
Q_LOGGING_CATEGORY(lcEventDatabase, "valkorn.eventlogger.eventdatabase", QtInfoMsg)

namespace {

namespace Ddf = OrvoControl::DataDescriptionFormat;

// Optional excuses only a missing field. One that is present must still have the right type and
// pass its check.
enum class ConfigFieldPresence {
    Compulsory = 0,
    Optional = 1,
};

// The widest event counter a record can carry: it is read into 64 bits.
constexpr int MaximumEventCounterLength = 8;

const QString CategoriesKey = QStringLiteral("categories");

// Gives 0 for a number that is not whole, such as 2.5. This is why checkEventConfiguration() tests
// eventCounterLength as a double before load() reads it through here.
int integerOf(const QJsonValue &value)
{
    return value.toInt();
}

// Tests presence, then type, then content, and logs the first failure. The order lets a
// valueChecker rely on being called with a value of the expected type.
bool checkConfigurationField(const QJsonObject &config, const QString &key, QJsonValue::Type expectedType,
                             ConfigFieldPresence presence,
                             const std::function<bool(QJsonValue)> &valueChecker = {})
{
    if (presence == ConfigFieldPresence::Optional && !config.contains(key))
        return true;
    if (!config.contains(key)) {
        qCWarning(lcEventDatabase, "The config object does have a \"%ls\" key", qUtf16Printable(key));
        return false;
    }
    const auto value = config.value(key);
    if (value.type() != expectedType) {
        qCWarning(lcEventDatabase, "The value belonging to the \"%ls\" key has an unexpected type",
                  qUtf16Printable(key));
        return false;
    }
    if (valueChecker && !valueChecker(value)) {
        qCWarning(lcEventDatabase, "The value belonging to the \"%ls\" key has failed the value check",
                  qUtf16Printable(key));
        return false;
    }
    return true;
}

bool checkEventConfiguration(const QJsonObject &config)
{
    using P = ConfigFieldPresence;
    // The list is moved into the returned lambda, so the checker owns its strings and does not
    // depend on the caller's temporaries. The comparison is case-sensitive.
    const auto oneOf = [](QStringList allowed) {
        return [allowed = std::move(allowed)](const QJsonValue &value) { return allowed.contains(value.toString()); };
    };
    return checkConfigurationField(config, QStringLiteral("id"), QJsonValue::Double, P::Compulsory)
           && checkConfigurationField(config, QStringLiteral("eventName"), QJsonValue::String, P::Optional)
           && checkConfigurationField(config, QStringLiteral("timestampType"), QJsonValue::String, P::Optional,
                                      oneOf({QStringLiteral("5B_ms"), QStringLiteral("4B_s"), QStringLiteral("None")}))
           && checkConfigurationField(config, QStringLiteral("descriptionText"), QJsonValue::String, P::Optional)
           && checkConfigurationField(config, QStringLiteral("iconName"), QJsonValue::String, P::Optional)
           && checkConfigurationField(config, QStringLiteral("eventCounterLength"), QJsonValue::Double, P::Optional,
                                      [](const QJsonValue &value) {
                                          // Read as a double: a whole number only, and no value
                                          // that the integer reading would turn into another.
                                          const double length = value.toDouble();
                                          // A length of 0 is allowed and means that the record has
                                          // no counter; parseEvent() then skips the field.
                                          return length >= 0 && length <= MaximumEventCounterLength
                                                 && std::floor(length) == length;
                                      })
           && checkConfigurationField(config, QStringLiteral("crcType"), QJsonValue::String, P::Optional,
                                      oneOf({QStringLiteral("None")}))
           && checkConfigurationField(config, QStringLiteral("data"), QJsonValue::Object, P::Optional);
}

bool checkCategoryConfiguration(const QJsonObject &config)
{
    using P = ConfigFieldPresence;
    // The header fields are checked before the events, so the loop below can take "events" to be
    // an array.
    if (!checkConfigurationField(config, QStringLiteral("id"), QJsonValue::Double, P::Compulsory)
        || !checkConfigurationField(config, QStringLiteral("name"), QJsonValue::String, P::Compulsory)
        || !checkConfigurationField(config, QStringLiteral("events"), QJsonValue::Array, P::Compulsory)) {
        return false;
    }
    const auto events = config.value(QStringLiteral("events")).toArray();
    for (int index = 0; index < events.size(); ++index) {
        // An element that is not an object becomes an empty one here, and then fails because the
        // compulsory "id" is missing.
        const auto event = events.at(index).toObject();
        if (!checkEventConfiguration(event)) {
            qCWarning(lcEventDatabase, "The event \"%ls\" (index %d) failed the check",
                      qUtf16Printable(event.value(QStringLiteral("eventName")).toString()), index);
            return false;
        }
    }
    return true;
}

// Accepts or refuses the document as a whole: one bad event fails its category, and with it the
// database. The log then shows the field, the event and the category, from the inside out.
bool checkDatabase(const QJsonDocument &document)
{
    // A null document and one with an array at its root both end here.
    if (!document.isObject()) {
        qCWarning(lcEventDatabase, "The database shall be a valid JSON object");
        return false;
    }
    const auto categories = document.object().value(CategoriesKey);
    if (!categories.isArray()) {
        qCWarning(lcEventDatabase, "The database shall contain a \"%ls\" key with a JSON array value",
                  qUtf16Printable(CategoriesKey));
        return false;
    }
    const auto array = categories.toArray();
    for (int index = 0; index < array.size(); ++index) {
        const auto category = array.at(index).toObject();
        if (!checkCategoryConfiguration(category)) {
            qCWarning(lcEventDatabase, "The category \"%ls\" (index %d) failed the check",
                      qUtf16Printable(category.value(QStringLiteral("name")).toString()), index);
            return false;
        }
    }
    return true;
}

// Names and values of the enumeration, written once.
struct CrcTypeName
{
    const char *name;
    CrcType::Value value;
};
constexpr CrcTypeName CrcTypeNames[] = {
    {"None", CrcType::None},
    {"CRC8", CrcType::CRC8},
    {"CRC16", CrcType::CRC16},
    {"CRC32", CrcType::CRC32},
};

// Names are matched exactly, so "crc8" is unknown and yields None with a warning. The check before
// loading admits only "None"; the other types can reach a definition through addEventDefinition().
CrcType::Value crcTypeFromString(const QString &crcType)
{
    for (const auto &entry : CrcTypeNames) {
        if (crcType == QLatin1String(entry.name))
            return entry.value;
    }
    qCWarning(lcEventDatabase, "Unsupported CRC type: \"%ls\"", qUtf16Printable(crcType));
    return CrcType::None;
}

// Number of bytes that the checksum adds to a record, as used by eventSize().
int crcSize(CrcType::Value crcType)
{
    switch (crcType) {
    case CrcType::CRC8:
        return 1;
    case CrcType::CRC16:
        return 2;
    case CrcType::CRC32:
        return 4;
    case CrcType::None:
        break;
    }
    return 0;
}

// An unsigned little-endian field of the record's header or trailer.
template<class T>
std::optional<T> decodeEventHeaderField(const QByteArray &rawData, qsizetype offset, qsizetype size)
{
    // A field wider than T would lose its high bytes in the final cast, so it is refused.
    if (size > static_cast<qsizetype>(sizeof(T))) {
        qCWarning(lcEventDatabase, "The return type is not long enough to contain the result");
        return {};
    }
    if (offset < 0 || size < 0 || rawData.size() < offset + size) {
        qCWarning(lcEventDatabase, "There are not enough raw bytes");
        return {};
    }
    quint64 value = 0;
    // Runs from the last byte to the first because the last is the most significant: E8 03 gives
    // 0x03, then 0x03E8, which is 1000. The cast to quint8 keeps a byte of 0x80 or more from being
    // sign-extended over the bits already collected.
    for (qsizetype i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(rawData.at(static_cast<int>(offset + i)));
    return static_cast<T>(value);
}

} // namespace

// Width of the timestamp in the record, in bytes. parseEvent() advances by it and eventSize() adds
// it, so both follow a change made here.
int EventDefinition::timestampLength() const
{
    switch (timestampType) {
    case TimestampType::Milliseconds:
        return 5;
    case TimestampType::Seconds:
        return 4;
    case TimestampType::None:
        break;
    }
    return 0;
}

QString EventDefinition::timestampUnit() const
{
    switch (timestampType) {
    case TimestampType::Milliseconds:
        return QStringLiteral("ms");
    case TimestampType::Seconds:
        return QStringLiteral("s");
    case TimestampType::None:
        break;
    }
    return {};
}

// Brings both encodings to milliseconds: a raw 12 stays 12 ms for the millisecond type and becomes
// 12000 ms for the seconds type. Without a timestamp the result is 0.
std::chrono::milliseconds EventDefinition::timestampValue(qint64 rawValue) const
{
    switch (timestampType) {
    case TimestampType::Milliseconds:
        return std::chrono::milliseconds{rawValue};
    case TimestampType::Seconds:
        return std::chrono::seconds{rawValue};
    case TimestampType::None:
        break;
    }
    return std::chrono::milliseconds{0};
}

// The reverse of timestampValue(). For the seconds type the cast truncates, so 12999 ms gives 12,
// and converting back yields 12000 ms.
qint64 EventDefinition::rawTimestampValue(std::chrono::milliseconds timestamp) const
{
    switch (timestampType) {
    case TimestampType::Milliseconds:
        return timestamp.count();
    case TimestampType::Seconds:
        return std::chrono::duration_cast<std::chrono::seconds>(timestamp).count();
    case TimestampType::None:
        break;
    }
    return 0;
}

// Values for fields that an event may leave out. An event with only an "id" thus has a five-byte
// millisecond timestamp, no counter and no checksum.
EventDatabase::EventDatabase()
    : m_defaultEventConfig{{QStringLiteral("crcType"), QStringLiteral("None")},
                           {QStringLiteral("eventCounterLength"), 0},
                           {QStringLiteral("timestampType"), QStringLiteral("5B_ms")},
                           {QStringLiteral("data"), QJsonObject{}}}
{}

// The ":/" prefix addresses Qt's resource system, so the file is compiled into the program and not
// looked up on disk.
QString EventDatabase::fallbackEventDatabasePath()
{
    return QStringLiteral(":/config/eventlogger/FallbackEventDatabase.json");
}

// Replaces the whole content, including anything added by hand. After a failure the database is
// empty, as the old content is dropped first and the new maps are installed only at the end.
bool EventDatabase::load(const QString &databaseFilePath)
{
    reset();
    const auto document = ValkornMobile::readJson(lcEventDatabase(), databaseFilePath);
    if (!checkDatabase(document)) {
        qCWarning(lcEventDatabase, "Could not load the database as it contains errors");
        return false;
    }

    // Filled locally, so an early return below cannot leave half of a file in the members.
    EventCategoryMap categories;
    EventDefinitionMap definitions;
    for (const auto &categoryValue : document.object().value(CategoriesKey).toArray()) {
        const auto categoryConfig = categoryValue.toObject();
        auto category = std::make_unique<EventCategory>();
        category->categoryId = static_cast<quint16>(integerOf(categoryConfig.value(QStringLiteral("id"))));
        category->categoryName = categoryConfig.value(QStringLiteral("name")).toString();

        for (const auto &eventValue : categoryConfig.value(QStringLiteral("events")).toArray()) {
            const auto config = eventValue.toObject();
            const auto id = integerOf(config.value(QStringLiteral("id")));
            auto definition = std::make_unique<EventDefinition>();
            definition->eventId = static_cast<quint16>(id);
            definition->categoryId = category->categoryId;
            definition->eventName = config.value(QStringLiteral("eventName")).toString();
            definition->descriptionText = config.value(QStringLiteral("descriptionText")).toString();
            definition->iconName = config.value(QStringLiteral("iconName")).toString();

            const auto timestampType = eventConfigValueOrDefault(config, QStringLiteral("timestampType"));
            if (timestampType.isNull()) {
                qCWarning(lcEventDatabase, "Could not load timestampType for event id: %d", id);
                return false;
            }
            const auto timestampText = timestampType.toString();
            // Any text other than the two named ones means no timestamp. The earlier check has
            // limited the field to these two and "None".
            definition->timestampType = timestampText == QLatin1String("5B_ms") ? TimestampType::Milliseconds
                                        : timestampText == QLatin1String("4B_s") ? TimestampType::Seconds
                                                                                 : TimestampType::None;

            const auto counterLength = eventConfigValueOrDefault(config, QStringLiteral("eventCounterLength"));
            if (counterLength.isNull()) {
                qCWarning(lcEventDatabase, "Could not load eventCounterLength for event id: %d", id);
                return false;
            }
            definition->eventCounterLength = integerOf(counterLength);

            const auto crcType = eventConfigValueOrDefault(config, QStringLiteral("crcType"));
            if (crcType.isNull()) {
                qCWarning(lcEventDatabase, "Could not load crcType for event id: %d", id);
                return false;
            }
            definition->crcType = crcTypeFromString(crcType.toString());
            // A missing "data" field gives an empty object, the same as the default.
            definition->dataDescriptionFormat = config.value(QStringLiteral("data")).toObject();

            const auto eventId = definition->eventId;
            // The first definition of an id wins. Event ids share one map across all categories,
            // so a repeated id is dropped without a message even when it stands in another
            // category.
            definitions.try_emplace(eventId, std::move(definition));
        }
        const auto categoryId = category->categoryId;
        // A second category with the same id is dropped as well, but its events have already been
        // added to the definitions above.
        categories.try_emplace(categoryId, std::move(category));
    }

    m_eventCategories = std::move(categories);
    m_eventDefinitions = std::move(definitions);
    qCInfo(lcEventDatabase, "Successfully loaded the database: %ls", qUtf16Printable(databaseFilePath));
    return true;
}

void EventDatabase::reset()
{
    m_eventCategories.clear();
    m_eventDefinitions.clear();
}

// Returns null when the id is unknown or the bytes do not match its definition. A partly filled
// event is destroyed here and does not reach the caller.
std::unique_ptr<Event> EventDatabase::createEvent(quint16 eventId, const QByteArray &rawData) const
{
    auto event = std::make_unique<Event>(eventId);
    if (!parseEvent(event.get(), rawData))
        return {};
    return event;
}

// Decodes a record whose data is itself a description of another event. Here the database is
// needed twice: once for the layout of the record, and once for the source event, whose definition
// tells how to read its timestamp.
std::unique_ptr<HistoryEvent> EventDatabase::createHistoryEvent(const QByteArray &rawData) const
{
    // No id is passed in, so parseEvent() looks up the one that the default constructor leaves in
    // the event.
    auto event = std::make_unique<HistoryEvent>();
    if (!parseEvent(event.get(), rawData))
        return {};
    if (!event->data.canConvert<Ddf::Tuple>()) {
        qCWarning(lcEventDatabase, "The data field is not a Tuple");
        return {};
    }
    const auto tuple = event->data.value<Ddf::Tuple>();

    // The simple field's value as the integer type; none, with the matching warning, when
    // the field is missing, not simple or not a number.
    const auto readField = [&tuple](const QString &fieldName, const char *notSimple,
                                    const char *notConvertible) -> std::optional<QVariant> {
        const auto field = tuple.findField(fieldName);
        if (!field.isValid()) {
            qCWarning(lcEventDatabase, "Could not find data field: %ls", qUtf16Printable(fieldName));
            return {};
        }
        if (!field.canConvert<Ddf::SimpleType>()) {
            qCWarning(lcEventDatabase, "%s", notSimple);
            return {};
        }
        const auto value = field.value<Ddf::SimpleType>().value;
        bool ok = false;
        // Only tests whether the conversion works. The variant itself is returned, and each caller
        // picks the integer type it needs.
        value.toULongLong(&ok);
        if (!ok) {
            qCWarning(lcEventDatabase, "%s", notConvertible);
            return {};
        }
        return value;
    };

    const auto sourceEventId = readField(QStringLiteral("event_ID"), "The source event id field is not a SimpleType",
                                         "The could not read the source event id value");
    if (!sourceEventId)
        return {};
    event->sourceEventId = static_cast<quint16>(sourceEventId->toULongLong());
    // The source id has to be resolved before the timestamp is read, since the unit depends on the
    // source's definition and not on that of the history record.
    const auto sourceDefinition = eventDefinition(event->sourceEventId);
    if (!sourceDefinition) {
        qCWarning(lcEventDatabase, "Could not find an EventDefinition for the source event ID: 0x%02x",
                  event->sourceEventId);
        return {};
    }

    const auto timestamp = readField(QStringLiteral("Timestamp"), "The sourceTimestamp field is not a SimpleType",
                                     "The could not read the sourceTimestamp value");
    if (!timestamp)
        return {};
    // A "Timestamp" of 12 becomes 12000 ms if the source event counts in seconds, and 12 ms if it
    // counts in milliseconds.
    event->sourceTimestamp = sourceDefinition->timestampValue(timestamp->toLongLong());

    const auto address = readField(QStringLiteral("Address"), "The sourceAddress field is not a SimpleType",
                                   "The could not read the sourceAddress value");
    if (!address)
        return {};
    event->sourceAddress = static_cast<quint32>(address->toULongLong());

    const auto counter = readField(QStringLiteral("Counter"), "The sourceEventCounter field is not a SimpleType",
                                   "The could not read the sourceEventCounter value");
    if (!counter)
        return {};
    event->sourceEventCounter = counter->toULongLong();
    return event;
}

// Size in bytes of a complete record. With a five-byte timestamp, 8 bytes of data, a two-byte
// counter and no checksum it is 15. There is no result for an unknown id or when the size of the
// data cannot be determined.
std::optional<int> EventDatabase::eventSize(quint16 eventId) const
{
    const auto definition = eventDefinition(eventId);
    if (!definition) {
        qCWarning(lcEventDatabase, "No event definition found for event id %d", eventId);
        return {};
    }
    const auto dataSize = Ddf::dataSize(definition->dataDescriptionFormat);
    if (!dataSize) {
        qCWarning(lcEventDatabase, "Could not determine the size of the data field");
        return {};
    }
    return crcSize(definition->crcType) + *dataSize + definition->timestampLength()
           + definition->eventCounterLength;
}

// Null for an unknown id. The map keeps ownership, so the pointer must not be kept beyond the next
// reset() or load().
const EventCategory *EventDatabase::eventCategory(quint16 categoryId) const
{
    const auto found = m_eventCategories.find(categoryId);
    return found == m_eventCategories.end() ? nullptr : found->second.get();
}

// Same ownership as eventCategory(). It logs nothing itself; callers that need the definition
// write their own warning.
const EventDefinition *EventDatabase::eventDefinition(quint16 eventId) const
{
    const auto found = m_eventDefinitions.find(eventId);
    return found == m_eventDefinitions.end() ? nullptr : found->second.get();
}

// Requires event->eventId to be set. Fields are written as they are decoded, so after false the
// event may be partly filled and should be discarded.
bool EventDatabase::parseEvent(Event *event, const QByteArray &rawData) const
{
    const auto definition = eventDefinition(event->eventId);
    if (!definition) {
        qCWarning(lcEventDatabase, "No event definition found for event id %d", event->eventId);
        return false;
    }
    // Refused before any byte is read, because the steps below do not account for a checksum.
    if (definition->crcType != CrcType::None) {
        qCWarning(lcEventDatabase, "The CRC check feature is not yet supported");
        return false;
    }

    // Position of the next unread byte, moved on by each step. With a four-byte timestamp, 2 bytes
    // of data and a one-byte counter it goes 0, 4, 6, 7.
    int offset = 0;
    if (definition->timestampType != TimestampType::None) {
        const auto rawTimestamp = decodeEventHeaderField<qint64>(rawData, offset, definition->timestampLength());
        if (!rawTimestamp) {
            qCWarning(lcEventDatabase, "Could not decode the timestamp value");
            return false;
        }
        event->timestamp = definition->timestampValue(*rawTimestamp);
        offset += definition->timestampLength();
    }

    // Takes the offset by pointer, since the length of the data comes from its description. The
    // counter is read from wherever this leaves the offset.
    const auto data = Ddf::decodeData(rawData, definition->dataDescriptionFormat, &offset);
    if (!data.isValid()) {
        qCWarning(lcEventDatabase, "Could not decode the data");
        return false;
    }
    event->data = data;

    if (definition->eventCounterLength != 0) {
        const auto counter = decodeEventHeaderField<quint64>(rawData, offset, definition->eventCounterLength);
        if (!counter) {
            qCWarning(lcEventDatabase, "Could not decode the eventCounter value");
            return false;
        }
        event->eventCounter = *counter;
        offset += definition->eventCounterLength;
    }

    // The record must be used up exactly. In the example above, a record of 8 bytes is refused
    // although every field could be decoded, as surplus bytes suggest that the definition does not
    // fit the record.
    if (offset != rawData.size()) {
        qCWarning(lcEventDatabase,
                  "The rawData had different number bytes than defined in the event database (actual: %d, expected: %d)",
                  static_cast<int>(rawData.size()), offset);
        return false;
    }
    return true;
}

// The event's own value takes precedence over the default. A null result means that neither has
// the key, which load() treats as a failure.
QJsonValue EventDatabase::eventConfigValueOrDefault(const QJsonObject &config, const QString &key) const
{
    if (config.contains(key))
        return config.value(key);
    if (m_defaultEventConfig.contains(key))
        return m_defaultEventConfig.value(key);
    qCWarning(lcEventDatabase,
              "The event configuration does not contain the \"%ls\" key and there is no default value for it",
              qUtf16Printable(key));
    return QJsonValue::Null;
}

// Takes ownership. A null pointer is ignored, and if the id is already present the existing
// category stays and the new one is destroyed.
void EventDatabase::addEventCategory(std::unique_ptr<EventCategory> eventCategory)
{
    if (!eventCategory)
        return;
    const auto id = eventCategory->categoryId;
    m_eventCategories.try_emplace(id, std::move(eventCategory));
}

// Follows the same rules as addEventCategory(). The definition does not pass the checks that
// load() applies, and its categoryId is not compared with the known categories.
void EventDatabase::addEventDefinition(std::unique_ptr<EventDefinition> eventDefinition)
{
    if (!eventDefinition)
        return;
    const auto id = eventDefinition->eventId;
    m_eventDefinitions.try_emplace(id, std::move(eventDefinition));
}

} // namespace OrvoControl::EventLogger
