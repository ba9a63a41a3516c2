// The program's decisions that need no window: release groups from roles, who may enter
// which screen (and that the client's own role checks agree), and the data-update history.
#include "dataupdatehistory.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"

#include "dtclistmodel.h"
#include "dtsclient.h"
#include "orvocontrol.h"
#include "profileservice.h"
#include "rawdatamodel.h"

#include "assetprovider.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

using Diagnostics::DataUpdateHistory;
using Diagnostics::ScreenId;
using Diagnostics::ScreenNavigator;
using OrvoControl::DtsClient;
using OrvoControl::ProfileService;
using EntryId = OrvoControl::Protocol::EntryId;

namespace {

// The five lowest bits, 1 + 2 + 4 + 8 + 16 = 31. The tests add roles from the bottom up, so 1, 3,
// 7, 15 and 31 each hold every role of the value before.
constexpr int AllRoles = 31;

// File-level state, because a Qt message handler is a plain function and gets no object to store
// its findings in.
QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

// Keeps the text of warnings only, but hands every message on to the handler it replaced, so the
// test log stays complete.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

// For comparing lists whose order does not matter. Duplicates collapse too, so a group named twice
// equals the same group named once.
QSet<QString> asSet(const QStringList &list)
{
    return {list.cbegin(), list.cend()};
}

// The profile service is one object for the whole process: the roles set here stay in force until
// the next call, also beyond the end of a test.
void setRoles(int roles)
{
    ProfileService::get()->setRoles(ProfileService::Roles(roles));
}

// Starts no XML document of its own, so the result begins directly with the element the history
// writes. The success flag is stored only if the caller passes a place for it.
QByteArray serialized(const DataUpdateHistory &history, bool *ok = nullptr)
{
    QByteArray xml;
    QXmlStreamWriter writer{&xml};
    const auto result = history.serialize(&writer);
    if (ok)
        *ok = result;
    return xml;
}

// Every entry made here has the same id, so a series of them are updates of one single reading.
OrvoControl::RawDataEntry voltage(double value)
{
    return {EntryId::StateMeanVoltageKl30LTP, value, QStringLiteral("V")};
}

} // namespace

// QtTest runs the slots in the order of their declaration on one object, and calls a test once for
// each row its _data slot adds.
class DiagnosticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void releaseGroups_data();
    void releaseGroups();

    void screenAccess_data();
    void screenAccess();
    void unknownScreensWarnOnce_data();
    void unknownScreensWarnOnce();
    void accessFollowsEveryRoleChange();
    void sharedScreenItems();
    void clientActionsAgreeWithScreens();

    void historyKeepsNewest200();
    void historyRecordsDtcRefreshesAndSkipsInvalidEntries();
    void historyStartsEmptyAtEveryConnection();
    void historySerializesEveryKind();

    void bodyPicturesResolve_data();
    void bodyPicturesResolve();

private:
    // Both models are shared by the history tests, while each test makes its own history and has
    // to start it on them.
    OrvoControl::RawDataModel m_dataModel;
    OrvoControl::DtcListModel m_dtcList;
};

void DiagnosticsTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // missing models are logged, not fatal
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
}

// Runs before every test and every data row, so that roles granted by one do not open screens in
// the next.
void DiagnosticsTest::init()
{
    setRoles(0);
}

void DiagnosticsTest::releaseGroups_data()
{
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<int>("roles");
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<QStringList>("expected");

    // These three groups go with the highest role, bit 16, and not with the ones below it: the row
    // with roles 15 expects none of them.
    const QStringList legacy{"VALKORN Alpha Test Diagnose", "VALKORN-Montage", "VALKORN-Service"};
    // Groups that depend on a role are taken away as well as added: with roles 0, "Driver",
    // "Valkorn" and the legacy groups must go, while "public" and "beta" belong to no role and
    // stay.
    QTest::newRow("no roles: role and legacy groups go, others stay")
            << (QStringList{"public", "Driver", "Valkorn", "beta"} + legacy) << 0 << "1001" << QStringList{"public", "beta"};
    QTest::newRow("driver to expert plus")
            << QStringList{"public"} << 15 << "1001" << QStringList{"public", "Driver", "Service", "Expert", "ExpertPlus"};
    QTest::newRow("staff with dwex id")
            << QStringList{"public"} << AllRoles << "dwex0815"
            << (QStringList{"public", "Driver", "Service", "Expert", "ExpertPlus", "Valkorn"} + legacy);
    // Differs from the row above only in the capitals of the id, which cost the alpha test group:
    // the prefix is compared with regard to case.
    QTest::newRow("staff with DWEX id: no alpha test")
            << QStringList{"public"} << AllRoles << "DWEX0815"
            << QStringList{"public", "Driver", "Service", "Expert", "ExpertPlus", "Valkorn", "VALKORN-Montage",
                           "VALKORN-Service"};
    // The id alone grants nothing. With roles 1 the only group added is "Driver".
    QTest::newRow("dwex id without staff role") << QStringList{"public"} << 1 << "dwex0815" << QStringList{"public", "Driver"};
}

void DiagnosticsTest::releaseGroups()
{
    QFETCH(QStringList, current);
    QFETCH(int, roles);
    QFETCH(QString, customerId);
    QFETCH(QStringList, expected);

    QCOMPARE(asSet(Diagnostics::releaseGroupsForRoles(current, roles, customerId)), asSet(expected));
}

void DiagnosticsTest::screenAccess_data()
{
    QTest::addColumn<int>("roles");
    QTest::addColumn<QList<int>>("permitted");

    // The three lists build on one another: a row's permitted screens are this list plus those of
    // each role it holds. Roles 7 and 31 expect the same screens as 3, since the higher roles open
    // no further ones.
    const QList<int> everyone{ScreenId::InvalidScreen, ScreenId::DemoModeOptions, ScreenId::Settings,
                              ScreenId::StructureOverview, ScreenId::StructureOverviewWithIssue,
                              ScreenId::VehicleSelection};
    const QList<int> driver{ScreenId::ErrorGuide,          ScreenId::ErrorGuideFailure, ScreenId::ErrorGuideManualTests,
                            ScreenId::ErrorGuideSuccess,   ScreenId::ErrorGuideSuggestions,
                            ScreenId::ErrorGuideWithFeature, ScreenId::Parameters, ScreenId::PartnerMap,
                            ScreenId::Profile,             ScreenId::Readings};
    const QList<int> service{ScreenId::CanViewerFrames, ScreenId::CanViewerSignals, ScreenId::DiagnosticsChecklist,
                             ScreenId::EventLogger, ScreenId::FirmwareUpdate};
    QTest::newRow("no role") << 0 << everyone;
    QTest::newRow("driver") << 1 << everyone + driver;
    QTest::newRow("service") << 3 << everyone + driver + service;
    QTest::newRow("expert") << 7 << everyone + driver + service;
    QTest::newRow("staff") << AllRoles << everyone + driver + service;
}

void DiagnosticsTest::screenAccess()
{
    QFETCH(int, roles);
    QFETCH(QList<int>, permitted);

    setRoles(roles);
    const auto navigator = ScreenNavigator::get();
    // Compares in both directions, so a screen that opens without being listed fails like a listed
    // one that stays shut. A screen added between First and Last counts as forbidden until it is
    // put in one of the lists above.
    for (int screen = ScreenId::First; screen <= ScreenId::Last; ++screen) {
        QVERIFY2(navigator->accessPermitted(screen) == permitted.contains(screen),
                 qPrintable(QStringLiteral("screen %1 with roles %2").arg(screen).arg(roles)));
    }
}

void DiagnosticsTest::unknownScreensWarnOnce_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("21") << 21;
    QTest::newRow("-1") << -1;
}

// One question about an unknown number must be refused even with all roles, and must log exactly
// one warning. As the whole list is compared, any other warning during the call fails the test
// too.
void DiagnosticsTest::unknownScreensWarnOnce()
{
    QFETCH(int, screen);
    setRoles(AllRoles);
    // The list outlives the row: without this, the second row would still find the warning about
    // 21 next to its own about -1.
    s_warnings.clear();
    s_previousHandler = qInstallMessageHandler(collectWarnings);
    const auto permitted = ScreenNavigator::get()->accessPermitted(screen);
    // Put back before the checks, because a failing QVERIFY leaves the function. The collector
    // would then stay installed, and the next row would store it as its own predecessor, making it
    // call itself without end.
    qInstallMessageHandler(s_previousHandler);
    QVERIFY(!permitted);
    QCOMPARE(s_warnings, QStringList{QStringLiteral("Unknown screen: %1").arg(screen)});
}

// Relies on init() having set the roles to 0, so that 1, 3 and 0 are three real changes. Each must
// give one signal, also the step from 1 to 3, where a role is merely added.
void DiagnosticsTest::accessFollowsEveryRoleChange()
{
    const auto navigator = ScreenNavigator::get();
    QSignalSpy changed{navigator, &ScreenNavigator::accessPermittedChanged};
    setRoles(1);
    setRoles(3);
    setRoles(0);
    QCOMPARE(changed.size(), 3);
}

void DiagnosticsTest::sharedScreenItems()
{
    const auto navigator = ScreenNavigator::get();
    // Variants of a screen map to their main screen, and a screen without variants maps to itself.
    // The casts to int are needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(navigator->mainScreenId(ScreenId::StructureOverviewWithIssue), int(ScreenId::StructureOverview));
    QCOMPARE(navigator->mainScreenId(ScreenId::ErrorGuideWithFeature), int(ScreenId::ErrorGuide));
    QCOMPARE(navigator->mainScreenId(ScreenId::PartnerMap), int(ScreenId::PartnerMap));
    // Expects the navigator where it starts, so no test that runs before this one may select a
    // screen.
    QCOMPARE(navigator->currentScreen(), int(ScreenId::VehicleSelection));
    QVERIFY(!navigator->backButtonRequired());
}

// Whatever a screen offers to a user the client carries out for that user, and nothing
// runs for a user who could not enter the screen that offers it.
void DiagnosticsTest::clientActionsAgreeWithScreens()
{
    const struct
    {
        DtsClient::GuardedAction action;
        ScreenId::Value screen;
    } offers[] = {
            {DtsClient::TeachAction, ScreenId::Readings},
            {DtsClient::UncoupleRemoteControlAction, ScreenId::Readings},
            {DtsClient::ResetApplicationAction, ScreenId::VehicleSelection},
    };
    for (const auto roles : {0, 1, 3, 7, 15, AllRoles}) {
        setRoles(roles);
        for (const auto &offer : offers) {
            // A mask: the user must hold all of its bits. The comparison over all roles pins it
            // down exactly. Readings are closed to 0 and open to 1, so their actions must require
            // just 1; vehicle selection is open to 0, so its action must require nothing.
            const auto required = DtsClient::requiredRoles(offer.action);
            QVERIFY2(((roles & required) == required) == ScreenNavigator::get()->accessPermitted(offer.screen),
                     qPrintable(QStringLiteral("action %1 with roles %2").arg(offer.action).arg(roles)));
        }
    }
    // Offered by no screen: never below what the readings need.
    for (const auto action : {DtsClient::ClearTroubleCodeAction, DtsClient::RemoteControlAction})
        QVERIFY(DtsClient::requiredRoles(action) & ProfileService::ServiceRole);
}

void DiagnosticsTest::historyKeepsNewest200()
{
    DataUpdateHistory history;
    history.start(&m_dataModel, &m_dtcList);
    // Sends the values 10 to 210, one more than the history holds. The oldest, 10, must drop out,
    // which leaves 11 at the front and 210 at the back.
    for (int i = 0; i < 201; ++i)
        m_dataModel.updateEntry(voltage(10.0 + i));

    QCOMPARE(history.size(), std::size_t{200});
    // std::get throws if the element is of another kind, so this checks the kind as well as the
    // value.
    const auto &first = std::get<OrvoControl::RawDataEntry>(history.elements().front());
    QCOMPARE(first.variant().toDouble(), 11.0);
    const auto &last = std::get<OrvoControl::RawDataEntry>(history.elements().back());
    QCOMPARE(last.variant().toDouble(), 210.0);
}

void DiagnosticsTest::historyRecordsDtcRefreshesAndSkipsInvalidEntries()
{
    DataUpdateHistory history;
    // Must come before the call that logs the warning. QtTest also fails the test if the announced
    // message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("missing model$")});
    // A start without a data model must leave the history usable: the second start, on the same
    // object, has to succeed.
    history.start(nullptr, &m_dtcList);
    history.start(&m_dataModel, &m_dtcList);

    history.appendEntry({EntryId::None, 1});
    QCOMPARE(history.size(), std::size_t{0});

    m_dtcList.setEntries({{true, 0, 470, 1}, {false, 1, 471, 2}, {true, 2, 472, 3}});
    // One refresh adds an element for each trouble code, in list order and whatever its first flag
    // says. Six instead of three would mean that both starts had connected the list.
    QCOMPARE(history.size(), std::size_t{3});
    QCOMPARE(std::get<OrvoControl::DtcEntry>(history.elements().at(2)).error, 472);
}

// A new connection empties the list; screens and states recorded between two connections
// go with it, and a screen change after the second connection is recorded once.
void DiagnosticsTest::historyStartsEmptyAtEveryConnection()
{
    // Never started by hand here: the history follows the client and the navigator by itself, so
    // it has to exist before the first signal is emitted.
    DataUpdateHistory history;
    const auto client = DtsClient::get();
    const auto navigator = ScreenNavigator::get();

    emit client->deviceIdChanged(QStringLiteral("first"));
    client->dataModel()->updateEntry(voltage(24.0));
    QCOMPARE(history.size(), std::size_t{1});

    emit client->deviceIdChanged(QString{});
    client->dataModel()->updateEntry(voltage(25.0));
    emit navigator->currentScreenChanged(ScreenId::Settings, ScreenId::VehicleSelection, {});
    emit client->stateChanged(DtsClient::StateInitial, DtsClient::StateReady);
    QCOMPARE(history.size(), std::size_t{3});

    emit client->deviceIdChanged(QStringLiteral("second"));
    QCOMPARE(history.size(), std::size_t{0});
    // Must count once. Two elements would mean that every connection had subscribed to the
    // navigator again.
    emit navigator->currentScreenChanged(ScreenId::Readings, ScreenId::Settings, {});
    QCOMPARE(history.size(), std::size_t{1});
    emit client->deviceIdChanged(QString{});
}

void DiagnosticsTest::historySerializesEveryKind()
{
    DataUpdateHistory history;
    bool ok = false;
    // A history that was never started still serializes successfully, to an empty element.
    QCOMPARE(serialized(history, &ok), QByteArray{"<dataUpdates/>"});
    QVERIFY(ok);

    history.start(&m_dataModel, &m_dtcList);
    m_dataModel.updateEntry(voltage(26.5));
    history.appendBluetoothState(DtsClient::StateReady);
    // The parameters become child elements of the screen's element, so feature 3 is expected as
    // <feature>3</feature>.
    history.appendScreen(ScreenId::ErrorGuide, ScreenId::StructureOverview, {{QStringLiteral("feature"), 3}});
    // A number without a screen name must not spoil the document: it is written as "Screen" and
    // the number.
    history.appendScreen(42, ScreenId::ErrorGuide, {});
    m_dtcList.setEntries({{true, 0, 470, 1}});

    const auto xml = serialized(history, &ok);
    QVERIFY(ok);
    QVERIFY2(xml.startsWith("<dataUpdates>"), xml.constData());
    QVERIFY2(xml.contains("<bluetoothState>StateReady</bluetoothState>"), xml.constData());
    QVERIFY2(xml.contains("<screen><ErrorGuide><feature>3</feature></ErrorGuide></screen>"), xml.constData());
    // Both spellings are the same XML, so the test does not depend on how the writer closes an
    // empty element.
    QVERIFY2(xml.contains("<screen><Screen42/></screen>") || xml.contains("<screen><Screen42></Screen42></screen>"), xml.constData());
    QVERIFY2(xml.contains("<dtcId>470</dtcId>"), xml.constData());
    QVERIFY2(xml.indexOf("26.5") < xml.indexOf("bluetoothState"), xml.constData());
}

// Every picture a built-in structure file names through its asset function (the body's side
// and rear drawings, the icons of its features, functions and sensors) is one the program
// carries, and so is every vehicle-list picture the built-in provider names: a body without
// its drawing shows an empty overview.
void DiagnosticsTest::bodyPicturesResolve_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("assets");
    QTest::addColumn<QStringList>("listPictures");
    const QDir structures{QStringLiteral(":/config/structures")};
    // Captures the path between the quotes: asset("a/b.png") gives a/b.png. The word boundary
    // keeps out functions whose names merely end in "asset".
    const QRegularExpression asset{QStringLiteral(R"re(\basset\("([^"]+)"\))re")};
    // Matches the call as literally written, with one space after the comma; a picture named in
    // another form is not collected.
    const QRegularExpression listPicture{QStringLiteral(R"re(resolvedUrl\(provider\.imageBaseUrl, "([^"]+)"\))re")};
    // Guards against a search that finds nothing: with an empty folder or a pattern that no longer
    // fits, no picture would be checked, but the total at the end would be wrong. Nine bodies with
    // two views each make 18.
    int drawings = 0;
    for (const auto &name : structures.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
        QFile file{structures.filePath(name)};
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto text = QString::fromUtf8(file.readAll());
        QStringList assets;
        for (auto match = asset.globalMatch(text); match.hasNext();)
            assets.append(match.next().captured(1));
        QStringList listPictures;
        for (auto match = listPicture.globalMatch(text); match.hasNext();)
            listPictures.append(match.next().captured(1));
        // Done for each file, so a drawing used twice in one file counts once in the total, but
        // one named by two files counts twice.
        assets.removeDuplicates();
        listPictures.removeDuplicates();
        drawings += int(assets.filter(QStringLiteral("view.png")).size());
        QTest::newRow(qPrintable(name)) << name << assets << listPictures;
    }
    // The side and rear views named by the four skip handlers, both roll-off tippers, the
    // tipper, the asphalt tipper and the municipal body.
    QCOMPARE(drawings, 18);
}

void DiagnosticsTest::bodyPicturesResolve()
{
    QFETCH(QStringList, assets);
    QFETCH(QStringList, listPictures);
    // Called again for every row, so it has to succeed repeatedly within one process.
    QVERIFY(Diagnostics::initialize(QStringLiteral("test"), nullptr));

    // Read as far as their size: drawing a picture with text would need fonts, which this
    // test without a window has not.
    const auto readable = [](const QString &path) {
        QImageReader reader{path};
        return reader.canRead() && !reader.size().isEmpty();
    };
    const ValkornMobile::AssetProvider provider;
    for (const auto &path : assets) {
        // An empty result means that the provider does not know the picture. That is reported
        // apart from a picture that is found but cannot be read.
        const auto found = provider.findAssetPath(9.0, path);
        QVERIFY2(!found.isEmpty(), qPrintable(path + QStringLiteral(" is not carried")));
        QVERIFY2(readable(found), qPrintable(found));
    }
    for (const auto &name : listPictures) {
        // List pictures are looked up directly in the fallback folder, not through the provider.
        const QString path = QStringLiteral(":/assets/fallback/structures/") + name;
        QVERIFY2(readable(path), qPrintable(path));
    }
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(DiagnosticsTest)
#include "tst_diagnostics.moc"
