// Identification of a unit that does not yet know its vehicle, end to end: an Orvo2 unit on
// a pseudo-terminal gets its texts directly; an Orvo3 unit gets them only together with the
// first parameter set that the stand-in web service documents for the id, brought into the
// definitions' limits. Then the engine-speed assistant's values reaching the editors of a
// vehicle model that the sign-in names, and an Orvo2 body's values meeting the limits of that
// model's items before any reaches the unit. Runs from a folder of its own with the
// stand-in tools (see CMakeLists.txt).

#include "vehicleparameterservice.h"

#include "dtsclienttesting.h"
#include "parametertesting.h"
#include "ptylinkplugin.h"
#include "webservicetesting.h"

#include "discoveryservice.h"
#include "orvocontrol.h"
#include "parameter.h"
#include "parameterprefetchprogress.h"
#include "parameterrequest.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "staticparametermodel.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "customentry.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>
#include <QtPlugin>

// The program links the encrypted driver the same way.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace OrvoControl;
using namespace DtsClientTesting;
using namespace WebServiceTesting;
using Protocol::CustomEntry;
using Service = VehicleParameterService;

namespace {

constexpr int Timeout = 15000;
const auto CustomerId = QStringLiteral("1001");
const auto Password = QStringLiteral("Geheim!1");

// Block 1 of the unit: word 3 has no definition, word 4 is an integer of 0..100, word 5 an
// enumeration of 1 and 2; words 0x12 and 0x13 are range companions of an engine speed.
constexpr int FreeWord = 0x101103;
// The low byte of an id counts the words of the block from one. 0x101104 is word 4, so it has
// offset 3 and occupies bytes 6 and 7.
constexpr int Speed = 0x101104;
constexpr int Mode = 0x101105;
// Neither this word nor the next has a definition. The documented set gives this one as 0xFFFF and
// the next one with too few bytes, and both must leave the unit's own word as it was read.
constexpr int Unset = 0x101106;
constexpr int Garbled = 0x101107;
constexpr int RangeDefault = 0x101112;
constexpr int RangePositive = 0x101113;

// Builds one entry of the parameter definitions. The offset is the zero-based word position taken
// from the low byte of the id: 0x101112 gives 0x12 - 1 = 17. For an enumeration the permitted
// numbers are the keys of the values object, written as strings.
QJsonObject definition(const char *id, const char *type, int entryId, int minimum, int maximum, int fallback,
                       const QJsonObject &values = {})
{
    return {{QStringLiteral("id"), QLatin1String{id}}, {QStringLiteral("type"), QLatin1String{type}},
            {QStringLiteral("getterId"), entryId}, {QStringLiteral("offset"), (entryId & 0xFF) - 1},
            {QStringLiteral("access"), QStringLiteral("Expert")}, {QStringLiteral("minimum"), minimum},
            {QStringLiteral("maximum"), maximum}, {QStringLiteral("default"), fallback},
            {QStringLiteral("values"), values}};
}

// Defines four words only, so the other ids above are unknown to the model. MODE has 0 for both
// limits, which means that its range lies in its values 1 and 2 and that 1 is the fallback for
// anything else. SPEED falls back to 50, a number different from both its limits, so a clamped
// value can be told from a defaulted one.
StaticParameterModel definitions()
{
    const QJsonArray parameters{
            definition("SPEED", "int", Speed, 0, 100, 50),
            definition("MODE", "enum", Mode, 0, 0, 1, {{QStringLiteral("1"), QStringLiteral("a")}, {QStringLiteral("2"), QStringLiteral("b")}}),
            definition("SPEED_DEFAULT", "int", RangeDefault, 0, 2000, 0),
            definition("SPEED_RANGE_POSITIVE", "int", RangePositive, 0, 500, 300)};
    const QJsonObject groups{{QStringLiteral("GENERAL"), QJsonObject{{QStringLiteral("priority"), 1},
                                                                      {QStringLiteral("parameters"), parameters}}}};
    return StaticParameterModel{QJsonDocument{QJsonObject{{QStringLiteral("timestamp"), QStringLiteral("2030-01-01T00:00:00Z")},
                                                          {QStringLiteral("groups"), groups}}}};
}

// One parameter as the web service documents it: the definition next to its raw bytes in base64.
// The name is made from the id in hexadecimal, so 0x50B becomes P50b. The bytes are not checked
// against the type, which lets a test send a uint16 of one byte.
QJsonObject documented(const char *type, int getterId, int setterId, const QByteArray &data)
{
    return {{QStringLiteral("parameterDefinition"),
             QJsonObject{{QStringLiteral("name"), QStringLiteral("P%1").arg(getterId, 0, 16)},
                         {QStringLiteral("description"), QStringLiteral("P%1").arg(getterId, 0, 16)},
                         {QStringLiteral("dataType"), QLatin1String{type}}, {QStringLiteral("getterId"), getterId},
                         {QStringLiteral("setterId"), setterId}}},
            {QStringLiteral("data"), QString::fromLatin1(data.toBase64())}};
}

// The service's words are big-endian: 120 becomes 00 78. The unit's block holds the same word as
// 78 00, which is why patched() swaps the order.
QJsonObject word(int entryId, quint16 value)
{
    const char bytes[] = {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    return documented("uint16", entryId, entryId, QByteArray{bytes, 2});
}

// Puts all parameters into a single category and keeps their order, on which the order of the
// reported changes depends.
QJsonObject parametersReply(const QString &equipmentId, const QJsonArray &parameters)
{
    return {{QStringLiteral("equipmentId"), equipmentId},
            {QStringLiteral("categories"), QJsonArray{QJsonObject{{QStringLiteral("parameters"), parameters}}}}};
}

// A history entry without its values; those are sent separately under the same id. All entries
// share one timestamp, so only the position in the list tells the first set from a later one.
QJsonObject set(const QString &id)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("timestamp"), QStringLiteral("2024-05-01T10:00:00.000Z")},
            {QStringLiteral("username"), QStringLiteral("anna")}, {QStringLiteral("changelog"), id},
            {QStringLiteral("isFactoryDefault"), true}};
}

QJsonObject vehicle(const QString &equipmentId, const QStringList &history, const QJsonObject &sets)
{
    QJsonArray sent;
    for (const auto &id : history)
        sent.append(set(id));
    return {{QStringLiteral("cmd"), QStringLiteral("vehicle")}, {QStringLiteral("equipmentId"), equipmentId},
            {QStringLiteral("parameters"), parametersReply(equipmentId, {})}, {QStringLiteral("history"), sent},
            {QStringLiteral("sets"), sets}};
}

using Answer = CallbackRecord;

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The text filled up to a fixed field size, in hex. "EQ-2" with size 16 gets twelve fill
// characters. The fill differs by unit: the Orvo2 expectations use blanks, the Orvo3 ones zero
// bytes. The text must not be longer than the size, as nothing cuts it.
QString padded(const char *text, int size, char fill)
{
    QByteArray bytes{text};
    return hexOf(bytes + QByteArray(size - bytes.size(), fill));
}

// The block as read, with the given words put in little-endian.
QByteArray patched(QByteArray block, const QMap<int, quint16> &words)
{
    // The block is a copy, so the caller keeps the bytes as read. Words that are not in the map
    // stay unchanged, and a comparison with the result therefore also proves that the unit's other
    // words were left alone.
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        // For 0x101103 the index is 2, so the word goes into bytes 4 and 5, low byte first. The
        // block must reach beyond the highest word given.
        const auto index = (it.key() & 0xFF) - 1;
        block[2 * index] = static_cast<char>(it.value() & 0xFF);
        block[2 * index + 1] = static_cast<char>(it.value() >> 8);
    }
    return block;
}

// Picks the write requests, which begin with 2e, from the blank-separated hex list and keeps their
// order. The reads of the running cycles drop out, so tests can compare the exact sequence of
// writes.
QStringList writesIn(const QString &requests)
{
    QStringList writes;
    for (const auto &request : requests.split(QLatin1Char(' '))) {
        if (request.startsWith(QLatin1String("2e")))
            writes.append(request);
    }
    return writes;
}

// The ids are spelled out because the body is plain QML text. They have to be those of the two
// engine-speed entries that the assistant test updates, and the object names are how the test
// finds the editors and how loadModel() recognises the model.
constexpr auto AssistedBody = R"(import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleModelBase {
    objectName: "assisted"
    ParameterGroup {
        NumberParameter { objectName: "working"; readingId: 0x101104; writingId: 0x101104 }
        NumberParameter { objectName: "maxWorking"; readingId: 0x101105; writingId: 0x101105 }
    }
}
)";

// An Orvo2 body: its number plate, a number of 200 to 500 shown ten times as mV, a switch.
constexpr auto Orvo2Body = R"(import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleModelBase {
    objectName: "orvo2Body"
    ParameterGroup {
        TextParameter { readingId: 0x50900; writingId: 0x50A00; maximumLength: 12 }
        NumberParameter { readingId: 0x52100; writingId: 0x52200; minimumValue: 200; maximumValue: 500; outerScaleValue: 10; unit: "mV" }
        OptionParameter { readingId: 0x52300; writingId: 0x52400 }
    }
}
)";

} // namespace

// One web service process, one QML engine and the library's singletons serve all tests, while each
// test that needs a unit starts its own. A typical test tells the service what to answer, connects
// a unit, calls the parameter service and then compares the callback with the requests that unit
// and web service recorded. Tests that load a vehicle model leave its customer signed in for those
// after them.
class tst_ParameterIdentification : public QObject
{
    Q_OBJECT

private slots:
    // The order matters. The environment is set before anything can look up its folders, the
    // service runs before its base URL is asked for, and the account is known to it before the
    // profile gets the credentials. The definitions are installed last, once the library is
    // initialized.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Signal spies can record a state argument only if its type is registered; the Orvo3 test
        // reads the recorded states back.
        qRegisterMetaType<Service::State>();
        // Both folders lie in the temporary directory, so stored sets, models and settings of the
        // user neither influence the run nor are changed by it.
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // the password stays in memory
        prepareProcess();
        installNetworkAccessManager();
        QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
        m_service.command(account(CustomerId, Password, QStringLiteral("Expert")));
        QVERIFY(m_service.sync());
        AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
        const auto profile = ProfileService::get();
        profile->setCustomerId(CustomerId);
        profile->setPassword(Password);
        profile->acceptPrivacyStatement(); // the sign-in and the parameter web API wait for it

        QVERIFY(OrvoControl::initialize(QStringLiteral("test"), &m_engine));
        m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
        ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);
        // Later code, cleanup() included, uses the client without checking the pointer, so a
        // missing client has to end the run here.
        QVERIFY(client());
        Service::get()->setStaticParameterModel(std::make_unique<StaticParameterModel>(definitions()));
    }

    // A stall rule left behind by a test that failed halfway would hold up the next one. The
    // recorded requests are emptied too, because tests count them: EQ-300 is asked for in one
    // test, and a later one expects no request for it.
    void init()
    {
        m_service.command({{QStringLiteral("cmd"), QStringLiteral("clear-rules")}});
        QVERIFY(m_service.sync());
        m_service.clearEvents();
    }

    // Runs after every data row, also after a failed one. Waiting for the initial state keeps the
    // closing link of one unit from running into the connection of the next.
    void cleanup()
    {
        client()->stopClient();
        QVERIFY(waitForState(DtsClient::StateInitial, LinkTimeoutMs));
    }

    void orvo2GetsTheIdentityDirectly_data()
    {
        QTest::addColumn<QString>("equipmentId");
        QTest::addColumn<QVariant>("numberPlate");
        QTest::addColumn<QStringList>("writes");

        // The id field has 16 characters and the number plate 12, both filled with blanks. The
        // request kept in commit closes the sequence in either row.
        const QString equipmentId = QStringLiteral("2e050c") + padded("EQ-2", 16, ' ');
        const auto commit = QStringLiteral("2e09000001");
        // The blank and the tab are gone from the id that is written. An invalid variant stands
        // for no number plate, and then no plate request is sent at all, not even an empty one.
        QTest::newRow("blanks around the id, no number plate")
                << QStringLiteral(" EQ-2\t") << QVariant{} << QStringList{equipmentId, commit};
        QTest::newRow("number plate first")
                << QStringLiteral("EQ-2") << QVariant{QStringLiteral("QV 9")}
                << QStringList{QStringLiteral("2e050a") + padded("QV 9", 12, ' '), equipmentId, commit};
    }

    void orvo2GetsTheIdentityDirectly()
    {
        QFETCH(QString, equipmentId);
        QFETCH(QVariant, numberPlate);
        QFETCH(QStringList, writes);

        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        // The spy is set up before the call, so a signal sent early is not missed.
        QSignalSpy written{client(), &DtsClient::parametersWritten};
        QVERIFY(Service::get()->writeIdentification(equipmentId, numberPlate));
        QVERIFY(written.wait(CycleTimeoutMs));
        QCOMPARE(writesIn(requests(peer)), writes);
        // An Orvo2 unit gets its texts without the web service being asked for the vehicle's sets.
        QCOMPARE(historyRequests(QStringLiteral("EQ-2")), 0);
    }

    // The unit would stay unidentified, and without a report the vehicle selection would
    // wait for ever.
    void unusableEquipmentIdsAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("equipmentId");

        QTest::newRow("empty") << QString{};
        QTest::newRow("blanks only") << QStringLiteral(" \t ");
        QTest::newRow("placeholder") << DtsClient::defaultEquipmentId();
        // The placeholder is recognised only after the blanks are stripped, as with a real id.
        QTest::newRow("placeholder among blanks") << QStringLiteral(" EQUIPMENT_ID\n");
    }

    // No unit is connected here, so the refusal depends on the id alone. The callback is checked
    // without waiting: it has to come before the call returns, exactly once and with a text. The
    // state must not change even for a moment, and no history of any vehicle is requested.
    void unusableEquipmentIdsAreRefusedAtOnce()
    {
        QFETCH(QString, equipmentId);

        QSignalSpy states{Service::get(), &Service::stateChanged};
        Answer outcome;
        QVERIFY(!Service::get()->writeIdentification(equipmentId, QStringLiteral("QV 9"), recordInto(outcome)));
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.error, Service::InvalidArgumentsError);
        QVERIFY(!outcome.text.isEmpty());
        QVERIFY(states.isEmpty());
        QCOMPARE(historyRequests(), 0);
    }

    // The first documented set, not a later one, without the values the unit keeps for
    // itself, clamped where the definitions say so; the range defaults and the user's
    // identity come after it.
    void orvo3GetsTheFirstDocumentedSet()
    {
        const auto id = QStringLiteral("EQ-300");
        // What becomes of each entry: the old id and plate give way to the user's, word 3 is taken
        // as 5 although it has no definition, 0xFFFF counts as no value, the range default 7 is
        // replaced by unset, speed 120 becomes 100 and mode 9 becomes 1. The single byte for a
        // uint16 is left out, so that word stays as read.
        const QJsonArray first{documented("char16", 0x50B, 0x50C, "00000000EQ-OLD"), documented("char12", 0x509, 0x50A, "OLD"),
                               word(FreeWord, 5), word(Unset, 0xFFFF), word(RangeDefault, 7), word(Speed, 120),
                               word(Mode, 9), documented("uint16", Garbled, Garbled, QByteArray(1, '\x01'))};
        // The second set differs in word 3 only. Had it been used, the block would carry 6 there
        // instead of 5.
        m_service.command(vehicle(id, {QStringLiteral("S1"), QStringLiteral("S2")},
                                  {{QStringLiteral("S1"), parametersReply(id, first)},
                                   {QStringLiteral("S2"), parametersReply(id, {word(FreeWord, 6)})}}));
        QVERIFY(m_service.sync());
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:01"));
        // Taken before the identification starts, because later cycles may read the block anew.
        // The expected write is built from these bytes.
        const auto common = client()->dataModel()->entry(Protocol::toEntryId(Protocol::MessageId::ParameterGetCommon, 0))
                                    .value<CustomEntry>().rawData();
        // Fifty words; the highest one patched below is word 19, in bytes 36 and 37.
        QCOMPARE(common.size(), 100);

        const auto service = Service::get();
        QSignalSpy modified{service, &Service::parametersModified};
        QSignalSpy states{service, &Service::stateChanged};
        Answer outcome;
        // A true result only says that the work has begun. The outcome comes through the callback,
        // after the set has been fetched and written.
        QVERIFY(service->writeIdentification(QStringLiteral("  EQ-300 "), QStringLiteral("QV 3"), recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 2 * CycleTimeoutMs);
        QCOMPARE(outcome.error, Service::NoError);
        QCOMPARE(service->state(), Service::Idle);
        // The service is idle again by now, so the recorded states are the only evidence that it
        // reported writing in between.
        QVERIFY(std::any_of(states.cbegin(), states.cend(), [](const QList<QVariant> &arguments) {
            return arguments.at(0).value<Service::State>() == Service::Writing;
        }));

        // One report for the whole set, holding just the two values that the limits altered. Word
        // 3, taken unchanged, and the range words are not in it.
        QCOMPARE(modified.size(), 1);
        const auto changes = modified.at(0).at(0).toList();
        QCOMPARE(changes.size(), 2);
        const auto speed = changes.at(0).toMap();
        QCOMPARE(ParameterRequest{speed}.readId(), Protocol::EntryId::Value(Speed));
        QCOMPARE(speed.value(ParameterRequest::keyValueOrigin()).toInt(), int{Parameter::ModifiedFromModel});
        // A number above its range goes to the nearest limit, 100, and not to the default of 50.
        QCOMPARE(speed.value(ParameterRequest::keyNewValue()).toInt(), 100);
        // The old value is the documented one, not what the unit held before.
        QCOMPARE(speed.value(ParameterRequest::keyOldValue()).toInt(), 120);
        QCOMPARE(ParameterRequest{changes.at(1).toMap()}.readId(), Protocol::EntryId::Value(Mode));
        // 9 is not among the values 1 and 2. An enumeration has no nearest limit, so the default 1
        // is used.
        QCOMPARE(changes.at(1).toMap().value(ParameterRequest::keyNewValue()).toInt(), 1);

        // The unit computes its ranges itself: their words go out unset.
        const auto block = patched(common, {{FreeWord, 5}, {Speed, 100}, {Mode, 1}, {RangeDefault, 0xFFFF},
                                            {RangePositive, 0xFFFF}});
        // The words for Unset and Garbled are missing from the patched list, so this comparison
        // also demands that they go back exactly as read.
        const auto writes = writesIn(requests(peer));
        QCOMPARE(writes.size(), 4);
        // The block goes first and the identity after it, so that the id and plate of the
        // documented set cannot replace what the user entered.
        QCOMPARE(writes.at(0), QStringLiteral("2e105001") + hexOf(block));
        QCOMPARE(writes.at(1), QStringLiteral("2e1047") + padded("QV 3", 12, '\0'));
        QCOMPARE(writes.at(2), QStringLiteral("2e1048") + padded("EQ-300", 16, '\0'));
        // The content of the last write is left open; only its place after the identity is
        // checked.
        QVERIFY(writes.at(3).startsWith(QLatin1String("2e1277")));
    }

    void orvo3UnverifiedIdIsNotWritten_data()
    {
        QTest::addColumn<QJsonObject>("vehicle");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");

        const auto unknown = QStringLiteral("Could not verify this equipment id: The parametrizations of the body could not "
                                            "be requested from VALKORN. No such VALKORN body found, please verify the "
                                            "equipment id used.");
        const auto documents = QStringLiteral("Could not verify this equipment id, please verify your vehicle documents.");
        const auto id = QStringLiteral("EQ-404");
        // An empty object sends no command, so this row has to come before those that make EQ-404
        // known to the service.
        QTest::newRow("unknown to the service") << QJsonObject{} << int{Service::NetworkError} << unknown;
        // The vehicle is known but its history is empty, which is reported as a vehicle not found
        // and not as a network error.
        QTest::newRow("no documented set") << vehicle(id, {}, {}) << int{Service::VehicleNotFoundError} << documents;
        // The history names S9 first, but only S1 can be fetched. The later set must not step in
        // for the first one.
        QTest::newRow("first set not delivered, a later one is")
                << vehicle(id, {QStringLiteral("S9"), QStringLiteral("S1")},
                           {{QStringLiteral("S1"), parametersReply(id, {word(FreeWord, 5)})}})
                << int{Service::VehicleNotFoundError} << documents;
    }

    // The call is accepted, since the id looks usable, and the failure arrives through the
    // callback. Afterwards the service has to be idle, with no change reported and no write sent,
    // not even the id itself.
    void orvo3UnverifiedIdIsNotWritten()
    {
        QFETCH(QJsonObject, vehicle);
        QFETCH(int, error);
        QFETCH(QString, text);
        if (!vehicle.isEmpty()) {
            m_service.command(vehicle);
            QVERIFY(m_service.sync());
        }
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:02"));
        QSignalSpy modified{Service::get(), &Service::parametersModified};

        Answer outcome;
        QVERIFY(Service::get()->writeIdentification(QStringLiteral("EQ-404"), {}, recordInto(outcome)));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, Timeout);
        QCOMPARE(int{outcome.error}, error);
        QCOMPARE(outcome.text, text);
        QCOMPARE(Service::get()->state(), Service::Idle);
        QVERIFY(modified.isEmpty());
        QCOMPARE(writesIn(requests(peer)), QStringList{});
    }

    // A read-ahead of other vehicles that starts between the history and the set of the
    // identification leaves the identification its answer.
    void identificationSurvivesALaterReadAhead()
    {
        const auto id = QStringLiteral("EQ-405");
        m_service.command(vehicle(id, {QStringLiteral("S1")}, {{QStringLiteral("S1"), parametersReply(id, {word(FreeWord, 5)})}}));
        // Holds back the set while the history is still answered, which keeps the identification
        // between its two requests.
        m_service.command({{"cmd", "rule"}, {"path", "/api/Parameter/history/EQ-405/S1"}, {"stall", true}});
        QVERIFY(m_service.sync());
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:05"));

        const auto service = Service::get();
        Answer outcome;
        QVERIFY(service->writeIdentification(id, {}, recordInto(outcome)));
        // A total of 1 shows that the history has arrived and that its one set is awaited.
        // Starting the other read-ahead earlier would miss the moment this test is about.
        QTRY_COMPARE_WITH_TIMEOUT(service->prefetchProgress().value(id).value<ParameterPrefetchProgress>().total, 1, Timeout);
        service->readParametersFromCloud(QStringList{QStringLiteral("EQ-OTHER")});
        // Lifts the stall, so that a repeated request for the set can be answered. Only the
        // arrival of a single answer is required below, not its kind.
        m_service.command({{"cmd", "clear-rules"}});
        QVERIFY(m_service.sync());
        // Whether the stalled set arrives at a second try or not, the answer comes.
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 2 * CycleTimeoutMs);
    }

    // Its read-ahead would take the running write's state and progress away.
    void identificationIsRefusedWhileAWriteRuns()
    {
        SimEcuProcess peer;
        QVERIFY(connectOrvo3(peer, "00:1a:7d:da:73:03"));
        const auto service = Service::get();
        const auto entry = static_cast<Protocol::EntryId::Value>(FreeWord);
        Answer write;
        Answer identification;
        QVERIFY(service->writeParameters({ParameterRequest{Parameter::ModifiedByUser, entry, entry, 7}},
                                         QDateTime::currentDateTime(), recordInto(write)));
        // Refused while the write is still under way: the callback has already run when the call
        // returns, and the state is still that of the write.
        QVERIFY(!service->writeIdentification(QStringLiteral("EQ-300"), {}, recordInto(identification)));
        QCOMPARE(identification.calls, 1);
        QCOMPARE(identification.error, Service::GenericError);
        QCOMPARE(service->state(), Service::Writing);
        // The running write ends without an error, and the refused call has caused no history
        // request.
        QTRY_COMPARE_WITH_TIMEOUT(write.calls, 1, CycleTimeoutMs);
        QCOMPARE(write.error, Service::NoError);
        QCOMPARE(historyRequests(QStringLiteral("EQ-300")), 0);
    }

    // Needs no connected unit: the values go straight into the readings and from there to the
    // editors of the loaded model.
    void assistantValuesReachTheEditors()
    {
        QVERIFY(loadAssistedModel());
        const auto model = ProfileService::get()->vehicleModel();
        const auto working = model->findChild<Parameter *>(QStringLiteral("working"));
        const auto maxWorking = model->findChild<Parameter *>(QStringLiteral("maxWorking"));
        QVERIFY(working && maxWorking);
        QSignalSpy workingChanges{working, &Parameter::lastChangeChanged};
        QSignalSpy maxWorkingChanges{maxWorking, &Parameter::lastChangeChanged};

        // The keys are entry ids as decimal strings. The last two are strays, an id that neither
        // editor has and a key that is no number; they must not keep the two valid speeds from
        // arriving.
        const QVariantMap values{{QString::number(Protocol::EntryId::ParameterCommonEngineSpeedWorkingSpeed), 900},
                                 {QString::number(Protocol::EntryId::ParameterCommonEngineSpeedMaxWorkingSpeed), 1400},
                                 {QStringLiteral("12345"), 1}, {QStringLiteral("speed"), 2}};
        Service::get()->updateOilPumpParameters(values);
        const auto readings = client()->dataModel();
        QCOMPARE(readings->entry(Protocol::EntryId::ParameterCommonEngineSpeedWorkingSpeed).variant(), QVariant{900});
        QCOMPARE(readings->entry(Protocol::EntryId::ParameterCommonEngineSpeedMaxWorkingSpeed).variant(), QVariant{1400});
        QCOMPARE(working->value(), QVariant{900});
        QCOMPARE(working->lastChange(), Parameter::ModifiedByAssistant);
        QCOMPARE(maxWorking->lastChange(), Parameter::ModifiedByAssistant);
        QCOMPARE(workingChanges.size(), 1);
        QCOMPARE(maxWorkingChanges.size(), 1);

        // The same values again: the editors already hold them as set by the assistant, so neither
        // may signal another change.
        Service::get()->updateOilPumpParameters(values);
        QCOMPARE(workingChanges.size(), 1);
        QCOMPARE(maxWorkingChanges.size(), 1);
    }

    // An Orvo2 body's values meet the limits of its structure file's items before anything
    // reaches the unit: one value outside them refuses the whole list, whose other values
    // the unit never gets either.
    void orvo2ValuesMeetTheirItemsFirst_data()
    {
        QTest::addColumn<QVariantList>("parameters");
        QTest::addColumn<QString>("refusal");

        const auto plate = orvo2Change(0x50900, QStringLiteral("QV-77"));
        QTest::newRow("text inside its item") << QVariantList{plate} << QString{};
        // The limits apply to the inner value, while the message shows the outer one, ten times as
        // large: 501 against 200 to 500 reads 5010 mV outside 2000 to 5000 mV. The numbers follow
        // the locale and the blank before the unit is a non-breaking one.
        QTest::newRow("number above its item's maximum")
                << QVariantList{plate, orvo2Change(0x52100, 501)} << QStringLiteral("%1\u00a0mV lies outside %2 to %3\u00a0mV")
                           .arg(QLocale{}.toString(5010), QLocale{}.toString(2000), QLocale{}.toString(5000));
        QTest::newRow("switch neither on nor off")
                << QVariantList{plate, orvo2Change(0x52300, 2)} << QStringLiteral("2 is neither on nor off");
        // Thirteen characters, one more than the item allows.
        QTest::newRow("number plate longer than its item")
                << QVariantList{orvo2Change(0x50900, QStringLiteral("QV-1234567890"))}
                << QStringLiteral("does not fit the 12 characters");
    }

    void orvo2ValuesMeetTheirItemsFirst()
    {
        QFETCH(QVariantList, parameters);
        QFETCH(QString, refusal);
        SimEcuProcess peer;
        QVERIFY(connectOrvo2(peer));
        QVERIFY(loadModel("Orvo2Body", "orvo2Body", Orvo2Body, QStringLiteral("9002")));
        // Taken after the model is loaded and before the write, so a refused list can be shown to
        // have left every stored value alone, the valid number plate included.
        const auto before = storedDids(peer);
        peer.clearEvents();

        Answer outcome;
        // No time stamp is given. For a refused list the call returns false and the callback still
        // reports the reason.
        const auto started = Service::get()->writeParameters(parameters, {}, recordInto(outcome));
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, CycleTimeoutMs);
        QCOMPARE(Service::get()->state(), Service::Idle);
        if (refusal.isEmpty()) {
            QVERIFY(started);
            QCOMPARE(outcome.error, Service::NoError);
            // The five characters are filled with blanks to the twelve of the field.
            QCOMPARE(storedDids(peer).value("0x0509"), hexOf("QV-77       "));
            return;
        }
        QVERIFY(!started);
        QCOMPARE(outcome.error, Service::ValidationError);
        QVERIFY2(outcome.text.contains(refusal), qPrintable(outcome.text));
        // A further cycle gives a write that was queued despite the refusal the chance to go out
        // before the requests are examined.
        QVERIFY(runCycle());
        QCOMPARE(writesIn(requests(peer)), QStringList{});
        QCOMPARE(storedDids(peer), before);

        // Nor does the web service get the list to approve.
        Answer upload;
        Service::get()->uploadParameters(parameters, recordInto(upload));
        QCOMPARE(upload.calls, 1);
        QCOMPARE(upload.error, Service::ValidationError);
        QVERIFY(m_service.sync());
        // (The parameter sets of the unit's equipment id may well be read meanwhile.)
        for (const auto &request : m_service.requests()) {
            // Only a POST below this path would be an upload; reading requests to the same path
            // are allowed.
            QVERIFY(request.value(QLatin1String("method")).toString() != QLatin1String("POST")
                    || !request.value(QLatin1String("path")).toString().startsWith(QLatin1String("/api/Parameter")));
        }
    }

private:
    // A change as the user would make it. In this body each writing id lies 0x100 above its
    // reading id, for example 0x50900 and 0x50A00.
    static QVariant orvo2Change(int readEntry, const QVariant &value)
    {
        const auto read = static_cast<Protocol::EntryId::Value>(readEntry);
        return ParameterRequest{Parameter::ModifiedByUser, read, static_cast<Protocol::EntryId::Value>(readEntry + 0x100), value};
    }

    // Starts the unit, connects over a serial port and runs one cycle. The requests recorded so
    // far are then dropped, so a test sees only what it caused itself. The caller owns the process
    // and has to keep it alive for as long as the unit is needed.
    bool connectOrvo2(SimEcuProcess &peer)
    {
        const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
        const auto device = DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor);
        if (terminal.isEmpty() || !connectTo(device) || !runCycle())
            return false;
        peer.clearEvents();
        return client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo2;
    }

    // Connected, with the common block read by a first cycle.
    bool connectOrvo3(SimEcuProcess &peer, const char *address)
    {
        const auto terminal = startSerialUnit(peer, "orvo3", "orvo3.json");
        if (terminal.isEmpty())
            return false;
        const auto device = truckDevice(QLatin1String(address), DeviceInfo::Orvo3ControlUnit);
        // The device is known by its address only, so the plugin has to learn which terminal
        // belongs to it before the connection is tried.
        m_ptyLinks->route(device.id(), terminal);
        const auto connected = connectTo(device) && runCycle();
        // The route is removed whether or not the connection succeeded; the existing link goes on
        // without it.
        m_ptyLinks->route(device.id(), {});
        peer.clearEvents();
        return connected && client()->diagnosticsProtocol() == Protocol::DiagnosticsProtocol::Orvo3;
    }

    // Of one equipment id, or of any.
    int historyRequests(const QString &equipmentId = {})
    {
        // Requests still on their way are to be recorded before they are counted.
        m_service.sync();
        const QString path = QStringLiteral("/api/Parameter/history/") + equipmentId;
        int count = 0;
        for (const auto &request : m_service.requests()) {
            const auto sent = request.value(QLatin1String("path")).toString();
            // Without an id every path below the history counts, single sets included. With an id
            // only the history itself does: a request for EQ-405/S1 is not counted for EQ-405.
            if (equipmentId.isEmpty() ? sent.startsWith(path) : sent == path)
                ++count;
        }
        return count;
    }

    // The sign-in names a model that the web service stored; it holds the two working speeds.
    bool loadAssistedModel() { return loadModel("Assisted", "assisted", AssistedBody, QStringLiteral("9001")); }

    // The model `body`, whose object name is `name`, stored as `file`.qml by the web service
    // and named by the sign-in of an expert with the customer id given.
    bool loadModel(const char *file, const char *name, const char *body, const QString &customerId)
    {
        const auto profile = ProfileService::get();
        // Already loaded by an earlier test or data row, so no second sign-in is needed. The
        // object name in the body must therefore equal the name given, or the wait at the end runs
        // out.
        if (profile->vehicleModel()->objectName() == QLatin1String(name))
            return true;
        // The file is put where the stored files are kept before the sign-in names it, under the
        // same file name as at the end of the URL.
        const QString folder = VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files");
        QDir{}.mkpath(folder);
        const QString fileName = QLatin1String(file) + QStringLiteral(".qml");
        QFile stored{folder + QLatin1Char('/') + fileName};
        if (!stored.open(QFile::WriteOnly) || stored.write(body) < 0)
            return false;
        stored.close();
        const auto url = QStringLiteral("https://127.0.0.1:%1/files/%2").arg(m_service.port()).arg(fileName);
        // The account must be known with its model before the profile signs in. The password here
        // has to match the one set on the profile below.
        m_service.command(account(customerId, QStringLiteral("Modell9"), QStringLiteral("Expert"), {}, url));
        if (!m_service.sync())
            return false;
        profile->setCustomerId(customerId);
        profile->setPassword(QStringLiteral("Modell9"));
        profile->authenticate();
        // Signing in and loading the model go on after authenticate() returns, so the new object
        // name is the sign that the model is in use.
        return QTest::qWaitFor([profile, name] { return profile->vehicleModel()->objectName() == QLatin1String(name); },
                               Timeout);
    }

    // Declared first and so destroyed last: the web service and the engine are gone before the
    // folder is removed.
    QTemporaryDir m_home;
    QQmlEngine m_engine;
    WebServiceProcess m_service;
    // Created in initTestCase() and not deleted by this class, which only uses it to set and clear
    // routes.
    PtyLinkPlugin *m_ptyLinks = nullptr;
};

// The generated file has to be included below because the class with its Q_OBJECT macro is defined
// in this source file and not in a header.
QTEST_MAIN(tst_ParameterIdentification)
#include "tst_parameteridentification.moc"
