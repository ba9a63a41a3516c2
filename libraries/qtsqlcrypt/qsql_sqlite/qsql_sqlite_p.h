#pragma once

#include <QSqlDriver>

struct sqlite3;

class QSQLiteDriverPrivate;

// The encrypted SQLite driver: Qt's SQL driver interface over connections of the page codec.
// A driver and its results are used from the thread that owns the connection.
class QSQLiteDriver : public QSqlDriver
{
    Q_DECLARE_PRIVATE(QSQLiteDriver)
    Q_OBJECT
    friend class QSQLiteResultPrivate;

public:
    explicit QSQLiteDriver(QObject *parent = nullptr);
    // Wraps a connection opened elsewhere; the driver closes it.
    explicit QSQLiteDriver(sqlite3 *connection, QObject *parent = nullptr);
    ~QSQLiteDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &databaseName, const QString &user, const QString &password, const QString &host,
              int port, const QString &connectOptions) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;

    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QVariant handle() const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    bool subscribeToNotification(const QString &name) override;
    bool unsubscribeFromNotification(const QString &name) override;
    QStringList subscribedToNotifications() const override;

private Q_SLOTS:
    void handleNotification(const QString &tableName, qint64 rowId);

private:
    bool runTransactionStatement(const QString &statement, const char *failure);
};
