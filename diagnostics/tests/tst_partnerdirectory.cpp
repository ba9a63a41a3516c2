// The service-partner directory against the stand-in web service: the download, the cache
// file and its "modifiedSince" date, the built-in list, and the nearby proxy's area,
// category and distance order, with distances checked against Python's haversine.
#include "nearbypartnermodel.h"
#include "partnermodel.h"

#include "networkaccessibility.h"

#include "webservicetesting.h"

#include "fulldisk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoRectangle>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTest>
#include <QUrl>

using namespace WebServiceTesting;
using Diagnostics::NearbyPartnerModel;
using Diagnostics::PartnerModel;

namespace {

// Upper limit for a wait on a load. It must stay well above the 300 ms transfer timeout of the
// stalled download test, so that the fallback has time to finish inside the wait.
constexpr int LoadTimeoutMs = 15000;
const auto PartnerPath = QStringLiteral("/api/Servicepartners");

// Texts gathered by recordMessage() and searched by logged(). init() empties the list, so a check
// sees what has been logged since its own test began, including by earlier models of that test.
QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

// Keeps the texts of the partner category and hands every message on to the handler installed
// before, so output and QTest's own message handling go on as usual. qstrcmp() also copes with a
// null category.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "valkorn.models.partners") == 0)
        s_messages.append(message);
    s_previousHandler(type, context, message);
}

bool logged(const QString &text)
{
    // A substring is enough, so callers can leave out the variable parts of a message.
    return std::any_of(s_messages.cbegin(), s_messages.cend(), [&text](const QString &message) { return message.contains(text); });
}

// A file that can't be opened reads as empty. Comparisons with non-empty content therefore also
// fail when the file is missing.
QByteArray readFile(const QString &path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// Creates the folder first, since a test may run before anything has made it. The file is closed
// on return, so a model created afterwards reads the complete content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QFile file{path};
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Read from disk once and shared for the whole run, because tests compare the cache with these
// exact bytes. The reference stays valid until the program ends.
const QByteArray &fixtureList()
{
    static const auto list = readFile(QStringLiteral(VALKORN_FIXTURES "/partners/partners.json"));
    return list;
}

// Takes the base class so that the same helper reads both the partner model and the sorted proxy,
// in the row order the model shows.
QStringList names(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(PartnerModel::NameRole).toString());
    return texts;
}

// The spy hears only resets that come after this call. It works because the model reports its load
// later, from the event loop: call it before anything else runs that loop, or the reset is missed
// and the wait ends in a false after the full timeout.
bool waitForList(PartnerModel &model)
{
    QSignalSpy reset{&model, &QAbstractItemModel::modelReset};
    return reset.wait(LoadTimeoutMs);
}

// Great-circle distances in metres from the centre, by Python on a sphere of 6371.0072 km.
QList<double> haversine(double latitude, double longitude, const QList<QPair<double, double>> &points)
{
    QJsonArray input;
    for (const auto &point : points)
        input.append(QJsonArray{point.first, point.second});
    // The script reads one JSON value, [latitude, longitude, [[latitude, longitude], ...]], and
    // prints the distances in the same order. For two points one degree of latitude apart on the
    // same meridian, h is sin²(0.5°) and the result is about 111195 m.
    const auto script = QStringLiteral(
            "import json, math, sys\n"
            "lat0, lon0, points = json.load(sys.stdin)\n"
            "def d(a1, o1, a2, o2):\n"
            "    p1, p2 = math.radians(a1), math.radians(a2)\n"
            "    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(math.radians(o2 - o1) / 2) ** 2\n"
            "    return 2 * 6371007.2 * math.asin(math.sqrt(h))\n"
            "print(json.dumps([d(lat0, lon0, a, o) for a, o in points]))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    python.write(QJsonDocument{QJsonArray{latitude, longitude, input}}.toJson());
    // json.load() reads to the end of the input, so without closing the channel Python would wait
    // for more and the call would run into the 10 s limit.
    python.closeWriteChannel();
    python.waitForFinished(10000);
    QList<double> distances;
    // If Python is missing or fails, there is no valid JSON and the list stays empty. The caller
    // has to compare the sizes before it uses the values.
    for (const auto value : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        distances.append(value.toDouble());
    return distances;
}

} // namespace

// QTest runs the private slots in the order declared here, with init() and cleanup() around each
// test and each data row. The tests share one service process, one network manager, one cache file
// and the static transfer timeout, so whatever a test changes has to be put back between them.
class PartnerDirectoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCachesTheList();
    void laterStartKeepsCacheOnOtherStatus_data();
    void laterStartKeepsCacheOnOtherStatus();
    void downloadThatIsNoListKeepsTheCache();
    void fullDiskKeepsTheCache();
    void missingDataFolderIsCreated();
    void stalledDownloadFallsBackToTheCache();
    void offlineShowsCacheOrBuiltInList();
    void cacheHoldingAnObjectGivesNoRows();

    void rolesOfARecord();
    void distancesAgreeWithHaversine();
    void nearbyFiltersByAreaOrCategory_data();
    void nearbyFiltersByAreaOrCategory();
    void nearbyTakesOnlyPartnerModels();

private:
    void setPartners(const QByteArray &body, const QString &modified);
    QList<QJsonObject> partnerRequests();

    WebServiceProcess m_service;
    QNetworkAccessManager *m_manager = nullptr;
};

void PartnerDirectoryTest::initTestCase()
{
    prepareProcess();
    // The offline tests switch this very manager, so one that already exists is used again and a
    // new one is installed only when there is none.
    m_manager = ValkornMobile::networkAccessManager();
    if (!m_manager)
        m_manager = installNetworkAccessManager();
    s_previousHandler = qInstallMessageHandler(recordMessage);
    // A failure here returns before the base URL is set, and QTest then runs none of the tests.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
}

void PartnerDirectoryTest::init()
{
    // A cache left over from the test before would add a modifiedSince date to the request and
    // could stand in for the built-in list.
    QFile::remove(PartnerModel::cachePath());
    s_messages.clear();
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
    QVERIFY(m_service.sync());
    // Done last, so that partnerRequests() counts the requests of the coming test and not those of
    // earlier ones.
    m_service.clearEvents();
}

// Runs after a failed test too. A failing check leaves its test at once, so resetting the network
// and the timeout at the end of a test would not be reliable; the timeout is static and would
// carry over to later models.
void PartnerDirectoryTest::cleanup()
{
    ValkornMobile::setNetworkAccessible(m_manager, true);
    PartnerModel::setTransferTimeout(std::chrono::milliseconds{60000});
}

// Sets the list that the service hands out and the date from which it counts as changed. The body
// travels as text inside a JSON command, so it has to be valid UTF-8 to arrive unaltered. The
// check inside returns from this helper alone: the calling test is marked as failed but runs on.
void PartnerDirectoryTest::setPartners(const QByteArray &body, const QString &modified)
{
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("partners")},
                       {QStringLiteral("body"), QString::fromUtf8(body)},
                       {QStringLiteral("modified"), modified}});
    QVERIFY(m_service.sync());
}

QList<QJsonObject> PartnerDirectoryTest::partnerRequests()
{
    QList<QJsonObject> found;
    for (const auto &request : m_service.requests()) {
        // The path includes the query, so matching the beginning finds requests with and without
        // modifiedSince.
        if (request.value(QLatin1String("path")).toString().startsWith(PartnerPath))
            found.append(request);
    }
    return found;
}

void PartnerDirectoryTest::firstStartCachesTheList()
{
    setPartners(fixtureList(), QStringLiteral("2026-12-01"));
    PartnerModel model;
    QVERIFY(waitForList(model));
    QCOMPARE(model.rowCount(), 6);
    const auto requests = partnerRequests();
    QCOMPARE(requests.size(), 1);
    // With no cache there is no date to send, so the path carries no query.
    QCOMPARE(requests.first().value(QLatin1String("path")).toString(), PartnerPath);
    QVERIFY(!requests.first().value(QLatin1String("headers")).toObject().contains(QLatin1String("Authorization")));
    // The cache holds the body byte for byte as it was sent, not a list written out anew from the
    // parsed records.
    QCOMPARE(readFile(PartnerModel::cachePath()), fixtureList());
    QVERIFY(logged(QStringLiteral("Got new data for JSON, writing to file")));
}

// A newer list that finds no room: it shows, and the copy from before stays whole for the
// next start, not cut or emptied.
void PartnerDirectoryTest::fullDiskKeepsTheCache()
{
    const auto folder = QFileInfo{PartnerModel::cachePath()}.absolutePath();
    // Filling the disk is acceptable only on a file system set apart for it; anywhere else the
    // test is skipped before it writes anything.
    if (!FullDisk::ownFileSystem(folder))
        QSKIP("needs a small file system of its own over the program's data (tests/fullfilesystem.sh)");

    // One record out of six, so both the row count and the file content tell the old list from the
    // new one.
    const auto cached = QJsonDocument{QJsonArray{QJsonDocument::fromJson(fixtureList()).array().at(1)}}.toJson();
    QVERIFY(writeFile(PartnerModel::cachePath(), cached));
    {
        QFile cache{PartnerModel::cachePath()};
        QVERIFY(cache.open(QIODevice::ReadWrite));
        // The cache is dated 2 November and the service's list 1 December, so the service has
        // something newer to send. The time is set after writeFile() has closed the file, as a
        // later write would change it again.
        QVERIFY(cache.setFileTime(QDateTime{QDate{2026, 11, 2}, QTime{9, 30}}, QFileDevice::FileModificationTime));
    }
    setPartners(fixtureList(), QStringLiteral("2026-12-01"));
    const auto filler = QDir{folder}.filePath(QStringLiteral("filler"));
    // The filler goes in after the old cache is in place; the other way round there would be no
    // room for the cache itself.
    QVERIFY(FullDisk::fill(filler));
    // Frees the space on every way out from here on, failed checks included, since later tests
    // have to write their own cache files.
    const auto room = qScopeGuard([&filler] { QFile::remove(filler); });

    PartnerModel model;
    QVERIFY(waitForList(model));
    // Six rows come from the download even though it could not be stored; the old cache would give
    // one.
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(readFile(PartnerModel::cachePath()), cached);
    QVERIFY(logged(QStringLiteral("Could not keep the partner list")));
    QVERIFY(logged(QStringLiteral("the disk is full")));
}

void PartnerDirectoryTest::laterStartKeepsCacheOnOtherStatus_data()
{
    QTest::addColumn<int>("status"); // 0: the service's own answer for an unchanged list
    // Decides whether the message for an unchanged list is looked for: it is for 304 and not for
    // 500.
    QTest::addColumn<int>("expectedStatus");

    // The cache is dated 5 December and the list 1 December, so the service finds nothing newer
    // and answers 304 by itself.
    QTest::newRow("unchanged since the cache's day") << 0 << 304;
    QTest::newRow("server error") << 500 << 500;
}

void PartnerDirectoryTest::laterStartKeepsCacheOnOtherStatus()
{
    QFETCH(int, status);
    QFETCH(int, expectedStatus);

    // The cache from an earlier start, a shorter list than the service's.
    const auto cached = QJsonDocument{QJsonArray{QJsonDocument::fromJson(fixtureList()).array().at(1)}}.toJson();
    QVERIFY(writeFile(PartnerModel::cachePath(), cached));
    // The day of this time is what the model sends as modifiedSince; the 9:30 does not appear in
    // the request.
    const QDateTime cacheDay{QDate{2026, 12, 5}, QTime{9, 30}};
    {
        QFile cache{PartnerModel::cachePath()};
        QVERIFY(cache.open(QIODevice::ReadWrite));
        QVERIFY(cache.setFileTime(cacheDay, QFileDevice::FileModificationTime));
    }
    setPartners(fixtureList(), QStringLiteral("2026-12-01"));
    // The rule names the path with its query, so it applies only if the model sends exactly this
    // date.
    if (status != 0)
        m_service.command(rule(PartnerPath + QStringLiteral("?modifiedSince=2026-12-05"), status, QStringLiteral("[]")));
    QVERIFY(m_service.sync());

    PartnerModel model;
    QVERIFY(waitForList(model));
    const auto requests = partnerRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value(QLatin1String("path")).toString(), PartnerPath + QStringLiteral("?modifiedSince=2026-12-05"));
    // One name shows that the cache was used; the service's list would give six.
    QCOMPARE(names(model), QStringList{"Alpha Service"});
    QCOMPARE(readFile(PartnerModel::cachePath()), cached);
    // The file's time is the date of the next request, so it must not move when nothing was
    // stored. If a failed download moved it forward, changes made before the new date would not be
    // asked for again.
    QCOMPARE(QFileInfo{PartnerModel::cachePath()}.lastModified(), cacheDay);
    if (expectedStatus == 304)
        QVERIFY(logged(QStringLiteral("No new data, ignoring")));
}

// A 200 answer that is no list must not replace a good cache: the directory would stay
// empty until the service sends a newer list.
void PartnerDirectoryTest::downloadThatIsNoListKeepsTheCache()
{
    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    // Whatever the query: an object, a list cut off in the middle, an empty list and a list
    // without a single partner.
    const char *const bodies[] = {"{\"error\": \"maintenance\"}", "[{\"name\": \"cut off", "[]", "[1, \"Alpha\", null]"};
    for (const auto body : bodies) {
        // Each rule serves one request, so the four starts below use up the four rules.
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("status"), 200},
                           {QStringLiteral("body"), QLatin1String(body)}, {QStringLiteral("times"), 1}});
    }
    QVERIFY(m_service.sync());
    for (const auto body : bodies) {
        PartnerModel model;
        QVERIFY(waitForList(model));
        QVERIFY2(model.rowCount() == 6, body);
        // Checked in every round because the next round falls back to this same file.
        QVERIFY2(readFile(PartnerModel::cachePath()) == fixtureList(), body);
    }
    // One request per body proves that the six rows came after a real answer and not from a start
    // that never asked. The braces accept the conversion to int because the array size is a
    // compile-time constant.
    QCOMPARE(partnerRequests().size(), int{std::size(bodies)});
}

void PartnerDirectoryTest::missingDataFolderIsCreated()
{
    const auto folder = QFileInfo{PartnerModel::cachePath()}.absolutePath();
    // The test before may have left the folder behind. From here on writeFile() is not used, so
    // only the model can bring the folder back.
    QVERIFY(QDir{folder}.removeRecursively());
    setPartners(fixtureList(), QStringLiteral("2026-12-01"));
    PartnerModel model;
    QVERIFY(waitForList(model));
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(readFile(PartnerModel::cachePath()), fixtureList());
}

void PartnerDirectoryTest::stalledDownloadFallsBackToTheCache()
{
    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("stall"), true}});
    QVERIFY(m_service.sync());
    // Has to be set before the model exists, as creating the model is all it takes to start the
    // load. With the usual 60 s the wait of 15 s would end first.
    PartnerModel::setTransferTimeout(std::chrono::milliseconds{300});
    PartnerModel model;
    QVERIFY(waitForList(model));
    QCOMPARE(model.rowCount(), 6);
    m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
}

void PartnerDirectoryTest::offlineShowsCacheOrBuiltInList()
{
    ValkornMobile::setNetworkAccessible(m_manager, false);
    {
        PartnerModel model;
        QVERIFY(waitForList(model));
        // init() removed the cache, so with no network the model is left with the list from the
        // program's resources. Its ten rows can't be mistaken for the six of the fixture.
        QCOMPARE(model.rowCount(), 10); // the built-in list
        QVERIFY(logged(QStringLiteral("Network is offline, going to use cache for ServicePartners")));
        QVERIFY(logged(QStringLiteral("Loading file as ServicePartners: :/config/ServicePartners.json")));
    }
    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    {
        PartnerModel model;
        QVERIFY(waitForList(model));
        // As soon as a cache file exists it takes precedence over the built-in list.
        QCOMPARE(model.rowCount(), 6);
    }
    // Brings the service's reports up to date before counting, so that zero means no request was
    // made.
    QVERIFY(m_service.sync());
    QCOMPARE(partnerRequests().size(), 0);
}

void PartnerDirectoryTest::cacheHoldingAnObjectGivesNoRows()
{
    QVERIFY(writeFile(PartnerModel::cachePath(), "{\"partners\": []}"));
    ValkornMobile::setNetworkAccessible(m_manager, false);
    PartnerModel model;
    QVERIFY(waitForList(model));
    // Valid JSON with an object at the top is an error, not a missing cache: the model still
    // resets, but stays empty and does not turn to the ten built-in rows.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(logged(QStringLiteral("Could not read partner list: Unexpected file format")));
}

void PartnerDirectoryTest::rolesOfARecord()
{
    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    ValkornMobile::setNetworkAccessible(m_manager, false);
    PartnerModel model;
    QVERIFY(waitForList(model));
    const auto roles = model.roleNames();
    QCOMPARE(roles.size(), 14);
    QCOMPARE(roles.value(PartnerModel::ZipCodeRole), QByteArray{"zipCode"});
    QCOMPARE(roles.value(PartnerModel::WebsiteNameRole), QByteArray{"websiteName"});

    const auto at = [&model](int row, int role) { return model.index(row).data(role); };
    QCOMPARE(at(0, PartnerModel::ZipCodeRole).toString(), QStringLiteral("10001"));
    QCOMPARE(at(0, PartnerModel::PhoneNumberRole).toString(), QStringLiteral("+49 30 5550001"));
    // No centre has been set yet, so the distance is the marker -1 rather than a length.
    QCOMPARE(at(0, PartnerModel::DistanceRole), QVariant{-1});

    struct Website
    {
        int row;
        const char *url;
        const char *name;
    };
    const Website websites[] = {
            {0, "http://www.kipper-nord.example", "kipper-nord.example"},
            {1, "https://alpha.example/werkstatt", "alpha.example"},
            {3, "http:", ""},
            {5, "http://www.cologne-trucks.example", "cologne-trucks.example"},
    };
    for (const auto &website : websites) {
        QCOMPARE(at(website.row, PartnerModel::UrlRole).toUrl().toString(), QLatin1String(website.url));
        QCOMPARE(at(website.row, PartnerModel::WebsiteNameRole).toString(), QLatin1String(website.name));
    }
    QVERIFY(!at(4, PartnerModel::CoordinateRole).value<QGeoCoordinate>().isValid());

    // Addresses that are no web address are none.
    const QByteArray addresses{"[{\"name\": \"A\", \"url\": \"javascript:alert(1)\"},"
                               " {\"name\": \"B\", \"url\": \"file:///etc/passwd\"},"
                               " {\"name\": \"C\", \"url\": \"HTTPS://c.example/x\"}]"};
    // The first model has already loaded and keeps its six rows in memory, so replacing the file
    // affects only the model created next.
    QVERIFY(writeFile(PartnerModel::cachePath(), addresses));
    PartnerModel hostile;
    QVERIFY(waitForList(hostile));
    const auto hostileAt = [&hostile](int row, int role) { return hostile.index(row).data(role); };
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(hostileAt(row, PartnerModel::UrlRole).toUrl().toString(), QStringLiteral("http:"));
        QCOMPARE(hostileAt(row, PartnerModel::WebsiteNameRole).toString(), QString{});
    }
    // The scheme is recognised whatever its case, and QUrl gives it back in lower case.
    QCOMPARE(hostileAt(2, PartnerModel::UrlRole).toUrl().toString(), QStringLiteral("https://c.example/x"));
    // Row 6 is one past the end of the six records, so the index is invalid and yields no value.
    QVERIFY(!model.index(6).data(PartnerModel::NameRole).isValid());
    // DistanceRole is expected to be the last role; a role added after it would need this line
    // adapted.
    QVERIFY(!at(0, PartnerModel::DistanceRole + 1).isValid());
}

void PartnerDirectoryTest::distancesAgreeWithHaversine()
{
    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    ValkornMobile::setNetworkAccessible(m_manager, false);
    PartnerModel model;
    QVERIFY(waitForList(model));

    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    const QGeoCoordinate center{52.3759, 9.7320};
    model.setCenter(center);
    // Setting the same centre again must not signal, so the count below stays at one.
    model.setCenter(center);
    QCOMPARE(changed.count(), 1);
    // A single signal covers the whole list, rows 0 to 5, and names the distance as the one role
    // that changed, so views need not read the others again.
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 5);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{PartnerModel::DistanceRole});

    QList<QPair<double, double>> points;
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto coordinate = model.index(row).data(PartnerModel::CoordinateRole).value<QGeoCoordinate>();
        if (!coordinate.isValid()) {
            // A partner without coordinates keeps -1 even when a centre is set.
            QCOMPARE(model.index(row).data(PartnerModel::DistanceRole), QVariant{-1});
            continue;
        }
        points.append({coordinate.latitude(), coordinate.longitude()});
        // Remembers which model row belongs to each point, since rows without coordinates are left
        // out and the two lists would otherwise drift apart.
        rows.append(row);
    }
    const auto expected = haversine(center.latitude(), center.longitude(), points);
    // Also catches a Python run that failed, which gives an empty list and would make the loop
    // below read past its end.
    QCOMPARE(expected.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const auto distance = model.index(rows.at(i)).data(PartnerModel::DistanceRole).toDouble();
        // One centimetre of tolerance leaves room for rounding but not for a different earth
        // radius or formula.
        QVERIFY2(qAbs(distance - expected.at(i)) < 0.01,
                 qPrintable(QStringLiteral("row %1: %2 m, Python %3 m").arg(rows.at(i)).arg(distance, 0, 'f', 3).arg(expected.at(i), 0, 'f', 3)));
    }
}

void PartnerDirectoryTest::nearbyFiltersByAreaOrCategory_data()
{
    QTest::addColumn<QGeoRectangle>("area");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("withCenter");
    QTest::addColumn<QStringList>("names");

    // From the north-west to the south-east corner: latitude 47.0 to 49.5 and longitude 9.0 to
    // 13.0, which includes the centre near Munich used by the test.
    const QGeoRectangle south{QGeoCoordinate{49.5, 9.0}, QGeoCoordinate{47.0, 13.0}};
    // Nearest first; equal distances by name, equal names by place in the list; the partner
    // without coordinates last.
    QTest::newRow("everything near Munich") << QGeoRectangle{} << QString{} << true
                                            << QStringList{"Alpha Service", "Alpha Service", "Beta Service",
                                                           "Cologne Trucks", "Kipper Nord", "No Coordinates"};
    // With a valid area the category is not applied: both "Alpha Service" rows pass here, though
    // the next case finds one under "CooperationPartner".
    QTest::newRow("area wins over category") << south << "SalesAndServicePartner" << true
                                             << QStringList{"Alpha Service", "Alpha Service", "Beta Service"};
    // A default QGeoRectangle is invalid and stands for no area, which lets the category decide. A
    // partner without coordinates can then appear as well.
    QTest::newRow("one category") << QGeoRectangle{} << "CooperationPartner" << true
                                  << QStringList{"Alpha Service", "No Coordinates"};
    QTest::newRow("category is exact") << QGeoRectangle{} << "cooperationpartner" << true << QStringList{};
    // Without a centre every distance is -1, so the names decide the order.
    QTest::newRow("no centre: by name") << QGeoRectangle{} << QString{} << false
                                        << QStringList{"Alpha Service", "Alpha Service", "Beta Service",
                                                       "Cologne Trucks", "Kipper Nord", "No Coordinates"};
}

void PartnerDirectoryTest::nearbyFiltersByAreaOrCategory()
{
    QFETCH(QGeoRectangle, area);
    QFETCH(QString, category);
    QFETCH(bool, withCenter);
    QFETCH(QStringList, names);

    QVERIFY(writeFile(PartnerModel::cachePath(), fixtureList()));
    ValkornMobile::setNetworkAccessible(m_manager, false);
    PartnerModel model;
    QVERIFY(waitForList(model));
    NearbyPartnerModel nearby;
    nearby.setPartnerModel(&model);
    // The centre is set after the proxy has its source, so the proxy has to sort again when the
    // distances change.
    if (withCenter)
        model.setCenter(QGeoCoordinate{48.1351, 11.5820});
    nearby.setArea(area);
    nearby.setCategory(category);
    // The fetched variable hides the helper of the same name, hence the leading colons.
    QCOMPARE(::names(nearby), names);
    if (names.size() > 1 && names.at(0) == names.at(1)) {
        // The two "Alpha Service" rows keep their order in the list.
        QCOMPARE(nearby.mapToSource(nearby.index(0, 0)).row(), 1);
        // Names alone can't show which of the two comes first, so the rows are traced back to the
        // source: 1 before 3.
        QCOMPARE(nearby.mapToSource(nearby.index(1, 0)).row(), 3);
    }
}

void PartnerDirectoryTest::nearbyTakesOnlyPartnerModels()
{
    ValkornMobile::setNetworkAccessible(m_manager, false);
    PartnerModel model;
    QStringListModel other{{QStringLiteral("not a partner")}};
    NearbyPartnerModel nearby;
    // Two signals are expected over the three calls below: one for taking the model, none for
    // setting it again, and one when the foreign model is refused and the source becomes null.
    QSignalSpy changed{&nearby, &NearbyPartnerModel::partnerModelChanged};
    nearby.setSourceModel(&model);
    QCOMPARE(nearby.partnerModel(), &model);
    nearby.setSourceModel(&model);
    nearby.setSourceModel(&other);
    QCOMPARE(nearby.partnerModel(), nullptr);
    QCOMPARE(nearby.sourceModel(), nullptr);
    QCOMPARE(changed.count(), 2);
    // The wait still works this late because nothing since the model's creation has run the event
    // loop. It also shows that the model loads after the proxy has let go of it.
    QVERIFY(waitForList(model));
}

// Runs on a QCoreApplication, which needs no display and provides the event loop that the spies
// wait in.
QTEST_GUILESS_MAIN(PartnerDirectoryTest)
#include "tst_partnerdirectory.moc"
