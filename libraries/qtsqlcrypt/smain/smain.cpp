// The static plug-in that makes the encrypted driver available as "QSQLCRYPT"; a program
// that links it imports it with Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin).
#include "qsql_sqlite_p.h"

#include <QSqlDriverPlugin>

class QSqlcryptDriverPlugin : public QSqlDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QSqlDriverFactoryInterface" FILE "sqlcrypt.json")

public:
    QSqlDriver *create(const QString &name) override
    {
        if (name == QLatin1String("QSQLCRYPT"))
            return new QSQLiteDriver();
        return nullptr;
    }
};

#include "smain.moc"
