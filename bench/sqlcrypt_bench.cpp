// The same workloads on the plain driver "QSQLITE" and the encrypted "QSQLCRYPT", printed as
// times and as the ratio encrypted / plain for each, in elapsed and in processor time (goal:
// at most 1.25 each; on a shared machine the processor time is the steadier figure):
//   bulk insert     rows inserts in one transaction
//   point selects   20,000 index lookups on a database at least four times the page cache
//   full scan       one pass over every row of that database
//   small mix       500 rows a transaction, lookups, an update and a scan on a cached database
//   random index    rows inserts in one transaction into a table whose index on random keys
//                   outgrows the page cache, so index pages go out to the file and come back
//
//   bench_sqlcrypt [rows [driver]]   (default 200,000 rows; with a driver, only that one runs,
//                                     e.g. under perf record)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>
#include <QtPlugin>

#include <algorithm>
#include <cstdio>
#include <ctime>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

namespace {

// The page cache of every connection here: 2,000 KiB, SQLite's default.
const int CacheKiB = 2000;

enum Workload { BulkInsert, PointSelects, FullScan, SmallMix, RandomIndex, WorkloadCount };
const char *const WorkloadNames[WorkloadCount] = {"bulk insert", "point selects", "full scan", "small mix",
                                                  "random index"};

void check(const QSqlQuery &query)
{
    if (query.lastError().isValid()) {
        std::fprintf(stderr, "bench_sqlcrypt: %s\n", qPrintable(query.lastError().text()));
        std::exit(1);
    }
}

// Elapsed and processor time of the process since start().
class Timer
{
public:
    void start()
    {
        m_elapsed.start();
        m_cpu = cpuNow();
    }
    double elapsedMs() const { return double(m_elapsed.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return cpuNow() - m_cpu; }

private:
    static double cpuNow()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    QElapsedTimer m_elapsed;
    double m_cpu = 0;
};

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
    check(db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(CacheKiB)));
    return db;
}

void closeDatabase(QSqlDatabase &db)
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

void createSchema(QSqlDatabase &db)
{
    check(db.exec(QStringLiteral("CREATE TABLE parameter(id INTEGER PRIMARY KEY, vehicle TEXT, entry INTEGER, "
                                 "value INTEGER, changed INTEGER, note TEXT)")));
    check(db.exec(QStringLiteral("CREATE INDEX parameter_entry ON parameter(vehicle, entry)")));
}

void insertRows(QSqlDatabase &db, int first, int last)
{
    QSqlQuery insert{db};
    insert.prepare(QStringLiteral("INSERT INTO parameter(vehicle, entry, value, changed, note) VALUES (?, ?, ?, ?, ?)"));
    for (int i = first; i < last; ++i) {
        insert.addBindValue(QStringLiteral("vehicle-%1").arg(i % 50));
        insert.addBindValue(i);
        insert.addBindValue(i * 7);
        insert.addBindValue(qint64(1700000000000) + i);
        insert.addBindValue(QStringLiteral("changed by the service workshop, entry %1").arg(i));
        insert.exec();
        check(insert);
    }
}

void pointSelects(QSqlDatabase &db, int rows, int count)
{
    QSqlQuery lookup{db};
    lookup.prepare(QStringLiteral("SELECT value, note FROM parameter WHERE vehicle = ? AND entry = ?"));
    for (int i = 0; i < count; ++i) {
        const int entry = int((qint64(i) * 7919) % rows);
        lookup.addBindValue(QStringLiteral("vehicle-%1").arg(entry % 50));
        lookup.addBindValue(entry);
        lookup.exec();
        check(lookup);
        lookup.next();
    }
}

void fullScan(QSqlDatabase &db)
{
    QSqlQuery scan{db};
    scan.setForwardOnly(true);
    scan.exec(QStringLiteral("SELECT count(*), sum(value), max(length(note)) FROM parameter"));
    check(scan);
    while (scan.next()) {
    }
}

// Keys in no order, the same on every run and driver.
void insertRandomKeys(QSqlDatabase &db, int rows)
{
    check(db.exec(QStringLiteral("CREATE TABLE sample(id INTEGER PRIMARY KEY, key TEXT, value INTEGER)")));
    check(db.exec(QStringLiteral("CREATE INDEX sample_key ON sample(key)")));
    QSqlQuery insert{db};
    insert.prepare(QStringLiteral("INSERT INTO sample(key, value) VALUES (?, ?)"));
    quint64 state = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < rows; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        insert.addBindValue(QString::number(state >> 1, 16));
        insert.addBindValue(i);
        insert.exec();
        check(insert);
    }
}

struct Run
{
    double ms[WorkloadCount] = {};
    double cpuMs[WorkloadCount] = {};
    qint64 bytes = 0;

    void record(Workload workload, const Timer &timer)
    {
        ms[workload] = timer.elapsedMs();
        cpuMs[workload] = timer.cpuMs();
    }
};

// One run of every workload on one driver.
Run runWorkloads(const QString &driver, int rows)
{
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.db"));
    const QString small = folder.filePath(QStringLiteral("small.db"));
    Run run;
    Timer timer;

    QSqlDatabase db = openDatabase(driver, large);
    createSchema(db);
    timer.start();
    db.transaction();
    insertRows(db, 0, rows);
    db.commit();
    run.record(BulkInsert, timer);
    closeDatabase(db);
    run.bytes = QFileInfo(large).size();

    // new connections: every page comes from the file, and most of them again and again
    db = openDatabase(driver, large);
    timer.start();
    pointSelects(db, rows, 20000);
    run.record(PointSelects, timer);
    closeDatabase(db);

    db = openDatabase(driver, large);
    timer.start();
    fullScan(db);
    run.record(FullScan, timer);
    closeDatabase(db);

    const int smallRows = 20000;
    db = openDatabase(driver, small);
    createSchema(db);
    timer.start();
    for (int first = 0; first < smallRows; first += 500) {
        db.transaction();
        insertRows(db, first, first + 500);
        db.commit();
    }
    pointSelects(db, smallRows, 2000);
    check(db.exec(QStringLiteral("UPDATE parameter SET value = value + 1 WHERE entry % 10 = 0")));
    closeDatabase(db);
    db = openDatabase(driver, small);
    fullScan(db);
    run.record(SmallMix, timer);
    closeDatabase(db);

    db = openDatabase(driver, folder.filePath(QStringLiteral("random.db")));
    timer.start();
    db.transaction();
    insertRandomKeys(db, rows);
    db.commit();
    run.record(RandomIndex, timer);
    closeDatabase(db);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application{argc, argv};
    const int rows = argc > 1 ? qMax(20000, atoi(argv[1])) : 200000;
    const int runs = 5;
    const QString drivers[2] = {QStringLiteral("QSQLITE"), QStringLiteral("QSQLCRYPT")};
    const QString only = argc > 2 ? QString::fromLatin1(argv[2]) : QString();

    // the best of a few runs per driver, alternating, so that one disturbed run does not decide
    Run best[2];
    for (int run = 0; run < runs; ++run) {
        for (int d = 0; d < 2; ++d) {
            if (!only.isEmpty() && drivers[d] != only)
                continue;
            const Run times = runWorkloads(drivers[d], rows);
            for (int w = 0; w < WorkloadCount; ++w) {
                best[d].ms[w] = run == 0 ? times.ms[w] : std::min(best[d].ms[w], times.ms[w]);
                best[d].cpuMs[w] = run == 0 ? times.cpuMs[w] : std::min(best[d].cpuMs[w], times.cpuMs[w]);
            }
            best[d].bytes = times.bytes;
        }
    }

    std::printf("encrypted SQLite driver, best of %d runs, %s build\n", runs, VALKORN_BUILD_TYPE);
    std::printf("large database: %d rows, %.1f MiB plain, %.1f MiB encrypted, page cache %d KiB\n", rows,
                double(best[0].bytes) / 1048576, double(best[1].bytes) / 1048576, CacheKiB);
    std::printf("%-15s %12s %12s %8s %12s %12s %8s\n", "workload", "QSQLITE ms", "QSQLCRYPT ms", "ratio",
                "QSQLITE cpu", "QSQLCRYPT cpu", "ratio");
    bool met = true;
    for (int w = 0; w < WorkloadCount; ++w) {
        const double ratio = best[1].ms[w] / best[0].ms[w];
        const double cpuRatio = best[1].cpuMs[w] / best[0].cpuMs[w];
        met = met && ratio <= 1.25 && cpuRatio <= 1.25;
        std::printf("%-15s %12.2f %12.2f %8.2f %12.2f %12.2f %8.2f\n", WorkloadNames[w], best[0].ms[w], best[1].ms[w],
                    ratio, best[0].cpuMs[w], best[1].cpuMs[w], cpuRatio);
    }
    std::printf("goal: every ratio at most 1.25: %s\n", met ? "met" : "missed");
    std::printf("the key derivation (PBKDF2, 12345 iterations) runs once per connection, outside the timings\n");
    return 0;
}
