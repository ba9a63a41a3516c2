// The vehicle parameter service against the stand-in web service (webservicemockup)
// over https on 127.0.0.1: its state convention, the parameter web API with its value
// encoding (checked against Python's base64 and struct), the error table, the encrypted
// caches (checked with Debian's sqlite3), the parameter-set model and the read-ahead.

#include "parametersetmodel.h"
#include "vehicleparameterservice.h"
#include "webservicetesting.h"

#include "dtsclient.h"
#include "globalaccessors.h"
#include "platformservice.h"
#include "staticparametermodel.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtPlugin>

#include <optional>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace WebServiceTesting;
using Service = VehicleParameterService;

namespace {

// An upper limit in milliseconds for one wait; the waits end as soon as their condition holds. It
// is well above the 1.5 s transfer timeout some tests set, so a silent service is reported before
// the wait gives up.
constexpr int Timeout = 15000;
const auto CustomerId = QStringLiteral("1001");
const auto Password = QStringLiteral("Geheim!1");

// A second instance with the protected members in reach; the singleton is left alone.
class ServiceProbe : public VehicleParameterService
{
public:
    using VehicleParameterService::reportResult;
    using VehicleParameterService::setProgress;
    using VehicleParameterService::setState;
};

// Declared ahead of the template below, which hands its bytes on to this overload.
QJsonObject parameter(const QString &description, const QString &type, int getterId, int setterId, const QByteArray &data);

// The data holds whatever bytes it is given, zero bytes too.
template<int Size>
QJsonObject parameter(const QString &description, const QString &type, int getterId, int setterId, const char (&bytes)[Size])
{
    // The size of a literal counts its closing zero: "\x00\x01" has size 3 and gives 2 bytes.
    // Passing it as a plain C string would end at the first zero byte and lose the data.
    return parameter(description, type, getterId, setterId, QByteArray{bytes, Size - 1});
}

// One parameter in the form the service sends it, with its bytes in base64: 00 01 becomes "AAE=".
// The name is the description in capitals, so a test can see which of the two the program shows.
QJsonObject parameter(const QString &description, const QString &type, int getterId, int setterId, const QByteArray &data)
{
    return {{QStringLiteral("parameterDefinition"),
             QJsonObject{{QStringLiteral("name"), description.toUpper()}, {QStringLiteral("description"), description},
                         {QStringLiteral("dataType"), type}, {QStringLiteral("getterId"), getterId},
                         {QStringLiteral("setterId"), setterId}}},
            {QStringLiteral("data"), QString::fromLatin1(data.toBase64())}};
}

QJsonObject parametersReply(const QString &equipmentId, const QJsonArray &parameters)
{
    return {{QStringLiteral("equipmentId"), equipmentId},
            {QStringLiteral("categories"), QJsonArray{QJsonObject{{QStringLiteral("parameters"), parameters}}}}};
}

QJsonObject set(const QString &id, const QString &timestamp, bool factory, const QString &user = QStringLiteral("anna"))
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("timestamp"), timestamp}, {QStringLiteral("username"), user},
            {QStringLiteral("changelog"), QString{QStringLiteral("change ") + id}}, {QStringLiteral("isFactoryDefault"), factory}};
}

// The history of the parameter-set tests: A (custom, newest), B (factory), C (custom), D
// (factory), in the order the service sends them, and the set the service once sent broken.
QJsonArray fourSets()
{
    // The set with the long id is dated later than A. If it were not dropped it would be the fifth
    // row and the latest set. C and D carry the same time on purpose, so that their order in the
    // cache depends on something else than the time.
    return {set(QStringLiteral("A"), QStringLiteral("2024-05-04T10:00:00.000Z"), false),
            set(QStringLiteral("f79248e6-37ae-45ae-8e6c-4a2f05abbcc8"), QStringLiteral("2024-05-05T10:00:00.000Z"), false),
            set(QStringLiteral("B"), QStringLiteral("2024-05-01T10:00:00.000Z"), true),
            set(QStringLiteral("C"), QStringLiteral("2024-05-03T10:00:00.000Z"), false),
            set(QStringLiteral("D"), QStringLiteral("2024-05-03T10:00:00.000Z"), true)};
}

QJsonObject vehicle(const QString &equipmentId, const QJsonArray &history, const QStringList &setIds)
{
    QJsonObject sets;
    for (const auto &id : setIds)
        sets.insert(id, parametersReply(equipmentId, {parameter(QStringLiteral("Set ") + id, QStringLiteral("uint16"),
                                                                0x101204, 0x101204, "\x00\x07")}));
    return {{QStringLiteral("cmd"), QStringLiteral("vehicle")}, {QStringLiteral("equipmentId"), equipmentId},
            {QStringLiteral("parameters"),
             parametersReply(equipmentId, {parameter(QStringLiteral("Lock"), QStringLiteral("bool"), 0x1100101, 0x1100101, "\x00\x01")})},
            {QStringLiteral("history"), history}, {QStringLiteral("sets"), sets}};
}

// A rule under which the service takes the request and does not answer. Tests that use it shorten
// the transfer timeout first, or the wait would take as long as the normal one.
QJsonObject stall(const QString &path)
{
    return {{QStringLiteral("cmd"), QStringLiteral("rule")}, {QStringLiteral("path"), path}, {QStringLiteral("stall"), true}};
}

// Waits for one callback of a fetch and returns what it was given.
template<class Model, class Start>
std::optional<Model> awaitReply(Start start)
{
    // Gives the reply only if the callback was called exactly once. No call within the limit and
    // more than one call both return nothing, so a caller's check of the result covers both.
    std::optional<Model> result;
    int calls = 0;
    start([&result, &calls](Model model) {
        ++calls;
        result = model;
    });
    if (!QTest::qWaitFor([&calls] { return calls > 0; }, Timeout))
        return {};
    QTest::qWait(50); // a second call would come from the same event-loop pass
    if (calls != 1)
        return {};
    return result;
}

// A web service on loopback that holds every request until the test answers it, so that
// answers come late and in the order the test chooses.
class HeldRequests : public QObject
{
public:
    // Listens on a port chosen by the system, so baseUrl() is meaningful only after this has run.
    HeldRequests()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so they are taken until none
            // is left.
            while (const auto socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(socket); });
        });
    }

    QUrl baseUrl() const { return QUrl{QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort())}; }

    // The paths of the requests not answered yet, in the order they arrived.
    QStringList held() const
    {
        QStringList paths;
        for (const auto &request : m_held)
            paths.append(request.path);
        return paths;
    }

    // The index counts the requests still held, in order of arrival. The answered one is removed,
    // so those behind it move up by one: after answering index 1 of two, the older request is
    // still at 0.
    void answer(int index, int status, const QJsonDocument &body)
    {
        const auto request = m_held.takeAt(index);
        const auto bytes = body.toJson(QJsonDocument::Compact);
        // The exact length and the closing of the connection tell the client where the answer
        // ends; a further request has to open a connection of its own.
        request.socket->write("HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Type: application/json\r\n"
                              "Content-Length: " + QByteArray::number(bytes.size()) + "\r\nConnection: close\r\n\r\n"
                              + bytes);
        // Closes the socket after the bytes still waiting have been written, so the answer is not
        // cut short.
        request.socket->disconnectFromHost();
    }

private:
    // The socket belongs to the server object, which hands it out as its child; this only points
    // to it until the request is answered.
    struct Request
    {
        QTcpSocket *socket;
        QString path;
    };

    // A GET ends with its header.
    void take(QTcpSocket *socket)
    {
        // A header may arrive in pieces. They are gathered per socket until the blank line that
        // ends the header is there; until then the request does not count as held.
        auto &received = m_received[socket];
        received += socket->readAll();
        if (!received.contains("\r\n\r\n"))
            return;
        // The first line reads "GET /path HTTP/1.1", so the second word is the path, still
        // percent-encoded as it was sent.
        m_held.append({socket, QString::fromLatin1(received.split(' ').value(1))});
        received.clear();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_received;
    QVector<Request> m_held;
};

// Reads the rows through the model's role, the way a view does, so the tests see the order that is
// shown and not an inner list.
QStringList rowIds(const ParameterSetModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(ParameterSetModel::IdRole).toString());
    return ids;
}

QStringList firstOfKind(const ParameterSetModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(ParameterSetModel::IsFirstOfItsKindRole).toBool())
            ids.append(model.index(row).data(ParameterSetModel::IdRole).toString());
    }
    return ids;
}

} // namespace

class TestVehicleParameterService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before anything asks for the cache folder, so that the databases are written below
        // the temporary folder and not into the user's own cache. A later test checks that they
        // are there.
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        prepareProcess();
        installNetworkAccessManager();
        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        m_service.command(account(CustomerId, Password, QStringLiteral("Expert")));
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
        const auto profile = ProfileService::get();
        profile->setCustomerId(CustomerId);
        profile->setPassword(Password);
        profile->acceptPrivacyStatement(); // the parameter web API waits for it
        // Lets the tests call the form of the fetch that takes a script function. The script
        // results are gathered in the global array "received".
        ValkornMobile::Detail::setGlobalEngine(&m_engine);
        m_engine.globalObject().setProperty(QStringLiteral("received"), m_engine.newArray());
    }

    // Runs before each test and each data row. The events are cleared after the sync, so that
    // requests still being reported from the test before are gone too, and counts of requests
    // start at zero.
    void init()
    {
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
        QVERIFY(m_service.sync());
        m_service.clearEvents();
    }

    // Uses an instance of its own so that signals of running requests cannot mix in. Both signals
    // write into one list, which shows their order as well as their number.
    void stateChangeResetsProgress()
    {
        ServiceProbe probe;
        QSignalSpy states{&probe, &Service::stateChanged};
        QSignalSpy progress{&probe, &Service::progressChanged};
        QStringList order;
        connect(&probe, &Service::stateChanged, this, [&order] { order.append(QStringLiteral("state")); });
        connect(&probe, &Service::progressChanged, this, [&order] { order.append(QStringLiteral("progress")); });

        // A new service is idle already; setting the same state again must send neither signal.
        probe.setState(Service::Idle);
        QCOMPARE(order, QStringList{});

        // Moves the progress away from zero, so that the reset on the change of state is a real
        // change. The list is emptied because this step has already written to it.
        probe.setProgress(0.7);
        order.clear();
        probe.setState(Service::Writing);
        // The state is told first and the progress after it, so a listener that hears of the new
        // progress finds the new state in place.
        QCOMPARE(order, (QStringList{QStringLiteral("state"), QStringLiteral("progress")}));
        QCOMPARE(probe.state(), Service::Writing);
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);

        probe.setProgress(qQNaN());
        probe.setProgress(qQNaN());
        QCOMPARE(progress.size(), 4); // 0.7, 0, NaN, NaN: NaN never equals
    }

    void resultsArriveOnceAfterIdle()
    {
        ServiceProbe probe;
        probe.setState(Service::Downloading);
        // Reporting to a callback that was not given must still bring the service back to idle.
        Service::UploadCallback empty;
        probe.reportResult(empty, Service::NoError, QString{});
        QCOMPARE(probe.state(), Service::Idle);

        probe.setState(Service::Downloading);
        int calls = 0;
        Service::State stateAtCall = Service::Downloading;
        // Notes the state at the moment of the call. It has to be idle by then, so that a caller
        // can start its next request from within its callback.
        Service::UploadCallback callback = [&](Service::Error error, const QString &text) {
            ++calls;
            stateAtCall = probe.state();
            QCOMPARE(error, Service::NetworkError);
            QCOMPARE(text, QStringLiteral("gone"));
        };
        probe.reportResult(callback, Service::NetworkError, QStringLiteral("gone"));
        // The report empties the callback it was given, by reference. The second report below
        // therefore finds nothing to call, and the count stays at one.
        QVERIFY(!callback);
        probe.reportResult(callback, Service::NoError, QString{});
        QCOMPARE(calls, 1);
        QCOMPARE(stateAtCall, Service::Idle);
    }

    // No unit is connected: the client's signals are sent by hand, and the service reacts to them
    // as it would to a real vehicle.
    void connectedVehicleDrivesTheSetModel()
    {
        const auto service = Service::get();
        const auto client = DtsClient::get();
        const auto model = service->parameterSetModel();
        // A body type asked for earlier belongs to the device before; the change of device has to
        // drop it.
        service->setRequestedBodyType(Protocol::BodyType::SKX7_10);
        emit client->deviceChanged({});
        QCOMPARE(service->requestedBodyType(), Protocol::BodyType::NoBody);

        m_service.command(vehicle(QStringLiteral("5005"), fourSets(), {}));
        QVERIFY(m_service.sync());
        QSignalSpy loading{model, &ParameterSetModel::stateChanged};
        emit client->equipmentNumberChanged(QStringLiteral("5005"));
        QCOMPARE(model->equipmentId(), QStringLiteral("5005"));
        // Five sets are sent and four shown: the one with the long id is dropped. The id itself is
        // taken over at once, while the rows come with the answer.
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 4, Timeout);
        const auto histories = historyRequests();
        emit client->equipmentNumberChanged(QStringLiteral("5005"));
        QCOMPARE(historyRequests(), histories);

        // The placeholder number means that no real vehicle is known, so the id and the sets of
        // the previous one must go at once.
        emit client->equipmentNumberChanged(DtsClient::defaultEquipmentId());
        QCOMPARE(model->equipmentId(), QString{});
        QCOMPARE(model->rowCount(), 0);
        // A load that has just begun is taken back by an empty number. The old id must not stay
        // behind, though the request may still be on its way.
        emit client->equipmentNumberChanged(QStringLiteral("5005"));
        emit client->equipmentNumberChanged(QString{});
        QCOMPARE(model->equipmentId(), QString{});
        // Lets the requests begun here come to their end, so that they cannot reach into the next
        // test.
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, Timeout);
    }

    void requestAddresses_data()
    {
        QTest::addColumn<QString>("equipmentId");
        QTest::addColumn<QString>("setId");
        QTest::addColumn<QString>("path");

        QTest::newRow("current set") << QStringLiteral("4711") << QString{} << QStringLiteral("/api/Parameter/4711");
        QTest::newRow("one set") << QStringLiteral("4711") << QStringLiteral("abc")
                                 << QStringLiteral("/api/Parameter/history/4711/abc");
        // Blanks around the id are cut off; the one inside is kept and sent as %20.
        QTest::newRow("space and blanks around") << QStringLiteral(" 47 11\t") << QString{}
                                                 << QStringLiteral("/api/Parameter/47%2011");
        // A slash or question mark inside an id must be encoded, or it would split the path or
        // begin a query: "a/b?c" is sent as a%2Fb%3Fc and stays one part of the path.
        QTest::newRow("slash and question mark") << QStringLiteral("a/b?c") << QStringLiteral("x/y")
                                                 << QStringLiteral("/api/Parameter/history/a%2Fb%3Fc/x%2Fy");
    }

    void requestAddresses()
    {
        QFETCH(QString, equipmentId);
        QFETCH(QString, setId);
        QFETCH(QString, path);
        // What the service answers does not matter here, and 4711 has not been made known to it;
        // the callback just has to come. The request it recorded is what gets checked.
        const auto reply = awaitReply<Service::ParameterModel>([&](auto callback) {
            Service::get()->fetchParameters(equipmentId, setId, callback);
        });
        QVERIFY(reply);
        const auto request = m_service.waitFor(QStringLiteral("request"));
        QCOMPARE(request.value(QStringLiteral("path")).toString(), path);
        QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
        // The expected credential is worked out by a shell command, not by the program's own code,
        // so an error in the encoding cannot hide on both sides.
        QCOMPARE(request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Authorization")).toString().toLatin1(),
                 "Basic " + shellBasicCredential(CustomerId, Password));
    }

    void currentParametersAreDecoded()
    {
        m_service.command(vehicle(QStringLiteral("6006"), {}, {}));
        QVERIFY(m_service.sync());
        // The reply's time must lie between the start and the end of the call, with two seconds of
        // tolerance on either side.
        const auto before = QDateTime::currentDateTimeUtc().addSecs(-2);
        const auto reply = awaitReply<Service::ParameterModel>([](auto callback) {
            Service::get()->fetchParameters(QStringLiteral("6006"), {}, callback);
        });
        QVERIFY(reply);
        QCOMPARE(reply->errorCode(), Service::NoError);
        QCOMPARE(reply->equipmentId(), QStringLiteral("6006"));
        QCOMPARE(reply->parameters().size(), 1);
        // The bytes 00 01 of the "Lock" parameter are read as the number 1, not as a truth value.
        QCOMPARE(reply->parameters().first().value(), QVariant{1});
        QVERIFY2(reply->dateTime() >= before && reply->dateTime() <= QDateTime::currentDateTimeUtc().addSecs(2),
                 qPrintable(reply->dateTime().toString(Qt::ISODate)));
    }

    void valuesDecode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("reader");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVariant>("value");

        // The two bytes are ff ff and have to be read without a sign: 65535 and not -1.
        QTest::newRow("uint16 all ones") << QStringLiteral("uint16") << 0x101204 << QByteArray::fromBase64("//8=")
                                         << QVariant{65535};
        QTest::newRow("bool in capitals") << QStringLiteral("Bool") << 0x101204 << QByteArray("\x00\x01", 2) << QVariant{1};
        // One byte is too short for the type. The value must be invalid; taking the byte as 1
        // would show a number the vehicle does not hold.
        QTest::newRow("uint16 of one byte") << QStringLiteral("uint16") << 0x101204 << QByteArray("\x01", 1) << QVariant{};
        // The type's number is the longest text allowed: of "ABCDEF", char3 keeps "ABC".
        QTest::newRow("text cut to its length") << QStringLiteral("char3") << 0x50A << QByteArray("ABCDEF") << QVariant{"ABC"};
        // The length 5 is given because the literal holds a zero byte; without it the letters
        // behind that byte would not be part of the test data.
        QTest::newRow("text up to the zero byte") << QStringLiteral("char8") << 0x50A << QByteArray("AB\0CD", 5)
                                                  << QVariant{"AB"};
        QTest::newRow("equipment id without leading zeros") << QStringLiteral("char10") << 0x50B
                                                           << QByteArray("0004711") << QVariant{"4711"};
        // For this reader the text is turned into a number, and a comma counts as the decimal
        // point. Text that is no number gives an invalid value, as the next row shows, and not
        // zero.
        QTest::newRow("ratio with decimal comma") << QStringLiteral("char8") << 0x1100201 << QByteArray("1,25")
                                                  << QVariant{1.25};
        QTest::newRow("ratio that is no number") << QStringLiteral("char8") << 0x1100201 << QByteArray("x") << QVariant{};
        QTest::newRow("unknown type") << QStringLiteral("float") << 0x101204 << QByteArray("\x00\x01", 2) << QVariant{};
    }

    void valuesDecode()
    {
        QFETCH(QString, type);
        QFETCH(int, reader);
        QFETCH(QByteArray, data);
        QFETCH(QVariant, value);
        // Built straight from the JSON object, so the decoding is tested without a request.
        const Service::Parameter decoded{parameter(QStringLiteral("P"), type, reader, reader, data)};
        QCOMPARE(decoded.value(), value);
    }

    // Covers a truth value, a negative number, a text, a value that cannot be encoded and a
    // fraction. The map has no encoding and has to be left out, while the entries around it are
    // still sent in their order.
    void submissionEncodesValues()
    {
        const QVariantList requests{
                QVariantMap{{QStringLiteral("writeEntry"), 0x50B00}, {QStringLiteral("newValue"), true}},
                QVariantMap{{QStringLiteral("writeEntry"), 0x101204}, {QStringLiteral("newValue"), -1}},
                QVariantMap{{QStringLiteral("writeEntry"), 0x101205}, {QStringLiteral("newValue"), QStringLiteral("AB")}},
                QVariantMap{{QStringLiteral("writeEntry"), 0x101206}, {QStringLiteral("newValue"), QVariantMap{}}},
                QVariantMap{{QStringLiteral("writeEntry"), 0x101100}, {QStringLiteral("newValue"), 2.6}},
        };
        const auto reply = awaitReply<Service::ResponseModel>([&](auto callback) {
            Service::get()->submitParameters(QStringLiteral("4711"), requests, callback);
        });
        QVERIFY(reply);
        QCOMPARE(reply->errorCode(), Service::NoError); // 204 is an acceptance

        const auto request = m_service.waitFor(QStringLiteral("request"));
        QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(request.value(QStringLiteral("path")).toString(), QStringLiteral("/api/Parameter/"));
        // Taken from the request as the service received it, so the check covers what really went
        // over the line.
        const auto body = QJsonDocument::fromJson(request.value(QStringLiteral("body")).toString().toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("equipmentId")).toString(), QStringLiteral("4711"));
        QStringList sent;
        for (const auto &value : body.value(QStringLiteral("values")).toArray()) {
            const auto object = value.toObject();
            // Joins id and data to one word per value, such as "1291=AAE=", so that ids, data and
            // order can be compared in one go with the line Python prints.
            sent.append(QString::number(object.value(QStringLiteral("parameterIdentifier")).toInt()) + QLatin1Char('=')
                        + object.value(QStringLiteral("data")).toString());
        }
        // The expected line comes from Python: signed 16-bit numbers, high byte first, in base64.
        // The entry 0x50B00 is sent as 0x50B, which is 1291, while 0x101204 goes out unchanged;
        // 2.6 is rounded to 3.
        const auto oracle = QString::fromLatin1(shell(QStringLiteral(
                "/usr/bin/python3 -c 'import base64, struct\n"
                "b = lambda data: base64.b64encode(data).decode()\n"
                "print(\" \".join([\"1291=\" + b(struct.pack(\">h\", 1)), \"%d=\" % 0x101204 + b(struct.pack(\">h\", -1)),"
                " \"%d=\" % 0x101205 + b(\"AB\".encode()), \"%d=\" % 0x101100 + b(struct.pack(\">h\", 3))]))'")));
        QVERIFY2(sent.join(QLatin1Char(' ')) == oracle, request.value(QStringLiteral("body")).toString().toUtf8());
        // Makes sure the Python run itself gave the three known encodings of 1, -1 and "AB", so
        // that an empty output cannot pass for a match.
        QVERIFY(oracle.contains(QLatin1String("AAE=")) && oracle.contains(QLatin1String("//8=")) && oracle.contains(QLatin1String("QUI=")));
    }

    // Status 200 promises a body. An empty one is an error, unlike the 204 in the test above,
    // which counts as accepted without one.
    void submissionAnsweredEmptyIsMalformed()
    {
        m_service.command(rule(QStringLiteral("/api/Parameter/"), 200, {}));
        const auto reply = awaitReply<Service::ResponseModel>([](auto callback) {
            Service::get()->submitParameters(QStringLiteral("4711"), {}, callback);
        });
        QVERIFY(reply);
        QCOMPARE(reply->errorCode(), Service::GenericError);
    }

    void failuresAreClassified_data()
    {
        // An empty injection means that no rule is set: the service does not know 7007 and answers
        // 404 by itself.
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");

        const auto path = QStringLiteral("/api/Parameter/7007");
        const auto requesting = QStringLiteral("The documented body parameters could not be requested from VALKORN. ");
        const QString unreadable = requesting + QStringLiteral("The answer of 127.0.0.1:");
        QTest::newRow("unknown body (404)")
                << QJsonObject{} << int(Service::AuthorizationError)
                << requesting + QStringLiteral("No such VALKORN body found, please verify the equipment id used.");
        QTest::newRow("access denied (403)") << rule(path, 403, QStringLiteral("{}")) << int(Service::AuthorizationError)
                                             << requesting + QStringLiteral("Your profile is not permitted to do this.");
        // The service refuses the user: a sign-in to mend, never a network to check.
        QTest::newRow("credential refused (401)") << rule(path, 401, QStringLiteral("{}")) << int(Service::AuthorizationError)
                                                  << requesting + QStringLiteral("VALKORN refused the sign-in.");
        QTest::newRow("server error (500)") << rule(path, 500, QStringLiteral("oops")) << int(Service::GenericError)
                                            << requesting + QStringLiteral("The service at 127.0.0.1:");
        // The object breaks off after its first name, so it cannot be read as JSON although the
        // status is 200.
        QTest::newRow("malformed body") << rule(path, 200, QStringLiteral("{\"equipmentId\": ")) << int(Service::GenericError)
                                        << unreadable;
        // Qt's reader would keep the first definition's object for good.
        QTest::newRow("a name twice in one object")
                << rule(path, 200,
                        QStringLiteral(R"({"equipmentId": "7007", "categories": [{"parameters": [{"parameterDefinition": )"
                                       R"({"getterId": 4742}, "parameterDefinition": {"getterId": 4743}, "data": "AAE="}]}]})"))
                << int(Service::GenericError) << unreadable;
        // The answer is well formed but names 8008 where 7007 was asked for. It has to be refused,
        // or one vehicle's values would be shown for another.
        QTest::newRow("another body's parameters")
                << rule(path, 200, QString::fromUtf8(QJsonDocument{parametersReply(QStringLiteral("8008"), {})}.toJson()))
                << int(Service::GenericError) << unreadable;
        QTest::newRow("service went silent") << stall(path) << int(Service::NetworkError)
                                             << requesting + QStringLiteral("The server 127.0.0.1:");
    }

    void failuresAreClassified()
    {
        QFETCH(QJsonObject, injection);
        QFETCH(int, error);
        QFETCH(QString, text);
        if (!injection.isEmpty())
            m_service.command(injection);
        QVERIFY(m_service.sync());
        // Shortened so that the silent row fails in 1.5 s, well within the wait. It is set back
        // before the checks, so that a failing one cannot leave it short for later tests.
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{1500});
        const auto reply = awaitReply<Service::ParameterModel>([](auto callback) {
            Service::get()->fetchParameters(QStringLiteral("7007"), {}, callback);
        });
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{30000});
        QVERIFY(reply);
        QCOMPARE(int(reply->errorCode()), error);
        QVERIFY2(reply->errorString().startsWith(text), qPrintable(reply->errorString()));
        // A failed reply carries neither a document nor a time, so it cannot be mistaken for an
        // empty but valid set.
        QVERIFY(reply->document().isEmpty());
        QVERIFY(!reply->dateTime().isValid());
    }

    void emptyReplies()
    {
        // Status 204 has no body to name the vehicle, so the model has to carry the id that was
        // asked for. It counts as success with no parameters.
        m_service.command(rule(QStringLiteral("/api/Parameter/7007"), 204, {}));
        QVERIFY(m_service.sync());
        const auto parameters = awaitReply<Service::ParameterModel>([](auto callback) {
            Service::get()->fetchParameters(QStringLiteral("7007"), {}, callback);
        });
        QVERIFY(parameters);
        QCOMPARE(parameters->errorCode(), Service::NoError);
        QCOMPARE(parameters->equipmentId(), QStringLiteral("7007"));
        QVERIFY(parameters->parameters().isEmpty());

        // A history is a list. An object in its place must be reported as an unreadable answer and
        // not be taken for an empty history.
        m_service.command(rule(QStringLiteral("/api/Parameter/history/7007"), 200, QStringLiteral("{}")));
        QVERIFY(m_service.sync());
        const auto history = awaitReply<Service::HistoryModel>([](auto callback) {
            Service::get()->fetchParameterHistory(QStringLiteral("7007"), callback);
        });
        QVERIFY(history);
        QCOMPARE(history->errorCode(), Service::GenericError);
        QVERIFY2(history->errorString().startsWith(QStringLiteral("The parametrizations of the body could not be requested "
                                                                  "from VALKORN. The answer of 127.0.0.1:")),
                 qPrintable(history->errorString()));
    }

    void placeholderIsNeverAskedFor()
    {
        const auto service = Service::get();
        // Requests left over from earlier tests could still change the state; the spy is attached
        // once the service is idle.
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, Timeout);
        QSignalSpy states{service, &Service::stateChanged};
        int calls = 0;
        // For the placeholder the call comes to nothing: no callback, no change of state, no
        // request.
        service->fetchParameterHistory(DtsClient::defaultEquipmentId(), [&calls](Service::HistoryModel) { ++calls; });
        QVERIFY(!service->fetchParameters(QString{}, QString{}));
        // Gives a request or callback that was started by mistake the time to show itself before
        // the zeros are compared.
        QTest::qWait(200);
        QCOMPARE(calls, 0);
        QCOMPARE(states.size(), 0);
        QVERIFY(m_service.requests().isEmpty());
    }

    // A refused request must not be answered with what the cache holds; only a service
    // that never answered may be stood in for.
    void qmlFetchFallsBackToTheCacheOnlyWithoutAnAnswer_data()
    {
        // In the row answered from the cache the error column is not looked at; the zero there
        // only fills the place.
        QTest::addColumn<QJsonObject>("injection");
        QTest::addColumn<bool>("fromCache");
        QTest::addColumn<int>("error");

        const auto path = QStringLiteral("/api/Parameter/history/9009/S1");
        QTest::newRow("silent service") << stall(path) << true << 0;
        QTest::newRow("unknown body (404)") << rule(path, 404, QStringLiteral("{}")) << false << int(Service::AuthorizationError);
        QTest::newRow("access denied (403)") << rule(path, 403, QStringLiteral("{}")) << false << int(Service::AuthorizationError);
        QTest::newRow("credential refused (401)") << rule(path, 401, QStringLiteral("{}")) << false << int(Service::AuthorizationError);
    }

    void qmlFetchFallsBackToTheCacheOnlyWithoutAnAnswer()
    {
        QFETCH(QJsonObject, injection);
        QFETCH(bool, fromCache);
        QFETCH(int, error);
        const auto service = Service::get();
        // The copy names its vehicle itself, so only the set id is passed when it is stored. It is
        // there in each row, which makes a wrong fallback visible after a refusal.
        const Service::ParameterModel cached{
                QJsonDocument{parametersReply(QStringLiteral("9009"),
                                              {parameter(QStringLiteral("Lock"), QStringLiteral("bool"), 0x1100101, 0x1100101, "\x00\x01")})},
                QDateTime{}};
        QVERIFY(service->cacheParameters(cached, QStringLiteral("S1")));

        m_service.command(injection);
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{1500});
        // The function looks up "received" when it is called, so it finds the array that the next
        // line sets anew for each row.
        const auto function = m_engine.evaluate(QStringLiteral("(function (result) { received.push(result) })"));
        m_engine.evaluate(QStringLiteral("received = []"));
        // Called by name, as from QML; the script value as third argument selects the form of the
        // fetch that may fall back to the cache.
        QMetaObject::invokeMethod(service, "fetchParameters", Q_ARG(QString, QStringLiteral("9009")),
                                  Q_ARG(QString, QStringLiteral("S1")), Q_ARG(QJSValue, function));
        QTRY_COMPARE_WITH_TIMEOUT(m_engine.evaluate(QStringLiteral("received.length")).toInt(), 1, Timeout);
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{30000});

        // Taken out of the engine as JSON text, so that nested values can be compared as plain
        // objects.
        const auto result = m_engine.evaluate(QStringLiteral("JSON.stringify(received[0])")).toString();
        const auto object = QJsonDocument::fromJson(result.toUtf8()).object();
        if (fromCache) {
            QCOMPARE(object.value(QStringLiteral("equipmentId")).toString(), QStringLiteral("9009"));
            // Parameters are keyed by their id in decimal, 17826049 for 0x1100101. The name is the
            // description "Lock" and not the definition's "LOCK", and the data is decoded already.
            QCOMPARE(object.value(QStringLiteral("parameters")).toObject().value(QString::number(0x1100101)).toObject(),
                     (QJsonObject{{QStringLiteral("name"), QStringLiteral("Lock")}, {QStringLiteral("data"), 1}}));
        } else {
            // After a refusal the result must hold no parameters, though a copy is at hand, and
            // has to give the reason as code and text.
            QVERIFY2(!object.contains(QStringLiteral("parameters")), qPrintable(result));
            QCOMPARE(object.value(QStringLiteral("errorCode")).toInt(), error);
            QVERIFY(!object.value(QStringLiteral("errorString")).toString().isEmpty());
        }
    }

    // The parameter web API knows a user only by a customer id: without one (the anonymous
    // sign-in) nothing is asked, every caller hears that a sign-in is needed, and no local
    // copy stands in for the service.
    void withoutSignInNothingIsAsked()
    {
        const auto service = Service::get();
        const Service::ParameterModel cachedSet{
                QJsonDocument{parametersReply(QStringLiteral("9009"),
                                              {parameter(QStringLiteral("Lock"), QStringLiteral("bool"), 0x1100101, 0x1100101, "\x00\x01")})},
                QDateTime{}};
        // Both caches are filled on purpose. Without these copies, a fallback that should not
        // happen would go unnoticed.
        QVERIFY(service->cacheParameters(cachedSet, QStringLiteral("S1")));
        QVERIFY(service->cacheParameterHistory(Service::HistoryModel{QJsonDocument{QJsonArray{set(
                                                       QStringLiteral("S1"), QStringLiteral("2024-01-01T00:00:00.000Z"), true)}},
                                                                       QDateTime{}},
                                               QStringLiteral("9009")));
        const auto profile = ProfileService::get();
        profile->setCustomerId(QString{});
        // The profile is shared with the tests that follow, so the sign-in is put back on each way
        // out, including a failed check.
        const auto signBackIn = qScopeGuard([profile] {
            profile->setCustomerId(CustomerId);
            profile->setPassword(Password);
        });
        const auto needsSignIn = QStringLiteral("This needs a sign-in at VALKORN");

        const auto stored = awaitReply<Service::ParameterModel>([](auto callback) {
            Service::get()->fetchParameters(QStringLiteral("9009"), QStringLiteral("S1"), callback);
        });
        const auto history = awaitReply<Service::HistoryModel>([](auto callback) {
            Service::get()->fetchParameterHistory(QStringLiteral("9009"), callback);
        });
        const auto submission = awaitReply<Service::ResponseModel>([](auto callback) {
            Service::get()->submitParameters(QStringLiteral("9009"), {}, callback);
        });
        // The three replies are copied as their common base type, which holds the error, so that
        // one loop can check them.
        for (const auto &model : {std::optional<Service::ResponseModel>{stored}, std::optional<Service::ResponseModel>{history},
                                  submission}) {
            QVERIFY(model);
            QCOMPARE(model->errorCode(), Service::AuthorizationError);
            QVERIFY2(model->errorString().contains(needsSignIn), qPrintable(model->errorString()));
            // The reply must not look like that of a service out of reach, because that is the
            // case in which the cache may stand in.
            QVERIFY(!model->unreached());
        }

        // Where the window asks: the QML form and the model of stored sets.
        const auto function = m_engine.evaluate(QStringLiteral("(function (result) { received.push(result) })"));
        m_engine.evaluate(QStringLiteral("received = []"));
        QMetaObject::invokeMethod(service, "fetchParameters", Q_ARG(QString, QStringLiteral("9009")),
                                  Q_ARG(QString, QStringLiteral("S1")), Q_ARG(QJSValue, function));
        QTRY_COMPARE_WITH_TIMEOUT(m_engine.evaluate(QStringLiteral("received.length")).toInt(), 1, Timeout);
        const auto result = QJsonDocument::fromJson(
                m_engine.evaluate(QStringLiteral("JSON.stringify(received[0])")).toString().toUtf8()).object();
        // The script form falls back to the cache when the service is silent; a missing sign-in
        // must not be treated as silence.
        QVERIFY(!result.contains(QStringLiteral("parameters")));
        QCOMPARE(result.value(QStringLiteral("errorCode")).toInt(), int(Service::AuthorizationError));
        const auto sets = service->parameterSetModel();
        sets->load(QStringLiteral("9009"));
        QTRY_COMPARE_WITH_TIMEOUT(sets->state(), ParameterSetModel::ErrorState, Timeout);
        QCOMPARE(sets->rowCount(), 0);
        QVERIFY2(sets->errorString().contains(needsSignIn), qPrintable(sets->errorString()));

        // Waits for the service before its list is read, so that a request just sent would be in
        // it.
        QVERIFY(m_service.sync());
        for (const auto &request : m_service.requests())
            QVERIFY2(!request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/api/")),
                     qPrintable(request.value(QStringLiteral("path")).toString()));
    }

    void historyMarksTheFirstOfEachKind()
    {
        // All four readable sets get content, since each of them is fetched and stored after the
        // history.
        m_service.command(vehicle(QStringLiteral("1234"), fourSets(), {QStringLiteral("A"), QStringLiteral("B"),
                                                                       QStringLiteral("C"), QStringLiteral("D")}));
        QVERIFY(m_service.sync());
        ParameterSetModel model;
        QSignalSpy latest{&model, &ParameterSetModel::latestChanged};
        model.load(QStringLiteral("1234"));
        // The loading state is entered within the call itself, so the wait for the idle state
        // below cannot end on the state from before the load.
        QCOMPARE(model.state(), ParameterSetModel::LoadingState);
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::IdleState, Timeout);

        // An answer of the service keeps the order in which it was sent, without the dropped set.
        // C stands before D here; from the cache it is the other way round.
        QCOMPARE(rowIds(model), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
        // One set of each kind is marked: A among the custom ones, B among the factory ones.
        QCOMPARE(firstOfKind(model), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(model.latest().id(), QStringLiteral("A"));
        // The service sends the time in UTC and the model gives it in local time; both sides
        // denote the same moment in any time zone.
        QCOMPARE(model.latest().timestamp(), QDateTime::fromString(QStringLiteral("2024-05-04T10:00:00Z"), Qt::ISODate).toLocalTime());
        QCOMPARE(model.roleNames().value(ParameterSetModel::UserNameRole), QByteArray("userName"));
        // The model serves its own roles alone, so a view that asks for the display text gets
        // nothing.
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        QVERIFY(latest.size() >= 2);

        // Every set was read into the cache on the way.
        const auto service = Service::get();
        // The sets are fetched one by one after the history is shown, so the idle state of the
        // model does not mean that they are stored yet. The check waits for each.
        for (const auto &id : rowIds(model))
            QTRY_COMPARE_WITH_TIMEOUT(service->parametersFromCache(QStringLiteral("1234"), id).parameters().size(), 1, Timeout);
    }

    void cachedHistoryIsShownNewestFirst()
    {
        // The vehicle 1234 is the one set up by the test before. This first load refreshes the
        // cached history while the service still answers.
        ParameterSetModel model;
        model.load(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::IdleState, Timeout);

        // From here on the service is silent for this history, so the second load must fall back
        // to the copy once the shortened timeout has passed.
        m_service.command(stall(QStringLiteral("/api/Parameter/history/1234")));
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{1500});
        model.load(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::IdleState, Timeout);
        AbstractWebServiceRequest::setTransferTimeout(std::chrono::milliseconds{30000});
        // Same time for C and D: the factory set first.
        QCOMPARE(rowIds(model), (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B")}));
        // The marks stay on A and B although the factory set D now stands above B. They do not
        // follow from the order of the rows.
        QCOMPARE(firstOfKind(model), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // Showing the copy is no failure: neither the state nor the text may speak of an error.
        QCOMPARE(model.errorString(), QString{});
    }

    void refusedHistoryShowsNoCachedSets()
    {
        ParameterSetModel model;
        // The history of 1234 is in the cache from the tests before. A refusal must not be covered
        // up with it, so no row may appear.
        m_service.command(rule(QStringLiteral("/api/Parameter/history/1234"), 403, QStringLiteral("{}")));
        QVERIFY(m_service.sync());
        model.load(QStringLiteral("1234"));
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::ErrorState, Timeout);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY2(model.errorString().startsWith(QLatin1String("The parametrizations of the body could not be requested from "
                                                              "VALKORN. Your profile is not permitted")),
                 qPrintable(model.errorString()));
        QCOMPARE(model.latest().id(), QString{});

        // Resetting clears the vehicle and the message but leaves the state as it was.
        model.reset();
        QCOMPARE(model.state(), ParameterSetModel::ErrorState);
        QCOMPARE(model.errorString(), QString{});
        QCOMPARE(model.equipmentId(), QString{});
    }

    // Two quick loads: the first vehicle's sets must never show under the second's id,
    // whichever reply comes first.
    void earlierLoadIsDropped()
    {
        m_service.command(vehicle(QStringLiteral("1111"), fourSets(), {}));
        QVERIFY(m_service.sync());
        ParameterSetModel model;
        // The second load begins before the first can be answered. The first vehicle has sets to
        // show, the second has none, so a row at the end could come only from the wrong one.
        model.load(QStringLiteral("1111"));
        model.load(QStringLiteral("2222")); // unknown to the service and not cached
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::ErrorState, Timeout);
        // Both requests really reached the service, so the first answer was there to be dropped.
        QTRY_COMPARE_WITH_TIMEOUT(historyRequests(), 2, Timeout);
        // Some more time for a late first answer to arrive and do damage before the final state is
        // checked.
        QTest::qWait(300);
        QCOMPARE(model.equipmentId(), QStringLiteral("2222"));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.state(), ParameterSetModel::ErrorState);
    }

    // The history sets carry no equipment id; the answer to an earlier load that comes after
    // a later one, of another vehicle or of the same, neither fills nor fails the sets of the
    // later one, nor is it stored for them.
    void lateAnswerOfAnEarlierLoadIsDropped_data()
    {
        QTest::addColumn<QString>("earlierId");
        // The earlier request is answered either with sets or with a failure, since a late error
        // must not spoil the later load either.
        QTest::addColumn<int>("earlierStatus");

        QTest::newRow("another vehicle's sets") << QStringLiteral("5151") << 200;
        QTest::newRow("older sets of the same vehicle") << QStringLiteral("5252") << 200;
        QTest::newRow("a failure for the same vehicle") << QStringLiteral("5252") << 500;
    }

    void lateAnswerOfAnEarlierLoadIsDropped()
    {
        QFETCH(QString, earlierId);
        QFETCH(int, earlierStatus);
        HeldRequests web;
        AbstractWebServiceRequest::setBaseUrl(web.baseUrl());
        const auto restore = qScopeGuard([this] { AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); });
        const auto service = Service::get();

        ParameterSetModel model;
        model.load(earlierId);
        // The second load waits until the first request has arrived, so the earlier request is
        // surely at index 0 and the later one at index 1.
        QTRY_COMPARE_WITH_TIMEOUT(web.held().size(), 1, Timeout);
        model.load(QStringLiteral("5252"));
        QTRY_COMPARE_WITH_TIMEOUT(web.held().size(), 2, Timeout);
        QCOMPARE(web.held().at(0), QStringLiteral("/api/Parameter/history/") + earlierId);

        // The later request is answered first, and its two sets have to be shown while the earlier
        // one is still open.
        web.answer(1, 200, QJsonDocument{QJsonArray{set(QStringLiteral("N1"), QStringLiteral("2024-06-02T10:00:00.000Z"), false),
                                                    set(QStringLiteral("F1"), QStringLiteral("2024-06-01T10:00:00.000Z"), true)}});
        QTRY_COMPARE_WITH_TIMEOUT(rowIds(model), (QStringList{QStringLiteral("N1"), QStringLiteral("F1")}), Timeout);
        // Taking index 1 out has left the earlier request at 0. Its set O1 appears nowhere else,
        // so it would be recognised at once if it were shown or stored.
        web.answer(0, earlierStatus, QJsonDocument{QJsonArray{set(QStringLiteral("O1"), QStringLiteral("2023-01-01T10:00:00.000Z"), true)}});
        // Idle once the last history answer has been handled.
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, Timeout);

        QCOMPARE(model.equipmentId(), QStringLiteral("5252"));
        QCOMPARE(model.state(), ParameterSetModel::IdleState);
        QCOMPARE(model.errorString(), QString{});
        QCOMPARE(rowIds(model), (QStringList{QStringLiteral("N1"), QStringLiteral("F1")}));
        // The copy must hold the later answer too. Otherwise the old set O1 would come up at the
        // next load without a connection.
        const auto cached = service->parameterHistoryFromCache(QStringLiteral("5252")).history();
        QCOMPARE(cached.size(), 2);
        QCOMPARE(cached.first().id(), QStringLiteral("N1"));
    }

    void readAheadRecordsEveryVehicle()
    {
        const auto service = Service::get();
        // 3232 has three sets, the second of which the service cannot find.
        m_service.command(vehicle(QStringLiteral("3232"),
                                  {set(QStringLiteral("X1"), QStringLiteral("2024-01-01T00:00:00.000Z"), true),
                                   set(QStringLiteral("X2"), QStringLiteral("2024-01-02T00:00:00.000Z"), false),
                                   set(QStringLiteral("X3"), QStringLiteral("2024-01-03T00:00:00.000Z"), false)},
                                  {QStringLiteral("X1"), QStringLiteral("X3")}));
        // Known to the service, but with an empty history. 3434, asked for below, is not known at
        // all.
        m_service.command(vehicle(QStringLiteral("3333"), {}, {}));
        QVERIFY(m_service.sync());

        QSignalSpy changed{service, &Service::prefetchProgressChanged};
        // The list holds a duplicate, an empty id and the placeholder. They must not lead to
        // requests of their own, which leaves three vehicles.
        service->readParametersFromCloud({QStringLiteral("3232"), QStringLiteral("3232"), QString{}, DtsClient::defaultEquipmentId(),
                                          QStringLiteral("3333"), QStringLiteral("3434")});
        QCOMPARE(service->state(), Service::Downloading);
        // The records exist as soon as the call returns, and a map gives its keys in sorted order.
        QCOMPARE(service->prefetchProgress().keys(),
                 (QStringList{QStringLiteral("3232"), QStringLiteral("3333"), QStringLiteral("3434")}));
        QVERIFY(!service->prefetchProgress().value(QStringLiteral("3232")).value<ParameterPrefetchProgress>().isFinished());

        const auto record = [service](const char *id) {
            return service->prefetchProgress().value(QLatin1String{id}).value<ParameterPrefetchProgress>();
        };
        QTRY_VERIFY_WITH_TIMEOUT(record("3232").isFinished() && record("3333").isFinished() && record("3434").isFinished(), Timeout);
        // The set X2 could not be fetched but still counts as dealt with: 3 of 3, finished, with
        // an error on record. A missing set must not keep the progress from ending.
        QCOMPARE(record("3232"), (ParameterPrefetchProgress{3, 3, ParameterPrefetchProgress::StorageError, {}}));
        // An empty history ends as "not found" with nothing to count and without a text.
        QCOMPARE(record("3333"), (ParameterPrefetchProgress{0, 0, ParameterPrefetchProgress::NotFoundError, {}}));
        // Whatever failed, the record says why.
        QCOMPARE(record("3434"), (ParameterPrefetchProgress{0, 0, ParameterPrefetchProgress::NetworkError,
                                                            QStringLiteral("The parametrizations of the body could not be "
                                                                           "requested from VALKORN. No such VALKORN body "
                                                                           "found, please verify the equipment id used.")}));
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, Timeout);
        // One history request for each of the three vehicles; the duplicate of 3232 was not asked
        // for a second time.
        QCOMPARE(historyRequests(), 3);
        QVERIFY(!changed.isEmpty());
        // An empty history is stored as well, as an empty list.
        QCOMPARE(service->parameterHistoryFromCache(QStringLiteral("3333")).document(), QJsonDocument{QJsonArray{}});

        service->resetPrefetchProgress();
        QVERIFY(service->prefetchProgress().isEmpty());

        // Offline, the vehicle's sets still show, newest first.
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        // The service has to confirm that it is closed before the model loads, or the load might
        // still be answered.
        QVERIFY(m_service.waitFor(QStringLiteral("closed")).size() > 0);
        ValkornMobile::networkAccessManager()->clearConnectionCache(); // kept-alive connections would still answer
        ParameterSetModel model;
        model.load(QStringLiteral("3232"));
        QTRY_COMPARE_WITH_TIMEOUT(model.state(), ParameterSetModel::IdleState, Timeout);
        // Opened again before the rows are compared, so that a wrong order does not leave the
        // service closed for the tests that follow.
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("open")}});
        QVERIFY(m_service.waitFor(QStringLiteral("opened")).size() > 0);
        // X2 is listed because the history names it, even though its content could not be fetched;
        // the last check shows that nothing was stored for it.
        QCOMPARE(rowIds(model), (QStringList{QStringLiteral("X3"), QStringLiteral("X2"), QStringLiteral("X1")}));
        QCOMPARE(service->parametersFromCache(QStringLiteral("3232"), QStringLiteral("X3")).parameters().size(), 1);
        QVERIFY(service->parametersFromCache(QStringLiteral("3232"), QStringLiteral("X2")).document().isEmpty());
    }

    void recentlyUsedEquipmentIds()
    {
        const auto service = Service::get();
        // A history of one set whose id is made from the vehicle's, such as "870-1".
        const auto history = [](const QString &id) {
            return Service::HistoryModel{QJsonDocument{QJsonArray{set(id + QStringLiteral("-1"), QStringLiteral("2024-01-01T00:00:00.000Z"), true)}},
                                         QDateTime{}};
        };
        for (const auto id : {"870", "871", "960", "872", "879", "875", "873"})
            QVERIFY(service->cacheParameterHistory(history(QLatin1String{id}), QLatin1String{id}));
        // Storing 960 again moves it to the front of the list and must not add a second entry.
        QVERIFY(service->cacheParameterHistory(history(QStringLiteral("960")), QStringLiteral("960")));
        QVERIFY(!service->cacheParameterHistory(history(DtsClient::defaultEquipmentId()), DtsClient::defaultEquipmentId()));

        const auto all = service->recentlyUsedEquipmentIds();
        // Most recently stored first. Only the first seven are compared, because earlier tests
        // have left vehicles of their own further back.
        QCOMPARE(all.mid(0, 7), (QStringList{QStringLiteral("960"), QStringLiteral("873"), QStringLiteral("875"),
                                             QStringLiteral("879"), QStringLiteral("872"), QStringLiteral("871"),
                                             QStringLiteral("870")}));
        QVERIFY(!all.contains(DtsClient::defaultEquipmentId()));
        // Six stored ids begin with "87"; the limit of 5 cuts off the oldest, 870.
        QCOMPARE(service->recentlyUsedEquipmentIds(QStringLiteral("87"), 5),
                 (QStringList{QStringLiteral("873"), QStringLiteral("875"), QStringLiteral("879"), QStringLiteral("872"),
                              QStringLiteral("871")}));
        // A negative limit means no limit: all six come back.
        QCOMPARE(service->recentlyUsedEquipmentIds(QStringLiteral("87"), -1).size(), 6);
        QCOMPARE(service->recentlyUsedEquipmentIds(QStringLiteral("96")), QStringList{QStringLiteral("960")});
    }

    void cachesKeepOneRowPerKey()
    {
        const auto service = Service::get();
        const auto reply = [](const QString &name) { return oneParameterReply(QStringLiteral("4444"), name); };
        QVERIFY(service->cacheParameters(reply(QStringLiteral("first")), QStringLiteral("S")));
        // Same vehicle and same set as the line before, so this must replace the row.
        QVERIFY(service->cacheParameters(reply(QStringLiteral("second")), QStringLiteral("S")));
        // A failed reply is refused, so an error cannot overwrite the good copy.
        QVERIFY(!service->cacheParameters(Service::ParameterModel{Service::NetworkError, QStringLiteral("down")}, QStringLiteral("S")));
        QCOMPARE(service->parametersFromCache(QStringLiteral("4444"), QStringLiteral("S")).parameters().first().description(),
                 QStringLiteral("second"));
        QVERIFY(service->parametersFromCache(QStringLiteral("4444"), QStringLiteral("T")).document().isEmpty());

        const auto definitions = [](const char *timestamp) {
            return StaticParameterModel{QJsonDocument{QJsonObject{{QStringLiteral("timestamp"), QLatin1String{timestamp}}}}};
        };
        service->cacheStaticParameterModel(Service::Production, QStringLiteral("v1"), definitions("one"));
        // One version is kept for each environment: v2 takes the place of v1, and the staging
        // version below lives beside it.
        service->cacheStaticParameterModel(Service::Production, QStringLiteral("v2"), definitions("two"));
        service->cacheStaticParameterModel(Service::Staging, QStringLiteral("s1"), definitions("staging"));
        const auto [version, json] = service->staticParameterModelFromCache(Service::Production);
        QCOMPARE(version, QStringLiteral("v2"));
        QCOMPARE(QJsonDocument::fromJson(json).object().value(QStringLiteral("timestamp")).toString(), QStringLiteral("two"));
        QCOMPARE(service->staticParameterModelFromCache(Service::Staging).first, QStringLiteral("s1"));

        // All three files exist, and none of them opens as a plain SQLite database.
        const QDir cache{m_home.filePath(QStringLiteral("cache"))};
        const auto folder = ValkornMobile::PlatformService::cacheLocation();
        for (const auto name : {"vehicle-parameters.db", "vehicle-parameters-history.db", "parameter-model.db"}) {
            const auto file = folder.filePath(QLatin1String{name});
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
            QVERIFY2(file.startsWith(cache.path()), qPrintable(file));
            QProcess sqlite;
            // Runs the system's own sqlite3 on the file. It must fail and say that this is not a
            // database, which shows that the content cannot be read without the key.
            sqlite.start(QStringLiteral("sqlite3"), {file, QStringLiteral("SELECT count(*) FROM sqlite_master;")});
            QVERIFY(sqlite.waitForFinished(10000));
            QVERIFY2(sqlite.exitCode() != 0, sqlite.readAllStandardOutput().constData());
            QVERIFY2(sqlite.readAllStandardError().contains("not a database"), name);
        }
        // Their keys are the installation's own, kept in the settings rather than the program.
        QSet<QUuid> keys;
        for (const auto name : {"ParameterCache/ParametersKey", "ParameterCache/HistoryKey", "ParameterCache/DefinitionsKey"})
            keys.insert(QUuid::fromString(QSettings{}.value(QLatin1String{name}).toString()));
        // A set keeps equal keys once, so three entries mean that each file has a key of its own.
        QCOMPARE(keys.size(), 3);
        QVERIFY(!keys.contains(QUuid{}));
    }

    // "." and ".." would name the service's folders, not a vehicle: they are not asked for,
    // and the caller still gets its answer.
    void dotSegmentIdsAreNotAskedFor()
    {
        const auto service = Service::get();
        for (const auto *id : {".", ".."}) {
            int calls = 0;
            auto error = Service::NoError;
            // The callback is required even though no request is sent; a caller that waits for its
            // answer would otherwise wait for good.
            service->fetchParameterHistory(QLatin1String(id), [&](const Service::HistoryModel &model) {
                ++calls;
                error = model.errorCode();
            });
            QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
            QCOMPARE(error, Service::InvalidArgumentsError);
        }
        // The service is synchronised first, so a request sent by mistake would be in its list
        // when that is read.
        QVERIFY(m_service.sync());
        for (const auto &request : m_service.requests())
            QVERIFY2(!request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/api/Parameter")),
                     qPrintable(request.value(QStringLiteral("path")).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(service->state(), Service::Idle, 5000);
    }

    // A cache that can no longer be read (its key lost from the settings, its file damaged)
    // is moved aside and started anew, so that storing works again.
    void unreadableCacheIsStartedAnew_data()
    {
        QTest::addColumn<bool>("keyLost");
        QTest::newRow("key lost") << true;
        QTest::newRow("file damaged") << false;
    }

    void unreadableCacheIsStartedAnew()
    {
        QFETCH(bool, keyLost);
        const auto service = Service::get();
        const auto reply = [](const QString &name) { return oneParameterReply(QStringLiteral("5555"), name); };
        // Makes sure that the file and its key exist before one of them is spoiled.
        QVERIFY(service->cacheParameters(reply(QStringLiteral("before")), QStringLiteral("U")));
        // As at the next start of the program.
        QSqlDatabase::removeDatabase(QStringLiteral("Valkorn::OrvoControl::VehicleParameterService::cache"));
        const auto folder = ValkornMobile::PlatformService::cacheLocation();
        const auto file = folder.filePath(QStringLiteral("vehicle-parameters.db"));
        // Without the key in the settings, the intact file can no longer be opened by the service.
        if (keyLost) {
            QSettings{}.remove(QStringLiteral("ParameterCache/ParametersKey"));
        } else {
            QFile damaged{file};
            // Opened for reading and writing, which does not empty the file: its first 8192 bytes
            // are overwritten, and whatever lies behind them stays.
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            damaged.write(QByteArray(8192, '\x5a'));
        }

        // A single call has to notice the unreadable file, move it aside, begin a new one and
        // store the reply there. The caller does not have to try again.
        QVERIFY(service->cacheParameters(reply(QStringLiteral("after")), QStringLiteral("U")));
        QCOMPARE(service->parametersFromCache(QStringLiteral("5555"), QStringLiteral("U")).parameters().first().description(),
                 QStringLiteral("after"));
        const auto aside = folder.entryList({QStringLiteral("vehicle-parameters.db.unreadable-*")});
        QVERIFY(!aside.isEmpty());
        // The files moved aside are deleted, so that the next data row finds only the one it
        // caused itself.
        for (const auto &name : aside)
            QFile::remove(folder.filePath(name));
    }

private:
    // A parameter set of one parameter, named as given, as the service answers it.
    static Service::ParameterModel oneParameterReply(const QString &equipmentId, const QString &name)
    {
        return Service::ParameterModel{
                QJsonDocument{parametersReply(equipmentId, {parameter(name, QStringLiteral("uint16"), 1, 1, "\x00\x02")})},
                QDateTime{}};
    }

    // Counts requests for a history as such, not for single sets: "/api/Parameter/history/1234"
    // has four slashes, while the path of one set has a fifth and is left out.
    int historyRequests()
    {
        int count = 0;
        for (const auto &request : m_service.requests()) {
            if (request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/api/Parameter/history/"))
                && request.value(QStringLiteral("path")).toString().count(QLatin1Char('/')) == 4)
                ++count;
        }
        return count;
    }

    // Declared first and therefore destroyed last, so the folder with the caches is still there
    // while the service process and the engine are taken down.
    QTemporaryDir m_home;
    WebServiceProcess m_service;
    QQmlEngine m_engine;
};

QTEST_MAIN(TestVehicleParameterService)
#include "tst_vehicleparameterservice.moc"
