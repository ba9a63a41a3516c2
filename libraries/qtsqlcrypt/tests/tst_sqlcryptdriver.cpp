// The "QSQLCRYPT" driver: one table of cases run against Qt's "QSQLITE" and this driver,
// which must observe the same, and the key pragmas through the driver.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)
Q_DECLARE_METATYPE(QSqlDriver::NotificationSource)

namespace {

// 32 hex digits, so 16 bytes. The tests that write a keyed file and the later reads of it share
// this constant.
const QString HexKey = QStringLiteral("00112233445566778899aabbccddeeff");

// The order is type number, driver text, database text, native code. missingFolder depends on it
// when it cuts the text at '|' and keeps the first three parts.
QString describe(const QSqlError &error)
{
    // The three texts go in through one arg call, so a percent sign inside an error message is not
    // taken for a place marker. A successful statement gives "0|||".
    return QStringLiteral("%1|%2|%3|%4")
        .arg(int(error.type()))
        .arg(error.driverText(), error.databaseText(), error.nativeErrorCode());
}

// A default that is absent and one that is an empty string look the same here, because only its
// text is used.
QString describe(const QSqlField &field)
{
    return QStringLiteral("%1 %2 table=%3 auto=%4 required=%5 default=%6 sqltype=%7")
        .arg(field.name(), QString::fromLatin1(QVariant::typeToName(field.type())), field.tableName())
        .arg(field.isAutoValue())
        .arg(int(field.requiredStatus()))
        .arg(field.defaultValue().toString())
        .arg(field.typeID());
}

// The type name separates values that print alike, such as the integer 1 and the text '1'. The
// "(null)" suffix separates a null string from an empty one, and a null int from a real 0.
QString describe(const QVariant &value)
{
    return QStringLiteral("%1:%2%3")
        .arg(QString::fromLatin1(value.typeName()), value.toString(), value.isNull() ? QStringLiteral(" (null)") : QString());
}

// An empty record gives an empty list, which adds nothing when streamed into a case's
// observations. Such a difference between drivers shows up as a shift in the list or in its size.
QStringList describe(const QSqlRecord &record)
{
    QStringList fields;
    for (int i = 0; i < record.count(); ++i)
        fields << describe(record.field(i));
    return fields;
}

// Every row of a query, each value with its type.
QStringList rows(QSqlQuery &query)
{
    // Reading goes on from the current position, so the query must stand before its first row.
    // Afterwards it is past its last row. A query without rows, or one that failed, adds nothing.
    QStringList out;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << describe(query.value(i));
        out << values.join(QLatin1String(", "));
    }
    return out;
}

// A failing statement is recorded rather than stopping the case, so error texts are compared too.
// Success reads like "exec CREATE TABLE t(a) -> 1 0|||".
QStringList exec(QSqlDatabase &db, const QString &sql)
{
    // The query is local, so its statement is released on return and cannot hold a lock that
    // disturbs the next step of a case.
    QSqlQuery query(db);
    const bool ok = query.exec(sql);
    return {QStringLiteral("exec %1 -> %2 %3").arg(sql).arg(ok).arg(describe(query.lastError()))};
}

using DriverCase = QStringList (*)(QSqlDatabase &db, const QString &folder);

// The table is made by a first, writable connection, since a read-only one could not create the
// file or the table.
QStringList connectOptions(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(a)"));
    db.close();
    // The stray spaces around names, values and separators are part of the test: the timeout must
    // still come out as 250, and the INSERT below must fail as read-only.
    db.setConnectOptions(QStringLiteral(" QSQLITE_BUSY_TIMEOUT = 250 ;  QSQLITE_OPEN_READONLY "));
    out << QString::number(db.open());
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA busy_timeout"));
    out << rows(query);
    out << exec(db, QStringLiteral("INSERT INTO t VALUES (1)"));
    db.close();
    // The new string replaces the former options, so read-only no longer applies. "soon" is not a
    // number and the second name is unknown; the timeout is then expected to be 5000.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=soon;NO_SUCH_OPTION"));
    out << QString::number(db.open());
    // The database was closed and opened again, so a new query is made for the new connection.
    query = QSqlQuery(db);
    query.exec(QStringLiteral("PRAGMA busy_timeout"));
    out << rows(query);
    out << exec(db, QStringLiteral("INSERT INTO t VALUES (1)"));
    return out;
}

QStringList missingFolder(QSqlDatabase &db, const QString &folder)
{
    QStringList out;
    // Kept so that the second half can go back to a path that can be opened.
    const QString name = db.databaseName();
    db.setDatabaseName(folder + QStringLiteral("/no/such/folder/test.db"));
    // the native code is compared on its own: this driver gives -1, Qt's the engine's code
    out << QString::number(db.open()) << QString::number(db.isOpenError()) << describe(db.lastError()).section(QLatin1Char('|'), 0, 2);
    // A good open after a failed one must work on the same object, and isOpenError is asked again
    // to see whether the error state has gone.
    db.setDatabaseName(name);
    out << QString::number(db.open()) << QString::number(db.isOpenError());
    return out;
}

QStringList tables(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    // A plain table, a view and a temporary table, so that the four kinds of listing below have
    // something to tell apart.
    out << exec(db, QStringLiteral("CREATE TABLE b(a)")) << exec(db, QStringLiteral("CREATE VIEW v AS SELECT * FROM b"))
        << exec(db, QStringLiteral("CREATE TEMP TABLE tmp(a)"));
    out << db.tables(QSql::Tables).join(QLatin1Char(',')) << db.tables(QSql::Views).join(QLatin1Char(','))
        << db.tables(QSql::AllTables).join(QLatin1Char(',')) << db.tables(QSql::SystemTables).join(QLatin1Char(','));
    return out;
}

QStringList recordsAndKeys(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    // The columns cover declared types with and without a size, a column with no type at all, and
    // a default with a doubled quote. "integer PRIMARY KEY" makes id an alias of the row id in
    // SQLite, hence auto=1 in the expected text.
    out << exec(db, QStringLiteral("CREATE TABLE a(id integer PRIMARY KEY, name TEXT NOT NULL DEFAULT 'it''s', "
                                   "weight REAL, data BLOB, flag BOOLEAN, amount NUMERIC(5,2), other)"));
    // "int PRIMARY KEY" is not a row id alias in SQLite, so this id must report auto=0. The second
    // column has a dot in its name, which must not be taken for a table prefix.
    out << exec(db, QStringLiteral("CREATE TABLE b(id int PRIMARY KEY, \"odd.name\" varchar(3))"));
    out << describe(db.record(QStringLiteral("a"))) << describe(db.primaryIndex(QStringLiteral("a")));
    // The same table is asked for by a quoted name and by one with a schema in front; both forms
    // must be understood.
    out << describe(db.record(QStringLiteral("\"b\""))) << describe(db.primaryIndex(QStringLiteral("main.b")));
    out << describe(db.record(QStringLiteral("missing")));
    return out;
}

// Covers a wrong number of values, named placeholders, several statements in one string, and a
// syntax error.
QStringList parameters(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(a, b)"));
    QSqlQuery query(db);
    out << QString::number(query.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)")));
    query.addBindValue(1);
    query.addBindValue(2);
    // A third value for two placeholders: exec must report a count mismatch and insert nothing,
    // which the SELECT at the end would show.
    query.addBindValue(3);
    out << QString::number(query.exec()) << describe(query.lastError());
    query.prepare(QStringLiteral("INSERT INTO t VALUES (:first, :second)"));
    // The names are bound in the reverse of their order in the statement, so a driver that went by
    // the order of binding would swap the columns.
    query.bindValue(QStringLiteral(":second"), QStringLiteral("two"));
    // The length is given because the data starts with a zero byte, which would otherwise end it
    // at once. typeof(a) below tells whether it was stored as a blob.
    query.bindValue(QStringLiteral(":first"), QByteArray("\x00\x01", 2));
    out << QString::number(query.exec()) << describe(query.lastError());
    out << exec(db, QStringLiteral("SELECT 1; SELECT 2"));
    out << exec(db, QStringLiteral("SELEKT 1"));
    query.exec(QStringLiteral("SELECT typeof(a), a, b FROM t"));
    out << rows(query);
    return out;
}

// Stores values of many Qt types in an untyped column. typeof(v) then shows the storage class that
// was chosen, and v the value that comes back.
QStringList boundValues(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(n, v)"));
    // With the time below and an offset of -90 * 60 = -5400 seconds, the first value is expected
    // as 2023-04-05T06:07:08.009-01:30. The local time value depends on the machine, but both
    // drivers run on the same one.
    const QDate date{2023, 4, 5};
    const QTime time{6, 7, 8, 9};
    const QList<QVariant> values{
        QDateTime(date, time, Qt::OffsetFromUTC, -90 * 60),
        QDateTime(date, time, Qt::UTC),
        QDateTime(date, time, Qt::LocalTime),
        QDateTime(date, time, QTimeZone(QByteArrayLiteral("Europe/Prague"))),
        time,
        date,
        true,
        4294967295u,
        Q_INT64_C(-9000000000),
        Q_UINT64_C(18000000000000000000),
        2.5,
        QString(),
        QVariant(QVariant::Int),
        QStringLiteral("täxt"),
    };
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?)"));
    // The index goes into n, so the ordered rows can be matched to the list above. exec starts the
    // positions anew, so two added values fill the two placeholders on every pass.
    for (int i = 0; i < values.size(); ++i) {
        query.addBindValue(i);
        query.addBindValue(values.at(i));
        out << QString::number(query.exec());
    }
    query.exec(QStringLiteral("SELECT n, typeof(v), v FROM t ORDER BY n"));
    out << rows(query);
    return out;
}

QStringList fetchedValues(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(i INTEGER, r REAL, s TEXT, b BLOB, f BOOL, u)"));
    // One row of values and one of NULLs, so that the types of null results are compared as well.
    out << exec(db, QStringLiteral("INSERT INTO t VALUES (1, 1.5, 'one', x'0001', 1, 2.75), "
                                   "(NULL, NULL, NULL, NULL, NULL, NULL)"));
    const QList<QSql::NumericalPrecisionPolicy> policies{QSql::LowPrecisionDouble, QSql::LowPrecisionInt32,
                                                         QSql::LowPrecisionInt64, QSql::HighPrecision};
    // The policy is set before exec so that it governs the fetch. The value 2.75 and the sum 1 +
    // 2.75 = 3.75 have fractions, which makes a conversion to an integer visible.
    for (const auto policy : policies) {
        QSqlQuery query(db);
        query.setNumericalPrecisionPolicy(policy);
        query.exec(QStringLiteral("SELECT i, r, s, b, f, u, i + u AS expression, 'literal' FROM t"));
        out << describe(query.record()) << rows(query);
    }
    // Without any row there is no value to take a type from, yet the record must still describe
    // the three columns.
    QSqlQuery empty(db);
    empty.exec(QStringLiteral("SELECT i, u, 1 + 1 FROM t WHERE 0"));
    out << describe(empty.record()) << QString::number(empty.isSelect()) << QString::number(empty.next());
    return out;
}

QStringList navigation(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(a)"));
    out << exec(db, QStringLiteral("INSERT INTO t VALUES (1), (2), (3), (4), (5)"));
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT a FROM t ORDER BY a"));
    // SQLite does not tell the number of rows in advance, so size is -1; at is also negative
    // before the first row.
    out << QString::number(query.size()) << QString::number(query.at());
    // Positions count from 0, so seek(3) lands on the value 4 and previous then on 3. The last row
    // is the value 5 at position 4.
    out << QString::number(query.seek(3)) << query.value(0).toString();
    out << QString::number(query.previous()) << query.value(0).toString();
    out << QString::number(query.last()) << query.value(0).toString() << QString::number(query.at());
    out << QString::number(query.first()) << query.value(0).toString();
    // Position 10 lies beyond the five rows: the seek must fail, and at must tell the same in both
    // drivers.
    out << QString::number(query.next()) << QString::number(query.seek(10)) << QString::number(query.at());

    QSqlQuery forward(db);
    // Set before exec, since the result decides from it whether rows already read are kept for
    // going back.
    forward.setForwardOnly(true);
    forward.exec(QStringLiteral("SELECT a FROM t ORDER BY a"));
    out << QString::number(forward.next()) << QString::number(forward.next()) << forward.value(0).toString();
    out << QString::number(forward.previous()) << QString::number(forward.at());
    forward.finish();
    out << QString::number(forward.isActive());
    return out;
}

QStringList changes(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    // The UNIQUE column makes the second insert of 10 fail, to compare what a query reports after
    // an error. The UPDATE then finds a single row to change.
    out << exec(db, QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, a UNIQUE)"));
    QSqlQuery query(db);
    query.exec(QStringLiteral("INSERT INTO t(a) VALUES (10)"));
    out << describe(query.lastInsertId()) << QString::number(query.numRowsAffected());
    query.exec(QStringLiteral("INSERT INTO t(a) VALUES (10)"));
    out << describe(query.lastError()) << QString::number(query.isActive()) << describe(query.lastInsertId());
    query.exec(QStringLiteral("UPDATE t SET a = a + 1"));
    out << QString::number(query.numRowsAffected()) << describe(query.lastInsertId());
    query.exec(QStringLiteral("SELECT * FROM t"));
    out << QString::number(query.numRowsAffected()) << QString::number(query.isSelect());
    return out;
}

// Row 1 goes into a transaction that is rolled back, row 2 into one that is committed, so the last
// SELECT tells which of them stayed. Commit and rollback without a transaction, and a second begin
// within one, compare the error texts.
QStringList transactions(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(a)"));
    out << QString::number(db.transaction()) << exec(db, QStringLiteral("INSERT INTO t VALUES (1)"))
        << QString::number(db.rollback());
    out << QString::number(db.transaction()) << exec(db, QStringLiteral("INSERT INTO t VALUES (2)"))
        << QString::number(db.commit());
    out << QString::number(db.commit()) << describe(db.lastError());
    out << QString::number(db.rollback()) << describe(db.lastError());
    out << QString::number(db.transaction()) << QString::number(db.transaction()) << describe(db.lastError());
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT a FROM t"));
    out << rows(query);
    return out;
}

QStringList identifiers(QSqlDatabase &db, const QString &)
{
    QStringList out;
    // Quoting and features are asked before open, as neither may depend on a connection. A dotted
    // name must be quoted part by part: schema.table becomes "schema"."table".
    const QSqlDriver *driver = db.driver();
    for (const QString &name : {QStringLiteral("plain"), QStringLiteral("schema.table"), QStringLiteral("with\"quote"),
                                QStringLiteral("\"already\""), QString()})
        out << driver->escapeIdentifier(name, QSqlDriver::TableName);
    // named placeholders are compared on their own: this driver lets Qt turn them into
    // positional ones, Qt's own binds them by name
    for (int feature = QSqlDriver::Transactions; feature <= QSqlDriver::CancelQuery; ++feature) {
        if (feature != QSqlDriver::NamedPlaceholders)
            out << QString::number(driver->hasFeature(QSqlDriver::DriverFeature(feature)));
    }
    out << QString::number(int(driver->dbmsType()));
    db.open();
    // Callers check this type name before they cast the handle to a native pointer, so it must
    // match Qt's driver exactly.
    out << QString::fromLatin1(db.driver()->handle().typeName());
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT 1"));
    out << QString::fromLatin1(query.result()->handle().typeName());
    return out;
}

// Two tables but one subscription: the insert into u must produce no signal, the one into t must.
QStringList notifications(QSqlDatabase &db, const QString &)
{
    QStringList out;
    db.open();
    out << exec(db, QStringLiteral("CREATE TABLE t(a)")) << exec(db, QStringLiteral("CREATE TABLE u(a)"));
    QSqlDriver *driver = db.driver();
    // The signal is overloaded, so the signature in text form picks the one with three arguments.
    // The spy can store the source argument because initTestCase registered its type.
    QSignalSpy spy(driver, SIGNAL(notification(QString, QSqlDriver::NotificationSource, QVariant)));
    out << QString::number(driver->subscribeToNotification(QStringLiteral("t")));
    // Must come before the call that warns. The message is also required: QtTest reports a failure
    // when an ignored message never arrives, so both drivers must print this exact text.
    QTest::ignoreMessage(QtWarningMsg, "Already subscribing to 't'.");
    out << QString::number(driver->subscribeToNotification(QStringLiteral("t")));
    out << exec(db, QStringLiteral("INSERT INTO u VALUES (1)")) << exec(db, QStringLiteral("INSERT INTO t VALUES (1)"));
    // Runs the event loop until a signal comes or five seconds pass. The next line handles what is
    // still queued, so that a surplus signal would be recorded too.
    spy.wait(5000);
    QCoreApplication::processEvents();
    for (const auto &arguments : qAsConst(spy))
        out << arguments.at(0).toString() + QLatin1Char(' ') + describe(arguments.at(2));
    // The list still names t here. Unsubscribing u, which was never subscribed, must warn and
    // fail.
    out << driver->subscribedToNotifications();
    QTest::ignoreMessage(QtWarningMsg, "Not subscribed to 'u'.");
    out << QString::number(driver->unsubscribeFromNotification(QStringLiteral("u")))
        << QString::number(driver->unsubscribeFromNotification(QStringLiteral("t")));
    return out;
}

// The connection is never opened: calls must fail with the same errors and warnings as in Qt's
// driver.
QStringList closedDriver(QSqlDatabase &db, const QString &)
{
    QStringList out;
    QSqlQuery query(db);
    out << QString::number(query.exec(QStringLiteral("SELECT 1"))) << describe(query.lastError());
    out << QString::number(db.transaction()) << db.tables().join(QLatin1Char(','));
    QTest::ignoreMessage(QtWarningMsg, "Database not open.");
    out << QString::number(db.driver()->subscribeToNotification(QStringLiteral("t")));
    return out;
}

// The first value of table t through a new connection keyed with the given digits; empty
// when the key does not read the database.
QString keyedValue(const QString &path, const QString &hexKey)
{
    // Stands outside the block so that it outlives the connection. A failed open or an empty table
    // gives the same empty result as a wrong key, so callers also need a key that is known to
    // work.
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(hexKey));
            if (query.exec(QStringLiteral("SELECT a FROM t")) && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return value;
}

} // namespace

// Needed for a test data column of this type. It stands outside the unnamed namespace because the
// macro must be used at global scope.
Q_DECLARE_METATYPE(DriverCase)

class SqlCryptDriverTest : public QObject
{
    Q_OBJECT

private:
    // The folder is new for every run, so neither driver meets a file left by the other.
    QStringList runCase(const QString &driverName, DriverCase driverCase)
    {
        // Declared before the connection's block, so the folder is deleted after the connection
        // has let go of the file.
        QTemporaryDir folder;
        QStringList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(driverName, QStringLiteral("case"));
            db.setDatabaseName(folder.filePath(QStringLiteral("test.db")));
            out = driverCase(db, folder.path());
        }
        // The same connection name serves both drivers, so it has to be free again before the next
        // run.
        QSqlDatabase::removeDatabase(QStringLiteral("case"));
        return out;
    }

private slots:
    // QtTest runs this first and skips the other tests when it fails, so a missing driver is
    // reported once and not as a failure of every case.
    void initTestCase()
    {
        qRegisterMetaType<QSqlDriver::NotificationSource>();
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLCRYPT")));
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
    }

    void sameAsQtSqlite_data()
    {
        QTest::addColumn<DriverCase>("driverCase");
        // Fragments that must occur in the observations. Without them, two drivers that fail in
        // the same way would pass; an empty list leaves the case to the comparison alone.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("connect options") << &connectOptions
                                         << QStringList{QStringLiteral("qlonglong:250"), QStringLiteral("qlonglong:5000"),
                                                        QStringLiteral("attempt to write a readonly database")};
        QTest::newRow("folder missing") << &missingFolder
                                        << QStringList{QStringLiteral("1|Error opening database|unable to open database file")};
        // One fragment spans four observations, which works because they are joined with newlines
        // before the search.
        QTest::newRow("tables") << &tables
                                << QStringList{QStringLiteral("b,tmp\nv\nb,v,tmp,sqlite_master\nsqlite_master")};
        QTest::newRow("records and primary keys")
            << &recordsAndKeys
            << QStringList{QStringLiteral("id int table=a auto=1 required=0 default= sqltype=-1"),
                           QStringLiteral("id int table=b auto=0"), QStringLiteral("default=it''s")};
        // The leading 2 is the number of a statement error. The trailing bars mean that the
        // database text and the native code are empty.
        QTest::newRow("parameters") << &parameters
                                    << QStringList{QStringLiteral("2|Parameter count mismatch||"),
                                                   QStringLiteral("2|Unable to execute multiple statements at a time")};
        QTest::newRow("bound values") << &boundValues << QStringList{QStringLiteral("QString:2023-04-05T06:07:08.009-01:30"), QStringLiteral("QString:2023-04-05T06:07:08.009Z")};
        QTest::newRow("fetched values") << &fetchedValues << QStringList();
        QTest::newRow("navigation") << &navigation << QStringList{QStringLiteral("-1")};
        QTest::newRow("changes") << &changes << QStringList();
        QTest::newRow("transactions") << &transactions << QStringList();
        QTest::newRow("identifiers and features") << &identifiers << QStringList{QStringLiteral("\"schema\".\"table\""), QStringLiteral("sqlite3*")};
        // The number is the row id of the first row inserted into t.
        QTest::newRow("notifications") << &notifications << QStringList{QStringLiteral("t qlonglong:1")};
        QTest::newRow("closed driver") << &closedDriver << QStringList();
    }

    void sameAsQtSqlite()
    {
        QFETCH(DriverCase, driverCase);
        QFETCH(QStringList, expected);
        const QStringList plain = runCase(QStringLiteral("QSQLITE"), driverCase);
        const QStringList crypt = runCase(QStringLiteral("QSQLCRYPT"), driverCase);
        // Runs to the shorter length and comes before the size check, so a failure names the first
        // observation that differs rather than just two unequal counts.
        for (int i = 0; i < qMin(plain.size(), crypt.size()); ++i)
            QVERIFY2(crypt.at(i) == plain.at(i), qPrintable(QStringLiteral("observation %1: %2 (QSQLCRYPT) != %3 (QSQLITE)")
                                                                .arg(i)
                                                                .arg(crypt.at(i), plain.at(i))));
        QCOMPARE(crypt.size(), plain.size());
        const QString all = crypt.join(QLatin1Char('\n'));
        for (const QString &part : expected)
            QVERIFY2(all.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + all));
    }

    void keysThroughTheDriver()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("keyed.db"));
        const QString plainPath = folder.filePath(QStringLiteral("plain.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("keys"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The key is given before the first table is made, so the file is encrypted from its
            // first page.
            QVERIFY(query.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(HexKey)));
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t(a)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('secret')")));

            // inside a write transaction the key cannot change; the statement says so
            QVERIFY(db.transaction());
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('more')")));
            QVERIFY(!query.exec(QStringLiteral("PRAGMA hexrekey = '%1'").arg(HexKey)));
            QCOMPARE(query.lastError().databaseText(), QStringLiteral("cannot change the key within a write transaction"));
            // Takes back the row 'more', so that the read after reopening finds exactly one row.
            QVERIFY(db.rollback());
            db.close();

            // Read after close, when the pages are on disk. A plain SQLite file begins with
            // "SQLite format 3" and would hold the inserted text as it is.
            QFile file{path};
            QVERIFY(file.open(QFile::ReadOnly));
            const QByteArray stored = file.readAll();
            QVERIFY(!stored.startsWith("SQLite"));
            QVERIFY(!stored.contains("secret"));

            // Opening works without a key, because SQLite does not read the file until a statement
            // needs it. The error therefore belongs to the SELECT, and the key can still be given
            // on this same connection.
            QVERIFY(db.open());
            query = QSqlQuery(db);
            QVERIFY(!query.exec(QStringLiteral("SELECT a FROM t")));
            QCOMPARE(query.lastError().databaseText(), QStringLiteral("file is not a database"));
            QVERIFY(query.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(HexKey)));
            QVERIFY(query.exec(QStringLiteral("SELECT a FROM t")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("secret"));
            QVERIFY(!query.next());
            db.close();

            // a plain database is encrypted by a rekey pragma through the driver
            db.setDatabaseName(plainPath);
            QVERIFY(db.open());
            query = QSqlQuery(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE p(a)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO p VALUES ('was plain')")));
            QVERIFY2(query.exec(QStringLiteral("PRAGMA hexrekey = '%1'").arg(HexKey)), qPrintable(query.lastError().text()));
            // The connection that changed the key must go on reading without being given the key
            // again.
            QVERIFY(query.exec(QStringLiteral("SELECT a FROM p")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("was plain"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keys"));
        // Opened after the connection is gone. 16 bytes is the length of the header text of a
        // plain SQLite file, with its closing zero.
        QFile file{plainPath};
        QVERIFY(file.open(QFile::ReadOnly));
        QVERIFY(!file.read(16).startsWith("SQLite"));
    }

    // A key pragma followed by another statement is refused as a whole: the key stays.
    void severalStatementsKeepTheKey()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("keyed.db"));
        const QString otherKey = QStringLiteral("ffeeddccbbaa99887766554433221100");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("keys"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(HexKey)));
            // A semicolon followed by a blank is not a second statement and must be accepted.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t(a); ")));
            // The semicolon belongs to the text value, so looking for that character alone would
            // wrongly refuse this statement.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('kept;')")));
            QVERIFY(!query.exec(QStringLiteral("PRAGMA hexrekey = '%1'; SELECT 1").arg(otherKey)));
            QCOMPARE(query.lastError().driverText(), QStringLiteral("Unable to execute multiple statements at a time"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keys"));
        QCOMPARE(keyedValue(path, otherKey), QString());
        QCOMPARE(keyedValue(path, HexKey), QStringLiteral("kept;"));
    }

    // A keyed database gets secure delete, and a new one the page size its file name asks for.
    void settingsOfAKeyedDatabase()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("paged.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("keys"));
            // The page size is a parameter of a URI name, so the open option below is needed for
            // the name to be read as a URI.
            db.setDatabaseName(QStringLiteral("file:%1?page_size=8192").arg(path));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Switched off first, so that the 1 read back further down can come only from setting
            // the key.
            QVERIFY(query.exec(QStringLiteral("PRAGMA secure_delete = 0")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(HexKey)));
            QVERIFY(query.exec(QStringLiteral("PRAGMA secure_delete")) && query.next());
            QCOMPARE(query.value(0).toInt(), 1);
            QVERIFY2(query.exec(QStringLiteral("CREATE TABLE t(a)")), qPrintable(query.lastError().text()));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('kept;')")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
            QCOMPARE(query.value(0).toInt(), 8192);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keys"));
        // An SQLite file consists of whole pages, so its size must divide evenly by 8192.
        QCOMPARE(QFileInfo(path).size() % 8192, 0);
        // Opens by the plain path without the parameter: the page size must be found from the file
        // itself.
        QCOMPARE(keyedValue(path, HexKey), QStringLiteral("kept;"));
    }

    // Answers in which this driver differs from Qt's own SQLite driver: no named
    // placeholders, and -1 as the native code of a failed open.
    void ownAnswers()
    {
        QTemporaryDir folder;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("own"));
            // Pairs with the identifiers case, which leaves this one feature out of its
            // comparison.
            QVERIFY(!db.driver()->hasFeature(QSqlDriver::NamedPlaceholders));
            db.setDatabaseName(folder.filePath(QStringLiteral("no/such/folder.db")));
            QVERIFY(!db.open());
            QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("-1"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("own"));
    }
};

// Provides the main function and the application object, whose event loop the notification case
// needs.
QTEST_MAIN(SqlCryptDriverTest)

#include "tst_sqlcryptdriver.moc"
