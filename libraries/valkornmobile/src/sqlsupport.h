#pragma once

#include "localfile.h"
#include "valkornmobile_global.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>

class QFile;

namespace ValkornMobile {

enum class DatabaseOpenMode {
    DoNotCreate = 0,    // the file must exist
    CreateIfNeeded = 1, // a missing file is created; a schema script is then required
};

enum class DatabaseEncryptionMode {
    ForceEncryption = 0,    // always the encrypted driver; a weak key is replaced by the full one
    PreserveEncryption = 1, // an existing plain SQLite file is opened plain
};

// Opens (or returns the already registered) connection `connectionName` on `fileName`:
// the plain driver "QSQLITE" for an existing plain file under PreserveEncryption, else the
// encrypted driver "QSQLCRYPT" keyed from `key`; then runs the schema script, if named.
// Failures log one warning in `category` and give an invalid database, with the cause in
// `fault` (LocalFile): a file that is not a regular one is not opened, and a file this call
// made and could not finish is removed again, so that a full disk leaves no empty file to be
// taken for a damaged one. A connection that failed is not left registered.
VALKORNMOBILE_EXPORT QSqlDatabase database(const QLoggingCategory &category, QString connectionName, QString fileName,
                                           QString schemaFileName, QUuid key, DatabaseOpenMode openMode,
                                           DatabaseEncryptionMode encryptionMode, FileFault *fault = nullptr);

// Keys an open connection of the encrypted driver with the UUID's 32 hexadecimal digits,
// falling back to the older key of its first 8 digits, which is then replaced where the
// database can be written.
VALKORNMOBILE_EXPORT bool enableEncryption(const QLoggingCategory &category, QSqlDatabase database, QUuid uuid,
                                           DatabaseEncryptionMode encryptionMode);

// True when "PRAGMA schema_version" runs and yields a row.
VALKORNMOBILE_EXPORT bool databaseAccessible(QSqlDatabase database);

// Runs every statement of the script file in one transaction; nothing of it stays when a
// statement fails.
// `failure` takes the error that stopped it.
VALKORNMOBILE_EXPORT bool createDatabaseSchema(const QLoggingCategory &category, QSqlDatabase database,
                                               QString fileName, QSqlError *failure = nullptr);

// The rest of an open file, as UTF-8 up to the first NUL, without "--" comments.
VALKORNMOBILE_EXPORT QString readQueryString(QFile *file);
VALKORNMOBILE_EXPORT QString readQueryString(const QLoggingCategory &category, QString fileName);

// Splits a script into statements where SQLite itself sees a statement complete, so that
// ";" in string literals and trigger bodies stays inside its statement.
class VALKORNMOBILE_EXPORT QueryScriptIterator
{
public:
    explicit QueryScriptIterator(QString script);

    bool hasNext() const;
    QString next();
    // 1 plus the line feeds before the read position.
    int currentLineNumber() const;

private:
    QString m_script;
    QString::const_iterator m_current;
};

namespace Database {
namespace Detail {

// One column of a query result, looked up by name once.
class VALKORNMOBILE_EXPORT CommonField
{
public:
    CommonField(const QSqlQuery &query, const QString &name);

    QVariant variantValue(const QSqlQuery &query) const;
    bool isValid() const { return m_index >= 0; }
    explicit operator bool() const { return isValid(); }

    template<typename T>
    static std::optional<T> convert(QVariant value);

protected:
    int m_index = -1;
};

template<>
VALKORNMOBILE_EXPORT std::optional<int> CommonField::convert<int>(QVariant value);
template<>
VALKORNMOBILE_EXPORT std::optional<long long> CommonField::convert<long long>(QVariant value);
// milliseconds since 1970-01-01 UTC, shown in local time
template<>
VALKORNMOBILE_EXPORT std::optional<QDateTime> CommonField::convert<QDateTime>(QVariant value);
template<>
VALKORNMOBILE_EXPORT std::optional<QLocale::Language> CommonField::convert<QLocale::Language>(QVariant value);

template<>
inline std::optional<QString> CommonField::convert<QString>(QVariant value)
{
    if (value.isNull() || !value.convert(QMetaType::QString))
        return {};
    return value.toString();
}

} // namespace Detail

template<typename T>
class Field : public Detail::CommonField
{
public:
    using CommonField::CommonField;

    std::optional<T> value(const QSqlQuery &query) const { return convert<T>(variantValue(query)); }
};

} // namespace Database

} // namespace ValkornMobile
