// The blob storage client against the Azurite emulator with the signature-service
// stand-in, and against a loopback server for what the emulator cannot be made to show.
#include "azureresponse_p.h"
#include "blobsignature.h"
#include "blobstorage.h"
#include "globalaccessors.h"
#include "httpsupport.h"
#include "initialization.h"
#include "support/cloudpeers.h"
#include "support/loopbackserver.h"
#include "support/messagecapture.h"

#include <QBuffer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <optional>

using namespace ValkornCloud;
using namespace ValkornCloud::Azure;

using QueryItems = QList<QPair<QString, QString>>;

// Lets a list of answers be a column of the test table in listingFailures_data(), whose values
// travel as QVariant.
Q_DECLARE_METATYPE(LoopbackServer::Answer)

namespace {

// Milliseconds. The waits return as soon as their result is there, so the full time is spent only
// on a failure.
constexpr int Timeout = 20000;
const auto TestContainer = QStringLiteral("test");
// A container of its own for listAllPagesOnce(), so that blobs of other tests do not change its
// pages.
const auto ListingContainer = QStringLiteral("listing");

// Splits first and decodes afterwards, so an encoded "&" or "=" stays inside its value. Only the
// first "=" separates, which keeps the padding of a base64 value. The result is a list, not a map,
// so that tests can compare the order and would notice a duplicate.
QueryItems queryItems(const QByteArray &query)
{
    QueryItems items;
    for (const auto &part : query.split('&')) {
        const auto separator = part.indexOf('=');
        items.append({QUrl::fromPercentEncoding(part.left(separator)), QUrl::fromPercentEncoding(part.mid(separator + 1))});
    }
    return items;
}

// The items are [key, value] pairs as CloudPeers::signatureRequests() returns them; their order is
// kept because the tests compare it.
QStringList keysOf(const QJsonArray &items)
{
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.toArray().at(0).toString());
    return keys;
}

// Returns the first match and a null text when the key is missing, so a comparison with the
// expected value then fails.
QString valueOf(const QJsonArray &items, const QString &key)
{
    for (const auto &item : items) {
        if (item.toArray().at(0).toString() == key)
            return item.toArray().at(1).toString();
    }
    return {};
}

QStringList namesOf(const QList<BlobInfo> &blobs)
{
    QStringList names;
    for (const auto &blob : blobs)
        names.append(blob.name());
    return names;
}

// The texts are pasted in as they are, so they must already be valid XML content.
QByteArray errorDocument(const QByteArray &code, const QByteArray &message)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Error><Code>" + code + "</Code><Message>" + message
            + "</Message></Error>";
}

// One page of a container listing. The blobs are ready-made XML; an empty marker makes this the
// last page, and another one makes the client ask for the next.
QByteArray listPage(const QByteArray &blobs, const QByteArray &nextMarker)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><EnumerationResults ContainerName=\"c\"><Blobs>" + blobs
            + "</Blobs><NextMarker>" + nextMarker + "</NextMarker></EnumerationResults>";
}

} // namespace

// Qt Test calls initTestCase() once and then the private slots in the order of their declaration;
// a slot ending in _data fills the table for the slot of the same name. Tests of real storage
// behaviour share m_peers and m_storage, and their blobs stay in the emulator for the tests that
// follow, so each test uses its own blob names. Tests of exact requests and unusual replies make a
// LoopbackServer and a client from storageAt(). The helpers below turn the client's callbacks into
// plain return values.
class TestBlobStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void putDescribeGetAndList();
    void setTier();
    void missingBlob();
    void listAllPagesOnce();
    void listWithoutPermission();
    void signatureServiceRequests();
    void sharedSecret();

    void requestShape();
    void listingFailures_data();
    void listingFailures();
    void listingStopsAfterThousandPages();
    void dotSegmentsAreRefused();
    void listingReadsBlobElements();
    void describeReadsHeaders();

    void userDelegationSignatureMatchesPython();
    void serviceDocuments_data();
    void serviceDocuments();

private:
    // SignRequestType appears in no parameter and cannot be deduced, so callers name both types.
    template<class Request, class SignRequestType>
    Request signedWith(BlobStorage *storage, const Request &request, AccessModes modes, const QString &secret = {});
    BlobStorageRequest signedBlob(const QString &container, const QString &blob, AccessModes modes);
    BlobStorage::Error put(BlobStorage *storage, const BlobStorageRequest &request, const QByteArray &data);
    BlobInfo describe(BlobStorage *storage, const BlobStorageRequest &request);
    std::pair<QList<BlobInfo>, BlobStorage::Error> list(BlobStorage *storage, const ContainerStorageRequest &request);
    BlobStorage *storageAt(const QUrl &endpoint);

    CloudPeers m_peers;
    BlobStorage *m_storage = nullptr;
};

void TestBlobStorage::initTestCase()
{
    QVERIFY(ValkornMobile::initialize(nullptr));
    // When a check fails here, Qt Test skips the test functions, so they can rely on the peers and
    // on m_storage.
    QVERIFY2(m_peers.start({TestContainer, ListingContainer}), qPrintable(m_peers.errorString()));

    m_storage = new BlobStorage{this};
    m_storage->setAccountName(QLatin1String{CloudPeers::AccountName});
    m_storage->setEndpointUrl(m_peers.endpointUrl());
    m_storage->setSignatureServiceUrl(m_peers.signatureServiceUrl());
}

template<class Request, class SignRequestType>
Request TestBlobStorage::signedWith(BlobStorage *storage, const Request &request, AccessModes modes, const QString &secret)
{
    // The callback fills this local while qWaitFor() runs the event loop. A timeout ends the
    // process: returning would leave the callback with a reference to a dead variable, and QVERIFY
    // cannot be used in a function that returns a value.
    std::optional<Request> result;
    // The callback also comes when the service refuses to sign; the request then has an empty
    // signature, as sharedSecret() checks.
    storage->sign(SignRequestType{request, modes, secret}, [&result](Request signedRequest) { result = signedRequest; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, Timeout))
        qFatal("the signature service did not answer");
    return *result;
}

BlobStorageRequest TestBlobStorage::signedBlob(const QString &container, const QString &blob, AccessModes modes)
{
    return signedWith<BlobStorageRequest, BlobStorageSignRequest>(m_storage, BlobStorageRequest{container, blob}, modes);
}

BlobStorage::Error TestBlobStorage::put(BlobStorage *storage, const BlobStorageRequest &request, const QByteArray &data)
{
    // The upload reads from this local buffer, so the function may not return before the callback
    // has come.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    std::optional<BlobStorage::Error> result;
    storage->put(request, &buffer, [&result](BlobStorage::Error error) { result = error; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, Timeout))
        qFatal("the upload did not end");
    return *result;
}

// The callback has no error argument: a failed query shows as a BlobInfo with an empty name, which
// missingBlob() and dotSegmentsAreRefused() check.
BlobInfo TestBlobStorage::describe(BlobStorage *storage, const BlobStorageRequest &request)
{
    std::optional<BlobInfo> result;
    storage->describe(request, [&result](BlobInfo info) { result = info; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, Timeout))
        qFatal("the properties query did not end");
    return *result;
}

// The client fetches further pages by itself and has to report once, after the last one or on a
// failure. Calls are therefore counted here, where the other helpers only wait for a value, and a
// second one ends the test run.
std::pair<QList<BlobInfo>, BlobStorage::Error> TestBlobStorage::list(BlobStorage *storage, const ContainerStorageRequest &request)
{
    int calls = 0;
    std::pair<QList<BlobInfo>, BlobStorage::Error> result;
    storage->list(request, [&](QList<BlobInfo> blobs, BlobStorage::Error error) {
        ++calls;
        result = {blobs, error};
    });
    if (!QTest::qWaitFor([&calls] { return calls > 0; }, Timeout))
        qFatal("the listing did not end");
    // A second call back would come with the next page's reply, which follows at once.
    QCoreApplication::processEvents();
    if (calls != 1)
        qFatal("the listing called back %d times", calls);
    return result;
}

// The account name matches the "/account/" path that the loopback tests put in their endpoint. No
// signature service is set, so a request carries just the signature the test gives it. The client
// belongs to the test object and lives until that is destroyed.
BlobStorage *TestBlobStorage::storageAt(const QUrl &endpoint)
{
    const auto storage = new BlobStorage{this};
    storage->setAccountName(QStringLiteral("account"));
    storage->setEndpointUrl(endpoint);
    return storage;
}

void TestBlobStorage::putDescribeGetAndList()
{
    const auto blobName = QStringLiteral("folder/report 1+1 #\u00fc.txt");
    const auto content = QByteArray{"first line\nsecond line\n"};

    auto upload = signedBlob(TestContainer, blobName, Create);
    upload.setMetaData(QStringLiteral("version"), QStringLiteral("2024-03-15T14:25:01Z"));
    upload.setMetaData(QStringLiteral("note"), QStringLiteral("a b/\u00fc"));
    upload.setTier(BlobStorageRequest::HotTier);
    QCOMPARE(put(m_storage, upload, content), BlobStorage::NoError);

    // The emulator keeps the values as they travelled: percent-encoded.
    const auto stored = m_peers.inspectBlob(TestContainer, blobName);
    // The body comes inside a JSON object, hence its base64 form.
    QCOMPARE(QByteArray::fromBase64(stored.value(QStringLiteral("body")).toString().toLatin1()), content);
    const auto storedMetaData = stored.value(QStringLiteral("metadata")).toObject();
    QCOMPARE(storedMetaData.value(QStringLiteral("version")).toString(), QStringLiteral("2024-03-15T14%3A25%3A01Z"));
    QCOMPARE(storedMetaData.value(QStringLiteral("note")).toString(), QStringLiteral("a%20b%2F%C3%BC"));

    const auto info = describe(m_storage, signedBlob(TestContainer, blobName, Read));
    // A described blob is named with its container in front; in the listing below the name stands
    // alone.
    QCOMPARE(info.name(), TestContainer + QLatin1Char('/') + blobName);
    QCOMPARE(info.contentLength(), content.size());
    QCOMPARE(info.blobType(), BlobInfo::BlobType::BlockBlob);
    QCOMPARE(info.accessTier(), BlobInfo::AccessTier::Hot);
    QCOMPARE(info.leaseState(), BlobInfo::LeaseState::Available);
    QVERIFY(info.lastModified().isValid());
    QVERIFY(!info.entityTag().isEmpty());
    // The hash is held as the 16 raw bytes of the digest, not as hexadecimal or base64 text.
    QCOMPARE(info.contentHash(), QCryptographicHash::hash(content, QCryptographicHash::Md5));
    QCOMPARE(info.metaData(QStringLiteral("version")), QStringLiteral("2024-03-15T14:25:01Z"));
    QCOMPARE(info.metaData(QStringLiteral("note")), QStringLiteral("a b/\u00fc"));

    QByteArray downloaded;
    std::optional<QString> downloadError;
    // The data are read inside the callback, so nothing here depends on how long the device lives
    // afterwards.
    m_storage->get(signedBlob(TestContainer, blobName, Read), [&](QIODevice *device, QString error) {
        if (device)
            downloaded = device->readAll();
        downloadError = error;
    });
    QTRY_VERIFY_WITH_TIMEOUT(downloadError.has_value(), Timeout);
    // Success is told by a null text, not merely an empty one.
    QVERIFY(downloadError->isNull());
    QCOMPARE(downloaded, content);

    auto listing = signedWith<ContainerStorageRequest, ContainerStorageSignRequest>(m_storage, ContainerStorageRequest{TestContainer}, List);
    // The container is shared with other tests; the prefix keeps their blobs out of the result.
    listing.setPrefix(QStringLiteral("folder/"));
    // Without this flag the service leaves the metadata out of a listing, and the comparison with
    // the described blob would fail.
    listing.setIncludeFlag(ContainerStorageRequest::MetaData);
    const auto [blobs, error] = list(m_storage, listing);
    QCOMPARE(error, BlobStorage::NoError);
    QCOMPARE(namesOf(blobs), QStringList{blobName});
    // The metadata arrive here as XML elements and above as headers; both ways must give the same
    // decoded values.
    QCOMPARE(blobs.first().metaData(), info.metaData());
    QCOMPARE(blobs.first().contentLength(), content.size());
    QCOMPARE(blobs.first().blobType(), BlobInfo::BlobType::BlockBlob);
}

void TestBlobStorage::setTier()
{
    const auto blobName = QStringLiteral("tiered.bin");
    QCOMPARE(put(m_storage, signedBlob(TestContainer, blobName, Create), "archive me"), BlobStorage::NoError);

    // Create is enough to upload a new blob; changing one that exists takes Write.
    auto change = signedBlob(TestContainer, blobName, Write);
    change.setTier(BlobStorageRequest::ArchiveTier);
    std::optional<BlobStorage::Error> result;
    m_storage->setTier(change, [&result](BlobStorage::Error error) { result = error; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
    QCOMPARE(*result, BlobStorage::NoError);
    // An archived blob cannot be read until it is rehydrated, but its properties can, so the
    // change is checked through describe().
    QCOMPARE(describe(m_storage, signedBlob(TestContainer, blobName, Read)).accessTier(), BlobInfo::AccessTier::Archive);

    // Changing the tier is writing: a read signature is refused.
    result.reset();
    auto refused = signedBlob(TestContainer, blobName, Read);
    refused.setTier(BlobStorageRequest::HotTier);
    m_storage->setTier(refused, [&result](BlobStorage::Error error) { result = error; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), Timeout);
    // A refused tier change is reported as GenericError, unlike a refused listing, which gives
    // PermissionError in listWithoutPermission().
    QCOMPARE(*result, BlobStorage::GenericError);
}

void TestBlobStorage::missingBlob()
{
    const auto info = describe(m_storage, signedBlob(TestContainer, QStringLiteral("nowhere.txt"), Read));
    // A blob that does not exist gives a default BlobInfo: no name, no version and a length of 0.
    QVERIFY(info.name().isEmpty());
    QVERIFY(info.versionId().isNull());
    QCOMPARE(info.contentLength(), 0);

    std::optional<QString> error;
    // Begins as a pointer that is not null and is never dereferenced, so the comparison with
    // nullptr below proves that the callback passed one.
    QIODevice *device = reinterpret_cast<QIODevice *>(1);
    m_storage->get(signedBlob(TestContainer, QStringLiteral("nowhere.txt"), Read), [&](QIODevice *reply, QString text) {
        device = reply;
        error = text;
    });
    QTRY_VERIFY_WITH_TIMEOUT(error.has_value(), Timeout);
    QCOMPARE(device, nullptr);
    QVERIFY2(error->contains(QStringLiteral("Not Found"), Qt::CaseInsensitive) || !error->isEmpty(), qPrintable(*error));
}

void TestBlobStorage::listAllPagesOnce()
{
    QStringList names;
    // The service lists in alphabetical order, which is also the order of creation for one-digit
    // numbers. With more than ten blobs "page-10" would come before "page-2" and the comparison of
    // names would fail.
    for (int i = 0; i < 7; ++i) {
        const auto name = QStringLiteral("page-%1 item").arg(i);
        names.append(name);
        QCOMPARE(put(m_storage, signedBlob(ListingContainer, name, Create), name.toUtf8()), BlobStorage::NoError);
    }
    // Does not match the prefix, so it must not turn up in the listing.
    QCOMPARE(put(m_storage, signedBlob(ListingContainer, QStringLiteral("other"), Create), "x"), BlobStorage::NoError);

    auto listing = signedWith<ContainerStorageRequest, ContainerStorageSignRequest>(m_storage, ContainerStorageRequest{ListingContainer}, List);
    listing.setPrefix(QStringLiteral("page-"));
    // Seven matching blobs at three a page make pages of 3, 3 and 1, hence the three success
    // messages counted at the end.
    listing.setLimit(3);

    const MessageCapture capture;
    const auto [blobs, error] = list(m_storage, listing);
    QCOMPARE(error, BlobStorage::NoError);
    // Comparing the whole list shows that no name is lost or doubled where two pages meet.
    QCOMPARE(namesOf(blobs), names);
    QCOMPARE(capture.matching(QStringLiteral("List blob storage container: Succeeded")).size(), 3);
}

void TestBlobStorage::listWithoutPermission()
{
    // The signature is valid but lacks List, so the service recognises the caller and refuses the
    // operation. That is the case the client reports as PermissionError rather than GenericError.
    const auto readOnly = signedWith<ContainerStorageRequest, ContainerStorageSignRequest>(m_storage, ContainerStorageRequest{TestContainer}, Read);
    const MessageCapture capture;
    const auto [blobs, error] = list(m_storage, readOnly);
    QCOMPARE(error, BlobStorage::PermissionError);
    QVERIFY(blobs.isEmpty());
    // The code from the error document has to reach the log, and just once.
    QCOMPARE(capture.matching(QStringLiteral("Could not list container: AuthorizationPermissionMismatch - ")).size(), 1);
}

void TestBlobStorage::signatureServiceRequests()
{
    // The peers record every request since their start, those of earlier tests included, so only
    // the ones after this count are examined.
    const auto before = m_peers.signatureRequests().size();
    // This container is not among those created in initTestCase(); signing does not need it to
    // exist.
    const auto blob = signedBlob(QStringLiteral("configurations"), QStringLiteral("parameters.json"), Read);
    // The signed result is not needed, only the request that it causes.
    signedWith<ContainerStorageRequest, ContainerStorageSignRequest>(m_storage, ContainerStorageRequest{TestContainer}, Read | List);

    const auto requests = m_peers.signatureRequests().mid(before);
    QCOMPARE(requests.size(), 2);
    // Compares the names and their order. The request for a container, checked further down, has
    // the same items without "blob".
    QCOMPARE(keysOf(requests.at(0)), (QStringList{"account", "permissions", "container", "blob"}));
    QCOMPARE(valueOf(requests.at(0), QStringLiteral("account")), QLatin1String{CloudPeers::AccountName});
    QCOMPARE(valueOf(requests.at(0), QStringLiteral("permissions")), QStringLiteral("r"));
    QCOMPARE(valueOf(requests.at(0), QStringLiteral("container")), QStringLiteral("configurations"));
    QCOMPARE(valueOf(requests.at(0), QStringLiteral("blob")), QStringLiteral("parameters.json"));
    QCOMPARE(keysOf(requests.at(1)), (QStringList{"account", "permissions", "container"}));
    // Each access mode is one letter: Read gives "r", and Read with List gives "rl".
    QCOMPARE(valueOf(requests.at(1), QStringLiteral("permissions")), QStringLiteral("rl"));

    // The stand-in answers with a second line after a CR LF; only the first one counts.
    QVERIFY(blob.accessSignature().startsWith(QStringLiteral("sv=")));
    // The signature must run to the very end without white space, so a remaining CR LF or second
    // line would fail the match.
    QVERIFY2(QRegularExpression{QStringLiteral("&sig=[^&\\s]+$")}.match(blob.accessSignature()).hasMatch(),
             qPrintable(blob.accessSignature()));
}

void TestBlobStorage::sharedSecret()
{
    QProcess service;
    QUrl serviceUrl;
    // A second signature service, which insists on the secret; the shared one was started without
    // any and is left as it is. Both sign for the same emulator, so the upload below can use the
    // result.
    QVERIFY(m_peers.startSignatureService(service, QStringLiteral("s3cr\u00e9t"), &serviceUrl));
    const auto storage = storageAt(m_peers.endpointUrl());
    // Replaces the name set by storageAt(), because the emulator knows only its own account.
    storage->setAccountName(QLatin1String{CloudPeers::AccountName});
    storage->setSignatureServiceUrl(serviceUrl);

    // The stand-in recomputes the digest with Python's hmac over the resource path with each
    // name percent-encoded and refuses a mismatch; a name with "/", a blank and a letter
    // outside ASCII shows the encoding.
    const auto blobName = QStringLiteral("secret folder/Pr\u00fcfung 1.txt");
    const auto accepted = signedWith<BlobStorageRequest, BlobStorageSignRequest>(
            storage, BlobStorageRequest{TestContainer, blobName}, Create, QStringLiteral("s3cr\u00e9t"));
    QVERIFY(!accepted.accessSignature().isEmpty());
    QCOMPARE(put(storage, accepted, "secret"), BlobStorage::NoError);

    const auto refused = signedWith<BlobStorageRequest, BlobStorageSignRequest>(
            storage, BlobStorageRequest{TestContainer, blobName}, Create, QStringLiteral("wrong"));
    // The refusal still gives a request, but one without a signature, and the storage then rejects
    // the upload made with it.
    QVERIFY(refused.accessSignature().isEmpty());
    QCOMPARE(put(storage, refused, "unsigned"), BlobStorage::GenericError);

    // Takes in what the process has already written, without waiting for more.
    service.waitForReadyRead(0);
    const auto lines = service.readAllStandardOutput().split('\n');
    // lines.value() returns an empty line when the output is shorter, so a missing record fails
    // the comparison of keys below instead of stopping at an index assertion.
    const auto first = QJsonDocument::fromJson(lines.value(1)).object().value(QStringLiteral("query")).toArray();
    // With a secret, "signature" and "timestamp" come in front of the items an ordinary request
    // has.
    QCOMPARE(keysOf(first), (QStringList{"signature", "timestamp", "account", "permissions", "container", "blob"}));
    // The time is UTC to the second, such as 2024-03-15T14:25:01Z, without fractions or an offset.
    QVERIFY(QRegularExpression{QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")}
                    .match(valueOf(first, QStringLiteral("timestamp")))
                    .hasMatch());
    // Ends the process in an orderly way. If a check above returns early, the QProcess destructor
    // kills it.
    service.terminate();
    service.waitForFinished(Timeout);
}

void TestBlobStorage::requestShape()
{
    // An upload expects 201 (Created); the other methods get 200. The bodies are empty, since this
    // test is about what the client sends.
    LoopbackServer server{[](const LoopbackServer::Request &request) {
        return LoopbackServer::Answer{request.method == "PUT" ? 201 : 200, {}, {}};
    }};
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    BlobStorageRequest upload{QStringLiteral("container"), QStringLiteral("a folder/b.txt")};
    // The signature is percent-encoded already and has to travel unchanged: encoding it again
    // would turn %2B into %252B, and decoding it would leave a bare "+".
    upload.setAccessSignature(QStringLiteral("sv=2021-12-02&sig=abc%2Bdef%3D"));
    upload.setTimeout(std::chrono::seconds{30});
    upload.setMetaData(QStringLiteral("note"), QStringLiteral("a b/\u00fc"));
    // A null value must still send its header. The check below uses hasHeader(), since header()
    // gives an empty result for a missing header as well.
    upload.setMetaData(QStringLiteral("empty"), QString{});
    upload.setDate(QDateTime{{2024, 3, 15}, {14, 25, 1}, Qt::UTC});
    QCOMPARE(put(storage, upload, "data"), BlobStorage::NoError);
    // Sent twice so that the request identifiers of two equal requests can be compared.
    QCOMPARE(put(storage, upload, "data"), BlobStorage::NoError);

    // The copy keeps the metadata, which the tier request is expected to carry too. The signature
    // is emptied and the timeout set to 0, and neither may leave an item in the query.
    auto tierChange = upload;
    tierChange.setAccessSignature({});
    tierChange.setTimeout(std::chrono::seconds{0});
    tierChange.setVersionId(QStringLiteral("2024-01-01T00:00:00.0000000Z"));
    tierChange.setTier(BlobStorageRequest::ColdTier);
    std::optional<BlobStorage::Error> tierResult;
    storage->setTier(tierChange, [&tierResult](BlobStorage::Error error) { tierResult = error; });
    QTRY_VERIFY_WITH_TIMEOUT(tierResult.has_value(), Timeout);

    ContainerStorageRequest listing{QStringLiteral("container")};
    listing.setIncludeFlags(ContainerStorageRequest::MetaData | ContainerStorageRequest::Versions
                            | ContainerStorageRequest::UncomittedBlobs);
    listing.setPrefix(QStringLiteral("a folder/"));
    // A negative limit must not be sent; the query compared at the end has no item for it.
    listing.setLimit(-5);
    listing.setDelimiter(QStringLiteral("/"));
    // The result is ignored: the empty reply is no valid page, so the listing itself fails, but
    // its request has been recorded by then.
    list(storage, listing);

    // Two uploads, the tier change and the listing, in this order; the indexes below depend on it.
    QCOMPARE(server.requests.size(), 4);
    const auto &first = server.requests.at(0);
    QCOMPARE(first.method, QByteArray{"PUT"});
    QCOMPARE(first.path(), QByteArray{"/account/container/a%20folder/b.txt"});
    QCOMPARE(first.query(), QByteArray{"sv=2021-12-02&sig=abc%2Bdef%3D&timeout=30"});
    // url() with an empty path gives scheme, host and port, and the target begins with
    // "/account/". Joined, they must equal the download address, signature and timeout included.
    QCOMPARE(storage->downloadUrl(upload).toEncoded(), server.url(QString{}).toEncoded() + first.target);
    QCOMPARE(first.header("x-ms-version"), QByteArray{"2021-12-02"});
    QCOMPARE(first.header("x-ms-blob-type"), QByteArray{"BlockBlob"});
    QCOMPARE(first.header("x-ms-meta-note"), QByteArray{"a%20b%2F%C3%BC"});
    QVERIFY(first.hasHeader("x-ms-meta-empty"));
    QCOMPARE(first.header("x-ms-date"), QByteArray{"Fri, 15 Mar 2024 14:25:01 GMT"});
    QVERIFY(!first.hasHeader("x-ms-access-tier"));
    // fromString() returns a null identifier for malformed text, so this checks the format as well
    // as the presence.
    QVERIFY(!QUuid::fromString(QString::fromLatin1(first.header("x-ms-client-request-id"))).isNull());
    QVERIFY(first.header("x-ms-client-request-id") != server.requests.at(1).header("x-ms-client-request-id"));

    const auto &tier = server.requests.at(2);
    QCOMPARE(tier.method, QByteArray{"PUT"});
    QCOMPARE(queryItems(tier.query()), (QueryItems{{"comp", "tier"}, {"versionid", "2024-01-01T00:00:00.0000000Z"}}));
    QCOMPARE(tier.header("x-ms-access-tier"), QByteArray{"Cold"});
    QCOMPARE(tier.header("x-ms-meta-note"), QByteArray{"a%20b%2F%C3%BC"});
    QVERIFY(tier.body.isEmpty());

    const auto &listRequest = server.requests.at(3);
    QCOMPARE(listRequest.method, QByteArray{"GET"});
    QCOMPARE(listRequest.path(), QByteArray{"/account/container/"});
    // The values of "include" come in a fixed order, independent of the order in which the flags
    // were combined above.
    QCOMPARE(queryItems(listRequest.query()), (QueryItems{{"comp", "list"},
                                                          {"restype", "container"},
                                                          {"include", "metadata,uncommittedblobs,versions"},
                                                          {"prefix", "a folder/"}}));
    // No date was set on the listing, and the client does not add one of its own.
    QVERIFY(!listRequest.hasHeader("x-ms-date"));
}

void TestBlobStorage::listingFailures_data()
{
    // One answer for each request in turn; the last one serves all requests beyond the list.
    QTest::addColumn<QList<LoopbackServer::Answer>>("answers");
    // The error is kept as an int, so the enumeration needs no metatype of its own.
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<QString>("warning");

    const auto blob = QByteArray{"<Blob><Name>one</Name></Blob>"};
    QTest::newRow("permission mismatch")
            << QList<LoopbackServer::Answer>{{403, errorDocument("AuthorizationPermissionMismatch", "Not allowed"), {}}}
            << int{BlobStorage::PermissionError} << 1
            << QStringLiteral("Could not list container: AuthorizationPermissionMismatch - Not allowed");
    // The content of the WWW-Authenticate header is expected in brackets after the message.
    QTest::newRow("authentication failed")
            << QList<LoopbackServer::Answer>{{401, errorDocument("AuthenticationFailed", "See the www-authenticate header"),
                                             {{"WWW-Authenticate", "Bearer realm=\"x\""}}}}
            << int{BlobStorage::GenericError} << 1
            << QStringLiteral("AuthenticationFailed - See the www-authenticate header (Bearer realm=\"x\")");
    QTest::newRow("error with code only")
            << QList<LoopbackServer::Answer>{{500, "<Error><Code>InternalError</Code></Error>", {}}}
            << int{BlobStorage::GenericError} << 1 << QStringLiteral("InternalError - <no message>");
    QTest::newRow("foreign document") << QList<LoopbackServer::Answer>{{200, "<Foo/>", {}}} << int{BlobStorage::ContentError}
                                      << 1 << QStringLiteral("Invalid response: Unexpected document element: Foo");
    QTest::newRow("empty body") << QList<LoopbackServer::Answer>{{200, {}, {}}} << int{BlobStorage::ContentError} << 1
                                << QStringLiteral("Invalid response: ");
    // The first page is good and brings a blob, yet the result must be empty: a listing that fails
    // halfway hands out no partial list.
    QTest::newRow("second page fails")
            << QList<LoopbackServer::Answer>{{200, listPage(blob, "m1"), {}}, {500, {}, {}}} << int{BlobStorage::GenericError}
            << 2 << QStringLiteral("List blob storage container: ");
    // The single answer also serves the second request, so the marker "m1" comes back for a
    // request that was made with it. Going on would never end, so the client has to stop after two
    // requests.
    QTest::newRow("repeated marker") << QList<LoopbackServer::Answer>{{200, listPage(blob, "m1"), {}}}
                                     << int{BlobStorage::ContentError} << 2 << QStringLiteral("m1 repeats");
    // The blanks alone fill the permitted size, and the XML around them takes the page just beyond
    // it.
    QTest::newRow("page beyond the size limit")
            << QList<LoopbackServer::Answer>{{200, listPage(QByteArray(int{MaximumReplySize}, ' '), {}), {}}}
            << int{BlobStorage::ContentError} << 1
            << QStringLiteral("Invalid response: the page is larger than %1 bytes").arg(MaximumReplySize);
}

void TestBlobStorage::listingStopsAfterThousandPages()
{
    // Created without a handler, because the handler refers to the server itself.
    LoopbackServer server;
    server.setHandler([&server](const LoopbackServer::Request &) {
        // The current request is already counted, so the markers are m1, m2, m3 and so on. Each
        // one is new, which leaves the limit on pages, not the check for a repeated marker, to end
        // the listing.
        const QByteArray marker = "m" + QByteArray::number(server.requests.size());
        return LoopbackServer::Answer{200, listPage("<Blob><Name>" + marker + "</Name></Blob>", marker), {}};
    });
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    // An event loop of its own: the thousand pages follow each other without the pauses
    // of a polling wait.
    const MessageCapture capture;
    std::optional<std::pair<QList<BlobInfo>, BlobStorage::Error>> listed;
    QEventLoop loop;
    storage->list(ContainerStorageRequest{QStringLiteral("container")}, [&](QList<BlobInfo> blobs, BlobStorage::Error error) {
        listed.emplace(blobs, error);
        loop.quit();
    });
    // A thousand requests under the sanitizers on a crowded two-core machine took more than
    // a minute; only a listing that never ends reaches this.
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY2(listed.has_value(), "the listing did not end");
    QCOMPARE(listed->second, BlobStorage::ContentError);
    // The blobs of the thousand good pages are dropped, as with other failures.
    QVERIFY(listed->first.isEmpty());
    // The limit takes effect before the next request: there is no request number 1001.
    QCOMPARE(server.requests.size(), 1000);
    QCOMPARE(capture.matching(QStringLiteral("Invalid response: the listing goes on beyond 1000 pages")).size(), 1);
}

void TestBlobStorage::dotSegmentsAreRefused()
{
    // The server would accept every upload, so a request that slipped through would give NoError
    // and also show in the count below.
    LoopbackServer server{[](const LoopbackServer::Request &) { return LoopbackServer::Answer{201, {}, {}}; }};
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    // Resolved, "a/../../other/b" would address the blob "b" of the container "other".
    for (const auto &name : {QStringLiteral("a/../../other/b"), QStringLiteral(".."), QStringLiteral("a/./b")}) {
        const BlobStorageRequest request{QStringLiteral("container"), name};
        QCOMPARE(put(storage, request, "data"), BlobStorage::GenericError);
        QVERIFY(describe(storage, request).name().isEmpty());
        QVERIFY(storage->downloadUrl(request).isEmpty());
    }
    std::optional<QString> error;
    // The container name is checked like the blob name. If a device came after all, the error
    // would stay empty and fail the check that follows.
    storage->get(BlobStorageRequest{QStringLiteral(".."), QStringLiteral("b")}, [&error](QIODevice *device, QString text) {
        error = device ? QString{} : text;
    });
    QTRY_VERIFY_WITH_TIMEOUT(error.has_value(), Timeout);
    QVERIFY(!error->isEmpty());
    QCOMPARE(server.requests.size(), 0);

    // Dots inside a segment are part of the name.
    QCOMPARE(put(storage, BlobStorageRequest{QStringLiteral("container"), QStringLiteral("a/..b/c..")}, "data"), BlobStorage::NoError);
    // Exactly this one request has a path to look at; value(0) gives an empty request if it was
    // never sent.
    QCOMPARE(server.requests.value(0).path(), QByteArray{"/account/container/a/..b/c.."});
}

void TestBlobStorage::listingFailures()
{
    QFETCH(QList<LoopbackServer::Answer>, answers);
    QFETCH(int, error);
    QFETCH(int, requestCount);
    QFETCH(QString, warning);

    LoopbackServer server;
    server.setHandler([&server, answers](const LoopbackServer::Request &) {
        // The current request is already in the list, so its index is the size less one. Beyond
        // the given answers the last one is repeated, which is what the row "repeated marker"
        // relies on.
        return answers.value(server.requests.size() - 1, answers.last());
    });
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    ContainerStorageRequest listing{QStringLiteral("container")};
    // Gives the first request a signature, so that the check of the second page also shows the
    // signature being sent again.
    listing.setAccessSignature(QStringLiteral("sv=1&sig=x"));
    const MessageCapture capture;
    const auto [blobs, result] = list(storage, listing);
    QCOMPARE(int{result}, error);
    QVERIFY(blobs.isEmpty());
    QCOMPARE(server.requests.size(), requestCount);
    // The column holds only a part of the message, which may be found anywhere in a captured text.
    QVERIFY2(!capture.matching(warning).isEmpty(), qPrintable(warning));

    // A later page repeats the first request with the marker appended.
    if (requestCount > 1) {
        QCOMPARE(server.requests.at(1).target, server.requests.at(0).target + "&marker=m1");
        // All pages of one listing share an identifier, whereas separate uploads each get their
        // own in requestShape().
        QCOMPARE(server.requests.at(1).header("x-ms-client-request-id"), server.requests.at(0).header("x-ms-client-request-id"));
    }
}

void TestBlobStorage::listingReadsBlobElements()
{
    // The first blob mixes good values with unknown elements and with spellings the reader does
    // not accept; the second has lower-case names, which it does accept, and a length that is no
    // number. None of this may fail the listing: a value that cannot be read gets its default and
    // the rest is still taken.
    const auto blobs = QByteArray{
            "<Blob><Name>a</Name><VersionId>2024-03-15T14:25:01.1234567Z</VersionId><IsCurrentVersion>true</IsCurrentVersion>"
            "<Surprise>x</Surprise>"
            "<Properties><Creation-Time>Fri, 15 Mar 2024 14:25:01 GMT</Creation-Time><Content-Length>12</Content-Length>"
            "<Content-CRC64>18446744073709551615</Content-CRC64><AccessTier>Cold</AccessTier>"
            "<ServerEncrypted>True</ServerEncrypted><AccessTierInferred>true</AccessTierInferred><Odd/></Properties>"
            "<Metadata><version>2024-03-15T14%3A25%3A01Z</version></Metadata><OrMetadata><x>1</x></OrMetadata></Blob>"
            "<Blob><Name>b</Name><Properties><AccessTier>hot</AccessTier><BlobType>appendblob</BlobType>"
            "<ServerEncrypted>1</ServerEncrypted><Content-Length>many</Content-Length></Properties></Blob>"};
    LoopbackServer server{[&blobs](const LoopbackServer::Request &) { return LoopbackServer::Answer{200, listPage(blobs, {}), {}}; }};
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    const MessageCapture capture;
    const auto [result, error] = list(storage, ContainerStorageRequest{QStringLiteral("container")});
    QCOMPARE(error, BlobStorage::NoError);
    QCOMPARE(namesOf(result), (QStringList{"a", "b"}));

    const auto &first = result.at(0);
    QCOMPARE(first.versionId(), QStringLiteral("2024-03-15T14:25:01.1234567Z"));
    QVERIFY(first.isCurrentVersion());
    QCOMPARE(first.created(), (QDateTime{{2024, 3, 15}, {14, 25, 1}, Qt::UTC}));
    QCOMPARE(first.contentLength(), 12);
    // The value is 2^64 - 1, the largest an unsigned 64-bit number holds; reading it as a signed
    // number would fail.
    QCOMPARE(first.contentChecksum(), std::numeric_limits<quint64>::max());
    // "Cold" can be sent as a tier, as requestShape() shows, but is not recognised when read; it
    // gives Invalid and the warning checked below.
    QCOMPARE(first.accessTier(), BlobInfo::AccessTier::Invalid);
    // Only the exact spelling counts in a listing: neither "True" here nor "1" in the second blob
    // is taken as true.
    QVERIFY(!first.serverEncrypted());
    // One entry only: what stands in the OrMetadata element must not be mixed with the blob's own
    // metadata.
    QCOMPARE(first.metaData(), (QMap<QString, QString>{{"version", "2024-03-15T14:25:01Z"}}));

    const auto &second = result.at(1);
    QCOMPARE(second.accessTier(), BlobInfo::AccessTier::Hot);
    QCOMPARE(second.blobType(), BlobInfo::BlobType::AppendBlob);
    QVERIFY(!second.serverEncrypted());
    // The text "many" is no number and gives 0.
    QCOMPARE(second.contentLength(), 0);

    // Each unknown item is reported once and skipped, so additions by the service show in the log
    // without breaking the client.
    QCOMPARE(capture.matching(QStringLiteral("Unsupported access tier: Cold")).size(), 1);
    QCOMPARE(capture.matching(QStringLiteral("skipping unknown child of <Blob> element: Surprise")).size(), 1);
    QCOMPARE(capture.matching(QStringLiteral("skipping unknown child of <Properties> element: Odd")).size(), 1);
}

void TestBlobStorage::describeReadsHeaders()
{
    // The reply has no body: describe() takes what it knows from the headers, and the name from
    // the request.
    LoopbackServer server{[](const LoopbackServer::Request &) {
        return LoopbackServer::Answer{200,
                                      {},
                                      {{"x-ms-access-tier", "Cold"},
                                       {"x-ms-server-encrypted", "False"},
                                       {"x-ms-access-tier-inferred", "1"},
                                       {"x-ms-version-id", "2024-03-15T14:25:01.1234567Z"},
                                       {"x-ms-lease-status", "LOCKED"},
                                       {"x-ms-meta-version", "2024-03-15T14%3A25%3A01Z"}}};
    }};
    const auto storage = storageAt(server.url(QStringLiteral("/account/")));

    const MessageCapture capture;
    const auto info = describe(storage, BlobStorageRequest{QStringLiteral("container"), QStringLiteral("dir/b c")});
    QCOMPARE(info.name(), QStringLiteral("container/dir/b c"));
    QCOMPARE(info.accessTier(), BlobInfo::AccessTier::Invalid);
    QVERIFY(!info.serverEncrypted());
    // In a header "1" counts as true, while the same text in a listing's ServerEncrypted element
    // does not.
    QVERIFY(info.accessTierInferred());
    // The header says "LOCKED"; its case does not matter.
    QCOMPARE(info.leaseStatus(), BlobInfo::LeaseStatus::Locked);
    QCOMPARE(info.versionId(), QStringLiteral("2024-03-15T14:25:01.1234567Z"));
    QCOMPARE(info.metaData(QStringLiteral("version")), QStringLiteral("2024-03-15T14:25:01Z"));
    QCOMPARE(capture.matching(QStringLiteral("Unsupported value \"Cold\" for \"x-ms-access-tier\" header")).size(), 1);
}

void TestBlobStorage::userDelegationSignatureMatchesPython()
{
    // Nearly every field has a value of its own, so exchanging two of them would change the
    // signature.
    AzureResponse::UserDelegationKey key;
    key.signedObjectId = QStringLiteral("11111111-2222-3333-4444-555555555555");
    key.signedTenantId = QStringLiteral("66666666-7777-8888-9999-000000000000");
    key.signedStart = QStringLiteral("2024-03-15T14:25:01Z");
    key.signedExpiry = QStringLiteral("2024-03-15T14:30:01Z");
    key.signedService = QStringLiteral("b");
    key.signedVersion = QStringLiteral("2021-12-02");
    // The key travels as base64, and the signature is made with the decoded bytes; the script
    // below decodes it as well.
    key.value = QString::fromLatin1(QByteArray{"a user delegation key of 32 bytes"}.toBase64());
    const auto correlationId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    const auto path = canonicalResourcePath(QStringLiteral("account"), QStringLiteral("configurations"),
                                            QStringLiteral("folder/parameters 1.json"));
    // The path to be signed keeps its blank, since it is not percent-encoded as it would be in an
    // address.
    QCOMPARE(path, QStringLiteral("/blob/account/configurations/folder/parameters 1.json"));

    const auto signature = userDelegationSignature(key, path, SignedResource::Blob, correlationId, Read | List);

    // The published layout of the string to sign, written out again in Python.
    const auto script = QStringLiteral(R"(
import base64, hashlib, hmac, sys
oid, tid, start, expiry, service, version, value, scid, path = sys.argv[1:]
fields = ["rl", start, expiry, path, oid, tid, start, expiry, service, version, "", "", scid, "", "https",
          version, "b", "", "", "", "", "", "", ""]
assert len(fields) == 24
digest = hmac.new(base64.b64decode(value), "\n".join(fields).encode(), hashlib.sha256).digest()
print(base64.b64encode(digest).decode())
)");
    QProcess python;
    // The arguments follow the order in which the script unpacks them. With "-c", argv[0] is the
    // option itself, so the values begin at index 1.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, key.signedObjectId, key.signedTenantId,
                                                       key.signedStart, key.signedExpiry, key.signedService,
                                                       key.signedVersion, key.value, correlationId, path});
    QVERIFY(python.waitForFinished(Timeout));
    const auto expected = python.readAllStandardOutput().trimmed();
    // If the script fails, for instance at its assertion, it prints no digest, and its error
    // output becomes the message of this check.
    QVERIFY2(!expected.isEmpty(), python.readAllStandardError().constData());

    const auto items = queryItems(signature.toLatin1());
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    // The order of the query items differs from that of the signed fields; both are fixed here.
    QCOMPARE(keys, (QStringList{"sp", "st", "se", "skoid", "sktid", "skt", "ske", "sks", "skv", "scid", "spr", "sv", "sr", "sig"}));
    // queryItems() has undone the percent-encoding, so the plain base64 texts are compared. A
    // SHA-256 digest of 32 bytes gives 44 characters, the last of them "=".
    QCOMPARE(items.last().second.toLatin1(), expected);
    QCOMPARE(items.at(9).second, correlationId);
}

void TestBlobStorage::serviceDocuments_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("errorText");
    // Tells whether reading the document has to log something: the one row without a warning is
    // the well-formed error that merely has no message.
    QTest::addColumn<bool>("warned");

    QTest::newRow("complete error")
            << QByteArray{"<Error><Code>C</Code><Message>M</Message><Detail>D</Detail>"
                          "<AuthenticationErrorDetail>A</AuthenticationErrorDetail><Extra/></Error>"}
            << QStringLiteral("C - M (D) (auth: A)") << true;
    QTest::newRow("code only") << QByteArray{"<Error><Code>C</Code></Error>"} << QStringLiteral("C - <no message>") << false;
    QTest::newRow("empty body") << QByteArray{} << QStringLiteral("<unknown error> - <no message>") << true;
    QTest::newRow("other document") << QByteArray{"<Other/>"} << QStringLiteral("<unknown error> - <no message>") << true;
    // The document begins as a good key but ends before it is closed. It must count as an error,
    // not as a key with some fields filled.
    QTest::newRow("delegation key cut short")
            << QByteArray{"<UserDelegationKey><SignedOid>o</SignedOid><Value>dmFsdWU="}
            << QStringLiteral("<unknown error> - <no message>") << true;
}

void TestBlobStorage::serviceDocuments()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, errorText);
    QFETCH(bool, warned);

    const MessageCapture capture;
    const AzureResponse response{body, nullptr};
    // Each body in the table has to yield an error, even an empty one. QVERIFY returns on failure,
    // so the access below has something to point to.
    QVERIFY(response.error());
    QCOMPARE(response.error()->toString(), errorText);
    QCOMPARE(capture.messages().isEmpty(), !warned);

    // The complete form of the document that is cut short in the table: here every field is
    // present and a key results.
    const AzureResponse key{"<UserDelegationKey><SignedOid>o</SignedOid><SignedTid>t</SignedTid><SignedStart>s</SignedStart>"
                            "<SignedExpiry>e</SignedExpiry><SignedService>b</SignedService><SignedVersion>v</SignedVersion>"
                            "<Value>dmFsdWU=</Value></UserDelegationKey>",
                            nullptr};
    QVERIFY(key.userDelegationKey());
    QCOMPARE(key.userDelegationKey()->signedTenantId, QStringLiteral("t"));
    // The value is handed on in base64 as it came; decoding is left to the signing step.
    QCOMPARE(key.userDelegationKey()->value, QStringLiteral("dmFsdWU="));
}

// Runs the tests with a QCoreApplication: they need an event loop for network and processes, but
// no display.
QTEST_GUILESS_MAIN(TestBlobStorage)
#include "tst_blobstorage.moc"
