/*
 * Talks to the blob service over HTTP: downloads, uploads, property queries, tier changes,
 * container listings and the fetching of access signatures. The operations come in two forms, one
 * that returns the bare network reply and one that builds on it, waits for the reply to finish and
 * hands a parsed result to a callback. Requests to the blob service are layered, from the address
 * and common headers through the signature's query items to the blob or listing details. A listing
 * is followed page by page until no continuation marker is left. To use a protected blob, sign its
 * request first and pass on the signed copy that the callback receives.
 */
#include "blobstorage.h"

#include "azureresponse_p.h"
#include "blobsignature.h"
#include "globalaccessors.h"
#include "httpsupport.h"
#include "logredaction.h"
#include "metaenum.h"
#include "replysizelimit.h"
#include "requestfailure.h"
#include "softassert.h"
#include "textutils.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QUuid>
#include <QXmlStreamReader>

namespace ValkornCloud::Azure {

namespace {

Q_LOGGING_CATEGORY(lcBlobStorage, "valkorn.cloud.blobstorage")

constexpr auto ServiceVersion = "2021-12-02";
constexpr auto PublicEndpointSuffix = ".blob.core.windows.net";
// As the drive and management listings: a service that keeps announcing pages is not
// followed forever.
constexpr int MaximumPages = 1000;

// The maker's cloud; replaceable through the settings.
constexpr auto DefaultAccountName = "valkorndeployment";
constexpr auto DefaultSignatureServiceUrl = "https://signature.valkorn.com/api/createsignature";

using QueryItems = QList<QPair<QString, QString>>;

// Splits a query into decoded pairs that encodeQuery can write again, so that signature items and
// added items are escaped exactly once. Order and duplicate keys are kept, and empty parts, as in
// "a=1&&b=2", are dropped.
QueryItems parseQuery(const QByteArray &query)
{
    QueryItems items;
    for (const auto &part : query.split('&')) {
        if (part.isEmpty())
            continue;
        // Just the first "=" separates, so "a=b=c" gives the key "a" with the value "b=c". A part
        // without "=" becomes a key with an empty value and is later written as "key=".
        const auto separator = part.indexOf('=');
        const auto key = separator < 0 ? part : part.left(separator);
        const auto value = separator < 0 ? QByteArray{} : part.mid(separator + 1);
        items.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

// Every key and value fully percent-encoded, so that "+", "&" and "=" in markers and
// signatures arrive as they are.
QByteArray encodeQuery(const QueryItems &items)
{
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return query;
}

void removeItems(QueryItems &items, const QString &key)
{
    // Removes every item with this key, not just the first, and compares with regard to case.
    items.erase(std::remove_if(items.begin(), items.end(), [&key](const auto &item) { return item.first == key; }),
                items.end());
}

QUrl withQuery(QUrl url, const QByteArray &query)
{
    // The query is already fully encoded. Strict mode makes Qt take it as it is, where the
    // tolerant mode would try to repair stray characters.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QNetworkAccessManager *networkAccessManager()
{
    const auto manager = ValkornMobile::networkAccessManager();
    // SOFT_ASSERT yields true when its condition does not hold, so the branch is the failure path.
    // The callers in turn treat a null manager as "no request".
    if (SOFT_ASSERT(lcBlobStorage, ValkornMobile::networkAccessManager()))
        return nullptr;
    return manager;
}

// Metadata values travel percent-encoded (see makeBlobRequest); listings and properties
// queries hand them back decoded alike.
QString decodedMetaData(const QByteArray &value)
{
    return QUrl::fromPercentEncoding(value);
}

bool truthValue(const QByteArray &value)
{
    // An empty text, "0" and "false" in any case count as false and everything else as true. The
    // listing's elements are compared more strictly, with "true" itself.
    const auto lower = value.toLower();
    return !(lower.isEmpty() || lower == "0" || lower == "false");
}

template<class Enum>
std::optional<Enum> enumerator(const QByteArray &text)
{
    // Gives no value for a text that names no enumerator; the callers then log it and leave the
    // field at its default.
    return ValkornMobile::textToValue<Enum>(text, Qt::CaseInsensitive);
}

qint64 integerOrZero(const QByteArray &text)
{
    // Text that is not wholly a number, such as "12x", and numbers beyond 64 bits give zero
    // instead of failing the answer.
    bool ok = false;
    const auto value = text.toLongLong(&ok);
    return ok ? value : 0;
}

quint64 unsignedOrZero(const QByteArray &text)
{
    bool ok = false;
    const auto value = text.toULongLong(&ok);
    return ok ? value : 0;
}

// Response headers of a properties query, by lower-case name.
using HeaderReader = std::function<void(BlobInfo &, const QByteArray &value, const QByteArray &name)>;

// Builds a table entry for an enumeration header. The setter is a template argument, so the
// returned function captures nothing. A tier of "Cold", for example, matches no enumerator: it is
// logged and the tier stays Invalid.
template<class Enum, void (BlobInfo::*Setter)(Enum)>
HeaderReader enumHeader()
{
    return [](BlobInfo &info, const QByteArray &value, const QByteArray &name) {
        if (const auto parsed = enumerator<Enum>(value))
            (info.*Setter)(*parsed);
        else
            qCWarning(lcBlobStorage, "Unsupported value \"%s\" for \"%s\" header", value.constData(), name.constData());
    };
}

const QHash<QByteArray, HeaderReader> &headerReaders()
{
    // Built once, on first use. The keys must be lower-case, because describeReply lower-cases a
    // header's name before looking it up; a key with a capital letter would never be found.
    static const QHash<QByteArray, HeaderReader> readers{
            {"content-length", [](BlobInfo &i, const QByteArray &v, auto) { i.setContentLength(integerOrZero(v)); }},
            {"content-md5", [](BlobInfo &i, const QByteArray &v, auto) { i.setContentHash(QByteArray::fromBase64(v)); }},
            {"content-type", [](BlobInfo &i, const QByteArray &v, auto) { i.setContentType(QString::fromLatin1(v)); }},
            {"etag", [](BlobInfo &i, const QByteArray &v, auto) { i.setEntityTag(v); }},
            {"last-modified", [](BlobInfo &i, const QByteArray &v, auto) { i.setLastModified(fromHttpDate(v)); }},
            {"x-ms-access-tier", enumHeader<BlobInfo::AccessTier, &BlobInfo::setAccessTier>()},
            {"x-ms-access-tier-inferred", [](BlobInfo &i, const QByteArray &v, auto) { i.setAccessTierInferred(truthValue(v)); }},
            {"x-ms-blob-type", enumHeader<BlobInfo::BlobType, &BlobInfo::setBlobType>()},
            {"x-ms-creation-time", [](BlobInfo &i, const QByteArray &v, auto) { i.setCreated(fromHttpDate(v)); }},
            {"x-ms-is-current-version", [](BlobInfo &i, const QByteArray &v, auto) { i.setCurrentVersion(truthValue(v)); }},
            {"x-ms-lease-state", enumHeader<BlobInfo::LeaseState, &BlobInfo::setLeaseState>()},
            {"x-ms-lease-status", enumHeader<BlobInfo::LeaseStatus, &BlobInfo::setLeaseStatus>()},
            {"x-ms-server-encrypted", [](BlobInfo &i, const QByteArray &v, auto) { i.setServerEncrypted(truthValue(v)); }},
            {"x-ms-version-id", [](BlobInfo &i, const QByteArray &v, auto) { i.setVersionId(QString::fromLatin1(v)); }},
    };
    return readers;
}

// Children of a listed blob's <Properties>, by element name.
using PropertyReader = std::function<void(BlobInfo &, const QString &text)>;

// The counterpart of enumHeader for listings. The warning serves as a format string, so it needs
// exactly one %ls. Its pointer is kept for as long as the static table lives, which a string
// literal allows.
template<class Enum, void (BlobInfo::*Setter)(Enum)>
PropertyReader enumProperty(const char *warning)
{
    return [warning](BlobInfo &info, const QString &text) {
        if (const auto parsed = enumerator<Enum>(text.toUtf8()))
            (info.*Setter)(*parsed);
        else
            qCWarning(lcBlobStorage, warning, qUtf16Printable(text));
    };
}

const QHash<QString, PropertyReader> &propertyReaders()
{
    // Element names are looked up exactly as spelled here, capitals included, since XML names are
    // case-sensitive.
    static const QHash<QString, PropertyReader> readers{
            {QStringLiteral("Creation-Time"), [](BlobInfo &i, const QString &t) { i.setCreated(fromHttpDate(t)); }},
            {QStringLiteral("Last-Modified"), [](BlobInfo &i, const QString &t) { i.setLastModified(fromHttpDate(t)); }},
            {QStringLiteral("Etag"), [](BlobInfo &i, const QString &t) { i.setEntityTag(t.toUtf8()); }},
            {QStringLiteral("Content-Length"), [](BlobInfo &i, const QString &t) { i.setContentLength(integerOrZero(t.toUtf8())); }},
            {QStringLiteral("Content-Type"), [](BlobInfo &i, const QString &t) { i.setContentType(t); }},
            {QStringLiteral("Content-MD5"), [](BlobInfo &i, const QString &t) { i.setContentHash(QByteArray::fromBase64(t.toUtf8())); }},
            {QStringLiteral("Content-CRC64"), [](BlobInfo &i, const QString &t) { i.setContentChecksum(unsignedOrZero(t.toUtf8())); }},
            {QStringLiteral("Content-Encoding"), [](BlobInfo &i, const QString &t) { i.setContentEncoding(t); }},
            {QStringLiteral("Content-Language"), [](BlobInfo &i, const QString &t) { i.setContentLanguage(t); }},
            {QStringLiteral("Content-Disposition"), [](BlobInfo &i, const QString &t) { i.setContentDisposition(t); }},
            {QStringLiteral("Cache-Control"), [](BlobInfo &i, const QString &t) { i.setCacheControl(t); }},
            {QStringLiteral("BlobType"), enumProperty<BlobInfo::BlobType, &BlobInfo::setBlobType>("Unsupported blob type: %ls")},
            {QStringLiteral("AccessTier"), enumProperty<BlobInfo::AccessTier, &BlobInfo::setAccessTier>("Unsupported access tier: %ls")},
            {QStringLiteral("AccessTierInferred"), [](BlobInfo &i, const QString &t) { i.setAccessTierInferred(t == QLatin1String{"true"}); }},
            {QStringLiteral("LeaseStatus"), enumProperty<BlobInfo::LeaseStatus, &BlobInfo::setLeaseStatus>("Unsupported lease status: %ls")},
            {QStringLiteral("LeaseState"), enumProperty<BlobInfo::LeaseState, &BlobInfo::setLeaseState>("Unsupported lease state: %ls")},
            {QStringLiteral("ServerEncrypted"), [](BlobInfo &i, const QString &t) { i.setServerEncrypted(t == QLatin1String{"true"}); }},
    };
    return readers;
}

void readProperties(QXmlStreamReader &reader, BlobInfo &info)
{
    // Expects the reader on the start of <Properties> and leaves it on the matching end. A parse
    // error also ends the loop; it stays in the reader, where readListPage finds it.
    while (reader.readNextStartElement()) {
        const auto name = reader.name().toString();
        const auto readerFunction = propertyReaders().find(name);
        if (readerFunction == propertyReaders().cend()) {
            qCWarning(lcBlobStorage, "skipping unknown child of <Properties> element: %ls", qUtf16Printable(name));
            // Each child has to be consumed up to its end. Without this, the next turn of the loop
            // would step into the unknown element's own children.
            reader.skipCurrentElement();
            continue;
        }
        (*readerFunction)(info, reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
}

void readMetaData(QXmlStreamReader &reader, BlobInfo &info)
{
    while (reader.readNextStartElement()) {
        // The element's name is the metadata key, with its case kept; a repeated element
        // overwrites the earlier value. A text of "a%20b" is stored as "a b".
        const auto key = reader.name().toString();
        info.setMetaData(key, decodedMetaData(reader.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8()));
    }
}

BlobInfo readBlob(QXmlStreamReader &reader)
{
    // Children may come in any order, and a missing one leaves its default. When the XML breaks
    // off inside, a partly filled description is returned, so the caller has to look at the
    // reader's error before using it.
    BlobInfo info;
    while (reader.readNextStartElement()) {
        const auto name = reader.name();
        if (name == QLatin1String{"Name"}) {
            info.setName(reader.readElementText());
        } else if (name == QLatin1String{"VersionId"}) {
            info.setVersionId(reader.readElementText());
        } else if (name == QLatin1String{"IsCurrentVersion"}) {
            info.setCurrentVersion(reader.readElementText() == QLatin1String{"true"});
        } else if (name == QLatin1String{"Snapshot"}) {
            // QDateTime holds milliseconds, so finer digits of the service's timestamp are not
            // kept.
            info.setSnapshot(QDateTime::fromString(reader.readElementText(), Qt::ISODateWithMs));
        } else if (name == QLatin1String{"Properties"}) {
            readProperties(reader, info);
        } else if (name == QLatin1String{"Metadata"}) {
            readMetaData(reader, info);
        } else if (name == QLatin1String{"OrMetadata"}) {
            // An expected element that is not used here, hence skipped without the warning that
            // unknown ones get.
            reader.skipCurrentElement();
        } else {
            qCWarning(lcBlobStorage, "skipping unknown child of <Blob> element: %ls", qUtf16Printable(name.toString()));
            reader.skipCurrentElement();
        }
    }
    return info;
}

// The state of a listing after one page: the blobs add up over the pages, while the marker belongs
// to the page just read. An empty marker means that there is no further page.
struct ListPage
{
    QList<BlobInfo> blobs;
    QString nextMarker;
};

// Appends the page's blobs to those gathered so far; false when the page is not readable.
bool readListPage(const QByteArray &body, ListPage &page, QString *errorText)
{
    QXmlStreamReader reader{body};
    if (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String{"EnumerationResults"}) {
            // Well-formed XML of another kind is no parse error by itself. Raising one sends it
            // through the same failure path and keeps the loop below from running.
            reader.raiseError(QCoreApplication::translate("ValkornCloud::Azure::BlobStorage", "Unexpected document element: %1")
                                      .arg(reader.name()));
        }
        while (!reader.hasError() && reader.readNextStartElement()) {
            if (reader.name() == QLatin1String{"Blobs"}) {
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String{"Blob"})
                        page.blobs.append(readBlob(reader));
                    else
                        reader.skipCurrentElement();
                }
            } else if (reader.name() == QLatin1String{"NextMarker"}) {
                page.nextMarker = reader.readElementText();
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // An empty or truncated body ends here too, as a premature end of the document. Blobs appended
    // before the error stay in the page, so the caller must discard it.
    if (reader.hasError()) {
        *errorText = reader.errorString();
        return false;
    }
    return true;
}

// Invokes a callback, or reports an empty one through the soft assertion. Calling an empty
// std::function directly would throw.
template<class Callback, class... Arguments>
void callBack(const Callback &callback, Arguments &&...arguments)
{
    if (!SOFT_ASSERT(lcBlobStorage, callback))
        callback(std::forward<Arguments>(arguments)...);
}

// A "." or ".." segment would be resolved away in the address, so that the request reaches
// another blob or container than the one named.
bool isAddressable(const QString &containerName, const QString &blobName = {})
{
    const auto isDotSegment = [](const QString &segment) {
        return segment == QLatin1String{"."} || segment == QLatin1String{".."};
    };
    // Whole segments are compared: "a/../b" is refused while "a/..b" passes. An empty blob name
    // gives a single empty segment and passes, which is what container requests rely on.
    const auto segments = blobName.split(QLatin1Char('/'));
    // A slash in the container name would push the rest of that name into the blob's part of the
    // path.
    if (isDotSegment(containerName) || containerName.contains(QLatin1Char('/'))
        || std::any_of(segments.begin(), segments.end(), isDotSegment)) {
        qCWarning(lcBlobStorage, "Refused blob address with a \".\" or \"..\" segment: %ls/%ls",
                  qUtf16Printable(containerName), qUtf16Printable(blobName));
        return false;
    }
    return true;
}

bool isAddressable(const BlobStorageRequest &request)
{
    return isAddressable(request.containerName(), request.blobName());
}

// The refusal reaches the caller as the operation's failure, from the event loop as
// any other result.
template<class Callback, class... Arguments>
void callBackLater(QObject *context, Callback callback, Arguments... arguments)
{
    // The callback and its arguments are stored by value, since the caller's variables are gone by
    // the time the event loop runs this. If the context object is destroyed first, Qt drops the
    // call.
    QMetaObject::invokeMethod(
            context, [callback = std::move(callback), arguments...]() mutable { callBack(callback, arguments...); },
            Qt::QueuedConnection);
}

// The end of an upload, traced and judged.
std::pair<BlobStorage::Error, ValkornMobile::RequestFailure> putResult(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read for the trace and the
    // verdict below.
    reply->deleteLater();
    TRACE_NETWORK_REPLY(lcBlobStorage, reply, reply->readAll(), "Upload blob data");
    const auto failure = ValkornMobile::RequestFailure::of(reply);
    failure.log(lcBlobStorage());
    return {failure.failed() ? BlobStorage::GenericError : BlobStorage::NoError, failure};
}

} // namespace

BlobStorage::BlobStorage(QObject *parent)
    : QObject{parent}
{}

BlobStorage *BlobStorage::shared()
{
    // Runs once, so later changes to the settings have no effect on this instance. The application
    // object must already exist, as it becomes the owner.
    static const auto instance = [] {
        const auto storage = new BlobStorage{QCoreApplication::instance()};
        const QSettings settings;
        storage->setAccountName(settings.value(QStringLiteral("Cloud/BlobStorage/AccountName"), QLatin1String{DefaultAccountName}).toString());
        // Has no default: an empty endpoint makes accountUrl derive the address from the account
        // name.
        storage->setEndpointUrl(settings.value(QStringLiteral("Cloud/BlobStorage/Endpoint")).toUrl());
        storage->setSignatureServiceUrl(settings.value(QStringLiteral("Cloud/BlobStorage/SignatureService"),
                                                       QUrl{QLatin1String{DefaultSignatureServiceUrl}})
                                                .toUrl());
        // The application deletes its child at shutdown. The guarded pointer then turns null, so
        // late callers get a null pointer instead of a dangling one.
        return QPointer<BlobStorage>{storage};
    }();
    return instance.data();
}

QUrl BlobStorage::accountUrl() const
{
    // A configured endpoint replaces the derived address entirely, account name included. Relative
    // addresses are resolved against the part up to its last "/", so an endpoint with a path needs
    // a trailing slash to keep that path whole.
    if (!m_endpointUrl.isEmpty())
        return m_endpointUrl;

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_accountName + QLatin1String{PublicEndpointSuffix});
    url.setPath(QStringLiteral("/"));
    return url;
}

QUrl BlobStorage::downloadUrl(const BlobStorageRequest &request) const
{
    // The result is empty for a refused name. Otherwise the address carries the request's access
    // signature in its query, so whoever holds it has the access that the signature grants.
    if (!isAddressable(request))
        return {};
    return makeBlobRequest(request, {}).url();
}

QNetworkRequest BlobStorage::makeBaseRequest(const QUrl &resource, const QByteArray &query, const QString &clientRequestId) const
{
    // The query has to be encoded already, and it replaces any query the resource address brought
    // along.
    QNetworkRequest request{withQuery(accountUrl().resolved(resource), query)};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setTransferTimeout(static_cast<int>(ValkornMobile::transferTimeout().count()));
    // Fixes the protocol version, on which the service's response format and accepted features
    // depend.
    request.setRawHeader("x-ms-version", ServiceVersion);
    request.setRawHeader("x-ms-client-request-id", clientRequestId.toUtf8());
    return request;
}

QNetworkRequest BlobStorage::makeRequest(const StorageRequest &storageRequest, const QUrl &resource,
                                         const QList<QPair<QString, QString>> &items) const
{
    // The signature is itself a piece of query. Taking it apart first avoids double escaping: its
    // "%3D" is decoded to "=" and written as "%3D" again, where encoding the raw text would give
    // "%253D".
    auto query = parseQuery(storageRequest.accessSignature().toLatin1());
    // This is the time limit for the service's own work, separate from the transfer timeout; zero
    // leaves it out.
    if (storageRequest.timeout().count() != 0)
        query.append({QStringLiteral("timeout"), QString::number(storageRequest.timeout().count())});
    query.append(items);
    // A fresh identifier for each request built here lets a single request be found in the
    // service's logs.
    auto request = makeBaseRequest(resource, encodeQuery(query), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (const auto kind = storageRequest.kind())
        kind->mark(request);
    return request;
}

QNetworkRequest BlobStorage::makeBlobRequest(const BlobStorageRequest &blobRequest, QList<QPair<QString, QString>> items) const
{
    // The request's own version wins over one among the items, so these two sources never yield
    // the key twice. The test is for null: an empty but non-null version is still sent.
    if (!blobRequest.versionId().isNull()) {
        removeItems(items, QStringLiteral("versionid"));
        items.append({QStringLiteral("versionid"), blobRequest.versionId()});
    }

    auto request = makeRequest(blobRequest, blobRequest.blobUrl(), items);

    static const QHash<BlobStorageRequest::Tier, QByteArray> TierNames{
            {BlobStorageRequest::HotTier, "Hot"},
            {BlobStorageRequest::ColdTier, "Cold"},
            {BlobStorageRequest::ArchiveTier, "Archive"},
    };
    // A tier missing from the table gives an empty name, and then no header is sent.
    if (const auto tier = TierNames.value(blobRequest.tier()); !tier.isEmpty())
        request.setRawHeader("x-ms-access-tier", tier);

    static const QHash<BlobStorageRequest::CachePolicy, QNetworkRequest::CacheLoadControl> CacheControls{
            {BlobStorageRequest::AlwaysNetwork, QNetworkRequest::AlwaysNetwork},
            {BlobStorageRequest::PreferNetwork, QNetworkRequest::PreferNetwork},
            {BlobStorageRequest::PreferCache, QNetworkRequest::PreferCache},
            {BlobStorageRequest::AlwaysCache, QNetworkRequest::AlwaysCache},
    };
    // The lookup needs contains(), because value() would turn a policy missing from the table into
    // the enumeration's zero value, AlwaysNetwork. Without an entry, Qt's default behaviour stays.
    if (CacheControls.contains(blobRequest.cachePolicy()))
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, CacheControls.value(blobRequest.cachePolicy()));

    const auto metaData = blobRequest.metaData();
    for (auto it = metaData.cbegin(); it != metaData.cend(); ++it) {
        // Never null: Qt drops a header whose value is null, but an empty entry is data too.
        auto value = QUrl::toPercentEncoding(it.value());
        if (value.isNull())
            value = QByteArray{""};
        request.setRawHeader("x-ms-meta-" + it.key().toUtf8(), value);
    }

    request.setRawHeader("x-ms-date", toHttpDate(blobRequest.date()));
    return request;
}

QNetworkRequest BlobStorage::makeListRequest(const ContainerStorageRequest &listRequest) const
{
    QueryItems items{{QStringLiteral("comp"), QStringLiteral("list")}, {QStringLiteral("restype"), QStringLiteral("container")}};

    if (const auto flags = listRequest.includeFlags()) {
        auto names = ValkornMobile::flagsToStrings(flags);
        // Lower-casing gives the service's names except here: the enumerator's spelling would
        // become "uncomittedblobs", which the service does not know.
        for (auto &name : names)
            name = name == QLatin1String{"UncomittedBlobs"} ? QStringLiteral("uncommittedblobs") : name.toLower();
        items.append({QStringLiteral("include"), names.join(QLatin1Char(','))});
    }
    if (!listRequest.prefix().isEmpty())
        items.append({QStringLiteral("prefix"), listRequest.prefix()});
    if (!listRequest.marker().isEmpty())
        items.append({QStringLiteral("marker"), listRequest.marker()});
    // This limits one page, not the whole listing, since handleListReply goes on following
    // markers. A limit of 10 lets up to 1000 pages of 10 blobs, 10000 in total, come together.
    // Zero or less leaves the page size to the service.
    if (listRequest.limit() > 0)
        items.append({QStringLiteral("maxresults"), QString::number(listRequest.limit())});

    return makeRequest(listRequest, listRequest.containerUrl(), items);
}

QNetworkReply *BlobStorage::get(const BlobStorageRequest &request)
{
    const auto manager = networkAccessManager();
    // The caller takes over the reply and has to delete it; null means that nothing was sent.
    if (!manager || !isAddressable(request))
        return nullptr;
    return manager->get(makeBlobRequest(request, {}));
}

void BlobStorage::get(const BlobStorageRequest &request, GetCallback finished)
{
    get(request, {}, std::move(finished));
}

void BlobStorage::get(const BlobStorageRequest &request, ProgressCallback proceeded, GetCallback finished)
{
    // Checked here although get(request) checks too: a null reply does not tell the reason, and
    // the refusal has to reach the callback as a failure.
    if (!isAddressable(request)) {
        callBackLater(this, std::move(finished), static_cast<QIODevice *>(nullptr), tr("Invalid blob name"));
        return;
    }
    const auto reply = get(request);
    if (!reply)
        return;
    // Progress is optional. An empty function must not be connected, as it would throw at the
    // first signal.
    if (proceeded)
        connect(reply, &QNetworkReply::downloadProgress, this, proceeded);

    connect(reply, &QNetworkReply::finished, this, [reply, finished = std::move(finished)] {
        // The reply lives on until control returns to the event loop. The callback may read it
        // while it runs but must not keep the pointer.
        reply->deleteLater();
        // A successful body must stay unread here, because the callback reads it from the reply.
        TRACE_NETWORK_REPLY(lcBlobStorage, reply, readAllOnFailure(reply), "Download blob data");
        // Callers show or log the text; Qt's error texts name the signed address.
        if (const auto failure = ValkornMobile::RequestFailure::of(reply); failure.failed()) {
            failure.log(lcBlobStorage());
            callBack(finished, nullptr, ValkornMobile::redactSecrets(failure.text()));
        } else {
            callBack(finished, reply, QString{});
        }
    });
}

// The device has to stay open and valid until the reply has finished, as Qt reads from it while
// sending.
QNetworkReply *BlobStorage::put(const BlobStorageRequest &request, QIODevice *data)
{
    const auto manager = networkAccessManager();
    if (!manager || !isAddressable(request))
        return nullptr;
    auto networkRequest = makeBlobRequest(request, {});
    // The service requires the blob type for an upload; a block blob is written whole by this one
    // request.
    networkRequest.setRawHeader("x-ms-blob-type", "BlockBlob");
    return manager->put(networkRequest, data);
}

void BlobStorage::put(const BlobStorageRequest &request, QIODevice *data, PutCallback finished)
{
    put(request, data, {}, std::move(finished));
}

void BlobStorage::put(const BlobStorageRequest &request, QIODevice *data, ProgressCallback proceeded, PutCallback finished)
{
    // As for downloads, checked up front so that a refused name arrives as GenericError from the
    // event loop.
    if (!isAddressable(request)) {
        callBackLater(this, std::move(finished), GenericError);
        return;
    }
    const auto reply = put(request, data);
    if (!reply)
        return;
    if (proceeded)
        connect(reply, &QNetworkReply::uploadProgress, this, proceeded);
    connect(reply, &QNetworkReply::finished, this, [reply, finished = std::move(finished)] {
        callBack(finished, putResult(reply).first);
    });
}

void BlobStorage::put(const BlobStorageRequest &request, QIODevice *data, PutFailureCallback finished)
{
    if (!isAddressable(request)) {
        // downloadUrl refuses the same names, so this failure carries an empty address along with
        // its text.
        callBackLater(this, std::move(finished), GenericError,
                      ValkornMobile::RequestFailure{ValkornMobile::RequestFailure::OtherFailure, downloadUrl(request), 0,
                                                    tr("Invalid blob name")});
        return;
    }
    const auto reply = put(request, data);
    if (!reply)
        return;
    connect(reply, &QNetworkReply::finished, this, [reply, finished = std::move(finished)] {
        const auto [error, failure] = putResult(reply);
        callBack(finished, error, failure);
    });
}

QNetworkReply *BlobStorage::describe(const BlobStorageRequest &request)
{
    const auto manager = networkAccessManager();
    if (!manager || !isAddressable(request))
        return nullptr;
    // A HEAD request: the description arrives entirely in the response headers, and the blob's
    // content is not transferred.
    return manager->head(makeBlobRequest(request, {}));
}

void BlobStorage::describe(const BlobStorageRequest &request, InfoCallback callback)
{
    if (!isAddressable(request)) {
        // There is no error argument, so a default-constructed description, recognisable by its
        // empty name, stands for failure here and below.
        callBackLater(this, std::move(callback), BlobInfo{});
        return;
    }
    const auto reply = describe(request);
    if (!reply)
        return;

    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback)] {
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcBlobStorage, reply, reply->readAll(), "Describe blob");
        ValkornMobile::RequestFailure::of(reply).log(lcBlobStorage());
        callBack(callback, reply->error() == QNetworkReply::NoError ? describeReply(reply) : BlobInfo{});
    });
}

BlobInfo BlobStorage::describeReply(const QNetworkReply *reply) const
{
    BlobInfo info;

    // The container and blob, without the endpoint's own path (path-style addressing).
    const auto path = reply->url().path(QUrl::FullyDecoded);
    const auto accountPath = accountUrl().path(QUrl::FullyDecoded);
    // With the endpoint path "/acc/", the reply path "/acc/box/a.txt" gives "box/a.txt"; with "/"
    // the path "/box/a.txt" gives the same. The container is thus part of the name, whereas a
    // listing's names are taken from <Name> as they are.
    info.setName(path.startsWith(accountPath) ? path.mid(accountPath.size()) : path.mid(1));

    for (const auto &[name, value] : reply->rawHeaderPairs()) {
        // HTTP header names have no fixed case, hence the lower-casing. Headers that match neither
        // the table nor the metadata prefix are ignored.
        if (const auto reader = headerReaders().find(name.toLower()); reader != headerReaders().cend()) {
            (*reader)(info, value, name);
        } else if (name.startsWith("x-ms-meta-")) {
            // Cuts off the ten characters of the prefix: "x-ms-meta-owner" gives the key "owner".
            info.setMetaData(QString::fromUtf8(name.mid(static_cast<int>(qstrlen("x-ms-meta-")))), decodedMetaData(value));
        }
    }
    return info;
}

QNetworkReply *BlobStorage::setTier(const BlobStorageRequest &request)
{
    const auto manager = networkAccessManager();
    if (!manager || !isAddressable(request))
        return nullptr;
    // The new tier is not in the query: makeBlobRequest sends it as a header, taken from the
    // request's tier. The body is empty.
    return manager->put(makeBlobRequest(request, {{QStringLiteral("comp"), QStringLiteral("tier")}}), QByteArray{});
}

void BlobStorage::setTier(const BlobStorageRequest &request, SetTierCallback callback)
{
    if (!isAddressable(request)) {
        callBackLater(this, std::move(callback), GenericError);
        return;
    }
    const auto reply = setTier(request);
    if (!reply)
        return;

    connect(reply, &QNetworkReply::finished, this, [reply, callback = std::move(callback)] {
        reply->deleteLater();
        TRACE_NETWORK_REPLY(lcBlobStorage, reply, reply->readAll(), "Change blob storage tier");
        callBack(callback, reply->error() == QNetworkReply::NoError ? NoError : GenericError);
    });
}

QNetworkReply *BlobStorage::list(const ContainerStorageRequest &request)
{
    const auto manager = networkAccessManager();
    if (!manager || !isAddressable(request.containerName()))
        return nullptr;
    return manager->get(makeListRequest(request));
}

void BlobStorage::list(const ContainerStorageRequest &request, ListCallback callback)
{
    if (!isAddressable(request.containerName())) {
        callBackLater(this, std::move(callback), QList<BlobInfo>{}, GenericError);
        return;
    }
    const auto reply = list(request);
    if (!reply)
        return;

    // Starts with the caller's own marker, so that a service answering with that very marker is
    // caught on the first page.
    QStringList markers;
    if (!request.marker().isEmpty())
        markers.append(request.marker());
    limitReplySize(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback = std::move(callback), markers] {
        handleListReply(reply, {}, callback, markers, 1);
    });
}

void BlobStorage::handleListReply(QNetworkReply *reply, QList<BlobInfo> blobs, ListCallback callback, QStringList markers,
                                  int pageNumber)
{
    // Handles one page and, if there is another, requests it with this method as its handler
    // again. The calls are chained through the event loop, so the stack does not grow. Deletion is
    // deferred because the reply's request is still needed below.
    reply->deleteLater();
    const auto body = reply->readAll();
    TRACE_NETWORK_REPLY(lcBlobStorage, reply, body, "List blob storage container");

    // Comes before the general error check, so that an oversized page is reported as ContentError
    // whatever error the reply carries.
    if (ValkornMobile::replyExceededSizeLimit(reply)) {
        qCWarning(lcBlobStorage, "Invalid response: the page is larger than %lld bytes", MaximumReplySize);
        callBack(callback, QList<BlobInfo>{}, ContentError);
        return;
    }

    if (reply->error() != QNetworkReply::NoError) {
        const AzureResponse response{body, reply};
        auto result = GenericError;
        if (const auto error = response.error()) {
            // The service's error code decides: "AuthorizationPermissionMismatch" gives
            // PermissionError, while "ContainerNotFound" stays GenericError.
            if (error->code.contains(QLatin1String{"Permission"}))
                result = PermissionError;
            qCWarning(lcBlobStorage) << "Could not list container:" << *error;
        }
        callBack(callback, QList<BlobInfo>{}, result);
        return;
    }

    // The blobs of earlier pages move in first and readListPage appends to them, which keeps the
    // service's order. The failure branches below pass an empty list, never a partial one.
    ListPage page{std::move(blobs), {}};
    QString errorText;
    if (!readListPage(body, page, &errorText)) {
        qCWarning(lcBlobStorage, "Invalid response: %ls", qUtf16Printable(errorText));
        callBack(callback, QList<BlobInfo>{}, ContentError);
        return;
    }

    if (page.nextMarker.isEmpty()) {
        callBack(callback, page.blobs, NoError);
        return;
    }

    // A service that hands out a marker again, or a new one every time, would keep the
    // listing going forever.
    if (markers.contains(page.nextMarker)) {
        qCWarning(lcBlobStorage, "Invalid response: the continuation marker %ls repeats", qUtf16Printable(page.nextMarker));
        callBack(callback, QList<BlobInfo>{}, ContentError);
        return;
    }
    // Page 999 may still lead to page 1000, but a marker on page 1000 ends the listing with an
    // error.
    if (pageNumber >= MaximumPages) {
        qCWarning(lcBlobStorage, "Invalid response: the listing goes on beyond %d pages", MaximumPages);
        callBack(callback, QList<BlobInfo>{}, ContentError);
        return;
    }
    markers.append(page.nextMarker);

    const auto manager = networkAccessManager();
    if (!manager)
        return;

    // Copying the request carries over the signature, headers, attributes and timeouts, including
    // the client request id. Just the marker differs.
    auto request = reply->request();
    // Has to be the encoded form: in a decoded query, a "&" or "=" inside a value would be taken
    // for a separator.
    auto query = parseQuery(request.url().query(QUrl::FullyEncoded).toLatin1());
    // The previous page's marker has to go first, or the query would hold two.
    removeItems(query, QStringLiteral("marker"));
    query.append({QStringLiteral("marker"), page.nextMarker});
    request.setUrl(withQuery(request.url(), encodeQuery(query)));

    const auto nextReply = manager->get(request);
    // The size limit applies to each reply separately, so it is set again for every page.
    limitReplySize(nextReply);
    connect(nextReply, &QNetworkReply::finished, this,
            [this, nextReply, blobs = std::move(page.blobs), callback = std::move(callback), markers, pageNumber] {
                handleListReply(nextReply, blobs, callback, markers, pageNumber + 1);
            });
}

QNetworkReply *BlobStorage::sign(const SignRequest &signRequest, const ValkornMobile::WebRequest *kind)
{
    const auto manager = networkAccessManager();
    if (!manager)
        return nullptr;
    if (SOFT_ASSERT(lcBlobStorage, !m_signatureServiceUrl.isEmpty()))
        return nullptr;

    QueryItems items;
    // The secret itself never goes into the request, just a digest made with it. Without a secret,
    // both the digest and its timestamp are left out.
    if (!signRequest.sharedSecret.isEmpty()) {
        // The same text goes into the digest and the query. Formatting the time a second time
        // could give another second and so a digest that does not match.
        const auto timestamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        // The digest covers the encoded names, whereas the items below take the plain ones and
        // leave the escaping to encodeQuery.
        const auto path = encodedResourcePath(m_accountName, signRequest.containerName, signRequest.blobName);
        const auto digest = sharedSecretDigest(timestamp, path, signRequest.permissions, signRequest.sharedSecret);
        items.append({QStringLiteral("signature"), QString::fromLatin1(digest)});
        items.append({QStringLiteral("timestamp"), timestamp});
    }
    items.append({QStringLiteral("account"), m_accountName});
    items.append({QStringLiteral("permissions"), permissionText(signRequest.permissions)});
    items.append({QStringLiteral("container"), signRequest.containerName});
    if (!signRequest.blobName.isEmpty())
        items.append({QStringLiteral("blob"), signRequest.blobName});

    QNetworkRequest request{withQuery(m_signatureServiceUrl, encodeQuery(items))};
    request.setAttribute(RequestStartTimeAttribute, QDateTime::currentDateTime());
    request.setTransferTimeout(static_cast<int>(ValkornMobile::transferTimeout().count()));
    // A redirect to another scheme, host or port fails instead of being followed, so the query is
    // not handed on to a different server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (kind)
        kind->mark(request);
    return manager->get(request);
}

// Fetches a signature and passes the callback a copy of the storage request that carries it. The
// request type is a template parameter, so blob and container requests share this code and the
// callback gets back the type it passed in.
template<class Request>
void BlobStorage::signRequest(const SignRequest &signRequest, const Request &storageRequest,
                              SignFailureCallback<Request> callback)
{
    const auto reply = sign(signRequest, storageRequest.kind());
    if (!reply)
        return;

    limitReplySize(reply);
    connect(reply, &QNetworkReply::finished, this, [reply, storageRequest, callback = std::move(callback)] {
        reply->deleteLater();
        const auto body = reply->readAll();
        TRACE_NETWORK_REPLY(lcBlobStorage, reply, body, "Sign blob storage request");

        // The caller's request is not changed. After a failure the copy is passed on with whatever
        // signature it had before, so the failure argument has to be looked at first.
        auto signedRequest = storageRequest;
        const auto failure = ValkornMobile::RequestFailure::of(reply);
        if (failure.failed())
            failure.log(lcBlobStorage());
        else
            signedRequest.setAccessSignature(QString::fromLatin1(ValkornMobile::trimmed(ValkornMobile::readLine(body))));
        // Runs on success and on failure alike, with the failure object telling the two apart.
        callBack(callback, signedRequest, failure);
    });
}

namespace {

// Adapts a callback that takes just the request to the form signRequest expects. The failure is
// dropped, so such a caller learns of it only through the request's unchanged signature.
template<class Request>
BlobStorage::SignFailureCallback<Request> withoutFailure(BlobStorage::SignCallback<Request> callback)
{
    // An empty callback must stay empty. Wrapped in the lambda it would look callable, pass the
    // check in callBack and throw when invoked.
    if (!callback)
        return {};
    return [callback = std::move(callback)](Request request, const ValkornMobile::RequestFailure &) { callback(request); };
}

} // namespace

void BlobStorage::sign(const BlobStorageSignRequest &signRequest, SignCallback<BlobStorageRequest> callback)
{
    // The explicit "this->" is needed because the parameter signRequest hides the method of the
    // same name.
    this->signRequest(signRequest, signRequest.storageRequest, withoutFailure(std::move(callback)));
}

void BlobStorage::sign(const ContainerStorageSignRequest &signRequest, SignCallback<ContainerStorageRequest> callback)
{
    this->signRequest(signRequest, signRequest.storageRequest, withoutFailure(std::move(callback)));
}

void BlobStorage::sign(const BlobStorageSignRequest &signRequest, SignFailureCallback<BlobStorageRequest> callback)
{
    this->signRequest(signRequest, signRequest.storageRequest, std::move(callback));
}

} // namespace ValkornCloud::Azure
