// The event database: the built-in definitions, the checks that reject a malformed
// document, and the decoding of raw event and history records, compared with a decoder
// written apart in Python.
#include "datadescriptiontypes.h"
#include "eventdatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace OrvoControl::EventLogger;
using namespace std::chrono_literals;
namespace Ddf = OrvoControl::DataDescriptionFormat;

namespace {

// The layout of every built-in event: timestamp type, counter bytes and record bytes.
struct BuiltInEvent
{
    quint16 id;
    quint16 category;
    TimestampType::Value timestamp;
    // Zero means that the record carries no counter.
    int counter;
    // Length of the whole record, the timestamp and the counter included.
    int size;
};

// The size is the sum of timestamp (4 bytes for seconds, 5 for milliseconds), counter and data.
// Event 25 has 5 + 4 + 4 = 13 bytes, while event 3 is its 5-byte timestamp and nothing else.
constexpr BuiltInEvent BuiltInEvents[] = {
    {0, 0, TimestampType::Seconds, 0, 4},        {1, 1, TimestampType::Milliseconds, 0, 19},
    {2, 2, TimestampType::Milliseconds, 0, 12},  {3, 3, TimestampType::Milliseconds, 0, 5},
    {4, 3, TimestampType::Milliseconds, 0, 6},   {6, 3, TimestampType::Milliseconds, 0, 10},
    {7, 3, TimestampType::Milliseconds, 0, 8},   {10, 3, TimestampType::Milliseconds, 0, 9},
    {17, 4, TimestampType::Milliseconds, 0, 5},  {25, 6, TimestampType::Milliseconds, 4, 13},
    {26, 6, TimestampType::Milliseconds, 0, 5},  {29, 7, TimestampType::Milliseconds, 0, 6},
    {32, 7, TimestampType::Milliseconds, 0, 6},  {33, 7, TimestampType::Milliseconds, 0, 10},
    {23, 9, TimestampType::Milliseconds, 0, 9},  {24, 9, TimestampType::Milliseconds, 0, 13},
    {36, 10, TimestampType::Milliseconds, 0, 14}, {53, 11, TimestampType::Milliseconds, 0, 6},
    {54, 11, TimestampType::Milliseconds, 0, 6}, {55, 11, TimestampType::Milliseconds, 0, 7},
};

// A document with one category holding the given event objects.
QByteArray documentWithEvents(const QString &events)
{
    // The argument may hold several objects separated by commas. The tests rely on the category's
    // id 5 and on its name, which appears in the expected warnings.
    return QStringLiteral(R"({"categories": [{"id": 5, "name": "EC_TEST", "events": [%1]}]})").arg(events).toUtf8();
}

// A history record: 5-byte millisecond stamp, then event_ID, Timestamp, Address, Counter.
QByteArray historyRecord(quint16 sourceId, quint64 timestamp)
{
    // The fields add up to 5 + 2 + 5 + 3 + 4 = 19 bytes, the size the table gives for event 1.
    QByteArray record(5, '\x01');
    for (int i = 0; i < 2; ++i)
        record.append(char(sourceId >> (8 * i)));
    // Numbers go in with the lowest byte first, so 7 becomes 07 00 00 00 00. The field has five
    // bytes even if the source event itself stamps in seconds with four.
    for (int i = 0; i < 5; ++i)
        record.append(char(timestamp >> (8 * i)));
    // Read with the lowest byte first, these are the address 0xc3b2a1 and the counter 0x01020304.
    record.append(QByteArray::fromHex("a1b2c3" "04030201"));
    return record;
}

} // namespace

class TestEventDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void builtInDatabase();
    void malformedDocument_data();
    void malformedDocument();
    void eventWithDefaults();
    void duplicateIdsKeepTheFirst();
    void timestampConversion();
    void recordOfWrongLength();
    void definitionsTheFileCannotCarry();
    void historySourceEvent();
    void decodingAgreesWithIndependentDecoder();

private:
    bool loadDocument(EventDatabase &database, const QByteArray &document);

    // Holds the documents written by loadDocument and is deleted together with the test object.
    QTemporaryDir m_dir;
    // Loaded once and shared by the tests, which only read from it. A test that loads or adds
    // definitions makes a database of its own.
    EventDatabase m_builtIn;
};

void TestEventDatabase::initTestCase()
{
    // Done once ahead of all tests, since they take decoded data out of QVariants as Ddf types.
    Ddf::registerTypes();
    QVERIFY(m_dir.isValid());
    QVERIFY(m_builtIn.load(EventDatabase::fallbackEventDatabasePath()));
}

// Writes the document to a file, because the database loads from a path. Each call overwrites the
// same file. False can mean a failed write as well as a rejected document, so a test that expects
// a rejection also has to check the warnings.
bool TestEventDatabase::loadDocument(EventDatabase &database, const QByteArray &document)
{
    const auto path = m_dir.filePath(QStringLiteral("database.json"));
    QFile file{path};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document) != document.size())
        return false;
    // Closing flushes the buffered bytes; without it the database could read an incomplete file
    // through the path.
    file.close();
    return database.load(path);
}

void TestEventDatabase::builtInDatabase()
{
    // The sizes are compared as std::size_t because QCOMPARE wants both sides to have the same
    // type.
    QCOMPARE(m_builtIn.eventCategories().size(), std::size_t{10});
    QCOMPARE(m_builtIn.eventDefinitions().size(), std::size_t{20});
    QCOMPARE(m_builtIn.eventCategory(2)->categoryName, QStringLiteral("EC_HW_ECU"));
    QCOMPARE(m_builtIn.eventDefinition(2)->eventName, QStringLiteral("EID_HW_SUPPLY"));
    QCOMPARE(m_builtIn.eventDefinition(25)->descriptionText,
             QStringLiteral("Startup Timestamp\nin seconds \n(also counts numberOfStartups)"));

    for (const auto &expected : BuiltInEvents) {
        const auto definition = m_builtIn.eventDefinition(expected.id);
        // Checked before the pointer is used, and with the id in the message, since the
        // comparisons below do not tell which event they belong to.
        QVERIFY2(definition, qPrintable(QStringLiteral("event %1 is missing").arg(expected.id)));
        QCOMPARE(definition->categoryId, expected.category);
        QCOMPARE(definition->timestampType, expected.timestamp);
        QCOMPARE(definition->eventCounterLength, expected.counter);
        QCOMPARE(definition->crcType, CrcType::None);
        QCOMPARE(definition->dataDescriptionFormat.value(QStringLiteral("type")).toString(), QStringLiteral("tuple"));
        QCOMPARE(m_builtIn.eventSize(expected.id), std::optional<int>{expected.size});
    }

    // An id the database does not define has no size.
    QTest::ignoreMessage(QtWarningMsg, "No event definition found for event id 5");
    // 5 lies in a gap between the defined ids 4 and 6, so it must be reported as unknown and not
    // matched to a neighbour.
    QCOMPARE(m_builtIn.eventSize(5), std::nullopt);
}

void TestEventDatabase::malformedDocument_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("warnings");

    // Wraps bare members into one event object inside the test category, so each row shows only
    // what is wrong with it.
    const auto event = [](const QString &members) { return documentWithEvents(QStringLiteral("{%1}").arg(members)); };
    // One bad value is reported from the inside out: first the key, then the event holding it,
    // then the category. The rows list their warnings in that order.
    const QString eventFailed = QStringLiteral("The event \"E\" (index 0) failed the check");
    const QString categoryFailed = QStringLiteral("The category \"EC_TEST\" (index 0) failed the check");
    const auto valueCheck = [](const char *key) {
        return QStringLiteral("The value belonging to the \"%1\" key has failed the value check").arg(key);
    };

    // Valid JSON, but the top level has to be an object.
    QTest::newRow("array") << QByteArray("[]") << QStringList{"The database shall be a valid JSON object"};
    QTest::newRow("no categories") << QByteArray("{}")
                                   << QStringList{"The database shall contain a \"categories\" key with a JSON array value"};
    QTest::newRow("categories as object")
        << QByteArray(R"({"categories": {}})")
        << QStringList{"The database shall contain a \"categories\" key with a JSON array value"};
    // The name in the second warning is empty because it is the very key that is missing; the
    // index is what identifies the category.
    QTest::newRow("category without name")
        << QByteArray(R"({"categories": [{"id": 1, "events": []}]})")
        << QStringList{"The config object does have a \"name\" key",
                       "The category \"\" (index 0) failed the check"};
    // The id must be a JSON number; a text that looks like one is not converted.
    QTest::newRow("event id as text") << event(R"("id": "2", "eventName": "E")")
                                      << QStringList{"The value belonging to the \"id\" key has an unexpected type",
                                                     eventFailed, categoryFailed};
    QTest::newRow("unknown timestamp type") << event(R"("id": 2, "eventName": "E", "timestampType": "3B_ms")")
                                            << QStringList{valueCheck("timestampType"), eventFailed, categoryFailed};
    QTest::newRow("negative counter") << event(R"("id": 2, "eventName": "E", "eventCounterLength": -1)")
                                      << QStringList{valueCheck("eventCounterLength"), eventFailed, categoryFailed};
    // Eight is the widest counter accepted, as many bytes as a 64-bit number has.
    QTest::newRow("counter wider than 8 bytes") << event(R"("id": 2, "eventName": "E", "eventCounterLength": 9)")
                                                << QStringList{valueCheck("eventCounterLength"), eventFailed,
                                                               categoryFailed};
    // Read as an integer, these would pass as 0 and 2.
    QTest::newRow("counter beyond every integer") << event(R"("id": 2, "eventName": "E", "eventCounterLength": 1e10)")
                                                  << QStringList{valueCheck("eventCounterLength"), eventFailed,
                                                                 categoryFailed};
    QTest::newRow("counter with a fraction") << event(R"("id": 2, "eventName": "E", "eventCounterLength": 2.5)")
                                             << QStringList{valueCheck("eventCounterLength"), eventFailed,
                                                            categoryFailed};
    // A checksum type in a document makes the whole load fail; a definition with one can only be
    // added in code, as definitionsTheFileCannotCarry does.
    QTest::newRow("checksum") << event(R"("id": 2, "eventName": "E", "crcType": "CRC8")")
                              << QStringList{valueCheck("crcType"), eventFailed, categoryFailed};
    QTest::newRow("data as array") << event(R"("id": 2, "eventName": "E", "data": [])")
                                   << QStringList{"The value belonging to the \"data\" key has an unexpected type",
                                                  eventFailed, categoryFailed};
}

void TestEventDatabase::malformedDocument()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, warnings);

    EventDatabase database;
    // The database is filled first, so that the empty lists below prove that a failed load also
    // drops the earlier contents.
    QVERIFY(database.load(EventDatabase::fallbackEventDatabasePath()));
    // Each announced warning has to arrive or the test fails, which ties every row to its own
    // reason for the rejection.
    for (const auto &warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTest::ignoreMessage(QtWarningMsg, "Could not load the database as it contains errors");
    QVERIFY(!loadDocument(database, document));
    QVERIFY(database.eventCategories().empty());
    QVERIFY(database.eventDefinitions().empty());
    // Event 2 exists in the built-in database and in most of the rejected documents, so it would
    // be found if either had left something behind.
    QVERIFY(!database.eventDefinition(2));
}

void TestEventDatabase::eventWithDefaults()
{
    EventDatabase database;
    // Only the id is given, and 300 does not fit into one byte, so a shortened id would be
    // noticed.
    QVERIFY(loadDocument(database, documentWithEvents(QStringLiteral(R"({"id": 300})"))));
    const auto definition = database.eventDefinition(300);
    QVERIFY(definition);
    QCOMPARE(definition->categoryId, 5);
    QVERIFY(definition->eventName.isEmpty() && definition->descriptionText.isEmpty() && definition->iconName.isEmpty());
    QCOMPARE(definition->timestampType, TimestampType::Milliseconds);
    QCOMPARE(definition->eventCounterLength, 0);
    QCOMPARE(definition->crcType, CrcType::None);
    QVERIFY(definition->dataDescriptionFormat.isEmpty());
    // Five bytes for the default millisecond timestamp, none for a counter, a checksum or data.
    QCOMPARE(database.eventSize(300), std::optional<int>{5});

    // The bytes e8 03 00 00 00 are 0x3e8 with the lowest byte first, which is 1000 ms.
    const auto event = database.createEvent(300, QByteArray::fromHex("e803000000"));
    QVERIFY(event);
    QCOMPARE(event->timestamp, 1000ms);
    // An event without a data description carries a null pointer value, not an invalid QVariant.
    // userType() returns int, hence the cast.
    QCOMPARE(event->data.userType(), int(QMetaType::Nullptr));
}

void TestEventDatabase::duplicateIdsKeepTheFirst()
{
    EventDatabase database;
    // The second category repeats id 1 and is dropped, yet its event 11 is still taken in. Its
    // event 10 is already known from the first category and keeps the name "A".
    QVERIFY(loadDocument(database, R"({"categories": [
        {"id": 1, "name": "FIRST", "events": [{"id": 10, "eventName": "A"}]},
        {"id": 1, "name": "SECOND", "events": [{"id": 11}, {"id": 10, "eventName": "B"}]}]})"));
    QCOMPARE(database.eventCategories().size(), std::size_t{1});
    QCOMPARE(database.eventCategory(1)->categoryName, QStringLiteral("FIRST"));
    QCOMPARE(database.eventDefinitions().size(), std::size_t{2});
    QCOMPARE(database.eventDefinition(10)->eventName, QStringLiteral("A"));
    QVERIFY(database.eventDefinition(11));
}

void TestEventDatabase::timestampConversion()
{
    EventDefinition definition;
    // A definition made in code starts without a timestamp, whereas one loaded from a document
    // without the key gets milliseconds.
    QCOMPARE(definition.timestampType, TimestampType::None);
    QCOMPARE(definition.timestampLength(), 0);
    // Without a timestamp type there is no unit, so both directions give zero whatever goes in.
    QCOMPARE(definition.timestampValue(7), 0ms);
    QCOMPARE(definition.rawTimestampValue(7000ms), 0);

    definition.timestampType = TimestampType::Seconds;
    QCOMPARE(definition.timestampLength(), 4);
    QCOMPARE(definition.timestampUnit(), QStringLiteral("s"));
    QCOMPARE(definition.timestampValue(2), 2000ms);
    QCOMPARE(definition.rawTimestampValue(2000ms), 2);
    // The conversion cuts towards zero: -2999 ms becomes -2 s, not -3.
    QCOMPARE(definition.rawTimestampValue(-2999ms), -2);

    definition.timestampType = TimestampType::Milliseconds;
    QCOMPARE(definition.timestampLength(), 5);
    QCOMPARE(definition.timestampUnit(), QStringLiteral("ms"));
    QCOMPARE(definition.timestampValue(2), 2ms);
    QCOMPARE(definition.rawTimestampValue(2ms), 2);

    // The same conversion through a whole record: event 0 is stamped in seconds, so the raw value
    // 2 must come out as 2000 ms.
    const auto event = m_builtIn.createEvent(0, QByteArray::fromHex("02000000"));
    QVERIFY(event);
    QCOMPARE(event->timestamp, 2000ms);
}

void TestEventDatabase::recordOfWrongLength()
{
    // Event 2 has 5 timestamp bytes and 7 data bytes. With 11 bytes the timestamp can be read, but
    // the data is one byte short.
    QTest::ignoreMessage(QtWarningMsg, "Could not decode the data");
    QVERIFY(!m_builtIn.createEvent(2, QByteArray(11, '\0')));

    // Here everything decodes and one byte is left over, which only the final comparison of
    // lengths notices.
    QTest::ignoreMessage(QtWarningMsg,
                         "The rawData had different number bytes than defined in the event database (actual: 13, expected: 12)");
    QVERIFY(!m_builtIn.createEvent(2, QByteArray(13, '\0')));

    // Four bytes do not even fill the 5-byte timestamp, so decoding stops at its first step with
    // two warnings.
    QTest::ignoreMessage(QtWarningMsg, "There are not enough raw bytes");
    QTest::ignoreMessage(QtWarningMsg, "Could not decode the timestamp value");
    QVERIFY(!m_builtIn.createEvent(3, QByteArray(4, '\0')));

    QTest::ignoreMessage(QtWarningMsg, "No event definition found for event id 5");
    QVERIFY(!m_builtIn.createEvent(5, QByteArray(5, '\0')));
}

void TestEventDatabase::definitionsTheFileCannotCarry()
{
    EventDatabase database;
    // Adding a definition directly skips the checks that a document goes through, so the decoder
    // has to refuse such definitions by itself.
    auto wide = std::make_unique<EventDefinition>();
    wide->eventId = 40;
    wide->eventCounterLength = 9;
    database.addEventDefinition(std::move(wide));
    QTest::ignoreMessage(QtWarningMsg, "The return type is not long enough to contain the result");
    QTest::ignoreMessage(QtWarningMsg, "Could not decode the eventCounter value");
    // The definition has no timestamp, so all 9 bytes belong to the counter, and its value cannot
    // fit into 64 bits.
    QVERIFY(!database.createEvent(40, QByteArray(9, '\0')));

    auto checked = std::make_unique<EventDefinition>();
    checked->eventId = 41;
    checked->crcType = CrcType::CRC16;
    checked->timestampType = TimestampType::Seconds;
    database.addEventDefinition(std::move(checked));
    // Four bytes of seconds and two of CRC16; the checksum counts towards the size although it
    // cannot be verified.
    QCOMPARE(database.eventSize(41), std::optional<int>{6});
    QTest::ignoreMessage(QtWarningMsg, "The CRC check feature is not yet supported");
    // The record has the right length, so the refusal is due to the checksum type alone.
    QVERIFY(!database.createEvent(41, QByteArray(6, '\0')));

    // An id already present keeps its definition.
    auto again = std::make_unique<EventDefinition>();
    again->eventId = 41;
    database.addEventDefinition(std::move(again));
    // The second definition had no checksum type, so finding CRC16 here shows that it did not
    // replace the first.
    QCOMPARE(database.eventDefinition(41)->crcType, CrcType::CRC16);
}

void TestEventDatabase::historySourceEvent()
{
    const auto fromSecondsEvent = m_builtIn.createHistoryEvent(historyRecord(0, 7));
    QVERIFY(fromSecondsEvent);
    QCOMPARE(fromSecondsEvent->eventId, quint16(EventId::History));
    QCOMPARE(fromSecondsEvent->sourceEventId, 0);
    // The source's raw timestamp is read in the unit of the source event's own definition: event 0
    // counts seconds, so 7 becomes 7000 ms. For an event in milliseconds it would stay 7 ms.
    QCOMPARE(fromSecondsEvent->sourceTimestamp, 7000ms);
    QCOMPARE(fromSecondsEvent->sourceAddress, 0xc3b2a1u);
    QCOMPARE(fromSecondsEvent->sourceEventCounter, 0x01020304u);
    // A history record only points to its source event. The source's data is not part of it, so it
    // stays invalid and is marked as not loaded.
    QCOMPARE(fromSecondsEvent->sourceEventStatus, SourceEventStatus::NotLoaded);
    QVERIFY(!fromSecondsEvent->sourceEventData.isValid());

    QTest::ignoreMessage(QtWarningMsg, "Could not find an EventDefinition for the source event ID: 0x05");
    // Without a definition for the source the unit of its timestamp is unknown, and the record is
    // refused.
    QVERIFY(!m_builtIn.createHistoryEvent(historyRecord(5, 7)));

    // A history definition whose data lacks the source fields is refused, not half read.
    EventDatabase database;
    // Event 2 is defined here so that the lookup of the source can succeed and the missing
    // Timestamp field is the only reason to refuse.
    QVERIFY(loadDocument(database, documentWithEvents(QStringLiteral(
        R"({"id": 1, "data": {"type": "tuple", "fields": [{"name": "event_ID", "type": "uint16"}]}},
           {"id": 2, "timestampType": "None"})"))));
    QTest::ignoreMessage(QtWarningMsg, "Could not find data field: Timestamp");
    // Five timestamp bytes, then 02 00, which is the source id 2.
    QVERIFY(!database.createHistoryEvent(QByteArray::fromHex("00000000000200")));
}

void TestEventDatabase::decodingAgreesWithIndependentDecoder()
{
    QProcess oracle;
    oracle.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VALKORN_TEST_SCRIPTS "/eventrecordoracle.py"), QStringLiteral("4242"),
                  QStringLiteral("50")});
    // This also fails if Python could not be started, since waitForFinished then returns false as
    // well.
    QVERIFY2(oracle.waitForFinished(60000), "the Python decoder did not finish");
    QCOMPARE(oracle.exitCode(), 0);
    const auto cases = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Output that is no JSON array would give an empty list, and the loop below would pass without
    // checking anything. The bound is the 20 built-in events times the 50 handed to the script.
    QVERIFY(cases.size() > 20 * 50);

    // The wrong-length records are expected to fail; their warnings are not the point here.
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The guard puts the earlier handler back on every way out, since a failing QVERIFY2 returns
    // from the middle of the loop.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    int histories = 0;
    for (const auto &caseValue : cases) {
        const auto expected = caseValue.toObject();
        const auto eventId = quint16(expected.value("eventId").toInt());
        const auto data = QByteArray::fromHex(expected.value("data").toString().toLatin1());
        // Kept in a variable because the pointer taken from it below has to stay valid for the
        // whole pass.
        const auto whereText = QStringLiteral("event %1, record %2").arg(eventId).arg(QString(data.toHex())).toUtf8();
        const char *where = whereText.constData();

        const auto event = m_builtIn.createEvent(eventId, data);
        // Both decoders have to agree on refusals too: a record accepted by only one of them is an
        // error.
        QVERIFY2(bool(event) == expected.value("valid").toBool(), where);
        if (!event)
            continue;
        // JSON numbers are read as doubles, which are exact up to 2^53. The largest 5-byte
        // timestamp is below 2^40 and the largest 4-byte one, turned into milliseconds, is about
        // 4.3e12, so nothing is rounded. toInt() would give 0 for values beyond an int.
        QVERIFY2(event->timestamp.count() == qint64(expected.value("timestamp").toDouble()), where);
        QVERIFY2(event->eventCounter == quint64(expected.value("counter").toDouble()), where);
        QVERIFY2(event->data.canConvert<Ddf::Tuple>(), where);
        const auto fields = event->data.value<Ddf::Tuple>().fields;
        const auto expectedFields = expected.value("fields").toArray();
        // Must come before the loop, which uses the same index for both lists.
        QVERIFY2(fields.size() == expectedFields.size(), where);
        for (int i = 0; i < fields.size(); ++i) {
            const auto field = fields.at(i).value<Ddf::SimpleType>();
            const auto pair = expectedFields.at(i).toArray();
            // Fields are compared by position, so their order has to match as well as their names
            // and values.
            QVERIFY2(field.name == pair.at(0).toString(), where);
            QVERIFY2(field.value.toLongLong() == qint64(pair.at(1).toDouble()),
                     qPrintable(QStringLiteral("%1: field %2 is %3").arg(QString::fromUtf8(whereText), field.name, field.value.toString())));
        }

        if (eventId != EventId::History)
            continue;
        const auto history = m_builtIn.createHistoryEvent(data);
        const auto expectedHistory = expected.value("history");
        // The expected value is an object only if the history can be resolved. A record that
        // decodes well as a plain event may still have to be refused here.
        QVERIFY2(bool(history) == expectedHistory.isObject(), where);
        if (!history)
            continue;
        ++histories;
        const auto source = expectedHistory.toObject();
        // The history's own timestamp is decoded by a separate call and has to match the one from
        // createEvent for the same bytes.
        QVERIFY2(history->timestamp == event->timestamp, where);
        QVERIFY2(history->sourceEventId == source.value("sourceEventId").toInt(), where);
        QVERIFY2(history->sourceTimestamp.count() == qint64(source.value("sourceTimestamp").toDouble()), where);
        QVERIFY2(history->sourceAddress == quint32(source.value("sourceAddress").toDouble()), where);
        QVERIFY2(history->sourceEventCounter == quint64(source.value("sourceEventCounter").toDouble()), where);
    }
    // If no record had a known source id, every comparison of source fields would have been
    // skipped unnoticed.
    QVERIFY2(histories > 0, "no history record pointed at a defined event");
}

QTEST_GUILESS_MAIN(TestEventDatabase)
#include "tst_eventdatabase.moc"
