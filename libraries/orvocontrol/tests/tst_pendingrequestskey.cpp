// A first start without a provisioned queue key: the queue makes a key of its own, keeps it
// in the settings and stores a report that could not be delivered, instead of losing it. A
// queue that no longer opens is put aside and a new one started.
#include "profileservice.h"
#include "platformservice.h"
#include "webservicetesting.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QUuid>
#include <QtPlugin>

// The SQL driver is linked in statically, and QSqlDatabase finds a static driver only when its
// plugin is imported into the program.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace WebServiceTesting;

// Qt Test runs the slots in the order of their declaration. The first test needs settings without
// a key, and the second one overwrites the key that the first has left there.
class TestPendingRequestsKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareProcess();
        QSettings{}.remove(QStringLiteral("WebService/PendingRequestsKey"));
        // File and key go together: a queue left by an earlier run was written under the key just
        // removed, and a row in it would spoil the count of 1 expected below.
        QFile::remove(queueFile());
        installNetworkAccessManager();
    }

    void reportIsQueuedUnderAKeyMadeOnFirstUse()
    {
        // Listening without a port number lets the system pick a free one, so the refused
        // connection needs no fixed port and no outside host.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const auto port = closed.serverPort();
        closed.close(); // nothing listens there any more
        AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:%1").arg(port)});
        ProfileService::get()->setCustomerId(QStringLiteral("1001"));
        ProfileService::get()->setPassword(QStringLiteral("Geheim!1"));
        ProfileService::get()->acceptPrivacyStatement(); // a resend waits for it

        const auto report = new ReportRequest{QStringLiteral("diagnostic")};
        report->addDefaultApplicationInfo();
        report->addUserInfo(QStringLiteral("Müller"), QStringLiteral("1001"), {}, {}, QStringLiteral("Geheim!1"));
        bool queued = false;
        const auto outcome = run(report, [&queued](ReportRequest *failed) { queued = failed->retryLater(); });
        QCOMPARE(outcome.code, AbstractWebServiceRequest::NetworkError);
        QVERIFY(queued);

        // Text that is missing, empty or malformed becomes a null UUID here, so one check covers
        // the three.
        const auto key = QUuid::fromString(QSettings{}.value(QStringLiteral("WebService/PendingRequestsKey")).toString());
        QVERIFY2(!key.isNull(), "no key was stored");
        QVERIFY(key.toString() != PendingRequestsKey);
        QVERIFY(QFile::exists(queueFile()));

        // A reader that takes the key from the settings sees the stored row.
        auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                QStringLiteral("test.reader"), queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        // DoNotCreate matters: a reader that made a missing file itself would hide that the report
        // was never stored there.
        QVERIFY(database.isValid());
        QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequest"), database};
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    void unreadableQueueIsMovedAside_data()
    {
        QTest::addColumn<bool>("keyLost");

        QTest::newRow("key lost with the settings") << true;
        QTest::newRow("damaged file") << false;
    }

    void unreadableQueueIsMovedAside()
    {
        QFETCH(bool, keyLost);

        const auto folder = QDir{QDir::tempPath()}.filePath(QStringLiteral("unreadable-queue"));
        // The folder has a fixed name, so files put aside by an earlier run have to go before
        // exactly one is expected at the end.
        QDir{folder}.removeRecursively();
        QVERIFY(QDir{}.mkpath(folder));
        const auto file = QDir{folder}.filePath(QStringLiteral("queue.db"));
        const auto connection = QStringLiteral("test.unreadable");
        const auto openQueue = [&] {
            return AbstractWebServiceRequest::postponedRequestDatabase(connection, file,
                                                                      ValkornMobile::DatabaseOpenMode::CreateIfNeeded);
        };
        if (keyLost) {
            {
                // The inner block ends the life of the database handle before removeDatabase(),
                // which must not find the connection still in use.
                auto database = openQueue();
                QVERIFY(database.isOpen());
                QVERIFY(QSqlQuery{database}.exec(
                        QStringLiteral("INSERT INTO PendingRequest(service, timestamp, data) VALUES('diagnostic', 'x', 'y')")));
                database.close();
            }
            QSqlDatabase::removeDatabase(connection);
            // The file stays intact, but another random key in the settings no longer fits it.
            QSettings{}.setValue(QStringLiteral("WebService/PendingRequestsKey"), QUuid::createUuid().toString());
        } else {
            QFile damaged{file};
            QVERIFY(damaged.open(QFile::WriteOnly));
            damaged.write(QByteArray(8192, '\x5a'));
        }
        // The size is taken after the block above has closed the file and written out its buffer.
        // It serves later to show that the file was moved with its content.
        const auto before = QFileInfo{file}.size();

        {
            auto database = openQueue();
            QVERIFY(database.isOpen());
            QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequest"), database};
            QVERIFY(query.next());
            // In the lost-key case the old file holds one row, so 0 shows that a new queue was
            // opened.
            QCOMPARE(query.value(0).toInt(), 0);
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        const auto aside = QDir{folder}.entryInfoList({QStringLiteral("queue.db.unreadable-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(aside.first().size(), before);
    }

private:
    // Has to name the path at which the queue itself keeps its file; the tests remove and open it
    // through this function.
    static QString queueFile()
    {
        return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
    }
};

QTEST_GUILESS_MAIN(TestPendingRequestsKey)

#include "tst_pendingrequestskey.moc"
