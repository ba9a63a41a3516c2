// The clients that act for the signed-in user, against loopback stand-ins of Microsoft
// Graph's drive API and Azure Resource Manager, signed in through the loopback identity
// platform; downloads are redirected to a second, https host.
#include "authenticationservice.h"
#include "browserinterfaceservice.h"
#include "initialization.h"
#include "managementservice.h"
#include "onedriveservice.h"
#include "support/headlessbrowser.h"
#include "support/identitypeer.h"
#include "support/loopbackserver.h"
#include "support/messagecapture.h"
#include "uploadsession.h"

#include <QBuffer>
#include <QFile>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <optional>

using namespace ValkornCloud;
using namespace ValkornCloud::Azure;
using namespace ValkornCloud::OneDrive;

namespace {

// Milliseconds, the upper bound for each wait on a callback or signal. A wait ends as soon as its
// condition holds, so a large value costs time only when something fails.
constexpr int Timeout = 20000;

using Answer = LoopbackServer::Answer;

// Wraps an object as a JSON answer. Error answers use it too, so the status can be set, for
// instance 416 for an upload range out of order.
Answer json(const QJsonObject &object, int status = 200)
{
    return {status, QJsonDocument{object}.toJson(), {{"Content-Type", "application/json"}}};
}

// Builds one page of a Graph collection, with the entries under "value". "@odata.nextLink" is left
// out altogether when there is no further page, because its presence is what tells the client to
// go on reading.
Answer values(const QJsonArray &array, const QString &nextLink = {})
{
    QJsonObject object{{QStringLiteral("value"), array}};
    if (!nextLink.isEmpty())
        object.insert(QStringLiteral("@odata.nextLink"), nextLink);
    return json(object);
}

QJsonObject item(const QString &id, const QString &driveId = {})
{
    QJsonObject object{{QStringLiteral("id"), id}, {QStringLiteral("name"), id.toLower()}};
    if (!driveId.isEmpty())
        object.insert(QStringLiteral("parentReference"), QJsonObject{{QStringLiteral("driveId"), driveId}});
    return object;
}

// Reduces a listing to its ids, in order, for comparison with a data row. An entry without an id
// gives an empty string rather than being skipped, so it still shows up as a difference.
QStringList ids(const QJsonArray &array)
{
    QStringList result;
    for (const auto &value : array)
        result.append(value.toObject().value(QStringLiteral("id")).toString());
    return result;
}

// Runs the event loop until the callback has stored its result, and returns false on timeout. A
// result that is already set returns at once, so an optional used for a second call has to be
// reset first, or the old value would pass for the new one.
template<class T>
bool arrived(const std::optional<T> &result)
{
    return QTest::qWaitFor([&result] { return result.has_value(); }, Timeout);
}

// Builds a rule as Azure Resource Manager reports it. The address family changes three things
// together: the collection in the id, the type and the property names. For example, "office" with
// ipv6 false gets an id ending in /firewallRules/office, the type
// Microsoft.Sql/servers/firewallRules and the property startIpAddress.
QJsonObject firewallRule(const QString &name, bool ipv6, const QString &start, const QString &end)
{
    const auto collection = ipv6 ? QStringLiteral("ipv6FirewallRules") : QStringLiteral("firewallRules");
    return {{QStringLiteral("id"), QStringLiteral("/subscriptions/S1/resourceGroups/RG/providers/Microsoft.Sql/servers/srv/%1/%2")
                                           .arg(collection, name)},
            {QStringLiteral("name"), name},
            {QStringLiteral("type"), QString{QStringLiteral("Microsoft.Sql/servers/") + collection}},
            {QStringLiteral("properties"),
             QJsonObject{{ipv6 ? QStringLiteral("startIPv6Address") : QStringLiteral("startIpAddress"), start},
                         {ipv6 ? QStringLiteral("endIPv6Address") : QStringLiteral("endIpAddress"), end}}}};
}

} // namespace

// Qt Test runs the slots in the order declared, and they share the servers, the tokens and the
// drive service. managementWithoutSignIn() comes first because it needs a state in which no
// management token is held yet. driveSignInAndOut() leaves the drive signed out, and the later
// drive tests sign in again through signInForDrive().
class TestCloudClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void managementWithoutSignIn();
    void driveSignInAndOut();
    void driveLookups();
    void driveListings_data();
    void driveListings();
    void driveUploads();
    void driveUploadSession();
    void driveDownloads_data();
    void driveDownloads();

    void subscriptions();
    void firewallRules_data();
    void firewallRules();
    void updateAndDeleteFirewallRules();
    void refusedManagementCalls();

private:
    // Called at the start of each drive test that needs a token, so that such a test can also be
    // run alone.
    void signInForDrive();
    // Lets a test look at what was sent, when the answer alone would not show it.
    LoopbackServer::Request lastGraphRequest(const QByteArray &pathPart) const;

    IdentityPeer m_identity;
    LoopbackServer m_graph;
    LoopbackServer m_downloads;
    LoopbackServer m_management;
    HeadlessBrowser m_browser;
    OneDriveService m_drive;
    // The bytes received so far for each upload session, keyed by the path of its address. The
    // size of an entry is the offset at which the next chunk has to start.
    QHash<QByteArray, QByteArray> m_chunks;
    bool m_failIPv4Listing = false;
    const SqlService m_server{QStringLiteral("S1"), QStringLiteral("RG"), QStringLiteral("srv")};
};

void TestCloudClients::initTestCase()
{
    // Qt Test sets this variable for its own process. It is removed before the library is
    // initialized, so code that asks for it takes its ordinary path.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // A default-constructed QSettings derives its storage location from these two names. They keep
    // the endpoints written below apart from the settings of an installed application.
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_cloudclients"));
    // No secret store: the tokens stay in memory.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY(ValkornMobile::initialize(nullptr));

    // Points the three services at the loopback servers. The ports are known only at run time, so
    // the addresses have to be written on each run.
    QSettings settings;
    settings.setValue(QStringLiteral("Cloud/Endpoints/IdentityPlatform"), m_identity.url());
    settings.setValue(QStringLiteral("Cloud/Endpoints/Graph"), m_graph.url());
    settings.setValue(QStringLiteral("Cloud/Endpoints/ResourceManager"), m_management.url());

    QFile certificate{QStringLiteral(VALKORN_TEST_DATA "/loopback-cert.pem")};
    QFile key{QStringLiteral(VALKORN_TEST_DATA "/loopback-key.pem")};
    QVERIFY(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    const QSslCertificate tlsCertificate{&certificate};
    // The key algorithm has to be named because QSslKey does not detect it; another value than Ec
    // would give a null key for this file.
    m_downloads.useTls(tlsCertificate, QSslKey{&key, QSsl::Ec});
    // Extends the default configuration instead of replacing it, so the system's authorities stay
    // in place. Only connections made afterwards pick up the added certificate, which is why this
    // comes before any client sends a request. Without it the TLS handshake with the download host
    // would fail.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(tlsCertificate);
    QSslConfiguration::setDefaultConfiguration(tls);
    // Echoes the requested path, so the content a test receives proves which address was fetched.
    m_downloads.setHandler([](const LoopbackServer::Request &request) -> Answer {
        return {200, "content of " + request.path(), {{"Content-Type", "application/octet-stream"}}};
    });

    // The checks run from the loosest to the strictest: upload addresses without a token, then any
    // token for Graph, then the full drive scope. Whatever no branch knows ends in 404, which the
    // "missing" rows rely on.
    m_graph.setHandler([this](const LoopbackServer::Request &request) -> Answer {
        if (request.path().startsWith("/upload/")) {
            // The upload session's own address: no token, the ranges in order.
            if (request.hasHeader("Authorization"))
                return {401, {}, {}};
            // Traced for ten bytes sent in two parts: "bytes 0-5/10" finds 0 bytes stored, is
            // accepted and leaves 6, which is less than 10, so the answer is 202 with "6-"
            // expected next. "bytes 6-9/10" then reaches 10 and gets 201 with the finished item.
            const auto range = request.header("Content-Range");
            const auto expectedStart = QByteArray::number(m_chunks.value(request.path()).size());
            // The trailing dash is part of the comparison. Without it an expected start of 1 would
            // also accept "bytes 10-". A refused chunk is not stored, so the session can go on at
            // the right offset.
            if (!range.startsWith("bytes " + expectedStart + '-'))
                return json({{QStringLiteral("error"), QStringLiteral("range")}}, 416);
            m_chunks[request.path()] += request.body;
            const auto received = m_chunks.value(request.path()).size();
            if (received < range.mid(range.indexOf('/') + 1).toInt())
                return json({{QStringLiteral("nextExpectedRanges"), QJsonArray{QStringLiteral("%1-").arg(received)}}}, 202);
            return json(item(QStringLiteral("BIG")), 201);
        }

        // Skips the seven characters of "Bearer " to get at the token. The audience has to be
        // Graph's, so a token issued for Resource Manager is turned away with 401.
        const auto claims = IdentityPeer::claims(request.header("Authorization").mid(7));
        if (claims.value(QStringLiteral("aud")).toString() != QLatin1String{"https://graph.microsoft.com"})
            return {401, {}, {}};
        const auto scope = claims.value(QStringLiteral("scp")).toString();
        const auto target = request.target;

        // Answered before the scope is examined, so a Graph token with another scope can still
        // read the display name.
        if (target.startsWith("/v1.0/me/?$select"))
            return json({{QStringLiteral("displayName"), QStringLiteral("Dana Example")}});
        // An exact comparison: a token whose scp lists further scopes beside this one is refused
        // as well.
        if (scope != QLatin1String{"Files.ReadWrite.All"})
            return {403, {}, {}};

        // Built once, on the first request that gets this far. The keys are the raw request
        // targets, so a hit also proves the encoding: "b!drive1" has to arrive as b%21drive1 and
        // the id "a/b" as a%2Fb. Answers that contain a server's own address are made separately
        // below.
        static const QHash<QByteArray, Answer> reads{
                {"/v1.0/me", json({{QStringLiteral("id"), QStringLiteral("U1")}, {QStringLiteral("displayName"), QStringLiteral("Dana")}})},
                {"/v1.0/me/drives", values({QJsonObject{{QStringLiteral("id"), QStringLiteral("b!drive1")}}})},
                {"/v1.0/sites/contoso.example%2C1/drives", values({QJsonObject{{QStringLiteral("id"), QStringLiteral("b!site")}}})},
                {"/v1.0/drives/b%21drive1/root:/Reports/Q1%202024.xlsx", json(item(QStringLiteral("ITEM1"), QStringLiteral("b!drive1")))},
                {"/v1.0/drives/b%21drive1/items/a%2Fb", json(item(QStringLiteral("a/b"), QStringLiteral("b!drive1")))},
                {"/v1.0/me/drive/special/documents/children", values({item(QStringLiteral("DOC"))})},
                {"/v1.0/drives/b%21drive1/items/ITEM1/versions", values({item(QStringLiteral("1.0")), item(QStringLiteral("2.0"))})},
                {"/v1.0/me/drive/items/LOOSE/children", values({item(QStringLiteral("C"))})},
                {"/v1.0/me/drive/items/BROKEN/children", {200, "<html>maintenance</html>", {{"Content-Type", "text/html"}}}},
                {"/v1.0/drives/b%21drive1/items/ITEM1/versions/1.0/content", {200, "version one", {}}},
        };
        // Limited to GET, so a write to one of these addresses is not mistaken for a read.
        if (request.method == "GET" && reads.contains(target))
            return reads.value(target);
        // The first of two pages. The link is absolute and stays on this server, so the client may
        // follow it. The exact comparison keeps the second page's target, with its skiptoken, from
        // landing here again.
        if (target == "/v1.0/drives/b%21drive1/items/ITEM1/children")
            return values({item(QStringLiteral("C1")), item(QStringLiteral("C2"))},
                          m_graph.url(QStringLiteral("/v1.0/drives/b%21drive1/items/ITEM1/children?skiptoken=2")).toString());
        if (target == "/v1.0/drives/b%21drive1/items/ITEM1/children?skiptoken=2")
            return values({item(QStringLiteral("C3"))});
        // Offers a next page on a foreign host. Following it would carry the Graph token there, so
        // the test expects the whole listing to fail, and E1 not to be delivered either.
        if (target == "/v1.0/me/drive/items/ESCAPING/children")
            return values({item(QStringLiteral("E1"))}, QStringLiteral("https://elsewhere.example/v1.0/next"));
        // Accepts any sharing token, because driveLookups() compares the full path itself
        // afterwards.
        if (target.startsWith("/v1.0/shares/u!"))
            return json(item(QStringLiteral("SHARED")));
        if (target == "/v1.0/drives/b%21drive1/items/ITEM1/content") {
            // The host name is replaced by "localhost" so that the redirect leads to another host
            // than Graph's. driveDownloads() therefore skips its row when that name does not
            // resolve.
            auto location = m_downloads.url(QStringLiteral("/download/ITEM1"));
            location.setHost(QStringLiteral("localhost"));
            return {302, {}, {{"Location", location.toEncoded()}}};
        }
        // Redirects to this server, which has no TLS set up. The client is expected to stop here,
        // so /plain is never requested.
        if (target == "/v1.0/drives/b%21drive1/items/PLAIN/content")
            return {302, {}, {{"Location", m_graph.url(QStringLiteral("/plain")).toEncoded()}}};
        if (request.method == "PUT" && target.endsWith(":/content"))
            return json(item(QStringLiteral("NEW"), QStringLiteral("b!drive1")), 201);
        if (request.method == "POST" && target.endsWith(":/createUploadSession")) {
            // The number in the address is the count of uploads that have stored a chunk so far,
            // so the first session gets /upload/0. The address leads back to the branch at the
            // top, which refuses a token.
            return json({{QStringLiteral("uploadUrl"), m_graph.url(QStringLiteral("/upload/%1").arg(m_chunks.size())).toString()},
                         {QStringLiteral("expirationDateTime"), QStringLiteral("2030-01-01T00:00:00Z")}});
        }
        return {404, {}, {}};
    });

    m_management.setHandler([this](const LoopbackServer::Request &request) -> Answer {
        // Tokens are issued per resource, so the one obtained for the drive does not open this
        // server.
        if (IdentityPeer::audience(request) != QLatin1String{"https://management.azure.com"})
            return {401, {}, {}};
        // A complete subscription, and the pattern for the two variants below. The tag "cost" is
        // deliberately a number where the client expects text.
        const QJsonObject valid{{QStringLiteral("id"), QStringLiteral("/subscriptions/S1")},
                                {QStringLiteral("subscriptionId"), QStringLiteral("S1")},
                                {QStringLiteral("tenantId"), QStringLiteral("T1")},
                                {QStringLiteral("displayName"), QStringLiteral("Production")},
                                {QStringLiteral("state"), QStringLiteral("Enabled")},
                                {QStringLiteral("subscriptionPolicies"), QJsonObject{{QStringLiteral("spendingLimit"), QStringLiteral("On")}}},
                                {QStringLiteral("authorizationSource"), QStringLiteral("RoleBased")},
                                {QStringLiteral("tags"), QJsonObject{{QStringLiteral("owner"), QStringLiteral("it")}, {QStringLiteral("cost"), 42}}}};
        // Lacks the state, which makes it unacceptable to the client. It is expected to be left
        // out with a warning while the entries around it survive.
        auto withoutState = valid;
        withoutState.remove(QStringLiteral("state"));
        auto second = valid;
        second.insert(QStringLiteral("subscriptionId"), QStringLiteral("S2"));

        const auto target = request.target;
        // Resource Manager names its link "nextLink", without Graph's "@odata." prefix. The
        // defective entry is on the first page, so the test also shows that it does not stop the
        // second page from being read.
        if (target == "/subscriptions?api-version=2020-01-01") {
            return json({{QStringLiteral("value"), QJsonArray{valid, withoutState}},
                         {QStringLiteral("nextLink"), m_management.url(QStringLiteral("/subscriptions?api-version=2020-01-01&skiptoken=2")).toString()}});
        }
        if (target == "/subscriptions?api-version=2020-01-01&skiptoken=2")
            return json({{QStringLiteral("value"), QJsonArray{second}}});

        const QByteArray server = "/subscriptions/S1/resourceGroups/RG/providers/Microsoft.Sql/servers/srv/";
        if (target == server + "firewallRules/?api-version=2021-11-01") {
            if (m_failIPv4Listing)
                return {500, {}, {}};
            // Differs from a proper IPv4 rule only in its type, so when it is missing from the
            // result, the type is the reason.
            auto unknownType = firewallRule(QStringLiteral("odd"), false, QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9"));
            unknownType.insert(QStringLiteral("type"), QStringLiteral("Microsoft.Sql/servers/other"));
            return json({{QStringLiteral("value"),
                          QJsonArray{firewallRule(QStringLiteral("office"), false, QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9")),
                                     unknownType}}});
        }
        if (target == server + "ipv6FirewallRules/?api-version=2021-11-01") {
            return json({{QStringLiteral("value"),
                          QJsonArray{firewallRule(QStringLiteral("lab"), true, QStringLiteral("2001:db8::1"), QStringLiteral("2001:db8::ff"))}}});
        }
        // Echoes the rule back from what was sent: the family from the collection in the path, the
        // name from the last path segment and the addresses from the body. The client's result is
        // therefore right only if the request was.
        if (request.method == "PUT" && target.startsWith(server)) {
            const auto ipv6 = target.contains("/ipv6FirewallRules/");
            const auto properties = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("properties")).toObject();
            // Takes what follows the last slash, cuts off the query and decodes it:
            // "office%20M%C3%BCnchen?api-version=2021-11-01" becomes "office München".
            const auto name = QUrl::fromPercentEncoding(target.mid(target.lastIndexOf('/') + 1).split('?').first());
            // QJsonObject returns its keys sorted, so "end..." is at index 0 and "start..." at
            // index 1, for both families. That is why index 1 is passed first, as the start
            // address.
            const auto keys = properties.keys();
            return json(firewallRule(name, ipv6, properties.value(keys.value(1)).toString(), properties.value(keys.value(0)).toString()));
        }
        // Only the rule "old" can be deleted. Any other name falls through to 404 and so gives the
        // failure case.
        if (request.method == "DELETE" && target == server + "firewallRules/old?api-version=2021-11-01")
            return {200, {}, {}};
        return {404, {}, {}};
    });

    AuthenticationService::get()->initialize({AuthenticationService::External, QStringLiteral("contoso.example"),
                                              QUuid::createUuid().toString(QUuid::WithoutBraces), {},
                                              QUrl{QStringLiteral("http://localhost:%1/").arg([] {
                                                  // Listening without a port number lets the system
                                                  // choose a free one. The probe is destroyed when the
                                                  // lambda returns, which releases the port for
                                                  // whoever listens on the redirect address during
                                                  // sign-in.
                                                  QTcpServer probe;
                                                  probe.listen(QHostAddress::LocalHost);
                                                  return probe.serverPort();
                                              }())},
                                              {}});
}

// Searches from the newest request back, so repeated calls to the same address yield the latest
// one. Without a match it returns an empty request, and the comparison in the test then fails on
// its target.
LoopbackServer::Request TestCloudClients::lastGraphRequest(const QByteArray &pathPart) const
{
    for (auto it = m_graph.requests.crbegin(); it != m_graph.requests.crend(); ++it) {
        if (it->target.contains(pathPart))
            return *it;
    }
    return {};
}

void TestCloudClients::managementWithoutSignIn()
{
    // Makes the identity platform refuse the authorization, so no token for Resource Manager can
    // be obtained.
    m_identity.authorizationAnswer = IdentityPeer::AuthorizationAnswer::Error;
    MessageCapture capture;
    std::optional<ManagementService::CallbackResult> result;
    ManagementService::listSubscriptions(this, [&result](ManagementService::CallbackResult value, QList<Subscription>) { result = value; });
    QVERIFY(arrived(result));
    QCOMPARE(*result, ManagementService::Failure);
    QCOMPARE(capture.matching(QStringLiteral("No authorization to list subscriptions")).size(), 1);
    // The peer is shared, and the tests that follow need sign-in to work again.
    m_identity.authorizationAnswer = IdentityPeer::AuthorizationAnswer::Code;
}

// Does nothing when a token is already held. Otherwise it goes through the whole login and returns
// once the user has been read.
void TestCloudClients::signInForDrive()
{
    if (m_drive.isAuthorized())
        return;
    QObject owner;
    std::optional<User> user;
    m_drive.login(&owner, [&user](OneDriveServiceStatus status, User value) {
        // A failed comparison returns from the lambda before the user is stored, so the wait below
        // then fails as well.
        QCOMPARE(status.error, OneDriveService::NoError);
        user = value;
    });
    QVERIFY(arrived(user));
}

void TestCloudClients::driveSignInAndOut()
{
    QObject owner;
    std::optional<std::pair<OneDriveServiceStatus, User>> login;
    m_drive.login(&owner, [&login](OneDriveServiceStatus status, User user) { login.emplace(status, user); });
    QVERIFY(arrived(login));
    QCOMPARE(login->first.error, OneDriveService::NoError);
    QCOMPARE(login->second.displayName(), QStringLiteral("Dana"));
    QVERIFY(m_drive.isAuthorized());
    // The browser session is needed only while signing in and has to be gone once the login is
    // reported.
    QVERIFY(!BrowserInterfaceService::get()->hasSession());

    // Held already: straight to the user, no browser.
    const auto opened = m_browser.opened.size();
    login.reset();
    m_drive.login(&owner, [&login](OneDriveServiceStatus status, User user) { login.emplace(status, user); });
    QVERIFY(arrived(login));
    // The count taken before the second login has to be unchanged, which shows that the held token
    // was used instead of a new sign-in.
    QCOMPARE(m_browser.opened.size(), opened);

    std::optional<OneDriveServiceStatus> logout;
    m_drive.logout(&owner, [&logout](OneDriveServiceStatus status) { logout = status; });
    QVERIFY(arrived(logout));
    QCOMPARE(logout->error, OneDriveService::NoError);
    QVERIFY(!m_drive.isAuthorized());
    QVERIFY(!BrowserInterfaceService::get()->hasSession());
    BrowserInterfaceService::get()->destroyBrowser();

    // Not signed in: reads report it instead of sending.
    std::optional<OneDriveServiceStatus> read;
    // The missing sign-in has to be reported through the callback. A caller that waits for its
    // answer would otherwise wait without end.
    m_drive.listDrives([&read](OneDriveServiceStatus status, QJsonArray) { read = status; });
    QVERIFY(arrived(read));
    QCOMPARE(read->error, OneDriveService::AuthenticationError);
}

void TestCloudClients::driveLookups()
{
    signInForDrive();
    const Drive drive{QStringLiteral("b!drive1")};

    std::optional<DriveItem> found;
    // In a path the slash separates folders and stays as it is, while the space has to become %20.
    m_drive.findItemByPath(drive, QStringLiteral("Reports/Q1 2024.xlsx"), [&found](OneDriveServiceStatus, DriveItem value) { found = value; });
    QVERIFY(arrived(found));
    QCOMPARE(found->id(), QStringLiteral("ITEM1"));
    QCOMPARE(found->parentReference().driveId(), QStringLiteral("b!drive1"));

    found.reset();
    // In an id the slash is part of the value and has to be sent as %2F, or it would split the id
    // into two segments.
    m_drive.findItemById(drive, QStringLiteral("a/b"), [&found](OneDriveServiceStatus, DriveItem value) { found = value; });
    QVERIFY(arrived(found));
    QCOMPARE(found->id(), QStringLiteral("a/b"));

    // An id or path with a ".." segment would climb out of the drive's items: refused
    // before anything is sent.
    const auto requests = m_graph.requests.size();
    std::optional<OneDriveServiceStatus> refused;
    m_drive.findItemById(drive, QStringLiteral(".."), [&refused](OneDriveServiceStatus status, DriveItem) { refused = status; });
    QVERIFY(arrived(refused));
    QCOMPARE(refused->error, OneDriveService::LogicError);
    refused.reset();
    m_drive.findItemByPath(drive, QStringLiteral("Reports/../../../me"), [&refused](OneDriveServiceStatus status, DriveItem) {
        refused = status;
    });
    QVERIFY(arrived(refused));
    QCOMPARE(refused->error, OneDriveService::LogicError);
    refused.reset();
    // Downloads build their address from the item's id too, so the same refusal has to apply
    // there.
    m_drive.download(DriveItem{QStringLiteral("..")}, [&refused](OneDriveServiceStatus status, QIODevice *) { refused = status; });
    QVERIFY(arrived(refused));
    QCOMPARE(refused->error, OneDriveService::LogicError);
    QCOMPARE(m_graph.requests.size(), requests);

    // A sharing address whose Base64 form has "+", "/" and "=".
    const QUrl sharingUrl{QStringLiteral("https://contoso.example/:x:/r/a>b?c=d~~")};
    // Guards the test's own input. With ">" sent as %3E the address has 41 bytes, two more than a
    // multiple of three, so its Base64 form ends in one "=". An address without padding would not
    // show whether the padding is removed.
    QVERIFY(sharingUrl.toEncoded().toBase64().contains('='));
    found.reset();
    m_drive.findSharedItem(sharingUrl, QStringLiteral("$expand=children"), [&found](OneDriveServiceStatus, DriveItem value) { found = value; });
    QVERIFY(arrived(found));
    QCOMPARE(found->id(), QStringLiteral("SHARED"));
    const auto shared = lastGraphRequest("/v1.0/shares/");
    // Graph takes a sharing address as "u!" followed by URL-safe Base64 without the trailing "=".
    QCOMPARE(shared.path(), "/v1.0/shares/u!" + sharingUrl.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + "/driveItem");
    // The query has to arrive as given: an encoded "$" would show up here.
    QCOMPARE(shared.query(), QByteArray{"$expand=children"});

    std::optional<User> me;
    m_drive.findMe([&me](OneDriveServiceStatus, User value) { me = value; });
    QVERIFY(arrived(me));
    QCOMPARE(me->id(), QStringLiteral("U1"));
}

// The name in the first column chooses the call in driveListings(). Where it has two words, the
// first is the id of the item to ask about.
void TestCloudClients::driveListings_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("ids");
    // The failure's cause, in its own words.
    QTest::addColumn<QString>("told");

    QTest::newRow("my drives") << "drives" << int{OneDriveService::NoError} << QStringList{"b!drive1"} << QString{};
    QTest::newRow("site drives, id encoded") << "site drives" << int{OneDriveService::NoError} << QStringList{"b!site"} << QString{};
    QTest::newRow("documents") << "documents" << int{OneDriveService::NoError} << QStringList{"DOC"} << QString{};
    QTest::newRow("children over two pages") << "ITEM1 children" << int{OneDriveService::NoError} << QStringList{"C1", "C2", "C3"} << QString{};
    QTest::newRow("versions") << "ITEM1 versions" << int{OneDriveService::NoError} << QStringList{"1.0", "2.0"} << QString{};
    QTest::newRow("item of my own drive") << "LOOSE children" << int{OneDriveService::NoError} << QStringList{"C"} << QString{};
    // The first page arrives intact, yet no ids are expected: a listing that cannot be completed
    // is reported as a failure, not as a shorter list.
    QTest::newRow("next page at another host") << "ESCAPING children" << int{OneDriveService::NetworkError} << QStringList{}
            << QStringLiteral("could not be read");
    QTest::newRow("answer is no JSON") << "BROKEN children" << int{OneDriveService::NetworkError} << QStringList{}
            << QStringLiteral("could not be read");
    QTest::newRow("answer is an error") << "MISSING children" << int{OneDriveService::NetworkError} << QStringList{}
            << QStringLiteral("does not know what was asked for (HTTP 404)");
}

void TestCloudClients::driveListings()
{
    QFETCH(QString, listing);
    QFETCH(int, error);
    QFETCH(QStringList, ids);
    QFETCH(QString, told);

    signInForDrive();
    std::optional<std::pair<OneDriveServiceStatus, QJsonArray>> result;
    // One callback serves all the calls below, which differ only in what they ask for.
    const ArrayCallback callback = [&result](OneDriveServiceStatus status, QJsonArray array) { result.emplace(status, array); };
    // For "LOOSE children" the first part is the id LOOSE. For rows such as "drives" the two items
    // made from it are not used.
    const auto parts = listing.split(QLatin1Char(' '));
    const DriveItem itemOfDrive1{item(parts.value(0), QStringLiteral("b!drive1"))};
    // Has no drive, so the client has to fall back to /me/drive/items/{id}. The last branch uses
    // it for LOOSE, ESCAPING, BROKEN and MISSING.
    const DriveItem itemOfMine{item(parts.value(0))};
    if (listing == QLatin1String{"drives"})
        m_drive.listDrives(callback);
    else if (listing == QLatin1String{"site drives"})
        m_drive.listDrives(Site{QStringLiteral("contoso.example,1")}, callback);
    else if (listing == QLatin1String{"documents"})
        m_drive.listChildren(SpecialFolder::Documents, callback);
    else if (listing == QLatin1String{"ITEM1 versions"})
        m_drive.listVersions(itemOfDrive1, callback);
    else if (listing == QLatin1String{"ITEM1 children"})
        m_drive.listChildren(itemOfDrive1, callback);
    else
        m_drive.listChildren(itemOfMine, callback);

    QVERIFY(arrived(result));
    QCOMPARE(static_cast<int>(result->first.error), error);
    // The leading colons reach the helper function, which the fetched column of the same name
    // hides in this function.
    QCOMPARE(::ids(result->second), ids);
    // Holds in both directions: a success carries no message, and a failure must have one.
    QCOMPARE(result->first.message.isEmpty(), error == OneDriveService::NoError);
    // Rows without a failure leave the expected text empty, and every message contains an empty
    // string, so this check only bites on the failing rows.
    QVERIFY2(result->first.message.contains(told), qPrintable(result->first.message));
}

void TestCloudClients::driveUploads()
{
    signInForDrive();
    const DriveItem folder{item(QStringLiteral("FOLDER1"), QStringLiteral("b!drive1"))};

    // The upload reads from the device while it runs, so the buffer has to be open and stay alive
    // until the callback has arrived.
    QBuffer device;
    device.setData("small file");
    device.open(QIODevice::ReadOnly);
    std::optional<std::pair<OneDriveServiceStatus, DriveItem>> result;
    m_drive.upload(folder, QStringLiteral("notes A:B.txt"), QStringLiteral("text/plain"), &device,
                   [&result](OneDriveServiceStatus status, DriveItem created) { result.emplace(status, created); });
    QVERIFY(arrived(result));
    QCOMPARE(result->first.error, OneDriveService::NoError);
    QCOMPARE(result->second.id(), QStringLiteral("NEW"));
    const auto upload = lastGraphRequest(":/content");
    // Graph sets a relative path off with colons, as in FOLDER1:/name:/content. A colon within the
    // name therefore has to be sent as %3A, or the path would end too early.
    QCOMPARE(upload.target, QByteArray{"/v1.0/drives/b%21drive1/items/FOLDER1:/notes%20A%3AB.txt:/content"});
    QCOMPARE(upload.body, QByteArray{"small file"});
    QCOMPARE(upload.header("Content-Type"), QByteArray{"text/plain"});

    QTemporaryDir folderOnDisk;
    QFile local{folderOnDisk.filePath(QStringLiteral("report.csv"))};
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("a;b\n");
    // Closing writes the buffered bytes to disk before the upload opens the file by its name.
    local.close();
    result.reset();
    m_drive.upload(folder, local.fileName(), [&result](OneDriveServiceStatus status, DriveItem created) { result.emplace(status, created); });
    QVERIFY(arrived(result));
    QCOMPARE(result->first.error, OneDriveService::NoError);
    // Only the file's own name goes into the address, not the folder it lies in on this machine.
    QCOMPARE(lastGraphRequest(":/content").target, QByteArray{"/v1.0/drives/b%21drive1/items/FOLDER1:/report.csv:/content"});

    result.reset();
    // A file that cannot be opened is the caller's mistake, hence LogicError and not NetworkError.
    m_drive.upload(folder, folderOnDisk.filePath(QStringLiteral("missing.csv")),
                   [&result](OneDriveServiceStatus status, DriveItem created) { result.emplace(status, created); });
    QVERIFY(arrived(result));
    QCOMPARE(result->first.error, OneDriveService::LogicError);

    // Never opened, so it is not readable. Besides the LogicError, the violated condition has to
    // be logged once, in the words of the check.
    QBuffer closed;
    result.reset();
    MessageCapture capture;
    m_drive.upload(folder, QStringLiteral("x"), QStringLiteral("text/plain"), &closed,
                   [&result](OneDriveServiceStatus status, DriveItem created) { result.emplace(status, created); });
    QVERIFY(arrived(result));
    QCOMPARE(result->first.error, OneDriveService::LogicError);
    QCOMPARE(capture.matching(QStringLiteral("device->isReadable()")).size(), 1);
}

void TestCloudClients::driveUploadSession()
{
    signInForDrive();
    // Its drive is not the one the other tests use, so the target checked below shows that the
    // drive is taken from the folder.
    const DriveItem folderOfOtherDrive{item(QStringLiteral("FOLDER2"), QStringLiteral("b!other"))};
    const QByteArray content{"0123456789"};

    std::optional<std::pair<OneDriveServiceStatus, UploadSession *>> created;
    m_drive.createUploadSession(folderOfOtherDrive, QStringLiteral("big file.bin"), content.size(),
                                static_cast<OneDriveService::ConflictBehavior>(7),
                                [&created](OneDriveServiceStatus status, UploadSession *session) { created.emplace(status, session); });
    QVERIFY(arrived(created));
    QCOMPARE(created->first.error, OneDriveService::NoError);
    const auto session = created->second;
    QVERIFY(session);

    const auto request = lastGraphRequest("createUploadSession");
    QCOMPARE(request.target, QByteArray{"/v1.0/drives/b%21other/items/FOLDER2:/big%20file.bin:/createUploadSession"});
    const auto body = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("item")).toObject();
    QCOMPARE(body.value(QStringLiteral("@microsoft.graph.conflictBehavior")).toString(), QStringLiteral("fail"));
    QCOMPARE(body.value(QStringLiteral("name")).toString(), QStringLiteral("big file.bin"));

    // The spies are connected before the first chunk is sent, so no signal can slip past them.
    QSignalSpy sent{session, &UploadSession::dataSent};
    QSignalSpy finished{session, &UploadSession::finished};
    QSignalSpy failed{session, &UploadSession::failed};

    // Six bytes from offset 0 give the inclusive range 0-5 of 10. dataSent then reports 6, the
    // offset at which to continue.
    session->sendData(content.left(6), 0);
    QVERIFY(sent.wait(Timeout));
    QCOMPARE(sent.takeFirst().at(0).toLongLong(), 6);
    QCOMPARE(m_graph.requests.constLast().header("Content-Range"), QByteArray{"bytes 0-5/10"});

    // A chunk at the wrong place is refused, and says so.
    session->sendData(content.mid(2, 4), 2);
    QVERIFY(failed.wait(Timeout));
    QCOMPARE(failed.takeFirst().at(0).value<OneDriveServiceStatus>().error, OneDriveService::NetworkError);

    // The remaining four bytes complete the upload. The server now answers with the item, so
    // finished is emitted in place of another dataSent.
    session->sendData(content.mid(6), 6);
    QVERIFY(finished.wait(Timeout));
    QCOMPARE(m_graph.requests.constLast().header("Content-Range"), QByteArray{"bytes 6-9/10"});
    QCOMPARE(finished.takeFirst().at(0).value<DriveItem>().id(), QStringLiteral("BIG"));
    QCOMPARE(m_chunks.value(QUrl{session->url()}.path().toUtf8()), content);
    // The only dataSent was taken out above, so a zero means that neither the refused nor the last
    // chunk emitted it.
    QCOMPARE(sent.count(), 0);
}

// The last column counts requests to the https host, which tells a followed redirect from an
// answer that Graph gave directly.
void TestCloudClients::driveDownloads_data()
{
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QString>("versionId");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("downloadRequests");

    // The content names the path on the second host, so it can only have come from there.
    QTest::newRow("redirected to another host") << "ITEM1" << QString{} << int{OneDriveService::NoError}
                                                << QByteArray{"content of /download/ITEM1"} << 1;
    QTest::newRow("version, answered at once") << "ITEM1" << "1.0" << int{OneDriveService::NoError} << QByteArray{"version one"} << 0;
    // The redirect itself succeeds as an HTTP answer; the failure comes from the client refusing
    // an address that is not https.
    QTest::newRow("redirected without https") << "PLAIN" << QString{} << int{OneDriveService::NetworkError} << QByteArray{} << 0;
    QTest::newRow("missing") << "GONE" << QString{} << int{OneDriveService::NetworkError} << QByteArray{} << 0;
}

void TestCloudClients::driveDownloads()
{
    QFETCH(QString, itemId);
    QFETCH(QString, versionId);
    QFETCH(int, error);
    QFETCH(QByteArray, content);
    QFETCH(int, downloadRequests);
    if (downloadRequests > 0 && QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty())
        QSKIP("This machine has no name \"localhost\" to play the other host");

    // Signing in sends requests to Graph as well, so it has to be over before the counts are
    // taken.
    signInForDrive();
    // The servers keep the requests of earlier rows, so only differences can be compared.
    const auto requestsBefore = m_downloads.requests.size();
    const auto plainRequestsBefore = m_graph.requests.size();
    std::optional<std::pair<OneDriveServiceStatus, QByteArray>> result;
    const DownloadCallback callback = [&result](OneDriveServiceStatus status, QIODevice *device) {
        // Reads the content inside the callback and keeps the bytes, so nothing depends on how
        // long the device lives. On failure the device may be null, which counts as empty content.
        result.emplace(status, device ? device->readAll() : QByteArray{});
    };
    const DriveItem file{item(itemId, QStringLiteral("b!drive1"))};
    if (versionId.isEmpty())
        m_drive.download(file, callback);
    else
        m_drive.download(file, DriveItemVersion{versionId}, callback);

    QVERIFY(arrived(result));
    QCOMPARE(static_cast<int>(result->first.error), error);
    QCOMPARE(result->second, content);
    QCOMPARE(m_downloads.requests.size() - requestsBefore, downloadRequests);
    // The pre-authorised address gets no token; the plain one gets nothing at all.
    if (downloadRequests > 0)
        QVERIFY(!m_downloads.requests.constLast().hasHeader("Authorization"));
    // Exactly the request for the content. For "PLAIN" a second one would mean that the redirect
    // to /plain had been followed.
    QCOMPARE(m_graph.requests.size() - plainRequestsBefore, 1);
}

void TestCloudClients::subscriptions()
{
    MessageCapture capture;
    std::optional<std::pair<ManagementService::CallbackResult, QList<Subscription>>> result;
    // No context: the process-wide service stands in.
    ManagementService::listSubscriptions(nullptr, [&result](ManagementService::CallbackResult value, QList<Subscription> list) {
        result.emplace(value, list);
    });
    QVERIFY(arrived(result));
    QCOMPARE(result->first, ManagementService::Success);
    // Three entries arrive over two pages. The one without a state is left out, S1 and S2 remain,
    // and the warning above appears once.
    QCOMPARE(result->second.size(), 2);
    QCOMPARE(capture.matching(QStringLiteral("Unexpected subscription")).size(), 1);

    // Refers into result, so result must not be reset or filled again while it is in use.
    const auto &subscription = result->second.constFirst();
    QCOMPARE(subscription.subscriptionId(), QStringLiteral("S1"));
    QCOMPARE(result->second.constLast().subscriptionId(), QStringLiteral("S2"));
    QCOMPARE(subscription.state().value(), Subscription::Enabled);
    QCOMPARE(subscription.subscriptionPolicies().spendingLimit().value(), SubscriptionPolicies::On);
    // A tag whose value is not a string keeps its key and gets an empty value, so 42 becomes "".
    // The extra parentheses keep the macro from splitting the map at its commas.
    QCOMPARE(subscription.tags(), (QMap<QString, QString>{{QStringLiteral("owner"), QStringLiteral("it")}, {QStringLiteral("cost"), QString{}}}));
    QVERIFY(Subscription{QJsonObject{}}.tags().isEmpty());
}

// Protocol and result are held as plain numbers, which firewallRules() casts back or compares as
// int.
void TestCloudClients::firewallRules_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("failIPv4");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("IPv4") << int{QAbstractSocket::IPv4Protocol} << false << int{ManagementService::Success} << QStringList{"office"};
    QTest::newRow("IPv6") << int{QAbstractSocket::IPv6Protocol} << false << int{ManagementService::Success} << QStringList{"lab"};
    QTest::newRow("both, IPv4 first") << int{QAbstractSocket::AnyIPProtocol} << false << int{ManagementService::Success}
                                      << QStringList{"office", "lab"};
    // When both families are asked for, one that fails does not spoil the other: the call still
    // succeeds with the rules it could read.
    QTest::newRow("both, IPv4 failing") << int{QAbstractSocket::AnyIPProtocol} << true << int{ManagementService::Success}
                                        << QStringList{"lab"};
    // With a single family there is nothing else to deliver, so the same error makes the call
    // fail.
    QTest::newRow("IPv4 failing") << int{QAbstractSocket::IPv4Protocol} << true << int{ManagementService::Failure} << QStringList{};
}

void TestCloudClients::firewallRules()
{
    QFETCH(int, protocol);
    QFETCH(bool, failIPv4);
    QFETCH(int, result);
    QFETCH(QStringList, names);

    m_failIPv4Listing = failIPv4;
    const auto requests = m_management.requests.size();
    int calls = 0;
    std::optional<std::pair<ManagementService::CallbackResult, QList<SqlFirewallRule>>> listed;
    // The rows hold QAbstractSocket's protocol numbers, so the cast is right only as long as the
    // service's enumeration uses the same values.
    ManagementService::listFirewallRules(m_server, static_cast<ManagementService::NetworkLayerProtocol>(protocol), this,
                                         [&listed, &calls](ManagementService::CallbackResult value, QList<SqlFirewallRule> rules) {
                                             ++calls;
                                             listed.emplace(value, rules);
                                         });
    QVERIFY(arrived(listed));
    // Cleared before the first comparison, because a comparison that fails leaves the function and
    // the flag would carry over into the next row.
    m_failIPv4Listing = false;
    QCOMPARE(static_cast<int>(listed->first), result);
    QStringList listedNames;
    for (const auto &rule : listed->second)
        listedNames.append(rule.name());
    QCOMPARE(listedNames, names);
    // Listing both families takes two requests but must call back once, with the combined result.
    QCOMPARE(calls, 1);
    if (protocol == QAbstractSocket::AnyIPProtocol) {
        QCOMPARE(m_management.requests.size() - requests, 2);
        // The old size is the index of the first new request, which has to be the IPv4 one. The
        // leading slash matters: "/ipv6FirewallRules/" does not contain "/firewallRules/".
        QVERIFY(m_management.requests.at(requests).target.contains("/firewallRules/"));
    }
    if (names.contains(QStringLiteral("lab"))) {
        // IPv6 rules come after IPv4 ones, so "lab" is last whether or not "office" is listed with
        // it.
        const auto lab = listed->second.constLast();
        QCOMPARE(lab.type(), SqlFirewallRule::IPv6);
        QCOMPARE(lab.startAddress(), QHostAddress{QStringLiteral("2001:db8::1")});
    }
}

void TestCloudClients::updateAndDeleteFirewallRules()
{
    std::optional<std::pair<ManagementService::CallbackResult, SqlFirewallRule>> updated;
    // No protocol is passed. The service has to derive it from the addresses, which decides both
    // the collection in the path and the property names in the body.
    ManagementService::updateFirewallRule(m_server, QStringLiteral("office München"), QHostAddress{QStringLiteral("2001:db8::10")},
                                          QHostAddress{QStringLiteral("2001:db8::20")}, this,
                                          [&updated](ManagementService::CallbackResult value, SqlFirewallRule rule) {
                                              updated.emplace(value, rule);
                                          });
    QVERIFY(arrived(updated));
    QCOMPARE(updated->first, ManagementService::Success);
    QVERIFY(updated->second.isValid());
    QCOMPARE(updated->second.name(), QStringLiteral("office München"));
    const auto put = m_management.requests.constLast();
    QCOMPARE(put.method, QByteArray{"PUT"});
    // The name goes out as percent-encoded UTF-8: the space as %20 and "ü" as its two bytes C3 BC.
    QVERIFY(put.target.endsWith("/servers/srv/ipv6FirewallRules/office%20M%C3%BCnchen?api-version=2021-11-01"));
    const auto properties = QJsonDocument::fromJson(put.body).object().value(QStringLiteral("properties")).toObject();
    QCOMPARE(properties.value(QStringLiteral("startIPv6Address")).toString(), QStringLiteral("2001:db8::10"));
    QCOMPARE(properties.value(QStringLiteral("endIPv6Address")).toString(), QStringLiteral("2001:db8::20"));

    // Turns the asynchronous call into one that returns its result. After a timeout it returns an
    // empty optional, which equals neither Success nor Failure, so the comparison fails in both
    // uses.
    const auto remove = [this](const QString &name) {
        std::optional<ManagementService::CallbackResult> result;
        ManagementService::deleteFirewallRule(m_server, ManagementService::IPv4Protocol, name, this,
                                              [&result](ManagementService::CallbackResult value) { result = value; });
        return arrived(result) ? result : std::nullopt;
    };
    QCOMPARE(remove(QStringLiteral("old")), ManagementService::Success);
    QCOMPARE(m_management.requests.constLast().method, QByteArray{"DELETE"});
    QVERIFY(m_management.requests.constLast().body.isEmpty());
    QCOMPARE(remove(QStringLiteral("unknown")), ManagementService::Failure);
}

// Arguments that break a precondition are logged and the call is dropped: no request is sent, and
// unlike with the drive service the callback is not called either.
void TestCloudClients::refusedManagementCalls()
{
    const auto requests = m_management.requests.size();
    MessageCapture capture;
    bool called = false;
    // Takes any arguments, so one lambda fits the three callback types used below.
    const auto calledBack = [&called](auto...) { called = true; };

    // The start is an IPv4 address and the end an IPv6 one, so no single collection could hold the
    // rule.
    ManagementService::updateFirewallRule(m_server, QStringLiteral("mixed"), QHostAddress{QStringLiteral("10.0.0.1")},
                                          QHostAddress{QStringLiteral("2001:db8::1")}, this, calledBack);
    ManagementService::listFirewallRules({QStringLiteral("S1"), {}, QStringLiteral("srv")}, ManagementService::IPv4Protocol, this,
                                         calledBack);
    ManagementService::listFirewallRules(m_server, ManagementService::UnknownNetworkLayerProtocol, this, calledBack);
    // With an empty name the address would end at the collection itself instead of at one rule.
    ManagementService::deleteFirewallRule(m_server, ManagementService::IPv4Protocol, {}, this, calledBack);

    // Lets the event loop run once, so that a callback or request that was only queued would come
    // to light before the checks.
    QTest::qWait(0);
    QVERIFY(!called);
    QCOMPARE(m_management.requests.size(), requests);
    // Each warning quotes the condition that was broken. One match for each of them shows that
    // every call was stopped by its own check and not by another.
    QCOMPARE(capture.matching(QStringLiteral("endAddress.protocol() == startAddress.protocol()")).size(), 1);
    QCOMPARE(capture.matching(QStringLiteral("!service.resourceGroupName.isEmpty()")).size(), 1);
    QCOMPARE(capture.matching(QStringLiteral("protocol is any of")).size(), 1);
    QVERIFY(capture.matching(QStringLiteral("protocol is any of")).constFirst().contains(QStringLiteral("UnknownNetworkLayerProtocol")));
    QCOMPARE(capture.matching(QStringLiteral("!ruleName.isEmpty()")).size(), 1);
}

// The class with Q_OBJECT is defined in a source file, not a header, so the generated code has to
// be included here, after the definition, or the link would fail.
QTEST_MAIN(TestCloudClients)
#include "tst_cloudclients.moc"
