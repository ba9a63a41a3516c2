// The sign-in to the identity platform end to end: the program's flows against a loopback
// identity platform and Graph, the system browser played headlessly, the token in a real
// secret service, authorised requests, and blob signatures by user delegation checked by
// an independent blob-service stand-in.
#include "authenticationservice.h"
#include "blobstorage.h"
#include "browserinterface.h"
#include "browserinterfaceservice.h"
#include "httpsupport.h"
#include "initialization.h"
#include "support/headlessbrowser.h"
#include "support/identitypeer.h"
#include "support/loopbackserver.h"
#include "support/messagecapture.h"
#include "support/processes.h"
#include "support/secretservice.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

#include <memory>
#include <optional>

using namespace ValkornCloud;
using namespace ValkornCloud::Azure;

using Result = AuthenticationService::CallbackResult;
using Scope = AuthenticationScope;

namespace {

// In milliseconds, the limit of each wait. The waits end as soon as their condition holds, so a
// generous value costs time just when something fails.
constexpr int Timeout = 20000;
// The tenant becomes a segment of the authorisation path and, after an "@", the login hint as long
// as no user is known.
const auto Tenant = QStringLiteral("contoso.example");
const auto DisplayName = QStringLiteral("Dana Example");
// The Graph handler returns this address for the user. After a sign-out it is kept as the recent
// user name and becomes the login hint of the next sign-in.
const auto Mail = QStringLiteral("dana@contoso.example");

// A service of its own for each test; the process-wide one serves the blob signatures.
class TestService : public AuthenticationService
{
public:
    TestService()
        : AuthenticationService{nullptr}
    {}
};

QString scopeName(Scope::Identifier identifier)
{
    return Scope{identifier}.name();
}

// Lists the scope parameter of each authorisation in the order received, decoded because scope
// names are addresses with colons and slashes. Tests compare the list to see which flows ran and
// in which order.
QStringList requestedScopes(const QList<QUrlQuery> &authorizations)
{
    QStringList scopes;
    for (const auto &query : authorizations)
        scopes.append(query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded));
    return scopes;
}

// Cuts the prefix off by its length without comparing it, so it suits requests known to carry a
// bearer token. A header shorter than the prefix gives an empty result.
QByteArray bearer(const LoopbackServer::Request &request)
{
    return request.header("Authorization").mid(static_cast<int>(qstrlen("Bearer ")));
}

// A peer program that prints "READY <port>" when it serves, then one JSON object a line.
class PeerProcess
{
public:
    // A failed check leaves a test function early; stopping the process here ends the peer on that
    // path too.
    ~PeerProcess() { stopProcess(m_process); }

    // Returns the port from the READY line, or 0 when the process ends or stays silent for the
    // length of Timeout. Lines before READY are dropped; what follows is left for printed().
    quint16 start(const QStringList &arguments)
    {
        // Error output goes straight to the test's own, so it cannot mix with the lines parsed
        // below.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
        // Data may arrive in pieces, so a line is read once its newline is there; the outer loop
        // waits for the rest.
        while (m_process.waitForReadyRead(Timeout)) {
            while (m_process.canReadLine()) {
                const auto match = QRegularExpression{QStringLiteral("^READY (\\d+)")}.match(QString::fromUtf8(m_process.readLine()));
                if (match.hasMatch())
                    return static_cast<quint16>(match.captured(1).toUInt());
            }
        }
        return 0;
    }

    // The objects printed so far that have the member.
    QList<QJsonObject> printed(const QString &member)
    {
        // Output is collected over all calls, so each call searches from the beginning and can ask
        // for another member later. It takes what has arrived and does not wait.
        m_output += m_process.readAllStandardOutput();
        QList<QJsonObject> objects;
        for (const auto &line : m_output.split('\n')) {
            // A last line that has not arrived completely is no valid JSON, gives an empty object
            // and is passed over. The next call sees it whole.
            const auto object = QJsonDocument::fromJson(line).object();
            if (object.contains(member))
                objects.append(object);
        }
        return objects;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// Qt Test columns and QFETCH need these enumerations as meta types, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(IdentityPeer::AuthorizationAnswer)
Q_DECLARE_METATYPE(IdentityPeer::TokenAnswer)

class TestSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before every test function and before every data row. failedSignIns()
    // also calls it directly to return to normal answers halfway through.
    void init();

    void scopes_data();
    void scopes();
    void browserSessions();

    void externalSignIn();
    void tenantEndpoints_data();
    void tenantEndpoints();
    void promptParameter_data();
    void promptParameter();
    void tokenReuse_data();
    void tokenReuse();
    void failedSignIns_data();
    void failedSignIns();
    void foreignRedirectIgnoredAndSecondSignInRefused();
    void signInTimesOut();
    void signInBeforeInitialization();
    void internalSignInAndSignOut_data();
    void internalSignInAndSignOut();
    void signOut();
    void signOutTimesOut();

    void authorizedRequests();
    void userDelegationSignatures();
    void userDelegationNeedsBrowserSession();

    void secretStoreUnreachable();

private:
    // An empty client ID is replaced by a new one. Tokens are filed by client ID, so such a
    // service starts signed out; two services given the same ID share their tokens.
    std::unique_ptr<TestService> makeService(AuthenticationService::Mode mode = AuthenticationService::External,
                                             const QString &clientId = {}, const QString &tenant = Tenant,
                                             AuthenticationService::Flags flags = {});
    // Starts a sign-in and runs the event loop until the callback comes. The result is empty if it
    // does not come in time, which differs from Success and from Failure alike.
    std::optional<Result> login(AuthenticationService *service, const QList<Scope> &scopes);
    std::optional<Result> logout(AuthenticationService *service);
    // All services return to this one address, so a sign-in has to release the port before the
    // next one can use it.
    QUrl callbackUrl() const { return QUrl{QStringLiteral("http://localhost:%1/signin/").arg(m_callbackPort)}; }
    bool callbackPortListens() const;
    // Empty when the store has no entry for the scope, which signOut() uses to see that a token
    // was removed.
    QString storedToken(const QString &clientId, Scope::Identifier scope) const;

    IdentityPeer m_identity;
    LoopbackServer m_graph;
    HeadlessBrowser m_browser;
    SecretService m_secrets;
    // False when no secret service could be started; checks of stored tokens are then left out.
    bool m_secretsRunning = false;
    quint16 m_callbackPort = 0;
    QString m_singletonClientId;
};

void TestSignIn::initTestCase()
{
    // Refused calls are part of what is tested here.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // Both names also form the first argument of the lookup in storedToken(), so a change here
    // needs the same change there.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_signin"));

    // Comes before the program's initialisation, because a D-Bus client takes the bus address from
    // the environment when it connects.
    m_secretsRunning = m_secrets.start();
    if (!m_secretsRunning) {
        qWarning("Tokens stay in memory in this run: %s", qPrintable(m_secrets.errorString()));
        // An address that no transport can open keeps the run away from the session bus of the
        // person running the test.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }

    QVERIFY(ValkornMobile::initialize(nullptr));

    QSettings settings;
    // Both endpoints are written before the first service is initialised, so sign-ins and user
    // queries go to loopback servers instead of the public ones.
    settings.setValue(QStringLiteral("Cloud/Endpoints/IdentityPlatform"), m_identity.url());
    settings.setValue(QStringLiteral("Cloud/Endpoints/Graph"), m_graph.url());

    m_graph.setHandler([](const LoopbackServer::Request &request) -> LoopbackServer::Answer {
        // Graph accepts tokens issued for Graph and no others. A service that sent a token for
        // another audience would get 401 here and no user record.
        if (IdentityPeer::audience(request) != QLatin1String{"https://graph.microsoft.com"})
            return {401, R"({"error":{"code":"InvalidAuthenticationToken"}})", {{"Content-Type", "application/json"}}};
        if (request.path() == "/v1.0/me/") {
            // The second business phone is empty on purpose: externalSignIn() expects it to be
            // skipped, leaving "+49 1" and the mobile number "+49 2".
            const QJsonObject user{{QStringLiteral("displayName"), DisplayName},
                                   {QStringLiteral("mail"), Mail},
                                   {QStringLiteral("businessPhones"), QJsonArray{QStringLiteral("+49 1"), QString{}}},
                                   {QStringLiteral("mobilePhone"), QStringLiteral("+49 2")}};
            return {200, QJsonDocument{user}.toJson(), {{"Content-Type", "application/json"}}};
        }
        // Other paths need no content; authorizedRequests() looks at the request that arrived.
        return {200, "{}", {{"Content-Type", "application/json"}}};
    });

    // A port that was free a moment ago, for the browser's return.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // The port has to be read before close(), after which the server reports 0.
    m_callbackPort = probe.serverPort();
    probe.close();

    auto tls = QSslConfiguration::defaultConfiguration();
    // The blob service of userDelegationSignatures() presents this certificate. It is added to the
    // known authorities and set as default, so connections made later accept it without further
    // setup.
    tls.addCaCertificates(QStringLiteral(VALKORN_TEST_DATA "/loopback-cert.pem"));
    QSslConfiguration::setDefaultConfiguration(tls);

    m_singletonClientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // BlobStorage signs in through this process-wide service. It is set up last because it needs
    // the callback port chosen above.
    AuthenticationService::get()->initialize({AuthenticationService::External, Tenant, m_singletonClientId, {},
                                              callbackUrl(), {}});
}

void TestSignIn::init()
{
    m_browser.reset();
    // A handler installed by an earlier test may refer to that test's local objects, as in
    // internalSignInAndSignOut(), so it must go before the next one runs.
    m_browser.visiting = {};
    // The normal case is a code, then a token valid for an hour. Tests that need another answer
    // set it afterwards.
    m_identity.authorizationAnswer = IdentityPeer::AuthorizationAnswer::Code;
    m_identity.tokenAnswer = IdentityPeer::TokenAnswer::Token;
    m_identity.expiresIn = 3600;
}

std::unique_ptr<TestService> TestSignIn::makeService(AuthenticationService::Mode mode, const QString &clientId,
                                                     const QString &tenant, AuthenticationService::Flags flags)
{
    auto service = std::make_unique<TestService>();
    // Each call passes the same callback address; mode, tenant, client ID and flags are what tests
    // vary.
    service->initialize({mode, tenant, clientId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : clientId,
                         {}, callbackUrl(), flags});
    return service;
}

std::optional<Result> TestSignIn::login(AuthenticationService *service, const QList<Scope> &scopes)
{
    std::optional<Result> result;
    // The callback may run before login() returns, as it does when the scopes are granted already.
    // The wait below then ends at once.
    service->login(scopes, [&result](Result value) { result = value; });
    // The outcome of the wait is dropped because an empty result already tells the caller of a
    // timeout.
    static_cast<void>(QTest::qWaitFor([&result] { return result.has_value(); }, Timeout));
    return result;
}

// The counterpart of login(). The tests calling it begin a browser session first, since signing
// out shows a page.
std::optional<Result> TestSignIn::logout(AuthenticationService *service)
{
    std::optional<Result> result;
    service->logout([&result](Result value) { result = value; });
    static_cast<void>(QTest::qWaitFor([&result] { return result.has_value(); }, Timeout));
    return result;
}

bool TestSignIn::callbackPortListens() const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_callbackPort);
    // The system completes a connection to a listening port by itself, so this works although the
    // listener lives in the blocked thread. A closed port refuses at once instead of using up the
    // timeout.
    return socket.waitForConnected(Timeout);
}

QString TestSignIn::storedToken(const QString &clientId, Scope::Identifier scope) const
{
    // The key names the client ID and the scope, so tokens of different clients and scopes lie
    // side by side. The entry is a JSON object whose "token" member is wanted; a missing entry
    // ends as an empty string.
    const auto entry = m_secrets.lookup(QStringLiteral("Q.V.Valkorn-test/tst_signin"),
                                        QStringLiteral("Azure/Authentication/%1/%2").arg(clientId, scopeName(scope)));
    return QJsonDocument::fromJson(entry.toUtf8()).object().value(QStringLiteral("token")).toString();
}

void TestSignIn::scopes_data()
{
    QTest::addColumn<int>("identifier");
    QTest::addColumn<QString>("name");
    // The numbers are those of the service enumeration: 1 for Graph, 2 for management, 3 for
    // storage and 0 for none.
    QTest::addColumn<int>("service");

    QTest::newRow("basic user records") << int{Scope::GraphUserReadBasicAll}
                                        << QStringLiteral("https://graph.microsoft.com/User.ReadBasic.All") << 1;
    QTest::newRow("files read-write") << int{Scope::GraphFilesReadWriteAll}
                                      << QStringLiteral("https://graph.microsoft.com/Files.ReadWrite.All") << 1;
    QTest::newRow("management default") << int{Scope::ServiceManagementDefault}
                                        << QStringLiteral("https://management.azure.com/.default") << 2;
    QTest::newRow("storage") << int{Scope::StorageUserImpersonation}
                             << QStringLiteral("https://storage.azure.com/user_impersonation") << 3;
    QTest::newRow("invalid") << int{Scope::Invalid} << QString{} << 0;
    // A number outside the enumeration has to behave like Invalid: no name, no address, no
    // service.
    QTest::newRow("out of range") << 8 << QString{} << 0;
}

void TestSignIn::scopes()
{
    QFETCH(int, identifier);
    QFETCH(QString, name);
    QFETCH(int, service);

    const Scope scope{static_cast<Scope::Identifier>(identifier)};
    QCOMPARE(scope.name(), name);
    // QString treats null and empty as equal, so the comparison above would accept an empty name
    // where a null one is expected.
    QCOMPARE(scope.name().isNull(), name.isNull());
    QCOMPARE(scope.url().toString(), name);
    QCOMPARE(static_cast<int>(scope.service()), service);
}

void TestSignIn::browserSessions()
{
    const auto browsers = BrowserInterfaceService::get();
    // These addresses exist nowhere. With false as the answer the browser notes them in opened but
    // does not load them.
    m_browser.visiting = [](const QUrl &) { return false; };
    // The list grows over the whole run, so the test looks at what was added after this point.
    const auto openedBefore = m_browser.opened.size();
    QObject owner;
    auto other = std::make_unique<QObject>();
    QSignalSpy destroyedSpy{browsers, &BrowserInterfaceService::browserWindowDestroyed};
    MessageCapture capture;

    QCOMPARE(browsers->htmlSupport(), BrowserInterfaceService::Modes{BrowserInterfaceService::External});
    QCOMPARE(browsers->pdfSupport(), BrowserInterfaceService::Modes{BrowserInterfaceService::External});

    // Without a session nothing may open; the call logs a failed assertion and returns.
    browsers->showInBrowser(QUrl{QStringLiteral("https://login.example/a")});
    QCOMPARE(m_browser.opened.size(), openedBefore);
    QCOMPARE(capture.matching(QStringLiteral("Assertion failed")).size(), 1);

    QVERIFY(browsers->beginSession(&owner));
    // One session exists at a time and belongs to the object that began it. A second
    // beginSession() and an endSession() by a stranger are both refused, each with one more
    // message: 1 + 2 = 3 below.
    QVERIFY(!browsers->beginSession(other.get()));
    browsers->endSession(other.get());
    QVERIFY(browsers->hasSession());
    QCOMPARE(capture.matching(QStringLiteral("Assertion failed")).size(), 3);

    // An authorisation address carries the user's e-mail address as its hint: the log
    // names the page without its query.
    const QUrl authorization{QStringLiteral("https://login.example/b?login_hint=%1&state=x").arg(Mail)};
    browsers->showInBrowser(QUrl{QStringLiteral("https://login.example/a")});
    browsers->showInBrowser(authorization);
    // The second address goes to the browser that is already there: two pages were opened, but the
    // session owner has one browser child.
    QCOMPARE(owner.findChildren<BrowserInterface *>().size(), 1);
    QCOMPARE(m_browser.opened.mid(openedBefore), (QList<QUrl>{QUrl{QStringLiteral("https://login.example/a")}, authorization}));
    QCOMPARE(owner.findChild<BrowserInterface *>()->location(), authorization);
    QCOMPARE(capture.matching(QStringLiteral("Showing in browser: <https://login.example/b>")).size(), 1);
    QCOMPARE(capture.matching(Mail), QStringList{});

    // A browser left from an ended session blocks the next one until it goes.
    browsers->endSession(&owner);
    QVERIFY(!browsers->hasSession());
    QVERIFY(!browsers->beginSession(other.get()));
    browsers->destroyBrowser();
    // The browser is not necessarily gone when destroyBrowser() returns, so its end is waited for.
    // The signal count stays 0 because the program closed it itself.
    QTRY_VERIFY(owner.findChildren<BrowserInterface *>().isEmpty());
    QCOMPARE(destroyedSpy.count(), 0);

    QVERIFY(browsers->beginSession(other.get()));
    browsers->showInBrowser(QUrl{QStringLiteral("https://login.example/c")});
    // Destroying the owner takes the browser child with it. This end came from outside, so it is
    // signalled, and the session ends without a call to endSession().
    other.reset();
    QCOMPARE(destroyedSpy.count(), 1);
    QVERIFY(!browsers->hasSession());
}

void TestSignIn::externalSignIn()
{
    const auto service = makeService();
    QSignalSpy succeeded{service.get(), &AuthenticationService::authenticationSucceeded};
    // The peer's lists hold the requests of all tests so far; the counts mark where this test
    // begins.
    const auto authorizationsBefore = m_identity.authorizations.size();
    const auto tokensBefore = m_identity.tokenRequests.size();

    // One scope is requested, yet two flows run, because the service also needs the right to read
    // the user's name and address.
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadWriteAll}), Result::Success);
    QCOMPARE(succeeded.count(), 1);
    QVERIFY(m_browser.lastPage.contains("Authentication at VALKORN succeeded."));

    // The identity scope comes first, then the requested one, each in a flow of its own.
    const auto authorizations = m_identity.authorizations.mid(authorizationsBefore);
    QCOMPARE(requestedScopes(authorizations),
             (QStringList{scopeName(Scope::GraphUserReadBasicAll), scopeName(Scope::GraphFilesReadWriteAll)}));
    const auto &first = authorizations.constFirst();
    QCOMPARE(first.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), callbackUrl().toString());
    QCOMPARE(first.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // No user is known for the new client ID, so the hint is the tenant alone: "@contoso.example".
    QCOMPARE(first.queryItemValue(QStringLiteral("login_hint"), QUrl::FullyDecoded), QStringLiteral("@") + Tenant);
    QCOMPARE(first.queryItemValue(QStringLiteral("domain_hint")), QStringLiteral("valkorn.com"));
    QCOMPARE(first.queryItemValue(QStringLiteral("duration")), QStringLiteral("permanent"));
    // Without flags the identity platform decides for itself whether to ask the user.
    QVERIFY(!first.hasQueryItem(QStringLiteral("prompt")));
    QVERIFY(authorizations.at(0).queryItemValue(QStringLiteral("code_challenge"))
            != authorizations.at(1).queryItemValue(QStringLiteral("code_challenge")));

    // The peer refuses secrets and wrong verifiers, so two answered requests prove PKCE.
    const auto tokenRequests = m_identity.tokenRequests.mid(tokensBefore);
    // One code is exchanged for each of the two flows.
    QCOMPARE(tokenRequests.size(), 2);
    for (const auto &request : tokenRequests) {
        QVERIFY(request.hasQueryItem(QStringLiteral("code_verifier")));
        QVERIFY(!request.hasQueryItem(QStringLiteral("client_secret")));
    }

    QCOMPARE(service->userInfo().displayName(), DisplayName);
    QCOMPARE(service->userInfo().phoneNumbers(), (QStringList{QStringLiteral("+49 1"), QStringLiteral("+49 2")}));
    // The last Graph request is the query of the user record, sent with the token of the identity
    // scope.
    QCOMPARE(IdentityPeer::audience(m_graph.requests.constLast()), QStringLiteral("https://graph.microsoft.com"));
    QVERIFY(service->isAuthenticated(Scope::GraphFilesReadWriteAll));
    QVERIFY(service->isAuthenticated(Scope::GraphUserReadBasicAll));
    // Granted scopes count one by one: the right to read and write files does not pass for the
    // separate scope of reading them.
    QVERIFY(!service->isAuthenticated(Scope::GraphFilesReadAll));
    // The token lives 3600 seconds, so just under 60 minutes are left; the limit of 59 allows for
    // the time the sign-in took.
    QVERIFY(service->durationUntilTokenExpires(Scope::GraphFilesReadWriteAll) > std::chrono::minutes{59});

    // The listener closed after the grant.
    QVERIFY(!callbackPortListens());

    // Signed in already: no browser, and the answer comes at once.
    const auto opened = m_browser.opened.size();
    std::optional<Result> again;
    // The callback must have run by the time login() returns, so the result is compared without
    // waiting.
    service->login({Scope::GraphFilesReadWriteAll, Scope::GraphUserReadBasicAll}, [&again](Result result) { again = result; });
    QCOMPARE(again, Result::Success);
    QCOMPARE(m_browser.opened.size(), opened);
}

void TestSignIn::tenantEndpoints_data()
{
    QTest::addColumn<QString>("tenant");
    QTest::addColumn<QString>("authorizationPath");

    QTest::newRow("organisation") << QStringLiteral("contoso.example") << QStringLiteral("/contoso.example/oauth2/v2.0/authorize");
    // The tenant has to stay a single path segment: the blank becomes %20 and the slash %2F.
    QTest::newRow("blank and slash") << QStringLiteral("a b/c") << QStringLiteral("/a%20b%2Fc/oauth2/v2.0/authorize");
    // This name selects another endpoint with a fixed path that does not contain the tenant.
    QTest::newRow("Microsoft accounts") << QStringLiteral("live.com") << QStringLiteral("/oauth20_authorize.srf");
    // The comparison is exact: with a capital letter the name is a tenant like any other.
    QTest::newRow("other letter case") << QStringLiteral("Live.com") << QStringLiteral("/Live.com/oauth2/v2.0/authorize");
}

void TestSignIn::tenantEndpoints()
{
    QFETCH(QString, tenant);
    QFETCH(QString, authorizationPath);

    // Loopback, where nothing answers: the browser holds the address back anyway.
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/MicrosoftAccount"), QStringLiteral("https://localhost:1/"));
    // The browser keeps the address without visiting it, so the address can be examined although
    // no sign-in completes.
    m_browser.hold();
    const auto opened = m_browser.opened.size();
    {
        // The inner block destroys the service while its sign-in is still pending, before the next
        // row sets up a service for the same callback address.
        const auto service = makeService(AuthenticationService::External, {}, tenant);
        service->login({Scope::GraphFilesReadAll}, {});
        QTRY_COMPARE(m_browser.opened.size(), opened + 1);
    }
    const auto url = m_browser.opened.constLast();
    // The fully encoded form is needed to see %2F; a decoded path would show a plain slash and
    // hide an encoding error.
    QCOMPARE(url.path(QUrl::FullyEncoded), authorizationPath);
    // The host shows which of the two configured endpoints was used, also for "Live.com", which
    // belongs to the identity platform.
    const auto expectedHost = tenant == QLatin1String{"live.com"} ? QStringLiteral("localhost") : m_identity.url().host();
    QCOMPARE(url.host(), expectedHost);
}

void TestSignIn::promptParameter_data()
{
    QTest::addColumn<AuthenticationService::Flags>("flags");
    // Two entries a row, one for each flow: first the identity scope, then the requested one. An
    // empty entry means that the parameter was not sent.
    QTest::addColumn<QStringList>("prompts");

    QTest::newRow("no flags") << AuthenticationService::Flags{} << QStringList{QString{}, QString{}};
    // The user logs in again in the first flow and is not asked a second time in the next.
    QTest::newRow("force login") << AuthenticationService::Flags{AuthenticationService::ForceLogin}
                                 << QStringList{QStringLiteral("login"), QString{}};
    // The two demands are spread over the flows: "login" goes with the first, "consent" with the
    // second.
    QTest::newRow("force login and consent")
            << AuthenticationService::Flags{AuthenticationService::ForceLogin | AuthenticationService::ForceConsent}
            << QStringList{QStringLiteral("login"), QStringLiteral("consent")};
}

void TestSignIn::promptParameter()
{
    QFETCH(AuthenticationService::Flags, flags);
    QFETCH(QStringList, prompts);

    // The second scope is asked for once the first is granted.
    const auto authorizations = m_identity.authorizations.size();
    // The temporary service lives until the whole comparison is evaluated, which includes the wait
    // inside login().
    QCOMPARE(login(makeService(AuthenticationService::External, {}, Tenant, flags).get(), {Scope::GraphFilesReadAll}),
             Result::Success);
    QStringList sent;
    for (const auto &query : m_identity.authorizations.mid(authorizations))
        sent.append(query.queryItemValue(QStringLiteral("prompt")));
    QCOMPARE(sent, prompts);
}

void TestSignIn::tokenReuse_data()
{
    QTest::addColumn<int>("expiresIn");
    QTest::addColumn<bool>("reused");

    QTest::newRow("valid for an hour") << 3600 << true;
    // Five minutes are not expired yet, but too short to start with: the service must get a new
    // token instead of relying on this one.
    QTest::newRow("valid for five minutes") << 300 << false;
}

void TestSignIn::tokenReuse()
{
    QFETCH(int, expiresIn);
    QFETCH(bool, reused);

    m_identity.expiresIn = expiresIn;
    // The ID is fixed here because the second service finds the first one's tokens by it.
    const auto clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QCOMPARE(login(makeService(AuthenticationService::External, clientId).get(), {Scope::GraphFilesReadAll}), Result::Success);
    const auto firstToken = m_identity.tokens.value(scopeName(Scope::GraphUserReadBasicAll));
    // The token reaches the secret store some time after the sign-in has succeeded, so the store
    // is polled.
    if (m_secretsRunning)
        QTRY_COMPARE(storedToken(clientId, Scope::GraphFilesReadAll).toLatin1(), m_identity.tokens.value(scopeName(Scope::GraphFilesReadAll)));

    // As after a restart of the program.
    const auto opened = m_browser.opened.size();
    const auto service = makeService(AuthenticationService::External, clientId);
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Success);
    // The sign-in succeeds in both rows; the difference is whether a browser was needed. An
    // unchanged count means that the stored token was used.
    QCOMPARE(m_browser.opened.size() == opened, reused);
    // The new service reads the user record again. Its Graph request carries the old token if that
    // was reused and a new one otherwise.
    QCOMPARE(bearer(m_graph.requests.constLast()) == firstToken, reused);
    QCOMPARE(service->userInfo().displayName(), DisplayName);

    // Never in the settings, scrambled or not.
    QSettings{}.sync();
    QFile settings{QSettings{}.fileName()};
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const auto content = settings.readAll();
    // The first 20 characters are enough to find the token even if it were stored shortened.
    QVERIFY(!content.contains(firstToken.left(20)));
    QVERIFY(!content.contains("AccessToken"));
}

void TestSignIn::failedSignIns_data()
{
    QTest::addColumn<IdentityPeer::AuthorizationAnswer>("authorization");
    QTest::addColumn<IdentityPeer::TokenAnswer>("token");
    // The page reports the redirect alone. When a code arrives the browser reads "succeeded", even
    // if exchanging the code for a token fails afterwards and login() answers Failure.
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("error redirect") << IdentityPeer::AuthorizationAnswer::Error << IdentityPeer::TokenAnswer::Token
                                    << QByteArray{"Authentication at VALKORN failed."};
    QTest::newRow("token refused") << IdentityPeer::AuthorizationAnswer::Code << IdentityPeer::TokenAnswer::Error
                                   << QByteArray{"Authentication at VALKORN succeeded."};
    QTest::newRow("token reply not JSON") << IdentityPeer::AuthorizationAnswer::Code << IdentityPeer::TokenAnswer::NotJson
                                          << QByteArray{"Authentication at VALKORN succeeded."};
}

void TestSignIn::failedSignIns()
{
    QFETCH(IdentityPeer::AuthorizationAnswer, authorization);
    QFETCH(IdentityPeer::TokenAnswer, token);
    QFETCH(QByteArray, page);

    // The same service is used for the failed attempt and the later successful one, which shows
    // that a failure leaves it usable.
    const auto service = makeService();
    QSignalSpy failed{service.get(), &AuthenticationService::authenticationFailed};
    m_identity.authorizationAnswer = authorization;
    m_identity.tokenAnswer = token;

    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Failure);
    QCOMPARE(failed.count(), 1);
    // The browser gets its page after the sign-in has ended.
    QTRY_VERIFY(m_browser.lastPage.contains(page));
    // The first flow failed already, so not even the identity scope is granted.
    QVERIFY(!service->isAuthenticated(Scope::GraphUserReadBasicAll));
    QVERIFY(!callbackPortListens());

    // Nothing stays pending: the next attempt asks for the same scopes again.
    init();
    const auto authorizations = m_identity.authorizations.size();
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Success);
    // Two scopes in the list show that the second attempt starts from the beginning, identity
    // scope included.
    QCOMPARE(requestedScopes(m_identity.authorizations.mid(authorizations)),
             (QStringList{scopeName(Scope::GraphUserReadBasicAll), scopeName(Scope::GraphFilesReadAll)}));
}

void TestSignIn::foreignRedirectIgnoredAndSecondSignInRefused()
{
    const auto service = makeService();
    // Holding the address keeps the sign-in open and its listener running while the test
    // interferes.
    m_browser.hold();
    const auto opened = m_browser.opened.size();
    std::optional<Result> result;
    service->login({Scope::GraphFilesReadAll}, [&result](Result value) { result = value; });
    QTRY_COMPARE(m_browser.opened.size(), opened + 1);

    // Another page calls the callback address with a code of its own.
    QNetworkAccessManager manager;
    auto forged = callbackUrl();
    forged.setHost(QStringLiteral("127.0.0.1"));
    // The request reaches the right port and path, but its state is not one the flow handed out.
    // It must get the failure page and leave the waiting sign-in as it is.
    forged.setQuery(QStringLiteral("code=forged&state=guessed"));
    const std::unique_ptr<QNetworkReply> reply{manager.get(QNetworkRequest{forged})};
    QTRY_VERIFY(reply->isFinished());
    const auto page = reply->readAll();
    QVERIFY2(page.contains("Authentication at VALKORN failed."), qPrintable(reply->errorString()));

    MessageCapture capture;
    bool secondCalled = false;
    // A service runs one sign-in at a time. The second call is refused with a failed assertion,
    // and its callback is not called at all.
    service->login({Scope::GraphFilesReadWriteAll}, [&secondCalled](Result) { secondCalled = true; });
    QCOMPARE(capture.matching(QStringLiteral("Assertion failed")).size(), 1);

    QVERIFY(!result.has_value());
    // The browser now visits the held address, and the first sign-in completes with its own code.
    m_browser.resume();
    QTRY_COMPARE(result, Result::Success);
    QVERIFY(!secondCalled);
    // The scope of the refused call must not slip into the running sign-in.
    QVERIFY(!service->isAuthenticated(Scope::GraphFilesReadWriteAll));
}

void TestSignIn::signInTimesOut()
{
    const auto service = makeService();
    // Far shorter than the wait in login(), so the service itself has to report the failure.
    service->setBrowserTimeout(std::chrono::milliseconds{100});
    m_browser.hold();
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Failure);
    QVERIFY(!callbackPortListens());
}

void TestSignIn::signInBeforeInitialization()
{
    // Made directly because makeService() would initialise it.
    TestService service;
    QSignalSpy failed{&service, &AuthenticationService::authenticationFailed};
    const auto opened = m_browser.opened.size();

    std::optional<Result> result;
    service.login({Scope::GraphFilesReadAll}, [&result](Result value) { result = value; });
    // The failure is reported before login() returns, so there is nothing to wait for, and no
    // browser may open.
    QCOMPARE(result, Result::Failure);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(m_browser.opened.size(), opened);
}

void TestSignIn::internalSignInAndSignOut_data()
{
    QTest::addColumn<IdentityPeer::TokenAnswer>("token");
    QTest::addColumn<Result>("result");

    QTest::newRow("granted") << IdentityPeer::TokenAnswer::Token << Result::Success;
    QTest::newRow("token refused") << IdentityPeer::TokenAnswer::Error << Result::Failure;
}

void TestSignIn::internalSignInAndSignOut()
{
    QFETCH(IdentityPeer::TokenAnswer, token);
    QFETCH(Result, result);

    const auto service = makeService(AuthenticationService::Internal);
    // In internal mode the service learns of the redirect from the page loads of the program's own
    // browser, so it has to be attached to the browser interface.
    service->attachBrowserInterface();
    m_identity.tokenAnswer = token;
    QObject owner;
    // The session gives the browser its owner. The helper below finds the browser among the
    // children of that object.
    QVERIFY(BrowserInterfaceService::get()->beginSession(&owner));

    // The page loads a browser reports, as a web view inside the program would.
    const auto reportLoaded = [&owner](const QUrl &url) {
        // No browser means nobody to report to; the load is then ignored.
        if (const auto browser = owner.findChild<BrowserInterface *>())
            emit browser->navigateComplete(url);
    };
    // Plays the navigation of a web view. Redirect and sign-out addresses are reported as loaded
    // and stopped with false, so no request for them is made; other pages are visited as usual.
    m_browser.visiting = [this, reportLoaded](const QUrl &url) {
        if (url.path().endsWith(QLatin1String{"/common/oauth2/nativeclient"})) {
            reportLoaded(url);
            return false;
        }
        if (url.path().endsWith(QLatin1String{"/logout"})) {
            // Instead of loading the sign-out page, the handler reports the address where a
            // sign-out ends, from which the service sees that it is complete.
            reportLoaded(m_identity.url().resolved(QUrl{QStringLiteral("contoso.example/oauth2/v2.0/logoutsession")}));
            return false;
        }
        return true;
    };

    QSignalSpy urlChanged{service.get(), &AuthenticationService::authorizationUrlChanged};
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), result);
    QVERIFY(!urlChanged.isEmpty());
    // The address is published while the user has to act and is empty again afterwards, after
    // success and failure alike.
    QVERIFY(service->authorizationUrl().isEmpty());

    // A failed sign-in leaves nothing to sign out from.
    if (result == Result::Success) {
        // The browser went with the last scope; the sign-out opens another one.
        QTRY_VERIFY(owner.findChildren<BrowserInterface *>().isEmpty());
        QCOMPARE(logout(service.get()), Result::Success);
        QVERIFY(!service->isAuthenticated(Scope::GraphFilesReadAll));
    }
    BrowserInterfaceService::get()->endSession(&owner);
    // A browser may be left after the failed row or the sign-out, and a leftover browser would
    // block the next session.
    BrowserInterfaceService::get()->destroyBrowser();
}

void TestSignIn::signOut()
{
    const auto clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto service = makeService(AuthenticationService::External, clientId);
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadWriteAll}), Result::Success);
    if (m_secretsRunning)
        QTRY_VERIFY(!storedToken(clientId, Scope::GraphFilesReadWriteAll).isEmpty());

    QObject owner;
    // The sign-out page is shown in the browser, which needs a session in external mode too.
    QVERIFY(BrowserInterfaceService::get()->beginSession(&owner));
    const auto logouts = m_identity.logouts;
    QCOMPARE(logout(service.get()), Result::Success);
    BrowserInterfaceService::get()->endSession(&owner);
    BrowserInterfaceService::get()->destroyBrowser();

    // The identity platform sent the browser back to the program's listener.
    QCOMPARE(m_identity.logouts, logouts + 1);
    // The return address of a sign-out is the callback address with "logout" appended, so
    // "/signin/" becomes "/signin/logout" at the same listener.
    QVERIFY(m_browser.visited.constLast().path().endsWith(QLatin1String{"/signin/logout"}));
    QTRY_VERIFY(m_browser.lastPage.contains("You are signed out of VALKORN."));
    QVERIFY(!service->isAuthenticated(Scope::GraphFilesReadWriteAll));
    QVERIFY(!callbackPortListens());
    // Removal from the store is completed later as well, so it is polled like the writing.
    if (m_secretsRunning)
        QTRY_VERIFY(storedToken(clientId, Scope::GraphFilesReadWriteAll).isEmpty());
    // The sign-out deletes the tokens but keeps the user name, which the sign-in below uses as its
    // hint.
    QCOMPARE(QSettings{}.value(QStringLiteral("Azure/Authentication/%1/RecentUserName").arg(clientId)).toString(), Mail);

    {
        MessageCapture capture;
        // With no authorisation left there is no sign-out address. The call returns an empty one
        // and logs the assertion.
        QVERIFY(service->knownUrl(AuthenticationService::KnownUrl::Logout).isEmpty());
        QCOMPARE(capture.matching(QStringLiteral("!m_authorizations.empty()")).size(), 1);
    }

    // Signing in again reads the identity again, with the last user as hint.
    const auto authorizations = m_identity.authorizations.size();
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadWriteAll}), Result::Success);
    QCOMPARE(requestedScopes(m_identity.authorizations.mid(authorizations)),
             (QStringList{scopeName(Scope::GraphUserReadBasicAll), scopeName(Scope::GraphFilesReadWriteAll)}));
    // The full address replaces the "@contoso.example" of a first sign-in.
    QCOMPARE(m_identity.authorizations.at(authorizations).queryItemValue(QStringLiteral("login_hint"), QUrl::FullyDecoded), Mail);
}

void TestSignIn::signOutTimesOut()
{
    const auto service = makeService();
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Success);

    QObject owner;
    QVERIFY(BrowserInterfaceService::get()->beginSession(&owner));
    // Shortened after the sign-in, which would otherwise have to finish within 100 milliseconds
    // itself.
    service->setBrowserTimeout(std::chrono::milliseconds{100});
    m_browser.hold();
    // The held browser does not come back, so the service gives up and closes its listener.
    QCOMPARE(logout(service.get()), Result::Failure);
    QVERIFY(!callbackPortListens());
    BrowserInterfaceService::get()->endSession(&owner);
    BrowserInterfaceService::get()->destroyBrowser();
}

void TestSignIn::authorizedRequests()
{
    auto service = makeService();
    QCOMPARE(login(service.get(), {Scope::GraphFilesReadAll}), Result::Success);
    // The access is bound to one scope and adds that scope's token to each request.
    const auto access = service->networkAccess(Scope::GraphFilesReadAll);
    QVERIFY(access.isGranted());

    // The caller owns the reply, hence the smart pointer here and below.
    const std::unique_ptr<QNetworkReply> get{access.get(m_graph.url(QStringLiteral("/v1.0/drives")))};
    QTRY_VERIFY(get->isFinished());
    const auto getRequest = m_graph.requests.constLast();
    QCOMPARE(getRequest.header("Authorization"), "Bearer " + m_identity.tokens.value(scopeName(Scope::GraphFilesReadAll)));
    QCOMPARE(getRequest.header("User-Agent"), QByteArray{"QtOAuth/1.0 (+https://www.qt.io)"});
    // The access stamps the start time by itself, so a trace of the reply can state its duration.
    QVERIFY(get->request().attribute(RequestStartTimeAttribute).toDateTime().isValid());

    // Verbs without a method of their own go through the custom request; this one must arrive
    // without a body.
    const std::unique_ptr<QNetworkReply> remove{access.sendCustomRequest(m_graph.url(QStringLiteral("/v1.0/items/1")), "DELETE")};
    QTRY_VERIFY(remove->isFinished());
    QCOMPARE(m_graph.requests.constLast().method, QByteArray{"DELETE"});
    QVERIFY(m_graph.requests.constLast().body.isEmpty());

    {
        MessageCapture capture;
        QNetworkRequest withoutType{m_graph.url(QStringLiteral("/v1.0/items/1"))};
        // Data needs a content type. Without one, from the request here or as an empty string for
        // post() below, nothing is sent and the reply is null.
        QVERIFY(!access.put(withoutType, QByteArray{"data"}));
        QCOMPARE(capture.matching(QStringLiteral("!contentType(request).isEmpty()")).size(), 1);
        QVERIFY(!access.post(m_graph.url(QStringLiteral("/v1.0/items")), QByteArray{"{}"}, QString{}));

        // For a scope that was not granted the caller still gets an object, but its requests
        // return null. The message is logged when the access is obtained.
        const auto unauthorized = service->networkAccess(Scope::StorageUserImpersonation);
        QCOMPARE(capture.matching(QStringLiteral("Not authorized for accessing the scope")).size(), 1);
        QVERIFY(!unauthorized.get(m_graph.url()));
    }
    // Counted after the refused calls. Had one of them gone out after all, it could still arrive
    // during the next wait and the count would be off.
    const auto requests = m_graph.requests.size();
    const std::unique_ptr<QNetworkReply> put{access.put(m_graph.url(QStringLiteral("/v1.0/items/1")), QByteArray{"data"},
                                                        QStringLiteral("text/plain"))};
    QTRY_VERIFY(put->isFinished());
    QCOMPARE(m_graph.requests.size(), requests + 1);
    QCOMPARE(m_graph.requests.constLast().body, QByteArray{"data"});

    // Kept past the flow's end, the access sends nothing.
    service.reset();
    // The access does not keep the flow alive: once the service is gone it has no network manager,
    // and calls return null instead of using a deleted object.
    QVERIFY(!access.networkAccessManager());
    QVERIFY(!access.get(m_graph.url()));
}

void TestSignIn::userDelegationSignatures()
{
    PeerProcess peer;
    const auto port = peer.start({QStringLiteral(VALKORN_DELEGATION_PEER), QStringLiteral("--cert"),
                                  QStringLiteral(VALKORN_TEST_DATA "/loopback-cert.pem"), QStringLiteral("--key"),
                                  QStringLiteral(VALKORN_TEST_DATA "/loopback-key.pem")});
    // Port 0 means that the blob service did not start; the rest of the test needs it.
    QVERIFY(port != 0);

    BlobStorage storage;
    storage.setAccountName(QStringLiteral("devstoreaccount1"));
    // The account name is part of the path because the address of the loopback server has no host
    // name to carry it.
    storage.setEndpointUrl(QUrl{QStringLiteral("https://127.0.0.1:%1/devstoreaccount1/").arg(port)});
    QObject owner;
    // Signing may need the user, so authenticate() requires a session, as
    // userDelegationNeedsBrowserSession() shows from the other side.
    QVERIFY(BrowserInterfaceService::get()->beginSession(&owner));

    const auto authenticate = [&storage](const auto &request, AccessModes modes) {
        // One helper serves blob and container requests. The decayed type drops const and the
        // reference, so the result holds a copy of its own.
        std::optional<std::decay_t<decltype(request)>> result;
        storage.authenticate(request, modes, [&result](auto signedRequest) { result = signedRequest; });
        static_cast<void>(QTest::qWaitFor([&result] { return result.has_value(); }, Timeout));
        return result;
    };

    // The blank and the slash in the name have to be treated the same way in the address and in
    // the signed text, or the service would refuse the signature.
    const BlobStorageRequest blob{QStringLiteral("configurations"), QStringLiteral("folder/parameters 1.json")};
    const auto writable = authenticate(blob, Write);
    QVERIFY(writable.has_value());
    QUrlQuery items{writable->accessSignature()};
    QStringList keys;
    for (const auto &item : items.queryItems())
        keys.append(item.first);
    // The exact order is compared. The fields from "skoid" to "skv" describe the delegation key,
    // and "sig", which covers the rights and times before it, comes last.
    QCOMPARE(keys, (QStringList{"sp", "st", "se", "skoid", "sktid", "skt", "ske", "sks", "skv", "scid", "spr", "sv", "sr", "sig"}));
    // The signature carries the request's correlation ID, so a use of it can be traced back to the
    // request.
    QCOMPARE(items.queryItemValue(QStringLiteral("scid")), blob.correlationId());
    QCOMPARE(items.queryItemValue(QStringLiteral("sr")), QStringLiteral("b"));

    const auto keyRequest = peer.printed(QStringLiteral("keyRequest")).constLast().value(QStringLiteral("keyRequest")).toObject();
    // The delegation key is fetched with a token for storage, not with one for Graph.
    QCOMPARE(keyRequest.value(QStringLiteral("audience")).toString(), QStringLiteral("https://storage.azure.com"));
    // The key is asked for with a validity of 300 seconds, measured between the two times so that
    // the clock does not matter.
    QCOMPARE(QDateTime::fromString(keyRequest.value(QStringLiteral("start")).toString(), Qt::ISODate)
                     .secsTo(QDateTime::fromString(keyRequest.value(QStringLiteral("expiry")).toString(), Qt::ISODate)),
             300);
    QCOMPARE(keyRequest.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/xml"));
    QCOMPARE(keyRequest.value(QStringLiteral("version")).toString(), QStringLiteral("2021-12-02"));

    const auto put = [&storage](const BlobStorageRequest &request, const QByteArray &data) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        std::optional<BlobStorage::Error> result;
        // The buffer is local to the helper and has to outlive the transfer; the wait below sees
        // to that.
        storage.put(request, &buffer, [&result](BlobStorage::Error error) { result = error; });
        static_cast<void>(QTest::qWaitFor([&result] { return result.has_value(); }, Timeout));
        return result;
    };
    const auto get = [&storage](const BlobStorageRequest &request) {
        std::optional<QByteArray> result;
        // A missing device means failure and gives an empty array, so an empty blob and a failed
        // read look alike here.
        storage.get(request, [&result](QIODevice *device, const QString &) { result = device ? device->readAll() : QByteArray{}; });
        static_cast<void>(QTest::qWaitFor([&result] { return result.has_value(); }, Timeout));
        return result;
    };

    QCOMPARE(put(*writable, "parameters"), BlobStorage::NoError);
    // A second signature for the same blob, this time with reading rights alone.
    const auto readable = authenticate(blob, Read);
    QCOMPARE(get(*readable), QByteArray{"parameters"});
    // Reading rights do not write, and a changed signature is refused.
    QCOMPARE(put(*readable, "other"), BlobStorage::GenericError);
    auto tampered = *readable;
    // The rights are part of the signed text. Turning "sp=r" into "sp=rw" without signing again
    // makes the signature wrong.
    tampered.setAccessSignature(tampered.accessSignature().replace(QStringLiteral("sp=r"), QStringLiteral("sp=rw")));
    QCOMPARE(put(tampered, "other"), BlobStorage::GenericError);
    // The refusals come from the service itself: one for writing with reading rights, one for the
    // changed signature.
    QCOMPARE(peer.printed(QStringLiteral("refused")).size(), 2);

    const auto listable = authenticate(ContainerStorageRequest{QStringLiteral("configurations")}, List);
    // The signature covers the container, "c", where the one above covered a single blob, "b".
    QCOMPARE(QUrlQuery{listable->accessSignature()}.queryItemValue(QStringLiteral("sr")), QStringLiteral("c"));
    std::optional<QStringList> names;
    storage.list(*listable, [&names](const QList<BlobInfo> &blobs, BlobStorage::Error) {
        // Set before the loop so that an empty list also ends the wait.
        names = QStringList{};
        for (const auto &info : blobs)
            names->append(info.name());
    });
    QTRY_VERIFY(names.has_value());
    // The name comes back in plain form, with its blank and slash, and the refused writes added no
    // further blob.
    QCOMPARE(*names, QStringList{QStringLiteral("folder/parameters 1.json")});

    BrowserInterfaceService::get()->endSession(&owner);
}

// No session is begun here, and the tests before have ended theirs.
void TestSignIn::userDelegationNeedsBrowserSession()
{
    BlobStorage storage;
    const BlobStorageRequest blob{QStringLiteral("configurations"), QStringLiteral("parameters.json")};
    MessageCapture capture;
    std::optional<BlobStorageRequest> result;
    storage.authenticate(blob, Read, [&result](const BlobStorageRequest &request) { result = request; });
    // The answer comes before authenticate() returns: the request without a signature, which is
    // how callers recognise the failure.
    QVERIFY(result.has_value());
    QVERIFY(result->accessSignature().isEmpty());
    QCOMPARE(capture.matching(QStringLiteral("hasSession()")).size(), 1);
}

// Declared last because it stops the keyring for good; a test after it would find no stored
// tokens.
void TestSignIn::secretStoreUnreachable()
{
    if (!m_secretsRunning)
        QSKIP("no secret service in this run");

    m_secrets.stopKeyring();
    MessageCapture capture;
    const auto clientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QCOMPARE(login(makeService(AuthenticationService::External, clientId).get(), {Scope::GraphFilesReadAll}), Result::Success);
    // Failing to store the token does not fail the sign-in, but it has to be logged.
    QTRY_VERIFY(!capture.matching(QStringLiteral("kept in memory only")).isEmpty());

    // Still reused within the process.
    const auto opened = m_browser.opened.size();
    // A new service with the same client ID finds the token, so the copy in memory is shared by
    // the process and not tied to one service.
    QCOMPARE(login(makeService(AuthenticationService::External, clientId).get(), {Scope::GraphFilesReadAll}), Result::Success);
    QCOMPARE(m_browser.opened.size(), opened);
}

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
