// The network service: cache-preferring managers, the offline mode and privacy tracking;
// and how a failed request is told by its cause.
#include "developerservice.h"
#include "failingserver.h"
#include "globalaccessors.h"
#include "metaenum.h"
#include "networkaccessibility.h"
#include "networkservice.h"
#include "platformservice.h"
#include "replysizelimit.h"
#include "requestfailure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace ValkornMobile;

namespace {

// How long an answer of a loopback server may take: only a fault reaches it, a loaded machine
// does not.
constexpr int AnswerMs = 30000;

// A loopback HTTP server that answers every GET with a cacheable body naming the path, or
// fails it with `failWith`.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    HttpServer()
    {
        // No port is given to listen, so the system picks a free one and servers of different
        // tests do not collide. url() asks for the port chosen.
        connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString &path) const
    {
        return QUrl{QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path)};
    }

    // Counts requests whose header arrived completely. Tests compare it to tell an answer of the
    // server from one out of the cache.
    int requests = 0;
    // An HTTP status to fail with; zero means a normal 200 answer. It is read for each request, so
    // a test can change it in between.
    int failWith = 0;

private:
    void accept()
    {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied.
        while (const auto socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    }

    void answer(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so bytes are gathered by socket until the blank line
        // that ends the header. A GET has no body to wait for.
        m_pending[socket] += socket->readAll();
        const auto request = m_pending[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        // The connection stays open after the answer, and a further request on it has to start
        // from an empty buffer.
        m_pending.remove(socket);
        ++requests;
        // The second word of the request line: "GET /other HTTP/1.1" gives "/other".
        const auto path = request.split(' ').value(1);
        const QByteArray body = failWith != 0 ? QByteArray{"failed"} : "answer for " + path;
        const auto status = failWith != 0 ? QByteArray::number(failWith) + " Failed" : QByteArray{"200 OK"};
        // A failure carries the same max-age as a good answer, so keeping it out of the cache is
        // up to the client. Content-Length marks the end of the body, as the connection is not
        // closed.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nCache-Control: max-age=3600\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// Reports one fixed state, so the tests do not depend on the network of the machine. To change the
// state a test installs a new object.
class FixedOnlineStatus : public OnlineStatus
{
public:
    explicit FixedOnlineStatus(State state)
        : m_state{state}
    {}
    State state() override { return m_state; }

private:
    State m_state;
};

// What is left of a reply after fetch has deleted it. cacheLoadControl comes from the request as
// the manager sent it, which may differ from what the caller asked for.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    bool fromCache = false;
    QVariant cacheLoadControl;
};

// Sends a GET and blocks in a nested event loop until it has finished, which also lets the
// loopback server in the same thread answer. If nothing comes within AnswerMs, the result is a
// TimeoutError without a body.
Answer fetch(QNetworkAccessManager *manager, QNetworkRequest request)
{
    const std::unique_ptr<QNetworkReply> reply{manager->get(request)};
    QSignalSpy finished{reply.get(), &QNetworkReply::finished};
    // A reply may be finished before the spy is connected; waiting for its signal would then run
    // into the full time limit.
    if (!reply->isFinished() && !finished.wait(AnswerMs))
        return {QNetworkReply::TimeoutError, {}, false, {}};
    return {reply->error(), reply->readAll(), reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool(),
            reply->request().attribute(QNetworkRequest::CacheLoadControlAttribute)};
}

enum class Target { Server, TlsServer, RefusingPort, UnresolvableName };

// How the request of a failure case is made to fail besides the server's behaviour.
enum Twist { Plain = 0, ProfileSigned = 1, SizeLimited = 2, ManagerOffline = 4, AbortedByUs = 8 };

} // namespace

class NetworkServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("QT_QTESTLIB_RUNNING"); // untracking an unknown task fails a soft assertion on purpose
        // Set before the manager is created, so that the tests start out online whatever the
        // machine's real state is.
        PlatformService::get()->setOnlineStatus(std::make_unique<FixedOnlineStatus>(OnlineStatus::State::Online));
        // The application is the parent and deletes the manager; m_manager merely points to it.
        m_manager = NetworkService::get()->networkAccessManagerFactory()->create(QCoreApplication::instance());
        Detail::setGlobalNetworkAccessManager(m_manager);
        QVERIFY(m_manager->cache());
    }

    void offlineAnswersFromTheDiskCache()
    {
        HttpServer server;
        const auto online = fetch(m_manager, QNetworkRequest{server.url("/catalogue")});
        QCOMPARE(online.error, QNetworkReply::NoError);
        QCOMPARE(online.body, QByteArray{"answer for /catalogue"});
        QVERIFY(!online.fromCache);
        QCOMPARE(server.requests, 1);
        QVERIFY(QDir{PlatformService::cacheLocation().filePath("network")}.exists());

        // Nothing from here to the end of offline mode may reach the server, so its count stays at
        // 1: the stored address is answered from disk, the other one fails.
        DeveloperService::get()->setOfflineModeEnabled(true);
        const auto cached = fetch(m_manager, QNetworkRequest{server.url("/catalogue")});
        QCOMPARE(cached.error, QNetworkReply::NoError);
        QCOMPARE(cached.body, QByteArray{"answer for /catalogue"});
        QVERIFY(cached.fromCache);

        const auto uncached = fetch(m_manager, QNetworkRequest{server.url("/other")});
        QVERIFY2(uncached.error != QNetworkReply::NoError, "an uncached address must fail while offline");
        QCOMPARE(server.requests, 1);

        DeveloperService::get()->setOfflineModeEnabled(false);
        QCOMPARE(fetch(m_manager, QNetworkRequest{server.url("/other")}).body, QByteArray{"answer for /other"});
        QCOMPARE(server.requests, 2);
    }

    void cacheRuleFollowsTheOnlineState_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QVariant>("asked");
        QTest::addColumn<int>("sent");
        // Online, the manager adds PreferNetwork where the caller set no rule and leaves a
        // caller's own rule alone. Offline, AlwaysCache replaces even AlwaysNetwork.
        QTest::newRow("online, no rule") << false << QVariant{} << int(QNetworkRequest::PreferNetwork);
        QTest::newRow("online, caller's rule") << false << QVariant{QNetworkRequest::AlwaysNetwork} << int(QNetworkRequest::AlwaysNetwork);
        QTest::newRow("offline, no rule") << true << QVariant{} << int(QNetworkRequest::AlwaysCache);
        QTest::newRow("offline, caller's rule") << true << QVariant{QNetworkRequest::AlwaysNetwork} << int(QNetworkRequest::AlwaysCache);
    }

    void cacheRuleFollowsTheOnlineState()
    {
        QFETCH(bool, offline);
        QFETCH(QVariant, asked);
        QFETCH(int, sent);

        HttpServer server;
        QNetworkRequest request{server.url("/rule")};
        // For the rows without a rule the attribute stays unset, as a caller who gives none would
        // leave it.
        if (asked.isValid())
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, asked);
        DeveloperService::get()->setOfflineModeEnabled(offline);
        const auto answer = fetch(m_manager, request);
        // Switched back before the comparison, because a failing QCOMPARE returns at once and
        // would leave the following tests offline. Whether the request itself succeeded does not
        // matter here.
        DeveloperService::get()->setOfflineModeEnabled(false);
        QCOMPARE(answer.cacheLoadControl.toInt(), sent);
    }

    // A copy the cache keeps of an address (from a run before) never stands in for the
    // server's failure of the program's own request, nor lends it its status.
    void failureIsNeverTheCachedAnswer()
    {
        HttpServer server;
        const auto url = server.url("/history");
        // This unmarked request leaves a fresh copy of the address in the cache, valid for an
        // hour, before the server begins to fail.
        QCOMPARE(fetch(m_manager, QNetworkRequest{url}).body, QByteArray{"answer for /history"});
        server.failWith = 500;

        // Static, so the kind is declared once and the reference stays usable.
        static const auto &kind = WebRequest::declare({"history of the test", "Test", "It failed."});
        QNetworkRequest request{url};
        kind.mark(request);
        const std::unique_ptr<QNetworkReply> reply{m_manager->get(request)};
        QSignalSpy finished{reply.get(), &QNetworkReply::finished};
        QVERIFY(reply->isFinished() || finished.wait(AnswerMs));
        // The second request did reach the server, although the stored copy had not expired.
        QCOMPARE(server.requests, 2);
        const auto failure = RequestFailure::of(reply.get());
        QVERIFY2(failure.cause() == RequestFailure::ServiceFailed, qPrintable(failure.logText()));
        QCOMPARE(failure.httpStatus(), 500);
        QCOMPARE(reply->readAll(), QByteArray{"failed"});
        // Nor is its answer kept for a later one.
        server.failWith = 0;
        QCOMPARE(fetch(m_manager, request).body, QByteArray{"answer for /history"});
        QCOMPARE(server.requests, 3);
        DeveloperService::get()->setOfflineModeEnabled(true);
        // Resets the mode even if the check below fails and returns early. That check shows that a
        // marked request gets an error offline, not the good answer received just before.
        const auto offline = qScopeGuard([] { DeveloperService::get()->setOfflineModeEnabled(false); });
        QVERIFY(fetch(m_manager, request).error != QNetworkReply::NoError);
    }

    void systemOfflineStateMakesEveryManagerUseTheCache()
    {
        // A manager without a parent belongs to the caller. It is a second one, made by the same
        // factory, to show that the state reaches more than the global manager.
        const std::unique_ptr<QNetworkAccessManager> engineManager{
            NetworkService::get()->networkAccessManagerFactory()->create(nullptr)};
        PlatformService::get()->setOnlineStatus(std::make_unique<FixedOnlineStatus>(OnlineStatus::State::Offline));
        // The new state may be taken over with a delay, so the request has to wait for it.
        QTRY_COMPARE_WITH_TIMEOUT(PlatformService::lastOnlineState(), OnlineStatus::State::Offline, 3000);

        HttpServer server;
        const auto answer = fetch(engineManager.get(), QNetworkRequest{server.url("/engine")});
        QCOMPARE(answer.cacheLoadControl.toInt(), int(QNetworkRequest::AlwaysCache));
        QCOMPARE(server.requests, 0);

        PlatformService::get()->setOnlineStatus(std::make_unique<FixedOnlineStatus>(OnlineStatus::State::Online));
        QTRY_COMPARE_WITH_TIMEOUT(PlatformService::lastOnlineState(), OnlineStatus::State::Online, 3000);
        // Retried with a new request each time, since the manager may learn of the restored
        // connection a little later.
        QTRY_VERIFY(fetch(engineManager.get(), QNetworkRequest{server.url("/engine")}).error == QNetworkReply::NoError);
    }

    void failuresAreToldByTheirCause_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("twists");
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("noAnswer");
        QTest::addColumn<QString>("advice");

        using F = RequestFailure;
        // Enumerations go into the table as int, which Qt Test can store without registering the
        // types; the test casts them back.
        const auto row = [](const char *name, Target target, FailingServer::Behaviour behaviour, int status, int twists,
                            F::Cause cause, bool noAnswer, const char *advice) {
            QTest::newRow(name) << int(target) << int(behaviour) << status << twists << int(cause) << noAnswer
                                << QString::fromLatin1(advice);
        };
        // The first two rows do not address the server, so their behaviour and status have no
        // effect.
        row("refused port", Target::RefusingPort, {}, 0, Plain, F::ConnectionRefused, true, "refused the connection");
        row("unresolvable name", Target::UnresolvableName, {}, 0, Plain, F::HostNotFound, true, "was not found");
        row("silent server", Target::Server, FailingServer::StaySilent, 0, Plain, F::TimedOut, true, "did not answer in time");
        row("answer broken off", Target::Server, FailingServer::BreakOff, 0, Plain, F::ConnectionLost, true, "broke off");
        // The 200 is not seen by the client, because the connection already fails at the
        // certificate.
        row("untrusted certificate", Target::TlsServer, FailingServer::AnswerStatus, 200, Plain, F::SecureConnectionFailed,
            true, "(The certificate is self-signed, and untrusted)");
        // The same status leads to different advice: with the profile's credentials the user can
        // correct them, without them the text says that the program has no sign-in to offer.
        row("401 to the profile's credentials", Target::Server, FailingServer::AnswerStatus, 401, ProfileSigned,
            F::SignInRefused, false, "customer id and password");
        row("401 to a request without credentials", Target::Server, FailingServer::AnswerStatus, 401, Plain,
            F::SignInRefused, false, "asks for a sign-in the program does not have");
        row("403 to the profile's credentials", Target::Server, FailingServer::AnswerStatus, 403, ProfileSigned,
            F::PermissionDenied, false, "Your profile is not permitted");
        row("403 to a request without credentials", Target::Server, FailingServer::AnswerStatus, 403, Plain,
            F::PermissionDenied, false, "refused access");
        row("404", Target::Server, FailingServer::AnswerStatus, 404, Plain, F::NotFound, false, "(HTTP 404)");
        row("418", Target::Server, FailingServer::AnswerStatus, 418, Plain, F::Refused, false, "(HTTP 418)");
        row("500", Target::Server, FailingServer::AnswerStatus, 500, Plain, F::ServiceFailed, false, "(HTTP 500)");
        // An HTTP answer did arrive, yet noAnswer is true: a 503 is taken as a gateway speaking
        // for a service it cannot reach. A 500 counts as an answer of the service.
        row("503 from a gateway", Target::Server, FailingServer::AnswerStatus, 503, Plain, F::ServiceUnavailable, true,
            "cannot be reached at the moment (HTTP 503)");
        row("answer past the size limit", Target::Server, FailingServer::AnswerStatus, 200, SizeLimited, F::AnswerTooLarge,
            false, "is larger than 10 bytes and was not read");
        row("computer offline", Target::Server, FailingServer::AnswerStatus, 200, ManagerOffline, F::Offline, true,
            "not connected to a network");
        row("given up by the program", Target::Server, FailingServer::StaySilent, 0, AbortedByUs, F::Cancelled, false,
            "was cancelled");
    }

    void failuresAreToldByTheirCause()
    {
        QFETCH(int, target);
        QFETCH(int, behaviour);
        QFETCH(int, status);
        QFETCH(int, twists);
        QFETCH(int, cause);
        QFETCH(bool, noAnswer);
        QFETCH(QString, advice);

        FailingServer server;
        if (Target(target) == Target::TlsServer) {
            QVERIFY(server.useTls(QStringLiteral(VALKORN_LOOPBACK_CERTIFICATE), QStringLiteral(VALKORN_LOOPBACK_KEY)));
        }
        // The behaviour is set before the request goes out, and TLS is switched on before url() is
        // asked.
        server.fail(FailingServer::Behaviour(behaviour), status);
        const auto url = Target(target) == Target::RefusingPort       ? refusingUrl()
                         : Target(target) == Target::UnresolvableName ? unresolvableUrl()
                                                                      : server.url(QStringLiteral("/archive"));

        // The framework's manager, as every request of the program has it; offline it answers
        // from its cache alone.
        const auto manager = m_manager;
        DeveloperService::get()->setOfflineModeEnabled(twists & ManagerOffline);
        const auto online = qScopeGuard([] { DeveloperService::get()->setOfflineModeEnabled(false); });
        QNetworkRequest request{url};
        // A short limit only where the server is made silent: elsewhere the answer comes,
        // and a loaded machine must not turn a 401 into a time-out.
        if (FailingServer::Behaviour(behaviour) == FailingServer::StaySilent && !(twists & AbortedByUs))
            request.setTransferTimeout(300);
        else if (!(twists & AbortedByUs))
            request.setTransferTimeout(30000);
        const std::unique_ptr<QNetworkReply> reply{manager->get(request)};
        // Attached before control returns to the event loop, so no part of the answer can pass
        // unmeasured.
        if (twists & SizeLimited)
            limitReplySize(reply.get(), 10);
        // The reply is the timer's context, so the abort is dropped if the reply is deleted first.
        // This case has no transfer timeout, which keeps a time-out from being reported in place
        // of the cancellation.
        if (twists & AbortedByUs)
            QTimer::singleShot(200, reply.get(), &QNetworkReply::abort);
        QSignalSpy finished{reply.get(), &QNetworkReply::finished};
        QVERIFY(reply->isFinished() || finished.wait(AnswerMs));

        // The reply does not tell whose credentials were sent, so the caller passes it on.
        const auto credentials = twists & ProfileSigned ? RequestFailure::ProfileCredentials : RequestFailure::NoCredentials;
        const auto failure = RequestFailure::of(reply.get(), credentials);
        QVERIFY2(failure.cause() == cause, qPrintable(failure.logText()));
        QCOMPARE(failure.noAnswer(), noAnswer);
        const auto text = failure.text();
        QVERIFY2(text.contains(advice), qPrintable(text));
        // The user can tell which server failed, unless the computer itself is offline or
        // the refusal is the user's own.
        if (!(twists & (ManagerOffline | ProfileSigned)))
            QVERIFY2(text.contains(url.host()), qPrintable(text));
        // The log text begins with the key of the cause, for example "TimedOut".
        QVERIFY2(failure.logText().startsWith(QString::fromLatin1(valueToText(RequestFailure::Cause(cause)))),
                 qPrintable(failure.logText()));
    }

    void privacyTasksAreTracked()
    {
        const auto service = NetworkService::get();
        QSignalSpy running{service, &NetworkService::privacyTasksRunningChanged};
        QObject first;
        // On the heap, so that it can be destroyed in the middle of the test while it is still
        // tracked.
        auto second = std::make_unique<QObject>();

        service->startPrivacyTracking(&first);
        service->startPrivacyTracking(second.get());
        QVERIFY(service->privacyTasksRunning());

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression{"^untracking privacy task: <destroyed>\\(0x[0-9a-f]+\\)$"});
        // A destroyed object is untracked without a call to stop. The first one is still tracked,
        // so the count of signals stays at 1: a change is announced when the first task starts and
        // when the last one ends.
        second.reset();
        QCOMPARE(running.size(), 1);
        service->stopPrivacyTracking(&first);
        QCOMPARE(running.size(), 2);
        QCOMPARE(running.at(0).at(0).toBool(), true);
        QCOMPARE(running.at(1).at(0).toBool(), false);

        // Stopping an object that is no longer tracked logs a failed check but goes on, and no
        // further signal is sent.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{"it != end\\(m_privacyTasks\\)"});
        service->stopPrivacyTracking(&first);
        QCOMPARE(running.size(), 2);
    }

private:
    QNetworkAccessManager *m_manager = nullptr;
};

QTEST_MAIN(NetworkServiceTest)
#include "tst_networkservice.moc"
