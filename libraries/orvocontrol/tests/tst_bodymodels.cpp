// The body structure files of the built-in configurations as the provider service hands them
// out: each loads on the generations it is written for without a QML warning, holds the
// features, conditions, tests and issues of its body, and reads the entries of the connected
// generation.
#include "abstractwebservicerequest.h"
#include "blockingcondition.h"
#include "bodytype.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "dtsclient.h"
#include "feature.h"
#include "function.h"
#include "knownissue.h"
#include "manualtest.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "remotecontrolorvo3.h"
#include "instructions.h"
#include "numberparameter.h"
#include "orvocontrol.h"
#include "parametergroup.h"
#include "remotecontrol.h"
#include "sensorgroup.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "sensorentry.h"
#include "sourcetexts.h"
#include "staticparametermodel.h"
#include "suggestion.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "demoservice.h"
#include "simulatedtruck.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>

using OrvoControl::DtsClient;
using OrvoControl::Function;
using OrvoControl::KnownIssue;
using OrvoControl::RawDataEntry;
using OrvoControl::Sensor;
using OrvoControl::VehicleConfigurationProviderService;
using OrvoControl::VehicleModel;
using OrvoControl::Protocol::EntryId;
using ValkornDevices::DeviceInfo;

namespace {

// Messages that recordMessage picked out as coming from QML or script code. Tests read the list at
// their end and demand that it be empty; cleanup() empties it, so a warning counts against the
// test row that raised it and not against a later one.
QStringList s_qmlWarnings;
// The handler that was installed before recordMessage. initTestCase() stores it from the return
// value of qInstallMessageHandler, and recordMessage calls it without a null check, so this must
// be set before messages are expected.
QtMessageHandler s_defaultHandler = nullptr;

// Sorts out the messages that a failing structure file would cause and passes the message on in
// either case. Forwarding matters because the test framework prints through the previous handler;
// without it the log would lose warnings from the C++ side as well.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The QML engine writes a location as file name, colon, line, so the colon after the extension
    // separates a located message from one that merely mentions a file. A text such as
    // "Tipper.qml:12: ..." matches, while "cannot find Tipper.qml" does not.
    const bool fromQml = message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:"));
    // Debug and info output from QML is let through uncounted: a structure file may log, but a
    // warning or anything graver makes the tests that look at the list fail.
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        s_qmlWarnings << message;
    s_defaultHandler(type, context, message);
}

// The two control unit generations a test can ask for. connectTruck() turns the value into both a
// controller type for the simulated truck and the protocol it then waits for.
enum class Generation { Orvo2, Orvo3 };

} // namespace

// Needed so that the enum can be a column of test data and be fetched with QFETCH. The macro
// specialises a template and has to stand at global scope, which is why the unnamed namespace is
// closed above it and opened again below.
Q_DECLARE_METATYPE(Generation)

namespace {

// Builds the address of a structure file inside the program's resources: "Tipper.qml" becomes
// "qrc:/config/structures/Tipper.qml". The tests therefore name files by their bare name.
QString structureUrl(const QString &file)
{
    return QStringLiteral("qrc:/config/structures/") + file;
}

// What a loaded model holds, as plain numbers. knownIssues includes the issues of the generic
// model, so a test that wants the body's own number subtracts m_genericIssues first.
struct Counts
{
    int features = 0;
    int functions = 0;
    int conditions = 0;
    int manualTests = 0;
    int suggestions = 0;
    int knownIssues = 0;
};

// Counts the objects of a type that sit directly under the given one. Objects nested more deeply,
// for instance inside a feature, are left out, which keeps the count to what the model itself
// declares.
template<class T>
int directChildren(const QObject *object)
{
    return object->findChildren<T *>(QString{}, Qt::FindDirectChildrenOnly).size();
}

// Walks features, their functions and the functions' blocking conditions, and counts at each
// level. A condition belongs to a function, so the total is summed over the functions and is not a
// count of distinct objects.
Counts countsOf(const VehicleModel *model)
{
    Counts counts;
    // featureList() is not a const method, hence the cast; nothing is changed through it. The
    // returned list property works through function pointers that take the list itself as their
    // first argument, which explains the odd count(&features) form used here and in the other
    // walks.
    auto features = const_cast<VehicleModel *>(model)->featureList();
    counts.features = features.count(&features);
    for (int i = 0; i < counts.features; ++i) {
        for (const auto function : features.at(&features, i)->functions()) {
            ++counts.functions;
            counts.conditions += function->blockingConditions().size();
        }
    }
    counts.manualTests = directChildren<OrvoControl::ManualTest>(model);
    // A test's own untitled suggestion belongs to the test object.
    counts.suggestions = model->findChildren<OrvoControl::Suggestion *>().size();
    // Issues are counted as direct children, in the same way as for the generic model in
    // initTestCase(). The two numbers can be subtracted only as long as both are taken by the same
    // rule.
    counts.knownIssues = directChildren<KnownIssue>(model);
    return counts;
}

// Finds a function by its shown title and gives the first match in feature order, or null when no
// title fits. The comparison is with the source text, so it depends on showSourceTexts() having
// removed the translators at the start.
Function *functionTitled(const VehicleModel *model, const QString &title)
{
    auto features = const_cast<VehicleModel *>(model)->featureList();
    for (int i = 0; i < features.count(&features); ++i) {
        for (const auto function : features.at(&features, i)->functions()) {
            if (function->title() == title)
                return function;
        }
    }
    return nullptr;
}

// The keys of the sensors and issues a function's conditions watch, in their order.
struct ConditionKeys
{
    // Gathered condition by condition without removing repeats: a sensor watched by two conditions
    // appears twice, and the size of the list is then larger than the number of different sensors.
    QStringList sensors;
    QStringList issues;
};

// Flattens the conditions of one function into two lists of object ids. The order of the
// conditions is kept, so a comparison with a fixed list also checks the order in which the
// structure file declares them.
ConditionKeys conditionKeys(const VehicleModel *model, const Function *function)
{
    ConditionKeys keys;
    for (const auto condition : function->blockingConditions()) {
        for (const auto sensor : condition->sensors())
            keys.sensors << model->objectId(sensor);
        for (const auto issue : condition->knownIssues())
            keys.issues << model->objectId(issue);
    }
    return keys;
}

// Looks a sensor up by its key in the model's "sensors" property map. An unknown key gives an
// empty variant and so a null pointer, which callers check before they use the result where a
// missing key is possible. The model itself must offer that map, since the pointer to it is used
// directly.
Sensor *sensorNamed(const VehicleModel *model, const QString &key)
{
    return qvariant_cast<Sensor *>(model->property("sensors").value<QQmlPropertyMap *>()->value(key));
}


// Gives the name of an enum value through Qt's meta-object data. A number without a name yields an
// empty string instead of a failure, so in a dump such an entry shows up as a difference from the
// table.
template<class Enum>
QString enumKey(Enum value)
{
    const auto key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? QString::fromLatin1(key) : QString{};
}

// The two keys the structure files name; the key type carries no names of its own.
QString buttonName(int button)
{
    using OrvoControl::Protocol::RemoteControl;
    if (button == RemoteControl::ButtonArrowLeft)
        return QStringLiteral("ButtonArrowLeft");
    if (button == RemoteControl::ButtonArrowRight)
        return QStringLiteral("ButtonArrowRight");
    // Zero means that no key is set and gives an empty text. Any other key is written in
    // hexadecimal, so a button value of 26 appears in the dump as "1a" and can still be told apart
    // from a missing one.
    return button ? QString::number(button, 16) : QString{};
}

// Reduces an icon address to its file name, so that the tables and tests do not depend on the
// folder the icons lie in. An empty address stays an empty string.
QString iconName(const QUrl &url)
{
    return url.isEmpty() ? QString{} : url.fileName();
}

// Turns a list of model objects into their ids, in list order. The dumps refer to sensors, issues,
// tests and suggestions this way, so a wrong link between two objects shows as a wrong id.
template<class T>
QJsonArray ids(const VehicleModel *model, const QList<T *> &objects)
{
    QJsonArray list;
    for (const auto object : objects)
        list.append(model->objectId(object));
    return list;
}

// Writes the features in list order with their functions and conditions nested inside. Since
// firstDifference() compares arrays place by place, moving a feature or a condition in a structure
// file is reported just as a changed text is.
QJsonArray dumpFeatures(VehicleModel *model)
{
    QJsonArray features;
    auto list = model->featureList();
    for (int i = 0; i < list.count(&list); ++i) {
        const auto feature = list.at(&list, i);
        QJsonArray functions;
        for (const auto function : feature->functions()) {
            QJsonArray conditions;
            for (const auto condition : function->blockingConditions()) {
                conditions.append(QJsonObject{{QStringLiteral("description"), condition->description()},
                                              {QStringLiteral("sensors"), ids(model, condition->sensors())},
                                              {QStringLiteral("issues"), ids(model, condition->knownIssues())},
                                              {QStringLiteral("tests"), ids(model, condition->manualTests())}});
            }
            // The button is read as a dynamic property. A function that has no such property gives
            // an empty variant, which converts to 0 and is written as an empty name by
            // buttonName().
            const auto button = function->property("button").toInt();
            functions.append(QJsonObject{
                    {QStringLiteral("title"), function->title()},
                    {QStringLiteral("button"), buttonName(button)},
                    {QStringLiteral("icon"), iconName(function->property("iconSource").toUrl())},
                    {QStringLiteral("conditions"), conditions}});
        }
        // Zero stands for a feature without an auxiliary function. It is turned into an empty
        // string here and not passed to enumKey(), so the dump does not depend on whether the enum
        // has a name for 0.
        const auto auxiliary = feature->property("auxiliaryFunction").toInt();
        features.append(QJsonObject{
                {QStringLiteral("id"), model->objectId(feature)},
                {QStringLiteral("label"), feature->label()},
                {QStringLiteral("icon"), iconName(feature->property("iconSource").toUrl())},
                {QStringLiteral("auxiliaryFunction"),
                 auxiliary ? enumKey(OrvoControl::Protocol::RemoteControl::AuxiliaryFunction(auxiliary)) : QString{}},
                {QStringLiteral("categories"), feature->property("categories").toInt()},
                {QStringLiteral("functions"), functions}});
    }
    return features;
}

// The body's own groups: the core's power-supply group that leads the list is left out.
QJsonArray dumpSensorGroups(VehicleModel *model)
{
    QJsonArray groups;
    auto list = model->sensorReadings();
    for (int i = 0; i < list.count(&list); ++i) {
        const auto group = list.at(&list, i);
        // A type defined in QML gets a generated suffix on its class name at run time, so the test
        // is for the beginning of the name and not for the whole of it.
        if (QLatin1String(group->metaObject()->className()).startsWith(QLatin1String("PowerSupplySensors")))
            continue;
        // The rows are collected in a list first because they have to be sorted before they go
        // into the JSON array.
        QList<QJsonObject> rows;
        for (const auto sensor : group->sensors()) {
            rows.append(QJsonObject{{QStringLiteral("id"), model->objectId(sensor)},
                                       {QStringLiteral("label"), sensor->label()},
                                       {QStringLiteral("entry"), enumKey(sensor->entryId())},
                                       {QStringLiteral("available"), sensor->available()}});
        }
        // The groups sort their sensors by key for the screens; the tables list them by input.
        std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            // Rows are ordered by entry name, then label, then id. The names compare as text, so
            // "Sensor10" comes before "Sensor9", and a table has to list its rows in that order.
            // The id as last part settles rows that share an input and a label; std::sort alone
            // would leave their order open.
            const auto key = [](const QJsonObject &row) {
                return std::tuple{row.value(QStringLiteral("entry")).toString(), row.value(QStringLiteral("label")).toString(),
                                  row.value(QStringLiteral("id")).toString()};
            };
            return key(a) < key(b);
        });
        QJsonArray sensors;
        for (const auto &row : rows)
            sensors.append(row);
        groups.append(QJsonObject{{QStringLiteral("name"), group->name()}, {QStringLiteral("sensors"), sensors}});
    }
    return groups;
}

// Writes the manual tests declared directly in the model, with the ids of the suggestions offered
// after a positive and after a negative result. Links are given as ids, while the suggestions' own
// titles are in dumpSuggestions().
QJsonArray dumpManualTests(VehicleModel *model)
{
    QJsonArray tests;
    for (const auto test : model->findChildren<OrvoControl::ManualTest *>(QString{}, Qt::FindDirectChildrenOnly)) {
        tests.append(QJsonObject{{QStringLiteral("id"), model->objectId(test)},
                                 {QStringLiteral("title"), test->title()},
                                 {QStringLiteral("instructions"), test->instructions()->text()},
                                 {QStringLiteral("positive"), ids(model, test->positiveSuggestions())},
                                 {QStringLiteral("negative"), ids(model, test->negativeSuggestions())}});
    }
    return tests;
}

// Searches the whole object tree and not just the direct children, the same rule as countsOf()
// uses for suggestions. The list therefore also holds those that are nested inside other objects.
QJsonArray dumpSuggestions(VehicleModel *model)
{
    QJsonArray suggestions;
    for (const auto suggestion : model->findChildren<OrvoControl::Suggestion *>())
        suggestions.append(QJsonObject{{QStringLiteral("id"), model->objectId(suggestion)}, {QStringLiteral("title"), suggestion->title()}});
    return suggestions;
}

// The issues the body adds to those of the generic model.
QJsonArray dumpKnownIssues(VehicleModel *model, int genericIssues)
{
    QJsonArray issues;
    const auto all = model->findChildren<KnownIssue *>(QString{}, Qt::FindDirectChildrenOnly);
    // Children are listed in the order they were added, and the generic model's issues are taken
    // to come first, so skipping that many leaves the body's own. With 48 issues declared by the
    // SKX 12/16 body, the loop runs from genericIssues up to genericIssues + 47.
    for (int i = genericIssues; i < all.size(); ++i) {
        const auto issue = all.at(i);
        issues.append(QJsonObject{{QStringLiteral("id"), model->objectId(issue)},
                                  {QStringLiteral("code"), issue->dtcError()},
                                  {QStringLiteral("severity"), issue->severity()},
                                  {QStringLiteral("label"), issue->label()},
                                  {QStringLiteral("description"), issue->description()},
                                  {QStringLiteral("sensors"), ids(model, issue->sensors())}});
    }
    return issues;
}

// The body's own parameter group, declared after the core's general and engine options (the
// groups made from an Orvo3 unit's parameter definitions follow it). Limits are shown values.
QJsonObject dumpParameters(VehicleModel *model)
{
    const auto groups = model->findChildren<OrvoControl::ParameterGroup *>(QString{}, Qt::FindDirectChildrenOnly);
    // With fewer than three groups there is none at index 2, and an empty object is returned. In
    // the comparison a table that describes a group then reports its first key as missing.
    if (groups.size() < 3)
        return {};
    const auto group = groups.at(2);
    QJsonArray parameters;
    for (const auto parameter : group->parameters()) {
        // Null for parameters that are no numbers, such as a choice or a switch. Their limits,
        // offset and scale are written as 0 and their unit as empty, so the keys of a row are the
        // same for both kinds.
        const auto number = qobject_cast<OrvoControl::NumberParameter *>(parameter);
        parameters.append(QJsonObject{
                {QStringLiteral("title"), parameter->title()},
                {QStringLiteral("reading"), enumKey(EntryId::Value(parameter->readingId()))},
                {QStringLiteral("writing"), enumKey(EntryId::Value(parameter->writingId()))},
                {QStringLiteral("minimum"), number ? number->minimumValue() : 0},
                {QStringLiteral("maximum"), number ? number->maximumValue() : 0},
                {QStringLiteral("offset"), number ? number->offsetValue() : 0},
                {QStringLiteral("scale"), number ? number->outerScaleValue() : 0},
                {QStringLiteral("unit"), number ? number->unit() : QString{}},
                {QStringLiteral("roles"), parameter->requiredRoles()}});
    }
    return {{QStringLiteral("id"), model->objectId(group)}, {QStringLiteral("title"), group->title()},
            {QStringLiteral("parameters"), parameters}};
}

// Joins the six partial dumps into the shape of the expected tables. The key names must match
// those in the table files exactly, because firstDifference() reports a key that is missing on
// either side.
QJsonObject dump(VehicleModel *model, int genericIssues)
{
    return {{QStringLiteral("features"), dumpFeatures(model)},
            {QStringLiteral("sensorGroups"), dumpSensorGroups(model)},
            {QStringLiteral("manualTests"), dumpManualTests(model)},
            {QStringLiteral("suggestions"), dumpSuggestions(model)},
            {QStringLiteral("knownIssues"), dumpKnownIssues(model, genericIssues)},
            {QStringLiteral("parameterGroup"), dumpParameters(model)}};
}

// The first place where two dumps differ, as a path and both values.
QString firstDifference(const QJsonValue &actual, const QJsonValue &expected, const QString &path)
{
    // Types are compared before contents, so null against an empty string, or a number against a
    // text, ends here and the later branches can convert both sides in the same way.
    if (actual.type() != expected.type())
        return path + QStringLiteral(": type differs");
    if (actual.isObject()) {
        const auto a = actual.toObject();
        const auto e = expected.toObject();
        // Expected keys are checked first and keys found only in the actual object afterwards. The
        // call recurses with the key added to the path, giving results like
        // "model.features[2].label", and the first difference found ends the search.
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (!a.contains(it.key()))
                return path + QLatin1Char('.') + it.key() + QStringLiteral(": missing");
            if (auto difference = firstDifference(a.value(it.key()), it.value(), path + QLatin1Char('.') + it.key()); !difference.isEmpty())
                return difference;
        }
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!e.contains(it.key()))
                return path + QLatin1Char('.') + it.key() + QStringLiteral(": not expected");
        }
        return {};
    }
    if (actual.isArray()) {
        const auto a = actual.toArray();
        const auto e = expected.toArray();
        // The common part is compared before the lengths. If an entry was dropped from the middle
        // of a list, the message then names the place where the lists part ways; a bare difference
        // in length is reported only when the shorter list matches the start of the longer one.
        for (int i = 0; i < std::min(a.size(), e.size()); ++i) {
            if (auto difference = firstDifference(a.at(i), e.at(i), QStringLiteral("%1[%2]").arg(path).arg(i)); !difference.isEmpty())
                return difference;
        }
        if (a.size() != e.size())
            return QStringLiteral("%1: %2 entries, expected %3").arg(path).arg(a.size()).arg(e.size());
        return {};
    }
    // An empty result means that both sides are equal, here and in the branches above; callers
    // test it with isEmpty().
    if (actual == expected)
        return {};
    // A JSON document can be built from an array or an object, so a plain value is wrapped in a
    // one-element array and is printed as [3] or ["off"]. The three arguments are filled in by a
    // single arg() call, so a percent sign followed by a digit inside a value is not taken for
    // another placeholder.
    return QStringLiteral("%1: %2, expected %3")
            .arg(path, QString::fromUtf8(QJsonDocument{QJsonArray{actual}}.toJson(QJsonDocument::Compact)),
                 QString::fromUtf8(QJsonDocument{QJsonArray{expected}}.toJson(QJsonDocument::Compact)));
}

} // namespace

// Tests that share one QML engine, one provider service and the process-wide DtsClient. A typical
// test connects a simulated truck, feeds readings into the client's data model, loads a structure
// file and looks at sensors, functions and issues. State in the client outlives a test body, so
// cleanup() stops it after each row. A slot ending in _data fills the table for the slot of the
// same name without that ending.
class BodyModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void loadsWithItsContent_data();
    void loadsWithItsContent();
    void entriesFollowTheGeneration();
    void mainArmConditions();
    void outerHookBlocksOnLowCurrent();
    void pressureFromCounts();
    void demoExampleBodiesAreKnown();
    void knownIssueOfLockSwitch_data();
    void knownIssueOfLockSwitch();
    void tipperLoadsForEachBody_data();
    void tipperLoadsForEachBody();
    void rearTipperLayout_data();
    void rearTipperLayout();
    void underrideGuardOfFrenchTipper();
    void underrideGuardEndSwitches();
    void underrideGuardWithoutCalibration();
    void zntValidationReadings();
    void sequenceControlFollowsTippingDirection();
    void asphaltTipperLoads_data();
    void asphaltTipperLoads();
    void municipalValves();
    void matchesItsTables_data();
    void matchesItsTables();
    void emergencyStopOfSkx710_data();
    void emergencyStopOfSkx710();
    void bothJacksOfSkx710();
    void placeholderIssueOfSkx710();
    void rollOffTipperFaceliftLoads_data();
    void rollOffTipperFaceliftLoads();
    void underrideGuardOfRollOffTipper_data();
    void underrideGuardOfRollOffTipper();
    void fastLoweringIssueByCanModule_data();
    void fastLoweringIssueByCanModule();
    void mainArmStagesRatedByTheirRange();
    void workCycleOfRollOffTipper();

    void rollOffTipperLoads_data();
    void rollOffTipperLoads();
    void rollOffTipperSharesPowerPorts();
    void placesLieOnTheirDrawings_data();
    void placesLieOnTheirDrawings();
    void demoTruckValuesLieInsideTheirRows_data();
    void demoTruckValuesLieInsideTheirRows();
    void engineSpeedsInTheDefinitionsUnit();

private:
    std::unique_ptr<VehicleModel> load(const QString &file);
    std::unique_ptr<VehicleModel> loadConnected(const QString &file, Generation generation);
    // The structure is a skip handler unless a test asks for another. A structure file loaded
    // afterwards need not fit it: most tests connect with the default and then load a tipper or
    // roll-off body by name.
    bool connectTruck(Generation generation, int structure = ValkornDevices::DeviceInfo::SkipHandlerSKX1216);
    static void feed(EntryId::Value id, const QVariant &value);

    // Given to OrvoControl::initialize() and used for the whole run. The test object is its
    // parent, so it is destroyed with it, after the models that the tests hold in local unique
    // pointers.
    QQmlEngine *m_engine = nullptr;
    VehicleConfigurationProviderService *m_providers = nullptr;
    // Number of issues the generic model declares on its own, measured once in initTestCase(). It
    // is used both to subtract from counts and as the start index in dumpKnownIssues().
    int m_genericIssues = 0;
};

// Prepares what the tests share. If a QVERIFY fails here the framework skips the test functions,
// so they may rely on m_providers and m_genericIssues being set.
void BodyModelsTest::initTestCase()
{
    // Taken out before any model is loaded, because the tests compare titles, labels and
    // descriptions with the English source texts.
    showSourceTexts();
    // Installed before initialisation and before the first load, so that QML warnings from there
    // on are seen. The returned handler is kept because recordMessage forwards to it.
    s_defaultHandler = qInstallMessageHandler(recordMessage);
    // Nothing answers there: the configuration update fails at once and the built-in
    // provider serves.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:1/")});
    m_engine = new QQmlEngine{this};
    QVERIFY(OrvoControl::initialize({}, m_engine));
    m_providers = VehicleConfigurationProviderService::get();
    QVERIFY(m_providers);
    // Loaded through the same path as the bodies, so that the number of generic issues follows the
    // file and needs no change here when an issue is added to it.
    const auto generic = load(QStringLiteral("GenericVehicleModel.qml"));
    QVERIFY(generic);
    m_genericIssues = directChildren<KnownIssue>(generic.get());
}

// Runs after each test function and after each row of its data, also when the row failed. The
// models held by the test are already destroyed by then, so warnings raised while they were torn
// down are cleared here too.
void BodyModelsTest::cleanup()
{
    const auto client = DtsClient::get();
    if (client->state() != DtsClient::StateInitial) {
        // Stopping takes time, so the state is waited for. A test that connects its own truck can
        // then begin with a client in its initial state, whatever the previous row left connected.
        client->stopClient();
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), DtsClient::StateInitial, 20000);
    }
    s_qmlWarnings.clear();
}

// Turns the provider's callback into a direct result by running the event loop until the callback
// came, for at most 10 seconds. The caller owns the model. On a timeout or when the provider hands
// over null the result is empty, so each caller checks it before use.
std::unique_ptr<VehicleModel> BodyModelsTest::load(const QString &file)
{
    VehicleModel *loaded = nullptr;
    // Kept apart from the pointer so that an answer without a model ends the wait at once, instead
    // of looking like no answer until the time runs out.
    bool called = false;
    m_providers->loadVehicleModel(QUrl{structureUrl(file)}, [&](VehicleModel *model) {
        loaded = model;
        called = true;
    });
    if (!QTest::qWaitFor([&called] { return called; }, 10000))
        qWarning("The model of %s did not arrive", qPrintable(file));
    return std::unique_ptr<VehicleModel>{loaded};
}

// A demo truck of the wanted generation: the client reports its protocol, which the models'
// generation switches follow.
bool BodyModelsTest::connectTruck(Generation generation, int structure)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0b:22:31"));
    truck.setControllerType(generation == Generation::Orvo3 ? DeviceInfo::Orvo3ControlUnit : DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::StructureId(structure));
    const auto client = DtsClient::get();
    QSignalSpy ready{client, &DtsClient::clientReady};
    client->startClient(truck.deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    if (!ready.wait(20000))
        return false;
    // The protocol is known from the unit's answers to a query cycle.
    const auto wanted = generation == Generation::Orvo3 ? OrvoControl::Protocol::DiagnosticsProtocol::Orvo3
                                                        : OrvoControl::Protocol::DiagnosticsProtocol::Orvo2;
    // Up to three query cycles are tried, each with 20 seconds to finish, and none if the protocol
    // is already the wanted one. A cycle that does not end gives up early; three finished cycles
    // with another protocol make the final comparison false.
    for (int cycle = 0; cycle < 3 && client->diagnosticsProtocol() != wanted; ++cycle) {
        QSignalSpy done{client, &DtsClient::queryAllDone};
        client->queryAllData();
        if (!done.wait(20000))
            return false;
    }
    return client->diagnosticsProtocol() == wanted;
}

// The model of a file with a demo truck of that generation connected; none when the truck fails.
std::unique_ptr<VehicleModel> BodyModelsTest::loadConnected(const QString &file, Generation generation)
{
    if (!connectTruck(generation)) {
        qWarning("The demo truck did not connect");
        return {};
    }
    return load(file);
}

// Expected contents per file and generation. The last column counts only the body's own issues,
// without those of the generic model. The numbers for one file are the same on both generations:
// the generation changes which entries are read, not which objects exist.
void BodyModelsTest::loadsWithItsContent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<int>("functions");
    QTest::addColumn<int>("conditions");
    QTest::addColumn<int>("manualTests");
    QTest::addColumn<int>("knownIssues");

    QTest::newRow("SKX 12/16 on Orvo2") << "SkipHandlerSKX1216.qml" << Generation::Orvo2 << 25 << 114 << 36 << 48;
    QTest::newRow("SKX 12/16 on Orvo3") << "SkipHandlerSKX1216.qml" << Generation::Orvo3 << 25 << 114 << 36 << 48;
    QTest::newRow("SKX 14/18 on Orvo3") << "SkipHandlerSKX1418.qml" << Generation::Orvo3 << 25 << 114 << 36 << 48;
    // The older body has no lock-switch stages: two conditions fewer on each lock function.
    QTest::newRow("older skip handler on Orvo2") << "SkipHandler.qml" << Generation::Orvo2 << 25 << 110 << 33 << 46;
    QTest::newRow("older skip handler on Orvo3") << "SkipHandler.qml" << Generation::Orvo3 << 25 << 110 << 33 << 46;
    QTest::newRow("SKX 7/10 on Orvo2") << "SkipHandlerSKX710.qml" << Generation::Orvo2 << 25 << 130 << 36 << 52;
    QTest::newRow("SKX 7/10 on Orvo3") << "SkipHandlerSKX710.qml" << Generation::Orvo3 << 25 << 130 << 36 << 52;
}

// Checks the number of objects of each kind against the table. The feature and suggestion counts
// stand here and not in the table because the four skip handler files share them.
void BodyModelsTest::loadsWithItsContent()
{
    QFETCH(QString, file);
    QFETCH(Generation, generation);
    QFETCH(int, functions);
    QFETCH(int, conditions);
    QFETCH(int, manualTests);
    QFETCH(int, knownIssues);

    QVERIFY(connectTruck(generation));
    const auto model = load(file);
    QVERIFY(model);
    const auto counts = countsOf(model.get());
    QCOMPARE(counts.features, 16);
    QCOMPARE(counts.functions, functions);
    QCOMPARE(counts.conditions, conditions);
    QCOMPARE(counts.manualTests, manualTests);
    QCOMPARE(counts.suggestions, 17);
    QCOMPARE(counts.knownIssues - m_genericIssues, knownIssues);
    // Shows that the truck's generation has reached the model. Without this check the counts would
    // pass even if the model had ignored the connection, since they do not differ between
    // generations.
    QCOMPARE(model->property("orvo3Connected").toBool(), generation == Generation::Orvo3);
    // The truck's own three signals have to be reachable by name in each of these bodies, and the
    // overview below has to hold exactly three entries.
    for (const auto key : {"powerTakeOff", "parkingBrake", "gear"})
        QVERIFY2(sensorNamed(model.get(), QLatin1String(key)), key);
    auto overview = model->overviewSensors();
    QCOMPARE(overview.count(&overview), 3);
    // Stands at the end so that warnings from loading and from the reads above are included. The
    // joined messages become the failure text, which then names the file and line at fault.
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// Keeps one model alive while the truck behind it is exchanged, to show that the bindings move
// with the connection and are not fixed when the file is loaded. The same clamp sensor reads input
// 8 on Orvo2 and input 9 on Orvo3.
void BodyModelsTest::entriesFollowTheGeneration()
{
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
    const auto clamp = sensorNamed(model.get(), QStringLiteral("sensor_ContainerClampOne"));
    QVERIFY(clamp);
    QCOMPARE(clamp->entryId(), EntryId::Sensor8);
    const auto emergencyStop = sensorNamed(model.get(), QStringLiteral("motor_EmergencyStopSwitch"));
    QVERIFY(emergencyStop);
    QVERIFY(emergencyStop->available());

    DtsClient::get()->stopClient();
    // The first truck has to be fully gone before another is started; starting while the client is
    // still closing would mix the two connections.
    QTRY_COMPARE_WITH_TIMEOUT(DtsClient::get()->state(), DtsClient::StateInitial, 20000);
    QVERIFY(connectTruck(Generation::Orvo3));
    // Retried because the binding follows the protocol through signals. Once the entry has
    // changed, the availability below is read without a wait.
    QTRY_COMPARE(clamp->entryId(), EntryId::Sensor9);
    // The emergency-stop switch has no output stage on Orvo3 units.
    QVERIFY(!emergencyStop->available());
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

void BodyModelsTest::mainArmConditions()
{
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
    // A function title with the number of sensors its conditions watch in total. Lifting is held
    // back by more sensors than lowering, 7 against 4, while both watch the same two undercurrent
    // issues.
    struct Expected
    {
        const char *title;
        int sensors;
    };
    for (const auto &[title, sensors] : {Expected{"Lift main arm", 7}, Expected{"Lower main arm", 4}}) {
        const auto function = functionTitled(model.get(), QLatin1String(title));
        QVERIFY2(function, title);
        const auto keys = conditionKeys(model.get(), function);
        QCOMPARE(keys.sensors.size(), sensors);
        QCOMPARE(keys.issues, (QStringList{QStringLiteral("hs13UnderCurrent"), QStringLiteral("hs14UnderCurrent")}));
    }
    const auto lift = functionTitled(model.get(), QStringLiteral("Lift main arm"));
    // Pins the place where the sensor conditions end: index 6 still describes a sensor and index 7
    // an undercurrent. The order matters to the reader of the screen, since descriptions are
    // listed as the conditions are declared.
    QCOMPARE(lift->blockingConditions().at(6)->description(),
             QStringLiteral("The sensor of the rear container locking device blocks the main arm to lift"));
    QCOMPARE(lift->blockingConditions().at(7)->description(), QStringLiteral("Undercurrent on valve detected"));
    // These functions have no sensor to watch, so each of their conditions must name exactly one
    // issue and no sensor.
    for (const auto title : {"Lift trailer", "Lower trailer", "activate crane"}) {
        for (const auto condition : functionTitled(model.get(), QLatin1String(title))->blockingConditions())
            QVERIFY2(condition->sensors().isEmpty() && condition->knownIssues().size() == 1, title);
    }
}

// Feeds the stage of the outer hook with currents on both sides of its limit. The limit itself
// counts as enough: 499 blocks, 500 does not.
void BodyModelsTest::outerHookBlocksOnLowCurrent()
{
    using OrvoControl::Protocol::MotorBridgeEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
    const auto stage = sensorNamed(model.get(), QStringLiteral("motor_OuterTipperHookUp"));
    QVERIFY(stage);
    const auto data = DtsClient::get()->dataModel();
    // An empty reading first, to show that a stage without data does not block. It also removes
    // whatever the simulated truck reported for this entry before.
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant{}}});
    QVERIFY(!stage->blocking());
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 499})}});
    QTRY_VERIFY(stage->blocking());
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 500})}});
    QTRY_VERIFY(!stage->blocking());
}

// Checks one point of the conversion from analog counts to pressure: 2464 counts on input 19 give
// 10.0.
void BodyModelsTest::pressureFromCounts()
{
    using OrvoControl::Protocol::SensorEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
    const auto pressure = sensorNamed(model.get(), QStringLiteral("sensor_PressureRightSide"));
    QVERIFY(pressure);
    DtsClient::get()->dataModel()->updateEntries({RawDataEntry{EntryId::Sensor19, QVariant::fromValue(SensorEntry{SensorEntry::Analog, 2464.0})}});
    QTRY_COMPARE(pressure->property("pressure").toDouble(), 10.0);
    // An input set up as a switch gives no counts, and so no pressure.
    DtsClient::get()->dataModel()->updateEntries({RawDataEntry{EntryId::Sensor19, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false})}});
    QTRY_VERIFY(!pressure->property("pressure").isValid());
}

// Each body the demo example offers a truck has a model and a name in the vehicle list.
void BodyModelsTest::demoExampleBodiesAreKnown()
{
    QFile file{QStringLiteral(":/demo/DemoData.qml")};
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto text = ValkornDevices::Demo::DemoService::expandPlaceholders(QString::fromUtf8(file.readAll()));
    // Matches a whole line consisting of the comment sign, three spaces and "StructureId." with a
    // name, and captures the name. The multiline option lets the anchors match at each line;
    // without it they would fit the start and end of the whole file.
    const QRegularExpression listed{QStringLiteral("^//   StructureId\\.(\\w+)$"), QRegularExpression::MultilineOption};
    const auto metaEnum = QMetaEnum::fromType<ValkornDevices::DeviceInfo::StructureId>();
    int bodies = 0;
    for (auto it = listed.globalMatch(text); it.hasNext(); ++bodies) {
        const auto key = it.next().captured(1);
        const auto structure = metaEnum.keyToValue(key.toLatin1().constData());
        QVERIFY2(!m_providers->structureName(structure).isEmpty(), qPrintable(key));
        QVERIFY2(m_providers->modelUrl(ValkornDevices::DeviceInfo::MANVendor, structure).isValid(), qPrintable(key));
    }
    // Guards against a test that checks nothing: if the layout of the comment lines changed, the
    // expression would match no line and the loop would pass without a single comparison.
    QVERIFY(bodies > 10);
}

// The newer bodies know the trouble code of the lock switch and the older one does not, in line
// with its smaller number of issues in loadsWithItsContent_data().
void BodyModelsTest::knownIssueOfLockSwitch_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("known");
    QTest::newRow("SKX 12/16") << "SkipHandlerSKX1216.qml" << true;
    QTest::newRow("SKX 14/18") << "SkipHandlerSKX1418.qml" << true;
    QTest::newRow("older skip handler") << "SkipHandler.qml" << false;
}

void BodyModelsTest::knownIssueOfLockSwitch()
{
    QFETCH(QString, file);
    QFETCH(bool, known);
    const auto model = load(file);
    QVERIFY(model);
    QCOMPARE(model->knownIssueForDtc(0, 489) != nullptr, known);
    // A code that all three files know. It shows that the lookup works, so that a null result for
    // 489 on the older body means a missing issue and not a broken search.
    QVERIFY(model->knownIssueForDtc(0, 476));
}

// Puts one value into the client's data model as if the unit had reported it. An empty variant
// takes the reading away. Sensors follow through signals and bindings, so tests usually check the
// result with a QTRY macro.
void BodyModelsTest::feed(EntryId::Value id, const QVariant &value)
{
    DtsClient::get()->dataModel()->updateEntries({RawDataEntry{id, value}});
}

// Declared ahead of the test tables that use the type as a column; the specialisation has to be
// seen before its first use.
Q_DECLARE_METATYPE(OrvoControl::Protocol::BodyType::Value)

// A configuration value as the unit sends it: two bytes, most significant first.
QVariant configurationValue(int value)
{
    const char bytes[] = {char(value >> 8), char(value & 0xFF)};
    return QVariant::fromValue(OrvoControl::Protocol::CustomEntry{QByteArray{bytes, 2}});
}

// Three body types on two generations give six rows, and the French two-way tipper, tested on
// Orvo2, makes the seventh. The expected counts are the same for all of them and stand in the test
// itself.
void BodyModelsTest::tipperLoadsForEachBody_data()
{
    using OrvoControl::Protocol::BodyType;
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<BodyType::Value>("bodyType");
    QTest::addColumn<bool>("france");

    for (const auto generation : {Generation::Orvo2, Generation::Orvo3}) {
        const auto name = generation == Generation::Orvo2 ? "Orvo2" : "Orvo3";
        QTest::addRow("three-way tipper on %s", name) << generation << BodyType::TWX << false;
        QTest::addRow("VYQ on %s", name) << generation << BodyType::TWX_VYQ << false;
        QTest::addRow("rear tipper on %s", name) << generation << BodyType::BAVO << false;
    }
    QTest::newRow("two-way tipper for France on Orvo2") << Generation::Orvo2 << BodyType::TWX << true;
}

// Loads the one tipper file in its variants. Body type and country are fed before the load, so the
// model is built with them in place; rearTipperLayout() covers the case where the body type comes
// later.
void BodyModelsTest::tipperLoadsForEachBody()
{
    using OrvoControl::Protocol::CountryMode;
    QFETCH(Generation, generation);
    QFETCH(OrvoControl::Protocol::BodyType::Value, bodyType);
    QFETCH(bool, france);

    QVERIFY(connectTruck(generation));
    feed(EntryId::BodyType, QVariant::fromValue(bodyType));
    if (france)
        feed(EntryId::ConfigGetInternationalIntegration, configurationValue(CountryMode::France));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    QCOMPARE(model->property("bodyType").toInt(), int(bodyType));
    // True only for the French row: the property needs both an Orvo2 unit and the country setting,
    // and the bindings of the guard sensors depend on it.
    QTRY_COMPARE(model->property("orvo2BibenneConnected").toBool(), france);
    const auto counts = countsOf(model.get());
    QCOMPARE(counts.features, 21);
    QCOMPARE(counts.functions, 23);
    QCOMPARE(counts.conditions, 15);
    QCOMPARE(counts.manualTests, 18);
    QCOMPARE(counts.suggestions, 9);
    QCOMPARE(counts.knownIssues - m_genericIssues, 22);
    auto overview = model->overviewSensors();
    QCOMPARE(overview.count(&overview), 3);
    // The French body reads its underride guard as one position instead of two switches.
    QCOMPARE(sensorNamed(model.get(), QStringLiteral("sensor_UnderrideGuardPosition"))->available(),
             france || generation == Generation::Orvo3);
    QCOMPARE(sensorNamed(model.get(), QStringLiteral("sensor_UnderrideGuardUpPositionOrvo2"))->available(),
             !france && generation == Generation::Orvo2);
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// One row per body type with the port that closes the rear wall and the sensors that must be
// hidden or shown. The two lists are built from the same groups of side wall keys, so a row reads
// as which sides the body has.
void BodyModelsTest::rearTipperLayout_data()
{
    using OrvoControl::Protocol::BodyType;
    QTest::addColumn<BodyType::Value>("bodyType");
    QTest::addColumn<EntryId::Value>("rearWallClose");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");

    const QStringList sideWalls{QStringLiteral("sensor_SW_left"), QStringLiteral("sensor_PinLeft"), QStringLiteral("motorBruecke_WG1_close"),
                                QStringLiteral("motorBruecke_LED_WG1")};
    const QStringList rightSide{QStringLiteral("sensor_SW_right"), QStringLiteral("sensor_PinRight"), QStringLiteral("motorBruecke_SW1_open"),
                                QStringLiteral("motorBruecke_SW2_open"), QStringLiteral("motorBruecke_LED_WG2"), QStringLiteral("motorBruecke_UFS")};
    // A rear tipper has no side walls, so both groups are hidden, and its rear wall closes through
    // port 2 instead of port 5. The VYQ keeps the left side and uses port 27.
    QTest::newRow("rear tipper") << BodyType::BAVO << EntryId::PowerPort2 << sideWalls + rightSide << QStringList{QStringLiteral("motorBruecke_UFSup")};
    QTest::newRow("VYQ") << BodyType::TWX_VYQ << EntryId::PowerPort27 << rightSide << sideWalls + QStringList{QStringLiteral("motorBruecke_UFSup")};
    QTest::newRow("three-way tipper") << BodyType::TWX << EntryId::PowerPort5 << QStringList{QStringLiteral("motorBruecke_UFSup")} << sideWalls + rightSide;
    // Nothing is hidden on this body, and "motorBruecke_UFSup" is in neither list, so its state is
    // left unchecked here.
    QTest::newRow("ZNT") << BodyType::TWX_ZNT << EntryId::PowerPort5 << QStringList{} << sideWalls + rightSide;
}

void BodyModelsTest::rearTipperLayout()
{
    QFETCH(OrvoControl::Protocol::BodyType::Value, bodyType);
    QFETCH(EntryId::Value, rearWallClose);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);

    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    // Fed after the load on purpose: the layout has to follow a body type that arrives while the
    // model is already in use.
    feed(EntryId::BodyType, QVariant::fromValue(bodyType));
    const auto rearWall = sensorNamed(model.get(), QStringLiteral("motorBruecke_RueckwandZu"));
    QVERIFY(rearWall);
    // Serves as the signal that the new body type has taken effect. Only after this wait are the
    // lists below read, each sensor once and without a retry.
    QTRY_COMPARE(rearWall->entryId(), rearWallClose);
    for (const auto &key : hidden)
        QVERIFY2(!sensorNamed(model.get(), key)->available(), qPrintable(key));
    for (const auto &key : shown)
        QVERIFY2(sensorNamed(model.get(), key)->available(), qPrintable(key));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// A two-way tipper for France: the guard is up from the upper border on (shown in mV).
void BodyModelsTest::underrideGuardOfFrenchTipper()
{
    using OrvoControl::Protocol::SensorEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    // The country setting is what turns the two-way tipper into the French one; the borders fed
    // below have a meaning for that variant, whose guard is read as an analog position on input 1.
    feed(EntryId::ConfigGetInternationalIntegration, configurationValue(OrvoControl::Protocol::CountryMode::France));
    // Raw 90 is shown as 900 mV; the lower border at 500 mV keeps the guard off its lower end.
    feed(EntryId::ConfigGetUnderrunProtectionUpperBorder, configurationValue(90));
    feed(EntryId::ConfigGetUnderrunProtectionLowerBorder, configurationValue(50));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    QTRY_VERIFY(model->property("orvo2BibenneConnected").toBool());
    const auto up = sensorNamed(model.get(), QStringLiteral("sensor_UnderrideGuardUpPosition"));
    QVERIFY(up);
    QCOMPARE(up->entryId(), EntryId::Sensor1);
    const auto lift = functionTitled(model.get(), QStringLiteral("lift tipper"));
    QVERIFY(lift);

    // A reading of 0.95 is 950 mV and lies above the border of 900 mV, so the guard counts as up
    // and blocks lifting.
    feed(EntryId::Sensor1, QVariant::fromValue(SensorEntry{SensorEntry::Analog, 0.95}));
    QTRY_COMPARE(up->value(), QVariant{true});
    QVERIFY(up->blocking());
    QTRY_VERIFY(lift->isCurrentlyBlocked());
    // The whole list is compared, which shows that the guard is the one thing blocking here. It
    // would also fail if the lower border of 500 mV were taken as reached.
    QCOMPARE(lift->currentlyBlockingConditionDescriptions(),
             QStringList{QStringLiteral("The bottom sensor of the underride guard blocks lifting the tipper")});

    // 850 mV lies between the borders of 500 and 900 mV: the guard is at neither end, so the
    // function is free again.
    feed(EntryId::Sensor1, QVariant::fromValue(SensorEntry{SensorEntry::Analog, 0.85}));
    QTRY_COMPARE(up->value(), QVariant{false});
    QVERIFY(!up->blocking());
    QTRY_VERIFY(!lift->isCurrentlyBlocked());
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// Other Orvo2 tippers: the end switch opens at the end; without a reading nothing blocks.
void BodyModelsTest::underrideGuardEndSwitches()
{
    using OrvoControl::Protocol::SensorEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    const auto up = sensorNamed(model.get(), QStringLiteral("sensor_UnderrideGuardUpPosition"));
    QVERIFY(up);
    const auto lift = functionTitled(model.get(), QStringLiteral("lift tipper"));
    // The lower end switch closed: the guard is not down.
    feed(EntryId::Sensor2, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true}));
    // No reading and an open switch have to be told apart. The empty variant must not block, while
    // the false value fed next must, although both would convert to false.
    feed(EntryId::Sensor1, QVariant{});
    QTRY_VERIFY(!up->blocking());
    QVERIFY2(!lift->isCurrentlyBlocked(), qPrintable(lift->currentlyBlockingConditionDescriptions().join(QLatin1Char(';'))));
    feed(EntryId::Sensor1, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false}));
    QTRY_VERIFY(up->blocking());
    QTRY_VERIFY(lift->isCurrentlyBlocked());
    // The switch itself blocks while open too, for what its own readings screen shows.
    QVERIFY(sensorNamed(model.get(), QStringLiteral("sensor_UnderrideGuardUpPositionOrvo2"))->blocking());
    feed(EntryId::Sensor1, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true}));
    QTRY_VERIFY(!up->blocking());
    QTRY_VERIFY(!lift->isCurrentlyBlocked());
}

// On Orvo3 both ends of the guard are worked out from one analog input. This test feeds a position
// but no borders, and expects that neither end blocks, since a position cannot be judged without
// them.
void BodyModelsTest::underrideGuardWithoutCalibration()
{
    using OrvoControl::Protocol::SensorEntry;
    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    feed(EntryId::Sensor5, QVariant::fromValue(SensorEntry{SensorEntry::Analog, 0.5}));
    for (const auto key : {"sensor_UnderrideGuardUpPosition", "sensor_UnderrideGuardDownPosition"}) {
        const auto end = sensorNamed(model.get(), QLatin1String(key));
        QVERIFY2(end, key);
        QCOMPARE(end->entryId(), EntryId::Sensor5);
        QVERIFY2(!end->blocking(), key);
    }
    QVERIFY(!functionTitled(model.get(), QStringLiteral("lift tipper"))->isCurrentlyBlocked());
}

// The readings for the ZNT validation depend on one bit of a parameter. The test finds them by
// their entry range in the last sensor group and expects four, so it fails if the group is moved
// from the end.
void BodyModelsTest::zntValidationReadings()
{
    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    QList<Sensor *> readings;
    auto groups = model->sensorReadings();
    for (const auto sensor : groups.at(&groups, groups.count(&groups) - 1)->sensors()) {
        if (sensor->entryId() >= EntryId::ZntValidationFirst && sensor->entryId() <= EntryId::ZntValidationLast)
            readings << sensor;
    }
    QCOMPARE(readings.size(), 4);
    struct Case
    {
        int value;
        bool shown;
    };
    // 0xFFFF has bit 512 set but means "not set".
    for (const auto [value, shown] : {Case{512, true}, Case{0xFFFF, false}, Case{0x3FF, true}, Case{0x1FF, false}}) {
        feed(EntryId::ParameterCommonValidation, value);
        for (const auto reading : std::as_const(readings))
            QTRY_COMPARE(reading->available(), shown);
    }
}

// The sequence control button is tied to the wall on the side the body tips to. The test changes
// the direction to the right and back, and checks the related feature, its function id and the
// icon of the lift function together.
void BodyModelsTest::sequenceControlFollowsTippingDirection()
{
    using OrvoControl::Feature;
    using OrvoControl::Protocol::RemoteControlOrvo3;
    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    // Searched by object id because a feature has no title that would identify it. The pointer
    // stays null if the id is not in the list, which the check after the loop catches.
    Feature *sequence = nullptr;
    auto features = model->featureList();
    for (int i = 0; i < features.count(&features); ++i) {
        if (model->objectId(features.at(&features, i)) == QLatin1String("orvoButtonSequenceControl1"))
            sequence = features.at(&features, i);
    }
    QVERIFY(sequence);
    // Reads the related features anew at each call. The retry macros evaluate their expression
    // repeatedly, so a list stored once would never show the change.
    const auto related = [&] {
        QStringList keys;
        for (const auto feature : sequence->relatedYFeatures())
            keys << model->objectId(feature);
        return keys;
    };
    // The left wall is expected before a direction has been fed. That makes the step to the right
    // below a real change, and the step back to the left shows that the binding works both ways.
    QCOMPARE(related(), QStringList{QStringLiteral("orvoButtonLeftWall")});
    const auto lift = functionTitled(model.get(), QStringLiteral("lift tipper"));

    feed(EntryId::RemoteControlTippingDirection, int(RemoteControlOrvo3::BodyDirectionRight));
    QTRY_COMPARE(related(), QStringList{QStringLiteral("orvoButtonRightWall")});
    QCOMPARE(sequence->relatedYFeatures().constFirst()->yFunctionId(), RemoteControlOrvo3::YFunctionTwxSwRight);
    QCOMPARE(iconName(lift->property("iconSource").toUrl()), QStringLiteral("SideTippingRight_Out.svg"));

    feed(EntryId::RemoteControlTippingDirection, int(RemoteControlOrvo3::BodyDirectionLeft));
    QTRY_COMPARE(related(), QStringList{QStringLiteral("orvoButtonLeftWall")});
    QCOMPARE(iconName(lift->property("iconSource").toUrl()), QStringLiteral("SideTippingLeft_Out.svg"));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// Numbers of sensors shown outside the leading group. The CAN module removes three of them, which
// takes 70 down to 67.
void BodyModelsTest::asphaltTipperLoads_data()
{
    QTest::addColumn<int>("connectedDevices");
    QTest::addColumn<int>("shown");
    QTest::newRow("without CAN modules") << 0 << 70;
    // The CAN module takes over Sensor7, MotorBridge17 and HSOut9.
    QTest::newRow("with CAN module 2") << int(OrvoControl::Protocol::ConnectedDevicesEntry::CANModule2) << 67;
}

void BodyModelsTest::asphaltTipperLoads()
{
    QFETCH(int, connectedDevices);
    QFETCH(int, shown);
    QVERIFY(connectTruck(Generation::Orvo2));
    feed(EntryId::StateConnectedDevices, QVariant::fromValue(OrvoControl::Protocol::ConnectedDevicesEntry::fromNumber(connectedDevices)));
    const auto model = load(QStringLiteral("AsphaltTipper.qml"));
    QVERIFY(model);
    QTRY_COMPARE(model->property("hasCanModule2").toBool(), connectedDevices != 0);
    const auto counts = countsOf(model.get());
    // This body has readings but no remote control functions: no features, no buttons and no
    // issues beyond the generic ones. The sensor groups carry the whole content.
    QCOMPARE(counts.features, 0);
    QCOMPARE(counts.knownIssues, m_genericIssues);
    // The truck's power take-off, brake and gear head the overview as on every other body.
    auto overview = model->overviewSensors();
    QCOMPARE(overview.count(&overview), 3);
    auto buttons = model->orvoControlButtons();
    QCOMPARE(buttons.count(&buttons), 0);
    int available = 0;
    auto groups = model->sensorReadings();
    QCOMPARE(groups.count(&groups), 4);
    // Starts at 1 to leave out the power-supply group that leads the list, the same one that
    // dumpSensorGroups() skips by its class name. The four groups checked above include it.
    for (int i = 1; i < groups.count(&groups); ++i) {
        for (const auto sensor : groups.at(&groups, i)->sensors())
            available += sensor->available() ? 1 : 0;
    }
    QCOMPARE(available, shown);
    QCOMPARE(model->property("powerSupplySensor").value<Sensor *>(), sensorNamed(model.get(), QStringLiteral("powerSupply_Sensors")));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

namespace {

// A power port's two bytes: the sides in the first, the current in tens of mA in the second.
QVariant port(bool high, bool low, int current)
{
    return QVariant::fromValue(OrvoControl::Protocol::PowerPortEntry{quint8((high ? 0x80 : 0) | (low ? 0x40 : 0)), quint8(current / 10)});
}

} // namespace

// A valve on this body has no entry of its own; its state is worked out from the sides of two
// ports. The test drives the ports through on, off and stuck, and checks the text and the rating
// of the lifting valve.
void BodyModelsTest::municipalValves()
{
    using ValkornMobile::Status;
    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("Municipal.qml"));
    QVERIFY(model);
    const auto lift = sensorNamed(model.get(), QStringLiteral("valveY1_heben"));
    const auto lower = sensorNamed(model.get(), QStringLiteral("valveY2_senken"));
    QVERIFY(lift && lower);
    QCOMPARE(lift->valueText(), QStringLiteral("off"));

    // Port 1 high and low on, port 2 off: lift is on and shows port 1's current.
    feed(EntryId::PowerPort1, port(true, true, 600));
    feed(EntryId::PowerPort2, port(false, false, 0));
    // The text of a valve that is on begins with a tab and then gives the current, which came
    // through port() as 60 tens. The lowering valve, fed by the same two ports, has to stay off.
    QTRY_COMPARE(lift->valueText(), QStringLiteral("\t600"));
    QCOMPARE(lower->valueText(), QStringLiteral("off"));
    // Rated by the port's current within the valve's range.
    QCOMPARE(lift->status(), Status::Good);
    feed(EntryId::PowerPort1, port(true, true, 1600));
    QTRY_COMPARE(lift->status(), Status::Warning);

    // Port 1 still carries 1600 with both sides on. Switching on the high side of port 2 is enough
    // to end the lifting state, so the valve depends on both ports and not on its own alone.
    feed(EntryId::PowerPort2, port(true, false, 0));
    QTRY_COMPARE(lift->valueText(), QStringLiteral("off"));

    // Off, yet current flows: the valve is stuck.
    feed(EntryId::PowerPort1, port(false, false, 60));
    feed(EntryId::PowerPort2, port(false, false, 0));
    QTRY_COMPARE(lift->status(), Status::Failing);
    // The limit for a stuck valve lies between the two values: 60 with all sides off is failing,
    // 40 is taken as no current and gives the inactive state.
    feed(EntryId::PowerPort1, port(false, false, 40));
    QTRY_COMPARE(lift->status(), Status::Inactive);

    // The right extension is on with both sides of the sensor supply and shows port 7.
    const auto extension = sensorNamed(model.get(), QStringLiteral("valveY12"));
    feed(EntryId::PowerPortSensors, port(true, true, 300));
    // The sides are already on, yet the text stays off until port 7 reports. That port then gives
    // its current of 250 although both of its own sides are off, so it serves as the measuring
    // point and not as the switch.
    QCOMPARE(extension->valueText(), QStringLiteral("off"));
    feed(EntryId::PowerPort7, port(false, false, 250));
    QTRY_COMPARE(extension->valueText(), QStringLiteral("\t250"));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// The loaded model against tables taken from the body's description apart from its file: the
// dump of each generation must equal them.
void BodyModelsTest::matchesItsTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("bodyType");
    QTest::addColumn<int>("connectedDevices");
    QTest::addColumn<int>("structure");
    constexpr int Skx1216 = DeviceInfo::SkipHandlerSKX1216;

    QTest::newRow("SKX 12/16 on Orvo2") << "SkipHandlerSKX1216.qml" << Generation::Orvo2 << "SkipHandlerSKX1216-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("SKX 12/16 on Orvo3") << "SkipHandlerSKX1216.qml" << Generation::Orvo3 << "SkipHandlerSKX1216-orvo3.json" << 0 << 0 << Skx1216;
    QTest::newRow("SKX 14/18 on Orvo3") << "SkipHandlerSKX1418.qml" << Generation::Orvo3 << "SkipHandlerSKX1418-orvo3.json" << 0 << 0 << Skx1216;
    QTest::newRow("older skip handler on Orvo2") << "SkipHandler.qml" << Generation::Orvo2 << "SkipHandler-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("SKX 7/10 on Orvo2") << "SkipHandlerSKX710.qml" << Generation::Orvo2 << "SkipHandlerSKX710-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("SKX 7/10 on Orvo3") << "SkipHandlerSKX710.qml" << Generation::Orvo3 << "SkipHandlerSKX710-orvo3.json" << 0 << 0 << Skx1216;
    using OrvoControl::Protocol::BodyType;
    QTest::newRow("three-way tipper on Orvo2") << "Tipper.qml" << Generation::Orvo2 << "Tipper-orvo2.json" << int(BodyType::TWX) << 0 << Skx1216;
    QTest::newRow("three-way tipper on Orvo3") << "Tipper.qml" << Generation::Orvo3 << "Tipper-orvo3.json" << int(BodyType::TWX) << 0 << Skx1216;
    QTest::newRow("VYQ on Orvo3") << "Tipper.qml" << Generation::Orvo3 << "Tipper-vyq-orvo3.json" << int(BodyType::TWX_VYQ) << 0 << Skx1216;
    // Without the body-type reading, the unit's structure tells the body and so its wiring.
    QTest::newRow("VYQ on Orvo3 by its structure")
            << "Tipper.qml" << Generation::Orvo3 << "Tipper-vyq-orvo3.json" << 0 << 0 << int(DeviceInfo::TipperVYQ);
    QTest::newRow("rear tipper on Orvo3") << "Tipper.qml" << Generation::Orvo3 << "Tipper-rear-orvo3.json" << int(BodyType::BAVO) << 0 << Skx1216;
    QTest::newRow("asphalt tipper on Orvo2") << "AsphaltTipper.qml" << Generation::Orvo2 << "AsphaltTipper-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("municipal equipment on Orvo3") << "Municipal.qml" << Generation::Orvo3 << "Municipal-orvo3.json" << 0 << 0 << Skx1216;
    using OrvoControl::Protocol::ConnectedDevicesEntry;
    // The modules are single bits of one reading, so they are joined with an or. There are tables
    // for none, for the first alone and for both on Orvo2, and for none and both on Orvo3.
    const int canModules = ConnectedDevicesEntry::CANModule1 | ConnectedDevicesEntry::CANModule2;
    QTest::newRow("HLW / HLZ on Orvo2") << "RollOffTipperFacelift.qml" << Generation::Orvo2 << "RollOffTipperFacelift-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("HLW / HLZ on Orvo2 with CAN module 1") << "RollOffTipperFacelift.qml" << Generation::Orvo2
                                                          << "RollOffTipperFacelift-orvo2-can1.json" << 0 << int(ConnectedDevicesEntry::CANModule1) << Skx1216;
    QTest::newRow("HLW / HLZ on Orvo2 with CAN modules 1 and 2") << "RollOffTipperFacelift.qml" << Generation::Orvo2
                                                                 << "RollOffTipperFacelift-orvo2-can12.json" << 0 << canModules << Skx1216;
    QTest::newRow("HLW / HLZ on Orvo3") << "RollOffTipperFacelift.qml" << Generation::Orvo3 << "RollOffTipperFacelift-orvo3.json" << 0 << 0 << Skx1216;
    QTest::newRow("HLW / HLZ on Orvo3 with CAN modules 1 and 2") << "RollOffTipperFacelift.qml" << Generation::Orvo3
                                                                 << "RollOffTipperFacelift-orvo3-can12.json" << 0 << canModules << Skx1216;

    QTest::newRow("HLQ roll-off tipper on Orvo2") << "RollOffTipper.qml" << Generation::Orvo2 << "RollOffTipper-orvo2.json" << 0 << 0 << Skx1216;
    QTest::newRow("HLQ roll-off tipper on Orvo3") << "RollOffTipper.qml" << Generation::Orvo3 << "RollOffTipper-orvo3.json" << 0 << 0 << Skx1216;
}

// Compares the dump of a loaded model with its table and fails with the first difference. The
// readings are fed before the load, since the dump is taken right after it without waiting for
// later changes.
void BodyModelsTest::matchesItsTables()
{
    QFETCH(QString, file);
    QFETCH(Generation, generation);
    QFETCH(QString, expected);
    QFETCH(int, bodyType);
    QFETCH(int, connectedDevices);
    QFETCH(int, structure);

    QFile tables{QStringLiteral(VALKORN_TEST_DATA "/") + expected};
    QVERIFY2(tables.open(QFile::ReadOnly), qPrintable(tables.fileName()));
    const auto wanted = QJsonDocument::fromJson(tables.readAll()).object();
    // A file that is not valid JSON parses to an empty object. Stopping here gives a clearer
    // failure than a list of keys that are not expected.
    QVERIFY(!wanted.isEmpty());

    QVERIFY(connectTruck(generation, structure));
    if (bodyType)
        feed(EntryId::BodyType, QVariant::fromValue(OrvoControl::Protocol::BodyType::Value(bodyType)));
    if (connectedDevices)
        feed(EntryId::StateConnectedDevices, QVariant::fromValue(OrvoControl::Protocol::ConnectedDevicesEntry::fromNumber(connectedDevices)));
    const auto model = load(file);
    QVERIFY(model);
    const auto actual = dump(model.get(), m_genericIssues);
    const auto difference = firstDifference(actual, wanted, QStringLiteral("model"));
    if (!difference.isEmpty()) {
        // On a difference the full dump is written to the temporary folder under the name of the
        // table, so the two files can be compared side by side. Rows that share a table also share
        // this name, and the later failure replaces the earlier dump.
        QFile out{QDir::temp().filePath(expected)};
        if (out.open(QFile::WriteOnly))
            out.write(QJsonDocument{actual}.toJson());
        QFAIL(qPrintable(difference + QStringLiteral(" (dump in ") + out.fileName() + QLatin1Char(')')));
    }
}

// The valve moves from a motor bridge to a power port between the generations, and the stop sensor
// is shown on Orvo2 alone. The switch stage is the same in both rows and is checked in the test.
void BodyModelsTest::emergencyStopOfSkx710_data()
{
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<EntryId::Value>("valve");
    QTest::addColumn<bool>("stopSensorShown");
    QTest::newRow("Orvo2") << Generation::Orvo2 << EntryId::MotorBridge3 << true;
    QTest::newRow("Orvo3") << Generation::Orvo3 << EntryId::PowerPort14 << false;
}

void BodyModelsTest::emergencyStopOfSkx710()
{
    using OrvoControl::Protocol::SensorEntry;
    QFETCH(Generation, generation);
    QFETCH(EntryId::Value, valve);
    QFETCH(bool, stopSensorShown);

    const auto model = loadConnected(QStringLiteral("SkipHandlerSKX710.qml"), generation);
    QVERIFY(model);
    const auto valveStage = sensorNamed(model.get(), QStringLiteral("motor_EmergencyStopValve"));
    const auto switchStage = sensorNamed(model.get(), QStringLiteral("motor_EmergencyStopSwitch"));
    const auto stopSensor = sensorNamed(model.get(), QStringLiteral("sensor_EmergencyStop"));
    QVERIFY(valveStage && switchStage && stopSensor);
    QCOMPARE(valveStage->entryId(), valve);
    QVERIFY(valveStage->available());
    // The switch keeps its motor bridge on both generations.
    QCOMPARE(switchStage->entryId(), EntryId::MotorBridge1);
    QVERIFY(switchStage->available());
    // The sensor keeps its input on both generations and differs in availability alone, so a
    // hidden sensor cannot be recognised by a missing entry.
    QCOMPARE(stopSensor->entryId(), EntryId::Sensor6);
    QCOMPARE(stopSensor->available(), stopSensorShown);

    // The sensor's behaviour is tested where it is shown. It blocks while the contact is open,
    // that is on a false reading, and is released by a true one.
    if (generation == Generation::Orvo2) {
        const auto data = DtsClient::get()->dataModel();
        data->updateEntries({RawDataEntry{EntryId::Sensor6, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false})}});
        QTRY_VERIFY(stopSensor->blocking());
        data->updateEntries({RawDataEntry{EntryId::Sensor6, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true})}});
        QTRY_VERIFY(!stopSensor->blocking());
        // An analog reading is no open contact.
        data->updateEntries({RawDataEntry{EntryId::Sensor6, QVariant::fromValue(SensorEntry{SensorEntry::Analog, 0.0})}});
        QTRY_VERIFY(stopSensor->value().isValid());
        QVERIFY(!stopSensor->blocking());
    }
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// Covers a function that moves two jacks and therefore has to watch both sides: two sensors and
// four undercurrent issues, compared in the order of declaration.
void BodyModelsTest::bothJacksOfSkx710()
{
    using OrvoControl::Protocol::SensorEntry;
    const auto model = loadConnected(QStringLiteral("SkipHandlerSKX710.qml"), Generation::Orvo2);
    QVERIFY(model);
    const auto function = functionTitled(model.get(), QStringLiteral("move out both jacks"));
    QVERIFY(function);
    QCOMPARE(function->property("button").toInt(), int(OrvoControl::Protocol::RemoteControl::ButtonArrowRight));
    const auto keys = conditionKeys(model.get(), function);
    QCOMPARE(keys.sensors, (QStringList{QStringLiteral("sensor_HighTipperRight"), QStringLiteral("sensor_HighTipperLeft")}));
    QCOMPARE(keys.issues, (QStringList{QStringLiteral("hs5UnderCurrent"), QStringLiteral("hs7UnderCurrent"),
                                       QStringLiteral("hs12UnderCurrent"), QStringLiteral("hs14UnderCurrent")}));

    // The right high-tipper sensor sits on the Orvo2 unit's input 15 and blocks while closed.
    const auto highTipper = function->blockingConditions().at(0);
    const auto data = DtsClient::get()->dataModel();
    data->updateEntries({RawDataEntry{EntryId::Sensor15, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true})}});
    QTRY_VERIFY(highTipper->active());
    QTRY_VERIFY(function->isCurrentlyBlocked());
    data->updateEntries({RawDataEntry{EntryId::Sensor15, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false})}});
    // The last check looks at the condition and not at the function, which may still be held back
    // by one of its other conditions.
    QTRY_VERIFY(!highTipper->active());
}

// Code 473 leads to an issue without an output stage, which has to exist with its placeholder
// label and an empty sensor list. The neighbouring code 472 has one sensor, so the empty list is
// particular to this issue.
void BodyModelsTest::placeholderIssueOfSkx710()
{
    const auto model = load(QStringLiteral("SkipHandlerSKX710.qml"));
    QVERIFY(model);
    const auto issue = model->knownIssueForDtc(0, 473);
    QVERIFY(issue);
    QCOMPARE(model->objectId(issue), QStringLiteral("hs10UnderCurrent"));
    QCOMPARE(issue->label(), QStringLiteral("N/A"));
    QVERIFY(issue->sensors().isEmpty());
    // Its neighbours name the output stage they watch.
    QCOMPARE(model->knownIssueForDtc(0, 472)->sensors().size(), 1);
}

// The older roll-off tipper: a fixed input layout per generation.
void BodyModelsTest::rollOffTipperLoads_data()
{
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<QStringList>("axleSensors");
    QTest::addColumn<EntryId::Value>("telescopeIn");
    QTest::addColumn<EntryId::Value>("telescopeShared");

    QTest::newRow("Orvo2") << Generation::Orvo2
                           << QStringList{QStringLiteral("sensor_Achsabstuetzung1"), QStringLiteral("sensor_Achsabstuetzung2")}
                           << EntryId::MotorBridge5 << EntryId::None;
    QTest::newRow("Orvo3") << Generation::Orvo3 << QStringList{QStringLiteral("sensor_Achsabstuetzung")}
                           << EntryId::PowerPort5 << EntryId::PowerPort5;
}

void BodyModelsTest::rollOffTipperLoads()
{
    QFETCH(Generation, generation);
    QFETCH(QStringList, axleSensors);
    QFETCH(EntryId::Value, telescopeIn);
    QFETCH(EntryId::Value, telescopeShared);

    const auto model = loadConnected(QStringLiteral("RollOffTipper.qml"), generation);
    QVERIFY(model);
    const auto counts = countsOf(model.get());
    QCOMPARE(counts.features, 16);
    QCOMPARE(counts.functions, 16);
    QCOMPARE(counts.conditions, 43);
    QCOMPARE(counts.manualTests, 38);
    QCOMPARE(counts.suggestions, 19);
    QCOMPARE(counts.knownIssues - m_genericIssues, 54);

    // Collects the visible ones out of the three possible keys. The loop goes through them in a
    // fixed order, so the lists in the data table must be written in that order as well.
    QStringList shownAxleSensors;
    for (const auto key : {"sensor_Achsabstuetzung", "sensor_Achsabstuetzung1", "sensor_Achsabstuetzung2"}) {
        const auto sensor = sensorNamed(model.get(), QLatin1String(key));
        QVERIFY2(sensor, key);
        if (sensor->available())
            shownAxleSensors << QLatin1String(key);
    }
    QCOMPARE(shownAxleSensors, axleSensors);
    QCOMPARE(sensorNamed(model.get(), QStringLiteral("motorBruecke_TSeinfahren"))->entryId(), telescopeIn);
    QCOMPARE(sensorNamed(model.get(), QStringLiteral("motorBruecke_TS"))->entryId(), telescopeShared);

    // Ties trouble code 490 to the stage it reports on. The ids are compared as a list, so a
    // second sensor on this issue would fail too.
    const auto trailerIn = model->knownIssueForDtc(0, 490);
    QVERIFY(trailerIn);
    QCOMPARE(ids(model.get(), trailerIn->sensors()), QJsonArray{QStringLiteral("motorBruecke_AhkSkeEinschwenken")});

    // Two groups the body names without settings of their own yet, after the core's options.
    const auto groups = model->findChildren<OrvoControl::ParameterGroup *>(QString{}, Qt::FindDirectChildrenOnly);
    QVERIFY(groups.size() >= 4);
    QCOMPARE(groups.at(2)->title(), QStringLiteral("HLQ Features"));
    QCOMPARE(groups.at(3)->title(), QStringLiteral("Thump wheel"));
    QVERIFY(groups.at(2)->parameters().isEmpty());
    QVERIFY(groups.at(3)->parameters().isEmpty());
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// On an Orvo3 unit a direction stage and the shared stage of its port read one entry: the
// direction stage is on with the low side, the shared stage with the high side.
void BodyModelsTest::rollOffTipperSharesPowerPorts()
{
    using OrvoControl::Protocol::MotorBridgeEntry;
    const auto model = loadConnected(QStringLiteral("RollOffTipper.qml"), Generation::Orvo3);
    QVERIFY(model);
    const auto telescopeIn = sensorNamed(model.get(), QStringLiteral("motorBruecke_TSeinfahren"));
    const auto telescope = sensorNamed(model.get(), QStringLiteral("motorBruecke_TS"));
    const auto guardOut = sensorNamed(model.get(), QStringLiteral("motorBruecke_UFSausfahren"));
    const auto guard = sensorNamed(model.get(), QStringLiteral("motorBruecke_UFS"));
    QVERIFY(telescopeIn && telescope && guardOut && guard);
    QCOMPARE(guardOut->entryId(), EntryId::PowerPort7);
    QCOMPARE(guard->entryId(), EntryId::PowerPort7);

    // Low side alone: the stage for moving in is on and the shared one is off. The wait is on the
    // stage that has to change; the other is then read once.
    feed(EntryId::PowerPort5, port(false, true, 700));
    QTRY_COMPARE(telescopeIn->property("powerStatus").toInt(), int(MotorBridgeEntry::On));
    QCOMPARE(telescope->property("powerStatus").toInt(), int(MotorBridgeEntry::Off));

    feed(EntryId::PowerPort5, port(true, false, 700));
    QTRY_COMPARE(telescope->property("powerStatus").toInt(), int(MotorBridgeEntry::On));
    QCOMPARE(telescopeIn->property("powerStatus").toInt(), int(MotorBridgeEntry::Off));

    // The shared underride-guard stage rates its port's current against 600 to 1500 mA.
    feed(EntryId::PowerPort7, port(true, true, 800));
    QTRY_COMPARE(guard->property("powerStatus").toInt(), int(MotorBridgeEntry::On));
    QCOMPARE(guard->status(), ValkornMobile::Status::Good);
    QCOMPARE(guardOut->property("powerStatus").toInt(), int(MotorBridgeEntry::On));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// Two generations with three states of equipment give six rows. They carry no counts, because the
// modules move inputs and hide sensors but leave the number of objects alone.
void BodyModelsTest::rollOffTipperFaceliftLoads_data()
{
    using OrvoControl::Protocol::ConnectedDevicesEntry;
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<int>("connectedDevices");
    for (const auto generation : {Generation::Orvo2, Generation::Orvo3}) {
        const auto name = generation == Generation::Orvo2 ? "Orvo2" : "Orvo3";
        QTest::addRow("%s without CAN modules", name) << generation << 0;
        QTest::addRow("%s with CAN module 1", name) << generation << int(ConnectedDevicesEntry::CANModule1);
        QTest::addRow("%s with CAN modules 1 and 2", name) << generation
                                                           << int(ConnectedDevicesEntry::CANModule1 | ConnectedDevicesEntry::CANModule2);
    }
}

// Loads the facelift body with the modules reported beforehand and checks that the three switches
// in the model follow the truck: both module flags and the generation.
void BodyModelsTest::rollOffTipperFaceliftLoads()
{
    using OrvoControl::Protocol::ConnectedDevicesEntry;
    QFETCH(Generation, generation);
    QFETCH(int, connectedDevices);

    QVERIFY(connectTruck(generation));
    feed(EntryId::StateConnectedDevices, QVariant::fromValue(ConnectedDevicesEntry::fromNumber(connectedDevices)));
    const auto model = load(QStringLiteral("RollOffTipperFacelift.qml"));
    QVERIFY(model);
    QTRY_COMPARE(model->property("hasCanModule1").toBool(), (connectedDevices & ConnectedDevicesEntry::CANModule1) != 0);
    QCOMPARE(model->property("hasCanModule2").toBool(), (connectedDevices & ConnectedDevicesEntry::CANModule2) != 0);
    QCOMPARE(model->property("orvo3Connected").toBool(), generation == Generation::Orvo3);
    const auto counts = countsOf(model.get());
    // There are twice as many features as functions here, and 16 buttons. The counts hold for all
    // six rows.
    QCOMPARE(counts.features, 32);
    QCOMPARE(counts.functions, 16);
    QCOMPARE(counts.conditions, 49);
    QCOMPARE(counts.manualTests, 34);
    QCOMPARE(counts.suggestions, 21);
    QCOMPARE(counts.knownIssues - m_genericIssues, 50);
    auto buttons = model->orvoControlButtons();
    QCOMPARE(buttons.count(&buttons), 16);
    auto overview = model->overviewSensors();
    QCOMPARE(overview.count(&overview), 3);
    QCOMPARE(model->property("powerSupplySensor").value<Sensor *>(),
             sensorNamed(model.get(), QStringLiteral("motorBruecke_StromversorgungSensorik")));
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// With CAN module 1 the guard is read from input 8 and blocks only together with the
// pivoting-angle limit; without it the unit's own input 1 reads it and never blocks.
void BodyModelsTest::underrideGuardOfRollOffTipper_data()
{
    QTest::addColumn<bool>("canModule1");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<EntryId::Value>("input");
    QTest::newRow("with CAN module 1") << true << "sensor_Ufs_CANMod" << "sensor_Ufs_LTP" << EntryId::Sensor8;
    QTest::newRow("without CAN module 1") << false << "sensor_Ufs_LTP" << "sensor_Ufs_CANMod" << EntryId::Sensor1;
}

void BodyModelsTest::underrideGuardOfRollOffTipper()
{
    using OrvoControl::Protocol::ConnectedDevicesEntry;
    using OrvoControl::Protocol::SensorEntry;
    QFETCH(bool, canModule1);
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(EntryId::Value, input);

    QVERIFY(connectTruck(Generation::Orvo2));
    feed(EntryId::StateConnectedDevices,
         QVariant::fromValue(ConnectedDevicesEntry::fromNumber(canModule1 ? int(ConnectedDevicesEntry::CANModule1) : 0)));
    const auto model = load(QStringLiteral("RollOffTipperFacelift.qml"));
    QVERIFY(model);
    // The model's view of the module decides which guard is available, so this is waited for
    // before the sensors are looked at without a retry.
    QTRY_COMPARE(model->property("hasCanModule1").toBool(), canModule1);
    const auto guard = sensorNamed(model.get(), shown);
    const auto angleLimit = sensorNamed(model.get(), QStringLiteral("sensor_Schwenkwinkelbegrenzung"));
    QVERIFY(guard && angleLimit);
    QCOMPARE(guard->entryId(), input);
    QVERIFY(guard->available());
    QVERIFY(!sensorNamed(model.get(), hidden)->available());

    // No function names the guard: what it blocks shows on its readings only.
    auto features = model->featureList();
    for (int i = 0; i < features.count(&features); ++i) {
        for (const auto function : features.at(&features, i)->functions())
            QVERIFY2(!conditionKeys(model.get(), function).sensors.contains(shown), qPrintable(function->title()));
    }
    if (canModule1) {
        feed(input, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true}));
        QTRY_COMPARE(guard->value(), QVariant{true});
        // The guard's own reading is true, but the angle limit has not been reached, so it must
        // not block yet. The next step adds the limit on input 16, and the guard blocks only with
        // both.
        QVERIFY(!guard->blocking());
        feed(EntryId::Sensor16, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, true}));
        QTRY_COMPARE(angleLimit->value(), QVariant{true});
        QTRY_VERIFY(guard->blocking());
        // Only the guard changes back here while the angle limit stays on. The blocking state
        // ends, which shows that the limit alone is not enough either.
        feed(input, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, false}));
        QTRY_VERIFY(!guard->blocking());

        // The module's own stages block on a low current, not without a reading.
        using OrvoControl::Protocol::MotorBridgeEntry;
        const auto reserve = sensorNamed(model.get(), QStringLiteral("motorBruecke_Reserve1Zuschalten_CANMod"));
        QCOMPARE(reserve->entryId(), EntryId::MotorBridge23);
        feed(EntryId::MotorBridge23, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 499}));
        QTRY_VERIFY(reserve->blocking());
        feed(EntryId::MotorBridge23, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 500}));
        QTRY_VERIFY(!reserve->blocking());
        // Brings the stage back to blocking before the reading is removed. After the 500 above it
        // was already free, and the last check would then have passed without showing that an
        // empty reading releases it.
        feed(EntryId::MotorBridge23, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 499}));
        QTRY_VERIFY(reserve->blocking());
        feed(EntryId::MotorBridge23, QVariant{});
        QTRY_VERIFY(!reserve->blocking());
    } else {
        // The angle limit sits on a CAN module input.
        QVERIFY(!angleLimit->available());
    }
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// The same trouble code and the same motor bridge mean different things depending on the module:
// fast lowering with it, a reserve output without it.
void BodyModelsTest::fastLoweringIssueByCanModule_data()
{
    QTest::addColumn<bool>("canModule1");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stage");
    QTest::newRow("with CAN module 1") << true << "Fast Low." << "motorBruecke_Schnellsenken";
    QTest::newRow("without CAN module 1") << false << "Res. 1" << "motorBruecke_Reserve1Zuschalten_LTP";
}

void BodyModelsTest::fastLoweringIssueByCanModule()
{
    using OrvoControl::Protocol::ConnectedDevicesEntry;
    QFETCH(bool, canModule1);
    QFETCH(QString, label);
    QFETCH(QString, stage);

    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("RollOffTipperFacelift.qml"));
    QVERIFY(model);
    const auto issue = model->knownIssueForDtc(0, 464);
    QVERIFY(issue);
    // The modules are reported after the model is there: the issue follows.
    feed(EntryId::StateConnectedDevices,
         QVariant::fromValue(ConnectedDevicesEntry::fromNumber(canModule1 ? int(ConnectedDevicesEntry::CANModule1) : 0)));
    QTRY_COMPARE(issue->label(), label);
    QCOMPARE(issue->sensors().size(), 1);
    QCOMPARE(model->objectId(issue->sensors().constFirst()), stage);
    QCOMPARE(issue->sensors().constFirst()->entryId(), EntryId::MotorBridge1);
}

// The main-arm valves are proportional: their own current range rates them, not the body's.
void BodyModelsTest::mainArmStagesRatedByTheirRange()
{
    using ValkornMobile::Status;
    QVERIFY(connectTruck(Generation::Orvo3));
    const auto model = load(QStringLiteral("RollOffTipperFacelift.qml"));
    QVERIFY(model);
    const auto lifting = sensorNamed(model.get(), QStringLiteral("motorBruecke_AuslegerAusschwenken"));
    const auto lowering = sensorNamed(model.get(), QStringLiteral("motorBruecke_AuslegerEinschwenken"));
    const auto catchStage = sensorNamed(model.get(), QStringLiteral("motorBruecke_Sperrklinke"));
    QVERIFY(lifting && lowering && catchStage);
    // One current with the rating expected for the main arm stages and for an ordinary stage. The
    // three stages get the same current, so a different rating can come only from their ranges.
    struct Case
    {
        int current;
        Status::Value mainArm;
        Status::Value other;
    };
    // 600 suits both kinds. 1250 and 260 are outside the main arm's range, one above and one
    // below, but still good for the other stage. 1600 is too much for both, which shows that the
    // ordinary stage has an upper limit as well.
    for (const auto [current, mainArm, other] : {Case{600, Status::Good, Status::Good}, Case{1250, Status::Warning, Status::Good},
                                                 Case{260, Status::Warning, Status::Good}, Case{1600, Status::Warning, Status::Warning}}) {
        feed(EntryId::PowerPort13, port(true, true, current));
        feed(EntryId::PowerPort12, port(true, true, current));
        feed(EntryId::PowerPort2, port(true, true, current));
        QTRY_COMPARE(lifting->status(), mainArm);
        QTRY_COMPARE(lowering->status(), mainArm);
        QTRY_COMPARE(catchStage->status(), other);
    }
}

// A work cycle is the main arm going up and coming down again after startWork(). The test steps
// through the order of movements and reads "workFinished" after each.
void BodyModelsTest::workCycleOfRollOffTipper()
{
    using OrvoControl::Protocol::SensorEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("RollOffTipperFacelift.qml"));
    QVERIFY(model);
    const auto mainArm = sensorNamed(model.get(), QStringLiteral("sensor_Ausleger"));
    QVERIFY(mainArm);
    // Feeds the arm's sensor and waits until the model shows the value, so the cycle logic has
    // seen the change before "workFinished" is read. It returns false after 5 seconds, which is
    // why the calls are wrapped in QVERIFY.
    const auto arm = [&](bool up) {
        feed(EntryId::Sensor2, QVariant::fromValue(SensorEntry{SensorEntry::DigitalPlus, up}));
        return QTest::qWaitFor([&] { return mainArm->value() == QVariant{up}; }, 5000);
    };
    // Without a reading first, so that the arm's next reading is a change.
    feed(EntryId::Sensor2, QVariant{});
    QTRY_VERIFY(!mainArm->value().isValid());
    // invokeMethod() returns false when the model has no function of this name, so the check also
    // covers a renamed function in the structure file.
    QVERIFY(QMetaObject::invokeMethod(model.get(), "startWork"));
    // Lowering alone is no cycle.
    QVERIFY(arm(false));
    QVERIFY(!model->property("workFinished").toBool());
    QVERIFY(arm(true));
    QVERIFY(!model->property("workFinished").toBool());
    QVERIFY(arm(false));
    QVERIFY(model->property("workFinished").toBool());

    // A new cycle starts unfinished, even with the arm down.
    QVERIFY(QMetaObject::invokeMethod(model.get(), "startWork"));
    QVERIFY(!model->property("workFinished").toBool());
    QVERIFY(arm(true));
    QVERIFY(arm(false));
    QVERIFY(model->property("workFinished").toBool());
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

// The error guide marks sensors and picks features by places in the drawing's own
// coordinates: every place a body names lies on the drawing the program ships for it (the
// model names it as "structures/<folder>/sideview.png" and "rearview.png"), or its marker
// lands beside the body and its feature takes no click.
void BodyModelsTest::placesLieOnTheirDrawings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("features");
    const std::tuple<const char *, const char *, int> bodies[] = {
            {"SkipHandler.qml", "skx", 0},   {"SkipHandlerSKX1216.qml", "skx", 0},  {"SkipHandlerSKX1418.qml", "skx", 0},
            {"SkipHandlerSKX710.qml", "skx", 0}, {"RollOffTipper.qml", "hlq", 5}, {"RollOffTipperFacelift.qml", "hlq", 5}};
    for (const auto &[file, folder, features] : bodies)
        QTest::newRow(file) << QString::fromLatin1(file) << QString::fromLatin1(folder) << features;
}

void BodyModelsTest::placesLieOnTheirDrawings()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(int, features);
    // The drawings are rendered at the size their source names.
    const auto drawing = [&folder](const char *view) {
        QFile source{QStringLiteral(VALKORN_BODY_DRAWINGS "/%1/%2.svg").arg(folder, QLatin1String(view))};
        if (!source.open(QIODevice::ReadOnly))
            return QRectF{};
        QXmlStreamReader svg{&source};
        svg.readNextStartElement();
        return QRectF{0, 0, svg.attributes().value(QLatin1String("width")).toDouble(),
                      svg.attributes().value(QLatin1String("height")).toDouble()};
    };
    const auto side = drawing("sideview");
    const auto rear = drawing("rearview");
    QVERIFY(!side.isEmpty() && !rear.isEmpty());

    const auto model = load(file);
    QVERIFY(model);
    int places = 0;
    for (const auto sensor : model->findChildren<Sensor *>()) {
        for (const auto &[point, drawn] : {std::pair{sensor->sideViewPosition(), side}, {sensor->rearViewPosition(), rear}}) {
            // A point at 0, 0 counts as not set. A sensor may be marked on one view, on both or on
            // neither, and each view is checked against its own drawing.
            if (point.isNull())
                continue;
            ++places;
            QVERIFY2(drawn.contains(point),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(sensor->label()).arg(point.x()).arg(point.y())));
        }
    }
    int areas = 0;
    for (const auto feature : model->findChildren<OrvoControl::Feature *>()) {
        // The side view decides whether a feature counts as placed. Its area on the rear view is
        // optional and is checked below if there is one.
        if (feature->sideViewArea().isEmpty())
            continue;
        ++areas;
        QVERIFY2(side.contains(feature->sideViewArea()), qPrintable(feature->label()));
        QVERIFY2(feature->rearViewArea().isEmpty() || rear.contains(feature->rearViewArea()), qPrintable(feature->label()));
    }
    QCOMPARE(areas, features);
    // The HLQ marks no sensor, only its features.
    QVERIFY(places + areas > 0);
}

// A demo truck's parameters as the parameter screen shows them: every number the simulated
// unit holds lies inside the bounds its row allows, so that a demo user's first write is
// not refused for a value the user never touched.
void BodyModelsTest::demoTruckValuesLieInsideTheirRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Generation>("generation");
    for (const auto file : {"SkipHandler.qml", "SkipHandlerSKX1216.qml", "SkipHandlerSKX710.qml", "RollOffTipper.qml",
                            "RollOffTipperFacelift.qml", "Tipper.qml"})
        QTest::addRow("%s on Orvo2", file) << QString::fromLatin1(file) << Generation::Orvo2;
    for (const auto file : {"SkipHandlerSKX1418.qml", "Tipper.qml", "Municipal.qml"})
        QTest::addRow("%s on Orvo3", file) << QString::fromLatin1(file) << Generation::Orvo3;
}

// Goes through the number parameters of a loaded body and collects those whose present value would
// be refused. They are reported together at the end, so one run shows the whole list.
void BodyModelsTest::demoTruckValuesLieInsideTheirRows()
{
    QFETCH(QString, file);
    QFETCH(Generation, generation);
    const auto model = loadConnected(file, generation);
    QVERIFY(model);
    // The rows ask the unit for their values as they come; one more query cycle answers them.
    const auto client = DtsClient::get();
    QSignalSpy done{client, &DtsClient::queryAllDone};
    client->queryAllData();
    QVERIFY(done.wait(20000));

    int checked = 0;
    QStringList outside;
    for (const auto number : model->findChildren<OrvoControl::NumberParameter *>()) {
        const auto shown = number->value();
        // The unit's own default stands for itself and is always taken.
        if (!number->available() || !shown.isValid() || number->isDefaultValue())
            continue;
        ++checked;
        // The range checks work on the raw number the unit holds, while value() gives the shown
        // one, so the value is converted back first. The message gives both, because the limits
        // printed next to them are shown values.
        const auto raw = number->unscale(shown).toInt();
        // Both checks have to accept the number; a value inside the limits can still be turned
        // down by the second.
        if (!number->isInRange(raw) || !number->isNamedValue(raw)) {
            outside << QStringLiteral("%1 (%2): %3 (raw %4) outside %5 to %6")
                               .arg(number->title(), QString::fromLatin1(number->idStr()))
                               .arg(shown.toInt())
                               .arg(raw)
                               .arg(number->minimumValue())
                               .arg(number->maximumValue());
        }
    }
    QVERIFY2(checked > 0, "no row holds a value of the simulated unit");
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

QTEST_MAIN(BodyModelsTest)
// The Orvo2 engine-speed rows name their unit as the Orvo3 rows made from the parameter
// definitions do, in every language, not in a form of their own.
void BodyModelsTest::engineSpeedsInTheDefinitionsUnit()
{
    const auto definition = OrvoControl::VehicleParameterService::get()->staticParameterModel()->parameter(
            EntryId::ParameterCommonEngineSpeedWorkingSpeed);
    QVERIFY(!definition.isEmpty());
    const auto unit = definition.translate(definition.unit());
    QVERIFY(!unit.isEmpty());
    const auto model = load(QStringLiteral("Tipper.qml"));
    QVERIFY(model);
    int rows = 0;
    for (const auto number : model->findChildren<OrvoControl::NumberParameter *>()) {
        // Picks the rows by the entry they read and not by title, which is a shown text. The two
        // ids are the working speed and its maximum.
        const auto id = number->readingId();
        if (id != EntryId::ConfigGetEngineSpeedWorkingSpeed && id != EntryId::ConfigGetEngineSpeedMaxWorkingSpeed)
            continue;
        QCOMPARE(number->unit(), unit);
        ++rows;
    }
    // Without this count the test would pass if the rows were removed or read another entry, as
    // the loop would then compare nothing.
    QCOMPARE(rows, 2);
}

#include "tst_bodymodels.moc"
