// The error guide's models over a test body that the profile service loads from the stand-in
// web service at sign-in, driven by scripted readings and trouble codes: issue lists by
// status, severity and rank, the sensors behind the issues, the checklist of manual tests
// with its demo states, and the suggestions that follow from the answers.
#include "diagnosticsinitialization.h"
#include "filteredissuemodel.h"
#include "issuemodel.h"
#include "issuesensormodel.h"
#include "limitedlist.h"
#include "manualtestmodel.h"
#include "manualtestresult.h"
#include "suggestionsmodel.h"

#include "dtclistmodel.h"
#include "dtsclient.h"
#include "function.h"
#include "knownissue.h"
#include "manualtest.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "demodata.h"
#include "demoservice.h"
#include "demostate.h"
#include "simulatedtruck.h"

#include "webservicetesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlListReference>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <memory>

using namespace WebServiceTesting;
using Diagnostics::FilteredIssueModel;
using Diagnostics::IssueModel;
using Diagnostics::IssueSensorModel;
using Diagnostics::LimitedList;
using Diagnostics::ManualTestModel;
using Diagnostics::ManualTestResult;
using Diagnostics::SuggestionsModel;
using OrvoControl::DtcEntry;
using OrvoControl::DtsClient;
using OrvoControl::KnownIssue;
using OrvoControl::ProfileService;
using OrvoControl::RawDataEntry;
using ValkornMobile::Status;
using OrvoControl::Protocol::EntryId;

namespace {

constexpr int SignInTimeoutMs = 60000; // only a fault takes that long; a busy start has taken 15 s
// VALKORN_FIXTURES has to be a string literal from the build, since it is joined to the folder
// name at compile time.
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/errorguide/");
// Has to be the address of a truck in the DemoData.qml that initTestCase() installs, because
// checklistOffersDemoStates() looks the truck up by it.
const auto DemoTruckAddress = QStringLiteral("f2:0b:ad:0b:30:01");

ProfileService *profile()
{
    return ProfileService::get();
}

// Asked of the profile on each call, so that the polling in signIn() sees whichever model the
// profile has at that moment. Do not keep the result across a sign-in.
OrvoControl::VehicleModel *vehicleModel()
{
    return profile()->vehicleModel();
}

// A key that is not in the map gives an invalid QVariant, hence a null object, and qobject_cast
// passes null on. An object of another type gives null too.
template<class T>
T *objectOf(QQmlPropertyMap *map, const char *key)
{
    return qobject_cast<T *>(map->value(QLatin1String(key)).value<QObject *>());
}

// The key is the issue's name in the loaded body, such as "valveFault", not its label. Callers use
// the result unchecked, so a renamed key in the body has to be followed here.
KnownIssue *issue(const char *key)
{
    return objectOf<KnownIssue>(vehicleModel()->knownIssues(), key);
}

// Searches by object name through the whole object tree below the vehicle model, and gives null if
// no function has that name.
OrvoControl::Function *function(const char *name)
{
    return vehicleModel()->findChild<OrvoControl::Function *>(QLatin1String(name));
}

// Turns one role of each row into text so that a whole list is compared at once. Numbers and
// booleans become "5" or "false", and a role without a value becomes "", which is why expected
// values are written as strings.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(role).toString());
    return texts;
}

// One moment of the scripted drive: the readings and the trouble-code list.
struct Readings
{
    // The defaults describe a vehicle at rest with no issue at Warning or above, so a set of
    // readings names just what departs from that.
    bool legOut = false;
    bool bodyUp = false;
    double battery = 24.1;
    QVector<DtcEntry> codes;
};

// Writes all three readings and the code list each time, so that no step inherits a value from the
// step before. The tests mostly compare right after this call without running the event loop, so
// they count on the models following synchronously. The entries go in one by one, so the models
// also see the states in between.
void apply(const Readings &readings)
{
    const auto data = DtsClient::get()->dataModel();
    data->updateEntry(RawDataEntry{EntryId::SensorValue1, QVariant{readings.legOut}});
    data->updateEntry(RawDataEntry{EntryId::SensorValue2, QVariant{readings.bodyUp}});
    data->updateEntry(RawDataEntry{EntryId::StateMeanVoltageKl30LTP, QVariant{readings.battery}, QStringLiteral("V")});
    DtsClient::get()->dtcList()->setEntries(readings.codes);
}

const Readings AllClear{};
// Valve code on the main board, support leg out, battery low.
const Readings ValveLegBattery{true, false, 9.8, {{true, 0, 467, 1}}};
// As above, and the pump code on the extension board.
const Readings PumpToo{true, false, 9.8, {{true, 0, 467, 1}, {true, 3, 12, 1}}};
// 11.0 V lies between the two other battery values: low enough to show the battery issues at
// Notify, while the 9.8 V of the sets above brings them to Warning.
const Readings BatterySagging{false, false, 11.0, {}};
// No code: the leg is out and the body up.
const Readings LegAndBody{true, true, 24.1, {}};

// Keeps order and repeats, as the tests expect a state once for each listed test that it shows,
// for example "valve" twice.
QStringList ids(const QList<ValkornDevices::Demo::DemoState *> &states)
{
    QStringList names;
    for (const auto state : states)
        names.append(state->name());
    return names;
}

// Builds a result list from the model's own tests with other answers, leaving the model itself
// untouched. The list is new on each call, so two calls with the same answers give equal but
// separate lists. Rows beyond the end of accepted count as answered no.
QVariantList answers(const ManualTestModel &model, const QList<bool> &accepted)
{
    QVariantList results;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto test = model.testResults().at(row).value<ManualTestResult>().manualTest();
        results.append(QVariant::fromValue(ManualTestResult{test, accepted.value(row)}));
    }
    return results;
}

} // namespace

// QTest::addColumn and QFETCH carry Readings inside a QVariant, which needs this declaration. It
// has to stand at global scope, after the type and before its first use as a column.
Q_DECLARE_METATYPE(Readings)

class ErrorGuideTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before everything else, while init() and cleanup() surround each test
    // function, and each data row of it.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by the suffix _data; a renamed test needs its data slot
    // renamed with it.
    void issueListsOrderByStatusSeverityAndRank_data();
    void issueListsOrderByStatusSeverityAndRank();
    void limitedListCapsRows_data();
    void limitedListCapsRows();
    void limitedListStaysCappedWhenSourceGrows();
    void issueModelsStartFilledAndFollowTheVehicleModel();
    void issueModelAnnouncesChangedRoles();
    void filteredModelTakesOnlyIssueModels();
    void sensorRowsFollowTheMostUrgentIssue();
    void sensorRowsFollowCurrentIssueAndLabels();

    void checklistListsEachTestOnce_data();
    void checklistListsEachTestOnce();
    void checklistAnswers();
    void suggestionsFollowAnswers();
    void ticksSurviveAnEqualList();
    void checklistOffersDemoStates();
    void modelsAreQmlTypes();
    void blockingSensorsAndIssuesReachQml();
    void rowsOfAReloadedBodyStillHaveTexts();

private:
    // Kept out of the slots section, since Qt Test would take a private slot for a test.
    bool signIn(const QString &customerId, const char *modelName);

    // Handed to Diagnostics::initialize() and used again by modelsAreQmlTypes(), so it has to live
    // as long as the whole run.
    QQmlEngine m_engine;
    WebServiceProcess m_service;
};

// The order matters: the demo data is in place before the library is initialized, the service runs
// before its port is used, and the accounts are known to it before the first sign-in. Each test
// then starts from the signed-in "testBody".
void ErrorGuideTest::initTestCase()
{
    prepareProcess();
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const auto demoPath = ValkornDevices::Demo::DemoService::demoDataPath();
    QVERIFY(QDir{}.mkpath(QFileInfo{demoPath}.absolutePath()));
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(demoPath);
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("DemoData.qml"), demoPath));

    QVERIFY(Diagnostics::initialize(QStringLiteral("test"), &m_engine));
    // Installs a manager only if the initialization has not already provided one.
    if (!ValkornMobile::networkAccessManager())
        installNetworkAccessManager();
    // A user who has accepted the privacy statement: the sign-in waits for it.
    profile()->acceptPrivacyStatement();

    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    const QString stored = OrvoControl::VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/");
    QVERIFY(QDir{}.mkpath(stored));
    // The base names appear again in the addresses of the two accounts below, so a renamed body
    // file has to be changed in both places.
    for (const auto body : {"TestBody", "OtherBody"}) {
        const QString name = QLatin1String(body) + QStringLiteral(".qml");
        QFile::remove(stored + name);
        QVERIFY(QFile::copy(Fixtures + name, stored + name));
    }
    // The port is known only once the service has started, so the addresses cannot be constants.
    const auto files = QStringLiteral("https://127.0.0.1:%1/files/").arg(m_service.port());
    // The numbers and passwords of both accounts are repeated in signIn() and have to stay equal
    // to those there.
    m_service.command(account(QStringLiteral("9101"), QStringLiteral("Guide#1"), QStringLiteral("service"), {},
                              files + QStringLiteral("TestBody.qml")));
    m_service.command(account(QStringLiteral("9102"), QStringLiteral("Guide#2"), QStringLiteral("service"), {},
                              files + QStringLiteral("OtherBody.qml")));
    // Waits for the service to have taken in the account commands, as the sign-in below depends on
    // them.
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    QVERIFY(signIn(QStringLiteral("9101"), "testBody"));
}

// Sets the quiet state before each data row too, so that signal spies created in a test count only
// what that test changes.
void ErrorGuideTest::init()
{
    apply(AllClear);
}

// Runs after failed tests as well, so it undoes what a test may have left half done: a running
// client and a body other than "testBody". Issue labels and severities are not restored here;
// tests that change them set them back themselves.
void ErrorGuideTest::cleanup()
{
    // Stopping is asynchronous, so the next test has to wait until the client is back in its
    // initial state.
    if (DtsClient::get()->state() != DtsClient::StateInitial) {
        DtsClient::get()->stopClient();
        QVERIFY(QTest::qWaitFor([] { return DtsClient::get()->state() == DtsClient::StateInitial; }, SignInTimeoutMs));
    }
    // Signing in takes time, so it is repeated only after the tests that switched to "otherBody".
    if (vehicleModel()->objectName() != QLatin1String("testBody"))
        QVERIFY(signIn(QStringLiteral("9101"), "testBody"));
}

// Runs the event loop until the profile's model bears the expected name, and returns false if that
// takes longer than the timeout. The name is the only sign of completion: if the model has it
// already, the wait ends at once without a new load being noticed.
bool ErrorGuideTest::signIn(const QString &customerId, const char *modelName)
{
    // Any number other than 9101 gets the second password, so a third account needs its own case
    // here.
    const auto password = customerId == QLatin1String("9101") ? QStringLiteral("Guide#1") : QStringLiteral("Guide#2");
    profile()->setCustomerId(customerId);
    profile()->setPassword(password);
    profile()->authenticate();
    return QTest::qWaitFor([modelName] { return vehicleModel()->objectName() == QLatin1String(modelName); },
                           SignInTimeoutMs);
}

void ErrorGuideTest::issueListsOrderByStatusSeverityAndRank_data()
{
    // Each row gives the readings, the lowest status that may be listed, and the labels from top
    // to bottom.
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<int>("requiredStatus");
    QTest::addColumn<QStringList>("labels");

    // The status is converted to int because the column is declared as int, and Qt Test insists on
    // the exact type of the column.
    QTest::newRow("all clear") << AllClear << int{Status::Warning} << QStringList{};
    // Failing first; Warning by severity, then rank; severity 0 last.
    QTest::newRow("valve code, leg out, battery low")
            << ValveLegBattery << int{Status::Warning}
            << QStringList{"Valve undercurrent", "Support leg out", "Low battery", "Battery drain", "Body raised"};
    // The pump code joins the valve code at the top, ahead of the Warning rows, whose order stays
    // as in the row before.
    QTest::newRow("pump code on another module too")
            << PumpToo << int{Status::Warning}
            << QStringList{"Valve undercurrent", "Pump fault", "Support leg out", "Low battery", "Battery drain",
                           "Body raised"};
    // These two rows share their readings and differ only in the required status, which shows it
    // to be a lower bound: nothing from Warning on, two battery issues from Notify on.
    QTest::newRow("battery sagging stays below Warning") << BatterySagging << int{Status::Warning} << QStringList{};
    QTest::newRow("battery sagging from Notify on")
            << BatterySagging << int{Status::Notify} << QStringList{"Low battery", "Battery drain"};
}

// The filter is connected before the readings arrive, so this checks that rows enter and sort
// themselves on a change of status, not just when the source is set.
void ErrorGuideTest::issueListsOrderByStatusSeverityAndRank()
{
    QFETCH(Readings, readings);
    QFETCH(int, requiredStatus);
    QFETCH(QStringList, labels);

    IssueModel issues;
    FilteredIssueModel filtered;
    filtered.setRequiredStatus(static_cast<Status::Value>(requiredStatus));
    filtered.setIssueModel(&issues);
    apply(readings);
    QCOMPARE(column(filtered, IssueModel::LabelRole), labels);
}

void ErrorGuideTest::limitedListCapsRows_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("rows");

    // A negative maximum means no limit, while 0 is a real limit that leaves no rows. The 6 is the
    // number of issues in "testBody".
    QTest::newRow("no limit") << -1 << 6;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("more than there are") << 10 << 6;
    QTest::newRow("none") << 0 << 0;
}

// The source is the unfiltered issue model, which keeps its six rows whatever the readings are.
// With a maximum of 3 the list has to equal the first three of them.
void ErrorGuideTest::limitedListCapsRows()
{
    QFETCH(int, maximum);
    QFETCH(int, rows);

    IssueModel issues;
    LimitedList limited;
    limited.setSourceModel(&issues);
    limited.setMaximumRowCount(maximum);
    QCOMPARE(limited.rowCount(), rows);
    // The source's order, not a sorted one.
    QCOMPARE(column(limited, IssueModel::LabelRole), column(issues, IssueModel::LabelRole).mid(0, rows));
}

// The summary's cells over the urgent issues: issues that turn urgent while the list is
// full must not push it past its cells.
void ErrorGuideTest::limitedListStaysCappedWhenSourceGrows()
{
    // Chains the models as the summary does: all issues, then those at Warning or above, sorted,
    // then the first two.
    IssueModel issues;
    FilteredIssueModel filtered;
    filtered.setRequiredStatus(Status::Warning);
    filtered.setIssueModel(&issues);
    LimitedList limited;
    limited.setSourceModel(&filtered);
    limited.setMaximumRowCount(2);
    QCOMPARE(limited.rowCount(), 0);

    // Exactly two issues qualify here, so the list is full before the next step adds more at the
    // top.
    apply(LegAndBody);
    QCOMPARE(column(limited, IssueModel::LabelRole), (QStringList{"Support leg out", "Body raised"}));
    // Six issues now qualify, and the two with codes sort ahead of the rows already shown. The
    // list has to replace its two rows rather than grow by the inserted ones.
    apply(PumpToo);
    QCOMPARE(column(limited, IssueModel::LabelRole), (QStringList{"Valve undercurrent", "Pump fault"}));
    // The way back: the rows have to leave the capped list when they leave its source.
    apply(AllClear);
    QCOMPARE(limited.rowCount(), 0);
}

void ErrorGuideTest::issueModelsStartFilledAndFollowTheVehicleModel()
{
    // Created after the model was loaded: the screens open long after the sign-in.
    IssueModel issues;
    IssueSensorModel sensors;
    // The unfiltered model keeps the order of the body, in which the rank equals the row number.
    // Sorting by urgency is the filter's work.
    QCOMPARE(column(issues, IssueModel::LabelRole),
             (QStringList{"Valve undercurrent", "Pump fault", "Support leg out", "Body raised", "Low battery",
                          "Battery drain"}));
    QCOMPARE(column(issues, IssueModel::RankRole), (QStringList{"0", "1", "2", "3", "4", "5"}));
    // Six issues share three sensors, so the sensor model has fewer rows than the issue model.
    QCOMPARE(sensors.rowCount(), 3);
    // The whole table is compared, numbers included, so a new or renumbered role has to be entered
    // here. QML delegates use the names, while 0 is Qt's display role and 256 its first user role.
    const QHash<int, QByteArray> issueRoles{{0, "label"},     {1, "status"},     {5, "description"},
                                            {256, "issue"},   {257, "severity"}, {258, "rank"}};
    QCOMPARE(issues.roleNames(), issueRoles);
    const QHash<int, QByteArray> sensorRoles{{0, "label"}, {1, "status"}, {256, "issue"}, {257, "sensor"}};
    QCOMPARE(sensors.roleNames(), sensorRoles);

    QSignalSpy issuesReset{&issues, &QAbstractItemModel::modelReset};
    QVERIFY(signIn(QStringLiteral("9102"), "otherBody"));
    // Loading a body may reset the model more than once, so only a lower limit is checked.
    QVERIFY(issuesReset.count() >= 1);
    QCOMPARE(column(issues, IssueModel::LabelRole), QStringList{"Pressure low"});
    // Only the number of rows counts here, as a sensor pointer has no useful text. It also stops
    // the test before the next line would follow a pointer from a row that is not there.
    QCOMPARE(column(sensors, IssueSensorModel::SensorRole).size(), 1);
    QCOMPARE(sensors.index(0).data(IssueSensorModel::SensorRole).value<OrvoControl::Sensor *>()->label(),
             QStringLiteral("Pressure"));
}

void ErrorGuideTest::issueModelAnnouncesChangedRoles()
{
    IssueModel issues;
    // Created after init() has applied the quiet state, so it records only the step to LegAndBody.
    QSignalSpy changed{&issues, &QAbstractItemModel::dataChanged};
    apply(LegAndBody);
    // Rows 2 (leg) and 3 (body) change status, each alone.
    QSet<int> rows;
    for (const auto &arguments : std::as_const(changed)) {
        const auto from = arguments.at(0).toModelIndex();
        // Equal first and last index mean that each signal covers one row. The rows are gathered
        // in a set because their order does not matter.
        QCOMPARE(from, arguments.at(1).toModelIndex());
        QCOMPARE(arguments.at(2).value<QVector<int>>(), QVector<int>{IssueModel::StatusRole});
        rows.insert(from.row());
    }
    QCOMPARE(rows, (QSet<int>{2, 3}));
    QCOMPARE(issues.index(2).data(IssueModel::StatusRole).toInt(), int{Status::Warning});

    changed.clear();
    // Goes to the issue object directly, past the readings, to show that a changed severity is
    // announced alone, without the status.
    issue("legIssue")->setSeverity(60);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{IssueModel::SeverityRole});
    // The issue belongs to the loaded body, which later tests share and cleanup() does not reload.
    // Its severity decides their sort order, so it has to be put back.
    issue("legIssue")->setSeverity(50);
}

// The filter can be given a source through the general setSourceModel() or through
// setIssueModel(); both have to end in the same state.
void ErrorGuideTest::filteredModelTakesOnlyIssueModels()
{
    IssueModel issues;
    QStringListModel other{{QStringLiteral("not an issue")}};
    FilteredIssueModel filtered;
    QSignalSpy sourceChanged{&filtered, &FilteredIssueModel::issueModelChanged};
    filtered.setSourceModel(&issues);
    QCOMPARE(filtered.issueModel(), &issues);
    // A model of another type is not kept as source: it clears the one set before, so both getters
    // give null. That makes two changes, one for setting and one for clearing.
    filtered.setSourceModel(&other);
    QCOMPARE(filtered.issueModel(), nullptr);
    QCOMPARE(filtered.sourceModel(), nullptr);
    QCOMPARE(sourceChanged.count(), 2);

    // A feature hides every issue for now.
    filtered.setIssueModel(&issues);
    // Without a required status all six issues pass, even though the readings are quiet.
    QCOMPARE(filtered.rowCount(), 6);
    const auto legs = vehicleModel()->features().first();
    filtered.setCurrentFeature(legs);
    QCOMPARE(filtered.rowCount(), 0);
    // Null lifts the restriction, so the rows return without the source being set again.
    filtered.setCurrentFeature(nullptr);
    QCOMPARE(filtered.rowCount(), 6);
}

void ErrorGuideTest::sensorRowsFollowTheMostUrgentIssue()
{
    IssueSensorModel sensors;
    // Reads the names of the sensors themselves; the model's own label role gives the label of the
    // issue that holds the row.
    const auto sensorLabels = [&sensors] {
        QStringList labels;
        for (int row = 0; row < sensors.rowCount(); ++row)
            labels.append(sensors.index(row).data(IssueSensorModel::SensorRole).value<OrvoControl::Sensor *>()->label());
        return labels;
    };
    // One row per sensor, where the first issue naming it put it.
    QCOMPARE(sensorLabels(), (QStringList{"Support leg out sensor", "Body raised sensor", "Battery"}));

    apply(ValveLegBattery);
    // The leg's Failing valve code beats its Warning issues; of the two battery issues of
    // equal status and severity the later one holds the row.
    QCOMPARE(column(sensors, IssueSensorModel::LabelRole),
             (QStringList{"Valve undercurrent", "Body raised", "Battery drain"}));
    // The statuses of the holding issues as numbers: 5 is the Failing valve code on the leg, 4 the
    // Warning issues on the other two rows.
    QCOMPARE(column(sensors, IssueSensorModel::StatusRole), (QStringList{"5", "4", "4"}));

    QSignalSpy changed{&sensors, &QAbstractItemModel::dataChanged};
    apply(LegAndBody);
    // Without the code the leg goes to its Warning issue with a severity; the body issue of
    // equal status but severity 0 does not take it over.
    QCOMPARE(column(sensors, IssueSensorModel::LabelRole),
             (QStringList{"Support leg out", "Body raised", "Battery drain"}));
    QVERIFY(!changed.isEmpty());
    // Each announced change has to name the issue role, or a view would keep showing the former
    // issue. An empty role list, by which Qt means all roles, would not pass this check.
    for (const auto &arguments : std::as_const(changed))
        QVERIFY(arguments.at(2).value<QVector<int>>().contains(IssueSensorModel::IssueRole));
}

void ErrorGuideTest::sensorRowsFollowCurrentIssueAndLabels()
{
    IssueSensorModel sensors;
    apply(ValveLegBattery);
    const auto lowBattery = issue("lowBattery");
    QSignalSpy currentChanged{&sensors, &IssueSensorModel::currentIssueChanged};
    // With a current issue set the rows stay, but only the sensors behind that issue carry a label
    // and status. Low battery concerns the third sensor, so the first two show an empty label and
    // status 0.
    sensors.setCurrentIssue(lowBattery);
    QCOMPARE(currentChanged.count(), 1);
    QCOMPARE(column(sensors, IssueSensorModel::LabelRole), (QStringList{"", "", "Low battery"}));
    QCOMPARE(column(sensors, IssueSensorModel::StatusRole), (QStringList{"0", "0", "4"}));

    QSignalSpy changed{&sensors, &QAbstractItemModel::dataChanged};
    // The label belongs to the issue, so the sensor model has to pass the change on: one signal,
    // for the battery's row 2 and the label role only.
    lowBattery->setLabel(QStringLiteral("Battery weak"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{IssueSensorModel::LabelRole});
    QCOMPARE(sensors.index(2).data(IssueSensorModel::LabelRole).toString(), QStringLiteral("Battery weak"));
    // Later tests look for this label in the same loaded body.
    lowBattery->setLabel(QStringLiteral("Low battery"));

    // Null returns the rows to the most urgent issue of each sensor, as worked out in
    // sensorRowsFollowTheMostUrgentIssue().
    sensors.setCurrentIssue(nullptr);
    QCOMPARE(column(sensors, IssueSensorModel::LabelRole),
             (QStringList{"Valve undercurrent", "Body raised", "Battery drain"}));
}

void ErrorGuideTest::checklistListsEachTestOnce_data()
{
    // An empty issue or function text stands for none, which the test passes on as null.
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QStringList>("tests");

    // Reached through conditions of three functions in two features: each test once, first place.
    QTest::newRow("issue") << "valveFault" << "" << true
                           << QStringList{"Current on connector X?", "Leg switch closes?", "Battery above 11.5 V?"};
    // The issue alone yields nothing: the tests are found by way of the model's functions.
    QTest::newRow("issue without model") << "valveFault" << "" << false << QStringList{};
    // The condition's leg switch test is no row: only the demo states look at it.
    QTest::newRow("function") << "" << "legsIn" << true << QStringList{"Current on connector X?", "Brake holds?"};
    // The connector test is reached both ways and keeps its single first place; the brake test,
    // which the function brings in, follows the battery test.
    QTest::newRow("issue and function") << "lowBattery" << "legsIn" << true
                                        << QStringList{"Current on connector X?", "Battery above 11.5 V?", "Brake holds?"};
}

void ErrorGuideTest::checklistListsEachTestOnce()
{
    QFETCH(QString, issue);
    QFETCH(QString, function);
    QFETCH(bool, withModel);
    QFETCH(QStringList, tests);

    ManualTestModel checklist;
    if (withModel)
        checklist.setVehicleModel(vehicleModel());
    // The fetched texts hide the helper functions of the same name, so the helpers need the
    // leading colons here and in the next line.
    checklist.setVehicleFunction(function.isEmpty() ? nullptr : ::function(qPrintable(function)));
    checklist.setKnownIssue(issue.isEmpty() ? nullptr : ::issue(qPrintable(issue)));
    QCOMPARE(column(checklist, ManualTestModel::TitleRole), tests);
    QCOMPARE(checklist.testResults().size(), tests.size());
    // Role 10 is Qt's check state role, and 256 the first user role.
    const QHash<int, QByteArray> roles{{0, "title"}, {10, "checked"}, {256, "instructions"}};
    QCOMPARE(checklist.roleNames(), roles);
}

void ErrorGuideTest::checklistAnswers()
{
    ManualTestModel checklist;
    QVERIFY(!checklist.hasSuggestions());
    checklist.setVehicleModel(vehicleModel());
    checklist.setKnownIssue(issue("valveFault"));
    QVERIFY(checklist.hasSuggestions()); // tests answered no lead to their negative suggestions

    QSignalSpy results{&checklist, &ManualTestModel::testResultsChanged};
    // Only the checked role can be written. The index of row 3 is refused as well, since this
    // issue has rows 0 to 2, and neither attempt may announce new results.
    QVERIFY(!checklist.setData(checklist.index(0), true, ManualTestModel::TitleRole));
    QVERIFY(!checklist.setData(checklist.index(3), true, ManualTestModel::CheckedRole));
    QCOMPARE(results.count(), 0);
    QVERIFY(checklist.setData(checklist.index(0), true, ManualTestModel::CheckedRole));
    QCOMPARE(results.count(), 1);
    QCOMPARE(checklist.index(0).data(ManualTestModel::CheckedRole).toBool(), true);
    // The answer has to appear in the results too, as these are what the suggestions model
    // receives.
    QVERIFY(checklist.testResults().first().value<ManualTestResult>().accepted());

    // The screen sets the issue each time it is shown: the same issue starts over.
    QSignalSpy reset{&checklist, &QAbstractItemModel::modelReset};
    QSignalSpy issueChanged{&checklist, &ManualTestModel::knownIssueChanged};
    // Setting the same issue resets the rows and clears the answers, but does not announce a
    // changed issue, because the issue is the same. An early return for equal values in the setter
    // would leave the old ticks on the screen.
    checklist.setKnownIssue(issue("valveFault"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(issueChanged.count(), 0);
    QCOMPARE(column(checklist, ManualTestModel::CheckedRole), (QStringList{"false", "false", "false"}));
}

void ErrorGuideTest::suggestionsFollowAnswers()
{
    ManualTestModel checklist;
    checklist.setVehicleModel(vehicleModel());
    checklist.setKnownIssue(issue("valveFault"));

    struct Case
    {
        QList<bool> answers;
        QStringList suggestions;
    };
    // The first test answered yes leads to the valve and answered no to the harness; the second
    // answered no leads to the harness, and the third answered no to the battery. So yes, no, no
    // gives all three, while no, no, yes names the harness twice and shows it once.
    const Case cases[] = {
            {{true, false, false}, {"Check the valve", "Check the harness", "Replace the battery"}},
            // Two tests that answered no lead to the harness: one row.
            {{false, false, true}, {"Check the harness"}},
            {{true, true, true}, {"Check the valve"}},
    };
    for (const auto &test : cases) {
        // The checklist is shared by the cases, so each one writes all its rows. Writing an answer
        // that a row already has must succeed too: in the first case the last two rows are
        // unticked from the start.
        for (int row = 0; row < test.answers.size(); ++row)
            QVERIFY(checklist.setData(checklist.index(row), test.answers.at(row), ManualTestModel::CheckedRole));
        QVERIFY(checklist.hasSuggestions());

        // A new model for each case, so that ticks from the case before cannot count towards the
        // accepted ones.
        SuggestionsModel suggestions;
        suggestions.setTestResults(checklist.testResults());
        QCOMPARE(column(suggestions, SuggestionsModel::TitleRole), test.suggestions);
        QCOMPARE(suggestions.acceptedSuggestions(), 0);
        // Ticking every row counts as solved.
        for (int row = 0; row < suggestions.rowCount(); ++row)
            QVERIFY(suggestions.setData(suggestions.index(row), true, SuggestionsModel::CheckedRole));
        QCOMPARE(suggestions.acceptedSuggestions(), suggestions.rowCount());
    }

    // A result whose test is gone leads nowhere.
    SuggestionsModel suggestions;
    // ManualTestResult can hold a null test, so the model has to skip such an entry even when it
    // is marked as accepted.
    suggestions.setTestResults({QVariant::fromValue(ManualTestResult{nullptr, true})});
    QCOMPARE(suggestions.rowCount(), 0);
}

// Ticks belong to a certain list of answers: an equal list keeps them, a different one clears
// them.
void ErrorGuideTest::ticksSurviveAnEqualList()
{
    ManualTestModel checklist;
    checklist.setVehicleModel(vehicleModel());
    checklist.setKnownIssue(issue("valveFault"));
    SuggestionsModel suggestions;
    suggestions.setTestResults(answers(checklist, {true, false, false}));
    QCOMPARE(suggestions.rowCount(), 3);
    QVERIFY(suggestions.setData(suggestions.index(1), true, SuggestionsModel::CheckedRole));
    QVERIFY(!suggestions.setData(suggestions.index(1), true, SuggestionsModel::TitleRole));
    QCOMPARE(suggestions.acceptedSuggestions(), 1);

    QSignalSpy resultsChanged{&suggestions, &SuggestionsModel::testResultsChanged};
    QSignalSpy acceptedChanged{&suggestions, &SuggestionsModel::acceptedSuggestionsChanged};
    // This is a newly built list with the same tests and answers, so it has to be recognised as
    // equal by content. Otherwise each refresh of the screen would lose the user's ticks.
    suggestions.setTestResults(answers(checklist, {true, false, false}));
    QVERIFY(suggestions.setData(suggestions.index(1), true, SuggestionsModel::CheckedRole)); // ticked already
    QCOMPARE(resultsChanged.count(), 0);
    QCOMPARE(acceptedChanged.count(), 0);
    QCOMPARE(suggestions.acceptedSuggestions(), 1);

    // The second answer turns to yes, so no test leads to the harness any longer. That was the
    // ticked row, and the count falls from 1 to 0 with a single signal that carries the new value.
    suggestions.setTestResults(answers(checklist, {true, true, false}));
    QCOMPARE(resultsChanged.count(), 1);
    QCOMPARE(acceptedChanged.count(), 1);
    QCOMPARE(acceptedChanged.first().first().toInt(), 0);
    QCOMPARE(column(suggestions, SuggestionsModel::TitleRole), (QStringList{"Check the valve", "Replace the battery"}));
}

void ErrorGuideTest::checklistOffersDemoStates()
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    QVERIFY(data);
    const auto truck = data->truckForDeviceId(DemoTruckAddress);
    QVERIFY(truck);
    {
        // No client has been started yet, so the same issue that offers three states below offers
        // none here.
        ManualTestModel realUnit;
        realUnit.setVehicleModel(vehicleModel());
        realUnit.setKnownIssue(issue("valveFault"));
        QVERIFY(realUnit.demoStateList().isEmpty());
    }

    const auto client = DtsClient::get();
    QSignalSpy ready{client, &DtsClient::clientReady};
    client->startClient(truck->deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    // wait() returns true only for a signal that arrives while it is waiting, so the client has to
    // become ready by way of the event loop and not within startClient().
    QVERIFY(ready.wait(SignInTimeoutMs));
    QCOMPARE(client->simulatedTruck(), truck);

    // Opened while the demo truck is connected.
    ManualTestModel checklist;
    checklist.setVehicleModel(vehicleModel());
    checklist.setKnownIssue(issue("valveFault"));
    // The valve state shows two listed tests, its child the leg switch.
    QCOMPARE(ids(checklist.demoStateList()), (QStringList{"valve", "valve", "legs"}));

    // The issue is cleared first so that only the function contributes tests.
    checklist.setKnownIssue(nullptr);
    checklist.setVehicleFunction(function("legsIn"));
    // The leg switch of the function's condition is no row but has its demo state.
    QCOMPARE(ids(checklist.demoStateList()), (QStringList{"valve", "legs"}));

    // Gives an answer that the change of demo state has to wipe out: the truck is then in another
    // condition, and answers about the former one no longer hold.
    QVERIFY(checklist.setData(checklist.index(0), true, ManualTestModel::CheckedRole));
    QSignalSpy reset{&checklist, &QAbstractItemModel::modelReset};
    truck->setCurrentState(truck->states().first());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(checklist.index(0).data(ManualTestModel::CheckedRole).toBool(), false);

    client->stopClient();
    // The client stops asynchronously, so the list is polled until it is empty. The checklist is
    // still open and has to notice the end of the demo by itself.
    QTRY_VERIFY(checklist.demoStateList().isEmpty());
}

// The screens nest the models as the vehicle-status summary does.
void ErrorGuideTest::modelsAreQmlTypes()
{
    // Applied before the objects are created, so the nested models have to be filled from the
    // present state, without a signal to prompt them.
    apply(ValveLegBattery);
    QQmlComponent component{&m_engine};
    // IssueModel stands inside the filter without a property name, so this also checks that the
    // filter takes it as its default property. The list of others only has to be creatable from
    // QML.
    component.setData("import QtQml 2.15\n"
                      "import Valkorn.Diagnostics 1.0\n"
                      "import Valkorn.Mobile 1.0\n"
                      "QtObject {\n"
                      "    id: root\n"
                      "    property PartnerModel partners: PartnerModel {}\n"
                      "    property LimitedList cells: LimitedList {\n"
                      "        maximumRowCount: 2\n"
                      "        sourceModel: FilteredIssueModel { requiredStatus: Status.Warning; IssueModel {} }\n"
                      "    }\n"
                      "    property list<QtObject> others: [IssueSensorModel {}, ManualTestModel {}, SuggestionsModel {},\n"
                      "                          NearbyPartnerModel { partnerModel: root.partners }]\n"
                      "}\n",
                      {});
    // create() hands the object to the caller, which therefore has to delete it. It gives null
    // when a type or property is unknown, and the error text then names it.
    std::unique_ptr<QObject> root{component.create()};
    QVERIFY2(root, qPrintable(component.errorString()));
    const auto cells = root->property("cells").value<LimitedList *>();
    QVERIFY(cells);
    // Five issues are at Warning or above with these readings, and the cap of 2 keeps the first
    // two in sorted order.
    QCOMPARE(column(*cells, IssueModel::LabelRole), (QStringList{"Valve undercurrent", "Support leg out"}));
    QCOMPARE((QQmlListReference{root.get(), "others"}.count()), 4);
}

// The guide's rows read what blocks a function now from QML: lists of the model's own
// objects, which QML sees only as arrays of known types.
void ErrorGuideTest::blockingSensorsAndIssuesReachQml()
{
    // The leg is out and the body up; the valve code is set.
    apply(Readings{true, true, 24.1, {{true, 0, 467, 1}}});
    const auto legsOut = function("legsOut");
    QVERIFY(legsOut);
    // Polled, because the blocked state may settle only after the event loop has run.
    QTRY_VERIFY(legsOut->isCurrentlyBlocked());
    // property() gives an invalid value for a name that the object does not have, so a renamed
    // property is reported here by its name.
    for (const char *name : {"currentlyBlockingSensors", "currentlyBlockingIssues", "currentlyBlockingConditions"})
        QVERIFY2(legsOut->property(name).isValid(), name);
    const auto labels = [legsOut](const char *list) {
        // Evaluated in the function's own QML context with the function as scope, so the bare list
        // name resolves to its property. Calling map() works only if QML receives the list as an
        // array with readable items.
        QQmlExpression expression{qmlContext(legsOut), legsOut,
                                  QStringLiteral("%1.map(function (item) { return item.label }).join(\", \")")
                                          .arg(QLatin1String(list))};
        const auto result = expression.evaluate();
        // An error in the expression is returned as text, so the failing comparison shows its
        // cause.
        return expression.hasError() ? expression.error().toString() : result.toString();
    };
    // The raised body blocks this function by its sensor, and the valve code by its issue. The leg
    // being out is not listed as a blocking sensor.
    QCOMPARE(labels("currentlyBlockingSensors"), QStringLiteral("Body raised sensor"));
    QCOMPARE(labels("currentlyBlockingIssues"), QStringLiteral("Valve undercurrent"));
}

// The checklist's rows while the body is loaded anew under them (a language change does
// that): the tests are gone, and the rows' titles are empty texts, which QML shows as such.
void ErrorGuideTest::rowsOfAReloadedBodyStillHaveTexts()
{
    ManualTestModel model;
    model.setVehicleModel(vehicleModel());
    model.setVehicleFunction(function("legsIn"));
    // Makes sure that there are rows to lose their tests; with none, the loop below would pass
    // without checking anything.
    QVERIFY(model.rowCount() > 0);
    QVERIFY(signIn(QStringLiteral("9102"), "otherBody"));
    // The rows outlast the change of body because the checklist is not given the new model or
    // function.
    QVERIFY(model.rowCount() > 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto title = model.index(row, 0).data(ManualTestModel::TitleRole);
        // The type is checked and not the text: an invalid value would reach QML as undefined,
        // which cannot be assigned to a text property, while an empty string can.
        QCOMPARE(title.userType(), int{QMetaType::QString});
    }
}

// Provides main() with the application object, whose event loop the sign-ins and the other waits
// need. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(ErrorGuideTest)
#include "tst_errorguide.moc"
