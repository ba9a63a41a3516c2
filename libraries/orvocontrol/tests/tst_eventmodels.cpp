// The event and history-event models: the order of their key, their roles, and the change
// signals of a history row's source event.
#include "eventdatabase.h"
#include "eventkey.h"
#include "eventloggerservice.h"
#include "eventmodel.h"
#include "historyeventmodel.h"

#include <QDebug>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace OrvoControl::EventLogger;
using namespace std::chrono_literals;

namespace {

// One row to insert. addEvent() takes the equipment number apart from the event, so makeEvent()
// ignores that field and tests that pass the number themselves leave it empty.
struct Entry
{
    QString equipmentNumber;
    quint16 eventId;
    quint64 counter;
    qint64 milliseconds;
};

std::unique_ptr<Event> makeEvent(const Entry &entry)
{
    auto event = std::make_unique<Event>(entry.eventId);
    event->eventCounter = entry.counter;
    event->timestamp = std::chrono::milliseconds{entry.milliseconds};
    // The text spells out id, counter and milliseconds, so {a, 2, 0, 500} gives "2/0/500" and a
    // row can be recognised from its data alone. The equipment number is not in it.
    event->data = QStringLiteral("%1/%2/%3").arg(entry.eventId).arg(entry.counter).arg(entry.milliseconds);
    return event;
}

// Reads the data text row by row from the top, so that one comparison checks both the order and
// the number of rows.
QStringList rows(const EventModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row), EventModel::DataRole).toString());
    return texts;
}

// Sets the time of the event that the record refers to and the record's own time separately; tests
// that don't look at the latter leave it at 0.
std::unique_ptr<HistoryEvent> historyEvent(quint16 sourceEventId, qint64 sourceMilliseconds, qint64 milliseconds = 0)
{
    auto event = std::make_unique<HistoryEvent>();
    event->sourceEventId = sourceEventId;
    event->sourceTimestamp = std::chrono::milliseconds{sourceMilliseconds};
    event->timestamp = std::chrono::milliseconds{milliseconds};
    return event;
}

} // namespace

// Needed for QList<Entry> to be a test data column and to be fetched again. The macro has to stand
// at global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(QList<Entry>)

class TestEventModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rowsFollowKeyOrder_data();
    void rowsFollowKeyOrder();
    void duplicateKeyKeepsFirstEvent();
    void roleNames();
    void eventWithoutDefinition();
    void sourceTimestampInSourceUnit_data();
    void sourceTimestampInSourceUnit();
    void sourceStatusAndDataSignalOnlyChanges();
    void historyRowsKeyedOnWhatTheyName();
    void keyDebugText();
};

void TestEventModels::initTestCase()
{
    // A failure here makes Qt Test skip the test functions. Event 25 is checked because later
    // tests use it as a source event and rely on its definition.
    QVERIFY(Service::get());
    QVERIFY(Service::get()->eventDatabase()->eventDefinition(25));
}

void TestEventModels::rowsFollowKeyOrder_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    // The id outranks the time: 1/5/9000 comes first although it has the latest time and the
    // highest counter. Within id 2 and counter 0, 500 then precedes 1000.
    QTest::newRow("time stamp, then id") << QList<Entry>{{a, 2, 0, 1000}, {a, 2, 0, 500}, {a, 1, 5, 9000}}
                                         << QStringList{"1/5/9000", "2/0/500", "2/0/1000"};
    // Equipment B goes in first and has the lower id, counter and time, yet A's row must lead.
    QTest::newRow("equipment number first") << QList<Entry>{{b, 1, 0, 0}, {a, 9, 9, 9}}
                                            << QStringList{"9/9/9", "1/0/0"};
    // Compared as a signed number, the largest counter would be -1 and sort before 0.
    QTest::newRow("unsigned counter") << QList<Entry>{{a, 3, std::numeric_limits<quint64>::max(), 0}, {a, 3, 0, 0}}
                                      << QStringList{"3/0/0", "3/18446744073709551615/0"};
    // Compared as an unsigned number, -5 would become huge and sort after 0.
    QTest::newRow("signed time stamp") << QList<Entry>{{a, 3, 1, 0}, {a, 3, 1, -5}} << QStringList{"3/1/-5", "3/1/0"};
}

void TestEventModels::rowsFollowKeyOrder()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, expected);
    EventModel model;
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    for (const auto &entry : entries)
        model.addEvent(entry.equipmentNumber, makeEvent(entry));
    QCOMPARE(rows(model), expected);
    // One signal for each event, so the model may not reset itself or insert rows in batches.
    // Argument 1 of rowsInserted is the first new row: in the first case the last entry added is
    // 1/5/9000, which has to be announced at row 0, not at the end.
    QCOMPARE(inserted.size(), entries.size());
    // The insert was announced at the row the entry ended up in.
    QCOMPARE(inserted.constLast().at(1).toInt(), expected.indexOf(makeEvent(entries.constLast())->data.toString()));
}

void TestEventModels::duplicateKeyKeepsFirstEvent()
{
    EventModel model;
    model.addEvent(QStringLiteral("A"), makeEvent({{}, 2, 0, 10}));
    auto second = makeEvent({{}, 2, 0, 10});
    // Equal keys would otherwise mean equal texts, and the comparison could not tell which of the
    // two events was kept.
    second->data = QStringLiteral("second");
    model.addEvent(QStringLiteral("A"), std::move(second));
    QCOMPARE(rows(model), QStringList{"2/0/10"});
}

void TestEventModels::roleNames()
{
    const EventModel events;
    const HistoryEventModel history;
    // The sizes fix the whole range of role numbers: 257 to 266 for events and 257 to 276 for
    // history events, starting just above Qt::UserRole, which is 256.
    QCOMPARE(events.roleNames().size(), 10);
    QCOMPARE(history.roleNames().size(), 20);
    // Qt's default role names, which the base class would supply, have to be replaced and not
    // extended.
    for (const auto &names : {events.roleNames(), history.roleNames()}) {
        QVERIFY(!names.values().contains("display"));
        QVERIFY(!names.values().contains("edit"));
    }
    QCOMPARE(events.roleNames().value(257), QByteArray("eventId"));
    QCOMPARE(events.roleNames().value(266), QByteArray("data"));
    QCOMPARE(history.roleNames().value(257), QByteArray("eventKey"));
    QCOMPARE(history.roleNames().value(268), QByteArray("sourceEventStatus"));
    QCOMPARE(history.roleNames().value(276), QByteArray("sourceData"));
}

void TestEventModels::eventWithoutDefinition()
{
    EventModel model;
    model.addEvent(QStringLiteral("A"), makeEvent({{}, 4321, 7, 1234}));
    const auto index = model.index(0);
    // The model is a flat list: an item has no rows of its own, even though the model itself has
    // one.
    QCOMPARE(model.rowCount(index), 0);
    QCOMPARE(model.data(index, EventModel::EventIdRole).toInt(), 4321);
    QCOMPARE(model.data(index, EventModel::EventCounterRole).toULongLong(), 7ULL);
    QCOMPARE(model.data(index, EventModel::DataRole).toString(), QStringLiteral("4321/7/1234"));
    // The stored 1234 ms are not shown. With no definition there is no unit to express them in, as
    // the invalid unit role below confirms, and the value falls back to 0.
    QCOMPARE(model.data(index, EventModel::TimestampRole).toLongLong(), 0LL);
    for (const auto role : {EventModel::EventNameRole, EventModel::CategoryNameRole, EventModel::TimestampUnitRole,
                            EventModel::CategoryIdRole})
        QVERIFY2(!model.data(index, role).isValid(), model.roleNames().value(role).constData());
    // Row 1 lies just past the only row, so model.index() gives an invalid index and data() has to
    // answer it with an invalid value.
    QVERIFY(!model.data(model.index(1), EventModel::EventIdRole).isValid());
    QVERIFY(!model.data(index, Qt::DisplayRole).isValid());
}

void TestEventModels::sourceTimestampInSourceUnit_data()
{
    QTest::addColumn<int>("sourceEventId");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<QString>("unit");

    // In the built-in database event 0 is stamped in seconds, event 25 in milliseconds.
    QTest::newRow("seconds") << 0 << qint64(7) << QStringLiteral("s");
    QTest::newRow("milliseconds") << 25 << qint64(7000) << QStringLiteral("ms");
}

void TestEventModels::sourceTimestampInSourceUnit()
{
    QFETCH(int, sourceEventId);
    QFETCH(qint64, shown);
    QFETCH(QString, unit);
    HistoryEventModel model;
    // The source time is 7000 ms in both cases: event 0 has to show it as 7 s, event 25 as 7000
    // ms. The record's own 2500 ms must not be affected by the source's unit.
    model.addHistoryEvent(QStringLiteral("A"), historyEvent(quint16(sourceEventId), 7000, 2500));
    const auto index = model.index(0);
    QCOMPARE(model.data(index, HistoryEventModel::SourceTimestampRole).toLongLong(), shown);
    QCOMPARE(model.data(index, HistoryEventModel::SourceTimestampUnitRole).toString(), unit);
    QCOMPARE(model.data(index, HistoryEventModel::TimestampRole).toLongLong(), 2500LL);
    // The record has an event id of its own, 1, whichever source event it names.
    QCOMPARE(model.data(index, HistoryEventModel::EventIdRole).toInt(), 1);
}

void TestEventModels::sourceStatusAndDataSignalOnlyChanges()
{
    HistoryEventModel model;
    model.addHistoryEvent(QStringLiteral("A"), historyEvent(25, 1));
    // The key is taken from the row because the model builds it from the record's fields; the
    // update calls below find the row by it.
    const auto key = model.data(model.index(0), HistoryEventModel::EventKeyRole).value<EventKey>();
    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};

    // A new record already has this status, so setting it again must stay silent.
    model.updateSourceEventStatus(key, SourceEventStatus::NotLoaded);
    QCOMPARE(changed.size(), 0);
    model.updateSourceEventStatus(key, SourceEventStatus::Ready);
    QCOMPARE(changed.size(), 1);
    // Argument 2 of dataChanged lists the changed roles. Naming just 268, the source status, or
    // 276, the source data, spares views from reading the whole row again.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{268});
    QCOMPARE(model.findHistoryEvent(key)->sourceEventStatus, SourceEventStatus::Ready);

    model.storeSourceEventData(key, QStringLiteral("data"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(2).value<QVector<int>>(), QVector<int>{276});
    model.storeSourceEventData(key, QStringLiteral("data"));
    QCOMPARE(changed.size(), 2);

    EventKey unknown = key;
    unknown.equipmentNumber = QStringLiteral("B");
    // Has to be registered before the call that warns. The test also fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^There is no event belonging to EventKey\\("});
    model.updateSourceEventStatus(unknown, SourceEventStatus::Unavailable);
    QVERIFY(!model.findHistoryEvent(unknown));
    QCOMPARE(changed.size(), 2);
}

// History records carry no counter: what a record names, and its place among equal ones,
// make its key, so that adding a read-out again adds nothing.
void TestEventModels::historyRowsKeyedOnWhatTheyName()
{
    // Time and source event are the same for all records, so just the address, the source counter
    // and the place passed to addHistoryEvent() can tell their keys apart.
    const auto record = [](quint32 address, quint64 counter) {
        auto event = historyEvent(25, 1, 700);
        event->sourceAddress = address;
        event->sourceEventCounter = counter;
        return event;
    };
    HistoryEventModel model;
    for (int read = 0; read < 2; ++read) {
        model.addHistoryEvent(QStringLiteral("A"), record(0x10, 1), 0);
        model.addHistoryEvent(QStringLiteral("A"), record(0x20, 1), 0);
        model.addHistoryEvent(QStringLiteral("A"), record(0x20, 2), 0);
        // Equal to the record before it except for place 1 instead of 0, which is enough to make
        // it a row of its own.
        model.addHistoryEvent(QStringLiteral("A"), record(0x20, 2), 1);
        QCOMPARE(model.rowCount(), 4);
    }
    // Row 1 is address 0x20 with counter 1: it sorts after address 0x10 and before the two records
    // with counter 2.
    const auto key = model.data(model.index(1), HistoryEventModel::EventKeyRole).value<EventKey>();
    QCOMPARE(key.sourceAddress, 0x20u);
    QCOMPARE(key.sourceEventCounter, 1u);
    QCOMPARE(model.findHistoryEvent(key)->sourceAddress, 0x20u);
}

void TestEventModels::keyDebugText()
{
    // The key's source fields keep their defaults and do not appear in the text; the time is
    // written as a bare count of milliseconds.
    EventKey key;
    key.equipmentNumber = QStringLiteral("B");
    key.eventId = 3;
    key.eventCounter = 4;
    key.timestamp = 5000ms;
    QString text;
    // The space after the key shows that the stream spaces again once the key is written.
    QDebug{&text} << key << "next";
    QCOMPARE(text, QStringLiteral("EventKey(equipmentNumber=\"B\", eventId=3, eventCounter=4, timestamp=5000) next "));
}

QTEST_GUILESS_MAIN(TestEventModels)
#include "tst_eventmodels.moc"
