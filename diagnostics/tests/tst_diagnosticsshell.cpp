// The desktop program's window under Xvfb, loaded from its real root: the side bar's entries
// by connection, protocol, roles and developer options, its keyboard (Ctrl with a digit,
// Ctrl+F, the arrows), the structure overview with its status panel, issue buttons and issue
// masks, and a user's way by clicks through the error guide to its result, the readings with
// their filter, the checklist and the calibration column. The vehicles are demo trucks and
// simulated units connected directly (the vehicle selection does not connect yet); their body
// comes from the stand-in web service at sign-in. Every state is saved as a screenshot in the
// folder "shell" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"
#include "programsignin.h"
#include "screenaudit.h"

#include "assetprovider.h"
#include "canmonitorservice.h"
#include "developerservice.h"
#include "dtclistmodel.h"
#include "discoveryservice.h"
#include "dtsclient.h"
#include "feature.h"
#include "knownissue.h"
#include "platformservice.h"
#include "profileservice.h"
#include "rawdatamodel.h"
#include "status.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "demodata.h"
#include "demoservice.h"
#include "simulatedtruck.h"

#include "dtsclienttesting.h"
#include "ptylinkplugin.h"
#include "simecuprocess.h"
#include "webservicetesting.h"
#include "windowtesting.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>

#include <algorithm>
#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using Diagnostics::ScreenId;
using OrvoControl::DtcEntry;
using OrvoControl::DtsClient;
using OrvoControl::ProfileService;
using OrvoControl::RawDataEntry;
using OrvoControl::Protocol::EntryId;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 15000;
// A unit's first query cycle: over a serial link every chunk of it goes through the
// program's thread, which in the sanitizer build beside other window tests takes its time
// (up to a minute and more, with the whole suite and two busy loops on eight processors).
// A limit only a fault reaches.
constexpr int FirstCycleWaitMs = 180000;
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/shell/");
constexpr auto Orvo2Truck = "f2:0b:ad:03:35:01";
constexpr auto Orvo3Truck = "f2:0b:ad:07:35:02";
constexpr auto AnonymousTruck = "f2:0b:ad:03:35:03";
constexpr auto MarkupTruck = "f2:0b:ad:03:35:04";
constexpr int AllRoles = 31;

ProfileService *profile()
{
    return ProfileService::get();
}

DtsClient *client()
{
    return DtsClient::get();
}

Diagnostics::ScreenNavigator *navigator()
{
    return Diagnostics::ScreenNavigator::get();
}

void enableDeveloperMode(bool enabled)
{
    if (!enabled) {
        ValkornMobile::DeveloperService::get()->stopDeveloperMode();
        return;
    }
    enterDeveloperMode();
}

void setReading(EntryId::Value id, const QVariant &value, const QString &unit = {})
{
    client()->dataModel()->updateEntry(RawDataEntry{id, value, unit});
}

// A body outline in white on transparency, large enough to show where the mask is clear.
bool drawPicture(const QString &path, QSize size)
{
    QImage image{size, QImage::Format_ARGB32};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect{QPoint{20, size.height() / 3}, QPoint{size.width() - 20, size.height() - 30}});
    painter.drawEllipse(QPoint{size.width() / 5, size.height() - 30}, 28, 28);
    painter.drawEllipse(QPoint{size.width() * 4 / 5, size.height() - 30}, 28, 28);
    painter.end();
    return image.save(path);
}

} // namespace

class DiagnosticsShellTest : public QObject
{
    Q_OBJECT

public:
    explicit DiagnosticsShellTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void sideBarFollowsConnectionRolesAndOptions_data();
    void sideBarFollowsConnectionRolesAndOptions();
    void vehicleSelectionModesFollowTheScreen();
    void connectedVehicleOpensTheScreenOfItsApplication_data();
    void connectedVehicleOpensTheScreenOfItsApplication();
    void ctrlDigitsTriggerEntries_data();
    void ctrlDigitsTriggerEntries();
    void sideBarKeysWalkEntriesAndModes();
    void ctrlFOpensTheFilterBarWhereTheScreenFilters();
    void sideBarShowsThatItScrollsAndReachesItsEnd();
    void sideBarKeepsTheCurrentEntryInView();
    void ctrlDigitsWorkAfterAFloatingActionClick();

    void overviewWithoutIssues();
    void overviewShowsUrgentIssuesAndTheirMask();
    void issueCellsLeaveOneFree();
    void clicksOnTheDrawingsOpenTheGuide_data();
    void clicksOnTheDrawingsOpenTheGuide();
    void identifiersAndVendor_data();
    void identifiersAndVendor();
    void unitTextsShowAsTheyStand();
    void orvo3OverviewOffersTheGuideOnlyWhenForced();
    void simulatedOrvo2UnitShowsItsTroubleCodes();
    void statusTagsFollowTheRun();

    void guideLeadsFromAFeatureToItsResult_data();
    void guideLeadsFromAFeatureToItsResult();
    void readingsFilterHidesGroups_data();
    void readingsFilterHidesGroups();
    void checklistPagesGoRound_data();
    void checklistPagesGoRound();
    void calibrationButtonsStartTeachingOnOrvo3();

    void issueCellLabelsKeepTheirWordSpaces();
    void orvo3RemoteControlShowsItsKeys();
    void issueLabelsThatDifferAtTheEndReadApart();
    // Last: it signs in with another body, which a later test would have to undo.
    void overviewOfABodyWithoutFeaturesOffersNoGuide();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *sideBar() const { return rootItem("sideBar"); }
    QQuickItem *overview() const { return rootItem("structureOverview"); }
    QQuickItem *vehicleStatus() const { return itemProperty(overview(), "vehicleStatus"); }
    QQuickItem *drawings() const { return rootItem("schematicDrawings"); }

    bool connectTruck(const char *address);
    bool showOverviewWithIssues();
    bool connectUnit(const QString &unit, SimEcuProcess &peer);
    void clickItem(QQuickItem *item) const;
    bool clickEntry(const QString &actionName, int screenId);
    bool clickAction(QObject *action) const;
    bool answerAll(QQuickItem *list, bool answer) const;
    bool connectDevice(const ValkornDevices::DeviceInfo &device);
    void holdQueryCycle();
    bool selectScreen(int screenId, const QVariantMap &details = {});
    QStringList enabledEntries() const;
    QQuickItem *entry(const QString &actionName) const;
    void screenshot(const QString &name) const;
    bool settled() const;

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    QDir m_shots;
    QString m_truck;
    PtyLinkPlugin *m_ptyLinks = nullptr;
    bool m_cycleHeld = false;
};

void DiagnosticsShellTest::initTestCase()
{
    // The roles change here faster than a user changes them, and the firmware list asserts
    // that no update check of its own runs when the next one is asked for.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // The program's names, so that the secrets below land where its libraries read them.
    ProgramWindow::useProgramNames();
    QSettings settings;
    ProgramWindow::trustStandIn(settings);
    QVERIFY(ProgramWindow::installDemoData(Fixtures + QStringLiteral("DemoData.qml")));

    // The program's start-up and window, as its run makes them.
    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get()));
    // The window opens at least at its minimum size, which the screens are laid out for (Xvfb
    // has no window manager that would see to it).
    QVERIFY(window()->minimumWidth() > 0 && window()->minimumHeight() > 0);
    QCOMPARE(window()->size().expandedTo(window()->minimumSize()), window()->size());
    // After the vehicle selection has started its next pause.
    const auto refresh = itemProperty<QObject>(rootItem("vehicleSelection"), "dtsRefresh");
    QVERIFY(refresh);
    connect(client(), &DtsClient::queryAllDone, refresh, [this, refresh] {
        if (m_cycleHeld)
            refresh->setProperty("running", false);
    });

    // The body's "Lift tipper" has no manual tests, which the model tells the body's author.
    QmlWarnings::allow(QRegularExpression{QStringLiteral(R"(ShellBody\.qml:\d+:\d+: QML Function: No manual tests defined)")});

    // The body, with drawings of its own, signed in through the stand-in.
    const QString stored = OrvoControl::VehicleConfigurationProviderService::storedFilesPath() + QStringLiteral("/files/");
    QVERIFY(QDir{}.mkpath(stored));
    QVERIFY(drawPicture(stored + QStringLiteral("sideview.png"), {800, 320}));
    QVERIFY(drawPicture(stored + QStringLiteral("rearview.png"), {340, 320}));
    QFile fixture{Fixtures + QStringLiteral("ShellBody.qml")};
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QFile body{stored + QStringLiteral("ShellBody.qml")};
    QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
    body.write(fixture.readAll().replace("@PICTURES@", QUrl::fromLocalFile(stored).toString(QUrl::StripTrailingSlash).toUtf8()));
    body.close();

    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command(account(QStringLiteral("3500"), QStringLiteral("Shell#1"), QStringLiteral("service"), {},
                              QStringLiteral("https://127.0.0.1:%1/files/ShellBody.qml").arg(m_service.port())));
    m_service.command(account(QStringLiteral("3501"), QStringLiteral("Shell#2"), QStringLiteral("customer")));
    // A body whose model names no feature, as the asphalt tipper's and the municipal body's.
    QFile bare{stored + QStringLiteral("BareBody.qml")};
    QVERIFY(bare.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bare.write("import Valkorn.OrvoControl 1.0\nVehicleModelBase { objectName: \"bareBody\" }\n");
    bare.close();
    m_service.command(account(QStringLiteral("3502"), QStringLiteral("Shell#3"), QStringLiteral("service"), {},
                              QStringLiteral("https://127.0.0.1:%1/files/BareBody.qml").arg(m_service.port())));
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    // Without a valid offline profile the window keeps its expiry dialog over everything;
    // a sign-in, as the user would make, ends that.
    QVERIFY(ProgramWindow::signIn(window(), QStringLiteral("3501"), QStringLiteral("Shell#2")));

    m_shots = QDir{QCoreApplication::applicationDirPath()};
    // Orvo3 units speak over their Bluetooth serial link, here a terminal.
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);

    QVERIFY(m_shots.mkpath(QStringLiteral("shell")));
    QVERIFY(m_shots.cd(QStringLiteral("shell")));
    // A language dialog would lie over everything; the language is chosen here.
    ProgramWindow::hideLanguageDialog(window());
}

void DiagnosticsShellTest::init()
{
    enableDeveloperMode(false);
    ValkornMobile::DeveloperService::get()->setForceErrorGuideVisible(false);
    profile()->setRoles(ProfileService::Roles(AllRoles));
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    sideBar()->forceActiveFocus();
}

void DiagnosticsShellTest::cleanupTestCase()
{
    client()->stopClient();
}

bool DiagnosticsShellTest::settled() const
{
    return !navigator()->transitionActive();
}

bool DiagnosticsShellTest::selectScreen(int screenId, const QVariantMap &details)
{
    return ProgramWindow::selectScreen(screenId, details);
}

// Connected as the vehicle selection leaves a vehicle: the first cycle read, the body of
// the sign-in loaded.
bool DiagnosticsShellTest::connectTruck(const char *address)
{
    if (m_truck == QLatin1String(address) && client()->deviceId().compare(m_truck, Qt::CaseInsensitive) == 0
        && client()->state() >= DtsClient::StateReady) {
        holdQueryCycle();
        return true;
    }
    if (client()->state() != DtsClient::StateInitial) {
        if (!DtsClientTesting::stopAndWait()) {
            qWarning("the client did not stop (state %d)", client()->state());
            return false;
        }
    }
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    const auto truck = data ? data->truckForDeviceId(QString::fromLatin1(address)) : nullptr;
    if (!truck) {
        qWarning("no demo truck %s", address);
        return false;
    }
    if (!connectDevice(truck->deviceInfo()))
        return false;
    m_truck = QString::fromLatin1(address);
    holdQueryCycle();
    return true;
}

// The tests set the demo trucks' readings themselves: the vehicle selection's next query
// cycle would read the demo's own again, so the cycle is held once the running one ends.
void DiagnosticsShellTest::holdQueryCycle()
{
    m_cycleHeld = true;
    if (client()->state() != DtsClient::StateQuerying)
        itemProperty<QObject>(rootItem("vehicleSelection"), "dtsRefresh")->setProperty("running", false);
}

bool DiagnosticsShellTest::connectDevice(const ValkornDevices::DeviceInfo &device)
{
    // The vehicle selection runs the query cycle of every connection, the first one as soon
    // as the client is ready.
    m_cycleHeld = false;
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    client()->startClient(device, OrvoControl::Protocol::SessionType::Diagnostics);
    if (!done.wait(FirstCycleWaitMs) && done.isEmpty()) {
        qWarning("no first query cycle (state %d)", client()->state());
        return false;
    }

    profile()->setCustomerId(QStringLiteral("3500"));
    profile()->setPassword(QStringLiteral("Shell#1"));
    // The sign-in's answer loads the body anew, and the vehicle selection hands a connected
    // vehicle over to its screen on every new body: the body left by an earlier connection
    // must not count, or the hand-over comes in the middle of the test's own steps.
    QSignalSpy signedIn{profile(), &ProfileService::authenticationSuccess};
    profile()->authenticate();
    // A vehicle the selection still holds from before is handed over at once: that screen
    // change runs out here too. The stand-in's answer may take its time beside other tests.
    if (!QTest::qWaitFor([this, &signedIn] {
            return !signedIn.isEmpty() && !profile()->isAuthenticating()
                    && profile()->vehicleModel()->objectName() == QLatin1String("shellBody") && settled();
        }, ProgramWindow::SignInWaitMs)) {
        qWarning("not signed in with the body loaded: signed in %d, authenticating %d, body %s, settled %d",
                 int(signedIn.size()), profile()->isAuthenticating(),
                 qPrintable(profile()->vehicleModel()->objectName()), settled());
        return false;
    }
    profile()->setRoles(ProfileService::Roles(AllRoles));
    // What picking the vehicle leaves in the vehicle selection, which tells the side bar
    // whether a vehicle is connected.
    rootItem("vehicleSelection")->setProperty("currentVehicle", QVariantMap{{QStringLiteral("deviceId"), client()->deviceId()}});
    return true;
}

QStringList DiagnosticsShellTest::enabledEntries() const
{
    return ProgramWindow::enabledEntries(window());
}

QQuickItem *DiagnosticsShellTest::entry(const QString &actionName) const
{
    return ProgramWindow::sideBarEntry(window(), actionName);
}

// "demo" connects the Orvo2 demo truck, "simulated" the simulated Orvo2 unit on a terminal.
bool DiagnosticsShellTest::connectUnit(const QString &unit, SimEcuProcess &peer)
{
    if (unit == QLatin1String("demo"))
        return connectTruck(Orvo2Truck);
    if (!DtsClientTesting::stopAndWait())
        return false;
    m_truck.clear();
    const auto terminal = DtsClientTesting::startSerialUnit(peer, "orvo2", "orvo2.json");
    // What the connection does once the unit is read whole (its report, the entries that
    // its initialization enables, moving those below them) comes before the test's own
    // clicks: on a loaded machine that is well after the first cycle.
    QSignalSpy complete{client(), &DtsClient::rawDataModelCompleted};
    if (terminal.isEmpty()
        || !connectDevice(ValkornDevices::DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"),
                                                                    ValkornDevices::DeviceInfo::FtdiVendor)))
        return false;
    if (complete.isEmpty() && !complete.wait(FirstCycleWaitMs)) {
        qWarning("the simulated unit was never read whole (state %d)", client()->state());
        return false;
    }
    return settled() || QTest::qWaitFor([this] { return settled(); }, WaitMs);
}

void DiagnosticsShellTest::clickItem(QQuickItem *item) const
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

bool DiagnosticsShellTest::clickEntry(const QString &actionName, int screenId)
{
    return ProgramWindow::clickEntry(window(), actionName, screenId);
}

// The round button of a screen's floating action, once it has faded in.
bool DiagnosticsShellTest::clickAction(QObject *action) const
{
    QQuickItem *button = nullptr;
    const auto shown = QTest::qWaitFor([&] {
        button = call(window(), "buttonForFloatingAction", {QVariant::fromValue(action)}).value<QQuickItem *>();
        return button && button->isVisible() && button->opacity() == 1 && action->property("enabled").toBool();
    }, WaitMs);
    if (!shown)
        return false;
    // The action column slides aside for a snack bar and widens with its texts, both
    // animated: the button is clicked where it rests.
    QTest::mouseClick(window(), Qt::LeftButton, {}, stillPoint(button));
    return true;
}

// Clicks every row's yes/no switch that does not show the answer yet, top to bottom.
bool DiagnosticsShellTest::answerAll(QQuickItem *list, bool answer) const
{
    // The screen has faded in and its rows have come to rest.
    if (!QTest::qWaitFor([this, list] {
            return list->opacity() == 1 && settled() && navigator()->currentScreenItem()
                    && navigator()->currentScreenItem()->opacity() == 1 && !list->property("moving").toBool();
        }, WaitMs)) {
        qWarning("%s did not fade in", qPrintable(list->objectName()));
        return false;
    }
    QList<QQuickItem *> switches;
    // The rows' switches come with their rows' delegates.
    (void)QTest::qWaitFor([&] {
        switches = findItems(list, QStringLiteral("answerSwitch"));
        switches.erase(std::remove_if(switches.begin(), switches.end(), [](QQuickItem *item) { return !item->isVisible(); }),
                       switches.end());
        return !switches.isEmpty();
    }, WaitMs);
    if (switches.isEmpty()) {
        qWarning("no answer switch shows in %s", qPrintable(list->objectName()));
        return false;
    }
    for (const auto answerSwitch : switches) {
        if (answerSwitch->property("checked").toBool() != answer)
            clickItem(answerSwitch);
        if (!QTest::qWaitFor([&] { return answerSwitch->property("checked").toBool() == answer; }, WaitMs)) {
            qWarning("a switch of %s did not take the answer", qPrintable(list->objectName()));
            return false;
        }
    }
    return true;
}

void DiagnosticsShellTest::screenshot(const QString &name) const
{
    ProgramWindow::screenshot(window(), m_shots, name);
}

void DiagnosticsShellTest::sideBarFollowsConnectionRolesAndOptions_data()
{
    QTest::addColumn<QString>("truck");
    QTest::addColumn<int>("roles");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<bool>("forceGuide");
    QTest::addColumn<QStringList>("entries");

    const QStringList unconnected{"menuProfile", "menuVehicleSelection", "menuSettings"};
    const QStringList orvo2Driver{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuErrorGuide",
                                  "menuReadings", "menuParameters", "menuDemoModeOptions", "menuSettings"};
    const QStringList orvo2Service{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuErrorGuide",
                                   "menuChecklist", "menuReadings", "menuParameters", "menuDemoModeOptions",
                                   "menuSettings"};
    const QStringList orvo3Service{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuReadings",
                                   "menuParameters", "menuDemoModeOptions", "menuSettings"};

    QTest::newRow("no vehicle, no role") << "" << 0 << false << false << QStringList{"menuVehicleSelection", "menuSettings"};
    QTest::newRow("no vehicle, every role") << "" << AllRoles << true << true << unconnected;
    QTest::newRow("orvo2, driver") << Orvo2Truck << 1 << false << false << orvo2Driver;
    QTest::newRow("orvo2, service") << Orvo2Truck << 3 << false << false << orvo2Service;
    // No event logger on Orvo2 units; "Contact Us" never.
    QTest::newRow("orvo2, staff in developer mode") << Orvo2Truck << AllRoles << true << false << orvo2Service;
    QTest::newRow("orvo3, service") << Orvo3Truck << 3 << false << false << orvo3Service;
    QTest::newRow("orvo3, service, guide forced")
            << Orvo3Truck << 3 << false << true
            << QStringList{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuErrorGuide",
                           "menuChecklist", "menuReadings", "menuParameters", "menuDemoModeOptions", "menuSettings"};
    // An expert updates an Orvo3 unit's firmware from its diagnostics connection.
    const QStringList orvo3Expert{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuReadings",
                                  "menuParameters", "menuFirmwareUpdate", "menuDemoModeOptions", "menuSettings"};
    QTest::newRow("orvo3, expert plus in developer mode") << Orvo3Truck << 15 << true << false << orvo3Expert;
    QTest::newRow("orvo3, staff without developer mode") << Orvo3Truck << AllRoles << false << false << orvo3Expert;
    QTest::newRow("orvo3, staff in developer mode")
            << Orvo3Truck << AllRoles << true << false
            << QStringList{"menuProfile", "menuVehicleSelection", "menuStructureOverview", "menuReadings",
                           "menuEventLogger", "menuParameters", "menuFirmwareUpdate", "menuDemoModeOptions",
                           "menuSettings"};
}

void DiagnosticsShellTest::sideBarFollowsConnectionRolesAndOptions()
{
    QFETCH(QString, truck);
    QFETCH(int, roles);
    QFETCH(bool, developer);
    QFETCH(bool, forceGuide);
    QFETCH(QStringList, entries);

    if (truck.isEmpty()) {
        QVERIFY(DtsClientTesting::stopAndWait());
    } else {
        QVERIFY(connectTruck(qPrintable(truck)));
    }
    profile()->setRoles(ProfileService::Roles(roles));
    enableDeveloperMode(developer);
    ValkornMobile::DeveloperService::get()->setForceErrorGuideVisible(forceGuide);
    QTRY_COMPARE(enabledEntries(), entries);
    screenshot(QStringLiteral("sidebar-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression{"[ ,]+"}, "-")));
}

void DiagnosticsShellTest::vehicleSelectionModesFollowTheScreen()
{
    QVERIFY(connectTruck(Orvo2Truck));
    const auto vehicles = entry(QStringLiteral("menuVehicleSelection"));
    QVERIFY(vehicles);
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    overview()->forceActiveFocus();
    QTRY_VERIFY(!vehicles->property("modesShown").toBool());

    QVERIFY(selectScreen(ScreenId::VehicleSelection, {{"application", 2}}));
    QTRY_VERIFY(vehicles->property("modesShown").toBool());
    QCOMPARE(itemProperty<QObject>(vehicles, "activeMode")->objectName(), QStringLiteral("modeFirmwareUpdate"));
    // The screens move aside for the separator in the mode's colour.
    QVERIFY(sideBar()->property("rightMargin").toReal() > 0);
    screenshot(QStringLiteral("sidebar-firmware-mode"));

    QVERIFY(selectScreen(ScreenId::VehicleSelection, {{"application", 1}}));
    QTRY_COMPARE(itemProperty<QObject>(vehicles, "activeMode")->objectName(), QStringLiteral("modeDiagnostics"));

    // Only diagnostics for a driver.
    profile()->setRoles(ProfileService::DriverRole);
    QTRY_VERIFY(!call(vehicles, "modeEnabled", {1}).toBool());
    QVERIFY(!call(vehicles, "modeEnabled", {2}).toBool());
    QVERIFY(call(vehicles, "modeEnabled", {0}).toBool());
    screenshot(QStringLiteral("sidebar-driver-modes"));
}

void DiagnosticsShellTest::connectedVehicleOpensTheScreenOfItsApplication_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QVariantMap>("details");

    const QVariantMap vehicle{{"deviceId", "f2:0b:ad:03:35:01"}};
    QTest::newRow("diagnostics") << 1 << int{ScreenId::StructureOverview} << QVariantMap{{"vehicle", vehicle}};
    QTest::newRow("firmware update") << 2 << int{ScreenId::FirmwareUpdate} << QVariantMap{};
    QTest::newRow("CAN viewer") << 8 << int{ScreenId::CanViewerSignals} << QVariantMap{{"defaultSelected", true}};
    // Logged, and no screen chosen.
    QTest::newRow("remote control") << 16 << int{ScreenId::VehicleSelection} << QVariantMap{{"application", 16}};
}

// The vehicle selection announces a usable connection; the window opens the next screen.
void DiagnosticsShellTest::connectedVehicleOpensTheScreenOfItsApplication()
{
    QFETCH(int, application);
    QFETCH(int, screen);
    QFETCH(QVariantMap, details);

    QVERIFY(connectTruck(Orvo2Truck));
    QVERIFY(selectScreen(ScreenId::VehicleSelection, {{"application", application}}));
    const auto selection = rootItem("vehicleSelection");
    QTRY_COMPARE(selection->property("applicationProtocol").toInt(), application);
    selection->setProperty("connectedDeviceId", QString{});
    const QVariant vehicle = QVariantMap{{"deviceId", "f2:0b:ad:03:35:01"}};
    QVERIFY(QMetaObject::invokeMethod(selection, "vehicleConnected", Q_ARG(QVariant, vehicle)));
    QTRY_COMPARE(navigator()->currentScreen(), screen);
    QCOMPARE(navigator()->currentScreenDetails(), details);
    QCOMPARE(selection->property("connectedDeviceId").toString(), client()->deviceId());
}

void DiagnosticsShellTest::ctrlDigitsTriggerEntries_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("sideBarIndex");

    // Profile and Parameters have no screen item in this shell yet: the navigator takes the
    // screen and shows nothing.
    const int control = Qt::ControlModifier;
    QTest::newRow("Ctrl+1 profile") << int{Qt::Key_1} << control << int{ScreenId::Profile} << 0;
    QTest::newRow("Ctrl+5 overview") << int{Qt::Key_5} << control << int{ScreenId::StructureOverview} << 4;
    QTest::newRow("Ctrl+0 parameters") << int{Qt::Key_0} << control << int{ScreenId::Parameters} << 9;
    QTest::newRow("Ctrl+3 signals, disabled") << int{Qt::Key_3} << control << int{ScreenId::VehicleSelection} << -1;
    QTest::newRow("Ctrl+Shift+5") << int{Qt::Key_5} << int{Qt::ControlModifier | Qt::ShiftModifier}
                                  << int{ScreenId::VehicleSelection} << -1;
    QTest::newRow("Alt+5") << int{Qt::Key_5} << int{Qt::AltModifier} << int{ScreenId::VehicleSelection} << -1;
}

void DiagnosticsShellTest::ctrlDigitsTriggerEntries()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, screen);
    QFETCH(int, sideBarIndex);

    QVERIFY(connectTruck(Orvo2Truck));
    sideBar()->setProperty("currentIndex", -1);
    // From the screens and from the side bar alike.
    for (const auto focus : {rootItem("vehicleSelection"), sideBar()}) {
        QVERIFY(selectScreen(ScreenId::VehicleSelection));
        sideBar()->setProperty("currentIndex", -1);
        focus->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(navigator()->currentScreen(), screen);
        QCOMPARE(sideBar()->property("currentIndex").toInt(), sideBarIndex);
    }
}

void DiagnosticsShellTest::sideBarKeysWalkEntriesAndModes()
{
    QVERIFY(connectTruck(Orvo2Truck));
    QVERIFY(selectScreen(ScreenId::VehicleSelection, {{"application", 1}}));
    sideBar()->forceActiveFocus();
    QTRY_COMPARE(sideBar()->property("currentIndex").toInt(), 1);
    QCOMPARE(sideBar()->property("modeIndex").toInt(), 0);

    // Down walks the current entry's three modes first, then the next enabled entry.
    QTest::keyClick(window(), Qt::Key_Down);
    QCOMPARE(sideBar()->property("modeIndex").toInt(), 1);
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Down);
    QCOMPARE(sideBar()->property("currentIndex").toInt(), 4); // signals and frames are disabled
    screenshot(QStringLiteral("sidebar-keyboard"));
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::StructureOverview});

    // Up from the first entry wraps round to the last enabled one.
    sideBar()->forceActiveFocus();
    sideBar()->setProperty("currentIndex", 0);
    QTest::keyClick(window(), Qt::Key_Up);
    QCOMPARE(sideBar()->property("currentIndex").toInt(), call(sideBar(), "actionCount").toInt() - 2);
}

void DiagnosticsShellTest::ctrlFOpensTheFilterBarWhereTheScreenFilters()
{
    const auto filter = itemProperty(window(), "filterBar");
    QVERIFY(filter);
    rootItem("vehicleSelection")->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(filter->property("active").toBool());
    typeText(window(), "m-qv (3");
    QCOMPARE(window()->property("filterBarText").toString(), QStringLiteral("m-qv (3"));
    // Typed text matches literally, without case.
    QVERIFY(evaluate(window(), "filterBarRegExp.test('Truck M-QV (3501)')").toBool());
    QVERIFY(!evaluate(window(), "filterBarRegExp.test('M-QV 3501')").toBool());
    // No truck matches, and the list says just that.
    const QString noMatch = QStringLiteral("No control unit matches the filter");
    QTRY_COMPARE(rootItem("vehicleSelection")->property("statusText").toString(), noMatch);
    QTRY_VERIFY(findItem(window()->contentItem(), [&](QQuickItem *item) {
        return item->property("text").toString() == noMatch && item->isVisible() && item->opacity() > 0;
    }));
    screenshot(QStringLiteral("filterbar"));

    // Escape empties it and hands the keyboard back.
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!filter->property("active").toBool());
    QCOMPARE(window()->property("filterBarText").toString(), QString{});
    QVERIFY(window()->property("filterBarRegExp").isNull());

    // A screen change resets it; a screen that does not filter does not open it.
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(filter->property("active").toBool());
    typeText(window(), "x");
    QVERIFY(connectTruck(Orvo2Truck));
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    QTRY_VERIFY(!filter->property("active").toBool());
    QCOMPARE(window()->property("filterBarText").toString(), QString{});
    overview()->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTest::qWait(50);
    QVERIFY(!filter->property("active").toBool());
}

// More entries than the bar holds: a scroll indicator says so, and at the list's end the
// last entry stands clear of the fade that marks more entries below, and takes a click.
void DiagnosticsShellTest::sideBarShowsThatItScrollsAndReachesItsEnd()
{
    QVERIFY(connectTruck(Orvo2Truck));
    enableDeveloperMode(true);
    const auto list = findItem(sideBar(), QStringLiteral("upperList"));
    QVERIFY(list);
    // A lower window, as on a small screen (450 pixels): the entries overflow the bar even
    // at their least spacing.
    const auto height = window()->height();
    const auto minimum = window()->minimumHeight();
    const auto restore = qScopeGuard([this, height, minimum] {
        window()->setMinimumHeight(minimum);
        window()->setHeight(height);
    });
    window()->setMinimumHeight(0);
    window()->setHeight(450);
    QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() + 1);
    const auto indicator = findItem(sideBar(), QStringLiteral("upperListIndicator"));
    QVERIFY2(indicator, "the bar has no scroll indicator");
    QTRY_VERIFY(indicator->isVisible() && indicator->opacity() > 0.9);
    // A fade alone reads as the bar's end: an arrow over it points to the entries below, and
    // a click on it shows them.
    const auto more = findItem(sideBar(), QStringLiteral("upperListMore"));
    QVERIFY2(more, "the bar has no arrow to the entries below");
    const auto moreShown = [more] { return ScreenAudit::effectiveOpacity(more) > 0.99; };
    QTRY_VERIFY(moreShown());
    screenshot(QStringLiteral("sidebar-scrolls-top"));
    clickItem(more);
    QTRY_COMPARE(list->property("contentY").toReal(), list->property("maximumContentY").toReal());
    QTRY_VERIFY(!moreShown());
    call(list, "scrollTo", {0});
    QTRY_COMPARE(list->property("contentY").toReal(), 0.0);

    // The last entry of the list, scrolled to by the keyboard: Up from the first entry goes
    // round to the bar's last one.
    QQuickItem *last = nullptr;
    for (int i = 0; i < call(sideBar(), "actionCount").toInt(); ++i) {
        const auto item = call(sideBar(), "itemAt", {i}).value<QQuickItem *>();
        if (list->isAncestorOf(item) && item->property("isEnabled").toBool())
            last = item;
    }
    QVERIFY(last);
    QCOMPARE(itemProperty<QObject>(last, "action")->objectName(), QStringLiteral("menuParameters"));
    sideBar()->forceActiveFocus();
    sideBar()->setProperty("currentIndex", 0);
    QTest::keyClick(window(), Qt::Key_Up);
    QTRY_COMPARE(list->property("contentY").toReal(), list->property("maximumContentY").toReal());
    const auto fade = findItem(sideBar(), QStringLiteral("upperListFade"));
    QVERIFY(fade);
    const auto lastBottom = last->mapToItem(list, QPointF{0, last->height()}).y();
    QTRY_VERIFY2(!fade->isVisible() || fade->opacity() < 0.01 || lastBottom <= fade->mapToItem(list, QPointF{}).y(),
                 "the last entry lies under the fade at the end of the list");
    QVERIFY(indicator->isVisible());
    screenshot(QStringLiteral("sidebar-scrolls-end"));
    clickItem(last);
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::Parameters});
}

// The current entry stays in view: a service user's Parameters at the window's first size,
// and whenever the window is made lower or higher while the screen is shown.
void DiagnosticsShellTest::sideBarKeepsTheCurrentEntryInView()
{
    profile()->setRoles(ProfileService::Roles(ProfileService::DriverRole | ProfileService::ServiceRole));
    QVERIFY(connectTruck(Orvo2Truck));
    const auto list = findItem(sideBar(), QStringLiteral("upperList"));
    const auto fade = findItem(sideBar(), QStringLiteral("upperListFade"));
    const auto entry = this->entry(QStringLiteral("menuParameters"));
    QVERIFY(list && fade && entry);
    const auto inView = [list, fade, entry] {
        const auto top = entry->mapToItem(list, {}).y();
        const auto covered = fade->isVisible() && fade->opacity() > 0.01 ? fade->height() : 0.0;
        return top >= 0 && top + entry->height() <= list->height() - covered + 0.5;
    };
    const auto height = window()->height();
    const auto minimum = window()->minimumHeight();
    const auto restore = qScopeGuard([this, height, minimum] {
        window()->setMinimumHeight(minimum);
        window()->setHeight(height);
    });
    QVERIFY(selectScreen(ScreenId::Parameters));
    // The entries fold and unfold for the new roles, and the list scrolls along.
    QTRY_VERIFY2(inView(), "Parameters is hidden at the window's first size");
    // At the first size every entry of the role stands in view with its whole label, none
    // behind the fade or below the list's end.
    QStringList faults;
    QTRY_VERIFY2((faults = ScreenAudit::sideBarFaults(sideBar())).isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    screenshot(QStringLiteral("sidebar-service-parameters"));

    window()->setMinimumHeight(0);
    for (const int lower : {560, 480, 640, 400, height}) {
        window()->setHeight(lower);
        QTRY_COMPARE(window()->height(), lower);
        QTRY_VERIFY2(inView(), qPrintable(QStringLiteral("Parameters is hidden in a window %1 high").arg(lower)));
        QmlAnimations::waitUntilStill();
        if (lower == 400)
            screenshot(QStringLiteral("sidebar-service-parameters-low"));
    }
}

// A click on a floating action ("Write to ECU" with nothing changed) leaves the keyboard focus
// on its button; Ctrl with a digit picks the side bar's entries all the same.
void DiagnosticsShellTest::ctrlDigitsWorkAfterAFloatingActionClick()
{
    QVERIFY(connectTruck(Orvo2Truck));
    QVERIFY(selectScreen(ScreenId::Parameters));
    const auto write = itemProperty<QObject>(rootItem("vehicleParameters"), "updateAction");
    QVERIFY(write);
    QVERIFY(clickAction(write));
    QTRY_VERIFY(findItem(window()->contentItem(), [](QQuickItem *item) {
        return item->property("text").toString() == QLatin1String("No parameters were changed, nothing to do.")
               && item->isVisible();
    }));
    QTest::keyClick(window(), Qt::Key_5, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentScreen() == ScreenId::StructureOverview && settled(), 5000);
    screenshot(QStringLiteral("ctrl-digit-after-floating-action"));
    QTest::keyClick(window(), Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentScreen() == ScreenId::Profile && settled(), 5000);
    QMetaObject::invokeMethod(window(), "closeSnackBar");
}

void DiagnosticsShellTest::overviewWithoutIssues()
{
    QVERIFY(connectTruck(Orvo2Truck));
    setReading(EntryId::SensorValue1, false);
    setReading(EntryId::SensorValue2, false);
    setReading(EntryId::StateMeanVoltageKl30LTP, 24.5, QStringLiteral("V"));
    client()->dtcList()->setEntries({});
    QVERIFY(selectScreen(ScreenId::StructureOverview, {{"vehicle", QVariantMap{}}}));

    QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), 0);
    QCOMPARE(overview()->property("statusText").toString(),
             QStringLiteral("No errors found, press\nError Diagnostics Guide to continue"));
    const auto guide = itemProperty<QObject>(overview(), "errorGuideAction");
    QVERIFY(guide->property("enabled").toBool());
    const auto buttons = findItems(drawings(), QStringLiteral("issueButton"));
    QVERIFY(std::none_of(buttons.cbegin(), buttons.cend(), [](QQuickItem *button) { return button->isVisible(); }));
    screenshot(QStringLiteral("overview-no-errors"));
}

// The Orvo2 truck with a valve's trouble code, a leg's sensor and a low battery, on its
// structure overview.
bool DiagnosticsShellTest::showOverviewWithIssues()
{
    if (!connectTruck(Orvo2Truck))
        return false;
    setReading(EntryId::SensorValue1, true);
    setReading(EntryId::SensorValue2, false);
    setReading(EntryId::StateMeanVoltageKl30LTP, 9.5, QStringLiteral("V"));
    client()->dtcList()->setEntries({{true, 0, 467, 1}});
    return selectScreen(ScreenId::StructureOverview);
}

void DiagnosticsShellTest::overviewShowsUrgentIssuesAndTheirMask()
{
    QVERIFY(showOverviewWithIssues());

    // Valve (a trouble code), leg and battery: Warning and above.
    QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), 3);
    QCOMPARE(overview()->property("statusText").toString(),
             QStringLiteral("Errors found, press error area or\nError Diagnostics Guide to continue"));
    QCOMPARE(findItems(vehicleStatus(), QStringLiteral("issueCell")).size(), 3);
    screenshot(QStringLiteral("overview-errors"));

    // The leg's button on the side view: the sensor's place in picture coordinates.
    const auto sideView = findItem(drawings(), QStringLiteral("sideView"));
    QVERIFY(sideView);
    const auto legButton = [&] {
        for (const auto button : findItems(sideView, QStringLiteral("issueButton"))) {
            const auto issue = itemProperty<OrvoControl::KnownIssue>(button, "issue");
            if (button->isVisible() && issue && issue->label() == QLatin1String("Support leg out"))
                return button;
        }
        return static_cast<QQuickItem *>(nullptr);
    }();
    QVERIFY(legButton);

    // Choosing the leg's cell opens the overview with that issue.
    QQuickItem *legCell = nullptr;
    for (const auto cell : findItems(vehicleStatus(), QStringLiteral("issueCell"))) {
        const auto action = itemProperty<QObject>(itemProperty<QObject>(cell, "button"), "action");
        const auto issue = itemProperty<OrvoControl::KnownIssue>(action, "issue");
        if (issue && issue->label() == QLatin1String("Support leg out"))
            legCell = cell;
    }
    QVERIFY(legCell);
    QTest::mouseClick(window(), Qt::LeftButton, {}, legCell->mapToScene({legCell->width() / 2, legCell->height() / 2}).toPoint());
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::StructureOverviewWithIssue});
    QTRY_COMPARE(itemProperty<OrvoControl::KnownIssue>(drawings(), "currentIssue")->label(), QStringLiteral("Support leg out"));
    QCOMPARE(overview()->property("statusText").toString(),
             QStringLiteral("Press anywhere on the screen to exit or\nError Diagnostics Guide to continue"));
    QVERIFY(!itemProperty<QObject>(overview(), "errorGuideAction")->property("enabled").toBool());
    QVERIFY(itemProperty<QObject>(overview(), "troubleshootAction")->property("enabled").toBool());
    QTRY_VERIFY(findItem(overview(), QStringLiteral("issueColumn"))->isVisible());
    QTRY_COMPARE(findItem(overview(), QStringLiteral("issueLabel"))->property("text").toString(),
                 QStringLiteral("Support leg out"));
    // The issue's sensors in the readings' table, without its sort-key column.
    const auto issueSensors = findItem(overview(), QStringLiteral("issueSensors"));
    QVERIFY(issueSensors);
    QTRY_COMPARE(issueSensors->property("availableSensorCount").toInt(), 1);
    const auto rows = findItems(issueSensors, QStringLiteral("readingRow"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]->property("caption").toString(), QStringLiteral("Support leg out"));
    QCOMPARE(rows[0]->property("sortKeyVisible").toBool(), false);
    QCOMPARE(rows[0]->property("status").toInt(), int{ValkornMobile::Status::Warning});
    QCOMPARE(rows[0]->property("statusShape").toInt(), 0); // a circle, as for every boolean value
    QVERIFY(rows[0]->height() > 0);
    screenshot(QStringLiteral("overview-issue"));

    // The mask: the body at full strength at the leg's sensor, at half strength elsewhere.
    const auto image = window()->grabWindow();
    const auto picture = findItem(sideView, QStringLiteral("picture"));
    const auto rowProperties = [&](const char *name) { return sideView->property(name).toReal(); };
    const auto toScene = [&](QPointF point) {
        return sideView->mapToScene({rowProperties("pictureX") + point.x() * rowProperties("pictureScale"),
                                     rowProperties("pictureY") + point.y() * rowProperties("pictureScale")})
                .toPoint();
    };
    QVERIFY(picture);
    // Both on the body's plate: at the sensor and far to the right of it.
    const auto atSensor = image.pixelColor(toScene({150, 200}));
    const auto elsewhere = image.pixelColor(toScene({700, 260}));
    QVERIFY2(atSensor.lightness() > elsewhere.lightness() + 40,
             qPrintable(QStringLiteral("at the sensor %1, elsewhere %2").arg(atSensor.name(), elsewhere.name())));

    // Going back leaves the issue.
    navigator()->goBack();
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::StructureOverview});
    QTRY_VERIFY(!itemProperty<QObject>(drawings(), "currentIssue"));
}

void DiagnosticsShellTest::issueCellsLeaveOneFree()
{
    QVERIFY(connectTruck(Orvo2Truck));
    setReading(EntryId::SensorValue1, true);
    setReading(EntryId::SensorValue2, true);
    setReading(EntryId::StateMeanVoltageKl30LTP, 9.5, QStringLiteral("V"));
    client()->dtcList()->setEntries({{true, 0, 467, 1}});
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    const auto cells = [] (QQuickItem *panel) {
        return panel->property("columns").toInt() * panel->property("rows").toInt() - 1;
    };
    QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), std::min(4, cells(vehicleStatus())));

    // Room for three cells in one column: one issue, the cell that tells of the others, and
    // the free cell. The others are a click away, page by page, the most urgent first.
    const auto issueArea = itemProperty(vehicleStatus(), "issueArea");
    const auto cellHeight = vehicleStatus()->property("cellHeight").toReal();
    QQmlProperty::write(vehicleStatus(), QStringLiteral("height"), issueArea->y() + 3.5 * cellHeight);
    QCOMPARE(vehicleStatus()->property("columns").toInt(), 1);
    QCOMPARE(vehicleStatus()->property("rows").toInt(), 3);
    QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), 1);
    const auto more = findItem(vehicleStatus(), QStringLiteral("moreIssuesCell"));
    QVERIFY(more && more->isVisible());
    QCOMPARE(findItem(more, QStringLiteral("moreIssuesLabel"))->property("text").toString(), QStringLiteral("3 more issues"));
    screenshot(QStringLiteral("overview-cells-limited"));
    // Each cell takes its own clicks, the one beside the cell that tells of more too.
    QmlAnimations::waitUntilStill();
    const auto taken = ScreenAudit::unreachableControls(ScreenAudit::Scene{window()}, vehicleStatus());
    QVERIFY2(taken.isEmpty(), qPrintable(taken.join(QLatin1Char('\n'))));

    const auto shownLabels = [this] {
        QStringList labels;
        for (const auto cell : findItems(vehicleStatus(), QStringLiteral("issueCell"))) {
            const auto action = itemProperty<QObject>(itemProperty<QObject>(cell, "button"), "action");
            labels.append(itemProperty<OrvoControl::KnownIssue>(action, "issue")->label());
        }
        return labels;
    };
    QStringList pages;
    for (int page = 0; page < 4; ++page) {
        QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), 1);
        pages += shownLabels();
        QVERIFY(more->isVisible());
        clickItem(more);
    }
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages.mid(0, 2), (QStringList{"Valve undercurrent", "Body raised while driving"}));
    QCOMPARE(QSet<QString>(pages.cbegin(), pages.cend()).size(), 4);
    // After the last page, the first again.
    QTRY_COMPARE(shownLabels(), QStringList{pages.first()});

    // With room for all, every issue shows and nothing tells of more.
    QQmlProperty::write(vehicleStatus(), QStringLiteral("height"), issueArea->y() + 6.5 * cellHeight);
    QTRY_COMPARE(vehicleStatus()->property("issueCount").toInt(), 4);
    QVERIFY(!more->isVisible());
}

void DiagnosticsShellTest::clicksOnTheDrawingsOpenTheGuide_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("feature");

    // A feature's area opens the guide with that feature, at once; the rest of a drawing
    // opens the guide as the overview's action does.
    QTest::newRow("support legs") << QPointF{150, 240} << int{ScreenId::ErrorGuideWithFeature} << "Support legs";
    QTest::newRow("tipper") << QPointF{600, 100} << int{ScreenId::ErrorGuideWithFeature} << "Tipper";
    QTest::newRow("outside every feature") << QPointF{780, 300} << int{ScreenId::ErrorGuide} << "";
}

void DiagnosticsShellTest::clicksOnTheDrawingsOpenTheGuide()
{
    QFETCH(QPointF, point);
    QFETCH(int, screen);
    QFETCH(QString, feature);

    QVERIFY(connectTruck(Orvo2Truck));
    setReading(EntryId::SensorValue1, false);
    setReading(EntryId::SensorValue2, false);
    setReading(EntryId::StateMeanVoltageKl30LTP, 24.5, QStringLiteral("V"));
    client()->dtcList()->setEntries({});
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    QmlAnimations::waitUntilStill(); // the panel has slid in

    const auto sideView = findItem(drawings(), QStringLiteral("sideView"));
    const auto scene = sideView->mapToScene({sideView->property("pictureX").toReal() + point.x() * sideView->property("pictureScale").toReal(),
                                             sideView->property("pictureY").toReal() + point.y() * sideView->property("pictureScale").toReal()});
    QTest::mouseClick(window(), Qt::LeftButton, {}, scene.toPoint());
    QTRY_COMPARE(navigator()->currentScreen(), screen);
    QVERIFY(!navigator()->transitionActive() || screen == ScreenId::ErrorGuide);
    const auto details = navigator()->currentScreenDetails();
    const auto chosen = qobject_cast<OrvoControl::Feature *>(details.value(QStringLiteral("feature")).value<QObject *>());
    QCOMPARE(chosen ? chosen->label() : QString{}, feature);
    if (chosen) {
        QCOMPARE(details.value(QStringLiteral("drawingIndex")).toInt(), 0);
        QCOMPARE(details.value(QStringLiteral("page")).toInt(), int{ProfileService::VehicleDrawingsPage});
    }
}

void DiagnosticsShellTest::identifiersAndVendor_data()
{
    QTest::addColumn<QString>("truck");
    QTest::addColumn<int>("truckType");
    QTest::addColumn<QString>("identifiers");
    QTest::addColumn<QString>("vendor");

    QTest::newRow("identified, MAN") << Orvo2Truck << 5 << "shell orvo2\nM-QV 3501" << "MAN";
    QTest::newRow("identified, Volvo with its generation") << Orvo2Truck << 3 << "shell orvo2\nM-QV 3501" << "VOLVO, RENAULT";
    // The placeholders are no identifiers: the device id stands in.
    QTest::newRow("placeholders, unknown vendor") << AnonymousTruck << 1 << QString{AnonymousTruck}.toUpper() << "";
}

void DiagnosticsShellTest::identifiersAndVendor()
{
    QFETCH(QString, truck);
    QFETCH(int, truckType);
    QFETCH(QString, identifiers);
    QFETCH(QString, vendor);

    QVERIFY(connectTruck(qPrintable(truck)));
    setReading(EntryId::StateTruckType, truckType);
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    QTRY_COMPARE(findItem(vehicleStatus(), QStringLiteral("identifiers"))->property("text").toString(), identifiers);
    QTRY_COMPARE(findItem(vehicleStatus(), QStringLiteral("truckVendor"))->property("text").toString(), vendor);
    screenshot(QStringLiteral("overview-identity-%1").arg(QTest::currentDataTag()).replace(QRegularExpression{"[ ,]+"}, "-"));
}

// A plate of empty markup elements: read as rich text it would show nothing at all.
void DiagnosticsShellTest::unitTextsShowAsTheyStand()
{
    QVERIFY(connectTruck(MarkupTruck));
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    const auto identifiers = findItem(vehicleStatus(), QStringLiteral("identifiers"));
    QTRY_COMPARE(identifiers->property("text").toString(), QStringLiteral("<u></u><u/>"));
    QVERIFY2(identifiers->property("contentWidth").toReal() > 0, "the plate's markup was rendered");
    screenshot(QStringLiteral("overview-markup-plate"));

    // So in the vehicle list: drawn as it stands, the row's text is as wide as its characters.
    // (Not the current vehicle: its row may show the identification fields instead.)
    QVERIFY(DtsClientTesting::stopAndWait());
    m_truck.clear();
    rootItem("vehicleSelection")->setProperty("currentVehicle", QVariant::fromValue(nullptr));
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    screenshot(QStringLiteral("vehicles-markup-plate"));
    QQuickItem *details = nullptr;
    QTRY_VERIFY((details = [this] {
        for (const auto item : findItems(rootItem("vehicleSelection"), QStringLiteral("detailText"))) {
            if (item->property("text").toString().contains(QLatin1String("<u/>")))
                return item;
        }
        return static_cast<QQuickItem *>(nullptr);
    }()));
    const QFontMetricsF metrics{details->property("font").value<QFont>()};
    QVERIFY2(qAbs(details->property("contentWidth").toReal() - metrics.horizontalAdvance(details->property("text").toString())) < 3,
             "the vehicle's markup was rendered");
}

void DiagnosticsShellTest::orvo3OverviewOffersTheGuideOnlyWhenForced()
{
    QVERIFY(connectTruck(Orvo3Truck));
    QTRY_COMPARE(int{client()->diagnosticsProtocol()}, 3);
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    const auto guide = itemProperty<QObject>(overview(), "errorGuideAction");
    QTRY_VERIFY(!guide->property("enabled").toBool());
    QCOMPARE(overview()->property("statusText").toString(), QString{});
    QVERIFY(findItem(drawings(), QStringLiteral("orvo3Picture"))->isVisible());
    screenshot(QStringLiteral("overview-orvo3"));

    ValkornMobile::DeveloperService::get()->setForceErrorGuideVisible(true);
    QTRY_VERIFY(guide->property("enabled").toBool());
    QVERIFY(overview()->property("statusText").toString().startsWith(QLatin1String("No errors found")));
}

// The overview does not send the user to a guide that knows nothing of the body.
void DiagnosticsShellTest::overviewOfABodyWithoutFeaturesOffersNoGuide()
{
    QVERIFY(connectTruck(Orvo2Truck));
    // The next test connects afresh, with the shell's body.
    m_truck.clear();
    profile()->setCustomerId(QStringLiteral("3502"));
    profile()->setPassword(QStringLiteral("Shell#3"));
    QSignalSpy signedIn{profile(), &ProfileService::authenticationSuccess};
    profile()->authenticate();
    QVERIFY(QTest::qWaitFor([this, &signedIn] {
        return !signedIn.isEmpty() && !profile()->isAuthenticating()
                && profile()->vehicleModel()->objectName() == QLatin1String("bareBody") && settled();
    }, ProgramWindow::SignInWaitMs));
    profile()->setRoles(ProfileService::Roles(AllRoles));
    client()->dtcList()->setEntries({});
    QVERIFY(selectScreen(ScreenId::StructureOverview));

    QTRY_COMPARE(overview()->property("statusText").toString(),
                 QStringLiteral("No errors found.\nThe error guide knows no functions of this body yet."));
    QVERIFY(!itemProperty<QObject>(overview(), "errorGuideAction")->property("enabled").toBool());
    screenshot(QStringLiteral("overview-without-features"));

    // Nor parameters: the page says so instead of standing empty.
    QVERIFY(selectScreen(ScreenId::Parameters));
    const auto parameters = navigator()->currentScreenItem();
    QVERIFY(parameters);
    QQuickItem *empty = nullptr;
    QTRY_VERIFY((empty = findItem(parameters, QStringLiteral("noParametersText"))) && empty->isVisible());
    QCOMPARE(empty->property("text").toString(), QStringLiteral("The program knows no parameters of this body."));
}

// The trouble codes a unit reports come and go with its read-outs.
void DiagnosticsShellTest::simulatedOrvo2UnitShowsItsTroubleCodes()
{
    QVERIFY(DtsClientTesting::stopAndWait());
    m_truck.clear();
    SimEcuProcess unit;
    const auto terminal = DtsClientTesting::startSerialUnit(unit, "orvo2", "orvo2.json");
    QVERIFY(!terminal.isEmpty());
    // Of the unit's two codes only the valve's is a known issue of the body.
    unit.command({{"cmd", "remove-dtc"}, {"module", 0}, {"error", 385}});
    QVERIFY(unit.sync());
    QVERIFY(connectDevice(ValkornDevices::DeviceInfo::forSerialPort(terminal, QStringLiteral("Simulated unit"),
                                                                    ValkornDevices::DeviceInfo::FtdiVendor)));
    QVERIFY(selectScreen(ScreenId::StructureOverview));

    const auto valveShown = [this] {
        for (const auto cell : findItems(vehicleStatus(), QStringLiteral("issueCell"))) {
            const auto action = itemProperty<QObject>(itemProperty<QObject>(cell, "button"), "action");
            const auto issue = itemProperty<OrvoControl::KnownIssue>(action, "issue");
            if (issue && issue->label() == QLatin1String("Valve undercurrent"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(valveShown(), WaitMs);
    const auto sideView = findItem(drawings(), QStringLiteral("sideView"));
    const auto buttons = findItems(sideView, QStringLiteral("issueButton"));
    QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(), [](QQuickItem *button) {
        const auto issue = itemProperty<OrvoControl::KnownIssue>(button, "issue");
        return button->isVisible() && issue && issue->label() == QLatin1String("Valve undercurrent");
    }));
    screenshot(QStringLiteral("overview-simulated-orvo2-code"));

    // The valve's place shows through the mask when its issue is chosen.
    navigator()->selectScreen(ScreenId::StructureOverviewWithIssue,
                              {{"issue", QVariant::fromValue<QObject *>(profile()->vehicleModel()->knownIssues()->value(
                                                 QStringLiteral("valveFault")).value<QObject *>())}},
                              0);
    QTRY_COMPARE(itemProperty<OrvoControl::KnownIssue>(drawings(), "currentIssue")->label(), QStringLiteral("Valve undercurrent"));
    screenshot(QStringLiteral("overview-simulated-orvo2-valve"));
    const auto image = window()->grabWindow();
    const auto toScene = [&](QPointF point) {
        return sideView->mapToScene({sideView->property("pictureX").toReal() + point.x() * sideView->property("pictureScale").toReal(),
                                     sideView->property("pictureY").toReal() + point.y() * sideView->property("pictureScale").toReal()})
                .toPoint();
    };
    QVERIFY(image.pixelColor(toScene({400, 200})).lightness() > image.pixelColor(toScene({700, 200})).lightness() + 40);
    navigator()->goBack();
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::StructureOverview});

    // Gone from the unit, gone from the overview once read again.
    unit.command({{"cmd", "remove-dtc"}, {"module", 0}, {"error", 467}});
    QVERIFY(unit.sync());
    // The vehicle selection's next cycles read them again.
    QTRY_VERIFY_WITH_TIMEOUT(!valveShown(), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(overview()->property("statusText").toString(),
                              QStringLiteral("No errors found, press\nError Diagnostics Guide to continue"), WaitMs);
    screenshot(QStringLiteral("overview-simulated-orvo2-cleared"));
    QVERIFY(DtsClientTesting::stopAndWait());
}

void DiagnosticsShellTest::statusTagsFollowTheRun()
{
    const auto tags = rootItem("statusTags");
    const auto width = [&](const char *name) {
        return findItem(tags, QStringLiteral("statusTag_") + QLatin1String(name))->width();
    };
    enableDeveloperMode(false);
    OrvoControl::CanMonitorService::get()->setLoggingEnabled(false);
    QTRY_COMPARE(width("dev"), 0.0);
    QTRY_COMPARE(width("user"), 0.0);
    QTRY_COMPARE(width("canlog"), 0.0);

    enableDeveloperMode(true);
    OrvoControl::CanMonitorService::get()->setLoggingEnabled(true);
    QTRY_VERIFY(width("dev") > 0);
    QTRY_VERIFY(width("user") > 0);
    QTRY_VERIFY(width("canlog") > 0);
    screenshot(QStringLiteral("status-tags"));
    OrvoControl::CanMonitorService::get()->setLoggingEnabled(false);
    enableDeveloperMode(false);
    QTRY_COMPARE(width("dev"), 0.0);
}

void DiagnosticsShellTest::guideLeadsFromAFeatureToItsResult_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("result");

    QTest::newRow("demo truck, solved") << "demo" << true << int{ScreenId::ErrorGuideSuccess};
    QTest::newRow("demo truck, not solved") << "demo" << false << int{ScreenId::ErrorGuideFailure};
    QTest::newRow("simulated unit, solved") << "simulated" << true << int{ScreenId::ErrorGuideSuccess};
    QTest::newRow("simulated unit, not solved") << "simulated" << false << int{ScreenId::ErrorGuideFailure};
}

// As a user goes: the overview from the side bar, a feature on the drawing, its function's
// tests and the suggestions they lead to, answered by clicks; the report goes out before
// the result shows.
void DiagnosticsShellTest::guideLeadsFromAFeatureToItsResult()
{
    QFETCH(QString, unit);
    QFETCH(bool, solved);
    QFETCH(int, result);
    const auto shot = [&](const char *step) {
        screenshot(QStringLiteral("guide-%1-%2-%3").arg(unit, solved ? "solved" : "unsolved", QLatin1String(step)));
    };

    const auto reports = [this] {
        QByteArrayList bodies;
        for (const auto &request : m_service.requests()) {
            if (request.value(QLatin1String("path")).toString() == QLatin1String("/rest/diagnostic"))
                bodies << request.value(QLatin1String("body")).toString().toUtf8();
        }
        return bodies;
    };

    SimEcuProcess peer;
    QVERIFY(connectUnit(unit, peer));
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(clickEntry(QStringLiteral("menuStructureOverview"), ScreenId::StructureOverview));
    shot("1-overview");

    const auto sideView = findItem(drawings(), QStringLiteral("sideView"));
    QVERIFY(sideView);
    const auto legs = sideView->mapToScene({sideView->property("pictureX").toReal() + 150 * sideView->property("pictureScale").toReal(),
                                            sideView->property("pictureY").toReal() + 240 * sideView->property("pictureScale").toReal()});
    QTest::mouseClick(window(), Qt::LeftButton, {}, legs.toPoint());
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::ErrorGuideWithFeature});
    const auto guide = rootItem("errorGuide");
    const auto functions = findItem(guide, QStringLiteral("functionList"));
    QVERIFY(functions);
    QTRY_COMPARE_WITH_TIMEOUT(functions->opacity(), 1.0, WaitMs);
    QCOMPARE(guide->property("diagnosticsStep").toString(), QStringLiteral("Support legs"));
    shot("2-feature");

    const auto arrow = findItem(functions, QStringLiteral("functionAction"));
    QVERIFY(arrow);
    clickItem(arrow);
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::ErrorGuideManualTests});
    const auto tests = rootItem("manualTests");
    QTRY_COMPARE(findItems(tests, QStringLiteral("testRow")).size(), 2);
    QVERIFY(answerAll(findItem(tests, QStringLiteral("testList")), solved));
    shot("3-tests");

    QVERIFY(clickAction(itemProperty<QObject>(tests, "continueAction")));
    QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::ErrorGuideSuggestions});
    const auto suggestions = rootItem("suggestions");
    QTRY_VERIFY(findItems(suggestions, QStringLiteral("suggestionRow")).size() > 0);
    QVERIFY(answerAll(findItem(suggestions, QStringLiteral("suggestionList")), solved));
    shot("4-suggestions");

    // A connection also sends a report of its own once its readings are first complete,
    // which a loaded machine may reach only now: such a report comes besides.
    QSignalSpy completed{OrvoControl::DtsClient::get(), &OrvoControl::DtsClient::rawDataModelCompleted};
    m_service.clearEvents();
    QVERIFY(clickAction(itemProperty<QObject>(suggestions, "continueAction")));
    QTRY_COMPARE(navigator()->currentScreen(), result);
    QVERIFY(settled() || QTest::qWaitFor([this] { return settled(); }, WaitMs));
    shot("5-result");

    // The report the suggestions sent was made on them, before the result showed.
    QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1 + completed.size(), WaitMs);
    QByteArrayList lastScreens;
    for (const auto &body : reports()) {
        const auto history = body.mid(body.indexOf("<dataUpdates>"));
        lastScreens << history.mid(history.lastIndexOf("<screen>")).left(60);
    }
    QVERIFY2(std::any_of(lastScreens.cbegin(), lastScreens.cend(),
                         [](const QByteArray &screen) { return screen.startsWith("<screen><ErrorGuideSuggestions"); }),
             lastScreens.join(" | ").constData());
    QCOMPARE(findItem(rootItem(result == ScreenId::ErrorGuideSuccess ? "guideSuccess" : "guideFailure"),
                      QStringLiteral("resultText"))->isVisible(), true);
    if (result == ScreenId::ErrorGuideFailure) {
        // "Click on the icon to contact Valkorn": the icon leads to the partners' map.
        QCOMPARE(rootItem("guideFailure")->property("statusText").toString(), QStringLiteral("Click on the icon to contact Valkorn."));
        QVERIFY(clickAction(itemProperty<QObject>(rootItem("guideFailure"), "callAction")));
        QTRY_COMPARE(navigator()->currentScreen(), int{ScreenId::PartnerMap});
        const auto partners = rootItem("partnerMap");
        QTRY_VERIFY_WITH_TIMEOUT(partners->property("map").value<QObject *>() && partners->property("pinCount").toInt() > 0,
                                 WaitMs);
        QVERIFY(settled() || QTest::qWaitFor([this] { return settled(); }, WaitMs));
        shot("6-partners");
    }
    if (unit != QLatin1String("demo")) {
        QVERIFY(DtsClientTesting::stopAndWait());
    }
}

void DiagnosticsShellTest::readingsFilterHidesGroups_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("demo truck") << "demo";
    QTest::newRow("simulated unit") << "simulated";
}

// Both pages side by side; the filter typed after Ctrl+F hides the groups it leaves empty.
void DiagnosticsShellTest::readingsFilterHidesGroups()
{
    QFETCH(QString, unit);
    SimEcuProcess peer;
    QVERIFY(connectUnit(unit, peer));
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(clickEntry(QStringLiteral("menuReadings"), ScreenId::Readings));
    const auto readings = rootItem("readings");
    const auto internal = findItem(readings, QStringLiteral("internalStatus"));
    const auto external = findItem(readings, QStringLiteral("externalStatus"));
    QVERIFY(internal && external);
    const auto shownGroups = [](QQuickItem *page) {
        QStringList titles;
        for (const auto group : findItems(page, QStringLiteral("sensorGroup"))) {
            if (group->isVisible())
                titles.append(group->property("title").toString());
        }
        return titles;
    };
    const auto fallbackShown = [](QQuickItem *page) {
        return findItem(page, QStringLiteral("noReadingsText"))->opacity() == 1;
    };
    QTRY_COMPARE(shownGroups(internal), (QStringList{"Power", "Body"}));
    // The pages stand side by side.
    QCOMPARE(internal->width(), external->width());
    QVERIFY(external->mapToScene({}).x() >= internal->mapToScene({}).x() + internal->width());
    screenshot(QStringLiteral("readings-%1").arg(unit));

    readings->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(itemProperty(window(), "filterBar")->property("active").toBool());
    typeText(window(), "batt");
    QTRY_COMPARE(shownGroups(internal), QStringList{"Power"});
    QTRY_VERIFY(fallbackShown(external));
    screenshot(QStringLiteral("readings-%1-filtered").arg(unit));

    typeText(window(), "ery of the moon");
    QTRY_VERIFY(fallbackShown(internal));
    QCOMPARE(findItem(internal, QStringLiteral("noReadingsText"))->property("text").toString(),
             QStringLiteral("No sensor readings have been received yet."));
    screenshot(QStringLiteral("readings-%1-nothing-matches").arg(unit));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_COMPARE(shownGroups(internal), (QStringList{"Power", "Body"}));
    if (unit != QLatin1String("demo")) {
        QVERIFY(DtsClientTesting::stopAndWait());
    }
}

void DiagnosticsShellTest::checklistPagesGoRound_data()
{
    readingsFilterHidesGroups_data();
}

// One page per function of the body; the arrow goes on from the last page to the first.
void DiagnosticsShellTest::checklistPagesGoRound()
{
    QFETCH(QString, unit);
    SimEcuProcess peer;
    QVERIFY(connectUnit(unit, peer));
    QVERIFY(selectScreen(ScreenId::VehicleSelection));
    QVERIFY(clickEntry(QStringLiteral("menuChecklist"), ScreenId::DiagnosticsChecklist));
    const auto checklist = rootItem("checklist");
    const auto counter = findItem(checklist, QStringLiteral("pageCounter"));
    QTRY_COMPARE(counter->property("text").toString(), QStringLiteral("<b>1</b>/2"));
    QTRY_VERIFY(!findItems(checklist, QStringLiteral("sensorRow")).isEmpty());
    screenshot(QStringLiteral("checklist-%1-1").arg(unit));

    const auto next = itemProperty<QObject>(checklist, "nextAction");
    QVERIFY(clickAction(next));
    QTRY_COMPARE(counter->property("text").toString(), QStringLiteral("<b>2</b>/2"));
    screenshot(QStringLiteral("checklist-%1-2").arg(unit));
    QVERIFY(clickAction(next));
    QTRY_COMPARE(counter->property("text").toString(), QStringLiteral("<b>1</b>/2"));
    if (unit != QLatin1String("demo")) {
        QVERIFY(DtsClientTesting::stopAndWait());
    }
}

// The calibration column over a simulated Orvo3 unit: a button starts the unit's teaching
// window and then counts down its remaining time, as the advice dialog does.
void DiagnosticsShellTest::calibrationButtonsStartTeachingOnOrvo3()
{
    QVERIFY(DtsClientTesting::stopAndWait());
    m_truck.clear();
    SimEcuProcess unit;
    const auto terminal = DtsClientTesting::startSerialUnit(unit, "orvo3", "orvo3.json");
    QVERIFY(!terminal.isEmpty());
    const auto device = DtsClientTesting::truckDevice(QStringLiteral("00:1a:7d:da:35:05"),
                                                      ValkornDevices::DeviceInfo::Orvo3ControlUnit);
    m_ptyLinks->route(device.id(), terminal);
    QVERIFY(connectDevice(device));
    m_ptyLinks->route(device.id(), {});
    QCOMPARE(int{client()->diagnosticsProtocol()}, 3);
    QVERIFY(selectScreen(ScreenId::Readings));

    // The parameter screen that holds it comes later; here it lies over the readings, made
    // in the window's context as the screens are.
    QQmlComponent component{m_engine.get()};
    component.setData("import QtQuick 2.15\nimport Valkorn.Mobile 1.0\nimport Valkorn.Diagnostics 1.0\n"
                      "Rectangle { color: interfaceStyle.windowBackgroundColor; x: 200; y: 80; width: 400; height: 420\n"
                      "  VehicleCalibrationColumn { objectName: \"calibrationColumn\"; x: 20; y: 20; width: 360 } }",
                      QUrl{QStringLiteral("qrc:/qml/calibrationtest.qml")});
    const std::unique_ptr<QQuickItem> holder{qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(window())))};
    QVERIFY2(holder, qPrintable(component.errorString()));
    holder->setParentItem(window()->contentItem());
    component.completeCreate();
    const auto column = findItem(holder.get(), QStringLiteral("calibrationColumn"));
    const auto button = findItem(findItem(column, QStringLiteral("calibration1")), QStringLiteral("calibrationButton"));
    QVERIFY(button);
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(button->property("text").toString(), QStringLiteral("Start calibration of hook arm"));
    screenshot(QStringLiteral("calibration-orvo3-idle"));

    QVERIFY(unit.sync());
    unit.clearEvents();
    clickItem(button);
    const auto advice = itemProperty<QObject>(window(), "genericAdviceDialog");
    QTRY_VERIFY(advice->property("visible").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(DtsClientTesting::requests(unit).contains(QLatin1String("2e1250010000")), WaitMs);
    // The unit's window lasts five minutes.
    const QRegularExpression running{QStringLiteral("^Calibrating the hook arm: (5:00|4:[0-5][0-9]) min$")};
    QTRY_VERIFY2_WITH_TIMEOUT(running.match(button->property("text").toString()).hasMatch(),
                              qPrintable(button->property("text").toString()), WaitMs);
    const QRegularExpression remaining{QStringLiteral("^Remaining time: (5:00|4:[0-5][0-9]) min$")};
    QVERIFY2(remaining.match(advice->property("extraText").toString()).hasMatch(),
             qPrintable(advice->property("extraText").toString()));
    screenshot(QStringLiteral("calibration-orvo3-teaching"));

    QMetaObject::invokeMethod(advice, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    QTRY_VERIFY(!advice->property("visible").toBool());
    QVERIFY(DtsClientTesting::stopAndWait());
}

// The issue cells' labels are set tight, but a blank between two words stays a visible gap.
void DiagnosticsShellTest::issueCellLabelsKeepTheirWordSpaces()
{
    QVERIFY(showOverviewWithIssues());
    // The count itself is the overview test's business; here any two labels of words will do
    // (the trouble code's may come and go with the unit's own list).
    QTRY_VERIFY_WITH_TIMEOUT(vehicleStatus()->property("issueCount").toInt() >= 2, WaitMs);
    screenshot(QStringLiteral("overview-issue-labels"));

    const auto labels = findItems(vehicleStatus(), QStringLiteral("issueCellLabel"));
    QCOMPARE(labels.size(), vehicleStatus()->property("issueCount").toInt());
    for (const auto label : labels) {
        const auto text = label->property("text").toString();
        const auto blanks = text.count(QLatin1Char(' '));
        QVERIFY2(blanks > 0, qPrintable(text));
        // The label's own font, with its letter and word spacing.
        const auto font = label->property("font").value<QFont>();
        const QFontMetricsF metrics{font};
        const auto gap = (metrics.horizontalAdvance(text) - metrics.horizontalAdvance(QString{text}.remove(QLatin1Char(' '))))
                / blanks;
        QVERIFY2(gap >= 0.15 * font.pixelSize(),
                 qPrintable(QStringLiteral("\"%1\": %2 px between words at %3 px").arg(text).arg(gap).arg(font.pixelSize())));
        // One line, as wide as the cell allows.
        QCOMPARE(label->property("lineCount").toInt(), 1);
    }
}

// Labels of one kind differ at their end ("... safety monitor A", "... B"), and two different
// issues must never read the same. Each cell's label shows whole, inside its cell, also where
// it is too long for one line, and no two look alike as drawn.
void DiagnosticsShellTest::issueLabelsThatDifferAtTheEndReadApart()
{
    QVERIFY(connectTruck(Orvo3Truck));
    QTRY_COMPARE(int{client()->diagnosticsProtocol()}, 3);
    // Both safety monitors in their emergency stop, which the truck's next cycle would undo.
    holdQueryCycle();
    const auto release = qScopeGuard([] {
        setReading(EntryId::SafetyStatusA, QVariant::fromValue(0u));
        setReading(EntryId::SafetyStatusB, QVariant::fromValue(0u));
    });
    setReading(EntryId::SafetyStatusA, QVariant::fromValue(3u));
    setReading(EntryId::SafetyStatusB, QVariant::fromValue(3u));
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    QTRY_VERIFY_WITH_TIMEOUT(vehicleStatus()->property("issueCount").toInt() >= 2, WaitMs);
    QTRY_VERIFY(settled());
    screenshot(QStringLiteral("overview-safety-monitors"));

    const auto frame = window()->grabWindow();
    const auto scale = frame.width() / qreal(window()->width());
    QList<QPair<QString, QImage>> shown;
    for (const auto cell : findItems(vehicleStatus(), QStringLiteral("issueCell"))) {
        const auto label = findItem(cell, QStringLiteral("issueCellLabel"));
        QVERIFY(label);
        const auto text = label->property("text").toString();
        QVERIFY2(!label->property("truncated").toBool()
                         && label->property("contentHeight").toReal() <= label->height() + 0.5
                         && label->property("contentWidth").toReal() <= label->width() + 0.5,
                 qPrintable(QStringLiteral("\"%1\" does not show whole in its %2 x %3 px").arg(text).arg(label->width()).arg(label->height())));
        const auto place = label->mapRectToScene(label->boundingRect());
        QVERIFY2(cell->mapRectToScene(QRectF{0, 0, cell->width(), cell->height()}).adjusted(-0.5, -0.5, 0.5, 0.5).contains(place),
                 qPrintable(QStringLiteral("\"%1\" runs out of its cell").arg(text)));
        const QRect pixels{(place.topLeft() * scale).toPoint(), (place.size() * scale).toSize()};
        shown.append({text, frame.copy(pixels)});
    }
    QVERIFY(shown.size() >= 2);
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j)
            QVERIFY2(shown.at(i).second != shown.at(j).second,
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" read the same").arg(shown.at(i).first, shown.at(j).first)));
    }
}

// The Orvo3 remote control's picture, tinted in the text colour, shows its outline, its
// display and its keys: on the picture's place lit and dark pixels alternate along a line
// through the keys, and not every pixel is lit.
void DiagnosticsShellTest::orvo3RemoteControlShowsItsKeys()
{
    QVERIFY(connectTruck(Orvo3Truck));
    QTRY_COMPARE(int{client()->diagnosticsProtocol()}, 3);
    QVERIFY(selectScreen(ScreenId::StructureOverview));
    const auto picture = findItem(drawings(), QStringLiteral("orvo3Picture"));
    QVERIFY(picture);
    QTRY_VERIFY(picture->isVisible() && picture->property("paintedWidth").toReal() > 0);
    screenshot(QStringLiteral("overview-orvo3-remote-control"));

    const auto image = window()->grabWindow();
    const QSizeF painted{picture->property("paintedWidth").toReal(), picture->property("paintedHeight").toReal()};
    const auto topLeft = picture->mapToScene({(picture->width() - painted.width()) / 2,
                                              (picture->height() - painted.height()) / 2});
    const QRect area = QRectF{topLeft, painted}.toAlignedRect().intersected(image.rect());
    QVERIFY(area.width() > 20 && area.height() > 40);
    const auto lit = [&image](int x, int y) { return image.pixelColor(x, y).lightness() > 160; };
    int litPixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            litPixels += lit(x, y);
    }
    const auto share = double(litPixels) / (area.width() * area.height());
    QVERIFY2(share > 0.05 && share < 0.6, qPrintable(QStringLiteral("%1 of the picture is lit").arg(share)));
    // Across the middle row of keys: the outline, then each key's ring, on both sides.
    int changes = 0;
    const int y = area.top() + area.height() * 420 / 800;
    for (int x = area.left() + 1; x <= area.right(); ++x)
        changes += lit(x, y) != lit(x - 1, y);
    QVERIFY2(changes >= 10, qPrintable(QStringLiteral("%1 edges across the keys").arg(changes)));
}

int main(int argc, char *argv[])
{
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<DiagnosticsShellTest>(argc, argv);
}

#include "tst_diagnosticsshell.moc"
