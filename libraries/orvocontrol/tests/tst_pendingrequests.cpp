// The queue of postponed requests against the stand-in web service: requests stored while
// the service cannot be reached, encrypted on disk, resent on a pass that a change of the
// network state starts, and deleted only once the service accepted them.
#include "onlinestatus.h"
#include "platformservice.h"
#include "profileservice.h"
#include "httpsupport.h"
#include "requestfailure.h"
#include "webservicetesting.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <ctime>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace WebServiceTesting;

namespace {

using Request = AbstractWebServiceRequest;

QString queueFile()
{
    return ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
}

// The queue as a reader of its own connection sees it: service and body of every row.
QList<QPair<QString, QByteArray>> queuedRows()
{
    QList<QPair<QString, QByteArray>> rows;
    auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                      ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return rows;
    QSqlQuery query{QStringLiteral("SELECT service, data FROM PendingRequest ORDER BY rowId"), database};
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toByteArray()});
    return rows;
}

QStringList queuedServices()
{
    QStringList services;
    for (const auto &row : queuedRows())
        services.append(row.first);
    return services;
}

// The kinds of request the queue resends, by the name the program declares them with.
struct QueuedKind
{
    const char *name;
    const char *service; // as queued
    const char *path;    // where the service receives it
    QByteArray body;
};

const QueuedKind QueuedKinds[] = {
        {"parameter approval", "/api/Parameter/", "/api/Parameter/",
         R"({"equipmentId": "4711", "values": [{"parameterIdentifier": 1025, "data": "AAE="}]})"},
        {"postponed report", "diagnostic", "/rest/diagnostic",
         "<diagnosticRequest><vehicle><equipmentNumber>4711</equipmentNumber></vehicle></diagnosticRequest>"},
};

// What the peer does with a resend.
enum class Peer { Serve, Answer, Drop, Stall, Closed };
// What must become of the request.
enum class Verdict { Delivered, Refused, WaitsForPassword, StaysQueued };

struct ResendOutcome
{
    const char *name;
    Peer peer;
    int status;
    const char *body;
    Verdict verdict;
};

const ResendOutcome ResendOutcomes[] = {
        {"2xx readable", Peer::Serve, 0, "", Verdict::Delivered},
        {"2xx unreadable", Peer::Answer, 200, "<html>a proxy's page</html>", Verdict::StaysQueued},
        {"400", Peer::Answer, 400, R"({"error": "values out of range"})", Verdict::Refused},
        {"401", Peer::Answer, 401, R"({"error": "unauthorised"})", Verdict::WaitsForPassword},
        {"403", Peer::Answer, 403, R"({"error": "forbidden"})", Verdict::WaitsForPassword},
        {"404", Peer::Answer, 404, R"({"error": "values out of range: no such body"})", Verdict::Refused},
        {"409", Peer::Answer, 409, R"({"error": "values out of range: a newer set exists"})", Verdict::Refused},
        {"500", Peer::Answer, 500, "<html>internal error</html>", Verdict::StaysQueued},
        {"504", Peer::Answer, 504, "<html>gateway time-out</html>", Verdict::StaysQueued},
        {"dropped connection", Peer::Drop, 0, "", Verdict::StaysQueued},
        {"refused connection", Peer::Closed, 0, "", Verdict::StaysQueued},
        {"time-out", Peer::Stall, 0, "", Verdict::StaysQueued},
};

} // namespace

class TestPendingRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareProcess();
        QFile::remove(queueFile()); // left by an earlier run in the same test home
        // Local times around the changes of summer time must come back as the same instants.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QLocale::setDefault(QLocale{QLocale::German, QLocale::Germany});

        m_manager = installNetworkAccessManager();
        ValkornMobile::PlatformService::get()->setOnlineStatus(
                std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
        countQueuePasses();

        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        m_service.command(account(QStringLiteral("1001"), QStringLiteral("Geheim!1"), QStringLiteral("expert")));
        m_service.command(account(QStringLiteral("2002"), QStringLiteral("Staff%2"), QStringLiteral("valkorn")));
        QVERIFY(m_service.sync());
        Request::setBaseUrl(m_service.baseUrl());
        signIn(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
        ProfileService::get()->acceptPrivacyStatement();
    }

    void init() { m_service.clearEvents(); }

    void firstPassWithoutQueueCreatesNoFile()
    {
        QVERIFY(!QFile::exists(queueFile()));
        delete new ReportRequest{QStringLiteral("diagnostic")}; // the first request starts the processor
        QTRY_VERIFY_WITH_TIMEOUT(queuePassesEnded() >= 1, 5000);
        QVERIFY(!QFile::exists(queueFile()));
        QVERIFY(resentRequests().isEmpty());
    }

    void reportMadeWhileClosedIsResentOnNetworkChange()
    {
        m_service.command({{"cmd", "close"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("closed")).isEmpty());

        const auto createdBefore = QDateTime::currentDateTimeUtc().addMSecs(-1000);
        const auto report = new ReportRequest{QStringLiteral("diagnostic")};
        report->addDefaultApplicationInfo();
        report->addUserInfo(QStringLiteral("Müller"), QStringLiteral("1001"), {}, {}, QStringLiteral("Geheim!1"));
        bool queued = false;
        const auto outcome = run(report, [&queued](ReportRequest *failed) {
            // As the report's owner does: only a service out of reach is worth a later try.
            if (failed->errorCode() == Request::NetworkError && failed->httpStatus() == 0)
                queued = failed->retryLater();
        });
        const auto createdAfter = QDateTime::currentDateTimeUtc();
        QCOMPARE(outcome.code, Request::NetworkError);
        QVERIFY(queued);

        QVERIFY(QFile::exists(queueFile()));
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {queueFile(), QStringLiteral("SELECT count(*) FROM PendingRequest;")});
        QVERIFY(sqlite.waitForFinished(10000));
        QVERIFY2(sqlite.exitCode() != 0, "sqlite3 read the queue in the clear");
        const auto rows = queuedRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY2(!rows.first().second.contains("Geheim!1"), rows.first().second.constData());
        QVERIFY(rows.first().second.contains("<password></password>"));

        m_service.command({{"cmd", "open"}});
        QVERIFY(!m_service.waitFor(QStringLiteral("opened")).isEmpty());
        runPass();

        const auto resent = resentRequests();
        QCOMPARE(resent.size(), 1);
        QCOMPARE(resent.first().value("path").toString(), QStringLiteral("/rest/diagnostic"));
        QVERIFY(resent.first().value("body").toString().contains(QStringLiteral("<password>Geheim!1</password>")));
        const auto created = ValkornCloud::fromHttpDate(
                resent.first().value("headers").toObject().value("X-Diagnostic-Report-Created").toString());
        QVERIFY2(created >= createdBefore && created <= createdAfter, qPrintable(created.toString(Qt::ISODate)));
        QVERIFY(queuedRows().isEmpty());
    }

    void resentRequestCarriesItsCreationTime()
    {
        // Both changes of summer time in Berlin (the second twice through the repeated
        // hour), a year end and a leap day.
        const QList<qint64> instants{1774745999, 1774746000, 1792889400, 1792893000, 1798761599, 1798761600, 1835395200};
        for (const auto seconds : instants) {
            QVERIFY(Request::queueFailedRequest(QStringLiteral("diagnostic"), QDateTime::fromSecsSinceEpoch(seconds),
                                                "<diagnosticRequest><id>" + QByteArray::number(seconds)
                                                        + "</id></diagnosticRequest>"));
        }
        runPass();

        QStringList arguments;
        for (const auto seconds : instants)
            arguments.append(QString::number(seconds));
        const auto expected = shell(QStringLiteral("/usr/bin/python3 -c 'import sys, datetime, email.utils\n"
                                                   "for s in sys.argv[1:]:\n"
                                                   "    t = datetime.datetime.fromtimestamp(int(s), datetime.timezone.utc)\n"
                                                   "    print(s, email.utils.format_datetime(t, usegmt=True))' \"$@\""),
                                  arguments)
                                      .split('\n');
        QCOMPARE(expected.size(), instants.size());

        const auto resent = resentRequests();
        QCOMPARE(resent.size(), instants.size());
        for (const auto &line : expected) {
            const auto seconds = line.left(line.indexOf(' '));
            const auto httpDate = line.mid(line.indexOf(' ') + 1);
            const auto request = std::find_if(resent.cbegin(), resent.cend(), [&seconds](const QJsonObject &candidate) {
                return candidate.value("body").toString().contains(QStringLiteral("<id>%1</id>").arg(QString::fromLatin1(seconds)));
            });
            QVERIFY2(request != resent.cend(), seconds.constData());
            QCOMPARE(request->value("headers").toObject().value("X-Diagnostic-Report-Created").toString().toLatin1(), httpDate);
        }
        QVERIFY(queuedRows().isEmpty());
    }

    // Every kind of request the queue resends meets every answer a resend can get, from the
    // stand-in service: each attempt reaches the service as one POST, only a delivery
    // empties the queue, a refusal is held with the service's words until the user decides,
    // a refusal of the credentials waits for the password, and whatever else stays queued
    // for the next pass, which delivers it once the service accepts it.
    void resendOutcomes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("outcome");
        for (int kind = 0; kind < int(std::size(QueuedKinds)); ++kind) {
            for (int outcome = 0; outcome < int(std::size(ResendOutcomes)); ++outcome) {
                const auto name = QString::asprintf("%s, %s", QueuedKinds[kind].name, ResendOutcomes[outcome].name);
                QTest::newRow(qPrintable(name)) << kind << outcome;
                m_outcomeRowsDeclared.insert(name);
            }
        }
    }

    void resendOutcomes()
    {
        QFETCH(int, kind);
        QFETCH(int, outcome);
        const auto &queued = QueuedKinds[kind];
        const auto &answer = ResendOutcomes[outcome];
        m_outcomeRowsDrawn.insert(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(ValkornMobile::WebRequest::named(QLatin1String{queued.name}),
                 "the queue no longer declares this kind of resend");
        clearQueue(); // what an earlier failed row left

        const auto timeout = Request::transferTimeout();
        const auto restore = qScopeGuard([this, timeout] {
            Request::setTransferTimeout(timeout);
            m_service.command({{"cmd", "clear-rules"}});
            m_service.command({{"cmd", "open"}});
            m_service.sync();
        });
        const auto path = QString::fromLatin1(queued.path);
        switch (answer.peer) {
        case Peer::Serve:
            break;
        case Peer::Answer:
            m_service.command(rule(path, answer.status, QString::fromLatin1(answer.body), 1000));
            break;
        case Peer::Drop:
            m_service.command({{"cmd", "rule"}, {"path", path}, {"drop", true}});
            break;
        case Peer::Stall:
            Request::setTransferTimeout(std::chrono::milliseconds{1500});
            m_service.command({{"cmd", "rule"}, {"path", path}, {"stall", true}});
            break;
        case Peer::Closed:
            m_service.command({{"cmd", "close"}});
            QVERIFY(!m_service.waitFor(QStringLiteral("closed")).isEmpty());
            // A connection kept open from an earlier request would still reach the service.
            m_manager->clearConnectionCache();
            break;
        }
        QVERIFY(m_service.sync());
        m_service.clearEvents();

        QVERIFY(Request::queueFailedRequest(QString::fromLatin1(queued.service), QDateTime::currentDateTimeUtc(),
                                            queued.body));
        QSignalSpy refused{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestRefused};
        QSignalSpy waiting{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestsWaitForPassword};
        runPass();
        QVERIFY(m_service.sync());

        const auto posts = postsTo(path);
        QVERIFY2(posts == (answer.peer == Peer::Closed ? 0 : 1),
                 qPrintable(QStringLiteral("the service received %1 POSTs of one attempt").arg(posts)));
        const auto rows = queuedRows();
        if (answer.verdict == Verdict::Delivered) {
            QVERIFY2(rows.isEmpty(), "a delivered request stayed queued");
            QVERIFY(refused.isEmpty());
            return;
        }
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().second.contains(queued.body), rows.first().second.constData());

        const auto held = Request::refusedRequests();
        if (answer.verdict == Verdict::Refused) {
            QCOMPARE(refused.size(), 1);
            const auto told = refused.first().first().value<Request::RefusedRequest>();
            QCOMPARE(told.status, answer.status);
            QVERIFY2(told.answer.contains(QLatin1String("values out of range")), qPrintable(told.answer));
            QVERIFY2(told.description.contains(QLatin1String("4711")), qPrintable(told.description));
            QCOMPARE(held.size(), 1);
            QCOMPARE(held.first().id, told.id);
            QVERIFY(waiting.isEmpty());

            // Held: the next pass leaves it, and told again it is not.
            m_service.clearEvents();
            runPass();
            QVERIFY(m_service.sync());
            QCOMPARE(postsTo(path), 0);
            QCOMPARE(refused.size(), 1);
            // The user drops it, having seen it.
            QVERIFY(Request::dropRefusedRequest(told.id));
            QVERIFY(queuedRows().isEmpty());
            QVERIFY(Request::refusedRequests().isEmpty());
            return;
        }
        QVERIFY2(refused.isEmpty(), "a request the service did not refuse was told as refused");
        QVERIFY(held.isEmpty());
        QCOMPARE(attemptsOf(QString::fromLatin1(queued.service)), 1);
        if (answer.verdict == Verdict::WaitsForPassword)
            QCOMPARE(waiting.size(), 1);
        else
            QVERIFY(waiting.isEmpty());

        // Once the service takes it, the next pass delivers it.
        m_service.command({{"cmd", "clear-rules"}});
        m_service.command({{"cmd", "open"}});
        QVERIFY(m_service.sync());
        Request::setTransferTimeout(timeout);
        m_service.clearEvents();
        runPass();
        QVERIFY(m_service.sync());
        QCOMPARE(postsTo(path), 1);
        QVERIFY(queuedRows().isEmpty());
    }

    // A user who looked at a refused request sends it again: it goes at once, and is
    // delivered when the service now accepts it.
    void refusedRequestSentAgain()
    {
        m_service.command(rule(QStringLiteral("/rest/diagnostic"), 409, QStringLiteral("conflict"), 1));
        QVERIFY(m_service.sync());
        QVERIFY(Request::queueFailedRequest(QStringLiteral("diagnostic"), QDateTime::currentDateTimeUtc(),
                                            "<diagnosticRequest/>"));
        QSignalSpy refused{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestRefused};
        runPass();
        QCOMPARE(refused.size(), 1);
        const auto passes = queuePassesEnded();
        m_service.clearEvents();
        QVERIFY(Request::resendRefusedRequest(refused.first().first().value<Request::RefusedRequest>().id));
        QTRY_VERIFY_WITH_TIMEOUT(queuePassesEnded() > passes && queuedRows().isEmpty(), 15000);
        QCOMPARE(postsTo(QStringLiteral("/rest/diagnostic")), 1);
        QVERIFY(Request::refusedRequests().isEmpty());
    }

    void exhaustedRowsAreGivenUp_data()
    {
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("attempts");

        QTest::newRow("older than a month") << 31 << 0;
        QTest::newRow("too many attempts") << 0 << 1000;
    }

    void exhaustedRowsAreGivenUp()
    {
        QFETCH(int, ageDays);
        QFETCH(int, attempts);

        QVERIFY(Request::queueFailedRequest(QStringLiteral("exhausted"), QDateTime::currentDateTimeUtc(), "<exhaustedRequest/>"));
        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QSqlQuery update{database};
        QVERIFY(update.prepare(QStringLiteral("UPDATE PendingRequestAttempt SET attempts = ?, queued = ?")));
        update.addBindValue(attempts);
        update.addBindValue(QDateTime::currentDateTimeUtc().addDays(-ageDays));
        QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
        QSignalSpy refused{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestRefused};
        runPass();
        QVERIFY(resentRequests().isEmpty());
        // Not dropped unsaid: held until the user decides.
        QCOMPARE(refused.size(), 1);
        QCOMPARE(queuedServices(), QStringList{QStringLiteral("exhausted")});
        QVERIFY(Request::dropRefusedRequest(refused.first().first().value<Request::RefusedRequest>().id));
        QVERIFY(queuedServices().isEmpty());
    }

    void fullQueueDropsTheOldest()
    {
        constexpr int Limit = 200;
        for (int i = 0; i <= Limit; ++i) {
            QVERIFY(Request::queueFailedRequest(QStringLiteral("row%1").arg(i), QDateTime::currentDateTimeUtc(),
                                                "<rowRequest/>"));
        }
        const auto services = queuedServices();
        QCOMPARE(services.size(), Limit);
        QCOMPARE(services.first(), QStringLiteral("row1"));
        QCOMPARE(services.last(), QStringLiteral("row%1").arg(Limit));

        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QSqlQuery clear{QStringLiteral("DELETE FROM PendingRequest"), database};
        QVERIFY(queuedRows().isEmpty());
    }

    // A reply larger than any answer of the service is cut off, not read into memory.
    void oversizedReplyIsCutOff()
    {
        const auto padding = QString(17 * 1024 * 1024, QLatin1Char(' '));
        m_service.command(rule(QStringLiteral("/rest/large"), 200,
                               QStringLiteral("<largeResponse><resultState>ok</resultState>%1</largeResponse>").arg(padding)));
        QVERIFY(m_service.sync());
        const auto outcome = run(new ReportRequest{QStringLiteral("large")});
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.code, Request::NetworkError);
    }

    void apiRowIsResentAsJsonOnlyForItsCustomer()
    {
        const auto profile = ProfileService::get();
        QVERIFY(Request::queueFailedRequest(QStringLiteral("/api/Parameter/"), QDateTime::currentDateTimeUtc(),
                                            "{\"customer\": 1001}"));
        signIn(QStringLiteral("2002"), QStringLiteral("Staff%2"));
        QVERIFY(Request::queueFailedRequest(QStringLiteral("/api/Parameter/"), QDateTime::currentDateTimeUtc(),
                                            "{\"customer\": 2002}"));
        signIn(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
        runPass();

        const auto resent = resentRequests();
        QCOMPARE(resent.size(), 1);
        const auto request = resent.first();
        const auto headers = request.value("headers").toObject();
        QCOMPARE(request.value("path").toString(), QStringLiteral("/api/Parameter/"));
        QCOMPARE(request.value("body").toString(), QStringLiteral("{\"customer\": 1001}"));
        QCOMPARE(headers.value("Authorization").toString().toLatin1(),
                 "Basic " + shellBasicCredential(profile->customerId(), profile->password()));
        QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("application/json"));
        QVERIFY(!headers.contains("X-Diagnostic-Report-Created"));
        const auto rows = queuedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().second, QByteArray{"{\"customer\": 2002}"});

        signIn(QStringLiteral("2002"), QStringLiteral("Staff%2"));
        runPass();
        QVERIFY(queuedRows().isEmpty());
        signIn(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
    }

    // Without a customer id (the anonymous sign-in) the web service could only refuse a JSON
    // row: it stays, unsent and not counted against a password, until a customer signs in.
    void apiRowWaitsForACustomer()
    {
        signIn(QString{}, QString{});
        QVERIFY(Request::queueFailedRequest(QStringLiteral("/api/Parameter/"), QDateTime::currentDateTimeUtc(),
                                            "{\"customer\": \"none\"}"));
        QSignalSpy waiting{PostponedRequestEvents::instance(), &PostponedRequestEvents::requestsWaitForPassword};
        runPass();
        QVERIFY(resentRequests().isEmpty());
        QCOMPARE(queuedServices(), QStringList{QStringLiteral("/api/Parameter/")});
        QVERIFY(waiting.isEmpty());

        QSqlQuery clear{QStringLiteral("DELETE FROM PendingRequest"),
                        Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate)};
        QVERIFY(queuedRows().isEmpty());
        signIn(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
    }

    void rowsOfOlderBuildsKeepTheirOwnCredentials()
    {
        // Rows written before the queue kept each request's origin.
        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::CreateIfNeeded);
        QVERIFY(database.isOpen());
        QSqlQuery insert{database};
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO PendingRequest(service, timestamp, data) VALUES(?, ?, ?)")));
        for (const auto &[service, data] : {std::pair{"diagnostic", QByteArray{"<diagnosticRequest><user><customerId>2002"
                                                                                "</customerId><password>Staff%2</password>"
                                                                                "</user></diagnosticRequest>"}},
                                            std::pair{"/api/Parameter/", QByteArray{"{\"customer\": \"unknown\"}"}}}) {
            insert.addBindValue(QString::fromLatin1(service));
            insert.addBindValue(QDateTime::currentDateTimeUtc());
            insert.addBindValue(data);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        runPass();

        const auto resent = resentRequests();
        QCOMPARE(resent.size(), 1);
        QVERIFY(resent.first().value("body").toString().contains(QStringLiteral("<password>Staff%2</password>")));
        QCOMPARE(queuedServices(), QStringList{QStringLiteral("/api/Parameter/")});

        QSqlQuery clear{QStringLiteral("DELETE FROM PendingRequest"), database};
        QVERIFY(queuedRows().isEmpty());
    }

    void failingBodyQueuesNothing()
    {
        ReportRequest request{QStringLiteral("diagnostic"), Request::NoDiagnostics};
        QSignalSpy errors{&request, &Request::errorOccured};
        QVERIFY(!request.retryLater());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(request.errorString(), QStringLiteral("Request creation failed"));
        QVERIFY(!request.isRunning());
        QVERIFY(queuedRows().isEmpty());
    }

    // A queued request names its user and vehicle: a pass leaves it where it is until the
    // privacy statement is accepted (a queue kept from an earlier installation), then sends it.
    void queuedRequestWaitsForThePrivacyStatement()
    {
        const auto profile = ProfileService::get();
        profile->reset();
        const auto restore = qScopeGuard([this, profile] {
            profile->acceptPrivacyStatement();
            signIn(QStringLiteral("1001"), QStringLiteral("Geheim!1"));
        });
        QVERIFY(Request::queueFailedRequest(QStringLiteral("diagnostic"), QDateTime::currentDateTimeUtc(),
                                            "<diagnosticRequest><id>held</id></diagnosticRequest>"));
        const auto passes = queuePassesEnded();
        const auto platform = ValkornMobile::PlatformService::get();
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Offline));
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->networkAccessible(), QNetworkAccessManager::NotAccessible, 5000);
        platform->setOnlineStatus(std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->networkAccessible(), QNetworkAccessManager::Accessible, 5000);
        QT_WARNING_POP

        // A request that may go, sent meanwhile, goes to its end; the queued one stays.
        QCOMPARE(run(configurationUpdate()).code, Request::NoError);
        QVERIFY(m_service.sync());
        const auto sentReports = [this] {
            const auto resent = resentRequests();
            return std::count_if(resent.cbegin(), resent.cend(), [](const QJsonObject &request) {
                return request.value("path").toString() == QLatin1String("/rest/diagnostic");
            });
        };
        QCOMPARE(sentReports(), 0);
        QCOMPARE(queuePassesEnded(), passes);
        QCOMPARE(queuedServices(), QStringList{QStringLiteral("diagnostic")});

        profile->acceptPrivacyStatement();
        QTRY_VERIFY_WITH_TIMEOUT(queuePassesEnded() > passes, 15000);
        QVERIFY(m_service.sync());
        QCOMPARE(sentReports(), 1);
        QVERIFY(queuedRows().isEmpty());
    }

    // A request released while a pass is under way goes in a pass right after it, not at the
    // next wake-up of the queue minutes later: the pass had read its rows before.
    void requestReleasedDuringAPassGoesRightAfterIt()
    {
        const auto sent = [this](const char *path) {
            const auto requests = resentRequests();
            return std::any_of(requests.cbegin(), requests.cend(), [path](const QJsonObject &request) {
                return request.value("path").toString() == QLatin1String{path};
            });
        };
        m_service.command({{"cmd", "rule"}, {"path", "/rest/slow"}, {"stall", true}});
        QVERIFY(m_service.sync());
        QVERIFY(Request::queueFailedRequest(QStringLiteral("slow"), QDateTime::currentDateTimeUtc(), "<slowRequest/>"));
        QVERIFY(Request::queueHeldRequest(QStringLiteral("change-1"), QStringLiteral("held"), QDateTime::currentDateTimeUtc(),
                                          "<heldRequest/>"));
        Request::sendPostponedRequestsSoon();
        QTRY_VERIFY_WITH_TIMEOUT(sent("/rest/slow"), 15000);
        QVERIFY(Request::releaseHeldRequests(QStringLiteral("change-1")));
        m_service.command({{"cmd", "clear-rules"}});
        QVERIFY(m_service.sync());
        QTRY_VERIFY_WITH_TIMEOUT(sent("/rest/held"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!queuedServices().contains(QStringLiteral("held")), 15000);
        runPass();
        QVERIFY(queuedRows().isEmpty());
    }

    void cleanupTestCase()
    {
        m_service.stop();
        const auto missed = QStringList{(m_outcomeRowsDeclared - m_outcomeRowsDrawn).values()};
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("resend outcomes never drawn: ") + missed.join(QStringLiteral("; "))));
    }

private:
    // What the queue sent: the profile also signs in whenever the network comes back.
    QList<QJsonObject> resentRequests()
    {
        auto requests = m_service.requests();
        requests.erase(std::remove_if(requests.begin(), requests.end(),
                                      [](const QJsonObject &request) {
                                          return request.value("path").toString() == QLatin1String("/rest/activation");
                                      }),
                       requests.end());
        return requests;
    }

    static void clearQueue()
    {
        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate);
        for (const auto table : {"PendingRequest", "PendingRequestOrigin", "PendingRequestAttempt", "PendingRequestHold",
                                 "PendingRequestRefusal"})
            QSqlQuery{QStringLiteral("DELETE FROM %1").arg(QLatin1String{table}), database};
    }

    int postsTo(const QString &path)
    {
        const auto requests = m_service.requests();
        return int(std::count_if(requests.cbegin(), requests.cend(), [&path](const QJsonObject &request) {
            return request.value("method").toString() == QLatin1String("POST") && request.value("path").toString() == path;
        }));
    }

    static int attemptsOf(const QString &service)
    {
        auto database = Request::postponedRequestDatabase(QStringLiteral("test.reader"), queueFile(),
                                                          ValkornMobile::DatabaseOpenMode::DoNotCreate);
        QSqlQuery query{database};
        query.prepare(QStringLiteral("SELECT attempts FROM PendingRequestAttempt JOIN PendingRequest "
                                     "ON PendingRequest.rowId = PendingRequestAttempt.request WHERE service = ?"));
        query.addBindValue(service);
        return query.exec() && query.next() ? query.value(0).toInt() : 0;
    }

    void signIn(const QString &customerId, const QString &password)
    {
        ProfileService::get()->setCustomerId(customerId);
        ProfileService::get()->setPassword(password);
    }

    void runPass()
    {
        delete new ReportRequest{QStringLiteral("diagnostic")}; // makes sure the processor runs
        runQueuePass(m_manager, 15000);
    }

    WebServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
    QSet<QString> m_outcomeRowsDeclared;
    QSet<QString> m_outcomeRowsDrawn;
};

QTEST_GUILESS_MAIN(TestPendingRequests)

#include "tst_pendingrequests.moc"
