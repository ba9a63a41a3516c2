// The parameter dialogs of the program's window under Xvfb, loaded from its real root and
// driven by mouse and keys, against the stand-in web service's parameter API: the choice of
// a stored parameter set, the read-ahead of several bodies and the engine-speed assistant.
// Every state is saved as a screenshot in the folder "parameterdialogs" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"
#include "programsignin.h"

#include "assetprovider.h"
#include "translationsmodel.h"
#include "dtsclient.h"
#include "parameter.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "status.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "webservicetesting.h"
#include "windowtesting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QLocale>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using OrvoControl::Parameter;
using OrvoControl::ProfileService;
using OrvoControl::VehicleParameterService;
using OrvoControl::Protocol::EntryId;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

// Upper bound for waits that involve the service. A wait ends as soon as its condition holds, so
// the full 15 seconds are spent only when a test is failing; plain QTRY checks keep Qt's shorter
// default.
constexpr int WaitMs = 15000;
// 31 is 16 + 8 + 4 + 2 + 1, so the cast to Roles sets the five lowest flags at once.
constexpr int AllRoles = 31;

// A body whose two working speeds the assistant proposes.
constexpr auto AssistedBody = R"(import QtQml 2.15
import Valkorn.OrvoControl 1.0
VehicleModelBase {
    objectName: "assistedBody"
    ParameterGroup {
        NumberParameter { objectName: "working"; readingId: 0x101104; writingId: 0x101104 }
        NumberParameter { objectName: "maxWorking"; readingId: 0x101105; writingId: 0x101105 }
    }
}
)";

// One parameter as the web API delivers it. Name and description are the id in hexadecimal digits
// without a prefix, so 0x101104 becomes "101104", while the getter and setter ids stay JSON
// numbers. A readerId of 0 means that the parameter is read by the id it is written by. The raw
// bytes travel as Base64 text, since JSON has no binary type.
QJsonObject parameter(int id, const QString &type, const QByteArray &data, int readerId = 0)
{
    return {{"parameterDefinition", QJsonObject{{"name", QString::number(id, 16)}, {"description", QString::number(id, 16)},
                                                {"dataType", type}, {"getterId", readerId ? readerId : id},
                                                {"setterId", id}}},
            {"data", QString::fromLatin1(data.toBase64())}};
}

// Packs a 16-bit value with its high byte first: 900 is 0x0384, so the bytes are 03 and 84 and the
// JSON carries "A4Q=".
QJsonObject word(int id, quint16 value)
{
    const char bytes[2] = {char(value >> 8), char(value & 0xff)};
    // The length is given because the array has no terminating zero, and because a small value
    // such as 80 starts with a zero byte, at which a length taken from the text would stop.
    return parameter(id, QStringLiteral("uint16"), QByteArray{bytes, 2});
}

// Wraps the parameters as the answer for one stored set, with all of them in a single category. An
// empty array is valid and gives a set without values, as sets G and H have.
QJsonObject reply(const QString &equipmentId, const QJsonArray &parameters)
{
    return {{"equipmentId", equipmentId}, {"categories", QJsonArray{QJsonObject{{"parameters", parameters}}}}};
}

// One entry of a body's history. It describes the set but holds no values; those are served under
// the same id in the "sets" object. The factory flag decides which of the two kinds the selection
// dialog counts the set to. An empty user or change text is sent as an empty string, not left out.
QJsonObject set(const char *id, const char *time, const char *user, const char *changes, bool factory)
{
    return {{"id", id}, {"timestamp", time}, {"username", user}, {"changelog", changes}, {"isFactoryDefault", factory}};
}

// The oil pump's values of a factory set; a ratio of "" leaves the ratio out.
QJsonArray pumpParameters(const QByteArray &ratio, quint16 minimumSpeed, quint16 flowRate, quint16 speedLimit,
                          quint16 requiredOil, quint16 allowedOil)
{
    QJsonArray parameters{word(EntryId::SapEngineMinimumRpm, minimumSpeed), word(EntryId::SapPumpCapacity, flowRate),
                          word(EntryId::SapPumpMaximumRpm, speedLimit), word(EntryId::SapLowerOilLimit, requiredOil),
                          word(EntryId::SapUpperOilLimit, allowedOil)};
    // A missing ratio is different from a ratio of zero: nothing is appended, so the assistant has
    // to fall back to its own default. The ratio is sent as characters, such as "1.000", unlike
    // the 16-bit numbers above.
    if (!ratio.isEmpty())
        parameters.append(parameter(EntryId::SapTransmissionRatio, QStringLiteral("char8"), ratio, EntryId::SapTransmissionRatio));
    return parameters;
}

// A JavaScript object handed over in a signal, as a map.
QVariantMap toMap(const QVariant &value)
{
    // A QML signal with a var parameter may deliver a JavaScript object still wrapped as QJSValue,
    // which QVariant::toMap() does not unpack. It is therefore turned into a plain variant first;
    // a value that already is a map takes the direct way below.
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant().toMap();
    return value.toMap();
}

// Visible texts, as the eye reads them: top to bottom.
QQuickItem *findText(QQuickItem *root, const QString &text)
{
    // An invisible item ends the search for its whole branch, so a text that exists but is hidden
    // counts as not found. The tests rely on this when they take a hit as proof that the user can
    // see the text.
    if (!root || !root->isVisible())
        return nullptr;
    // The whole text must match, including markup characters. Items without a "text" property give
    // an empty string here and are passed over for any non-empty text searched.
    if (root->property("text").toString() == text)
        return root;
    for (const auto child : root->childItems()) {
        if (const auto found = findText(child, text))
            return found;
    }
    return nullptr;
}

// The ids of the rows a user sees in the set selection, in the order seen. Hidden rows are dropped
// first, so the same call serves both the short list and the full one.
QStringList shownRows(QQuickItem *dialog)
{
    auto rows = findItems(dialog, QStringLiteral("parameterSetRow"));
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](QQuickItem *row) { return !row->isVisible(); }), rows.end());
    // The order in which QML items are found need not be the order on screen, so the position
    // decides. Without the sort, comparisons with a list such as A, B, C, D would depend on how
    // the view created its rows.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QStringList ids;
    for (const auto row : rows)
        ids.append(row->property("setId").toString());
    return ids;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, initTestCase() once and
// init() and cleanup() around each test function and each of its data rows. A slot ending in _data
// fills the table for the function of the same name. The order matters in one place: the first
// function leaves the set selection on its short list, and later functions that expect two rows
// for body 4711 do not set this themselves.
class ParameterDialogsTest : public QObject
{
    Q_OBJECT

public:
    explicit ParameterDialogsTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setSelectionShowsFirstOfKindUntilShowAll();
    void setSelectionSaysWhyItListsNothing_data();
    void setSelectionSaysWhyItListsNothing();
    void failedLoadOffersRetryInASnack();
    void setSelectionClosesByItsCancelButton();

    void readAheadSplitsEnteredListsAndShowsProgress();

    void assistantComputesEngineSpeeds_data();
    void assistantComputesEngineSpeeds();
    void assistantWithoutFactoryParametersTakesDefaults_data();
    void assistantWithoutFactoryParametersTakesDefaults();
    void appliedSpeedsBecomeChangesToWrite();
    void assistantWritesAndReadsTheLanguagesNumbers_data();
    void assistantWritesAndReadsTheLanguagesNumbers();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    // The window offers its dialogs as properties, so they are reached by property name and not by
    // searching the item tree. The pointer is fetched anew for each use.
    QQuickItem *dialog(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *content(const char *name) const { return itemProperty(dialog(name), "contentItem"); }

    bool dialogOpen(QQuickItem *item) const;
    // The point is given in the item's own coordinates; the default of -1, -1 means that the
    // caller names none and leaves the choice to stillPoint().
    void click(QQuickItem *item, QPointF at = {-1, -1}, bool twice = false) const;
    bool clickAction(QQuickItem *dialog, const char *actionName) const;
    void typeText(const QString &text) const;
    void typeInto(QQuickItem *field, const QString &text) const;
    void closeDialogs() const;
    void screenshot(const QString &name) const;

    // Handed in by the runner and not owned; it has to outlive the test object. The engine below
    // is owned by the test, as the window is opened with it.
    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QDir m_shots;
};

void ParameterDialogsTest::initTestCase()
{
    // Qt Test sets this variable for its own run. It is removed before the program starts, so that
    // code which looks for it behaves as it does for a user.
    qunsetenv("QT_QTESTLIB_RUNNING");
    ProgramWindow::useProgramNames();
    // A QSettings object without arguments takes its place from the organization and application
    // names at the moment it is made, so the program's names have to be set before this line.
    QSettings settings;
    ProgramWindow::trustStandIn(settings);

    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get()));
    ProgramWindow::hideLanguageDialog(window());
    // A user who has accepted the privacy statement: the sign-in and the parameter web API
    // wait for it.
    OrvoControl::ProfileService::get()->acceptPrivacyStatement();

    // Sets A to D, newest first: a custom and a factory set first of their kind, then one
    // more of each.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    const QString stored = OrvoControl::VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/");
    // The body file has to be in place before the account that names it is announced and the
    // sign-in starts. Truncate drops the rest of an older, longer file of the same name.
    QVERIFY(QDir{}.mkpath(stored));
    QFile body{stored + QStringLiteral("AssistedBody.qml")};
    QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
    body.write(AssistedBody);
    body.close();
    m_service.command(account(QStringLiteral("3600"), QStringLiteral("Satz#36"), QStringLiteral("service"), {},
                              ProgramWindow::servedFile(m_service, QStringLiteral("AssistedBody.qml"))));
    const QString body4711 = QStringLiteral("4711");
    // Body 4711 has two sets of each kind, with a different working speed in A, C and D, so that a
    // loaded value tells which set it came from. B is the newest factory set and carries the oil
    // pump's values for the assistant. Its empty user and change text test how a row without a
    // description looks.
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", body4711},
                       {"history", QJsonArray{set("A", "2026-11-20T10:00:00.000Z", "anna", "Faster tipping", false),
                                              set("B", "2026-10-01T08:30:00.000Z", "", "", true),
                                              set("C", "2026-09-01T12:00:00.000Z", "ben", "<b>Slower</b>", false),
                                              set("D", "2026-01-05T07:00:00.000Z", "carl", "First delivery", true)}},
                       {"sets", QJsonObject{{"A", reply(body4711, {word(EntryId::ParameterCommonEngineSpeedWorkingSpeed, 900)})},
                                            {"B", reply(body4711, pumpParameters("1.000", 700, 80, 1500, 65, 105))},
                                            {"C", reply(body4711, {word(EntryId::ParameterCommonEngineSpeedWorkingSpeed, 1000)})},
                                            {"D", reply(body4711, {word(EntryId::ParameterCommonEngineSpeedWorkingSpeed, 65535)})}}}});
    // F is a factory set with gaps: no ratio, and 0 for the engine's minimum speed and the pump's
    // limit. G holds no values and serves the read-ahead, where it is the second of two sets and
    // can be held back.
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", "4712"},
                       {"history", QJsonArray{set("F", "2026-05-01T10:00:00.000Z", "dora", "", true),
                                              set("G", "2026-06-01T10:00:00.000Z", "emil", "Lift", false)}},
                       {"sets", QJsonObject{{"F", reply("4712", pumpParameters("", 0, 90, 0, 70, 110))},
                                            {"G", reply("4712", {})}}}});
    // A known body with an empty history, in contrast to 9999, which is never announced to the
    // service and so counts as unknown.
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", "4713"}, {"history", QJsonArray{}}});
    // Only a custom set, so the assistant finds a history but no factory set in it.
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", "4720"},
                       {"history", QJsonArray{set("H", "2026-06-01T10:00:00.000Z", "emil", "Custom only", false)}},
                       {"sets", QJsonObject{{"H", reply("4720", {})}}}});
    // The values differ from the assistant's defaults in every field. If this set were used
    // although its download is refused, the ratio of 2.000 and the flow rate of 70 would show it.
    m_service.command({{"cmd", "vehicle"}, {"equipmentId", "4730"},
                       {"history", QJsonArray{set("K", "2026-06-01T10:00:00.000Z", "fritz", "", true)}},
                       {"sets", QJsonObject{{"K", reply("4730", pumpParameters("2.000", 600, 70, 1200, 60, 100))}}}});
    // The commands must have reached the service before the program's first request, so the test
    // waits here before it points the program at the service's address and signs in.
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());

    const auto profile = ProfileService::get();
    profile->setCustomerId(QStringLiteral("3600"));
    profile->setPassword(QStringLiteral("Satz#36"));
    ProgramWindow::dismissPasswordNotes(window());
    profile->authenticate();
    // The name comes from the objectName in AssistedBody, so this waits for more than the sign-in:
    // the body's file has been fetched and loaded as the current vehicle model.
    // appliedSpeedsBecomeChangesToWrite() looks for its parameters in that model.
    QVERIFY(QTest::qWaitFor([profile] { return profile->vehicleModel()->objectName() == QLatin1String("assistedBody"); },
                            WaitMs));

    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("parameterdialogs"));
}

void ParameterDialogsTest::init()
{
    // The read-ahead test narrows the roles on its way. Setting them here and not only there keeps
    // a failure in the middle of it from taking the actions away from the functions that follow.
    ProfileService::get()->setRoles(ProfileService::Roles(AllRoles));
    Diagnostics::ScreenNavigator::get()->selectScreen(ScreenId::VehicleSelection, {}, 0);
    QTRY_VERIFY(!Diagnostics::ScreenNavigator::get()->transitionActive());
}

// Qt Test calls this after a failed function too. A stalled or refused path would otherwise still
// hold for the next data row, and an open dialog would catch its clicks.
void ParameterDialogsTest::cleanup()
{
    closeDialogs();
    m_service.command({{"cmd", "clear-rules"}});
    QVERIFY(m_service.sync());
}

// A dialog counts as open only once it has faded in completely. During the fade it is already
// visible but still moving, and clicks or screenshots would come too early. A null item counts as
// closed.
bool ParameterDialogsTest::dialogOpen(QQuickItem *item) const
{
    return item && item->isEnabled() && item->isVisible() && item->opacity() == 1.0;
}

void ParameterDialogsTest::closeDialogs() const
{
    for (const char *name : {"parameterSetSelection", "engineSpeedAssistant", "equipmentIdInputDialog"}) {
        const auto item = dialog(name);
        // A dialog is disabled as soon as it starts to close but stays visible while it fades out.
        // Asking for enabled therefore avoids hiding it twice, and the loop further down waits
        // until it is really gone.
        if (item && item->isEnabled())
            QMetaObject::invokeMethod(item, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    }
    // The parameter screen warns of what a loaded set did not fit.
    const auto warning = itemProperty(window(), "genericWarningDialog");
    if (warning && warning->isEnabled())
        QMetaObject::invokeMethod(warning, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    // Snack bars outlive the dialog that caused them. They are closed as well and waited for,
    // because failedLoadOffersRetryInASnack() takes any toast as the sign that its load has
    // failed.
    QMetaObject::invokeMethod(window(), "closeSnackBar");
    for (const char *name : {"parameterSetSelection", "engineSpeedAssistant", "equipmentIdInputDialog"})
        QTRY_VERIFY(!dialog(name)->isVisible());
    QTRY_VERIFY(!window()->property("hasToasts").toBool());
}

void ParameterDialogsTest::click(QQuickItem *item, QPointF at, bool twice) const
{
    // The point is worked out just before the click, as the dialogs and their rows move while they
    // open and are laid out.
    const auto point = stillPoint(item, at);
    if (twice)
        QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(window(), Qt::LeftButton, {}, point);
}

// The action's button in the dialog's row, clicked where a user clicks it.
bool ParameterDialogsTest::clickAction(QQuickItem *dialog, const char *actionName) const
{
    // The dialog's buttons are children of its action bar, and each is known by the objectName of
    // its action, which does not change with the language as its label does. Children without an
    // action are passed over, and a dialog without a bar gives an empty list.
    const auto bar = itemProperty(dialog, "actionBar");
    for (const auto button : bar ? bar->childItems() : QList<QQuickItem *>{}) {
        const auto action = itemProperty<QObject>(button, "action");
        if (action && action->objectName() == QLatin1String{actionName} && button->isVisible()) {
            // An action may come alive a moment after the choice that enables it.
            static_cast<void>(QTest::qWaitFor([action] { return action->property("enabled").toBool(); }, 5000));
            // The click follows even if the action was still disabled after five seconds, and the
            // result is still true. True means that a visible button was found and clicked, not
            // that the action ran; assistantComputesEngineSpeeds() uses this to click a disabled
            // action.
            click(button);
            return true;
        }
    }
    return false;
}

void ParameterDialogsTest::typeText(const QString &text) const
{
    // Each character is sent as a key press of its own, so the field's input handling runs as it
    // does for a user. Characters outside Latin-1 would turn into a zero, so the tests type only
    // digits, signs and plain spaces, not the narrow space that groups French numbers.
    for (const auto c : text)
        QTest::keyClick(window(), c.toLatin1());
}

// Replaces the content of a field: the click gives it the focus, Ctrl+A selects what is there, and
// the first typed character overwrites it. Without the selection the text would be inserted into
// the old number.
void ParameterDialogsTest::typeInto(QQuickItem *field, const QString &text) const
{
    click(field);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    typeText(text);
}

void ParameterDialogsTest::screenshot(const QString &name) const
{
    // Once the dialog has dropped in and faded in.
    ProgramWindow::screenshot(window(), m_shots, name);
}

void ParameterDialogsTest::setSelectionShowsFirstOfKindUntilShowAll()
{
    const auto selection = dialog("parameterSetSelection");
    // The choice between short and full list survives closing the dialog, so the starting state is
    // set here and not assumed.
    selection->setProperty("showAllSets", false);
    // The signal is declared in QML and has no C++ member to point to, hence the text form with
    // its QVariant parameter.
    QSignalSpy selected{window(), SIGNAL(parameterSetSelected(QVariant))};
    QVERIFY(call(window(), "showParameterSetSelection", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY(dialogOpen(selection));
    // A is the first custom set and B the first factory set; C and D are further sets of the same
    // kinds and stay hidden.
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(selection), (QStringList{"A", "B"}), WaitMs);
    // The first row is chosen without a click, so the load action has a set to work on from the
    // start.
    QCOMPARE(selection->property("parameterSetId").toString(), QStringLiteral("A"));
    QVERIFY(findText(selection, QStringLiteral("Custom Parametrization")));
    QVERIFY(findText(selection, QStringLiteral("Factory Parametrization")));
    // Stands for the empty change text of set B, as A has a text and the other two rows are
    // hidden.
    QVERIFY(findText(selection, QStringLiteral("No description available")));
    screenshot(QStringLiteral("setselection-first-of-kind"));

    QVERIFY(clickAction(selection, "showAllAction"));
    QTRY_COMPARE(shownRows(selection), (QStringList{"A", "B", "C", "D"}));
    // A change text stays text.
    QVERIFY(findText(selection, QStringLiteral("<b>Slower</b>")));
    screenshot(QStringLiteral("setselection-all"));

    // A click chooses a set, the action loads it.
    const auto rowOf = [&](const char *id) {
        for (const auto row : findItems(selection, QStringLiteral("parameterSetRow"))) {
            if (row->property("setId").toString() == QLatin1String{id})
                return row;
        }
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type needs.
        return static_cast<QQuickItem *>(nullptr);
    };
    click(rowOf("C"));
    QTRY_COMPARE(selection->property("parameterSetId").toString(), QStringLiteral("C"));
    QVERIFY(clickAction(selection, "loadAction"));
    QTRY_VERIFY_WITH_TIMEOUT(!selected.isEmpty(), WaitMs); // the set may come before the click returns
    // Taking the entry out also empties the spy, so the next wait for a signal cannot be met by
    // this one.
    auto model = toMap(selected.takeFirst().at(0));
    QCOMPARE(model.value("equipmentId").toString(), QStringLiteral("4711"));
    // The loaded set keeps its parameters by id written in decimal digits, unlike the hexadecimal
    // names the service sends.
    const auto working = QString::number(EntryId::ParameterCommonEngineSpeedWorkingSpeed);
    QCOMPARE(model.value("parameters").toMap().value(working).toMap().value("data").toInt(), 1000);
    QTRY_VERIFY(!selection->isEnabled());

    // Back on all sets, a double click loads at once; hiding the others again falls back
    // to the first row.
    QVERIFY(call(window(), "showParameterSetSelection", {QStringLiteral("4711")}).isNull());
    // Four rows without another click on the action: the dialog remembered the full list when it
    // was shown again.
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(selection).size(), 4, WaitMs);
    QTRY_VERIFY(dialogOpen(selection));
    // The braces give the point 0, 0 and not the default of -1, -1, as an argument in the middle
    // cannot be left out.
    click(rowOf("D"), {}, true);
    QTRY_VERIFY_WITH_TIMEOUT(!selected.isEmpty(), WaitMs); // the set may come before the click returns
    model = toMap(selected.takeFirst().at(0));
    // 65535 is the largest 16-bit value, with both bytes 0xff. It would arrive as -1 if the bytes
    // were read as a signed number.
    QCOMPARE(model.value("parameters").toMap().value(working).toMap().value("data").toInt(), 65535);

    QVERIFY(call(window(), "showParameterSetSelection", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY(dialogOpen(selection));
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(selection).size(), 4, WaitMs);
    click(rowOf("D"));
    QVERIFY(clickAction(selection, "showAllAction"));
    QTRY_COMPARE(shownRows(selection), (QStringList{"A", "B"}));
    // D was chosen and is now hidden. The choice moves to a row that is shown, so the load action
    // cannot fetch a set the user no longer sees.
    QCOMPARE(selection->property("parameterSetId").toString(), QStringLiteral("A"));
}

void ParameterDialogsTest::setSelectionSaysWhyItListsNothing_data()
{
    QTest::addColumn<QString>("equipmentId");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("retry");

    // The stalled request keeps the dialog in its loading state for as long as the test looks at
    // it. This is the only row without a retry, since the first attempt is still under way.
    QTest::newRow("loading") << "4711" << true << "Loading parametrization for 4711 from VALKORN cloud..." << false;
    QTest::newRow("no sets") << "4713" << false << "No parametrization available for 4713." << true;
    QTest::newRow("unknown body")
            << "9999" << false
            << "Could not load parametrization for 9999.\nThe parametrizations of the body could not be requested from "
               "VALKORN. No such VALKORN body found, please verify the equipment id used."
            << true;
}

void ParameterDialogsTest::setSelectionSaysWhyItListsNothing()
{
    QFETCH(QString, equipmentId);
    QFETCH(bool, stall);
    QFETCH(QString, message);
    QFETCH(bool, retry);

    if (stall) {
        // The rule must be in force before the dialog is shown, because showing it sends the
        // request. cleanup() lifts it again.
        m_service.command({{"cmd", "rule"}, {"path", QString{"/api/Parameter/history/" + equipmentId}}, {"stall", true}});
        QVERIFY(m_service.sync());
    }
    const auto selection = dialog("parameterSetSelection");
    QVERIFY(call(window(), "showParameterSetSelection", {equipmentId}).isNull());
    QTRY_VERIFY(dialogOpen(selection));
    const auto text = findItem(selection, QStringLiteral("setSelectionMessage"));
    QVERIFY(text);
    // The two rows that end in an answer pass through the loading text first, so the final message
    // is waited for and not compared once.
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), message, WaitMs);
    QVERIFY(text->isVisible());
    // The actions are looked up by objectName and read directly, because the test asks for their
    // state and does not need their buttons.
    const auto enabled = [&](const char *action) {
        return selection->findChild<QObject *>(QLatin1String{action})->property("enabled").toBool();
    };
    QCOMPARE(enabled("retryAction"), retry);
    QVERIFY(!enabled("showAllAction")); // no rows
    QVERIFY(!enabled("loadAction"));
    // The name of the data row becomes part of the file name, with its spaces replaced: "no sets"
    // is saved as setselection-no-sets.
    screenshot(QStringLiteral("setselection-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
}

void ParameterDialogsTest::failedLoadOffersRetryInASnack()
{
    const auto selection = dialog("parameterSetSelection");
    QSignalSpy selected{window(), SIGNAL(parameterSetSelected(QVariant))};
    QVERIFY(call(window(), "showParameterSetSelection", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY(dialogOpen(selection));
    // The history has to be loaded before the rule below is set, and the first row, A, is then the
    // chosen set whose path the rule names.
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(selection).size(), 2, WaitMs);
    // The service refuses the set once; a refusal is not stood in for by the local copy.
    m_service.command({{"cmd", "rule"}, {"path", "/api/Parameter/history/4711/A"}, {"status", 500}, {"body", "{}"}, {"times", 1}});
    QVERIFY(m_service.sync());
    QVERIFY(clickAction(selection, "loadAction"));
    QTRY_VERIFY_WITH_TIMEOUT(window()->property("hasToasts").toBool(), WaitMs);
    // The dialog closes although nothing was loaded, which is why the second attempt has to be
    // offered outside of it.
    QTRY_VERIFY(!selection->isEnabled());
    QVERIFY(selected.isEmpty());
    screenshot(QStringLiteral("setselection-load-failed"));

    // The snack's action loads the same set again.
    const auto retry = findText(window()->contentItem(), QStringLiteral("Retry"));
    QVERIFY(retry);
    // The rule was limited to one refusal and is used up, so this second request for set A is
    // answered normally.
    click(retry);
    // The set may be there before the click returns: the service answers at once.
    QTRY_VERIFY_WITH_TIMEOUT(!selected.isEmpty(), WaitMs);
    const auto model = toMap(selected.takeFirst().at(0));
    QCOMPARE(model.value("equipmentId").toString(), QStringLiteral("4711"));
}

// As the toolkit's other dialogs, it closes by a button of its own, not only by Escape, and
// loads nothing.
void ParameterDialogsTest::setSelectionClosesByItsCancelButton()
{
    const auto selection = dialog("parameterSetSelection");
    QSignalSpy selected{window(), SIGNAL(parameterSetSelected(QVariant))};
    QVERIFY(call(window(), "showParameterSetSelection", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY(dialogOpen(selection));
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(selection).size(), 2, WaitMs);
    screenshot(QStringLiteral("setselection-cancel-button"));
    QVERIFY2(clickAction(selection, "cancelAction"), "the dialog shows no Cancel button");
    QTRY_VERIFY(!selection->isEnabled());
    QTRY_VERIFY(!selection->isVisible());
    // Checked only after the dialog has disappeared, so a set loaded by mistake while it was
    // closing would be noticed as well.
    QVERIFY(selected.isEmpty());
}

void ParameterDialogsTest::readAheadSplitsEnteredListsAndShowsProgress()
{
    // Offered beside the vehicle list while no unit is connected.
    const auto action = window()->findChild<QObject *>(QStringLiteral("readParametersFromCloudAction"));
    QVERIFY(action);
    QTRY_VERIFY(action->property("enabled").toBool());
    // The action depends on the user's roles: with the driver's role alone it is disabled, and it
    // returns with the others. The roles are changed while the window is open, so this also shows
    // that the action follows them without a restart.
    ProfileService::get()->setRoles(ProfileService::DriverRole);
    QTRY_VERIFY(!action->property("enabled").toBool());
    ProfileService::get()->setRoles(ProfileService::Roles(AllRoles));
    QTRY_VERIFY(action->property("enabled").toBool());
    QVariant button;
    // Asks the window which button belongs to the action. Functions written in QML take and return
    // QVariant, so both the argument and the result are wrapped in one.
    QMetaObject::invokeMethod(window(), "buttonForFloatingAction", Q_RETURN_ARG(QVariant, button),
                              Q_ARG(QVariant, QVariant::fromValue(action)));
    QVERIFY(button.value<QQuickItem *>());
    screenshot(QStringLiteral("readahead-action"));
    // Half the height is used in both directions, so the click lands in the middle of the square
    // at the button's left end, however wide the button is.
    click(button.value<QQuickItem *>(), {button.value<QQuickItem *>()->height() / 2, button.value<QQuickItem *>()->height() / 2});

    const auto input = dialog("equipmentIdInputDialog");
    QTRY_VERIFY(dialogOpen(input));
    // Asked anew on each use, because rows come and go during the test. Sorting by position makes
    // the index the row's place on screen: 0 is 4711, 1 is 4712, 2 is 4713 and 3 is 9999 once all
    // are entered.
    const auto fields = [&] {
        auto rows = findItems(input, QStringLiteral("equipmentIdField"));
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return rows;
    };
    const auto field = [&](int index) { return itemProperty(fields().value(index), "textField"); };
    QTRY_VERIFY(field(0) && field(0)->hasActiveFocus());

    // One field takes a whole list; the focus lands on the empty field after it.
    typeText(QStringLiteral("4711, 4712;4713"));
    QTest::keyClick(window(), Qt::Key_Return);
    // The three numbers are separated once by a comma with a space and once by a semicolon, so
    // both separators and the trimming are covered. Three filled fields and one empty field make
    // the four expected next.
    QTRY_COMPARE(input->property("equipmentIds").toStringList(), (QStringList{"4711", "4712", "4713"}));
    QTRY_COMPARE(fields().size(), 4);
    QTRY_VERIFY(field(3)->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Up);
    QTRY_VERIFY(field(2)->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_Down);
    QTRY_VERIFY(field(3)->hasActiveFocus());
    // A body the service does not know.
    typeText(QStringLiteral("9999"));
    QTest::keyClick(window(), Qt::Key_Return);
    // The new number is added behind the others and does not replace them; a fifth, empty field
    // follows it.
    QTRY_COMPARE(input->property("equipmentIds").toStringList(), (QStringList{"4711", "4712", "4713", "9999"}));
    QTRY_COMPARE(fields().size(), 5);
    QTRY_VERIFY(field(4)->hasActiveFocus());
    screenshot(QStringLiteral("readahead-entered"));

    // One set of 4712 hangs: its field stays at half, and nothing can be changed meanwhile.
    m_service.command({{"cmd", "rule"}, {"path", "/api/Parameter/history/4712/G"}, {"stall", true}});
    QVERIFY(m_service.sync());
    QVERIFY(clickAction(input, "downloadAction"));
    const auto status = [&](int index, const char *name) { return fields().value(index)->property(name).value<QQuickItem *>(); };
    // 4712 has two sets. F is answered and G hangs, so one of two is done, which gives 50 % and
    // holds there until the rule is lifted.
    QTRY_COMPARE_WITH_TIMEOUT(status(1, "statusText")->property("text").toString(), QStringLiteral("50 %"), WaitMs);
    // A body with an empty history is "not found", while the body the service does not know is
    // "failed" two lines below and gets a reason.
    QTRY_COMPARE_WITH_TIMEOUT(status(2, "statusText")->property("text").toString(), QStringLiteral("not found"), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(status(0, "statusCircle")->property("status").toInt(), int{ValkornMobile::Status::Good}, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(status(3, "statusText")->property("text").toString(), QStringLiteral("failed"), WaitMs);
    // Below the field, why: the service does not know that body.
    QCOMPARE(status(3, "failureText")->property("text").toString(),
             QStringLiteral("The parametrizations of the body could not be requested from VALKORN. No such VALKORN body "
                            "found, please verify the equipment id used."));
    QVERIFY(status(3, "failureText")->isVisible());
    QVERIFY(!status(0, "failureText")->isVisible());
    // The empty field for a further number is taken away while the download runs, so five fields
    // become four.
    QTRY_COMPARE(fields().size(), 4);
    QVERIFY(!field(0)->isEnabled());
    QVERIFY(call(input, "isCurrentlyPrefetching").toBool());
    QVERIFY(!itemProperty<QObject>(input, "downloadAction")->property("enabled").toBool());
    // The text under a finished body is cleared only after its circle has turned good, so it is
    // waited for separately.
    QTRY_COMPARE_WITH_TIMEOUT(status(0, "statusText")->property("text").toString(), QString{}, WaitMs);
    QCOMPARE(status(2, "statusCircle")->property("status").toInt(), int{ValkornMobile::Status::Failing});
    QCOMPARE(status(3, "statusCircle")->property("status").toInt(), int{ValkornMobile::Status::Failing});
    QCOMPARE(status(1, "statusCircle")->property("status").toInt(), int{ValkornMobile::Status::Good});
    const auto bar = [&](int index) { return findItem(fields().value(index), QStringLiteral("progressBar")); };
    QCOMPARE(bar(0)->width(), field(0)->width());
    // The bar's width is the progress as a share of the field's width: half for 4712, the full
    // width for the finished 4711 above.
    QCOMPARE(bar(1)->width(), field(1)->width() / 2);
    screenshot(QStringLiteral("readahead-running"));

    // Released, the hung set is asked for again and answers.
    m_service.command({{"cmd", "clear-rules"}});
    QVERIFY(m_service.sync());
    QTRY_COMPARE_WITH_TIMEOUT(status(1, "statusText")->property("text").toString(), QString{}, WaitMs);
    // The download has ended, so the empty field is back and the list can be changed again.
    QTRY_COMPARE(fields().size(), 5);
    QCOMPARE(bar(1)->width(), field(1)->width());
    QVERIFY(field(0)->isEnabled());
    QVERIFY(!call(input, "isCurrentlyPrefetching").toBool());
    const auto progress = VehicleParameterService::get()->prefetchProgress();
    // Bodies without sets and bodies that failed stay in the progress beside the finished ones.
    QCOMPARE(progress.keys(), (QStringList{"4711", "4712", "4713", "9999"}));
    screenshot(QStringLiteral("readahead-finished"));

    // Shown again, it starts empty.
    QVERIFY(clickAction(input, "cancelAction"));
    QTRY_VERIFY(!input->isEnabled());
    QVERIFY(input->property("equipmentIds").toStringList().isEmpty());
    QMetaObject::invokeMethod(input, "show", Q_ARG(QVariant, QStringLiteral("test")));
    QTRY_VERIFY(dialogOpen(input));
    QTRY_COMPARE(fields().size(), 1);
    // The dialog and the service class each keep a state of their own; both must be empty, or old
    // results would show up beside newly entered numbers.
    QVERIFY(VehicleParameterService::get()->prefetchProgress().isEmpty());
}

void ParameterDialogsTest::assistantComputesEngineSpeeds_data()
{
    QTest::addColumn<QStringList>("typed"); // ratio, minimum speed, flow rate, speed limit; empty keeps the field
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<QString>("refused"); // the field whose text is out of its range

    // The expected speeds fit the amount of oil times 1000, divided by flow rate and ratio and
    // brought down to a step of 50: 65 * 1000 / 80 is 812.5 and gives 800, 105 * 1000 / 80 is
    // 1312.5 and gives 1300.
    QTest::newRow("factory values") << QStringList{"", "", "", ""} << "800" << "1300" << "" << true << "";
    QTest::newRow("pump speed limit")
            << QStringList{"", "", "", "1000"} << "800" << "1000"
            << "The upper engine speed had to be reduced to match the oil pump's speed limit." << true << "";
    // With a ratio of 2 the oil alone would ask for about 406 and 656, both below the engine's
    // minimum of 700. The lower speed is raised to 700 and the upper one to 750, so that it stays
    // above the lower.
    QTest::newRow("gear ratio 2")
            << QStringList{"2.0", "", "", ""} << "700" << "750"
            << "The upper engine speed had to be increased to match the engine's minimum speed." << true << "";
    // 900 lies above the 800 that the oil asks for, so the lower speed follows the engine and the
    // upper one stays at 1300.
    QTest::newRow("engine minimum above the oil")
            << QStringList{"", "900", "", ""} << "900" << "1300"
            << "The lower engine speed had to be increased to match the engine's minimum speed." << true << "";
    // A refused input gives no result and no advice: a number computed from it would read
    // as a proposal.
    QTest::newRow("gear ratio 0") << QStringList{"0", "", "", ""} << "n/a" << "n/a" << "" << false << "gearRatioField";
    QTest::newRow("negative gear ratio") << QStringList{"-3.5", "", "", ""} << "n/a" << "n/a" << "" << false << "gearRatioField";
    QTest::newRow("flow rate 0") << QStringList{"", "", "0", ""} << "n/a" << "n/a" << "" << false << "flowRateField";
    // The value is a number but lies below the field's range, so it is refused in the same way as
    // the zeros above.
    QTest::newRow("speed limit below its range") << QStringList{"", "", "", "50"} << "n/a" << "n/a" << "" << false
                                                 << "speedLimitField";
}

void ParameterDialogsTest::assistantComputesEngineSpeeds()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, advice);
    QFETCH(bool, applicable);
    QFETCH(QString, refused);

    const auto assistant = dialog("engineSpeedAssistant");
    QVERIFY(call(assistant, "showForVehicle", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(assistant), WaitMs);
    const auto form = itemProperty(assistant, "contentItem");
    const auto field = [&](const char *name) { return findItem(form, QLatin1String{name}); };
    // The factory set's values.
    QTRY_COMPARE_WITH_TIMEOUT(field("gearRatioField")->property("text").toString(), QStringLiteral("1.000"), WaitMs);
    QCOMPARE(field("minimumEngineSpeedField")->property("text").toString(), QStringLiteral("700"));
    QCOMPARE(field("flowRateField")->property("text").toString(), QStringLiteral("80"));
    // Grouped as the parameter screen groups.
    QCOMPARE(field("speedLimitField")->property("text").toString(), QLocale{}.toString(1500));
    QCOMPARE(field("requiredOilField")->property("text").toString(), QStringLiteral("65"));
    QCOMPARE(field("allowedOilField")->property("text").toString(), QStringLiteral("105"));

    // The order matches the columns of the typed list, so the index of an entry picks its field.
    const char *names[] = {"gearRatioField", "minimumEngineSpeedField", "flowRateField", "speedLimitField"};
    for (int i = 0; i < typed.size(); ++i) {
        if (!typed.at(i).isEmpty())
            typeInto(field(names[i]), typed.at(i));
    }
    // The table holds plain digits, and the form groups them by the current language: 1300 is
    // expected as 1,300 in English. The mark for a missing result is passed through unchanged.
    const auto shown = [](const QString &speed) { return speed == QLatin1String("n/a") ? speed : QLocale{}.toString(speed.toInt()); };
    QTRY_COMPARE(field("minimumResult")->property("text").toString(), shown(minimum));
    QCOMPARE(field("maximumResult")->property("text").toString(), shown(maximum));
    // The amounts of oil come with their speeds.
    for (const char *volume : {"minimumVolume", "maximumVolume"})
        QCOMPARE(field(volume)->property("text").toString() == QLatin1String("n/a"), minimum == QLatin1String("n/a"));
    QCOMPARE(field("adviceLabel")->property("text").toString(), advice);
    QCOMPARE(itemProperty<QObject>(assistant, "applyAction")->property("enabled").toBool(), applicable);
    for (const char *name : names) {
        // Exactly the refused field may be invalid. For a flow rate of 0 that is flowRateField,
        // and the other three must stay valid; with an empty name all four must be.
        const bool valid = field(name)->property("valid").toBool();
        QVERIFY2(valid == (refused != QLatin1String{name}), name);
    }
    screenshot(QStringLiteral("assistant-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    if (!applicable) {
        // A click on the disabled action does nothing.
        QSignalSpy accepted{assistant, SIGNAL(accepted(QString))};
        clickAction(assistant, "applyAction");
        // The signal is not expected, so there is nothing to wait for; the short pause gives a
        // late one time to arrive before the check.
        QTest::qWait(100);
        QVERIFY(accepted.isEmpty());
    }
}

void ParameterDialogsTest::assistantWithoutFactoryParametersTakesDefaults_data()
{
    QTest::addColumn<QString>("equipmentId");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("flowRate");
    QTest::addColumn<QString>("reason"); // why the download failed, its beginning

    // 4712's factory set lacks the ratio and has 0 for the speeds.
    QTest::newRow("partial factory set") << "4712" << "" << "1.000" << "90" << "";
    QTest::newRow("no factory set") << "4720" << "" << "1.000" << "80"
                                    << "VALKORN documents no factory parameter set for this vehicle.";
    QTest::newRow("history fails") << "9999" << "" << "1.000" << "80"
                                   << "The parametrizations of the body could not be requested from VALKORN. No such "
                                      "VALKORN body found";
    // A body of its own: the HTTP cache holds what was fetched before.
    QTest::newRow("factory set fails") << "4730" << "/api/Parameter/history/4730/K" << "1.000" << "80"
                                       << "The stored parametrization could not be requested from VALKORN. The "
                                          "service at 127.0.0.1:";
    // Without an id there is nothing to ask the service for, so the assistant has to explain
    // itself without a request.
    QTest::newRow("no equipment id") << "" << "" << "1.000" << "80" << "The control unit's equipment id has not been read.";
}

void ParameterDialogsTest::assistantWithoutFactoryParametersTakesDefaults()
{
    QFETCH(QString, equipmentId);
    QFETCH(QString, rule);
    QFETCH(QString, ratio);
    QFETCH(QString, flowRate);
    QFETCH(QString, reason);

    if (!rule.isEmpty()) {
        // A refusal: the local copy of the set may not stand in for it.
        m_service.command({{"cmd", "rule"}, {"path", rule}, {"status", 500}, {"body", "{}"}});
        QVERIFY(m_service.sync());
    }
    const auto assistant = dialog("engineSpeedAssistant");
    QVERIFY(call(assistant, "showForVehicle", {equipmentId}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(assistant), WaitMs);
    const auto form = itemProperty(assistant, "contentItem");
    const auto field = [&](const char *name) { return findItem(form, QLatin1String{name}); };
    // The failure and, on a line of its own, why.
    const QString failed = reason.isEmpty() ? QString{} : QStringLiteral("Could not download parameters from cloud.\n") + reason;
    const auto advice = [&] { return field("adviceLabel")->property("text").toString(); };
    QTRY_VERIFY2_WITH_TIMEOUT(reason.isEmpty() ? advice().isEmpty() : advice().startsWith(failed), qPrintable(advice()), WaitMs);
    // In the row with the partial set the advice may be empty before the download is done, so the
    // flow rate of 90 is what shows that the set has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(field("flowRateField")->property("text").toString(), flowRate, WaitMs);
    QCOMPARE(field("gearRatioField")->property("text").toString(), ratio);
    QCOMPARE(field("minimumEngineSpeedField")->property("text").toString(), QStringLiteral("700"));
    // Grouped as the parameter screen groups.
    QCOMPARE(field("speedLimitField")->property("text").toString(), QLocale{}.toString(1500));
    // The defaults are a complete input, so a failed download does not keep the user from applying
    // a proposal.
    QVERIFY(itemProperty<QObject>(assistant, "applyAction")->property("enabled").toBool());
    screenshot(QStringLiteral("assistant-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
}

void ParameterDialogsTest::assistantWritesAndReadsTheLanguagesNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("speedLimit"); // the factory set's 1500, as the parameter screen writes it
    QTest::addColumn<QString>("ratio");      // 1.5, typed in the language's form
    QTest::addColumn<QString>("ambiguous");  // 1.5 typed as another language writes it
    QTest::addColumn<QString>("maximum");    // the maximum result for the ratio 1.5

    // The point groups thousands in German, as in 1.500, so a typed 1.5 is neither a decimal
    // number nor a proper group. The maximum fits 105 * 1000 / 80 / 1.5, which is 875, brought
    // down to 850.
    QTest::newRow("German") << "de_DE" << "1.500" << "1,5" << "1.5" << "850";
    // French groups with a narrow no-break space and Czech, below, with a no-break space. Both
    // look like a plain space, so they are written as escapes to keep them apart in the source.
    QTest::newRow("French") << "fr_FR" << QStringLiteral("1\u202f500") << "1,5" << "1.5" << "850";
    QTest::newRow("Czech") << "cs_CZ" << QStringLiteral("1\u00a0500") << "1,5" << "1 5" << "850";
}

// The assistant's numbers have the form of the parameter screen's: its fields and results
// are grouped as the language groups, what is typed is read in that form, and a number of
// another language's form is refused with the reason, never guessed.
void ParameterDialogsTest::assistantWritesAndReadsTheLanguagesNumbers()
{
    QFETCH(QString, language);
    QFETCH(QString, speedLimit);
    QFETCH(QString, ratio);
    QFETCH(QString, ambiguous);
    QFETCH(QString, maximum);
    const auto translations = ValkornMobile::TranslationsModel::get();
    // The guard sets English again however the function is left, also when a failed check returns
    // early. The other functions compare English texts and would fail one after the other without
    // it.
    const auto english = qScopeGuard([translations] { translations->setSelectedLanguageCode(QStringLiteral("en_US")); });
    translations->setSelectedLanguageCode(language);

    const auto assistant = dialog("engineSpeedAssistant");
    QVERIFY(call(assistant, "showForVehicle", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(assistant), WaitMs);
    const auto form = itemProperty(assistant, "contentItem");
    const auto field = [&](const char *name) { return findItem(form, QLatin1String{name}); };
    QTRY_COMPARE_WITH_TIMEOUT(field("speedLimitField")->property("text").toString(), speedLimit, WaitMs);
    QCOMPARE(field("maximumResult")->property("text").toString(), QLocale{}.toString(1300));
    // The grouped number the assistant wrote itself must be accepted by its own field, or the form
    // would start out with a refused input.
    QVERIFY(field("speedLimitField")->property("valid").toBool());

    typeInto(field("gearRatioField"), ratio);
    // The field's value is compared as a number, which shows that the comma was read as the
    // decimal sign and not skipped, as 1,5 would then be 15.
    QTRY_COMPARE(field("gearRatioField")->property("value").toDouble(), 1.5);
    QCOMPARE(field("maximumResult")->property("text").toString(), maximum);
    QVERIFY(field("refusalLabel")->property("text").toString().isEmpty());

    typeInto(field("gearRatioField"), ambiguous);
    QTRY_VERIFY(!field("gearRatioField")->property("valid").toBool());
    const auto refusal = field("refusalLabel");
    // The refusal has to repeat what was typed, so the user sees which input is meant.
    QVERIFY2(refusal->isVisible() && refusal->property("text").toString().contains(ambiguous),
             qPrintable(refusal->property("text").toString()));
    QVERIFY(!itemProperty<QObject>(assistant, "applyAction")->property("enabled").toBool());
    screenshot(QStringLiteral("assistant-") + language);
}

void ParameterDialogsTest::appliedSpeedsBecomeChangesToWrite()
{
    const auto model = ProfileService::get()->vehicleModel();
    const auto working = model->findChild<Parameter *>(QStringLiteral("working"));
    const auto maxWorking = model->findChild<Parameter *>(QStringLiteral("maxWorking"));
    // Both parameters are found by the names given in AssistedBody. A missing one would mean that
    // another model is loaded, and the calls on it below would go through a null pointer.
    QVERIFY(working && maxWorking);

    const auto assistant = dialog("engineSpeedAssistant");
    QVERIFY(call(assistant, "showForVehicle", {QStringLiteral("4711")}).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(assistant), WaitMs);
    const auto form = itemProperty(assistant, "contentItem");
    QTRY_COMPARE_WITH_TIMEOUT(findItem(form, QStringLiteral("flowRateField"))->property("text").toString(), QStringLiteral("80"), WaitMs);
    // A limit of 1000 brings the upper speed down from 1300, so the applied pair is 800 and 1000
    // and both values can be told apart in the data model.
    typeInto(findItem(form, QStringLiteral("speedLimitField")), QStringLiteral("1000"));
    QTRY_COMPARE(findItem(form, QStringLiteral("maximumResult"))->property("text").toString(), QLocale{}.toString(1000));
    QVERIFY(clickAction(assistant, "applyAction"));
    QTRY_VERIFY(!assistant->isEnabled());

    const auto readings = DtsClient::get()->dataModel();
    // Applying writes into the same data model that holds the readings. The first value is waited
    // for, the second is compared right after it.
    QTRY_COMPARE(readings->entry(EntryId::ParameterCommonEngineSpeedWorkingSpeed).variant(), QVariant{800});
    QCOMPARE(readings->entry(EntryId::ParameterCommonEngineSpeedMaxWorkingSpeed).variant(), QVariant{1000});
    // The mark tells that the values were changed by the assistant and not read from the unit, for
    // both parameters.
    QCOMPARE(working->lastChange(), Parameter::ModifiedByAssistant);
    QCOMPARE(maxWorking->lastChange(), Parameter::ModifiedByAssistant);
}

int main(int argc, char *argv[])
{
    // A home of its own: the parameter caches and settings of other runs stay out.
    QTemporaryDir home;
    // Set before the program starts, since Qt derives the places of settings, data and cache from
    // these variables. Each gets a folder named after its variable inside the temporary directory,
    // which is removed when main() returns.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toUtf8());
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<ParameterDialogsTest>(argc, argv);
}

#include "tst_parameterdialogs.moc"
