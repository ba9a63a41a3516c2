// A first start without a provisioned queue key: the queue makes a key of its own, keeps it
// in the settings and stores a report that could not be delivered, instead of losing it.
#include "profileservice.h"
#include "platformservice.h"
#include "webservicetesting.h"

#include <QFile>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QUuid>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace WebServiceTesting;

class TestPendingRequestsKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareProcess();
        QSettings{}.remove(QStringLiteral("WebService/PendingRequestsKey"));
        QFile::remove(queueFile());
        installNetworkAccessManager();
    }

    void reportIsQueuedUnderAKeyMadeOnFirstUse()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const auto port = closed.serverPort();
        closed.close(); // nothing listens there any more
        AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:%1").arg(port)});
        ProfileService::get()->setCustomerId(QStringLiteral("1001"));
        ProfileService::get()->setPassword(QStringLiteral("Geheim!1"));

        const auto report = new ReportRequest{QStringLiteral("diagnostic")};
        report->addDefaultApplicationInfo();
        report->addUserInfo(QStringLiteral("Müller"), QStringLiteral("1001"), {}, {}, QStringLiteral("Geheim!1"));
        bool queued = false;
        const auto outcome = run(report, [&queued](ReportRequest *failed) { queued = failed->retryLater(); });
        QCOMPARE(outcome.code, AbstractWebServiceRequest::NetworkError);
        QVERIFY(queued);

        const auto key = QUuid::fromString(QSettings{}.value(QStringLiteral("WebService/PendingRequestsKey")).toString());
        QVERIFY2(!key.isNull(), "no key was stored");
        QVERIFY(key.toString() != PendingRequestsKey);
        QVERIFY(QFile::exists(queueFile()));

        // A reader that takes the key from the settings sees the stored row.
        auto database = AbstractWebServiceRequest::postponedRequestDatabase(
                QStringLiteral("test.reader"), queueFile(), ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QVERIFY(database.isValid());
        QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequest"), database};
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

private:
    static QString queueFile()
    {
        return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
    }
};

QTEST_GUILESS_MAIN(TestPendingRequestsKey)

#include "tst_pendingrequestskey.moc"
