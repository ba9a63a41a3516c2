/*
 * Loads the partner list once per model and serves its records by role. The constructor either
 * reads the stored list at once or sends a request, whose answer reaches onReplyFinished(). Each
 * of these paths ends in startParse(), which runs a job on a worker thread and swaps the result in
 * under a model reset. The jobs are static functions that get copies of what they need, so
 * m_partners is touched in the model's own thread only. Until the first job is done the model is
 * empty.
 */
#include "partnermodel.h"

#include "abstractwebservicerequest.h"

#include "fileutils.h"
#include "globalaccessors.h"
#include "jsonparsing.h"
#include "modelhelper.h"
#include "networkaccessibility.h"
#include "requestfailure.h"

#include "httpsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcPartners, "valkorn.models.partners")

const auto BuiltInList = QStringLiteral(":/config/ServicePartners.json");
const auto CacheFileName = QStringLiteral("ServicePartners.json");

// Asked by the directory on its own; the cached or the built-in list stands in.
const ValkornMobile::WebRequest &PartnerList = ValkornMobile::WebRequest::declare(
        {"partner list", "Diagnostics::PartnerModel",
         QT_TRANSLATE_NOOP("Diagnostics::PartnerModel", "The list of VALKORN service partners could not be downloaded."),
         ValkornMobile::RequestFailure::NoCredentials, ValkornMobile::WebRequest::Log});

// Shared by all models and read when a request is built, so a change reaches only models created
// later.
std::chrono::milliseconds s_transferTimeout{60000};

// The JSON keys of the text roles, by role.
const QHash<int, QString> &textKeys()
{
    // Only roles that are a plain text lookup stand here; the address, host name, coordinate and
    // distance are worked out in the switch of data().
    static const QHash<int, QString> keys{
            {PartnerModel::NameRole, QStringLiteral("name")},
            {PartnerModel::CategoryRole, QStringLiteral("category")},
            {PartnerModel::StreetRole, QStringLiteral("street")},
            {PartnerModel::ZipCodeRole, QStringLiteral("postalCode")},
            {PartnerModel::CityRole, QStringLiteral("city")},
            {PartnerModel::CountryRole, QStringLiteral("country")},
            {PartnerModel::PhoneNumberRole, QStringLiteral("phone")},
            {PartnerModel::FaxNumberRole, QStringLiteral("fax")},
            {PartnerModel::EmailRole, QStringLiteral("email")},
            {PartnerModel::ImageRole, QStringLiteral("image")},
    };
    return keys;
}

QGeoCoordinate coordinateOf(const QJsonObject &record)
{
    const auto latitude = record.constFind(QLatin1String("latitude"));
    const auto longitude = record.constFind(QLatin1String("longitude"));
    // Both keys are needed: with one missing the coordinate is invalid, and the distance becomes
    // -1.
    if (latitude == record.constEnd() || longitude == record.constEnd())
        return {};
    return {latitude->toDouble(), longitude->toDouble()};
}

// A partner's address opens in the browser: only web addresses are kept; any other counts
// as none.
QUrl websiteOf(const QJsonObject &record)
{
    // fromUserInput() puts http before a bare host name, so an entry without a scheme passes the
    // check below. An empty text gives an empty URL, which passes as it is.
    const auto url = QUrl::fromUserInput(record.value(QLatin1String("url")).toString());
    const auto scheme = url.scheme();
    return scheme.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url : QUrl{};
}

bool holdsAPartner(const QJsonArray &partners)
{
    // One object is enough. Other entries stay in the list as rows, and data() reads them as
    // records without any key.
    return std::any_of(partners.begin(), partners.end(), [](const QJsonValue &value) { return value.isObject(); });
}

} // namespace

// Returns before any row exists; views learn of the rows through the model reset at the end of the
// load.
PartnerModel::PartnerModel(QObject *parent)
    : QAbstractListModel{parent}
{
    const auto path = cachePath();
    const auto manager = ValkornMobile::networkAccessManager();
    // A missing network manager counts as offline.
    if (!manager || ValkornMobile::isNetworkNotAccessible(manager)) {
        qCInfo(lcPartners, "Network is offline, going to use cache for ServicePartners");
        // The path is captured by value because the job runs on another thread, possibly after
        // this constructor has returned.
        startParse([path] { return loadServicePartnersFile(path); });
        return;
    }

    auto url = OrvoControl::AbstractWebServiceRequest::baseUrl().resolved(QUrl{QStringLiteral("/api/Servicepartners")});
    const QFileInfo cache{path};
    if (cache.exists()) {
        qCDebug(lcPartners, "Using modifiedSince from file lastModified");
        QUrlQuery query;
        // The file's modification time marks the age of the list, so touching or copying the cache
        // file changes what is asked for. Only the day is sent: a cache written at 15:40 loses the
        // 15:40.
        query.addQueryItem(QStringLiteral("modifiedSince"), cache.lastModified().toString(QStringLiteral("yyyy-MM-dd")));
        url.setQuery(query);
    }
    QNetworkRequest request{url};
    PartnerList.mark(request);
    request.setAttribute(ValkornCloud::RequestStartTimeAttribute, QDateTime::currentDateTime());
    // The request takes an int of milliseconds; 60000 is one minute without any data moving, not a
    // limit on the whole download.
    request.setTransferTimeout(static_cast<int>(s_transferTimeout.count()));
    const auto reply = manager->get(request);
    // A directory closed before the answer ends its download.
    reply->setParent(this);
    ValkornCloud::limitReplySize(reply);
    qCDebug(lcPartners, "Request sent: <%ls>", qUtf16Printable(url.toDisplayString()));
    // Connecting after get() is early enough, since the reply finishes through the event loop.
    // With this as context the slot cannot run on a destroyed model.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

// The folder depends on the organisation and application names, so these have to be set before the
// first model is created.
QString PartnerModel::cachePath()
{
    return QDir{QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)}.filePath(CacheFileName);
}

void PartnerModel::setTransferTimeout(std::chrono::milliseconds timeout)
{
    s_transferTimeout = timeout;
}

// Whatever the outcome, exactly one parse is started: of the new body after a 200, of the stored
// list otherwise.
void PartnerModel::onReplyFinished(QNetworkReply *reply)
{
    // Deferred, because the reply is still emitting finished() and is read further down.
    reply->deleteLater();
    // Reading empties the reply, so this copy serves both the trace and the parse.
    const auto body = reply->readAll();
    TRACE_NETWORK_REPLY(lcPartners, reply, body, "Download service partner list");

    const auto path = cachePath();
    if (reply->error() == QNetworkReply::NoError) {
        // NoError alone is not enough: a 304, for instance, comes without an error but also
        // without a list.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
            qCInfo(lcPartners, "Got new data for JSON, writing to file");
            // Built here because the reply belongs to this thread; the worker gets only the
            // finished value.
            const auto malformed = ValkornMobile::RequestFailure::malformed(reply, {});
            startParse([body, path, malformed] { return storeServicePartners(body, path, malformed); });
            return;
        }
        qCWarning(lcPartners, "No new data, ignoring");
    } else {
        qCWarning(lcPartners, "Could not download the partner list, keeping the cache");
        ValkornMobile::RequestFailure::of(reply).log(lcPartners());
    }
    startParse([path] { return loadServicePartnersFile(path); });
}

// The watcher brings the result back to the model's thread. If the model is destroyed first, the
// watcher goes with it; a job already running still ends, but its result is dropped.
void PartnerModel::startParse(std::function<QJsonArray()> job)
{
    const auto watcher = new QFutureWatcher<QJsonArray>{this};
    // Connected before setFuture(), so that a job that ends quickly is not missed.
    connect(watcher, &QFutureWatcher<QJsonArray>::finished, this, [this, watcher] {
        beginResetModel();
        // The swap has to stay between begin and end of the reset, because the number of rows may
        // change.
        m_partners = watcher->result();
        watcher->deleteLater();
        endResetModel();
    });
    watcher->setFuture(QtConcurrent::run(std::move(job)));
}

// Runs on a worker. The checks come before the write, so a body that fails them never reaches the
// cache file.
QJsonArray PartnerModel::storeServicePartners(const QByteArray &body, const QString &path,
                                              const ValkornMobile::RequestFailure &malformed)
{
    QJsonParseError error;
    const auto document = ValkornMobile::parseJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // Valid JSON that is no array, such as an object with an error text, has no parser message
        // and gets a fixed one.
        const auto why = error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : QStringLiteral("Unexpected file format");
        qCWarning(lcPartners, "The downloaded partner list is no partner list, keeping the cache: %ls", qUtf16Printable(why));
        malformed.withDetail(why).log(lcPartners());
        return loadServicePartnersFile(path);
    }
    // An empty array, or one like [1, 2] without any object, would pass as JSON but replace a
    // useful list with nothing to show.
    if (!holdsAPartner(document.array())) {
        qCWarning(lcPartners, "The downloaded partner list holds no partner, keeping the cache");
        return loadServicePartnersFile(path);
    }

    // The copy is replaced whole or not at all: a full disk leaves the earlier list.
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QString failure;
    // A failed save is only logged: this run still shows the new list, while the next start finds
    // the earlier cache.
    if (!ValkornMobile::saveWhole(path, body, {}, &failure))
        qCWarning(lcPartners, "Could not keep the partner list in %ls: %ls", qUtf16Printable(path), qUtf16Printable(failure));
    return document.array();
}

QJsonArray PartnerModel::loadServicePartnersFile(const QString &path)
{
    // The built-in path starts with ":/", so QFile reads it from the program's resources.
    const auto source = QFile::exists(path) ? path : BuiltInList;
    qCInfo(lcPartners, "Loading file as ServicePartners: %ls", qUtf16Printable(source));
    QFile file{source};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPartners, "Could not read partner list: %ls", qUtf16Printable(file.errorString()));
        return {};
    }
    QJsonParseError error;
    const auto document = ValkornMobile::parseJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcPartners, "Could not read partner list: %ls", qUtf16Printable(error.errorString()));
        return {};
    }
    if (!document.isArray()) {
        qCWarning(lcPartners, "Could not read partner list: Unexpected file format");
        return {};
    }
    return document.array();
}

void PartnerModel::setCenter(const QGeoCoordinate &center)
{
    if (center == m_center)
        return;
    m_center = center;
    emit centerChanged(center);
    // Only the distance depends on the centre, so only that role is reported. The test for empty
    // matters: the last row would otherwise be -1, an invalid index.
    if (!m_partners.isEmpty())
        emit dataChanged(index(0), index(m_partners.size() - 1), {DistanceRole});
}

int PartnerModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : m_partners.size();
}

QVariant PartnerModel::data(const QModelIndex &index, int role) const
{
    // Checks row and column against the present size; at() below must not get a row out of range.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    // An entry that is no object becomes an empty record, and its text roles come out empty.
    const auto record = m_partners.at(index.row()).toObject();
    if (const auto key = textKeys().constFind(role); key != textKeys().constEnd())
        return record.value(*key).toString();

    switch (role) {
    case UrlRole: {
        auto url = websiteOf(record);
        if (url.scheme().isEmpty())
            url.setScheme(QStringLiteral("http"));
        return url;
    }
    case WebsiteNameRole: {
        auto host = websiteOf(record).host(QUrl::FullyDecoded);
        if (host.startsWith(QLatin1String("www.")))
            host.remove(0, 4);
        return host;
    }
    case CoordinateRole:
        return QVariant::fromValue(coordinateOf(record));
    case DistanceRole: {
        const auto coordinate = coordinateOf(record);
        // -1 means unknown, since a real distance in metres is never below 0; NearbyPartnerModel
        // sorts such rows last.
        if (!m_center.isValid() || !coordinate.isValid())
            return -1;
        return m_center.distanceTo(coordinate);
    }
    }
    return {};
}

QHash<int, QByteArray> PartnerModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

} // namespace Diagnostics
