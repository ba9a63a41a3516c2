// The vehicle model of an Orvo3 body builds its parameter groups and items from the
// parameter definitions, for the body type that the simulated unit on the virtual CAN bus
// reports; an Orvo2 model keeps the items its structure file declares.
#include "abstractwebservicerequest.h"
#include "closedcloud.h"
#include "dtsclienttesting.h"
#include "sourcetexts.h"

#include "numberparameter.h"
#include "optionparameter.h"
#include "orvocontrol.h"
#include "parametergroup.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "staticparametermodel.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "productaddress.h"
#include "translationsmodel.h"

#include "canlibvirtual.h"
#include "messagerecorder.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QTranslator>

#include <memory>

using namespace OrvoControl;
using namespace DtsClientTesting;
using Protocol::BodyType;
using Protocol::EntryId;

namespace {

// The structure file's own identification and one item the definitions replace.
constexpr auto Body = R"(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleModelBase {
    ParameterGroup {
        objectName: "declared"
        title: "Kennzeichen"
        TextParameter { objectName: "plate"; readingId: 0x50900; writingId: 0x50A00 }
        NumberParameter { objectName: "idle"; readingId: 0x101103; writingId: 0x101103 }
    }
}
)";

// The state summary of orvo3.json with another body type in its first byte.
QString stateSummary(BodyType::Value body)
{
    // The body type takes exactly two hexadecimal digits, padded with a zero: 10 gives "0a", and
    // the fixed rest of the summary follows. A value above 0xff would take three digits and shift
    // the bytes behind it, so the body type has to fit in one byte.
    return QStringLiteral("%1").arg(static_cast<int>(body), 2, 16, QLatin1Char('0'))
            + QStringLiteral("020000000000000000000000000000080000002800010001006400f2030000ffffffffaaaa");
}

// A translation catalogue held in memory, keyed by context and source text together, so a test can
// switch language without a catalogue file. The same text under another context counts as not
// translated.
class FakeCatalogue : public QTranslator
{
public:
    explicit FakeCatalogue(QHash<QPair<QByteArray, QString>, QString> texts)
        : m_texts{std::move(texts)}
    {}

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A pair that is missing gives a null string, which Qt takes as "not found here" and then
        // falls back to the source text. The German "Leerlauf" below stays as it is for that
        // reason.
        return m_texts.value({QByteArray{context}, QString::fromUtf8(sourceText)});
    }
    // No catalogue file is loaded into the base class, which would therefore call itself empty,
    // and installTranslator() then sends no LanguageChange event.
    bool isEmpty() const override { return false; }

private:
    QHash<QPair<QByteArray, QString>, QString> m_texts;
};

// Definitions of one skip-handler group: a speed with its three range companions, a
// pressure in sensor counts and an on/off setting.
constexpr auto Definitions = R"({"timestamp": "2030-01-01T00:00:00Z", "groups": {
  "GEN_REVOLUTIONS": {"name": {"de": "Drehzahlen"}, "priority": 1, "parameters": [
    {"id": "OTP_COMMON_ENGINE_SPEED_WORKING_SPEED", "name": {"de": "Arbeitsdrehzahl"}, "idsap": "P-104",
     "description": {"de": "Drehzahl beim Arbeiten"}, "type": "int", "getterId": 1052932, "offset": 3, "priority": 10,
     "access": "Expert", "minimum": 0, "maximum": 3000, "default": 1200, "unit": {"de": "1/min"},
     "values": {"1200": "Standard", "800": "Leerlauf"}},
    {"id": "OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_DEFAULT", "type": "int", "getterId": 1052946, "offset": 17, "priority": 40,
     "access": "Expert", "minimum": 0, "maximum": 2000, "default": 0},
    {"id": "OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_RANGE_POSITIVE", "type": "int", "getterId": 1052947, "offset": 18,
     "priority": 50, "access": "Expert", "minimum": 0, "maximum": 500, "default": 300},
    {"id": "OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_RANGE_NEGATIVE", "type": "int", "getterId": 1052948, "offset": 19,
     "priority": 60, "access": "Expert", "minimum": 0, "maximum": 500, "default": 300}]},
  "EMPTY": {"name": {"de": "Leer"}, "priority": 2, "parameters": []},
  "SKXGEN_APPLICATION": {"name": {"de": "Absetzkipper"}, "priority": 3, "parameters": [
    {"id": "OTP_SKXFL_SC_CIRCULATING_PRESSURE", "name": {"de": "Umlaufdruck"}, "type": "int", "getterId": 1054730, "offset": 9,
     "priority": 150, "access": "ExpertPlus", "minimum": 0, "maximum": 400, "default": 400, "unit": {"de": "bar"}},
    {"id": "OTP_TWX_SWITCH", "name": {"de": "Schalter"}, "type": "bool", "getterId": 1055233, "offset": 0, "priority": 1,
     "access": "Expert", "minimum": 0, "maximum": 1, "default": 0.5,
     "values": {"1": "an", "0": "aus"}}]}}})";

} // namespace

// Each test holds its own simulated unit, connects the shared client to it and then creates a
// model, in that order, because the model is built for the unit that is connected. The client, the
// parameter definitions and the roles belong to the whole process, so cleanup() puts them back
// after each test and each data row.
class VehicleModelParametersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void bodiesGetTheirParameters_data();
    void bodiesGetTheirParameters();
    void itemsFollowDefinitionsLanguageAndRoles();
    void manyMissingIdSapsKeepTheWarningShort();
    void itemsQueryOnlyWhileAvailable();
    void orvo2ModelKeepsItsItems();

private:
    std::unique_ptr<VehicleModel> createModel();
    void startOrvo3Unit(SimEcuProcess &peer, BodyType::Value body);
    QList<Parameter *> generated(VehicleModel *model) const;
    QList<ParameterGroup *> generatedGroups(VehicleModel *model) const;

    // A member, so that it outlives the models, which are locals of the test functions and are
    // created by this engine.
    QQmlEngine m_engine;
    // Stays -1 until initTestCase() has reserved a channel. The unit gets this number as it is,
    // while the client's address counts from the first virtual channel.
    int m_canChannel = -1;
};

void VehicleModelParametersTest::initTestCase()
{
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), &m_engine));
    // The parameter history of a connected unit is asked of the web service: none runs here.
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl());
    QVERIFY(client());
    showSourceTexts();
    // Reserved once and used by each Orvo3 test in turn. That works because a test's unit is a
    // local that ends with the test, and cleanup() stops the client before the next one starts. A
    // negative number means that no channel was free.
    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
}

// Waiting for the initial state matters: stopClient() alone does not show that the link is down,
// and the next test would otherwise connect while the old link is still closing.
void VehicleModelParametersTest::cleanup()
{
    client()->stopClient();
    QVERIFY2(waitForState(DtsClient::StateInitial, LinkTimeoutMs), client()->stateName(client()->state()));
    VehicleParameterService::get()->setStaticParameterModel(
            std::make_unique<StaticParameterModel>(StaticParameterModel::fallbackModel()));
    // Some tests raise the role to see more of a parameter's description; the driver role is put
    // back so that the next test does not start with theirs.
    ProfileService::get()->setRoles(ProfileService::DriverRole);
}

// Compiles the structure text from memory and creates its root object. The caller owns the model.
// On a failed creation the errors are logged and the pointer comes back empty, so callers check it
// with QVERIFY first.
std::unique_ptr<VehicleModel> VehicleModelParametersTest::createModel()
{
    QQmlComponent component{&m_engine};
    // The address only gives the text a name and a base for relative references; no such file has
    // to exist, since the content is passed in directly.
    component.setData(Body, QUrl{QStringLiteral("file:///test/Body.qml")});
    std::unique_ptr<QObject> object{component.create()};
    if (!object)
        qWarning() << component.errorString();
    return std::unique_ptr<VehicleModel>{qobject_cast<VehicleModel *>(object.release())};
}

// Brings a simulated Orvo3 unit with the given body up to the point where the client has
// recognised it. The process object stays with the caller, because the unit has to run for as long
// as the test talks to it.
void VehicleModelParametersTest::startOrvo3Unit(SimEcuProcess &peer, BodyType::Value body)
{
    QVERIFY(!peer.start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                         QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                         unitTable("orvo3.json")})
                     .isEmpty());
    // The summary is replaced before the client connects, so that the client does not first learn
    // the body type of the unit table and build on it.
    peer.command({{"cmd", "set-did"}, {"did", 0x1002}, {"data", stateSummary(body)}});
    QVERIFY(peer.sync());
    // The address wants the channel relative to the first virtual one: if that were 8 and channel
    // 10 had been reserved, the address would hold 2.
    const ValkornDevices::ProductAddress address{0, 0, m_canChannel - vbusFirstVirtualChannel()};
    // The device is announced as an Orvo2 control unit of unknown structure on purpose of the
    // check below: that the unit speaks Orvo3 has to be learned from the unit itself.
    QVERIFY(connectTo(DeviceInfo::forCanChannel(address, DeviceInfo::Orvo2ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                                DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {})));
    // The first cycle learns the generation, a later one reads the state summary.
    for (int cycle = 0; cycle < 3 && client()->bodyType() != body; ++cycle)
        QVERIFY(runCycle());
    // The loop above gives up after three cycles without a message of its own; a generation or
    // body type that was not learned by then shows up in these two comparisons.
    QCOMPARE(client()->diagnosticsProtocol(), Protocol::DiagnosticsProtocol::Orvo3);
    QCOMPARE(client()->bodyType(), body);
}

// The groups the model built: those it parents, but the one the file declares.
QList<ParameterGroup *> VehicleModelParametersTest::generatedGroups(VehicleModel *model) const
{
    // Restricted to direct children, so that groups nested deeper in the model would not be
    // counted; the empty name matches groups of any name.
    auto groups = model->findChildren<ParameterGroup *>(QString{}, Qt::FindDirectChildrenOnly);
    groups.removeAll(model->findChild<ParameterGroup *>(QStringLiteral("declared")));
    return groups;
}

// Joins the items of the generated groups in group order. Items that are not available for the
// body are included, so a test can tell "hidden" from "not built".
QList<Parameter *> VehicleModelParametersTest::generated(VehicleModel *model) const
{
    QList<Parameter *> parameters;
    for (const auto group : generatedGroups(model))
        parameters += group->parameters();
    return parameters;
}

void VehicleModelParametersTest::bodiesGetTheirParameters_data()
{
    QTest::addColumn<BodyType::Value>("body");
    QTest::addColumn<QList<int>>("shown");
    // An id in this list must still be found among the generated items, but as not available. An
    // id that was not built at all fails the test as well.
    QTest::addColumn<QList<int>>("hidden");

    // 0x101104 has its range companions 0x101112..4; 0x101a0f belongs to the three-way
    // tipper, 0x101601..7 to the hooklifts, 0x101103 to every body.
    QTest::newRow("three-way tipper") << BodyType::TWX << QList<int>{0x101104, 0x101a0f, 0x101103, 0x101102}
                                      << QList<int>{0x101112, 0x101113, 0x101114, 0x101601};
    QTest::newRow("hooklift HLQ") << BodyType::HLQ << QList<int>{0x101601, 0x101104, 0x101103}
                                  << QList<int>{0x101602, 0x101604, 0x101607, 0x101a0f, 0x101112};
    // The hidden list is empty because the test itself goes through the items for this body and
    // accepts no available one except the selected application.
    QTest::newRow("municipal") << BodyType::CIV_RA << QList<int>{0x101102} << QList<int>{};
}

// Runs against the service's standing definitions, not against a set made for the test. The unit
// comes first, then the message recorder, then the model: the body type has to be known when the
// model is built, and the lines about hidden items are written while it is being built.
void VehicleModelParametersTest::bodiesGetTheirParameters()
{
    QFETCH(BodyType::Value, body);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);

    SimEcuProcess peer;
    startOrvo3Unit(peer, body);
    MessageRecorder messages;
    const auto model = createModel();
    QVERIFY(model);

    // The declared identification stays; what else the file declares gives way.
    const auto declared = model->findChild<ParameterGroup *>(QStringLiteral("declared"));
    QCOMPARE(declared->title(), QStringLiteral("Identification"));
    QVERIFY(model->findChild<Parameter *>(QStringLiteral("plate"))->available());
    // The declared "idle" item reads 0x101103, which the definitions cover too. The declared one
    // is switched off and the generated one with the same id takes its place; both being available
    // would show the value twice.
    QVERIFY(!model->findChild<Parameter *>(QStringLiteral("idle"))->available());

    const auto definitions = VehicleParameterService::get()->staticParameterModel();
    auto groupsWithParameters = 0;
    // A definition group without parameters gets no parameter group in the model, so empty ones
    // are left out of the expected number.
    for (const auto &groupId : definitions->groupIds())
        groupsWithParameters += definitions->parameters(groupId).isEmpty() ? 0 : 1;
    const auto groups = generatedGroups(model.get());
    QCOMPARE(groups.size(), groupsWithParameters);
    QCOMPARE(groups.first()->title(), QStringLiteral("Allgemein"));

    const auto parameters = generated(model.get());
    // Searches the generated items alone. The declared "idle" item shares its reading id with a
    // generated one, and a search over the whole model could return the wrong one of the two.
    const auto find = [&parameters](int id) {
        const auto it = std::find_if(parameters.cbegin(), parameters.cend(),
                                     [id](const Parameter *parameter) { return parameter->readingId() == id; });
        return it == parameters.cend() ? nullptr : *it;
    };
    for (const auto id : shown)
        QVERIFY2(find(id) && find(id)->available(), qPrintable(QString::number(id, 16)));
    for (const auto id : hidden)
        QVERIFY2(find(id) && !find(id)->available(), qPrintable(QString::number(id, 16)));
    // Registered under their entry's name, and found by it.
    QCOMPARE(model->parameterById(0x101104), find(0x101104));
    // The id 0x101103 is reached here through the name of its entry, and must lead to the
    // generated item rather than to the declared one.
    QCOMPARE(model->parameters()->value(QStringLiteral("ParameterCommonEngineSpeedIdle")).value<QObject *>(),
             find(0x101103));

    if (body == BodyType::CIV_RA) {
        for (const auto parameter : parameters)
            QVERIFY2(!parameter->available() || parameter->readingId() == EntryId::ParameterCommonSelectedApplication,
                     parameter->idStr().constData());
    }
    // The exact number is compared, so that a line written twice for one item fails as much as a
    // missing one. Other bodies must write no such line.
    const auto hlqLines = messages.texts().filter(QStringLiteral("for HLQ body type (see VKT-526)"));
    QCOMPARE(hlqLines.size(), body == BodyType::HLQ ? 6 : 0);
    if (body == BodyType::HLQ)
        QVERIFY(hlqLines.contains(QStringLiteral("Hidding OTP_HLW_TWPARAM_IKNICK for HLQ body type (see VKT-526)")));

    // The working speed takes its bounds from its companions, which the unit reports.
    const auto speed = qobject_cast<NumberParameter *>(find(0x101104));
    QVERIFY(speed);
    // The companions are hidden as items of their own, yet they stay attached to the speed:
    // 0x101112 gives the default, 0x101113 the range upwards and 0x101114 the range downwards.
    QCOMPARE(speed->attachedRange().defaultValue.data(), find(0x101112));
    QCOMPARE(speed->attachedRange().negativeRange.data(), find(0x101114));
    QCOMPARE(speed->attachedRange().positiveRange.data(), find(0x101113));
    const auto telematics = qobject_cast<OptionParameter *>(find(0x101111));
    QVERIFY(telematics);
    QCOMPARE(telematics->defaultValue(), QVariant{false});
}

void VehicleModelParametersTest::itemsFollowDefinitionsLanguageAndRoles()
{
    // Replaces the definitions before the model exists, since the items are built from them.
    // cleanup() puts the fallback definitions back.
    VehicleParameterService::get()->setStaticParameterModel(
            std::make_unique<StaticParameterModel>(StaticParameterModel::fromJson(Definitions, QStringLiteral("test"))));
    SimEcuProcess peer;
    startOrvo3Unit(peer, BodyType::SKX12_16);
    const auto model = createModel();
    QVERIFY(model);
    // The definitions write the ids in decimal: 1052932 is 0x101104, 1054730 is 0x10180a and
    // 1055233 is 0x101a01.
    const auto speed = qobject_cast<NumberParameter *>(model->parameterById(0x101104));
    const auto pressure = qobject_cast<NumberParameter *>(model->parameterById(0x10180a));
    const auto option = qobject_cast<OptionParameter *>(model->parameterById(0x101a01));
    QVERIFY(speed && pressure && option);
    // Three groups are defined, but "EMPTY" has no parameters and is left out.
    QCOMPARE(generatedGroups(model.get()).size(), 2);

    // (400 × 1.242 − 211) × 0.445 = 127.18
    QCOMPARE(pressure->defaultValue(), QVariant{127});
    // The definition gives 400 for the maximum as well as for the default, so the limit must go
    // through the same conversion; a limit left at 400 would not match values shown in the
    // converted unit.
    QCOMPARE(pressure->maximumValue(), 127);
    QCOMPARE(speed->defaultValue(), QVariant{1200});
    QCOMPARE(speed->requiredRoles(), int{ProfileService::ExpertRole});
    // The definition's default is 0.5, which is neither of the option's two values; being other
    // than zero, it has to come out as true.
    QCOMPARE(option->defaultValue(), QVariant{true});
    QCOMPARE(speed->title(), QStringLiteral("Arbeitsdrehzahl"));
    QCOMPARE(speed->description(), QStringLiteral("Drehzahl beim Arbeiten"));

    // Texts of a parameter are looked up with the parameter's id as context, names of groups with
    // "ParameterGroups". "Leerlauf" has no entry here and has to keep its German text.
    FakeCatalogue english{{{{"OTP_COMMON_ENGINE_SPEED_WORKING_SPEED", "Arbeitsdrehzahl"}, "Working speed"},
                           {{"OTP_COMMON_ENGINE_SPEED_WORKING_SPEED", "Drehzahl beim Arbeiten"}, "Speed at work"},
                           {{"OTP_COMMON_ENGINE_SPEED_WORKING_SPEED", "Standard"}, "Default"},
                           {{"ParameterGroups", "Drehzahlen"}, "Speeds"}}};
    QCoreApplication::installTranslator(&english);
    // Sent by hand in place of a choice of language. The items have to renew their texts on this
    // signal: the same objects are read again afterwards, and no new model is created.
    emit ValkornMobile::TranslationsModel::get()->selectedLanguageCodeChanged();
    QCOMPARE(speed->title(), QStringLiteral("Working speed"));
    QCOMPARE(speed->displayValue(1200), QStringLiteral("Default"));
    // 800 comes before 1200. Sorted by text, "Default" would come before "Leerlauf" and be first.
    QCOMPARE(speed->knownValues().first().name(), QStringLiteral("Leerlauf")); // by value, not by text
    QCOMPARE(speed->description(), QStringLiteral("Speed at work"));
    QCOMPARE(generatedGroups(model.get()).first()->title(),
             QStringLiteral("Speeds"));

    MessageRecorder messages;
    const auto missingIdSap = [&messages] { return messages.texts().filter(QStringLiteral("IDSAP missing")); };
    // With the Valkorn role added, the description gains the IDSAP and the parameter's id and
    // entry name. The expert role alone, set again below, must take them away.
    ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::ExpertRole | ProfileService::ValkornRole});
    QCOMPARE(speed->description(), QStringLiteral("Speed at work\n\nIDSAP: P-104\n0x101104 (ParameterCommonEngineSpeedWorkingSpeed)"));
    // The pressure names no IDSAP: told once, without the range companions the model hides,
    // and not again for the same parameter at each change of language or roles, nor for the
    // next unit's model.
    QTRY_COMPARE(missingIdSap(), QStringList{QStringLiteral("IDSAP missing for 1 parameter(s): 0x10180a/0x10180a (Umlaufdruck)")});
    ProfileService::get()->setRoles(ProfileService::ExpertRole);
    QCOMPARE(speed->description(), QStringLiteral("Speed at work"));
    ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::ExpertRole | ProfileService::ValkornRole});
    emit ValkornMobile::TranslationsModel::get()->selectedLanguageCodeChanged();
    const auto nextModel = createModel();
    QVERIFY(nextModel);
    // Gives a warning that was put off to the event loop the chance to be written, so that the
    // count after it would notice a second one.
    QCoreApplication::processEvents();
    QCOMPARE(missingIdSap().size(), 1);
    QCoreApplication::removeTranslator(&english);
}

// Definitions whose parameters name no IDSAP (seven of the skip handler's pressures), and
// the warning of the first pass that meets them: five named, the whole list on a debug line.
void VehicleModelParametersTest::manyMissingIdSapsKeepTheWarningShort()
{
    QStringList parameters;
    QStringList named;
    // Seven entries, 0x10180b to 0x101811, titled "Druck 1" to "Druck 7". The first gets id
    // 1054731 and the number 11 as both offset and priority. 0x10180a is not among them: the test
    // above has already drawn its warning, and a parameter is told only once.
    for (int entry = 0x10180b; entry <= 0x101811; ++entry) {
        const auto title = QStringLiteral("Druck %1").arg(entry - 0x10180a);
        parameters.append(QStringLiteral(R"({"id": "OTP_PRESSURE_%1", "name": {"de": "%2"}, "type": "int", "getterId": %3,)"
                                         R"( "offset": %4, "priority": %4, "access": "Expert", "minimum": 0, "maximum": 400,)"
                                         R"( "default": 100})")
                                  .arg(entry - 0x10180a)
                                  .arg(title)
                                  .arg(entry)
                                  .arg(entry - 0x101800));
        // Builds the names the messages are expected to use, for instance "0x10180b/0x10180b
        // (Druck 1)".
        named.append(QStringLiteral("0x%1/0x%1 (%2)").arg(entry, 0, 16).arg(title));
    }
    const auto definitions = QStringLiteral(R"({"timestamp": "2030-01-01T00:00:00Z", "groups": {"SKXGEN_APPLICATION":)"
                                            R"( {"name": {"de": "Absetzkipper"}, "priority": 1, "parameters": [%1]}}})")
                                     .arg(parameters.join(QLatin1Char(',')));
    VehicleParameterService::get()->setStaticParameterModel(std::make_unique<StaticParameterModel>(
            StaticParameterModel::fromJson(definitions.toUtf8(), QStringLiteral("test"))));
    SimEcuProcess peer;
    startOrvo3Unit(peer, BodyType::SKX12_16);
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.vehiclemodel.debug=true"));
    // The filter rules hold for the whole process, so they are reset on each way out, including a
    // check that fails.
    const auto quiet = qScopeGuard([] { QLoggingCategory::setFilterRules({}); });
    MessageRecorder messages;
    // The role is set and the recorder running before the model exists, so that the first pass
    // over the new items already meets the missing entries and is recorded.
    ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::ExpertRole | ProfileService::ValkornRole});
    const auto model = createModel();
    QVERIFY(model);

    // Separates the messages by severity, because the short warning and the full debug line start
    // with the same words.
    const auto told = [&messages](QtMsgType type) {
        QStringList texts;
        for (const auto &message : messages.messages()) {
            if (message.type == type && message.text.startsWith(QLatin1String("IDSAP missing")))
                texts.append(message.text);
        }
        return texts;
    };
    // The count names all 7, but the text lists the first five and ends in "...". The debug line
    // is compared right after this without waiting, so it has to be written no later than the
    // warning is seen.
    QTRY_COMPARE(told(QtWarningMsg), QStringList{QStringLiteral("IDSAP missing for 7 parameter(s): %1, ...")
                                                         .arg(named.mid(0, 5).join(QLatin1String(", ")))});
    QCOMPARE(told(QtDebugMsg), QStringList{QStringLiteral("IDSAP missing for %1").arg(named.join(QLatin1String(", ")))});
}

void VehicleModelParametersTest::itemsQueryOnlyWhileAvailable()
{
    SimEcuProcess peer;
    startOrvo3Unit(peer, BodyType::TWX);
    // Counts the requests for 1013, the part that the reading ids 0x101301 and 0x101302 below have
    // in common. The unit's log is split at blanks, so a request must match as a whole.
    const auto queried = [&peer] { return requests(peer).split(QLatin1Char(' ')).count(QStringLiteral("221013")); };
    QCOMPARE(queried(), 0);

    NumberParameter item;
    item.setReadingId(0x101301);
    item.setAvailable(false);
    // The item is made in C++ and not by the QML engine, so the call that tells it that its
    // properties are set has to be made by hand.
    item.componentComplete();
    QVERIFY(runCycle());
    QCOMPARE(queried(), 0);

    // Becoming available and taking another reading id must together lead to one request, not two.
    // The check waits for the next cycle to send it.
    item.setAvailable(true);
    item.setReadingId(0x101302);
    QTRY_COMPARE_WITH_TIMEOUT(queried(), 1, CycleTimeoutMs);
}

// The counterpart to the Orvo3 tests: with an Orvo2 unit the same structure text keeps its own
// title, its "idle" item stays available, and no group is generated next to it.
void VehicleModelParametersTest::orvo2ModelKeepsItsItems()
{
    SimEcuProcess peer;
    const auto terminal = startSerialUnit(peer, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    QVERIFY(connectTo(DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"), DeviceInfo::FtdiVendor)));
    QVERIFY(runCycle());
    QCOMPARE(client()->diagnosticsProtocol(), Protocol::DiagnosticsProtocol::Orvo2);

    const auto model = createModel();
    QVERIFY(model);
    QCOMPARE(model->findChild<ParameterGroup *>(QStringLiteral("declared"))->title(), QStringLiteral("Kennzeichen"));
    QVERIFY(model->findChild<Parameter *>(QStringLiteral("idle"))->available());
    QVERIFY(generatedGroups(model.get()).isEmpty());
}

QTEST_MAIN(VehicleModelParametersTest)
#include "tst_vehiclemodelparameters.moc"
