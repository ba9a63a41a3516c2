// The CAN viewer's and the event logger's screens in the program's real window under Xvfb.
// A DAF truck's frames are played by the simulated unit on an emulated USB CAN interface of
// the virtual bus, which the real valkorn-canmonitor reads; the simulated Orvo3 unit's event
// logger answers on a second virtual channel. Driven by mouse and keys from the side bar on;
// every state is saved as a screenshot in the folder "canviewer" beside the test.
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"
#include "programsignin.h"

#include "assetprovider.h"
#include "canmessagedecoder.h"
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "developerservice.h"
#include "dtsclient.h"
#include "eventloggerservice.h"
#include "filteredcanmessagemodel.h"
#include "kvaserdiscoveryplugin.h"
#include "minichartitem.h"
#include "platformservice.h"
#include "productaddress.h"
#include "profileservice.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclemodel.h"

#include "canlibvirtual.h"
#include "dtsclienttesting.h"
#include "simecuprocess.h"
#include "webservicetesting.h"
#include "windowtesting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

#include <algorithm>
#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace WebServiceTesting;
using namespace DtsClientTesting;
using namespace WindowTesting;
using Diagnostics::ScreenId;
using OrvoControl::CanMessageModel;
using OrvoControl::CanMonitorService;
using OrvoControl::ProfileService;
using Desktop = Diagnostics::Desktop::Application;
using HistoryStatus = OrvoControl::EventLogger::SourceEventStatus;

namespace {

constexpr int WaitMs = 15000;
constexpr int AllRoles = 31;
constexpr quint64 InterfaceSerial = 4242;
const auto Fixtures = QStringLiteral(VALKORN_FIXTURES "/parameters/");

ProfileService *profile()
{
    return ProfileService::get();
}

Diagnostics::ScreenNavigator *navigator()
{
    return Diagnostics::ScreenNavigator::get();
}

CanMonitorService *canMonitor()
{
    return CanMonitorService::get();
}

OrvoControl::EventLogger::Service *eventLogger()
{
    return OrvoControl::EventLogger::Service::get();
}

bool isShown(const QQuickItem *item)
{
    for (auto current = item; current; current = current->parentItem()) {
        if (!current->isVisible() || current->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The shown item under the root whose text is the text, or null.
QQuickItem *shownText(QQuickItem *root, const QString &text)
{
    return findItem(root, [&text](QQuickItem *item) {
        return item->property("text").toString() == text && isShown(item);
    });
}

// Shown items of that name, top to bottom.
QList<QQuickItem *> shownItems(QQuickItem *root, const QString &name)
{
    auto items = findItems(root, name);
    items.erase(std::remove_if(items.begin(), items.end(), [](QQuickItem *item) { return !isShown(item); }), items.end());
    std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({}).y() < b->mapToScene({}).y();
    });
    return items;
}

// The DAF truck's messages and bus-detection identifiers, from its decoder's table.
QList<quint32> dafTrace()
{
    QFile file{QStringLiteral(VALKORN_DECODER_TABLES "/daf.json")};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto description = QJsonDocument::fromJson(file.readAll()).object();
    QList<quint32> trace;
    for (const char *list : {"messages", "busDetection"}) {
        for (const auto &entry : description.value(QLatin1String(list)).toArray()) {
            const auto id = entry.toObject().value(QLatin1String("id")).toString().toUInt(nullptr, 16);
            if (!trace.contains(id))
                trace.append(id);
        }
    }
    return trace;
}

QStringList traceFiles()
{
    return ValkornMobile::PlatformService::loggingLocation().entryList({QStringLiteral("canmonitor-*.log")}, QDir::Files);
}

} // namespace

class CanViewerScreensTest : public QObject
{
    Q_OBJECT

public:
    explicit CanViewerScreensTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void canMonitorModeEndsOnTheSignalsScreen();
    void signalsOfTheDetectedTruckBySender();
    void framesSortByColumnAndFilterByName();
    void loggingSwitchWritesTraceFile();
    void eventLoggerOpensSourceEvents();
    void failedEventLogReadOffersRetry();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *sideBar() const { return rootItem("sideBar"); }
    QQuickItem *signalsScreen() const { return rootItem("canViewerSignals"); }
    QQuickItem *framesScreen() const { return rootItem("canViewerFrames"); }
    QQuickItem *eventLoggerScreen() const { return rootItem("eventLogger"); }

    QQuickItem *entry(const QString &actionName) const;
    bool clickEntry(const QString &actionName, int screenId);
    bool screenShown(int screenId) const;
    void click(QQuickItem *item) const;
    QList<quint32> shownFrameIds() const;
    bool connectOrvo3();
    void screenshot(const QString &name) const;

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    SimEcuProcess m_truck;
    SimEcuProcess m_unit;
    QTimer m_player;
    QDir m_shots;
    int m_truckChannel = -1;
    int m_unitChannel = -1;
};

void CanViewerScreensTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    qputenv("QVV_BLUETOOTH_DISABLED", "1");
    ProgramWindow::useProgramNames();
    QSettings settings;
    settings.remove(QLatin1String(CanMessageModel::s_settingLoggingEnabled));
    ProgramWindow::trustStandIn(settings);
    // The identification tool finds no unit behind the interface: the interface is the vehicle.
    setToolState("ecuinfo", QJsonObject{{"identification", QJsonObject{}}});

    // The interface is plugged before the discovery's first look at the channels.
    m_truckChannel = vbusReserveChannel(60000);
    QVERIFY2(m_truckChannel >= 0, "no free virtual CAN channel");
    QCOMPARE(vbusPlugInterface(m_truckChannel, OrvoControl::KvaserDiscoveryPlugin::SupportedEan, InterfaceSerial, 8, 27, 0),
             canOK);
    m_unitChannel = vbusReserveChannel(60000);
    QVERIFY2(m_unitChannel >= 0, "no second free virtual CAN channel");

    installNetworkAccessManager();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get()));
    profile()->acceptPrivacyStatement();

    // The body the sign-in names, where the provider would have stored it.
    QVERIFY(ProgramWindow::storeBody(Fixtures + QStringLiteral("ParameterBody.qml"), QStringLiteral("ParameterBody.qml")));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorOutput()));
    m_service.command(account(QStringLiteral("3700"), QStringLiteral("Can#1"), QStringLiteral("service"), {},
                              ProgramWindow::servedFile(m_service, QStringLiteral("ParameterBody.qml"))));
    QVERIFY(m_service.sync());
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl());
    // Without a valid offline profile the window keeps its expiry dialog over everything.
    QVERIFY(ProgramWindow::signIn(window(), QStringLiteral("3700"), QStringLiteral("Can#1")));
    // The sign-in's body has loaded, and the vehicle selection has had its say on it.
    QTRY_VERIFY_WITH_TIMEOUT(profile()->hasVehicleModel() && !profile()->isAuthenticating(), WaitMs);
    QTRY_VERIFY(!navigator()->transitionActive());
    profile()->setRoles(ProfileService::Roles(AllRoles));
    // A language dialog would lie over everything and take the first click; the language is
    // chosen here, once the privacy statement and the sign-in are through.
    const auto language = ProgramWindow::hideLanguageDialog(window());
    QVERIFY(language);
    // It blocks the window until it has faded out.
    QTRY_VERIFY(!language->isVisible());

    // The truck's bus: its frames ten times a second from a process of their own.
    QVERIFY2(!m_truck.start({QStringLiteral("--can"), QString::number(m_truckChannel), QStringLiteral("--canlib"),
                             QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so"))})
                      .isEmpty(),
             qPrintable(m_truck.errorOutput()));
    const auto trace = dafTrace();
    QVERIFY(!trace.isEmpty());
    connect(&m_player, &QTimer::timeout, this, [this, trace] {
        for (const auto id : trace)
            m_truck.command({{"cmd", "send-frame"}, {"id", qint64(id)}, {"data", "11223344556677aa"}, {"extended", id > 0x7FF}});
    });

    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("canviewer"));
}

void CanViewerScreensTest::cleanupTestCase()
{
    m_player.stop();
    canMonitor()->setLoggingEnabled(false);
    client()->stopClient();
    m_truck.stop();
    m_unit.stop();
    ValkornMobile::DeveloperService::get()->stopDeveloperMode();
    if (m_truckChannel >= 0) {
        vbusUnplugInterface(m_truckChannel);
        vbusReleaseChannel(m_truckChannel);
    }
    if (m_unitChannel >= 0)
        vbusReleaseChannel(m_unitChannel);
}

QQuickItem *CanViewerScreensTest::entry(const QString &actionName) const
{
    return ProgramWindow::sideBarEntry(window(), actionName);
}

bool CanViewerScreensTest::screenShown(int screenId) const
{
    return ProgramWindow::screenShown(screenId);
}

bool CanViewerScreensTest::clickEntry(const QString &actionName, int screenId)
{
    return ProgramWindow::clickEntry(window(), actionName, screenId);
}

void CanViewerScreensTest::click(QQuickItem *item) const
{
    ProgramWindow::click(window(), item);
}

QList<quint32> CanViewerScreensTest::shownFrameIds() const
{
    QList<quint32> ids;
    for (const auto item : shownItems(framesScreen(), QStringLiteral("frameId")))
        ids.append(item->property("text").toString().mid(2).toUInt(nullptr, 16));
    return ids;
}

void CanViewerScreensTest::screenshot(const QString &name) const
{
    ProgramWindow::screenshot(window(), m_shots, name);
}

// From the side bar's mode to the vehicle list of the CAN viewer, and from the interface's
// row to the signals screen: never a window without a screen.
void CanViewerScreensTest::canMonitorModeEndsOnTheSignalsScreen()
{
    QVERIFY(clickEntry(QStringLiteral("menuVehicleSelection"), ScreenId::VehicleSelection));
    // The entry's own action names no application: the screen fills in its own first.
    QTRY_VERIFY(navigator()->currentScreenDetails().contains(QStringLiteral("application")) && screenShown(ScreenId::VehicleSelection));
    const auto vehicles = entry(QStringLiteral("menuVehicleSelection"));
    QQuickItem *mode = nullptr;
    QTRY_VERIFY((mode = call(vehicles, "modeItem", {2}).value<QQuickItem *>()) && isShown(mode)
                && mode->property("isEnabled").toBool());
    // The modes unfold below their entry: clicked once it shows and has come to rest.
    const auto modePoint = stillPoint(mode);
    QVERIFY2(mode->mapToScene({}).y() >= 0, "the mode lies outside the side bar's list");
    QTest::mouseClick(window(), Qt::LeftButton, {}, modePoint);
    QTRY_COMPARE(navigator()->currentScreenDetails().value(QStringLiteral("application")).toInt(),
                 int{ValkornDevices::DeviceInfo::CanViewerProtocol});

    const auto name = QStringLiteral("USB interface (S/N: %1)").arg(InterfaceSerial);
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = shownText(rootItem("vehicleSelection"), name)), 30000);
    QTRY_VERIFY(screenShown(ScreenId::VehicleSelection));
    screenshot(QStringLiteral("01-can-monitor-vehicles"));
    click(row);
    QTRY_VERIFY_WITH_TIMEOUT(screenShown(ScreenId::CanViewerSignals), WaitMs);
    QCOMPARE(navigator()->currentScreenItem(), signalsScreen());
    QCOMPARE(navigator()->currentScreenDetails(), (QVariantMap{{"defaultSelected", true}}));
    QCOMPARE(canMonitor()->state(), CanMonitorService::Connected);

    // No frame has come yet: the raw decoder, and the lists give way to the advice.
    QCOMPARE(canMonitor()->activeDecoder(), canMonitor()->rawDecoder());
    QTRY_VERIFY(shownText(signalsScreen(), QStringLiteral("The truck type has not been identified yet.")));
    QVERIFY(!isShown(findItem(signalsScreen(), QStringLiteral("truckSignals"))));
    screenshot(QStringLiteral("02-signals-raw-decoder"));
}

void CanViewerScreensTest::signalsOfTheDetectedTruckBySender()
{
    // Entered with the default choice, the frames screen gives way to the signals as soon as
    // the truck is known.
    navigator()->selectScreen(ScreenId::CanViewerFrames, {{"defaultSelected", true}}, 0);
    QTRY_VERIFY(screenShown(ScreenId::CanViewerFrames));
    QCOMPARE(canMonitor()->manuallySetDecoder(), canMonitor()->autoDecoder());
    m_player.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(canMonitor()->autodetectedDecoder(), 30000);
    QTRY_VERIFY(screenShown(ScreenId::CanViewerSignals));
    const auto daf = canMonitor()->autodetectedDecoder();
    QCOMPARE(daf->name(), QStringLiteral("DAF"));
    QTRY_COMPARE(canMonitor()->activeDecoder(), daf);
    const auto decoderBox = findItem(signalsScreen(), QStringLiteral("decoderBox"));
    QTRY_COMPARE(decoderBox->property("currentText").toString(), QStringLiteral("DAF"));

    const auto truck = findItem(signalsScreen(), QStringLiteral("truckSignals"));
    const auto body = findItem(signalsScreen(), QStringLiteral("bodySignals"));
    QTRY_VERIFY(isShown(truck) && isShown(body));
    QTRY_VERIFY(!shownText(signalsScreen(), QStringLiteral("The truck type has not been identified yet.")));
    // The system's own names first: the sides are the decoder's views by sender.
    QCOMPARE(truck->property("model").value<QObject *>(), daf->oemSentValkornInterpretedModel());
    QCOMPARE(body->property("model").value<QObject *>(), daf->valkornSentValkornInterpretedModel());
    QCOMPARE(truck->property("count").toInt(), daf->oemSentValkornInterpretedModel()->rowCount());
    QVERIFY(truck->property("count").toInt() > 0 && body->property("count").toInt() > 0);

    // A row opened shows its timing against the expected cycle, once values have come.
    const auto rows = shownItems(truck, QStringLiteral("signalRow"));
    const auto cyclic = std::find_if(rows.begin(), rows.end(), [](QQuickItem *row) {
        return !itemProperty<QObject>(row, "model")->property("onRequest").toBool();
    });
    QVERIFY(cyclic != rows.end());
    const auto row = *cyclic;
    click(row);
    QQuickItem *chart = nullptr;
    QTRY_VERIFY((chart = findItem(row, QStringLiteral("timingChart"))) && isShown(chart));
    QTRY_VERIFY_WITH_TIMEOUT(chart->property("samples").value<QVector<ValkornMobile::MiniChartSample>>().size() > 0
                                     && chart->property("expectedValue").toFloat() > 0,
                             WaitMs);
    // Received: its status says so in the details.
    QTRY_VERIFY(shownText(row, QStringLiteral("Status:")) && !shownText(row, QStringLiteral("Never received")));
    screenshot(QStringLiteral("03-signals-daf-timing"));

    // The truck's own names, by the switch.
    click(findItem(signalsScreen(), QStringLiteral("namesSwitch")));
    QTRY_COMPARE(truck->property("model").value<QObject *>(), daf->oemSentOemInterpretedModel());
    QCOMPARE(body->property("model").value<QObject *>(), daf->valkornSentOemInterpretedModel());

    screenshot(QStringLiteral("04-signals-daf-truck-names"));

    // Another maker by the keyboard: the lists follow the manual choice.
    decoderBox->forceActiveFocus();
    QTest::keyClick(window(), Qt::Key_Down);
    QTRY_VERIFY(decoderBox->property("expanded").toBool());
    screenshot(QStringLiteral("05-signals-decoder-list"));
    const auto decoders = canMonitor()->decoders();
    const auto from = decoders.indexOf(daf);
    QVERIFY(from + 1 < decoders.size());
    QTest::keyClick(window(), Qt::Key_Down);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(canMonitor()->activeDecoder(), decoders.at(from + 1));
    QTRY_COMPARE(truck->property("model").value<QObject *>(), decoders.at(from + 1)->oemSentOemInterpretedModel());
    screenshot(QStringLiteral("06-signals-other-maker"));

    // Back to the automatic choice for the screens after this one.
    canMonitor()->setManualDecoder(canMonitor()->autoDecoder());
    click(findItem(signalsScreen(), QStringLiteral("namesSwitch")));
}

void CanViewerScreensTest::framesSortByColumnAndFilterByName()
{
    QVERIFY(clickEntry(QStringLiteral("menuFrames"), ScreenId::CanViewerFrames));
    // Entered without the default choice: the raw decoder, and this screen stays.
    QTRY_COMPARE(canMonitor()->activeDecoder(), canMonitor()->rawDecoder());
    const auto trace = dafTrace();
    QTRY_VERIFY_WITH_TIMEOUT(shownFrameIds().size() == trace.size(), WaitMs);

    auto sorted = trace;
    std::sort(sorted.begin(), sorted.end());
    const auto header = findItem(framesScreen(), QStringLiteral("framesHeader"));
    const auto idHeader = findItem(header, QStringLiteral("tab1"));
    QVERIFY(idHeader);
    // No column's title lies under the window's buttons, the last one's below them.
    const auto controls = window()->property("windowControls").value<QQuickItem *>();
    QVERIFY(controls);
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene({0, 0, item->width(), item->height()}); };
    int titles = 0;
    for (int tab = 0; const auto column = findItem(header, QStringLiteral("tab%1").arg(tab)); ++tab) {
        const auto title = findItem(column, [](QQuickItem *item) { return !item->property("text").toString().isEmpty(); });
        QVERIFY(title);
        ++titles;
        QVERIFY2(!sceneRect(title).intersects(sceneRect(controls)),
                 qPrintable(title->property("text").toString() + QStringLiteral(" lies under the window's buttons")));
    }
    QVERIFY(titles >= 4);
    const auto model = canMonitor()->filteredModel();
    click(idHeader);
    QTRY_COMPARE(shownFrameIds(), sorted);
    QCOMPARE(model->sortRole(), int{CanMessageModel::MessageIdRole});
    QCOMPARE(model->sortOrder(), Qt::AscendingOrder);
    screenshot(QStringLiteral("07-frames-id-ascending"));
    click(idHeader);
    std::reverse(sorted.begin(), sorted.end());
    QTRY_COMPARE(shownFrameIds(), sorted);
    QCOMPARE(model->sortOrder(), Qt::DescendingOrder);
    screenshot(QStringLiteral("08-frames-id-descending"));
    // Another column starts ascending.
    click(findItem(header, QStringLiteral("tab2")));
    QTRY_COMPARE(model->sortRole(), int{CanMessageModel::DataStringRole});
    QCOMPARE(model->sortOrder(), Qt::AscendingOrder);

    // The filter bar keeps the frames one of whose names holds the text.
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    typeText(window(), QStringLiteral("Tacho"));
    QTRY_COMPARE(shownFrameIds(), QList<quint32>{0x18FEE6EE});
    const auto names = shownItems(framesScreen(), QStringLiteral("frameName"));
    QVERIFY(std::any_of(names.cbegin(), names.cend(),
                        [](const QQuickItem *name) { return name->property("text").toString().contains("TD_Tacho"); }));
    screenshot(QStringLiteral("09-frames-filtered"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_COMPARE(shownFrameIds().size(), trace.size());
}

void CanViewerScreensTest::loggingSwitchWritesTraceFile()
{
    QVERIFY(screenShown(ScreenId::CanViewerFrames));
    const auto before = traceFiles();
    QVERIFY(!canMonitor()->loggingEnabled());
    const auto loggingSwitch = findItem(framesScreen(), QStringLiteral("loggingSwitch"));
    QVERIFY(loggingSwitch && isShown(loggingSwitch));
    click(loggingSwitch);
    QTRY_VERIFY(canMonitor()->loggingEnabled());
    // The file opens with the first frame logged.
    QTRY_VERIFY_WITH_TIMEOUT(!canMonitor()->model()->logFilePath().isEmpty(), WaitMs);
    const auto path = canMonitor()->model()->logFilePath();
    QVERIFY(!before.contains(QFileInfo{path}.fileName()));
    // The truck's frames reach the file.
    QTRY_VERIFY_WITH_TIMEOUT([&path] {
        QFile file{path};
        return file.open(QIODevice::ReadOnly) && file.readAll().toUpper().contains("18FEE6EE");
    }(), WaitMs);
    screenshot(QStringLiteral("10-frames-logging"));
    // The signals screen shows the same switch, and turns it off.
    QVERIFY(clickEntry(QStringLiteral("menuSignals"), ScreenId::CanViewerSignals));
    const auto signalsSwitch = findItem(signalsScreen(), QStringLiteral("loggingSwitch"));
    QTRY_VERIFY(signalsSwitch->property("checked").toBool());
    click(signalsSwitch);
    QTRY_VERIFY(!canMonitor()->loggingEnabled());
    QVERIFY(canMonitor()->model()->logFilePath().isEmpty());
}

bool CanViewerScreensTest::connectOrvo3()
{
    const auto ready = m_unit.start({QStringLiteral("--can"), QString::number(m_unitChannel), QStringLiteral("--canlib"),
                                     QDir(toolFolder()).filePath(QStringLiteral("libcanlib.so")),
                                     QStringLiteral("--unit"), unitTable("orvo3.json")});
    if (ready.isEmpty())
        return false;
    QJsonArray history;
    QJsonArray events;
    // The second record's event is read short once: unreadable until the screen is opened again.
    for (int i = 0; i < 3; ++i) {
        history.append(QJsonObject{{"source", 25}, {"timestamp", 1000 * (i + 1)}, {"address", 0x100 * (i + 1)},
                                   {"counter", i + 1}, {"stamp", 500 * (i + 1)}});
        events.append(QJsonObject{{"id", 25}, {"address", 0x100 * (i + 1)}, {"stamp", 500 * (i + 1)},
                                  {"fields", QJsonObject{{"Timestamp", 4711 + i}}}, {"counter", i + 1}});
    }
    m_unit.command({{"cmd", "el-unit"}, {"version", 1}, {"history", history}, {"events", events}});
    if (!m_unit.sync())
        return false;
    const ValkornDevices::ProductAddress address{0, 0, m_unitChannel - vbusFirstVirtualChannel()};
    if (!connectTo(DeviceInfo::forCanChannel(address, DeviceInfo::Orvo3ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                             DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor,
                                             QStringLiteral("SIM-EQ"), {}, {})))
        return false;
    for (int cycle = 0; cycle < 3 && client()->bodyType() == OrvoControl::Protocol::BodyType::NoBody; ++cycle) {
        if (!runCycle())
            return false;
    }
    profile()->authenticate();
    if (!QTest::qWaitFor([] { return profile()->hasVehicleModel() && !profile()->isAuthenticating(); }, WaitMs))
        return false;
    profile()->setRoles(ProfileService::Roles(AllRoles));
    // What picking the vehicle leaves in the vehicle selection.
    rootItem("vehicleSelection")->setProperty("currentVehicle", QVariantMap{{QStringLiteral("deviceId"), client()->deviceId()}});
    return runCycle();
}

void CanViewerScreensTest::eventLoggerOpensSourceEvents()
{
    m_player.stop();
    QVERIFY(enterDeveloperMode());
    QVERIFY(connectOrvo3());
    QVERIFY(clickEntry(QStringLiteral("menuEventLogger"), ScreenId::EventLogger));
    const auto view = findItem(eventLoggerScreen(), QStringLiteral("historyView"));
    QTRY_COMPARE_WITH_TIMEOUT(view->property("count").toInt(), 3, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(eventLogger()->state(), OrvoControl::EventLogger::ServiceState::Ready, WaitMs);
    // Ready and without progress: no status text and no indicator.
    QTRY_VERIFY(!isShown(findItem(eventLoggerScreen(), QStringLiteral("updatingIndicator"))));
    QCOMPARE(eventLoggerScreen()->property("statusText").toString(), QString{});
    // The list makes its rows when it is next laid out, which a loaded machine may not have
    // come to yet.
    QTRY_COMPARE(shownItems(view, QStringLiteral("historyRow")).size(), 3);
    screenshot(QStringLiteral("11-event-logger-history"));

    // Opened, the first row's source event is read and decoded.
    auto rows = shownItems(view, QStringLiteral("historyRow"));
    click(rows.at(0));
    QQuickItem *record = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((record = findItem(rows.at(0), QStringLiteral("sourceRecord"))) && isShown(record), WaitMs);
    QTRY_COMPARE(findItem(record, QStringLiteral("sourceCounter"))->property("text").toString(), QStringLiteral("1"));
    QVERIFY(isShown(findItem(record, QStringLiteral("sourceData"))));
    QTRY_VERIFY(shownText(record, QStringLiteral("4711")) || findItem(record, [](QQuickItem *item) {
        return item->property("text").toString().contains(QStringLiteral("4711")) && isShown(item);
    }));
    screenshot(QStringLiteral("12-event-logger-source"));

    // The unit answers the next read one byte short: the retry advice.
    m_unit.command({{"cmd", "el-fault"}, {"kind", "short-memory"}});
    QVERIFY(m_unit.sync());
    click(rows.at(1));
    const auto retry = QStringLiteral("Could not read the source event. Please reopen this screen to retry.");
    QTRY_VERIFY_WITH_TIMEOUT(shownText(rows.at(1), retry), WaitMs);
    screenshot(QStringLiteral("13-event-logger-unreadable"));

    // Leaving and opening again reads the history anew: each row once, and the source again.
    QVERIFY(clickEntry(QStringLiteral("menuReadings"), ScreenId::Readings));
    QVERIFY(clickEntry(QStringLiteral("menuEventLogger"), ScreenId::EventLogger));
    QTRY_COMPARE_WITH_TIMEOUT(eventLogger()->state(), OrvoControl::EventLogger::ServiceState::Ready, WaitMs);
    QCOMPARE(view->property("count").toInt(), 3);
    rows = shownItems(view, QStringLiteral("historyRow"));
    QCOMPARE(rows.size(), 3);
    click(rows.at(1));
    QTRY_VERIFY_WITH_TIMEOUT((record = findItem(rows.at(1), QStringLiteral("sourceRecord"))) && isShown(record), WaitMs);
    QVERIFY(!shownText(rows.at(1), retry));
    screenshot(QStringLiteral("14-event-logger-reopened"));
}

// The unit leaves the logger's status request unanswered once: the read ends as failed, the
// screen says so and why instead of updating for ever, and the message's "Retry" reads again.
void CanViewerScreensTest::failedEventLogReadOffersRetry()
{
    using OrvoControl::EventLogger::ServiceState;
    m_unit.command({{"cmd", "el-fault"}, {"kind", "silence"}});
    QVERIFY(m_unit.sync());
    QVERIFY(clickEntry(QStringLiteral("menuReadings"), ScreenId::Readings));
    QVERIFY(clickEntry(QStringLiteral("menuEventLogger"), ScreenId::EventLogger));
    QTRY_COMPARE_WITH_TIMEOUT(eventLogger()->state(), ServiceState::RequestFailed, WaitMs);
    const auto failure = QStringLiteral("Could not read the event log.\nThe control unit did not answer in time.");
    QQuickItem *message = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((message = shownText(window()->contentItem(), failure)), WaitMs);
    QTRY_VERIFY(!isShown(findItem(eventLoggerScreen(), QStringLiteral("updatingIndicator"))));
    QVERIFY(eventLoggerScreen()->property("statusText").toString() != QStringLiteral("Updating the event log..."));
    screenshot(QStringLiteral("15-event-logger-read-failed"));

    const auto retry = findItem(window()->contentItem(), [](QQuickItem *item) {
        return item->property("text").toString().compare(QLatin1String("Retry"), Qt::CaseInsensitive) == 0 && isShown(item);
    });
    QVERIFY(retry);
    click(retry);
    QTRY_COMPARE_WITH_TIMEOUT(eventLogger()->state(), ServiceState::Ready, WaitMs);
    QTRY_VERIFY(!shownText(window()->contentItem(), failure));
    QTRY_VERIFY(!isShown(findItem(eventLoggerScreen(), QStringLiteral("updatingIndicator"))));
    QCOMPARE(findItem(eventLoggerScreen(), QStringLiteral("historyView"))->property("count").toInt(), 3);
    screenshot(QStringLiteral("16-event-logger-read-again"));
}

int main(int argc, char *argv[])
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<CanViewerScreensTest>(argc, argv);
}

#include "tst_canviewerscreens.moc"
