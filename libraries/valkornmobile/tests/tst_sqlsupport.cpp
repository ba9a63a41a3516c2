// The database helper: drivers, keys, schema scripts and typed fields, on real files through
// "QSQLITE" and the encrypted "QSQLCRYPT".
#include "fileutils.h"
#include "sqlsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <cstdio>

// A statically linked plugin is only known to Qt after this import. Without it QSqlDatabase would
// find no driver named "QSQLCRYPT".
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace ValkornMobile;

// Declared before the data tables that use it: a declaration after the first use is an
// error in the Release build.
Q_DECLARE_METATYPE(DatabaseEncryptionMode)

namespace {
Q_LOGGING_CATEGORY(lcTest, "test.sqlsupport")

const QUuid Key = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d}"));
// Differs from Key in the first 8 digits as well, so neither its full nor its shortened form fits
// a database made with Key.
const QUuid OtherKey = QUuid::fromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

// Comments, literals holding ";" and "--", and a trigger whose body holds several ";".
const char *const Schema = R"(-- readings of one vehicle
CREATE TABLE IF NOT EXISTS reading (
    id INTEGER PRIMARY KEY,  -- row id
    name TEXT NOT NULL DEFAULT 'a;b -- not a comment'
);

CREATE TABLE IF NOT EXISTS history (reading INTEGER, note TEXT);
/* a block comment; with a semicolon */
CREATE TRIGGER IF NOT EXISTS reading_added AFTER INSERT ON reading
BEGIN
    INSERT INTO history VALUES (new.id, 'added;');
    INSERT INTO history VALUES (new.id, 'twice -- really');
END;
)";

// Returns the path so that a call can stand directly as the schema argument of database().
QString writeScript(const QTemporaryDir &folder, const QString &name, const QByteArray &script)
{
    const QString path = folder.filePath(name);
    writeBytes(lcTest(), path, script);
    return path;
}

QByteArray md5(const QString &path)
{
    return md5sum(path);
}

// A connection of the encrypted driver, keyed with the given hexadecimal digits.
bool keyedAccess(const QString &path, const QString &hexKey, int *count = nullptr)
{
    bool accessible = false;
    {
        // The inner block ends the life of the query and the connection object before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("direct"));
        db.setDatabaseName(path);
        db.open();
        db.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(hexKey));
        QSqlQuery query = db.exec(QStringLiteral("SELECT count(*) FROM reading"));
        accessible = query.next();
        // After a failed query the value is invalid and converts to 0, so the caller's count is
        // overwritten in that case too.
        if (count)
            *count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    return accessible;
}

// A database of the older kind, under the UUID's first 8 digits, with `rows` rows of
// 200-byte notes.
bool makeShortKeyDatabase(const QString &path, const QString &shortKey, int rows)
{
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("old"));
        db.setDatabaseName(path);
        // The chain stops at the first step that fails. The key is set before the first table is
        // created, so that the file is encrypted from its first page. arg() replaces only the
        // lowest marker, %1, and leaves the "%02" in '%0200d' alone; a second arg() call would
        // replace that. With rows = 3 the recursion yields 1, 2 and 3.
        made = db.open() && !db.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(shortKey)).lastError().isValid()
               && !db.exec(QStringLiteral("CREATE TABLE reading(id INTEGER PRIMARY KEY, note TEXT)")).lastError().isValid()
               && !db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO reading SELECT i, printf('%0200d', i) FROM n")
                               .arg(rows))
                       .lastError()
                       .isValid();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return made;
}

// The crash child: rewrites every note inside a transaction whose pages spill into the file,
// says so, and waits for the parent to kill it.
int crashChild(const QString &path, const QString &shortKey)
{
    // The exit codes tell the failures apart: 2 for opening or keying, 3 for the update, 4 when
    // input arrived or ended before the kill.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCRYPT"), QStringLiteral("child"));
    db.setDatabaseName(path);
    if (!db.open() || db.exec(QStringLiteral("PRAGMA hexkey = '%1'").arg(shortKey)).lastError().isValid())
        return 2;
    // With room for only 5 pages, SQLite must write changed pages to the file before the
    // transaction ends. The 400 notes of 200 bytes need 80000 bytes, far more than fits.
    db.exec(QStringLiteral("PRAGMA cache_size = 5"));
    db.exec(QStringLiteral("BEGIN"));
    // The new notes are 150 characters long instead of 200, so the parent can see from the lengths
    // whether the update was rolled back.
    if (db.exec(QStringLiteral("UPDATE reading SET note = printf('%0150d', -id)")).lastError().isValid())
        return 3;
    std::puts("spilled");
    // Standard output is a pipe here and is buffered; without the flush the parent would wait for
    // a line that never leaves this process.
    std::fflush(stdout);
    // Blocks with the transaction still open, so that the kill strikes before any commit or
    // rollback.
    std::getchar();
    return 4;
}

// The false keeps database() from opening a closed connection again just to close it. Callers give
// up their own QSqlDatabase objects first, since removeDatabase() warns about a connection still
// in use.
void closeConnection(const QString &name)
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// Warnings and worse written while it lives.
class MessageLog
{
public:
    // Only one log may live at a time: the list is shared, and a second log would clear it.
    MessageLog()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            // Nothing is passed on to the previous handler, so while a log lives the messages do
            // not reach the test output.
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_messages << message;
        });
    }
    // Runs on an early return from a failed check too, so the next test gets the previous handler
    // back.
    ~MessageLog() { qInstallMessageHandler(m_previous); }
    const QStringList &messages() const { return s_messages; }

private:
    // Static because the message handler is a plain function pointer and its lambda can capture
    // nothing.
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

} // namespace

// Each test works in a temporary folder of its own and opens its files through database(). The
// helpers above mostly go to the driver directly, so what database() left on disk is judged
// without its help.
class SqlSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // some cases fail soft assertions on purpose
        qunsetenv("QT_QTESTLIB_RUNNING");
    }

    // Runs after each test and each data row, also after a failed one, so a connection name can be
    // used again. The test's local objects are gone by then.
    void cleanup()
    {
        for (const QString &name : QSqlDatabase::connectionNames())
            closeConnection(name);
    }

    void createKeyAndReadBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("readings.db"));
        const QString schema = writeScript(folder, QStringLiteral("schema.sql"), Schema);

        // The file does not exist yet, so this call creates it, sets the key and runs the schema
        // script.
        QSqlDatabase db = database(lcTest(), QStringLiteral("readings"), path, schema, Key,
                                   DatabaseOpenMode::CreateIfNeeded, DatabaseEncryptionMode::ForceEncryption);
        QVERIFY(db.isOpen());
        QCOMPARE(db.driverName(), QStringLiteral("QSQLCRYPT"));
        QSqlQuery query{db};
        // The trigger adds two history rows for each reading, so there are four in all.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO reading (id) VALUES (1), (2)")));
        // Gives up this handle before the connection is removed.
        db = QSqlDatabase();
        closeConnection(QStringLiteral("readings"));

        QFile file{path};
        QVERIFY(file.open(QFile::ReadOnly));
        const QByteArray stored = file.readAll();
        // A plain SQLite file begins with "SQLite format 3" and holds the text of its CREATE
        // statements in the clear, default values included.
        QVERIFY(!stored.startsWith("SQLite"));
        QVERIFY(!stored.contains("not a comment"));
        int rows = 0;
        QVERIFY2(keyedAccess(path, Key.toString(QUuid::Id128), &rows), "keyed with the UUID's 32 digits");
        QCOMPARE(rows, 2);

        db = database(lcTest(), QStringLiteral("readings"), path, schema, Key, DatabaseOpenMode::DoNotCreate,
                      DatabaseEncryptionMode::ForceEncryption);
        QVERIFY(db.isOpen());
        query = QSqlQuery{db};
        // Both notes of reading 2 must come back in the order the trigger wrote them. The
        // semicolons and dashes in them show that the script was not split or cut inside a
        // literal.
        QVERIFY(query.exec(QStringLiteral("SELECT r.name, h.note FROM reading r JOIN history h ON h.reading = r.id "
                                          "WHERE r.id = 2 ORDER BY h.rowid")));
        QStringList notes;
        while (query.next())
            notes << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
        QCOMPARE(notes, QStringList({QStringLiteral("a;b -- not a comment|added;"),
                                     QStringLiteral("a;b -- not a comment|twice -- really")}));
    }

    void wrongKey()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("readings.db"));
        const QString schema = writeScript(folder, QStringLiteral("schema.sql"), Schema);
        QVERIFY(database(lcTest(), QStringLiteral("first"), path, schema, Key, DatabaseOpenMode::CreateIfNeeded,
                         DatabaseEncryptionMode::ForceEncryption)
                    .isOpen());
        closeConnection(QStringLiteral("first"));
        const QByteArray before = md5(path);

        MessageLog log;
        const QSqlDatabase db = database(lcTest(), QStringLiteral("readings"), path, schema, OtherKey,
                                         DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::ForceEncryption);
        // A failure is reported by an invalid object, not by a valid connection that is merely
        // closed.
        QVERIFY(!db.isValid());
        QCOMPARE(log.messages(), QStringList{QStringLiteral("Could not decrypt database file")});
        QVERIFY2(!QSqlDatabase::contains(QStringLiteral("readings")), "a failed open leaves no connection behind");
        // Trying the wrong key must not write a single byte to the file.
        QCOMPARE(md5(path), before);

        // Opens under the name that has just failed. Had a connection stayed behind, it would be
        // returned here whatever the key, as existingConnectionReturned() shows.
        QVERIFY(database(lcTest(), QStringLiteral("readings"), path, schema, Key, DatabaseOpenMode::DoNotCreate,
                         DatabaseEncryptionMode::ForceEncryption)
                    .isOpen());
    }

    void weakKeyReplaced_data()
    {
        QTest::addColumn<DatabaseEncryptionMode>("mode");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("force encryption") << DatabaseEncryptionMode::ForceEncryption << true;
        QTest::newRow("preserve encryption") << DatabaseEncryptionMode::PreserveEncryption << false;
    }

    // An older database under the UUID's first 8 digits opens in both modes; only
    // ForceEncryption re-keys it to all 32, PreserveEncryption leaves the file as it was.
    void weakKeyReplaced()
    {
        QFETCH(DatabaseEncryptionMode, mode);
        QFETCH(bool, rewritten);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.db"));
        // For Key the full form is 0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d and the short one 0a1b2c3d.
        const QString fullKey = Key.toString(QUuid::Id128);
        const QString shortKey = fullKey.left(8);
        QVERIFY(makeShortKeyDatabase(path, shortKey, 1));
        QVERIFY(keyedAccess(path, shortKey));
        const QByteArray before = md5(path);

        MessageLog log;
        // An empty schema name is accepted because nothing is to be created.
        QSqlDatabase db = database(lcTest(), QStringLiteral("readings"), path, QString(), Key,
                                   DatabaseOpenMode::DoNotCreate, mode);
        QVERIFY(db.isOpen());
        QCOMPARE(db.exec(QStringLiteral("SELECT id FROM reading")).next(), true);
        db = QSqlDatabase();
        closeConnection(QStringLiteral("readings"));

        QCOMPARE(log.messages(), rewritten ? QStringList{QStringLiteral("Repairing weak database key")} : QStringList());
        QCOMPARE(md5(path) != before, rewritten);
        // The two keys exclude each other: after the rewrite only the full one opens the file,
        // without it only the short one.
        QCOMPARE(keyedAccess(path, shortKey), !rewritten);
        int rows = 0;
        QCOMPARE(keyedAccess(path, fullKey, &rows), rewritten);
        // keyedAccess() stores 0 when the key does not fit, so a file left alone gives no rows
        // under the full key.
        QCOMPARE(rows, rewritten ? 1 : 0);
    }

    // A writer killed in the middle of a transaction leaves a hot journal under the short
    // key; the normal start tries the full key first, which must not cost the journal.
    void weakKeyAfterCrash()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.db"));
        const QString shortKey = Key.toString(QUuid::Id128).left(8);
        // There must be enough rows for the child's update to outgrow its small cache; a single
        // row would stay in memory and leave the file untouched.
        QVERIFY(makeShortKeyDatabase(path, shortKey, 400));

        QProcess child;
        // Starts this same program again; main() recognises the flag and runs crashChild() instead
        // of the tests.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crash-child"), path, shortKey});
        QVERIFY(child.waitForReadyRead(30000));
        // Only after this line is it certain that the update has been executed. Killing earlier
        // could leave nothing to recover.
        QCOMPARE(child.readLine().trimmed(), QByteArray("spilled"));
        // The process gets no chance to roll back or to delete its journal.
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // Makes sure the situation under test exists; without a journal the checks below would not
        // show a recovery.
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));

        MessageLog log;
        QSqlDatabase db = database(lcTest(), QStringLiteral("readings"), path, QString(), Key,
                                   DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::ForceEncryption);
        QVERIFY(db.isOpen());
        // The numbers are those from before the update: 400 rows, ids adding up to 80200 and 80000
        // characters of notes. Had the update remained in full, the notes would add up to 60000.
        QSqlQuery query = db.exec(QStringLiteral("SELECT count(*), sum(id), sum(length(note)) FROM reading"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 400);
        QCOMPARE(query.value(1).toInt(), 400 * 401 / 2);
        QCOMPARE(query.value(2).toInt(), 400 * 200);
        // The answer is a single row "ok" when SQLite finds nothing wrong; otherwise the rows
        // describe the errors.
        query = db.exec(QStringLiteral("PRAGMA integrity_check"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
    }

    void plainFileOpensPlain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.db"));
        // The sqlite3 command line program makes the file, so it must be installed where the test
        // runs. execute() returns its exit code, or a negative number if it cannot be started or
        // crashes.
        QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"),
                                   {path, QStringLiteral("CREATE TABLE reading(id); INSERT INTO reading VALUES (3);")}),
                 0);

        const QSqlDatabase db = database(lcTest(), QStringLiteral("plain"), path, QString(), Key,
                                         DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::PreserveEncryption);
        QVERIFY(db.isOpen());
        // A key was given, but PreserveEncryption goes by what the file is and chooses the plain
        // driver.
        QCOMPARE(db.driverName(), QStringLiteral("QSQLITE"));
        QSqlQuery query = db.exec(QStringLiteral("SELECT id FROM reading"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 3);
    }

    // Forcing encryption on a plain file: neither key opens it as an encrypted database.
    void plainFileForced()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plain.db"));
        QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {path, QStringLiteral("CREATE TABLE reading(id);")}), 0);
        MessageLog log;
        QVERIFY(!database(lcTest(), QStringLiteral("plain"), path, QString(), Key, DatabaseOpenMode::DoNotCreate,
                          DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        QCOMPARE(log.messages(), QStringList{QStringLiteral("Could not decrypt database file")});
    }

    void failedSchemaLeavesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("readings.db"));
        // Two tables are created before the second CREATE TABLE a fails, so the database is
        // already partly built when the script has to be given up.
        const QString schema = writeScript(folder, QStringLiteral("broken.sql"),
                                           "CREATE TABLE a(x);\n-- second\nCREATE TABLE b(y);\n"
                                           "CREATE TABLE a(z);\nCREATE TABLE c(w);\n");
        MessageLog log;
        QVERIFY(!database(lcTest(), QStringLiteral("readings"), path, schema, Key, DatabaseOpenMode::CreateIfNeeded,
                          DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        // One failure gives one warning, which holds the script's path, the database's error and
        // the line.
        QCOMPARE(log.messages().size(), 1);
        QCOMPARE(log.messages().constFirst(),
                 QStringLiteral("Could not create database scheme from %1: table a already exists Unable to execute "
                                "statement (at line 4)")
                     .arg(schema));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("readings")));
        // The file this call made goes with it: left empty, it would later be taken for a
        // damaged database and kept aside.
        QVERIFY(!QFile::exists(path));
    }

    // Under PreserveEncryption a file too short for the plain signature goes to the
    // encrypted driver: an empty one becomes a new encrypted database, a non-empty one
    // cannot be decrypted.
    void shortFiles()
    {
        QTemporaryDir folder;
        const QString empty = folder.filePath(QStringLiteral("empty.db"));
        const QString truncated = folder.filePath(QStringLiteral("truncated.db"));
        writeBytes(lcTest(), empty, {});
        // These are the first three bytes of the plain signature, but too few to be recognised as
        // such.
        writeBytes(lcTest(), truncated, "SQL");
        const QSqlDatabase db = database(lcTest(), QStringLiteral("empty"), empty, QString(), Key,
                                         DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::PreserveEncryption);
        QCOMPARE(db.driverName(), QStringLiteral("QSQLCRYPT"));
        QVERIFY(db.isOpen());

        // The expectation has to be set before the call that causes the message, and the test also
        // fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "Could not decrypt database file");
        QVERIFY(!database(lcTest(), QStringLiteral("truncated"), truncated, QString(), Key,
                          DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::PreserveEncryption)
                     .isValid());
    }

    void refusals()
    {
        QTemporaryDir folder;
        // One log covers all the refusals below, so the index of each message depends on the order
        // of the calls.
        MessageLog log;
        QVERIFY(!database(lcTest(), QStringLiteral("missing"), folder.filePath(QStringLiteral("missing.db")), QString(),
                          Key, DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        // A missing file that must not be created is refused without a warning.
        QCOMPARE(log.messages(), QStringList());

        // Not opened at all, and the cause named: a pipe there would hang the first read.
        FileFault fault = FileFault::None;
        QVERIFY(!database(lcTest(), QStringLiteral("folder"), folder.path(), QString(), Key,
                          DatabaseOpenMode::DoNotCreate, DatabaseEncryptionMode::PreserveEncryption, &fault)
                     .isValid());
        QCOMPARE(fault, FileFault::NotRegularFile);
        QCOMPARE(log.messages().value(0), QStringLiteral("Could not open database at %1: it is not a file but a folder, "
                                                         "a pipe or a device").arg(folder.path()));

        QVERIFY(!database(lcTest(), QStringLiteral("no schema"), folder.filePath(QStringLiteral("new.db")), QString(),
                          Key, DatabaseOpenMode::CreateIfNeeded, DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        // The message ends with the text of the condition that failed, so rewording that condition
        // in database() changes what is expected here.
        QVERIFY(log.messages().value(1).endsWith(
            QStringLiteral(": openMode != DatabaseOpenMode::CreateIfNeeded || !schemaFileName.isEmpty()")));

        // The schema is given this time, so the null key is the only reason to refuse.
        QVERIFY(!database(lcTest(), QStringLiteral("no key"), folder.filePath(QStringLiteral("new.db")),
                          writeScript(folder, QStringLiteral("s.sql"), "CREATE TABLE a(x);"), QUuid(),
                          DatabaseOpenMode::CreateIfNeeded, DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        QVERIFY(log.messages().value(2).endsWith(QStringLiteral(": !uuid.isNull()")));

        // The folders in the path do not exist, and database() does not make them.
        QVERIFY(!database(lcTest(), QStringLiteral("no folder"), folder.filePath(QStringLiteral("no/such/new.db")),
                          writeScript(folder, QStringLiteral("s.sql"), "CREATE TABLE a(x);"), Key,
                          DatabaseOpenMode::CreateIfNeeded, DatabaseEncryptionMode::ForceEncryption)
                     .isValid());
        QVERIFY(log.messages().value(3).startsWith(QStringLiteral("Could not open database at ")));
        // Five calls gave four messages, the missing file being the silent one, and none of them
        // left a connection behind.
        QCOMPARE(log.messages().size(), 4);
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }

    void existingConnectionReturned()
    {
        QTemporaryDir folder;
        const QString schema = writeScript(folder, QStringLiteral("schema.sql"), Schema);
        const QString path = folder.filePath(QStringLiteral("a.db"));
        QVERIFY(database(lcTest(), QStringLiteral("shared"), path, schema, Key, DatabaseOpenMode::CreateIfNeeded,
                         DatabaseEncryptionMode::ForceEncryption)
                    .isOpen());
        // The connection name alone decides. The other path, key and mode are ignored, and no
        // second file is made.
        const QSqlDatabase again = database(lcTest(), QStringLiteral("shared"), folder.filePath(QStringLiteral("b.db")),
                                            schema, OtherKey, DatabaseOpenMode::CreateIfNeeded,
                                            DatabaseEncryptionMode::PreserveEncryption);
        QVERIFY(again.isOpen());
        QCOMPARE(again.databaseName(), path);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("b.db"))));
    }

    void scriptStatements_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("comment line between two tables")
            << "CREATE TABLE a(x);\n-- about b\nCREATE TABLE b(y);\n"
            << QStringList{"CREATE TABLE a(x)", "CREATE TABLE b(y)"} << QList<int>{3, 4};
        // Inside a trigger only the semicolon after END closes the statement, and a lower-case
        // "end" counts as well.
        QTest::newRow("trigger with several semicolons")
            << "CREATE TRIGGER t AFTER INSERT ON a BEGIN SELECT 1; SELECT 2; end;SELECT 3"
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON a BEGIN SELECT 1; SELECT 2; end", "SELECT 3"}
            << QList<int>{1, 1};
        // The spaces before CREATE and between END and its semicolon are dropped.
        QTest::newRow("END apart from its semicolon")
            << "  CREATE TRIGGER t AFTER INSERT ON a BEGIN SELECT 1; END ;\nSELECT 2;"
            << QStringList{"CREATE TRIGGER t AFTER INSERT ON a BEGIN SELECT 1; END", "SELECT 2"} << QList<int>{2, 2};
        QTest::newRow("semicolon in a literal") << "INSERT INTO a VALUES ('x;y');INSERT INTO a VALUES (\"p;q\")"
                                                << QStringList{"INSERT INTO a VALUES ('x;y')", "INSERT INTO a VALUES (\"p;q\")"}
                                                << QList<int>{1, 1};
        // The end of the script closes the last statement, and its trailing line feed is not part
        // of it.
        QTest::newRow("no final semicolon") << "SELECT 1;\n\nSELECT 2\n" << QStringList{"SELECT 1", "SELECT 2"}
                                            << QList<int>{3, 4};
        // An empty statement is returned as an empty string and not skipped, so a caller has to
        // expect one.
        QTest::newRow("empty statement") << "SELECT 1;;SELECT 2;" << QStringList{"SELECT 1", "", "SELECT 2"}
                                         << QList<int>{1, 1, 1};
    }

    void scriptStatements()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QFETCH(QList<int>, lines);
        QueryScriptIterator iterator{script};
        QStringList found;
        QList<int> foundLines;
        while (iterator.hasNext()) {
            found << iterator.next();
            // Read after next(), because taking a statement moves the line number on.
            foundLines << iterator.currentLineNumber();
        }
        QCOMPARE(found, statements);
        QCOMPARE(foundLines, lines);
    }

    void commentsRemoved()
    {
        QTemporaryDir folder;
        // The length is given because the constructor would otherwise stop at the zero byte. The
        // 47 bytes are the 42 of the script, the zero and the first four letters behind it, which
        // must not show up in the result.
        const QString path = writeScript(folder, QStringLiteral("s.sql"),
                                         QByteArray("SELECT 1;  -- one\n\n-- two\nSELECT '--kept';\0ignored", 47));
        QCOMPARE(readQueryString(lcTest(), path), QStringLiteral("SELECT 1;\nSELECT '--kept';"));
        QFile file{path};
        QVERIFY(file.open(QFile::ReadOnly));
        // Ten characters are "SELECT 1;" and one space. The device overload reads on from there,
        // so the result begins with the line feed that is left once the comments are gone.
        file.read(10);
        QCOMPARE(readQueryString(&file), QStringLiteral("\nSELECT '--kept';"));
        // A file that cannot be read gives a warning and an empty string.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("No such file")});
        QCOMPARE(readQueryString(lcTest(), folder.filePath(QStringLiteral("missing.sql"))), QString());
    }

    void fields()
    {
        QTemporaryDir folder;
        // The columns have no declared type, so SQLite keeps each value as it is inserted, numbers
        // as numbers and text as text.
        QSqlDatabase db = database(lcTest(), QStringLiteral("fields"), folder.filePath(QStringLiteral("f.db")),
                                   writeScript(folder, QStringLiteral("s.sql"), "CREATE TABLE f(n, t, l, s);"), Key,
                                   DatabaseOpenMode::CreateIfNeeded, DatabaseEncryptionMode::ForceEncryption);
        QVERIFY(db.isOpen());
        // The first row fits the field types, the second holds nulls and a text where a time is
        // expected, and the third mixes usable and unusable values.
        QVERIFY(!db.exec(QStringLiteral("INSERT INTO f VALUES (42, 1700000000123, 'de_DE', 'text'), "
                                        "(NULL, 'soon', NULL, NULL), ('12x', 5000000000, 'xx', 7)"))
                     .lastError()
                     .isValid());
        QSqlQuery query = db.exec(QStringLiteral("SELECT * FROM f"));
        // The fields are looked up by name once, before the first next(), and then serve for each
        // row of the query.
        const Database::Field<int> number{query, QStringLiteral("n")};
        const Database::Field<long long> big{query, QStringLiteral("t")};
        const Database::Field<QDateTime> time{query, QStringLiteral("t")};
        const Database::Field<QLocale::Language> language{query, QStringLiteral("l")};
        const Database::Field<QString> text{query, QStringLiteral("s")};
        QTest::ignoreMessage(QtWarningMsg, "Field not found in query result: missing");
        const Database::Field<int> missing{query, QStringLiteral("missing")};
        // A field whose column is not in the result tests as false.
        QVERIFY(!missing);

        QVERIFY(query.next());
        QCOMPARE(number.value(query), std::optional<int>{42});
        QCOMPARE(big.value(query), std::optional<long long>{1700000000123});
        // The same column t is read as a number and as a time, which is taken as milliseconds
        // since the epoch.
        QCOMPARE(time.value(query), std::optional<QDateTime>{QDateTime::fromMSecsSinceEpoch(1700000000123)});
        QCOMPARE(language.value(query), std::optional<QLocale::Language>{QLocale::German});
        QCOMPARE(text.value(query), std::optional<QString>{QStringLiteral("text")});
        // Reading through the missing field is allowed: Qt warns and the value is empty, though
        // the query itself stands on a valid row.
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::value: not positioned on a valid record");
        QCOMPARE(missing.value(query), std::optional<int>{});

        QVERIFY(query.next());
        QCOMPARE(number.value(query), std::optional<int>{});
        // The text "soon" is no time and gives an empty value, just as the nulls do.
        QCOMPARE(time.value(query), std::optional<QDateTime>{});
        QCOMPARE(language.value(query), std::optional<QLocale::Language>{});
        QCOMPARE(text.value(query), std::optional<QString>{});

        QVERIFY(query.next());
        // "12x" gives no value at all, neither 12 nor 0: a number has to fit as a whole.
        QCOMPARE(number.value(query), std::optional<int>{});
        // 5000000000 is more than a 32-bit int can hold, which is why this column is read as long
        // long.
        QCOMPARE(big.value(query), std::optional<long long>{5000000000});
        // The number 7 is stored as an integer, and a text field converts it.
        QCOMPARE(text.value(query), std::optional<QString>{QStringLiteral("7")});
    }
};

// The application object comes first because both ways need it: the child for its database driver,
// the tests for the path of this program.
int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    // Four arguments are the program, the flag, the database path and the short key. The check
    // comes before QTest sees the arguments, since it would reject the unknown flag.
    if (argc == 4 && qstrcmp(argv[1], "--crash-child") == 0)
        return crashChild(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]));
    SqlSupportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sqlsupport.moc"
