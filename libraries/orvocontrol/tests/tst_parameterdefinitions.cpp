// The parameter definitions in use: the start-up choice between the built-in copy, the
// cached cloud copy and a download, against a server of the test's own that gives blob
// version ids (the storage emulator keeps no versions), and downloads of published copies
// from the storage emulator's "configurations" container.

#include "vehicleparameterservice.h"

#include "support/cloudpeers.h"
#include "support/loopbackserver.h"
#include "support/messagecapture.h"

#include "blobstorage.h"
#include "globalaccessors.h"
#include "profileservice.h"
#include "staticparametermodel.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <optional>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using ValkornCloud::Azure::BlobStorage;
using ValkornCloud::Azure::BlobStorageRequest;
using Service = VehicleParameterService;

namespace {

// An upper bound in milliseconds; the QTRY macros and qWaitFor return as soon as their condition
// holds, so only a failing test takes the full 20 seconds.
constexpr int Timeout = 20000;
// Also the first path segment of the loopback server's endpoint. useCloud() changes only the URLs,
// so the shared client keeps this account name when it talks to the storage emulator.
constexpr auto Account = "devstoreaccount1";

// The built-in definitions under another time stamp.
QByteArray definitionsOf(const QString &timestamp)
{
    // Everything but the time stamp is kept, groups included, so the result still passes as
    // complete definitions. Inserting under an existing key replaces its value.
    auto object = StaticParameterModel::fallbackModel().document().object();
    object.insert(QStringLiteral("timestamp"), timestamp);
    return QJsonDocument{object}.toJson();
}

// The trailing "Z" makes the result UTC. Text that is not an ISO date gives an invalid QDateTime
// rather than an error.
QDateTime timeOf(const QString &versionId)
{
    return QDateTime::fromString(versionId, Qt::ISODateWithMs);
}

} // namespace

// The tests share one service, one loopback server and one cache directory, and Qt Test runs them
// in the order of declaration. That order matters: newerCloudCopyIsDownloadedOnceAndCached fills
// the cache that withoutCloudTheNewerCacheIsUsed starts from, so the latter fails at its first
// check when run alone.
class TestParameterDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("QT_QTESTLIB_RUNNING"); // failed preconditions must log, not abort
        QVERIFY(m_home.isValid());
        // Set before the service is first used, so that a cache placed under the XDG cache
        // directory lands in the temporary directory and neither reads nor changes the user's own.
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_parameterdefinitions"));
        // Several tests recognise an outcome by its log message, so this category's debug output
        // has to be switched on.
        QLoggingCategory::setFilterRules(QStringLiteral("valkorn.parameterservice.debug=true"));
        ValkornMobile::Detail::setGlobalNetworkAccessManager(&m_manager);

        // The handler reads the members at the time of each request, so a test scripts the server
        // by setting m_version, m_body and the status codes before it calls the service.
        m_server.setHandler([this](const LoopbackServer::Request &request) { return answer(request); });
        const auto storage = BlobStorage::shared();
        storage->setAccountName(QLatin1String{Account});
        storage->setEndpointUrl(m_server.url(QStringLiteral("/%1/").arg(QLatin1String{Account})));
        storage->setSignatureServiceUrl(m_server.url(QStringLiteral("/api/createsignature")));
        // Taken before a test can replace the model in use; it is the baseline for "the built-in
        // copy stayed".
        m_builtIn = StaticParameterModel::fallbackModel().timestamp();
        QVERIFY(m_builtIn.isValid());

        QVERIFY2(m_peers.start({QStringLiteral("configurations")}), qPrintable(m_peers.errorString()));
        QVERIFY(put(QStringLiteral("parameters.json"), definitionsOf(QStringLiteral("2031-01-01T00:00:00.000Z"))));
        // Valid JSON without "groups": the download itself succeeds, and the content is what gets
        // it rejected.
        QVERIFY(put(QStringLiteral("parameters-staging.json"), R"({"timestamp": "2031-01-01T00:00:00.000Z"})"));
    }

    // Runs before each test, and is also called by hand in the middle of one to imitate a fresh
    // start: the model in use goes back to the built-in one and the request list is emptied, while
    // the cache on disk stays. m_version and m_body are not reset and carry over from the test
    // before.
    void init()
    {
        m_server.requests.clear();
        m_headStatus = 200;
        m_getStatus = 200;
        ProfileService::get()->setWebServiceId(ProfileService::WebServiceAzure);
        Service::get()->setStaticParameterModel(std::make_unique<StaticParameterModel>(StaticParameterModel::fallbackModel()));
    }

    void cloudCopyThatIsNotNewerIsIgnored_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("message");

        // The first version is a valid time but older than the built-in time stamp; the second
        // cannot be read as a time at all. Both must end without a download, each with its own
        // message.
        QTest::newRow("older version") << QStringLiteral("2000-04-01T08:00:00.123Z")
                                       << QStringLiteral("Bundled parameter definitions are up to date; ignoring cloud version");
        QTest::newRow("version that is no time stamp") << QStringLiteral("3e1f0c1a")
                                                       << QStringLiteral("Malformed version id for latest parameter definitions in cloud");
    }

    void cloudCopyThatIsNotNewerIsIgnored()
    {
        QFETCH(QString, version);
        QFETCH(QString, message);
        m_version = version;
        // The body is deliberately newer than the built-in copy: if it were downloaded by mistake,
        // the time stamp compared at the end would be from 2099.
        m_body = definitionsOf(QStringLiteral("2099-01-01T00:00:00.000Z"));
        // Has to exist before the update starts, or messages logged during the call would be
        // missed.
        const MessageCapture capture;
        Service::get()->updateStaticParameterModel();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.matching(message).isEmpty(), Timeout);
        // The exact list shows that the version id from the HEAD answer settles the matter, with
        // no GET after it.
        QCOMPARE(operations(), (QStringList{QStringLiteral("GET createsignature"), QStringLiteral("HEAD parameters.json")}));
        QCOMPARE(Service::get()->staticParameterModel()->timestamp(), m_builtIn);
    }

    void newerCloudCopyIsDownloadedOnceAndCached()
    {
        const auto service = Service::get();
        // The version id has seven decimals and the body's time stamp three. The cache is checked
        // against the id as text, the model against the parsed time.
        const auto first = QStringLiteral("2099-01-01T00:00:00.0000000Z");
        m_version = first;
        m_body = definitionsOf(QStringLiteral("2099-01-01T00:00:00.000Z"));
        service->updateStaticParameterModel();
        QTRY_COMPARE_WITH_TIMEOUT(service->staticParameterModel()->timestamp(), timeOf(QStringLiteral("2099-01-01T00:00:00.000Z")),
                                  Timeout);
        QCOMPARE(operations(), (QStringList{QStringLiteral("GET createsignature"), QStringLiteral("HEAD parameters.json"),
                                            QStringLiteral("GET parameters.json")}));
        QCOMPARE(service->staticParameterModelFromCache(Service::Production).first, first);

        // The next start takes the same version from the cache.
        init();
        const MessageCapture capture;
        service->updateStaticParameterModel();
        QTRY_COMPARE_WITH_TIMEOUT(service->staticParameterModel()->timestamp(), timeOf(QStringLiteral("2099-01-01T00:00:00.000Z")),
                                  Timeout);
        QVERIFY(!capture.matching(QStringLiteral("Reading static parameter model from cache")).isEmpty());
        // The version is still asked for on every start; the missing GET is what shows that the
        // content came from the cache.
        QCOMPARE(operations(), (QStringList{QStringLiteral("GET createsignature"), QStringLiteral("HEAD parameters.json")}));

        // A newer version again is downloaded, and only it stays in the cache.
        init();
        // One month after the cached version, so the cached copy no longer matches and a GET is
        // needed again.
        const auto second = QStringLiteral("2099-02-01T00:00:00.0000000Z");
        m_version = second;
        m_body = definitionsOf(QStringLiteral("2099-02-01T00:00:00.000Z"));
        service->updateStaticParameterModel();
        QTRY_COMPARE_WITH_TIMEOUT(service->staticParameterModel()->timestamp(), timeOf(QStringLiteral("2099-02-01T00:00:00.000Z")),
                                  Timeout);
        QVERIFY(operations().contains(QStringLiteral("GET parameters.json")));
        QCOMPARE(service->staticParameterModelFromCache(Service::Production).first, second);
    }

    void invalidCloudCopyIsNeitherUsedNorCached()
    {
        const auto service = Service::get();
        // May be empty if no earlier test filled the cache; the check at the end only asks that it
        // did not change.
        const auto cachedBefore = service->staticParameterModelFromCache(Service::Production).first;
        m_version = QStringLiteral("2099-03-01T00:00:00.0000000Z");
        // The version id is newer than the cached one from February, so the copy does get
        // downloaded; the empty "groups" then makes it unusable.
        m_body = R"({"timestamp": "2099-03-01T00:00:00.000Z", "groups": {}})";
        const MessageCapture capture;
        service->updateStaticParameterModel();
        QTRY_VERIFY_WITH_TIMEOUT(operations().contains(QStringLiteral("GET parameters.json")), Timeout);
        // The GET in the server's list only shows that the request arrived. The service handles
        // the answer later, so its log message is awaited too before checking that nothing
        // changed.
        QTRY_VERIFY_WITH_TIMEOUT(!capture.matching(QStringLiteral("from cloud")).isEmpty(), Timeout);
        QCOMPARE(service->staticParameterModel()->timestamp(), m_builtIn);
        QCOMPARE(service->staticParameterModelFromCache(Service::Production).first, cachedBefore);
    }

    void withoutCloudTheNewerCacheIsUsed()
    {
        const auto service = Service::get();
        // States the precondition: an earlier test must have left a production copy in the cache.
        QVERIFY(!service->staticParameterModelFromCache(Service::Production).first.isEmpty());
        m_headStatus = 503;
        const MessageCapture capture;
        service->updateStaticParameterModel();
        QTRY_VERIFY_WITH_TIMEOUT(service->staticParameterModel()->timestamp() > m_builtIn, Timeout);
        QVERIFY(!capture.matching(QStringLiteral("Could not read version id of latest parameter definitions from cloud")).isEmpty());
        // With a cached copy at hand, a failed HEAD does not lead to a download attempt.
        QVERIFY(!operations().contains(QStringLiteral("GET parameters.json")));
    }

    void withoutCloudAndCacheTheBuiltInCopyStays()
    {
        // Any other web service than the production one reads the staging copy, never cached here.
        ProfileService::get()->setWebServiceId(ProfileService::WebServiceTesting);
        QCOMPARE(Service::defaultStorageLocation(), Service::Staging);
        m_headStatus = 503;
        // Both requests have to fail here. Without a cached copy the service goes on from the
        // failed HEAD to a GET, as the list of operations below shows, and only the failed GET
        // leaves it with the built-in copy.
        m_getStatus = 503;
        const MessageCapture capture;
        Service::get()->updateStaticParameterModel();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.matching(QStringLiteral("Could not read latest static parameter model from cloud")).isEmpty(),
                                 Timeout);
        QCOMPARE(operations(), (QStringList{QStringLiteral("GET createsignature"), QStringLiteral("HEAD parameters-staging.json"),
                                            QStringLiteral("GET parameters-staging.json")}));
        QCOMPARE(Service::get()->staticParameterModel()->timestamp(), m_builtIn);
    }

    void downloadsFromTheConfigurationsContainer_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("timestamp");

        QTest::newRow("production copy") << int(Service::Production) << int(Service::NoError) << QStringLiteral("2031-01-01T00:00:00.000Z");
        // The stored blob does have a time stamp, but the expected one is empty: with ContentError
        // the callback must not be handed the rejected content.
        QTest::newRow("staging copy without groups") << int(Service::Staging) << int(Service::ContentError) << QString{};
    }

    void downloadsFromTheConfigurationsContainer()
    {
        QFETCH(int, location);
        QFETCH(int, error);
        QFETCH(QString, timestamp);
        useCloud();
        const auto service = Service::get();
        QSignalSpy states{service, &Service::stateChanged};
        std::optional<std::pair<Service::Error, StaticParameterModel>> result;
        service->downloadParameterDefinitions(
                static_cast<Service::StorageLocation>(location), {},
                [&result](Service::Error code, StaticParameterModel model) { result.emplace(code, model); }, {});
        // Checked before the event loop runs again: the state has to change within the call
        // itself, not when the answer arrives.
        QCOMPARE(service->state(), Service::Downloading);
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
        QCOMPARE(service->state(), Service::Idle);
        QCOMPARE(int(result->first), error);
        QCOMPARE(result->second.document().object().value(QStringLiteral("timestamp")).toString(), timestamp);
        // Groups are expected exactly when there is no error.
        QCOMPARE(result->second.groups().isEmpty(), error != Service::NoError);
    }

    void downloadWithoutSignatureIsRefused()
    {
        useCloud();
        // Must follow useCloud(), which sets this URL as well. The blob exists in the emulator, so
        // the refused signature is the only reason for the download to fail.
        BlobStorage::shared()->setSignatureServiceUrl(m_server.url(QStringLiteral("/refused")));
        m_signatureStatus = 403;
        std::optional<Service::Error> result;
        Service::get()->downloadParameterDefinitions(Service::Production, {},
                                                     [&result](Service::Error code, StaticParameterModel) { result = code; }, {});
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
        QCOMPARE(*result, Service::AuthorizationError);
        QCOMPARE(Service::get()->state(), Service::Idle);
    }

    // Runs after each test, failed ones included, and points the shared client back at the
    // loopback server. The signature status is restored here because init() leaves it alone.
    void cleanup()
    {
        m_signatureStatus = 200;
        const auto storage = BlobStorage::shared();
        storage->setEndpointUrl(m_server.url(QStringLiteral("/%1/").arg(QLatin1String{Account})));
        storage->setSignatureServiceUrl(m_server.url(QStringLiteral("/api/createsignature")));
    }

private:
    // Signature requests are matched first, by the end of their path, and have a status of their
    // own. Of the rest, HEAD gets the version header and any other method gets the body.
    LoopbackServer::Answer answer(const LoopbackServer::Request &request)
    {
        const auto path = request.path();
        if (path.endsWith("/createsignature") || path.endsWith("/refused"))
            return {m_signatureStatus, "sv=2021-12-02&sig=test\n", {}};
        if (request.method == "HEAD") {
            LoopbackServer::Answer head{m_headStatus, {}, {}};
            // An empty m_version leaves the header out altogether instead of sending it blank.
            if (!m_version.isEmpty())
                head.headers.append({"x-ms-version-id", m_version.toLatin1()});
            return head;
        }
        return {m_getStatus, m_body, {{"Content-Type", "application/json"}}};
    }

    // Each request the server saw, as "HEAD parameters.json".
    QStringList operations() const
    {
        // Keeps only what follows the last slash, so a GET for
        // "/devstoreaccount1/configurations/parameters.json" becomes "GET parameters.json".
        QStringList names;
        for (const auto &request : m_server.requests)
            names.append(QString::fromLatin1(request.method) + QLatin1Char(' ')
                         + QString::fromLatin1(request.path().mid(request.path().lastIndexOf('/') + 1)));
        return names;
    }

    // The shared client, pointed at the storage emulator with both published copies.
    void useCloud()
    {
        const auto storage = BlobStorage::shared();
        storage->setEndpointUrl(m_peers.endpointUrl());
        storage->setSignatureServiceUrl(m_peers.signatureServiceUrl());
    }

    // Uploads through a client of its own, leaving the shared one untouched, and blocks until the
    // upload has ended. The callbacks refer to local variables, so the function has to wait for
    // them before it returns.
    bool put(const QString &blob, const QByteArray &data)
    {
        BlobStorage storage;
        storage.setAccountName(QLatin1String{CloudPeers::AccountName});
        storage.setEndpointUrl(m_peers.endpointUrl());
        storage.setSignatureServiceUrl(m_peers.signatureServiceUrl());
        BlobStorageRequest request{QStringLiteral("configurations"), blob};
        request.setMetaData(QStringLiteral("changelog"), QStringLiteral("first copy"));
        request.setMetaData(QStringLiteral("username"), QStringLiteral("Anna"));
        std::optional<BlobStorage::Error> result;
        QBuffer buffer;
        buffer.setData(data);
        // The upload reads from this device, so it must be open before put() gets it.
        buffer.open(QIODevice::ReadOnly);
        storage.sign(ValkornCloud::Azure::BlobStorageSignRequest{request, ValkornCloud::Azure::Write | ValkornCloud::Azure::Create, {}},
                     [&](BlobStorageRequest signedRequest) {
                         storage.put(signedRequest, &buffer, [&result](BlobStorage::Error error) { result = error; });
                     });
        // False on a timeout as well as on a storage error; the result is only dereferenced once
        // it has a value.
        return QTest::qWaitFor([&result] { return result.has_value(); }, Timeout) && *result == BlobStorage::NoError;
    }

    QTemporaryDir m_home;
    QNetworkAccessManager m_manager;
    LoopbackServer m_server;
    CloudPeers m_peers;
    QDateTime m_builtIn;
    // Sent as "x-ms-version-id" with every HEAD answer, whatever its status.
    QString m_version;
    QByteArray m_body;
    int m_headStatus = 200;
    int m_getStatus = 200;
    int m_signatureStatus = 200;
};

QTEST_MAIN(TestParameterDefinitions)
#include "tst_parameterdefinitions.moc"
