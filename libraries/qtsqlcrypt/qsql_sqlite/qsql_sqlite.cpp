/*
 * Implements Qt's SQL driver interface on SQLite connections that are opened and closed through
 * the qvv_sqlcrypt functions. The driver holds the connection and a list of its live results; each
 * result owns one prepared statement, which prepare() creates, exec() binds and steps once, and
 * gotoNext() steps further. Because exec() already fetches the first row, that row is kept aside
 * and handed out by the first gotoNext(). Closing the driver finalizes the statements of all
 * listed results before the connection goes. Table and key descriptions, transactions and change
 * notifications are built on the same connection.
 */
#include "qsql_sqlite_p.h"

#include "qvv_sqlcrypt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>

#include <QtSql/private/qsqlcachedresult_p.h>
#include <QtSql/private/qsqldriver_p.h>

// These let the raw handles travel in a QVariant, as both handle() methods return them. The
// structs are incomplete types here, so their pointers have to be declared opaque first.
Q_DECLARE_OPAQUE_POINTER(sqlite3 *)
Q_DECLARE_METATYPE(sqlite3 *)
Q_DECLARE_OPAQUE_POINTER(sqlite3_stmt *)
Q_DECLARE_METATYPE(sqlite3_stmt *)

namespace {

// SQLite owns the returned UTF-16 buffer and may overwrite it at the next call on the connection,
// so the text is copied into a QString at once.
QString engineMessage(sqlite3 *access)
{
    return QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(access)));
}

// The engine's text is that of the connection's latest failure, so call this before anything else
// uses the connection. errorCode is passed separately and ends up as the native error code in
// decimal.
QSqlError makeError(sqlite3 *access, const QString &description, QSqlError::ErrorType type, int errorCode)
{
    return QSqlError(description, engineMessage(access), type, QString::number(errorCode));
}

// The key pragmas do their work while they are prepared, so a text of several statements is
// refused before any of it is prepared: a refusal after the first statement had been
// prepared would come with the key already changed.
bool holdsSeveralStatements(const QString &query)
{
    if (!query.contains(QLatin1Char(';')))
        return false;
    const QByteArray text = query.toUtf8();
    // Tries each semicolon until the text up to it forms a complete statement, then looks for
    // anything but white space behind it. "SELECT 1; SELECT 2" is complete at the first semicolon
    // and leaves "SELECT 2", so it is refused. In "SELECT ';'" the semicolon lies inside a
    // literal, the part before it is incomplete, and the answer is false. Semicolons inside a
    // trigger body are passed over in the same way.
    for (int semicolon = text.indexOf(';'); semicolon >= 0; semicolon = text.indexOf(';', semicolon + 1)) {
        if (sqlite3_complete(text.left(semicolon + 1).constData()))
            return !QString::fromUtf8(text.mid(semicolon + 1)).trimmed().isEmpty();
    }
    return false;
}

QString driverText(const char *text)
{
    return QCoreApplication::translate("QSQLiteDriver", text);
}

QString resultText(const char *text)
{
    return QCoreApplication::translate("QSQLiteResult", text);
}

// Declared column types, lower-cased, to Qt types.
QVariant::Type typeOfDeclaration(const QString &declaredType)
{
    if (declaredType == QLatin1String("integer") || declaredType == QLatin1String("int"))
        return QVariant::Int;
    if (declaredType == QLatin1String("double") || declaredType == QLatin1String("float")
        || declaredType == QLatin1String("real") || declaredType.startsWith(QLatin1String("numeric")))
        return QVariant::Double;
    if (declaredType == QLatin1String("blob"))
        return QVariant::ByteArray;
    if (declaredType == QLatin1String("boolean") || declaredType == QLatin1String("bool"))
        return QVariant::Bool;
    return QVariant::String;
}

} // namespace

class QSQLiteResult;

// State shared between the driver and its results. The results reach the connection through
// access, and it is null while the driver is closed.
class QSQLiteDriverPrivate : public QSqlDriverPrivate
{
    Q_DECLARE_PUBLIC(QSQLiteDriver)

public:
    QSQLiteDriverPrivate()
        : QSqlDriverPrivate(QSqlDriver::SQLite)
    {}

    sqlite3 *access = nullptr;
    // Not owned: each result adds itself when constructed and removes itself when destroyed.
    // close() needs the list to finalize their statements.
    QVector<QSQLiteResult *> results;
    // Names of the subscribed tables. SQLite's update hook is installed exactly while this list is
    // not empty.
    QStringList notificationid;
};

class QSQLiteResultPrivate;

class QSQLiteResult : public QSqlCachedResult
{
    Q_DECLARE_PRIVATE(QSQLiteResult)
    friend class QSQLiteDriver;
    friend class QSQLiteResultPrivate;

public:
    explicit QSQLiteResult(const QSQLiteDriver *driver);
    ~QSQLiteResult() override;
    QVariant handle() const override;

protected:
    bool gotoNext(QSqlCachedResult::ValueCache &row, int index) override;
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    int size() override;
    int numRowsAffected() override;
    QVariant lastInsertId() const override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;
    void virtual_hook(int id, void *data) override;
};

// Holds the statement and the row that exec() fetched ahead. The methods share stmt, rInf and the
// skip flags, so their order matters: prepare() fills stmt, and exec() resets the rest before the
// first fetch.
class QSQLiteResultPrivate : public QSqlCachedResultPrivate
{
    Q_DECLARE_PUBLIC(QSQLiteResult)

public:
    Q_DECLARE_SQLDRIVER_PRIVATE(QSQLiteDriver)
    using QSqlCachedResultPrivate::QSqlCachedResultPrivate;

    void cleanup();
    bool fetchNext(QSqlCachedResult::ValueCache &values, int index, bool initialFetch);
    // The column descriptions of the statement at its current row.
    void initColumns(bool emptyResultset);
    void finalize();
    bool bindValues(const QVector<QVariant> &values);

    // Owned; null before a successful prepare() and again after finalize().
    sqlite3_stmt *stmt = nullptr;
    // Column descriptions, filled by the first step after exec() has cleared them. Empty
    // afterwards means that the statement has no columns, which is how exec() tells a select from
    // other statements.
    QSqlRecord rInf;
    QVector<QVariant> firstRow;
    // What the step in exec() returned: true if firstRow holds a row, false if there was none.
    bool skippedStatus = false;
    // Set while the outcome of that first step still waits to be handed out.
    bool skipRow = false;
};

// Brings the result back to its state before any prepare(). Called both before a new statement is
// prepared and by the destructor.
void QSQLiteResultPrivate::cleanup()
{
    Q_Q(QSQLiteResult);
    finalize();
    rInf.clear();
    skippedStatus = false;
    skipRow = false;
    q->setAt(QSql::BeforeFirstRow);
    q->setActive(false);
    q->cleanup();
}

// May be called repeatedly: stmt is cleared, so a result destroyed after its driver was closed
// does not finalize the same statement twice.
void QSQLiteResultPrivate::finalize()
{
    if (!stmt)
        return;
    sqlite3_finalize(stmt);
    stmt = nullptr;
}

// Appends to rInf, so it must run only while rInf is empty; fetchNext() checks that. A statement
// without columns, such as an INSERT, returns early and leaves rInf empty.
void QSQLiteResultPrivate::initColumns(bool emptyResultset)
{
    Q_Q(QSQLiteResult);
    const int columns = sqlite3_column_count(stmt);
    if (columns <= 0)
        return;
    // Sizes the row cache of the base class, which has to know the column count before rows are
    // stored in it.
    q->init(columns);

    for (int i = 0; i < columns; ++i) {
        QString name = QString(reinterpret_cast<const QChar *>(sqlite3_column_name16(stmt, i)));
        name.remove(QLatin1Char('"'));
        const QString tableName = QString(reinterpret_cast<const QChar *>(sqlite3_column_table_name16(stmt, i)));
        const QString declaredType =
            QString(reinterpret_cast<const QChar *>(sqlite3_column_decltype16(stmt, i))).toLower();
        // Without a current row there is no stored type to ask for, so -1 is used. An undeclared
        // column, such as an expression, then keeps the type Invalid.
        const int storedType = emptyResultset ? -1 : sqlite3_column_type(stmt, i);

        QVariant::Type type = QVariant::Invalid;
        if (!declaredType.isEmpty()) {
            // The declaration wins over the value stored in the current row; the stored type
            // decides only for columns without one. SQLite lets the two differ from row to row.
            type = typeOfDeclaration(declaredType);
        } else {
            switch (storedType) {
            case SQLITE_INTEGER:
                type = QVariant::Int;
                break;
            case SQLITE_FLOAT:
                type = QVariant::Double;
                break;
            case SQLITE_BLOB:
                type = QVariant::ByteArray;
                break;
            case SQLITE_TEXT:
                type = QVariant::String;
                break;
            default:
                break;
            }
        }

        QSqlField field(name, type, tableName);
        field.setSqlType(storedType);
        rInf.append(field);
    }
}

// Steps the statement once and writes the row to values from position index on. With initialFetch
// the call comes from exec(), values is firstRow itself, and the outcome is kept for the next
// call. False means either the end of the rows or a failure, and only lastError() tells the two
// apart.
bool QSQLiteResultPrivate::fetchNext(QSqlCachedResult::ValueCache &values, int index, bool initialFetch)
{
    Q_Q(QSQLiteResult);

    if (skipRow) {
        // the row fetched during exec is handed out first, once
        skipRow = false;
        for (int i = 0; i < firstRow.count(); ++i)
            values[i] = firstRow[i];
        return skippedStatus;
    }
    skipRow = initialFetch;

    if (initialFetch) {
        firstRow.clear();
        // The column count is needed before the first step, because the values are written by
        // index and the vector must already have room for them.
        firstRow.resize(sqlite3_column_count(stmt));
    }

    // Text that is empty or holds only comments prepares without an error but yields no statement;
    // it is reported here, when exec() fetches.
    if (!stmt) {
        q->setLastError(QSqlError(resultText("Unable to fetch row"), QStringLiteral("No query"),
                                  QSqlError::ConnectionError));
        q->setAt(QSql::AfterLastRow);
        return false;
    }

    int rc = sqlite3_step(stmt);
    switch (rc) {
    case SQLITE_ROW:
        if (rInf.isEmpty())
            initColumns(false);
        // A negative index asks to move past the row without storing it, so the step alone is
        // enough.
        if (index < 0 && !initialFetch)
            return true;
        for (int i = 0; i < rInf.count(); ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_BLOB:
                values[i + index] = QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)),
                                               sqlite3_column_bytes(stmt, i));
                break;
            case SQLITE_INTEGER:
                // Always 64 bits wide, although initColumns() describes an undeclared integer
                // column as Int; large row ids thus keep their value.
                values[i + index] = qint64(sqlite3_column_int64(stmt, i));
                break;
            case SQLITE_FLOAT:
                // The policy affects only values stored as floating point. With LowPrecisionInt32
                // a stored 2.9 is read as 2.
                switch (q->numericalPrecisionPolicy()) {
                case QSql::LowPrecisionInt32:
                    values[i + index] = sqlite3_column_int(stmt, i);
                    break;
                case QSql::LowPrecisionInt64:
                    values[i + index] = qint64(sqlite3_column_int64(stmt, i));
                    break;
                case QSql::LowPrecisionDouble:
                case QSql::HighPrecision:
                default:
                    values[i + index] = sqlite3_column_double(stmt, i);
                    break;
                }
                break;
            case SQLITE_NULL:
                // A typed null: isNull() is true, while toString() still gives an empty string.
                values[i + index] = QVariant(QVariant::String);
                break;
            default:
                values[i + index] = QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, i)),
                                            sqlite3_column_bytes16(stmt, i) / int(sizeof(QChar)));
                break;
            }
        }
        return true;
    case SQLITE_DONE:
        // A select without rows still gets its columns described, so it counts as a select and
        // record() can name its fields.
        if (rInf.isEmpty())
            initColumns(true);
        q->setAt(QSql::AfterLastRow);
        // Ends the read on the database; without it the finished statement would have to be reset
        // before its parameters could be bound again.
        sqlite3_reset(stmt);
        return false;
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR:
        // the precise code of these comes with the reset
        rc = sqlite3_reset(stmt);
        q->setLastError(makeError(drv_d_func()->access, resultText("Unable to fetch row"), QSqlError::ConnectionError, rc));
        q->setAt(QSql::AfterLastRow);
        return false;
    default:
        q->setLastError(makeError(drv_d_func()->access, resultText("Unable to fetch row"), QSqlError::ConnectionError, rc));
        sqlite3_reset(stmt);
        q->setAt(QSql::AfterLastRow);
        return false;
    }
}

// Strings and byte arrays are bound in place: the bound values outlive the statement's use.
bool QSQLiteResultPrivate::bindValues(const QVector<QVariant> &values)
{
    Q_Q(QSQLiteResult);
    // SQLite numbers parameters from 1 and the vector from 0, hence i + 1 throughout. The caller
    // has already checked that the counts agree.
    for (int i = 0; i < values.count(); ++i) {
        const QVariant &value = values.at(i);
        int rc = SQLITE_OK;
        // Tested before the type, so a null QString or QByteArray is stored as NULL, while an
        // empty one that is not null is stored as an empty value.
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (value.userType()) {
            case QMetaType::QByteArray: {
                const QByteArray *bytes = static_cast<const QByteArray *>(value.constData());
                rc = sqlite3_bind_blob(stmt, i + 1, bytes->constData(), bytes->size(), SQLITE_STATIC);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(stmt, i + 1, value.toInt());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt, i + 1, value.toDouble());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                // A quint32 may exceed the range of int, so it takes the 64-bit path.
                rc = sqlite3_bind_int64(stmt, i + 1, value.toLongLong());
                break;
            case QMetaType::QDateTime: {
                const QDateTime dateTime = value.toDateTime();
                QString text = dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
                switch (dateTime.timeSpec()) {
                case Qt::LocalTime:
                    // Local time is written without a suffix, so the stored text does not say
                    // which zone it belongs to.
                    break;
                case Qt::UTC:
                    text += QLatin1Char('Z');
                    break;
                case Qt::OffsetFromUTC:
                case Qt::TimeZone: {
                    // The sign is written separately and the digits come from the absolute value.
                    // An offset of -12600 seconds gives 12600 / 3600 = 3 and 12600 / 60 % 60 = 30,
                    // thus "-03:30".
                    const int offset = dateTime.offsetFromUtc();
                    text += QStringLiteral("%1%2:%3")
                                .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                .arg(qAbs(offset) / 3600, 2, 10, QLatin1Char('0'))
                                .arg(qAbs(offset) / 60 % 60, 2, 10, QLatin1Char('0'));
                    break;
                }
                }
                // The text is a local that ends with this case, so SQLite has to take its own
                // copy; SQLITE_STATIC would leave it with a dangling pointer.
                rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QTime: {
                const QString text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
                rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QString: {
                const QString *text = static_cast<const QString *>(value.constData());
                rc = sqlite3_bind_text16(stmt, i + 1, text->utf16(), int(text->size() * sizeof(QChar)), SQLITE_STATIC);
                break;
            }
            default: {
                const QString text = value.toString();
                rc = sqlite3_bind_text16(stmt, i + 1, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            q->setLastError(makeError(drv_d_func()->access, resultText("Unable to bind parameters"),
                                      QSqlError::StatementError, rc));
            // A failed bind gives up the statement, so the query must be prepared again before
            // another exec().
            finalize();
            return false;
        }
    }
    return true;
}

QSQLiteResult::QSQLiteResult(const QSQLiteDriver *driver)
    : QSqlCachedResult(*new QSQLiteResultPrivate(this, driver))
{
    Q_D(QSQLiteResult);
    // createResult() is const and hands over a const driver, yet the result has to enter itself in
    // the driver's list; hence the cast.
    const_cast<QSQLiteDriverPrivate *>(d->drv_d_func())->results.append(this);
}

QSQLiteResult::~QSQLiteResult()
{
    Q_D(QSQLiteResult);
    // The driver may be gone before the result, and then there is no list left to leave. Its
    // close() has already finalized the statement in that case, so cleanup() has nothing to
    // finalize.
    if (d->drv_d_func())
        const_cast<QSQLiteDriverPrivate *>(d->drv_d_func())->results.removeOne(this);
    d->cleanup();
}

void QSQLiteResult::virtual_hook(int id, void *data)
{
    QSqlCachedResult::virtual_hook(id, data);
}

bool QSQLiteResult::reset(const QString &query)
{
    if (!prepare(query))
        return false;
    return exec();
}

// Leaves a statement ready for exec() or, on failure, none at all. The previous statement is
// dropped even if the new text is refused.
bool QSQLiteResult::prepare(const QString &query)
{
    Q_D(QSQLiteResult);
    if (!driver() || !driver()->isOpen() || driver()->isOpenError())
        return false;

    d->cleanup();
    setSelect(false);

    if (holdsSeveralStatements(query)) {
        setLastError(makeError(d->drv_d_func()->access, resultText("Unable to execute multiple statements at a time"),
                               QSqlError::StatementError, SQLITE_MISUSE));
        return false;
    }
    const void *tail = nullptr;
    // The length is in bytes and counts the terminating null: "SELECT 1" has 8 characters, so 18
    // bytes are passed. The terminator spares SQLite a copy of the text.
    const int rc = sqlite3_prepare16_v2(d->drv_d_func()->access, query.constData(),
                                        int((query.size() + 1) * sizeof(QChar)), &d->stmt, &tail);
    if (rc != SQLITE_OK) {
        setLastError(makeError(d->drv_d_func()->access, resultText("Unable to execute statement"),
                               QSqlError::StatementError, rc));
        d->finalize();
        return false;
    }
    // Here SQLite itself tells where the first statement ended, which catches a remainder that the
    // check of the text did not see.
    if (tail && !QString(reinterpret_cast<const QChar *>(tail)).trimmed().isEmpty()) {
        setLastError(makeError(d->drv_d_func()->access, resultText("Unable to execute multiple statements at a time"),
                               QSqlError::StatementError, SQLITE_MISUSE));
        d->finalize();
        return false;
    }
    return true;
}

bool QSQLiteResult::exec()
{
    Q_D(QSQLiteResult);
    const QVector<QVariant> values = boundValues();

    d->skippedStatus = false;
    d->skipRow = false;
    d->rInf.clear();
    clearValues();
    // The success of the first fetch is judged by lastError() alone, so an error of an earlier run
    // must not survive to that point.
    setLastError(QSqlError());

    // SQLite refuses to bind to a statement that is in the middle of its rows, so a select read
    // only in part is reset before the binding.
    int rc = sqlite3_reset(d->stmt);
    if (rc != SQLITE_OK) {
        setLastError(makeError(d->drv_d_func()->access, resultText("Unable to reset statement"),
                               QSqlError::StatementError, rc));
        d->finalize();
        return false;
    }

    const int parameters = sqlite3_bind_parameter_count(d->stmt);
    if (parameters != values.count()) {
        setLastError(QSqlError(resultText("Parameter count mismatch"), QString(), QSqlError::StatementError));
        // The statement is kept here, unlike after a failed bind, so exec() can be tried again
        // with the right number of values.
        return false;
    }
    if (parameters > 0 && !d->bindValues(boundValues()))
        return false;

    d->skippedStatus = d->fetchNext(d->firstRow, 0, true);
    if (!lastError().isValid()) {
        // a key pragma may have left work that cannot run inside its own statement
        char *message = nullptr;
        // Runs after every first step that succeeded, whatever the statement was. A failure here
        // makes the whole exec() fail, although the statement itself went through.
        rc = qvv_sqlcrypt_RunPending(d->drv_d_func()->access, &message);
        if (rc != SQLITE_OK)
            setLastError(QSqlError(resultText("Unable to execute statement"), QString::fromUtf8(message),
                                   QSqlError::StatementError, QString::number(rc)));
        // The message is SQLite's memory and has been copied by now; for a null pointer the call
        // does nothing.
        sqlite3_free(message);
    }
    if (lastError().isValid()) {
        setSelect(false);
        setActive(false);
        return false;
    }
    // True for a select without rows as well, because fetchNext() describes its columns on
    // SQLITE_DONE.
    setSelect(!d->rInf.isEmpty());
    setActive(true);
    return true;
}

bool QSQLiteResult::gotoNext(QSqlCachedResult::ValueCache &row, int index)
{
    return d_func()->fetchNext(row, index, false);
}

// The number of rows is unknown until the last one is stepped; -1 says so and agrees with
// hasFeature() denying QuerySize.
int QSQLiteResult::size()
{
    return -1;
}

// SQLite keeps this count per connection and not per statement: it belongs to the latest INSERT,
// UPDATE or DELETE, whichever result ran it.
int QSQLiteResult::numRowsAffected()
{
    Q_D(const QSQLiteResult);
    if (!d->drv_d_func())
        return -1;
    return sqlite3_changes(d->drv_d_func()->access);
}

QVariant QSQLiteResult::lastInsertId() const
{
    Q_D(const QSQLiteResult);
    if (!isActive() || !d->drv_d_func())
        return QVariant();
    const qint64 id = sqlite3_last_insert_rowid(d->drv_d_func()->access);
    // SQLite answers 0 as long as the connection has inserted nothing; that becomes an invalid
    // QVariant.
    return id ? QVariant(id) : QVariant();
}

QSqlRecord QSQLiteResult::record() const
{
    if (!isActive() || !isSelect())
        return QSqlRecord();
    return d_func()->rInf;
}

// Stops reading but keeps the statement, which releases its read lock on the database and still
// allows another exec().
void QSQLiteResult::detachFromResultSet()
{
    Q_D(QSQLiteResult);
    if (d->stmt)
        sqlite3_reset(d->stmt);
}

QVariant QSQLiteResult::handle() const
{
    return QVariant::fromValue(d_func()->stmt);
}

namespace {

// SQLite calls this in the middle of the change and forbids using the connection from here, so the
// call is queued and the slot runs later from the event loop. Queuing needs copies of the
// arguments, which the QString provides for the table name.
void handleUpdate(void *driver, int, const char *, const char *tableName, sqlite3_int64 rowId)
{
    QMetaObject::invokeMethod(static_cast<QSQLiteDriver *>(driver), "handleNotification", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromUtf8(tableName)), Q_ARG(qint64, rowId));
}

} // namespace

QSQLiteDriver::QSQLiteDriver(QObject *parent)
    : QSqlDriver(*new QSQLiteDriverPrivate, parent)
{}

// Takes over a connection that is already open: the driver owns it from here on, and close() or
// the destructor closes it.
QSQLiteDriver::QSQLiteDriver(sqlite3 *connection, QObject *parent)
    : QSqlDriver(*new QSQLiteDriverPrivate, parent)
{
    Q_D(QSQLiteDriver);
    d->access = connection;
    setOpen(true);
    setOpenError(false);
}

QSQLiteDriver::~QSQLiteDriver()
{
    // Virtual calls do not reach derived classes during destruction; the qualified name makes that
    // explicit.
    QSQLiteDriver::close();
}

bool QSQLiteDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case BLOB:
    case Transactions:
    case Unicode:
    case LastInsertId:
    case PreparedQueries:
    case PositionalPlaceholders:
    case SimpleLocking:
    case FinishQuery:
    case LowPrecisionNumbers:
    case EventNotifications:
        return true;
    case QuerySize:
    case NamedPlaceholders:
    case BatchOperations:
    case MultipleResultSets:
    case CancelQuery:
        return false;
    }
    return false;
}

// User, password, host and port are ignored. Only the options are read, separated by semicolons,
// as in "QSQLITE_BUSY_TIMEOUT=200; QSQLITE_OPEN_READONLY", which gives 200 ms and a read-only
// connection. Unknown options are skipped, and a timeout that is not a number leaves the default
// of 5000 ms.
bool QSQLiteDriver::open(const QString &databaseName, const QString &, const QString &, const QString &, int,
                         const QString &connectOptions)
{
    Q_D(QSQLiteDriver);
    if (isOpen())
        close();

    int timeout = 5000;
    bool readOnly = false;
    bool uri = false;
    bool sharedCache = false;
    const auto options = connectOptions.split(QLatin1Char(';'));
    for (const QString &part : options) {
        const QString option = part.trimmed();
        if (option.startsWith(QLatin1String("QSQLITE_BUSY_TIMEOUT"))) {
            const QString rest = option.mid(int(qstrlen("QSQLITE_BUSY_TIMEOUT"))).trimmed();
            if (rest.startsWith(QLatin1Char('='))) {
                bool ok = false;
                const int value = rest.mid(1).trimmed().toInt(&ok);
                if (ok)
                    timeout = value;
            }
        } else if (option == QLatin1String("QSQLITE_OPEN_READONLY")) {
            readOnly = true;
        } else if (option == QLatin1String("QSQLITE_OPEN_URI")) {
            uri = true;
        } else if (option == QLatin1String("QSQLITE_ENABLE_SHARED_CACHE")) {
            sharedCache = true;
        }
    }

    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (uri)
        flags |= SQLITE_OPEN_URI;
    // This switch applies to the whole process, for connections opened later. It is set on every
    // open, so one connection's option does not carry over to the next.
    sqlite3_enable_shared_cache(sharedCache);

    const int rc = qvv_sqlcrypt__open_v2(databaseName.toUtf8().constData(), &d->access, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(d->access, timeout);
        setOpen(true);
        setOpenError(false);
        return true;
    }
    // SQLite usually hands out a handle even when opening fails. The message is read from it
    // first, and only then is it closed.
    setLastError(QSqlError(driverText("Error opening database"), d->access ? engineMessage(d->access) : QString(),
                           QSqlError::ConnectionError, QStringLiteral("-1")));
    if (d->access) {
        qvv_sqlcrypt__close(d->access);
        d->access = nullptr;
    }
    setOpenError(true);
    return false;
}

void QSQLiteDriver::close()
{
    Q_D(QSQLiteDriver);
    if (!isOpen())
        return;
    // SQLite does not fully close a connection that still has prepared statements. The results
    // stay in the list with a null stmt, and their owners may destroy them later.
    for (QSQLiteResult *result : qAsConst(d->results))
        result->d_func()->finalize();

    if (d->access && !d->notificationid.isEmpty()) {
        d->notificationid.clear();
        sqlite3_update_hook(d->access, nullptr, nullptr);
    }
    if (qvv_sqlcrypt__close(d->access) != SQLITE_OK)
        setLastError(QSqlError(driverText("Error closing database"), engineMessage(d->access),
                               QSqlError::ConnectionError, QStringLiteral("-1")));
    d->access = nullptr;
    setOpen(false);
    setOpenError(false);
}

QSqlResult *QSQLiteDriver::createResult() const
{
    return new QSQLiteResult(this);
}

// failure is the untranslated text, which driverText() looks up only when the statement fails. The
// query owns the result made for it and drops it on return.
bool QSQLiteDriver::runTransactionStatement(const QString &statement, const char *failure)
{
    if (!isOpen() || isOpenError())
        return false;
    QSqlQuery query(createResult());
    if (query.exec(statement))
        return true;
    setLastError(QSqlError(driverText(failure), query.lastError().databaseText(), QSqlError::TransactionError));
    return false;
}

bool QSQLiteDriver::beginTransaction()
{
    return runTransactionStatement(QStringLiteral("BEGIN"), QT_TRANSLATE_NOOP("QSQLiteDriver", "Unable to begin transaction"));
}

bool QSQLiteDriver::commitTransaction()
{
    return runTransactionStatement(QStringLiteral("COMMIT"), QT_TRANSLATE_NOOP("QSQLiteDriver", "Unable to commit transaction"));
}

bool QSQLiteDriver::rollbackTransaction()
{
    return runTransactionStatement(QStringLiteral("ROLLBACK"),
                                   QT_TRANSLATE_NOOP("QSQLiteDriver", "Unable to rollback transaction"));
}

QStringList QSQLiteDriver::tables(QSql::TableType type) const
{
    QStringList result;
    if (!isOpen())
        return result;

    QString condition;
    if ((type & QSql::Tables) && (type & QSql::Views))
        condition = QStringLiteral("type='table' OR type='view'");
    else if (type & QSql::Tables)
        condition = QStringLiteral("type='table'");
    else if (type & QSql::Views)
        condition = QStringLiteral("type='view'");

    // If only system tables are asked for, the condition stays empty and no query runs. Otherwise
    // arg() puts it into both halves, so temporary tables and views are listed too.
    if (!condition.isEmpty()) {
        QSqlQuery query(createResult());
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE %1 "
                                      "UNION ALL SELECT name FROM sqlite_temp_master WHERE %1")
                           .arg(condition))) {
            while (query.next())
                result.append(query.value(0).toString());
        }
    }
    if (type & QSql::SystemTables)
        result.append(QStringLiteral("sqlite_master"));
    return result;
}

namespace {

QSqlIndex tableInfo(QSqlQuery &query, const QString &tableName, bool onlyPrimaryKey)
{
    QString schema;
    QString table = tableName;
    const int point = tableName.indexOf(QLatin1Char('.'));
    if (point != -1) {
        schema = tableName.left(point) + QLatin1Char('.');
        table = tableName.mid(point + 1);
    }
    if (!query.exec(QStringLiteral("PRAGMA ") + schema + QStringLiteral("table_info (")
                    + query.driver()->escapeIdentifier(table, QSqlDriver::TableName) + QLatin1Char(')')))
        return QSqlIndex();

    QSqlIndex index;
    while (query.next()) {
        const bool isPrimaryKey = query.value(5).toInt() != 0;
        if (onlyPrimaryKey && !isPrimaryKey)
            continue;
        const QString declaredType = query.value(2).toString().toLower();
        QSqlField field(query.value(1).toString(), typeOfDeclaration(declaredType), tableName);
        // In SQLite a single column declared INTEGER PRIMARY KEY stands for the row id, which is
        // filled in when an insert leaves it out.
        if (isPrimaryKey && declaredType == QLatin1String("integer"))
            field.setAutoValue(true);
        field.setRequired(query.value(3).toInt() != 0);
        // a text default comes back as the literal without its quotes, as Qt's own driver gives it
        QString defaultValue = query.value(4).toString();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (defaultValue.size() >= 2 && defaultValue.startsWith(QLatin1Char('\'')) && defaultValue.endsWith(QLatin1Char('\'')))
            defaultValue = defaultValue.mid(1, defaultValue.size() - 2);
        field.setDefaultValue(defaultValue);
        index.append(field);
    }
    return index;
}

} // namespace

QSqlIndex QSQLiteDriver::primaryIndex(const QString &tableName) const
{
    if (!isOpen())
        return QSqlIndex();
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    return tableInfo(query, stripDelimiters(tableName, QSqlDriver::TableName), true);
}

QSqlRecord QSQLiteDriver::record(const QString &tableName) const
{
    if (!isOpen())
        return QSqlRecord();
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    return tableInfo(query, stripDelimiters(tableName, QSqlDriver::TableName), false);
}

QVariant QSQLiteDriver::handle() const
{
    Q_D(const QSQLiteDriver);
    return QVariant::fromValue(d->access);
}

// Quotes inside are doubled before the outer ones are added, and points are turned last, so schema
// and name end up quoted separately: main.items becomes "main"."items". A name that already starts
// or ends with a quote is returned unchanged.
QString QSQLiteDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    QString result = identifier;
    if (!result.isEmpty() && !result.startsWith(QLatin1Char('"')) && !result.endsWith(QLatin1Char('"'))) {
        result.replace(QLatin1Char('"'), QLatin1String("\"\""));
        result.prepend(QLatin1Char('"')).append(QLatin1Char('"'));
        result.replace(QLatin1Char('.'), QLatin1String("\".\""));
    }
    return result;
}

bool QSQLiteDriver::subscribeToNotification(const QString &name)
{
    Q_D(QSQLiteDriver);
    if (!isOpen()) {
        qWarning("Database not open.");
        return false;
    }
    if (d->notificationid.contains(name)) {
        qWarning("Already subscribing to '%s'.", qPrintable(name));
        return false;
    }
    d->notificationid << name;
    // One hook serves the whole connection, so only the first subscription installs it;
    // handleNotification() sorts out the tables.
    if (d->notificationid.size() == 1)
        sqlite3_update_hook(d->access, &handleUpdate, this);
    return true;
}

bool QSQLiteDriver::unsubscribeFromNotification(const QString &name)
{
    Q_D(QSQLiteDriver);
    if (!isOpen()) {
        qWarning("Database not open.");
        return false;
    }
    if (!d->notificationid.contains(name)) {
        qWarning("Not subscribed to '%s'.", qPrintable(name));
        return false;
    }
    d->notificationid.removeAll(name);
    if (d->notificationid.isEmpty())
        sqlite3_update_hook(d->access, nullptr, nullptr);
    return true;
}

QStringList QSQLiteDriver::subscribedToNotifications() const
{
    Q_D(const QSQLiteDriver);
    return d->notificationid;
}

// Runs from the event loop, after the change. The list is checked here, so a call still queued
// when its table was unsubscribed is dropped.
void QSQLiteDriver::handleNotification(const QString &tableName, qint64 rowId)
{
    Q_D(const QSQLiteDriver);
    if (d->notificationid.contains(tableName))
        emit notification(tableName, QSqlDriver::UnknownSource, QVariant(rowId));
}
