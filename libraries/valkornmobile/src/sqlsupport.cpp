/*
 * Opens SQLite connections by name, keys them, runs schema scripts on them and converts column
 * values. database() looks at the file, chooses the driver, opens, keys and then runs the script;
 * once the connection is registered, a failure in one of these steps unregisters it. A script
 * passes through readQueryString(), which drops comments, and QueryScriptIterator, which hands
 * createDatabaseSchema() one statement at a time. Keying comes before the script because an
 * encrypted file cannot be read without its key. The field lookups at the end work on a query the
 * caller has run.
 */
#include "sqlsupport.h"

#include "fileutils.h"
#include "literals.h"
#include "localfile.h"
#include "softassert.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>

namespace ValkornMobile {

namespace {

Q_LOGGING_CATEGORY(lcDatabaseField, "valkorn.sql.field")

using namespace Literals;

enum class DatabaseType {
    Invalid = 0,
    Unencrypted = 1,
    Encrypted = 2,
};

const QByteArray PlainSignature = QByteArrayLiteral("SQLite");

// Compares the first six bytes with the signature. Whatever differs counts as Encrypted, including
// an empty or shorter file; Invalid means that the file could not be opened for reading.
DatabaseType databaseType(const QLoggingCategory &category, const QString &fileName)
{
    QFile file{fileName};
    if (!file.open(QFile::ReadOnly)) {
        qCWarning(category, "Could not identify database type of %ls: %ls", qUtf16Printable(fileName),
                  qUtf16Printable(file.errorString()));
        return DatabaseType::Invalid;
    }
    return file.read(PlainSignature.size()) == PlainSignature ? DatabaseType::Unencrypted : DatabaseType::Encrypted;
}

// A plain SQLite file stays readable when a key does not fit it; for a keyed connection
// that is a key that failed, not a database that opened.
bool isPlainFile(const QString &fileName)
{
    QFile file{fileName};
    return file.open(QFile::ReadOnly) && file.read(PlainSignature.size()) == PlainSignature;
}

// Running the key statement without an error does not prove that the key fits, so the schema is
// read as well. A new, still empty file passes: it answers the query and has no plain signature
// yet.
bool keyedDatabaseAccessible(const QSqlDatabase &database)
{
    return databaseAccessible(database) && !isPlainFile(database.databaseName());
}

// Gives true only when SQLite answers 0 for "main"; 1 means read-only and -1 an unknown database
// name. A driver with another kind of handle counts as not writable, so its key is left alone.
bool writable(const QSqlDatabase &database)
{
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The variant stores the pointer itself, so constData() is the address of a sqlite3*. The type
    // name has to be checked first, as the cast checks nothing.
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    return connection && sqlite3_db_readonly(connection, "main") == 0;
}

// Tries the given key and, if it has 32 digits and does not fit, calls itself with the first 8.
// The 8-digit call cannot recurse again, so at most two keys are tried.
bool enableEncryptionWithHexKey(const QLoggingCategory &category, QSqlDatabase database, const QString &hexkey,
                                DatabaseEncryptionMode encryptionMode)
{
    // Accepts exactly 8 or 32 digits, in lower case.
    if (SOFT_ASSERT(category, "^[0-9a-f]{8}(?:[0-9a-f]{24})?$"_re.match(hexkey).hasMatch()))
        return false;

    // the pattern above leaves nothing but hexadecimal digits in the statement
    QSqlQuery query = database.exec(QStringLiteral("PRAGMA hexkey = '") + hexkey + QLatin1Char('\''));
    if (query.lastError().isValid()) {
        qCWarning(category, "Could not set database key: %ls", qUtf16Printable(query.lastError().text()));
        return false;
    }

    if (!keyedDatabaseAccessible(database)) {
        if (hexkey.size() == 8) {
            qCWarning(category, "Could not decrypt database file");
            return false;
        }
        qCDebug(category, "Opening database with weak key (\"%ls\")", qUtf16Printable(database.databaseName()));
        if (!enableEncryptionWithHexKey(category, database, hexkey.left(8), encryptionMode))
            return false;
        // PreserveEncryption keeps the file as it is: archives are compared with their
        // cloud copies by the MD5 of the whole file
        if (encryptionMode == DatabaseEncryptionMode::ForceEncryption && writable(database)) {
            qCWarning(category, "Repairing weak database key");
            // The connection must already be reading with the old key here, since changing the key
            // rewrites the existing content.
            query = database.exec(QStringLiteral("PRAGMA hexrekey = '") + hexkey + QLatin1Char('\''));
            if (query.lastError().isValid()) {
                qCWarning(category, "Could not repair weak database key: %ls", qUtf16Printable(query.lastError().text()));
                return false;
            }
        }
    }

    // Reached with the full key, with a weak key that was kept, or after the key was replaced. In
    // the last case this proves that the file is still readable.
    if (!keyedDatabaseAccessible(database)) {
        qCWarning(category, "Could not decrypt database file");
        return false;
    }
    return true;
}

// Removes every "--" comment outside string literals and quoted names, together with the
// white space before it, line feeds included.
QString stripComments(const QString &script)
{
    QString out;
    out.reserve(script.size());
    // The character that ends the current quoted part, or null outside quotes. A doubled quote
    // closes and reopens at once, so 'it''s' comes through whole.
    QChar quote;
    bool blockComment = false;
    for (int i = 0; i < script.size(); ++i) {
        const QChar ch = script.at(i);
        // Null at the last character, so that no two-character mark can match there.
        const QChar following = i + 1 < script.size() ? script.at(i + 1) : QChar();
        // Block comments are copied unchanged, which keeps a "--" or a quote inside them from
        // being taken for a mark.
        if (blockComment) {
            out += ch;
            if (ch == QLatin1Char('*') && following == QLatin1Char('/')) {
                out += following;
                ++i;
                blockComment = false;
            }
            continue;
        }
        if (!quote.isNull()) {
            out += ch;
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('-') && following == QLatin1Char('-')) {
            // The line feed that ends the comment is kept, while those before it go: "a;", a line
            // holding just "-- note" and "b" become the two lines "a;" and "b". Line numbers
            // counted later refer to this shortened text.
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            while (i + 1 < script.size() && script.at(i + 1) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        out += ch;
        if (ch == QLatin1Char('/') && following == QLatin1Char('*')) {
            out += following;
            ++i;
            blockComment = true;
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            quote = ch;
        } else if (ch == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        }
    }
    return out;
}

void removeConnection(QSqlDatabase &database, const QString &connectionName)
{
    database.close();
    // Qt expects no QSqlDatabase object to refer to a connection when it is removed, so the
    // caller's object is emptied first.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace

// The checks that need no connection come first, so their failures leave nothing to undo. From
// addDatabase() on, failures go through abandon().
QSqlDatabase database(const QLoggingCategory &category, QString connectionName, QString fileName,
                      QString schemaFileName, QUuid key, DatabaseOpenMode openMode,
                      DatabaseEncryptionMode encryptionMode, FileFault *fault)
{
    const auto failed = [fault](FileFault cause) {
        if (fault)
            *fault = cause;
        return QSqlDatabase{};
    };
    if (fault)
        *fault = FileFault::None;
    if (SOFT_ASSERT(category, openMode != DatabaseOpenMode::CreateIfNeeded || !schemaFileName.isEmpty()))
        return failed(FileFault::Other);

    const auto kind = LocalFile::check(fileName);
    // Taken before SQLite can create the file; abandon() relies on it to remove a new file and
    // leave an existing one in place.
    const bool databaseExists = kind != FileFault::Missing;
    if (openMode == DatabaseOpenMode::DoNotCreate && !databaseExists)
        return failed(FileFault::Missing);

    // A registered connection is returned as it is, opened if it was closed. The file name, key
    // and script of this call are not applied to it.
    if (QSqlDatabase::contains(connectionName))
        return QSqlDatabase::database(connectionName, true);

    // A pipe would hang the first read, a device or a folder is nothing SQLite made.
    if (databaseExists && kind != FileFault::None) {
        qCWarning(category, "Could not open database at %ls: %ls", qUtf16Printable(fileName),
                  qUtf16Printable(LocalFile::logReason(kind)));
        return failed(kind);
    }

    // Forced encryption and new files always get the encrypted driver. The file's content matters
    // only for an existing file under PreserveEncryption.
    auto type = DatabaseType::Encrypted;
    if (encryptionMode == DatabaseEncryptionMode::PreserveEncryption && databaseExists)
        type = databaseType(category, fileName);
    if (type == DatabaseType::Invalid)
        return failed(LocalFile::whyNotWritable(fileName));

    // What this call made and could not finish holds nothing: it goes again.
    const auto abandon = [&](QSqlDatabase &database, FileFault cause) {
        // The connection is closed before the file is removed, so SQLite no longer holds it open.
        removeConnection(database, connectionName);
        if (!databaseExists)
            QFile::remove(fileName);
        return failed(cause);
    };
    const QString driver = type == DatabaseType::Unencrypted ? QStringLiteral("QSQLITE") : QStringLiteral("QSQLCRYPT");
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, connectionName);
    database.setDatabaseName(fileName);
    if (!database.open()) {
        // The error has to be read before abandon(), which replaces the connection object.
        const auto cause = LocalFile::faultOf(database.lastError(), fileName);
        qCWarning(category, "Could not open database at %ls: %ls (%ls)", qUtf16Printable(fileName),
                  qUtf16Printable(LocalFile::logReason(cause)), qUtf16Printable(database.lastError().text()));
        return abandon(database, cause);
    }

    if (type == DatabaseType::Encrypted && !enableEncryption(category, database, key, encryptionMode)) {
        // A new file that cannot even be keyed found no room; an existing one is not ours to read.
        const auto cause = databaseExists ? FileFault::Damaged : LocalFile::whyNotWritable(fileName);
        return abandon(database, cause);
    }

    // Runs for an existing database too, so the script has to succeed on one that already has its
    // tables.
    if (!schemaFileName.isEmpty()) {
        QSqlError error;
        if (!createDatabaseSchema(category, database, schemaFileName, &error)) {
            auto cause = LocalFile::faultOf(error, fileName);
            // With no specific cause from SQLite, an existing file is taken for damaged and a new
            // one for a place that cannot be written.
            if (cause == FileFault::None || cause == FileFault::Other)
                cause = databaseExists ? FileFault::Damaged : LocalFile::whyNotWritable(fileName);
            return abandon(database, cause);
        }
    }
    return database;
}

bool enableEncryption(const QLoggingCategory &category, QSqlDatabase database, QUuid uuid,
                      DatabaseEncryptionMode encryptionMode)
{
    if (SOFT_ASSERT(category, !uuid.isNull()))
        return false;
    // Id128 gives 32 lower-case digits without braces or dashes, the form the key pattern demands.
    return enableEncryptionWithHexKey(category, database, uuid.toString(QUuid::Id128), encryptionMode);
}

bool databaseAccessible(QSqlDatabase database)
{
    QSqlQuery query{database};
    // The number itself does not matter: an empty database answers 0 and passes.
    return query.exec(QStringLiteral("PRAGMA schema_version")) && query.next();
}

bool createDatabaseSchema(const QLoggingCategory &category, QSqlDatabase database, QString fileName,
                          QSqlError *failure)
{
    const QString script = readQueryString(category, fileName);
    QueryScriptIterator statements{script};
    if (!statements.hasNext())
        return true;

    const auto fail = [&](const QSqlError &error) {
        qCWarning(category, "Could not create database scheme from %ls: %ls (at line %d)", qUtf16Printable(fileName),
                  qUtf16Printable(error.text()), statements.currentLineNumber());
        if (failure)
            *failure = error;
        database.rollback();
        return false;
    };

    // all or nothing: a half-made schema would be taken for a complete one next time
    if (!database.transaction())
        return fail(database.lastError());
    while (statements.hasNext()) {
        const QString statement = statements.next();
        // A stray ";" or a script of nothing but white space gives an empty statement.
        if (statement.isEmpty())
            continue;
        const QSqlQuery query = database.exec(statement);
        if (query.lastError().isValid())
            return fail(query.lastError());
    }
    if (!database.commit())
        return fail(database.lastError());
    return true;
}

QString readQueryString(QFile *file)
{
    const QByteArray bytes = file->readAll();
    const int end = bytes.indexOf('\0');
    return stripComments(QString::fromUtf8(end < 0 ? bytes : bytes.left(end)));
}

QString readQueryString(const QLoggingCategory &category, QString fileName)
{
    return stripComments(readString(category, fileName));
}

// m_current points into m_script, so the string must not be modified after this.
QueryScriptIterator::QueryScriptIterator(QString script)
    : m_script{std::move(script)}
    , m_current{m_script.cbegin()}
{}

bool QueryScriptIterator::hasNext() const
{
    return m_current != m_script.cend();
}

QString QueryScriptIterator::next()
{
    const auto end = m_script.cend();
    const auto start = m_current;
    // Stays at the end when no semicolon completes a statement, so a last statement without one is
    // still returned.
    auto stop = end;
    // Tests the text from the start up to each semicolon in turn. In VALUES('a;b'); the first one
    // lies inside the literal and is passed over; the second completes the statement and is left
    // out of the result.
    for (auto semicolon = std::find(start, end, QLatin1Char(';')); semicolon != end;
         semicolon = std::find(semicolon + 1, end, QLatin1Char(';'))) {
        const QByteArray text = QStringView{start, semicolon + 1}.toUtf8();
        if (sqlite3_complete(text.constData())) {
            stop = semicolon;
            break;
        }
    }
    const QString statement = QStringView{start, stop}.trimmed().toString();

    const auto skipSpace = [&] {
        while (m_current != end && m_current->isSpace())
            ++m_current;
    };
    m_current = stop;
    // At the end there is no semicolon to step over. Skipping the white space behind one lets
    // hasNext() turn false after a final line feed.
    if (m_current != end) {
        ++m_current;
        skipSpace();
        // A script given directly to the constructor may still have comments; one directly after
        // the statement is skipped here.
        if (end - m_current >= 2 && *m_current == QLatin1Char('-') && *(m_current + 1) == QLatin1Char('-')) {
            m_current = std::find(m_current, end, QLatin1Char('\n'));
            skipSpace();
        }
    }
    return statement;
}

int QueryScriptIterator::currentLineNumber() const
{
    return 1 + int(std::count(m_script.cbegin(), m_current, QLatin1Char('\n')));
}

namespace Database::Detail {

CommonField::CommonField(const QSqlQuery &query, const QString &name)
    : m_index{query.record().indexOf(name)}
{
    // Construction goes on with index -1: value() then yields an invalid variant and the
    // conversions give nothing.
    if (m_index < 0)
        qCWarning(lcDatabaseField, "Field not found in query result: %ls", qUtf16Printable(name));
}

QVariant CommonField::variantValue(const QSqlQuery &query) const
{
    return query.value(m_index);
}

template<>
std::optional<int> CommonField::convert<int>(QVariant value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    // canConvert() judges the type and ok the content: the text "12" gives 12, while "12a" gives
    // nothing.
    if (!value.canConvert(QMetaType::Int) || !ok)
        return {};
    return result;
}

template<>
std::optional<long long> CommonField::convert<long long>(QVariant value)
{
    bool ok = false;
    const long long result = value.toLongLong(&ok);
    if (!value.canConvert(QMetaType::LongLong) || !ok)
        return {};
    return result;
}

template<>
std::optional<QDateTime> CommonField::convert<QDateTime>(QVariant value)
{
    // A date stored as text such as "2020-01-01" is not a number and gives nothing.
    const auto milliseconds = convert<long long>(value);
    if (!milliseconds)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*milliseconds);
}

template<>
std::optional<QLocale::Language> CommonField::convert<QLocale::Language>(QVariant value)
{
    const auto name = convert<QString>(value);
    if (!name)
        return {};
    // A name QLocale does not know gives the C language, not an empty result.
    return QLocale{*name}.language();
}

} // namespace Database::Detail

} // namespace ValkornMobile
