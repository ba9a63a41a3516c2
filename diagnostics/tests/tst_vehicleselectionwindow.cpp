// The vehicle selection in the desktop program's real window: the list with the demo trucks,
// a simulated unit on a pseudo-terminal and one on a virtual CAN channel, known from the
// recent connections; picking a unit connects it and runs the query cycle; an unidentified
// unit asks for its identity, is written and identified, and the program moves on; a lost
// link is reported unless the unit was stopped on purpose; a unit with an old firmware is
// offered the update first. Driven by mouse and keys, with a screenshot of each step
// beside the test program.
#include "desktopapplication.h"
#include "screenid.h"
#include "screennavigator.h"
#include "programsignin.h"
#include "realtimewait.h"
#include "windowtesting.h"

#include "demodata.h"
#include "demoservice.h"
#include "discoveryservice.h"
#include "abstractwebservicerequest.h"
#include "dtsclient.h"
#include "firmwarelistmodel.h"
#include "firmwareupdateservice.h"
#include "kvaserdiscoveryplugin.h"
#include "platformservice.h"
#include "productaddress.h"
#include "profileservice.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"
#include "webservicetesting.h"

#include "dtsclienttesting.h"
#include "ptylinkplugin.h"
#include "simecuprocess.h"

#include "canlibvirtual.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace DtsClientTesting;
using namespace WebServiceTesting;
using Diagnostics::ScreenId;
using Diagnostics::ScreenNavigator;
using OrvoControl::VehicleParameterService;

namespace {

constexpr int StepTimeoutMs = 20000;
const QString UnitPlate = QStringLiteral("M-QV 2019");
const QString OutdatedTruck = QStringLiteral("f2:0b:ad:07:22:03");
const QString CanUnitName = QStringLiteral("CAN-7000");

// The warnings the vehicle selection logs while it lives, each passed on to the handler
// before (the check of QML warnings among them). One at a time, in the GUI thread.
class VehicleSelectionWarnings
{
public:
    VehicleSelectionWarnings()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(record);
    }
    ~VehicleSelectionWarnings() { qInstallMessageHandler(s_previous); }
    VehicleSelectionWarnings(const VehicleSelectionWarnings &) = delete;
    VehicleSelectionWarnings &operator=(const VehicleSelectionWarnings &) = delete;

    QStringList lines() const { return s_warnings; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "valkorn.qml.vehicleselection") == 0)
            s_warnings.append(text);
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_warnings;
};

QList<QQuickItem *> allItems(QQuickItem *root)
{
    QList<QQuickItem *> items{root};
    for (int i = 0; i < items.size(); ++i)
        items.append(items.at(i)->childItems());
    return items;
}

// Delegates that lists and loaders create hang in the visual tree only.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    for (const auto item : allItems(root)) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

using ProgramWindow::isShown;

// Fully opaque and inside the window: a toast that has finished sliding in.
bool isSettled(const QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    for (auto current = item; current; current = current->parentItem()) {
        if (current->opacity() < 0.99)
            return false;
    }
    const auto bottom = item->mapToScene(QPointF{0, item->height()}).y();
    return bottom <= item->window()->height();
}

// The shown item whose text holds `text`, or null.
QQuickItem *shownText(QQuickItem *root, const QString &text)
{
    for (const auto item : allItems(root)) {
        const auto value = item->property("text");
        // Buttons show their action's text in capitals.
        if (value.isValid() && value.toString().contains(text, Qt::CaseInsensitive) && isShown(item))
            return item;
    }
    return nullptr;
}

// The shown list row of the device.
QQuickItem *shownRow(QQuickItem *root, const QString &deviceId)
{
    for (const auto item : allItems(root)) {
        if (item->property("deviceId").toString() == deviceId && item->property("entry").isValid() && isShown(item))
            return item;
    }
    return nullptr;
}

using ProgramWindow::shownTexts;

// The web service's own provider names for the roll-off tipper a structure file that does
// not load; the built-in provider serves every other body.
const QString UnloadableBodyProvider = QStringLiteral(R"(import QtQml 2.15
import Valkorn.Devices 1.0
import Valkorn.OrvoControl 1.0
VehicleConfigurationProvider {
    VehicleConfiguration { structureId: DeviceInfo.RollTipper; modelUrl: "models/Unloadable.qml" }
    modelUrlFunction: function(vendor, id) { return id === DeviceInfo.RollTipper ? "models/Unloadable.qml" : "" }
}
)");

QJsonObject servedFile(const QString &path, const QString &body)
{
    return {{QStringLiteral("cmd"), QStringLiteral("file")}, {QStringLiteral("path"), path}, {QStringLiteral("body"), body}};
}

QJsonObject providerAt(const QString &url)
{
    return {{QStringLiteral("cmd"), QStringLiteral("provider")}, {QStringLiteral("url"), url}};
}

} // namespace

class VehicleSelectionTest : public QObject
{
    Q_OBJECT

public:
    explicit VehicleSelectionTest(Diagnostics::Desktop::Application *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void listShowsTrucksAndUnit();
    void unidentifiedUnitIsWrittenAndConnected();
    void queryCycleFollowsScreen();
    void lostLinkIsReported_data();
    void lostLinkIsReported();
    void outdatedFirmwareIsOfferedTheUpdate();
    void noUpdateOfferOutsideDiagnostics_data();
    void noUpdateOfferOutsideDiagnostics();
    void demoTruckWithRefusedBodyModelGoesOn();
    void refusedPostponedRequestIsTold();
    void canMonitorModeSearchesAgainAfterAConnection();
    // Last: the client reads a unit's identity once per CAN link, so a serial unit after it
    // would show no plate in its identification fields.
    void canUnitConnectsThroughItsChannel();

private:
    QQuickItem *view() const { return m_view; }
    QVariant viewProperty(const char *name) const { return m_view->property(name); }
    void screenshot(const QString &step);
    bool click(QQuickItem *item);
    bool clickText(const QString &text);
    // Starts the simulated Orvo2 unit on a terminal and lists it as a vehicle.
    bool startUnit(bool identified);
    bool connectUnit(const DeviceInfo &device);
    // Clicks the shown row of the device until the client starts, and waits until it is ready.
    bool connectRow(const QString &deviceId);
    bool connectUnit() { return connectUnit(m_unitDevice); }

    Diagnostics::Desktop::Application *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_view = nullptr;
    WebServiceProcess m_service;
    PtyLinkPlugin *m_ptyLinks = nullptr;
    std::unique_ptr<SimEcuProcess> m_unit;
    DeviceInfo m_unitDevice;
    // The unit on the virtual CAN channel lives as long as the test.
    int m_canChannel = -1;
    std::unique_ptr<SimEcuProcess> m_canUnit;
    DeviceInfo m_canDevice;
};

void VehicleSelectionTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // lost links and refused pairings are made on purpose
    ProgramWindow::useProgramNames();
    QSettings settings;
    ProgramWindow::trustStandIn(settings);

    QVERIFY(ProgramWindow::installDemoData(QStringLiteral(VALKORN_FIXTURES "/VehicleSelectionDemoData.qml")));

    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    // The sign-in names the body model of the connected vehicle, a file of the web service.
    QVERIFY(ProgramWindow::storeBody(QStringLiteral(VALKORN_FIXTURES "/errorguide/TestBody.qml"), QStringLiteral("TestBody.qml")));
    m_service.command(account(QStringLiteral("9101"), QStringLiteral("Select#1"), QStringLiteral("service"), {},
                              ProgramWindow::servedFile(m_service, QStringLiteral("TestBody.qml"))));
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_application->initialize(m_engine.get(), QLatin1String{Diagnostics::Desktop::Application::PlatformId},
                                      QLatin1String{Diagnostics::Desktop::Application::ApplicationName}));
    const auto profile = OrvoControl::ProfileService::get();
    // A user who has accepted the privacy statement: the sign-in waits for it.
    profile->acceptPrivacyStatement();
    profile->setCustomerId(QStringLiteral("9101"));
    profile->setPassword(QStringLiteral("Select#1"));
    m_ptyLinks = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(m_ptyLinks);

    m_engine->load(QUrl{QLatin1String{Diagnostics::Desktop::Application::RootQml}});
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    m_window->resize(1024, 768);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view = m_window->findChild<QQuickItem *>(QStringLiteral("vehicleSelection"));
    QVERIFY(m_view);
    // A language dialog would lie over the list; the language is chosen here.
    const auto language = m_window->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (language && language->isEnabled())
        QMetaObject::invokeMethod(language, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    // A fresh profile has no valid offline profile, and the window keeps its expiry dialog
    // over the list until a sign-in, as the user would make, ends it.
    ProgramWindow::dismissPasswordNotes(m_window);
    profile->authenticate();
    QTRY_VERIFY_WITH_TIMEOUT(profile->isAuthenticated(), StepTimeoutMs);
    const auto expired = m_window->findChild<QQuickItem *>(QStringLiteral("offlineProfileExpiredDialog"));
    QVERIFY(expired);
    QTRY_VERIFY_WITH_TIMEOUT(!expired->isEnabled(), StepTimeoutMs);

    // A unit on a virtual CAN channel of its own, listed as the vehicle of an earlier
    // connection. No interface is plugged: programs that count the machine's CAN interfaces
    // in parallel see nothing of it.
    m_canChannel = vbusReserveChannel(60000);
    QVERIFY2(m_canChannel >= 0, "no free virtual CAN channel");
    m_canUnit = std::make_unique<SimEcuProcess>();
    QVERIFY(!m_canUnit->start({QStringLiteral("--can"), QString::number(m_canChannel), QStringLiteral("--canlib"),
                               QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                               unitTable("orvo2.json")})
                     .isEmpty());
    m_canDevice = DeviceInfo::forCanChannel(ValkornDevices::ProductAddress{0, 0, m_canChannel}, DeviceInfo::Orvo2ControlUnit,
                                            DeviceInfo::DiagnosticsProtocol, DeviceInfo::Tipper, DeviceInfo::UnknownVendor,
                                            {}, CanUnitName, QStringLiteral("ORVO2.REV.9.A"));
    ValkornDevices::DiscoveryService::get()->updateLastTimeConnected(m_canDevice);
    m_ptyLinks->announce(m_canDevice);
}

void VehicleSelectionTest::cleanupTestCase()
{
    stopAndWait();
    if (m_canUnit)
        m_canUnit->stop();
    if (m_canChannel >= 0)
        vbusReleaseChannel(m_canChannel);
}

void VehicleSelectionTest::cleanup()
{
    if (const auto dialog = m_window->findChild<QQuickItem *>(QStringLiteral("genericWarningDialog")))
        QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("cleanup")));
    QMetaObject::invokeMethod(m_window, "closeSnackBar");
    QTRY_VERIFY_WITH_TIMEOUT(!shownText(m_window->contentItem(), QStringLiteral("This control unit uses an outdated firmware.")),
                             5000);
    QVERIFY(stopAndWait());
    const auto navigator = ScreenNavigator::get();
    if (navigator->currentScreen() != ScreenId::VehicleSelection || !navigator->currentScreenDetails().isEmpty())
        navigator->selectScreen(ScreenId::VehicleSelection, {{QStringLiteral("application"), DeviceInfo::DiagnosticsProtocol}}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_view->isEnabled(), 5000);
    if (m_unit)
        m_unit->stop();
    m_unit.reset();
}

void VehicleSelectionTest::screenshot(const QString &step)
{
    const auto path = QDir{QCoreApplication::applicationDirPath()}.filePath(QStringLiteral("vehicleselection-%1.png").arg(step));
    QFile::remove(path);
    QVERIFY(m_window->grabWindow().save(path));
}

bool VehicleSelectionTest::click(QQuickItem *item)
{
    if (!item)
        return false;
    const auto centre = item->mapToScene(QPointF{item->width() / 2, item->height() / 2}).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
    return true;
}

bool VehicleSelectionTest::clickText(const QString &text)
{
    QQuickItem *item = nullptr;
    const auto found = QTest::qWaitFor([&] { return (item = shownText(m_window->contentItem(), text)) != nullptr; },
                                       StepTimeoutMs);
    if (!found)
        qWarning("\"%s\" not shown; shown are: %s", qPrintable(text), qPrintable(shownTexts(m_window->contentItem())));
    return click(item);
}

bool VehicleSelectionTest::startUnit(bool identified)
{
    m_unit = std::make_unique<SimEcuProcess>();
    const auto terminal = startSerialUnit(*m_unit, "orvo2", "orvo2.json");
    if (terminal.isEmpty())
        return false;
    if (!identified) {
        // What a unit reports before anyone gave it its identity.
        m_unit->command({{"cmd", "set-did"}, {"did", 0x050B}, {"data", QString::fromLatin1(QByteArray{"EQUIPMENT_ID  "}.toHex())}});
        m_unit->sync();
    }
    m_unitDevice = truckDevice(QStringLiteral("00:1a:7d:da:71:30"), DeviceInfo::Orvo2ControlUnit);
    m_ptyLinks->route(m_unitDevice.id(), terminal);
    m_ptyLinks->announce(m_unitDevice);
    return true;
}

// The list takes no clicks while a sign-in or connection runs, and its rows settle after
// the unit is announced; a click that did not start a connection is given again.
bool VehicleSelectionTest::connectUnit(const DeviceInfo &device)
{
    return connectRow(device.id());
}

bool VehicleSelectionTest::connectRow(const QString &deviceId)
{
    QSignalSpy ready{client(), &DtsClient::clientReady};
    QSignalSpy started{client(), &DtsClient::stateChanged};
    for (int attempt = 0; attempt < 3 && started.isEmpty(); ++attempt) {
        if (!QTest::qWaitFor([this] { return !viewProperty("applicationStateAuthenticating").toBool()
                                             && !viewProperty("applicationStateConnecting").toBool(); },
                             StepTimeoutMs)) {
            qWarning("the list stays busy: authenticating %d, connecting %d", viewProperty("applicationStateAuthenticating").toBool(),
                     viewProperty("applicationStateConnecting").toBool());
            return false;
        }
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = shownRow(m_window->contentItem(), deviceId)) != nullptr; },
                             StepTimeoutMs)) {
            qWarning("the unit's row is not shown; shown are: %s", qPrintable(shownTexts(m_window->contentItem())));
            return false;
        }
        // The top of the row: below it the row may hold the identification fields.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, WindowTesting::stillPoint(row, QPointF{row->width() / 2, 12}));
        started.wait(3000);
    }
    if (!ready.isEmpty() || ready.wait(StepTimeoutMs))
        return true;
    screenshot(QStringLiteral("not-connected"));
    return false;
}

void VehicleSelectionTest::listShowsTrucksAndUnit()
{
    QVERIFY(startUnit(true));
    QTRY_VERIFY_WITH_TIMEOUT(viewProperty("count").toInt() >= 4, StepTimeoutMs);
    const QStringList names{QStringLiteral("M-QV 1850"), QStringLiteral("M-QV 1853"), UnitPlate, CanUnitName};
    for (const auto &text : names)
        QTRY_VERIFY2_WITH_TIMEOUT(shownText(m_window->contentItem(), text), qPrintable(text), StepTimeoutMs);
    // A row that came last moves into its place before the picture is taken.
    const auto apart = [this, &names] {
        QList<qreal> tops;
        for (const auto &text : names) {
            auto item = shownText(m_window->contentItem(), text);
            while (item && !item->property("entry").isValid())
                item = item->parentItem();
            if (!item)
                return false;
            const auto top = item->mapToScene(QPointF{}).y();
            for (const auto other : std::as_const(tops)) {
                if (qAbs(other - top) < item->height())
                    return false;
            }
            tops.append(top);
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(apart(), StepTimeoutMs);
    // Every row has its picture, and the CAN unit is one of the known vehicles.
    for (const auto &text : names) {
        auto row = shownText(m_window->contentItem(), text);
        while (row && !row->property("entry").isValid())
            row = row->parentItem();
        QVERIFY(row);
        const auto picture = findItem(row, QStringLiteral("picture"));
        QVERIFY2(picture && picture->property("paintedWidth").toReal() > 0, qPrintable(text));
    }
    QVERIFY(shownRow(findItem(m_view, QStringLiteral("knownVehicles")), m_canDevice.id()));
    screenshot(QStringLiteral("list"));
}

// After a demo truck was connected from the list, the side bar's CAN Monitor mode finds an
// interface plugged meanwhile: entering the mode starts the search again, and a truck that
// is not connected over CAN leaves the interfaces to be counted.
void VehicleSelectionTest::canMonitorModeSearchesAgainAfterAConnection()
{
    const auto profile = OrvoControl::ProfileService::get();
    QSignalSpy bodyLoaded{profile, &OrvoControl::ProfileService::vehicleModelChanged};
    QVERIFY(connectRow(QStringLiteral("F2:0B:AD:03:22:01")));
    const auto navigator = ScreenNavigator::get();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->currentScreen(), int{ScreenId::StructureOverview}, CycleTimeoutMs);
    // The body's model may come after the overview opened, and the list hands a connected
    // truck over to the overview again when it does: the way back to the list waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(!bodyLoaded.isEmpty() && profile->vehicleModel()
                                     && profile->vehicleModel()->objectName() == QLatin1String("testBody"),
                             CycleTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!navigator->transitionActive(), 5000);

    constexpr quint64 Serial = 5150;
    const int channel = vbusReserveChannel(60000);
    QVERIFY2(channel >= 0, "no free virtual CAN channel");
    QCOMPARE(vbusPlugInterface(channel, OrvoControl::KvaserDiscoveryPlugin::SupportedEan, Serial, 8, 27, 0), canOK);
    const auto unplug = qScopeGuard([channel] {
        vbusUnplugInterface(channel);
        vbusReleaseChannel(channel);
    });

    // Back to the list by the side bar, and on to its CAN Monitor mode, once it has unfolded.
    // On a loaded machine the entry may still grow over its modes when the list has come,
    // and the entry below it then takes a click meant for a mode: the slowed animations
    // make it so here every time (and the click waits longer for the slowed unfolding).
    QmlAnimations::slowDown(20);
    auto normalSpeed = qScopeGuard([] { QmlAnimations::slowDown(1); });
    const auto sideBar = WindowTesting::itemProperty(m_window, "sideBar");
    QVERIFY(sideBar);
    QQuickItem *entry = nullptr;
    for (int i = 0; i < WindowTesting::call(sideBar, "actionCount").toInt() && !entry; ++i) {
        const auto item = WindowTesting::call(sideBar, "itemAt", {i}).value<QQuickItem *>();
        if (item && WindowTesting::itemProperty<QObject>(item, "action")->objectName() == QLatin1String("menuVehicleSelection"))
            entry = item;
    }
    QVERIFY(click(entry));
    QTRY_VERIFY_WITH_TIMEOUT(navigator->currentScreen() == ScreenId::VehicleSelection && !navigator->transitionActive(), 5000);
    QQuickItem *mode = nullptr;
    QTRY_VERIFY((mode = WindowTesting::call(entry, "modeItem", {2}).value<QQuickItem *>()) && isShown(mode)
                && mode->property("isEnabled").toBool());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, WindowTesting::stillPoint(mode, {-1, -1}, StepTimeoutMs));
    QmlAnimations::slowDown(1);
    normalSpeed.dismiss();
    const auto canMonitorMode = [navigator] {
        return navigator->currentScreen() == ScreenId::VehicleSelection
                && navigator->currentScreenDetails().value(QStringLiteral("application")).toInt()
                == int{DeviceInfo::CanViewerProtocol};
    };
    QVERIFY2(QTest::qWaitFor(canMonitorMode, StepTimeoutMs),
             qPrintable(QStringLiteral("screen %1 with %2 after the click")
                                .arg(QString::fromLatin1(QMetaEnum::fromType<ScreenId::Value>().valueToKey(navigator->currentScreen())),
                                     QString::fromUtf8(QJsonDocument{QJsonObject::fromVariantMap(navigator->currentScreenDetails())}
                                                               .toJson(QJsonDocument::Compact)))));

    const auto name = QStringLiteral("USB interface (S/N: %1)").arg(Serial);
    QTRY_VERIFY2_WITH_TIMEOUT(shownText(m_view, name), qPrintable(shownTexts(m_view)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!navigator->transitionActive(), 5000);
    screenshot(QStringLiteral("can-monitor-after-connection"));
}

// The unit of an earlier connection on its virtual CAN channel: the click pairs it through
// the channel, the client reads it, and the program moves on to the next screen.
void VehicleSelectionTest::canUnitConnectsThroughItsChannel()
{
    QSignalSpy connected{m_view, SIGNAL(vehicleConnected(QVariant))};
    QSignalSpy cycles{client(), &DtsClient::queryAllDone};
    // An earlier test's truck left its body's model: the overview waits for the model of
    // this connection, and never shows the other body meanwhile.
    const auto profile = OrvoControl::ProfileService::get();
    QVERIFY(profile->hasVehicleModel());
    QSignalSpy modelChanges{profile, &OrvoControl::ProfileService::vehicleModelChanged};
    int modelChangesAtOverview = -1;
    bool modelAtOverview = false;
    const auto overviewWatch = connect(ScreenNavigator::get(), &ScreenNavigator::currentScreenChanged, this, [&] {
        if (ScreenNavigator::get()->currentScreen() != ScreenId::StructureOverview || modelChangesAtOverview >= 0)
            return;
        modelChangesAtOverview = modelChanges.size();
        modelAtOverview = profile->hasVehicleModel();
    });
    const auto unwatch = qScopeGuard([&overviewWatch] { disconnect(overviewWatch); });
    // The wait for the body's model after the sign-in, which every connection passes, is
    // routine: no warning of the vehicle selection.
    const VehicleSelectionWarnings warnings;
    QVERIFY(connectUnit(m_canDevice));
    QCOMPARE(int(client()->device().protocol()), int(DeviceInfo::CanBusProtocol));
    QCOMPARE(client()->deviceId(), m_canDevice.id());
    QVERIFY(!cycles.isEmpty() || cycles.wait(CycleTimeoutMs));
    QVERIFY(!connected.isEmpty() || connected.wait(StepTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenNavigator::get()->currentScreen(), int{ScreenId::StructureOverview}, 5000);
    QVERIFY2(modelChangesAtOverview > 0 && modelAtOverview,
             qPrintable(QStringLiteral("the overview came after %1 changes of the model, with a model: %2")
                                .arg(modelChangesAtOverview).arg(modelAtOverview)));
    QCOMPARE(client()->equipmentNumber().trimmed(), QStringLiteral("orvo2 sim"));
    QVERIFY2(warnings.lines().isEmpty(), qPrintable(warnings.lines().join(QLatin1Char('\n'))));
    QTRY_VERIFY_WITH_TIMEOUT(!ScreenNavigator::get()->transitionActive(), 5000);
    screenshot(QStringLiteral("can-connected"));
}

// The whole road of an unidentified unit: pairing, connecting, the first cycle, the fields
// filled with what the unit has, the write, the new identification and the next screen.
void VehicleSelectionTest::unidentifiedUnitIsWrittenAndConnected()
{
    QVERIFY(startUnit(false));
    QSignalSpy connected{m_view, SIGNAL(vehicleConnected(QVariant))};
    QVERIFY(connectUnit());

    QTRY_VERIFY_WITH_TIMEOUT(viewProperty("performingVehicleIdentification").toBool(), CycleTimeoutMs);
    QVERIFY(connected.isEmpty());
    QQuickItem *equipmentField = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(equipmentField = findItem(m_view, QStringLiteral("equipmentIdField")), 5000);
    const auto plateField = findItem(m_view, QStringLiteral("numberPlateField"));
    QVERIFY(plateField);
    // The placeholder identity is no value; the plate the unit has is kept.
    QCOMPARE(equipmentField->property("text").toString(), QString{});
    QCOMPARE(plateField->property("text").toString(), QStringLiteral("M-QV 1850"));
    QVERIFY(shownText(m_window->contentItem(), QStringLiteral("Identification required")));
    screenshot(QStringLiteral("identification"));

    if (VehicleParameterService::staticMetaObject.indexOfMethod("writeIdentification(QString,QVariant,QJSValue)") < 0)
        QSKIP("the parameter service writes no identification yet");
    QTRY_VERIFY_WITH_TIMEOUT(equipmentField->hasActiveFocus(), 5000);
    for (const char key : QByteArray{"ORVO2 4711"})
        QTest::keyClick(m_window, key);
    QCOMPARE(equipmentField->property("text").toString(), QStringLiteral("ORVO2 4711"));
    QTest::keyClick(m_window, Qt::Key_Return);

    QVERIFY(!connected.isEmpty() || connected.wait(StepTimeoutMs));
    QCOMPARE(connected.size(), 1);
    QVERIFY2(requests(*m_unit).contains(QStringLiteral("2e050c") + QString::fromLatin1(QByteArray{"ORVO2 4711"}.toHex())),
             qPrintable(requests(*m_unit)));
    QCOMPARE(client()->equipmentNumber().trimmed(), QStringLiteral("ORVO2 4711"));
    QCOMPARE(viewProperty("performingVehicleIdentification").toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(ScreenNavigator::get()->currentScreen(), int{ScreenId::StructureOverview}, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(isSettled(shownText(m_window->contentItem(), QStringLiteral("ORVO2 4711"))), 5000);
    screenshot(QStringLiteral("connected"));
}

// A cycle 2.5 s after the last one ended, and 10 ms after it on a screen that asks for
// fast queries.
void VehicleSelectionTest::queryCycleFollowsScreen()
{
    QVERIFY(startUnit(true));
    QSignalSpy done{client(), &DtsClient::queryAllDone};
    QVERIFY(connectUnit());
    QVERIFY(!done.isEmpty() || done.wait(CycleTimeoutMs));

    // Each cycle's end starts the pause before the next one. (Timing the cycles tells
    // nothing here: the screens' single reads end with the same signal.)
    const auto refresh = viewProperty("dtsRefresh").value<QObject *>();
    QVERIFY(refresh);
    QVERIFY(done.wait(StepTimeoutMs));
    QVERIFY(refresh->property("running").toBool());
    QCOMPARE(refresh->property("interval").toInt(), 2500);

    // A screen that asks for fast queries.
    QQmlComponent component{m_engine.get()};
    component.setData("import QtQuick 2.15\nimport Valkorn.Mobile 1.0\nimport Valkorn.Diagnostics 1.0\n"
                      "ApplicationScreen { anchors.fill: parent; screenId: ScreenId.Readings;"
                      " property bool fastQueryMode: true }",
                      QUrl{});
    std::unique_ptr<QObject> readings{component.create()};
    QVERIFY2(readings, qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(readings.get())->setParentItem(m_view->parentItem());
    ScreenNavigator::get()->selectScreen(ScreenId::Readings, {}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(refresh->property("interval").toInt(), 10, 5000);
    // The next cycle follows at once on this screen.
    QVERIFY(done.wait(StepTimeoutMs));
    QVERIFY(refresh->property("interval").toInt() == 10);
    ScreenNavigator::get()->selectScreen(ScreenId::VehicleSelection, {}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(refresh->property("interval").toInt(), 2500, 5000);
    readings.reset();
}

void VehicleSelectionTest::lostLinkIsReported_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("reported");

    QTest::newRow("unit gone") << "unit gone" << true;
    QTest::newRow("emergency stop") << "emergency stop" << false;
    QTest::newRow("client stopped") << "client stopped" << false;
}

void VehicleSelectionTest::lostLinkIsReported()
{
    QFETCH(QString, ending);
    QFETCH(bool, reported);

    QVERIFY(startUnit(true));
    QSignalSpy cycles{client(), &DtsClient::queryAllDone};
    QVERIFY(connectUnit());
    QVERIFY(!cycles.isEmpty() || cycles.wait(CycleTimeoutMs));

    QSignalSpy states{client(), &DtsClient::stateChanged};
    if (ending == QLatin1String("emergency stop")) {
        client()->requestEmergencyStop();
    } else if (ending == QLatin1String("client stopped")) {
        client()->stopClient();
    } else {
        m_unit->stop();
        m_unit.reset();
    }
    QVERIFY(waitForState(DtsClient::StateInitial, StopTimeoutMs));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenNavigator::get()->currentScreen(), int{ScreenId::VehicleSelection}, 5000);
    const auto lost = QStringLiteral("Connection to vehicle lost");
    if (reported) {
        QTRY_VERIFY2_WITH_TIMEOUT(shownText(m_window->contentItem(), lost),
                                  qPrintable(shownTexts(m_window->contentItem()) + QStringLiteral("; states: ")
                                             + DtsClientTesting::states(states).join(QLatin1Char(' '))),
                                  5000);
        QVERIFY(shownText(m_window->contentItem(), QStringLiteral("Reconnect")));
        QTRY_VERIFY_WITH_TIMEOUT(isSettled(shownText(m_window->contentItem(), lost)), 5000);
        screenshot(QStringLiteral("lost"));
    } else {
        QTest::qWait(500); // the snack would have been shown with the state change already
        QVERIFY(!shownText(m_window->contentItem(), lost));
    }
}

void VehicleSelectionTest::outdatedFirmwareIsOfferedTheUpdate()
{
    // The firmware archives know revision 5 as the latest of the Orvo3 control units.
    const auto firmware = OrvoControl::FirmwareUpdateService::get();
    emit firmware->firmwareListModel()->latestRevisionsFound(
            {{QString::number(DeviceInfo::Orvo3ControlUnit), 5}});
    QCOMPARE(firmware->latestRevisions().value(QString::number(DeviceInfo::Orvo3ControlUnit)).toInt(), 5);

    const auto connectAnyway = viewProperty("connectAnywayAction").value<QObject *>();
    QVERIFY(connectAnyway);
    const auto dialog = m_window->findChild<QQuickItem *>(QStringLiteral("genericWarningDialog"));
    QVERIFY(dialog);
    // The dialog opens within the click. Timed from before the click, the wait is at least
    // the delay (less the animation clock's tick, by which a QML timer may start early); its
    // end is what the action scheduled when the dialog showed (tests/support/realtimewait.h).
    // The waits for the dialog are the window tests' own, which only a fault reaches.
    constexpr qint64 Delay = 5000 - 50;
    QElapsedTimer sinceClick;
    sinceClick.start();
    const auto clickedAt = WindowTesting::steadyNow();
    QVERIFY(clickText(QStringLiteral("M-QV 1853")));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(WindowTesting::delayedActionFault(connectAnyway, 5000, clickedAt, WindowTesting::steadyNow()), QString{});
    QTRY_VERIFY(shownText(m_window->contentItem(), QStringLiteral("This control unit uses an outdated firmware.")));
    QVERIFY(!connectAnyway->property("enabled").toBool());
    QCOMPARE(client()->state(), int{DtsClient::StateInitial});
    screenshot(QStringLiteral("outdated"));
    QTRY_VERIFY_WITH_TIMEOUT(connectAnyway->property("enabled").toBool(), Delay + StepTimeoutMs);
    QVERIFY2(sinceClick.elapsed() >= Delay, qPrintable(QString::number(sinceClick.elapsed())));

    // Picked again while the dialog still shows, the vehicle waits the whole delay again.
    QElapsedTimer sinceAgain;
    sinceAgain.start();
    const auto againAt = WindowTesting::steadyNow();
    QVERIFY(QMetaObject::invokeMethod(m_view, "maybeProposeFirmwareUpdate", Q_ARG(QVariant, viewProperty("currentVehicle"))));
    QVERIFY(!connectAnyway->property("enabled").toBool());
    QCOMPARE(WindowTesting::delayedActionFault(connectAnyway, 5000, againAt, WindowTesting::steadyNow()), QString{});
    QTRY_VERIFY_WITH_TIMEOUT(connectAnyway->property("enabled").toBool(), Delay + StepTimeoutMs);
    QVERIFY2(sinceAgain.elapsed() >= Delay, qPrintable(QString::number(sinceAgain.elapsed())));
    screenshot(QStringLiteral("outdated-usable"));
    QVERIFY(clickText(QStringLiteral("Connect anyway")));
    QTRY_VERIFY(!shownText(m_window->contentItem(), QStringLiteral("This control unit uses an outdated firmware.")));
    // Connects without asking again.
    QTRY_COMPARE_WITH_TIMEOUT(client()->deviceId().toLower(), OutdatedTruck, StepTimeoutMs);
}

void VehicleSelectionTest::noUpdateOfferOutsideDiagnostics_data()
{
    QTest::addColumn<int>("application");

    QTest::newRow("firmware update") << int{DeviceInfo::FirmwareUpdateProtocol};
    QTest::newRow("CAN viewer") << int{DeviceInfo::CanViewerProtocol};
}

void VehicleSelectionTest::noUpdateOfferOutsideDiagnostics()
{
    QFETCH(int, application);

    const auto firmware = OrvoControl::FirmwareUpdateService::get();
    emit firmware->firmwareListModel()->latestRevisionsFound({{QString::number(DeviceInfo::Orvo3ControlUnit), 5}});
    ScreenNavigator::get()->selectScreen(ScreenId::VehicleSelection, {{QStringLiteral("application"), application}}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(viewProperty("applicationProtocol").toInt(), application, 5000);

    const auto truck = ValkornDevices::Demo::DemoService::get()->data()->truckForDeviceId(OutdatedTruck);
    QVERIFY(truck);
    const QVariantMap vehicle{{QStringLiteral("deviceId"), OutdatedTruck},
                              {QStringLiteral("firmwareVersion"), truck->firmwareVersion()},
                              {QStringLiteral("structureId"), static_cast<int>(truck->structureId())},
                              {QStringLiteral("transportProtocol"), static_cast<int>(DeviceInfo::BluetoothClassicProtocol)}};
    QVariant proposed;
    QVERIFY(QMetaObject::invokeMethod(m_view, "maybeProposeFirmwareUpdate", Q_RETURN_ARG(QVariant, proposed),
                                      Q_ARG(QVariant, vehicle)));
    QCOMPARE(proposed.toBool(), false);
    QVERIFY(!shownText(m_window->contentItem(), QStringLiteral("This control unit uses an outdated firmware.")));

    // The same vehicle on the diagnostics screen is offered the update.
    ScreenNavigator::get()->selectScreen(ScreenId::VehicleSelection,
                                         {{QStringLiteral("application"), int{DeviceInfo::DiagnosticsProtocol}}}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(viewProperty("applicationProtocol").toInt(), int{DeviceInfo::DiagnosticsProtocol}, 5000);
    QVERIFY(QMetaObject::invokeMethod(m_view, "maybeProposeFirmwareUpdate", Q_RETURN_ARG(QVariant, proposed),
                                      Q_ARG(QVariant, vehicle)));
    QCOMPARE(proposed.toBool(), true);
}

// A demo truck whose downloaded body model may not run (it is not made of declarations, the
// one form the program runs of a downloaded model): the sign-in names no model, and the
// program goes on with its own model of the body and says why, in the notice of what it
// refused and beside the list.
void VehicleSelectionTest::demoTruckWithRefusedBodyModelGoesOn()
{
    m_service.command(account(QStringLiteral("9101"), QStringLiteral("Select#1"), QStringLiteral("service")));
    QVERIFY(m_service.sync());
    const auto providers = OrvoControl::VehicleConfigurationProviderService::get();
    const auto update = [this, providers] {
        QSignalSpy finished{providers, &OrvoControl::VehicleConfigurationProviderService::updateFinished};
        providers->tryUpdate();
        return finished.wait(StepTimeoutMs);
    };
    m_service.command(servedFile(QStringLiteral("/files/models/Unloadable.qml"), QStringLiteral("this is no structure file\n")));
    m_service.command(servedFile(QStringLiteral("/files/provider.qml"), UnloadableBodyProvider));
    m_service.command(providerAt(ProgramWindow::servedFile(m_service, QStringLiteral("provider.qml"))));
    QVERIFY(m_service.sync());
    QVERIFY(update());
    QVERIFY(providers->hasLocalProvider());
    // The later tests get the built-in models back.
    const auto builtIn = qScopeGuard([this, update] {
        m_service.command(providerAt({}));
        if (!m_service.sync() || !update())
            qWarning("The downloaded provider could not be dropped");
    });
    const auto profile = OrvoControl::ProfileService::get();
    QSignalSpy failed{profile, &OrvoControl::ProfileService::vehicleModelLoadFailed};

    // The demo truck's own row: the simulated units may show the same plate.
    QVERIFY(connectRow(QStringLiteral("F2:0B:AD:03:22:01")));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenNavigator::get()->currentScreen(), int{ScreenId::StructureOverview}, CycleTimeoutMs);
    // The body's model is asked for once the unit has named its body, which may come after
    // the overview opened.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, CycleTimeoutMs);
    QCOMPARE(failed.first().at(1).toBool(), true);
    const auto model = profile->vehicleModel();
    QVERIFY(model);
    QCOMPARE(qmlContext(model)->baseUrl().path(), QStringLiteral("/config/structures/RollOffTipper.qml"));
    const auto message = QStringLiteral("The downloaded model of this body could not be used.");
    QTRY_VERIFY_WITH_TIMEOUT(isSettled(shownText(m_window->contentItem(), message)), 5000);
    const auto notice = m_window->findChild<QQuickItem *>(QStringLiteral("localFileNoticeDialog"));
    QVERIFY(notice);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isEnabled() && notice->opacity() == 1.0, 5000);
    QVERIFY2(notice->property("message").toString().contains(
                     QStringLiteral("The structure model Unloadable.qml downloaded from the web service is not used")),
             qPrintable(notice->property("message").toString()));
    QTRY_VERIFY_WITH_TIMEOUT(!ScreenNavigator::get()->transitionActive(), 5000);
    screenshot(QStringLiteral("refused-model"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isEnabled(), 5000);

    m_service.command(account(QStringLiteral("9101"), QStringLiteral("Select#1"), QStringLiteral("service"), {},
                              ProgramWindow::servedFile(m_service, QStringLiteral("TestBody.qml"))));
    QVERIFY(m_service.sync());
}

// The queue of postponed requests holds a request that the service refused: whatever the
// screen, the window says what was refused and in the service's words, and the user decides.
void VehicleSelectionTest::refusedPostponedRequestIsTold()
{
    const QDateTime created{QDate{2026, 11, 30}, QTime{14, 5}};
    OrvoControl::AbstractWebServiceRequest::RefusedRequest request;
    request.id = 424242; // in no queue: deciding of it changes nothing
    request.serviceName = QStringLiteral("/api/Parameter/");
    request.created = created;
    request.status = 409;
    request.answer = QStringLiteral("{\"error\": \"a newer set exists\"}");
    request.description = QStringLiteral("The parameter change of the body 4711 (1025 = 00 01)");
    emit OrvoControl::PostponedRequestEvents::instance()->requestRefused(request);
    const auto message = QStringLiteral("The web service refused data that waited to be sent since");
    QTRY_VERIFY_WITH_TIMEOUT(isSettled(shownText(m_window->contentItem(), message)), 5000);
    const auto text = shownText(m_window->contentItem(), message)->property("text").toString();
    for (const auto &part : {QStringLiteral("30"), QStringLiteral("HTTP 409"), QStringLiteral("body 4711"),
                             QStringLiteral("a newer set exists"), QStringLiteral("until you send it again or drop it")})
        QVERIFY2(text.contains(part), qPrintable(text));
    screenshot(QStringLiteral("refused-request"));
    QVERIFY(clickText(QStringLiteral("Decide later")));
    QTRY_VERIFY_WITH_TIMEOUT(!shownText(m_window->contentItem(), message), 5000);
}

int main(int argc, char *argv[])
{
    return ProgramWindow::run<VehicleSelectionTest>(argc, argv);
}

#include "tst_vehicleselectionwindow.moc"
