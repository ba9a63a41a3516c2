// The body structure files of the built-in configurations as the provider service hands them
// out: each loads on the generations it is written for without a QML warning, holds the
// features, conditions, tests and issues of its body, and reads the entries of the connected
// generation.
#include "abstractwebservicerequest.h"
#include "blockingcondition.h"
#include "dtsclient.h"
#include "feature.h"
#include "function.h"
#include "knownissue.h"
#include "manualtest.h"
#include "motorbridgeentry.h"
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
#include "suggestion.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "simulatedtruck.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

QStringList s_qmlWarnings;
QtMessageHandler s_defaultHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromQml = message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        s_qmlWarnings << message;
    s_defaultHandler(type, context, message);
}

enum class Generation { Orvo2, Orvo3 };

} // namespace

Q_DECLARE_METATYPE(Generation)

namespace {

QString structureUrl(const QString &file)
{
    return QStringLiteral("qrc:/config/structures/") + file;
}

struct Counts
{
    int features = 0;
    int functions = 0;
    int conditions = 0;
    int manualTests = 0;
    int suggestions = 0;
    int knownIssues = 0;
};

template<class T>
int directChildren(const QObject *object)
{
    return object->findChildren<T *>(QString{}, Qt::FindDirectChildrenOnly).size();
}

Counts countsOf(const VehicleModel *model)
{
    Counts counts;
    auto features = const_cast<VehicleModel *>(model)->featureList();
    counts.features = features.count(&features);
    for (int i = 0; i < counts.features; ++i) {
        for (const auto function : features.at(&features, i)->functions()) {
            ++counts.functions;
            counts.conditions += function->blockingConditions().size();
        }
    }
    counts.manualTests = directChildren<OrvoControl::ManualTest>(model);
    counts.suggestions = directChildren<OrvoControl::Suggestion>(model);
    counts.knownIssues = directChildren<KnownIssue>(model);
    return counts;
}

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
    QStringList sensors;
    QStringList issues;
};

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

Sensor *sensorNamed(const VehicleModel *model, const QString &key)
{
    return qvariant_cast<Sensor *>(model->property("sensors").value<QQmlPropertyMap *>()->value(key));
}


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
    return button ? QString::number(button, 16) : QString{};
}

QString iconName(const QUrl &url)
{
    return url.isEmpty() ? QString{} : url.fileName();
}

template<class T>
QJsonArray ids(const VehicleModel *model, const QList<T *> &objects)
{
    QJsonArray list;
    for (const auto object : objects)
        list.append(model->objectId(object));
    return list;
}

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
            const auto button = function->property("button").toInt();
            functions.append(QJsonObject{
                    {QStringLiteral("title"), function->title()},
                    {QStringLiteral("button"), buttonName(button)},
                    {QStringLiteral("icon"), iconName(function->property("iconSource").toUrl())},
                    {QStringLiteral("conditions"), conditions}});
        }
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
    for (int i = 1; i < list.count(&list); ++i) {
        const auto group = list.at(&list, i);
        QList<QJsonObject> rows;
        for (const auto sensor : group->sensors()) {
            rows.append(QJsonObject{{QStringLiteral("id"), model->objectId(sensor)},
                                       {QStringLiteral("label"), sensor->label()},
                                       {QStringLiteral("entry"), enumKey(sensor->entryId())},
                                       {QStringLiteral("available"), sensor->available()}});
        }
        // The groups sort their sensors by key for the screens; the tables list them by input.
        std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return std::pair{a.value(QStringLiteral("entry")).toString(), a.value(QStringLiteral("label")).toString()}
                   < std::pair{b.value(QStringLiteral("entry")).toString(), b.value(QStringLiteral("label")).toString()};
        });
        QJsonArray sensors;
        for (const auto &row : rows)
            sensors.append(row);
        groups.append(QJsonObject{{QStringLiteral("name"), group->name()}, {QStringLiteral("sensors"), sensors}});
    }
    return groups;
}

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

QJsonArray dumpSuggestions(VehicleModel *model)
{
    QJsonArray suggestions;
    for (const auto suggestion : model->findChildren<OrvoControl::Suggestion *>(QString{}, Qt::FindDirectChildrenOnly))
        suggestions.append(QJsonObject{{QStringLiteral("id"), model->objectId(suggestion)}, {QStringLiteral("title"), suggestion->title()}});
    return suggestions;
}

// The issues the body adds to those of the generic model.
QJsonArray dumpKnownIssues(VehicleModel *model, int genericIssues)
{
    QJsonArray issues;
    const auto all = model->findChildren<KnownIssue *>(QString{}, Qt::FindDirectChildrenOnly);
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
    if (groups.size() < 3)
        return {};
    const auto group = groups.at(2);
    QJsonArray parameters;
    for (const auto parameter : group->parameters()) {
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
    if (actual.type() != expected.type())
        return path + QStringLiteral(": type differs");
    if (actual.isObject()) {
        const auto a = actual.toObject();
        const auto e = expected.toObject();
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
        for (int i = 0; i < std::min(a.size(), e.size()); ++i) {
            if (auto difference = firstDifference(a.at(i), e.at(i), QStringLiteral("%1[%2]").arg(path).arg(i)); !difference.isEmpty())
                return difference;
        }
        if (a.size() != e.size())
            return QStringLiteral("%1: %2 entries, expected %3").arg(path).arg(a.size()).arg(e.size());
        return {};
    }
    if (actual == expected)
        return {};
    return QStringLiteral("%1: %2, expected %3")
            .arg(path, QString::fromUtf8(QJsonDocument{QJsonArray{actual}}.toJson(QJsonDocument::Compact)),
                 QString::fromUtf8(QJsonDocument{QJsonArray{expected}}.toJson(QJsonDocument::Compact)));
}

} // namespace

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
    void knownIssueOfLockSwitch_data();
    void knownIssueOfLockSwitch();
    void matchesItsTables_data();
    void matchesItsTables();
    void emergencyStopOfSkx710_data();
    void emergencyStopOfSkx710();
    void bothJacksOfSkx710();
    void placeholderIssueOfSkx710();

private:
    std::unique_ptr<VehicleModel> load(const QString &file);
    std::unique_ptr<VehicleModel> loadConnected(const QString &file, Generation generation);
    bool connectTruck(Generation generation);

    QQmlEngine *m_engine = nullptr;
    VehicleConfigurationProviderService *m_providers = nullptr;
    int m_genericIssues = 0;
};

void BodyModelsTest::initTestCase()
{
    showSourceTexts();
    s_defaultHandler = qInstallMessageHandler(recordMessage);
    // Nothing answers there: the configuration update fails at once and the built-in
    // provider serves.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{QStringLiteral("https://127.0.0.1:1/")});
    m_engine = new QQmlEngine{this};
    QVERIFY(OrvoControl::initialize({}, m_engine));
    m_providers = VehicleConfigurationProviderService::get();
    QVERIFY(m_providers);
    const auto generic = load(QStringLiteral("GenericVehicleModel.qml"));
    QVERIFY(generic);
    m_genericIssues = directChildren<KnownIssue>(generic.get());
}

void BodyModelsTest::cleanup()
{
    const auto client = DtsClient::get();
    if (client->state() != DtsClient::StateInitial) {
        client->stopClient();
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), DtsClient::StateInitial, 20000);
    }
    s_qmlWarnings.clear();
}

std::unique_ptr<VehicleModel> BodyModelsTest::load(const QString &file)
{
    VehicleModel *loaded = nullptr;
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
bool BodyModelsTest::connectTruck(Generation generation)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("f2:0b:ad:0b:22:31"));
    truck.setControllerType(generation == Generation::Orvo3 ? DeviceInfo::Orvo3ControlUnit : DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::SkipHandlerSKX1216);
    const auto client = DtsClient::get();
    QSignalSpy ready{client, &DtsClient::clientReady};
    client->startClient(truck.deviceInfo(), OrvoControl::Protocol::SessionType::Diagnostics);
    if (!ready.wait(20000))
        return false;
    // The protocol is known from the unit's answers to a query cycle.
    const auto wanted = generation == Generation::Orvo3 ? OrvoControl::Protocol::DiagnosticsProtocol::Orvo3
                                                        : OrvoControl::Protocol::DiagnosticsProtocol::Orvo2;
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
    QCOMPARE(model->property("orvo3Connected").toBool(), generation == Generation::Orvo3);
    for (const auto key : {"powerTakeOff", "parkingBrake", "gear"})
        QVERIFY2(sensorNamed(model.get(), QLatin1String(key)), key);
    auto overview = model->overviewSensors();
    QCOMPARE(overview.count(&overview), 3);
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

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
    QTRY_COMPARE_WITH_TIMEOUT(DtsClient::get()->state(), DtsClient::StateInitial, 20000);
    QVERIFY(connectTruck(Generation::Orvo3));
    QTRY_COMPARE(clamp->entryId(), EntryId::Sensor9);
    // The emergency-stop switch has no output stage on Orvo3 units.
    QVERIFY(!emergencyStop->available());
    QVERIFY2(s_qmlWarnings.isEmpty(), qPrintable(s_qmlWarnings.join(QLatin1Char('\n'))));
}

void BodyModelsTest::mainArmConditions()
{
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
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
    QCOMPARE(lift->blockingConditions().at(6)->description(),
             QStringLiteral("The sensor of the rear container locking device blocks the main arm to lift"));
    QCOMPARE(lift->blockingConditions().at(7)->description(), QStringLiteral("Undercurrent on valve detected"));
    for (const auto title : {"Lift trailer", "Lower trailer", "activate crane"}) {
        for (const auto condition : functionTitled(model.get(), QLatin1String(title))->blockingConditions())
            QVERIFY2(condition->sensors().isEmpty() && condition->knownIssues().size() == 1, title);
    }
}

void BodyModelsTest::outerHookBlocksOnLowCurrent()
{
    using OrvoControl::Protocol::MotorBridgeEntry;
    QVERIFY(connectTruck(Generation::Orvo2));
    const auto model = load(QStringLiteral("SkipHandlerSKX1216.qml"));
    QVERIFY(model);
    const auto stage = sensorNamed(model.get(), QStringLiteral("motor_OuterTipperHookUp"));
    QVERIFY(stage);
    const auto data = DtsClient::get()->dataModel();
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant{}}});
    QVERIFY(!stage->blocking());
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 499})}});
    QTRY_VERIFY(stage->blocking());
    data->updateEntries({RawDataEntry{EntryId::MotorBridge20, QVariant::fromValue(MotorBridgeEntry{{}, MotorBridgeEntry::On, 500})}});
    QTRY_VERIFY(!stage->blocking());
}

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
}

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
    QVERIFY(model->knownIssueForDtc(0, 476));
}

// The loaded model against tables taken from the body's description apart from its file: the
// dump of each generation must equal them.
void BodyModelsTest::matchesItsTables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Generation>("generation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("SKX 12/16 on Orvo2") << "SkipHandlerSKX1216.qml" << Generation::Orvo2 << "SkipHandlerSKX1216-orvo2.json";
    QTest::newRow("SKX 12/16 on Orvo3") << "SkipHandlerSKX1216.qml" << Generation::Orvo3 << "SkipHandlerSKX1216-orvo3.json";
    QTest::newRow("SKX 14/18 on Orvo3") << "SkipHandlerSKX1418.qml" << Generation::Orvo3 << "SkipHandlerSKX1418-orvo3.json";
    QTest::newRow("older skip handler on Orvo2") << "SkipHandler.qml" << Generation::Orvo2 << "SkipHandler-orvo2.json";
    QTest::newRow("SKX 7/10 on Orvo2") << "SkipHandlerSKX710.qml" << Generation::Orvo2 << "SkipHandlerSKX710-orvo2.json";
    QTest::newRow("SKX 7/10 on Orvo3") << "SkipHandlerSKX710.qml" << Generation::Orvo3 << "SkipHandlerSKX710-orvo3.json";
}

void BodyModelsTest::matchesItsTables()
{
    QFETCH(QString, file);
    QFETCH(Generation, generation);
    QFETCH(QString, expected);

    QFile tables{QStringLiteral(VALKORN_TEST_DATA "/") + expected};
    QVERIFY2(tables.open(QFile::ReadOnly), qPrintable(tables.fileName()));
    const auto wanted = QJsonDocument::fromJson(tables.readAll()).object();
    QVERIFY(!wanted.isEmpty());

    QVERIFY(connectTruck(generation));
    const auto model = load(file);
    QVERIFY(model);
    const auto actual = dump(model.get(), m_genericIssues);
    const auto difference = firstDifference(actual, wanted, QStringLiteral("model"));
    if (!difference.isEmpty()) {
        QFile out{QDir::temp().filePath(expected)};
        if (out.open(QFile::WriteOnly))
            out.write(QJsonDocument{actual}.toJson());
        QFAIL(qPrintable(difference + QStringLiteral(" (dump in ") + out.fileName() + QLatin1Char(')')));
    }
}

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
    QCOMPARE(stopSensor->entryId(), EntryId::Sensor6);
    QCOMPARE(stopSensor->available(), stopSensorShown);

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
    QTRY_VERIFY(!highTipper->active());
}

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

QTEST_MAIN(BodyModelsTest)
#include "tst_bodymodels.moc"
