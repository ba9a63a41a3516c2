// The guided diagnosis of a structure file: known issues on the trouble-code list and their
// sensors, blocking conditions, functions with their blocking lists, manual tests and
// instructions, features and their icons per control-unit generation.
#include "blockingcondition.h"
#include "dtclistmodel.h"
#include "dtsclient.h"
#include "feature.h"
#include "function.h"
#include "instructions.h"
#include "knownissue.h"
#include "manualtest.h"
#include "orvocontrol.h"
#include "sensor.h"
#include "sequencecontrolstep.h"
#include "suggestion.h"
#include "vehiclemodel.h"

#include "simulatedtruck.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using OrvoControl::BlockingCondition;
using OrvoControl::DtcEntry;
using OrvoControl::DtsClient;
using OrvoControl::Feature;
using OrvoControl::Function;
using OrvoControl::KnownIssue;
using OrvoControl::ManualTest;
using OrvoControl::Sensor;
using OrvoControl::VehicleModel;
using OrvoControl::Protocol::RemoteControl;
using ValkornMobile::Status;

namespace {

constexpr auto Imports = "import QtQml 2.15\nimport Valkorn.OrvoControl 1.0\nimport Valkorn.OrvoControl.Protocol 1.0\n";

// The list belongs to the client that DtsClient::get() hands out, so rows set by one test would
// still be seen by issues of the next one; init() empties it for that reason.
OrvoControl::DtcListModel *troubleCodes()
{
    return DtsClient::get()->dtcList();
}

// Finds a named object of the document (objectName), whatever its place in the tree.
template<class T>
T *named(QObject *root, const char *name)
{
    // findChild() searches descendants and leaves out the object it is called on, so the root
    // needs its own check.
    if (root->objectName() == QLatin1String(name))
        return qobject_cast<T *>(root);
    // Gives null when no descendant has both this name and type T. Callers here use the result
    // directly, so an objectName in the QML text and the name passed here must be changed
    // together.
    return root->findChild<T *>(QLatin1String(name));
}

// Compares objects by objectName, which makes a failed QCOMPARE readable. A null entry becomes the
// text "null", so it shows up as a difference in the list instead of being dereferenced.
template<class T>
QStringList names(const QList<T *> &objects)
{
    QStringList names;
    for (const auto object : objects)
        names.append(object ? object->objectName() : QStringLiteral("null"));
    return names;
}

// Converts the log so that QCOMPARE can set it against a QStringList; the order of the entries is
// kept, as that order is what the test checks.
QStringList signalNames(const QList<QByteArray> &log)
{
    QStringList names;
    for (const auto &name : log)
        names.append(QString::fromLatin1(name));
    return names;
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. They share one QML
// engine and the client behind DtsClient::get(), while documents and objects built in code belong
// to the single test that made them.
class GuidedDiagnosisTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this name and the next one: initTestCase() runs once before the first test,
    // init() before each test function and again before each row of a data-driven one.
    void initTestCase();
    void init();

    // The suffix _data ties this slot to issuePresence(): Qt Test calls it to fill the table and
    // then runs the test once per row.
    void issuePresence_data();
    void issuePresence();
    void issueOffTheListWithModuleBelowMinusOne();
    void issueStatusFromSensors();
    void explicitStatusWins();
    void defaultLabels();
    void issueSettersAndNullSensor();

    void conditionSignalOrder();
    void conditionFollowsIssueFromWarningOn();
    void conditionNullEntryRemoved();

    void functionBlockedByConditionSensor();
    void instructionsFromDescriptions();
    void explicitInstructionsStay();
    void collectedListsHoldEachObjectOnceAfterManyChanges();
    void manualTestsForIssueAndSensor();
    void functionWithoutAnythingWarns();
    void nullEntriesDoNotBreakSummaries();

    void featureSummaries();
    void defaultArrowButtons();
    void manualTestSuggestions();
    void unchangedValuesEmitNothing();
    void listEditing();

    void iconForConnectedGeneration();

private:
    // The caller owns the returned root. Objects found below it with named() are gone once the
    // pointer leaves its scope, so it has to be kept for as long as they are used.
    std::unique_ptr<QObject> create(const QByteArray &body);
    bool warned(const QString &text) const;

    QQmlEngine *m_engine = nullptr;
    // Texts of the QML warnings since the last init(), filled by the connection made in
    // initTestCase().
    QStringList m_warnings;
};

void GuidedDiagnosisTest::initTestCase()
{
    // Structure files with mistakes are loaded on purpose; their warnings must not end the run.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // The test object is the parent and deletes the engine, so the engine outlives the documents,
    // which are local to the tests.
    m_engine = new QQmlEngine{this};
    // A failure here ends initTestCase(), and Qt Test then runs none of the tests.
    QVERIFY(OrvoControl::initialize({}, m_engine));
    // description() is the bare message without file and line, so tests can look for the text
    // wherever the faulty entry stands in the document.
    connect(m_engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        for (const auto &warning : warnings)
            m_warnings.append(warning.description());
    });
}

// Gives each test and each data row the same start: no warnings, no trouble codes, no data. A
// KnownIssue with a code that is created afterwards therefore begins with its code off the list.
void GuidedDiagnosisTest::init()
{
    m_warnings.clear();
    troubleCodes()->clear();
    DtsClient::get()->dataModel()->clear();
}

// Compiles and instantiates the body in one go, so warnings raised while loading are already
// collected when this returns. Text that does not compile gives a null pointer, which callers
// check with QVERIFY before they look for objects.
std::unique_ptr<QObject> GuidedDiagnosisTest::create(const QByteArray &body)
{
    QQmlComponent component{m_engine};
    // The component is compiled from the bytes; the address is not read from disk but names the
    // document in error messages and is the base for relative addresses.
    component.setData(QByteArray{Imports} + body, QUrl{QStringLiteral("file:///test/Model.qml")});
    // create() leaves ownership with the caller, so the object may outlive the component, which
    // ends with this function.
    std::unique_ptr<QObject> object{component.create()};
    // The QVERIFY in the calling test would report just a null document; this puts the compiler's
    // reasons into the test log.
    if (!object)
        qWarning() << component.errors();
    return object;
}

// Searches for part of a message, with case respected, among the warnings collected since init().
// It does not tell how often or in which order they came.
bool GuidedDiagnosisTest::warned(const QString &text) const
{
    return std::any_of(m_warnings.cbegin(), m_warnings.cend(),
                       [&text](const QString &warning) { return warning.contains(text); });
}

void GuidedDiagnosisTest::issuePresence_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QVector<DtcEntry>>("rows");
    QTest::addColumn<bool>("present");

    // The first three values are active, module and code. The entries below vary one of these at a
    // time: active1 has module 1, inactive0 is not active, and other has code 466 where the issue
    // looks for 467.
    const DtcEntry active0{true, 0, 467, 1};
    const DtcEntry active1{true, 1, 467, 1};
    const DtcEntry inactive0{false, 0, 467, 3};
    const DtcEntry other{true, 0, 466, 1};
    // The matching row stands second, so the search must go on past a row with another code.
    QTest::newRow("active row of its module") << 0 << QVector<DtcEntry>{other, active0} << true;
    QTest::newRow("row of another module") << 0 << QVector<DtcEntry>{active1} << false;
    QTest::newRow("inactive row") << 0 << QVector<DtcEntry>{inactive0} << false;
    // An inactive row with the right code and module must not end the search, since an active one
    // may follow.
    QTest::newRow("inactive before active") << 0 << QVector<DtcEntry>{inactive0, active0} << true;
    // Module -1 accepts a row of whatever module, here module 1.
    QTest::newRow("any module") << -1 << QVector<DtcEntry>{active1} << true;
    QTest::newRow("empty list") << -1 << QVector<DtcEntry>{} << false;
}

void GuidedDiagnosisTest::issuePresence()
{
    QFETCH(int, module);
    QFETCH(QVector<DtcEntry>, rows);
    QFETCH(bool, present);

    KnownIssue issue;
    issue.setDtcError(467);
    issue.setDtcModule(module);
    // With a code set and the list empty, the status is already Good and not Unknown: the list
    // itself is the evidence.
    QCOMPARE(issue.status(), Status::Good);
    QSignalSpy presence{&issue, &KnownIssue::dtcPresentChanged};
    // The issue is not told to update; filling the list has to reach it through its own
    // connection. The spy was attached before, so it sees that very change.
    troubleCodes()->setEntries(rows);
    QCOMPARE(issue.dtcPresent(), present);
    QCOMPARE(issue.status(), present ? Status::Failing : Status::Good);
    // One signal for a real change and none when the code stays absent, even though the list
    // itself has changed.
    QCOMPARE(presence.count(), present ? 1 : 0);

    // For rows where the code was present this is the way back to Good; for the others it checks
    // that clearing the list changes nothing.
    troubleCodes()->clear();
    QVERIFY(!issue.dtcPresent());
    QCOMPARE(issue.status(), Status::Good);
}

void GuidedDiagnosisTest::issueOffTheListWithModuleBelowMinusOne()
{
    troubleCodes()->setEntries({{true, 0, 467, 1}});
    KnownIssue issue;
    issue.setDtcError(467);
    // The list was filled before the issue existed, so the setter itself has to search the current
    // rows and not wait for the next change. No module is set, and the row of module 0 counts.
    QVERIFY(issue.dtcPresent());
    troubleCodes()->clear();
    QVERIFY(!issue.dtcPresent());
    troubleCodes()->setEntries({{true, 5, 467, 1}});
    // Computed once by the setter, as for any module, then no longer following the list.
    issue.setDtcModule(-2);
    // The value -2 matches the row of module 5, as -1 would. The difference appears on the next
    // change of the list.
    QVERIFY(issue.dtcPresent());
    troubleCodes()->clear();
    // The list is empty now, but the result computed by the setter stays, and the status derived
    // from it stays Failing.
    QVERIFY(issue.dtcPresent());
    QCOMPARE(issue.status(), Status::Failing);
}

void GuidedDiagnosisTest::issueStatusFromSensors()
{
    // Four ways to a status: nothing to judge by, sensors alone, a code with a sensor, and sensors
    // that are told not to count.
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: first; objectName: "first"; label: "First"; status: Status.Inactive }
    Sensor { id: second; objectName: "second"; label: "Second" }
    KnownIssue { objectName: "empty" }
    KnownIssue { objectName: "sensorIssue"; sensors: [first, second] }
    KnownIssue { objectName: "codeIssue"; dtcError: 12; sensors: [first] }
    KnownIssue { objectName: "ignoring"; sensors: [first]; checkSensorStatus: false }
}
)");
    QVERIFY(document);
    const auto first = named<Sensor>(document.get(), "first");
    const auto sensorIssue = named<KnownIssue>(document.get(), "sensorIssue");
    const auto codeIssue = named<KnownIssue>(document.get(), "codeIssue");
    const auto ignoring = named<KnownIssue>(document.get(), "ignoring");
    // Neither a code nor a sensor gives the issue anything to judge by, hence Unknown.
    QCOMPARE(named<KnownIssue>(document.get(), "empty")->status(), Status::Unknown);
    // An Inactive sensor and one with its default status count as no problem for the issue.
    QCOMPARE(sensorIssue->status(), Status::Good);
    // Setting a code turns the sensor check off unless the document sets it, so the list alone
    // decides; without a code the check is on.
    QVERIFY(!codeIssue->checkSensorStatus());
    QVERIFY(sensorIssue->checkSensorStatus());

    // One change reaches three issues that share the sensor, but just the one with its check on
    // takes over Warning.
    first->setStatus(Status::Warning);
    QCOMPARE(sensorIssue->status(), Status::Warning);
    QCOMPARE(codeIssue->status(), Status::Good);
    QCOMPARE(ignoring->status(), Status::Good);

    QSignalSpy checks{codeIssue, &KnownIssue::checkSensorStatusChanged};
    // Switching the check on recomputes the status at once from the sensor, which is already at
    // Warning; the code itself is still off the list.
    codeIssue->setCheckSensorStatus(true);
    QCOMPARE(codeIssue->status(), Status::Warning);
    QCOMPARE(checks.count(), 1);
}

void GuidedDiagnosisTest::explicitStatusWins()
{
    Sensor sensor;
    KnownIssue issue;
    issue.setDtcError(9);
    // A status set from outside takes the place of the computed one. Code 9 appears on the list
    // below and dtcPresent() follows it, yet the status stays at Notify and does not become
    // Failing.
    issue.setStatus(Status::Notify);
    troubleCodes()->setEntries({{true, 0, 9, 1}});
    QVERIFY(issue.dtcPresent());
    QCOMPARE(issue.status(), Status::Notify);
    // The QML list property is used from C++ through its append function, which takes the property
    // itself as first argument; this is the path a document's sensors entry takes.
    auto list = issue.sensorList();
    list.append(&list, &sensor);
    sensor.setStatus(Status::Failing);
    QCOMPARE(issue.status(), Status::Notify);
}

void GuidedDiagnosisTest::defaultLabels()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: gear; label: "Gear"; longLabel: "Selected gear" }
    KnownIssue { objectName: "code"; dtcError: 7; dtcModule: 2 }
    KnownIssue { objectName: "ltp"; dtcError: 467; dtcModule: 0 }
    KnownIssue { objectName: "sensorIssue"; sensors: [gear] }
    KnownIssue { objectName: "anyModule"; dtcError: 7; sensors: [gear]; longLabel: "Own" }
}
)");
    QVERIFY(document);
    // The code is padded to four digits, so 7 becomes B0007, and module 2 is written M2. Module 0
    // has a name of its own, LTP, in the next check.
    QCOMPARE(named<KnownIssue>(document.get(), "code")->label(), QStringLiteral("Diagnostic code B0007 for M2"));
    QCOMPARE(named<KnownIssue>(document.get(), "ltp")->label(), QStringLiteral("Diagnostic code B0467 for LTP"));
    // The text made from a code fills the label alone; without a sensor there is no source for a
    // long label.
    QCOMPARE(named<KnownIssue>(document.get(), "code")->longLabel(), QString{});
    const auto sensorIssue = named<KnownIssue>(document.get(), "sensorIssue");
    // Without a code, both labels come from the first sensor.
    QCOMPARE(sensorIssue->label(), QStringLiteral("Gear"));
    QCOMPARE(sensorIssue->longLabel(), QStringLiteral("Selected gear"));
    // A code without a module names no module; the first sensor's label stands in.
    QCOMPARE(named<KnownIssue>(document.get(), "anyModule")->label(), QStringLiteral("Gear"));
    // The two labels are settled separately: the document's own long label is kept while the short
    // one is still borrowed from the sensor.
    QCOMPARE(named<KnownIssue>(document.get(), "anyModule")->longLabel(), QStringLiteral("Own"));
}

void GuidedDiagnosisTest::issueSettersAndNullSensor()
{
    const auto document = create(R"(
VehicleModelBase {
    KnownIssue { objectName: "issue"; label: "Issue"; description: "Text"; sensors: [null] }
}
)");
    QVERIFY(document);
    // A null in the document's list is reported and dropped, and the rest of the object still
    // loads.
    QVERIFY2(warned(QStringLiteral("Invalid attempt to register null sensor for KnownIssue")),
             qPrintable(m_warnings.join('\n')));
    const auto issue = named<KnownIssue>(document.get(), "issue");
    QVERIFY(issue->sensors().isEmpty());

    // Done before the spies are attached, so they count just the second call with the same value.
    issue->setDtcError(42);
    QSignalSpy errors{issue, &KnownIssue::dtcErrorChanged};
    QSignalSpy statuses{issue, &KnownIssue::statusChanged};
    QSignalSpy labels{issue, &KnownIssue::labelChanged};
    issue->setDtcError(42);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(errors.count() + statuses.count() + labels.count(), 0);
}

void GuidedDiagnosisTest::conditionSignalOrder()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: valve; objectName: "valve"; label: "Valve"; blocking: false }
    Sensor { id: empty; label: "Empty" }
    BlockingCondition { objectName: "condition"; sensors: [valve] }
    BlockingCondition { objectName: "twice"; sensors: [valve, valve] }
    BlockingCondition { objectName: "nothing" }
}
)");
    QVERIFY(document);
    const auto valve = named<Sensor>(document.get(), "valve");
    const auto condition = named<BlockingCondition>(document.get(), "condition");
    // The two lists run in parallel: entry n of values is the argument of the signal at entry n of
    // log. Both must be cleared together.
    QList<QByteArray> log;
    QList<QVariant> values;
    connect(condition, &BlockingCondition::currentlyBlockingSensorsChanged, this,
            [&](const QList<Sensor *> &sensors) { log.append("sensors"); values.append(sensors.size()); });
    connect(condition, &BlockingCondition::activeChanged, this,
            [&](bool active) { log.append("active"); values.append(active); });

    valve->setBlocking(true);
    // The list of blocking sensors is announced before the flag, so a receiver of activeChanged
    // has already been told which sensors are behind it.
    QCOMPARE(signalNames(log), (QStringList{"sensors", "active"}));
    QCOMPARE(values, (QVariantList{1, true}));
    QCOMPARE(names(condition->currentlyBlockingSensors()), QStringList{"valve"});
    // A condition keeps duplicates: with [valve, valve] the one blocking sensor is listed twice.
    // Removing duplicates happens in Function, which collects from several conditions.
    QCOMPARE(named<BlockingCondition>(document.get(), "twice")->currentlyBlockingSensors().size(), 2);
    // A condition without sensors or issues has nothing that could block, so it stays inactive.
    QVERIFY(!named<BlockingCondition>(document.get(), "nothing")->active());

    log.clear();
    values.clear();
    // On release the order is the same and not reversed: first the empty list, then the flag.
    valve->setBlocking(false);
    QCOMPARE(signalNames(log), (QStringList{"sensors", "active"}));
    QCOMPARE(values, (QVariantList{0, false}));
}

void GuidedDiagnosisTest::conditionFollowsIssueFromWarningOn()
{
    const auto document = create(R"(
VehicleModelBase {
    KnownIssue { id: issue; objectName: "issue"; label: "Issue"; description: "Text"; status: Status.Good }
    BlockingCondition { objectName: "condition"; knownIssues: [issue] }
}
)");
    QVERIFY(document);
    const auto issue = named<KnownIssue>(document.get(), "issue");
    const auto condition = named<BlockingCondition>(document.get(), "condition");
    QSignalSpy issues{condition, &BlockingCondition::currentlyBlockingIssuesChanged};
    QSignalSpy active{condition, &BlockingCondition::activeChanged};
    issue->setStatus(Status::Notify);
    // Notify lies below the limit: an issue blocks from Warning on, so neither the list nor the
    // flag moves here.
    QCOMPARE(issues.count() + active.count(), 0);
    issue->setStatus(Status::Warning);
    QCOMPARE(names(condition->currentlyBlockingIssues()), QStringList{"issue"});
    QCOMPARE(active.count(), 1);
    QVERIFY(condition->active());
}

void GuidedDiagnosisTest::conditionNullEntryRemoved()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: one; label: "One" }
    Sensor { id: two; label: "Two" }
    BlockingCondition { objectName: "condition"; sensors: [one, null, two] }
}
)");
    QVERIFY(document);
    // The message gives the position in the list as written, counted from 0, so the null between
    // one and two is sensors[1].
    QVERIFY2(warned(QStringLiteral("Removing invalid entry at sensors[1]")), qPrintable(m_warnings.join('\n')));
    // Both valid sensors remain, including the one behind the null.
    QCOMPARE(named<BlockingCondition>(document.get(), "condition")->sensors().size(), 2);
}

namespace {

// Two conditions, each with a sensor and a test, a test shared by both, one issue of the
// function's own and one of a condition.
constexpr auto TwoConditions = R"(
VehicleModelBase {
    Sensor { id: pressure; objectName: "pressure"; label: "Pressure"; blocking: false }
    Sensor { id: valve; objectName: "valve"; label: "Valve"; blocking: false }
    Sensor { id: own; objectName: "own"; label: "Own"; blocking: false }
    KnownIssue { id: early; objectName: "early"; label: "Early"; description: "x"; sensors: [pressure]; status: Status.Good }
    KnownIssue { id: late; objectName: "late"; label: "Late"; description: "x"; sensors: [own]; status: Status.Good }
    KnownIssue { id: stranger; objectName: "stranger"; label: "Stranger"; description: "x"; status: Status.Good }
    Suggestion { id: advice; title: "check valve!" }
    ManualTest { id: globalTest; objectName: "globalTest"; positiveSuggestions: [advice] }
    ManualTest { id: sharedTest; objectName: "sharedTest"; positiveSuggestions: [advice] }
    ManualTest { id: pressureTest; objectName: "pressureTest"; negativeSuggestions: [advice] }
    Feature {
        objectName: "feature"
        label: "Arm"
        Function {
            objectName: "function"
            blockingSensors: [own]
            blockingIssues: [late]
            manualTests: [globalTest]
            BlockingCondition { objectName: "a"; description: "A"; sensors: [pressure]; knownIssues: [early]; manualTests: [sharedTest, pressureTest] }
            BlockingCondition { objectName: "b"; description: "B"; sensors: [valve, pressure]; manualTests: [sharedTest] }
            BlockingCondition { objectName: "silent"; sensors: [valve] }
        }
        Function { objectName: "free"; manualTests: [globalTest] }
    }
}
)";

} // namespace

void GuidedDiagnosisTest::functionBlockedByConditionSensor()
{
    // In this document pressure is listed by conditions a and b, valve by b and silent, and own by
    // the function itself. Setting pressure to blocking therefore activates a and b but not
    // silent.
    const auto document = create(TwoConditions);
    QVERIFY(document);
    const auto function = named<Function>(document.get(), "function");
    QVERIFY(!function->isCurrentlyBlocked());
    // While no condition is active, the function offers just its own tests; those of a condition
    // join when it becomes active.
    QCOMPARE(names(function->manualTests()), QStringList{"globalTest"});
    QSignalSpy blocked{function, &Function::isCurrentlyBlockedChanged};

    named<Sensor>(document.get(), "pressure")->setBlocking(true);
    // Two conditions turn active through the same sensor, but the function's state changes once
    // and is announced once.
    QCOMPARE(blocked.count(), 1);
    QCOMPARE(blocked.at(0).at(0).toBool(), true);
    // Both conditions report pressure, and the function lists it once.
    QCOMPARE(names(function->currentlyBlockingSensors()), QStringList{"pressure"});
    QCOMPARE(names(function->currentlyBlockingConditions()), (QStringList{"a", "b"}));
    QCOMPARE(function->currentlyBlockingConditionDescriptions(), (QStringList{"A", "B"}));
    // The function's own test comes first, then those of a, then those of b. The shared test is
    // already there from a, so b adds nothing.
    QCOMPARE(names(function->manualTests()), (QStringList{"globalTest", "sharedTest", "pressureTest"}));
    QCOMPARE(function->currentlyBlockingConditionTests().size(), 3);
    // The feature's other function, free, is still usable, so the feature as a whole does not
    // count as blocked.
    QVERIFY(named<Feature>(document.get(), "feature")->isCurrentlyBlocked() == false);

    named<Sensor>(document.get(), "pressure")->setBlocking(false);
    QVERIFY(!function->isCurrentlyBlocked());
    QCOMPARE(blocked.count(), 2);
    QCOMPARE(names(function->manualTests()), QStringList{"globalTest"});
}

void GuidedDiagnosisTest::instructionsFromDescriptions()
{
    const auto document = create(TwoConditions);
    QVERIFY(document);
    const auto function = named<Function>(document.get(), "function");
    // The spy holds on to one Instructions object, so generated text has to be written into that
    // object; replacing it would go unnoticed here.
    QSignalSpy texts{function->instructions(), &OrvoControl::Instructions::textChanged};
    named<Sensor>(document.get(), "valve")->setBlocking(true);
    // The active condition without a description adds no line.
    QCOMPARE(function->instructions()->text(), QStringLiteral("B"));
    named<Sensor>(document.get(), "pressure")->setBlocking(true);
    // The lines follow the order of the conditions in the document, not the order in which they
    // became active: b came first, yet A stands on top.
    QCOMPARE(function->generatedInstructions(), QStringLiteral("A\nB"));
    QCOMPARE(function->instructions()->text(), QStringLiteral("A\nB"));
    // Two sensor changes, two text changes: \"B\" and then both lines. That pressure touches a and
    // b together causes no extra signal.
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("A\nB"));
}

void GuidedDiagnosisTest::explicitInstructionsStay()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: valve; objectName: "valve"; label: "Valve"; blocking: false }
    ManualTest { id: test; suggestions: Suggestion {} }
    Function {
        objectName: "function"
        instructions.text: "Lower the arm first."
        BlockingCondition { description: "Valve"; sensors: [valve]; manualTests: [test] }
    }
}
)");
    QVERIFY(document);
    const auto function = named<Function>(document.get(), "function");
    // Attached after loading, so the text from the document is not counted. Any later signal would
    // mean that the condition's description had replaced it.
    QSignalSpy texts{function->instructions(), &OrvoControl::Instructions::textChanged};
    named<Sensor>(document.get(), "valve")->setBlocking(true);
    QVERIFY(function->isCurrentlyBlocked());
    QCOMPARE(function->instructions()->text(), QStringLiteral("Lower the arm first."));
    QCOMPARE(texts.count(), 0);
}

void GuidedDiagnosisTest::collectedListsHoldEachObjectOnceAfterManyChanges()
{
    const auto document = create(TwoConditions);
    QVERIFY(document);
    const auto function = named<Function>(document.get(), "function");
    const auto pressure = named<Sensor>(document.get(), "pressure");
    const auto early = named<KnownIssue>(document.get(), "early");
    // The sensor changes on every pass and the issue blocks on every third, so over six passes
    // each combination of the two occurs. Repeated updates must not pile up entries in the
    // collected lists.
    for (int change = 0; change < 1000; ++change) {
        pressure->setBlocking(change % 2 == 0);
        early->setStatus(change % 3 == 0 ? Status::Warning : Status::Good);
    }
    // Sorted by index and rank, the function's own entries and its conditions', each once.
    const auto sensors = function->blockingSensors();
    // Pressure in a, valve in b and own in the function each stand at index 0 of their list, so
    // rank decides: the conditions in their order, then the function. Pressure also stands at
    // index 1 in b, which adds no second entry.
    QCOMPARE(names(sensors), (QStringList{"pressure", "valve", "own"}));
    QCOMPARE(names(function->blockingIssues()), (QStringList{"early", "late"}));
    // The last change left the issue blocking and the sensor free.
    QCOMPARE(names(function->currentlyBlockingIssues()), QStringList{"early"});
    QCOMPARE(function->currentlyBlockingSensors(), QList<Sensor *>{});
    // Condition a is still active through its issue, which keeps its two tests in the list
    // although the sensor is free.
    QCOMPARE(names(function->manualTests()), (QStringList{"globalTest", "sharedTest", "pressureTest"}));
}

void GuidedDiagnosisTest::manualTestsForIssueAndSensor()
{
    const auto document = create(TwoConditions);
    QVERIFY(document);
    // Nothing blocks in this test. The lookups below follow how the document links sensors, issues
    // and tests, not the current state.
    const auto function = named<Function>(document.get(), "function");
    // Shares the function's own sensor: the global tests.
    QCOMPARE(names(function->manualTestsForIssue(named<KnownIssue>(document.get(), "late"))),
             QStringList{"globalTest"});
    // Listed by condition a, and shares a sensor with condition b.
    QCOMPARE(names(function->manualTestsForIssue(named<KnownIssue>(document.get(), "early"))),
             (QStringList{"sharedTest", "pressureTest"}));
    // This issue has no sensors and no condition lists it, so there is no link to a test.
    QCOMPARE(function->manualTestsForIssue(named<KnownIssue>(document.get(), "stranger")), QList<ManualTest *>{});
    // Null is accepted and gives an empty list.
    QCOMPARE(function->manualTestsForIssue(nullptr), QList<ManualTest *>{});
    // Valve is listed by b, which brings the shared test, and by silent, which has none to add.
    QCOMPARE(names(function->manualTestsForSensor(named<Sensor>(document.get(), "valve"))), QStringList{"sharedTest"});
}

void GuidedDiagnosisTest::functionWithoutAnythingWarns()
{
    const auto document = create(R"(
VehicleModelBase { Function { objectName: "function" } }
)");
    QVERIFY(document);
    // The warning is raised while the document loads; the function is still created and usable.
    QVERIFY2(warned(QStringLiteral("No manual tests defined for this function")), qPrintable(m_warnings.join('\n')));
    // Having nothing that could block means free for a function. A feature without functions is
    // treated the other way round, see featureSummaries().
    QVERIFY(!named<Function>(document.get(), "function")->isCurrentlyBlocked());
}

void GuidedDiagnosisTest::nullEntriesDoNotBreakSummaries()
{
    const auto document = create(R"(
VehicleModelBase {
    Sensor { id: valve; objectName: "valve"; label: "Valve"; blocking: false }
    BlockingCondition { id: condition; sensors: [valve] }
    Function { id: lift; objectName: "function"; blockingConditions: [null, condition] }
    Feature { objectName: "feature"; label: "Arm"; functions: [null, lift] }
}
)");
    QVERIFY(document);
    QVERIFY2(warned(QStringLiteral("Invalid attempt to register null function for Feature")),
             qPrintable(m_warnings.join('\n')));
    QVERIFY2(warned(QStringLiteral("Invalid attempt to register null blocking condition for Function")),
             qPrintable(m_warnings.join('\n')));
    const auto feature = named<Feature>(document.get(), "feature");
    // The null is left out of the list itself, so summaries that walk through the functions do not
    // meet it.
    QCOMPARE(names(feature->functions()), QStringList{"function"});
    named<Sensor>(document.get(), "valve")->setBlocking(true);
    // Lift is the feature's one function, so its block is the block of the whole feature. The
    // condition behind the null entry must have been connected for this to work.
    QVERIFY(feature->isCurrentlyBlocked());
    QVERIFY(feature->powerTakeOffRequired());
}

void GuidedDiagnosisTest::featureSummaries()
{
    const auto document = create(TwoConditions);
    QVERIFY(document);
    Feature empty;
    // With no function to use, a feature counts as blocked, and its power take-off as required.
    QVERIFY(empty.isCurrentlyBlocked());
    QVERIFY(empty.powerTakeOffRequired());

    const auto feature = named<Feature>(document.get(), "feature");
    QSignalSpy blocked{feature, &Feature::isCurrentlyBlockedChanged};
    QSignalSpy powerTakeOff{feature, &Feature::powerTakeOffRequiredChanged};
    named<Sensor>(document.get(), "pressure")->setBlocking(true);
    QVERIFY(!feature->isCurrentlyBlocked());
    // The signal is sent although the feature's value stays false: a change in one function is
    // passed on. A receiver must read the value and not take the signal for a switch.
    QCOMPARE(blocked.count(), 1);
    // One function that can do without is enough to turn the feature's answer to false; it is true
    // when every function needs it.
    named<Function>(document.get(), "free")->setPowerTakeOffRequired(false);
    QVERIFY(!feature->powerTakeOffRequired());
    QCOMPARE(powerTakeOff.count(), 1);
}

void GuidedDiagnosisTest::defaultArrowButtons()
{
    const auto document = create(R"(
VehicleModelBase {
    Feature { objectName: "plain"; label: "Plain"
        Function { objectName: "p1" } Function { objectName: "p2" } Function { objectName: "p3" }
    }
    Feature { objectName: "named"; label: "Named"
        Function { objectName: "n1"; button: RemoteControl.ButtonArrowRight } Function { objectName: "n2" }
    }
}
)");
    QVERIFY(document);
    // Functions without a button get one by position: the first left, the second right, and from
    // the third on none.
    QCOMPARE(named<Function>(document.get(), "p1")->button(), RemoteControl::ButtonArrowLeft);
    QCOMPARE(named<Function>(document.get(), "p2")->button(), RemoteControl::ButtonArrowRight);
    QCOMPARE(named<Function>(document.get(), "p3")->button(), RemoteControl::ButtonNone);
    QCOMPARE(named<Function>(document.get(), "n1")->button(), RemoteControl::ButtonArrowRight);
    // The second function gets its right arrow by position, even though n1 already claims the same
    // button in the document.
    QCOMPARE(named<Function>(document.get(), "n2")->button(), RemoteControl::ButtonArrowRight);
    const auto model = qobject_cast<VehicleModel *>(document.get());
    // The features are gathered from the document's children and keep the order in which they are
    // written.
    QCOMPARE(names(model->features()), (QStringList{"plain", "named"}));
}

void GuidedDiagnosisTest::manualTestSuggestions()
{
    const auto document = create(R"(
VehicleModelBase {
    ManualTest { objectName: "placeholder"; suggestions: Suggestion { objectName: "advice" } }
    ManualTest { objectName: "bare" }
}
)");
    QVERIFY(document);
    const auto placeholder = named<ManualTest>(document.get(), "placeholder");
    // Entries given under suggestions also serve as the negative suggestions when the test names
    // none of its own.
    QCOMPARE(names(placeholder->negativeSuggestions()), QStringList{"advice"});
    // Two tests are loaded and one message is expected, the one for bare; counting shows that
    // placeholder raises none.
    QCOMPARE(std::count_if(m_warnings.cbegin(), m_warnings.cend(),
                           [](const QString &w) { return w.contains(QLatin1String("No suggestions defined")); }),
             1);
    QCOMPARE(placeholder->instructions()->text(), QString{});
    const auto model = qobject_cast<VehicleModel *>(document.get());
    // The model finds its manual tests by objectName, so those names act as keys.
    QVERIFY(model->manualTests()->contains(QStringLiteral("placeholder")));
}

void GuidedDiagnosisTest::unchangedValuesEmitNothing()
{
    Feature feature;
    // In each block below, the value is set once before the spy is attached, so just the repeated
    // call is counted.
    feature.setSideViewArea(QRectF{1, 2, 3, 4});
    QSignalSpy area{&feature, &Feature::sideViewAreaChanged};
    feature.setSideViewArea(QRectF{1, 2, 3, 4});
    QCOMPARE(area.count(), 0);

    Feature left;
    Feature right;
    feature.setRelatedYFeatures({&left, &right});
    QSignalSpy related{&feature, &Feature::relatedYFeaturesChanged};
    feature.setRelatedYFeatures({&left, &right});
    QCOMPARE(related.count(), 0);
    // Order is part of the value: the same two features the other way round count as a change.
    feature.setRelatedYFeatures({&right, &left});
    QCOMPARE(related.count(), 1);

    OrvoControl::SequenceControlStep step;
    QSignalSpy mandatory{&step, &OrvoControl::SequenceControlStep::isMandatoryChanged};
    // A new step is not mandatory, so setting false repeats the default.
    step.setMandatory(false);
    QCOMPARE(mandatory.count(), 0);

    OrvoControl::Suggestion suggestion;
    suggestion.setTitle(QStringLiteral("check harness!"));
    QSignalSpy titles{&suggestion, &OrvoControl::Suggestion::titleChanged};
    suggestion.setTitle(QStringLiteral("check harness!"));
    QCOMPARE(titles.count(), 0);

    BlockingCondition condition;
    condition.setDescription(QStringLiteral("Undercurrent on valve detected"));
    QSignalSpy descriptions{&condition, &BlockingCondition::descriptionChanged};
    condition.setDescription(QStringLiteral("Undercurrent on valve detected"));
    QCOMPARE(descriptions.count(), 0);
}

// Editing for code: refused items leave the lists as they were and announce nothing.
void GuidedDiagnosisTest::listEditing()
{
    Feature feature;
    Function first;
    Function second;
    Function third;
    QSignalSpy functions{&feature, &Feature::functionsChanged};
    feature.insert(&first, nullptr);
    // The second argument is the item to insert behind. Second goes after first, then third also
    // goes directly after first and pushes second back, giving first, third, second.
    feature.insert(&second, &first);
    feature.insert(&third, &first);
    QCOMPARE(feature.functions(), (QList<Function *>{&first, &third, &second}));
    // Exchanges the two positions and leaves third between them where it was.
    QVERIFY(feature.swap(&first, &second));
    QCOMPARE(feature.functions(), (QList<Function *>{&second, &third, &first}));
    // Three inserts and one swap, each announced once.
    QCOMPARE(functions.count(), 4);
    // An item cannot be swapped with itself or with null; both calls return false and, like the
    // null insert and remove after them, leave the count at 4.
    QVERIFY(!feature.swap(&first, &first));
    QVERIFY(!feature.swap(&first, nullptr));
    feature.insert(nullptr, &first);
    feature.remove(nullptr);
    QCOMPARE(functions.count(), 4);
    feature.remove(&third);
    QCOMPARE(feature.functions(), (QList<Function *>{&second, &first}));
    // Neither connected nor given buttons.
    QCOMPARE(first.button(), RemoteControl::ButtonNone);

    Sensor sensor;
    QSignalSpy sensors{&first, &Function::blockingSensorsChanged};
    // The same calls edit the sensors of a function; the type of the argument selects the list.
    first.insert(&sensor, nullptr);
    QCOMPARE(first.blockingSensors(), QList<Sensor *>{&sensor});
    first.remove(&sensor);
    QCOMPARE(first.blockingSensors(), QList<Sensor *>{});
    // One signal for the insert and one for the remove.
    QCOMPARE(sensors.count(), 2);

    VehicleModel model;
    Feature legs;
    model.insert(&legs, nullptr);
    QVERIFY(!model.swap(&legs, &legs));
    QCOMPARE(model.features(), QList<Feature *>{&legs});
}

// The generation comes from the client: a mocked Orvo3 unit, then none.
void GuidedDiagnosisTest::iconForConnectedGeneration()
{
    Feature feature;
    feature.setIconSource(QUrl{QStringLiteral("qrc:/any.svg")});
    feature.setIconSourceOrvo3(QUrl{QStringLiteral("qrc:/orvo3.svg")});
    Function function;
    function.setIconSource(QUrl{QStringLiteral("qrc:/any.svg")});
    function.setIconSourceOrvo2(QUrl{QStringLiteral("qrc:/orvo2.svg")});
    Function bare;
    // No unit is connected yet, so the icon for any generation is used even though an Orvo3 one is
    // set.
    QCOMPARE(feature.iconSource(), QUrl{QStringLiteral("qrc:/any.svg")});
    QCOMPARE(bare.iconSource(), QUrl{});

    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0b:22:09"));
    truck.setControllerType(ValkornDevices::DeviceInfo::Orvo3ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::SkipHandler);
    const auto client = DtsClient::get();
    // The spies are attached before the client starts, so they record the step from no generation
    // to Orvo3.
    QSignalSpy featureIcons{&feature, &Feature::iconSourceChanged};
    QSignalSpy functionIcons{&function, &Function::iconSourceChanged};
    QSignalSpy ready{client, &DtsClient::clientReady};
    client->startClient(truck.deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    // The connection is made while the event loop runs. This keeps it running until the protocol
    // is known, for up to 20 seconds, and only then can the icons be compared.
    QTRY_COMPARE_WITH_TIMEOUT(client->diagnosticsProtocol(), OrvoControl::Protocol::DiagnosticsProtocol::Orvo3, 20000);
    QCOMPARE(feature.iconSource(), QUrl{QStringLiteral("qrc:/orvo3.svg")});
    QCOMPARE(featureIcons.count(), 1);
    // The signal carries the newly chosen icon, the same that iconSource() returns.
    QCOMPARE(featureIcons.at(0).at(0).toUrl(), QUrl{QStringLiteral("qrc:/orvo3.svg")});
    // An Orvo3 unit and no Orvo3 icon: the icon for any generation, announced all the same.
    QCOMPARE(function.iconSource(), QUrl{QStringLiteral("qrc:/any.svg")});
    QCOMPARE(functionIcons.count(), 1);

    QSignalSpy state{client, &DtsClient::stateChanged};
    client->stopClient();
    // Stopping also completes in the event loop. Waiting for it keeps truck, a local object, alive
    // until the client is back in its initial state.
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), DtsClient::StateInitial, 20000);
}

// Supplies main() with the application object that the event loop needs. The include below brings
// in the meta-object code for the class; it is needed because the class is declared in a source
// file, and it has to come after that declaration.
QTEST_MAIN(GuidedDiagnosisTest)
#include "tst_guideddiagnosis.moc"
