// The discovery of CAN interfaces and of the units behind them, on emulated interfaces of our
// CAN library's virtual bus: the stand-in identification tool answers from its state file,
// the real CAN-monitor tool watches the channels, and the simulated control unit answers
// the client once a device is paired.
#include "canmonitorprocess.h"
#include "dtsclient.h"
#include "ecuinfo.h"
#include "kvaserdiscoveryplugin.h"
#include "orvocontrol.h"
#include "protocol.h"

#include "developerservice.h"
#include "discoveryservice.h"
#include "simecuprocess.h"

#include "canlibvirtual.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

#include <memory>

using OrvoControl::DtsClient;
using OrvoControl::KvaserDiscoveryPlugin;
using ValkornDevices::DeviceInfo;
using ValkornDevices::DiscoveryServicePlugin;

namespace {

constexpr quint64 OtherProductEan = 0x0007330130003000ULL;
// Base of the waiting limits in milliseconds. Tests that need several batches wait for a multiple
// of it, for example 3 * CycleMs = 15 s.
constexpr int CycleMs = 5000;

QString toolFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The tests write this file to tell the tool what to answer and read it back to see how often and
// when the tool ran. It lies beside the test program.
QString stateFile()
{
    return QDir{toolFolder()}.filePath(QStringLiteral("ecuinfo-state.json"));
}

// Truncating replaces the whole file, including the "calls" and "runs" recorded so far. After
// this, toolCalls and toolRuns count from zero again, which reportsChangedUnitAgain relies on.
void setToolState(const QJsonObject &state)
{
    QFile file{stateFile()};
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument{state}.toJson());
}

// Each entry is an array with the start of a run at index 0 and its end at index 1. The end is
// null as long as the run has not finished. A file that cannot be opened gives an empty array.
QJsonArray toolRuns()
{
    QFile file{stateFile()};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("runs")).toArray();
}

// A call is already counted while its run is still going on: pairsOnceToolsEndedAndConnects waits
// for the count 1 and then pairs during that run. A file that cannot be opened counts as no call.
int toolCalls()
{
    QFile file{stateFile()};
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("calls")).toArray().size();
}

// A frame that only a remote control sends.
QJsonObject remoteControlFrame()
{
    return {{"cmd", "send-frame"}, {"id", 0x18FFC4CB}, {"data", "0000000000000000"}, {"extended", true}};
}

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Devices reported on one channel; other tests' interfaces may be on the bus as well.
QList<DeviceInfo> devicesOn(const QSignalSpy &spy, int channel)
{
    QList<DeviceInfo> devices;
    // The first argument of deviceDiscovered and of deviceLost is the device, so spies on either
    // signal fit. The order of the reports is kept, and first() on a result is the earliest one.
    for (const auto &arguments : spy) {
        const auto device = arguments.at(0).value<DeviceInfo>();
        if (device.canChannel() == channel)
            devices << device;
    }
    return devices;
}

bool hasStructure(const QList<DeviceInfo> &devices, int structureId)
{
    return std::any_of(devices.begin(), devices.end(),
                       [structureId](const DeviceInfo &device) { return device.structureId() == structureId; });
}

// Neither half is enough alone. The call count is reached while the last run still works, and the
// plug-in has no tool objects before the first run either. One channel gets two inquiries per
// batch, so callers pass 2 for one batch and 4 for two.
bool identificationDone(KvaserDiscoveryPlugin *plugin, int calls)
{
    return toolCalls() >= calls && plugin->findChildren<OrvoControl::Tools::EcuInfo *>().isEmpty();
}

// Weaker than identificationDone: tool objects may still exist as long as none of them runs, and
// no tool at all counts as true. It suits the end of a test that stopped discovery early.
bool noToolRunning(KvaserDiscoveryPlugin *plugin)
{
    const auto tools = plugin->findChildren<OrvoControl::Tools::EcuInfo *>();
    return std::none_of(tools.begin(), tools.end(), [](const auto tool) { return tool->isRunning(); });
}

// Gives the earliest report with this structure, or a default DeviceInfo if there is none. Callers
// wait with hasStructure first, so that they do not compare against the default.
DeviceInfo withStructure(const QList<DeviceInfo> &devices, int structureId)
{
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [structureId](const DeviceInfo &device) { return device.structureId() == structureId; });
    return found == devices.end() ? DeviceInfo{} : *found;
}

} // namespace

// The tests share two reserved channels, the state file and the tool in the program folder. init
// writes a fresh state before each test function or data row, and cleanup unplugs both channels
// and removes the file afterwards. A test therefore plugs in the interfaces it needs itself and
// creates its own plug-in.
class KvaserDiscoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void reportsSupportedInterface();
    void warnsOnceOfOutdatedDriver_data();
    void warnsOnceOfOutdatedDriver();
    void acceptsOnlySupportedChannels();
    void identifiesUnits_data();
    void identifiesUnits();
    void hearsRemoteControl();
    void losesUnpluggedInterface();
    void reportsChangedUnitAgain();
    void runsOneToolAtATime();
    void unstartableToolLetsQueueGoOn();
    void pairsOnceToolsEndedAndConnects();
    void connectsThroughCanProxy();
    void productTexts();

private:
    std::unique_ptr<KvaserDiscoveryPlugin> startedPlugin();
    void enableDeveloperMode();

    // Both are -1 until initTestCase has reserved them and stay the same for the whole run. Most
    // checks use the first; the second serves the tests that need another interface beside it.
    int m_channel = -1;
    int m_secondChannel = -1;
};

void KvaserDiscoveryTest::initTestCase()
{
    // Wrong calls are made on purpose: their soft assertions must not end the run.
    qunsetenv("QT_QTESTLIB_RUNNING");
    // Test mode moves the standard paths for settings and data to separate places, so the run
    // leaves the user's own files alone. It has to be set before initialize can ask for a path.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QVV_BLUETOOTH_DISABLED", "1");
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    QVERIFY(OrvoControl::Tools::EcuInfo::isAvailable());
    m_channel = vbusReserveChannel(60000);
    m_secondChannel = vbusReserveChannel(60000);
    // A negative number means that no channel could be reserved. Failing here gives one clear
    // message instead of a plug-in error in every test.
    QVERIFY2(m_channel >= 0 && m_secondChannel >= 0, "no free virtual CAN channel");
}

void KvaserDiscoveryTest::init()
{
    // The default answer holds no unit, so a test sees only the interface unless it writes another
    // state itself.
    setToolState({{"identification", QJsonObject{}}});
}

void KvaserDiscoveryTest::cleanup()
{
    // Runs after failed tests too, so no interface stays on the bus for the next one. Both
    // channels are unplugged whether or not the test used them.
    vbusUnplugInterface(m_channel);
    vbusUnplugInterface(m_secondChannel);
    QFile::remove(stateFile());
}

void KvaserDiscoveryTest::cleanupTestCase()
{
    // The lock file beside the state file stays between the tests and goes only here, as do the
    // channel reservations.
    QFile::remove(stateFile() + QStringLiteral(".lock"));
    vbusReleaseChannel(m_channel);
    vbusReleaseChannel(m_secondChannel);
}

std::unique_ptr<KvaserDiscoveryPlugin> KvaserDiscoveryTest::startedPlugin()
{
    auto plugin = std::make_unique<KvaserDiscoveryPlugin>();
    // QCOMPARE leaves its function with a plain return on failure, which does not compile in a
    // function that returns a value. The lambda returns void, so the check can stand here; after a
    // failure the plug-in is still handed back.
    [&] { QCOMPARE(plugin->state(), DiscoveryServicePlugin::Available); }();
    return plugin;
}

// Enters the tap sequence that turns on developer mode: 3 times button 1, once button 2, 4 times
// button 1, and so on, with even steps giving 1 and odd steps 2. The mode is checked before each
// step, so nothing is tapped if it is already on.
void KvaserDiscoveryTest::enableDeveloperMode()
{
    const auto developer = ValkornMobile::DeveloperService::get();
    const int steps[] = {3, 1, 4, 1, 6, 2};
    for (int step = 0; step < 6 && !developer->developerModeEnabled(); ++step) {
        for (int tap = 0; tap < steps[step]; ++tap)
            developer->triggerDeveloperMode(step % 2 == 0 ? 1 : 2);
    }
    QVERIFY(developer->developerModeEnabled());
}

void KvaserDiscoveryTest::reportsSupportedInterface()
{
    // The serial number 12345 given here comes back in the device name and in the product address
    // below. The last three numbers are the driver version, here 8.27.0.
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QVERIFY(plugin->startDiscovery());
    QCOMPARE(plugin->state(), DiscoveryServicePlugin::Scanning);
    // A second start during a scan is refused with false and a critical message. The expectation
    // must stand before the call, and the test also fails if the message does not appear.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression{QStringLiteral("m_discoveryTimer == 0")});
    QVERIFY(!plugin->startDiscovery());

    QTRY_VERIFY_WITH_TIMEOUT(!devicesOn(discovered, m_channel).isEmpty(), CycleMs);
    const auto device = devicesOn(discovered, m_channel).first();
    QCOMPARE(device.name(), QStringLiteral("USB interface (S/N: 12345)"));
    QCOMPARE(device.productAddress(), (ValkornDevices::ProductAddress{KvaserDiscoveryPlugin::SupportedEan, 12345, m_channel}));
    QCOMPARE(device.structureId(), int(DeviceInfo::CanInterface));
    QCOMPARE(device.controllerType(), DeviceInfo::UnknownController);
    QCOMPARE(device.applicationProtocols(), DeviceInfo::ApplicationProtocols{DeviceInfo::CanViewerProtocol});
    QCOMPARE(device.vendorId(), int(DeviceInfo::KvaserVendor));
    // The way back from a reported device to its channel, which the client needs in order to
    // connect.
    QCOMPARE(KvaserDiscoveryPlugin::resolveChannel(device), m_channel);
    // Both inquiries of the channel ran.
    QTRY_VERIFY_WITH_TIMEOUT(identificationDone(plugin.get(), 2), CycleMs);
    plugin->stopDiscovery();
}

// The two rows lie on either side of the limit: 8.26.9 is still outdated, 8.27.0 is not. The
// column "reports" is the number of warnings over the whole test, not per cycle or channel.
void KvaserDiscoveryTest::warnsOnceOfOutdatedDriver_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<int>("reports");
    QTest::newRow("8.26.9") << 26 << 9 << 1;
    QTest::newRow("8.27.0") << 27 << 0 << 0;
}

// Over several cycles and two channels of the driver.
void KvaserDiscoveryTest::warnsOnceOfOutdatedDriver()
{
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(int, reports);
    QFile::remove(stateFile());
    // Adding the channel to the serial number gives the two interfaces different ones, so they
    // count as two devices of the same driver.
    for (const int channel : {m_channel, m_secondChannel})
        QCOMPARE(vbusPlugInterface(channel, KvaserDiscoveryPlugin::SupportedEan, 100 + channel, 8, minor, build), canOK);
    auto plugin = startedPlugin();
    QSignalSpy warnings{plugin.get(), &DiscoveryServicePlugin::supportedDriverMissing};
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    for (int cycle = 0; cycle < 3; ++cycle) {
        const int before = discovered.size();
        QVERIFY(plugin->startDiscovery());
        // Only the first cycle has to bring a new report. Interfaces already known need not be
        // reported again, so for cycle > 0 the condition holds at once and only the short wait
        // below follows.
        QTRY_VERIFY_WITH_TIMEOUT(discovered.size() > before || cycle > 0, CycleMs);
        QTest::qWait(50);
        plugin->stopDiscovery();
    }
    // Shows that the second channel was handled as well. Only then does a single warning mean one
    // for the driver and not one per channel.
    QVERIFY(!devicesOn(discovered, m_secondChannel).isEmpty());
    QCOMPARE(warnings.size(), reports);
    if (reports > 0)
        QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Outdated CAN driver found.\nPlease upgrade as soon as possible."));
}

void KvaserDiscoveryTest::acceptsOnlySupportedChannels()
{
    QFile::remove(stateFile());
    // The first channel gets no interface and remains a bare virtual channel, while the second
    // carries a product number the plug-in does not support. The test then looks at both, first
    // without and then with developer mode.
    QCOMPARE(vbusPlugInterface(m_secondChannel, OtherProductEan, 4711, 8, 27, 0), canOK);
    {
        auto plugin = startedPlugin();
        QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
        QVERIFY(plugin->startDiscovery());
        // The result is not checked, because silence is the expected outcome. The wait just gives
        // the plug-in a second to report something wrong, and it returns early when any channel is
        // reported.
        discovered.wait(1000);
        QVERIFY2(devicesOn(discovered, m_channel).isEmpty(), "a virtual channel outside developer mode");
        QVERIFY(devicesOn(discovered, m_secondChannel).isEmpty());
        plugin->stopDiscovery();
    }

    // The plug-in of the first part is gone by now, so the second part starts with nothing already
    // reported.
    enableDeveloperMode();
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QVERIFY(plugin->startDiscovery());
    QTRY_VERIFY_WITH_TIMEOUT(!devicesOn(discovered, m_channel).isEmpty(), CycleMs);
    // The name counts virtual channels from one, relative to the first virtual one. If that were
    // channel 4 and m_channel 6, the name would end in "channel 3".
    QCOMPARE(devicesOn(discovered, m_channel).first().name(),
             QStringLiteral("Virtual interface 1, channel %1").arg(m_channel - vbusFirstVirtualChannel() + 1));
    QVERIFY2(devicesOn(discovered, m_secondChannel).isEmpty(), "another product's channel");
    plugin->stopDiscovery();
    // The service is shared by the whole program, so the mode is switched off again for the tests
    // that follow.
    ValkornMobile::DeveloperService::get()->stopDeveloperMode();
    // The run in progress may end before the plug-in is destroyed and cleanup removes the state
    // file.
    QTRY_VERIFY_WITH_TIMEOUT(noToolRunning(plugin.get()), CycleMs);
}

// Each row pairs an answer of the tool with the units it must lead to. An empty "expected" means
// that no unit may be reported, only the interface itself.
void KvaserDiscoveryTest::identifiesUnits_data()
{
    QTest::addColumn<QJsonObject>("identification");
    QTest::addColumn<QString>("expected"); // structure, controller, protocols, equipment, name, firmware; ";" between units

    const char *orvo3 = R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3", "equipment-id": "1234",
                            "license-plate": "AB-123", "firmware-version": "3.1", "hardware-serial": "x"}})";
    // Read from the left: structure 4 is the body type, 2 the controller, 3 the protocol flags as
    // a number, then the texts. In the next row, the Orvo2 controller 1 leaves only protocol 1.
    QTest::newRow("Orvo3 unit") << json(orvo3) << "4 2 3 1234 AB-123 3.1";
    QTest::newRow("Orvo2 unit: diagnostics only")
            << json(R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO2", "equipment-id": "1", "license-plate": "P"}})")
            << "4 1 1 1 P -";
    QTest::newRow("Orvo2.5 unit")
            << json(R"({"ecu": {"body-type": 13, "hardware-variant": "ORVO2.5", "equipment-id": "1", "license-plate": "P"}})")
            << "13 32 3 1 P -";
    QTest::newRow("no license plate")
            << json(R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3", "equipment-id": "1"}})") << "";
    // The plate is a number instead of a text and counts as missing, so the result is the same as
    // in the row above.
    QTest::newRow("plate of another type")
            << json(R"({"ecu": {"body-type": 4, "equipment-id": "1", "license-plate": 7}})") << "";
    // A bootloader is reported without plate and equipment number. Its protocols are 3 here
    // although the hardware is an ORVO2, which in normal operation gets only 1.
    QTest::newRow("bootloader, also of an Orvo2")
            << json(R"({"ecu": {"body-type": 101, "hardware-variant": "ORVO2"}})") << "101 1 3 - - -";
    QTest::newRow("time window exceeded")
            << json(R"({"ecu": {"hardware-variant": "ORVO3", "error": {"code": "TimeWindowExceeded"}}})") << "103 2 3 - - -";
    // The error decides when the identification is incomplete: body type 4 and the plate are
    // dropped and structure 103 is reported. Without a hardware variant the controller is 0.
    QTest::newRow("time window exceeded with a plate but no equipment id")
            << json(R"({"ecu": {"body-type": 4, "license-plate": "P", "error": {"code": "TimeWindowExceeded"}}})")
            << "103 0 3 - - -";
    QTest::newRow("remote control in its bootloader") << json(R"({"fss": {"body-type": 102}})") << "102 4 2 - - -";
    // One answer can yield two devices, in the order a, then b. The state "waiting" becomes the
    // device's name; monitor b gives no state, so its name stays empty.
    QTest::newRow("safety monitors")
            << json(R"({"safety-monitor-a": {"state": "waiting", "firmware-version": "1.0"},
                        "safety-monitor-b": {"firmware-version": "1.1"}})")
            << "10000 8 2 - Waiting_for_firmware_update 1.0;10001 16 2 - - 1.1";
    QTest::newRow("empty safety monitor") << json(R"({"safety-monitor-a": {}})") << "";
}

// One batch of inquiries on one interface: what each answer of the tool reports.
void KvaserDiscoveryTest::identifiesUnits()
{
    QFETCH(QJsonObject, identification);
    QFETCH(QString, expected);
    setToolState({{"identification", identification}});
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QVERIFY(plugin->startDiscovery());
    // Waiting for both runs matters most for the rows that expect nothing: their empty result then
    // comes from a complete batch and not from looking too early.
    QTRY_VERIFY_WITH_TIMEOUT(identificationDone(plugin.get(), 2), 2 * CycleMs);
    plugin->stopDiscovery();

    // Keeps the six fields apart: an empty text becomes "-" and blanks become "_", as in
    // "Waiting_for_firmware_update".
    const auto blank = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("-") : QString{text}.replace(QLatin1Char(' '), QLatin1Char('_'));
    };
    QStringList units;
    for (const auto &device : devicesOn(discovered, m_channel)) {
        // The interface is reported beside its units and is checked in reportsSupportedInterface,
        // so it is left out of the comparison here.
        if (device.structureId() == DeviceInfo::CanInterface)
            continue;
        QCOMPARE(device.vendorId(), int(DeviceInfo::KvaserVendor));
        QCOMPARE(device.productAddress(), (ValkornDevices::ProductAddress{KvaserDiscoveryPlugin::SupportedEan, 12345, m_channel}));
        // The last arg call takes its three texts together. Chained calls would search texts
        // already filled in, so a plate containing "%6" would be replaced by the next value.
        units << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(device.structureId())
                         .arg(int(device.controllerType()))
                         .arg(int(device.applicationProtocols()))
                         .arg(blank(device.equipmentNumber()), blank(device.name()), blank(device.firmwareVersion()));
    }
    QCOMPARE(units.join(QLatin1Char(';')), expected);
}

// Frames of a remote control on the bus within the last 30 s make it a device, also when the
// tool answered nothing.
void KvaserDiscoveryTest::hearsRemoteControl()
{
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    // Replaces the state from init: with exit code 1 the tool gives no answer, so the remote
    // control can only come from the frames on the bus.
    setToolState({{"exit_code", 1}});
    SimEcuProcess unit;
    QVERIFY2(!unit.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"),
                          QDir{toolFolder()}.filePath(QStringLiteral("libcanlib.so"))})
                      .isEmpty(),
             qPrintable(unit.errorOutput()));
    QTimer remoteControl;
    // The unit puts the frame on the bus at every tick, so frames are present whenever a batch
    // looks for them. The timer is declared after the unit and therefore destroyed first, so the
    // lambda never reaches a unit that is gone.
    connect(&remoteControl, &QTimer::timeout, this, [&unit] { unit.command(remoteControlFrame()); });
    remoteControl.start(200);

    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QVERIFY(plugin->startDiscovery());
    // The CAN monitor starts with the first cycle: its frames count from the second batch on.
    QTRY_VERIFY_WITH_TIMEOUT(hasStructure(devicesOn(discovered, m_channel), DeviceInfo::RemoteControl), 3 * CycleMs);
    const auto remote = withStructure(devicesOn(discovered, m_channel), DeviceInfo::RemoteControl);
    QCOMPARE(remote.controllerType(), DeviceInfo::Orvo3RemoteControl);
    QCOMPARE(remote.applicationProtocols(), DeviceInfo::ApplicationProtocols{DeviceInfo::FirmwareUpdateProtocol});
    plugin->stopDiscovery();
    remoteControl.stop();
    unit.stop();
}

// An unplugged interface and the unit behind it are lost: the next batch no longer finds them.
void KvaserDiscoveryTest::losesUnpluggedInterface()
{
    setToolState({{"identification",
                   json(R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3", "equipment-id": "1", "license-plate": "P"}})")}});
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QSignalSpy lost{plugin.get(), &DiscoveryServicePlugin::deviceLost};
    QVERIFY(plugin->startDiscovery());
    QTRY_VERIFY_WITH_TIMEOUT(hasStructure(devicesOn(discovered, m_channel), 4), 2 * CycleMs);
    // The batch is complete before the interface is pulled, so the loss is found by a later batch
    // and not in the middle of a run.
    QTRY_VERIFY_WITH_TIMEOUT(identificationDone(plugin.get(), 2), CycleMs);

    QCOMPARE(vbusUnplugInterface(m_channel), canOK);
    // Two losses must arrive for the channel, one for the interface and one for the unit with
    // structure 4.
    QTRY_VERIFY_WITH_TIMEOUT(hasStructure(devicesOn(lost, m_channel), DeviceInfo::CanInterface)
                                     && hasStructure(devicesOn(lost, m_channel), 4),
                             3 * CycleMs);
    plugin->stopDiscovery();
    QTRY_VERIFY_WITH_TIMEOUT(noToolRunning(plugin.get()), CycleMs);
}

// A unit whose plate, equipment number or firmware changed (a parameter write, an update,
// another unit of its type on the channel) is reported again, once, with the new values.
void KvaserDiscoveryTest::reportsChangedUnitAgain()
{
    setToolState({{"identification", json(R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3",
                                                "equipment-id": "1", "license-plate": "P", "firmware-version": "3.1"}})")}});
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QSignalSpy lost{plugin.get(), &DiscoveryServicePlugin::deviceLost};
    QVERIFY(plugin->startDiscovery());
    QTRY_VERIFY_WITH_TIMEOUT(hasStructure(devicesOn(discovered, m_channel), 4), 2 * CycleMs);
    QTRY_VERIFY_WITH_TIMEOUT(identificationDone(plugin.get(), 2), CycleMs);

    // Lists every report of the unit so far, oldest first, as "equipment plate firmware". A
    // repeated report would show as an extra entry.
    const auto shown = [&discovered, this] {
        QStringList units;
        for (const auto &device : devicesOn(discovered, m_channel)) {
            if (device.structureId() == 4)
                units << device.equipmentNumber() + QLatin1Char(' ') + device.name() + QLatin1Char(' ')
                                 + device.firmwareVersion();
        }
        return units;
    };
    // Changes all three values at once and also clears the recorded calls. The limit of 4 calls
    // further down therefore counts from here and covers two batches of two inquiries.
    setToolState({{"identification", json(R"({"ecu": {"body-type": 4, "hardware-variant": "ORVO3",
                                                "equipment-id": "2", "license-plate": "Q", "firmware-version": "3.2"}})")}});
    QTRY_COMPARE_WITH_TIMEOUT(shown(), (QStringList{"1 P 3.1", "2 Q 3.2"}), 4 * CycleMs);
    // The next batch finds it unchanged: nothing more is reported, nothing is lost.
    // Limits of a loaded machine: the tool runs of a batch may slip into the next cycle.
    QTRY_VERIFY_WITH_TIMEOUT(toolCalls() >= 4, 4 * CycleMs);
    QTRY_VERIFY_WITH_TIMEOUT(identificationDone(plugin.get(), 4), 2 * CycleMs);
    // The list is compared again after the second batch: a third entry would mean that the
    // unchanged unit had been reported once more.
    QCOMPARE(shown(), (QStringList{"1 P 3.1", "2 Q 3.2"}));
    // A changed unit must not be reported as lost before it appears with its new values.
    QVERIFY(devicesOn(lost, m_channel).isEmpty());
    plugin->stopDiscovery();
    QTRY_VERIFY_WITH_TIMEOUT(noToolRunning(plugin.get()), CycleMs);
}

// A run that lasts longer than the rest of its cycle: the next batch's first run waits for
// it instead of talking over it on the same channel.
void KvaserDiscoveryTest::runsOneToolAtATime()
{
    // With 3 s per run, the two inquiries of a batch take at least 6 s, more than CycleMs. The
    // next batch is thus due while the second run is still working.
    setToolState({{"delay_ms", 3000}});
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QVERIFY(plugin->startDiscovery());
    const auto completedRuns = [] {
        const auto runs = toolRuns();
        // Index 1 is the end of a run, so runs still in progress are not counted.
        return std::count_if(runs.begin(), runs.end(), [](const QJsonValue &run) { return !run[1].isNull(); });
    };
    // Three finished runs are needed: the two of the first batch and the first of the next one,
    // which is where an overlap could occur.
    QTRY_VERIFY_WITH_TIMEOUT(completedRuns() >= 3, 4 * CycleMs);
    plugin->stopDiscovery();
    QTRY_VERIFY_WITH_TIMEOUT(noToolRunning(plugin.get()), CycleMs);

    const auto runs = toolRuns();
    // Compares run 1 with run 0 and run 2 with run 1. An equal time passes, since a run may begin
    // the moment the one before it ends.
    for (int i = 1; i < 3; ++i) {
        QVERIFY2(runs[i][0].toDouble() >= runs[i - 1][1].toDouble(),
                 qPrintable(QStringLiteral("run %1 began before run %2 ended").arg(i).arg(i - 1)));
    }
}

// A tool whose process cannot start answers empty, and the queue goes on to the next run.
void KvaserDiscoveryTest::unstartableToolLetsQueueGoOn()
{
    const auto toolPath = QDir{toolFolder()}.filePath(QStringLiteral("valkorn-ecuinfo"));
    QFile tool{toolPath};
    QVERIFY(tool.open(QIODevice::ReadOnly));
    const auto script = tool.readAll();
    tool.close();
    // The other tests need the real script, so it is put back on every way out, including a failed
    // check. The guard is set before the file is overwritten and after the variables it refers to,
    // which therefore outlive it.
    const auto restore = qScopeGuard([&] {
        QFile file{toolPath};
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(script);
    });
    // Rewriting the existing file keeps its permissions, so it stays executable. The start then
    // fails because the interpreter named in the first line does not exist.
    QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tool.write("#!/nonexistent/interpreter\n");
    tool.close();

    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QVERIFY(plugin->startDiscovery());
    QTRY_VERIFY_WITH_TIMEOUT(!devicesOn(discovered, m_channel).isEmpty(), CycleMs);
    // Tool objects must have been created at this point; otherwise the wait below would succeed
    // without any run having been tried.
    QVERIFY(!plugin->findChildren<OrvoControl::Tools::EcuInfo *>().isEmpty());
    // Both runs of the batch answered and were let go.
    QTRY_VERIFY_WITH_TIMEOUT(plugin->findChildren<OrvoControl::Tools::EcuInfo *>().isEmpty(), 2000);
    plugin->stopDiscovery();
}

// A pairing waits for the running identification tool, then the client connects through
// the channel the plug-in resolves; while it is connected a cycle changes nothing. Once the
// interface is gone, a pairing fails.
void KvaserDiscoveryTest::pairsOnceToolsEndedAndConnects()
{
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 12345, 8, 27, 0), canOK);
    SimEcuProcess unit;
    const auto canlib = QDir{toolFolder()}.filePath(QStringLiteral("libcanlib.so"));
    QVERIFY2(!unit.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"), canlib,
                          QStringLiteral("--unit"), QStringLiteral(VALKORN_PEERS "/simecu/units/orvo2.json")})
                      .isEmpty(),
             qPrintable(unit.errorOutput()));
    // The delay keeps the first identification running for 3 s, long enough for the pairing to be
    // requested in the middle of it.
    setToolState({{"delay_ms", 3000}});

    auto plugin = startedPlugin();
    QSignalSpy discovered{plugin.get(), &DiscoveryServicePlugin::deviceDiscovered};
    QSignalSpy succeeded{plugin.get(), &DiscoveryServicePlugin::pairingSucceeded};
    QVERIFY(plugin->startDiscovery());
    // The count reaches 1 when the first run starts, not when it ends, so the tool is still busy
    // from here on.
    QTRY_VERIFY_WITH_TIMEOUT(toolCalls() == 1, CycleMs);
    const auto interface = devicesOn(discovered, m_channel).first();

    // Aborted scanning, then the pairing: the running tool is stopped twice.
    plugin->stopDiscovery();
    QVERIFY(plugin->requestPairing(interface));
    QCOMPARE(plugin->state(), DiscoveryServicePlugin::Pairing);
    // requestPairing has only accepted the request. Success must arrive later by signal, once the
    // tool has ended.
    QVERIFY2(succeeded.isEmpty(), "paired while a tool still ran");
    QVERIFY(succeeded.wait(CycleMs));
    const auto tools = plugin->findChildren<OrvoControl::Tools::ExternalTool *>();
    QVERIFY(std::none_of(tools.begin(), tools.end(), [](const auto tool) { return tool->isRunning(); }));
    QCOMPARE(succeeded.at(0).at(0).value<DeviceInfo>(), interface);
    QCOMPARE(plugin->state(), DiscoveryServicePlugin::Available);
    // Still one call: the second inquiry of the batch was not started after the scan had been
    // stopped.
    QCOMPARE(toolCalls(), 1);

    const auto client = DtsClient::get();
    // The unit is described by hand with the product address of the interface found above. The
    // address leads to the channel, while the controller and protocol tell the client what it
    // talks to.
    const auto unitDevice = DeviceInfo::forCanChannel(interface.productAddress(), DeviceInfo::Orvo2ControlUnit,
                                                      DeviceInfo::DiagnosticsProtocol, DeviceInfo::Tipper,
                                                      DeviceInfo::KvaserVendor, {}, {}, {});
    // Both spies exist before the client starts, so neither signal can be missed.
    QSignalSpy ready{client, &DtsClient::clientReady};
    QSignalSpy cycle{client, &DtsClient::queryAllDone};
    client->startClient(unitDevice, OrvoControl::Protocol::SessionType::Diagnostics);
    QVERIFY(ready.wait(30000));
    client->queryAllData();
    QVERIFY(cycle.wait(30000));
    QCOMPARE(client->state(), DtsClient::StateReady);

    // The client's own identification of the safety monitors runs the tool too: what counts
    // is that the plug-in makes no new inquiry.
    const int discoveredBefore = discovered.size();
    const auto toolsBefore = plugin->findChildren<OrvoControl::Tools::EcuInfo *>().size();
    QVERIFY(plugin->startDiscovery());
    // The wait is meant to run out. At 6 s it is longer than CycleMs, so a cycle falls into it,
    // and any report during that time fails the test.
    QVERIFY(!discovered.wait(CycleMs + 1000));
    QCOMPARE(discovered.size(), discoveredBefore);
    QCOMPARE(plugin->findChildren<OrvoControl::Tools::EcuInfo *>().size(), toolsBefore);
    plugin->stopDiscovery();

    client->stopClient();
    // The client has to let go of the channel before the interface is unplugged.
    QTRY_COMPARE_WITH_TIMEOUT(client->state(), DtsClient::StateInitial, 10000);
    QCOMPARE(vbusUnplugInterface(m_channel), canOK);
    // Without the interface, the same device no longer leads to a channel, and the result is -1.
    QCOMPARE(KvaserDiscoveryPlugin::resolveChannel(interface), -1);
    QSignalSpy failed{plugin.get(), &DiscoveryServicePlugin::pairingFailed};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression{QStringLiteral("Pairing failed")});
    // The request is still accepted with true; the failure comes as a signal. It has already
    // arrived when the call returns, so the count is checked without waiting.
    QVERIFY(plugin->requestPairing(interface));
    QCOMPARE(failed.size(), 1);
    // The one success is the earlier pairing; the failed one added none.
    QVERIFY(succeeded.size() == 1);
    unit.stop();
}

// The CAN-proxy road: a console program whose CANlib calls go to the CAN-monitor tool's
// server finds the interface behind it as its one channel, pairs it and runs the client's
// query cycles with the simulated unit on the server's channel.
void KvaserDiscoveryTest::connectsThroughCanProxy()
{
    // The serial number 777 is how the console program picks the interface further down, with
    // "kvaser:777".
    QCOMPARE(vbusPlugInterface(m_channel, KvaserDiscoveryPlugin::SupportedEan, 777, 8, 27, 0), canOK);
    SimEcuProcess unit;
    QVERIFY2(!unit.start({QStringLiteral("--can"), QString::number(m_channel), QStringLiteral("--canlib"),
                          QDir{toolFolder()}.filePath(QStringLiteral("libcanlib.so")), QStringLiteral("--unit"),
                          QStringLiteral(VALKORN_PEERS "/simecu/units/orvo2.json")})
                      .isEmpty(),
             qPrintable(unit.errorOutput()));
    CanMonitorProcess server;
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The number
    // actually used is then read from the server's log line.
    QVERIFY(server.start({QStringLiteral("--server"), QStringLiteral("--port=0"), QStringLiteral("--no-watchdog"),
                          QStringLiteral("--channel=%1").arg(m_channel)}));
    const auto port = server.waitForLog(QRegularExpression{QStringLiteral(R"(Listening at \S+, port (\d+))")}, 10000);
    QVERIFY(!port.isEmpty());

    QProcess console;
    auto environment = QProcessEnvironment::systemEnvironment();
    // The variable is set only for the child process. This test keeps using the virtual bus
    // directly, while the console reaches it through the server.
    environment.insert(QStringLiteral("QVV_CANPROXY"), QStringLiteral("127.0.0.1:") + port);
    console.setProcessEnvironment(environment);
    console.setProcessChannelMode(QProcess::MergedChannels);
    console.start(QStringLiteral(DTSCONSOLE), {QStringLiteral("--cycles"), QStringLiteral("2"), QStringLiteral("--interval"),
                                               QStringLiteral("10"), QStringLiteral("kvaser:777")});
    QVERIFY(console.waitForStarted());
    // Waits with the event loop running, so the signals of the server and unit processes are still
    // handled during the up to 60 s.
    QVERIFY(QTest::qWaitFor([&] { return console.state() == QProcess::NotRunning; }, 60000));
    const auto output = QString::fromUtf8(console.readAll());
    QVERIFY2(console.exitCode() == 0, qPrintable(output));
    // The proxy offers its one interface as channel 0, whatever number m_channel has here. The
    // plate is read from the simulated unit, so that line proves an exchange over the whole path,
    // and "cycle 2:" that it went on.
    for (const char *line : {"found: USB interface (S/N: 777)", "paired: channel 0", "state: StateReady",
                             "(ConfigGetNumberPlate) = \"M-QV 1850\"", "cycle 2:"}) {
        QVERIFY2(output.contains(QLatin1String(line)), qPrintable(QLatin1String(line) + QStringLiteral(" not in:\n") + output));
    }
    unit.stop();
}

// Needs no interface, since the plug-in is never started. Product number 0 gives the general text
// "VCI", while an unknown number, here the supported one plus 1, gives an empty text.
void KvaserDiscoveryTest::productTexts()
{
    KvaserDiscoveryPlugin plugin;
    QCOMPARE(plugin.shortId(), QStringLiteral("Kvaser"));
    QCOMPARE(plugin.productIdFromEan(KvaserDiscoveryPlugin::SupportedEan), QStringLiteral("LL2"));
    QCOMPARE(plugin.productIdFromEan(0), QStringLiteral("VCI"));
    QCOMPARE(plugin.productIdFromEan(KvaserDiscoveryPlugin::SupportedEan + 1), QString{});
    // Our CAN library is version 1.0.
    QCOMPARE(plugin.property("productVersion").toString(), QStringLiteral("1.0"));
    // A serial device has no CAN channel to pair. It is refused at once with false, and the state
    // stays Available.
    QVERIFY(!plugin.requestPairing(DeviceInfo::forSerialPort(QStringLiteral("/dev/null"), {}, DeviceInfo::FtdiVendor)));
    QCOMPARE(plugin.state(), DiscoveryServicePlugin::Available);
}

// No window is needed, but an application object is: toolFolder asks it for the program's folder,
// and the timers, processes and waits need its event loop.
QTEST_GUILESS_MAIN(KvaserDiscoveryTest)
#include "tst_kvaserdiscovery.moc"
