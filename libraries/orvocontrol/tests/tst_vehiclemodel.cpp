// The vehicle model as structure files declare it: registration and lookups, sensor groups,
// sensors that follow the client's raw-data model, their keys and attached sensors, and the
// control unit's texts checked against Python's re module.
#include "dtsclient.h"
#include "knownissue.h"
#include "motorbridgeentry.h"
#include "orvocontrol.h"
#include "parameter.h"
#include "parametergroup.h"
#include "textparameter.h"
#include "powerportentry.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "sensorentry.h"
#include "sensorgroup.h"
#include "stateenums.h"
#include "vehiclemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using OrvoControl::KnownIssue;
using OrvoControl::Sensor;
using OrvoControl::SensorGroup;
using OrvoControl::VehicleModel;
using OrvoControl::Protocol::EntryId;
using ValkornMobile::Status;

namespace {

// create() puts this in front of each snippet, so the snippets can name Sensor, SensorGroup and
// EntryId without imports of their own. It ends in a newline and takes up three lines, so line
// numbers in QML errors are three higher than in the snippet.
constexpr auto Imports = "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.OrvoControl.Protocol 1.0\n";

// Sensors follow this model, which belongs to the client and not to a test. Whatever one test
// writes would still be there for the next, which is why init() clears it.
OrvoControl::RawDataModel *rawData()
{
    return OrvoControl::DtsClient::get()->dataModel();
}

// Yields null when the key is missing, when its value is null and when the object is of another
// type, because the QVariant conversion and qobject_cast both fall through to null. Tests that
// dereference the result directly rely on the key being there; a missing one crashes instead of
// failing a check.
template<class T>
T *mapped(const QQmlPropertyMap *map, const QString &key)
{
    return qobject_cast<T *>(map->value(key).value<QObject *>());
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the keys.
QStringList keys(const QList<Sensor *> &sensors)
{
    QStringList keys;
    for (const auto sensor : sensors)
        keys.append(sensor->key());
    return keys;
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot from its _data twin, one
// call per row. Most model tests build a QML snippet through create(), look objects up by key in
// the model's property maps and then push readings into the shared raw data to see the sensors
// react. Checks on warnings read m_warnings, which the engine's signal fills.
class VehicleModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void versionTexts_data();
    void versionTexts();
    void versionTextsMatchPythonRe();
    void troubleCodeTexts();

    void duplicateSensors();
    void duplicateIssuesKeepTheFirst();
    void objectsWithoutIdAreAllKept();
    void lookups();
    void clearingDataKeepsKeys();
    void listHelpers();

    void sortByKey();
    void unsortedAgainRestoresDeclarationOrder();
    void groupNullEntry();

    void defaultKeys_data();
    void defaultKeys();
    void indexKey();

    void sensorFollowsRawData();
    void explicitValuesWin();
    void readingTexts_data();
    void readingTexts();
    void digitalSensorEntries();
    void entryIdChangeOrder();
    void unitOnlyChange();
    void blockingAnnouncedOnRawDataAndGroupChanges();
    void attachedSensor();

private:
    std::unique_ptr<QObject> create(const QByteArray &body);

    // Child of the test object and shared by all tests. The documents are held in local
    // unique_ptrs, so they are gone before the engine is.
    QQmlEngine *m_engine = nullptr;
    // Descriptions of the QML warnings since the last clear. init() empties it before each test
    // function and each data row, so a size of 1 means one warning in this run.
    QStringList m_warnings;
};

void VehicleModelTest::initTestCase()
{
    // Structure files with mistakes are loaded on purpose; their warnings must not end the run.
    qunsetenv("QT_QTESTLIB_RUNNING");
    m_engine = new QQmlEngine{this};
    // Must succeed before any snippet is compiled. If a check fails in initTestCase(), Qt Test
    // skips all the test functions.
    QVERIFY(OrvoControl::initialize({}, m_engine));
    // Only the description is kept, without URL and line, so tests can compare it with plain text.
    // One signal may carry several warnings, hence the loop.
    connect(m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const auto &warning : warnings)
            m_warnings.append(warning.description());
    });
}

void VehicleModelTest::init()
{
    m_warnings.clear();
    // A reading left by an earlier test would otherwise show up at once in a new sensor with the
    // same entry id, and the "n/a" checks would fail.
    rawData()->clear();
}

// Returns null when the snippet does not compile or cannot be created and logs the errors, so
// callers have to check the result or the cast made from it. The caller owns the root object, and
// objects parented to it die with it.
std::unique_ptr<QObject> VehicleModelTest::create(const QByteArray &body)
{
    QQmlComponent component{m_engine};
    // The URL only serves as base address and as name in messages; setData() does not open the
    // file. As it is local, the snippet is compiled at once and create() can follow directly.
    component.setData(QByteArray{Imports} + body, QUrl{QStringLiteral("file:///test/Model.qml")});
    std::unique_ptr<QObject> object{component.create()};
    if (!object)
        qWarning() << component.errors();
    return object;
}

void VehicleModelTest::versionTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pretty");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("hardware");

    // The pretty text runs from behind "SW Rev" to the closing bracket of the date. The options
    // join the COM part with what follows "extended)", giving "COM:BT,CAN2 D1 D2". The hardware
    // text joins the revision 3.1 with the word after it, SKX.
    QTest::newRow("Orvo2 main board")
            << "LTP HW Rev 3.1 SKX SW Rev 2.14 / 4711 (Mar 12 2019) COM:BT,CAN2 extended) D1 D2"
            << "2.14 / 4711 (Mar 12 2019)" << "COM:BT,CAN2 D1 D2" << "ORVO 2 / 3.1 / SKX";
    // The keywords match in any case. Without a COM part the options are empty, not missing.
    QTest::newRow("lower-case sw rev") << "hw rev 1 HLW sw rev 1.0 / 7 (Jan 1 2020)" << "1.0 / 7 (Jan 1 2020)" << ""
                                       << "ORVO 2 / 1 / HLW";
    // The pretty text keeps the version and the bracketed date and drops the words between them.
    // The hardware text takes TWX, the word after the version, and names no revision.
    QTest::newRow("Orvo2.5 extension board") << "ZP 5.2.1 TWX build (2021-11-30)" << "5.2.1 (2021-11-30)" << ""
                                             << "ORVO 2.5 / TWX";
    // The two functions decide separately. The pretty text follows the "sw Rev" form, while the
    // hardware text follows the form with a module name and a version, so the word after 9.9, here
    // "sw", ends up as the hardware name.
    QTest::newRow("both patterns: Orvo2 wins") << "LTP 9.9 sw Rev 1.2 / 3 (d1)" << "1.2 / 3 (d1)" << ""
                                               << "ORVO 2.5 / sw";
    QTest::newRow("municipal") << "CIVRA_main.o3Rev12" << "CIVRA_main.o3Rev12" << "" << "ORVO 2.5 / CIVRA";
    QTest::newRow("Orvo3") << "ECU_Orvo3.REV.4" << "ECU_Orvo3.REV.4" << "" << "ORVO 3";
    // Text that fits no pattern is still shown, one word per line. The two blanks before "gamma"
    // give one line break, not an empty line.
    QTest::newRow("unrecognised, three words") << "alpha beta  gamma" << "alpha\nbeta\ngamma" << "" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
}

void VehicleModelTest::versionTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, pretty);
    QFETCH(QString, options);
    QFETCH(QString, hardware);
    QCOMPARE(VehicleModel::prettyVersionInfo(text), pretty);
    QCOMPARE(VehicleModel::firmwareOptions(text), options);
    QCOMPARE(VehicleModel::hardwareRevision(text), hardware);
}

// Every row above and a few odd texts, shortened by the same patterns in Python's re.
void VehicleModelTest::versionTextsMatchPythonRe()
{
    // Texts at the edges of the patterns: repeated blanks and a tab, a module name alone, lower
    // case, a bracket that is never closed, and blanks at both ends.
    QStringList texts{QStringLiteral("LTP  HW Rev  A  B\tSW Rev x / y (z) COM:1 (q) tail "),
                      QStringLiteral("ZP"),
                      QStringLiteral("ecu_.rev.7"),
                      QStringLiteral("SW Rev 1 / 2 COM:X) y (no close"),
                      QStringLiteral("LTP 1.0 (only date)"),
                      QStringLiteral(" leading and trailing ")};
    // The non-empty texts of versionTexts_data(), repeated by hand. A row added there is not
    // compared with Python until it is added here too.
    texts << QStringLiteral("LTP HW Rev 3.1 SKX SW Rev 2.14 / 4711 (Mar 12 2019) COM:BT,CAN2 extended) D1 D2")
          << QStringLiteral("hw rev 1 HLW sw rev 1.0 / 7 (Jan 1 2020)") << QStringLiteral("ZP 5.2.1 TWX build (2021-11-30)")
          << QStringLiteral("LTP 9.9 sw Rev 1.2 / 3 (d1)") << QStringLiteral("CIVRA_main.o3Rev12")
          << QStringLiteral("ECU_Orvo3.REV.4") << QStringLiteral("alpha beta  gamma");

    QProcess oracle;
    // Needs Python at this fixed path and the script directory, which the build passes in as a
    // string literal macro so that it can be joined with the file name at compile time.
    oracle.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VALKORN_TEST_SCRIPTS "/versiontextoracle.py")});
    QVERIFY(oracle.waitForStarted());
    oracle.write(QJsonDocument{QJsonArray::fromStringList(texts)}.toJson());
    // Signals the end of input. A script that reads its input to the end would otherwise keep
    // waiting, and the wait below would run into its 20 seconds.
    oracle.closeWriteChannel();
    QVERIFY(oracle.waitForFinished(20000));
    QCOMPARE(oracle.exitCode(), 0);
    const auto results = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Output that is not a JSON array parses to an empty array, so this check catches it before
    // the loop compares texts with missing results.
    QCOMPARE(results.size(), texts.size());

    for (int i = 0; i < texts.size(); ++i) {
        const auto expected = results.at(i).toObject();
        const auto &text = texts.at(i);
        // QVERIFY2 names the text that differs; a plain QCOMPARE in a loop would show only the two
        // results. A member missing from the Python result reads as an empty string.
        QVERIFY2(VehicleModel::prettyVersionInfo(text) == expected.value(QLatin1String("pretty")).toString(), qPrintable(text));
        QVERIFY2(VehicleModel::firmwareOptions(text) == expected.value(QLatin1String("options")).toString(), qPrintable(text));
        QVERIFY2(VehicleModel::hardwareRevision(text) == expected.value(QLatin1String("hardware")).toString(),
                 qPrintable(text));
    }
}

void VehicleModelTest::troubleCodeTexts()
{
    // The number is padded to at least four digits and never cut: 7 gives B0007 and 12345 stays
    // B12345. Zero is a valid code, while a negative one gives an empty text.
    QCOMPARE(VehicleModel::dtcErrorCode(0), QStringLiteral("B0000"));
    QCOMPARE(VehicleModel::dtcErrorCode(7), QStringLiteral("B0007"));
    QCOMPARE(VehicleModel::dtcErrorCode(12345), QStringLiteral("B12345"));
    QCOMPARE(VehicleModel::dtcErrorCode(-1), QString{});
    // Modules 0 and 1 have names and 2 shows the numbered form used beyond them. A negative module
    // gives an empty text, like a negative code.
    QCOMPARE(VehicleModel::dtcModuleName(0), QStringLiteral("LTP"));
    QCOMPARE(VehicleModel::dtcModuleName(1), QStringLiteral("ZP"));
    QCOMPARE(VehicleModel::dtcModuleName(2), QStringLiteral("M2"));
    QCOMPARE(VehicleModel::dtcModuleName(-3), QString{});
}

void VehicleModelTest::duplicateSensors()
{
    const auto document = create(R"(
VehicleModelBase {
    id: model
    Sensor { id: gear; label: "first" }
    Sensor { objectName: "pressure"; label: "one" }
    Sensor { objectName: "pressure"; label: "two" }
}
)");
    QVERIFY(document);
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    // Two sensors of the same name directly in the model cause one warning, and the later one
    // takes the key. Issues behave the other way round, see duplicateIssuesKeepTheFirst().
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(QLatin1String("Duplicate sensor with id pressure")), qPrintable(m_warnings.first()));
    QCOMPARE(mapped<Sensor>(model->sensors(), QStringLiteral("pressure"))->label(), QStringLiteral("two"));

    // A second sensor under a taken key, inside an item with an id, goes under that item's id.
    const auto nested = create(R"(
VehicleModelBase {
    Sensor { objectName: "gear"; label: "first" }
    SensorGroup {
        id: arm
        objectName: "armGroup"
    }
}
)");
    QVERIFY(nested);
    // Drops whatever loading the document reported, so the check below covers the registerSensor()
    // call alone.
    m_warnings.clear();
    const auto nestedModel = qobject_cast<VehicleModel *>(nested.get());
    const auto group = nestedModel->findChild<SensorGroup *>(QStringLiteral("armGroup"));
    QVERIFY(group);
    // Created in C++, so it has no QML id and is known by its object name. Its parent is the group
    // with the id "arm", from which the fallback key "arm_gear" is formed once "gear" is taken.
    auto second = new Sensor{group};
    second->setObjectName(QStringLiteral("gear"));
    nestedModel->registerSensor(second, {});
    QCOMPARE(m_warnings, QStringList{});
    QCOMPARE(mapped<Sensor>(nestedModel->sensors(), QStringLiteral("arm_gear")), second);
    QVERIFY(mapped<Sensor>(nestedModel->sensors(), QStringLiteral("gear")) != second);
}

void VehicleModelTest::duplicateIssuesKeepTheFirst()
{
    const auto document = create(R"(
VehicleModelBase {
    KnownIssue { objectName: "oil"; label: "first"; description: "d" }
    KnownIssue { objectName: "oil"; label: "second"; description: "d" }
    KnownIssue { objectName: "brake"; label: "b"; description: "d" }
    KnownIssue { objectName: "gear"; label: "g"; description: "d" }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY(m_warnings.first().contains(QLatin1String("Ignoring duplicate issue with id oil")));
    const auto first = mapped<KnownIssue>(model->knownIssues(), QStringLiteral("oil"));
    QCOMPARE(first->label(), QStringLiteral("first"));
    // Ranks count only the issues that are kept. The ignored second "oil" uses up no number, so
    // "brake" gets 1 and not 2.
    QCOMPARE(first->rank(), 0);
    QCOMPARE(mapped<KnownIssue>(model->knownIssues(), QStringLiteral("brake"))->rank(), 1);
    QCOMPARE(mapped<KnownIssue>(model->knownIssues(), QStringLiteral("gear"))->rank(), 2);
    QCOMPARE(model->knownIssues()->count(), 3);
}

// A cut address gives neighbouring objects the same fallback key; every one of them must
// keep a key of its own.
void VehicleModelTest::objectsWithoutIdAreAllKept()
{
    QByteArray body = "VehicleModelBase {\n";
    // The objects stand on neighbouring lines and have neither id nor object name, so the model
    // has to make up keys for objects that differ little in where they are declared.
    for (int i = 0; i < 40; ++i)
        body += "    Sensor { label: \"s" + QByteArray::number(i) + "\" }\n";
    for (int i = 0; i < 30; ++i)
        body += "    KnownIssue { label: \"k" + QByteArray::number(i) + "\"; description: \"d\" }\n";
    body += "}\n";

    const auto document = create(body);
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    QCOMPARE(m_warnings, QStringList{});
    QCOMPARE(model->sensors()->count(), 40);
    QCOMPARE(model->knownIssues()->count(), 30);
    // "__sensor" has 8 characters, so a size above 16 asks for at least 9 more that tell the
    // sensors apart.
    for (const auto &key : model->sensors()->keys())
        QVERIFY2(key.startsWith(QLatin1String("__sensor")) && key.size() > 16, qPrintable(key));
    for (const auto &key : model->knownIssues()->keys())
        QVERIFY2(key.startsWith(QLatin1String("__knownIssue")), qPrintable(key));

    // Sensors sharing an index would leave fewer than 40 entries in the set. Together with the
    // check for 0 and 39 this shows that numbering starts at zero.
    QSet<int> indexes;
    for (const auto &key : model->sensors()->keys())
        indexes.insert(mapped<Sensor>(model->sensors(), key)->index());
    QCOMPARE(indexes.size(), 40);
    QVERIFY(indexes.contains(0) && indexes.contains(39));
}

void VehicleModelTest::lookups()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: oilLevel; label: "Oil level" }
    KnownIssue { id: sensorOnly; label: "l"; description: "d"; sensors: [oilLevel] }
    KnownIssue { id: anyModule; label: "l"; description: "d"; dtcError: 17; sensors: [oilLevel] }
    KnownIssue { id: extension; label: "l"; description: "d"; dtcError: 23; dtcModule: 1 }
    KnownIssue { id: mainBoard; label: "l"; description: "d"; dtcError: 23; dtcModule: 0 }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    // Looks the issue up afresh on each call, by the QML id used as its key.
    const auto issue = [&](const char *key) { return mapped<KnownIssue>(model->knownIssues(), QLatin1String(key)); };

    // Module -1 in a lookup stands for any module. The reverse does not hold: an issue that names
    // no module is not found when the lookup asks for module 5.
    QCOMPARE(model->knownIssueForDtc(-1, 17), issue("anyModule"));
    QCOMPARE(model->knownIssueForDtc(5, 17), nullptr);
    // Changes the module after registration. The next two lookups show that the model goes by the
    // current value and not by one remembered at load time.
    issue("anyModule")->setDtcModule(3);
    QCOMPARE(model->knownIssueForDtc(-1, 17), issue("anyModule"));
    QCOMPARE(model->knownIssueForDtc(3, 17), issue("anyModule"));
    QCOMPARE(model->knownIssueForDtc(0, 23), issue("mainBoard"));
    QCOMPARE(model->knownIssueForDtc(1, 23), issue("extension"));
    // Error 23 is declared for module 1 and for module 0. Without a module the lookup returns the
    // one declared first, "extension", although its module number is higher.
    QCOMPARE(model->knownIssueForDtc(-1, 23), issue("extension"));
    // An error of -1 means no code, so it must not match "sensorOnly", which declares none.
    QCOMPARE(model->knownIssueForDtc(0, -1), nullptr);

    const auto oilLevel = mapped<Sensor>(model->sensors(), QStringLiteral("oilLevel"));
    // Both "sensorOnly" and "anyModule" list this sensor. The first has no trouble code and is
    // passed over, although it is declared earlier. Once "anyModule" loses its code as well,
    // nothing is found.
    QCOMPARE(model->knownIssueForSensor(oilLevel), issue("anyModule"));
    issue("anyModule")->setDtcError(-1);
    QCOMPARE(model->knownIssueForSensor(oilLevel), nullptr);
    QCOMPARE(model->knownIssueForSensor(nullptr), nullptr);

    auto group = new OrvoControl::ParameterGroup{model};
    auto plate = new OrvoControl::TextParameter{group};
    plate->setObjectName(QStringLiteral("ConfigGetNumberPlate"));
    // Reading and writing use different ids, and parameterById() must find the same object under
    // both. Ids and name are set before the group joins the model, so this does not test later
    // changes to them.
    plate->setReadingId(0x50900);
    plate->setWritingId(0x50901);
    group->append(plate);
    model->append(group);
    // A null entry must neither crash nor disturb the lookups that follow.
    model->append(nullptr);
    QCOMPARE(model->parameterById(0x50900), plate);
    QCOMPARE(model->parameterById(0x50901), plate);
    QCOMPARE(model->parameterById(0x50902), nullptr);
    QCOMPARE(mapped<OrvoControl::Parameter>(model->parameters(), QStringLiteral("ConfigGetNumberPlate")), plate);
}

void VehicleModelTest::clearingDataKeepsKeys()
{
    const auto document = create(R"(
VehicleModelBase {
    id: model
    Sensor { id: gear; label: "Gear" }
    KnownIssue { id: oil; label: "l"; description: "d" }
    function clearAll() { model.data = [] }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    QSignalSpy changed{model, &VehicleModel::dataChanged};
    // Assigns an empty list from within QML, so the whole clear goes through the list property and
    // is expected to emit dataChanged once, not once per object.
    QMetaObject::invokeMethod(model, "clearAll");
    QCOMPARE(changed.count(), 1);
    // The keys stay in the maps and only their values become null. Code that walks the keys must
    // therefore expect null objects.
    QCOMPARE(model->sensors()->keys(), QStringList{QStringLiteral("gear")});
    QCOMPARE(model->knownIssues()->keys(), QStringList{QStringLiteral("oil")});
    QVERIFY(model->sensors()->value(QStringLiteral("gear")).isNull());
    QCOMPARE(model->knownIssueForDtc(-1, 0), nullptr);
}

void VehicleModelTest::listHelpers()
{
    QObject owner;
    QObject a;
    QObject b;
    // Nulls at the start, in the middle and at the end, so that a loop that skips an element after
    // removing one would be noticed. The order of the rest is kept.
    QList<QObject *> list{nullptr, &a, nullptr, &b, nullptr};
    OrvoControl::removeInvalidObjects(&owner, &list, "steps");
    QCOMPARE(list, (QList<QObject *>{&a, &b}));

    KnownIssue good;
    good.setStatus(Status::Notify);
    KnownIssue warning;
    warning.setStatus(Status::Warning);
    KnownIssue failing;
    failing.setStatus(Status::Failing);
    // The output list starts with an entry that does not belong in the result. The expected list
    // lacks it, so the function replaces the old content and does not append to it. The sensor
    // list below is prepared the same way.
    QList<KnownIssue *> blockingIssues{&good};
    OrvoControl::findBlockingIssues({&good, &warning, &failing}, &blockingIssues);
    QCOMPARE(blockingIssues, (QList<KnownIssue *>{&warning, &failing}));

    Sensor blocking;
    blocking.setBlocking(true);
    Sensor free;
    Sensor unavailable;
    unavailable.setBlocking(true);
    // An unavailable sensor does not count as blocking, even when its blocking state was set
    // explicitly.
    unavailable.setAvailable(false);
    QList<Sensor *> blockingSensors{&free};
    OrvoControl::findBlockingSensors({&free, &blocking, &unavailable}, &blockingSensors);
    QCOMPARE(blockingSensors, QList<Sensor *>{&blocking});
    // Message numbers start at zero and keys at one.
    QCOMPARE(OrvoControl::keyForMessageId(QLatin1Char('S'), 0), QStringLiteral("S1"));
}

void VehicleModelTest::sortByKey()
{
    const auto document = create(R"(
SensorGroup {
    sortOrder: SensorGroup.SortByKey
    Sensor { key: "S10"; label: "a" }
    Sensor { key: "S2"; label: "b" }
    Sensor { key: "F1"; label: "c" }
    Sensor { key: "2"; label: "d" }
    Sensor { entryId: EntryId.Sensor3 }
    Sensor { key: "MH3"; label: "e" }
    Sensor { key: "M3"; label: "f" }
}
)");
    const auto group = qobject_cast<SensorGroup *>(document.get());
    QVERIFY(group);
    // Keys are compared by their letters first and then by number, so S2 comes before S10, which
    // plain text order would reverse. A key without letters comes first and M sorts before MH. The
    // sensor with only an entry id takes part with its default key S3.
    QCOMPARE(keys(group->sensors()),
             (QStringList{QStringLiteral("2"), QStringLiteral("F1"), QStringLiteral("M3"), QStringLiteral("MH3"),
                          QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S10")}));
}

void VehicleModelTest::unsortedAgainRestoresDeclarationOrder()
{
    const auto document = create(R"(
SensorGroup {
    name: "Arm"
    Sensor { key: "S10"; label: "a" }
    Sensor { key: "S2"; label: "b" }
    Sensor { key: "F1"; label: "c" }
}
)");
    const auto group = qobject_cast<SensorGroup *>(document.get());
    QVERIFY(group);
    const QStringList declared{QStringLiteral("S10"), QStringLiteral("S2"), QStringLiteral("F1")};
    QCOMPARE(keys(group->sensors()), declared);

    QSignalSpy order{group, &SensorGroup::sortOrderChanged};
    QSignalSpy data{group, &SensorGroup::dataChanged};
    // Sorting must leave the declaration order recoverable, as the switch back below expects it.
    // Each of the two switches emits both signals once, hence the counts of 2.
    group->setSortOrder(SensorGroup::SortByKey);
    QCOMPARE(keys(group->sensors()), (QStringList{QStringLiteral("F1"), QStringLiteral("S2"), QStringLiteral("S10")}));
    group->setSortOrder(SensorGroup::Unsorted);
    QCOMPARE(keys(group->sensors()), declared);
    QCOMPARE(order.count(), 2);
    QCOMPARE(data.count(), 2);

    QSignalSpy available{group, &SensorGroup::availableChanged};
    // Writes the values the group already has, which must not announce a change of availability.
    group->setAvailable(true);
    group->setName(QStringLiteral("Arm"));
    QCOMPARE(available.count(), 0);
}

void VehicleModelTest::groupNullEntry()
{
    const auto document = create(R"(
SensorGroup {
    id: group
    Sensor { label: "a" }
    KnownIssue { label: "k"; description: "d" }
}
)");
    const auto group = qobject_cast<SensorGroup *>(document.get());
    QVERIFY(group);
    QQmlListReference data{group, "data"};
    // QQmlListReference appends through the functions of the list property, as QML does. The null
    // keeps its place in data, at index 2, but is left out of the typed lists of sensors and
    // issues.
    QVERIFY(data.append(nullptr));
    QCOMPARE(data.count(), 3);
    QCOMPARE(data.at(2), nullptr);
    QCOMPARE(group->sensors().size(), 1);
    QCOMPARE(group->knownIssues().size(), 1);
}

void VehicleModelTest::defaultKeys_data()
{
    QTest::addColumn<uint>("entryId");
    // A QVariant, so that an invalid one can mean that the property is left alone, which differs
    // from setting any number.
    QTest::addColumn<QVariant>("powerPortUsage");
    QTest::addColumn<QString>("key");

    // The entry covers two bridges, and the key takes the number of the first. The status row
    // below counts from one: the first id plus 27 is number 28.
    QTest::newRow("motor-bridge current 1 and 2") << uint{EntryId::MotorBridgeCurrent1And2} << QVariant{} << "M1";
    QTest::newRow("motor-bridge status 28") << uint{EntryId::MotorBridgeStatus1 + 27} << QVariant{} << "M28";
    QTest::newRow("sensor 26") << uint{EntryId::Sensor26} << QVariant{} << "S26";
    // Usage 2 adds an H behind the M and usage 1 an L. With both sides, usage 3, or with none set,
    // no letter is added, as the rows MS and M3 show.
    QTest::newRow("power port 3, high side") << uint{EntryId::PowerPort1 + 2} << QVariant{2} << "MH3";
    QTest::newRow("power port emergency, low side") << uint{EntryId::PowerPortEmergency} << QVariant{1} << "MLE";
    QTest::newRow("power-port sensors, both sides") << uint{EntryId::PowerPortSensors} << QVariant{3} << "MS";
    QTest::newRow("power port 3 without usage") << uint{EntryId::PowerPort1 + 2} << QVariant{} << "M3";
    QTest::newRow("digital input/output 2") << uint{EntryId::DigitalInputOutput1 + 1} << QVariant{} << "F2";
    QTest::newRow("validation 4") << uint{EntryId::ZntValidationLast} << QVariant{} << "V4";
    // The last digits count from zero and the key from one, so 5 becomes G6.
    QTest::newRow("general state") << uint{0x10205} << QVariant{} << "G6";
    // The key is the message number less 0x500, in hex: 0x55003 belongs to message 0x550, which
    // leaves 50. In the same way 0x62E leaves 12e and 0x900 leaves 400. The last two digits of the
    // entry id do not show in the key.
    QTest::newRow("configuration message 0x550") << uint{0x55003} << QVariant{} << "P50";
    QTest::newRow("configuration message 0x62e") << uint{0x62E00} << QVariant{} << "P12e";
    QTest::newRow("configuration message 0x900") << uint{0x90001} << QVariant{} << "P400";
    // An id that fits no rule still gets a key of its own, X and the whole id in hex.
    QTest::newRow("no rule") << uint{0x100200} << QVariant{} << "X100200";
}

void VehicleModelTest::defaultKeys()
{
    QFETCH(uint, entryId);
    QFETCH(QVariant, powerPortUsage);
    Sensor sensor;
    if (powerPortUsage.isValid())
        sensor.setProperty("powerPortUsage", powerPortUsage);
    // The rows hold plain numbers, some of them written without an enumerator, so they are cast
    // here. The usage is set before the id, and the default key must reflect both.
    sensor.setEntryId(static_cast<EntryId::Value>(entryId));
    QFETCH(QString, key);
    QCOMPARE(sensor.defaultKey(), key);
    QCOMPARE(sensor.key(), key);
    sensor.setKey(QStringLiteral("own"));
    QCOMPARE(sensor.key(), QStringLiteral("own"));
    QVERIFY(sensor.hasExplicitKey());
}

// A sensor without entry id is numbered by the model when the file is complete.
void VehicleModelTest::indexKey()
{
    QByteArray body = "VehicleModelBase {\n";
    for (int i = 0; i < 5; ++i)
        body += "    Sensor { objectName: \"s" + QByteArray::number(i) + "\"; label: \"x\" }\n";
    body += "}\n";
    const auto document = create(body);
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    const auto fifth = mapped<Sensor>(model->sensors(), QStringLiteral("s4"));
    // The index counts from zero and the key made from it from one: the fifth sensor has index 4
    // and key "5".
    QCOMPARE(fifth->index(), 4);
    QCOMPARE(fifth->key(), QStringLiteral("5"));
    // No model has numbered this sensor and it has no entry id, so its key stays empty and does
    // not turn into "1".
    Sensor loose;
    QCOMPARE(loose.key(), QString{});
}

void VehicleModelTest::sensorFollowsRawData()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: plain }
    Sensor { id: voltage; entryId: EntryId.StateMeanVoltageKl30LTP }
    Sensor { id: emergency; entryId: EntryId.EmergencyState }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    const auto plain = mapped<Sensor>(model->sensors(), QStringLiteral("plain"));
    // With neither label nor entry id, both labels fall back to the QML id. A sensor without a
    // reading shows "n/a" but counts as available and not blocking, so missing data alone does not
    // block.
    QCOMPARE(plain->label(), QStringLiteral("plain"));
    QCOMPARE(plain->longLabel(), QStringLiteral("plain"));
    QCOMPARE(plain->value(), QVariant{});
    QCOMPARE(plain->valueText(), QStringLiteral("n/a"));
    QCOMPARE(plain->status(), Status::Unknown);
    QVERIFY(plain->available());
    QVERIFY(!plain->blocking());
    QCOMPARE(plain->key(), QString::number(plain->index() + 1));

    const auto voltage = mapped<Sensor>(model->sensors(), QStringLiteral("voltage"));
    QCOMPARE(voltage->label(), EntryId::description(EntryId::StateMeanVoltageKl30LTP));
    QCOMPARE(voltage->valueText(), QStringLiteral("n/a"));
    QSignalSpy value{voltage, &Sensor::valueChanged};
    QSignalSpy text{voltage, &Sensor::valueTextChanged};
    rawData()->updateEntry({EntryId::StateMeanVoltageKl30LTP, QVariant{1234.5}, QStringLiteral("V")});
    // The number of signals is left open; what counts is that the last one carries the new
    // reading.
    QVERIFY(value.count() >= 1);
    QCOMPARE(value.constLast().at(0), QVariant{1234.5});
    // Formatted with the default locale on both sides, so the test passes whatever separators the
    // machine uses.
    QCOMPARE(text.constLast().at(0).toString(), QLocale{}.toString(1234.5, 'f', 1));
    QCOMPARE(voltage->unit(), QStringLiteral("V"));

    const auto emergency = mapped<Sensor>(model->sensors(), QStringLiteral("emergency"));
    // The status comes from the reading itself here, as the document sets none for this sensor.
    rawData()->updateEntry({EntryId::EmergencyState, QVariant::fromValue(OrvoControl::Protocol::EmergencyState::Engaged)});
    QCOMPARE(emergency->status(), Status::Warning);
    QCOMPARE(emergency->valueText(),
             OrvoControl::Protocol::EmergencyState::valueText(OrvoControl::Protocol::EmergencyState::Engaged));
}

void VehicleModelTest::explicitValuesWin()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: counter; entryId: EntryId.OperatingMinutes; invalidValue: 0 }
    Sensor { id: named; label: ""; longLabel: "" }
    Sensor { id: bound; entryId: EntryId.TruckParkingBrake; blocking: false
             function release() { blocking = undefined; value = 5; value = undefined } }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    const auto counter = mapped<Sensor>(model->sensors(), QStringLiteral("counter"));
    rawData()->updateEntry({EntryId::OperatingMinutes, QVariant{0u}});
    // Zero is a real reading but declared invalid for this sensor, so the text hides it. The next
    // reading, 1, is shown again.
    QCOMPARE(counter->valueText(), QStringLiteral("n/a"));
    rawData()->updateEntry({EntryId::OperatingMinutes, QVariant{1u}});
    QCOMPARE(counter->valueText(), QStringLiteral("1"));

    const auto named = mapped<Sensor>(model->sensors(), QStringLiteral("named"));
    // An empty label falls back to the id, whereas an empty long label counts as set and stays
    // empty.
    QCOMPARE(named->label(), QStringLiteral("named"));
    QCOMPARE(named->longLabel(), QString{});

    const auto bound = mapped<Sensor>(model->sensors(), QStringLiteral("bound"));
    rawData()->updateEntry({EntryId::TruckParkingBrake, QVariant{true}});
    // The raw value true would make this sensor block, as the check after release() shows, but the
    // explicit false takes precedence.
    QVERIFY(!bound->blocking());
    // Assigning undefined takes back the explicit setting. The value goes to 5 and back first, so
    // it must return to the raw reading, true, and not stay at 5 or become empty.
    QMetaObject::invokeMethod(bound, "release");
    QVERIFY(bound->blocking());
    QCOMPARE(bound->value(), QVariant{true});
    QCOMPARE(bound->valueText(), QStringLiteral("on"));
    // Availability outranks even an explicit blocking state: set to true here, it still reads
    // false.
    bound->setAvailable(false);
    bound->setBlocking(true);
    QVERIFY(!bound->blocking());
}

// Readings at the limits of their types and at their invalid values, as the unit sends them.
void VehicleModelTest::readingTexts_data()
{
    QTest::addColumn<quint32>("entryId");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("invalidValue");
    QTest::addColumn<QString>("text");

    const auto current = quint32{EntryId::StateMeanCurrentKl30LTP};
    const auto engineSpeed = quint32{EntryId::TruckCurrentEngineSpeed};
    const auto minutes = quint32{EntryId::OperatingMinutes};
    const QVariant none;
    const QVariant allOnes32{4294967295.0}; // as QML reads 0xffffffff
    QTest::newRow("current just below a thousand") << current << QVariant{999.99} << none << "999.99";
    QTest::newRow("millivolts kept") << current << QVariant{27.604} << none << "27.604";
    // The product is 15.2766, which is rounded to three decimals. Trailing zeros are not shown, so
    // 999.99 above stays as it is.
    QTest::newRow("below a millivolt dropped") << current << QVariant{12.3 * 1.242} << none << "15.277";
    QTest::newRow("large, grouped, no exponent") << current << QVariant{1234567.5} << none << "1,234,567.5";
    // Rounding to three decimals leaves zero, which must not keep its minus sign.
    QTest::newRow("tiny negative is zero") << current << QVariant{-0.0001} << none << "0";
    // The reading is a signed -1 and the invalid value the double 4294967295. They match because
    // both have the same 32 bits, and -2 in the next row must not match.
    QTest::newRow("engine speed at 0xffffffff") << engineSpeed << QVariant{-1} << allOnes32 << "n/a";
    QTest::newRow("engine speed beside it") << engineSpeed << QVariant{-2} << allOnes32 << "-2";
    QTest::newRow("engine speed at int maximum") << engineSpeed << QVariant{2147483647} << allOnes32 << "2,147,483,647";
    QTest::newRow("engine speed at int minimum") << engineSpeed << QVariant{std::numeric_limits<int>::min()} << allOnes32
                                                 << "-2,147,483,648";
    // 0xffff is 65535 and is not widened to 32 bits, so -1 remains a proper reading.
    QTest::newRow("invalid of another width") << engineSpeed << QVariant{-1} << QVariant{0xffff} << "-1";
    QTest::newRow("minutes at uint maximum") << minutes << QVariant{4294967295u} << none << "4,294,967,295";
    // The match also works the other way round, with an unsigned reading and -1 as the invalid
    // value. The row above has the same reading without an invalid value and shows the number.
    QTest::newRow("minutes at -1 written signed") << minutes << QVariant{4294967295u} << QVariant{-1} << "n/a";
    QTest::newRow("minutes at invalid 0") << minutes << QVariant{0u} << QVariant{0} << "n/a";
}

void VehicleModelTest::readingTexts()
{
    QFETCH(quint32, entryId);
    QFETCH(QVariant, value);
    QFETCH(QVariant, invalidValue);
    QFETCH(QString, text);

    const QLocale previous;
    QLocale::setDefault(QLocale{QLocale::English, QLocale::UnitedStates});
    // A failing QCOMPARE returns from the function at once. The guard restores the locale even
    // then, so that later tests do not run with the US one.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    Sensor sensor;
    sensor.setEntryId(static_cast<EntryId::Value>(entryId));
    // An invalid QVariant, as in the rows with none, leaves the sensor without an invalid value.
    sensor.setInvalidValue(invalidValue);
    rawData()->updateEntry({static_cast<EntryId::Value>(entryId), value});
    QCOMPARE(sensor.value(), value);
    QCOMPARE(sensor.valueText(), text);
    // Text and check must agree, so "n/a" appears exactly for the readings that isInvalidValue()
    // reports.
    QCOMPARE(sensor.isInvalidValue(sensor.value()), text == QLatin1String("n/a"));
}

void VehicleModelTest::digitalSensorEntries()
{
    using OrvoControl::Protocol::SensorEntry;
    Sensor raw;
    raw.setEntryId(EntryId::Sensor1);
    // The sensor hands out the value inside the entry and not the entry itself. A digital true
    // blocks, while the analog number below does not, although it is not zero.
    rawData()->updateEntry({EntryId::Sensor1, SensorEntry{SensorEntry::DigitalPlus, true}});
    QCOMPARE(raw.value(), QVariant{true});
    QVERIFY(raw.blocking());
    rawData()->updateEntry({EntryId::Sensor1, SensorEntry{SensorEntry::Analog, 12.5}});
    QCOMPARE(raw.value(), QVariant{12.5});
    QVERIFY(!raw.blocking());
    // The entry carries a 1, but as long as it is not initialised the sensor must report no value
    // at all.
    rawData()->updateEntry({EntryId::Sensor1, SensorEntry{SensorEntry::NotInitialized, 1}});
    QCOMPARE(raw.value(), QVariant{});

    // The inverted rule applies to an entry that is itself the value.
    Sensor written;
    written.setValue(QVariant::fromValue(SensorEntry{SensorEntry::DigitalMinus, false}));
    QVERIFY(written.blocking());
    written.setValue(QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false}));
    QVERIFY(!written.blocking());

    Sensor bridge;
    bridge.setEntryId(EntryId::MotorBridge1);
    using OrvoControl::Protocol::MotorBridgeEntry;
    // Of the three parts, the sensor's value is the last one, 420.
    rawData()->updateEntry({EntryId::MotorBridge1, MotorBridgeEntry{{}, MotorBridgeEntry::On, 420}});
    QCOMPARE(bridge.value(), QVariant{420});
    Sensor port;
    port.setEntryId(EntryId::PowerPort1);
    rawData()->updateEntry({EntryId::PowerPort1, OrvoControl::Protocol::PowerPortEntry{0x80, 12}});
    // The entry holds 12 and the sensor reports ten times that, as a double.
    QCOMPARE(port.value(), QVariant{120.0});
}

void VehicleModelTest::entryIdChangeOrder()
{
    // The reading is in place before the sensor exists, so setting the id below brings value, text
    // and unit all at once and their signals can be put in order.
    rawData()->updateEntry({EntryId::TruckGear, QVariant{3}, QStringLiteral("gear")});
    Sensor sensor;
    QStringList order;
    connect(&sensor, &Sensor::entryIdChanged, this, [&] { order << QStringLiteral("entryId"); });
    connect(&sensor, &Sensor::blockingChanged, this, [&] { order << QStringLiteral("blocking"); });
    connect(&sensor, &Sensor::statusChanged, this, [&] { order << QStringLiteral("status"); });
    connect(&sensor, &Sensor::entryChanged, this, [&] { order << QStringLiteral("entry"); });
    connect(&sensor, &Sensor::valueTextChanged, this, [&] { order << QStringLiteral("valueText"); });
    connect(&sensor, &Sensor::valueChanged, this, [&] { order << QStringLiteral("value"); });
    connect(&sensor, &Sensor::unitChanged, this, [&] { order << QStringLiteral("unit"); });
    connect(&sensor, &Sensor::longLabelChanged, this, [&] { order << QStringLiteral("longLabel"); });
    connect(&sensor, &Sensor::labelChanged, this, [&] { order << QStringLiteral("label"); });
    connect(&sensor, &Sensor::defaultKeyChanged, this, [&] { order << QStringLiteral("defaultKey"); });
    connect(&sensor, &Sensor::keyChanged, this, [&] { order << QStringLiteral("key"); });

    sensor.setEntryId(EntryId::TruckGear);
    // A handler of valueChanged may rely on entry and text being announced already, and one of
    // keyChanged on the default key. Blocking and status are recorded too, and their absence here
    // shows that a gear of 3 changes neither.
    QCOMPARE(order, (QStringList{QStringLiteral("entryId"), QStringLiteral("entry"), QStringLiteral("valueText"),
                                 QStringLiteral("value"), QStringLiteral("unit"), QStringLiteral("longLabel"),
                                 QStringLiteral("label"), QStringLiteral("defaultKey"), QStringLiteral("key")}));
    order.clear();
    // Setting the same id again must stay silent, or a binding that is evaluated again would set
    // off the whole chain.
    sensor.setEntryId(EntryId::TruckGear);
    QCOMPARE(order, QStringList{});
}

void VehicleModelTest::unitOnlyChange()
{
    rawData()->updateEntry({EntryId::TruckGear, QVariant{3}, QStringLiteral("a")});
    Sensor sensor;
    sensor.setEntryId(EntryId::TruckGear);
    QSignalSpy unit{&sensor, &Sensor::unitChanged};
    QSignalSpy value{&sensor, &Sensor::valueChanged};
    QSignalSpy label{&sensor, &Sensor::labelChanged};
    // Same value and another unit: only the unit may be announced, so that nothing bound to the
    // value or the label is evaluated for it.
    rawData()->updateEntry({EntryId::TruckGear, QVariant{3}, QStringLiteral("b")});
    QCOMPARE(unit.count(), 1);
    QCOMPARE(value.count(), 0);
    QCOMPARE(label.count(), 0);

    // A reset reaches every sensor, one without entry id too.
    Sensor unset;
    QSignalSpy resetValue{&unset, &Sensor::valueChanged};
    QSignalSpy resetLabel{&unset, &Sensor::labelChanged};
    QSignalSpy resetUnit{&unset, &Sensor::unitChanged};
    rawData()->clear();
    QCOMPARE(resetValue.count(), 1);
    QCOMPARE(resetLabel.count(), 1);
    QCOMPARE(resetUnit.count(), 1);
}

// A blocking state derived from the value must reach the conditions that listen for it,
// whether the value or the group's availability changed.
void VehicleModelTest::blockingAnnouncedOnRawDataAndGroupChanges()
{
    const auto document = create(R"(
VehicleModelBase {
    SensorGroup {
        id: arm
        Sensor { id: brake; entryId: EntryId.TruckParkingBrake }
    }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY(model);
    // Loaded from a file, a sensor inside a group with an id gets the group's id in front of its
    // own.
    const auto brake = mapped<Sensor>(model->sensors(), QStringLiteral("arm_brake"));
    QVERIFY(brake);
    QSignalSpy blocking{brake, &Sensor::blockingChanged};
    rawData()->updateEntry({EntryId::TruckParkingBrake, QVariant{true}});
    QVERIFY(!blocking.isEmpty());
    QCOMPARE(blocking.constLast().at(0), QVariant{true});

    QSignalSpy available{brake, &Sensor::availableChanged};
    blocking.clear();
    // The raw value stays true. The sensor stops blocking only because its group is no longer
    // available, and it must announce both changes, each once and with the new state as argument.
    brake->sensorGroup()->setAvailable(false);
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.constFirst().at(0), QVariant{false});
    QCOMPARE(blocking.count(), 1);
    QCOMPARE(blocking.constFirst().at(0), QVariant{false});
    QVERIFY(!brake->available());
}

void VehicleModelTest::attachedSensor()
{
    // Port declares a property of its own called available, which hides the sensor's one inside
    // the component. The attached Sensor.available still reaches the hidden property and is bound
    // to portOn.
    const auto document = create(R"(
VehicleModelBase {
    component Port: Sensor {
        property bool available: false
        property bool portOn: true
        Sensor.available: portOn
    }
    SensorGroup {
        id: ports
        available: false
        Port { id: port; entryId: EntryId.PowerPort2; label: "Port" }
        Sensor { id: gear; label: "Gear" }
    }
    property bool gearAvailable: gear.Sensor.available
    property string gearShadow: gear.Sensor.objectName
    function setAttachedValue() { port.Sensor.value = 42 }
}
)");
    const auto model = qobject_cast<VehicleModel *>(document.get());
    QVERIFY2(model, qPrintable(m_warnings.join(QLatin1Char('\n'))));
    const auto port = mapped<Sensor>(model->sensors(), QStringLiteral("ports_port"));
    QVERIFY(port);
    // The group is unavailable, but the attached binding counts as an explicit setting and wins
    // over it. The property of the same name that Port declares is untouched and stays false.
    QVERIFY(port->available());
    QCOMPARE(port->changeType(Sensor::AvailableChanged), Sensor::Explicit);
    QCOMPARE(port->property("available"), QVariant{false});

    // For the plain sensor, the attached object is a separate shadow with its own state. It reads
    // as available while the sensor itself follows its unavailable group, and its object name
    // tells the two apart.
    QVERIFY(model->property("gearAvailable").toBool());
    QCOMPARE(model->property("gearShadow").toString(), QStringLiteral("__qmlShadow_gear"));
    QVERIFY(!mapped<Sensor>(model->sensors(), QStringLiteral("ports_gear"))->available());

    // The attached setting is a live binding and not a copy made at load time.
    port->setProperty("portOn", false);
    QVERIFY(!port->available());

    QMetaObject::invokeMethod(model, "setAttachedValue");
    // A value written through the attached object arrives at the sensor as an explicit one.
    QVERIFY(port->hasExplicitValue());
    QCOMPARE(port->value(), QVariant{42});

    // Only sensors get an attached object. Any other object, here the model, and null both yield
    // null.
    QCOMPARE(Sensor::qmlAttachedProperties(model), nullptr);
    QCOMPARE(Sensor::qmlAttachedProperties(nullptr), nullptr);
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output has to be included here, below
// the class definition; without it the program does not link.
QTEST_MAIN(VehicleModelTest)
#include "tst_vehiclemodel.moc"
