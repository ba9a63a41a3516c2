// The same insert and select workload on the plain driver "QSQLITE" and the encrypted
// "QSQLCRYPT", printed as times and as the ratio encrypted / plain (goal: at most 1.5).
//
//   bench_sqlcrypt [rows]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>
#include <QtPlugin>

#include <algorithm>
#include <cstdio>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {

struct Phase
{
    const char *name;
    double plain = 0;
    double encrypted = 0;
};

void check(const QSqlQuery &query)
{
    if (query.lastError().isValid()) {
        std::fprintf(stderr, "bench_sqlcrypt: %s\n", qPrintable(query.lastError().text()));
        std::exit(1);
    }
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

QSqlDatabase openDatabase(const QString &driver, const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, QStringLiteral("bench"));
    db.setDatabaseName(path);
    if (!db.open()) {
        std::fprintf(stderr, "bench_sqlcrypt: %s\n", qPrintable(db.lastError().text()));
        std::exit(1);
    }
    if (driver == QLatin1String("QSQLCRYPT"))
        check(db.exec(QStringLiteral("PRAGMA hexkey = '00112233445566778899aabbccddeeff'")));
    return db;
}

// One run of every phase on one driver; times in milliseconds, in phase order.
QVector<double> runWorkload(const QString &driver, int rows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.db"));
    QVector<double> times;
    QElapsedTimer timer;
    {
        timer.start();
        QSqlDatabase db = openDatabase(driver, path);
        check(db.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
        times << milliseconds(timer);

        check(db.exec(QStringLiteral("CREATE TABLE parameter(id INTEGER PRIMARY KEY, vehicle TEXT, entry INTEGER, "
                                     "value INTEGER, changed INTEGER, note TEXT)")));
        check(db.exec(QStringLiteral("CREATE INDEX parameter_entry ON parameter(vehicle, entry)")));

        timer.restart();
        QSqlQuery insert{db};
        insert.prepare(QStringLiteral("INSERT INTO parameter(vehicle, entry, value, changed, note) VALUES (?, ?, ?, ?, ?)"));
        const int perTransaction = 500;
        for (int first = 0; first < rows; first += perTransaction) {
            db.transaction();
            for (int i = first; i < qMin(rows, first + perTransaction); ++i) {
                insert.addBindValue(QStringLiteral("vehicle-%1").arg(i % 50));
                insert.addBindValue(i);
                insert.addBindValue(i * 7);
                insert.addBindValue(qint64(1700000000000) + i);
                insert.addBindValue(QStringLiteral("changed by the service workshop, entry %1").arg(i));
                insert.exec();
                check(insert);
            }
            db.commit();
        }
        times << milliseconds(timer);

        timer.restart();
        QSqlQuery lookup{db};
        lookup.prepare(QStringLiteral("SELECT value, note FROM parameter WHERE vehicle = ? AND entry = ?"));
        for (int i = 0; i < 2000; ++i) {
            const int entry = (i * 7919) % rows;
            lookup.addBindValue(QStringLiteral("vehicle-%1").arg(entry % 50));
            lookup.addBindValue(entry);
            lookup.exec();
            check(lookup);
            lookup.next();
        }
        times << milliseconds(timer);

        timer.restart();
        check(db.exec(QStringLiteral("UPDATE parameter SET value = value + 1 WHERE entry % 10 = 0")));
        times << milliseconds(timer);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    {
        // a new connection reads every page from the file again
        QSqlDatabase db = openDatabase(driver, path);
        timer.restart();
        QSqlQuery scan{db};
        scan.setForwardOnly(true);
        scan.exec(QStringLiteral("SELECT vehicle, count(*), sum(value), max(length(note)) FROM parameter GROUP BY vehicle"));
        check(scan);
        while (scan.next()) {
        }
        times << milliseconds(timer);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    const int rows = argc > 1 ? qMax(1000, atoi(argv[1])) : 20000;
    const int runs = 3;

    QVector<Phase> phases{{"open (and key)"}, {"insert"}, {"point selects"}, {"update"}, {"reopen and scan"}};
    // the best of a few runs, so that one disturbed run does not decide
    for (const QString &driver : {QStringLiteral("QSQLITE"), QStringLiteral("QSQLCRYPT")}) {
        QVector<double> best;
        for (int run = 0; run < runs; ++run) {
            const QVector<double> times = runWorkload(driver, rows);
            if (best.isEmpty())
                best = times;
            for (int i = 0; i < times.size(); ++i)
                best[i] = std::min(best[i], times[i]);
        }
        for (int i = 0; i < phases.size(); ++i)
            (driver == QLatin1String("QSQLITE") ? phases[i].plain : phases[i].encrypted) = best[i];
    }

    std::printf("encrypted SQLite driver, %d rows, best of %d runs, %s build\n", rows, runs, VALKORN_BUILD_TYPE);
    std::printf("%-18s %12s %12s %8s\n", "phase", "QSQLITE ms", "QSQLCRYPT ms", "ratio");
    double plainWork = 0;
    double encryptedWork = 0;
    for (const Phase &phase : phases) {
        std::printf("%-18s %12.2f %12.2f %8.2f\n", phase.name, phase.plain, phase.encrypted, phase.encrypted / phase.plain);
        if (&phase != &phases.first()) {
            plainWork += phase.plain;
            encryptedWork += phase.encrypted;
        }
    }
    const double ratio = encryptedWork / plainWork;
    std::printf("%-18s %12.2f %12.2f %8.2f  (goal <= 1.50: %s)\n", "workload", plainWork, encryptedWork, ratio,
                ratio <= 1.5 ? "met" : "missed");
    std::printf("the key derivation (PBKDF2, 12345 iterations) is in the open phase, once per connection\n");
    return 0;
}
